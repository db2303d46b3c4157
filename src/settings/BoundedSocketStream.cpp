#include "settings/BoundedSocketStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// "\r\n\r\n" as the last four bytes: the empty line that ends the headers.
constexpr std::uint32_t kHeadersEnd = 0x0d0a0d0a;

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

} // namespace

BoundedSocketStream::BoundedSocketStream(int socket, const HttpLimits& limits)
    : m_socket(socket)
    , m_limits(limits)
{
    beginRequest();
}

void BoundedSocketStream::beginRequest()
{
    m_requestStart = m_lastByte = Clock::now();
    m_inBody = false;
    m_bodyBytes = 0;
    m_arrivals.clear();
    m_lastFour = 0;
}

bool BoundedSocketStream::awaitNextRequest()
{
    if (m_timedOut)
        return false;
    if (m_bufferBegin == m_bufferEnd && !waitFor(POLLIN, Clock::now() + m_limits.keepAliveTime))
        return false;
    beginRequest();
    return true;
}

BoundedSocketStream::Clock::time_point BoundedSocketStream::readDeadline() const
{
    const Clock::time_point quietEnd = m_lastByte + m_limits.quietTime;
    if (!m_inBody)
        return std::min(m_requestStart + m_limits.headerTime, quietEnd);
    return std::min(rateDeadline(), quietEnd);
}

BoundedSocketStream::Clock::time_point BoundedSocketStream::rateDeadline() const
{
    const Clock::duration window = m_limits.bodyRateWindow;
    const auto windowMs = std::uint64_t(std::max<long long>(1, std::chrono::milliseconds(m_limits.bodyRateWindow).count()));
    const std::uint64_t needed = std::uint64_t(std::max(0LL, m_limits.leastBodyBytesPerSecond)) * windowMs / 1000;
    // Nothing is asked of a body before its grace time and a whole window
    // have passed.
    Clock::time_point end = m_bodyStart + std::max<Clock::duration>(m_limits.bodyGraceTime, window);
    // Without more bytes, the window falls below the least rate once it no
    // longer reaches back to a moment with fewer than `needed` bytes less
    // than now.
    for (const Arrived& arrived : m_arrivals)
        if (arrived.bytes + needed > m_bodyBytes)
            return std::max(end, arrived.at + window);
    return end;
}

void BoundedSocketStream::bodyArrived(std::uint64_t count)
{
    m_bodyBytes += count;
    const Clock::time_point now = Clock::now();
    // A few moments per window are enough to measure it: bytes that come
    // within one step of the last moment count at that moment, which asks
    // a little more of the client, never less.
    const Clock::duration step = m_limits.bodyRateWindow / 50;
    if (!m_arrivals.empty() && now - m_arrivals.back().at < step)
        m_arrivals.back().bytes = m_bodyBytes;
    else
        m_arrivals.push_back({now, m_bodyBytes});
    while (m_arrivals.size() > 1 && m_arrivals[1].at + m_limits.bodyRateWindow <= now)
        m_arrivals.pop_front();
}

bool BoundedSocketStream::waitFor(short events, Clock::time_point deadline) const
{
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd watched{m_socket, events, 0};
        const int ready = ::poll(&watched, 1, int(std::min<long long>(left, 60 * 1000)));
        if (ready > 0)
            return true; // readable, writable, or shut down: the next call says which
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

bool BoundedSocketStream::is_readable() const
{
    return m_bufferBegin < m_bufferEnd || (!m_timedOut && waitFor(POLLIN, readDeadline()));
}

bool BoundedSocketStream::is_writable() const
{
    return waitFor(POLLOUT, Clock::now() + m_limits.sendTime);
}

ssize_t BoundedSocketStream::read(char* ptr, size_t size)
{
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
        m_bufferBegin = 0;
        m_bufferEnd = size_t(received);
    }
    const size_t count = std::min(size, m_bufferEnd - m_bufferBegin);
    std::memcpy(ptr, m_buffer.data() + m_bufferBegin, count);
    m_bufferBegin += count;
    delivered(ptr, count);
    return ssize_t(count);
}

void BoundedSocketStream::delivered(const char* bytes, size_t count)
{
    if (m_inBody) {
        bodyArrived(count);
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        m_lastFour = (m_lastFour << 8) | std::uint8_t(bytes[i]);
        if (m_lastFour == kHeadersEnd) {
            m_inBody = true;
            m_bodyStart = Clock::now();
            m_arrivals.push_back({m_bodyStart, 0});
            bodyArrived(count - i - 1);
            return;
        }
    }
}

void BoundedSocketStream::lingerBeforeClose()
{
    constexpr auto kLinger = std::chrono::seconds(1);
    constexpr size_t kMostDropped = 1 << 20;
    ::shutdown(m_socket, SHUT_WR);
    const auto end = Clock::now() + std::min<Clock::duration>(kLinger, m_limits.quietTime);
    for (size_t dropped = 0; dropped < kMostDropped && waitFor(POLLIN, end);) {
        const ssize_t received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
        if (received <= 0 && !(received < 0 && errno == EINTR))
            return;
        dropped += size_t(std::max<ssize_t>(received, 0));
    }
}

ssize_t BoundedSocketStream::write(const char* ptr, size_t size)
{
    if (!is_writable())
        return -1;
    ssize_t sent;
    do
        sent = ::send(m_socket, ptr, size, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent;
}

void BoundedSocketStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        ipAndPort(address, length, ip, port);
}

void BoundedSocketStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        ipAndPort(address, length, ip, port);
}
