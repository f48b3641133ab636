// The shared part of the designer and viewer windows.
#include "designer/ReportGridWindow.h"

#include <algorithm>

namespace designer {

// Starts the window with an empty definition, so the grid has its numbered headers before a report
// is set. SetDefinition refills grid and caption, while SetHeader changes only the header fields
// and the caption.
ReportGridWindow::ReportGridWindow(ui::Component* owner, const std::string& name)
    : ui::Form(owner, name) {
    SetBounds(0, 0, 780, 540);
    AdvStringGrid1.SetAlign(ui::Align::Client);
    SetDefinition(ReportDefinition{});
}

void ReportGridWindow::SetDefinition(ReportDefinition definition) {
    def_ = std::move(definition);
    const GridModel& g = def_.Bg;
    AdvStringGrid1.ClearCells();
    // At least 2 by 2, so a definition without cells still shows the headers and one cell.
    AdvStringGrid1.SetColCount(std::max(g.ColCount(), 2));
    AdvStringGrid1.SetRowCount(std::max(g.RowCount(), 2));
    for (int c = 0; c < AdvStringGrid1.ColCount(); ++c)
        for (int r = 0; r < AdvStringGrid1.RowCount(); ++r)
            AdvStringGrid1.SetCells(c, r, g.Cell(c, r));
    // Written after the cells, so the numbers replace whatever the definition holds in row 0 and
    // column 0.
    for (int c = 1; c < AdvStringGrid1.ColCount(); ++c)
        AdvStringGrid1.SetCells(c, 0, std::to_string(c));
    for (int r = 1; r < AdvStringGrid1.RowCount(); ++r)
        AdvStringGrid1.SetCells(0, r, std::to_string(r));
    SetCaption(def_.NameSpr);
}

void ReportGridWindow::SetHeader(int id, std::string name, int kind) {
    def_.ID = id;
    def_.NameSpr = std::move(name);
    def_.VidSpr = kind;
    SetCaption(def_.NameSpr);
}

} // namespace designer
