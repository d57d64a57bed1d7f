# Runs the game once in a fresh data directory and checks its exit status and output.
# -DEXE=... -DDATA=dir -DSTATUS=expected -DOUTPUT=text to find (may be empty) -DARGS=semicolon list
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
set(ENV{ALSOFT_DRIVERS} null)
execute_process(COMMAND ${EXE} ${ARGS} --data-dir ${DATA}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
set(all "${out}${err}")
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${all}")
endif()
if(OUTPUT)
    string(FIND "${all}" "${OUTPUT}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the output has no \"${OUTPUT}\"\n${all}")
    endif()
endif()
message(STATUS "exit ${status} as expected")
