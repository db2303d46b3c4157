#include "BenchSupport.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include "LedgerGenerator.h"

QString BenchSupport::ledgerPath()
{
    static const QString path = [] {
        const QString dir = QDir::temp().filePath(QStringLiteral("zentrova-bench"));
        QDir().mkpath(dir);
        const QString file = QDir(dir).filePath(QStringLiteral("ledger-100k-v1.sqlite"));
        if (!LedgerGenerator().ensureStoreFile(file)) {
            std::fprintf(stderr, "cannot create the benchmark ledger at %s\n", qPrintable(file));
            std::exit(1);
        }
        return file;
    }();
    return path;
}

qint64 BenchSupport::residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
