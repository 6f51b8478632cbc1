# How everything is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic $<$<BOOL:${TUSK_WERROR}>:-Werror>)

# In a unity build, the files of a library share their unnamed namespaces, so the names in those must
# differ. g++ then takes each file for a header, and would warn that a class uses a file-local type.
if(CMAKE_UNITY_BUILD)
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

if(TUSK_SANITIZE)
    add_compile_options(-fsanitize=${TUSK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TUSK_SANITIZE})
endif()

# Under the address sanitizer, every program starts with the options in sanitizer_defaults.cpp. The
# runtime reads them before it is ready, so that file is not instrumented.
if(TUSK_SANITIZE MATCHES "(^|,)address(,|$)")
    add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
    set_target_properties(sanitizer_defaults PROPERTIES UNITY_BUILD OFF)
    target_compile_options(sanitizer_defaults PRIVATE -fno-sanitize=all)
endif()

# Links those options into each program under DIR and its folders that is built with the sanitizer;
# called once every program is declared.
function(tusk_sanitizer_defaults dir)
    if(NOT TARGET sanitizer_defaults)
        return()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(options ${target} LINK_OPTIONS)
        if(type STREQUAL "EXECUTABLE" AND NOT "-fno-sanitize=all" IN_LIST options)
            target_link_libraries(${target} PRIVATE sanitizer_defaults)
        endif()
    endforeach()
    get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(folder ${folders})
        tusk_sanitizer_defaults(${folder})
    endforeach()
endfunction()

# With paths made relative, every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Every .cpp file under the given folders.
function(tusk_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()
