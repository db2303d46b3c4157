/*
 * Lays out a modal screen as a hand-built header above an empty-list view. The constructor sets
 * the title, and loadView copies it into the header's label, so the title has to be in place
 * before the view is built. A click on the Cancel button dismisses the screen.
 */
#include "transactions/TranscactionQuickEditViewController.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "screens/EmptyListView.h"

namespace {

// The header in place of the hidden navigation bar, drawn like one.
class Header : public QWidget
{
public:
    explicit Header(QWidget* parent) : QWidget(parent) { setFixedHeight(NavigationBar::barHeight); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Stretches the image over the header's whole rect, whatever its own size; the temporary
        // painter ends with the statement.
        QPainter(this).drawPixmap(rect(), Images::named(QStringLiteral("nav_bar.png")));
    }
};

} // namespace

TranscactionQuickEditViewController::TranscactionQuickEditViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("New Transaction"));
}

QWidget* TranscactionQuickEditViewController::loadView()
{
    auto* view = new QWidget;
    auto* header = new Header(view);
    auto* titleLabel = new QLabel(title(), header);
    titleLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The header has no layout, so the label is placed by hand: from x = 60 to 260, its text
    // centred on 160 whatever the header's width.
    titleLabel->setGeometry(60, 0, 200, NavigationBar::barHeight);
    btnCancel = BarButton::withText(QStringLiteral("Cancel"), header);
    btnCancel->move(5, (NavigationBar::barHeight - btnCancel->height()) / 2);
    connect(btnCancel, &QAbstractButton::clicked, this, &TranscactionQuickEditViewController::cancel);

    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    // The stretch of 1 gives this view the height left below the fixed header.
    column->addWidget(new EmptyListView(view), 1);
    return view;
}

void TranscactionQuickEditViewController::cancel()
{
    dismissModal(true);
}
