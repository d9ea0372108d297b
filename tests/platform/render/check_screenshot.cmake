# Runs `football --screenshot` in a small window and checks that a PNG came out.
# -DFOOTBALL=path of the game -DOUT=path of the picture
file(REMOVE ${OUT})
execute_process(COMMAND ${FOOTBALL} --size 160x90 --msaa 0 --no-vsync --screenshot ${OUT}
                        --screenshot-after 0.1 --frames 600
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "football --screenshot exited with ${rc}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
file(READ ${OUT} head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${OUT} is not a PNG (starts with ${head})")
endif()
file(REMOVE ${OUT})
