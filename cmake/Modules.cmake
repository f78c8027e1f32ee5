# Makes the object library tablewren_<name> from every source file below a folder. Object libraries keep the
# classes that register themselves at load time, which a linker would drop from a static library.
function(tablewren_module name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(tablewren_${name} OBJECT ${sources})
    target_include_directories(tablewren_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
endfunction()

# Links modules into a target. CMake passes on an object library's settings but not its objects, so each is named.
function(tablewren_link_modules target)
    list(TRANSFORM ARGN PREPEND tablewren_)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
