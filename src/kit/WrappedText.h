#pragma once

#include <QTextDocument>
#include <QWidget>

// A centred text that wraps at word boundaries, and anywhere inside a word
// too long for its line (a file path), so that no part of it is ever cut.
// Its height follows its width.
//
//   auto* message = new WrappedText(QStringLiteral("Saved at /home/..."), Fonts::system(14));
//   int needed = message->heightForWidth(238);
class WrappedText : public QWidget
{
    Q_OBJECT
public:
    WrappedText(const QString& text, const QFont& font, QWidget* parent = nullptr);

    QString text() const { return m_document.toPlainText(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Laid out for that width (the document is laid out afresh only when the width changes).
    QSizeF laidOut(int width) const;

    mutable QTextDocument m_document;
};
