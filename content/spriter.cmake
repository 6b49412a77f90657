# The demo Spriter animations: mkanim draws each description into the asset tree (SCML, atlas PNG, atlas XML).
file(GLOB demo_spriter_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/demo/spriter/*.json)
set(demo_spriter_stamps "")
foreach(f ${demo_spriter_files})
  get_filename_component(n ${f} NAME_WE)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/spriter_${n}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND $<TARGET_FILE:mkanim> ${f} ${CMAKE_BINARY_DIR}/assets
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS mkanim ${f}
    COMMENT "Drawing the demo animations of ${n}.json"
    VERBATIM)
  list(APPEND demo_spriter_stamps ${stamp})
endforeach()
add_custom_target(demo_spriter ALL DEPENDS ${demo_spriter_stamps})

# The clip benchmark plays the client's clips; the benchmarks link only engine, protocol and gamedata, so it
# gets the client library once the top directory has made it.
function(spriter_bench_link)
  if(TARGET bench_spriter)
    target_link_libraries(bench_spriter PRIVATE client)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL spriter_bench_link)
