#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

class NavigationItem;

// The bar at the top of a navigation controller: a background and, over it,
// the top screen's navigation item.
//
// The background is the bar's own image when one is set, otherwise the
// program-wide painter (by default "nav_bar.png" stretched over the bar), so
// the program can give every bar one look in one place.
class NavigationBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int barHeight = 44;
    using BackgroundPainter = std::function<void(QPainter& painter, const QRect& bar)>;

    explicit NavigationBar(QWidget* parent = nullptr);

    void setBackgroundImage(const QPixmap& image);
    QPixmap backgroundImage() const { return m_background; }
    static void setDefaultBackground(const BackgroundPainter& painter);
    // The image along the bar's lower edge, just under the bar over the top
    // of the screen (none by default); the navigation controller places it.
    void setShadowImage(const QPixmap& image);
    QPixmap shadowImage() const { return m_shadow; }

    // The image of the back button of every bar ("btn_back.png" by default).
    static QString backImageName();
    static void setBackImageName(const QString& name);

    NavigationItem* item() const;
    void setItem(NavigationItem* item);

signals:
    void shadowImageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_background;
    QPixmap m_shadow;
    QPointer<NavigationItem> m_item;
};
