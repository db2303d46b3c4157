#include "DrawnTexts.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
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

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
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
        drawn.line = toDevice.mapRect(line);
        drawn.shown = shown;
        texts.append(drawn);
    }

    QList<DrawnText> texts;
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

// A field that is typed in scrolls its text to the caret: what it cuts the
// person can scroll to.
bool isTypedIn(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
            || qobject_cast<const QAbstractSpinBox*>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace

QList<DrawnText> drawnTexts(QWidget* root)
{
    TextDevice device(root);
    root->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.texts();
}

bool showsMoney(const QString& text)
{
    static const QRegularExpression money(QStringLiteral("\\$ ?\\d|\\d,\\d\\d\\d|\\d\\.\\d\\d\\b"));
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
    // An ellipsis next to a digit, a separator, the currency sign or the
    // minus: the figure itself was cut.
    static const QRegularExpression cutFigure(QStringLiteral("[\\d,.$]…|…[\\d,.]|^- …|^…\\s*$"));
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
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)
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

QStringList screenTextFaults(QWidget* root)
{
    PaintOrder order(root);
    QList<DrawnText> texts;
    QStringList faults;
    // First what is hidden wholly, and what a control paints over.
    for (const DrawnText& drawn : drawnTexts(root)) {
        if (withoutDirectionMarks(drawn.text).trimmed().isEmpty() || visiblePart(drawn).isEmpty())
            continue;
        bool hidden = false;
        QStringList under;
        for (QWidget* above : order.above(drawn.painter, visiblePart(drawn))) {
            const Cover cover = coverOf(order, above, visiblePart(drawn));
            if (cover == Cover::Whole) {
                hidden = true;
                break;
            }
            if (cover == Cover::Some && isControl(above) && sharesBox(above, drawn.painter))
                under << QStringLiteral("under a %1 (%2): %3")
                             .arg(QString::fromLatin1(above->metaObject()->className()),
                                  above->objectName().isEmpty() ? QStringLiteral("at %1,%2")
                                                                      .arg(order.areaOf(above).left())
                                                                      .arg(order.areaOf(above).top())
                                                                : above->objectName(),
                                  where(drawn));
        }
        if (hidden)
            continue;
        faults << under;
        texts.append(drawn);
    }
    // A text that a layer covers in part is judged as it is laid out, in its
    // own box; where it meets others, by what shows of it.
    QList<DrawnText> laidOut = texts;
    for (DrawnText& drawn : laidOut)
        if (coveredByALayer(order, drawn))
            drawn.shown = reachOf(order, drawn);
    faults << cutFaultsOf(laidOut) << moneyFaultsOf(laidOut, false);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const DrawnText& drawn = texts.at(i);
        if (!onScreen(drawn))
            continue;
        if (showsMoney(drawn.text) && pixelsOf(drawn.font) < kReadableFigurePixels)
            faults << QStringLiteral("too small: %1").arg(where(drawn));
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const DrawnText& other = texts.at(j);
            if (!onScreen(other) || isShadowOf(drawn, other) || !overlaps(visiblePart(drawn), visiblePart(other)))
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
