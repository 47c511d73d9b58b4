# The game: one library whose subsystem folders are folders (they call each other through hubs
# and statics, so a library per subsystem would only hide a cycle).
set(game_dirs core match screens shop services)
set(game_sources "")
foreach(dir ${game_dirs})
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  list(APPEND game_sources ${dir_sources})
endforeach()

if(game_sources)
  add_library(game STATIC ${game_sources})
  target_include_directories(game PUBLIC "${CMAKE_SOURCE_DIR}")
  target_compile_definitions(game PRIVATE GAME_RESOURCE_DIR="${GAME_RESOURCE_DIR}")
  foreach(lib plat_core plat_store plat_net plat_ui plat_audio plat_anim plat_services plat_render)
    if(TARGET ${lib})
      target_link_libraries(game PUBLIC ${lib})
    endif()
  endforeach()
endif()
