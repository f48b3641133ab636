// The viewer's cell information window.
#include "designer/TSpravka_GS_Info.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace designer {

namespace {

const char* const kInfoHeadings[] = {"Сметка", "Сметка", "Име", "Стойност"};

ui::RichText InfoNodeText(const std::string& text) {
    ui::RichText rich;
    ui::TextRun run;
    run.Text = text;
    run.Bold = true;
    run.Color = "#808080";
    rich.Runs.push_back(std::move(run));
    return rich;
}

} // namespace

TSpravka_GS_Info::TSpravka_GS_Info(ui::Component* owner, const ValuesTable& values)
    : ui::Form(owner, "Spravka_GS_Info"), values_(values) {
    SetCaption("Информация за клетката");
    SetPosition(ui::FormPosition::ScreenCenter);
    Panel1.SetAlign(ui::Align::Top);
    ui::RowLayout rows(Panel1);
    rows.PlaceFree({{&L_Formula, 60}}, 0);
    rows.PlaceFree({{&L_Rezult, 60}}, 1);
    rows.SizeToFit(Panel1);
    AdvStringGrid1.SetAlign(ui::Align::Client);
    AdvStringGrid1.SetColCount(4);
    AdvStringGrid1.SetRowCount(2);
    AdvStringGrid1.SetFixedCols(0);
    AdvStringGrid1.SetDefaultColWidth(120);
    SetBounds(0, 0, 640, 400);
    OnShow = [this](ui::Component&) { FormShow(); };
}

void TSpravka_GS_Info::FormShow() {
    L_Formula.SetCaption(Formula);
    try {
        const FormulaInfo info = DescribeFormula(Formula, values_, BData, EData);
        L_Rezult.SetCaption(info.Rezult);
        ShowRows(info);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

void TSpravka_GS_Info::ShowRows(const FormulaInfo& info) {
    ui::RichGrid& g = AdvStringGrid1;
    // Grouped: a first narrow column, and a node row per operand before its rows.
    const int first = info.Expanded ? 1 : 0;
    int count = static_cast<int>(info.Rows.size());
    if (info.Expanded)
        for (std::size_t i = 0; i < info.Rows.size(); ++i)
            if (i == 0 || info.Rows[i].Operand != info.Rows[i - 1].Operand)
                ++count;
    g.SetColCount(4 + first);
    g.SetRowCount(std::max(2, count + 1));
    for (int c = 0; c < 4; ++c)
        g.SetCells(first + c, 0, kInfoHeadings[c]);
    if (info.Expanded)
        g.SetColWidth(0, 20);
    int r = 1;
    for (std::size_t i = 0; i < info.Rows.size(); ++i) {
        const FormulaInfoRow& row = info.Rows[i];
        if (info.Expanded && (i == 0 || row.Operand != info.Rows[i - 1].Operand)) {
            g.SetRich(0, r, InfoNodeText(row.Operand));
            g.MergeCells(0, r, 4 + first, 1);
            ++r;
        }
        g.SetCells(first, r, row.Operand);
        g.SetCells(first + 1, r, row.Term);
        g.SetCells(first + 2, r, row.Name);
        g.SetCells(first + 3, r, row.Value);
        ++r;
    }
}

} // namespace designer
