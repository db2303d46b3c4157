#pragma once

#include <QPointer>
#include <memory>

#include "accounts/AccountChartSource.h"

class AccountModuleState;
class ChartView;
class QRect;
class QWidget;

// A twelve-month bar chart of the Accounts module's chosen row, ending with
// this month: the module's, under the list, and the portrait popover's.
class ipad_AccountChartPanel
{
public:
    explicit ipad_AccountChartPanel(const AccountModuleState& state);
    ~ipad_AccountChartPanel();
    ipad_AccountChartPanel(const ipad_AccountChartPanel&) = delete;
    ipad_AccountChartPanel& operator=(const ipad_AccountChartPanel&) = delete;

    void build(QWidget* parent, const QRect& frame);
    void reDraw();
    void setVisible(bool visible);

    QPointer<ChartView> chart; // the view may go before the panel

private:
    AccountChartSource m_source;
};
