/*
 * Shows the payments of one bill occurrence under its due, paid and left figures, on the phone's
 * screen or the tablet's sheet. bill() decides whether there is a live record, and readHistory
 * takes the figures, the rows and the Pay button from a short-lived PaymentHistory built on it.
 * billItem should be set before the view loads, because the title is taken from it then.
 * iRemindViewController decides how the screen moves on: with it and a navigation controller,
 * paying is pushed and Cancel pops; otherwise both work with modal screens.
 */
#include "bills/PaymentViewController.h"

#include <QLabel>

#include "bills/BillPayViewController.h"
#include "bills/BillsArt.h"
#include "bills/PaymentCell.h"
#include "kit/BarButton.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/BillRule.h"
#include "screens/Session.h"
#include "screens/TabletArt.h"
#include "screens/common/ScreenOpeners.h"

namespace {

const QColor kCaption = Palette::secondaryText;
const QColor kValue = Palette::slateValue;

QString labelStyle(const QColor& color)
{
    // color.name() gives the form "#rrggbb", so an alpha value in the colour would be lost here.
    return QStringLiteral("color: %1; background: transparent; border: none;").arg(color.name());
}

} // namespace

PaymentViewController::PaymentViewController(Session& session, QObject* parent)
    : PaymentViewController(session, Device::Phone, parent)
{
}

PaymentViewController::PaymentViewController(Session& session, Device device, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_device(device)
    , m_follower(session, *this, [this] { refillAfterChange(); })
{
}

// Null stands for no occurrence, no record or a deleted record alike, so callers need only one
// check before they use the bill.
BillRule* PaymentViewController::bill() const
{
    return billItem && billItem->billRule && !billItem->billRule->isDeleted() ? billItem->billRule : nullptr;
}

QWidget* PaymentViewController::loadView()
{
    auto* page = new QWidget;
    // The sheet below selects by this object name, which keeps the page's background from being
    // applied to the widgets inside it. The figures card does the same.
    page->setObjectName(QStringLiteral("page"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("QWidget#page { background: %1; }").arg(Palette::css(Palette::paper)));

    // The phone's screen, or the tablet's sheet.
    const int width = isTablet() ? 502 : 320;
    auto* figures = new QWidget(page);
    figures->setObjectName(QStringLiteral("figures"));
    figures->setGeometry(12, 12, width - 24, 64);
    figures->setAttribute(Qt::WA_StyledBackground);
    figures->setStyleSheet(
        QStringLiteral("QWidget#figures { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(Palette::css(Palette::surface), Palette::css(Palette::cardBorder)));
    // Each column carries the address of its label member, so the loop both builds the label and
    // stores it where readHistory finds it.
    const std::pair<const char*, QLabel**> columns[] = {{"Due", &dueLabel}, {"Paid", &paidLabel}, {"Left", &leftLabel}};
    // On the phone (320 - 24) / 3 gives columns of 98 and on the tablet (502 - 24) / 3 gives 159;
    // the division drops the remainder. With the inset taken off both sides the figures get 92 and
    // 153.
    const int column = (width - 24) / 3;
    // Each figure keeps clear of its column's sides, so that two wide ones
    // side by side never read as one number.
    const int inset = 3;
    int x = 0;
    for (const auto& [caption, value] : columns) {
        BillsArt::label(figures, QRect(x, 8, column, 18), BillsArt::bold(12), kCaption, Qt::AlignCenter)
            ->setText(QString::fromLatin1(caption));
        *value = BillsArt::figure(figures, QRect(x + inset, 28, column - 2 * inset, 28), BillsArt::bold(16), kValue,
                                  Qt::AlignCenter);
        x += column;
    }
    BillsArt::label(page, QRect(14, 88, width - 28, 20), BillsArt::bold(12), kCaption)
        ->setText(QStringLiteral("Payments"));

    mytableView = new TableView(TableView::Style::Plain, page);
    // The height of 400 is provisional; viewWillAppear replaces it once the view has its size. On
    // the tablet the table's 482 leaves 10 free on each side of the 502 sheet.
    mytableView->setGeometry(isTablet() ? 10 : 0, 110, isTablet() ? 482 : 320, 400);
    mytableView->setStyleSheet(QStringLiteral("background: transparent;"));
    mytableView->setDataSource(this);
    mytableView->setDelegate(this);
    return page;
}

void PaymentViewController::viewDidLoad()
{
    NavigationController* navigation = navigationController();
    // The phone's bar gets its picture here, while the tablet's bar is set up in viewWillAppear.
    if (navigation && !isTablet())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    auto* title = BillsArt::label(nullptr, QRect(0, 0, 200, 44), BillsArt::bold(16), Palette::textOnColour, Qt::AlignCenter);
    // The label is created without a parent, and its fixed size keeps the title area at 200 by 44
    // whatever the length of the text.
    title->setFixedSize(200, 44);
    if (bill())
        title->setText(PaymentHistory(*m_session.zvnc, bill()).title());
    navigationItem()->setTitleView(title);
    auto* cancelButton = new ImageButton;
    cancelButton->setImage(isTablet() ? QStringLiteral("ipad_btn_cancel.png") : QStringLiteral("btn_Cancel.png"));
    cancelButton->setFixedSize(52, isTablet() ? 28 : 30);
    connect(cancelButton, &QAbstractButton::clicked, this, &PaymentViewController::cancel);
    navigationItem()->setLeftBarButton(cancelButton);
}

void PaymentViewController::viewWillAppear(bool)
{
    // The table spans what the page leaves under the figures.
    mytableView->setGeometry(mytableView->x(), 110, mytableView->width(), qMax(0, view()->height() - 110));
    if (isTablet())
        TabletArt::showTabletBar(this);
    // The first fill is done directly, and the follower is started after it to report later
    // changes.
    readHistory(false);
    m_follower.start();
}

void PaymentViewController::readHistory(bool plainPayButton)
{
    // Cleared before the record is checked, so a deleted bill leaves an empty table and no rows
    // whose payment pointers are out of date.
    paymentList.clear();
    QAbstractButton* payButton = nullptr;
    // The history lives only for this block; the rows copied into paymentList and the label texts
    // are what remains of it.
    if (const BillRule* record = bill()) {
        const PaymentHistory history(*m_session.zvnc, record);
        if (history.showsPay()) {
            if (plainPayButton) {
                // The caller chooses between a plain text button and the device's picture button;
                // both lead to add().
                payButton = BarButton::withText(QStringLiteral("Pay"));
            } else {
                auto* image = new ImageButton;
                image->setImage(isTablet() ? QStringLiteral("ipad_btn_pay.png") : QStringLiteral("btn_pay.png"));
                image->setFixedSize(46, isTablet() ? 28 : 30);
                payButton = image;
            }
            connect(payButton, &QAbstractButton::clicked, this, &PaymentViewController::add);
        }
        paymentList = history.rows();
        dueLabel->setText(history.dueText());
        paidLabel->setText(history.paidText());
        // The tablet's Left goes below nothing for an overpaid bill and keeps its colour.
        leftLabel->setText(isTablet() ? history.signedLeftText() : history.leftText());
        // A sheet, not the palette: the card's sheet restyles the label when
        // it is shown again, which would undo a palette changed since.
        leftLabel->setStyleSheet(labelStyle(history.leftIsRed() && !isTablet() ? BillsArt::kRed : kValue));
    }
    // A null button is passed on purpose when there is no bill or Pay is not offered, so that the
    // Pay button of an earlier reading does not stay in the bar.
    navigationItem()->setRightBarButton(payButton);
    mytableView->reloadData();
}

int PaymentViewController::numberOfRowsInSection(TableView*, int)
{
    return int(paymentList.size());
}

int PaymentViewController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return PaymentCell::kHeight;
}

bool PaymentViewController::canEditRowAtIndexPath(TableView*, IndexPath)
{
    // The rows offer no editing in the list itself; a payment is changed in the editor that a tap
    // opens.
    return false;
}

TableViewCell* PaymentViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast relies on this table holding only PaymentCell rows under "Cell".
    auto* cell = static_cast<PaymentCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell) {
        cell = new PaymentCell(QStringLiteral("Cell"));
        // PaymentCell starts with the phone's row picture; the tablet swaps it for one as wide as
        // its 482 table. This is done once per cell, as reuse does not change it.
        if (isTablet())
            cell->setBackgroundImage(Images::named(QStringLiteral("cell_482_44.png")), QRect(0, 0, 482, 44));
    }
    const PaymentHistory::Row& row = paymentList.at(indexPath.row);
    // The account is passed through RowText, unlike the amount and the date, because its name is
    // free text.
    cell->accountLabel->setText(RowText::drawable(row.account));
    cell->amountLabel->setText(row.amount);
    cell->dateLabel->setText(row.date);
    return cell;
}

void PaymentViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    // The index is checked against the current list, since at() must not be called with a row
    // beyond its end.
    if (indexPath.row < paymentList.size())
        m_session.openers->openTransactionEditor(*this, paymentList.at(indexPath.row).payment,
                                                 ScreenOpeners::Device::Phone);
}

void PaymentViewController::add()
{
    if (!billItem)
        return;
    auto* pay = new BillPayViewController(m_session);
    // The pay form gets the same occurrence object as this screen, and it has to be set before the
    // screen is shown.
    pay->form.billItem = billItem;
    NavigationController* navigation = navigationController();
    if (iRemindViewController && navigation) {
        // Handing the reference on lets the pay screen know that it, too, was opened from there.
        pay->iRemindViewController = iRemindViewController;
        navigation->push(pay, true);
        return;
    }
    presentModal(new NavigationController(pay));
}

void PaymentViewController::cancel()
{
    NavigationController* navigation = navigationController();
    // The condition matches the one in add(): a screen in the reminder's stack is popped, which
    // leaves the screens beneath it in place.
    if (iRemindViewController && navigation) {
        navigation->pop(true);
        return;
    }
    // A screen presented modally sits in its own navigation controller, so that controller is
    // dismissed; without one the screen dismisses itself.
    if (navigation)
        navigation->dismissModal(true);
    else
        dismissModal(true);
}
