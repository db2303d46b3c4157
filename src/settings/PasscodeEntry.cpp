#include "settings/PasscodeEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

constexpr int kDigits = 4;

} // namespace

QLineEdit* PasscodeEntry::makeHiddenField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setStyleSheet(QStringLiteral("background: transparent; border: none; color: transparent;"));
    field->setMaxLength(kDigits);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    field->lower();
    return field;
}

PasscodeEntry::PasscodeEntry(QLineEdit* field, const QList<QLineEdit*>& boxes, QLabel* notice)
    : m_field(field)
    , m_boxes(boxes)
    , m_notice(notice)
{
}

bool PasscodeEntry::acceptsDigits(const QString& rightCode)
{
    m_notice->hide();
    const QString entry = m_field->text();
    for (int i = 0; i < kDigits; ++i)
        m_boxes.at(i)->setText(i < entry.size() ? entry.mid(i, 1) : QString());
    if (entry.size() < kDigits)
        return false;
    if (entry == rightCode)
        return true;
    clear();
    m_notice->show();
    return false;
}

void PasscodeEntry::clear()
{
    const QSignalBlocker quiet(m_field);
    m_field->clear();
    for (QLineEdit* box : m_boxes)
        box->clear();
}
