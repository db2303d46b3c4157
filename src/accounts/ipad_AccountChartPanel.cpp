/*
 * Wraps a chart view whose data comes from the panel's own m_source. Until build() has run, and
 * once the view is gone, reDraw() and setVisible() do nothing.
 */
#include "accounts/ipad_AccountChartPanel.h"

#include "widgets/ChartView.h"

ipad_AccountChartPanel::ipad_AccountChartPanel(const AccountModuleState& state)
    : m_source(state)
{
}

ipad_AccountChartPanel::~ipad_AccountChartPanel() = default;

void ipad_AccountChartPanel::build(QWidget* parent, const QRect& frame)
{
    chart = new ChartView(frame, parent);
    chart->chartType = 1;
    // The chart keeps a pointer into this panel.
    chart->delegate = &m_source;
    chart->isBaselineFloating = true;
    chart->isStretch = true;
}

void ipad_AccountChartPanel::reDraw()
{
    if (chart)
        chart->reDraw();
}

void ipad_AccountChartPanel::setVisible(bool visible)
{
    if (chart)
        chart->setVisible(visible);
}
