#pragma once

#include <memory>

#include "categories/PayeeEditForm.h"
#include "kit/TextFieldDelegate.h"
#include "kit/ViewController.h"
#include "screens/common/PickerOpeners.h"

class CashRegisterField;
class QLabel;
class SegmentedControl;
class StaticTableDataSource;
class TableView;
class TableViewCell;
class TextField;
class UICustomSwitch;

// A payee editor: type, name, category, memo, amount and cleared state over
// the widget-free PayeeEditForm. The four editors differ in their modes, bar,
// whether an amount is required, how they close and which category picker and
// memo editor they push; the twins below name them. The pickers write back
// through the PayeeEditorOpener calls.
class PayeeEditViewController : public ViewController, public PayeeEditorOpener, public TextFieldDelegate
{
    Q_OBJECT
public:
    using Editor = PayeeEditForm::Editor;
    using Row = PayeeEditForm::Row;

    ~PayeeEditViewController() override;

    Editor editor() const { return form.editor(); }
    bool isTablet() const { return form.isTablet(); }

    PayeeEditForm form; // typeOftodo and, for an edit, payees are set by the opener
    TableView* showCellTable = nullptr;
    TextField* nameText = nullptr;
    TextField* AmountText = nullptr;
    QLabel* CategoryLabel = nullptr;
    QLabel* noteLabel = nullptr; // shows the memo (the form's noteText)
    SegmentedControl* tranTypeSeg = nullptr;
    QLabel* ExpenseTypeLabel = nullptr;
    QLabel* IncomeTypeLabel = nullptr;
    QLabel* TransferTypeLabel = nullptr;
    UICustomSwitch* customerSwitch = nullptr;

    // PayeeEditorOpener: the category pickers and memo editors write here.
    Category* categories() const override { return form.categories; }
    void setCategories(Category* category) override;
    void setCategoryCaption(const QString& text) override;
    QString noteText() const override { return form.noteText; }
    void setNoteText(const QString& text) override;

    // Taps on the form's rows.
    void tapRow(Row row);
    void tranTypeSegAction(int index);

    // The amount field: digits come in from the right, no sign, no point.
    bool shouldChangeCharactersInRange(TextField* field, TextRange range, const QString& replacement) override;

public slots:
    void save();
    void cancel();
    void back() override { cancel(); }

protected:
    PayeeEditViewController(Session& session, Editor editor, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    TableViewCell* makeCell(Row row);
    void installBarButtons();
    void showType();
    void showValues();
    void resignFields();
    void openCategoryPicker();
    void openNotesEditor();
    bool presentedAlone() const;
    int formWidth() const;

    Session& m_session;
    std::unique_ptr<StaticTableDataSource> m_rows;
    CashRegisterField* m_amountEntry = nullptr;
};

// Transaction entry's phone editor: "ADD" presented in a navigation of its
// own, "EDIT" pushed.
class DetailPayeeViewController : public PayeeEditViewController
{
    Q_OBJECT
public:
    explicit DetailPayeeViewController(Session& session, QObject* parent = nullptr)
        : PayeeEditViewController(session, Editor::Phone, parent)
    {
    }
};

// Transaction entry's tablet editor, pushed in the payee picker's popover.
class ipad_PayeeEditViewController : public PayeeEditViewController
{
    Q_OBJECT
public:
    explicit ipad_PayeeEditViewController(Session& session, QObject* parent = nullptr)
        : PayeeEditViewController(session, Editor::TabletEntry, parent)
    {
    }
};

// The phone settings list's editor: "ADD" presented, "Edit" pushed.
class SettingPayeeEditViewController : public PayeeEditViewController
{
    Q_OBJECT
public:
    explicit SettingPayeeEditViewController(Session& session, QObject* parent = nullptr)
        : PayeeEditViewController(session, Editor::PhoneSettings, parent)
    {
    }
};

// The tablet settings page's editor, pushed in both modes.
class ipad_SettingPayeeEditViewController : public PayeeEditViewController
{
    Q_OBJECT
public:
    explicit ipad_SettingPayeeEditViewController(Session& session, QObject* parent = nullptr)
        : PayeeEditViewController(session, Editor::TabletSettings, parent)
    {
    }
};
