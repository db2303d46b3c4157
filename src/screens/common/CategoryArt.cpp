/*
 * Builds the bars, captions, cells and row lists that category screens put together, so that they
 * look alike. The functions keep no state: each makes new widgets or changes the screen passed in.
 * An editor typically takes its page from editorPage, its rows from editorRows with cells from
 * editorCell, and fills one of them through nameRow.
 */
#include "screens/common/CategoryArt.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>

#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "screens/common/AccountsArt.h"

namespace CategoryArt {

QLabel* tabletSettingsTitle(const QString& text, int width)
{
    QLabel* label = AccountsArt::titleLabel(text, width);
    AccountsArt::setTextColor(label, Palette::barCaption);
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setColor(Qt::white);
    shadow->setOffset(0, 1);
    // Without blur the shadow is a crisp white copy of the text, one point lower.
    shadow->setBlurRadius(0);
    label->setGraphicsEffect(shadow);
    return label;
}

void useTabletSettingsBar(ViewController* screen)
{
    NavigationController* navigation = screen->navigationController();
    // The screen must already be in a navigation controller; before that the call changes nothing.
    if (!navigation)
        return;
    // The tile's columns are all alike, background down to y = 42 and a line at y = 43, so it can
    // be widened without a seam.
    QPixmap bar(8, 44);
    bar.fill(Palette::moduleBackground);
    QPainter p(&bar);
    p.fillRect(QRect(0, 43, 8, 1), QColor(200, 204, 210));
    // The painter has to release the pixmap before the bar takes it.
    p.end();
    navigation->navigationBar()->setBackgroundImage(bar);
}

BarButton* lightBarBackButton()
{
    BarButton* back = BarButton::withText(QStringLiteral("Back"));
    back->setFixedSize(46, 30);
    return back;
}

BarButton* settingsListBarButtons(ViewController* screen, bool tablet)
{
    // The tablet's left side is not touched. On both devices the caller still has to place and
    // connect the returned add button.
    if (tablet)
        return BarButton::withText(QStringLiteral("Add"));
    NavigationItem* item = screen->navigationItem();
    BarButton* back = BarButton::withText(QStringLiteral("Back"));
    QObject::connect(back, &BarButton::clicked, screen, &ViewController::back);
    item->setLeftBarButton(back);
    item->setHidesBackButton(true);
    return BarButton::withImage(QStringLiteral("btn_add.png"));
}

void setEditorBarButtons(ViewController* screen, BarButton* cancel, BarButton* save,
                         const std::function<void()>& onCancel, const std::function<void()>& onSave)
{
    NavigationItem* item = screen->navigationItem();
    // Without `cancel` the left side keeps what it had; `save` must not be null. The screen is the
    // context of both connections, so neither callback runs once it is destroyed.
    if (cancel) {
        QObject::connect(cancel, &BarButton::clicked, screen, onCancel);
        item->setLeftBarButton(cancel);
        item->setHidesBackButton(true);
    }
    QObject::connect(save, &BarButton::clicked, screen, onSave);
    item->setRightBarButton(save);
}

QLabel* rowCaption(const QString& text, TableViewCell* cell)
{
    QLabel* label = AccountsArt::label(cell->contentView(), QRect(12, 0, 80, 44), AccountsArt::regular(14),
                                       AccountsArt::kDimText);
    label->setText(text);
    return label;
}

QWidget* editorPage()
{
    auto* page = new QWidget;
    AccountsArt::fillBackground(page, Palette::paper);
    return page;
}

std::unique_ptr<StaticTableDataSource> editorRows(int count, const std::function<TableViewCell*(int row)>& makeCell,
                                                  const std::function<void(int row)>& tapped)
{
    auto rows = std::make_unique<StaticTableDataSource>();
    // `tapped` is copied because the rows outlive this call, while `makeCell` is needed only until
    // it returns.
    rows->rowTapped = [tapped](TableView* table, IndexPath path) {
        table->deselectRowAtIndexPath(path);
        tapped(path.row);
    };
    for (int row = 0; row < count; ++row)
        rows->addCell(makeCell(row), kEditorRowHeight);
    return rows;
}

TableViewCell* editorCell()
{
    auto* cell = new TableViewCell;
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    return cell;
}

TextField* nameRow(TableViewCell* cell, const QString& placeholder, int width)
{
    rowCaption(QStringLiteral("Name"), cell);
    auto* field = new TextField(cell->contentView());
    // The caption ends at x = 92 (12 + 80), which leaves a gap of 3 before the field.
    field->setGeometry(95, 0, width, kEditorRowHeight);
    field->setBorderStyle(TextField::BorderStyle::None);
    field->setPlaceholderText(placeholder);
    field->setFont(AccountsArt::bold(15));
    return field;
}

} // namespace CategoryArt
