/*
 * Joins a text field and a cancel button into one bar and passes on what happens in them. Text
 * changes arrive through a single connection that setText silences with a flag; the others go to
 * the delegate first and then out as the textChanged signal. An event filter on the field turns
 * its focus changes into the begin and end of editing.
 */
#include "kit/SearchBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/TableAppearance.h"

namespace {

constexpr int barHeight = 44;
const QColor barColor = Palette::searchBar;

} // namespace

SearchBar::SearchBar(QWidget* parent)
    : QWidget(parent)
    , m_field(new QLineEdit(this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    resize(320, barHeight);
    setFixedHeight(barHeight);
    m_field->setPlaceholderText(tr("Search"));
    m_field->setClearButtonEnabled(true);
    m_field->setFont(Fonts::system(14));
    // The 44 of the bar less the margins of 8 above and below leaves 28.
    m_field->setFixedHeight(28);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: none; border-radius: 5px;"
                                          " padding: 0 6px; }")
                               .arg(Palette::css(Palette::surface)));
    m_field->installEventFilter(this);
    m_cancel->setFlat(true);
    m_cancel->setFont(Fonts::system(15));
    m_cancel->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; }")
        .arg(Palette::css(Palette::tint)));
    m_cancel->hide();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(m_field);
    row->addWidget(m_cancel);

    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_settingText)
            userChangedText(text);
    });
    connect(m_field, &QLineEdit::returnPressed, this, &SearchBar::pressSearch);
    connect(m_cancel, &QPushButton::clicked, this, &SearchBar::tapCancel);
}

QString SearchBar::text() const
{
    return m_field->text();
}

void SearchBar::setText(const QString& text)
{
    // The field emits its textChanged inside setText, so the flag needs to be up only for that
    // call.
    m_settingText = true;
    m_field->setText(text);
    m_settingText = false;
}

QString SearchBar::placeholder() const
{
    return m_field->placeholderText();
}

void SearchBar::setPlaceholder(const QString& placeholder)
{
    m_field->setPlaceholderText(placeholder);
}

bool SearchBar::showsCancelButton() const
{
    // Asks for the button's own hidden flag, because isVisible would also be false while the bar
    // itself is not on screen.
    return !m_cancel->isHidden();
}

void SearchBar::setShowsCancelButton(bool shows)
{
    m_cancel->setVisible(shows);
}

void SearchBar::userChangedText(const QString& text)
{
    if (SearchBarDelegate* delegate = m_delegate.get())
        delegate->textDidChange(this, text);
    emit textChanged(text);
}

void SearchBar::typeText(const QString& text)
{
    if (!m_field->hasFocus())
        m_field->setFocus(); // begins editing, as a tap into the field would
    // Moves the cursor to the end and drops the selection, since insert replaces selected text:
    // with "ab" selected, typing "c" gives "abc".
    m_field->end(false);
    m_field->insert(text);
}

void SearchBar::clearText()
{
    // Goes to the field directly, not through setText, so the change is told as the user's; an
    // empty field changes nothing and tells nothing.
    m_field->clear();
}

void SearchBar::pressSearch()
{
    if (SearchBarDelegate* delegate = m_delegate.get())
        delegate->searchButtonClicked(this);
}

void SearchBar::tapCancel()
{
    // Focus goes first, so a field being edited reports the end of editing before the delegate
    // hears of the cancel. The text stays as it is.
    m_field->clearFocus();
    if (SearchBarDelegate* delegate = m_delegate.get())
        delegate->cancelButtonClicked(this);
}

bool SearchBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        if (SearchBarDelegate* delegate = m_delegate.get()) {
            if (event->type() == QEvent::FocusIn)
                delegate->textDidBeginEditing(this);
            else
                delegate->textDidEndEditing(this);
        }
    }
    // The base class returns false, so the field still gets the focus event, after the delegate
    // has heard of it.
    return QWidget::eventFilter(watched, event);
}

void SearchBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), barColor);
    painter.setPen(TableAppearance::separator);
    // The last pixel row is height() - 1, here 43; a line at height() would fall outside the bar.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
