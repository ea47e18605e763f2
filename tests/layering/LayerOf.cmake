# The layer of a path inside src/ ("tile/ItemTile.h" -> tile, "backend/sdl/X.h" -> backend/sdl):
# one answer for the layering check and the layers picture of the guide.
function(layer_of path out)
  string(REGEX MATCH "^backend/[^/]+" layer "${path}")
  if(NOT layer)
    string(REGEX MATCH "^[^/]+" layer "${path}")
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()
