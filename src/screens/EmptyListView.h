#pragma once

#include <QWidget>

// The list area of a screen with nothing to list: a white page with the faint
// row lines of an empty table, and nothing that suggests content. A page that
// holds a note saying why it is empty shows the note alone, without lines.
class EmptyListView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;

    explicit EmptyListView(QWidget* parent = nullptr);

    bool showsRowLines() const { return m_showsRowLines; }
    void setShowsRowLines(bool shows);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_showsRowLines = true;
};
