#pragma once

#include <memory>

#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"
#include "kit/ViewController.h"
#include "settings/EmailExportForm.h"

class DatePicker;
class DesktopMailComposer;
class MailComposer;
class PickerView;
class QLabel;
class SegmentedControl;
class StaticTableDataSource;
class TableView;
class TableViewCell;

// The phone's "Export Transactions" screen, new on every visit: the range,
// one category or all, one account or all and the format (CSV, HTML table,
// QIF) in five rows over one of three pickers; "Next" mails the matching
// transactions; Back (the screen's back()) leaves it, its choices with it.
// The tablet's twin (ipad_EmailViewController) is the same
// view over the same form with its own bar and placement.
class EmailViewController : public ViewController, private PickerViewDataSource, private PickerViewDelegate
{
    Q_OBJECT
public:
    explicit EmailViewController(Session& session, QObject* parent = nullptr);
    ~EmailViewController() override;

    EmailExportForm form;
    // Where the mail goes; none: the desktop's mail program (tests set a fake).
    MailComposer* mailComposer = nullptr;

    TableView* tableView = nullptr;
    TableViewCell* cellStartDate = nullptr;
    TableViewCell* cellEndDate = nullptr;
    TableViewCell* cellCategory = nullptr;
    TableViewCell* cellAccount = nullptr;
    TableViewCell* cellEmailFormat = nullptr;
    QLabel* lblStartDate = nullptr;
    QLabel* lblEndDate = nullptr;
    QLabel* lblCategory = nullptr;
    QLabel* lblAccount = nullptr;
    SegmentedControl* segFilter = nullptr;
    DatePicker* datePicker = nullptr;
    PickerView* categoryPick = nullptr;
    PickerView* accountPick = nullptr;

    // A tap on row 0 to 4 of the table.
    void didSelectRowAtIndexPath(int row);

public slots:
    void nextPressed();
    void SendCsv();
    void sendHTML();
    void sendQIF();
    void dateSelected();
    void segmentChanged(int index);

protected:
    enum class Device { Phone, Tablet };
    EmailViewController(Session& session, Device device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    bool isPhone() const { return m_device == Device::Phone; }

private:
    int numberOfComponentsInPickerView(PickerView*) override { return 1; }
    int numberOfRowsInComponent(PickerView* pickerView, int component) override;
    QString titleForRow(PickerView* pickerView, int row, int forComponent) override;
    void didSelectRow(PickerView* pickerView, int row, int inComponent) override;
    int rowHeightForComponent(PickerView*, int) override { return 44; }
    int widthForComponent(PickerView*, int) override { return 270; }

    void initNavBarStyle();
    void buildRows();
    void showPicker(QWidget* picker);
    void send(EmailExportForm::Format format);
    MailComposer& composer();

    Session& m_session;
    Device m_device;
    std::unique_ptr<StaticTableDataSource> m_rows;
    std::unique_ptr<DesktopMailComposer> m_desktopMail;
};
