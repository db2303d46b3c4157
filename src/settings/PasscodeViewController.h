#pragma once

#include "kit/StaticTableDataSource.h"
#include "kit/ViewController.h"

class AlertPasscodeViewController;
class Session;
class TableView;
class TableViewCell;

// The phone's "Passcode Setting" menu, opened from the general settings when
// a passcode is set: one row turns the passcode off, one changes it; each
// first asks for the code in use. Its "Cancel" pops it.
class PasscodeViewController : public ViewController
{
    Q_OBJECT
public:
    explicit PasscodeViewController(Session& session, QObject* parent = nullptr);

    TableView* tableView = nullptr;
    TableViewCell* cellPasscodeSwitch = nullptr; // section 0: turn off
    TableViewCell* cellPasscodeChange = nullptr; // section 1: change

protected:
    PasscodeViewController(Session& session, bool phone, QObject* parent);

    QWidget* loadView() override;
    // The old-code check of the device, in mode "OFF" or "CHANGE".
    virtual AlertPasscodeViewController* makeOldCodeCheck(const QString& openType);

    Session& m_session;

private:
    void rowTapped(IndexPath indexPath);

    bool m_phone;
    StaticTableDataSource m_rows;
};
