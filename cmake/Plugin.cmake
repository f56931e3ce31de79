juce_add_plugin(q570_plugin
    PRODUCT_NAME "Q570 KVT Tape"
    COMPANY_NAME "Zendrik"
    COMPANY_WEBSITE "${Q570_WEB_ADDRESS}"
    BUNDLE_ID com.Zendrik.Q570KVTTape
    PLUGIN_MANUFACTURER_CODE Zndk
    PLUGIN_CODE Qvrx
    FORMATS VST3
    VST3_CATEGORIES Fx Delay Distortion Dynamics Mastering)

target_link_libraries(q570_plugin PRIVATE q570_editor)

get_target_property(q570_bundle q570_plugin_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
set(q570_bundle "$<GENEX_EVAL:${q570_bundle}>")
