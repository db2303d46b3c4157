#pragma once

#include <array>
#include <atomic>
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
// closed. A body whose declared length is known must also come fast enough
// for what is still to come to arrive within the most body time. An answer
// must be taken at its own least rate in the same way, from its first byte
// after the body (an interim "100 Continue" before the body starts no clock).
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
    // The body about to be read declares `length` bytes.
    void expectBody(std::uint64_t length) { m_bodyLength = length; }

    // Any thread. Whether the request line of the next request has not
    // arrived whole yet (a connection that just opened, or one kept alive
    // between requests): such a connection costs its client least to lose.
    bool awaitingRequestLine() const { return m_awaitingRequestLine; }
    // When a byte last came, or the connection opened.
    std::chrono::steady_clock::time_point lastHeard() const
    {
        return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(m_lastHeard.load()));
    }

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
    // The body's least rate: the least of the limits, or more when what is
    // still to come would not arrive in the most body time at it.
    void askOfBody();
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
    std::uint64_t m_bodyLength = 0; // 0: not known
    std::atomic<bool> m_awaitingRequestLine{true};
    std::atomic<Clock::rep> m_lastHeard{0};
    LeastRate m_answer;
    bool m_timedOut = false;
    bool m_closing = false;
    bool m_headRefused = false;
};
