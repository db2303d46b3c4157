/*
 * Turns the build's two addresses into a feedback mail and a review link. Both actions check their
 * address first and return false without doing anything when it is unusable; true means that the
 * request was handed on, not that a mail arrived or a page opened.
 */
#include "settings/SupportLinks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSysInfo>

#include "kit/MailComposer.h"

#ifndef ZENTROVA_FEEDBACK_ADDRESS
#define ZENTROVA_FEEDBACK_ADDRESS ""
#endif
#ifndef ZENTROVA_REVIEW_ADDRESS
#define ZENTROVA_REVIEW_ADDRESS ""
#endif

namespace {

// Only a web page: a build setting never opens a file or starts a program.
QUrl webAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    return web && url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

} // namespace

SupportLinks SupportLinks::built()
{
    return {QStringLiteral(ZENTROVA_FEEDBACK_ADDRESS).trimmed(), webAddress(QStringLiteral(ZENTROVA_REVIEW_ADDRESS))};
}

QString SupportLinks::appVersion()
{
    return QCoreApplication::applicationVersion();
}

MailMessage SupportLinks::feedbackMail() const
{
    MailMessage mail;
    mail.subject = QStringLiteral("Zentrova Feedback");
    mail.toRecipients = {feedbackAddress};
    // The three values are filled in by one arg() call, so a "%1" inside a value is not replaced
    // in turn.
    mail.body = QStringLiteral("<html><body>App: %1 OS: %2 DEVICE: %3 <br/> Feedback here:</body></html>")
                    .arg(appVersion(), QSysInfo::prettyProductName(),
                         QStringLiteral("Desktop (%1)").arg(QSysInfo::currentCpuArchitecture()))
                    .toUtf8();
    mail.bodyIsHTML = true;
    return mail;
}

bool SupportLinks::sendFeedback(MailComposer& composer) const
{
    if (feedbackAddress.isEmpty() || !composer.canSendMail())
        return false;
    composer.send(feedbackMail());
    return true;
}

bool SupportLinks::openReviewPage() const
{
    // Checked again because reviewAddress is a public field that can be set without going through
    // built().
    const QUrl page = webAddress(reviewAddress.toString());
    if (page.isEmpty())
        return false;
    QDesktopServices::openUrl(page);
    return true;
}
