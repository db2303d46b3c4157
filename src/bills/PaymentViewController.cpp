#include "bills/PaymentViewController.h"

#include <QEvent>
#include <QLabel>

#include "accounts/TransactionOpening.h"
#include "bills/BillPayViewController.h"
#include "bills/BillsArt.h"
#include "bills/PaymentCell.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/BillRule.h"
#include "screens/Session.h"

namespace {

const QColor kCaption(150, 150, 150);
const QColor kValue(70, 78, 88);

QString labelStyle(const QColor& color)
{
    return QStringLiteral("color: %1; background: transparent; border: none;").arg(color.name());
}

} // namespace

PaymentViewController::PaymentViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    BillsArt::registerImages();
}

BillRule* PaymentViewController::bill() const
{
    return billItem && billItem->billRule && !billItem->billRule->isDeleted() ? billItem->billRule : nullptr;
}

QWidget* PaymentViewController::loadView()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("QWidget#page { background: #f1f3f6; }"));

    m_figures = new QWidget(page);
    m_figures->setObjectName(QStringLiteral("figures"));
    m_figures->setAttribute(Qt::WA_StyledBackground);
    m_figures->setStyleSheet(
        QStringLiteral("QWidget#figures { background: white; border: 1px solid #dde1e6; border-radius: 8px; }"));
    const std::pair<const char*, QLabel**> columns[] = {{"Due", &dueLabel}, {"Paid", &paidLabel}, {"Left", &leftLabel}};
    for (const auto& [caption, value] : columns) {
        QLabel* title = BillsArt::label(m_figures, QRect(), BillsArt::bold(12), kCaption, Qt::AlignCenter);
        title->setText(QString::fromLatin1(caption));
        *value = BillsArt::label(m_figures, QRect(), BillsArt::bold(16), kValue, Qt::AlignCenter);
        m_figureColumns.append(std::make_pair(title, *value));
    }
    m_paymentsCaption = BillsArt::label(page, QRect(), BillsArt::bold(12), kCaption);
    m_paymentsCaption->setText(QStringLiteral("Payments"));

    mytableView = new TableView(TableView::Style::Plain, page);
    mytableView->setStyleSheet(QStringLiteral("background: transparent;"));
    mytableView->setDataSource(this);
    mytableView->setDelegate(this);
    // The phone's page is 320 points wide, a tablet's sheet wider: the
    // figures and the list span whatever width the page is given.
    page->installEventFilter(this);
    page->resize(320, 510);
    layOut();
    return page;
}

bool PaymentViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_figures->parentWidget())
        layOut();
    return ViewController::eventFilter(watched, event);
}

void PaymentViewController::layOut()
{
    const QWidget* page = m_figures->parentWidget();
    const int width = page->width();
    m_figures->setGeometry(12, 12, width - 24, 64);
    const int columnWidth = m_figures->width() / int(m_figureColumns.size());
    int x = 0;
    for (const auto& [title, value] : std::as_const(m_figureColumns)) {
        title->setGeometry(x, 8, columnWidth, 18);
        value->setGeometry(x, 28, columnWidth, 28);
        x += columnWidth;
    }
    m_paymentsCaption->setGeometry(14, 88, width - 28, 20);
    mytableView->setGeometry(0, 110, width, qMax(0, page->height() - 110));
}

void PaymentViewController::viewDidLoad()
{
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    auto* title = BillsArt::label(nullptr, QRect(0, 0, 200, 44), BillsArt::bold(16), Qt::white, Qt::AlignCenter);
    title->setFixedSize(200, 44);
    if (bill())
        title->setText(PaymentHistory(*m_session.zvnc, bill()).title());
    navigationItem()->setTitleView(title);
    auto* cancelButton = new ImageButton;
    cancelButton->setImage(QStringLiteral("btn_Cancel.png"));
    cancelButton->setFixedSize(52, 30);
    connect(cancelButton, &QAbstractButton::clicked, this, &PaymentViewController::cancel);
    navigationItem()->setLeftBarButton(cancelButton);
}

void PaymentViewController::viewWillAppear(bool)
{
    paymentList.clear();
    ImageButton* payButton = nullptr;
    if (const BillRule* record = bill()) {
        const PaymentHistory history(*m_session.zvnc, record);
        if (history.showsPay()) {
            payButton = new ImageButton;
            payButton->setImage(QStringLiteral("btn_pay.png"));
            payButton->setFixedSize(46, 30);
            connect(payButton, &QAbstractButton::clicked, this, &PaymentViewController::add);
        }
        paymentList = history.rows();
        dueLabel->setText(history.dueText());
        paidLabel->setText(history.paidText());
        leftLabel->setText(history.leftText());
        // A sheet, not the palette: the card's sheet restyles the label when
        // it is shown again, which would undo a palette changed since.
        leftLabel->setStyleSheet(labelStyle(history.leftIsRed() ? BillsArt::kRed : kValue));
    }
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
    return false;
}

TableViewCell* PaymentViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<PaymentCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell)
        cell = new PaymentCell(QStringLiteral("Cell"));
    const PaymentHistory::Row& row = paymentList.at(indexPath.row);
    cell->accountLabel->setText(RowText::drawable(row.account));
    cell->amountLabel->setText(row.amount);
    cell->dateLabel->setText(row.date);
    return cell;
}

void PaymentViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.row < paymentList.size())
        openTransactionEditor(*this, m_session, paymentList.at(indexPath.row).payment);
}

void PaymentViewController::add()
{
    if (!billItem)
        return;
    auto* pay = new BillPayViewController(m_session);
    pay->form.billItem = billItem;
    presentModal(new NavigationController(pay));
}

void PaymentViewController::cancel()
{
    if (NavigationController* navigation = navigationController())
        navigation->dismissModal(true);
    else
        dismissModal(true);
}
