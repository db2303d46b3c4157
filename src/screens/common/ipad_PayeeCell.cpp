#include "screens/common/ipad_PayeeCell.h"

#include <QLabel>

#include <algorithm>

#include "kit/FigureRow.h"
#include "kit/FigureText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "model/Payee.h"
#include "screens/common/PayeePickerRules.h"
#include "services/ZVNormalClass.h"

ipad_PayeeCell::ipad_PayeeCell(const QString& reuseIdentifier, QWidget* parent)
    : ImageBackedCell(reuseIdentifier, parent)
{
    setBackgroundImage(Images::named(QStringLiteral("cell_460_40.png")), QRect(10, 0, 460, 40));
    auto label = [this](const QRect& frame, qreal points, const QColor& color, Qt::Alignment alignment) {
        auto* l = new FittingLabel(QString(), this);
        l->setGeometry(frame);
        l->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points));
        l->setAlignment(alignment);
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
        return l;
    };
    // The row is dark: every text on it keeps 4.5:1, as its figure does.
    const QColor name = Palette::textOnDark;
    const QColor dim = Palette::captionOnDark;
    // Two lines in a row of 40: the first hangs from the row's top and the
    // second stands on its foot. A money line in a sign that is taller than
    // the letters (the rial's) is then still clear of the line below it, as
    // it would not be with both lines centred in overlapping halves.
    // The name's box runs to the amount's far end: the amount, laid out
    // first, leaves it all but its drawn figure and a gap.
    payeeLabel = label(QRect(20, 0, 400, 22), 14, name, Qt::AlignLeft | Qt::AlignTop);
    memoLabel = label(QRect(20, 20, 210, 20), 12, dim, Qt::AlignLeft | Qt::AlignBottom);
    spentLabel = FigureText::keepWhole(label(QRect(250, 0, 170, 22), 14, dim, Qt::AlignRight | Qt::AlignTop));
    categoryLabel = label(QRect(250, 20, 170, 20), 14, dim, Qt::AlignRight | Qt::AlignBottom);
    FigureRow::keep(spentLabel, {payeeLabel});
}

void ipad_PayeeCell::showPayee(const Payee* payee, const ZVNormalClass* zvnc)
{
    const PayeePickerRules::TabletRowLook look = PayeePickerRules::tabletRowLook(
        payee, m_light ? PayeePickerRules::Ground::Light : PayeePickerRules::Ground::Dark);
    payeeLabel->setText(RowText::drawable(payee->name()));
    memoLabel->setText(RowText::drawable(payee->memo()));
    categoryLabel->setText(RowText::drawable(look.category));
    // The memo takes the room the category leaves on their line.
    const QRect category = categoryLabel->geometry();
    const int categoryWidth =
        std::min(category.width(), categoryLabel->fontMetrics().horizontalAdvance(categoryLabel->text()) + 1);
    const QRect memo = memoLabel->geometry();
    memoLabel->setGeometry(memo.left(), memo.top(), category.right() + 1 - categoryWidth - FigureRow::kGap - memo.left(),
                           memo.height());
    spentLabel->setText(zvnc ? zvnc->formatterString(look.shownAmount) : QString::number(look.shownAmount, 'f', 2));
    spentLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(look.amountColor.name()));
}
