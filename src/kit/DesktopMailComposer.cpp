#include "kit/DesktopMailComposer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QUrl>


#include "kit/EndedRunFiles.h"
#include "kit/PromptPresenter.h"

namespace {

// base64 cannot hold "_", so no encoded part can hold this boundary.
const QByteArray kBoundary = "=_Zentrova_part";

// xdg-email takes the body as one argument, and the system refuses an
// argument longer than this (MAX_ARG_STRLEN, its closing zero included).
constexpr qsizetype kLongestArgument = 128 * 1024 - 1;
const QString kTooLongForAMailProgram = QStringLiteral("the message is too long to hand to a mail program");

// Writes an .eml text to a device. The first failure stops it and keeps its
// reason; what is written after that is left out.
class EmlWriter
{
public:
    explicit EmlWriter(QIODevice& out)
        : m_out(out)
    {
    }

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

    void line(const QByteArray& text) { write(text + "\r\n"); }

    // What `in` holds, in base64 lines of 76 characters (RFC 2045), read a
    // piece at a time. A piece is a whole number of lines (57 bytes make
    // one), so that no line is cut where one piece ends.
    void base64(QIODevice& in)
    {
        if (!m_ok)
            return;
        if (!in.isOpen())
            return fail(in);
        constexpr qsizetype kLineBytes = 57;
        constexpr qsizetype kLineLength = 76;
        constexpr qsizetype kPiece = kLineBytes * 16 * 1024; // about 0.9 MB
        QByteArray piece(kPiece, Qt::Uninitialized);
        QByteArray lines;
        lines.reserve(kPiece / kLineBytes * (kLineLength + 2));
        qint64 filled = kPiece;
        while (m_ok && filled == kPiece) {
            filled = 0;
            for (qint64 read = 1; read > 0 && filled < kPiece; filled += read) {
                read = in.read(piece.data() + filled, kPiece - filled);
                if (read < 0)
                    return fail(in);
            }
            const QByteArray encoded = QByteArray::fromRawData(piece.constData(), filled).toBase64();
            lines.resize(0);
            for (qsizetype at = 0; at < encoded.size(); at += kLineLength) {
                lines += QByteArrayView(encoded).sliced(at, qMin(kLineLength, encoded.size() - at));
                lines += "\r\n";
            }
            write(lines);
        }
    }

private:
    // A write that stops short (the disk filled up) is tried again for the
    // rest, which then fails with the reason.
    void write(QByteArrayView bytes)
    {
        while (m_ok && !bytes.isEmpty()) {
            const qint64 written = m_out.write(bytes.data(), bytes.size());
            if (written <= 0)
                return fail(m_out);
            bytes = bytes.sliced(written);
        }
    }

    void fail(const QIODevice& device)
    {
        m_ok = false;
        m_error = device.errorString();
    }

    QIODevice& m_out;
    bool m_ok = true;
    QString m_error;
};

bool isPlainHeaderText(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// A header value as it stands when plain ASCII, otherwise as UTF-8 encoded
// words (RFC 2047) folded onto continuation lines; a line break in the text
// can never start a header of its own.
QByteArray headerText(const QString& text)
{
    if (isPlainHeaderText(text))
        return text.toLatin1();
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, length).toUtf8();
        if (chunk.size() + bytes.size() > 45) {
            words.append(chunk);
            chunk.clear();
        }
        chunk += bytes;
        i += length - 1;
    }
    words.append(chunk);
    QByteArray value;
    for (const QByteArray& word : words) {
        if (!value.isEmpty())
            value += "\r\n ";
        value += "=?UTF-8?B?" + word.toBase64() + "?=";
    }
    return value;
}

// "Sun, 13 Dec 2026 09:15:00 +0100"
QByteArray rfc5322Date(const QDateTime& date)
{
    const int offset = date.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (QLocale::c().toString(date, QStringLiteral("ddd, d MMM yyyy HH:mm:ss ")) + zone).toLatin1();
}

QByteArray mimeTypeOf(const MailAttachment& attachment)
{
    static const QRegularExpression typeAndSubtype(QStringLiteral("^[A-Za-z0-9!#$&^_.+-]+/[A-Za-z0-9!#$&^_.+-]+$"));
    return typeAndSubtype.match(attachment.mimeType).hasMatch() ? attachment.mimeType.toLatin1()
                                                                 : QByteArray("application/octet-stream");
}

QString plainBody(const MailMessage& message)
{
    if (!message.bodyIsHTML)
        return QString::fromUtf8(message.body);
    QString text = QTextDocumentFragment::fromHtml(QString::fromUtf8(message.body)).toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

QStringList usableRecipients(const QStringList& recipients)
{
    QStringList usable;
    for (const QString& recipient : recipients) {
        if (!recipient.isEmpty() && !recipient.startsWith(QLatin1Char('-')) && isPlainHeaderText(recipient))
            usable.append(recipient);
    }
    return usable;
}

// What xdg-email is given for a message whose plain body is `body` and whose
// attachments lie at `attachmentPaths`.
QStringList xdgEmailArguments(const MailMessage& message, const QString& body, const QStringList& attachmentPaths)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject};
    if (!body.isEmpty())
        arguments << QStringLiteral("--body") << body;
    for (const QString& path : attachmentPaths)
        arguments << QStringLiteral("--attach") << path;
    return arguments + usableRecipients(message.toRecipients);
}

// The message as an RFC 5322 text with CR LF line ends written to `out`, its
// body and attachments a piece at a time; false when a write or a read
// failed, with the reason in `error`.
bool writeEml(const MailMessage& message, const QDateTime& date, QIODevice& out, QString* error)
{
    EmlWriter eml(out);
    eml.line("Date: " + rfc5322Date(date));
    eml.line("Subject: " + headerText(message.subject));
    const QStringList recipients = usableRecipients(message.toRecipients);
    if (!recipients.isEmpty())
        eml.line("To: " + recipients.join(QStringLiteral(", ")).toLatin1());
    eml.line("X-Unsent: 1"); // mail programs open it as a message to send
    eml.line("MIME-Version: 1.0");
    eml.line("Content-Type: multipart/mixed; boundary=\"" + kBoundary + "\"");
    eml.line(QByteArray());

    eml.line("--" + kBoundary);
    eml.line(QByteArray("Content-Type: ") + (message.bodyIsHTML ? "text/html" : "text/plain") + "; charset=UTF-8");
    eml.line("Content-Transfer-Encoding: base64");
    eml.line(QByteArray());
    eml.base64(*message.openBody());

    for (const MailAttachment& attachment : message.attachments) {
        // The name as RFC 2231 writes any text: UTF-8, percent-encoded.
        const QByteArray name =
            "UTF-8''" + QUrl::toPercentEncoding(MailComposer::safeAttachmentName(attachment.fileName));
        eml.line("--" + kBoundary);
        eml.line("Content-Type: " + mimeTypeOf(attachment) + "; name*=" + name);
        eml.line("Content-Disposition: attachment; filename*=" + name);
        eml.line("Content-Transfer-Encoding: base64");
        eml.line(QByteArray());
        QBuffer data;
        data.setData(attachment.data);
        data.open(QIODevice::ReadOnly);
        eml.base64(data);
    }
    eml.line("--" + kBoundary + "--");
    if (!eml.ok() && error)
        *error = eml.error();
    return eml.ok();
}

} // namespace

DesktopMailComposer::DesktopMailComposer(const QString& saveFolder, NowFunction now, const QString& mailProgram,
                                         Launcher launch)
    : m_saveFolder(saveFolder)
    , m_now(std::move(now))
    , m_mailProgram(mailProgram)
    , m_launch(std::move(launch))
{
}

QString DesktopMailComposer::xdgEmail()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

bool DesktopMailComposer::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DesktopMailComposer::canSendMail() const
{
    return !m_mailProgram.isEmpty() || !m_saveFolder.isEmpty();
}

MailComposeOutcome DesktopMailComposer::send(const MailMessage& message)
{
    QString why = QStringLiteral("No mail program could be opened");
    if (!m_mailProgram.isEmpty()) {
        const MailComposeOutcome handed = handToMailProgram(message);
        if (handed.result == MailComposeResult::Sent)
            return handed;
        if (handed.detail == kTooLongForAMailProgram)
            why = QStringLiteral("The message is too long to hand to the mail program");
    }
    const MailComposeOutcome saved = saveAsFile(message);
    const QString text = saved.result == MailComposeResult::Saved
        ? QStringLiteral("%1, so the message was saved as\n%2\nOpen it with your mail program to send it.")
              .arg(why, saved.detail)
        : QStringLiteral("The message could not be handed to a mail program or saved: %1").arg(saved.detail);
    PromptPresenter::alert(QStringLiteral("Mail"), text, nullptr, QStringLiteral("OK"));
    return saved;
}

MailComposeOutcome DesktopMailComposer::handToMailProgram(const MailMessage& message)
{
    // A body kept in a file is too long for an argument (a whole ledger's
    // table): it is not even converted to find out.
    const QString body = message.bodyFile ? QString() : plainBody(message);
    if (message.bodyFile || body.toUtf8().size() > kLongestArgument)
        return {MailComposeResult::Failed, kTooLongForAMailProgram};
    // Each attachment in a numbered folder of its own, so that two of the
    // same name both arrive.
    QTemporaryDir folder(QDir::temp().filePath(handOffFolderPrefix(QCoreApplication::applicationPid())
                                               + QStringLiteral("XXXXXX")));
    if (!folder.isValid())
        return {MailComposeResult::Failed, folder.errorString()};
    QStringList paths;
    for (qsizetype i = 0; i < message.attachments.size(); ++i) {
        const MailAttachment& attachment = message.attachments.at(i);
        const QString sub = QString::number(i + 1);
        QFile file(QDir(folder.path()).filePath(sub + QLatin1Char('/') + safeAttachmentName(attachment.fileName)));
        if (!QDir(folder.path()).mkdir(sub) || !file.open(QIODevice::WriteOnly)
            || file.write(attachment.data) != attachment.data.size() || !file.flush())
            return {MailComposeResult::Failed, file.errorString()};
        paths.append(file.fileName());
    }
    if (!m_launch(m_mailProgram, xdgEmailArguments(message, body, paths)))
        return {MailComposeResult::Failed, QStringLiteral("%1 could not be started").arg(m_mailProgram)};
    // The mail program reads the files later, maybe only when the message is
    // sent: they stay for the rest of this run, and the next launch removes them.
    folder.setAutoRemove(false);
    return {MailComposeResult::Sent, QString()};
}

QString DesktopMailComposer::handOffFolderPrefix(qint64 pid)
{
    return EndedRunFiles::prefix(QStringLiteral("zentrova-mail-"), pid);
}

int DesktopMailComposer::removeHandOffsOfEndedRuns(const QString& tempFolder)
{
    return EndedRunFiles::remove(tempFolder, QDir::Dirs, QStringLiteral("zentrova-mail-"));
}

MailComposeOutcome DesktopMailComposer::saveAsFile(const MailMessage& message)
{
    if (m_saveFolder.isEmpty() || !QDir().mkpath(m_saveFolder))
        return {MailComposeResult::Failed, QStringLiteral("there is no folder to save it in")};
    const QDateTime now = m_now();
    const QDir folder(m_saveFolder);
    const QString stem = QStringLiteral("Zentrova Mail ") + now.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString path = folder.filePath(stem + QStringLiteral(".eml"));
    for (int n = 2; QFile::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1 (%2).eml").arg(stem).arg(n));
    QSaveFile file(path);
    // Unbuffered: each piece goes to the disk as it is written, so that a
    // full disk fails that write, with its reason; a commit whose last flush
    // failed would put the cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {MailComposeResult::Failed, file.errorString()};
    QString error;
    if (!writeEml(message, now, file, &error))
        return {MailComposeResult::Failed, error};
    if (!file.commit())
        return {MailComposeResult::Failed, file.errorString()};
    return {MailComposeResult::Saved, QDir::toNativeSeparators(path)};
}

QByteArray DesktopMailComposer::emlText(const MailMessage& message, const QDateTime& date)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writeEml(message, date, out, nullptr);
    return out.data();
}
