# The tray shell, included by the host's CMakeLists before its targets:
#   TRAY_SOURCES       the shell for the program (plus icon.ico beside it, and
#                      on Windows the icon and manifest as resources)
#   TRAY_TEST_SOURCES  the shell and its tests for the test binary
#   TRAY_LIBRARIES     what both link
set(_tray "${CMAKE_CURRENT_LIST_DIR}")
set(TRAY_SOURCES "${_tray}/tray.cpp" "${_tray}/text.cpp")
set(TRAY_LIBRARIES)
if(WIN32)
  list(APPEND TRAY_SOURCES "${_tray}/browser_windows.cpp")
  list(APPEND TRAY_LIBRARIES user32 shell32)
  # The shell shows no console window (the test binary is not built for Windows).
  set(CMAKE_WIN32_EXECUTABLE ON)
else()
  list(APPEND TRAY_SOURCES "${_tray}/standin.cpp" "${_tray}/browser_posix.cpp")
endif()

set(TRAY_TEST_SOURCES "${_tray}/text.cpp" "${_tray}/../tests/tray_text_test.cpp")
if(NOT WIN32)
  list(APPEND TRAY_TEST_SOURCES
    "${_tray}/tray.cpp" "${_tray}/standin.cpp" "${_tray}/browser_posix.cpp"
    "${_tray}/../tests/tray_shell_test.cpp")
endif()

# icon.ico from the client's favicon, made at build time beside the program,
# where the shell looks for it when started from its own folder.
find_program(TRAY_RSVG_CONVERT rsvg-convert)
find_program(TRAY_ICOTOOL icotool)
set(_tray_icon "${CMAKE_CURRENT_BINARY_DIR}/icon.ico")
if(TRAY_RSVG_CONVERT AND TRAY_ICOTOOL)
  add_custom_command(
    OUTPUT "${_tray_icon}"
    COMMAND "${QUARNEL_ROOT}/tools/make-icon.sh" "${QUARNEL_ROOT}/client/public/favicon.svg" "${_tray_icon}"
    DEPENDS "${QUARNEL_ROOT}/client/public/favicon.svg" "${QUARNEL_ROOT}/tools/make-icon.sh"
    COMMENT "Making icon.ico"
    VERBATIM)
  list(APPEND TRAY_SOURCES "${_tray_icon}")
elseif(WIN32)
  message(FATAL_ERROR "rsvg-convert and icotool are needed for the Windows icon (librsvg2-bin, icoutils)")
else()
  message(STATUS "rsvg-convert or icotool missing: no icon.ico; the shell uses the system icon")
endif()

if(WIN32)
  enable_language(RC)
  set(TRAY_ICON_FILE "${_tray_icon}")
  set(TRAY_MANIFEST_FILE "${_tray}/quarnel.manifest")
  configure_file("${_tray}/quarnel.rc.in" "${CMAKE_CURRENT_BINARY_DIR}/quarnel.rc" @ONLY)
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/quarnel.rc" PROPERTIES
    OBJECT_DEPENDS "${_tray_icon};${_tray}/quarnel.manifest")
  list(APPEND TRAY_SOURCES "${CMAKE_CURRENT_BINARY_DIR}/quarnel.rc")
endif()
