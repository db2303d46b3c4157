#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

// The narrow column of entries ("A" ... "Z") down a table's right edge.
// Touching or dragging along it reports the entry under the pointer.
class SectionIndexBar : public QWidget
{
    Q_OBJECT
public:
    explicit SectionIndexBar(QWidget* parent);

    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList& titles);
    void onEntry(std::function<void(int index)> handler) { m_handler = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect entriesRect() const;
    void report(const QPoint& point);

    QStringList m_titles;
    std::function<void(int)> m_handler;
    int m_lastReported = -1;
};
