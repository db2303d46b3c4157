/*
 * Draws two bars as plain filled child widgets standing on a common line above a caption. The
 * constructor makes the bars with no size, so they show once setViewByMaxValue() has placed them.
 * That call reads the widget's current size and must be repeated after a resize.
 */
#include "widgets/TranDataRect.h"

#include <QLabel>

#include "kit/Fonts.h"
#include "kit/Palette.h"

namespace {

QWidget* bar(const QColor& color, QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    view->setGeometry(0, 0, 0, 0);
    return view;
}

// Pixels hold whole points: the top is rounded and the bottom kept on its line.
QRect pixelFrame(const QRectF& frame)
{
    const int top = qRound(frame.top());
    const int bottom = qRound(frame.bottom());
    // The height comes from the two rounded edges, so the bars share one bottom; at least 1 keeps
    // a tiny amount visible.
    return QRect(qRound(frame.left()), top, qRound(frame.width()), qMax(bottom - top, 1));
}

} // namespace

TranDataRect::TranDataRect(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
    incView = bar(Palette::incomeDeep, this);
    expView = bar(Palette::expenseDeep, this);

    dateStringLabel = new QLabel(this);
    dateStringLabel->setGeometry(0, height() - 20, width(), 20);
    dateStringLabel->setAlignment(Qt::AlignCenter);
    dateStringLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 10));
    QPalette palette = dateStringLabel->palette();
    palette.setColor(QPalette::WindowText, Palette::textOnColour);
    dateStringLabel->setPalette(palette);
}

void TranDataRect::setViewByMaxValue(double max, double withIncAmount, double withExpAmount, bool /*anmtied*/)
{
    const double w = width();
    const double barsHeight = height() - 25;
    // This equals height() - 20, the caption's top. With a height of 125 the bars have 100 to fill
    // and stand on 105; an amount of 50 against a max of 200 is 25 high, from 80 to 105.
    const double bottomLine = barsHeight + 5;
    // An amount of 0 or less, or no maximum to scale by, shows as a 1-point line.
    auto frameFor = [&](double left, double amount) {
        if (max == 0 || amount <= 0)
            return QRectF(left, bottomLine - 1, w / 4, 1);
        const double barHeight = barsHeight * amount / max;
        return QRectF(left, bottomLine - barHeight, w / 4, barHeight);
    };
    incView->setGeometry(pixelFrame(frameFor(w / 4, withIncAmount)));
    expView->setGeometry(pixelFrame(frameFor(w / 2, withExpAmount)));
}
