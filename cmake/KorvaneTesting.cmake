# korvane_add_test(<name> SOURCES <files...> LIBS <targets...> [XVFB] [LABELS <labels...>])
#
# One Qt Test executable, registered with CTest to run offscreen so that a plain
# `ctest` works without a display. With XVFB a second entry runs the same
# executable on a virtual X11 display, for behaviour that differs between the two.
find_program(KORVANE_XVFB_RUN xvfb-run)

set(KORVANE_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:suppressions=${CMAKE_SOURCE_DIR}/tests/support/asan.supp"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

function(korvane_add_test name)
    cmake_parse_arguments(ARG "XVFB" "TIMEOUT;SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test korvane_warnings)
    korvane_link_modules(${name})
    korvane_reuse_pch(${name} TEST)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set(env "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8" "KORVANE_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output")
    if(KORVANE_SANITIZE)
        list(APPEND env ${KORVANE_SANITIZER_ENV})
    endif()
    if(ARG_SHARDS)
        # A long table test runs as SHARDS tests, each taking every SHARDS-th row of its
        # tables (KORVANE_TEST_SHARD=i/n), so that they run side by side. They are the
        # longest tests: a high cost starts them first on a fresh build, which has no timings
        # yet, so that the short tests fill the cores around them instead of a long shard
        # running alone at the end.
        math(EXPR last "${ARG_SHARDS} - 1")
        foreach(shard RANGE ${last})
            add_test(NAME ${name}_${shard} COMMAND ${name})
            set_tests_properties(${name}_${shard} PROPERTIES
                ENVIRONMENT "${env};KORVANE_TEST_SHARD=${shard}/${ARG_SHARDS}"
                TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}" COST 100)
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ARG_TIMEOUT}
                                                LABELS "${ARG_LABELS}")
    endif()
    if(ARG_XVFB AND KORVANE_XVFB_RUN)
        set(xenv "LC_ALL=C.UTF-8" "KORVANE_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output")
        if(KORVANE_SANITIZE)
            list(APPEND xenv ${KORVANE_SANITIZER_ENV})
        endif()
        add_test(NAME ${name}_xvfb COMMAND ${KORVANE_XVFB_RUN} -a $<TARGET_FILE:${name}>)
        # xvfb-run -a picks a free display by looking at lock files, which races when two
        # start at once; and an X server starved of CPU delivers focus changes late. The X11
        # runs therefore run alone.
        set_tests_properties(${name}_xvfb PROPERTIES ENVIRONMENT "${xenv}" TIMEOUT ${ARG_TIMEOUT}
                                                     LABELS "${ARG_LABELS};xvfb"
                                                     RUN_SERIAL TRUE)
    endif()
endfunction()
