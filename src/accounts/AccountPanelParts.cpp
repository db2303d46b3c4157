/*
 * Builds two widgets the panels share, a filled rectangle and a two-line note, each created as a
 * child of the given parent, which owns it as Qt parents do.
 */
#include "accounts/AccountPanelParts.h"

#include <QLabel>
#include <QWidget>

#include "kit/Palette.h"
#include "screens/common/AccountsArt.h"

namespace AccountPanelParts {

QWidget* filled(QWidget* parent, const QColor& color, const QRect& frame)
{
    auto* widget = new QWidget(parent);
    AccountsArt::fillBackground(widget, color);
    // The default QRect() is invalid, so without a frame the geometry stays for the caller to set.
    if (frame.isValid())
        widget->setGeometry(frame);
    return widget;
}

QWidget* emptyPanel(QWidget* parent, const QString& title, const QString& hint, const QColor& text)
{
    auto* panel = new QWidget(parent);
    // The size is fixed to hold both labels; the position is left to the caller.
    panel->resize(248, 130);
    QLabel* heading = AccountsArt::label(panel, QRect(0, 30, 248, 30), AccountsArt::bold(17), text, Qt::AlignHCenter);
    heading->setText(title);
    QLabel* more = AccountsArt::label(panel, QRect(0, 62, 248, 40), AccountsArt::regular(13), Palette::moreText,
                                      Qt::AlignHCenter);
    more->setWordWrap(true);
    more->setText(hint);
    return panel;
}

} // namespace AccountPanelParts
