#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

// The plain tab bar of a tab bar controller: one equal-width slot per tab,
// titled, the selected one lit. Programs with a bar of their own lay it over
// this one (or hide it) and select tabs through the controller.
class TabBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int barHeight = 49;

    explicit TabBar(QWidget* parent = nullptr);

    void setTitles(const QStringList& titles);
    QStringList titles() const { return m_titles; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);

    // Replaces the default background ("tabbar.png").
    void setBackgroundImage(const QPixmap& image);

signals:
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect slot(int index) const;

    QStringList m_titles;
    int m_selected = -1;
    QPixmap m_background;
};
