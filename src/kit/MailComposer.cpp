#include "kit/MailComposer.h"

#include <QBuffer>
#include <QFile>

namespace {

// Characters that steer how a name is read rather than spell it: line and
// other controls, and the invisible format marks (a right-to-left override
// can make "gpj.exe" read "exe.jpg").
bool steers(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString MailComposer::safeAttachmentName(const QString& name)
{
    QString safe;
    safe.reserve(name.size());
    for (QChar c : name) {
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && !steers(c))
            safe.append(c);
    }
    safe = safe.trimmed();
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QStringLiteral("attachment");
    return safe;
}

qint64 MailMessage::bodySize() const
{
    return bodyFile ? bodyFile->size() : body.size();
}

std::unique_ptr<QIODevice> MailMessage::openBody() const
{
    if (!bodyFile) {
        auto bytes = std::make_unique<QBuffer>();
        bytes->setData(body);
        bytes->open(QIODevice::ReadOnly);
        return bytes;
    }
    // A reader of its own: the copies of the message may each be read.
    auto file = std::make_unique<QFile>(bodyFile->fileName());
    file->open(QIODevice::ReadOnly);
    return file;
}

QByteArray MailMessage::wholeBody() const
{
    if (!bodyFile)
        return body;
    const std::unique_ptr<QIODevice> in = openBody();
    return in->readAll();
}
