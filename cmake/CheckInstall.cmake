# Installs the build in BUILD_DIR to PREFIX and starts the installed program there: it must
# start up and end by itself, finding its shipped files in PREFIX/share/korvane. Then, with
# a shipped file taken away, it must report that file missing.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(data ${PREFIX}/share/korvane)
foreach(file bin/korvane share/korvane/KorvaneIndex.txt share/korvane/Sponsors.htm
             share/korvane/QuillbrookPrograms.htm share/applications/korvane.desktop
             share/icons/hicolor/scalable/apps/korvane.svg)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# The optional libraries (charts, printing, the web) the program loads when first needed.
foreach(module charts printing web)
    file(GLOB_RECURSE found ${PREFIX}/lib*/libkorvane_${module}.so)
    if(NOT found MATCHES "/korvane/libkorvane_${module}.so$")
        message(FATAL_ERROR "not installed in <libdir>/korvane: libkorvane_${module}.so")
    endif()
endforeach()
foreach(file KorvaneIndex.txt Sponsors.htm)
    if(EXISTS ${PREFIX}/bin/${file})
        message(FATAL_ERROR "${file} installed beside the program, where it should not be")
    endif()
endforeach()

find_program(desktop_file_validate desktop-file-validate)
if(desktop_file_validate)
    execute_process(COMMAND ${desktop_file_validate} ${PREFIX}/share/applications/korvane.desktop
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR output MATCHES "error")
        message(FATAL_ERROR "the desktop entry is not valid:\n${output}")
    endif()
endif()

# Starts the installed program; `output` gets what it wrote.
function(start_installed_program)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env KORVANE_QUIT_AFTER_START_UP=1
                QT_LOGGING_RULES=shipped.files.debug=true ${PREFIX}/bin/korvane
        WORKING_DIRECTORY ${PREFIX}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 240)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the installed program ended with ${result}:\n${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

start_installed_program()
foreach(file KorvaneIndex.txt Sponsors.htm)
    string(FIND "${output}" "${file}: found ${data}/${file}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the installed program did not find ${data}/${file}:\n${output}")
    endif()
endforeach()

file(REMOVE ${data}/Sponsors.htm)
start_installed_program()
string(FIND "${output}" "Sponsors.htm: missing" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the installed program did not miss the removed Sponsors.htm:\n${output}")
endif()
message(STATUS "The installed program started and found its files in ${data}")
# A passing check leaves no second copy of the program behind; a failing one keeps it to look at.
file(REMOVE_RECURSE ${PREFIX})
