#pragma once

#include <QFont>
#include <QString>

// The report faces. Reports name "Helvetica-Bold", "Arial" and "Arial-BoldMT";
// all three are drawn in Liberation Sans (metric-compatible with Arial), loaded
// from the Debian fonts-liberation2 files rather than whatever the machine
// resolves, so a report wraps its lines, and so counts its pages, the same
// everywhere. Sizes are in points, which a 72 dpi report page draws 1:1.
namespace ReportFonts {

enum class Face { HelveticaBold, Arial, ArialBold };

QFont font(Face face, int size);
// The face of the text-height measure, the "system font": the regular face.
QFont systemFont(qreal size);
// The family in use: "Liberation Sans" once its files are loaded.
QString family();

} // namespace ReportFonts
