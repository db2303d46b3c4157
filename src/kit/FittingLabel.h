#pragma once

#include <QLabel>

#include "kit/FittedText.h"

// A label of one line whose text, whatever is set later (a date range, a
// choice), is drawn fitted to the label's width as FittedText fits it: in
// smaller sizes of the label's font down to a least size, elided only below.
// A label set to wrap its words is drawn as a plain label.
class FittingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FittingLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The text and the font it is drawn in at the label's present width.
    FittedText fitted() const;
    // In a layout it asks for no more width than an ellipsis: whatever it is
    // given, its text fits it.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
