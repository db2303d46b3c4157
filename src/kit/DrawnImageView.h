#pragma once

#include <QString>
#include <QWidget>

// A named image filling the view, drawn afresh on each paint instead of kept
// as a pixmap: for a large drawn background (a full screen is megabytes as a
// picture) of a few flat fills, cheaper to draw than to hold.
class DrawnImageView : public QWidget
{
public:
    explicit DrawnImageView(QWidget* parent = nullptr);

    void setImageName(const QString& name);
    QString imageName() const { return m_name; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
};
