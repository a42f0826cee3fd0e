# korvane_add_fuzz_target(<name> SOURCES <files...> LIBS <targets...>)
#
# With KORVANE_FUZZ (clang only): the libFuzzer executable fuzz_<name>, run by
# scripts/fuzz-script. Otherwise: the test tst_fuzz_<name>_corpus, which runs every file of
# the folder's corpus/ through the same target. The sources define fuzz_entry.h.
set(KORVANE_FUZZ_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR})

function(korvane_add_fuzz_target name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    set(entry ${KORVANE_FUZZ_SUPPORT_DIR}/fuzz_entry.h)
    if(KORVANE_FUZZ)
        if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            message(FATAL_ERROR "KORVANE_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
        endif()
        add_executable(fuzz_${name} ${ARG_SOURCES} ${entry}
                       ${KORVANE_FUZZ_SUPPORT_DIR}/fuzz_main.cpp)
        target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS} korvane_warnings)
    else()
        korvane_add_test(tst_fuzz_${name}_corpus
                         SOURCES ${ARG_SOURCES} ${entry}
                                 ${KORVANE_FUZZ_SUPPORT_DIR}/fuzz_corpus_replay.cpp
                         LIBS ${ARG_LIBS})
        target_compile_definitions(tst_fuzz_${name}_corpus PRIVATE
            KORVANE_FUZZ_CORPUS="${CMAKE_CURRENT_SOURCE_DIR}/corpus")
    endif()
endfunction()
