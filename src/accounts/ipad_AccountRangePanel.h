#pragma once

#include <QList>
#include <QObject>
#include <QString>

class AccountModuleState;
class QLabel;
class QPushButton;
class QWidget;

// The Accounts module's date range: the range button with its arrow, the
// caption of the days it spans, and the menu of the nine named ranges that
// the button opens. It shows the state's range and tells the module which
// name the user chose.
class ipad_AccountRangePanel : public QObject
{
    Q_OBJECT
public:
    explicit ipad_AccountRangePanel(const AccountModuleState& state, QObject* parent = nullptr);

    // The widgets, made into the module's view in its stacking order: the
    // button and caption with the register's head, the menu over everything.
    void buildButton(QWidget* root);
    void buildMenu(QWidget* root);

    void layOut(bool portrait);
    // The button's text, the caption and the menu's mark from the state.
    void showRange();
    void showCaption();
    // Marks the menu's entry of the name.
    void markMenu(const QString& name);
    void setButtonText(const QString& text);
    void toggleMenu();
    void hideMenu();

    QPushButton* dateDurBtn = nullptr;
    QLabel* dateDurBtnEx = nullptr;
    QLabel* dateDurDesc = nullptr;
    QWidget* dateRangeSelView = nullptr;
    QList<QPushButton*> dataSelBtns; // dataSelBtn, dataSelBtn1 ... dataSelBtn8

signals:
    void rangeChosen(const QString& name);

private:
    const AccountModuleState& m_state;
};
