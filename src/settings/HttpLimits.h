#pragma once

#include <chrono>
#include <cstdint>

// How much time the backup server gives a client, how many it serves at
// once, and how much of the disk an upload may take. A client on the network
// may be slow or hostile: no request may hold a worker for long by sending
// little, no one client or crowd of them may keep the person's own browser
// waiting, and stopping never waits for one.
struct HttpLimits
{
    using Milliseconds = std::chrono::milliseconds;

    // A request's line and headers, from the moment it is awaited.
    Milliseconds headerTime{5000};
    // A body must keep coming at the least rate, measured on the bytes that
    // arrive: once the grace time is over, a body whose bytes of the last
    // rate window average below the least rate is ended. However large its
    // declared length, a body that slows to a trickle goes within seconds,
    // and one that keeps coming is never cut.
    Milliseconds bodyGraceTime{5000};
    Milliseconds bodyRateWindow{5000};
    long long leastBodyBytesPerSecond = 64 * 1024;
    // While a request is read, no byte for this long ends it.
    Milliseconds quietTime{5000};
    // An idle connection between two requests.
    Milliseconds keepAliveTime{1000};
    // A client that takes none of the answer for this long. The one send
    // time: the HTTP library's own write timeout is set from it.
    Milliseconds sendTime{5000};
    // Connections served at once. Later ones are refused at once (503), never
    // queued behind slow clients: a few threads more than this only turn
    // them away.
    int mostConnections = 64;
    // Connections one address may hold at once: a browser's own number.
    int mostConnectionsPerAddress = 6;
    // Of the connections above, these are kept for an address that holds
    // none yet, so the person's browser always finds a worker for its page
    // however many connections others hold.
    int connectionsKeptForNewClients = 8;
    // Free space an upload must leave on the disk of the store, before and
    // while it is received, so that the store's own saves always find room.
    std::uint64_t leastFreeBytesLeft = std::uint64_t(256) << 20;
};
