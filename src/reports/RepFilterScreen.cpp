/*
 * Builds the common frame of the filter screens and carries their settings to the preview.
 * loadView makes the table and footer, then viewDidLoad styles the bar, lets the subclass add its
 * rows through buildRows and only then connects the table to them. Generate asks the subclass for
 * its report code and lets it hand itself over before the preview is pushed. For screens with a
 * date range, the name is the source and the two dates are worked out from it whenever the screen
 * is about to appear, except for a custom range.
 */
#include "reports/RepFilterScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationPush.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "reports/PDFPreviewController.h"
#include "reports/ReportDateRanges.h"
#include "reports/SetDateRangeViewController_iPhone.h"
#include "screens/PhoneArt.h"
#include "screens/Session.h"
#include "screens/ShellArt.h"

RepFilterScreen::RepFilterScreen(Session& session, const QString& title, int rowHeight, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_title(title)
    , m_rowHeight(rowHeight)
    , m_rows(std::make_unique<StaticTableDataSource>())
{
    setTitle(title);
}

// Defined here because the header only forward-declares StaticTableDataSource, and unique_ptr
// needs the full type to delete it.
RepFilterScreen::~RepFilterScreen() = default;

QWidget* RepFilterScreen::loadView()
{
    QWidget* view = ViewController::loadView();
    view->setStyleSheet(QStringLiteral("background: %1;").arg(Palette::css(Palette::groupedBackground)));
    tableView = new TableView(TableView::Style::Plain);
    tableView->setStyleSheet(QStringLiteral("background: transparent;"));

    auto* footer = new QWidget;
    footer->setFixedHeight(88);
    footer->setStyleSheet(QStringLiteral("background: transparent;"));
    generateButton = new QPushButton(QStringLiteral("Generate Report"), footer);
    generateButton->setGeometry(20, 26, 280, 44);
    generateButton->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    generateButton->setCursor(Qt::PointingHandCursor);
    // The three arguments fill the numbered places, not the order in the text: %1 is the normal
    // fill, %2 the pressed one and %3 the text colour. darker(125) divides the brightness by 1.25,
    // so the pressed fill has 80 percent of it.
    generateButton->setStyleSheet(QStringLiteral("QPushButton { color: %3; background: %1; border: none; border-radius: 8px; }"
                                                 "QPushButton:pressed { background: %2; }")
                                      .arg(ShellArt::kChosen.name(), ShellArt::kChosen.darker(125).name(),
                                           Palette::css(Palette::textOnColour)));
    connect(generateButton, &QPushButton::clicked, this, &RepFilterScreen::generateReportBtn);
    tableView->setTableFooterView(footer);

    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tableView);
    return view;
}

void RepFilterScreen::viewDidLoad()
{
    styleNavigationBar();
    // Has to come before reloadData below, so that the table finds the rows. Subclasses fill their
    // pick lists and range name after this base call, so buildRows can't rely on them.
    buildRows();
    // The handler captures this screen, which also owns m_rows, so the two go together. The row is
    // deselected first, since didSelectRow may push another screen.
    m_rows->rowTapped = [this](TableView* table, IndexPath indexPath) {
        table->deselectRowAtIndexPath(indexPath);
        didSelectRow(indexPath.row);
    };
    // The table gets plain pointers; m_rows keeps ownership.
    tableView->setDataSource(m_rows.get());
    tableView->setDelegate(m_rows.get());
    tableView->reloadData();
}

void RepFilterScreen::styleNavigationBar()
{
    // Outside a navigation controller only the bar's picture is skipped; the title and back button
    // still go to the navigation item.
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    auto* titleLabel = new QLabel(m_title);
    titleLabel->setFixedSize(200, 44);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    navigationItem()->setTitleView(titleLabel);
    BarButton* back = BarButton::withImage(QStringLiteral("btn_back.png"));
    connect(back, &QAbstractButton::clicked, this, &RepFilterScreen::back);
    navigationItem()->setLeftBarButton(back);
}

TableViewCell* RepFilterScreen::addRow(const QString& caption, QWidget* value, bool opens)
{
    auto* cell = new TableViewCell;
    // The opens flag changes only the look and the right margin; what a tap does is decided in
    // didSelectRow.
    cell->setSelectionStyle(opens ? TableViewCell::SelectionStyle::Gray : TableViewCell::SelectionStyle::None);
    if (opens)
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    auto* row = new QHBoxLayout(cell->contentView());
    row->setContentsMargins(15, 0, opens ? 4 : 12, 0);
    auto* label = new QLabel(caption);
    label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 15));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Palette::css(Palette::reportText)));
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(value, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Rows are appended, so the order of addRow calls sets the numbers that didSelectRow tests.
    // Moving a row in buildRows means changing those numbers too.
    m_rows->addCell(cell, m_rowHeight);
    return cell;
}

QLabel* RepFilterScreen::valueLabel()
{
    auto* label = new QLabel;
    label->setFont(Fonts::system(14));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::reportCaption)));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void RepFilterScreen::generateReportBtn()
{
    auto preview = std::make_unique<PDFPreviewController>(m_session);
    // The code is read at the moment of the tap, so it follows the segment chosen then.
    preview->pdfType = pdfType();
    // Done while the preview is still owned here, because the next line gives it away.
    handOver(preview.get());
    pushOrDiscard(navigationController(), std::move(preview));
}

void RepRangeFilterScreen::viewWillAppear(bool animated)
{
    RepFilterScreen::viewWillAppear(animated);
    refreshRange();
}

void RepRangeFilterScreen::refreshRange()
{
    const QString& name = dateTypeString();
    // A custom range keeps the dates given to setCustomRange; under any other name they would be
    // overwritten here. With no m_session.zvnc the old dates stay as well, and the label still
    // shows them.
    if (name != ReportDateRanges::customName() && m_session.zvnc) {
        const ReportDateRanges::Range range = ReportDateRanges::namedRange(*m_session.zvnc, name);
        startDate = range.start;
        endDate = range.end;
    }
    if (lblDateRange)
        lblDateRange->setText(ReportDateRanges::rangeText(startDate, endDate));
}

void RepRangeFilterScreen::setCustomRange(const QDateTime& start, const QDateTime& end)
{
    // Only stores the dates. The label follows at the next refreshRange, and the range name must
    // be the custom one by then for them to last.
    startDate = start;
    endDate = end;
}

void RepRangeFilterScreen::openRangeList(const QString& moduleString)
{
    auto list = std::make_unique<SetDateRangeViewController_iPhone>(m_session);
    list->moduleString = moduleString;
    // Makes this screen the one that receives the chosen name or dates, through setRangeName and
    // setCustomRange.
    list->setOpener(this);
    list->dateRangeString = dateTypeString();
    pushOrDiscard(navigationController(), std::move(list));
}
