# The program's optional libraries (charts, printing, the web): shared libraries that the
# program loads the first time it needs one, so that starting it maps none of them.
#
# They are installed in <libdir>/korvane and built into the same place relative to the
# program's folder in the build tree (build/app/../lib/korvane), so that the program, the
# benchmark and an installed program all find them the same way. The tests and the probe link
# them directly instead; the loader then finds them already in the process.

file(RELATIVE_PATH KORVANE_MODULE_DIR_FROM_PROGRAM /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${CMAKE_INSTALL_LIBDIR}/korvane)
cmake_path(SET KORVANE_MODULE_OUTPUT_DIR NORMALIZE
           "${CMAKE_BINARY_DIR}/app/${KORVANE_MODULE_DIR_FROM_PROGRAM}")

# A library linked with --as-needed is left out when nothing refers to it by name, which is
# always the case for these: they are reached through their entry point only.
set(CMAKE_LINK_LIBRARY_USING_KORVANE_ALWAYS_NEEDED
    "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_KORVANE_ALWAYS_NEEDED_SUPPORTED TRUE)

# korvane_add_module(<name> SOURCES <files...> LIBS <targets...>)
function(korvane_add_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} korvane_warnings)
    # Only the entry point is exported, so that nothing of the library stands in for the
    # program's own functions of the same name.
    set_target_properties(${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${KORVANE_MODULE_OUTPUT_DIR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/korvane)
    set_property(GLOBAL APPEND PROPERTY KORVANE_MODULES ${name})
endfunction()

# korvane_link_modules(<target>): every optional library, linked so that it is loaded at start.
function(korvane_link_modules target)
    get_property(modules GLOBAL PROPERTY KORVANE_MODULES)
    list(JOIN modules "," module_list)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:KORVANE_ALWAYS_NEEDED,${module_list}>")
endfunction()

# korvane_depend_on_modules(<target>): builds the optional libraries with the target, which
# loads them at run time.
function(korvane_depend_on_modules target)
    get_property(modules GLOBAL PROPERTY KORVANE_MODULES)
    add_dependencies(${target} ${modules})
endfunction()
