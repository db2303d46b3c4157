#pragma once

#include <QString>

#include <functional>

#include "reports/ReportKind.h"
#include "reports/ReportPage.h"

class ZVNormalClass;

// What a drawing left: the file, its page count, and whether it was written
// (when not, why, as the system put it).
struct ReportOutput
{
    QString path;
    int pageCount = 0;
    bool written = false;
    QString failure;

    // The alert of a report that could not be written: its title and message.
    static QString failureTitle() { return QStringLiteral("Report Not Written"); }
    QString failureMessage() const;
};

// Where and for which device a report is drawn: the documents folder that
// receives the kind's file, the money text of the session, and the art
// catalogue for images other than the reports' own.
struct ReportTarget
{
    QString documentsFolder;
    ReportDevice device = ReportDevice::Phone;
    const ZVNormalClass* zvnc = nullptr;
    ReportPage::ImageSource images;

    QString pathOf(ReportKind kind) const;
    // Draws a report of `kind` into its file: the head of page 1 (with
    // `rangeText` where the kind has a range line, ReportPage::drawHead),
    // then `body` below it. Nothing is drawn when the file cannot be opened.
    ReportOutput draw(ReportKind kind, const QString& rangeText, const std::function<void(ReportPage&)>& body) const;
    // 12 on the phone, 14 on the tablet: the header and most body text.
    int textSize() const { return device == ReportDevice::Tablet ? 14 : 12; }
    bool isTablet() const { return device == ReportDevice::Tablet; }
};
