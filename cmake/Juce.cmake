# JUCE's module targets add their sources to every target that links them. Here the sources move
# into a few static libraries instead, so that a build compiles each module once.

find_package(JUCE CONFIG REQUIRED)

target_compile_definitions(juce_core INTERFACE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

# Appends to `list` the sources that `module` and its dependencies still hold, and takes them away.
function(q570_take_module_sources module list)
    get_target_property(sources ${module} INTERFACE_SOURCES)
    get_target_property(includes ${module} INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(dependencies ${module} INTERFACE_LINK_LIBRARIES)

    if(sources)
        list(APPEND ${list} ${sources})
        set_target_properties(${module} PROPERTIES
            INTERFACE_SOURCES ""
            INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}")
    endif()

    foreach(dependency IN LISTS dependencies)
        if(dependency MATCHES "^juce_" AND TARGET ${dependency})
            q570_take_module_sources(${dependency} ${list})
        endif()
    endforeach()

    set(${list} ${${list}} PARENT_SCOPE)
endfunction()

function(q570_add_juce_library target module)
    q570_take_module_sources(${module} module_sources)
    add_library(${target} STATIC ${module_sources})
    target_link_libraries(${target} PUBLIC ${ARGN} ${module})
endfunction()

q570_add_juce_library(q570_juce_dsp juce_dsp)

# JUCE 7's VST3 wrapper, on Linux, forgets the run loop that all of a host's windows share as soon as one of them goes,
# and the others then stand still. Where the JUCE in use has that fault, the plug-in is built from a copy of the
# wrapper to which Vst3RunLoops.patch has been applied.
function(q570_mend_vst3_run_loops)
    get_target_property(sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
    set(entry ${sources})
    list(FILTER entry INCLUDE REGEX "/juce_audio_plugin_client_VST3\\.cpp$")
    cmake_path(GET entry PARENT_PATH client)

    # JUCE 7.0.5 keeps the wrapper in a file of its own, which the module's source includes; 7.0.12 in that source.
    foreach(candidate IN ITEMS VST3/juce_VST3_Wrapper.cpp juce_audio_plugin_client_VST3.cpp)
        if(EXISTS "${client}/${candidate}")
            file(READ "${client}/${candidate}" text)
            string(FIND "${text}" "hostRunLoops.erase (runLoop);" fault)

            if(fault GREATER -1)
                set(faulty ${candidate})
                break()
            endif()
        endif()
    endforeach()

    if(NOT faulty)
        return()
    endif()

    set(patch_file "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Vst3RunLoops.patch")
    set(mended "${CMAKE_BINARY_DIR}/mended_juce/juce_audio_plugin_client")
    cmake_path(GET faulty PARENT_PATH folder)
    file(MAKE_DIRECTORY "${mended}/${folder}")
    find_program(Q570_PATCH patch REQUIRED)
    execute_process(
        COMMAND "${Q570_PATCH}" --silent --force --reject-file=- --output=${mended}/${faulty} ${client}/${faulty}
                ${patch_file}
        RESULT_VARIABLE failed)

    if(failed)
        message(FATAL_ERROR "${patch_file} does not apply to ${client}/${faulty}")
    endif()

    # The module's source, copied unchanged, then includes the mended wrapper, and the wrapper's own relative includes
    # are found beside the one that it replaces.
    if(folder)
        configure_file("${entry}" "${mended}/juce_audio_plugin_client_VST3.cpp" COPYONLY)
        target_include_directories(juce_audio_plugin_client_VST3 INTERFACE "${client}/${folder}")
    endif()

    list(TRANSFORM sources REPLACE ".*/juce_audio_plugin_client_VST3\\.cpp$" "${mended}/juce_audio_plugin_client_VST3.cpp")
    set_target_properties(juce_audio_plugin_client_VST3 PROPERTIES INTERFACE_SOURCES "${sources}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${client}/${faulty}" "${patch_file}")
    message(STATUS "JUCE's VST3 wrapper: ${faulty} mended with Vst3RunLoops.patch")
endfunction()

q570_mend_vst3_run_loops()

# JUCE's message loop, twice. A plug-in lives in its host's message loop, and a modal loop of its own would block the
# host, so the one that it links permits none. The tests and the development host run the loop themselves, and link
# the one that permits them through q570_permit_modal_loops.
q570_take_module_sources(juce_events events_sources)
add_library(q570_juce_events STATIC ${events_sources})
add_library(q570_juce_events_modal STATIC EXCLUDE_FROM_ALL ${events_sources})
target_compile_definitions(q570_juce_events_modal PRIVATE JUCE_MODAL_LOOPS_PERMITTED=1)

foreach(library IN ITEMS q570_juce_events q570_juce_events_modal)
    target_link_libraries(${library} PUBLIC q570_juce_dsp juce_events)
endforeach()

q570_add_juce_library(q570_juce_gui juce_gui_extra q570_juce_dsp
    "$<IF:$<BOOL:$<TARGET_PROPERTY:Q570_MODAL_LOOPS>>,q570_juce_events_modal,q570_juce_events>")
q570_add_juce_library(q570_juce_processors juce_audio_processors q570_juce_gui)

# Lets each of the given targets run modal loops: it is compiled for them, and links the message loop that has them.
function(q570_permit_modal_loops)
    foreach(target IN LISTS ARGN)
        set_property(TARGET ${target} PROPERTY Q570_MODAL_LOOPS ON)
        target_compile_definitions(${target} PRIVATE JUCE_MODAL_LOOPS_PERMITTED=1)
    endforeach()
endfunction()

set(q570_plugin_headers <juce_audio_processors/juce_audio_processors.h> <juce_dsp/juce_dsp.h>)

# The windowing code has to know that it lives inside a host's window.
target_compile_definitions(q570_juce_gui PRIVATE JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1)

# Debian's JUCE decodes images with the system's libraries.
if(TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_link_libraries(q570_juce_gui PUBLIC juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
endif()

# The processors module once more, with the VST3 hosting code that the plug-in must not carry.
if(BUILD_TESTING)
    get_target_property(processors_sources q570_juce_processors SOURCES)
    add_library(q570_juce_hosting STATIC EXCLUDE_FROM_ALL ${processors_sources})
    target_compile_definitions(q570_juce_hosting PUBLIC JUCE_PLUGINHOST_VST3=1)
    target_link_libraries(q570_juce_hosting PUBLIC q570_juce_gui juce_audio_processors)
    target_include_directories(q570_juce_hosting SYSTEM PUBLIC
        $<TARGET_PROPERTY:juce_vst3_headers,INTERFACE_INCLUDE_DIRECTORIES>)

    # On Linux a plug-in without a window calls its host from a thread of its own, which the hosting
    # code copes with but asserts against. The plug-in's own assertions are not affected.
    target_compile_definitions(q570_juce_hosting PRIVATE JUCE_DISABLE_ASSERTIONS=1)
endif()
