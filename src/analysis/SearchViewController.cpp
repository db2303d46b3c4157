/*
 * Gives the shared search a title, a back button and its row cells. Showing the screen asks for
 * the keyboard and runs a search with whatever text the bar holds. Rows are then drawn from
 * transactionAt() and coloured by the kind of transaction, while a tapped row goes to the
 * session's openers.
 */
#include "analysis/SearchViewController.h"

#include <QLabel>
#include <QLineEdit>

#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/KeyboardOnShow.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/SearchBar.h"
#include "kit/TableView.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/ScreenOpeners.h"
#include "screens/common/SearchCell.h"
#include "services/AccountRegister.h"

namespace {

const QString kCell = QStringLiteral("cellIdentifier");

} // namespace

SearchViewController::SearchViewController(Session& session, QObject* parent)
    : SearchResultsScreen(session, parent)
{
}

void SearchViewController::viewDidLoad()
{
    navigationItem()->setTitleView(AccountsArt::titleLabel(QStringLiteral("Search"), 200));
    auto* backButton = new ImageButton;
    backButton->setFixedSize(50, 30);
    backButton->setImage(QStringLiteral("btn_back.png"));
    connect(backButton, &QAbstractButton::clicked, this, &SearchViewController::back);
    navigationItem()->setLeftBarButton(backButton);
}

void SearchViewController::viewWillAppear(bool)
{
    KeyboardOnShow::ask(searchBar->textField());
    // Searching on each appearance also catches up with renamed accounts, categories and payees,
    // since the base class ignores those changes while the screen is not shown.
    fetchedResultsController();
}

void SearchViewController::back()
{
    dismissModal(false);
}

QWidget* SearchViewController::sectionHeader(const QString& title)
{
    auto* header = new QLabel;
    header->setPixmap(Images::named(QStringLiteral("section_bg.png")));
    // The 20 high frame matches the base class's header height; change the two together.
    QLabel* label = AccountsArt::label(header, QRect(10, 0, 300, 20), AccountsArt::bold(12), Palette::sectionCaption);
    label->setText(title);
    return header;
}

int SearchViewController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return SearchCell::kHeight;
}

TableViewCell* SearchViewController::cellForRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    // The cast holds because only SearchCells are created under this identifier.
    auto* cell = static_cast<SearchCell*>(table->dequeueReusableCellWithIdentifier(kCell));
    if (!cell)
        cell = new SearchCell(kCell);
    const Transaction* t = transactionAt(indexPath);
    cell->fill(t, *m_session.zvnc);
    // The colour is set for transfers too, because a reused cell may still carry the red or green
    // of its previous row.
    QColor tone = AccountsArt::kPanelText; // a transfer, readable on the dark row
    if (AccountRegister::isExpense(t))
        tone = Palette::expenseOnDark;
    else if (AccountRegister::isIncome(t))
        tone = Palette::incomeOnDark;
    AccountsArt::setTextColor(cell->amountLabel, tone);
    return cell;
}

void SearchViewController::openEditor(Transaction* transaction)
{
    m_session.openers->openTransactionEditor(*this, transaction, ScreenOpeners::Device::Phone);
}
