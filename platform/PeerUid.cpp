#include "platform/PeerUid.h"

#include <sys/socket.h>

std::optional<uid_t> peerUid(int socketFd)
{
    if (socketFd < 0)
        return std::nullopt;
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}
