#pragma once

#include <QList>

#include <memory>

#include "accounts/AccountTypeForm.h"
#include "kit/ViewController.h"

class ImageButton;
class QLabel;
class Session;
class StaticTableDataSource;
class TableView;
class TextField;

// The editor of a new account type: its name and one of the icons of the
// grid. Save checks the name, adds the type and closes; Cancel only closes.
// The phone's editor is presented over the picker in its own navigation
// controller; the tablet's is pushed onto the picker's.
class AccountTypeEditViewController : public ViewController
{
    Q_OBJECT
public:
    enum class Device { Phone, Tablet };

    explicit AccountTypeEditViewController(Session& session, Device device = Device::Phone, QObject* parent = nullptr);
    ~AccountTypeEditViewController() override;

    QString editModule;  // "ADD" on the phone, "IPAD_ADD" on the tablet
    AccountTypeForm form;
    TableView* tableView = nullptr;
    TextField* nameText = nullptr;
    QLabel* iconView = nullptr;
    QList<ImageButton*> iconButtons;

    // A tap on the icon of the grid with that index.
    void selectIcon(int index);

public slots:
    void save();
    void cancel();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    bool isPhone() const { return m_device == Device::Phone; }
    void close();

    Session& m_session;
    Device m_device;
    std::unique_ptr<StaticTableDataSource> m_rows;
};
