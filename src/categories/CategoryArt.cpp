/*
 * Styles a title label and a navigation bar for tablet settings pages; the two functions share no
 * state.
 */
#include "categories/CategoryArt.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>

#include "accounts/AccountsArt.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"

namespace CategoryArt {

QLabel* tabletSettingsTitle(const QString& text, int width)
{
    QLabel* label = AccountsArt::titleLabel(text, width);
    AccountsArt::setTextColor(label, QColor(112, 119, 126));
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setColor(Qt::white);
    shadow->setOffset(0, 1);
    // No blur keeps the shadow a crisp white copy one pixel below the text.
    shadow->setBlurRadius(0);
    label->setGraphicsEffect(shadow);
    return label;
}

void useTabletSettingsBar(ViewController* screen)
{
    NavigationController* navigation = screen->navigationController();
    if (!navigation)
        return;
    QPixmap bar(8, 44);
    bar.fill(QColor(247, 248, 250));
    QPainter p(&bar);
    p.fillRect(QRect(0, 43, 8, 1), QColor(200, 204, 210));
    // Painting must end before the pixmap is handed on, as it should not be copied while being
    // painted.
    p.end();
    navigation->navigationBar()->setBackgroundImage(bar);
}

} // namespace CategoryArt
