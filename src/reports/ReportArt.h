#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

// The reports' own images, drawn by the program at four times their size so
// they stay sharp when printed or zoomed: "pdf_cleared.png" (a filled disc
// with a tick) and "pdf_uncleared.png" (an open ring).
namespace ReportArt {

// True when `name` is one of the reports' images.
bool provides(const QString& name);
// The picture of `name` at `size`, or a null image when it is not one of them.
QImage image(const QString& name, const QSizeF& size);

} // namespace ReportArt
