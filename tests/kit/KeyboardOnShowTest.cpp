#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "KitTest.h"
#include "WindowKeyboard.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "kit/TextView.h"

namespace {

// A form whose field asks for the keyboard as the form loads, as an editor
// does for its name: a line in a designed cell of a table, or a text view
// straight on the view (a memo editor).
class KeyboardForm : public ViewController
{
public:
    enum class Field { LineInACell, TextView };

    explicit KeyboardForm(Field kind)
        : m_kind(kind)
    {
    }

    QWidget* typedInto() const
    {
        return m_kind == Field::TextView ? static_cast<QWidget*>(memo) : static_cast<QWidget*>(name);
    }
    QString typed() const { return m_kind == Field::TextView ? memo->toPlainText() : name->text(); }

    TextField* name = nullptr;
    TextView* memo = nullptr;

protected:
    QWidget* loadView() override
    {
        QWidget* root = ViewController::loadView();
        if (m_kind == Field::TextView) {
            memo = new TextView(root);
            memo->setGeometry(10, 10, 300, 200);
            return root;
        }
        auto* cell = new TableViewCell;
        name = new TextField(cell->contentView());
        name->setGeometry(95, 0, 200, 44);
        m_rows.addCell(cell, 44);
        m_rows.addCell(new TableViewCell, 44);
        auto* table = new TableView(TableView::Style::Plain, root);
        table->setGeometry(0, 10, 320, 89);
        table->setDataSource(&m_rows);
        table->setDelegate(&m_rows);
        return root;
    }

    void viewDidLoad() override
    {
        if (m_kind == Field::TextView)
            memo->becomeFirstResponder();
        else
            name->becomeFirstResponder();
    }

private:
    Field m_kind;
    StaticTableDataSource m_rows;
};

// However a screen comes (pushed, presented whole or as a sheet, in a
// popover, at the window's root), the field it gives the keyboard as it loads
// takes the keys typed at the window at once, without a click.
class KeyboardOnShowTest : public KitTest, public ::testing::WithParamInterface<KeyboardForm::Field>
{
protected:
    // The window with a list at its root, active as the one the person works
    // in. A button there takes the keyboard as the program's buttons do, so a
    // field that hides for a moment hands its keyboard there.
    NavigationController* showList()
    {
        ViewController* list = screen(QStringLiteral("list"));
        auto* navigation = new NavigationController(list);
        showWithRoot(navigation);
        (new QPushButton(QStringLiteral("Edit"), list->view()))->show();
        keyboard.emplace(window.get());
        return navigation;
    }

    void expectTheKeysLandIn(KeyboardForm* form)
    {
        ASSERT_TRUE(keyboard->windowIsActive());
        QCoreApplication::processEvents();
        keyboard->type(QStringLiteral("Tolls"));
        EXPECT_EQ(QApplication::focusWidget(), form->typedInto());
        EXPECT_EQ(form->typed(), QStringLiteral("Tolls"));
    }

    std::optional<WindowKeyboard> keyboard;
};

TEST_P(KeyboardOnShowTest, PushedOntoANavigation)
{
    NavigationController* navigation = showList();
    auto* form = new KeyboardForm(GetParam());
    navigation->push(form, true);
    expectTheKeysLandIn(form);
}

TEST_P(KeyboardOnShowTest, PresentedInANavigationOfItsOwn)
{
    for (const ModalPresentationStyle style : {ModalPresentationStyle::FullScreen, ModalPresentationStyle::FormSheet}) {
        SCOPED_TRACE(int(style));
        window = std::make_unique<Window>();
        NavigationController* navigation = showList();
        auto* form = new KeyboardForm(GetParam());
        auto* sheet = new NavigationController(form);
        sheet->setModalPresentationStyle(style);
        navigation->presentModal(sheet, true);
        expectTheKeysLandIn(form);
    }
}

TEST_P(KeyboardOnShowTest, InAPopover)
{
    NavigationController* navigation = showList();
    auto* form = new KeyboardForm(GetParam());
    Popover popover(new NavigationController(form));
    popover.setPopoverContentSize(QSize(320, 300));
    popover.presentPopoverFromRect(QRect(100, 100, 10, 10), navigation->view(), Popover::ArrowDirectionUp, true);
    expectTheKeysLandIn(form);
    popover.dismissPopoverAnimated(false);
}

TEST_P(KeyboardOnShowTest, AtTheRootOfTheWindow)
{
    auto* form = new KeyboardForm(GetParam());
    showWithRoot(new NavigationController(form));
    keyboard.emplace(window.get());
    expectTheKeysLandIn(form);
}

INSTANTIATE_TEST_SUITE_P(LineAndTextView, KeyboardOnShowTest,
                         ::testing::Values(KeyboardForm::Field::LineInACell, KeyboardForm::Field::TextView));

} // namespace
