#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include <httplib.h>

#include "settings/HttpLimits.h"

// One accepted connection of the backup server as the HTTP library reads and
// writes it, with every read bounded: a request's line and headers must
// arrive within their time, and its body at the least rate, or the read
// fails and the connection is to be closed. Waits end at once when the
// socket is shut down, so a server that stops never waits for a client.
class BoundedSocketStream : public httplib::Stream
{
public:
    BoundedSocketStream(int socket, const HttpLimits& limits);

    // Starts the time of the next request (its headers first).
    void beginRequest();
    // Waits for the next request on a connection kept alive; false when none
    // began within the keep-alive time.
    bool awaitNextRequest();
    // A read failed for lack of time: the connection is done.
    bool timedOut() const { return m_timedOut; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return m_socket; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point readDeadline() const;
    // Whether the socket became ready for `events` before `deadline`.
    bool waitFor(short events, Clock::time_point deadline) const;
    void delivered(const char* bytes, size_t count);

    int m_socket;
    HttpLimits m_limits;
    std::array<char, 4096> m_buffer{};
    size_t m_bufferBegin = 0;
    size_t m_bufferEnd = 0;
    Clock::time_point m_requestStart;
    bool m_inBody = false;
    Clock::time_point m_bodyStart;
    long long m_bodyBytes = 0;
    std::uint32_t m_lastFour = 0; // the last bytes of the headers, to find their end
    bool m_timedOut = false;
};
