#pragma once

#include <QWidget>

#include "kit/DelegatePointer.h"
#include "reports/RepPreview.h"
#include "reports/ReportRectDelegate_Iphone.h"

class QAbstractButton;
class QLabel;

// A saved-report tile of the report home, 120 x 168: the report's name over a
// card with its kind's page and the day it was made ("MM-dd-yyyy"). A tap
// anywhere on the tile opens the report.
class RepDetailRect : public QWidget
{
    Q_OBJECT
public:
    explicit RepDetailRect(const QRect& frame, QWidget* parent = nullptr);

    const RepPreview& rp() const { return m_rp; }
    void setRp(const RepPreview* preview);

    DelegatePointer<ReportRectDelegate_Iphone> delegate;
    QLabel* typeImg = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* dateLabel = nullptr;
    QAbstractButton* showDetailBtn = nullptr;

    void showDetailBtnAction();

private:
    RepPreview m_rp;
};
