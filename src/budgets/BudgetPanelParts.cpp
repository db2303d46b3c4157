/*
 * Makes the small widgets and picks the row art that the tablet's budget panels share. Each
 * builder returns a child of the given parent, which therefore owns it under Qt's rules.
 */
#include "budgets/BudgetPanelParts.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "budgets/BudgetScreenParts.h"
#include "kit/ImageButton.h"

namespace BudgetPanelParts {

QColor spentColour(bool expense)
{
    return expense ? Palette::budgetRowExpense : Palette::budgetRowIncome;
}

QString rowBackgroundImage(int row)
{
    // Row 0 is yellow, row 1 white, row 2 yellow again.
    return row % 2 ? QStringLiteral("budget_cell_690_white.png") : QStringLiteral("budget_cell_690_yellow.png");
}

QWidget* card(QWidget* parent, const QColor& colour)
{
    auto* view = new QWidget(parent);
    // A plain child QWidget does not paint its own background, so without this the palette colour
    // set below would not show.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
    return view;
}

QPushButton* textButton(QWidget* parent, const QString& title, const QRect& frame)
{
    auto* button = new QPushButton(title, parent);
    button->setGeometry(frame);
    button->setCursor(Qt::PointingHandCursor);
    // The disabled rule comes last because, between rules of equal weight, the later one wins: a
    // button both checked and disabled is drawn pale.
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: rgb(56,151,232); border: none; border-radius: 6px;"
        " font: bold 13px 'Helvetica Neue'; }"
        "QPushButton:checked { background: rgb(40,56,74); }"
        "QPushButton:disabled { background: rgb(176,190,205); }"));
    return button;
}

ImageButton* imageButton(QWidget* parent, const QString& image, const QRect& frame)
{
    auto* button = new ImageButton(parent);
    button->setImage(image);
    button->setGeometry(frame);
    return button;
}

QWidget* noRecordView(QWidget* parent, const QString& text)
{
    QWidget* box = card(parent, Palette::moduleBackground);
    // Only the size is fixed here; the panel that uses the box has to place it.
    box->resize(248, 130);
    QLabel* note = BudgetScreenParts::label(box, QRect(0, 0, 248, 130), 15, kCaption, Qt::AlignCenter);
    note->setWordWrap(true);
    note->setText(text);
    box->hide();
    return box;
}

} // namespace BudgetPanelParts
