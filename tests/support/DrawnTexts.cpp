#include "DrawnTexts.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Keeps each text item with where it lands; draws nothing else.
class TextEngine : public QPaintEngine
{
public:
    TextEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    // What else is drawn (a picture, a chevron, a background) is kept as the
    // part of the device it marks.
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { mark(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { mark(r); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { mark(r); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        mark(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode) override
    {
        mark(QPolygonF(QPolygon(QList<QPoint>(points, points + count))).boundingRect());
    }
    void drawPath(const QPainterPath& path) override { mark(path.boundingRect()); }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            mark(rects[i]);
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            mark(rects[i]);
    }
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF& r) override { mark(r); }
    void drawEllipse(const QRect& r) override { mark(r); }
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}

    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // The painter's whole transform, with the offset of a widget painted
        // into its window, as the engine is handed it.
        const QTransform toDevice = state->transform();
        const QRectF line(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        QRectF shown = systemClip().isEmpty() ? QRectF(QPointF(), QSizeF(1e9, 1e9)) : systemClip().boundingRect();
        DrawnText drawn;
        if (painter()->hasClipping()) {
            drawn.clip = toDevice.mapRect(painter()->clipBoundingRect());
            shown &= drawn.clip;
        }
        // A painter on a widget redirected here still names the widget.
        drawn.painter = dynamic_cast<const QWidget*>(painter()->device());
        drawn.text = item.text();
        drawn.font = item.font();
        drawn.color = state->pen().color();
        drawn.line = toDevice.mapRect(line);
        drawn.shown = shown;
        texts.append(drawn);
    }

    QList<DrawnText> texts;
    QList<QRectF> marks;

private:
    void mark(const QRectF& r)
    {
        QRectF marked = state->transform().mapRect(r);
        if (painter()->hasClipping())
            marked &= state->transform().mapRect(painter()->clipBoundingRect());
        if (!marked.isEmpty())
            marks.append(marked);
    }
};

class TextDevice : public QPaintDevice
{
public:
    explicit TextDevice(const QWidget* like)
        : m_like(like)
    {
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }
    QList<DrawnText>& texts() { return m_engine.texts; }
    QList<QRectF>& marks() { return m_engine.marks; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_like->width();
        case PdmHeight: return m_like->height();
        case PdmWidthMM: return m_like->widthMM();
        case PdmHeightMM: return m_like->heightMM();
        case PdmNumColors: return m_like->colorCount();
        case PdmDepth: return m_like->depth();
        case PdmDpiX: return m_like->logicalDpiX();
        case PdmDpiY: return m_like->logicalDpiY();
        case PdmPhysicalDpiX: return m_like->physicalDpiX();
        case PdmPhysicalDpiY: return m_like->physicalDpiY();
        case PdmDevicePixelRatio: return int(m_like->devicePixelRatio());
        case PdmDevicePixelRatioScaled: return int(m_like->devicePixelRatio() * devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    const QWidget* m_like;
    mutable TextEngine m_engine;
};

QString where(const DrawnText& drawn)
{
    const QRectF& r = drawn.line;
    return QStringLiteral("\"%1\" (%2 px at %3,%4 to %5)")
        .arg(drawn.text)
        .arg(drawn.font.pixelSize() > 0 ? drawn.font.pixelSize() : drawn.font.pointSizeF())
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1);
}

// The overlap of two extents that counts: more than a rounding's width.
bool overlaps(const QRectF& a, const QRectF& b)
{
    const QRectF both = a & b;
    return both.width() > 1 && both.height() > 1;
}

// Whether the middle of the line is inside what can show it from top to
// bottom: a row half scrolled out of its list is not on screen.
bool onScreen(const DrawnText& drawn)
{
    const qreal middle = drawn.line.center().y();
    return middle >= drawn.shown.top() && middle <= drawn.shown.bottom();
}

// How far the line runs past what can show it, at the left and at the right
// (half a pixel of rounding allowed).
bool runsPast(const DrawnText& drawn)
{
    return drawn.line.left() < drawn.shown.left() - 0.5 || drawn.line.right() > drawn.shown.right() + 0.5;
}

// A widget a person types in: a line, a box of many lines (a memo), a spin
// box.
bool isField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
           || qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// The field that `widget` paints for (itself, or the field whose viewport or
// part it is), or none.
const QWidget* fieldOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (isField(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// A field scrolls its text to the caret while it is typed in: what it cuts
// the person can scroll to. (Where a field not typed in starts its text is
// a check of its own.)
bool isTypedIn(const QWidget* widget)
{
    return fieldOf(widget) != nullptr;
}

// Whether the keys typed in its window go to `field`.
bool isBeingTypedIn(const QWidget* field)
{
    const QWidget* focus = field->window()->focusWidget();
    return focus && (focus == field || field->isAncestorOf(focus));
}

} // namespace

namespace {

// The texts that `root` paints, and the parts of it that its other drawing
// marks.
struct Painting
{
    QList<DrawnText> texts;
    QList<QRectF> marks;
};

Painting paintingOf(QWidget* root)
{
    TextDevice device(root);
    root->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return {device.texts(), device.marks()};
}

} // namespace

QList<DrawnText> drawnTexts(QWidget* root)
{
    return paintingOf(root).texts;
}

bool showsMoney(const QString& text)
{
    // A group of thousands is three digits, no more: "Mar 09,2015" is a date.
    static const QRegularExpression money(QStringLiteral("\\$ ?\\d|\\d,\\d\\d\\d(?!\\d)|\\d\\.\\d\\d\\b"));
    return money.match(text).hasMatch();
}

namespace {

// A button whose whole word is "…" (more choices) shows it as it is: that
// is no text cut down to nothing.
bool isOwnWord(const DrawnText& drawn)
{
    const auto* button = qobject_cast<const QAbstractButton*>(drawn.painter);
    return button && button->text() == drawn.text;
}

QStringList moneyFaultsOf(const QList<DrawnText>& texts, bool withOverlaps)
{
    // An ellipsis next to a digit, a digit's separator, the currency sign or
    // the minus: the figure itself was cut. (A comma or a full stop with no
    // digit beside it ends a clause of a name: "twins,…" is a name.)
    static const QRegularExpression cutFigure(QStringLiteral("(?:\\d[,.]?|\\$)…|…[,.]?\\d|^- …|^…\\s*$"));
    QStringList faults;
    for (const DrawnText& drawn : texts) {
        if (!showsMoney(drawn.text) && !drawn.text.contains(u'…'))
            continue;
        if (cutFigure.match(drawn.text).hasMatch() && !isOwnWord(drawn)) {
            faults << QStringLiteral("elided: %1").arg(where(drawn));
            continue;
        }
        if (!showsMoney(drawn.text))
            continue;
        const QRectF& line = drawn.line;
        if (!onScreen(drawn))
            continue; // a row scrolled out of its list: not on screen
        if (runsPast(drawn))
            faults << QStringLiteral("clipped: %1 shows only %2 to %3")
                          .arg(where(drawn))
                          .arg(drawn.shown.left(), 0, 'f', 1)
                          .arg(drawn.shown.right(), 0, 'f', 1);
        if (!withOverlaps)
            continue;
        for (const DrawnText& other : texts) {
            if (&other != &drawn && !other.text.trimmed().isEmpty()
                && overlaps(line & drawn.shown, other.line & other.shown))
                faults << QStringLiteral("drawn over %1: %2").arg(where(other), where(drawn));
        }
    }
    return faults;
}

QStringList cutFaultsOf(const QList<DrawnText>& texts)
{
    QStringList faults;
    for (const DrawnText& drawn : texts) {
        if (drawn.text.trimmed().isEmpty() || !onScreen(drawn) || !runsPast(drawn) || isTypedIn(drawn.painter))
            continue;
        // Wholly outside (a page scrolled sideways out of view): not on screen.
        if (drawn.line.right() <= drawn.shown.left() || drawn.line.left() >= drawn.shown.right())
            continue;
        faults << QStringLiteral("cut: %1 shows only %2 to %3")
                      .arg(where(drawn))
                      .arg(drawn.shown.left(), 0, 'f', 1)
                      .arg(drawn.shown.right(), 0, 'f', 1);
    }
    return faults;
}

} // namespace

QStringList moneyTextFaults(QWidget* root)
{
    return moneyFaultsOf(drawnTexts(root), true);
}

QStringList cutTextFaults(QWidget* root)
{
    return cutFaultsOf(drawnTexts(root));
}

namespace {

// A widget that a person clicks or types in: what it paints over a text
// hides it behind something that takes the click.
bool isControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || isField(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QAbstractSlider*>(widget) || widget->inherits("UICustomSwitch")
           || widget->inherits("SegmentedControl");
}

// The widgets that `root` paints, in the order it paints them (a parent
// before its children, a child before the siblings raised above it), with
// the part of `root` where each can show.
class PaintOrder
{
public:
    explicit PaintOrder(QWidget* root)
        : m_root(root)
    {
        add(root, root->rect());
    }

    // The widgets painted after `painter`'s own painting that `line` meets
    // (`painter` itself and what contains it excluded).
    QList<QWidget*> above(const QWidget* painter, const QRectF& line) const
    {
        QList<QWidget*> found;
        const int from = m_index.value(painter, -1);
        if (from < 0)
            return found;
        for (int i = from + 1; i < m_widgets.size(); ++i)
            if (overlaps(m_areas.at(i), line))
                found.append(m_widgets.at(i));
        return found;
    }

    QRect areaOf(const QWidget* widget) const { return m_areas.value(m_index.value(widget, -1)); }
    const QList<QWidget*>& widgets() const { return m_widgets; }
    QPoint originOf(const QWidget* widget) const { return widget->mapTo(m_root, QPoint()); }

    // What `widget` paints of itself alone, without its children, over a
    // clear picture of its size; kept for the next question.
    const QImage& ownPainting(QWidget* widget)
    {
        auto found = m_paintings.find(widget);
        if (found == m_paintings.end()) {
            QImage picture(widget->size(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            widget->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
            found = m_paintings.insert(widget, picture);
        }
        return *found;
    }

private:
    void add(QWidget* widget, const QRect& area)
    {
        m_index.insert(widget, int(m_widgets.size()));
        m_widgets.append(widget);
        m_areas.append(area);
        for (QObject* child : widget->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow() || !w->isVisibleTo(m_root))
                continue;
            const QRect inside = QRect(originOf(w), w->size()) & area;
            if (!inside.isEmpty())
                add(w, inside);
        }
    }

    QWidget* m_root;
    QList<QWidget*> m_widgets;
    QList<QRect> m_areas;
    QHash<const QWidget*, int> m_index;
    QHash<const QWidget*, QImage> m_paintings;
};

// How much of `line` (in the root's coordinates) `widget` paints over: none,
// some, or all of it, every pixel opaque.
enum class Cover { None, Some, Whole };

Cover coverOf(PaintOrder& order, QWidget* widget, const QRectF& line)
{
    const QRect whole = line.toAlignedRect();
    const QRect area = (whole & order.areaOf(widget)).translated(-order.originOf(widget));
    if (area.isEmpty())
        return Cover::None;
    const bool reachesAll = order.areaOf(widget).contains(whole);
    const QImage& painted = order.ownPainting(widget);
    qsizetype marked = 0, opaque = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (y < 0 || y >= painted.height())
            continue;
        const auto* row = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        for (int x = std::max(0, area.left()); x <= std::min(area.right(), painted.width() - 1); ++x) {
            const int alpha = qAlpha(row[x]);
            marked += alpha > 0 ? 1 : 0;
            opaque += alpha == 255 ? 1 : 0;
        }
    }
    if (marked == 0)
        return Cover::None;
    return reachesAll && opaque == qsizetype(area.width()) * area.height() ? Cover::Whole : Cover::Some;
}

// Whether `widget` lays a veil over the whole of `line`: it paints every
// pixel there, some or all of them translucent (the shade behind a modal
// card or a menu, and the menu's own panel over part of it). What lies under
// a veil is not to be read until it is gone.
bool veils(PaintOrder& order, QWidget* widget, const QRectF& line)
{
    const QRect whole = line.toAlignedRect();
    if (whole.isEmpty() || !order.areaOf(widget).contains(whole))
        return false;
    const QRect area = whole.translated(-order.originOf(widget));
    const QImage& painted = order.ownPainting(widget);
    if (!painted.rect().contains(area))
        return false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(row[x]) == 0)
                return false;
    }
    return true;
}

// The part of a text's line that can show.
// The part of a text's line that paints ink: blanks at its ends (a graph's
// "Apr ") paint nothing and may lie under a neighbour.
QRectF inkedLine(const DrawnText& drawn)
{
    qsizetype first = 0;
    while (first < drawn.text.size() && drawn.text.at(first).isSpace())
        ++first;
    qsizetype end = drawn.text.size();
    while (end > first && drawn.text.at(end - 1).isSpace())
        --end;
    if (first == 0 && end == drawn.text.size())
        return drawn.line;
    const QFontMetricsF metrics(drawn.font);
    return drawn.line.adjusted(metrics.horizontalAdvance(drawn.text.left(first)), 0,
                               -metrics.horizontalAdvance(drawn.text.mid(end)), 0);
}

QRectF visiblePart(const DrawnText& drawn)
{
    return inkedLine(drawn) & drawn.shown;
}

// One text drawn twice a pixel or two apart (an engraved or shadowed title)
// reads as one.
bool isShadowOf(const DrawnText& a, const DrawnText& b)
{
    return a.text == b.text && std::abs(a.line.left() - b.line.left()) <= 2
           && std::abs(a.line.top() - b.line.top()) <= 2;
}

int pixelsOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// Whether `control` belongs to the box that holds the text (the row or panel
// the text is laid out in): one placed there over the text hides part of it
// for good. A menu or sheet laid over the whole screen, whose buttons cover
// part of what lies under it, is another layer, not a control of that box.
bool sharesBox(const QWidget* control, const QWidget* painter)
{
    const QWidget* box = painter->parentWidget() ? painter->parentWidget() : painter;
    return box == control || box->isAncestorOf(control);
}

// What of the root `drawn` could show were nothing laid over it: its
// widget's own area within its ancestors, and its painter's own clip.
QRectF reachOf(const PaintOrder& order, const DrawnText& drawn)
{
    return QRectF(order.areaOf(drawn.painter)) & drawn.clip;
}

// Whether the parts of the line that do not show lie in its own box, and are
// hidden there by widgets laid over it from outside its row or panel (a
// drop-down, a sheet): covered by another layer, not cut.
bool coveredByALayer(PaintOrder& order, const DrawnText& drawn)
{
    if (!drawn.painter || !runsPast(drawn))
        return false;
    const QRectF reach = reachOf(order, drawn);
    if (drawn.line.left() < reach.left() - 0.5 || drawn.line.right() > reach.right() + 0.5)
        return false; // it runs past its own box: cut there
    QList<QRectF> hidden;
    if (drawn.line.left() < drawn.shown.left() - 0.5)
        hidden << QRectF(QPointF(drawn.line.left(), drawn.line.top()),
                         QPointF(drawn.shown.left(), drawn.line.bottom()));
    if (drawn.line.right() > drawn.shown.right() + 0.5)
        hidden << QRectF(QPointF(drawn.shown.right(), drawn.line.top()),
                         QPointF(drawn.line.right(), drawn.line.bottom()));
    return std::ranges::all_of(hidden, [&](const QRectF& part) {
        bool layer = false;
        for (QWidget* above : order.above(drawn.painter, part)) {
            if (coverOf(order, above, part) == Cover::None)
                continue;
            if (sharesBox(above, drawn.painter))
                return false; // its own row's widget hides it: cut
            layer = true;
        }
        return layer;
    });
}

} // namespace

namespace {

// The gap a row keeps between its texts.
constexpr int kRowGapPixels = 6;

// Whether two extents share most of a line: the smaller's middle half.
bool onOneLine(const QRectF& a, const QRectF& b)
{
    const qreal shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return shared > 0.5 * std::min(a.height(), b.height());
}

QString named(const QWidget* widget, const PaintOrder& order)
{
    return QStringLiteral("a %1 (%2)")
        .arg(QString::fromLatin1(widget->metaObject()->className()),
             widget->objectName().isEmpty()
                 ? QStringLiteral("at %1,%2").arg(order.areaOf(widget).left()).arg(order.areaOf(widget).top())
                 : widget->objectName());
}

// A name: a text with letters (not an axis's figure, nor a sign alone).
bool isName(const DrawnText& drawn)
{
    return std::ranges::count_if(drawn.text, [](QChar c) { return c.isLetter(); }) >= 2;
}

// A text ended in "…" by its row (not a button whose one word it is).
bool isElided(const DrawnText& drawn)
{
    return withoutDirectionMarks(drawn.text).trimmed().endsWith(u'…') && !isOwnWord(drawn);
}

// Whether the text was drawn smaller than it is set: below its label's own
// size, or below the least size of a name.
bool isShrunk(const DrawnText& drawn)
{
    const int pixels = pixelsOf(drawn.font);
    if (pixels < kLeastNamePixels)
        return true;
    const auto* label = qobject_cast<const QLabel*>(drawn.painter);
    return label && pixels < pixelsOf(label->font());
}

// Whether a text is a piece of a money figure that its painter lays end to
// end with the figure's digits (a sign in another script): a figure is
// fitted as a whole, and its sign is no name.
bool isPieceOfAFigure(const DrawnText& drawn, const QList<DrawnText>& texts)
{
    return std::ranges::any_of(texts, [&](const DrawnText& other) {
        return &other != &drawn && other.painter == drawn.painter && showsMoney(other.text)
               && onOneLine(drawn.line, other.line)
               && (std::abs(other.line.left() - drawn.line.right()) <= 1
                   || std::abs(drawn.line.left() - other.line.right()) <= 1);
    });
}

// Whether a shrunk text would stand a size larger in its line and the room
// beside it, less the row's gap: one shrunk only as far as all that room
// asks is as large as its row lets it be.
bool growsInto(const DrawnText& drawn, qreal room)
{
    QFont larger = drawn.font;
    larger.setPixelSize(pixelsOf(drawn.font) + 1);
    return QFontMetricsF(larger).horizontalAdvance(drawn.text) <= drawn.line.width() + room - kRowGapPixels;
}

// Whether `other` stands in the way of `ink` growing sideways: their lines
// share more than a quarter of the smaller's height. A figure centred on a
// row of two lines meets the first line's name there, though it stands on
// another baseline; a line that only grazes it above or below does not.
bool inTheWay(const QRectF& ink, const QRectF& other)
{
    const qreal shared = std::min(ink.bottom(), other.bottom()) - std::max(ink.top(), other.top());
    return shared > 0.25 * std::min(ink.height(), other.height());
}

// The room a row leaves beside a text on its line: from its ink to the
// nearest text, drawing or widget in its way, or to the edge of its row (its
// widget's parent; a list's viewport for a text a list paints), at the side
// it would grow to: a label's text grows away from the side it is aligned
// to (the room there is the row's indent), any other at the wider side.
qreal roomBeside(const PaintOrder& order, const DrawnText& drawn, const QList<DrawnText>& texts,
                 const QList<QRectF>& marks)
{
    const QRectF ink = visiblePart(drawn);
    const QWidget* rowWidget = qobject_cast<const QLabel*>(drawn.painter) && drawn.painter->parentWidget()
                                   ? drawn.painter->parentWidget()
                                   : drawn.painter;
    QRectF row = QRectF(order.areaOf(rowWidget));
    if (qobject_cast<const QLabel*>(drawn.painter) == nullptr)
        row &= drawn.clip;
    qreal left = row.left();
    qreal right = row.right();
    const auto bound = [&](const QRectF& other) {
        if (other.isEmpty() || !inTheWay(ink, other))
            return;
        if (other.left() >= ink.right() - 1)
            right = std::min(right, other.left());
        else if (other.right() <= ink.left() + 1)
            left = std::max(left, other.right());
    };
    for (const DrawnText& other : texts)
        if (&other != &drawn && !withoutDirectionMarks(other.text).trimmed().isEmpty())
            bound(visiblePart(other));
    for (const QRectF& mark : marks)
        bound(mark);
    for (const QWidget* widget : order.widgets())
        if (widget != drawn.painter && widget != rowWidget && !widget->isAncestorOf(drawn.painter)
            && !drawn.painter->isAncestorOf(widget) && rowWidget->isAncestorOf(widget))
            bound(QRectF(order.areaOf(widget)));
    const qreal after = right - ink.right();
    const qreal before = ink.left() - left;
    if (const auto* label = qobject_cast<const QLabel*>(drawn.painter)) {
        const Qt::Alignment side = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (side & Qt::AlignLeft)
            return after;
        if (side & Qt::AlignRight)
            return before;
    }
    return std::max(after, before);
}

// The lightness of a colour as the eye weighs it (0 black, 1 white).
double lightnessOf(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// What lies under a text in `picture`: the colour most of its line shows
// that is not its pen's.
QColor groundUnder(const QImage& picture, const QRectF& line, const QColor& pen)
{
    QHash<QRgb, int> counts;
    const QRect area = line.toAlignedRect() & picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (std::abs(qRed(pixel) - pen.red()) + std::abs(qGreen(pixel) - pen.green())
                    + std::abs(qBlue(pixel) - pen.blue())
                > 24)
                ++counts[pixel];
        }
    QRgb most = qRgb(255, 255, 255);
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    return QColor::fromRgb(most);
}

// The pen as it shows over `ground`, its transparency blended in.
QColor shownOver(const QColor& pen, const QColor& ground)
{
    const double a = pen.alphaF();
    return QColor::fromRgbF(float(pen.redF() * a + ground.redF() * (1 - a)),
                            float(pen.greenF() * a + ground.greenF() * (1 - a)),
                            float(pen.blueF() * a + ground.blueF() * (1 - a)));
}

// Whether two grounds are told apart at a glance (a calendar's red day
// beside its green one).
bool unlike(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 48;
}

// Two texts on one line, one of them a figure, closer than a person reads
// as two: a fault's line, or nothing. The parts of one text that a painter
// lays end to end (a sign in another script) are one; two texts each on a
// ground of its own colour (`picture` shows them) read as two however close.
QString closeness(const DrawnText& a, const DrawnText& b, const QImage& picture)
{
    const QRectF inkA = visiblePart(a);
    const QRectF inkB = visiblePart(b);
    if (!onOneLine(inkA, inkB))
        return {};
    const bool aFirst = inkA.center().x() <= inkB.center().x();
    const DrawnText& first = aFirst ? a : b;
    const DrawnText& second = aFirst ? b : a;
    if (first.painter == second.painter && std::abs(first.line.right() - second.line.left()) <= 1)
        return {};
    const qreal gap = visiblePart(second).left() - visiblePart(first).right();
    if (gap >= kReadableGapPixels || gap < -1)
        return {};
    if (unlike(groundUnder(picture, visiblePart(first), first.color),
               groundUnder(picture, visiblePart(second), second.color)))
        return {};
    return QStringLiteral("close: %1 and %2 are %3 px apart").arg(where(first), where(second)).arg(gap, 0, 'f', 1);
}

} // namespace

double contrastOf(const QColor& a, const QColor& b)
{
    const double la = lightnessOf(a);
    const double lb = lightnessOf(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double shownContrast(const QImage& picture, const DrawnText& drawn)
{
    const QColor ground = groundUnder(picture, visiblePart(drawn), drawn.color);
    return contrastOf(shownOver(drawn.color, ground), ground);
}

QStringList screenTextFaults(QWidget* root, unsigned checks)
{
    PaintOrder order(root);
    const Painting painting = paintingOf(root);
    QList<DrawnText> texts;
    QList<bool> veiled; // for each of `texts`: under another layer's veil
    QStringList faults;
    // First what is hidden wholly, and what a control paints over. A text
    // hidden wholly by what lies over it from another row or panel (a sheet)
    // is not on screen; hidden by its own row's control, it is lost there.
    for (const DrawnText& drawn : painting.texts) {
        if (withoutDirectionMarks(drawn.text).trimmed().isEmpty() || visiblePart(drawn).isEmpty())
            continue;
        bool hidden = false;
        bool underAVeil = false;
        QStringList under;
        for (QWidget* above : order.above(drawn.painter, visiblePart(drawn))) {
            const Cover cover = coverOf(order, above, visiblePart(drawn));
            const bool ownRow = sharesBox(above, drawn.painter);
            underAVeil = underAVeil || (!ownRow && veils(order, above, visiblePart(drawn)));
            if (cover == Cover::Whole) {
                if (ownRow && (isControl(above) || showsMoney(drawn.text)) && (checks & TextCheck::Hidden)
                    && onScreen(drawn))
                    faults << QStringLiteral("hidden under %1: %2").arg(named(above, order), where(drawn));
                hidden = true;
                break;
            }
            if (cover == Cover::Some && isControl(above) && ownRow)
                under << QStringLiteral("under %1: %2").arg(named(above, order), where(drawn));
        }
        if (hidden)
            continue;
        if (checks & TextCheck::Under)
            faults << under;
        texts.append(drawn);
        veiled.append(underAVeil);
    }
    // A text that a layer covers in part is judged as it is laid out, in its
    // own box; where it meets others, by what shows of it.
    QList<DrawnText> laidOut = texts;
    for (DrawnText& drawn : laidOut)
        if (coveredByALayer(order, drawn))
            drawn.shown = reachOf(order, drawn);
    if (checks & TextCheck::Cut)
        faults << cutFaultsOf(laidOut);
    if (checks & TextCheck::Money)
        faults << moneyFaultsOf(laidOut, false);
    // A box of many lines not typed in shows its first line.
    if (checks & TextCheck::FieldStart)
        for (const QWidget* widget : order.widgets()) {
            const auto* lines = qobject_cast<const QAbstractScrollArea*>(widget);
            if (lines && (qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget))
                && !isBeingTypedIn(widget) && lines->verticalScrollBar()->value() > 0)
                faults << QStringLiteral("start: %1 shows its text from line %2 down")
                              .arg(named(widget, order))
                              .arg(lines->verticalScrollBar()->value());
        }
    QImage picture;
    if (checks & (TextCheck::Contrast | TextCheck::Gap))
        picture = root->grab().toImage();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const DrawnText& drawn = texts.at(i);
        if (!onScreen(drawn))
            continue;
        const bool money = showsMoney(drawn.text);
        if (money && pixelsOf(drawn.font) < kReadableFigurePixels && (checks & TextCheck::TooSmall))
            faults << QStringLiteral("too small: %1").arg(where(drawn));
        if ((checks & TextCheck::FieldStart) && drawn.painter) {
            const QWidget* field = fieldOf(drawn.painter);
            if (field && !isBeingTypedIn(field) && drawn.line.left() < drawn.shown.left() - 0.5
                && drawn.line.right() > drawn.shown.left())
                faults << QStringLiteral("start: %1 shows its text from %2 px past its start")
                              .arg(where(drawn))
                              .arg(drawn.shown.left() - drawn.line.left(), 0, 'f', 1);
        }
        if ((checks & TextCheck::Room) && drawn.painter && !money && !fieldOf(drawn.painter) && isName(drawn)
            && (isElided(drawn) || isShrunk(drawn)) && !isPieceOfAFigure(drawn, texts)) {
            const qreal room = roomBeside(order, drawn, texts, painting.marks);
            if (room > kRowGapPixels + kSpareRoomPixels && (isElided(drawn) || growsInto(drawn, room)))
                faults << QStringLiteral("room: %1 is %2 with %3 px free beside it")
                              .arg(where(drawn), isElided(drawn) ? QStringLiteral("ended in \"…\"")
                                                                 : QStringLiteral("shrunk"))
                              .arg(room, 0, 'f', 0);
        }
        // A field's pale hint of what to type ("0.00") is no figure.
        const auto* line = qobject_cast<const QLineEdit*>(drawn.painter);
        const bool placeholder = line && line->text().isEmpty();
        if ((checks & TextCheck::Contrast) && money && !placeholder && !veiled.at(i)) {
            const double contrast = shownContrast(picture, drawn);
            if (contrast < kLeastFigureContrast)
                faults << QStringLiteral("contrast: %1 in %2 on %3 is %4:1")
                              .arg(where(drawn), drawn.color.name(),
                                   groundUnder(picture, visiblePart(drawn), drawn.color).name())
                              .arg(contrast, 0, 'f', 1);
        }
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const DrawnText& other = texts.at(j);
            if (!onScreen(other) || isShadowOf(drawn, other))
                continue;
            if (!overlaps(visiblePart(drawn), visiblePart(other))) {
                if ((checks & TextCheck::Gap) && (money || showsMoney(other.text)))
                    if (const QString close = closeness(drawn, other, picture); !close.isEmpty())
                        faults << close;
                continue;
            }
            if (!(checks & TextCheck::Overlap))
                continue;
            // Where they meet, what is painted between the two may hide the
            // first (the panel of an alert over a text it half covers).
            const QRectF both = visiblePart(drawn) & visiblePart(other);
            const bool hiddenThere = std::ranges::any_of(order.above(drawn.painter, both), [&](QWidget* above) {
                return coverOf(order, above, both) == Cover::Whole;
            });
            if (!hiddenThere)
                faults << QStringLiteral("overlap: %1 and %2").arg(where(drawn), where(other));
        }
    }
    return faults;
}

QString withoutDirectionMarks(const QString& text)
{
    QString read;
    read.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool mark = u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E)
                          || (u >= 0x2066 && u <= 0x2069);
        if (!mark)
            read.append(c);
    }
    return read;
}

QList<ReadLine> readLines(QWidget* root)
{
    QList<DrawnText> texts = drawnTexts(root);
    // Only what shows: a text scrolled out of its list reads nowhere.
    texts.removeIf([](const DrawnText& drawn) {
        const qreal middle = drawn.line.center().y();
        return middle < drawn.shown.top() || middle > drawn.shown.bottom()
               || withoutDirectionMarks(drawn.text).isEmpty();
    });
    std::stable_sort(texts.begin(), texts.end(), [](const DrawnText& a, const DrawnText& b) {
        return a.line.left() < b.line.left();
    });
    // On one line: each holds the other's middle (a letter of another script
    // may come from a font of another height).
    const auto sameLine = [](const QRectF& a, const QRectF& b) {
        return a.top() <= b.center().y() && b.center().y() <= a.bottom() && b.top() <= a.center().y()
               && a.center().y() <= b.bottom();
    };
    QList<ReadLine> lines;
    QList<QRectF> lastParts;
    for (const DrawnText& drawn : texts) {
        qsizetype joined = -1;
        for (qsizetype i = 0; i < lines.size() && joined < 0; ++i) {
            // This text begins where the line ends.
            const QRectF& last = lastParts.at(i);
            if (sameLine(last, drawn.line) && std::abs(last.right() - drawn.line.left()) <= 1)
                joined = i;
        }
        if (joined >= 0) {
            lines[joined].text += withoutDirectionMarks(drawn.text);
            lines[joined].line |= drawn.line;
            lastParts[joined] = drawn.line;
        } else {
            lines.append({withoutDirectionMarks(drawn.text), drawn.line});
            lastParts.append(drawn.line);
        }
    }
    return lines;
}
