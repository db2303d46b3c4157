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
    // A body is read at no less than this average rate, counted after a grace
    // time from its first byte on.
    Milliseconds bodyGraceTime{5000};
    long long leastBodyBytesPerSecond = 8 * 1024;
    // An idle connection between two requests.
    Milliseconds keepAliveTime{1000};
    // A client that takes none of the answer for this long.
    Milliseconds sendTime{5000};
    // Connections served at once; later ones wait for a free worker. Enough
    // that dozens of slow or idle connections, each let go within the times
    // above, leave a worker free for everyone else.
    int mostConnections = 64;
};
