/*
 * Carries one connection's bytes between the socket and the HTTP library, with a deadline on each
 * wait. read() fills a buffer and passes what it hands out through takeHead until the headers end,
 * then through the body's pace; write() sends in pieces against the answer's pace. A timeout or a
 * refused head is remembered and ends the connection, while beginRequest resets the rest for the
 * next request on it. BoundedHttpServer drives the order: process a request, awaitNextRequest, and
 * lingerBeforeClose when the stream is closing.
 */
#include "settings/BoundedSocketStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// "\r\n\r\n" as the last four bytes: the empty line that ends the headers.
constexpr std::uint32_t kHeadersEnd = 0x0d0a0d0a;

// Numeric forms only, so no name lookup can hold up the worker. On failure ip and port keep the
// values the caller gave them.
void ipAndPort(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port)
{
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV)
        == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

std::string closingAnswer(const char* status, const std::string& text)
{
    return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
           + std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
}

} // namespace

// The socket is borrowed: the server closes it after this object is gone.
BoundedSocketStream::BoundedSocketStream(int socket, const HttpLimits& limits)
    : m_socket(socket)
    , m_limits(limits)
    , m_body(limits.bodyGraceTime, limits.bodyRateWindow, limits.leastBodyBytesPerSecond)
    , m_answer(limits.answerGraceTime, limits.answerRateWindow, limits.leastAnswerBytesPerSecond)
{
    beginRequest();
}

// Leaves the buffer alone, because the start of the next request may already be in it. The
// timed-out, refused and closing marks stay as well, since they hold for the whole connection.
void BoundedSocketStream::beginRequest()
{
    m_requestStart = m_lastByte = Clock::now();
    m_lastHeard = m_lastByte.time_since_epoch().count();
    m_awaitingRequestLine = true;
    m_bodyLength = 0;
    m_lastFour = 0;
    m_headBytes = m_lineBytes = 0;
    m_headLines = 0;
    m_inBody = false;
    m_body.clear();
    m_answer.clear();
}

// Bytes left in the buffer count as the next request having begun, with no wait. The request
// starts only after the wait, so idle time is not taken from its header time.
bool BoundedSocketStream::awaitNextRequest()
{
    if (m_timedOut)
        return false;
    if (m_bufferBegin == m_bufferEnd && !waitFor(POLLIN, Clock::now() + m_limits.keepAliveTime))
        return false;
    beginRequest();
    return true;
}

// The earlier of two ends applies. With a header time of 10 s and a quiet time of 5 s, a byte at 8
// s moves the quiet end to 13 s but the deadline stays at 10 s, so a trickle of bytes cannot
// stretch the headers. In the body, the pace takes the place of the header time.
BoundedSocketStream::Clock::time_point BoundedSocketStream::readDeadline() const
{
    const Clock::time_point quietEnd = m_lastByte + m_limits.quietTime;
    if (!m_inBody)
        return std::min(m_requestStart + m_limits.headerTime, quietEnd);
    return std::min(m_body.deadline(), quietEnd);
}

// The send time counts anew from each call, so by itself it would let a very slow reader go on;
// the answer's pace bounds that once writing has started.
BoundedSocketStream::Clock::time_point BoundedSocketStream::writeDeadline() const
{
    const Clock::time_point sendEnd = Clock::now() + m_limits.sendTime;
    return m_answer.started() ? std::min(sendEnd, m_answer.deadline()) : sendEnd;
}

bool BoundedSocketStream::waitFor(short events, Clock::time_point deadline) const
{
    for (;;) {
        // Rounded up, so that a last fraction of a millisecond is still waited for and not taken
        // as zero.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd watched{m_socket, events, 0};
        // A wait is cut into polls of at most a minute, which keeps the number within an int: 150
        // s become 60, 60 and 30. An interrupted poll goes round again with the time that is left.
        const int ready = ::poll(&watched, 1, int(std::min<long long>(left, 60 * 1000)));
        if (ready > 0)
            return true; // readable, writable, or shut down: the next call says which
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Buffered bytes can be read even after a timeout. Being const, this does not record a timeout;
// read() does.
bool BoundedSocketStream::is_readable() const
{
    return m_bufferBegin < m_bufferEnd || (!m_timedOut && !m_headRefused && waitFor(POLLIN, readDeadline()));
}

bool BoundedSocketStream::is_writable() const
{
    return !m_headRefused && waitFor(POLLOUT, writeDeadline());
}

// May return fewer bytes than asked for, as it never joins the buffer's rest with a new receive.
// Zero means the client closed its side, and -1 a timeout, an error or a refused head.
ssize_t BoundedSocketStream::read(char* ptr, size_t size)
{
    if (m_headRefused)
        return -1;
    if (m_bufferBegin == m_bufferEnd) {
        if (m_timedOut)
            return -1;
        if (!waitFor(POLLIN, readDeadline())) {
            m_timedOut = true;
            return -1;
        }
        ssize_t received;
        do
            received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
        while (received < 0 && errno == EINTR);
        if (received <= 0)
            return received;
        m_lastByte = Clock::now();
        m_lastHeard = m_lastByte.time_since_epoch().count();
        m_bufferBegin = 0;
        m_bufferEnd = size_t(received);
    }
    // Only the bytes handed out now are examined: if 100 are buffered and one is asked for, the
    // other 99 wait for later calls, so none is counted twice.
    const size_t count = std::min(size, m_bufferEnd - m_bufferBegin);
    const char* bytes = m_buffer.data() + m_bufferBegin;
    if (m_inBody) {
        // Whatever was written before the body was an interim answer.
        m_answer.clear();
        // Counted first, because askOfBody works from the bytes that have come so far.
        m_body.passed(count, Clock::now());
        askOfBody();
    } else if (!takeHead(bytes, count)) {
        refuseHead();
        return -1;
    }
    std::memcpy(ptr, bytes, count);
    m_bufferBegin += count;
    return ssize_t(count);
}

// False once a line or the whole head is too long. The last four bytes are kept between calls, so
// an empty line split over several reads is still found.
bool BoundedSocketStream::takeHead(const char* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const auto byte = std::uint8_t(bytes[i]);
        m_lastFour = (m_lastFour << 8) | byte;
        if (m_lastFour == kHeadersEnd) {
            m_inBody = true;
            const Clock::time_point now = Clock::now();
            m_body.start(now);
            // What follows the headers in this piece is body already: with 10 bytes and the end at
            // index 5, that is 4.
            m_body.passed(count - i - 1, now);
            return true;
        }
        ++m_headBytes;
        // The newline counts for the head but not for its line: "GET / HTTP/1.1" with its carriage
        // return makes 15 line bytes and 16 head bytes.
        if (byte == '\n') {
            ++m_headLines;
            m_awaitingRequestLine = false;
            m_lineBytes = 0;
            continue;
        }
        ++m_lineBytes;
        const size_t mostLine = m_headLines == 0 ? m_limits.mostRequestLineBytes : m_limits.mostHeaderLineBytes;
        if (m_lineBytes > mostLine || m_headBytes > m_limits.mostHeadBytes)
            return false;
    }
    return true;
}

// Spreads what is still to come over mostBodyTime, and asks at least the configured rate. For 600
// MB and 600 s that is 1 MB a second at first, and half of it once 300 MB are in. With no length
// set, only the configured rate holds. The floor of one second avoids a division by zero, and the
// cap keeps the result within a signed number.
void BoundedSocketStream::askOfBody()
{
    const std::uint64_t came = m_body.bytes();
    const std::uint64_t toCome = m_bodyLength > came ? m_bodyLength - came : 0;
    const auto seconds = std::uint64_t(std::max<long long>(
        1, std::chrono::duration_cast<std::chrono::seconds>(m_limits.mostBodyTime).count()));
    m_body.setLeastRate(std::max<long long>(m_limits.leastBodyBytesPerSecond,
                                            (long long)(std::min<std::uint64_t>(toCome / seconds, std::uint64_t(1) << 62))));
}

// Still in the first line, the address is to blame; after it, the headers are. The answer goes
// straight to the socket, as write() refuses from here on, and one deadline covers all of it.
void BoundedSocketStream::refuseHead()
{
    const std::string answer = m_headLines == 0
                                   ? closingAnswer("414 URI Too Long", "The request's address is too long.")
                                   : closingAnswer("431 Request Header Fields Too Large",
                                                   "The request's headers are too long.");
    m_headRefused = true;
    m_closing = true;
    const Clock::time_point end = Clock::now() + m_limits.sendTime;
    for (size_t sent = 0; sent < answer.size() && waitFor(POLLOUT, end);) {
        const ssize_t now = ::send(m_socket, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (now > 0)
            sent += size_t(now);
        else if (now < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return;
    }
}

// Ends the sending side, then reads and drops what the client still sends: closing with unread
// bytes can reset the connection and lose the answer before the client has read it. It stops when
// the client closes, on an error, at the byte limit, or after the shorter of the two times.
void BoundedSocketStream::lingerBeforeClose()
{
    ::shutdown(m_socket, SHUT_WR);
    const auto end = Clock::now() + std::min<Clock::duration>(m_limits.lingerTime, m_limits.quietTime);
    for (size_t dropped = 0; dropped < m_limits.mostLingerBytes && waitFor(POLLIN, end);) {
        const ssize_t received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
        if (received <= 0 && !(received < 0 && errno == EINTR))
            return;
        dropped += size_t(std::max<ssize_t>(received, 0));
    }
}

ssize_t BoundedSocketStream::write(const char* ptr, size_t size)
{
    // A read that timed out is still answered (400); a head refused here
    // was answered already.
    if (m_headRefused)
        return -1;
    // The pace runs from the first write and over later ones, until a body read or the next
    // request clears it.
    if (!m_answer.started())
        m_answer.start(Clock::now());
    // Whole, as the library expects of one call, but a piece at a time as
    // the socket takes it, so that a client who takes little is measured by
    // its rate between the pieces and let go.
    size_t sent = 0;
    while (sent < size) {
        // Marking the timeout makes the server's loop end the connection instead of waiting for
        // another request.
        if (!is_writable()) {
            m_timedOut = true;
            return -1;
        }
        // Takes what fits without blocking, and a full socket leads back to the timed wait.
        // MSG_NOSIGNAL turns a broken connection into an error instead of a signal that could end
        // the program.
        const ssize_t now = ::send(m_socket, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (now > 0) {
            sent += size_t(now);
            m_answer.passed(std::uint64_t(now), Clock::now());
        } else if (now < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            return -1;
        }
    }
    return ssize_t(sent);
}

void BoundedSocketStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        ipAndPort(address, length, ip, port);
}

// The connection's own end, which is a definite address even when the server listens on all of
// them.
void BoundedSocketStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        ipAndPort(address, length, ip, port);
}
