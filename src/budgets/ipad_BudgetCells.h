#pragma once

#include <QColor>
#include <QPixmap>

#include "kit/TableViewCell.h"
#include "services/BudgetSegmentedBar.h"

class ImageButton;
class QLabel;

// A tablet budget row: its art under everything, the art of a chosen row
// while it is selected. Views placed on the row itself stay put when the
// content view moves over for the edit controls.
class ipad_BudgetRowBase : public TableViewCell
{
    Q_OBJECT
public:
    QLabel* headImageViewb = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* spentLabel = nullptr;
    QLabel* avaLabel = nullptr;
    QLabel* rightbg = nullptr;
    QLabel* leftbg = nullptr;

    // No names: no art, as the portrait popover's rows.
    void setBackgroundArt(const QString& normal, const QString& selected);
    bool hasBackgroundArt() const { return !m_normal.isNull(); }
    // A row without art, chosen, is filled with this colour (none: the
    // table's own selection).
    void setChosenFill(const QColor& fill);

protected:
    explicit ipad_BudgetRowBase(const QString& reuseIdentifier);
    void drawContent(QPainter& painter, const QRect& contentRect) override;

private:
    QPixmap m_normal;
    QPixmap m_selected;
    QColor m_chosenFill;
};

// The old-style budget row: name and available amount, the progress bar,
// spent and income with their marks, and the cycle. 80 points high in the
// module's list with its art; 70 in the portrait popover, without art.
class ipad_BudgetCell : public ipad_BudgetRowBase
{
    Q_OBJECT
public:
    static constexpr int kBarWidth = 203;

    ipad_BudgetCell(const QString& reuseIdentifier, bool isVModule);

    QLabel* incomeLabel = nullptr;
    QLabel* cycleLabel = nullptr;
    QLabel* spentImage = nullptr;
    QLabel* incomeImage = nullptr;

    // The colours of the row's figures: light on the module's dark column;
    // the portrait popover's white rows set dark ones.
    struct FigureTones
    {
        QColor available;
        QColor overspent; // an available figure below zero
        QColor spent;
        QColor income;
    };
    void setFigureTones(const FigureTones& tones);
    void showAvailable(const QString& text, bool belowZero);

    // The front piece `width` wide over the back piece's image; a front of
    // width 0 stands at x 46.
    void setBar(double width, const QString& frontImage, const QString& backImage);
    // Lays the second line out for the figures it holds now: the spent
    // figure, then the income's icon and figure right after it, both at
    // their size or smaller down to a readable one; the cycle takes what
    // is left.
    void layOutFigures();

private:
    FigureTones m_tones;
};

// The new-style budget row: name, amount and what is left, the segmented
// bar and the edit button. `isV` picks the portrait art and button place.
class ipad_BudgetCell_New : public ipad_BudgetRowBase
{
    Q_OBJECT
public:
    explicit ipad_BudgetCell_New(const QString& reuseIdentifier = QStringLiteral("Cell_NEW"));

    QLabel* leftArc = nullptr;
    QLabel* rightArc = nullptr;
    ImageButton* editbutton = nullptr;

    bool isV() const { return m_isV; }
    void setIsV(bool portrait);
    void setBar(const BudgetSegmentedBar::Layout& layout);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_isV = false;
};

// Lays one segmented bar's four views out, keeping an image where the
// layout leaves it.
void applySegmentedBar(const BudgetSegmentedBar::Layout& layout, QLabel* leftCap, QLabel* leftPiece,
                       QLabel* rightPiece, QLabel* rightCap);
