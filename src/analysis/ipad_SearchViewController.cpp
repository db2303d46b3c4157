/*
 * Runs the tablet's search sheet on top of the shared results screen, which supplies the search
 * bar, the table and the fetched rows. Each text change and each appearance fetches again, and the
 * table then asks back here for headers, heights and cells. Meanwhile a store follower raises
 * hasDeleteRecord, which cancel() reads to decide whether the module behind the sheet must be
 * refreshed.
 */
#include "analysis/ipad_SearchViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "analysis/ipad_SearchCell.h"
#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/SearchBar.h"
#include "kit/TableView.h"
#include "screens/Session.h"
#include "screens/TabletArt.h"
#include "screens/TabletRoot.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/ScreenOpeners.h"

namespace {

const QString kCell = QStringLiteral("cellIdentifier");

} // namespace

ipad_SearchViewController::ipad_SearchViewController(Session& session, QObject* parent)
    : SearchResultsScreen(session, parent)
{
    setTitle(QStringLiteral("Search"));
    BarButton* done = BarButton::withImage(QStringLiteral("ipad_btn_done.png"));
    connect(done, &BarButton::clicked, this, &ipad_SearchViewController::cancel);
    navigationItem()->setLeftBarButton(done);
    // The follower lives as long as this screen, so its callback can use this. Without a context
    // there is nothing to follow and the flag keeps its initial false.
    if (m_session.context)
        m_changes = std::make_unique<StoreFollower>(*m_session.context, QSet<QString>(),
                                                    [this](const ContextChanges&) { setHasDeleteRecord(true); });
}

void ipad_SearchViewController::viewDidLoad()
{
    navigationItem()->setTitleView(AccountsArt::titleLabel(QStringLiteral("Search"), 200));
    // Scrolling the results puts the keyboard away.
    connect(tableView->verticalScrollBar(), &QScrollBar::valueChanged, searchBar->textField(), &QWidget::clearFocus);
}

void ipad_SearchViewController::viewWillAppear(bool)
{
    // Fetched at every appearance, not just at loading, so that coming back from the pushed editor
    // shows what was saved there.
    fetchedResultsController();
    TabletArt::showTabletBar(this);
}

void ipad_SearchViewController::textDidChange(SearchBar*, const QString&)
{
    fetchedResultsController();
}

void ipad_SearchViewController::cancel()
{
    // The refresh comes before the dismissal and is skipped when nothing changed or there is no
    // tablet root.
    if (hasDeleteRecord && m_session.tabletRoot)
        m_session.tabletRoot->reFlashShownListModule();
    dismissModal(true);
}

QWidget* ipad_SearchViewController::sectionHeader(const QString& title)
{
    auto* header = new QLabel;
    header->setPixmap(Images::named(QStringLiteral("section_header_482_20.png")));
    header->setScaledContents(true); // across the whole sheet
    // The layout makes the text label a child of the header and stretches it with the header's
    // width, so the 484 given below is only its starting size.
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* label = AccountsArt::label(nullptr, QRect(0, 0, 484, 20), AccountsArt::bold(12), Palette::textOnColour, Qt::AlignHCenter);
    label->setText(title);
    row->addWidget(label);
    return header;
}

int ipad_SearchViewController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return ipad_SearchCell::kHeight;
}

TableViewCell* ipad_SearchViewController::cellForRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    // The cast holds because the cells made here under kCell are all of type ipad_SearchCell; keep
    // the identifier for that type alone.
    auto* cell = static_cast<ipad_SearchCell*>(table->dequeueReusableCellWithIdentifier(kCell));
    if (!cell)
        cell = new ipad_SearchCell(kCell);
    // A reused cell still carries another row's contents, so it is filled every time, new or not.
    cell->fill(transactionAt(indexPath), *m_session.zvnc);
    return cell;
}

void ipad_SearchViewController::openEditor(Transaction* transaction)
{
    m_session.openers->openSearchResultEditor(*this, transaction);
}
