#include "settings/BoundedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "settings/BoundedSocketStream.h"

namespace {

// The connection the calling worker serves: a worker serves one at a time,
// start to end.
thread_local BoundedSocketStream* t_serving = nullptr;

} // namespace

BoundedHttpServer::BoundedHttpServer(const HttpLimits& limits)
    : m_limits(limits)
{
    const auto workers = size_t(limits.mostConnections);
    // The library takes the queue it is given and deletes it when it stops.
    new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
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
        t_serving = &stream;
        const auto declareBody = [&stream](httplib::Request& request) {
            stream.declareBody(request.get_header_value<std::uint64_t>("Content-Length"));
        };
        for (size_t requests = 1;; ++requests) {
            bool clientCloses = false;
            served = process_request(stream, requests >= keep_alive_max_count_, clientCloses, declareBody);
            if (!served || clientCloses || stream.timedOut() || stream.closing()
                || requests >= keep_alive_max_count_ || !stream.awaitNextRequest())
                break;
        }
        if (stream.closing())
            stream.lingerBeforeClose();
        t_serving = nullptr;
        untrack(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}
