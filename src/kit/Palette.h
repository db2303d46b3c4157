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

// Text on light backgrounds, darkest first.
constexpr QColor fieldText{30, 30, 30};          // what the user types into a field
constexpr QColor headerTitle{50, 50, 50};        // names, captions and section titles
constexpr QColor tableHeaderText{60, 60, 60};    // table section headers, bill totals
constexpr QColor slateValue{70, 78, 88};         // values beside captions on bill forms
constexpr QColor nameText{92, 92, 92};           // a row's name in bill and budget lists
constexpr QColor memoText{99, 99, 99};           // the second line of a row: date, memo
constexpr QColor bodyText{70, 70, 70};           // the backup page's explanations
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
// expenses in blue and incomes in a brighter green.
constexpr QColor expense{232, 92, 92};
constexpr QColor income{66, 194, 135};
constexpr QColor expenseDeep{220, 74, 74};       // the amount being edited, the day bars
constexpr QColor incomeDeep{0, 149, 109};
constexpr QColor expenseOnDark{114, 184, 243};
constexpr QColor incomeOnDark{47, 220, 161};
constexpr QColor billExpense{75, 151, 255};      // a bill's expense amount on the phone
constexpr QColor transferName{89, 74, 54};       // a transfer bill's name and amount
constexpr QColor transferAmount{39, 39, 39};
constexpr QColor spent{56, 151, 232};            // what a budget has spent
constexpr QColor budgetCycle{238, 162, 52};      // a budget's cycle on the tablet
constexpr QColor transfer{70, 110, 190};         // a transfer in quick entry
constexpr QColor billAmount{39, 91, 122};        // a bill row's amount before its type colours it

// Accents.
constexpr QColor chosen{72, 196, 140};           // the chosen tab, tick, page, what is left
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
constexpr QColor fieldBorder{204, 204, 209};     // around a text field
constexpr QColor idleBorder{214, 219, 226};      // a quick entry field not being edited
constexpr QColor focusBorder{64, 140, 220};      // the quick entry field being edited
constexpr QColor passcodeBorder{200, 206, 214};
constexpr QColor ruleOnDark{62, 72, 84};
constexpr QColor popoverFrame{38, 52, 70};

// Overlays.
constexpr QColor dimmed{0, 0, 0, 102};           // behind a modal prompt
constexpr QColor guideShade{0, 0, 0, 130};       // behind a first-use guide
constexpr QColor veil{20, 28, 38, 200};          // behind a budget's first-use card
constexpr QColor glow{255, 255, 255, 40};        // over the chosen tab

// A colour as a style sheet writes it: "#rrggbb", or "rgba(r, g, b, a)" when
// it is not opaque (a style sheet's "#aarrggbb" is easy to misread).
QString css(const QColor& color);

} // namespace Palette
