#pragma once

#include <QWidget>

// The list area of a screen with nothing to list: a white page with the faint
// row lines of an empty table, and nothing that suggests content.
class EmptyListView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;

    explicit EmptyListView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
