/*
 * Lays out a search result row once, at fixed places; the texts of a result are left to the code
 * that fills the row.
 */
#include "accounts/SearchCell.h"

#include <QLabel>

#include "accounts/AccountsArt.h"
#include "kit/Images.h"

SearchCell::SearchCell(const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::Gray);
    setBackgroundImage(Images::named(QStringLiteral("cell_dark_44.png")));
    QWidget* content = contentView();
    const QFont bold = AccountsArt::bold(14);
    const QFont small = AccountsArt::regular(11);
    const QColor text(235, 237, 240);
    const QColor dim(150, 158, 168);
    categoryLabel = AccountsArt::label(content, QRect(10, 3, 160, 22), bold, text, Qt::AlignLeft);
    // Right-aligned, it ends at 190 + 120 = 310, as the date below does at 214 + 96, so the two
    // line up.
    amountLabel = AccountsArt::label(content, QRect(190, 3, 120, 22), AccountsArt::bold(12), text,
                        Qt::AlignRight);
    accountLabel = AccountsArt::label(content, QRect(10, 23, 90, 18), small, dim, Qt::AlignLeft);
    noteLabel = AccountsArt::label(content, QRect(102, 23, 112, 18), small, dim, Qt::AlignLeft);
    dateLabel = AccountsArt::label(content, QRect(214, 23, 96, 18), small, dim, Qt::AlignRight);
    cycleImageView = new QLabel(content);
    // Fits between the category, which ends at 170, and the amount, which starts at 190.
    cycleImageView->setGeometry(174, 8, 12, 12);
    cycleImageView->setPixmap(Images::named(QStringLiteral("icon_recurring_12_12.png")));
}
