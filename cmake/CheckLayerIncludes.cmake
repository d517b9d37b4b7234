# Fails when a source of one layer includes a header it may not see.
#   cmake -DLAYER=hummus -DALLOWED=hummus,engine,core,... -DROOT=<source root>
#         -DFOLDERS=hummus[,more] -P CheckLayerIncludes.cmake
# An include "X/..." where X is a layer folder (cmake/Layers.cmake) must name an allowed layer.
# Outside engine/ the platform libraries (SDL2, SQLite, FriBidi) may not be included at all.
cmake_minimum_required(VERSION 3.20)
set(layers engine core text monetization results hummus grill upgrades map tutorials scenes)
string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" folders "${FOLDERS}")

set(files "")
foreach(dir ${folders})
  file(GLOB found ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
  list(APPEND files ${found})
endforeach()

set(faults "")
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
  file(RELATIVE_PATH shown ${ROOT} ${f})
  foreach(line ${lines})
    if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(header ${CMAKE_MATCH_1})
    if(header MATCHES "^([A-Za-z_]+)/")
      set(folder ${CMAKE_MATCH_1})
      if(folder IN_LIST layers AND NOT folder IN_LIST allowed)
        list(APPEND faults "${shown} includes ${header}: ${LAYER}/ may use only ${ALLOWED}")
      endif()
    endif()
    if(NOT LAYER STREQUAL "engine" AND header MATCHES "^(SDL2?/|SDL[_.]|sqlite3|fribidi)")
      list(APPEND faults "${shown} includes ${header}: platform libraries stay inside engine/")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "layer rule broken:\n  ${text}")
endif()
