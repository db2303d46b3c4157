#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <thread>

#include "TempDocuments.h"
#include "app/ZentrovaAppDelegate.h"
#include "screens/Session.h"
#include "settings/BackUpAndRestoreViewController.h"
#include "settings/HttpLimits.h"
#include "settings/HttpServerLoader.h"

// The backup server's HTTP library (and the TLS and compression libraries it
// was built with) load only with the server: the program starts without
// them and finds the server's module beside itself when the server starts.
namespace {

const QString kProgramFolder = QFileInfo(QStringLiteral(ZENTROVA_BINARY)).absolutePath();

// The files of the libraries mapped into process `pid` that only the backup
// server needs.
QStringList serverLibrariesMappedBy(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no maps>")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString file = QFileInfo(QString::fromLocal8Bit(line.mid(qMax(line.indexOf('/'), 0)))).fileName();
        for (const char* library : {"libcpp-httplib.so", "libssl.so", "libcrypto.so", "libbrotlienc.so"}) {
            if (file.startsWith(QLatin1String(library)) && !found.contains(file))
                found << file;
        }
    }
    return found;
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QThread::msleep(20);
    return done();
}

// Answers every GET with its path.
class PathEcho : public HttpHandler
{
public:
    HttpAnswer handleGet(const std::string& path) override
    {
        HttpAnswer answer;
        answer.contentType = "text/plain";
        answer.body = "served " + path;
        return answer;
    }
    HttpAnswer handlePost(const HttpRequestHead&, HttpUpload& upload) override
    {
        upload.discard();
        return {};
    }
};

// All that a GET of `path` on the loopback address brings back; "" when
// nothing came within ten seconds.
std::string get(int port, const std::string& path)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval wait{10, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        char chunk[1024];
        for (ssize_t read; (read = ::recv(socket, chunk, sizeof chunk, 0)) > 0;)
            received.append(chunk, size_t(read));
    }
    ::close(socket);
    return received;
}

QStringList g_log;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_log << message;
}

} // namespace

class HttpModuleLoadingTest : public TempDocumentsTest
{
};

TEST_F(HttpModuleLoadingTest, TheProgramRunsWithoutTheServersLibrariesAndHasItsModuleBesideIt)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZENTROVA_BINARY), {QStringLiteral("--documents"), documents()});
    ASSERT_TRUE(program.waitForStarted(10000));
    // Its store made: every library it was linked with is long mapped.
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(ZentrovaAppDelegate::storePathIn(documents())); }, 30000));
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(serverLibrariesMappedBy(program.processId()).join(QStringLiteral(", ")).toStdString(), "");
    program.kill();
    program.waitForFinished(5000);

    EXPECT_TRUE(QFileInfo::exists(QDir(kProgramFolder).filePath(HttpServerLoader::moduleFileName())));
}

TEST_F(HttpModuleLoadingTest, TheModuleBesideTheProgramLoadsAndServes)
{
    QString error;
    const HttpServerFactory make = HttpServerLoader::find(kProgramFolder, &error);
    ASSERT_NE(make, nullptr) << error.toStdString();
    EXPECT_FALSE(serverLibrariesMappedBy(QCoreApplication::applicationPid()).filter(QStringLiteral("libcpp-httplib")).isEmpty())
        << "the module brings the library";

    PathEcho handler;
    const std::unique_ptr<HttpServer> server(make(handler, HttpLimits{}));
    const int port = server->bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    std::thread serving([&server] { server->listen(); });
    const std::string answer = get(port, "/some/path");
    server->stopNow();
    serving.join();
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer;
    EXPECT_NE(answer.find("\r\n\r\nserved /some/path"), std::string::npos) << answer;
    EXPECT_FALSE(server->isRunning());
}

// This test program neither links the module nor has it in its folder.
TEST_F(HttpModuleLoadingTest, WithoutTheModuleTheBackupScreenSaysWhyAndStaysOpen)
{
    const QString missing = QDir(QCoreApplication::applicationDirPath()).filePath(HttpServerLoader::moduleFileName());
    ASSERT_FALSE(QFileInfo::exists(missing));
    Session session;
    session.documentsPath = documents();
    auto screen = std::make_unique<BackUpAndRestoreViewController>(session);
    screen->listen = {QStringLiteral("127.0.0.1"), 0};

    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    screen->view();
    qInstallMessageHandler(previous);

    EXPECT_EQ(g_log.join(QLatin1Char('\n')).toStdString(),
              QStringLiteral("Error starting HTTP Server: Cannot load library %1: there is no such file")
                  .arg(missing)
                  .toStdString());
    EXPECT_FALSE(screen->http->isRunning());
    EXPECT_EQ(screen->http->port(), 0);
    // The page says why in place of an address where nothing of this
    // program listens, also once the machine's addresses are known.
    const QString says = QStringLiteral("The backup server could not start: Cannot load library %1: there is no such file")
                             .arg(missing);
    EXPECT_EQ(screen->failureLabel->text(), says);
    screen->http->displayInfoUpdate(Http::Addresses{{"en0", "192.168.1.20"}});
    EXPECT_EQ(screen->failureLabel->text(), says);
    EXPECT_TRUE(screen->displayUrlLabel->text().isEmpty());
    screen.reset();
}
