#pragma once

#include <mutex>
#include <set>

#include <httplib.h>

#include "settings/HttpLimits.h"

// The backup server's HTTP server: every connection is read through a
// BoundedSocketStream, so a slow or idle client is let go within the limits,
// and enough workers serve at once that such clients keep no one else
// waiting. stopNow() shuts every open connection down, so no worker waits
// for a client and the server stops at once. The listening socket is the
// program's alone: a port another program listens on is not shared.
class BoundedHttpServer : public httplib::Server
{
public:
    explicit BoundedHttpServer(const HttpLimits& limits);

    // Binds `host` on `port` (0: any free port) with room for a burst of
    // connections; the port bound, or 0 when none could be.
    int bind(const std::string& host, int port);

    // Closes the listening socket and every open connection; the serving
    // thread then ends as soon as its workers have.
    void stopNow();

    // From a handler: the connection of the request being answered closes
    // after the answer, and nothing more of it is read.
    static void closeAfterAnswer();

private:
    bool process_and_close_socket(int socket) override;
    // False when the server stops: the connection is not served.
    bool track(int socket);
    void untrack(int socket);

    const HttpLimits m_limits;
    std::mutex m_mutex;
    std::set<int> m_open;
    bool m_stopping = false;
};
