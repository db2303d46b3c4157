#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

struct HttpLimits;

// What the program and the backup server's HTTP module say to each other.
// The module holds the HTTP library (and the TLS and compression libraries
// it was built with), so the program loads it only when the server starts.
// Plain C++ on both sides: no type of the library crosses.

// What a request is answered.
struct HttpAnswer
{
    int status = 200;
    std::string contentType; // empty: no content at all
    std::string body;
    // When set, the file at this path is sent in pieces in place of the body,
    // as a download saved under `downloadName`.
    std::string downloadPath;
    std::string downloadName;

    // A short plain-text answer: a refusal, or why something failed.
    static HttpAnswer plainText(int status, std::string text)
    {
        HttpAnswer answer;
        answer.status = status;
        answer.contentType = "text/plain";
        answer.body = std::move(text);
        return answer;
    }
};

// What a request says of itself before anything else of it is read.
struct HttpRequestHead
{
    std::string method;
    std::string path;
    // The Host header as the client sent it, when it sent one (once).
    std::optional<std::string> host;
    // The address the request came from, as a number ("192.168.1.20").
    std::string peer;
};

// The body of a POST as it streams in.
class HttpUpload
{
public:
    using PartBegins = std::function<bool(const std::string& fileName)>;
    using Bytes = std::function<bool(const char* data, std::size_t length)>;

    virtual ~HttpUpload() = default;
    // The length the request declared for its body.
    virtual std::uint64_t declaredLength() const = 0;
    // Whether the body is a multipart form, the one kind of upload taken.
    virtual bool isMultipart() const = 0;
    // Reads the form's parts: `part` at the start of each with the file name
    // the client sent ("" for a plain field), then `data` with its bytes in
    // pieces. False when the body stopped short: a callback said no, or the
    // client failed or took too long.
    virtual bool readParts(const PartBegins& part, const Bytes& data) = 0;
    // The body is not wanted: nothing more of it is read, and the connection
    // closes after the answer. (So does one whose reading stopped short.)
    virtual void discard() = 0;
    // From any thread while readParts() runs: the body is cut off at once,
    // whatever its client is doing; readParts() then ends short.
    virtual void cutOff() = 0;
};

// Answers the requests, on the server's threads. Only a POST may carry a
// body, of a declared length within the most the server takes; any other
// request with a body is refused before the body is read.
class HttpHandler
{
public:
    virtual ~HttpHandler() = default;
    // Before anything else is done for a request: an answer that refuses it
    // (the connection then closes), or none to go on.
    virtual std::optional<HttpAnswer> refuseRequest(const HttpRequestHead& head)
    {
        (void)head;
        return std::nullopt;
    }
    virtual HttpAnswer handleGet(const std::string& path) = 0;
    // Before a POST's body of `declaredLength` bytes is read: an answer that
    // refuses it (the connection then closes unread), or none to go on to
    // handlePost().
    virtual std::optional<HttpAnswer> refuseUpload(const HttpRequestHead& head, std::uint64_t declaredLength)
    {
        (void)head;
        (void)declaredLength;
        return std::nullopt;
    }
    // `head` is the POST's own.
    virtual HttpAnswer handlePost(const HttpRequestHead& head, HttpUpload& upload) = 0;
};

// The server the module makes.
class HttpServer
{
public:
    virtual ~HttpServer() = default;
    // Binds `host` on `port` (0: any free port); the port bound, or minus
    // the system's error number (EADDRINUSE: another program has the port).
    virtual int bind(const std::string& host, int port) = 0;
    // Serves on the calling thread until stopNow().
    virtual void listen() = 0;
    virtual bool isRunning() const = 0;
    // Closes the listening socket and every open connection at once.
    virtual void stopNow() = 0;
};

// The module's one entry: a server over `handler`, which outlives it, within
// `limits` (bodies of at most their most body bytes). The caller owns the
// server.
extern "C" [[gnu::visibility("default")]] HttpServer* zentrovaMakeHttpServer(HttpHandler& handler,
                                                                          const HttpLimits& limits);

using HttpServerFactory = decltype(&zentrovaMakeHttpServer);
inline constexpr const char* kHttpServerFactoryName = "zentrovaMakeHttpServer";
