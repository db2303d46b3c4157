#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "kit/TableViewCellEditingStyle.h"

// One row of a TableView. The table makes widgets only for the rows on screen
// and hands a row that scrolls away to the next one coming in, so a cell must
// be set up completely in cellForRowAtIndexPath. The plain cell draws its text,
// detail text, image and accessory; a custom cell subclasses this and puts its
// own widgets in contentView() (or draws in drawContent).
class TableViewCell : public QWidget
{
    Q_OBJECT
public:
    enum class CellStyle { Default, Value1, Value2, Subtitle };
    enum class AccessoryType { None, DisclosureIndicator, DetailDisclosureButton, Checkmark, DetailButton };
    enum class SelectionStyle { None, Gray };
    enum class Part { Content, Accessory, EditingControl, ReorderControl };
    using EditingStyle = TableViewCellEditingStyle;

    explicit TableViewCell(CellStyle style = CellStyle::Default, const QString& reuseIdentifier = QString(),
                           QWidget* parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    CellStyle cellStyle() const { return m_style; }

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString detailText() const { return m_detailText; }
    void setDetailText(const QString& text);
    QPixmap image() const { return m_image; }
    void setImage(const QPixmap& image);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    QColor detailTextColor() const { return m_detailTextColor; }
    void setDetailTextColor(const QColor& color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

    AccessoryType accessoryType() const { return m_accessoryType; }
    void setAccessoryType(AccessoryType type);
    // The accessory shown instead while the table is in edit mode (none by
    // default); a detail button there is tapped as the usual one.
    AccessoryType editingAccessoryType() const { return m_editingAccessoryType; }
    void setEditingAccessoryType(AccessoryType type);
    // The accessory on display now.
    AccessoryType shownAccessoryType() const { return m_editing ? m_editingAccessoryType : m_accessoryType; }
    // The gap between the accessory and the right edge (15 by default); the
    // accessory's strip narrows with it, so a row whose own views leave only
    // a narrow strip at its edge can keep the accessory there.
    int accessoryMargin() const { return m_accessoryMargin; }
    void setAccessoryMargin(int margin);
    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style) { m_selectionStyle = style; }

    // The area beside the image, controls and accessory: custom cells put
    // their widgets here, and it follows the cell's edit controls.
    QWidget* contentView() const { return m_contentView; }

    bool isSelected() const { return m_selected; }
    bool isEditing() const { return m_editing; }
    EditingStyle editingStyle() const { return m_editingStyle; }
    bool showsReorderControl() const { return m_showsReorderControl; }
    // Whether the content view moves over for the edit control (the default);
    // when not, the control lies over the content's left edge.
    bool indentsWhileEditing() const { return m_indentsWhileEditing; }

    // Where a point of the cell falls: the table asks this to tell a tap on
    // the row from one on its accessory or edit controls.
    Part partAt(const QPoint& point) const;

    // Called by the table before the cell is handed out again; a subclass
    // clears here what cellForRowAtIndexPath does not always set.
    virtual void prepareForReuse() {}

    // Set by the table.
    void setSelected(bool selected);
    void setEditing(bool editing, EditingStyle style, bool showsReorderControl);
    void setIndentsWhileEditing(bool indents);
    void setSeparators(bool topLine, bool bottomInset, bool bottomFull);

protected:
    // Draws the plain cell's image and texts in the content area.
    virtual void drawContent(QPainter& painter, const QRect& contentRect);
    // The part of `area` between the buttons and fields the row shows on its
    // line (one in its left half bounds it on the left, one in its right half
    // on the right), with a gap: a value drawn there is never under one of them.
    QRect besideControls(const QRect& area) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class OverlaidControl;

    QRect contentRect() const;
    QRect accessoryRect() const;
    QRect editingControlRect() const;
    QRect reorderControlRect() const;
    bool showsAccessory() const { return shownAccessoryType() != AccessoryType::None; }
    void drawAccessory(QPainter& painter) const;
    void drawEditingControls(QPainter& painter) const;
    void drawSeparators(QPainter& painter) const;
    void layoutContentView();
    bool controlOverlaysContent() const { return !m_indentsWhileEditing && !editingControlRect().isEmpty(); }

    QString m_reuseIdentifier;
    CellStyle m_style;
    QString m_text;
    QString m_detailText;
    QPixmap m_image;
    QColor m_textColor;
    QColor m_detailTextColor;
    QColor m_backgroundColor;
    AccessoryType m_accessoryType = AccessoryType::None;
    AccessoryType m_editingAccessoryType = AccessoryType::None;
    int m_accessoryMargin;
    SelectionStyle m_selectionStyle = SelectionStyle::Gray;
    QWidget* m_contentView;
    OverlaidControl* m_overlaidControl = nullptr; // made for the first row that keeps its content in place
    bool m_selected = false;
    bool m_editing = false;
    EditingStyle m_editingStyle = EditingStyle::None;
    bool m_showsReorderControl = false;
    bool m_indentsWhileEditing = true;
    bool m_topLine = false;
    bool m_bottomInset = true;
    bool m_bottomFull = false;
};
