/*
 * Draws a figure and the labels beside it so that they share a line without overlapping. One
 * FigureRow, a child of the figure, filters the events of the figure, its parent and those labels,
 * and works everything out anew at paint time. The parent's paint calls place(), which sets the
 * figure's box; the figure's paint then draws it fitted, and the labels beside it ask roomBeside()
 * for what is left. m_own is the box given from outside and m_placed the one set here; telling
 * them apart keeps the box from growing at every paint.
 */
#include "kit/FigureRow.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

QFont sized(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

int advance(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// Where a line `width` wide and `height` high of text sits in `box` by the
// label's alignment.
QRect lineIn(const QRect& box, int width, int height, Qt::Alignment alignment)
{
    int x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    int y = box.top();
    if (alignment & Qt::AlignBottom)
        y = box.bottom() + 1 - height;
    else if (alignment & Qt::AlignVCenter)
        y = box.top() + (box.height() - height) / 2;
    return QRect(x, y, width, height);
}

// Whether two spans of lines share more than a rounding's height.
bool sameLine(const QRect& a, const QRect& b)
{
    // QRect's bottom is the last row inside, so two shared pixel rows are the least that counts: 0
    // to 19 and 18 to 37 give 19 - 18 = 1, the same line; a second span starting at 19 gives 0,
    // another line.
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) >= 1;
}

QRect mapped(const QWidget* from, const QRect& rect, const QWidget* to)
{
    // Goes through window coordinates, so both widgets must be in the same window.
    const QPoint topLeft = to->mapFrom(to->window(), from->mapTo(from->window(), rect.topLeft()));
    return QRect(topLeft, rect.size());
}

bool drawsText(const QLabel* label)
{
    return label && !label->wordWrap() && !label->text().isEmpty() && label->textFormat() != Qt::RichText;
}

void drawText(QLabel* label, const QRect& box, const FittedText& shown)
{
    QPainter painter(label);
    painter.setFont(shown.font);
    label->style()->drawItemText(&painter, box, int(label->alignment()), label->palette(), label->isEnabled(),
                                 shown.text, label->foregroundRole());
}

} // namespace

FigureRow::FigureRow(QLabel* figure, int gap)
    : QObject(figure)
    , m_figure(figure)
    , m_gap(gap)
    , m_own(figure->geometry())
    , m_placed(figure->geometry())
{
}

void FigureRow::keep(QLabel* figure, const QList<QLabel*>& beside, int gap)
{
    // A second call for the same figure finds its row, sets the gap and adds the labels not yet in
    // it.
    FigureRow* row = of(figure);
    if (!row) {
        row = new FigureRow(figure, gap);
        figure->installEventFilter(row);
        // The parent paints before its children: the figure's box is
        // settled there, before the figure or a text beside it paints.
        if (figure->parentWidget())
            figure->parentWidget()->installEventFilter(row);
        // In a layout the figure gives way before it pushes its neighbours
        // out: it is drawn smaller instead.
        if (figure->minimumWidth() == 0)
            figure->setMinimumWidth(1);
    }
    row->m_gap = gap;
    for (QLabel* label : beside) {
        if (!label || label == figure || row->m_beside.contains(label))
            continue;
        row->m_beside.append(label);
        label->installEventFilter(row);
        label->setProperty("zvFigureRow", QVariant::fromValue<QObject*>(row));
    }
}

FigureRow* FigureRow::of(const QLabel* label)
{
    if (!label)
        return nullptr;
    // A figure owns its row as a direct child; a label beside one only points to it through the
    // property.
    if (auto* own = label->findChild<FigureRow*>(QString(), Qt::FindDirectChildrenOnly))
        return own;
    return qobject_cast<FigureRow*>(label->property("zvFigureRow").value<QObject*>());
}

FittedText FigureRow::fittedFigure(const QLabel* figure)
{
    return FittedText::figure(figure->font(), figure->text(), figure->contentsRect().width(), FittedText::kLeastReadablePixels);
}

QRect FigureRow::drawnFigure(const QLabel* figure)
{
    if (!figure->isVisible() && !figure->isVisibleTo(figure->parentWidget()))
        return QRect();
    if (figure->text().isEmpty())
        return QRect();
    const FittedText shown = fittedFigure(figure);
    const QFontMetrics metrics(shown.font);
    return lineIn(figure->contentsRect(), metrics.horizontalAdvance(shown.text), metrics.height(),
                  figure->alignment());
}

QRect FigureRow::roomBeside(const QLabel* label)
{
    QRect room = label->contentsRect();
    FigureRow* row = of(label);
    if (!row || !row->m_figure || label == row->m_figure)
        return room;
    row->place();
    const QRect figure = drawnFigure(row->m_figure);
    // An empty rectangle, for a hidden figure or one without text, leaves the label its whole box.
    if (figure.isEmpty())
        return room;
    const QRect there = mapped(row->m_figure, figure, label);
    const QRect line = lineIn(room, room.width(), label->fontMetrics().height(), label->alignment());
    if (!sameLine(line, there))
        return room;
    // The centres tell on which side the label lies. With the figure starting at 150 and a gap of
    // 6, a label at its left ends at 143 at the latest, leaving 144 to 149 free. The width can
    // come out zero or negative, which beside() and paintBeside() allow for.
    if (room.center().x() < there.center().x())
        room.setRight(std::min(room.right(), there.left() - row->m_gap - 1));
    else
        room.setLeft(std::max(room.left(), there.right() + row->m_gap + 1));
    return room;
}

FittedText FigureRow::beside(const QFont& font, const QString& text, int room)
{
    const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // A 14 pixel font is tried at 14 and 13 at most, and the text is then elided at 13.
    FittedText fitted = FittedText::fit(font, text, std::max(0, room), std::max(1, size - 1));
    // Not one letter fits before the "…": the text gives way wholly rather
    // than stand as an ellipsis that reads as nothing.
    if (fitted.text == QStringLiteral("…") && text != fitted.text)
        fitted.text.clear();
    return fitted;
}

FittedText FigureRow::fittedBeside(const QLabel* label)
{
    return beside(label->font(), label->text(), roomBeside(label).width());
}

QRect FigureRow::figureBoxAt(const QRect& geometry) const
{
    return geometry.marginsRemoved(m_figure->contentsMargins());
}

void FigureRow::place()
{
    QLabel* figure = m_figure;
    if (!figure || !figure->parentWidget())
        return;
    const Qt::Alignment alignment = figure->alignment();
    // Starts from the box given from outside, not the present one, so a figure that gets shorter
    // goes back to that box.
    QRect target = m_own;
    const int least = advance(sized(figure->font(), FittedText::kLeastReadablePixels), figure->text()) + 1;
    const int own = figureBoxAt(m_own).width();
    // A centred figure has no one side to grow to and keeps its box.
    if (least > own && !(alignment & Qt::AlignHCenter)) {
        // The room of the texts beside it on its line, on the side it grows to.
        const bool right = alignment & Qt::AlignRight;
        int reach = right ? m_own.left() : m_own.right();
        for (const QPointer<QLabel>& label : m_beside) {
            if (!label || label->parentWidget() == nullptr)
                continue;
            const QRect box = mapped(label, label->rect(), figure->parentWidget());
            if (!sameLine(box, mapped(figure, figure->rect(), figure->parentWidget())))
                continue;
            reach = right ? std::min(reach, box.left()) : std::max(reach, box.right());
        }
        // Takes what the figure lacks or what the labels can give, whichever is less: needing 90
        // with 70 of its own it lacks 20, but with its left edge at 100 and the farthest label
        // starting at 85 it grows by 15.
        const int grow = std::min(least - own, right ? m_own.left() - reach : reach - m_own.right());
        if (grow > 0)
            target = right ? m_own.adjusted(-grow, 0, 0, 0) : m_own.adjusted(0, 0, grow, 0);
    }
    // Without this return the updates below would ask for a repaint from every paint, without end.
    if (target == figure->geometry())
        return;
    // Set before setGeometry(), whose Move and Resize events can reach eventFilter() during the
    // call: there a geometry equal to m_placed is known as this row's own change, and m_own is
    // kept.
    m_placed = target;
    figure->setGeometry(target);
    for (const QPointer<QLabel>& label : m_beside)
        if (label)
            label->update();
}

bool FigureRow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_figure && watched == m_figure->parentWidget()) {
        if (event->type() == QEvent::Paint)
            place();
        return false;
    }
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // The row moved or sized the figure's box: that is its own box now.
        if (label == m_figure && label->geometry() != m_placed)
            m_own = m_placed = label->geometry();
        return false;
    case QEvent::Paint:
        if (label == m_figure)
            return paintFigure();
        if (!drawsText(label))
            return false;
        paintBeside(label);
        // True keeps QLabel from painting its full text as well, even where paintBeside() draws
        // nothing.
        return true;
    default:
        return false;
    }
}

bool FigureRow::paintFigure()
{
    QLabel* figure = m_figure;
    place();
    const QRect drawn = drawnFigure(figure);
    // Repainting the labels only on a change keeps paints of an unchanged figure from setting off
    // more.
    if (drawn != m_lastDrawn) {
        // The texts beside it give way to the figure as it is now.
        m_lastDrawn = drawn;
        for (const QPointer<QLabel>& label : m_beside)
            if (label)
                label->update();
    }
    if (!drawsText(figure))
        return false;
    drawText(figure, figure->contentsRect(), fittedFigure(figure));
    return true;
}

void FigureRow::paintBeside(QLabel* label)
{
    const QRect room = roomBeside(label);
    if (room.width() <= 0)
        return; // the figure takes the whole line
    drawText(label, room, beside(label->font(), label->text(), room.width()));
}
