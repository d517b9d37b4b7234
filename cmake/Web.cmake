# The web build: the same engine and game sources compiled with emscripten (emcmake cmake) and
# linked against the libraries scripts/web-libs.sh built for WebAssembly. scripts/web.sh drives
# it; by hand:
#   emcmake cmake -S . -B build-web -G Ninja -DFK_WEB_PREFIX=<web-libs prefix>
#                 -DFK_WEB_ASSETS=<a native build's assets tree>
# This build makes build-web/falafel-kebab.js and .wasm; the page around them (build-web/page:
# the loading screen, the asset packs, the names that change with each version, the offline
# copy) is made by engine/host/web/stage.mjs.
#
# This file stands in for the native find_package() calls: it makes the same imported targets
# from the web prefix. fk_web_page() adds the page's link options to the executable.

set(FK_WEB_PREFIX "" CACHE PATH "Install prefix of the WebAssembly libraries (scripts/web-libs.sh)")
set(FK_WEB_ASSETS "" CACHE PATH "A native build's assets tree, packed into the page")
if(NOT IS_DIRECTORY "${FK_WEB_PREFIX}/lib")
  message(FATAL_ERROR "FK_WEB_PREFIX must name the libraries built by scripts/web-libs.sh")
endif()
if(NOT EXISTS "${FK_WEB_ASSETS}/fonts")
  message(FATAL_ERROR "FK_WEB_ASSETS must name a native build's assets tree (build/assets)")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH "${FK_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${FK_WEB_PREFIX}")

# Static-only builds export the *-static targets; the engine links the plain names. The folder
# is named outright: emscripten's sysroot has an SDL2 config of its own (for its SDL port,
# which Debian's emscripten cannot fetch).
function(fk_web_package name)
  set(${name}_DIR "${FK_WEB_PREFIX}/lib/cmake/${name}" CACHE PATH "" FORCE)
  find_package(${name} REQUIRED CONFIG)
  if(NOT TARGET ${name}::${name})
    add_library(${name}::${name} INTERFACE IMPORTED)
    target_link_libraries(${name}::${name} INTERFACE ${name}::${name}-static)
  endif()
endfunction()
fk_web_package(SDL2)
# SDL2_image decodes PNG with its bundled stb code; its config file asks for libpng all the same.
add_library(PNG::PNG INTERFACE IMPORTED)
fk_web_package(SDL2_image)
fk_web_package(SDL2_ttf)
fk_web_package(SDL2_mixer)

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
  IMPORTED_LOCATION "${FK_WEB_PREFIX}/lib/libsqlite3.a"
  INTERFACE_INCLUDE_DIRECTORIES "${FK_WEB_PREFIX}/include")
add_library(PkgConfig::FRIBIDI STATIC IMPORTED)
set_target_properties(PkgConfig::FRIBIDI PROPERTIES
  IMPORTED_LOCATION "${FK_WEB_PREFIX}/lib/libfribidi.a"
  INTERFACE_INCLUDE_DIRECTORIES "${FK_WEB_PREFIX}/include/fribidi")
add_library(Threads::Threads INTERFACE IMPORTED)  # the page runs on one thread

# nlohmann-json is header-only: its headers are copied aside, so that the system's include
# folder (native headers) never reaches the WebAssembly compiler.
find_path(FK_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY "${FK_NLOHMANN_INCLUDE}/nlohmann" DESTINATION "${CMAKE_BINARY_DIR}/web-include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_BINARY_DIR}/web-include")

# The game catches exceptions at its frame boundary, so they must work in the page too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The page loads its assets into /assets: in packs, made and staged with the page by
# engine/host/web/stage.mjs (scripts/web.sh runs it after this build).
set(FK_ASSETS_DIR /assets)

function(fk_web_page target)
  file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json
       "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set(web ${CMAKE_SOURCE_DIR}/engine/host/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS "${web}/pre.js")
  target_link_options(${target} PRIVATE
    "SHELL:--pre-js ${web}/pre.js"
    -lidbfs.js
    -sFORCE_FILESYSTEM=1
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    # SDL's audio calls these from JavaScript; Debian's emscripten does not pull them in itself.
    # (From a file: their names start with '$', which the build tools would escape.)
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json"
    # The asset packs' loaders (made by emscripten's file packager) call these.
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS_createPath','FS_createDataFile','FS_createPreloadedFile','addRunDependency','removeRunDependency']"
    "-sEXPORTED_FUNCTIONS=['_main','_fk_console']")
endfunction()
