/*
 * Builds a two-line row of four labels whose places come from a Frames value. The public
 * constructor hands the phone's frames to the protected one, which does all the work, so a
 * subclass can have the same row with other frames.
 */
#include "transactions/PayeeSearchCell.h"

#include <QLabel>

#include "kit/FigureText.h"
#include "kit/Fonts.h"

namespace {

const PayeeSearchCell::Frames* phoneFrames()
{
    // The rectangles follow the order in which Frames declares them: payee, spent, memo, category.
    static const PayeeSearchCell::Frames frames{QRect(10, 0, 150, 22), QRect(170, 0, 120, 22),
                                                QRect(10, 22, 150, 20), QRect(170, 22, 120, 22)};
    return &frames;
}

} // namespace

PayeeSearchCell::PayeeSearchCell(const QString& reuseIdentifier, QWidget* parent)
    : PayeeSearchCell(reuseIdentifier, *phoneFrames(), parent)
{
}

PayeeSearchCell::PayeeSearchCell(const QString& reuseIdentifier, const Frames& frames, QWidget* parent)
    : TableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    auto label = [this](const QRect& frame, const QString& font, int grey, Qt::Alignment alignment) {
        auto* l = new QLabel(contentView());
        l->setGeometry(frame);
        // The size follows from the font's name: 14 when it ends in "Bold", otherwise 12, which
        // here is the memo alone.
        l->setFont(Fonts::named(font, font.endsWith(QLatin1String("Bold")) ? 14 : 12));
        l->setAlignment(alignment | Qt::AlignVCenter);
        // One arg() call replaces all three %1, so 105 gives rgb(105, 105, 105).
        l->setStyleSheet(QStringLiteral("color: rgb(%1, %1, %1); background: transparent;").arg(grey));
        return l;
    };
    const QString bold = QStringLiteral("HelveticaNeue-Bold");
    categoryLabel = label(frames.category, bold, 105, Qt::AlignRight);
    spentLabel = FigureText::keepWhole(label(frames.spent, bold, 105, Qt::AlignRight));
    payeeLabel = label(frames.payee, bold, 105, Qt::AlignLeft);
    memoLabel = label(frames.memo, QStringLiteral("HelveticaNeue"), 150, Qt::AlignLeft);
}
