#pragma once

#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <QTest>

#include "kit/TextField.h"

// Works an amount field as a person does, with real mouse clicks and keys on
// the shown widget: clicks at the left edge of the text (where a caret would
// land in front of the digits), Backspace, Ctrl+A and Ctrl+V. The field must
// be in a shown window.
class AmountFieldProbe
{
public:
    explicit AmountFieldProbe(TextField* field) : m_field(field) {}

    void clickAtStart() { QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(2, m_field->height() / 2)); }
    void type(const QString& keys) { QTest::keyClicks(m_field, keys); }
    void backspace(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(m_field, Qt::Key_Backspace);
    }
    void selectAll() { QTest::keyClick(m_field, Qt::Key_A, Qt::ControlModifier); }
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(m_field, Qt::Key_V, Qt::ControlModifier);
    }

    // What the field shows, and where the caret stands when not at the end.
    QString shown() const
    {
        const QString text = m_field->text();
        return m_field->cursorPosition() == text.size()
                   ? text
                   : text + QStringLiteral(" (caret at %1)").arg(m_field->cursorPosition());
    }

    // The one rule of every amount field, step by step: a click leaves the
    // caret at the end, select-all and typing replace the amount, Backspace
    // takes the last digit off wherever the click was, a paste is read as an
    // amount or refused, and nothing goes beyond the limit. A field that
    // `takesASign` takes a pasted "-5" (its sign), so that paste is left out.
    QStringList walkThroughTheRule(bool takesASign = false)
    {
        QStringList steps;
        // Clicks give focus only in the active window.
        m_field->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(m_field->window()))
            return {QStringLiteral("the window never became active")};
        clickAtStart();
        steps << (m_field->hasFocus() && m_field->cursorPosition() == m_field->text().size()
                      ? QStringLiteral("focused, caret at the end")
                      : QStringLiteral("caret at %1 of \"%2\"").arg(m_field->cursorPosition()).arg(m_field->text()));
        selectAll();
        type(QStringLiteral("4550"));
        steps << shown();
        clickAtStart();
        backspace(4);
        steps << shown();
        type(QStringLiteral("5725"));
        steps << shown();
        paste(QStringLiteral("$1,234.50"));
        steps << shown();
        for (const char* refused : {"1e300", "inf", "-5", "1,5", "12.345", "10000000000"})
            if (!takesASign || QLatin1String(refused) != QLatin1String("-5"))
                paste(QString::fromLatin1(refused));
        steps << shown();
        selectAll();
        type(QStringLiteral("999999999999"));
        steps << shown();
        type(QStringLiteral("9"));
        steps << shown();
        return steps;
    }

    static QStringList ruleSteps()
    {
        return {QStringLiteral("focused, caret at the end"),
                QStringLiteral("45.50"),
                QStringLiteral("0.00"),
                QStringLiteral("57.25"),
                QStringLiteral("1234.50"),
                QStringLiteral("1234.50"),
                QStringLiteral("9999999999.99"),
                QStringLiteral("9999999999.99")};
    }

private:
    TextField* m_field;
};
