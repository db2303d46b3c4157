/*
 * Builds two pages of the kit's input pieces and saves each as a picture; nothing here compares
 * the result with an expected one. The helpers lay out form rows by fixed coordinates on a page
 * 320 wide, and captions and fields are children of their row group, so their positions count from
 * its top. Each test places its pieces, gives them their values and saves last, since the picture
 * shows the state at that moment.
 */
#include <QLabel>

#include "ScreenshotPage.h"
#include "kit/CashRegisterField.h"
#include "kit/DatePicker.h"
#include "kit/Fonts.h"
#include "kit/PickerView.h"
#include "kit/SegmentedControl.h"
#include "kit/TextField.h"
#include "kit/TextView.h"

// Pictures of the input pieces on a phone-sized form:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_kit --gtest_filter='InputScreenshotTest.*'

namespace {

const QColor groupedBackground(239, 239, 244);
const QColor separator(200, 199, 204);

// Serves as both data source and delegate of one wheel, so the row count and the titles come from
// the same list and each valid row has a title.
class Cycles : public PickerViewDataSource, public PickerViewDelegate
{
public:
    QStringList rows = {"Only Once", "Daily", "Weekly", "Every 2 Weeks", "Semimonthly", "Monthly", "Every 2 Months",
                        "Quarterly", "Every 6 Months", "Yearly"};
    int numberOfComponentsInPickerView(PickerView*) override { return 1; }
    int numberOfRowsInComponent(PickerView*, int) override { return int(rows.size()); }
    QString titleForRow(PickerView*, int row, int) override { return rows[row]; }
};

// A white band of form rows with hairlines between them, as a grouped table draws it.
QWidget* rowGroup(QWidget* page, int y, int rows, int rowHeight = 44)
{
    auto* group = new QWidget(page);
    group->setGeometry(0, y, 320, rows * rowHeight);
    // A plain child widget does not paint its palette's window colour unless this is set.
    group->setAutoFillBackground(true);
    QPalette colors = group->palette();
    colors.setColor(QPalette::Window, Qt::white);
    group->setPalette(colors);
    for (int i = 0; i <= rows; ++i) {
        auto* line = new QWidget(group);
        const bool edge = i == 0 || i == rows;
        // The last line is pulled up by one pixel to stay inside the group: three rows of 44 give
        // lines at 0, 44, 88 and 131. Inner lines start at 15 and run to the right edge.
        line->setGeometry(edge ? 0 : 15, qMin(i * rowHeight, rows * rowHeight - 1), edge ? 320 : 305, 1);
        line->setAutoFillBackground(true);
        QPalette lineColors = line->palette();
        lineColors.setColor(QPalette::Window, separator);
        line->setPalette(lineColors);
    }
    return group;
}

QLabel* caption(const QString& text, QWidget* group, int row)
{
    auto* label = new QLabel(text, group);
    label->setFont(Fonts::system(16));
    // Assumes rows of 44, the default of rowGroup; in a group with another row height the caption
    // would miss its row.
    label->setGeometry(15, row * 44, 90, 44);
    return label;
}

TextField* field(QWidget* group, int row)
{
    auto* text = new TextField(group);
    // Begins where the caption ends (15 + 90), and 7 above and below the 30 centre it in a row of
    // 44.
    text->setGeometry(105, row * 44 + 7, 200, 30);
    return text;
}

void sectionHeader(QWidget* page, const QString& text, int y)
{
    auto* label = new QLabel(text.toUpper(), page);
    label->setFont(Fonts::system(13));
    label->setStyleSheet("color: rgb(109, 109, 114)");
    label->setGeometry(15, y, 290, 20);
}

} // namespace

class InputScreenshotTest : public ScreenshotTest
{
};

TEST_F(InputScreenshotTest, PhoneForm)
{
    ScreenshotPage page(QSize(320, 568), groupedBackground);

    auto* type = new SegmentedControl({"Expense", "Income", "Transfer"}, &page.widget);
    type->setGeometry(10, 12, 300, 29);
    type->setSelectedSegmentIndex(0);
    auto* none = new SegmentedControl({"Expense", "Income"}, &page.widget);
    none->setGeometry(60, 50, 200, 29);

    QWidget* rows = rowGroup(&page.widget, 92, 3);
    caption("Amount", rows, 0);
    TextField* amount = field(rows, 0);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amount->setKeyboardType(TextField::KeyboardType::NumberPad);
    // Attached before any typing, so that the keys below are typed with it in place. The digits go
    // from 500 to 50 and back to 500, which takes a deletion into the picture.
    new CashRegisterField(amount);
    amount->typeText("500");
    amount->deleteBackward();
    amount->typeText("0");
    amount->resignFirstResponder();
    caption("Payee", rows, 1);
    TextField* payee = field(rows, 1);
    payee->setPlaceholderText("None");
    caption("Account", rows, 2);
    TextField* account = field(rows, 2);
    account->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    // Unlike the amount, this field is not told to resign after typing, which matters for a clear
    // button tied to editing.
    account->typeText("Checking");

    sectionHeader(&page.widget, "Memo", 232);
    QWidget* memoGroup = rowGroup(&page.widget, 254, 1, 84);
    auto* memo = new TextView(memoGroup);
    memo->setGeometry(7, 2, 306, 80);
    memo->setText("Lunch with the team,\nsplit three ways.");

    Cycles cycles;
    auto* wheel = new PickerView(&page.widget);
    wheel->setGeometry(0, 352, 320, 216);
    wheel->setDataSource(&cycles);
    wheel->setDelegate(&cycles);
    // The row comes first and the column second: row 5 is "Monthly". The source is set before
    // this, so the row exists when it is chosen.
    wheel->selectRow(5, 0);
    page.save("inputs-form.png");
}

TEST_F(InputScreenshotTest, DateWheels)
{
    // Fits the loop below exactly: the sections start at 6, 252 and 498, and the last wheel ends
    // at 498 + 24 + 216 = 738, the page's height.
    ScreenshotPage page(QSize(320, 3 * 216 + 2 * 30 + 30), groupedBackground);
    const QDateTime moment(QDate(2014, 3, 17), QTime(18, 45));
    const QList<QPair<QString, DatePicker::Mode>> modes = {
        {"Date", DatePicker::Mode::Date},
        {"Date and time", DatePicker::Mode::DateAndTime},
        {"Time", DatePicker::Mode::Time},
    };
    int y = 6;
    for (const auto& [title, mode] : modes) {
        sectionHeader(&page.widget, title, y);
        auto* picker = new DatePicker(mode, &page.widget);
        picker->setGeometry(0, y + 24, 320, 216);
        picker->setMinimumDate(QDateTime(QDate(2014, 3, 10), QTime(0, 0))); // earlier days greyed
        // The date lies a week after the minimum, so the limit leaves it alone while earlier days
        // of the same month fall below it.
        picker->setDate(moment);
        y += 24 + 216 + 6;
    }
    page.save("inputs-dates.png");
}
