#pragma once

#include <QDateTime>
#include <QString>

#include "kit/GuardedDelegate.h"
#include "widgets/CVMetaData.h"

class ChartView;

// The data source of a ChartView. Section, page and component numbers count
// from 0. The operations below the required ones may be left out: the chart
// uses one only when respondsTo() names it, so a delegate overrides both the
// operation and respondsTo().
class ChartViewDelegate : public GuardedDelegate
{
public:
    enum class Optional {
        UnitOfLeftComponent,
        UnitOfRightComponent,
        LegendOfLeftComponent,
        LegendOfRightComponent,
        EndDateOfSection,
        AllowAutoStretchOfLeftComponent,
        TitleForLeftComponent,
        TitleForRightComponent,
        CanScrollChart,
        HorizontalUnit,
        DidEndRender,
    };

    virtual ~ChartViewDelegate() = default;

    virtual int numberOfSectionsForPage(ChartView* chartView, int page) = 0;
    virtual int numberOfLeftComponentForSection(ChartView* chartView, int section, int forPage) = 0;
    virtual int numberOfRightComponentForSection(ChartView* chartView, int section, int forPage) = 0;
    virtual QString titleForSection(ChartView* chartView, int section, int forPage) = 0;
    virtual int numberOfSegementsForSection(ChartView* chartView, int section, int forPage) = 0;
    virtual int horizontalStepForSection(ChartView* chartView, int section, int forPage) = 0;
    virtual CVMetaData dataInLeftComponent(ChartView* chartView, int component, int forSection, int forPage) = 0;
    virtual CVMetaData dataInRightComponent(ChartView* chartView, int component, int forSection, int forPage) = 0;

    virtual bool respondsTo(Optional /*operation*/) const { return false; }

    virtual QString unitOfLeftComponent(ChartView*, int /*component*/, int /*forSection*/, int /*forPage*/) { return {}; }
    virtual QString unitOfRightComponent(ChartView*, int /*component*/, int /*forSection*/, int /*forPage*/) { return {}; }
    virtual QString legendOfLeftComponent(ChartView*, int /*component*/, int /*forSection*/, int /*forPage*/) { return {}; }
    virtual QString legendOfRightComponent(ChartView*, int /*component*/, int /*forSection*/, int /*forPage*/) { return {}; }
    // The last point of the time axis.
    virtual QDateTime endDateOfSection(ChartView*, int /*section*/, int /*forPage*/) { return {}; }
    virtual bool allowAutoStretchOfLeftComponentForSection(ChartView*, int /*section*/, int /*forPage*/) { return false; }
    virtual QString titleForLeftComponent(ChartView*, int /*component*/, int /*forSection*/, int /*forPage*/) { return {}; }
    virtual QString titleForRightComponent(ChartView*, int /*component*/, int /*forSection*/, int /*forPage*/) { return {}; }
    virtual int canScrollChartForSection(ChartView*, int /*section*/, int /*forPage*/) { return 0; }
    // The time unit of the axis: 0 hours of a day, 1 days, 2 weekdays,
    // 3 months, 4 months in quarters.
    virtual int horizontalUnitforSection(ChartView*, int /*section*/, int /*forPage*/) { return 1; }
    virtual void chartViewDidEndRender(ChartView*) {}
};
