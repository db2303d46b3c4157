#pragma once

#include <QDateTime>

#include <functional>

#include "kit/MailComposer.h"

// Hands a message to the desktop's mail program through xdg-email: the
// attachments are written to a folder of their own under the system's
// temporary folder (the mail program reads them after we have returned, so
// they stay), and the program is started with an argument list, no shell.
// Without xdg-email, or when it cannot be started, the message is written as
// an .eml file (RFC 5322, MIME) into the save folder, and an alert says where.
//
// xdg-email takes a plain-text body: an HTML body goes as its text.
class DesktopMailComposer : public MailComposer
{
public:
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
    using NowFunction = std::function<QDateTime()>;

    // `mailProgram` empty: no mail program, every message is saved.
    DesktopMailComposer(const QString& saveFolder, NowFunction now,
                        const QString& mailProgram = xdgEmail(), Launcher launch = startDetached);

    bool canSendMail() const override;
    MailComposeOutcome send(const MailMessage& message) override;

    // The path of xdg-email, or empty when it is not installed.
    static QString xdgEmail();
    static bool startDetached(const QString& program, const QStringList& arguments);

    // What xdg-email is given for a message whose attachments lie at `attachmentPaths`.
    static QStringList xdgEmailArguments(const MailMessage& message, const QStringList& attachmentPaths);
    // The message as an RFC 5322 text with CR LF line ends, dated `date`.
    static QByteArray emlText(const MailMessage& message, const QDateTime& date);

private:
    MailComposeOutcome handToMailProgram(const MailMessage& message);
    MailComposeOutcome saveAsFile(const MailMessage& message);

    QString m_saveFolder;
    NowFunction m_now;
    QString m_mailProgram;
    Launcher m_launch;
};
