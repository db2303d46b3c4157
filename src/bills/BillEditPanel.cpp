/*
 * Shows a BillEditForm as a grouped table and feeds typing and taps back into it. The cells are
 * made once in the constructor; reloadRows() then takes the visible tags from the form, and the
 * table finds its cells through them. Name and amount are edited in place and reach the form
 * during typing, while a tap on a row with a picker just emits rowChosen(). Call reloadRows() once
 * the form is filled and again when its kind or cycle changes; showValues() is enough for other
 * changes.
 */
#include "bills/BillEditPanel.h"

#include <QPainter>

#include "bills/BillEditForm.h"
#include "kit/CashRegisterField.h"
#include "kit/Fonts.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "screens/common/EditorPanelParts.h"

namespace {

using Form = BillEditForm;

constexpr int kCaptionWidth = 110; // the room the row's caption takes
// The button starts 10 below the footer's top and is 40 high, which leaves 10 under it.
constexpr int kFooterHeight = 60;
constexpr QSize kDeleteSize(248, 40);

// The delete button's plate: white words on a red rounded plate.
void paintDeleteBill(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::removeRed);
    // Half a unit in from each edge: at 248 x 40 the plate runs from 0.5 to 247.5 and from 0.5 to
    // 39.5, so its smoothed outline isn't cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
    p.setPen(Palette::textOnColour);
    p.setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("Delete Bill"));
}

void putBesideCaption(TableViewCell* cell, QWidget* widget)
{
    EditorPanelParts::putBesideCaption(cell, widget, kCaptionWidth, 12);
}

} // namespace

void BillEditPanel::registerImages()
{
    // Both devices name the same plate.
    Images::registerPainter(QStringLiteral("BillEditPanel"), phone().nameOfDeleteImage, kDeleteSize, paintDeleteBill);
}

BillEditPanel::BillEditPanel(BillEditForm& form, const Metrics& metrics, QWidget* parent)
    : QWidget(parent)
    , m_form(form)
    , m_metrics(metrics)
    , m_table(new TableView(TableView::Style::Grouped, this))
{
    EditorPanelParts::fillGroupedBackground(this);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    makeCells();
}

BillEditPanel::~BillEditPanel()
{
    // The table and the fields outlive this part of the panel while QWidget
    // deletes its children: none of them may call back into it.
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
    nameText->setDelegate(nullptr);
    amountText->setDelegate(nullptr);
}

void BillEditPanel::makeCells()
{
    const QStringList all = {Form::kAccountRow, Form::kFromAccountRow, Form::kToAccountRow, Form::kNameRow,
                             Form::kAmountRow,  Form::kPayeeRow,       Form::kCategoryRow,  Form::kStartDateRow,
                             Form::kEndDateRow, Form::kCycleRow,       Form::kRemindRow,    Form::kNotesRow};
    // A tag left out of this list has no cell, and the table would be handed null once rows()
    // named it.
    for (const QString& tag : all) {
        // A transfer's accounts are fixed here; the fields are edited in place.
        const bool opens = tag != Form::kNameRow && tag != Form::kAmountRow && tag != Form::kFromAccountRow
                           && tag != Form::kToAccountRow;
        m_cells.insert(tag, EditorPanelParts::row(m_form.caption(tag), opens, this));
    }
    nameText = EditorPanelParts::valueField(QStringLiteral("Name"));
    nameText->setDelegate(this);
    // Only what the person edits: a stored name longer than the field shows
    // stays whole in the form.
    connect(nameText, &TextField::editingChanged, this, [this] { m_form.nameText = nameText->text(); });
    putBesideCaption(m_cells[Form::kNameRow], nameText);

    amountText = EditorPanelParts::valueField();
    amountText->setKeyboardType(TextField::KeyboardType::NumberPad);
    m_amountEntry = new CashRegisterField(amountText);
    amountText->setDelegate(this);
    putBesideCaption(m_cells[Form::kAmountRow], amountText);
}

void BillEditPanel::showDeleteButton()
{
    auto* footer = new QWidget;
    footer->setFixedSize(m_metrics.width, kFooterHeight);
    deleteButton = new ImageButton(footer);
    deleteButton->setImage(m_metrics.nameOfDeleteImage);
    deleteButton->setGeometry(QRect(QPoint(m_metrics.deleteLeft, 10), kDeleteSize));
    connect(deleteButton, &ImageButton::clicked, this, &BillEditPanel::deleteBtnPressed);
    m_table->setTableFooterView(footer);
}

// --- Rows

void BillEditPanel::reloadRows()
{
    // m_rows comes first because cells and taps are looked up through it, and the values go in
    // before the table is told to reload.
    m_rows = m_form.rows();
    showValues();
    m_table->reloadData();
}

void BillEditPanel::showValues()
{
    // Rows not on display are filled too, so a cell is current when its row appears. The fields
    // below are left alone during editing, or the text would change under the user's typing.
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        if (it.key() != Form::kNameRow && it.key() != Form::kAmountRow)
            it.value()->setDetailText(m_form.valueText(it.key()));
    if (!nameText->isEditing() && nameText->text() != m_form.nameText)
        nameText->setText(m_form.nameText);
    if (!amountText->isEditing())
        amountText->setText(m_form.amountText());
}

TableViewCell* BillEditPanel::cellForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // An index past the last row gives an empty tag and so a null cell.
    return m_cells.value(m_rows.value(indexPath.row));
}

bool BillEditPanel::tapRow(const QString& tag)
{
    // A row not on display gives -1 and the tap is refused, as for End Date while the cycle is
    // "Only Once".
    const int row = int(m_rows.indexOf(tag));
    return row >= 0 && m_table->tapRow(IndexPath::forRow(row, 0));
}

void BillEditPanel::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    const QString tag = m_rows.value(indexPath.row);
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (tag == Form::kNameRow) {
        amountText->resignFirstResponder();
        nameText->becomeFirstResponder();
    } else if (tag == Form::kAmountRow) {
        nameText->resignFirstResponder();
        amountText->becomeFirstResponder();
    } else if (tag != Form::kFromAccountRow && tag != Form::kToAccountRow) {
        // Editing ends before the signal goes out, so the amount is shown as money again by the
        // time a listener acts.
        hideKeyBoard();
        emit rowChosen(tag);
    }
}

void BillEditPanel::hideKeyBoard()
{
    if (nameText->isEditing())
        nameText->resignFirstResponder();
    if (amountText->isEditing())
        amountText->resignFirstResponder();
}

// --- The amount field: till-style entry from the plain amount

void BillEditPanel::textFieldDidBeginEditing(TextField* field)
{
    // Editing starts from the plain number, such as "12.00", or from an empty field when the
    // amount is zero.
    if (field == amountText)
        amountText->setText(m_form.amountEditingText());
}

bool BillEditPanel::shouldChangeCharactersInRange(TextField* field, TextRange range, const QString& replacement)
{
    if (field != amountText)
        return true;
    m_amountEntry->enter(range, replacement);
    m_form.amountNum = Money::fromCents(m_amountEntry->amount().cents());
    // enter() has already dealt with the key, and true would let the field apply it as well. The
    // form's amount follows each key, so a save in the middle of editing uses the current one.
    return false;
}

void BillEditPanel::textFieldDidEndEditing(TextField* field)
{
    if (field == amountText)
        amountText->setText(m_form.amountText());
    else
        m_form.nameText = nameText->text();
}

void BillEditPanel::resizeEvent(QResizeEvent*)
{
    // A wider panel gets equal side margins: 400 wide with a metrics width of 320 puts the table
    // at x = 40. A narrower panel gives the table its full width.
    const int tableWidth = qMin(width(), m_metrics.width);
    m_table->setGeometry((width() - tableWidth) / 2, 0, tableWidth, height());
}
