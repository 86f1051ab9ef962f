#pragma once

// A start with the first argument E (or e) only asks a running editor to quit.
// It touches nothing else: no marker, no Lock file, no window, no folder made.
class ShutdownCommand
{
public:
    static bool matches(const char* firstArgument);
    static int run(); // the exit code, 0 whether or not an editor was found
};
