/*
 * Draws one saved report as a tile and passes a tap on to a delegate. The constructor stacks the
 * pictures, labels and a see-through button; setRp then copies a preview into the tile and fills
 * in the page picture, date and name. A tap sends that stored copy, so setRp should come before
 * the tile can be tapped, or the delegate receives an empty preview.
 */
#include "reports/RepDetailRect.h"

#include <QLabel>
#include <QPushButton>

#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/RowText.h"

namespace {

QLabel* imageIn(QWidget* parent, const QString& name, const QRect& frame)
{
    auto* label = new QLabel(parent);
    label->setGeometry(frame);
    label->setScaledContents(true);
    label->setPixmap(Images::named(name));
    return label;
}

} // namespace

RepDetailRect::RepDetailRect(const QRect& frame, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(frame);
    setAttribute(Qt::WA_TranslucentBackground);
    // Later siblings are drawn over earlier ones, so the card comes first, then the page, then the
    // date plate, with the labels after them.
    imageIn(this, QStringLiteral("report_preview_bg_120_148.png"), QRect(0, 20, 120, 148));
    typeImg = imageIn(this, QStringLiteral("report_preview_bg_186_232.png"), QRect(15, 30, 90, 127));
    imageIn(this, QStringLiteral("rep_date_bg_58_18.png"), QRect(57, 140, 58, 18));

    nameLabel = new QLabel(this);
    nameLabel->setGeometry(0, 0, frame.width(), 18);
    nameLabel->setFont(Fonts::bold(12));
    nameLabel->setAlignment(Qt::AlignCenter);
    nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::reportText)));

    dateLabel = new QLabel(this);
    dateLabel->setGeometry(57, 140, 58, 18); // on its plate
    dateLabel->setFont(Fonts::bold(8));
    dateLabel->setAlignment(Qt::AlignCenter);
    dateLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));

    // The whole tile and nothing more: a larger button would reach over the
    // neighbouring tiles and open the wrong report.
    auto* button = new QPushButton(this);
    // Relies on setGeometry(frame) above: rect() is the tile's own area from 0,0, so a 120 x 168
    // frame gives a 120 x 168 button. Made last, it lies over the labels and gets the clicks.
    button->setGeometry(rect());
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                         "QPushButton:pressed { background: %1; border-radius: 8px; }")
                              .arg(Palette::css(Palette::pressedShade)));
    connect(button, &QPushButton::clicked, this, &RepDetailRect::showDetailBtnAction);
    showDetailBtn = button;
}

void RepDetailRect::setRp(const RepPreview* preview)
{
    if (!preview)
        return;
    // Copies the preview, but its report pointers still refer to the same stored rows, which the
    // tile does not own.
    m_rp = *preview;
    static const struct
    {
        const char* type;
        const char* image;
    } images[] = {
        {"Transaction", "report_pdf_90_127_tran.png"},
        {"CashFlow", "report_pdf_90_127_cf.png"},
        {"Budget", "report_pdf_90_127_budget.png"},
        {"Bill", "report_pdf_90_127_bill.png"},
    };
    // A type that matches no entry leaves the picture as it was: the constructor's blank page, or
    // the page of the preview set before.
    for (const auto& entry : images) {
        if (m_rp.repType == QLatin1String(entry.type))
            typeImg->setPixmap(Images::named(QString::fromLatin1(entry.image)));
    }
    // For example, 5 March 2024 shows as "03-05-2024"; an invalid date gives an empty label.
    dateLabel->setText(m_rp.repDateTime.toString(QStringLiteral("MM-dd-yyyy")));
    RowText::setElidedText(nameLabel, m_rp.repName);
}

void RepDetailRect::showDetailBtnAction()
{
    // Without a delegate the tap does nothing.
    if (ReportRectDelegate_Iphone* target = delegate.get())
        target->ReportRectDelegate(m_rp);
}
