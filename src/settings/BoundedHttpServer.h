#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <httplib.h>

#include "settings/HttpLimits.h"

class BoundedSocketStream;

// The backup server's HTTP server: every connection is read through a
// BoundedSocketStream, so a slow or idle client is let go within the limits.
// No one client and no crowd of them takes the server from the person using
// it: an address holds at most a few connections at once, the last workers
// are kept for an address that holds none, and when every worker is taken a
// newcomer takes the place of the connection that costs least to lose: one
// whose request line has not come yet (just opened, or kept alive between
// requests), the longest silent first, of its own address when that address
// holds all it may; else the oldest of the address that holds the most, when
// it holds more than the newcomer's. So a request that arrives whole is
// served whatever crowd of silent connections, from however many addresses,
// came before it. A connection beyond those is answered 503 at once by a few
// spare threads instead of waiting in a queue behind slow clients. stopNow()
// shuts every open connection down, so no worker waits for a client and the
// server stops at once. The listening socket is the program's alone: a port
// another program listens on is not shared. Every thread of the server runs
// below the window's priority. A download is always sent whole (200): a
// range asked for is not served.
class BoundedHttpServer : public httplib::Server
{
public:
    explicit BoundedHttpServer(const HttpLimits& limits);

    // Binds `host` on `port` (0: any free port) with room for a burst of
    // connections; the port bound, or minus the system's error number when
    // none could be.
    int bind(const std::string& host, int port);

    // Closes the listening socket and every open connection; the serving
    // thread then ends as soon as its workers have.
    void stopNow();

    // From a handler: the connection of the request being answered closes
    // after the answer, and nothing more of it is read.
    static void closeAfterAnswer();
    // From a handler: the socket of the connection being served, -1 outside one.
    static int servingSocket();
    // From a handler: the body about to be read declares `length` bytes.
    static void expectBody(std::uint64_t length);

private:
    enum class Admission { Served, Busy, Stopping };

    bool process_and_close_socket(int socket) override;
    // Whether the connection from `address` is served now.
    Admission admit(int socket, const std::string& address);
    void untrack(int socket);

    // Ends the oldest connection of the address that holds the most, when it
    // holds at least `atLeast`; false when none does.
    bool makeRoom(int atLeast);
    // Ends the connection awaiting its request line that was silent longest,
    // of `address` only when one is given; false when there is none.
    bool dropSilent(const std::string* address);

    struct Served
    {
        std::string address;
        unsigned long long order; // when it was admitted: the lower, the older
        std::chrono::steady_clock::time_point admitted;
        const BoundedSocketStream* stream = nullptr; // once its worker reads it
    };
    using OpenConnections = std::map<int, Served>;
    // Shuts the connection down and forgets it: its worker sees the socket
    // shut and ends it, and the place is a newcomer's from now on.
    void drop(OpenConnections::iterator connection);

    const HttpLimits m_limits;
    std::mutex m_mutex;
    OpenConnections m_open; // served connections, by socket
    std::map<std::string, int> m_byAddress;
    unsigned long long m_admitted = 0;
    bool m_stopping = false;
};
