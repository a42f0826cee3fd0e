# korvane_add_test(<name> SOURCES <files...> LIBS <targets...> [XVFB] [LABELS <labels...>]
#                  [TIMEOUT <seconds>] [SHARDS <count>])
#
# One Qt Test, registered with CTest to run offscreen so that a plain `ctest` works without a
# display. With XVFB a second entry runs the same test on a virtual X11 display, for behaviour
# that differs between the two: the window system's (activation, focus, the contents, the shell
# and its dialogs, pictures on screen). The topic windows' own tests take the same shared path
# through the contents and the value-entry dialog as the shell's tests do; their calculations
# and drawings are the same on both platforms, so they run offscreen only.
#
# The tests of a folder (and of its subfolders that have no program of their own) are linked
# into one program, korvane_tests_<folder>, and each still runs as a process of its own:
#     korvane_tests_<folder> <name> [Qt Test options]
# Linking and setting up a program per test cost more than compiling the tests themselves.
# <name> is also a target, an object library holding the test's own sources, for the test's
# own settings (target_compile_definitions, target_link_libraries and the like). Its objects
# are joined into <name>.o with their main() renamed korvane_main_<name>, which the program's
# main() calls by the test's name. (The name is changed in the object rather than by a macro
# when compiling: GCC refuses a precompiled header for a file compiled with `main` defined.)
# With KORVANE_UNITY_BUILD a one-file test is compiled in a batch with others of its folder
# instead, and the batch defines korvane_main_<name> (korvane_add_test_batch); the target then
# only holds the test's settings.
# The X11 runs each start a virtual display of their own (tests/support/on_own_display).
find_program(KORVANE_XVFB Xvfb)

# The sanitizers' settings for every test of an instrumented build. Tests that open windows
# spend most of their time in AddressSanitizer's allocator, not in the program: filling each
# new block with a marker byte (4 KB at most by default) and taking fresh pages for the
# pictures' large buffers while a quarter gigabyte of freed memory waits in quarantine. A block
# is filled up to 256 bytes, which covers the objects whose fields a missing initialiser leaves
# unset, and 64 MB of freed memory stays poisoned, far more than any one step of a test frees;
# the window sweeps then take about a quarter less time.
#
# intercept_tls_get_addr=0: with it on, AddressSanitizer notes each block of thread-local storage
# that glibc makes for a library loaded later (libjpeg's, when Qt's JPEG plug-in compresses a
# picture for a PDF), and guesses the block's extent from a header older glibc versions put in
# front of it. A block that happens to start 16 bytes into a page has AddressSanitizer's own
# chunk header there instead, so the leak checker, which scans every noted block at exit, reads
# a stack-trace number as the block's address and dies ("Tracer caught signal 11"). Where the
# block lands depends on every allocation before it, so the crash came and went with the
# machine's state (a font cache still being written). Without the guess the blocks are still
# scanned: each is a heap block that the thread's block table, in its static storage, points to.
# tests/support/dynamic_tls_at_exit.cpp puts such a block at the fatal place.
set(KORVANE_SANITIZER_ENV "")
if(KORVANE_SANITIZE)
    list(APPEND KORVANE_SANITIZER_ENV
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:max_malloc_fill_size=256:quarantine_size_mb=64:intercept_tls_get_addr=0:suppressions=${CMAKE_SOURCE_DIR}/tests/support/asan.supp"
        "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0")
endif()
if(KORVANE_INSTRUMENTED)
    list(APPEND KORVANE_SANITIZER_ENV "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# The tests' meta-object code is made by calling moc on each test file, rather than by
# AUTOMOC: AUTOMOC sets up every target with a scan of its own, a run of the compiler for its
# macros and a source of its own to compile, which for a one-file test cost several seconds.
# moc reads the test file alone (Q_OBJECT classes of test files are declared there) with the
# compiler's predefined macros and the test's definitions.
set(KORVANE_MOC_PREDEFS ${CMAKE_BINARY_DIR}/korvane_moc_predefs.h)
execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} -dM -E -x c++ /dev/null
    OUTPUT_FILE ${KORVANE_MOC_PREDEFS}.new RESULT_VARIABLE predefs_result)
if(NOT predefs_result EQUAL 0)
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} did not list its predefined macros")
endif()
file(COPY_FILE ${KORVANE_MOC_PREDEFS}.new ${KORVANE_MOC_PREDEFS} ONLY_IF_DIFFERENT)
file(REMOVE ${KORVANE_MOC_PREDEFS}.new)

define_property(DIRECTORY PROPERTY KORVANE_TEST_PROGRAM INHERITED
    BRIEF_DOCS "The test program of this folder"
    FULL_DOCS "The program the tests of this folder and its subfolders are linked into.")

# korvane_test_program(<variable>): the test program of the current folder, made at its first
# test. A subfolder added after the folder's first test joins the folder's program.
function(korvane_test_program variable)
    get_property(program DIRECTORY PROPERTY KORVANE_TEST_PROGRAM)
    if(NOT program)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER "${folder}" folder)
        set(program korvane_tests_${folder})
        set(main ${CMAKE_CURRENT_BINARY_DIR}/${program}_main.cpp)
        add_executable(${program} ${main})
        target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${program} PRIVATE korvane_test_driver korvane_warnings)
        set_target_properties(${program} PROPERTIES AUTOMOC OFF)
        korvane_link_modules(${program})
        set_property(DIRECTORY PROPERTY KORVANE_TEST_PROGRAM ${program})
        # A deferred call reads its arguments when it runs: they are written in now.
        cmake_language(EVAL CODE
            "cmake_language(DEFER CALL korvane_write_test_program_main [[${program}]] [[${main}]])")
    endif()
    set(${variable} ${program} PARENT_SCOPE)
endfunction()

# Writes the program's main(), which runs a test by its name, once the folder has added all
# its tests.
function(korvane_write_test_program_main program main)
    get_target_property(tests ${program} KORVANE_TESTS)
    set(declarations "")
    set(rows "")
    foreach(test IN LISTS tests)
        string(APPEND declarations "extern \"C\" int korvane_main_${test}(int argc, char* argv[]);\n")
        string(APPEND rows "        {\"${test}\", korvane_main_${test}},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${main} @ONLY CONTENT
"// The tests linked into ${program}, by name (written by cmake/KorvaneTesting.cmake).
#include \"tests/support/test_driver.h\"

@declarations@
int main(int argc, char* argv[]) {
    static const korvane_test::NamedTest tests[] = {
@rows@    };
    return korvane_test::runNamedTest(tests, argc, argv);
}
")
endfunction()

# korvane_moc_test_sources(<target> <sources...>): the meta-object code of each test file,
# <file>.moc, for the file to include at its end.
function(korvane_moc_test_sources target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    foreach(source IN LISTS ARGN)
        get_filename_component(path ${source} ABSOLUTE)
        if(NOT source MATCHES "\\.cpp$")
            # Only the test files are given to moc: a class of a header would be left without
            # its meta-object code and fail to link with no word on why.
            file(STRINGS ${path} qt_classes REGEX "^[ \t]*(Q_OBJECT|Q_GADGET)")
            if(qt_classes)
                message(FATAL_ERROR "${source} of ${target} declares a Q_OBJECT or Q_GADGET "
                    "class: declare it in the test file, or put it in a helper library")
            endif()
            continue()
        endif()
        get_filename_component(base ${source} NAME_WE)
        set(output ${folder}/${base}.moc)
        add_custom_command(OUTPUT ${output}
            COMMAND Qt6::moc -nn --include ${KORVANE_MOC_PREDEFS}
                    "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>" ${path} -o ${output}
            DEPENDS ${path} Qt6::moc ${KORVANE_MOC_PREDEFS}
            COMMENT "moc ${source}"
            VERBATIM COMMAND_EXPAND_LISTS)
        target_sources(${target} PRIVATE ${output})
    endforeach()
    target_include_directories(${target} PRIVATE ${folder})
endfunction()

# korvane_rename_test_main(<test> <program>): the test's objects joined into one, its main()
# renamed, linked into the program with whatever the test links.
function(korvane_rename_test_main test program)
    if(NOT CMAKE_OBJCOPY)
        message(FATAL_ERROR "the tests need objcopy (binutils)")
    endif()
    set(object ${CMAKE_CURRENT_BINARY_DIR}/${test}.o)
    add_custom_command(OUTPUT ${object}
        COMMAND ${CMAKE_LINKER} -r -o ${object} $<TARGET_OBJECTS:${test}>
        COMMAND ${CMAKE_OBJCOPY} --redefine-sym main=korvane_main_${test} ${object}
        DEPENDS $<TARGET_OBJECTS:${test}>
        COMMENT "Renaming the main() of ${test}"
        VERBATIM COMMAND_EXPAND_LISTS)
    # The program may be a parent folder's: a target of this folder makes the object.
    add_custom_target(${test}_object DEPENDS ${object})
    add_dependencies(${program} ${test}_object)
    target_sources(${program} PRIVATE ${object})
    target_link_libraries(${program} PRIVATE $<TARGET_PROPERTY:${test},LINK_LIBRARIES>)
endfunction()

# With KORVANE_UNITY_BUILD the test files of a folder are compiled in batches as well: most of
# what a test file costs is loading the precompiled headers and instantiating the Qt Test
# templates, once per compiled file. A batch gives each file a namespace of its own, so that
# the files' own helpers of the same name cannot clash, and includes the file's headers first,
# outside it. Each test keeps its own main(), its own process and its own CTest entries.
set(KORVANE_TEST_BATCH_SIZE 8)

# Test files that cannot live in a namespace of their own, compiled alone: a metatype
# declaration, an explicit specialisation or a C function must be at the global scope, and a
# named namespace of the file's own might reopen one of the program's.
set(KORVANE_TEST_SOLO_PATTERN
    "Q_DECLARE_METATYPE|^[ \t]*template[ \t]*<>|extern \"C\"|^[ \t]*namespace[ \t]+[A-Za-z_]")

# korvane_queue_test_object(<test> <program> <sources...>): the test's objects are joined to
# its program once the folder has added all its tests and their settings.
function(korvane_queue_test_object test program)
    set(files "")
    foreach(source IN LISTS ARGN)
        if(source MATCHES "\\.cpp$")
            list(APPEND files ${source})
        endif()
    endforeach()
    set_target_properties(${test} PROPERTIES KORVANE_PROGRAM ${program}
                                             KORVANE_TEST_FILES "${files}")
    get_property(queued DIRECTORY PROPERTY KORVANE_FOLDER_TESTS)
    if(NOT queued)
        cmake_language(DEFER CALL korvane_link_folder_tests)
    endif()
    set_property(DIRECTORY APPEND PROPERTY KORVANE_FOLDER_TESTS ${test})
endfunction()

# korvane_test_batchable(<test> <variable>): whether the test is one file that can be batched.
function(korvane_test_batchable test variable)
    set(${variable} OFF PARENT_SCOPE)
    get_target_property(files ${test} KORVANE_TEST_FILES)
    list(LENGTH files count)
    if(NOT KORVANE_UNITY_BUILD OR NOT count EQUAL 1)
        return()
    endif()
    file(STRINGS ${files} misfits REGEX "${KORVANE_TEST_SOLO_PATTERN}")
    if(NOT misfits)
        set(${variable} ON PARENT_SCOPE)
    endif()
endfunction()

# Deferred to the end of each folder that adds tests: links each test's objects into its
# program, in batches of tests whose own settings (definitions, options) agree.
function(korvane_link_folder_tests)
    get_property(tests DIRECTORY PROPERTY KORVANE_FOLDER_TESTS)
    set(keys "")
    foreach(test IN LISTS tests)
        korvane_test_batchable(${test} batchable)
        if(NOT batchable)
            get_target_property(program ${test} KORVANE_PROGRAM)
            korvane_rename_test_main(${test} ${program})
            continue()
        endif()
        get_target_property(definitions ${test} COMPILE_DEFINITIONS)
        get_target_property(options ${test} COMPILE_OPTIONS)
        string(MD5 key "${definitions}|${options}")
        list(APPEND keys ${key})
        list(APPEND group_${key} ${test})
    endforeach()
    list(REMOVE_DUPLICATES keys)
    foreach(key IN LISTS keys)
        set(batch "")
        foreach(test IN LISTS group_${key})
            list(APPEND batch ${test})
            list(LENGTH batch size)
            if(size EQUAL KORVANE_TEST_BATCH_SIZE)
                korvane_add_test_batch(${batch})
                set(batch "")
            endif()
        endforeach()
        korvane_add_test_batch(${batch})
    endforeach()
endfunction()

# korvane_write_if_changed(<file> <text>): leaves an unchanged file alone, so that it is not
# compiled again.
function(korvane_write_if_changed file text)
    if(EXISTS ${file})
        file(READ ${file} old)
        if(old STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE ${file} "${text}")
endfunction()

# korvane_add_test_batch(<tests...>): one object compiled from the tests' files, linked into
# their program. A test alone is linked as it is.
function(korvane_add_test_batch)
    list(LENGTH ARGN size)
    if(size EQUAL 0)
        return()
    endif()
    list(GET ARGN 0 first)
    get_target_property(program ${first} KORVANE_PROGRAM)
    if(size EQUAL 1)
        korvane_rename_test_main(${first} ${program})
        return()
    endif()
    get_property(number TARGET ${program} PROPERTY KORVANE_BATCHES)
    if(NOT number)
        set(number 0)
    endif()
    math(EXPR next "${number} + 1")
    set_property(TARGET ${program} PROPERTY KORVANE_BATCHES ${next})
    set(batch ${program}_batch_${number})

    set(text "// Test files compiled together (written by cmake/KorvaneTesting.cmake).\n")
    # moc's output includes these inside the file's namespace: they must come first.
    string(APPEND text "#include <memory>\n#include <QtCore/qbytearray.h>\n"
                       "#include <QtCore/qmetatype.h>\n")
    set(mocs "")
    foreach(test IN LISTS ARGN)
        get_target_property(file ${test} KORVANE_TEST_FILES)
        # Editing a test file may change its headers: the batch is written again.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
        list(FILTER includes EXCLUDE REGEX "\\.moc[\">]")
        file(STRINGS ${file} defines REGEX "^[ \t]*#[ \t]*define[ \t]+[A-Za-z_]")
        list(TRANSFORM defines REPLACE "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_0-9]+).*" "#undef \\1")
        list(JOIN includes "\n" includes)
        list(JOIN defines "\n" defines)
        string(APPEND text "\n${includes}\nnamespace korvane_${test} {\n#include \"${file}\"\n}\n"
            "${defines}\n"
            "extern \"C\" int korvane_main_${test}(int argc, char* argv[]) {\n"
            "    return korvane_${test}::main(argc, argv);\n}\n")
        get_target_property(test_sources ${test} SOURCES)
        list(FILTER test_sources INCLUDE REGEX "\\.moc$")
        list(APPEND mocs ${test_sources})

        # The test's target keeps its settings and is not compiled itself.
        set_target_properties(${test} PROPERTIES EXCLUDE_FROM_ALL ON)
        get_target_property(libraries ${test} LINK_LIBRARIES)
        get_target_property(folders ${test} INCLUDE_DIRECTORIES)
        get_target_property(dependencies ${test} MANUALLY_ADDED_DEPENDENCIES)
        list(APPEND batch_libraries ${libraries})
        # The file's own headers, named beside it, are now included from the batch.
        get_filename_component(folder ${file} DIRECTORY)
        list(APPEND batch_folders ${folder} ${folders})
        if(dependencies)
            list(APPEND batch_dependencies ${dependencies})
        endif()
    endforeach()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${batch}.cpp)
    korvane_write_if_changed(${source} "${text}")

    add_library(${batch} OBJECT ${source} ${mocs})
    list(REMOVE_DUPLICATES batch_libraries)
    list(REMOVE_DUPLICATES batch_folders)
    target_link_libraries(${batch} PRIVATE ${batch_libraries})
    target_include_directories(${batch} PRIVATE ${batch_folders})
    get_target_property(definitions ${first} COMPILE_DEFINITIONS)
    get_target_property(options ${first} COMPILE_OPTIONS)
    if(definitions)
        target_compile_definitions(${batch} PRIVATE ${definitions})
    endif()
    if(options)
        target_compile_options(${batch} PRIVATE ${options})
    endif()
    if(batch_dependencies)
        add_dependencies(${batch} ${batch_dependencies})
    endif()
    # GCC warns of a class whose field has a type of an unnamed namespace unless the class is
    # in the compiled file itself, where a test file's classes no longer are: their names stay
    # within the one batch all the same.
    target_compile_options(${batch} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    set_target_properties(${batch} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
    korvane_reuse_pch(${batch} TEST)
    target_link_libraries(${program} PRIVATE ${batch})
endfunction()

function(korvane_add_test name)
    cmake_parse_arguments(ARG "XVFB" "TIMEOUT;SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        message(FATAL_ERROR "a test's name is a C++ identifier, not \"${name}\"")
    endif()
    korvane_test_program(program)

    # A source that several tests of the program list (a helper shared by the folder's sweeps,
    # say) is compiled once, with the first of them.
    get_target_property(compiled ${program} KORVANE_TEST_SOURCES)
    set(sources "")
    foreach(source IN LISTS ARG_SOURCES)
        get_filename_component(path ${source} ABSOLUTE)
        if(path MATCHES "\\.cpp$" AND path IN_LIST compiled)
            continue()
        endif()
        list(APPEND sources ${path})
        set_property(TARGET ${program} APPEND PROPERTY KORVANE_TEST_SOURCES ${path})
    endforeach()

    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test korvane_warnings)
    get_target_property(program_folder ${program} BINARY_DIR)
    # korvane_copy_index_file() puts the index file beside the program.
    # CMake's unity build cannot keep apart the names of the files it batches: the tests are
    # batched by korvane_link_folder_tests instead.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF
                                             RUNTIME_OUTPUT_DIRECTORY ${program_folder})
    korvane_reuse_pch(${name} TEST)
    korvane_moc_test_sources(${name} ${sources})
    korvane_queue_test_object(${name} ${program} ${sources})
    set_property(TARGET ${program} APPEND PROPERTY KORVANE_TESTS ${name})

    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    # QtTest's own watchdog stops a test function after five minutes; a sweep's row on a busy
    # machine can take longer, so the test's own time limit is the only one.
    set(watchdog "QTEST_FUNCTION_TIMEOUT=${ARG_TIMEOUT}000")
    set(env "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8" "KORVANE_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output"
        ${watchdog})
    list(APPEND env ${KORVANE_SANITIZER_ENV})
    if("sweep" IN_LIST ARG_LABELS)
        # A sweep posts hundreds of events for every value it enters. Qt's own event
        # dispatcher wakes its loop once for a run of them where GLib's writes to its wake-up
        # file for each (a fifth of a sweep's time); what the sweeps check does not depend on
        # which dispatcher delivers the events. The other tests keep the program's own.
        list(APPEND env "QT_NO_GLIB=1")
    endif()
    if(ARG_SHARDS)
        # A long table test runs as SHARDS tests, each taking every SHARDS-th row of its
        # tables (KORVANE_TEST_SHARD=i/n), so that they run side by side. They are the
        # longest tests: a high cost starts them first on a fresh build, which has no timings
        # yet, so that the short tests fill the cores around them instead of a long shard
        # running alone at the end.
        math(EXPR last "${ARG_SHARDS} - 1")
        foreach(shard RANGE ${last})
            add_test(NAME ${name}_${shard} COMMAND ${program} ${name})
            set_tests_properties(${name}_${shard} PROPERTIES
                ENVIRONMENT "${env};KORVANE_TEST_SHARD=${shard}/${ARG_SHARDS}"
                TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}" COST 100)
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${program} ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ARG_TIMEOUT}
                                                LABELS "${ARG_LABELS}")
    endif()
    if(ARG_XVFB AND KORVANE_XVFB)
        # The platform is named, lest a QT_QPA_PLATFORM=offscreen of the caller's run them
        # offscreen too.
        set(xenv "QT_QPA_PLATFORM=xcb" "LC_ALL=C.UTF-8" "KORVANE_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output"
                 ${watchdog})
        list(APPEND xenv ${KORVANE_SANITIZER_ENV})
        # Each run has an X server of its own, so the X11 runs go side by side with the others.
        add_test(NAME ${name}_xvfb
                 COMMAND ${CMAKE_SOURCE_DIR}/tests/support/on_own_display $<TARGET_FILE:${program}> ${name})
        set_tests_properties(${name}_xvfb PROPERTIES ENVIRONMENT "${xenv}" TIMEOUT ${ARG_TIMEOUT}
                                                     LABELS "${ARG_LABELS};xvfb")
    endif()
endfunction()
