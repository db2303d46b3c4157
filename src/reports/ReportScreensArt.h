#pragma once

#include <QString>
#include <QStringList>

// The images of the report screens, painted in the shells' flat style and
// registered with the kit's named images: the mail button, the report home's
// page switch and kind buttons, and the saved-report tiles (card, kind pages,
// date plate).
namespace ReportScreensArt {

// Registers every image once; later calls do nothing.
void registerImages();
QStringList imageNames();

// The kind buttons of the report home, by kind: "tran", "cf", "budget", "bill".
QString kindButtonImage(const QString& kind);

} // namespace ReportScreensArt
