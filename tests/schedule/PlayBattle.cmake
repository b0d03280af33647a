# Plays one battle scene headless with the computer on every side and checks that it ends with a winner.
# With REPLAY set, plays it twice and checks that the two logs are the same.
#   cmake -DGAME=... -DSCENE=... -DSEED=... -DWORK=... [-DREPLAY=ON] -P PlayBattle.cmake
foreach(var GAME SCENE SEED WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "PlayBattle.cmake needs -D${var}=...")
  endif()
endforeach()

function(play run out_log)
  set(dir "${WORK}/${run}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  # One device for both plays: the game logs its identifier at start-up.
  file(WRITE "${dir}/device-id" "5c4e0a9d2b7f41e3a86c1d0f9e2b3a47\n")
  # Never the player's own service on the shipped port.
  execute_process(
    COMMAND "${GAME}" --headless --ai-both --seed ${SEED} --scene ${SCENE} --data-dir "${dir}"
            --web-service http://127.0.0.1:1
    RESULT_VARIABLE status
    OUTPUT_QUIET ERROR_VARIABLE errors)
  set(log "")
  if(EXISTS "${dir}/norvane.log")
    file(READ "${dir}/norvane.log" log)
  endif()
  if(NOT status EQUAL 0)
    string(LENGTH "${log}" size)
    set(tail "${log}")
    if(size GREATER 3000)
      math(EXPR from "${size} - 3000")
      string(SUBSTRING "${log}" ${from} 3000 tail)
    endif()
    message(FATAL_ERROR "${SCENE} with seed ${SEED} exited with status ${status}\n${errors}\n...${tail}")
  endif()
  if(NOT log MATCHES "\\[info\\] Winner: [0-9]+")
    message(FATAL_ERROR "${SCENE} with seed ${SEED} ended without a \"Winner: \" line (log in ${dir})")
  endif()
  set(${out_log} "${log}" PARENT_SCOPE)
endfunction()

play(first log1)
string(REGEX MATCH "Winner: [0-9]+" winner "${log1}")
if(REPLAY)
  play(second log2)
  if(NOT log1 STREQUAL log2)
    message(FATAL_ERROR "${SCENE} with seed ${SEED} played twice gave two different logs: "
                        "${WORK}/first/norvane.log and ${WORK}/second/norvane.log")
  endif()
  message(STATUS "${SCENE}, seed ${SEED}: ${winner}, replayed to the same log")
else()
  message(STATUS "${SCENE}, seed ${SEED}: ${winner}")
endif()
