// The print of a level of a trade analysis: the print-fields dialog offers every column but the
// three money columns, the chosen columns are placed line by line left of the money columns in
// the level's print layout, and the preview opens with the window's title.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"

namespace data {
class DataSet;
}
namespace report {
class QRBand;
}
namespace ui {
class Component;
class DBGrid;
} // namespace ui

namespace analysis {

class TIntrProd;

// Where a chosen column prints: its line (from 1), left edge and width in layout pixels.
struct PrintColumnPlace {
    int Line = 1;
    int Left = 0;
    int Width = 0;
};

struct LevelPrintPlan {
    int LineWidth = 718; // 718 portrait, 1048 landscape
    int Lines = 1;       // the lines a record takes; the money columns sit on the last
    std::vector<PrintColumnPlace> Places;
};

// The lines and places of the chosen widths on the page.
LevelPrintPlan PlanLevelPrint(const std::vector<int>& widths, bool landscape);

// The lines and places of widths (each cut to 1..lineWidth) on lines of `lineWidth`: a column
// that does not fit starts the next line; the last column stretches to the line's end, or, with
// a `reserve` at the right of the last line, to that block (a line more when it does not fit).
LevelPrintPlan PlanPrintColumns(const std::vector<int>& widths, int lineWidth, int reserve);

// The shape of a layout's column captions: the header row's height, the caption's top inside it
// and height, whether the caption wraps, and how far the sums sit below their lines.
struct PrintColumnShape {
    int HeaderRow = 25;
    int CaptionInset = 6;
    int CaptionHeight = 17;
    bool WrapCaption = true;
    int SumShift = 0;
};

// The chosen fields of the level in a layout: a framed caption in the header band, the value in
// the detail band and, for a summable field, its sum in the summary band; then the session's
// number masks over the layout. The level is left on its first row.
void PlacePrintColumns(ui::Component& layout, report::QRBand& header, report::QRBand& detail,
                       report::QRBand& summary, data::DataSet& level,
                       const std::vector<int>& fields, const LevelPrintPlan& plan,
                       const PrintColumnShape& shape);

// The print-fields dialog of report code `spr` over the level's fields (widths from the grid's
// columns of the same caption, else 100), the money columns left out when `withoutMoney` and the
// columns captioned as in `fixed` always; nothing when it was left.
std::optional<PrintFieldsChoice> AskPrintFields(data::DataSet& level, const ui::DBGrid& grid,
                                                int spr, bool withoutMoney,
                                                const std::vector<std::string>& fixed = {});

struct LevelPrintTitles {
    std::string Title, Period, Level, Filter;
    std::string PreFilter; // empty: no pre-filter line, the title band shorter
    // The fixed block of "Сума", "ДДС" and "Общо" on the last line; without it every column
    // prints as a chosen one.
    bool MoneyBlock = true;
    // Captions of columns always printed, in this order, in a block at the right of the last
    // line (76 pixels each); the dialog does not offer them. Set with the money block off.
    std::vector<std::string> FixedColumns = {};
    int ReportCode = 1; // of the print-fields dialog
    // A Code 128 bar code at the right under the titles; empty: none.
    std::string Barcode = {};
};

// Fills the layout: titles, the chosen fields (indexes of the level's fields) with their widths,
// and the landscape shift. The layout prints the level's rows in the level's order; the level
// must outlive the layout's runs.
void FillLevelLayout(TIntrProd& layout, data::DataSet& level, const std::vector<int>& fields,
                     const std::vector<int>& widths, bool landscape,
                     const LevelPrintTitles& titles);

// "Печат": the dialog (widths from the grid's columns), then the layout in the preview captioned
// with the title. False when the dialog was left.
bool PrintLevel(data::DataSet& level, const ui::DBGrid& grid, const LevelPrintTitles& titles);

} // namespace analysis
