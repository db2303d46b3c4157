#include "accounts/ipad_AccountCell.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "kit/FigureRow.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "screens/common/AccountsArt.h"

ipad_AccountCell::ipad_AccountCell(const QString& reuseIdentifier, bool isVModule)
    : ImageBackedCell(reuseIdentifier)
    , m_isVModule(isVModule)
{
    const QColor text = isVModule ? Palette::plainText : AccountsArt::kPanelText;
    const QColor dim = Palette::accountDim;
    QWidget* content = contentView();
    nameLabel = AccountsArt::label(content, QRect(20, 0, 145, 40), AccountsArt::bold(14), text);
    titleLabel = AccountsArt::label(content, QRect(20, 35, 160, 12), AccountsArt::bold(11), dim);
    blanceLabel = AccountsArt::figure(content, QRect(133, 0, 120, 54), AccountsArt::bold(12), text, Qt::AlignRight);
    FigureRow::keep(blanceLabel, {nameLabel, titleLabel});
    // The name and the type run to the balance's far end: the balance, laid
    // out first, leaves them all but its drawn figure and a gap, and the
    // whole row when it is hidden (in edit mode).
    contentView()->installEventFilter(this);
    if (!isVModule) {
        setBackgroundImage(Images::named(QStringLiteral("ipad_left_cell_270_54.png")));
    } else {
        setBackgroundColor(Palette::surface);
        setSelectionStyle(SelectionStyle::Gray);
    }
}

bool ipad_AccountCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == contentView() && event->type() == QEvent::Resize) {
        const int width = std::max(0, contentView()->width() - kEndGap - nameLabel->x());
        nameLabel->resize(width, nameLabel->height());
        titleLabel->resize(width, titleLabel->height());
    }
    return ImageBackedCell::eventFilter(watched, event);
}

// The chosen row of the module's list shows its chosen image in place of
// the table's highlight.
void ipad_AccountCell::drawContent(QPainter& painter, const QRect& contentRect)
{
    ImageBackedCell::drawContent(painter, contentRect);
    if (!m_isVModule && isSelected())
        painter.drawPixmap(rect(), Images::named(QStringLiteral("ipad_left_cell_sel_270_54.png")));
}
