#pragma once

#include "screens/common/ImageBackedCell.h"

class QLabel;

// The phone's category row: a background image, the icon, the name and a
// shadow strip along the top (shown under a parent row). In edit mode the
// icon and the name move right to make room for the delete control.
class CategoryCell : public ImageBackedCell
{
    Q_OBJECT
public:
    explicit CategoryCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* nameLabel = nullptr;
    QLabel* headImageView = nullptr;
    QLabel* subShadowImageView = nullptr;

    bool thisCellisEdit() const { return m_edit; }
    void setThisCellisEdit(bool edit);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The content area narrows for an accessory: the name follows it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutParts();

    bool m_edit = false;
};
