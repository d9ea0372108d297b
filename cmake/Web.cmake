# The browser build: WebAssembly + WebGL 2 through Debian's emscripten. scripts/build web
# configures it with FOOTBALL_WEB_PREFIX, the libraries scripts/web-deps built (SDL2,
# SDL2_mixer, Bullet; glm, nlohmann-json and stb headers).
if(NOT FOOTBALL_WEB_PREFIX)
  message(FATAL_ERROR "the web build needs -DFOOTBALL_WEB_PREFIX=<scripts/web-deps prefix>")
endif()
list(APPEND CMAKE_PREFIX_PATH "${FOOTBALL_WEB_PREFIX}")
list(APPEND CMAKE_FIND_ROOT_PATH "${FOOTBALL_WEB_PREFIX}")

# Only ours: emscripten's own SDL2 config would fetch its port from the network.
find_package(SDL2 CONFIG REQUIRED PATHS "${FOOTBALL_WEB_PREFIX}/lib/cmake/SDL2" NO_DEFAULT_PATH)
find_package(SDL2_mixer CONFIG REQUIRED PATHS "${FOOTBALL_WEB_PREFIX}/lib/cmake/SDL2_mixer"
             NO_DEFAULT_PATH)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()
if(NOT TARGET SDL2_mixer::SDL2_mixer)
  add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)
endif()

add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE "${FOOTBALL_WEB_PREFIX}/include")
add_library(glm::glm ALIAS web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)

add_library(bullet_libs INTERFACE)
target_include_directories(bullet_libs SYSTEM INTERFACE "${FOOTBALL_WEB_PREFIX}/include/bullet")
foreach(lib BulletDynamics BulletCollision LinearMath)
  find_library(BULLET_${lib} ${lib} PATHS "${FOOTBALL_WEB_PREFIX}/lib" NO_DEFAULT_PATH REQUIRED)
  target_link_libraries(bullet_libs INTERFACE ${BULLET_${lib}})
endforeach()

# WebGL 2 is GL ES 3.0; its header comes with emscripten, nothing is loaded at run time.
add_library(gl_api INTERFACE)

# The packaged files keep the desktop's paths, so the code reads them where it always does:
# the assets at /assets, the DejaVu fonts where Debian installs them.
set(FOOTBALL_ASSET_DIR "/assets")
set(FOOTBALL_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu")

# The game catches exceptions of the JSON reader. (WebAssembly's own exceptions would be faster
# but the build with them stops at start with a bad indirect call; JavaScript's are used.)
add_compile_options(-fexceptions)
# libc++ 13 has its coroutines only in std::experimental (platform/core/Coroutine.h maps them).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
set(FOOTBALL_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(FOOTBALL_BUILD_BENCH OFF CACHE BOOL "" FORCE)

set(FOOTBALL_WEB_SHELL "${CMAKE_SOURCE_DIR}/src/platform/web")

# The two DejaVu fonts are most of the download (1.5 MB); the page ships them cut down to the
# Latin, punctuation and symbol blocks the game's texts and team names use, without hinting,
# which the rasteriser ignores (about 0.12 MB). Without fonttools the whole fonts go.
find_program(FOOTBALL_PYFTSUBSET pyftsubset)
set(FOOTBALL_WEB_FONTS "")
foreach(font DejaVuSans DejaVuSans-Bold)
  set(source "${FOOTBALL_WEB_FONT_DIR}/${font}.ttf")
  if(FOOTBALL_PYFTSUBSET)
    set(cut "${CMAKE_BINARY_DIR}/fonts/${font}.ttf")
    add_custom_command(OUTPUT "${cut}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/fonts"
      COMMAND ${FOOTBALL_PYFTSUBSET} "${source}" "--output-file=${cut}" --legacy-kern
              --no-hinting --desubroutinize
              "--unicodes=U+0020-007E,U+00A0-024F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+FFFD"
      DEPENDS "${source}" VERBATIM)
    list(APPEND FOOTBALL_WEB_FONTS "${cut}@${source}")
    list(APPEND FOOTBALL_WEB_FONT_FILES "${cut}")
  else()
    message(WARNING "pyftsubset (fonttools) not found: the web page ships the whole fonts")
    list(APPEND FOOTBALL_WEB_FONTS "${source}@${source}")
  endif()
endforeach()
if(FOOTBALL_WEB_FONT_FILES)
  add_custom_target(football_web_fonts DEPENDS ${FOOTBALL_WEB_FONT_FILES})
endif()

# The game's page: football.js + football.wasm + football.data (assets and fonts), next to
# our own page, manifest, service worker and icons in <build>/site.
function(football_web_page target)
  set(site "${CMAKE_BINARY_DIR}/site")
  # SDL's audio and main loop call these; without them the page stops at its first frame.
  # A file, as the names' "$" would not survive the shell.
  file(WRITE "${CMAKE_BINARY_DIR}/library-functions.json"
       "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${site}")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-functions.json"
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']"
    "--pre-js=${FOOTBALL_WEB_SHELL}/pre.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets")
  foreach(font ${FOOTBALL_WEB_FONTS})
    target_link_options(${target} PRIVATE "--preload-file=${font}")
  endforeach()
  if(TARGET football_web_fonts)
    add_dependencies(${target} football_web_fonts)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${FOOTBALL_WEB_FONT_FILES})
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${FOOTBALL_WEB_SHELL}/pre.js")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files})
  # The page's own files, copied beside the build's, and the service worker stamped with the
  # build's id.
  set(copied "")
  foreach(f index.html manifest.webmanifest)
    add_custom_command(OUTPUT "${site}/${f}"
      COMMAND ${CMAKE_COMMAND} -E copy "${FOOTBALL_WEB_SHELL}/${f}" "${site}/${f}"
      DEPENDS "${FOOTBALL_WEB_SHELL}/${f}")
    list(APPEND copied "${site}/${f}")
  endforeach()
  add_custom_command(OUTPUT "${site}/service-worker.js"
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DIN=${FOOTBALL_WEB_SHELL}/service-worker.js
            -P ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
    DEPENDS ${target} ${copied} "${FOOTBALL_WEB_SHELL}/service-worker.js"
            ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake)
  add_custom_target(${target}_page ALL DEPENDS ${copied} "${site}/service-worker.js")
endfunction()
