#pragma once

#include <chrono>

// How much time the backup server gives a client, and how many it serves at
// once. A client on the network may be slow or hostile: no request may hold
// a worker for long by sending little, and stopping never waits for one.
struct HttpLimits
{
    using Milliseconds = std::chrono::milliseconds;

    // A request's line and headers, from the moment it is awaited.
    Milliseconds headerTime{5000};
    // A body's whole time is fixed when it begins: this grace time and its
    // declared length at the least rate, never more than the most body time.
    // However the client sends, the time never grows.
    Milliseconds bodyGraceTime{5000};
    long long leastBodyBytesPerSecond = 64 * 1024;
    Milliseconds mostBodyTime{20 * 60 * 1000};
    // While a request is read, no byte for this long ends it.
    Milliseconds quietTime{10000};
    // An idle connection between two requests.
    Milliseconds keepAliveTime{1000};
    // A client that takes none of the answer for this long. The one send
    // time: the HTTP library's own write timeout is set from it.
    Milliseconds sendTime{5000};
    // Connections served at once; later ones wait for a free worker. Enough
    // that dozens of slow or idle connections, each let go within the times
    // above, leave a worker free for everyone else.
    int mostConnections = 64;
};
