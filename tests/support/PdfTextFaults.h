#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

// What is wrong with the words of a written PDF as poppler places them, one
// line each: two words drawn over each other, and a word that runs off its
// page.
inline QStringList pdfTextFaults(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {QStringLiteral("%1 cannot be read: %2").arg(path, QString::fromLocal8Bit(pdftotext.readAllStandardError()))};
    static const QRegularExpression pageTag(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordTag(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QStringList faults;
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QStringLiteral("</page>"));
    for (int page = 0; page < pages.size(); ++page) {
        const QRegularExpressionMatch size = pageTag.match(pages.at(page));
        if (!size.hasMatch())
            continue;
        const QRectF sheet(0, 0, size.captured(1).toDouble(), size.captured(2).toDouble());
        QList<std::pair<QString, QRectF>> words;
        for (const QRegularExpressionMatch& m : wordTag.globalMatch(pages.at(page)))
            words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        for (int i = 0; i < words.size(); ++i) {
            const auto& [text, box] = words.at(i);
            if (!sheet.contains(box))
                faults.append(QStringLiteral("page %1: \"%2\" runs off the page").arg(page + 1).arg(text));
            for (int j = i + 1; j < words.size(); ++j) {
                const QRectF both = box & words.at(j).second;
                if (both.width() > 0.5 && both.height() > 0.5 * std::min(box.height(), words.at(j).second.height()))
                    faults.append(QStringLiteral("page %1: \"%2\" is drawn over \"%3\"")
                                      .arg(page + 1)
                                      .arg(text, words.at(j).first));
            }
        }
    }
    return faults;
}
