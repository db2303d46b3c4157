/*
 * Builds the screen for a new account type and keeps its widgets in step with one draft, form.
 * Typing a name and tapping an icon both write straight into the draft, so save only has to check
 * it and hand form.save() to the session's actions. loadView creates the fields and the icon grid
 * and connects them; viewDidLoad runs after it and relies on those widgets when it fills the bar
 * and shows the first icon. The device decides sizes, images and the way the screen closes.
 */
#include "accounts/AccountTypeEditViewController.h"

#include <QLabel>

#include "kit/BarButton.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"

namespace {

QLabel* caption(const QString& text, TableViewCell* cell)
{
    QLabel* label = AccountsArt::label(cell->contentView(), QRect(12, 0, 90, 42), AccountsArt::regular(14),
                                       AccountsArt::kDimText);
    label->setText(text);
    return label;
}

} // namespace

AccountTypeEditViewController::AccountTypeEditViewController(Session& session, Device device, QObject* parent)
    : ViewController(parent)
    , editModule(device == Device::Phone ? QStringLiteral("ADD") : QStringLiteral("IPAD_ADD"))
    , form(session)
    , m_session(session)
    , m_device(device)
{
    setTitle(QStringLiteral("New Type"));
}

// Defined here, where StaticTableDataSource is a complete type; the header only declares it, and
// the unique_ptr needs the full type to delete it.
AccountTypeEditViewController::~AccountTypeEditViewController() = default;

QWidget* AccountTypeEditViewController::loadView()
{
    auto* root = new QWidget;
    AccountsArt::fillBackground(root, Palette::paper);
    const int rowHeight = isPhone() ? 42 : 43;
    tableView = new TableView(TableView::Style::Plain, root);
    tableView->setGeometry(0, 5, isPhone() ? 320 : 502, 2 * rowHeight);

    m_rows = std::make_unique<StaticTableDataSource>();
    // The row as a whole acts as the field: a tap beside the text still starts typing, and a tap
    // on the icon row ends it. nameText is read through this at the time of the tap, so the
    // handler may be set before the field exists.
    m_rows->rowTapped = [this](TableView*, IndexPath path) {
        if (path.row == 0)
            nameText->becomeFirstResponder();
        else
            nameText->resignFirstResponder();
    };
    auto* nameCell = new TableViewCell;
    nameCell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    caption(QStringLiteral("Name"), nameCell);
    nameText = new TextField(nameCell->contentView());
    nameText->setGeometry(100, 0, 200, rowHeight);
    nameText->setBorderStyle(TextField::BorderStyle::None);
    nameText->setPlaceholderText(QStringLiteral("Type name"));
    nameText->setFont(AccountsArt::bold(14));
    // The draft takes the text on every edit, untrimmed, so save never has to read the field.
    connect(nameText, &TextField::editingChanged, this, [this] { form.name = nameText->text(); });
    auto* iconCell = new TableViewCell;
    iconCell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    caption(QStringLiteral("Icon"), iconCell);
    iconView = new QLabel(iconCell->contentView());
    // Centres the icon in the row: (42 - 32) / 2 is 5 on the phone, and (43 - 32) / 2 rounds down
    // to 5 on the tablet.
    iconView->setGeometry(100, (rowHeight - 32) / 2, 32, 32);
    if (!isPhone()) {
        nameCell->setBackgroundColor(Qt::transparent);
        iconCell->setBackgroundColor(Qt::transparent);
    }
    m_rows->addCell(nameCell, rowHeight);
    m_rows->addCell(iconCell, rowHeight);
    // The table gets bare pointers here; m_rows keeps the ownership.
    tableView->setDataSource(m_rows.get());
    tableView->setDelegate(m_rows.get());

    const QStringList& icons = AccountTypeForm::iconNameArray();
    const int perRow = isPhone() ? 6 : 8;
    const QPoint origin = isPhone() ? QPoint(10, 100) : QPoint(46, 150);
    for (int i = 0; i < icons.size(); ++i) {
        auto* button = new ImageButton(root);
        button->setImage(icons.at(i));
        // Fills the grid row by row in squares of 50. Icon 7 lands in column 1 of the second row
        // on the phone, at (60, 150), and in column 7 of the first row on the tablet, at (396,
        // 150).
        button->setGeometry(origin.x() + 50 * (i % perRow), origin.y() + 50 * (i / perRow), 50, 50);
        // i is captured by value, so each button keeps its own place in iconNameArray(), which is
        // also what selectIndex holds.
        connect(button, &ImageButton::clicked, this, [this, i] { selectIcon(i); });
        iconButtons.append(button);
    }
    return root;
}

void AccountTypeEditViewController::viewDidLoad()
{
    navigationItem()->setTitleView(AccountsArt::titleLabel(QStringLiteral("New Type"), 100));
    BarButton* cancelButton = BarButton::withImage(isPhone() ? QStringLiteral("btn_Cancel.png")
                                                             : QStringLiteral("ipad_btn_cancel.png"));
    BarButton* saveButton = BarButton::withImage(isPhone() ? QStringLiteral("btn_save.png")
                                                           : QStringLiteral("ipad_btn_save.png"));
    connect(cancelButton, &BarButton::clicked, this, &AccountTypeEditViewController::cancel);
    connect(saveButton, &BarButton::clicked, this, &AccountTypeEditViewController::save);
    navigationItem()->setLeftBarButton(cancelButton);
    navigationItem()->setRightBarButton(saveButton);
    navigationItem()->setHidesBackButton(true);

    // The index is set before iconName() turns it into a picture name.
    form.selectIndex = 0;
    iconView->setPixmap(Images::named(form.iconName()));
    tableView->reloadData();
    nameText->becomeFirstResponder();
}

void AccountTypeEditViewController::selectIcon(int index)
{
    form.selectIndex = index;
    iconView->setPixmap(Images::named(form.iconName()));
    if (!isPhone())
        nameText->resignFirstResponder();
}

void AccountTypeEditViewController::save()
{
    // The check is evaluated before the call; the insert goes in as a callback for the action to
    // run. An outcome that does not close the editor leaves the draft and the screen as they are.
    if (m_session.actions.save(form.validate(), [&] { return form.save(); }).closesEditor())
        close();
}

void AccountTypeEditViewController::cancel()
{
    close();
}

void AccountTypeEditViewController::close()
{
    if (isPhone())
        dismissModal(true);
    else
        navigationController()->pop();
}
