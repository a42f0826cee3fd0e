# korvane_add_subject(<name>)
#
# One subject folder under topics/: its files join the build by their names. *_calculations.*
# are the pure calculations (library korvane_<name>_calculations: Qt Core and the formatters
# only); every other source is the windows (korvane_topics_<name>), which the program's list of
# topic windows (korvane_topics) links. Adding a window is then its files and its one line in
# the folder's windows.def, with no list to edit here.
function(korvane_add_subject name)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB calculation_sources CONFIGURE_DEPENDS
        ${folder}/*_calculations.h ${folder}/*_calculations.cpp)
    file(GLOB window_sources CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    list(REMOVE_ITEM window_sources ${calculation_sources})

    set(calculations korvane_${name}_calculations)
    add_library(${calculations} ${KORVANE_LIBRARY_KIND} ${calculation_sources})
    target_include_directories(${calculations} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${calculations} PUBLIC korvane_format korvane_maths Qt6::Core
                                          PRIVATE korvane_warnings)

    set(windows korvane_topics_${name})
    add_library(${windows} ${KORVANE_LIBRARY_KIND} ${window_sources} ${folder}/windows.def)
    target_include_directories(${windows} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${windows}
        PUBLIC ${calculations} korvane_core korvane_drawing korvane_symbols
        PRIVATE korvane_warnings)
    target_link_libraries(korvane_topics PUBLIC ${windows})
    korvane_compile_for_size(${windows})
    set_property(GLOBAL APPEND PROPERTY KORVANE_WINDOW_LIBRARIES ${windows})

    # With Ninja, CMake 3.25 runs the meta-object compiler again only when a header it has
    # already seen changes, so a new window's header would never be compiled. When the folder's
    # files change, the stamp of the last run goes, and the next build runs it afresh.
    string(SHA1 sources_hash "${window_sources}")
    if(NOT sources_hash STREQUAL "${KORVANE_SUBJECT_${name}_HASH}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${windows}_autogen/timestamp)
        set(KORVANE_SUBJECT_${name}_HASH ${sources_hash} CACHE INTERNAL "")
    endif()
endfunction()
