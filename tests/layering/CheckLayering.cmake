# Checks that the include arrows of src/ and tools/ point down only. Run by ctest:
#   cmake -DROOT=<source dir> [-DSDL_TOOLS=a,b] -P CheckLayering.cmake
#
# The layers, lowest first; a folder may include its own files and those it lists:
#   platform/           the engine; includes no game code and no backend
#   backend/headless/   platform
#   backend/sdl/        platform (the only place of SDL's headers in src/)
#   shell/              platform
#   ads/                platform, shell
#   tile/               platform, shell
#   meta/               platform, shell, ads, tile
#   room/               platform, shell, ads, tile, meta (the shared coin displays of meta/common);
#                       inside it, the shared parts (core/, rewards/, menu/, toy/) never include
#                       rooms/, the definitions of the rooms themselves
#   scenes/             every game folder: it builds the scenes of all of them
#   app/                everything, the backends included: it picks the backend
# In tools/ only the tools that link tn_sdl (SDL_TOOLS, from CMakeLists.txt) may include SDL
# or a backend; the others make data and include neither.
# Every `static inline T* instance` handle in src/ is registered with TN_RESET_INSTANCE(T).
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source dir> -P CheckLayering.cmake")
endif()

set(game_folders platform backend/headless backend/sdl shell ads tile meta room scenes app)
set(allow_platform platform)
set(allow_backend/headless platform backend/headless)
set(allow_backend/sdl platform backend/sdl)
set(allow_shell platform shell)
set(allow_ads platform shell ads)
set(allow_tile platform shell tile)
set(allow_meta platform shell ads tile meta)
set(allow_room platform shell ads tile meta room)
set(allow_scenes platform shell ads tile meta room scenes)
set(allow_app ${game_folders})

set(problems "")

include("${CMAKE_CURRENT_LIST_DIR}/LayerOf.cmake")

function(includes_of file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# src/: every include of a game folder must be allowed; SDL only in backend/sdl.
file(GLOB_RECURSE src_files RELATIVE "${ROOT}/src" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
foreach(rel ${src_files})
  layer_of("${rel}" layer)
  list(FIND game_folders "${layer}" known)
  if(known EQUAL -1)
    string(APPEND problems "src/${rel}: folder '${layer}' has no place in the layers; add it to tests/layering/CheckLayering.cmake\n")
    continue()
  endif()
  includes_of("${ROOT}/src/${rel}" lines)
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
    if(target MATCHES "^SDL")
      if(NOT layer STREQUAL "backend/sdl")
        string(APPEND problems "src/${rel}: includes <${target}>; SDL's headers belong to backend/sdl only\n")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "\"")
      continue()
    endif()
    layer_of("${target}" to)
    list(FIND game_folders "${to}" is_game)
    if(is_game EQUAL -1)
      continue()
    endif()
    list(FIND allow_${layer} "${to}" ok)
    if(ok EQUAL -1)
      string(REPLACE ";" ", " allowed "${allow_${layer}}")
      string(APPEND problems "src/${rel}: includes \"${target}\"; ${layer}/ may include ${allowed}\n")
    endif()
    if(rel MATCHES "^room/(core|rewards|menu|toy)/" AND target MATCHES "^room/rooms/")
      string(APPEND problems "src/${rel}: includes \"${target}\" (shared room code names no room)\n")
    endif()
  endforeach()
endforeach()

# tools/: no backend and no SDL outside the tools that link the SDL backend.
string(REPLACE "," ";" sdl_tools "${SDL_TOOLS}")
file(GLOB_RECURSE tool_files RELATIVE "${ROOT}/tools" "${ROOT}/tools/*.h" "${ROOT}/tools/*.cpp")
foreach(rel ${tool_files})
  string(REGEX MATCH "^[^/]+" tool "${rel}")
  if(tool IN_LIST sdl_tools)
    continue()
  endif()
  includes_of("${ROOT}/tools/${rel}" lines)
  foreach(line ${lines})
    if(line MATCHES "[<\"](SDL[^>\"]*|backend/[^>\"]*)[>\"]")
      string(APPEND problems "tools/${rel}: includes ${CMAKE_MATCH_1}; only the tools that link tn_sdl may\n")
    endif()
  endforeach()
endforeach()

# Static instance handles: each is registered for the reset at engine start.
set(registered "")
foreach(rel ${src_files})
  file(STRINGS "${ROOT}/src/${rel}" regs REGEX "TN_RESET_INSTANCE\\([A-Za-z0-9_]+\\)")
  foreach(r ${regs})
    string(REGEX MATCHALL "TN_RESET_INSTANCE\\([A-Za-z0-9_]+\\)" calls "${r}")
    foreach(c ${calls})
      string(REGEX REPLACE "TN_RESET_INSTANCE\\(([A-Za-z0-9_]+)\\)" "\\1" cls "${c}")
      list(APPEND registered "${cls}")
    endforeach()
  endforeach()
endforeach()
foreach(rel ${src_files})
  file(STRINGS "${ROOT}/src/${rel}" handles REGEX "static inline [A-Za-z0-9_]+ *\\* *instance")
  foreach(h ${handles})
    string(REGEX REPLACE ".*static inline ([A-Za-z0-9_]+) *\\* *instance.*" "\\1" cls "${h}")
    list(FIND registered "${cls}" ok)
    if(ok EQUAL -1)
      string(APPEND problems "src/${rel}: ${cls}::instance is not reset at engine start; add TN_RESET_INSTANCE(${cls}); after the class\n")
    endif()
  endforeach()
endforeach()

if(problems)
  # One problem a line, unwrapped, then the failure.
  message(NOTICE "${problems}")
  message(FATAL_ERROR "layering broken (see the lines above)")
endif()
list(LENGTH src_files n)
message(STATUS "layering: ${n} files in src/ include only downward")
