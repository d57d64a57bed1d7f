# Runs the game once in a fresh data directory and checks its exit status and output.
# -DEXE=... -DDATA=dir -DSTATUS=expected -DOUTPUT=text to find (may be empty) -DARGS=semicolon list
# -DTHEN=semicolon list: a second run in the same data directory (a restart), which must exit 0.
# -DMAKE_DIRS / -DMAKE_FILES=semicolon lists: directories / empty files made in the data directory first.
# -DHOLD_LOCK=ON: the run happens while another process holds the data directory's lock (a second game).
# -DNO_SOUND_DRIVERS=ON: ALSOFT_DRIVERS is left unset, as on a player's machine.
# -DONLY_GAME_LINES=ON: every line on stderr must be one of the game's log lines ("[I] ...").
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
foreach(dir ${MAKE_DIRS})
    file(MAKE_DIRECTORY ${DATA}/${dir})
endforeach()
foreach(name ${MAKE_FILES})
    file(WRITE ${DATA}/${name} "")
endforeach()
if(NO_SOUND_DRIVERS)
    unset(ENV{ALSOFT_DRIVERS})
else()
    set(ENV{ALSOFT_DRIVERS} null)
endif()
set(launcher)
if(HOLD_LOCK)
    set(launcher flock ${DATA}/wildwood.lock)
endif()
execute_process(COMMAND ${launcher} ${EXE} ${ARGS} --data-dir ${DATA}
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
if(ONLY_GAME_LINES)
    string(REPLACE ";" "," lines "${err}")  # a semicolon would split a line in two
    string(REPLACE "\n" ";" lines "${lines}")
    foreach(line ${lines})
        if(line AND NOT line MATCHES "^\\[[DIWE]\\] ")
            message(FATAL_ERROR "a line on stderr that is not the game's: \"${line}\"\n${err}")
        endif()
    endforeach()
endif()
if(THEN)
    execute_process(COMMAND ${EXE} ${THEN} --data-dir ${DATA}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the run after the restart exited ${status}\n${out}${err}")
    endif()
endif()
message(STATUS "exit ${status} as expected")
