#include "settings/BoundedHttpServer.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#include "settings/BoundedSocketStream.h"
#include "settings/ServerThread.h"

namespace {

// The connection the calling worker serves: a worker serves one at a time,
// start to end.
thread_local BoundedSocketStream* t_serving = nullptr;

// Whether the rest of a request line has already come in on `socket`,
// waiting for its worker to read it: such a client is not silent, however
// busy the workers are (a request that arrived whole is served).
bool requestLineWaiting(int socket)
{
    char waiting[1024];
    const ssize_t got = ::recv(socket, waiting, sizeof waiting, MSG_PEEK | MSG_DONTWAIT);
    return got > 0 && std::find(waiting, waiting + got, '\n') != waiting + got;
}

// The server's workers, each named and below the window's priority.
class ServerWorkers : public httplib::TaskQueue
{
public:
    explicit ServerWorkers(size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            m_threads.emplace_back([this] { work(); });
    }

    void enqueue(std::function<void()> task) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_wake.notify_one();
    }

    void shutdown() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_ending = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    void work()
    {
        ServerThread::lowerCallingThread();
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_ending || !m_tasks.empty(); });
                if (m_tasks.empty())
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_ending = false;
    std::vector<std::thread> m_threads;
};

std::string peerAddress(int socket)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST] = {};
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || ::getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, nullptr, 0,
                         NI_NUMERICHOST)
               != 0)
        return std::string();
    return host;
}

// Turns a connection away without waiting for its client: the answer goes
// only if the socket takes it at once.
void answerBusy(int socket)
{
    static const std::string kBody = "The backup server is busy. Try again in a moment.";
    static const std::string kAnswer = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\n"
                                       "Content-Length: "
                                       + std::to_string(kBody.size())
                                       + "\r\nRetry-After: 1\r\nConnection: close\r\n\r\n" + kBody;
    [[maybe_unused]] const ssize_t sent = ::send(socket, kAnswer.data(), kAnswer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

} // namespace

BoundedHttpServer::BoundedHttpServer(const HttpLimits& limits)
    : m_limits(limits)
{
    // Threads beyond the most connections served: with every served
    // connection holding one, the spare ones still turn the next away at once.
    const auto workers = size_t(std::max(1, limits.mostConnections)) + size_t(std::max(1, limits.spareThreads));
    // The library takes the queue it is given and deletes it when it stops.
    new_task_queue = [workers] { return new ServerWorkers(workers); };
    // The library's own default would let a second program listen on the
    // same port and take some of the connections; reusing an address whose
    // last connections are closing is all a restarted server needs.
    set_socket_options([](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // The library gives each accepted socket its write timeout; the streams
    // wait as long for a client to take the answer.
    set_write_timeout(limits.sendTime);
}

void BoundedHttpServer::closeAfterAnswer()
{
    if (t_serving)
        t_serving->closeAfterAnswer();
}

int BoundedHttpServer::servingSocket()
{
    return t_serving ? t_serving->socket() : -1;
}

void BoundedHttpServer::expectBody(std::uint64_t length)
{
    if (t_serving)
        t_serving->expectBody(length);
}

int BoundedHttpServer::bind(const std::string& host, int port)
{
    errno = 0;
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : 0);
    if (bound <= 0)
        return errno > 0 ? -errno : -EADDRNOTAVAIL;
    // The library listens with a backlog of five: a burst of connections
    // would have the rest dropped and retried a second or more later.
    ::listen(svr_sock_, SOMAXCONN);
    return bound;
}

void BoundedHttpServer::stopNow()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (const auto& open : m_open)
            ::shutdown(open.first, SHUT_RDWR);
    }
    stop();
}

BoundedHttpServer::Admission BoundedHttpServer::admit(int socket, const std::string& address)
{
    std::lock_guard lock(m_mutex);
    if (m_stopping)
        return Admission::Stopping;
    const int most = std::max(1, m_limits.mostConnections);
    const int kept = std::clamp(m_limits.connectionsKeptForNewClients, 0, most - 1);
    const int open = int(m_open.size());
    const auto held = m_byAddress.find(address);
    const int fromAddress = held == m_byAddress.end() ? 0 : held->second;
    if (fromAddress >= m_limits.mostConnectionsPerAddress) {
        // Its own silent one makes room: the address holds no more than before.
        if (!dropSilent(&address))
            return Admission::Busy;
    } else {
        const bool room = open < most && (fromAddress == 0 || open < most - kept);
        if (!room && !dropSilent(nullptr) && !makeRoom(fromAddress + 2))
            return Admission::Busy;
    }
    m_open.emplace(socket, Served{address, ++m_admitted, std::chrono::steady_clock::now()});
    ++m_byAddress[address];
    return Admission::Served;
}

void BoundedHttpServer::drop(OpenConnections::iterator connection)
{
    // The socket is closed only after its worker has untracked it, so its
    // number is not reused meanwhile.
    ::shutdown(connection->first, SHUT_RDWR);
    const auto held = m_byAddress.find(connection->second.address);
    if (held != m_byAddress.end() && --held->second <= 0)
        m_byAddress.erase(held);
    m_open.erase(connection);
}

bool BoundedHttpServer::makeRoom(int atLeast)
{
    const auto heaviest = std::max_element(m_byAddress.begin(), m_byAddress.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
    if (heaviest == m_byAddress.end() || heaviest->second < atLeast)
        return false;
    auto oldest = m_open.end();
    for (auto open = m_open.begin(); open != m_open.end(); ++open)
        if (open->second.address == heaviest->first && (oldest == m_open.end() || open->second.order < oldest->second.order))
            oldest = open;
    if (oldest == m_open.end())
        return false;
    drop(oldest);
    return true;
}

bool BoundedHttpServer::dropSilent(const std::string* address)
{
    auto longest = m_open.end();
    std::chrono::steady_clock::time_point longestHeard;
    for (auto open = m_open.begin(); open != m_open.end(); ++open) {
        const Served& served = open->second;
        if ((address && served.address != *address) || (served.stream && !served.stream->awaitingRequestLine())
            || requestLineWaiting(open->first))
            continue;
        const auto heard = served.stream ? served.stream->lastHeard() : served.admitted;
        if (longest == m_open.end() || heard < longestHeard) {
            longest = open;
            longestHeard = heard;
        }
    }
    if (longest == m_open.end())
        return false;
    drop(longest);
    return true;
}

void BoundedHttpServer::untrack(int socket)
{
    std::lock_guard lock(m_mutex);
    const auto open = m_open.find(socket);
    if (open == m_open.end())
        return;
    const auto held = m_byAddress.find(open->second.address);
    if (held != m_byAddress.end() && --held->second <= 0)
        m_byAddress.erase(held);
    m_open.erase(open);
}

bool BoundedHttpServer::process_and_close_socket(int socket)
{
    bool served = false;
    switch (admit(socket, peerAddress(socket))) {
    case Admission::Stopping:
        break;
    case Admission::Busy:
        answerBusy(socket);
        break;
    case Admission::Served: {
        BoundedSocketStream stream(socket, m_limits);
        {
            std::lock_guard lock(m_mutex);
            if (const auto open = m_open.find(socket); open != m_open.end())
                open->second.stream = &stream;
        }
        t_serving = &stream;
        for (size_t requests = 1;; ++requests) {
            bool clientCloses = false;
            // A range of the archive is not served: a client that asked for
            // one gets it whole, as 200 says.
            served = process_request(stream, requests >= keep_alive_max_count_, clientCloses,
                                     [](httplib::Request& request) { request.ranges.clear(); });
            if (!served || clientCloses || stream.timedOut() || stream.closing()
                || requests >= keep_alive_max_count_ || !stream.awaitNextRequest())
                break;
        }
        if (stream.closing())
            stream.lingerBeforeClose();
        t_serving = nullptr;
        untrack(socket);
        break;
    }
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}
