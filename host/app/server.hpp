// The program-wide HTTP server, as the tray shell sees it.
#pragma once

// Closes the program-wide server at once (listener and every connection) and
// waits for its task to end. Call from the main thread; does nothing when the
// server was never started, or was already closed.
void closeServer();
