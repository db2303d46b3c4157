#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button for a navigation bar or a tool row: a named image drawn at its own
// size in points, or a short text on a bar-coloured plate.
class BarButton : public QAbstractButton
{
    Q_OBJECT
public:
    static BarButton* withImage(const QString& imageName, QWidget* parent = nullptr);
    static BarButton* withText(const QString& text, QWidget* parent = nullptr);

    // The named image it shows; empty for a text button.
    QString imageName() const { return m_imageName; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit BarButton(QWidget* parent);

    QString m_imageName;
    QPixmap m_image;
};
