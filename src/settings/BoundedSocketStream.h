#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>

#include <httplib.h>

#include "settings/HttpLimits.h"

// One accepted connection of the backup server as the HTTP library reads and
// writes it, with every read bounded: a request's line and headers must
// arrive within their time, its body must keep to the least rate over the
// last rate window once its grace time is over (measured on the bytes that
// arrive, whatever length it declared), and no byte may be more than the
// quiet time in coming, or the read fails and the connection is to be
// closed. Waits end at once when the socket is shut down, so a server that
// stops never waits for a client.
class BoundedSocketStream : public httplib::Stream
{
public:
    BoundedSocketStream(int socket, const HttpLimits& limits);

    // Starts the time of the next request (its headers first).
    void beginRequest();
    // The answer to this request ends the connection: nothing more of it is read.
    void closeAfterAnswer() { m_closing = true; }
    bool closing() const { return m_closing; }
    // Before a connection closes with a request unread: ends the answer, then
    // drops what the client still sends for a moment, so that the close does
    // not reset the connection before the client has read the answer.
    void lingerBeforeClose();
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
    void bodyArrived(std::uint64_t count);
    // When the body falls below the least rate if nothing more comes.
    Clock::time_point rateDeadline() const;

    // The body's bytes so far, as they stood at a few moments of the last
    // rate window (and the last moment before it).
    struct Arrived
    {
        Clock::time_point at;
        std::uint64_t bytes;
    };

    int m_socket;
    HttpLimits m_limits;
    std::array<char, 4096> m_buffer{};
    size_t m_bufferBegin = 0;
    size_t m_bufferEnd = 0;
    Clock::time_point m_requestStart;
    bool m_inBody = false;
    Clock::time_point m_bodyStart;
    std::uint64_t m_bodyBytes = 0;
    std::deque<Arrived> m_arrivals;
    Clock::time_point m_lastByte;
    std::uint32_t m_lastFour = 0; // the last bytes of the headers, to find their end
    bool m_timedOut = false;
    bool m_closing = false;
};
