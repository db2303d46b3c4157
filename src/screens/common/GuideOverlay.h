#pragma once

#include <QWidget>

class QPushButton;

// A shown-once hint laid over a list: the list dimmed, a card with the hint
// and one button that dismisses it; while it shows it holds the keyboard,
// and Enter or Escape dismisses it as its one button does, as an alert's. Its key in the user defaults records
// that it was shown or dismissed, so that it is not shown again.
class GuideOverlay : public QWidget
{
    Q_OBJECT
public:
    GuideOverlay(const QString& text, const QString& buttonTitle, const QString& key, QWidget* parent);

    QPushButton* button() const { return m_button; }

    // When it is due and has never been shown, it shows on top and records
    // that it was; otherwise it hides. Answers whether it shows.
    bool showOnce(bool due);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect cardRect() const;

    QString m_text;
    QString m_key;
    QPushButton* m_button;
};
