/*
 * Builds a range button, its caption and a pop-up menu, and draws all three from the module's
 * state, which it only reads. A tap on a menu entry leaves as rangeChosen and alters nothing here,
 * so the new range appears once showRange is called afterwards. buildButton must run before layOut
 * and the show methods, and buildMenu before the button can be tapped, since toggleMenu uses the
 * menu without a null check.
 */
#include "accounts/ipad_AccountRangePanel.h"

#include <QLabel>
#include <QPushButton>

#include "accounts/AccountModuleState.h"
#include "accounts/AccountPanelParts.h"
#include "accounts/AccountRangeMenu.h"
#include "kit/FittedText.h"
#include "kit/FittingLabel.h"
#include "kit/Palette.h"
#include "screens/common/AccountsArt.h"

namespace {

// Room a menu button's title keeps from each of its edges.
constexpr int kTitleInset = 4;

// The title is fitted once, to the frame given here: a menu entry 114 pixels wide leaves it 114 -
// 2 * 4 = 106 pixels.
QPushButton* menuButton(QWidget* parent, const QString& title, const QRect& frame)
{
    auto* button = new QPushButton(title, parent);
    button->setGeometry(frame);
    button->setCheckable(true);
    // A title that is wider than its button shrinks to fit inside it.
    button->setFont(FittedText::fit(AccountsArt::bold(13), title, frame.width() - 2 * kTitleInset,
                                    FittedText::kLeastReadablePixels).font);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: %1; background: %2; border: 1px solid %3;"
        " border-radius: 5px; }"
        "QPushButton:checked { color: %4; background: %5; border-color: %6; }")
        .arg(Palette::css(Palette::rangeButtonText), Palette::css(Palette::surface), Palette::css(Palette::divider),
             Palette::css(Palette::textOnColour), Palette::css(Palette::chosen), Palette::css(Palette::chosenEdge)));
    return button;
}

} // namespace

ipad_AccountRangePanel::ipad_AccountRangePanel(const AccountModuleState& state, QObject* parent)
    : QObject(parent)
    , m_state(state)
{
}

void ipad_AccountRangePanel::buildButton(QWidget* root)
{
    dateDurBtn = new QPushButton(root);
    dateDurBtn->setFont(AccountsArt::bold(13));
    dateDurBtn->setFocusPolicy(Qt::NoFocus);
    dateDurBtn->setStyleSheet(QStringLiteral(
        "QPushButton { color: %1; background: %2; border: 1px solid %3;"
        " border-radius: 5px; text-align: left; padding-left: 10px; }")
        .arg(Palette::css(Palette::textOnColour), Palette::css(Palette::barButton),
             Palette::css(Palette::barButtonText)));
    dateDurBtnEx = AccountsArt::label(dateDurBtn, QRect(0, 0, 0, 0), AccountsArt::bold(11), Palette::textOnColour, Qt::AlignHCenter);
    dateDurBtnEx->setText(QStringLiteral("\u25BE"));
    // The arrow lies on the button, so it lets clicks through; otherwise the label would be the
    // one hit.
    dateDurBtnEx->setAttribute(Qt::WA_TransparentForMouseEvents);
    dateDurDesc = AccountsArt::label(root, QRect(), AccountsArt::bold(13), AccountPanelParts::kRowText);
    connect(dateDurBtn, &QPushButton::clicked, this, &ipad_AccountRangePanel::toggleMenu);
}

void ipad_AccountRangePanel::buildMenu(QWidget* root)
{
    // The style sheet paints the panel's ground too: a style sheet on a
    // widget sets aside the palette a fill would take its colour from.
    dateRangeSelView = new QWidget(root);
    dateRangeSelView->setObjectName(QStringLiteral("dateRangeSelView"));
    dateRangeSelView->setAttribute(Qt::WA_StyledBackground);
    dateRangeSelView->setStyleSheet(QStringLiteral("#dateRangeSelView { background: %1; border: 1px solid %2; }")
        .arg(Palette::css(Palette::rangePanel), Palette::css(Palette::panelBorder)));
    // Three columns and three rows of 120 by 40 steps with 8 pixels around them make 376 by 136.
    // Index 5 falls in column 2, row 1, at x 248 and y 48. A tenth name would land at y 128 and
    // run past the lower edge.
    dateRangeSelView->resize(3 * 120 + 16, 3 * 40 + 16);
    const QStringList& names = AccountRangeMenu::names();
    for (int i = 0; i < names.size(); ++i) {
        QPushButton* button = menuButton(dateRangeSelView, names.at(i), QRect(8 + (i % 3) * 120, 8 + (i / 3) * 40, 114, 34));
        // The name is copied into the lambda, which runs long after the loop. The click also flips
        // the entry's own check mark, as the buttons are not exclusive; markMenu sets the marks
        // from the name again.
        connect(button, &QPushButton::clicked, this, [this, name = names.at(i)] { emit rangeChosen(name); });
        dataSelBtns.append(button);
    }
    dateRangeSelView->hide();
}

void ipad_AccountRangePanel::layOut(bool portrait)
{
    dateDurDesc->setGeometry(portrait ? QRect(292, 35, 226, 27) : QRect(458, 10, 226, 27));
    const QRect button = portrait ? QRect(10, 37, 150, 27) : QRect(285, 10, 160, 27);
    dateDurBtn->setGeometry(button);
    // The arrow's frame is in the button's own coordinates: x is 138 in landscape and 128 in
    // portrait.
    dateDurBtnEx->setGeometry(button.width() - 22, 0, 18, button.height());
}

void ipad_AccountRangePanel::showRange()
{
    setButtonText(m_state.dateRangeString);
    markMenu(AccountRangeMenu::menuName(m_state.dateRangeString));
    showCaption();
}

// A name that matches no entry leaves the whole menu unmarked.
void ipad_AccountRangePanel::markMenu(const QString& name)
{
    for (QPushButton* button : std::as_const(dataSelBtns))
        button->setChecked(button->text() == name);
}

void ipad_AccountRangePanel::showCaption()
{
    dateDurDesc->setText(AccountRangeMenu::caption({m_state.dateRangeString, m_state.startDate, m_state.endDate}));
}

void ipad_AccountRangePanel::setButtonText(const QString& text)
{
    dateDurBtn->setText(text);
}

void ipad_AccountRangePanel::toggleMenu()
{
    dateRangeSelView->setVisible(!dateRangeSelView->isVisible());
    if (dateRangeSelView->isVisible()) {
        // The place is taken at each opening because layOut moves the button. bottom() is the last
        // pixel row inside the button, so in landscape 10 + 27 - 1 + 4 puts the menu at y 40.
        dateRangeSelView->move(dateDurBtn->x(), dateDurBtn->geometry().bottom() + 4);
        dateRangeSelView->raise();
    }
}

void ipad_AccountRangePanel::hideMenu()
{
    if (dateRangeSelView)
        dateRangeSelView->hide();
}
