#include "kit/NavigationItem.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "kit/FittedText.h"
#include "kit/Fonts.h"
#include "kit/NavigationBar.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "kit/ViewController.h"

namespace {
constexpr int sideMargin = 5;
// Room kept between the title and a button beside it.
constexpr int titleGap = 6;
// A title's text shrinks no further than this before it is elided.
constexpr int smallestTitlePixels = 11;
const QSize titleLabelSize(200, 44);

// Places an item's title between its buttons: centred on the bar where it
// fits, moved aside where that is enough, and otherwise given the room
// between them. A text title (a one-line label) gets what its text needs, up
// to that room, and its text shrinks and then is elided to fit there; the
// screen's own text and face are kept, so a wider room shows more of them.
// A new text set on the label later asks the item for a layout (the label is
// freed of a fixed size for that), which places it again.
class TitlePlacement : public QObject
{
public:
    explicit TitlePlacement(QWidget* item)
        : QObject(item)
        , m_item(item)
    {
        item->installEventFilter(this);
    }

    static TitlePlacement* of(const QWidget* item)
    {
        for (QObject* child : item->children())
            if (auto* placement = dynamic_cast<TitlePlacement*>(child))
                return placement;
        return nullptr;
    }

    // The title the item shows from now on.
    void take(QWidget* title)
    {
        if (m_title == title)
            return;
        restoreText();
        m_title = title;
        m_width = title->width();
        auto* label = qobject_cast<QLabel*>(title);
        m_label = label && !label->wordWrap() && label->textFormat() != Qt::RichText ? label : nullptr;
        if (!m_label)
            return;
        const QSize size = label->size();
        label->setMinimumSize(0, 0);
        label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        label->resize(size);
        m_text = m_fittedText = label->text();
        m_font = m_fittedFont = label->font();
    }

    void place(int left, int right)
    {
        m_left = left;
        m_right = right;
        place();
    }

    // The screen's own text of a text title, whatever fitting shows of it.
    QString text(const QLabel* label) const
    {
        return label == m_label && label->text() == m_fittedText ? m_text : label->text();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A label asks its parent for a layout only while that is shown: a
        // title changed before the bar shows is placed when it does.
        const bool asks = event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show;
        if (watched == m_item && asks && m_title)
            place();
        return false;
    }

private:
    void place()
    {
        adoptFixedWidth();
        const int room = std::max(0, m_right - m_left);
        int width = m_width;
        if (m_label) {
            // A text or face that differs from the fitted one is the screen's.
            if (m_label->text() != m_fittedText)
                m_text = m_label->text();
            if (m_label->font() != m_fittedFont)
                m_font = m_label->font();
            const int needed = QFontMetrics(m_font).horizontalAdvance(RowText::drawable(m_text)) + 2 * titleGap;
            width = std::min(std::max(m_width, needed), room);
        }
        const int x = std::clamp((m_item->width() - width) / 2, m_left, std::max(m_left, m_right - width));
        const int y = m_item->height() / 2 - m_title->height() / 2;
        if (!m_label) {
            m_title->move(x, y);
            return;
        }
        m_label->setGeometry(x, y, width, m_label->height());
        const FittedText fitted = FittedText::fit(m_font, m_text, std::max(0, width - 2 * titleGap), smallestTitlePixels);
        show(fitted.font, fitted.text);
    }

    // A screen that fixes its text title's width after handing it over (a
    // title 200 points wide) names the width it wants; held fixed, the label
    // would keep that width where the room is narrower and lie over a button.
    void adoptFixedWidth()
    {
        if (!m_label || m_label->minimumWidth() != m_label->maximumWidth())
            return;
        m_width = m_label->maximumWidth();
        m_label->setMinimumWidth(0);
        m_label->setMaximumWidth(QWIDGETSIZE_MAX);
    }

    // Each change of the label asks for a layout again: only real changes are made.
    void show(const QFont& font, const QString& text)
    {
        m_fittedFont = font;
        m_fittedText = text;
        if (m_label->font() != font)
            m_label->setFont(font);
        if (m_label->text() != text)
            m_label->setText(text);
    }

    // A text title that gives way to another gets its own text and face back.
    void restoreText()
    {
        if (m_label && m_label->text() == m_fittedText && m_label->font() == m_fittedFont)
            show(m_font, m_text);
    }

    QWidget* m_item;
    QPointer<QWidget> m_title;
    QPointer<QLabel> m_label;
    int m_width = 0;
    int m_left = 0;
    int m_right = 0;
    QString m_text;
    QFont m_font;
    QString m_fittedText;
    QFont m_fittedFont;
};

} // namespace

NavigationItem::NavigationItem(ViewController* owner)
    : m_owner(owner)
    , m_titleLabel(new QLabel(this))
{
    m_titleLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    m_titleLabel->resize(titleLabelSize);
    (new TitlePlacement(this))->take(m_titleLabel);
    resize(320, NavigationBar::barHeight);
}

QString NavigationItem::title() const
{
    return TitlePlacement::of(this)->text(m_titleLabel);
}

void NavigationItem::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
    layoutContents();
}

void NavigationItem::setTitleView(QWidget* view)
{
    swapIn(m_titleView, view);
    m_titleLabel->setVisible(!m_titleView);
    TitlePlacement::of(this)->take(m_titleView ? m_titleView.data() : m_titleLabel);
    layoutContents();
}

void NavigationItem::setLeftBarButton(QWidget* button)
{
    swapIn(m_left, button);
    layoutContents();
}

void NavigationItem::setRightBarButton(QWidget* button)
{
    swapIn(m_right, button);
    layoutContents();
}

void NavigationItem::setHidesBackButton(bool hides)
{
    m_hidesBackButton = hides;
    layoutContents();
}

void NavigationItem::setBackButtonWanted(bool wanted)
{
    m_backButtonWanted = wanted;
    layoutContents();
}

void NavigationItem::swapIn(QPointer<QWidget>& slot, QWidget* widget)
{
    if (slot == widget)
        return;
    if (slot)
        slot->hide();
    slot = widget;
    if (widget) {
        widget->setParent(this);
        widget->show();
    }
}

void NavigationItem::resizeEvent(QResizeEvent*)
{
    layoutContents();
}

void NavigationItem::layoutContents()
{
    const int midY = height() / 2;
    auto centreVertically = [midY](QWidget* w, int x) { w->move(x, midY - w->height() / 2); };

    const bool showsBack = m_backButtonWanted && !m_hidesBackButton && !m_left;
    if (showsBack && !m_backButton) {
        m_backButton = BarButton::withImage(NavigationBar::backImageName(), this);
        connect(m_backButton, &QAbstractButton::clicked, m_owner, &ViewController::back);
    }
    if (m_backButton) {
        m_backButton->setVisible(showsBack);
        centreVertically(m_backButton, sideMargin);
    }
    if (m_left)
        centreVertically(m_left, sideMargin);
    if (m_right)
        centreVertically(m_right, width() - sideMargin - m_right->width());

    QWidget* leftButton = m_left ? m_left.data() : (showsBack ? m_backButton.data() : nullptr);
    const int left = leftButton ? leftButton->geometry().right() + 1 + titleGap : sideMargin;
    const int right = m_right ? m_right->x() - titleGap : width() - sideMargin;
    TitlePlacement::of(this)->place(left, right);
}
