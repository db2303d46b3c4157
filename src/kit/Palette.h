#pragma once

#include <QColor>
#include <QString>

// The program's colours, named by what they colour. Screens, cells, panels and
// widgets take their colours from here; an art file keeps as literals only the
// colours of its own drawings (gradient stops, shading).
//
// Where two near-equal values serve one role, both are kept exactly (the
// pictures must not change) and the names say which is which.
//
// A table of constants: nothing to register at start, and every screen reads
// the same values from the first frame on.
namespace Palette {

// White, in its three roles.
constexpr QColor surface{255, 255, 255};         // pages, cells, panels and wheels
constexpr QColor textOnColour{255, 255, 255};    // titles, figures and ticks on dark or coloured faces
constexpr QColor highlight{255, 255, 255};       // the light edge under engraved text and rules

// Black, in its two roles.
constexpr QColor plainText{0, 0, 0};             // a table row's title, a chart's axes
constexpr QColor backdrop{0, 0, 0};              // behind the window's screens and photos

// Text on light backgrounds, darkest first.
constexpr QColor fieldText{30, 30, 30};          // what the user types into a field
constexpr QColor headerTitle{50, 50, 50};        // names, captions and section titles
constexpr QColor tableHeaderText{60, 60, 60};    // table section headers, bill totals
constexpr QColor slateValue{70, 78, 88};         // values beside captions on bill forms
constexpr QColor nameText{92, 92, 92};           // a row's name in bill and budget lists
constexpr QColor memoText{99, 99, 99};           // the second line of a row: date, memo
constexpr QColor bodyText{70, 70, 70};           // the backup page's explanations
constexpr QColor compareText{81, 81, 81};        // the tablet category comparison rows
constexpr QColor reportText{53, 49, 45};         // a report's name, a report filter's caption
constexpr QColor reportCaption{110, 110, 115};   // a report setting's caption
constexpr QColor reportOption{80, 80, 80};       // a report option not chosen
constexpr QColor reportOptionOnDark{115, 115, 115};
constexpr QColor reportTextOnDark{236, 240, 244}; // the report settings on the dark side panel
constexpr QColor reportSubtextOnDark{150, 162, 176};
constexpr QColor reportListText{40, 40, 40};     // the tablet's saved report rows
constexpr QColor categoryName{40, 139, 176};     // a category row's name
constexpr QColor rangeButtonText{60, 70, 82};    // a date range button not chosen
constexpr QColor rowText{105, 105, 105};         // register rows and neutral amounts
constexpr QColor rowTextLight{106, 106, 106};    // the tablet currency list's rows
constexpr QColor noteText{110, 110, 110};        // a short note on a card
constexpr QColor sectionCaption{110, 118, 128};  // a search list's section header
constexpr QColor formCaption{128, 136, 148};     // a quick entry caption
constexpr QColor formValue{36, 44, 56};          // a quick entry value
constexpr QColor idleText{160, 160, 160};        // a tab not chosen, a chart's scale
constexpr QColor secondaryText{150, 150, 150};   // dates, notes, counts, empty-list notes
constexpr QColor secondaryTextLight{152, 152, 152}; // the account screens' dimmed text
constexpr QColor columnCaption{120, 128, 138};   // the captions over tablet register columns
constexpr QColor settingValue{120, 126, 134};    // the value at the right of a setting row
constexpr QColor barCaption{112, 119, 126};      // a bar's small caption in settings
constexpr QColor placeholderText{199, 199, 205}; // an empty field's hint
constexpr QColor chevron{199, 199, 204};         // a row's chevron, a row's plain swipe button
constexpr QColor tableHeaderTitle{109, 109, 114}; // a grouped table's header and footer text
constexpr QColor tableDetailText{142, 142, 147}; // a table row's detail text

// Text on dark backgrounds.
constexpr QColor textOnDark{220, 220, 220};      // names and values on the dark panels
constexpr QColor captionOnDark{150, 160, 172};   // captions on the dark panels
constexpr QColor idleOnDark{138, 151, 166};      // a tab or icon not chosen
constexpr QColor chevronOnDark{180, 190, 200};
constexpr QColor warningOnDark{255, 170, 170};   // a failed passcode, on the slate page

// Money. Expense red and income green are the phone lists' colours; the
// editors draw the amount a shade deeper; the tablet's dark panels show
// expenses in blue and incomes in a brighter green. A figure keeps 4.5:1
// against its ground: the colours for light grounds hold it on white and on
// the light grey pages, those for dark grounds on the dark panels and bars.
constexpr QColor expense{196, 60, 60};
constexpr QColor income{18, 125, 82};
constexpr QColor expenseDeep{200, 50, 50};       // the amount being edited, the day bars, the
                                                 // register's spent figures
constexpr QColor incomeDeep{0, 122, 89};
constexpr QColor expenseOnDark{176, 216, 251};   // light enough for a chosen row's blue too
constexpr QColor incomeOnDark{126, 236, 192};
constexpr QColor negativeOnDark{255, 172, 172};  // a spent or negative figure on a dark ground,
                                                 // the chosen row's slate too
constexpr QColor billExpense{28, 106, 200};      // a bill's expense amount on light rows
constexpr QColor transferName{89, 74, 54};       // a transfer bill's name and amount
constexpr QColor transferAmount{39, 39, 39};
constexpr QColor spent{28, 111, 192};            // what a budget has spent
constexpr QColor budgetCycle{238, 162, 52};      // a budget's cycle on the tablet, its mark
constexpr QColor budgetCycleText{148, 96, 10};   // its period's amount, on white
constexpr QColor transfer{70, 110, 190};         // a transfer in quick entry
constexpr QColor billAmount{39, 91, 122};        // a bill row's amount before its type colours it

// Accents.
constexpr QColor chosen{72, 196, 140};           // the chosen tab, tick, page, what is left
constexpr QColor chosenPressed{56, 160, 114};    // a chosen-green button held down
constexpr QColor chosenPressedTablet{52, 160, 112}; // the same on a tablet module's bar
constexpr QColor chosenEdge{58, 160, 114};       // the edge of a chosen range button
constexpr QColor confirmPressed{36, 130, 86};
constexpr QColor pressedLight{232, 240, 250};    // a light button held down
constexpr QColor destructiveButton{200, 40, 40}; // an action sheet's destructive button
constexpr QColor confirm{48, 166, 110};          // a button that saves or adds
constexpr QColor tint{0, 122, 255};              // the kit's default tint
constexpr QColor quietButton{120, 130, 146};     // a button that clears or picks, beside Save
constexpr QColor cancelButton{90, 100, 114};
constexpr QColor cancelRed{196, 70, 70};         // the split editor's Cancel
constexpr QColor pickButton{62, 76, 92};         // the split editor's category button
constexpr QColor editAction{66, 120, 190};       // a row's swipe button that edits or copies
constexpr QColor insertGreen{76, 217, 100};      // a table row's insert control
constexpr QColor destructive{255, 59, 48};       // the delete button of a row
constexpr QColor warningText{200, 64, 64};       // a notice that something failed
constexpr QColor removeRed{214, 64, 58};         // a remove badge on an editor row

// Light backgrounds.
constexpr QColor paper{241, 243, 246};           // the page behind phone forms and lists
constexpr QColor groupedBackground{239, 239, 244}; // behind a grouped table
constexpr QColor moduleBackground{247, 248, 250}; // a tablet module's page
constexpr QColor bandBackground{236, 239, 243};  // a light band over a list's columns
constexpr QColor passcodeBackground{236, 239, 242};
constexpr QColor listBackground{236, 238, 241};  // the tablet settings list
constexpr QColor formBackground{238, 241, 245};  // the quick entry form
constexpr QColor alertBackground{245, 245, 245};
constexpr QColor budgetBackground{239, 241, 244}; // the budget screens' page
constexpr QColor rangePanel{248, 249, 251};      // the tablet register's range panel
constexpr QColor tableSelection{217, 217, 217};  // a chosen table row
constexpr QColor plainHeaderBackground{247, 247, 247}; // a plain table's section header

// Dark backgrounds, from the bars down.
constexpr QColor slate{40, 56, 74};              // the navigation bars, the passcode page
constexpr QColor slateEdge{26, 38, 52};          // the bars' lower edge, the status bar
constexpr QColor barButton{54, 78, 110};         // a bar button's face
constexpr QColor barButtonText{20, 30, 46};
constexpr QColor darkPanel{31, 38, 47};          // the tablet's left panels and bottom bars
constexpr QColor darkPanelRaised{44, 52, 62};    // a panel over the dark page
constexpr QColor darkBand{30, 36, 44};           // the date range bands
constexpr QColor darkList{38, 47, 58};           // the tablet account list
constexpr QColor darkListEdge{26, 33, 42};
constexpr QColor darkSheet{40, 44, 52};          // the report settings, the tablet report's title
constexpr QColor sheetBackground{40, 44, 52, 235}; // an action sheet, a little translucent

// Lines.
constexpr QColor separator{200, 199, 204};       // between the rows of a table
constexpr QColor hairline{222, 226, 231};        // under a budget header or panel
constexpr QColor divider{214, 218, 224};         // between the tablet's columns
constexpr QColor lightRule{226, 229, 233};
constexpr QColor rule{180, 180, 180};
constexpr QColor panelBorder{200, 205, 212};     // around a search list or a range panel
constexpr QColor notesBorder{28, 36, 46};        // around the notes editor
constexpr QColor fieldBorder{204, 204, 209};     // around a text field
constexpr QColor idleBorder{214, 219, 226};      // a quick entry field not being edited
constexpr QColor focusBorder{64, 140, 220};      // the quick entry field being edited
constexpr QColor passcodeBorder{200, 206, 214};
constexpr QColor ruleOnDark{62, 72, 84};
constexpr QColor popoverFrame{38, 52, 70};

// The tablet category chart's controls.
constexpr QColor chartButton{70, 72, 78};
constexpr QColor chartText{200, 200, 200};       // its texts and button titles
constexpr QColor chartBackground{44, 46, 50};
constexpr QColor chartAxis{90, 92, 98};
constexpr QColor engravedDark{40, 40, 40};       // the dark half of an engraved line
constexpr QColor engravedLight{65, 65, 65};
constexpr QColor chartButtonEdge{30, 30, 30};
constexpr QColor chartButtonChosen{72, 160, 220};

// The spending screens' expense and income toggles.
constexpr QColor segment{38, 45, 54};
constexpr QColor segmentChosen{58, 68, 82};
constexpr QColor segmentOutline{255, 255, 255, 90};
constexpr QColor sectionHeaderOnDark{86, 94, 106};
constexpr QColor expenseToggleOn{41, 45, 49};
constexpr QColor expenseToggleOff{101, 116, 138};
constexpr QColor incomeToggleOn{52, 63, 56};
constexpr QColor incomeToggleOff{91, 132, 107};

// The small charts and the calendar's tiles.
constexpr QColor graphLabel{108, 108, 108};
constexpr QColor graphDim{98, 105, 111};
constexpr QColor colorLabelText{46, 46, 46};
constexpr QColor subCategoryName{122, 122, 122};
constexpr QColor subCategoryShare{112, 112, 112};
constexpr QColor dayNumberTablet{70, 71, 71};

// The kit's wheels, fields and placeholders.
constexpr QColor wheelBand{205, 205, 210};       // the lines around a wheel's chosen row
constexpr QColor wheelText{128, 128, 133};       // a wheel's rows outside the band
constexpr QColor wheelDisabledText{196, 196, 200};
constexpr QColor clearButton{178, 178, 184};     // a text field's clear button
constexpr QColor searchBar{201, 201, 206};
constexpr QColor switchOffText{128, 128, 128};
constexpr QColor missingImage{216, 216, 216};    // drawn for an image name nobody registered
constexpr QColor missingImageText{170, 170, 170};

// The calculator keypad.
constexpr QColor keypadBackground{196, 200, 206};
constexpr QColor keypadDisplay{46, 52, 60};
constexpr QColor keypadOperator{255, 190, 70};   // the operator shown on the display
constexpr QColor keyText{40, 46, 54};
constexpr QColor keyFunction{236, 238, 242};     // the face of a key that is not a digit
constexpr QColor keyDelete{210, 64, 64};
constexpr QColor keyOperatorText{40, 96, 160};

// The month calendar.
constexpr QColor calendarRule{193, 193, 193};
constexpr QColor calendarName{85, 125, 151};    // a weekday's name on the phone
constexpr QColor calendarNameTablet{143, 143, 143};

// Bills' pay forms.
constexpr QColor cardBorder{221, 225, 230};      // around a pay form's card
constexpr QColor payRule{228, 231, 235};
constexpr QColor amountPanel{227, 231, 236};     // behind the amount being paid

// The tablet's account, search and picker lists.
constexpr QColor netWorthPanel{24, 30, 38};
constexpr QColor accountDim{139, 140, 140};      // the net worth caption, an account row's dimmed text
constexpr QColor amountCaption{139, 150, 162};   // the captions over a register's totals
constexpr QColor moreText{150, 156, 164};        // "more" under a short list
constexpr QColor searchRow{34, 40, 48};
constexpr QColor searchText{235, 237, 240};
constexpr QColor searchDim{150, 158, 168};
constexpr QColor pickerList{34, 43, 54};
constexpr QColor darkCell{50, 61, 74};           // a split's category cell
constexpr QColor darkCellEdge{78, 90, 104};
constexpr QColor darkPanelEdge{55, 66, 79};
constexpr QColor emptyRowLine{224, 226, 230};    // the lines of an empty list
constexpr QColor softTextOnDark{226, 234, 242};  // a budget history's figures
constexpr QColor secondaryTextTablet{208, 214, 222}; // a tablet budget row's spent text, on its
                                                     // dark row and its chosen blue
constexpr QColor separatorLight{200, 200, 200};  // the line beside a tablet expense row's date

// The reports' pages.
constexpr QColor pdfBackdrop{214, 217, 222};     // around a PDF page
constexpr QColor pageDot{190, 194, 200};         // a page that is not shown

// The tablet Budgets module.
constexpr QColor budgetColumn{36, 48, 63};       // the dark left column of the old-style list
constexpr QColor budgetColumnFoot{28, 38, 50};   // the button bar at the column's foot
constexpr QColor budgetColumnCaption{150, 165, 182}; // "Budget" and "Available" over the totals
constexpr QColor budgetColumnText{226, 232, 240}; // the totals on the column
constexpr QColor budgetHeaderText{60, 72, 88};   // a panel's title
constexpr QColor budgetCaption{130, 140, 152};   // a panel's captions
constexpr QColor budgetRowExpense{32, 115, 207}; // a period's transaction, money out
constexpr QColor budgetRowIncome{38, 151, 78};   // a period's transaction, money in
constexpr QColor budgetStrip{246, 247, 249};     // the portrait strip over the periods
constexpr QColor budgetModulePage{233, 236, 240}; // behind the module's panels
// The portrait list's figures keep 4.5:1 against its white and its chosen row.
constexpr QColor budgetPickName{104, 104, 104};  // a budget's name in the portrait list
constexpr QColor budgetPickAvailable{72, 72, 72}; // its available figure there
constexpr QColor budgetPickSpent{30, 90, 160};   // what it spent
constexpr QColor budgetPickIncome{16, 104, 64};  // what came in
constexpr QColor budgetPickChosen{236, 242, 250}; // the chosen budget's row
constexpr QColor budgetAmountPage{98, 119, 142}; // behind a period's amount editor

// Overlays.
constexpr QColor dimmed{0, 0, 0, 102};           // behind a modal prompt
constexpr QColor guideShade{0, 0, 0, 130};       // behind a first-use guide
constexpr QColor disabledShade{0, 0, 0, 110};    // over a choice that cannot be made now
constexpr QColor pressedShade{0, 0, 0, 30};      // over a plain button held down
constexpr QColor veil{20, 28, 38, 200};          // behind a budget's first-use card
constexpr QColor glow{255, 255, 255, 40};        // over the chosen tab

// A colour as a style sheet writes it: "#rrggbb", or "rgba(r, g, b, a)" when
// it is not opaque (a style sheet's "#aarrggbb" is easy to misread).
QString css(const QColor& color);

} // namespace Palette
