#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include "kit/DelegatePointer.h"

class CVButton;
class CVScrollView;
class ChartViewDelegate;

// A chart whose whole content comes from its delegate: value series
// ("components") on a left and a right value axis over a time axis of
// segments, with a row of switch buttons when the delegate offers several
// data sets ("sections"). The chart draws its frame (border, value labels,
// axes, legend, unit captions); the plot inside scrolls in a CVScrollView and
// is drawn by a GraphView.
//
// The chart asks its delegate again at every reDraw() and resize.
class ChartView : public QWidget
{
public:
    explicit ChartView(QWidget* parent = nullptr);
    ChartView(const QRect& frame, QWidget* parent = nullptr);

    // Reads as null once its delegate has gone, so a chart that outlives the
    // screen that fed it (its widgets go after the screen) asks no one.
    DelegatePointer<ChartViewDelegate> delegate;
    // 0: bars at every point (drawLineChart), 1: bar chart (drawBarChart), other: no plot.
    int chartType = 0;
    // The value axis may start at the smallest non-zero value instead of 0.
    bool isStretch = false;
    // The range covers the largest magnitude on both sides of zero, and zero values are plotted.
    bool isBaselineFloating = false;
    // The plot fits the visible width and does not scroll.
    bool freezeScroll = false;
    int selectedSection = 0;
    int selectedPage = 0;

    // Copied from the delegate at each drawing.
    int horizontalStep = 0;
    int segmentCount = 0;
    int sectionCount = 0;
    int leftComponentCount = 0;
    int rightComponentCount = 0;
    // The shown section's values: left components in order, then right ones.
    QList<QList<float>> metaDataArray;
    QRectF bound;
    QList<QColor> colorArray;
    QList<QPixmap> barImageArray;
    CVScrollView* scrollChart = nullptr;

    // Asks the delegate again and draws.
    void reDraw();
    // Action of a section switch button.
    void switchHScale(CVButton* sender);

    // Text in "HelveticaNeue"; y is the top of the text; colour parts 0 to 1.
    static void drawText(QPainter& context, const QString& text, double x, double y, double red,
                         double green, double blue, double alpha, bool center, double fontSize);
    // lineWidth 0 is the thinnest line; style 1 is dashed, 0 solid.
    static void drawLine(QPainter& context, double startPointX, double startPointY, double endPointX,
                         double endPointY, const QColor& color, double lineWidth, int withStyle);

    static float getMaxValueFromArray(const QList<float>& array, bool isBaselineFloating);
    static float getMinValueFromArray(const QList<float>& array, bool isStretch, bool isBaselineFloating);

    struct ValueRange
    {
        float min;
        float max;
    };
    // The value axes are cut into four steps.
    static constexpr int kAxisSteps = 4;
    // The narrowest range from a multiple of a round step (1, 2, 2.5 or
    // 5 x 10^n) that covers `range` in `steps` such steps, so that the labels
    // at the steps read as round figures. Every chart's value axis is cut so.
    static ValueRange onRoundSteps(ValueRange range, int steps);
    // The range of one value axis over its components. A range narrower than
    // 4 becomes 0 to 4 when it starts at or below 0, else spanAboveZero wide.
    // The range is then widened to four round steps (onRoundSteps()).
    static ValueRange valueRangeOf(const QList<QList<float>>& components, bool isStretch,
                                   bool isBaselineFloating, float spanAboveZero);
    // The text of a value label: "%.1f" on the left axis, "%.0f" on the right,
    // in thousands (K), millions (M) or billions (B) from 1,000 on.
    static QString valueText(float value, bool isLeftAxis);
    // The label texts of an axis cut into `steps`, from bottom to top, all in
    // one format: valueText() with as many more decimals as it takes for no
    // two to read the same and for each to show its value whole.
    static QStringList axisTexts(const ValueRange& range, bool isLeftAxis, int steps = kAxisSteps);

    // Where the frame puts a text, in the chart's coordinates.
    struct PlacedText
    {
        QString text;
        QRectF rect;
    };
    // The value labels from bottom to top: each beside its axis, clear of the
    // axis lines and inside the border.
    QList<PlacedText> leftAxisLabels() const;
    QList<PlacedText> rightAxisLabels() const;
    struct LegendEntry
    {
        QString text;
        QRectF swatch; // empty for an entry beyond the sample colours
        QRectF label;
    };
    // The value axes and the baseline.
    QList<QLineF> axisLines() const;
    // Each entry's sample just before its text, both on the legend's middle line.
    QList<LegendEntry> legendEntries() const;

    QRectF getBorderBound() const;
    QRectF getHSwitcherBound() const;
    QRectF getLegendBound() const;
    QRectF getLeftTextBound() const;
    QRectF getRightTextBound() const;
    QRectF getChartBound() const;
    QRectF getLeftUnitBound() const;
    QRectF getRightUnitBound() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The part of a drawing pass that asks the delegate and sets up the
    // child widgets; paintEvent() then draws from what it stored.
    void prepareDrawing();
    void loadCustomData();
    QList<QList<float>> componentsOfSide(bool left) const;
    int askedLeftComponents() const;
    int askedRightComponents() const;
    bool offersLegend() const;
    QStringList sideTexts(bool left) const;
    double widestText(const QStringList& texts) const;
    QRectF labelRect(const QString& text, double x, double centreY, Qt::Alignment side) const;

    void removeSwitchButtons();
    void drawHSwitcher();
    void drawHScaleButton();
    void drawCoordinate();

    void drawBorderWithRounded(QPainter& context, bool rounded);
    void drawLeftText(QPainter& context);
    void drawRightText(QPainter& context);
    static void drawLabels(QPainter& context, const QList<PlacedText>& labels, const QColor& color);
    void drawAxis(QPainter& context);
    void drawLegend(QPainter& context);
    void drawLeftUnit(QPainter& context);
    void drawRightUnit(QPainter& context);

    QList<CVButton*> switchButtons;
};
