// The e-mail export of the whole 100,000-transaction ledger in each format:
// the selection, the text, the working files written and read back (the HTML
// body's file written), and the mail put together. Each should stay under a second; and the peak memory of
// each, from a fresh process, under its target.
#include "ExportBench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

#include "BenchSupport.h"
#include "model/ZentrovaModel.h"
#include "screens/Session.h"
#include "services/ZVNormalClass.h"
#include "settings/EmailExportForm.h"
#include "store/Context.h"

namespace {

// The export form of a session on an opened ledger, set to the whole ledger.
struct WholeLedgerExport
{
    QTemporaryDir documents;
    ZVNormalClass zvnc;
    Session session;
    EmailExportForm form{session};

    explicit WholeLedgerExport(Context& context)
    {
        session.context = &context;
        session.zvnc = &zvnc;
        session.documentsPath = documents.path();
        form.getDataSouce();
        form.startDate = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        form.endDate = QDateTime(QDate(2200, 12, 31), QTime(23, 59, 59));
    }

    // The bytes of the mail of `format`; -1 when the export failed.
    qint64 mailBytes(int format)
    {
        QString error;
        const std::optional<MailMessage> mail = form.mail(format, &error);
        if (!mail)
            return -1;
        qint64 bytes = mail->bodySize();
        for (const MailAttachment& attachment : mail->attachments)
            bytes += attachment.data.size();
        return bytes;
    }
};

} // namespace

static void BM_ExportWholeLedger(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (!context.open(BenchSupport::ledgerPath())) {
        state.SkipWithError("cannot open the ledger");
        return;
    }
    WholeLedgerExport exporting(context);
    const int format = int(state.range(0));
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = exporting.mailBytes(format);
        if (bytes < 0) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.counters["transactions"] = double(exporting.form.transactions(nullptr).size());
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ExportWholeLedger)
    ->Arg(EmailExportForm::Csv)
    ->Arg(EmailExportForm::Html)
    ->Arg(EmailExportForm::Qif)
    ->ArgName("format")
    ->Unit(benchmark::kMillisecond);

int measureExportInThisProcess(int format, const char* path)
{
    Context context(ZentrovaModel::shared());
    if (!context.open(QString::fromUtf8(path)))
        return 1;
    WholeLedgerExport exporting(context);
    if (exporting.mailBytes(format) < 0)
        return 1;
    std::printf("exported, peak %.1f MB\n", double(BenchSupport::peakResidentBytes()) / (1024.0 * 1024.0));
    return 0;
}

// The peak resident memory (VmHWM) of a process that opens the ledger and
// exports all of it once, in each format: what a user's program reaches when
// it mails the whole ledger. The ledger alone takes most of the CSV and QIF
// figures; the rest is the export.
static void BM_ExportPeakInAFreshProcess(benchmark::State& state)
{
    const std::map<std::string, int> formats{
        {"csv", EmailExportForm::Csv}, {"html", EmailExportForm::Html}, {"qif", EmailExportForm::Qif}};
    std::map<std::string, QList<double>> megabytes;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            for (const auto& [name, format] : formats) {
                const BenchSupport::ChildRun run = BenchSupport::runChild(
                    QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--measure-export"), QString::number(format), BenchSupport::ledgerPath()}, {},
                    QStringLiteral("exported"));
                if (!run.ok) {
                    state.SkipWithError("the export failed in a child process");
                    return;
                }
                megabytes[name] << run.output.section(QLatin1String("peak "), 1).section(QLatin1Char(' '), 0, 0).toDouble();
            }
        }
    }
    for (const auto& [name, values] : megabytes)
        state.counters[name + "_MB"] = BenchSupport::median(values);
}
BENCHMARK(BM_ExportPeakInAFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(1);
