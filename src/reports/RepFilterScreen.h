#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

#include "kit/ViewController.h"
#include "reports/ReportRangeOpener.h"

class PDFPreviewController;
class QLabel;
class QPushButton;
class Session;
class StaticTableDataSource;
class TableView;
class TableViewCell;

// What the phone's four report filter screens share: the bar (the title on a
// clear label, the back button), one table of designed rows with the
// generate button under them, and `generateReportBtn`, which pushes the
// preview with the screen's report code and the screen itself.
//
// The three screens with a date range (transactions, cash flow, bills) also
// share the range: its name, its two dates, and the "%@ ~ %@" label, worked
// out again each time the screen is shown (see RepRangeFilterScreen).
class RepFilterScreen : public ViewController
{
    Q_OBJECT
public:
    TableView* tableView = nullptr;
    QPushButton* generateButton = nullptr;

    // The report code the preview draws; none without a chosen segment.
    virtual QString pdfType() const = 0;
    // A tap on a row of the table.
    virtual void didSelectRow(int row) { Q_UNUSED(row) }

public slots:
    void generateReportBtn();

protected:
    RepFilterScreen(Session& session, const QString& title, int rowHeight, QObject* parent);
    ~RepFilterScreen() override;

    QWidget* loadView() override;
    void viewDidLoad() override;

    // Fills the table; called once, when the view loads.
    virtual void buildRows() = 0;
    // Hands the screen to the preview under its own property.
    virtual void handOver(PDFPreviewController* preview) = 0;

    // A row: its caption on the left, a value or control on the right; a
    // row that opens something shows the disclosure arrow.
    TableViewCell* addRow(const QString& caption, QWidget* value, bool opens = false);
    // A right-aligned value label of a row.
    static QLabel* valueLabel();

    Session& m_session;

private:
    void styleNavigationBar();

    QString m_title;
    int m_rowHeight;
    std::unique_ptr<StaticTableDataSource> m_rows;
};

// A filter screen whose report covers a named date range.
class RepRangeFilterScreen : public RepFilterScreen, public ReportRangeOpener
{
    Q_OBJECT
public:
    QLabel* lblDateRange = nullptr;
    QDateTime startDate;
    QDateTime endDate;

    // The range name the screen keeps under its own property
    // (`tranDateTypeString`, `cashDateTypeString` or `billDateTypeString`).
    virtual QString& dateTypeString() = 0;
    // What the range list and the custom range screen hand back.
    void setRangeName(const QString& name) override { dateTypeString() = name; }
    void setCustomRange(const QDateTime& start, const QDateTime& end) override;
    // Unless the name is "Custom", the dates of the name from today; then the
    // label shows them.
    void refreshRange();

protected:
    using RepFilterScreen::RepFilterScreen;

    void viewWillAppear(bool animated) override;
    // Pushes the phone range list for this screen ("REPORT_TRANSCATION", ...).
    void openRangeList(const QString& moduleString);
};
