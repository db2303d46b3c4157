/*
 * Answers the chart's questions from the accounts module's state, read afresh at each call, so the
 * source keeps no figures of its own.
 */
#include "accounts/AccountChartSource.h"

#include "accounts/AccountModuleState.h"
#include "services/AccountChart.h"
#include "widgets/ChartView.h"

int AccountChartSource::numberOfSectionsForPage(ChartView* chartView, int)
{
    // Asking for the section count also freezes the chart's scrolling, whatever the page.
    chartView->freezeScroll = true;
    return 1;
}

CVMetaData AccountChartSource::dataInLeftComponent(ChartView*, int, int, int)
{
    CVMetaData data;
    data.dataArray = AccountChart::twelveValues(m_state.accountArray, m_state.indexOfAccount,
                                                m_state.chartTransactionArray, m_state.chartChangeBefore,
                                                m_state.chartStartDate);
    return data;
}

// Names the optional questions this class answers; another optional override needs its entry here
// too.
bool AccountChartSource::respondsTo(Optional operation) const
{
    return operation == Optional::EndDateOfSection || operation == Optional::AllowAutoStretchOfLeftComponent
        || operation == Optional::HorizontalUnit;
}

QDateTime AccountChartSource::endDateOfSection(ChartView*, int, int)
{
    return m_state.chartEndDate;
}
