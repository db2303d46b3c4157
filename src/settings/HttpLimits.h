#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

// Every limit of the backup server, in one place: how much time it gives a
// client, how much of a request it keeps, how many clients it serves at
// once, and how much an upload may take. A client on the network may be
// slow or hostile: no request may hold a worker for long by sending or
// taking little, none may make the program keep more than a few KiB of its
// head, no one client or crowd of them may keep the person's own browser
// waiting, and stopping never waits for one. Tests make the times short.
struct HttpLimits
{
    using Milliseconds = std::chrono::milliseconds;

    // A request's line and headers, from the moment it is awaited.
    Milliseconds headerTime{5000};
    // The bytes of a request's head that are kept: its first line (414 past
    // it), any one header line and the whole head (431 past them). A longer
    // one is answered and the connection closed before more is read.
    std::size_t mostRequestLineBytes = 8 * 1024;
    std::size_t mostHeaderLineBytes = 8 * 1024;
    std::size_t mostHeadBytes = 32 * 1024;

    // A body must keep coming at the least rate, measured on the bytes that
    // arrive: once the grace time is over, a body whose bytes of the last
    // rate window average below the least rate is ended. However large its
    // declared length, a body that slows to a trickle goes within seconds,
    // and one that keeps coming is never cut.
    Milliseconds bodyGraceTime{5000};
    Milliseconds bodyRateWindow{5000};
    long long leastBodyBytesPerSecond = 64 * 1024;
    // A body must also come fast enough for what its declared length still
    // holds to arrive within this: one that could not is ended after the
    // same grace, so no sender holds the one upload taken at a time for
    // longer by declaring much and sending it slowly.
    std::chrono::seconds mostBodyTime{300};
    // While a request is read, no byte for this long ends it.
    Milliseconds quietTime{5000};
    // An idle connection between two requests.
    Milliseconds keepAliveTime{1000};

    // An answer must be taken as a body must come: after its grace time, a
    // client that took less than the least rate over the last window is let
    // go, so that readers who take a download a little at a time never hold
    // the workers.
    Milliseconds answerGraceTime{5000};
    Milliseconds answerRateWindow{5000};
    long long leastAnswerBytesPerSecond = 64 * 1024;
    // A client that takes none of the answer for this long. The one send
    // time: the HTTP library's own write timeout is set from it.
    Milliseconds sendTime{5000};
    // Before a connection closes with a request unread, what the client still
    // sends is dropped for this long, at most this much, so that the close
    // does not reset the connection before the client has read the answer.
    Milliseconds lingerTime{1000};
    std::size_t mostLingerBytes = 1 << 20;

    // Connections served at once. When all are taken, a newcomer takes the
    // place of the one that costs least to lose (one whose request line has
    // not come yet, the longest silent first); when none is such, it is
    // refused at once (503), never queued behind slow clients: a few spare
    // threads more than this only turn them away.
    int mostConnections = 64;
    int spareThreads = 4;
    // Connections one address may hold at once: a browser's own number. A
    // newcomer past it takes the place of that address's silent one.
    int mostConnectionsPerAddress = 6;
    // Of the connections above, these are kept for an address that holds
    // none yet, so the person's browser always finds a worker for its page
    // however many connections others hold.
    int connectionsKeptForNewClients = 8;

    // The largest upload taken, and the room for the form's boundaries and
    // headers around it: a longer body is refused before it is read (413).
    std::uint64_t mostUploadBytes = std::uint64_t(2) << 30;
    std::uint64_t multipartRoom = 64 * 1024;
    // While an upload is received, the free space it leaves on the disk (the
    // restore's reserve) is looked at again after each step of bytes.
    std::uint64_t freeSpaceCheckBytes = 1 << 20;

    // The most a request's body may declare.
    std::uint64_t mostBodyBytes() const { return mostUploadBytes + multipartRoom; }
};
