// The HTTP module's side of HttpModule.h: the backup server's requests as the
// HTTP library reads them, handed to the program's handler, and its answers
// written back.

#include "settings/HttpModule.h"

#include <sys/socket.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>

#include "settings/BoundedHttpServer.h"

namespace {

constexpr std::size_t kChunk = 1 << 16;

// A POST's body as the library reads it, on the connection the calling
// worker serves.
class LibraryUpload : public HttpUpload
{
public:
    LibraryUpload(const httplib::Request& request, const httplib::ContentReader& content)
        : m_request(request)
        , m_content(content)
        , m_socket(BoundedHttpServer::servingSocket())
    {
    }

    std::uint64_t declaredLength() const override
    {
        return m_request.get_header_value<std::uint64_t>("Content-Length");
    }
    bool isMultipart() const override { return m_request.is_multipart_form_data(); }

    bool readParts(const PartBegins& part, const Bytes& data) override
    {
        m_readWhole = m_content([&part](const httplib::MultipartFormData& header) { return part(header.filename); },
                                [&data](const char* bytes, std::size_t length) { return data(bytes, length); });
        return m_readWhole;
    }

    void discard() override {}

    // The reading side only: the answer still goes out.
    void cutOff() override
    {
        if (m_socket >= 0)
            ::shutdown(m_socket, SHUT_RD);
    }

    // Whether the body was read to its end: otherwise the rest of it is still
    // on the connection, and the connection is not to be read on.
    bool readWhole() const { return m_readWhole; }

private:
    const httplib::Request& m_request;
    const httplib::ContentReader& m_content;
    const int m_socket;
    bool m_readWhole = false;
};

HttpRequestHead headOf(const httplib::Request& request)
{
    HttpRequestHead head;
    head.method = request.method;
    head.path = request.path;
    // Two Host headers name no one host.
    if (request.get_header_value_count("Host") == 1)
        head.host = request.get_header_value("Host");
    head.peer = request.remote_addr;
    return head;
}

// The declared length, when it is one plain number within 64 bits.
std::optional<std::uint64_t> declaredLength(const httplib::Request& request)
{
    const std::string text = request.get_header_value("Content-Length");
    if (request.get_header_value_count("Content-Length") != 1 || text.empty() || text.size() > 19
        || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoull(text);
}

// Decides from the headers alone whether a request's body may be read: only
// an upload's POST carries one, of a declared length within the most the
// server takes, and only while the handler takes uploads. Nothing else is
// read, so a hostile body never reaches memory or holds a worker.
std::optional<HttpAnswer> refusalBeforeBody(const httplib::Request& request, std::uint64_t mostBodyBytes,
                                            HttpHandler& handler)
{
    const HttpRequestHead head = headOf(request);
    if (std::optional<HttpAnswer> refused = handler.refuseRequest(head))
        return refused;
    const bool chunked = request.has_header("Transfer-Encoding");
    const bool declared = request.has_header("Content-Length");
    if (request.method != "POST") {
        if (chunked || (declared && declaredLength(request) != std::uint64_t(0)))
            return HttpAnswer::plainText(413, "Only an upload may carry a body.");
        return std::nullopt;
    }
    if (chunked || !declared)
        return HttpAnswer::plainText(411, "An upload must declare its length.");
    const std::optional<std::uint64_t> length = declaredLength(request);
    if (!length)
        return HttpAnswer::plainText(400, "The upload's length is not a number.");
    if (*length > mostBodyBytes)
        return HttpAnswer::plainText(413, "The upload is too large.");
    return handler.refuseUpload(head, *length);
}

// Streams the file to download; false when it cannot be opened.
bool sendFile(const HttpAnswer& answer, httplib::Response& response)
{
    auto file = std::make_shared<std::ifstream>(answer.downloadPath, std::ios::binary);
    if (!file->is_open())
        return false;
    file->seekg(0, std::ios::end);
    const auto size = std::size_t(file->tellg());
    response.set_header("Content-Disposition",
                        std::string("attachment; filename=\"").append(answer.downloadName).append("\""));
    response.set_content_provider(size, answer.contentType,
                                  [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      std::string chunk(std::min(length, kChunk), '\0');
                                      file->seekg(std::streamoff(offset));
                                      file->read(chunk.data(), std::streamsize(chunk.size()));
                                      return file->gcount() > 0 && sink.write(chunk.data(), std::size_t(file->gcount()));
                                  });
    return true;
}

void writeAnswer(const HttpAnswer& answer, httplib::Response& response)
{
    response.status = answer.status;
    if (!answer.downloadPath.empty()) {
        // The file went between the handler's look and now.
        if (!sendFile(answer, response))
            response.status = 500;
        return;
    }
    if (!answer.contentType.empty())
        response.set_content(answer.body, answer.contentType);
}

class LibraryServer : public HttpServer
{
public:
    LibraryServer(HttpHandler& handler, const HttpLimits& limits)
        : m_server(limits)
    {
        const std::uint64_t mostBodyBytes = limits.mostBodyBytes();
        m_server.set_payload_max_length(std::size_t(mostBodyBytes));
        m_server.set_pre_routing_handler([&handler, mostBodyBytes](const httplib::Request& request,
                                                                   httplib::Response& response) {
            const std::optional<HttpAnswer> refused = refusalBeforeBody(request, mostBodyBytes, handler);
            if (!refused)
                return httplib::Server::HandlerResponse::Unhandled;
            writeAnswer(*refused, response);
            BoundedHttpServer::closeAfterAnswer();
            return httplib::Server::HandlerResponse::Handled;
        });
        m_server.Get(".*", [&handler](const httplib::Request& request, httplib::Response& response) {
            writeAnswer(handler.handleGet(request.path), response);
        });
        m_server.Post(".*", [&handler](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& content) {
            LibraryUpload upload(request, content);
            BoundedHttpServer::expectBody(upload.declaredLength());
            writeAnswer(handler.handlePost(headOf(request), upload), response);
            if (!upload.readWhole())
                BoundedHttpServer::closeAfterAnswer();
        });
    }

    int bind(const std::string& host, int port) override { return m_server.bind(host, port); }
    void listen() override { m_server.listen_after_bind(); }
    bool isRunning() const override { return m_server.is_running(); }
    void stopNow() override { m_server.stopNow(); }

private:
    BoundedHttpServer m_server;
};

} // namespace

extern "C" HttpServer* zentrovaMakeHttpServer(HttpHandler& handler, const HttpLimits& limits)
{
    return new LibraryServer(handler, limits);
}
