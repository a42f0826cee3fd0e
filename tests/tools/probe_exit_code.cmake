# Runs korvane-probe and checks its exit code, so that a refusal is told apart from a crash.
#   cmake -DPROBE=path -DARGS=a|b|c -DEXPECT=2 [-DMATCH=regex] -P probe_exit_code.cmake
# ARGS are separated by "|"; <CTRL-A> stands for character 1, <LF> for a line feed and
# <BAD-UTF8> for the bytes FF FE, which no UTF-8 text holds. MATCH is looked for in standard
# output and error.
string(ASCII 1 control_a)
string(ASCII 255 254 bad_utf8)
string(REPLACE "<CTRL-A>" "${control_a}" ARGS "${ARGS}")
string(REPLACE "<BAD-UTF8>" "${bad_utf8}" ARGS "${ARGS}")
string(REPLACE "<LF>" "\n" ARGS "${ARGS}")
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${PROBE} ${arguments}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT code STREQUAL EXPECT)
    message(FATAL_ERROR "korvane-probe ${ARGS} ended with ${code}, not ${EXPECT}\n${errors}")
endif()
if(DEFINED MATCH AND NOT "${output}${errors}" MATCHES "${MATCH}")
    message(FATAL_ERROR "korvane-probe ${ARGS} did not print \"${MATCH}\":\n${output}${errors}")
endif()
