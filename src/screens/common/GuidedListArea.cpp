/*
 * Stacks a table, its empty text and any guides in one grid cell, so that they share the same
 * rectangle and resize together. Nothing here switches between table and empty text; that is left
 * to the code that uses the public pointers.
 */
#include "screens/common/GuidedListArea.h"

#include <QGridLayout>
#include <QLabel>

#include "kit/Palette.h"
#include "kit/TableView.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/GuideOverlay.h"

GuidedListArea::GuidedListArea(const QString& emptyText)
    : area(new QWidget)
    , table(new TableView(TableView::Style::Plain))
    , emptyView(AccountsArt::label(nullptr, QRect(), AccountsArt::bold(15), AccountsArt::kDimText, Qt::AlignHCenter))
    , m_stack(new QGridLayout(area))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(table, 0, 0);
    emptyView->setText(emptyText);
    AccountsArt::fillBackground(emptyView, Palette::surface);
    m_stack->addWidget(emptyView, 0, 0);
}

GuideOverlay* GuidedListArea::addGuide(const QString& text, const QString& key)
{
    auto* guide = new GuideOverlay(text, QStringLiteral("Got it"), key, area);
    // Added after the table and the empty text, it lies above both.
    m_stack->addWidget(guide, 0, 0);
    return guide;
}
