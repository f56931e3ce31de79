set(formats VST3)

# JUCE carries the AAX SDK from 8.0.3 on; an older one has to be told where it is.
if(WIN32 AND (Q570_AAX_SDK OR JUCE_VERSION VERSION_GREATER_EQUAL 8.0.3))
    list(APPEND formats AAX)

    if(Q570_AAX_SDK)
        juce_set_aax_sdk_path("${Q570_AAX_SDK}")
    endif()
endif()

juce_add_plugin(q570_plugin
    PRODUCT_NAME "Q570 KVT Tape"
    COMPANY_NAME "Zendrik"
    COMPANY_WEBSITE "${Q570_WEB_ADDRESS}"
    BUNDLE_ID com.Zendrik.Q570KVTTape
    PLUGIN_MANUFACTURER_CODE Zndk
    PLUGIN_CODE Qvrx
    FORMATS ${formats}
    VST3_CATEGORIES Fx Delay Distortion Dynamics Mastering
    AAX_IDENTIFIER com.Zendrik.Q570KVTTape)

# JUCE leaves out a format that the toolchain cannot build, as JUCE 8 does AAX with GCC on Windows.
foreach(format IN LISTS formats)
    if(NOT TARGET q570_plugin_${format})
        list(REMOVE_ITEM formats ${format})
    endif()
endforeach()

# The helper that describes the VST3 bundle asks for <Windows.h>, which MinGW calls <windows.h>.
if(MINGW AND TARGET juce_vst3_helper)
    set(headers "${CMAKE_CURRENT_BINARY_DIR}/mingw_headers")
    file(CONFIGURE OUTPUT "${headers}/Windows.h" CONTENT "#include <windows.h>\n")
    target_include_directories(juce_vst3_helper SYSTEM PRIVATE "${headers}")
endif()

# Dynamics, Delay, Harmonic and Effect, as their bits: the names differ between versions of JUCE.
math(EXPR aax_categories "0x0002 | 0x0010 | 0x0040 | 0x2000")
set_target_properties(q570_plugin PROPERTIES JUCE_AAX_CATEGORY ${aax_categories})

target_link_libraries(q570_plugin PRIVATE q570_editor)

# The resource file that JUCE writes gives no product version, copyright, operating system or file type, so the
# plug-in's binaries are given one of their own, written with every build like the about window's date.
if(WIN32)
    set(version_resource "${CMAKE_CURRENT_BINARY_DIR}/generated/q570_version.rc")
    set(write_version_resource "${CMAKE_COMMAND}"
        "-DOUTPUT=${version_resource}" "-DVERSION=${PROJECT_VERSION}" -DCOMPANY=Zendrik "-DPRODUCT=Q570 KVT Tape"
        -P "${CMAKE_CURRENT_LIST_DIR}/VersionResource.cmake")
    execute_process(COMMAND ${write_version_resource} COMMAND_ERROR_IS_FATAL ANY)
    add_custom_target(q570_version_resource COMMAND ${write_version_resource} BYPRODUCTS "${version_resource}" VERBATIM)

    # JUCE 7.0.12 and later compile a resource file of their own in a library, whose source ours replaces; JUCE 7.0.5
    # gives a plug-in none.
    if(TARGET q570_plugin_rc_lib)
        set_property(TARGET q570_plugin_rc_lib PROPERTY SOURCES "${version_resource}")
        add_dependencies(q570_plugin_rc_lib q570_version_resource)
    else()
        foreach(format IN LISTS formats)
            target_sources(q570_plugin_${format} PRIVATE "${version_resource}")
            add_dependencies(q570_plugin_${format} q570_version_resource)
        endforeach()
    endif()
endif()

# Hidden visibility leaves the standard library's templates exported, for a host's own to be mixed up with.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(exports "${CMAKE_CURRENT_LIST_DIR}/Vst3Exports.map")
    target_link_options(q570_plugin_VST3 PRIVATE "LINKER:--version-script=${exports}")
    set_property(TARGET q570_plugin_VST3 APPEND PROPERTY LINK_DEPENDS "${exports}")
endif()

# Hosts look below Common Files on Windows, and below /usr/local (the default) or /usr on Linux.
if(WIN32)
    set(VST3_destination VST3)
    set(AAX_destination Avid/Audio/Plug-Ins)

    if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND DEFINED ENV{CommonProgramW6432})
        file(TO_CMAKE_PATH "$ENV{CommonProgramW6432}" common_files)
        set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE "${common_files}")
    endif()
else()
    set(VST3_destination lib/vst3)
endif()

# Sets q570_VST3_bundle and q570_AAX_bundle, and gives each bundle the font's licence, which asks to travel with it.
foreach(format IN LISTS formats)
    get_target_property(bundle q570_plugin_${format} JUCE_PLUGIN_ARTEFACT_FILE)
    set(bundle "$<GENEX_EVAL:${bundle}>")
    set(q570_${format}_bundle "${bundle}")

    add_custom_command(TARGET q570_plugin_${format} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_SOURCE_DIR}/resources/Inter-Licence.txt"
            "${bundle}/Contents/Resources/Inter-Licence.txt"
        VERBATIM)

    # MinGW's linker writes a symbol table into the DLL, and the debug sections of its static runtime: a release ships
    # without them.
    if(MINGW)
        target_link_options(q570_plugin_${format} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
    endif()

    install(DIRECTORY "${bundle}" DESTINATION ${${format}_destination} USE_SOURCE_PERMISSIONS)
endforeach()
