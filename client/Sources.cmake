# Source lists of the client's libraries that have no UI, shared by the main build and the fuzz build.

# The message catalogue (no sockets, no UI).
function(game_protocol_sources out root)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${root}/client/com/net/*.cpp ${root}/client/game/net/data/*.cpp)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# Game data and player model: table-row base, containers, bundle reader, tables, formulas and model.
function(game_gamedata_sources out root)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${root}/client/com/data/*.cpp ${root}/client/game/data/*.cpp)
  foreach(f com/singleton/Singleton game/managers/GameMgr game/managers/HeroDataMgr game/managers/ZRDataInfoManager
            game/managers/ZRSingleManager game/manager/ZRFunctionManager game/utils/ZRLogger game/utils/DuzManager
            game/utils/ZRFormulaUtil)
    if(EXISTS ${root}/client/${f}.cpp)
      list(APPEND srcs ${root}/client/${f}.cpp)
    endif()
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()
