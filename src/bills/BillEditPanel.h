#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "kit/TableViewCell.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TextFieldDelegate.h"

class BillEditForm;
class CashRegisterField;
class ImageButton;
class TableView;
class TextField;

// The bill editor's form on screen, the same on the phone and the tablet: a
// table of the rows the form shows, the name field, the cash-register amount
// field and, when an occurrence is edited, the delete button under the rows.
// Rows that open another screen are told to the screen (rowChosen).
class BillEditPanel : public QWidget, private TableViewDataSource, private TableViewDelegate, private TextFieldDelegate
{
    Q_OBJECT
public:
    // What differs between the phone and the tablet form.
    struct Metrics
    {
        int width;       // of the table and of its footer
        int rowHeight;
        int deleteLeft;  // the delete button's place in the footer
        QString nameOfDeleteImage;
    };
    static Metrics phone() { return {320, 42, 31, QStringLiteral("btn_delete_bill.png")}; }
    static Metrics tablet() { return {480, 44, 115, QStringLiteral("btn_delete_bill.png")}; }
    // The delete button's plate, for the art catalogue.
    static void registerImages();

    BillEditPanel(BillEditForm& form, const Metrics& metrics, QWidget* parent = nullptr);
    ~BillEditPanel() override;

    // Rebuilds the rows for the form's kind and cycle and shows its values.
    void reloadRows();
    void showValues();
    // Both text fields give up the keyboard, their texts kept in the form.
    void hideKeyBoard();
    // The delete button under the rows (edit mode).
    void showDeleteButton();

    // What the user does, for tests and scripted use.
    bool tapRow(const QString& tag);

    TableView* tableView() const { return m_table; }
    TableViewCell* cellFor(const QString& tag) const { return m_cells.value(tag); }
    TextField* nameText = nullptr;
    TextField* amountText = nullptr;
    ImageButton* deleteButton = nullptr;

signals:
    // A row that opens another screen was tapped, by tag.
    void rowChosen(const QString& tag);
    void deleteBtnPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRowsInSection(TableView*, int) override { return int(m_rows.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView*, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return m_metrics.rowHeight; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    void textFieldDidBeginEditing(TextField* field) override;
    bool shouldChangeCharactersInRange(TextField* field, TextRange range, const QString& replacement) override;
    void textFieldDidEndEditing(TextField* field) override;

    void makeCells();

    BillEditForm& m_form;
    Metrics m_metrics;
    TableView* m_table;
    QHash<QString, QPointer<TableViewCell>> m_cells;
    QStringList m_rows;
    CashRegisterField* m_amountEntry = nullptr;
};
