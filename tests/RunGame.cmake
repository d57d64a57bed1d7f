# Runs the game once in a fresh data directory and checks its exit status and output.
# -DEXE=... -DDATA=dir -DSTATUS=expected -DOUTPUT=text to find (may be empty) -DARGS=semicolon list
# -DTHEN=semicolon list: a second run in the same data directory (a restart), which must exit 0.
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
if(THEN)
    execute_process(COMMAND ${EXE} ${THEN} --data-dir ${DATA}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the run after the restart exited ${status}\n${out}${err}")
    endif()
endif()
message(STATUS "exit ${status} as expected")
