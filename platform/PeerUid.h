#pragma once

#include <optional>
#include <sys/types.h>

class QLocalSocket;

// The uid of the process at the other end of a connected local socket (SO_PEERCRED), or
// nothing when the kernel cannot tell.
std::optional<uid_t> PeerUid(const QLocalSocket& socket);
