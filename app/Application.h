#pragma once

// The whole program: start-up, the main window and the message loop.
// Returns the process exit code.
int runLedgerix(int argc, char** argv);
