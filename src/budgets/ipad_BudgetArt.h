#pragma once

#include <QStringList>

// The images of the tablet's budget module, in the shells' flat style: the
// dark budget rows, the segmented bar's caps and pieces, the history panels,
// the transaction rows and the module's buttons. Images other screens draw
// as well are drawn by whoever comes first.
class ipad_BudgetArt
{
public:
    // Registers every image (and the phone budget images it builds on);
    // later calls do nothing.
    static void registerImages();
    static QStringList imageNames();
};
