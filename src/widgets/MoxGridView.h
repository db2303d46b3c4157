#pragma once

#include <QPointer>
#include <QWidget>

#include "kit/DelegatePointer.h"
#include "services/MoxDate.h"

class MoxLogic;
class MoxMonthView;
class MoxTileView;
class MoxViewDelegate;
class QVariantAnimation;
class ZVNormalClass;

// The calendar's grid: the shown month and, during a slide to the next or
// previous month, the incoming one, so the two move together. It keeps the
// selected day; a click on a day of the shown month selects it and tells the
// delegate. Days of the adjacent months cannot be chosen.
class MoxGridView : public QWidget
{
    Q_OBJECT
public:
    MoxGridView(const QPoint& origin, const QSize& tileSize, MoxViewDelegate* delegate, MoxLogic& logic,
                bool isIpadShow, const ZVNormalClass* zvnc, QWidget* parent = nullptr);
    ~MoxGridView() override;

    MoxMonthView* frontMonthView() const { return m_front; }
    MoxTileView* selectedTile() const { return m_selectedTile; }
    MoxTileView* highlightedTile() const { return m_highlightedTile; }
    bool transitioning() const { return m_transitioning; }

    void slideUp() { slide(1); }   // to the model's month, from below
    void slideDown() { slide(2); } // to the model's month, from above
    void jumpToSelectedMonth() { slide(0); }
    // Ends a running slide at once.
    void finishSlide();
    void selectTodayIfVisible();

    // The tile of the day in the shown month, selected as a touch would.
    void setSelectedTile(MoxTileView* tile);
    void setHighlightedTile(MoxTileView* tile);
    // A user's click on the day (tests and scripted use): answers false when
    // the day is not a day of the shown month.
    bool tapDate(MoxDate date);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void slide(int direction);
    void endSlide();
    MoxTileView* choosableTileAt(const QPoint& point) const;

    DelegatePointer<MoxViewDelegate> m_delegate;
    MoxLogic& m_logic;
    bool m_isIpadShow;
    QSize m_tileSize;
    MoxMonthView* m_front = nullptr;
    MoxMonthView* m_back = nullptr;
    QPointer<MoxTileView> m_selectedTile;
    QPointer<MoxTileView> m_highlightedTile;
    QVariantAnimation* m_animation = nullptr;
    bool m_transitioning = false;
    bool m_isTouch = false;
};
