# embed_tree(<target> DIR <folder> FUNCTION <name>)
#
# Compiles every file under <folder> into <target> (an object library) as a
# sorted table of {path, bytes}, reachable through `const assets::Tree& <name>()`.
# The folder is globbed with CONFIGURE_DEPENDS so that adding or removing a file
# re-runs the configure step; changing a file's bytes regenerates the table.

set(_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/generate.cmake")

function(embed_tree target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "DIR;FUNCTION" "")
  if(NOT ARG_DIR OR NOT ARG_FUNCTION)
    message(FATAL_ERROR "embed_tree: DIR and FUNCTION are required")
  endif()
  get_filename_component(dir "${ARG_DIR}" ABSOLUTE)
  file(GLOB_RECURSE files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${dir}/*")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${target}.cpp")
  # The file list, rewritten only when it changes: a removed file leaves no
  # dependency behind to trigger the regeneration, the changed list does.
  set(list "${CMAKE_CURRENT_BINARY_DIR}/embedded/${target}.files")
  string(REPLACE ";" "\n" listed "${files}")
  file(CONFIGURE OUTPUT "${list}" CONTENT "${listed}\n" @ONLY)
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" "-DDIR=${dir}" "-DOUT=${out}" "-DFUNCTION=${ARG_FUNCTION}"
            -P "${_EMBED_SCRIPT}"
    DEPENDS ${files} "${list}" "${_EMBED_SCRIPT}"
    COMMENT "Embedding ${dir}"
    VERBATIM)
  add_library(${target} OBJECT "${out}")
endfunction()
