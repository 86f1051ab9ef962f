#pragma once

// Qt ends the process with abort() on a fatal message, for example when no
// display can be reached. An orderly failure exits with code 1 and says why
// on standard error, as any other failure before the message loop.
void installFatalMessageHandler();
