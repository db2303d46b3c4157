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
    m_requestStart = Clock::now();
    m_inBody = false;
    m_bodyBytes = 0;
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
    if (!m_inBody)
        return m_requestStart + m_limits.headerTime;
    const auto earned = std::chrono::milliseconds(m_bodyBytes * 1000 / std::max(1LL, m_limits.leastBodyBytesPerSecond));
    return m_bodyStart + m_limits.bodyGraceTime + earned;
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
        m_bodyBytes += (long long)count;
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        m_lastFour = (m_lastFour << 8) | std::uint8_t(bytes[i]);
        if (m_lastFour == kHeadersEnd) {
            m_inBody = true;
            m_bodyStart = Clock::now();
            m_bodyBytes = (long long)(count - i - 1);
            return;
        }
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
