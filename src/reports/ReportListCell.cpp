/*
 * Builds the caption label and its device-dependent look once, in the constructor; `show` then
 * fills in what varies from row to row.
 */
#include "reports/ReportListCell.h"

#include <QHBoxLayout>
#include <QLabel>

#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/RowText.h"

ReportListCell::ReportListCell(const QString& reuseIdentifier, bool phone)
    : ImageBackedCell(reuseIdentifier)
    , m_label(new FittingLabel)
{
    setSelectionStyle(SelectionStyle::None);
    m_label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
    m_label->setStyleSheet(phone ? QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::secondaryText))
                                 : QStringLiteral("color: %1; background: transparent;")
                                     .arg(Palette::css(Palette::reportListText)));
    auto* row = new QHBoxLayout(contentView());
    row->setContentsMargins(15, 0, 8, 0);
    // Adding the label to the layout makes the content view its parent, which then deletes it;
    // `m_label` is only a borrowed pointer.
    row->addWidget(m_label);
    if (phone) {
        setBackgroundImage(Images::named(QStringLiteral("cell_320_44.png")));
        setBackgroundColor(Qt::transparent);
    }
}

void ReportListCell::show(const QString& caption, bool ticked)
{
    m_label->setText(RowText::drawable(caption));
    // Sets the accessory in both cases, because a reused cell may still carry the checkmark of the
    // row it showed before.
    setAccessoryType(ticked ? AccessoryType::Checkmark : AccessoryType::None);
}
