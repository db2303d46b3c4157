#pragma once

#include <QString>
#include <functional>
#include <memory>

class BarButton;
class QLabel;
class QWidget;
class StaticTableDataSource;
class TableViewCell;
class TextField;
class ViewController;

// The look the category screens share beyond the shells' art: the tablet
// settings sheet's light bar with its grey title, and the editors' grey page.
namespace CategoryArt {

// The settings sheet's pages sit under a light bar: grey title, white shadow.
QLabel* tabletSettingsTitle(const QString& text, int width = 180);
// Puts the light bar on the navigation that shows the screen.
void useTabletSettingsBar(ViewController* screen);
// The bar buttons of a settings list: on the phone "Back" (the screen's back())
// and the add image, on the tablet a text "Add". Returns the add button.
// "Back" drawn to show on the tablet settings' light bar, where the default
// back button, white for the dark bars, cannot be seen; 46 x 30 points.
BarButton* lightBarBackButton();
BarButton* settingsListBarButtons(ViewController* screen, bool tablet);

// The category and payee editors' bar: `cancel` (when given) stands in for
// the back button, `save` on the right.
void setEditorBarButtons(ViewController* screen, BarButton* cancel, BarButton* save,
                         const std::function<void()>& onCancel, const std::function<void()>& onSave);
// The grey caption at the start of an editor's 44-point row.
QLabel* rowCaption(const QString& text, TableViewCell* cell);

constexpr int kEditorRowHeight = 44;
// The editors' grey page.
QWidget* editorPage();
// An editor's rows, one cell made by `makeCell` for each of `count` rows; a
// tap deselects its row and hands the row's index to `tapped`.
std::unique_ptr<StaticTableDataSource> editorRows(int count, const std::function<TableViewCell*(int row)>& makeCell,
                                                  const std::function<void(int row)>& tapped);
// A row's cell that never shows a selection.
TableViewCell* editorCell();
// The name row: its caption and a borderless field `width` wide after it.
TextField* nameRow(TableViewCell* cell, const QString& placeholder, int width);

} // namespace CategoryArt
