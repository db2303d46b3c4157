#include "accounts/AccountChartSource.h"

#include "accounts/ipad_AccountViewController.h"
#include "services/AccountChart.h"
#include "widgets/ChartView.h"

int AccountChartSource::numberOfSectionsForPage(ChartView* chartView, int)
{
    chartView->freezeScroll = true;
    return 1;
}

CVMetaData AccountChartSource::dataInLeftComponent(ChartView*, int, int, int)
{
    CVMetaData data;
    data.dataArray = AccountChart::twelveValues(m_module.accountArray, m_module.indexOfAccount,
                                                m_module.chartTransactionArray, m_module.chartStartDate);
    return data;
}

bool AccountChartSource::respondsTo(Optional operation) const
{
    return operation == Optional::EndDateOfSection || operation == Optional::AllowAutoStretchOfLeftComponent
        || operation == Optional::HorizontalUnit;
}

QDateTime AccountChartSource::endDateOfSection(ChartView*, int, int)
{
    return m_module.chartEndDate;
}
