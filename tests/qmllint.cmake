# Runs qmllint over every QML file of the module (its *_qmllint target) and fails when it warns
# more often than MAX_WARNINGS allows. The allowance only ever goes down, to 0.
#   cmake -DBUILD_DIR=<dir> -DTARGET=<module>_qmllint -DMAX_WARNINGS=<n> -P qmllint.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
string(REGEX MATCHALL "Warning: [^\n]*" warnings "${output}")
list(LENGTH warnings count)
if(count GREATER MAX_WARNINGS)
    message("${output}")
    message(FATAL_ERROR "qmllint: ${count} warnings, at most ${MAX_WARNINGS} allowed")
endif()
message("qmllint: ${count} warnings (at most ${MAX_WARNINGS} allowed)")
