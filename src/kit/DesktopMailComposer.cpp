#include "kit/DesktopMailComposer.h"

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

#include <cerrno>
#include <limits>
#include <signal.h>

#include "kit/PromptPresenter.h"

namespace {

// base64 cannot hold "_", so no encoded part can hold this boundary.
const QByteArray kBoundary = "=_Zentrova_part";

void appendLine(QByteArray& out, const QByteArray& line)
{
    out += line;
    out += "\r\n";
}

// Base64 in lines of 76 characters (RFC 2045).
void appendBase64(QByteArray& out, const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        appendLine(out, encoded.mid(at, 76));
}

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
    if (!m_mailProgram.isEmpty()) {
        const MailComposeOutcome handed = handToMailProgram(message);
        if (handed.result == MailComposeResult::Sent)
            return handed;
    }
    const MailComposeOutcome saved = saveAsFile(message);
    const QString text = saved.result == MailComposeResult::Saved
        ? QStringLiteral("No mail program could be opened, so the message was saved as\n%1\nOpen it with your mail program to send it.")
              .arg(saved.detail)
        : QStringLiteral("The message could not be handed to a mail program or saved: %1").arg(saved.detail);
    PromptPresenter::alert(QStringLiteral("Mail"), text, nullptr, QStringLiteral("OK"));
    return saved;
}

MailComposeOutcome DesktopMailComposer::handToMailProgram(const MailMessage& message)
{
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
    if (!m_launch(m_mailProgram, xdgEmailArguments(message, paths)))
        return {MailComposeResult::Failed, QStringLiteral("%1 could not be started").arg(m_mailProgram)};
    // The mail program reads the files later, maybe only when the message is
    // sent: they stay for the rest of this run, and the next launch removes them.
    folder.setAutoRemove(false);
    return {MailComposeResult::Sent, QString()};
}

QString DesktopMailComposer::handOffFolderPrefix(qint64 pid)
{
    return QStringLiteral("zentrova-mail-%1-").arg(pid);
}

int DesktopMailComposer::removeHandOffsOfEndedRuns(const QString& tempFolder)
{
    static const QRegularExpression handOff(QStringLiteral("^zentrova-mail-(?:(\\d+)-)?[^-]+$"));
    const QDir temp(tempFolder);
    int removed = 0;
    for (const QString& name : temp.entryList({QStringLiteral("zentrova-mail-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = handOff.match(name);
        if (!match.hasMatch())
            continue;
        // A folder without the number of its program comes from before the
        // number was written: its run is over too.
        const bool numbered = match.hasCaptured(1);
        if (numbered && isRunning(match.captured(1).toLongLong()))
            continue;
        if (QDir(temp.filePath(name)).removeRecursively())
            ++removed;
    }
    return removed;
}

bool DesktopMailComposer::isRunning(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only asks whether the process is there; EPERM: there, and someone else's.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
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
    if (!file.open(QIODevice::WriteOnly))
        return {MailComposeResult::Failed, file.errorString()};
    file.write(emlText(message, now));
    if (!file.commit())
        return {MailComposeResult::Failed, file.errorString()};
    return {MailComposeResult::Saved, QDir::toNativeSeparators(path)};
}

QStringList DesktopMailComposer::xdgEmailArguments(const MailMessage& message, const QStringList& attachmentPaths)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject};
    const QString body = plainBody(message);
    if (!body.isEmpty())
        arguments << QStringLiteral("--body") << body;
    for (const QString& path : attachmentPaths)
        arguments << QStringLiteral("--attach") << path;
    return arguments + usableRecipients(message.toRecipients);
}

QByteArray DesktopMailComposer::emlText(const MailMessage& message, const QDateTime& date)
{
    QByteArray out;
    appendLine(out, "Date: " + rfc5322Date(date));
    appendLine(out, "Subject: " + headerText(message.subject));
    const QStringList recipients = usableRecipients(message.toRecipients);
    if (!recipients.isEmpty())
        appendLine(out, "To: " + recipients.join(QStringLiteral(", ")).toLatin1());
    appendLine(out, "X-Unsent: 1"); // mail programs open it as a message to send
    appendLine(out, "MIME-Version: 1.0");
    appendLine(out, "Content-Type: multipart/mixed; boundary=\"" + kBoundary + "\"");
    appendLine(out, QByteArray());

    appendLine(out, "--" + kBoundary);
    appendLine(out, QByteArray("Content-Type: ") + (message.bodyIsHTML ? "text/html" : "text/plain") + "; charset=UTF-8");
    appendLine(out, "Content-Transfer-Encoding: base64");
    appendLine(out, QByteArray());
    appendBase64(out, message.body);

    for (const MailAttachment& attachment : message.attachments) {
        // The name as RFC 2231 writes any text: UTF-8, percent-encoded.
        const QByteArray name = "UTF-8''" + QUrl::toPercentEncoding(safeAttachmentName(attachment.fileName));
        appendLine(out, "--" + kBoundary);
        appendLine(out, "Content-Type: " + mimeTypeOf(attachment) + "; name*=" + name);
        appendLine(out, "Content-Disposition: attachment; filename*=" + name);
        appendLine(out, "Content-Transfer-Encoding: base64");
        appendLine(out, QByteArray());
        appendBase64(out, attachment.data);
    }
    appendLine(out, "--" + kBoundary + "--");
    return out;
}
