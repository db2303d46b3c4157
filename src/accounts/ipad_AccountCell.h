#pragma once

#include "screens/common/ImageBackedCell.h"

class QLabel;

// A row of the tablet's account lists, 270 x 54: the name over the type on
// the left, the balance on the right. In the module's own list (isVModule
// false) it lies on the dark row image and shows the chosen image while
// selected; in the portrait popover's list it is plain, in black.
class ipad_AccountCell : public ImageBackedCell
{
    Q_OBJECT
public:
    ipad_AccountCell(const QString& reuseIdentifier, bool isVModule);

    QLabel* nameLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* blanceLabel = nullptr;

    bool isVModule() const { return m_isVModule; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void drawContent(QPainter& painter, const QRect& contentRect) override;

private:
    // The room the row keeps after its balance.
    static constexpr int kEndGap = 10;

    bool m_isVModule;
};
