// The HTTP module's side of HttpModule.h: the backup server's requests as the
// HTTP library reads them, handed to the program's handler, and its answers
// written back.

#include "settings/HttpModule.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "settings/BoundedHttpServer.h"

namespace {

constexpr std::size_t kChunk = 1 << 16;

// A POST's body as the library reads it.
class LibraryUpload : public HttpUpload
{
public:
    LibraryUpload(const httplib::Request& request, const httplib::Response& response,
                  const httplib::ContentReader& content)
        : m_request(request)
        , m_response(response)
        , m_content(content)
    {
    }

    bool isMultipart() const override { return m_request.is_multipart_form_data(); }

    bool readParts(const PartBegins& part, const Bytes& data) override
    {
        return m_content([&part](const httplib::MultipartFormData& header) { return part(header.filename); },
                         [&data](const char* bytes, std::size_t length) { return data(bytes, length); });
    }

    // The library answers a body over its most with 413 as it reads it.
    bool bodyTooLarge() const override { return m_response.status == 413; }

    void discard() override
    {
        const auto ignore = [](const char*, std::size_t) { return true; };
        if (isMultipart())
            m_content([](const httplib::MultipartFormData&) { return true; }, ignore);
        else
            m_content(ignore);
    }

private:
    const httplib::Request& m_request;
    const httplib::Response& m_response;
    const httplib::ContentReader& m_content;
};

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
    LibraryServer(HttpHandler& handler, const HttpLimits& limits, std::uint64_t mostBodyBytes)
        : m_server(limits)
    {
        m_server.set_payload_max_length(std::size_t(mostBodyBytes));
        m_server.Get(".*", [&handler](const httplib::Request& request, httplib::Response& response) {
            writeAnswer(handler.handleGet(request.path), response);
        });
        m_server.Post(".*", [&handler](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& content) {
            LibraryUpload upload(request, response, content);
            writeAnswer(handler.handlePost(upload), response);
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

extern "C" HttpServer* zentrovaMakeHttpServer(HttpHandler& handler, const HttpLimits& limits,
                                              std::uint64_t mostBodyBytes)
{
    return new LibraryServer(handler, limits, mostBodyBytes);
}
