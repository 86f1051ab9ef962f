#pragma once

#include <optional>
#include <sys/types.h>

// The uid of the process at the other end of a connected Unix socket (SO_PEERCRED), or
// nothing when the kernel cannot tell.
std::optional<uid_t> peerUid(int socketFd);
