# Writes OUT: a C++ source that holds every file under DIR as a string literal
# plus a table of {path, bytes} sorted by path (byte order), exposed as
# `const assets::Tree& FUNCTION()`. Run with cmake -P.

foreach(var DIR OUT FUNCTION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "generate.cmake: ${var} is not set")
  endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${DIR}" "${DIR}/*")
# Byte-order sort, so lookups can bisect the table.
list(SORT files COMPARE STRING CASE SENSITIVE ORDER ASCENDING)

set(tmp "${OUT}.tmp")
file(WRITE "${tmp}" "// Generated from ${DIR}; do not edit.\n#include \"assets/tree.hpp\"\n\nnamespace {\n")

set(table "")
set(index 0)
foreach(rel IN LISTS files)
  file(SIZE "${DIR}/${rel}" size)
  if(size EQUAL 0)
    file(APPEND "${tmp}" "constexpr char file${index}[] = \"\";\n")
  else()
    file(READ "${DIR}/${rel}" hex HEX)
    # Every byte as \xHH: each escape ends where the next backslash starts.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
    # Large files start on a page so they can be sent straight from the
    # executable file (sendfile) in whole pages.
    set(align "")
    if(size GREATER_EQUAL 32768)
      set(align "alignas(4096) ")
    endif()
    file(APPEND "${tmp}" "${align}constexpr char file${index}[] = \"${escaped}\";\n")
  endif()
  # Paths are plain relative names; escape the two characters a literal cannot hold.
  string(REPLACE "\\" "\\\\" cpath "${rel}")
  string(REPLACE "\"" "\\\"" cpath "${cpath}")
  string(APPEND table "    {\"${cpath}\", {file${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()

if(index EQUAL 0)
  file(APPEND "${tmp}" "constexpr const assets::File* files = nullptr;\n")
else()
  file(APPEND "${tmp}" "constexpr assets::File files[] = {\n${table}};\n")
endif()
file(APPEND "${tmp}" "} // namespace\n\nconst assets::Tree& ${FUNCTION}()\n{\n    static const assets::Tree tree = assets::makeTree(files, ${index});\n    return tree;\n}\n")

file(RENAME "${tmp}" "${OUT}")
