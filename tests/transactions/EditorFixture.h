#pragma once

#include <QPropertyAnimation>
#include <QTest>

#include "FinishFades.h"
#include "Moments.h"
#include "PaintedScreen.h"
#include "ScreenshotPage.h"
#include "screens/ScreenSessionFixture.h"
#include "kit/AlertView.h"
#include "kit/DatePicker.h"
#include "kit/Fade.h"
#include "kit/NavigationController.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "screens/PhoneArt.h"
#include "screens/TabletArt.h"
#include "screens/TabletModuleViewController.h"
#include "store/Clock.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/TransactionEditScreen.h"

// A tablet module that opens editors and counts the refreshes they ask of
// it; the store has changed for it each time.
class CountingModule : public TabletModuleViewController
{
public:
    CountingModule(Session& session, const QString& title) : TabletModuleViewController(session, title) {}
    int refreshes = 0;

protected:
    void reloadFromStore() override
    {
        ++refreshes;
        setNeedsReload();
    }
};

// The editor screens' surroundings: a session on a store with two accounts
// and a few categories, a fixed "now", and a window to show screens in.
class EditorScreenTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        Clock::setFixedNow(at("2026-03-10 14:25:00"));
        cash = account("Cash");
        bank = account("Bank");
        notSure = category("Not Sure", "EXPENSE");
        notSure->setIsDefault(true);
        food = category("Food", "EXPENSE");
        salary = category("Salary", "INCOME");
        ASSERT_TRUE(context.save());
    }
    void TearDown() override
    {
        for (AlertView* alert : AlertView::openAlerts())
            alert->tapButton(0);
        settle();
        Clock::release();
    }

    Category* category(const char* name, const char* type)
    {
        auto* x = context.insert<Category>();
        x->setCategoryName(QString::fromLatin1(name));
        x->setCategoryType(QString::fromLatin1(type));
        return x;
    }
    Transaction* stored(const char* type, double amount, Category* cat)
    {
        auto* t = context.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(type));
        t->setAmount(amount);
        t->setCategory(cat);
        t->setExpenseAccount(QLatin1String(type) == QLatin1String("income") ? nullptr : cash);
        t->setIncomeAccount(QLatin1String(type) == QLatin1String("expense") ? nullptr : bank);
        t->setDateTime(at("2026-03-01 08:30:00"));
        t->setRecurringType(QStringLiteral("No Recurring"));
        t->setNotes(QStringLiteral("weekly shop"));
        EXPECT_TRUE(context.save());
        return t;
    }

    Accounts* cash = nullptr;
    Accounts* bank = nullptr;
    Category* notSure = nullptr;
    Category* food = nullptr;
    Category* salary = nullptr;
};

// Pictures of the editors for a person to look at, in the editors'
// surroundings with the art of both devices.
class EditorPictureTest : public PictureTest<EditorScreenTest>
{
protected:
    void setUpPictures() override
    {
        PhoneArt::registerImages();
        TabletArt::registerImages();
    }

    void shoot(QWidget& widget, const char* name)
    {
        settle();
        finishFades(&widget);
        const QString path = QDir(screenshotDir()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(widget.grab().save(path)) << path.toStdString();
    }
};

// Where a widget stands in its fade: "shown", "hidden", or "fading in" or
// "fading out" over the given milliseconds.
inline QString fadeOf(const QWidget* widget)
{
    switch (Fade::state(widget)) {
    case Fade::State::Hidden:
        return QStringLiteral("hidden");
    case Fade::State::Shown:
        return QStringLiteral("shown");
    case Fade::State::FadingIn:
        return QStringLiteral("fading in over %1 ms").arg(Fade::duration);
    case Fade::State::FadingOut:
        return QStringLiteral("fading out over %1 ms").arg(Fade::duration);
    }
    return QString();
}

// Clicks a row of the editor's form as a person does: at its middle, through
// the window, onto whatever lies there.
inline void clickRow(QWidget* window, TransactionEditScreen* editor, const QString& caption)
{
    TableView* table = editor->panel()->tableView();
    const int row = int(editor->form.rows().indexOf(caption));
    ASSERT_GE(row, 0) << caption.toStdString();
    const QPoint middle = table->rectForRowAtIndexPath(IndexPath::forRow(row, 0)).translated(0, -table->contentOffset()).center();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, table->viewport()->mapTo(window, middle));
}

// A person going through the wheels of an editor shown in `window` by
// clicks: after each click, how the band, the wheel and the date wheel fade,
// and how the band's place on screen changed (the window's paints read back
// half way through the fades and at their end; a message handler meanwhile
// hears any painter that failed). Rows the form does not show are passed
// over.
inline QStringList clickThroughTheWheels(QWidget* window, TransactionEditScreen* editor)
{
    TransactionEditPanel* panel = editor->panel();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {QStringLiteral("the window never became active")};
    const QRect bandPlace(panel->pickerBackground->mapTo(window, QPoint(0, 0)), panel->pickerBackground->size());
    QStringList steps;
    using Form = TransactionEditForm;
    for (const QString& caption : {Form::kDateRow, Form::kAccountRow, Form::kDateRow, Form::kAmountRow,
                                   Form::kRecurringRow}) {
        if (!editor->form.rows().contains(caption))
            continue;
        const QImage before = paintedScreen(window);
        clickRow(window, editor, caption);
        const QString fades = QStringLiteral("%1: band %2, wheel %3, date wheel %4")
                                  .arg(caption, fadeOf(panel->pickerBackground), fadeOf(panel->customerPick),
                                       fadeOf(panel->datePicker));
        moveFadesTo(window, Fade::duration / 2);
        const QImage halfWay = paintedScreen(window);
        finishFades(window);
        const QImage after = paintedScreen(window);
        steps << fades + QStringLiteral(", ") + howTheScreenChanged(before, halfWay, after, bandPlace);
    }
    return steps;
}
