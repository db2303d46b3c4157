#pragma once

#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>

#include <string>

// A local date and time written "yyyy-MM-dd HH:mm:ss", or "yyyy-MM-dd" for the
// day's start.
inline QDateTime at(const char* text)
{
    QString written = QString::fromLatin1(text);
    if (written.size() == 10)
        written += QStringLiteral(" 00:00:00");
    const QDateTime moment = QDateTime::fromString(written, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(moment.isValid()) << text;
    return moment;
}

// How the tables write an expected moment; failures then read as dates.
inline std::string text(const QDateTime& moment)
{
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() : "(none)";
}
