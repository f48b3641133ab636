// The budget grid on paper: a layout of the grid's shown columns (the upper heading row over the
// titles) and rows with their colours and sizes, and the settings the user gives it.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace ui {
class DBGrid;
}

namespace bank {

struct BudgetGridPrintSettings {
    std::string Title;
    bool Landscape = true;
    // The columns are narrowed or widened to the page's width; otherwise columns that do not
    // fit are left out.
    bool FitToWidth = true;
};

class TBudgetGridPrint : public ui::Form {
public:
    explicit TBudgetGridPrint(ui::Component* owner);

    report::Report QRep{this, "QRep"};
    // The grid's rows as they were when the layout was built.
    data::MemTable Rows;

    // Lays out the grid's shown columns and copies its rows.
    void Build(ui::DBGrid& Grid, const BudgetGridPrintSettings& Settings);
    // The printed column fields in order, with their left edge and width on the page.
    struct PrintedColumn {
        std::string FieldName;
        int Left = 0, Width = 0;
    };
    const std::vector<PrintedColumn>& Printed() const { return printed_; }

private:
    std::vector<PrintedColumn> printed_;
};

// The grid's preview with the settings.
void PreviewBudgetGrid(ui::DBGrid& Grid, const BudgetGridPrintSettings& Settings);

} // namespace bank
