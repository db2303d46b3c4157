#pragma once

#include <QAbstractButton>
#include <QHash>
#include <QPixmap>

// A button shown as named images, one per state, each drawn centred at its
// own size (a frame larger than the image leaves a margin around it). A state
// without an image shows the normal one. Selecting is up to the program.
class ImageButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class State { Normal, Highlighted, Selected };

    explicit ImageButton(QWidget* parent = nullptr);

    void setImage(const QString& imageName, State state = State::Normal);
    QString imageName(State state) const { return m_names.value(state); }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    State shownState() const;

    QHash<State, QString> m_names;
    QHash<State, QPixmap> m_images;
    bool m_selected = false;
};
