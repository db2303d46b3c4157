#include "settings/BoundedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "settings/BoundedSocketStream.h"

BoundedHttpServer::BoundedHttpServer(const HttpLimits& limits)
    : m_limits(limits)
{
    const auto workers = size_t(limits.mostConnections);
    // The library takes the queue it is given and deletes it when it stops.
    new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
}

int BoundedHttpServer::bind(const std::string& host, int port)
{
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : 0);
    // The library listens with a backlog of five: a burst of connections
    // would have the rest dropped and retried a second or more later.
    if (bound > 0)
        ::listen(svr_sock_, SOMAXCONN);
    return std::max(bound, 0);
}

void BoundedHttpServer::stopNow()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (const int socket : m_open)
            ::shutdown(socket, SHUT_RDWR);
    }
    stop();
}

bool BoundedHttpServer::track(int socket)
{
    std::lock_guard lock(m_mutex);
    if (m_stopping)
        return false;
    m_open.insert(socket);
    return true;
}

void BoundedHttpServer::untrack(int socket)
{
    std::lock_guard lock(m_mutex);
    m_open.erase(socket);
}

bool BoundedHttpServer::process_and_close_socket(int socket)
{
    bool served = false;
    if (track(socket)) {
        BoundedSocketStream stream(socket, m_limits);
        for (size_t requests = 1;; ++requests) {
            bool clientCloses = false;
            served = process_request(stream, requests >= keep_alive_max_count_, clientCloses, nullptr);
            if (!served || clientCloses || stream.timedOut() || requests >= keep_alive_max_count_
                || !stream.awaitNextRequest())
                break;
        }
        untrack(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}
