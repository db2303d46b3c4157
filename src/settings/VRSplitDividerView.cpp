/*
 * Paints the divider as a flat strip of the backdrop colour and lets mouse events through to
 * whatever lies beneath.
 */
#include "settings/VRSplitDividerView.h"

#include <QPalette>

#include "kit/Palette.h"

VRSplitDividerView::VRSplitDividerView(VRSplitViewController* splitViewController, QWidget* parent)
    : QWidget(parent)
    , splitViewController(splitViewController)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without this the widget would not fill itself with the palette's Window colour set below.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Palette::backdrop);
    setPalette(palette);
}
