#pragma once

#include <QString>

class GuideOverlay;
class QGridLayout;
class QLabel;
class QWidget;
class TableView;

// The list part of a phone register: the table, the text shown in its place
// when there is nothing to list, and the shown-once guides laid over both.
class GuidedListArea
{
public:
    explicit GuidedListArea(const QString& emptyText);

    // A guide over the list, dismissed for good under `key`.
    GuideOverlay* addGuide(const QString& text, const QString& key);

    QWidget* area;
    TableView* table;
    QLabel* emptyView;

private:
    QGridLayout* m_stack;
};
