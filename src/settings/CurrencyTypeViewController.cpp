/*
 * Shows the currency table as a list with one tick and stores the row the user picks. The lists
 * are copied from CurrencyTable when the view loads, and the three are read by the same row
 * number. The opener sets selectedCurrency before the list appears; the tick compares whole texts
 * with it, while selectIndexPath only says where to scroll. A tap goes through choose(), which
 * moves both only after the save has succeeded.
 */
#include "settings/CurrencyTypeViewController.h"

#include <QLabel>

#include "kit/NavigationController.h"
#include "kit/TableAppearance.h"
#include "kit/TableView.h"
#include "model/Setting.h"
#include "screens/Session.h"
#include "services/ZVNormalClass.h"
#include "settings/CurrencyTable.h"
#include "settings/SettingsBar.h"
#include "settings/ipad_CurrencyCell.h"

CurrencyTypeViewController::CurrencyTypeViewController(Session& session, bool tablet, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_tablet(tablet)
{
    setTitle(QStringLiteral("Currency"));
}

QWidget* CurrencyTypeViewController::loadView()
{
    tableView = new TableView(TableView::Style::Plain);
    tableView->setRowHeight(44);
    if (m_tablet) {
        QPalette palette = tableView->viewport()->palette();
        palette.setColor(QPalette::Base, TableAppearance::groupedBackground);
        tableView->viewport()->setPalette(palette);
    }
    return tableView;
}

void CurrencyTypeViewController::viewDidLoad()
{
    const CurrencyTable& table = CurrencyTable::shared();
    currencyNameArray = table.currencyNameArray();
    symbolArray = table.symbolArray();
    nameArray = table.nameArray();
    SettingsBar::setTitle(this, QStringLiteral("Currency"), !m_tablet);
    // The tablet's light bar needs a back button that shows on it.
    SettingsBar::setTextBackButton(this);
    tableView->setDataSource(this);
    tableView->setDelegate(this);
}

void CurrencyTypeViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // A stored currency that is not in the table gives -1 and leaves the index as it was, 0 at
    // first; no row is ticked then.
    const int row = int(currencyNameArray.indexOf(selectedCurrency));
    if (row >= 0)
        selectIndexPath = row;
    tableView->reloadData();
}

void CurrencyTypeViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Also keeps an empty table from being scrolled: index 0 is not below size 0.
    if (selectIndexPath < currencyNameArray.size())
        tableView->scrollToRowAtIndexPath(IndexPath::forRow(selectIndexPath, 0), TableView::ScrollPosition::Middle, false);
}

TableViewCell* CurrencyTypeViewController::cellForRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    const QString identifier = m_tablet ? QStringLiteral("ipad_CurrencyCell") : QStringLiteral("CurrencyCell");
    // The cast relies on the identifier: phone and tablet cells have different ones, so a cell
    // reused under it is of the kind made below.
    auto* cell = static_cast<CurrencyCell*>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = m_tablet ? new ipad_CurrencyCell(identifier) : new CurrencyCell(identifier);
    const int row = indexPath.row;
    cell->symbolLabel->setText(symbolArray.value(row));
    cell->setName(nameArray.value(row));
    const bool chosen = currencyNameArray.value(row) == selectedCurrency;
    cell->setAccessoryType(chosen ? TableViewCell::AccessoryType::Checkmark : TableViewCell::AccessoryType::None);
    if (chosen)
        selectIndexPath = row;
    return cell;
}

void CurrencyTypeViewController::didSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    choose(indexPath.row);
}

// Saved at once, so that no later rollback or quit can lose it. A failed
// save is reported and undone: the list stays, ticking the stored currency.
void CurrencyTypeViewController::choose(int row)
{
    // A row outside the table gives an empty text here, and the return below leaves the settings
    // untouched.
    const QString currency = currencyNameArray.value(row);
    if (currency.isEmpty())
        return;
    Setting* settings = m_session.settings;
    const bool saved = m_session.actions.perform([&] { settings->setCurrency(currency); });
    // Runs after a failed save too, so that the money texts follow whatever currency the settings
    // hold by now.
    m_session.zvnc->setCurrenyStrBySettings(settings);
    tableView->deselectRowAtIndexPath(IndexPath::forRow(row, 0), true);
    if (!saved) {
        // selectedCurrency has not changed yet, so the cells filled again put the tick back on the
        // old row.
        tableView->reloadData();
        return;
    }
    selectedCurrency = currency;
    selectIndexPath = row;
    didChooseCurrency(row);
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}
