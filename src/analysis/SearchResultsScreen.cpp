/*
 * Turns the text of the search bar into a table of transactions in month sections.
 * fetchedResultsController() builds the results from a matcher, a sort order and a month key, and
 * the data source methods read their counts from them. Taps and deletes find their transaction
 * through transactionAt(), which answers null for a path outside the results. Subclasses supply
 * the header widgets and the editor.
 */
#include "analysis/SearchResultsScreen.h"

#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include "kit/SearchBar.h"
#include "kit/TableView.h"
#include "model/Transaction.h"
#include "screens/RegisterRowActions.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "services/AccountRegister.h"
#include "services/TransactionSearch.h"

SearchResultsScreen::SearchResultsScreen(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    // Without a context there is no store to follow, and m_names stays null.
    if (m_session.context)
        m_names = std::make_unique<StoreFollower>(
            *m_session.context, QSet<QString>{QStringLiteral("Accounts"), QStringLiteral("Category"), QStringLiteral("Payee")},
            [this](const ContextChanges&) {
                // Hidden, the screen searches again as it comes back.
                if (appearance() == Appearance::Shown)
                    fetchedResultsController();
            });
}

SearchResultsScreen::~SearchResultsScreen() = default;

QWidget* SearchResultsScreen::loadView()
{
    auto* root = new QWidget;
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    searchBar = new SearchBar;
    searchBar->setPlaceholder(QStringLiteral("Notes, account, category or payee"));
    searchBar->setShowsCancelButton(true);
    searchBar->setDelegate(this);
    column->addWidget(searchBar);
    tableView = new TableView(TableView::Style::Plain);
    QPalette dark = tableView->viewport()->palette();
    dark.setColor(QPalette::Base, AccountsArt::kSearchRow);
    tableView->viewport()->setPalette(dark);
    m_tableLink.link(tableView, this);
    // The stretch of 1 gives the table the height that the search bar leaves over.
    column->addWidget(tableView, 1);
    return root;
}

void SearchResultsScreen::fetchedResultsController()
{
    // The old results go before the new ones are attached, so two sets are not tied to the same
    // table at once.
    results.reset();
    // Before loadView() has made the bar, or without a context, results stays null and the table
    // counts as having no sections.
    if (m_session.context && searchBar) {
        // The text is matched as plain text, never as a query or a pattern.
        Context& context = *m_session.context;
        results = std::make_unique<FetchedResultsTable<Transaction>>(
            context, TransactionSearch::matcher(context, searchBar->text(), TransactionSearch::Fields::TextOnly),
            AccountRegister::byNewestFirst(), TransactionSearch::monthKey());
        results->setTable(tableView);
    }
    // Reloaded even when no results were built, so that rows of an earlier search do not stay on
    // screen.
    if (tableView)
        tableView->reloadData();
}

Transaction* SearchResultsScreen::transactionAt(IndexPath indexPath) const
{
    // The order of the tests matters: results must exist before it is asked for counts, and the
    // section must be in range before its rows are counted. With 3 rows, rows 0 to 2 pass and row
    // 3 gives null.
    if (!results || indexPath.section < 0 || indexPath.section >= results->numberOfSections() || indexPath.row < 0
        || indexPath.row >= results->numberOfRows(indexPath.section))
        return nullptr;
    return results->objectAtIndexPath(indexPath);
}

QString SearchResultsScreen::sectionTitle(int section) const
{
    // Rows are grouped by month, so the first one can speak for its section: one dated 5 March
    // 2025 gives "March 2025" in an English locale. A section without rows gets an empty title.
    const Transaction* first = transactionAt(IndexPath::forRow(0, section));
    return first ? QLocale().toString(first->dateTime(), QStringLiteral("MMMM yyyy")) : QString();
}

int SearchResultsScreen::numberOfSections(TableView*)
{
    return results ? results->numberOfSections() : 0;
}

int SearchResultsScreen::numberOfRowsInSection(TableView*, int section)
{
    return results ? results->numberOfRows(section) : 0;
}

int SearchResultsScreen::heightForHeaderInSection(TableView*, int)
{
    return 20;
}

QWidget* SearchResultsScreen::viewForHeaderInSection(TableView*, int section)
{
    return sectionHeader(sectionTitle(section));
}

void SearchResultsScreen::didSelectRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    // Deselected first, so the row is not left highlighted behind the editor.
    table->deselectRowAtIndexPath(indexPath);
    if (Transaction* t = transactionAt(indexPath))
        openEditor(t);
}

void SearchResultsScreen::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    Transaction* t = transactionAt(indexPath);
    // A path that no longer leads to a transaction makes the delete do nothing.
    if (style == TableViewCellEditingStyle::Delete && t && m_session.context)
        RegisterRowActions::remove(m_session, t); // the rows follow
}

void SearchResultsScreen::searchButtonClicked(SearchBar* bar)
{
    bar->textField()->clearFocus();
    fetchedResultsController();
}

void SearchResultsScreen::cancelButtonClicked(SearchBar* bar)
{
    // Cleared before the search, which reads its text from the bar.
    bar->setText(QString());
    bar->textField()->clearFocus();
    fetchedResultsController();
}
