#include "app/ShutdownCommand.h"

#include "platform/RuntimeFolder.h"
#include "platform/ShutdownClient.h"

#include <cstring>

bool ShutdownCommand::matches(const char* firstArgument)
{
    // Only ASCII letters are folded, so "E" and "e" and nothing else.
    return firstArgument &&
           (std::strcmp(firstArgument, "E") == 0 || std::strcmp(firstArgument, "e") == 0);
}

int ShutdownCommand::run()
{
    // Found without creating: no folder means no editor.
    if (const std::optional<QString> folder = RuntimeFolder::locate())
        ShutdownClient::send(*folder);
    return 0;
}
