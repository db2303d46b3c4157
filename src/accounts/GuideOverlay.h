#pragma once

#include <QWidget>

class QPushButton;

// A shown-once hint laid over a list: the list dimmed, a card with the hint
// and one button that dismisses it.
class GuideOverlay : public QWidget
{
    Q_OBJECT
public:
    GuideOverlay(const QString& text, const QString& buttonTitle, QWidget* parent);

    QPushButton* button() const { return m_button; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect cardRect() const;

    QString m_text;
    QPushButton* m_button;
};
