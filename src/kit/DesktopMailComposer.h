#pragma once

#include <QDateTime>

#include <functional>

#include "kit/MailComposer.h"

// Hands a message to the desktop's mail program through xdg-email: the
// attachments are written to a folder of their own under the system's
// temporary folder, "zentrova-mail-<process id>-XXXXXX", and the program is
// started with an argument list, no shell. xdg-email returns before the mail
// program has read the files (some read them only when the message is sent),
// so the folder stays while this run lasts; each launch removes the folders
// of runs that have ended (removeHandOffsOfEndedRuns).
// Without xdg-email, or when it cannot be started, the message is written as
// an .eml file (RFC 5322, MIME) into the save folder, and an alert says where.
//
// xdg-email takes a plain-text body: an HTML body goes as its text. A body
// too long for one command-line argument (128 KiB), and any body kept in a
// file, is not offered to it: the message is saved instead.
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

    // Removes the hand-off folders in `tempFolder` whose program no longer
    // runs; returns how many went.
    static int removeHandOffsOfEndedRuns(const QString& tempFolder);
    // "zentrova-mail-<pid>-": the start of a hand-off folder's name.
    static QString handOffFolderPrefix(qint64 pid);

    // The message as an RFC 5322 text with CR LF line ends, dated `date`;
    // saveAsFile writes the same text a piece at a time.
    static QByteArray emlText(const MailMessage& message, const QDateTime& date);

private:
    MailComposeOutcome handToMailProgram(const MailMessage& message);
    MailComposeOutcome saveAsFile(const MailMessage& message);

    QString m_saveFolder;
    NowFunction m_now;
    QString m_mailProgram;
    Launcher m_launch;
};
