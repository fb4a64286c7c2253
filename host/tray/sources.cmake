# The tray shell's sources for the program and for the test binary.
set(TRAY_SOURCES ${CMAKE_CURRENT_LIST_DIR}/signal_wait.cpp)
set(TRAY_TEST_SOURCES)
