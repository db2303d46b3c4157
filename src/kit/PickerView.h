#pragma once

#include <QList>
#include <QWidget>

#include "kit/DelegatePointer.h"
#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"

// A wheel of rows in one or more components, drawn as a turning drum with the
// selected row in the band across the middle (made for 320 x 216 points).
//
//   auto* wheel = new PickerView(form);
//   wheel->setGeometry(0, 352, 320, 216);
//   wheel->setDataSource(this);     // numberOfComponentsInPickerView, numberOfRowsInComponent
//   wheel->setDelegate(this);       // titleForRow, didSelectRow, rowHeightForComponent
//   wheel->reloadAllComponents();   // after the rows change
//   wheel->selectRow(3, 0);         // from code: no event
//   wheel->spinToRow(5, 0);         // as the user (tests too): didSelectRow follows
//
// The user turns a component by dragging it or with the mouse wheel, or taps a
// row above or below the band; didSelectRow is told when the row in the band
// changed. Rows are drawn for the visible part only, so a wheel can hold many.
class QVariantAnimation;

class PickerView : public QWidget
{
    Q_OBJECT
public:
    explicit PickerView(QWidget* parent = nullptr);

    void setDataSource(PickerViewDataSource* dataSource);
    void setDelegate(PickerViewDelegate* delegate);

    int numberOfComponents() const { return int(m_components.size()); }
    int numberOfRowsInComponent(int component) const;
    int selectedRowInComponent(int component) const;

    // Asks the data source again; selections stay where they still fit.
    void reloadAllComponents();
    void reloadComponent(int component);

    // From code: no event; animated, the drum glides to the row.
    void selectRow(int row, int inComponent, bool animated = false);
    // As the user turning the wheel to the row (clamped to the rows there).
    void spinToRow(int row, int inComponent);

    QSize sizeHint() const override { return QSize(320, 216); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Component
    {
        int rows = 0;
        int selected = -1;
        qreal drag = 0; // rows turned away from the selection, upwards positive
        qreal glideFrom = 0; // the turn a glide started from
    };

    int rowHeight(int component) const;
    QList<QRectF> columns() const;
    int componentAt(qreal x) const;
    void refreshComponent(int component);
    void paintComponent(QPainter& painter, int component, const QRectF& column);
    // Lets the drum glide from where it stood to its selected row.
    void glide(int component, qreal fromPosition);
    void stopGliding();

    DelegatePointer<PickerViewDataSource> m_dataSource;
    DelegatePointer<PickerViewDelegate> m_delegate;
    QList<Component> m_components;
    QVariantAnimation* m_glide;
    int m_dragged = -1;
    qreal m_pressY = 0;
    bool m_moved = false;
};
