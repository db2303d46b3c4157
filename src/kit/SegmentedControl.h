#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include "kit/Palette.h"

// A row of segments by title, one of them selected or none (-1).
//
//   auto* type = new SegmentedControl({"Expense", "Income", "Transfer"}, form);
//   type->setGeometry(10, 8, 300, 29);
//   type->setSelectedSegmentIndex(0);          // from code: no event
//   connect(type, &SegmentedControl::valueChanged, this, &Editor::typeChanged);
//   type->tapSegment(2);                       // as the user (tests too)
//
// valueChanged is sent only when the user picks a segment other than the
// selected one.
class SegmentedControl : public QWidget
{
    Q_OBJECT
public:
    static constexpr int noSegment = -1;

    explicit SegmentedControl(const QStringList& titles = {}, QWidget* parent = nullptr);

    int numberOfSegments() const { return int(m_titles.size()); }
    QString titleForSegmentAtIndex(int index) const { return m_titles.value(index); }
    void setTitle(const QString& title, int index);
    void insertSegmentWithTitle(const QString& title, int index);
    void removeAllSegments();

    int selectedSegmentIndex() const { return m_selected; }
    // An index outside the segments selects none.
    void setSelectedSegmentIndex(int index);

    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);

    // As a tap on the segment: selects it and tells when that changed something.
    void tapSegment(int index);

    QSize sizeHint() const override;

signals:
    void valueChanged(int selectedSegmentIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF segmentRect(int index) const;
    int segmentAt(const QPointF& point) const;

    QStringList m_titles;
    int m_selected = noSegment;
    QColor m_tint = Palette::tint;
};
