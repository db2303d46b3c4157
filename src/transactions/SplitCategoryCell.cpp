/*
 * Builds a split row: a category name above a memo field and an amount field, each field lying on
 * a picture of a rounded plate. Positions, name font size, image names and amount alignment come
 * in through a Frames value, so the phone's constructor merely passes phoneFrames() to the shared
 * one. The plates are drawn in code, by painters that registerImages() files under the image names
 * the cells ask for.
 */
#include "transactions/SplitCategoryCell.h"

#include <QLabel>
#include <QPainter>

#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/TextField.h"
#include "screens/ShellArt.h"

namespace {

const QString kBold = QStringLiteral("HelveticaNeue-Bold");
const QString kGreyText = QStringLiteral("color: %1; background: transparent; border: none;")
    .arg(Palette::css(Palette::textOnDark));

// A field's plate on the dark list: a slightly lighter rounded slab, with a
// green rim while it is being edited.
Images::Painter plate(bool editing)
{
    return [editing](QPainter& p, const QSize& size) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(editing ? ShellArt::kChosen : Palette::darkCellEdge, editing ? 2 : 1));
        p.setBrush(Palette::darkCell);
        // Inset by 1 on each side so that the 2-wide pen, which straddles the outline, stays
        // inside the image: at 120 x 38 the left outline lies at 1 and its rim covers 0 to 2.
        p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 5, 5);
    };
}

const SplitCategoryCell::Frames& phoneFrames()
{
    // The values follow the member order of Frames, so a member added there shifts them. Each
    // plate's frame has the size in its image's name, and the text fields start and end 10 inside
    // their plate: 20 to 120 on the memo's 10 to 130.
    static const SplitCategoryCell::Frames frames{
        QRect(10, 0, 300, 15), 12, QStringLiteral("cell_120_38.png"), QStringLiteral("split_cell_170_38.png"),
        QRect(10, 15, 120, 38), QRect(140, 15, 170, 38), QRect(20, 15, 100, 38), QRect(150, 11, 150, 38),
        Qt::AlignLeft};
    return frames;
}

} // namespace

void SplitCategoryCell::registerImages()
{
    // Later calls return at once, so the painters are registered a single time however often this
    // is called.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Images::registerPainter(QStringLiteral("SplitCategoryCell"), QStringLiteral("cell_120_38.png"), QSize(120, 38), plate(false));
    Images::registerPainter(QStringLiteral("SplitCategoryCell"), QStringLiteral("split_cell_170_38.png"), QSize(170, 38), plate(false));
    // This pair shares one size, so the split editor can swap them on the tablet to mark a field
    // as edited without anything moving.
    Images::registerPainter(QStringLiteral("SplitCategoryCell"), QStringLiteral("split_category_sub.png"), QSize(154, 42), plate(false));
    Images::registerPainter(QStringLiteral("SplitCategoryCell"), QStringLiteral("split_category_sub_sel.png"), QSize(154, 42), plate(true));
}

SplitCategoryCell::SplitCategoryCell(const QString& reuseIdentifier, QWidget* parent)
    : SplitCategoryCell(reuseIdentifier, phoneFrames(), parent)
{
}

SplitCategoryCell::SplitCategoryCell(const QString& reuseIdentifier, const Frames& frames, QWidget* parent)
    : TableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    setAutoFillBackground(false);
    QWidget* content = contentView();

    // A long category shrinks and then ends in "…", never cut.
    nameLabel = new FittingLabel(QString(), content);
    nameLabel->setGeometry(frames.name);
    nameLabel->setFont(Fonts::named(kBold, frames.nameFont));
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameLabel->setStyleSheet(kGreyText);

    auto background = [content](const QRect& frame, const QString& image) {
        auto* label = new QLabel(content);
        label->setGeometry(frame);
        label->setScaledContents(true);
        label->setPixmap(Images::named(image));
        return label;
    };
    // The plates are created before the fields because later siblings are stacked on top; in the
    // other order they would cover the text.
    memoBg = background(frames.memoBg, frames.memoImage);
    amountBg = background(frames.amountBg, frames.amountImage);

    auto field = [content](const QRect& frame, const QString& placeholder, Qt::Alignment alignment) {
        auto* text = new TextField(content);
        text->setGeometry(frame);
        text->setFont(Fonts::named(kBold, 14));
        text->setPlaceholderText(placeholder);
        text->setAlignment(alignment | Qt::AlignVCenter);
        // The selector keeps the rule to text fields; a bare declaration would also style their
        // child widgets.
        text->setStyleSheet(QStringLiteral("TextField { %1 }").arg(kGreyText));
        return text;
    };
    memoText = field(frames.memo, QStringLiteral("Memo"), Qt::AlignLeft);
    amountText = field(frames.amount, QStringLiteral("0.00"), frames.amountAlignment);
    amountText->setKeyboardType(TextField::KeyboardType::NumberPad);
}
