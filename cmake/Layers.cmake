# One static library per folder, and the rule that keeps the layers pointing one way.
#
#   fk_layer(NAME [FOLDERS dir...] [USES layer...])
#
# makes the library fk_NAME from the .cpp files of its folders (NAME/ unless FOLDERS says
# otherwise; an empty or missing folder gives an empty library), links it to the libraries of the
# layers it USES, and checks, before anything of it compiles, that its sources include no header
# of another game folder than those (cmake/CheckLayerIncludes.cmake). The check runs again
# whenever one of its files changes, so an upward include fails the build.

# Every folder that is a layer: an include "X/..." with X in this list is checked.
set(FK_LAYER_FOLDERS engine core text monetization results hummus grill upgrades map tutorials
    scenes)

function(fk_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "" "FOLDERS;USES")
  if(NOT L_FOLDERS)
    set(L_FOLDERS ${name})
  endif()
  set(sources "")
  set(checked "")
  foreach(dir ${L_FOLDERS})
    file(GLOB cpp CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${cpp})
    list(APPEND checked ${all})
  endforeach()
  if(NOT sources)
    set(empty ${CMAKE_BINARY_DIR}/layers/fk_${name}_empty.cpp)
    file(WRITE ${empty} "// fk_${name} has no sources yet.\n")
    set(sources ${empty})
  endif()
  add_library(fk_${name} STATIC ${sources})

  set(uses "")
  foreach(layer ${L_USES})
    list(APPEND uses fk_${layer})
  endforeach()
  if(uses)
    target_link_libraries(fk_${name} PUBLIC ${uses})
  endif()

  set(stamp ${CMAKE_BINARY_DIR}/layers/fk_${name}.checked)
  string(REPLACE ";" "," allowed "${name};${L_USES}")
  string(REPLACE ";" "," folders "${L_FOLDERS}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DALLOWED=${allowed} -DROOT=${CMAKE_SOURCE_DIR}
            -DFOLDERS=${folders} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${checked} ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMENT "Checking the includes of ${name}/"
    VERBATIM)
  add_custom_target(fk_${name}_layer_check DEPENDS ${stamp})
  add_dependencies(fk_${name} fk_${name}_layer_check)
endfunction()
