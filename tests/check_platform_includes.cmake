# Fails when a file of the engine layer includes a header of the game.
file(GLOB_RECURSE files "${SRC}/*.h" "${SRC}/*.cpp")
foreach(f ${files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](game|match|players|ui|services|content|art)/")
  if(lines)
    message(FATAL_ERROR "${f} includes game code: ${lines}")
  endif()
endforeach()
