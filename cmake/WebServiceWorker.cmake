# Writes the service worker with the build's id: a hash of the files it caches, so a new build
# is a new worker and the old cache goes. Run as:
#   cmake -DSITE=<site dir> -DIN=<service-worker.js> -P WebServiceWorker.cmake
set(content "")
foreach(f index.html football.js football.wasm football.data manifest.webmanifest)
  file(SHA256 "${SITE}/${f}" h)
  string(APPEND content "${h}")
endforeach()
string(SHA256 id "${content}")
string(SUBSTRING "${id}" 0 16 FOOTBALL_BUILD_ID)
configure_file("${IN}" "${SITE}/service-worker.js" @ONLY)
