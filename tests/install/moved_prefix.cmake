# Installs the build into a fresh prefix, moves the whole prefix elsewhere, and plays from the
# moved tree: the game must find its data beside itself, not in the build or the configured
# prefix. Variables: BUILD (the build dir), APP_ID. The scratch folder is made outside the build
# tree (which has a way of its own to the sources' data) and removed when all is well.
set(tmp $ENV{TMPDIR})
if(NOT tmp)
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 8 tag)
set(OUT ${tmp}/football-install-test-${tag})
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT}/first
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})\n${err}")
endif()
file(RENAME ${OUT}/first ${OUT}/moved)
set(tree ${OUT}/moved)

set(expected
    bin/football
    share/football/teams/cup.json
    share/football/teams/league.json
    share/football/animation/outfield.json
    share/football/fonts/DejaVuSans.ttf
    share/football/fonts/DejaVuSans-Bold.ttf
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/doc/football/README.md
    share/doc/football/LICENSES.md
    share/doc/football/fonts-dejavu-copyright)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${tree}/${f})
    message(FATAL_ERROR "the install tree lacks ${f}")
  endif()
endforeach()

execute_process(COMMAND ${tree}/bin/football --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^football [0-9]+\\.[0-9]+")
  message(FATAL_ERROR "--version from the moved tree: exit ${rc}\n${out}${err}")
endif()

execute_process(COMMAND ${tree}/bin/football --headless --autoplay --matches 1
                        --data-dir ${OUT}/data --report ${OUT}/report.json
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "an autoplay match from the moved tree: exit ${rc}\n${err}")
endif()
file(READ ${OUT}/data/football.log log)
string(FIND "${log}" "Game data: ${tree}/share/football\n" at)
if(at LESS 0)
  message(FATAL_ERROR "the moved game did not read its own data; its log says:\n${log}")
endif()

# A named folder that does not exist is refused, and nothing is started.
execute_process(COMMAND ${tree}/bin/football --headless --frames 5 --assets ${OUT}/nowhere
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--assets .*nowhere: no such directory")
  message(FATAL_ERROR "--assets with a missing folder: exit ${rc}\n${err}")
endif()

# Without its data the moved game says where it looked instead of starting half-made.
file(RENAME ${tree}/share/football ${OUT}/data-aside)
execute_process(COMMAND ${tree}/bin/football --headless --frames 5 --data-dir ${OUT}/data
                RESULT_VARIABLE rc ERROR_VARIABLE err)
file(RENAME ${OUT}/data-aside ${tree}/share/football)
if(rc EQUAL 0 OR NOT err MATCHES "cannot find the game's data; looked in:\n  ${tree}/share/football")
  message(FATAL_ERROR "a tree without its data: exit ${rc}\n${err}")
endif()

# --assets points a moved tree at a data folder anywhere.
execute_process(COMMAND ${tree}/bin/football --headless --frames 5 --data-dir ${OUT}/data
                        --assets ${tree}/share/football
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--assets with the tree's own data: exit ${rc}\n${err}")
endif()

file(REMOVE_RECURSE ${OUT})
