/*
 * Builds the widgets of a passcode entry and keeps the boxes in step with the field. The field
 * holds the entry itself; the boxes are a copy that showDigits() rewrites from it. A PasscodeEntry
 * keeps plain pointers and deletes none of the widgets, so they must exist for as long as it is
 * used.
 */
#include "settings/PasscodeEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "settings/PasscodeForm.h"

QLineEdit* PasscodeEntry::makeHiddenField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    // Transparent rather than hidden, since a hidden widget cannot hold the keyboard focus.
    field->setStyleSheet(QStringLiteral("background: transparent; border: none; color: transparent;"));
    // No length limit of its own: a limit would cut a long paste down to four
    // digits and take it, where the validator refuses it.
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(PasscodeForm::kDigits)), field));
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->lower();
    return field;
}

QLineEdit* PasscodeEntry::makeBox(const BoxLook& look, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setFixedSize(look.side, look.side);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setEchoMode(QLineEdit::Password);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(Fonts::bold(look.digitSize));
    const QString border = look.framed ? QStringLiteral("1px solid %1").arg(Palette::css(Palette::passcodeBorder))
                                       : QStringLiteral("none");
    box->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: %3; border-radius: %4px; }")
                           .arg(Palette::css(look.fill), Palette::css(Palette::slate), border)
                           .arg(look.corner));
    return box;
}

QLabel* PasscodeEntry::makeLabel(const QString& text, const QFont& font, const QColor& color, bool wraps,
                                 QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(wraps);
    // name() gives #RRGGBB without alpha, so a translucent colour comes out opaque.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return label;
}

PasscodeEntry::PasscodeEntry(QLineEdit* field, const QList<QLineEdit*>& boxes, QLabel* notice)
    : m_field(field)
    , m_boxes(boxes)
    , m_notice(notice)
{
}

QString PasscodeEntry::showDigits()
{
    if (m_notice)
        m_notice->hide();
    const QString entry = m_field->text();
    // Every box is rewritten, so a deleted digit disappears too: "12" fills two boxes, blanks the
    // other two and answers an empty text.
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes.at(i)->setText(i < entry.size() ? entry.mid(i, 1) : QString());
    return entry.size() == PasscodeForm::kDigits ? entry : QString();
}

// The notice then stays up until the next showDigits() hides it.
void PasscodeEntry::reject()
{
    clear();
    if (m_notice)
        m_notice->show();
}

void PasscodeEntry::clear()
{
    // With the field's signals blocked, nothing runs showDigits() in response, so the boxes have
    // to be emptied separately below.
    const QSignalBlocker quiet(m_field);
    m_field->clear();
    for (QLineEdit* box : m_boxes)
        box->clear();
}
