/*
 * Supplies the benchmarks with ledgers to open, memory readings and timed child processes. Ledgers
 * are kept in a folder under the system's temporary directory and reused by later runs, so only
 * the first run pays for generating them. Memory figures come from the Linux process status file.
 * A child runs with its output on a pipe, and the clock stops once a marker line has arrived.
 */
#include "BenchSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LedgerGenerator.h"
#include "store/Context.h"

extern char** environ;

QString BenchSupport::ledgerPath()
{
    // The static makes the ledger once per process; later calls only copy the path. The overload
    // with a count has no such memory and checks the file at each call.
    static const QString path = ledgerPath(LedgerShape().transactions);
    return path;
}

namespace {

// The ledger of `shape` in the benchmarks' folder under `name`, made unless
// it is there; the program ends when it cannot be made.
QString generatedLedger(const QString& name, const LedgerShape& shape)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("zentrova-bench"));
    QDir().mkpath(dir);
    const QString file = QDir(dir).filePath(name);
    if (!LedgerGenerator(shape).ensureStoreFile(file)) {
        std::fprintf(stderr, "cannot create the benchmark ledger at %s\n", qPrintable(file));
        std::exit(1);
    }
    return file;
}

} // namespace

QString BenchSupport::ledgerPath(int transactions)
{
    // An existing ledger of the same generation is reused; the generation
    // changed when files left empty by a refused save could still be there.
    const QString name = transactions == 100000 ? QStringLiteral("ledger-100k-v2.sqlite")
                                                : QStringLiteral("ledger-%1-v2.sqlite").arg(transactions);
    LedgerShape shape;
    shape.transactions = transactions;
    return generatedLedger(name, shape);
}

QString BenchSupport::ledgerWithoutSchedulesPath()
{
    static const QString path = generatedLedger(QStringLiteral("ledger-100k-without-schedules-v1.sqlite"),
                                                LedgerShape::withoutSchedules());
    return path;
}

std::string BenchSupport::openFailure(Context& context, const QString& path)
{
    StoreError error;
    if (context.open(path, &error))
        return {};
    // Joins the two parts as "message (detail)", without the brackets when there is no detail.
    return (error.message + (error.detail.isEmpty() ? QString() : QStringLiteral(" (") + error.detail + QLatin1Char(')')))
        .toStdString();
}

namespace {

// A figure in kB of this process's status ("VmRSS:"), in bytes.
qint64 statusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

} // namespace

qint64 BenchSupport::residentBytes()
{
    return statusBytes("VmRSS:");
}

qint64 BenchSupport::residentFileBytes()
{
    return statusBytes("RssFile:");
}

// This mark does not fall when memory is freed, so the peak of one task alone needs a fresh
// process.
qint64 BenchSupport::peakResidentBytes()
{
    return statusBytes("VmHWM:");
}

namespace {

// The environment of this process with `extra` entries added or replacing
// those of the same name.
std::vector<QByteArray> childEnvironment(const QStringList& extra)
{
    std::vector<QByteArray> entries;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        // The name keeps its "=", so an extra "TZ=..." replaces TZ but not TZDIR.
        const QByteArray name = entry.left(entry.indexOf('=') + 1);
        const bool replaced = std::any_of(extra.begin(), extra.end(),
                                          [&](const QString& x) { return x.toUtf8().startsWith(name); });
        if (!replaced)
            entries.push_back(entry);
    }
    for (const QString& x : extra)
        entries.push_back(x.toUtf8());
    return entries;
}

// Builds the null-terminated array that posix_spawn expects. The pointers lead into the strings'
// own buffers, so `strings` must outlive the list and stay unchanged.
std::vector<char*> pointers(std::vector<QByteArray>& strings)
{
    std::vector<char*> list;
    for (QByteArray& s : strings)
        list.push_back(s.data());
    list.push_back(nullptr);
    return list;
}

} // namespace

BenchSupport::ChildRun BenchSupport::runChild(const QString& program, const QStringList& arguments,
                                              const QStringList& environment, const QString& marker)
{
    ChildRun run;
    std::vector<QByteArray> argv{program.toUtf8()};
    for (const QString& a : arguments)
        argv.push_back(a.toUtf8());
    std::vector<QByteArray> envp = childEnvironment(environment);
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> envPointers = pointers(envp);

    int out[2];
    // Close-on-exec keeps the pipe's two original ends out of the child; the copy made on its
    // standard output does not carry the flag.
    if (pipe2(out, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // Taken before the spawn, so creating the process counts in the time.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its writing end, or the reads below would never see the end of the
    // output.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }

    QByteArray received;
    const QByteArray wanted = marker.toUtf8();
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, n);
        // Searches all that has come so far, because the marker may be split over two reads. It
        // counts only once a newline follows it.
        const qsizetype at = received.indexOf(wanted);
        if (at >= 0 && received.indexOf('\n', at) >= 0) {
            run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            run.ok = true;
            break;
        }
    }
    // What is read here is thrown away, so `output` ends with the block that completed the marker
    // line.
    while (read(out[0], buffer, sizeof buffer) > 0) {
    } // let the child finish writing
    close(out[0]);

    int status = 0;
    waitpid(pid, &status, 0);
    // Success needs both the marker and a normal exit with code 0; a child that fails after the
    // marker still leaves its time in `milliseconds`.
    run.ok = run.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.output = QString::fromUtf8(received);
    return run;
}

// Works on its own copy, so sorting leaves the caller's list alone. 3, 1, 2 gives 2; 4, 1, 3, 2
// gives (2 + 3) / 2 = 2.5; an empty list gives 0.
double BenchSupport::median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
