/*
 * Draws one table row and works out which part of it a point falls in. Geometry comes from a few
 * rectangle methods computed afresh from the current state and size, and painting, hit testing and
 * the content view's placement share them, so the three agree. Setters store a value and ask for a
 * repaint; those that move the content's edges also call layoutContentView, as a resize does.
 * paintEvent fills the background, then draws content, accessory, edit controls and separators
 * with one painter, and the row's child widgets appear above all of that.
 */
#include "kit/TableViewCell.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "kit/TableAppearance.h"

namespace A = TableAppearance;

namespace {

// The accessory's strip without its margin to the right edge.
constexpr int accessoryWidth = 23;
// Both widths have to hold the marks drawAccessory places: about 41 of these 55 pixels, and at
// most about 21 of the 23 above. A wider mark would run into the content and out of the area
// partAt reports as the accessory.
constexpr int detailAccessoryWidth = 55; // detail button and chevron

// The gap a row's text keeps before the accessory's mark.
constexpr int accessoryGap = 8;

// Where the mark of an accessory drawn by drawAccessory (up to `right`, its
// margin left out) begins, its pen's width included.
int markLeft(TableViewCell::AccessoryType type, int right)
{
    using Type = TableViewCell::AccessoryType;
    // These offsets follow from the centres in drawAccessory and must change with them. The
    // chevron's centre is at right - 3, it reaches 3 further left and half its pen adds 1, giving
    // 7; the detail button beside a chevron has its centre at right - 30, and radius 10.5 plus
    // half a pen gives about 41.
    switch (type) {
    case Type::None: break;
    case Type::DisclosureIndicator: return right - 7;
    case Type::Checkmark: return right - 14;
    case Type::DetailButton: return right - 21;
    case Type::DetailDisclosureButton: return right - 41;
    }
    return right;
}

void drawChevron(QPainter& painter, const QPoint& centre)
{
    painter.setPen(QPen(A::chevron, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tip lies 3 to the right of the centre, so with the centre at right - 3 it ends exactly
    // on the accessory's right limit.
    painter.drawPolyline(QPolygon({centre + QPoint(-3, -6), centre + QPoint(3, 0), centre + QPoint(-3, 6)}));
}

void drawDetailButton(QPainter& painter, const QPoint& centre)
{
    painter.setPen(QPen(A::tint, 1.2));
    // drawEllipse fills with whatever brush the painter holds, and this painter has already been
    // through drawContent, which a subclass may override.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(centre), 10.5, 10.5);
    painter.setFont(Fonts::bold(13));
    // An odd side of 21 starting 10 before the centre leaves 10 pixels on either side of the
    // centre pixel, so the letter sits in the middle of the circle.
    painter.drawText(QRect(centre - QPoint(10, 10), QSize(21, 21)), Qt::AlignCenter, QStringLiteral("i"));
}

void drawCheckmark(QPainter& painter, const QPoint& centre)
{
    painter.setPen(QPen(A::tint, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon({centre + QPoint(-6, 0), centre + QPoint(-2, 5), centre + QPoint(7, -6)}));
}

void drawEditingControl(QPainter& painter, const QRect& control, TableViewCellEditingStyle style)
{
    const QPointF centre(control.left() + 19, control.center().y() + 0.5);
    painter.setPen(Qt::NoPen);
    // Every style but Delete gets the green disc, None included, so callers must not come here
    // with None. editingControlRect sees to that by being empty for it.
    painter.setBrush(style == TableViewCellEditingStyle::Delete ? A::deleteRed : A::insertGreen);
    painter.drawEllipse(centre, 11, 11);
    painter.setPen(QPen(Palette::textOnColour, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - QPointF(5, 0), centre + QPointF(5, 0));
    // Insert adds the upright stroke that turns the minus into a plus.
    if (style == TableViewCellEditingStyle::Insert)
        painter.drawLine(centre - QPointF(0, 5), centre + QPointF(0, 5));
}

} // namespace

// The edit control of a row whose content stays in place, in a view of its
// own above the content view: drawn on the row, the content's widgets would
// hide it. Taps pass through to the row, which tells the control's part.
class TableViewCell::OverlaidControl : public QWidget
{
public:
    explicit OverlaidControl(QWidget* row)
        : QWidget(row)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Set by layoutContentView before the view is shown; None is only the value until then.
    TableViewCellEditingStyle style = TableViewCellEditingStyle::None;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The view's geometry is editingControlRect, so its own rect puts the disc where the row
        // itself would draw it. Nothing else is filled, and the content stays visible around the
        // disc.
        drawEditingControl(painter, rect(), style);
    }
};

TableViewCell::TableViewCell(CellStyle style, const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent)
    , m_reuseIdentifier(reuseIdentifier)
    , m_style(style)
    , m_textColor(Palette::plainText)
    , m_detailTextColor(style == CellStyle::Value2 ? A::tint : A::secondaryText)
    , m_backgroundColor(Palette::surface)
    , m_accessoryMargin(A::separatorInset)
    , m_contentView(new QWidget(this))
{
    // This promise holds because paintEvent starts by filling the whole rect; setBackgroundColor
    // takes it back for a colour that is not fully opaque.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt holds back the resize event of a hidden widget until it is shown, so the content view
    // gets its first geometry then, or earlier from a setter that calls layoutContentView.
    resize(320, A::rowHeight);
    // Fields and other widgets in the cell sit on white, whatever the table's
    // own background.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Palette::surface);
    setPalette(palette);
}

void TableViewCell::setText(const QString& text)
{
    if (text != m_text) {
        m_text = text;
        update();
    }
}

void TableViewCell::setDetailText(const QString& text)
{
    if (text != m_detailText) {
        m_detailText = text;
        update();
    }
}

void TableViewCell::setImage(const QPixmap& image)
{
    // QPixmap has no equality operator, so unlike the text setters this one stores and repaints
    // each time.
    m_image = image;
    layoutContentView();
    update();
}

void TableViewCell::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void TableViewCell::setDetailTextColor(const QColor& color)
{
    m_detailTextColor = color;
    update();
}

void TableViewCell::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    // Qt paints nothing under a widget that promises to cover itself, so a
    // row drawn on a see-through colour must not promise it: the screen under
    // it would be left showing instead of the table and the page it sits on.
    setAttribute(Qt::WA_OpaquePaintEvent, color.alpha() == 255);
    update();
}

void TableViewCell::setAccessoryType(AccessoryType type)
{
    if (type == m_accessoryType)
        return;
    m_accessoryType = type;
    layoutContentView();
    update();
}

void TableViewCell::setEditingAccessoryType(AccessoryType type)
{
    if (type == m_editingAccessoryType)
        return;
    m_editingAccessoryType = type;
    layoutContentView();
    update();
}

void TableViewCell::setAccessoryMargin(int margin)
{
    if (margin == m_accessoryMargin)
        return;
    // The margin is part of the accessory's strip, so the content's right edge moves with it: a
    // chevron takes 15 + 23 = 38 pixels at margin 15, but 28 at margin 5.
    m_accessoryMargin = margin;
    layoutContentView();
    update();
}

void TableViewCell::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void TableViewCell::setEditing(bool editing, EditingStyle style, bool showsReorderControl)
{
    // All three values are compared together, since any one of them can move the content's edges.
    // The editing flag also switches which accessory is shown, and with it the strip's width.
    if (editing == m_editing && style == m_editingStyle && showsReorderControl == m_showsReorderControl)
        return;
    m_editing = editing;
    m_editingStyle = style;
    m_showsReorderControl = showsReorderControl;
    layoutContentView();
    update();
}

void TableViewCell::setIndentsWhileEditing(bool indents)
{
    if (indents == m_indentsWhileEditing)
        return;
    m_indentsWhileEditing = indents;
    // While an edit control is showing, this also changes who draws it: the row itself when the
    // content moves over, the overlaid view when it stays.
    layoutContentView();
    update();
}

void TableViewCell::setSeparators(bool topLine, bool bottomInset, bool bottomFull)
{
    m_topLine = topLine;
    m_bottomInset = bottomInset;
    m_bottomFull = bottomFull;
    update();
}

QRect TableViewCell::editingControlRect() const
{
    // An empty rect stands for "no control" here and in the two methods below. It has width 0 and
    // contains no point, so contentRect and partAt need no check of their own.
    if (!m_editing || m_editingStyle == EditingStyle::None)
        return QRect();
    return QRect(0, 0, A::editingControlWidth, height());
}

QRect TableViewCell::reorderControlRect() const
{
    if (!m_editing || !m_showsReorderControl)
        return QRect();
    return QRect(width() - A::reorderControlWidth, 0, A::reorderControlWidth, height());
}

QRect TableViewCell::accessoryRect() const
{
    if (!showsAccessory())
        return QRect();
    const int w = m_accessoryMargin
                  + (shownAccessoryType() == AccessoryType::DetailDisclosureButton ? detailAccessoryWidth : accessoryWidth);
    return QRect(width() - w, 0, w, height());
}

QRect TableViewCell::contentRect() const
{
    int left = m_indentsWhileEditing ? editingControlRect().width() : 0;
    // Both strips are measured from the right edge and share the same space, so the wider one
    // counts, not their sum. In a row 320 wide with a 38 pixel accessory and no grip, the content
    // ends before x = 282.
    int right = width() - std::max(accessoryRect().width(), reorderControlRect().width());
    // In a row narrower than its controls the width stops at 0 instead of going negative.
    return QRect(left, 0, std::max(0, right - left), height());
}

TableViewCell::Part TableViewCell::partAt(const QPoint& point) const
{
    const AccessoryType shown = shownAccessoryType();
    const bool buttonAccessory = shown == AccessoryType::DetailButton || shown == AccessoryType::DetailDisclosureButton;
    // Only the detail button types make an accessory a target of its own; a tap on a chevron or
    // checkmark alone counts as content. Being tested first, the accessory also wins over the grip
    // where their strips overlap.
    if (buttonAccessory && accessoryRect().contains(point))
        return Part::Accessory;
    if (editingControlRect().contains(point))
        return Part::EditingControl;
    if (reorderControlRect().contains(point))
        return Part::ReorderControl;
    return Part::Content;
}

void TableViewCell::layoutContentView()
{
    // Has to run after every change to what contentRect depends on: size, edit state, indentation,
    // accessory type and margin. Otherwise the content's widgets keep the old edges while the
    // painted parts move.
    m_contentView->setGeometry(contentRect());
    if (controlOverlaysContent()) {
        if (!m_overlaidControl)
            m_overlaidControl = new OverlaidControl(this);
        m_overlaidControl->style = m_editingStyle;
        m_overlaidControl->setGeometry(editingControlRect());
        // The overlay and the content view are siblings, so stacking order decides which is on
        // top. A child created once its parent is visible also stays hidden until show is called.
        m_overlaidControl->raise();
        m_overlaidControl->show();
        // The style may have changed while the geometry stayed the same, and then setGeometry
        // alone would cause no repaint.
        m_overlaidControl->update();
    } else if (m_overlaidControl) {
        m_overlaidControl->hide();
    }
}

void TableViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContentView();
}

void TableViewCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool highlighted = m_selected && m_selectionStyle != SelectionStyle::None;
    painter.fillRect(rect(), highlighted ? A::selectedBackground : m_backgroundColor);
    painter.setRenderHint(QPainter::Antialiasing);
    drawContent(painter, contentRect());
    drawAccessory(painter);
    drawEditingControls(painter);
    // Antialiasing is turned off so that the separators come out as sharp one-pixel lines. They
    // are drawn last so that neither content nor accessory covers them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawSeparators(painter);
}

QRect TableViewCell::besideControls(const QRect& area) const
{
    constexpr int kGap = 8;
    QRect room = area;
    // Child geometry is relative to the content view while `area` is in the row's coordinates; the
    // offset brings the two together, also when the edit control has pushed the content over.
    const QPoint offset = m_contentView->pos();
    for (const QWidget* control : m_contentView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo asks whether the control would show if the content view did, so the answer
        // is the same before the row itself is on screen.
        if (!control->isVisibleTo(m_contentView) || !(qobject_cast<const QAbstractButton*>(control)
                                                      || qobject_cast<const QLineEdit*>(control)))
            continue;
        const QRect box = control->geometry().translated(offset);
        if (box.bottom() < area.top() || box.top() > area.bottom())
            continue;
        // Sides are judged against the middle of the whole area, not of the room left so far, so
        // the order of the controls does not matter. With an area from 15 to 274, a button
        // covering 15 to 44 moves the left edge to 53, and one starting at 200 moves the right
        // edge to 191.
        if (box.center().x() < area.center().x())
            room.setLeft(std::max(room.left(), box.right() + 1 + kGap));
        else
            room.setRight(std::min(room.right(), box.left() - 1 - kGap));
    }
    return room;
}

void TableViewCell::drawContent(QPainter& painter, const QRect& contentRect)
{
    QRect area = contentRect.adjusted(A::separatorInset, 0, -A::separatorInset / 2, 0);
    // Beside an accessory the texts run up to a gap before its mark: the
    // strip it takes from the content keeps room of its own before the mark,
    // and a name elided there as well would end far from it.
    if (showsAccessory() && accessoryRect().width() >= reorderControlRect().width())
        area.setRight(std::max(
            area.right(), markLeft(shownAccessoryType(), accessoryRect().right() - m_accessoryMargin) - accessoryGap));
    if (!m_image.isNull()) {
        // Leaves 6 pixels above and below, and never enlarges: in a row 44 high a 100x50 image
        // becomes 32x16, while a 20x10 one keeps its size.
        const QSize size = m_image.size().scaled(area.height() - 12, area.height() - 12, Qt::KeepAspectRatio)
                               .boundedTo(m_image.size());
        const QRect target(QPoint(area.left(), area.center().y() - size.height() / 2), size);
        painter.drawPixmap(target, m_image);
        area.setLeft(target.right() + 1 + A::separatorInset);
    }

    const QFont main = Fonts::system(17);
    switch (m_style) {
    case CellStyle::Default: {
        // Most custom rows leave the plain text empty: nothing to keep clear.
        if (m_text.isEmpty())
            break;
        QRect text = area;
        // Only the right bound is taken over; the text still starts at the area's left edge.
        text.setRight(besideControls(area).right());
        painter.setFont(main);
        painter.setPen(m_textColor);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         RowText::elided(painter.fontMetrics(), m_text, text.width()));
        break;
    }
    case CellStyle::Value1: {
        painter.setFont(main);
        // Taken after setFont, since the metrics describe the painter's current font; they serve
        // both the value and the caption.
        const QFontMetrics metrics = painter.fontMetrics();
        // A control the row puts on its line (a button beside the caption)
        // is never drawn over: the value takes the room right of it.
        // Beside such a control the caption is not on the value's side: the
        // value takes all the room right of it, the control's gap kept.
        const QRect valueArea = besideControls(area);
        const bool besideCaption = valueArea == area;
        const int detailWidth = RowText::valueWidth(metrics, besideCaption ? m_text : QString(), m_detailText,
                                                    valueArea.width(), besideCaption ? 8 : 0);
        const QString value = RowText::elided(metrics, m_detailText, detailWidth + 1);
        painter.setPen(m_detailTextColor);
        painter.drawText(valueArea, Qt::AlignRight | Qt::AlignVCenter, value);
        // The caption ends a gap before the value as drawn (an elided value
        // leaves it what its ellipsis did not take) and before a field or
        // button at the right of its line.
        QRect left = area;
        // With the room ending at 289 and a value 60 wide, the caption's limit is 289 - 68 = 221.
        // With no value it may run to 289.
        left.setRight(valueArea.right() - (value.isEmpty() ? 0 : metrics.horizontalAdvance(value) + 8));
        painter.setPen(m_textColor);
        painter.drawText(left, Qt::AlignLeft | Qt::AlignVCenter, RowText::elided(metrics, m_text, left.width()));
        break;
    }
    case CellStyle::Value2: {
        const QRect label(area.left(), area.top(), 76, area.height());
        painter.setFont(Fonts::bold(12));
        // The colours trade places in this style: the main text is the narrow label and takes the
        // detail colour, which the constructor sets to the tint, while the detail text takes the
        // main colour.
        painter.setPen(m_detailTextColor);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         RowText::elided(painter.fontMetrics(), m_text, label.width()));
        const QRect value = area.adjusted(label.width() + 6, 0, 0, 0);
        painter.setFont(Fonts::system(15));
        painter.setPen(m_textColor);
        painter.drawText(value, Qt::AlignLeft | Qt::AlignVCenter,
                         RowText::elided(painter.fontMetrics(), m_detailText, value.width()));
        break;
    }
    case CellStyle::Subtitle: {
        const int middle = area.center().y();
        painter.setFont(main);
        painter.setPen(m_textColor);
        // The two lines meet around the middle, the upper resting on its rect's bottom and the
        // lower hanging from its top. In an area from 0 to 43 the middle is 21, so the upper ends
        // at 23 and the lower starts at 25.
        const QRect top(area.left(), area.top(), area.width(), middle + 3 - area.top());
        painter.drawText(top, Qt::AlignLeft | Qt::AlignBottom,
                         RowText::elided(painter.fontMetrics(), m_text, area.width()));
        painter.setFont(Fonts::system(12));
        painter.setPen(m_detailTextColor);
        const QRect bottom(area.left(), middle + 4, area.width(), area.bottom() - middle - 4);
        painter.drawText(bottom, Qt::AlignLeft | Qt::AlignTop,
                         RowText::elided(painter.fontMetrics(), m_detailText, area.width()));
        break;
    }
    }
}

void TableViewCell::drawAccessory(QPainter& painter) const
{
    const QRect box = accessoryRect();
    if (box.isEmpty())
        return;
    const int y = box.center().y();
    // Marks are placed back from this limit, which leaves the margin free at the row's edge;
    // markLeft expects the same value as its `right`.
    const int right = box.right() - m_accessoryMargin;
    switch (shownAccessoryType()) {
    case AccessoryType::None:
        break;
    case AccessoryType::DisclosureIndicator:
        drawChevron(painter, QPoint(right - 3, y));
        break;
    case AccessoryType::Checkmark:
        drawCheckmark(painter, QPoint(right - 7, y));
        break;
    case AccessoryType::DetailButton:
        drawDetailButton(painter, QPoint(right - 10, y));
        break;
    case AccessoryType::DetailDisclosureButton:
        drawChevron(painter, QPoint(right - 3, y));
        drawDetailButton(painter, QPoint(right - 30, y));
        break;
    }
}

void TableViewCell::drawEditingControls(QPainter& painter) const
{
    const QRect control = editingControlRect();
    // When the content stays in place the overlaid view draws the disc, so the row leaves it out
    // here.
    if (!control.isEmpty() && !controlOverlaysContent())
        drawEditingControl(painter, control, m_editingStyle);
    const QRect grip = reorderControlRect();
    if (!grip.isEmpty()) {
        painter.setPen(QPen(A::chevron, 1.5));
        // The grip is three lines, 18 long and 4 apart, starting 10 pixels into its strip.
        const int x = grip.left() + 10;
        for (int dy : {-4, 0, 4})
            painter.drawLine(QPointF(x, grip.center().y() + dy + 0.5), QPointF(x + 18, grip.center().y() + dy + 0.5));
    }
}

void TableViewCell::drawSeparators(QPainter& painter) const
{
    painter.setPen(A::separator);
    if (m_topLine)
        painter.drawLine(0, 0, width(), 0);
    // The full line wins when both bottom flags are set. The inset line starts where drawContent
    // begins its image or text, so it moves over with the content in edit mode.
    if (m_bottomFull)
        painter.drawLine(0, height() - 1, width(), height() - 1);
    else if (m_bottomInset)
        painter.drawLine(contentRect().left() + A::separatorInset, height() - 1, width(), height() - 1);
}
