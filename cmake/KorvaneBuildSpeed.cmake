# What keeps the build fast as the program grows: ccache when it is installed, a faster linker
# than the default one, and precompiled Qt headers shared by the larger libraries and by the
# tests.

# ccache, unless a launcher is given or KORVANE_CCACHE is off. The precompiled headers need
# ccache told that their timestamps and defines may be trusted, also when a launcher of plain
# "ccache" is given on the command line.
option(KORVANE_CCACHE "Compile through ccache when it is installed" ON)
find_program(KORVANE_CCACHE_PROGRAM ccache)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    set(KORVANE_CCACHE_PROGRAM ${CMAKE_CXX_COMPILER_LAUNCHER})
    set(KORVANE_CCACHE ON)
endif()
if(KORVANE_CCACHE AND KORVANE_CCACHE_PROGRAM
   AND (NOT CMAKE_CXX_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$"))
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${KORVANE_CCACHE_PROGRAM})
endif()

# Several hundred test programs each link the program's static libraries: with the default
# linker that is a quarter of a sanitizer build's time. lld links them about three times as
# fast, gold about twice; the first the compiler accepts is used.
option(KORVANE_FAST_LINKER "Link with lld or gold when the compiler accepts it" ON)
if(KORVANE_FAST_LINKER)
    include(CheckLinkerFlag)
    foreach(linker lld gold)
        check_linker_flag(CXX "-fuse-ld=${linker}" KORVANE_LINKER_${linker})
        if(KORVANE_LINKER_${linker})
            add_link_options("-fuse-ld=${linker}")
            break()
        endif()
    endforeach()
endif()

# The headers most of our widget code includes. Every target that reuses them links the same
# Qt modules, so that the compiler accepts the precompiled file for each of them.
set(KORVANE_PCH_HEADERS
    <QString> <QStringList> <QList> <QHash> <QObject> <QPointer> <QVariant>
    <QColor> <QFont> <QImage> <QPixmap> <QPainter> <QMouseEvent>
    <QWidget> <QApplication> <QAction> <QLabel> <QMdiSubWindow>
    <algorithm> <functional> <memory> <optional> <string> <vector>)
set(KORVANE_PCH_QT Qt6::Widgets Qt6::PrintSupport Qt6::Charts Qt6::Network)
set(KORVANE_TEST_PCH_HEADERS <QTest> <QDir> <QFile> <QRegularExpression> <QTemporaryDir>)

# korvane_create_pch_targets()
#   Two targets hold the precompiled headers: one compiled as library code for the libraries
#   and one as executable code for the tests (the two differ in -fPIC and -fPIE). The sanitizer
#   build has a third, for the windows' libraries, compiled as they are
#   (korvane_leave_windows_unaddressed).
function(korvane_create_pch_targets)
    if(NOT KORVANE_PCH)
        return()
    endif()
    set(source ${CMAKE_BINARY_DIR}/korvane_pch.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only here to precompile the shared headers.\n")
    add_library(korvane_library_pch OBJECT ${source})
    add_executable(korvane_test_pch ${source} ${CMAKE_SOURCE_DIR}/cmake/pch_main.cpp)
    set(targets korvane_library_pch korvane_test_pch)
    if(KORVANE_SANITIZE AND NOT KORVANE_FUZZ)
        add_library(korvane_window_pch OBJECT ${source})
        target_compile_options(korvane_window_pch PRIVATE -fno-sanitize=address)
        list(APPEND targets korvane_window_pch)
    endif()
    foreach(target IN LISTS targets)
        target_link_libraries(${target} PRIVATE ${KORVANE_PCH_QT})
        target_precompile_headers(${target} PRIVATE ${KORVANE_PCH_HEADERS})
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON AUTOMOC OFF)
    endforeach()
    # Every test file includes Qt Test, whose headers cost a test batch more than the shared
    # ones together; most of the rest read files and match texts. Qt Test defines for each
    # target the folders it is built from, for QFINDTESTDATA, which our tests do not use
    # (they are given their files' paths): folder by folder the headers would differ, and no
    # test could take the precompiled ones.
    get_target_property(test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${test_definitions}")
    target_link_libraries(korvane_test_pch PRIVATE Qt6::Test)
    target_precompile_headers(korvane_test_pch PRIVATE ${KORVANE_TEST_PCH_HEADERS})
    # The tests' own code is neither instrumented nor optimised in a sanitizer build
    # (tests/CMakeLists.txt); their headers must be compiled the same way for the compiler to
    # take them.
    if(KORVANE_INSTRUMENTED AND NOT KORVANE_FUZZ)
        target_compile_options(korvane_test_pch PRIVATE -fno-sanitize=all -O0)
    endif()
endfunction()

# korvane_reuse_pch(<target> LIBRARY|TEST)
#   The target's sources include the precompiled headers, the file AUTOMOC adds among them:
#   its meta-object code includes the widget headers of every class it serves, which the
#   precompiled headers make half as costly to compile.
function(korvane_reuse_pch target kind)
    if(NOT KORVANE_PCH)
        return()
    endif()
    target_link_libraries(${target} PRIVATE ${KORVANE_PCH_QT})
    if(kind STREQUAL "TEST")
        target_link_libraries(${target} PRIVATE Qt6::Test)
        target_precompile_headers(${target} REUSE_FROM korvane_test_pch)
    elseif(TARGET korvane_window_pch AND target IN_LIST KORVANE_UNADDRESSED_WINDOWS)
        target_precompile_headers(${target} REUSE_FROM korvane_window_pch)
    else()
        target_precompile_headers(${target} REUSE_FROM korvane_library_pch)
    endif()
endfunction()

# korvane_precompile_qt_headers()
#   The widget libraries reuse the library headers: the shared ones with the most sources, and
#   every subject's and calculator folder's windows (KORVANE_WINDOW_LIBRARIES), whose files each
#   include most of Qt Widgets. The calculations libraries (Qt Core only) include few headers
#   and are left to parse them. Called once every target exists.
function(korvane_precompile_qt_headers)
    get_property(window_libraries GLOBAL PROPERTY KORVANE_WINDOW_LIBRARIES)
    korvane_leave_windows_unaddressed(${window_libraries})
    set(targets korvane_platform korvane_core korvane_drawing korvane_symbols korvane_contents
                korvane_window_session korvane_test_support korvane_editors
                korvane_calculator_family ${window_libraries})
    list(REMOVE_DUPLICATES targets)
    # The tests' support library is compiled like the tests, without instrumentation or
    # optimisation, where the library headers carry them.
    if(KORVANE_INSTRUMENTED AND NOT KORVANE_FUZZ)
        list(REMOVE_ITEM targets korvane_test_support)
    endif()
    foreach(target IN LISTS targets)
        if(TARGET ${target})
            korvane_reuse_pch(${target} LIBRARY)
        endif()
    endforeach()
endfunction()

# korvane_leave_windows_unaddressed(<window libraries...>)
#   In the sanitizer build the subjects' and calculators' windows are compiled without
#   AddressSanitizer's checks; the undefined-behaviour checks stay (a huge value drawn as a
#   coordinate is theirs to find). Their calculations, the formatters, the script engine, the
#   parsers, the files and the value entry keep both. The windows are a third of what the build
#   compiles and the checks a third of their cost; what they do with memory is Qt's widgets and
#   painting, which the checks do not see, and their calculations, which they still do. Sets
#   KORVANE_UNADDRESSED_WINDOWS for the caller.
macro(korvane_leave_windows_unaddressed)
    set(KORVANE_UNADDRESSED_WINDOWS "")
    if(KORVANE_SANITIZE AND NOT KORVANE_FUZZ)
        foreach(window_library ${ARGN})
            if(TARGET ${window_library})
                target_compile_options(${window_library} PRIVATE -fno-sanitize=address)
                list(APPEND KORVANE_UNADDRESSED_WINDOWS ${window_library})
            endif()
        endforeach()
    endif()
endmacro()

# A unity build compiles each library's sources in batches, so that the precompiled headers
# are loaded and the Qt templates instantiated once per batch rather than once per file: in
# the sanitizer build that is most of what a library file costs. The tests' files are batched
# too (cmake/KorvaneTesting.cmake). The test build turns it on; the release build keeps one
# object per file, for the start-up layout.
option(KORVANE_UNITY_BUILD "Compile each library's and each test folder's sources in batches" OFF)
if(KORVANE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

# korvane_keep_unity_solo_sources()
#   Sources listed in cmake/unity_solo_sources.txt are compiled alone: file-local helpers of
#   the same name in another file of their library would clash in a batch. Called once every
#   target exists.
function(korvane_keep_unity_solo_sources)
    if(NOT KORVANE_UNITY_BUILD)
        return()
    endif()
    file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/unity_solo_sources.txt sources REGEX "^[^#]")
    list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)
    # A source's properties belong to the folder whose target lists it, which need not be the
    # source's own (a folder may add its sources to another folder's library): set them in all.
    korvane_all_folders(${CMAKE_SOURCE_DIR} folders)
    set_property(SOURCE ${sources} DIRECTORY ${folders} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# korvane_all_folders(<folder> <variable>): the folder and every folder added below it.
function(korvane_all_folders folder variable)
    set(folders ${folder})
    get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        korvane_all_folders(${child} below)
        list(APPEND folders ${below})
    endforeach()
    set(${variable} ${folders} PARENT_SCOPE)
endfunction()

# korvane_automoc_only_where_needed()
#   AUTOMOC is left on only for targets with a class moc must read: a Q_OBJECT, Q_GADGET or
#   Q_NAMESPACE in one of their sources, in a header they list, or in a header beside a source
#   of the same name (the files AUTOMOC itself reads). For the others it would only scan, run
#   the compiler for its macros and compile an empty file, some seconds each.
#   In the batched (unity) build, where a target declares all its classes in headers, moc
#   is called on each such header instead, as it is for the tests (cmake/KorvaneTesting.cmake),
#   and its files are compiled in the library's batches. AUTOMOC hands moc every include path
#   (moc then reads Qt's headers for each class, about a second a header) and compiles one more
#   file per library: together a sixth of the sanitizer build. AUTOMOC stays where a source
#   includes moc's output (a class declared in a .cpp) or cannot be read yet (given by a
#   generator expression, or generated). Called once every target exists.
function(korvane_automoc_only_where_needed)
    korvane_all_folders(${CMAKE_SOURCE_DIR} folders)
    foreach(folder IN LISTS folders)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(automoc ${target} AUTOMOC)
            if(NOT automoc)
                continue()
            endif()
            korvane_meta_object_files(${target} ${folder} files readable)
            if(NOT readable)
                continue()
            endif()
            set(headers_only ON)
            foreach(file IN LISTS files)
                if(NOT file MATCHES "\\.(h|hh|hpp|hxx)$")
                    set(headers_only OFF)
                endif()
            endforeach()
            if(NOT files)
                set_target_properties(${target} PROPERTIES AUTOMOC OFF)
            elseif(headers_only AND KORVANE_UNITY_BUILD)
                set_target_properties(${target} PROPERTIES AUTOMOC OFF)
                korvane_moc_library_headers(${target} ${files})
            endif()
        endforeach()
    endforeach()
endfunction()

# korvane_meta_object_files(<target> <folder> <files variable> <readable variable>): the files
# of the target that moc must read. A source given by a generator expression, or generated and
# not made yet, cannot be read now: <readable> is then OFF.
function(korvane_meta_object_files target folder files_variable readable_variable)
    set(${files_variable} "" PARENT_SCOPE)
    set(${readable_variable} OFF PARENT_SCOPE)
    get_target_property(sources ${target} SOURCES)
    set(files "")
    foreach(source IN LISTS sources)
        if(source MATCHES "\\$<")
            return()
        endif()
        if(NOT IS_ABSOLUTE ${source})
            set(source ${folder}/${source})
        endif()
        if(NOT EXISTS ${source})
            return() # generated, not made yet
        endif()
        list(APPEND files ${source})
        get_filename_component(stem ${source} NAME_WLE)
        get_filename_component(directory ${source} DIRECTORY)
        foreach(header ${stem}.h ${stem}.hh ${stem}.hpp ${stem}.hxx ${stem}_p.h)
            if(EXISTS ${directory}/${header})
                list(APPEND files ${directory}/${header})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES files)
    set(found "")
    foreach(file IN LISTS files)
        file(STRINGS ${file} qt_classes
             REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|#[ \t]*include[ \t]*[\"<](moc_[^\">]*|[^\">]*\\.moc)[\">]")
        if(qt_classes)
            list(APPEND found ${file})
        endif()
    endforeach()
    set(${files_variable} ${found} PARENT_SCOPE)
    set(${readable_variable} ON PARENT_SCOPE)
endfunction()

# korvane_moc_library_headers(<target> <headers...>): moc_<header>.cpp for each header, made
# here and compiled in the target's batches. The commands are made in this folder (called from
# the top one) and a target of this folder runs them, which the library waits for.
function(korvane_moc_library_headers target)
    set(folder ${CMAKE_BINARY_DIR}/meta_objects/${target})
    set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    set(outputs "")
    foreach(header IN LISTS ARGN)
        get_filename_component(stem ${header} NAME_WLE)
        set(output ${folder}/moc_${stem}.cpp)
        if(output IN_LIST outputs)
            message(FATAL_ERROR "${target} has two headers named ${stem}: moc's files would clash")
        endif()
        add_custom_command(OUTPUT ${output}
            COMMAND Qt6::moc -nn --include ${KORVANE_MOC_PREDEFS}
                    "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>" ${header} -o ${output}
            DEPENDS ${header} Qt6::moc ${KORVANE_MOC_PREDEFS}
            COMMENT "moc ${header}"
            VERBATIM COMMAND_EXPAND_LISTS)
        list(APPEND outputs ${output})
    endforeach()
    add_custom_target(${target}_meta_objects DEPENDS ${outputs})
    add_dependencies(${target} ${target}_meta_objects)
    target_sources(${target} PRIVATE ${outputs})
endfunction()
