# The three songs the game plays, copied next to the game into the run
# directory, where the song list finds them by name.
# Included from the top-level CMakeLists.txt after OM2_RUN_DIR is set.
set(OM2_SONGS om2town.mid om2batt.mid om2batt2.mid)
set(om2_song_outputs)
foreach(song ${OM2_SONGS})
  add_custom_command(
    OUTPUT ${OM2_RUN_DIR}/${song}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${CMAKE_CURRENT_LIST_DIR}/${song} ${OM2_RUN_DIR}/${song}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${song}
    COMMENT "Copying ${song} to the run directory")
  list(APPEND om2_song_outputs ${OM2_RUN_DIR}/${song})
endforeach()
add_custom_target(om2_songs ALL DEPENDS ${om2_song_outputs})
add_dependencies(rundir om2_songs)
