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

SearchResultsScreen::SearchResultsScreen(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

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
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    column->addWidget(tableView, 1);
    return root;
}

void SearchResultsScreen::fetchedResultsController()
{
    // The text is matched as plain text, never as a query or a pattern.
    sections = m_session.context && searchBar
        ? TransactionSearch::search(*m_session.context, searchBar->text(), TransactionSearch::Fields::TextOnly)
        : QList<SearchSection>();
    if (tableView)
        tableView->reloadData();
}

Transaction* SearchResultsScreen::transactionAt(IndexPath indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= sections.size())
        return nullptr;
    return sections.at(indexPath.section).rows.value(indexPath.row);
}

QString SearchResultsScreen::sectionTitle(const SearchSection& section)
{
    return section.rows.isEmpty() ? QString()
                                  : QLocale().toString(section.rows.first()->dateTime(), QStringLiteral("MMMM yyyy"));
}

int SearchResultsScreen::numberOfSections(TableView*)
{
    return int(sections.size());
}

int SearchResultsScreen::numberOfRowsInSection(TableView*, int section)
{
    return int(sections.value(section).rows.size());
}

int SearchResultsScreen::heightForHeaderInSection(TableView*, int)
{
    return 20;
}

QWidget* SearchResultsScreen::viewForHeaderInSection(TableView*, int section)
{
    return sectionHeader(sectionTitle(sections.value(section)));
}

void SearchResultsScreen::didSelectRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    table->deselectRowAtIndexPath(indexPath);
    if (Transaction* t = transactionAt(indexPath))
        openEditor(t);
}

void SearchResultsScreen::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    Transaction* t = transactionAt(indexPath);
    if (style != TableViewCellEditingStyle::Delete || !t || !m_session.context)
        return;
    if (RegisterRowActions::remove(m_session, t))
        deleted();
    fetchedResultsController();
}

void SearchResultsScreen::searchButtonClicked(SearchBar* bar)
{
    bar->textField()->clearFocus();
    fetchedResultsController();
}

void SearchResultsScreen::cancelButtonClicked(SearchBar* bar)
{
    bar->setText(QString());
    bar->textField()->clearFocus();
    fetchedResultsController();
}
