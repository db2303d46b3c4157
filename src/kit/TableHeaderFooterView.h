#pragma once

#include <QWidget>

// The title above or below a section when the delegate gives no view of its
// own: a grey bar in a plain table, small grey text in a grouped one.
class TableHeaderFooterView : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { PlainHeader, PlainFooter, GroupedHeader, GroupedFooter };

    TableHeaderFooterView(Kind kind, QWidget* parent);

    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }
    void setText(const QString& text);

    // The height a grouped footer needs to show its text wrapped at this width.
    static int footerHeight(const QString& text, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QString m_text;
};
