# Checks that every file, folder and function the programmer's guide names exists.
#   cmake -DROOT=<source dir> [-DGUIDE=<file.md>] -P CheckGuideNames.cmake
# In the guide, a name in backticks is checked when it is
#   a path from the top of the repository (`src/tile/ItemTile.cpp`, `tools/levelcheck/`),
#   a call (`ItemTile::OnMouseUpAsButton()`, `Config::SetCoin`, `LoadScene()`) or a name
#   in mixed case (`GameManager1`, `OnMouseDrag`, `WaitSeconds`):
#     every identifier of it must be a word of the code in src/, tools/, tests/ or bench/.
# Anything else in backticks (commands, keys, texts) is left alone.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source dir> [-DGUIDE=<file.md>] -P CheckGuideNames.cmake")
endif()
# A relative root (`-DROOT=.`) would make every path below relative to nothing.
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(NOT GUIDE)
  set(GUIDE "${ROOT}/docs/ARCHITECTURE.md")
endif()
if(NOT EXISTS "${GUIDE}")
  message(FATAL_ERROR "no guide at ${GUIDE}")
endif()

file(READ "${GUIDE}" text)
# Fenced blocks hold commands and pictures, not names: keep every other piece between fences.
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "```" ";" pieces "${text}")
set(text "")
set(inside FALSE)
foreach(piece IN LISTS pieces)
  if(NOT inside)
    string(APPEND text "${piece}")
  endif()
  if(inside)
    set(inside FALSE)
  else()
    set(inside TRUE)
  endif()
endforeach()
string(REGEX MATCHALL "`[^`\n]+`" quoted "${text}")
list(REMOVE_DUPLICATES quoted)

set(code "")
set(code_loaded FALSE)
macro(load_code)
  if(NOT code_loaded)
    file(GLOB_RECURSE code_files "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tools/*.h" "${ROOT}/tools/*.cpp"
         "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/bench/*.h" "${ROOT}/bench/*.cpp")
    foreach(f ${code_files})
      file(READ "${f}" body)
      string(APPEND code " ${body}")
    endforeach()
    set(code_loaded TRUE)
  endif()
endmacro()

set(problems "")
set(paths 0)
set(calls 0)
foreach(q ${quoted})
  string(REGEX REPLACE "^`(.*)`$" "\\1" name "${q}")
  if(name MATCHES "^(src|tests|tools|bench|web|assets|data|docs|cmake|\\.ci)/[A-Za-z0-9_./+-]*$"
     OR name MATCHES "^(Makefile|CMakeLists\\.txt|README\\.md|CONTRIBUTING\\.md)$")
    math(EXPR paths "${paths} + 1")
    string(REGEX REPLACE "/$" "" plain "${name}")
    if(NOT EXISTS "${ROOT}/${plain}")
      string(APPEND problems "${name}: no such file or folder\n")
    endif()
  elseif(name MATCHES "^~?[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*(\\(\\))?$"
         AND (name MATCHES "::" OR name MATCHES "\\(\\)$" OR (name MATCHES "[a-z]" AND name MATCHES "[A-Z]")))
    math(EXPR calls "${calls} + 1")
    load_code()
    string(REGEX REPLACE "\\(\\)$" "" plain "${name}")
    string(REPLACE "~" "" plain "${plain}")
    string(REPLACE "::" ";" parts "${plain}")
    foreach(id ${parts})
      # A whole word: the characters around it are no part of a name.
      string(REGEX MATCH "[^A-Za-z0-9_]${id}[^A-Za-z0-9_]" found "${code}")
      if(NOT found)
        string(APPEND problems "${name}: '${id}' is nowhere in the code\n")
      endif()
    endforeach()
  endif()
endforeach()

if(problems)
  message(NOTICE "${problems}")
  message(FATAL_ERROR "the guide names what the code does not have (see the lines above)")
endif()
message(STATUS "guide: ${paths} paths and ${calls} calls named, all found")
