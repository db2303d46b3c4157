/*
 * Lays out a search result in two lines and fills it from a transaction. The constructor gives the
 * labels their places; fill() gets the texts from the search, register and date services. Category
 * and memo are kept in full in members, and showTexts() shortens them from there into their
 * labels.
 */
#include "screens/common/SearchCell.h"

#include <QLabel>
#include <QLocale>

#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "model/Accounts.h"
#include "model/Transaction.h"
#include "screens/common/AccountsArt.h"
#include "services/AccountRegister.h"
#include "services/MediumDateStyle.h"
#include "services/TransactionSearch.h"
#include "services/ZVNormalClass.h"

SearchCell::SearchCell(const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::Gray);
    setBackgroundImage(Images::named(QStringLiteral("cell_dark_44.png")));
    QWidget* content = contentView();
    const QFont bold = AccountsArt::bold(14);
    const QFont small = AccountsArt::regular(11);
    const QColor text = Palette::searchText;
    const QColor dim = Palette::searchDim;
    categoryLabel = AccountsArt::label(content, QRect(10, 3, 160, 22), bold, text, Qt::AlignLeft);
    amountLabel = AccountsArt::figure(content, QRect(190, 3, 120, 22), AccountsArt::bold(12), text,
                        Qt::AlignRight);
    accountLabel = AccountsArt::label(content, QRect(10, 23, 90, 18), small, dim, Qt::AlignLeft);
    noteLabel = AccountsArt::label(content, QRect(102, 23, 112, 18), small, dim, Qt::AlignLeft);
    dateLabel = AccountsArt::label(content, QRect(214, 23, 96, 18), small, dim, Qt::AlignRight);
    cycleImageView = new QLabel(content);
    // The mark spans 174 to 186, between the category, which ends at 170, and the amount, which
    // starts at 190.
    cycleImageView->setGeometry(174, 8, 12, 12);
    cycleImageView->setPixmap(Images::named(QStringLiteral("icon_recurring_12_12.png")));
}

// The transaction must not be null: its amount is read at once.
void SearchCell::fill(const Transaction* t, const ZVNormalClass& zvnc)
{
    amountLabel->setText(zvnc.formatterString(t->amount()));
    const Accounts* account = TransactionSearch::accountOf(t);
    // A transaction may have no account; the label then gets an empty text, which also clears what
    // an earlier fill left there.
    accountLabel->setText(RowText::drawable(account ? account->accName() : QString()));
    m_category = RowText::drawable(TransactionSearch::categoryText(t));
    dateLabel->setText(MediumDateStyle::rowDate(t->dateTime()));
    m_note = RowText::drawable(AccountRegister::memoOf(t));
    // The match is exact, so any other value shows the mark, an empty one included.
    cycleImageView->setHidden(t->recurringType() == QLatin1String("No Recurring"));
    // This comes after both members are set, since it reads them.
    showTexts();
}

void SearchCell::showTexts()
{
    // Shortening starts from the full text each time, so a label that has grown wider gets back
    // what was cut before.
    AccountsArt::setElidedText(categoryLabel, m_category);
    AccountsArt::setElidedText(noteLabel, m_note);
}
