# The program's own libraries are static, so that the program is one file laid out for starting
# (cmake/KorvaneStartUpLayout.cmake). A test build may make them shared instead: the test
# programs, the probe and the program then share one copy of the code rather than each linking
# a whole copy of its own, which under the sanitizers is 160-180 MB a program and most of the
# test build's disk and link time. Every library is then loaded at start, so a shared build is
# never measured.
option(KORVANE_SHARED_LIBRARIES "Build the program's libraries as shared libraries (tests)" OFF)
if(KORVANE_SHARED_LIBRARIES)
    set(KORVANE_LIBRARY_KIND SHARED)
else()
    set(KORVANE_LIBRARY_KIND STATIC)
endif()

# korvane_finish_libraries(): called once every target exists. The shared libraries compile
# with the same commands as the static ones, so that the two builds share the compiler cache:
# without the "<library>_EXPORTS" definition (our code exports nothing by macro), and, where a
# library links Qt, with position-independent code from Qt's usage requirements alone, as in
# the static build, rather than a second -fPIC of CMake's own for shared libraries.
function(korvane_finish_libraries)
    if(NOT KORVANE_SHARED_LIBRARIES)
        return()
    endif()
    get_property(modules GLOBAL PROPERTY KORVANE_MODULES)
    set(folders ${CMAKE_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(NOT type STREQUAL "SHARED_LIBRARY" OR target IN_LIST modules)
                continue()
            endif()
            set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
            korvane_library_closure(libraries ${target} OTHERS others)
            if(others MATCHES "Qt6::")
                set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
            endif()
        endforeach()
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
    endwhile()
endfunction()

# korvane_library_closure(<variable> <targets...> [OTHERS <variable>]): the program's own
# libraries the targets link, directly or through others, in the order first reached; OTHERS
# receives what else they link (Qt and the system's libraries).
function(korvane_library_closure variable)
    cmake_parse_arguments(ARG "" "OTHERS" "" ${ARGN})
    set(found "")
    set(visited "")
    set(others "")
    set(pending ${ARG_UNPARSED_ARGUMENTS})
    while(pending)
        list(POP_FRONT pending item)
        # Links made from another folder's CMakeLists.txt are bracketed by "::@(...)" markers.
        if(item MATCHES "^::@" OR item IN_LIST visited OR item STREQUAL "korvane_warnings")
            continue()
        endif()
        list(APPEND visited ${item})
        if(NOT TARGET ${item})
            list(APPEND others ${item})
            continue()
        endif()
        get_target_property(imported ${item} IMPORTED)
        if(imported)
            list(APPEND others ${item})
            continue()
        endif()
        get_target_property(type ${item} TYPE)
        if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "STATIC_LIBRARY")
            list(APPEND found ${item})
        endif()
        foreach(kind IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(links ${item} ${kind})
            if(links)
                list(APPEND pending ${links})
            endif()
        endforeach()
    endwhile()
    set(${variable} ${found} PARENT_SCOPE)
    if(ARG_OTHERS)
        set(${ARG_OTHERS} ${others} PARENT_SCOPE)
    endif()
endfunction()

# korvane_install_libraries(<program>): with shared libraries, the program's libraries are
# installed beside the optional ones in <libdir>/korvane, where the installed program looks for
# them.
function(korvane_install_libraries program)
    if(NOT KORVANE_SHARED_LIBRARIES)
        return()
    endif()
    get_target_property(direct ${program} LINK_LIBRARIES)
    korvane_library_closure(libraries ${direct})
    foreach(library IN LISTS libraries)
        set_target_properties(${library} PROPERTIES INSTALL_RPATH "$ORIGIN")
        install(TARGETS ${library} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/korvane)
    endforeach()
    set_target_properties(${program} PROPERTIES
        INSTALL_RPATH "$ORIGIN/${KORVANE_MODULE_DIR_FROM_PROGRAM}")
endfunction()

# korvane_link_program_libraries_statically(<target> <libraries...>): links the target with
# the program's libraries the way the program links them, also in a build of shared libraries:
# their objects as one archive, from which the linker takes only the objects the target
# reaches, as it does from the static libraries.
function(korvane_link_program_libraries_statically target)
    if(NOT KORVANE_SHARED_LIBRARIES)
        target_link_libraries(${target} PRIVATE ${ARGN})
        return()
    endif()
    korvane_library_closure(libraries ${ARGN} OTHERS others)
    set(archive ${target}_program_objects)
    set(objects "")
    foreach(library IN LISTS libraries)
        list(APPEND objects $<TARGET_OBJECTS:${library}>)
        # The usage requirements (include folders, definitions) of the libraries.
        target_include_directories(${target} PRIVATE
            $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_definitions(${target} PRIVATE
            $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_DEFINITIONS>)
    endforeach()
    if(KORVANE_PCH)
        # The Qt modules the libraries link for their precompiled headers, which are set up
        # only once every target exists (korvane_precompile_qt_headers).
        list(APPEND others ${KORVANE_PCH_QT})
    endif()
    add_library(${archive} STATIC ${objects})
    # A thin archive names the objects rather than copying them: no second copy on the disk.
    set_target_properties(${archive} PROPERTIES LINKER_LANGUAGE CXX AUTOMOC OFF
                                                STATIC_LIBRARY_OPTIONS --thin)
    target_link_libraries(${target} PRIVATE ${archive} ${others})
endfunction()
