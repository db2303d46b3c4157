/*
 * Lays out the e-mail export page and passes what the user does on to its EmailExportForm, which
 * holds the choices and builds the mail. The page is a table of five fixed rows above a space
 * shared by three pickers. A tapped row brings up its picker, a turned picker changes the form,
 * and the row's label is then written again from the form. Next asks the form for the mail in the
 * chosen format and hands it to the composer. Phone and tablet differ here in frames and
 * navigation bar, not in the export.
 */
#include "settings/EmailViewController.h"

#include <QHBoxLayout>
#include <QLabel>

#include "kit/BarButton.h"
#include "kit/DatePicker.h"
#include "kit/DesktopMailComposer.h"
#include "kit/Fonts.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/PickerView.h"
#include "kit/PromptPresenter.h"
#include "kit/SegmentedControl.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "screens/Session.h"
#include "screens/common/CategoryArt.h"
#include "settings/SettingsBar.h"
#include "store/Clock.h"

namespace {

constexpr int kRowHeight = 44;
constexpr int kPickerHeight = 216;

// A row: its caption on the left, its value or control on the right.
TableViewCell* captionedCell(const QString& caption, QWidget* value)
{
    auto* cell = new TableViewCell;
    auto* row = new QHBoxLayout(cell->contentView());
    row->setContentsMargins(15, 0, 12, 0);
    auto* label = new QLabel(caption);
    label->setFont(Fonts::bold(16));
    label->setFixedWidth(100);
    row->addWidget(label);
    row->addWidget(value, 1, Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

QLabel* valueLabel()
{
    auto* label = new QLabel;
    label->setFont(Fonts::system(15));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // At a fixed width a longer or shorter text also leaves the caption and the row's layout where
    // they are.
    label->setFixedWidth(190); // the row's width beside its caption: the texts change, the room does not
    return label;
}

} // namespace

EmailViewController::EmailViewController(Session& session, QObject* parent)
    : EmailViewController(session, Device::Phone, parent)
{
}

EmailViewController::EmailViewController(Session& session, Device device, QObject* parent)
    : ViewController(parent)
    , form(session)
    , m_session(session)
    , m_device(device)
{
}

// Defined here, where the headers of the data source and the desktop composer are included: a
// unique_ptr needs the whole type to destroy what it holds.
EmailViewController::~EmailViewController() = default;

QWidget* EmailViewController::loadView()
{
    QWidget* root = ViewController::loadView();
    tableView = new TableView(TableView::Style::Plain, root);
    // Five rows of 44 make the table 220 high, just enough for its rows; the tablet's picker frame
    // below counts from the same five rows.
    tableView->setGeometry(0, 0, isPhone() ? 320 : 329, 5 * kRowHeight);
    // The phone's picker stands at the bottom of its 320 x 568 screen, under
    // the status and navigation bars; the tablet's fills the page's width.
    const QRect pickerFrame = isPhone() ? QRect(0, 568 - kPickerHeight - 44 - 20, 320, kPickerHeight)
                                        : QRect(0, 5 * kRowHeight + 40, 329, kPickerHeight);
    datePicker = new DatePicker(DatePicker::Mode::Date, root);
    categoryPick = new PickerView(root);
    accountPick = new PickerView(root);
    // All three get the same frame, because showPicker() shows one at a time. The casts give the
    // braced list a single element type, without which the loop does not compile.
    for (QWidget* picker : {static_cast<QWidget*>(datePicker), static_cast<QWidget*>(categoryPick),
                            static_cast<QWidget*>(accountPick)})
        picker->setGeometry(pickerFrame);
    return root;
}

void EmailViewController::viewDidLoad()
{
    initNavBarStyle();
    form.initMemoryDefine();
    form.getDataSouce();
    // Makes the labels and the segmented control, so it must come before the lines that fill them.
    buildRows();
    lblStartDate->setText(form.startDateText(false));
    lblEndDate->setText(form.endDateText(false));
    lblCategory->setText(form.categoryText());
    lblAccount->setText(form.accountText());
    segFilter->setSelectedSegmentIndex(form.segIndex);

    connect(datePicker, &DatePicker::valueChanged, this, &EmailViewController::dateSelected);
    // The form's lists must have been read by now, since the row counts and titles given to these
    // pickers come from them.
    for (PickerView* list : {categoryPick, accountPick}) {
        list->setDataSource(this);
        list->setDelegate(this);
        list->reloadAllComponents();
    }
    // Without this first call the three pickers would lie over one another in their common frame.
    showPicker(categoryPick);
}

void EmailViewController::initNavBarStyle()
{
    BarButton* next = BarButton::withText(QStringLiteral("Next"));
    connect(next, &QAbstractButton::clicked, this, &EmailViewController::nextPressed);
    if (isPhone()) {
        auto* titleLabel = new QLabel;
        titleLabel->setFixedSize(200, 44);
        titleLabel->setAlignment(Qt::AlignCenter);
        titleLabel->setText(QStringLiteral("Export Transactions"));
        titleLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Medium"), 20));
        titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
            .arg(Palette::css(Palette::textOnColour)));
        navigationItem()->setTitleView(titleLabel);
        next->setFixedSize(60, 44);
        BarButton* backButton = BarButton::withText(QStringLiteral("Back"));
        backButton->setFixedSize(60, 44);
        connect(backButton, &QAbstractButton::clicked, this, &EmailViewController::back);
        navigationItem()->setLeftBarButton(backButton);
    } else {
        // On the settings pages' light bar, titled as they are.
        SettingsBar::setTitle(this, QStringLiteral("Email Export"), false);
    }
    navigationItem()->setRightBarButton(next);
}

void EmailViewController::buildRows()
{
    lblStartDate = valueLabel();
    lblEndDate = valueLabel();
    lblCategory = valueLabel();
    lblAccount = valueLabel();
    // The titles stand in the order of EmailExportForm::Format, because the index of a segment is
    // stored as the format: 0 CSV, 1 HTML, 2 QIF. A new format needs its place in both.
    segFilter = new SegmentedControl({QStringLiteral("CSV"), QStringLiteral("HTML"), QStringLiteral("QIF")});
    segFilter->setFixedSize(190, 29);
    connect(segFilter, &SegmentedControl::valueChanged, this, &EmailViewController::segmentChanged);

    cellStartDate = captionedCell(QStringLiteral("Start Date"), lblStartDate);
    cellEndDate = captionedCell(QStringLiteral("End Date"), lblEndDate);
    cellCategory = captionedCell(QStringLiteral("Category"), lblCategory);
    cellAccount = captionedCell(QStringLiteral("Account"), lblAccount);
    cellEmailFormat = captionedCell(QStringLiteral("Format"), segFilter);
    cellEmailFormat->setSelectionStyle(TableViewCell::SelectionStyle::None);

    m_rows = std::make_unique<StaticTableDataSource>();
    // Capturing `this` is sound because the controller owns m_rows, so the handler does not
    // outlive it.
    m_rows->rowTapped = [this](TableView*, IndexPath path) { didSelectRowAtIndexPath(path.row); };
    // The order here gives the rows their numbers: 0 start date, 1 end date, 2 category, 3
    // account, 4 format. didSelectRowAtIndexPath() and the form's didSelectRow() count on them, so
    // a row moved here must be moved there too.
    for (TableViewCell* cell : {cellStartDate, cellEndDate, cellCategory, cellAccount, cellEmailFormat})
        m_rows->addCell(cell, kRowHeight);
    // The table gets plain pointers while m_rows keeps the ownership, so m_rows must stay in place
    // as long as the table uses it.
    tableView->setDataSource(m_rows.get());
    tableView->setDelegate(m_rows.get());
}

void EmailViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (!isPhone())
        CategoryArt::useTabletSettingsBar(this);
    tableView->reloadData();
    // The phone shows the category row chosen, as its picker is at first.
    if (isPhone())
        tableView->selectRowAtIndexPath(IndexPath::forRow(2, 0), false);
}

void EmailViewController::showPicker(QWidget* picker)
{
    // Each picker is compared with the one asked for, so showing one hides the other two in the
    // same call.
    datePicker->setVisible(picker == datePicker);
    categoryPick->setVisible(picker == categoryPick);
    accountPick->setVisible(picker == accountPick);
}

void EmailViewController::didSelectRowAtIndexPath(int row)
{
    // The form is asked first for every row, since this call also makes it forget the date edited
    // before. Rows 0 and 1 answer with a value and bounds; row 4 matches no branch and leaves the
    // picker on display as it is.
    if (const std::optional<EmailExportForm::DatePick> pick = form.didSelectRow(row)) {
        showPicker(datePicker);
        // The bounds of the row tapped before are dropped first, so that the new date is not set
        // against limits meant for the other date. The new bounds follow once the date is in.
        datePicker->setMinimumDate(QDateTime());
        datePicker->setMaximumDate(QDateTime());
        datePicker->setDate(pick->value);
        datePicker->setMinimumDate(pick->minimum);
        datePicker->setMaximumDate(pick->maximum);
    } else if (row == 2) {
        showPicker(categoryPick);
    } else if (row == 3) {
        showPicker(accountPick);
    }
}

void EmailViewController::dateSelected()
{
    // The form moves the date to the first or last second of its day, and the label is written
    // from the form, not from the picker. With selectedIndex at -1 neither date nor label changes.
    form.dateSelected(datePicker->date());
    if (form.selectedIndex == 0)
        lblStartDate->setText(form.startDateText(true));
    else if (form.selectedIndex == 1)
        lblEndDate->setText(form.endDateText(true));
}

int EmailViewController::numberOfRowsInComponent(PickerView* pickerView, int)
{
    // Two pickers share these methods: one that is not categoryPick is taken for the account list.
    // A third list would need its own test here, in titleForRow() and in didSelectRow().
    return pickerView == categoryPick ? form.categoryRowCount() : form.accountRowCount();
}

QString EmailViewController::titleForRow(PickerView* pickerView, int row, int)
{
    return pickerView == categoryPick ? form.categoryTitle(row) : form.accountTitle(row);
}

void EmailViewController::didSelectRow(PickerView* pickerView, int row, int)
{
    if (pickerView == categoryPick) {
        form.chooseCategoryRow(row);
        // Read back from the form, so that the label names the choice that stands even when the
        // form did not take the row.
        lblCategory->setText(form.categoryText());
    } else {
        form.chooseAccountRow(row);
        lblAccount->setText(form.accountText());
    }
}

void EmailViewController::segmentChanged(int index)
{
    // Only remembered here; nothing is exported until Next is pressed.
    form.segIndex = index;
}

void EmailViewController::nextPressed()
{
    switch (form.segIndex) {
    case EmailExportForm::Csv:
        SendCsv();
        break;
    case EmailExportForm::Html:
        sendHTML();
        break;
    case EmailExportForm::Qif:
        sendQIF();
        break;
    default:
        break;
    }
}

void EmailViewController::SendCsv()
{
    send(EmailExportForm::Csv);
}

void EmailViewController::sendHTML()
{
    send(EmailExportForm::Html);
}

void EmailViewController::sendQIF()
{
    send(EmailExportForm::Qif);
}

void EmailViewController::send(EmailExportForm::Format format)
{
    MailComposer& mail = composer();
    // Asked before the mail is built, so that no transactions are fetched and no files written
    // when no mail can be sent.
    if (!mail.canSendMail())
        return;
    QString error;
    // The export runs to its end here, before the composer sees anything; on failure `error`
    // carries the reason into the alert.
    const std::optional<MailMessage> message = form.mail(format, &error);
    if (!message) {
        // Better no mail than one whose attachment is empty or stale.
        PromptPresenter::alert(
            QStringLiteral("Export"),
            QStringLiteral("The export file could not be written, so nothing was mailed.\n%1").arg(error), nullptr,
            QStringLiteral("OK"));
        return;
    }
    mail.send(*message);
}

MailComposer& EmailViewController::composer()
{
    // A composer set from outside goes first. Otherwise the desktop one is made at the first mail
    // and kept for the next ones, so the reference returned stays valid after this call.
    if (mailComposer)
        return *mailComposer;
    if (!m_desktopMail)
        m_desktopMail = std::make_unique<DesktopMailComposer>(m_session.documentsPath, &Clock::now);
    return *m_desktopMail;
}
