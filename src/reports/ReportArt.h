#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// The reports' own images, drawn as vectors straight into the page so they
// stay sharp at any zoom: "pdf_cleared.png" (a filled disc with a tick) and
// "pdf_uncleared.png" (an open ring). The screens register the same painters
// under these names in the art catalogue, so a name keeps one drawing.
namespace ReportArt {

// True when `name` is one of the reports' images; it is then drawn in `rect`.
bool paint(const QString& name, QPainter& painter, const QRectF& rect);
bool provides(const QString& name);

} // namespace ReportArt
