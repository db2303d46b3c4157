#pragma once

#include "settings/CurrencyTypeViewController.h"

// The tablet's currency list, pushed on the General page's stack in the
// settings sheet. Its ticked row is kept for the whole run of the program.
class ipad_CurrencyTypeViewController : public CurrencyTypeViewController
{
    Q_OBJECT
public:
    explicit ipad_CurrencyTypeViewController(Session& session, QObject* parent = nullptr);

protected:
    void didChooseCurrency(int row) override;

private:
    static int s_selectIndexPath;
};
