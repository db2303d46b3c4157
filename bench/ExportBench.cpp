// The e-mail export of the whole 100,000-transaction ledger in each format:
// the selection, the text, the working files written and read back, and the
// mail put together. Each should stay under a second.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchSupport.h"
#include "model/ZentrovaModel.h"
#include "screens/Session.h"
#include "services/ZVNormalClass.h"
#include "settings/EmailExportForm.h"
#include "store/Context.h"

static void BM_ExportWholeLedger(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (!context.open(BenchSupport::ledgerPath())) {
        state.SkipWithError("cannot open the ledger");
        return;
    }
    QTemporaryDir documents;
    ZVNormalClass zvnc;
    Session session;
    session.context = &context;
    session.zvnc = &zvnc;
    session.documentsPath = documents.path();
    EmailExportForm form(session);
    form.getDataSouce();
    form.startDate = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    form.endDate = QDateTime(QDate(2200, 12, 31), QTime(23, 59, 59));
    const int format = int(state.range(0));
    qint64 bytes = 0;
    for (auto _ : state) {
        QString error;
        const std::optional<MailMessage> mail = form.mail(format, &error);
        if (!mail) {
            state.SkipWithError("the export failed");
            return;
        }
        bytes = mail->body.size();
        for (const MailAttachment& attachment : mail->attachments)
            bytes += attachment.data.size();
    }
    state.counters["transactions"] = double(form.transactions(nullptr).size());
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ExportWholeLedger)
    ->Arg(EmailExportForm::Csv)
    ->Arg(EmailExportForm::Html)
    ->Arg(EmailExportForm::Qif)
    ->ArgName("format")
    ->Unit(benchmark::kMillisecond);
