#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;
class QIODevice;

// One file a mail carries.
struct MailAttachment
{
    QByteArray data;
    QString mimeType; // "text/csv"; a type without a subtype is sent as application/octet-stream
    QString fileName;
};

// A message as the user's mail program should open it; the user addresses
// and sends it there.
struct MailMessage
{
    QString subject;
    QStringList toRecipients;
    // The body in UTF-8, held whole when it is small (a report's or a
    // feedback mail's few lines)...
    QByteArray body;
    // ...or, when it is too large to hold (a whole ledger's HTML table, tens
    // of megabytes), in this file instead, `body` left empty. The message's
    // copies share it; a temporary file goes with the last of them.
    std::shared_ptr<QFile> bodyFile;
    bool bodyIsHTML = false;
    QList<MailAttachment> attachments;

    qint64 bodySize() const;
    // The body from its start, to be read a piece at a time: open, or with
    // the reason it could not be opened in its errorString().
    std::unique_ptr<QIODevice> openBody() const;
    // The whole body at once, for a small one (and for tests); empty when
    // its file cannot be read.
    QByteArray wholeBody() const;
};

// How handing a message on went.
enum class MailComposeResult {
    Sent,   // handed to the desktop's mail program
    Saved,  // written as an .eml file; the detail is its path
    Failed, // neither; the detail says why
};

struct MailComposeOutcome
{
    MailComposeResult result = MailComposeResult::Failed;
    QString detail;
};

// Where screens hand a mail. The program's is DesktopMailComposer; tests put
// a fake in its place.
//
//   MailMessage mail;
//   mail.subject = "Transaction Data";
//   mail.attachments.append({csvBytes, "text/csv", "Zentrova_data_20261213.csv"});
//   if (composer.canSendMail())
//       composer.send(mail);
class MailComposer
{
public:
    virtual ~MailComposer() = default;

    // Whether a message can go anywhere at all.
    virtual bool canSendMail() const = 0;
    virtual MailComposeOutcome send(const MailMessage& message) = 0;

    // The name as a plain file name: path separators and control characters
    // left out, and never empty, "." or "..".
    static QString safeAttachmentName(const QString& name);
};
