# Runs one console script in a fresh data folder; fails on a non-zero exit. With XVFB set the
# script runs in the window host under a virtual display, else headless.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# Level designs that a script builds with `design levels/NAME.json` (tests keep their own copies,
# so that retuning the game's levels does not move what they check).
get_filename_component(scripts ${SCRIPT} DIRECTORY)
if(EXISTS ${scripts}/levels)
  file(COPY ${scripts}/levels DESTINATION ${WORK})
endif()
if(XVFB)
  set(command ${XVFB} -a -s "-screen 0 1280x720x24" ${GAME} --data-dir ${WORK} --script ${SCRIPT})
else()
  set(command ${GAME} --headless --data-dir ${WORK} --script ${SCRIPT})
endif()
execute_process(COMMAND ${command}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} exited with ${rc}\n${err}")
endif()
