/*
 * Lays a plain text out in one QTextDocument and uses it both to measure and to paint, so the
 * height given for a width is the height drawn at that width.
 */
#include "kit/WrappedText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextOption>
#include <QtMath>

namespace {

// The width a text is laid out at before any layout gives it one.
constexpr int kNaturalWidth = 238;

} // namespace

WrappedText::WrappedText(const QString& text, const QFont& font, QWidget* parent)
    : QWidget(parent)
{
    setFont(font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_document.setDefaultTextOption(option);
    m_document.setDefaultFont(font);
    // A document's default margin would narrow the lines and add to the height.
    m_document.setDocumentMargin(0);
    m_document.setPlainText(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSizeF WrappedText::laidOut(int width) const
{
    if (m_document.textWidth() != width)
        m_document.setTextWidth(width);
    return m_document.size();
}

int WrappedText::heightForWidth(int width) const
{
    // Rounded up so that the last line keeps its fraction of a pixel: 33.2 gives 34.
    return qCeil(laidOut(width).height());
}

QSize WrappedText::sizeHint() const
{
    return {kNaturalWidth, heightForWidth(kNaturalWidth)};
}

QSize WrappedText::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

void WrappedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A height query may have left the shared document at another width, so it is laid out for the
    // real one before drawing.
    laidOut(width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The document layout draws in the palette's Text colour, so the widget's own foreground
    // colour is put there.
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    m_document.documentLayout()->draw(&painter, context);
}
