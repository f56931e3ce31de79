set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(Q570_SANITIZERS)
    add_compile_options(-fsanitize=${Q570_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${Q570_SANITIZERS})
endif()

if(Q570_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

option(Q570_PORTABLE "Take the branches of compilers without GCC's extensions, so that GCC or clang tests them" OFF)

# Nothing here traps on a floating-point exception. Knowing that changes no result, and lets GCC
# vectorise a loop that chooses between two values.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(q570_vectorise -fno-trapping-math)
endif()

if(MSVC)
    set(q570_warnings /W4 $<$<BOOL:${Q570_WARNINGS_AS_ERRORS}>:/WX>)
else()
    set(q570_warnings
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
        -Wnon-virtual-dtor -Wimplicit-fallthrough
        $<$<BOOL:${Q570_WARNINGS_AS_ERRORS}>:-Werror>)
endif()

# Makes `target` one of ours: it is built from the sources in and below the given folders,
# includes from the project's root, and is held to our warnings.
function(q570_add_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
        target_sources(${target} PRIVATE ${sources})
    endforeach()

    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_compile_options(${target} PRIVATE ${q570_warnings} ${q570_vectorise})
    target_compile_definitions(${target} PRIVATE $<$<BOOL:${Q570_PORTABLE}>:Q570_PORTABLE>)
endfunction()

# Reading JUCE's headers is most of the work of compiling one of our sources.
function(q570_precompile target)
    if(Q570_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()
