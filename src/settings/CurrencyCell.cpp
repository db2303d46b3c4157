#include "settings/CurrencyCell.h"

#include <QLabel>

#include "kit/Fonts.h"
#include "kit/RowText.h"

namespace {

constexpr int kSignInset = 2;

} // namespace

CurrencyCell::CurrencyCell(const QString& reuseIdentifier, const QColor& textColor, QWidget* parent)
    : TableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    const QString style = QStringLiteral("color: %1; background: transparent;").arg(textColor.name());
    auto label = [&](const QRect& frame, const QString& font) {
        auto* l = new QLabel(this);
        l->setGeometry(frame);
        l->setFont(Fonts::named(font, 15));
        // Left even for a right-to-left symbol, so that the column stays straight.
        l->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        l->setStyleSheet(style);
        return l;
    };
    symbolLabel = label(symbolFrame(), QStringLiteral("Helvetica-Bold"));
    // Some signs reach past their pen's start (the Tunisian Dinar's, the
    // Guilder's hook): the label keeps room for them at its edges.
    symbolLabel->setContentsMargins(kSignInset, 0, kSignInset, 0);
    nameLabel = label(nameFrame(), QStringLiteral("HelveticaNeue-Bold"));
}

void CurrencyCell::setName(const QString& name)
{
    m_name = RowText::drawable(QStringLiteral(" - %1").arg(name));
    showName();
}

void CurrencyCell::showName()
{
    RowText::setElidedText(nameLabel, m_name);
}
