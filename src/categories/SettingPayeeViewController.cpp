/*
 * Lists the payees for phone and tablet and opens, adds or removes them. PayeeRows holds the
 * fetched payees and is tied to the table and the empty label; the table callbacks go through it
 * by row number. It exists only when the session has a context, so each use checks for null and
 * the list is otherwise empty. Removal is split in two: commitEditingStyle keeps the asked row in
 * deleteIndex, and clickedButtonAtIndex looks the payee up again and deletes it on the destructive
 * answer.
 */
#include "categories/SettingPayeeViewController.h"

#include <QLabel>
#include <QGridLayout>

#include "categories/PayeeEditViewController.h"
#include "kit/ActionSheet.h"
#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/TableView.h"
#include "screens/EditorPlacement.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/CategoryArt.h"
#include "screens/common/PayeePickerRules.h"
#include "screens/common/PayeeRowRemoval.h"
#include "screens/common/PayeeRows.h"

namespace {

// Each label gets size 14 and vertical centring here; the caller chooses only the horizontal
// alignment.
void restyle(QLabel* label, const QRect& frame, const QString& font, const QColor& color, Qt::Alignment alignment)
{
    label->setGeometry(frame);
    label->setFont(Fonts::named(font, 14));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
}

// The settings lists choose nothing: their rules have no opener.
const PayeePickerOpeners& noOpeners()
{
    // A single static object, so the returned reference stays valid after the call.
    static const PayeePickerOpeners none;
    return none;
}

} // namespace

// Turns the inherited cell into the settings row by replacing its background and the frames and
// fonts of its four labels. The frames are for the tablet; cellForRowAtIndexPath shifts them for
// the phone.
ipad_PayeeSettingCell::ipad_PayeeSettingCell(const QString& reuseIdentifier, QWidget* parent)
    : ipad_PayeeCell(reuseIdentifier, parent)
{
    setBackgroundImage(QPixmap());
    setBackgroundColor(Palette::surface);
    m_light = true;
    const QColor grey = Palette::rowText;
    // The name's box runs to the amount's far end: the amount, laid out
    // first, leaves it all but its drawn figure and a gap.
    restyle(payeeLabel, QRect(10, 0, 290, 22), QStringLiteral("HelveticaNeue-Medium"), Palette::plainText, Qt::AlignLeft);
    // The amount ends where the name's box ends: 170 + 130 = 300 and 10 + 290 = 300. A change to
    // one frame needs the same change to the other.
    restyle(spentLabel, QRect(170, 0, 130, 22), QStringLiteral("HelveticaNeue-Medium"), grey, Qt::AlignRight);
    restyle(memoLabel, QRect(10, 22, 160, 20), QStringLiteral("HelveticaNeue-Regular"), Palette::memoText,
          Qt::AlignLeft);
    // This has to follow restyle, which has just set the memo to size 14.
    memoLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Regular"), 12));
    restyle(categoryLabel, QRect(170, 22, 130, 22), QStringLiteral("HelveticaNeue-Regular"), grey, Qt::AlignRight);
}

SettingPayeeViewController::SettingPayeeViewController(Session& session, bool tablet, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_tablet(tablet)
{
    setTitle(QStringLiteral("Payees"));
}

// Defined here because the header only declares PayeeRows, and the unique_ptr needs the complete
// type to delete it.
SettingPayeeViewController::~SettingPayeeViewController() = default;

QWidget* SettingPayeeViewController::loadView()
{
    auto* root = new QWidget;
    AccountsArt::fillBackground(root, Palette::paper);
    mytableview = new TableView(TableView::Style::Plain, root);
    mytableview->setDataSource(this);
    mytableview->setDelegate(this);
    noRecordView = new QLabel(QStringLiteral("No Payees\n\nTap + to add a payee. New transactions take its type, "
                                             "amount, category and memo."),
                              root);
    if (m_tablet)
        noRecordView->setText(QStringLiteral("No Payees\n\nTap Add to add a payee."));
    noRecordView->setWordWrap(true);
    noRecordView->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    noRecordView->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    noRecordView->setStyleSheet(
        QStringLiteral("color: %1; background: transparent; padding: 80px 20px 0px 20px;")
            .arg(Palette::css(Palette::secondaryText)));
    // One place for both: showing one never moves the other.
    auto* stack = new QGridLayout(root);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(mytableview, 0, 0);
    stack->addWidget(noRecordView, 0, 0);
    return root;
}

// Runs after loadView, which creates the table and the empty label that PayeeRows is given here.
void SettingPayeeViewController::viewDidLoad()
{
    const QString title = QStringLiteral("Payees");
    NavigationItem* item = navigationItem();
    item->setTitleView(m_tablet ? CategoryArt::tabletSettingsTitle(title, 100) : AccountsArt::titleLabel(title, 200));
    BarButton* addButton = CategoryArt::settingsListBarButtons(this, m_tablet);
    connect(addButton, &BarButton::clicked, this, &SettingPayeeViewController::add);
    item->setRightBarButton(addButton);
    // The rows follow the store: a payee saved in an editor or removed here
    // comes, moves or goes.
    if (m_session.context)
        m_rows = std::make_unique<PayeeRows>(*m_session.context, mytableview, noRecordView);
}

void SettingPayeeViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (m_tablet)
        CategoryArt::useTabletSettingsBar(this);
    getDataSouce();
}

void SettingPayeeViewController::getDataSouce()
{
    // Without a context there is nothing to show, and the call does nothing.
    if (m_rows)
        m_rows->show();
}

QList<Payee*> SettingPayeeViewController::payeesArray() const
{
    return m_rows ? m_rows->fetchedObjects() : QList<Payee*>();
}

Payee* SettingPayeeViewController::payeeAt(int row) const
{
    // Null without a context; didSelectRowAtIndexPath checks for null before it opens an editor,
    // because openEditor would take null as a request to add.
    return m_rows ? m_rows->payeeAt(row) : nullptr;
}

int SettingPayeeViewController::numberOfRowsInSection(TableView*, int)
{
    return m_rows ? m_rows->count() : 0;
}

TableViewCell* SettingPayeeViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The static_cast holds as long as the identifier "Cell" is used in this table for
    // ipad_PayeeSettingCell alone.
    auto* cell = static_cast<ipad_PayeeSettingCell*>(tableView->dequeueReusableCellWithIdentifier("Cell"));
    if (!cell) {
        cell = new ipad_PayeeSettingCell(QStringLiteral("Cell"));
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        // The phone's row leaves room for its disclosure indicator.
        if (!m_tablet) {
            // Done once, when the cell is created: the shifts are relative to the current frame
            // and would add up if repeated on reuse. The amount's box from 170 to 300 becomes 165
            // to 290, and the name's box from 10 to 300 becomes 10 to 290, so both still end at
            // the same place.
            for (QLabel* label : {cell->categoryLabel, cell->spentLabel})
                label->setGeometry(label->geometry().adjusted(-5, 0, -10, 0));
            cell->payeeLabel->setGeometry(cell->payeeLabel->geometry().adjusted(0, 0, -10, 0));
        }
    }
    cell->showPayee(payeeAt(indexPath.row), m_session.zvnc);
    return cell;
}

void SettingPayeeViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (Payee* payee = payeeAt(indexPath.row))
        openEditor(payee);
}

void SettingPayeeViewController::add()
{
    openEditor(nullptr);
}

// A null payee means add. Mode and payee are both put into the form before the editor is opened.
void SettingPayeeViewController::openEditor(Payee* payee)
{
    PayeeEditViewController* editor = nullptr;
    if (m_tablet)
        editor = new ipad_SettingPayeeEditViewController(m_session);
    else
        editor = new SettingPayeeEditViewController(m_session);
    editor->form.typeOftodo = payee ? editor->form.editMode() : editor->form.addMode();
    editor->form.payees = payee;
    // Set on opening an existing payee, before it is known whether anything will be saved. Adding
    // one does not set it.
    if (m_tablet && payee)
        needReflsh = true;
    // True only for a new payee on the phone; an edit, and everything on the tablet, passes false.
    EditorPlacement::open(this, editor, !m_tablet && !payee);
}

bool SettingPayeeViewController::canEditRowAtIndexPath(TableView* tableView, IndexPath)
{
    return m_rows && PayeeRowRemoval::canRemove(*m_rows, tableView);
}

void SettingPayeeViewController::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    if (!m_rows)
        return;
    // A result of zero or more is the row to remember until the answer comes; a negative one
    // leaves deleteIndex as it was.
    if (const int asked = PayeeRowRemoval::ask(style, indexPath.row, *m_rows, this, view()); asked >= 0)
        deleteIndex = asked;
}

void SettingPayeeViewController::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    // Read and reset before the answer is checked, so that a cancelled question does not leave its
    // row behind.
    const int row = deleteIndex;
    deleteIndex = -1;
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    if (m_tablet)
        needReflsh = true;
    // The rules object lives just for this statement. It is given the Phone device on the tablet
    // as well, so both delete a payee under the same rules.
    PayeePickerRules(m_session, noOpeners(), PickerDevice::Phone).deletePayee(payeeAt(row));
}
