#pragma once

#include "widgets/ChartViewDelegate.h"

class AccountModuleState;

// What the tablet's twelve-month charts are told: one section of twelve
// monthly bars ending with the current month, the values read from the
// accounts module's list, selection and chart transactions. The module's
// chart and the portrait popover's each have one.
class AccountChartSource : public ChartViewDelegate
{
public:
    explicit AccountChartSource(const AccountModuleState& state) : m_state(state) {}

    int numberOfSectionsForPage(ChartView* chartView, int page) override;
    int numberOfLeftComponentForSection(ChartView*, int, int) override { return 1; }
    int numberOfRightComponentForSection(ChartView*, int, int) override { return 0; }
    QString titleForSection(ChartView*, int, int) override { return QString(); }
    int numberOfSegementsForSection(ChartView*, int, int) override { return 11; }
    int horizontalStepForSection(ChartView*, int, int) override { return 1; }
    CVMetaData dataInLeftComponent(ChartView* chartView, int component, int forSection, int forPage) override;
    CVMetaData dataInRightComponent(ChartView*, int, int, int) override { return {}; }

    bool respondsTo(Optional operation) const override;
    QDateTime endDateOfSection(ChartView* chartView, int section, int forPage) override;
    bool allowAutoStretchOfLeftComponentForSection(ChartView*, int, int) override { return true; }
    int horizontalUnitforSection(ChartView*, int, int) override { return 3; }

private:
    const AccountModuleState& m_state;
};
