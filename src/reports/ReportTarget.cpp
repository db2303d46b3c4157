/*
 * Draws a report into its kind's file in the documents folder and returns the outcome as a value,
 * with the wording for a failed write.
 */
#include "reports/ReportTarget.h"

#include <QDir>
#include <QFileInfo>

QString ReportTarget::pathOf(ReportKind kind) const
{
    return QDir(documentsFolder).filePath(ReportKinds::info(kind).fileName);
}

QString ReportOutput::failureMessage() const
{
    const QString reason = failure.isEmpty() ? QStringLiteral("unknown error") : failure;
    return QStringLiteral("The report could not be written to %1: %2.").arg(QFileInfo(path).fileName(), reason);
}

ReportOutput ReportTarget::draw(ReportKind kind, const QString& rangeText,
                                const std::function<void(ReportPage&)>& body) const
{
    ReportOutput output;
    output.path = pathOf(kind);
    ReportPage page(output.path, images);
    // A page that did not open returns here, so `body` is not called and the page count stays 0.
    if (!page.isOpen()) {
        output.failure = page.failure();
        return output;
    }
    page.drawHead(kind, textSize(), rangeText);
    body(page);
    output.pageCount = page.pageCount();
    output.written = page.finish();
    // Read after finish(), so a failure while finishing is included.
    output.failure = page.failure();
    return output;
}
