#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include <httplib.h>

#include "settings/HttpLimits.h"
#include "settings/LeastRate.h"

// One accepted connection of the backup server as the HTTP library reads and
// writes it, with every read and write bounded: a request's line and headers
// must arrive within their time and keep within their bytes (the library
// would keep a line of any length: a longer one is answered here, 414 or
// 431, before more of it is read), its body must keep to the least rate over
// the last rate window once its grace time is over (measured on the bytes
// that arrive, whatever length it declared), and no byte may be more than
// the quiet time in coming, or the read fails and the connection is to be
// closed. An answer must be taken at its own least rate in the same way.
// Waits end at once when the socket is shut down, so a server that stops
// never waits for a client.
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
    // A read or a write failed for lack of time: the connection is done.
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
    Clock::time_point writeDeadline() const;
    // Whether the socket became ready for `events` before `deadline`.
    bool waitFor(short events, Clock::time_point deadline) const;
    // Follows the bytes of a request's head about to be handed to the
    // library; false when they pass a limit of the head.
    bool takeHead(const char* bytes, size_t count);
    // Answers a head past its limits itself; the connection then closes and
    // the library's own answer is dropped.
    void refuseHead();

    int m_socket;
    HttpLimits m_limits;
    std::array<char, 4096> m_buffer{};
    size_t m_bufferBegin = 0;
    size_t m_bufferEnd = 0;
    Clock::time_point m_requestStart;
    Clock::time_point m_lastByte;
    // The head of the request being read.
    std::uint32_t m_lastFour = 0; // its last bytes, to find its end
    size_t m_headBytes = 0;
    size_t m_lineBytes = 0;
    int m_headLines = 0; // the lines ended so far: the first is the request line
    bool m_inBody = false;
    LeastRate m_body;
    LeastRate m_answer;
    bool m_timedOut = false;
    bool m_closing = false;
    bool m_headRefused = false;
};
