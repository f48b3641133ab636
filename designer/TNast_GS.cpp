// The designer window.
#include "designer/TNast_GS.h"

#include <algorithm>
#include <filesystem>

#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "designer/DefinitionLoad.h"
#include "designer/GridContent.h"
#include "designer/GridPrint.h"
#include "designer/TGSF_Danni.h"
#include "designer/posting/Analiz.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/TPreview_form.h"

namespace designer {

namespace {

void SetUpGrid(ui::RichGrid& grid) {
    grid.SetColCount(5);
    grid.SetRowCount(20);
    grid.SetDefaultColWidth(kDesignerColWidth);
    grid.SetDefaultRowHeight(kDesignerLineSize);
    grid.SetColWidth(0, kDesignerLineSize);
    grid.SetAlign(ui::Align::Client);
}

constexpr int kContractReportKind = 10;

std::string LabelPrefix(int col, int row) {
    return ":Label:" + std::to_string(col) + ":" + std::to_string(row) + ":";
}

} // namespace

TNast_GS::TNast_GS(ui::Component* owner) : ReportGridWindow(owner, "Nast_GS") {
    SetKeyPreview(true);
    Panel2.SetAlign(ui::Align::Top);
    Panel1.SetAlign(ui::Align::Top);

    B_nast.SetCaption("Настройка на справката");
    B_Save.SetCaption("Запис");
    Button1.SetCaption("Преглед");
    Button2.SetCaption("Изтриване");
    BG.SetCaption("Български");
    ENG.SetCaption("English");
    Alt.SetCaption("Алтернативен / Alternative");
    int tag = 10;
    for (ui::SpeedButton* b : {&BG, &ENG, &Alt}) {
        b->SetGroupIndex(1);
        b->SetTag(tag);
        tag += 10;
        b->OnClick = [this, b](ui::Component&) { ShowLanguage(*b); };
    }
    BG.SetDown(true);
    ui::RowLayout top(Panel2);
    top.PlaceFree({{&B_nast}, {&B_Save}, {&Button1}, {&Button2}, {&BG}, {&ENG}, {&Alt}}, 0);
    top.SizeToFit(Panel2);
    BuildTextTools();
    BuildButtons();
    BuildGrids();
    BuildPopupMenu();
    BindKeys();
    ApplyEditPermission();
}

// The cell's text tools: style, alignment, borders, font and size.
void TNast_GS::BuildTextTools() {
    LKl.SetCaption("Клетка 1:1");
    const char* glyphs[] = {"B", "I", "U", "palette", "left", "center", "right"};
    ui::SpeedButton* tools[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4,
                                &SpeedButton6, &SpeedButton7, &SpeedButton5};
    for (size_t i = 0; i < std::size(tools); ++i)
        tools[i]->SetCaption(glyphs[i]);
    SpeedButton1.OnClick = [this](ui::Component&) { RichEdit1.ToggleBold(); };
    SpeedButton2.OnClick = [this](ui::Component&) { RichEdit1.ToggleItalic(); };
    SpeedButton3.OnClick = [this](ui::Component&) { RichEdit1.ToggleUnderline(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    SpeedButton6.OnClick = [this](ui::Component&) {
        RichEdit1.SetAlignment(ui::TextAlignment::Left);
    };
    SpeedButton7.OnClick = [this](ui::Component&) {
        RichEdit1.SetAlignment(ui::TextAlignment::Center);
    };
    SpeedButton5.OnClick = [this](ui::Component&) {
        RichEdit1.SetAlignment(ui::TextAlignment::Right);
    };
    const std::pair<ui::SpeedButton*, void (BorderTable::*)(const ui::RichGrid&)> borderTools[] = {
        {&SpeedButton9, &BorderTable::None},       {&SpeedButton10, &BorderTable::Bottom},
        {&SpeedButton11, &BorderTable::Top},       {&SpeedButton12, &BorderTable::Left},
        {&SpeedButton13, &BorderTable::Right},     {&SpeedButton14, &BorderTable::Outline},
        {&SpeedButton15, &BorderTable::AllBorders}};
    const char* borderGlyphs[] = {"none", "bottom", "top", "left", "right", "outline", "all"};
    for (size_t i = 0; i < std::size(borderTools); ++i) {
        auto [button, tool] = borderTools[i];
        button->SetCaption(borderGlyphs[i]);
        button->OnClick = [this, tool](ui::Component&) { BorderTool(tool); };
    }
    FontName.SetStyle(ui::ComboStyle::DropDownList);
    for (const char* face : {"Arial", "Courier New", "Tahoma", "Times New Roman", "Verdana"})
        FontName.Items().Add(face);
    FontName.SetItemIndex(0);
    FontName.OnChange = [this](ui::Component&) { RichEdit1.SetSelFont(FontName.Text()); };
    FontSize.SetStyle(ui::ComboStyle::DropDownList);
    for (int size : {8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 36, 48, 72})
        FontSize.Items().Add(std::to_string(size));
    FontSize.SetItemIndex(1);
    FontSize.OnChange = [this](ui::Component&) {
        RichEdit1.SetSelSize(std::stoi(FontSize.Text()));
    };
    RichEdit1.SetWordWrap(false);
    RichEdit1.SetAlignment(ui::TextAlignment::Right);
}

// The text's buttons, the save, preview, delete and export, and the tools' rows.
void TNast_GS::BuildButtons() {
    SpeedButton8.SetCaption("Приложи текст");
    SpeedButton16.SetCaption("Формула");
    for (ui::SpeedButton* b : {&SpeedButton8, &SpeedButton16})
        b->SetHint("Сложи в таблицата");
    SpeedButton17.SetCaption("Данни за проекта");
    SpeedButton17.SetHint("Сложи в таблицата");
    SpeedButton17.SetVisible(false);
    SpeedButton17.OnClick = [this](ui::Component&) { SpeedButton17Click(); };
    SpeedButton8.OnClick = [this](ui::Component&) { SpeedButton8Click(); };
    SpeedButton16.OnClick = [this](ui::Component&) { SpeedButton16Click(); };
    B_Save.OnClick = [this](ui::Component&) { B_SaveClick(); };
    Button1.OnClick = [this](ui::Component&) {
        auto print = BuildGridPrint(ActiveGrid(), borders_);
        reporting::ShowPreviewModal(*print, "Преглед ");
    };
    Button2.OnClick = [this](ui::Component&) { Button2Click(); };
    B_nast.OnClick = [this](ui::Component&) { B_nastClick(); };
    XlsBtn.SetCaption("XLS");
    XlsBtn.SetHint("Експорт в Excel");
    XlsBtn.OnClick = [this](ui::Component&) { XlsBtnClick(); };
    SavetoCSV1.SetShortCut(ui::ShortCut('I', ui::ssCtrl));
    SavetoCSV1.OnClick = [this](ui::Component&) { SavetoCSV1Click(); };
    ui::RowLayout tools1(Panel1);
    tools1.PlaceFree({{&LKl},
                      {&SpeedButton1},
                      {&SpeedButton2},
                      {&SpeedButton3},
                      {&SpeedButton4},
                      {&SpeedButton6},
                      {&SpeedButton7},
                      {&SpeedButton5},
                      {&SpeedButton9},
                      {&SpeedButton10},
                      {&SpeedButton11},
                      {&SpeedButton12},
                      {&SpeedButton13},
                      {&SpeedButton14},
                      {&SpeedButton15},
                      {&FontName, 14},
                      {&FontSize, 5}},
                     0);
    tools1.PlaceFree(
        {{&RichEdit1, 60}, {&SpeedButton8}, {&SpeedButton16}, {&SpeedButton17}, {&XlsBtn}}, 1, 0,
        2);
    tools1.SizeToFit(Panel1);
}

void TNast_GS::BuildGrids() {
    for (ui::RichGrid* g :
         {&AdvStringGrid1, &AdvStringGrid_Gb, &AdvStringGrid_Alt, &AdvStringGrid2})
        SetUpGrid(*g);
    AdvStringGrid2.SetVisible(false);
    AdvStringGrid_Gb.SetVisible(false);
    AdvStringGrid_Alt.SetVisible(false);
    for (ui::RichGrid* g : {&AdvStringGrid1, &AdvStringGrid_Gb, &AdvStringGrid_Alt}) {
        g->SetNumberFixed(true);
        g->OnSelectCell = [this](ui::RichGrid& grid, int col, int row, bool&) {
            GridSelectCell(grid, col, row);
        };
        // Pens are black whatever the cell's colours.
        g->OnCellBorder = [this](int col, int row) {
            return BorderTable(borders_).Border(col, row);
        };
        g->OnPrintBorder = [this](int col, int row) {
            return BorderTable(borders_).BorderPrn(col, row);
        };
    }
}

// The grid's popup: rows and columns added and removed.
void TNast_GS::BuildPopupMenu() {
    for (ui::MenuItem* item : {&NR, &DR, &N2, &NC, &DC, &N3, &N1})
        PopupMenu1.Items().Add(*item);
    NR.SetShortCut(ui::ShortCut('R', ui::ssCtrl));
    DR.SetShortCut(ui::ShortCut('R', ui::ssCtrl | ui::ssAlt));
    NC.SetShortCut(ui::ShortCut('K', ui::ssCtrl));
    DC.SetShortCut(ui::ShortCut('K', ui::ssCtrl | ui::ssAlt));
    N1.SetShortCut(ui::ShortCut('Z', ui::ssCtrl));
    NR.OnClick = [this](ui::Component&) { NRClick(); };
    DR.OnClick = [this](ui::Component&) { DRClick(); };
    NC.OnClick = [this](ui::Component&) { NCClick(); };
    DC.OnClick = [this](ui::Component&) { DCClick(); };
    N1.OnClick = [this](ui::Component&) { N1Click(); };
    N2.OnClick = [this](ui::Component&) { N2Click(); };
    N3.OnClick = [this](ui::Component&) { N3Click(); };
    PopupMenu1.OnPopup = [this](ui::Component&) { PopupMenu1Popup(); };
}

void TNast_GS::BindKeys() {
    // The popup's keys reach it only while the grids offer it; F5 maximises or restores.
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        if (key == ui::VK_F5) {
            SetWindowState(GetWindowState() == ui::WindowState::Maximized
                               ? ui::WindowState::Normal
                               : ui::WindowState::Maximized);
            key = 0;
            return;
        }
        if (SavetoCSV1.GetShortCut() == ui::ShortCut(key, shift)) {
            key = 0;
            SavetoCSV1.Click();
            return;
        }
        if (AdvStringGrid1.GetPopupMenu() == nullptr)
            return;
        if (ui::MenuItem* item = PopupMenu1.Items().FindShortCut(ui::ShortCut(key, shift))) {
            key = 0;
            item->Click();
        }
    };
    OnActivate = [this](ui::Component&) { ApplyEditPermission(); };
    AdvStringGrid1.OnMouseMove = [](ui::Component&, ui::ShiftState, int, int) {
        common::ResetSessionClock();
    };
}

void TNast_GS::SetDefinition(ReportDefinition definition) {
    ReportGridWindow::SetDefinition(std::move(definition));
    const ReportDefinition& d = Definition();
    ShowGrid(AdvStringGrid1, d.Bg.Data(), true);
    ShowGrid(AdvStringGrid_Gb, d.Gb.Data(), true);
    ShowGrid(AdvStringGrid_Alt, d.Alt.Data(), true);
    ShowGrid(AdvStringGrid2, d.Opz.Data(), false);
    AdvStringGrid2.SetColCount(AdvStringGrid1.ColCount());
    AdvStringGrid2.SetRowCount(AdvStringGrid1.RowCount());
    borders_ = d.Tb_Border;
    ApplyEditPermission();
}

ui::RichGrid& TNast_GS::ActiveGrid() {
    if (ENG.Down())
        return AdvStringGrid_Gb;
    if (Alt.Down())
        return AdvStringGrid_Alt;
    return AdvStringGrid1;
}

DesignerGrids TNast_GS::Grids() {
    return {AdvStringGrid2, AdvStringGrid1, AdvStringGrid_Gb, AdvStringGrid_Alt, borders_};
}

bool TNast_GS::CanEdit() const {
    if (ID() == 0 || ID() > 100)
        return true;
    try {
        return common::ReadBoolSetting(3, 310, 0, 101);
    } catch (const std::exception&) {
        return false;
    }
}

void TNast_GS::ApplyEditPermission() {
    const bool can = CanEdit();
    for (ui::RichGrid* g : {&AdvStringGrid1, &AdvStringGrid_Gb, &AdvStringGrid_Alt}) {
        g->SetPopupMenu(can ? &PopupMenu1 : nullptr);
        g->SetSizable(can);
    }
}

void TNast_GS::B_nastClick() {
    auto dialog = ui::MakeForm<TGSF_Danni>();
    dialog->Edit1.SetText(std::to_string(ID()));
    dialog->Edit2.SetText(NameSpr());
    dialog->RadioGroup1.SetItemIndex(VidSpr() >= 0 && VidSpr() <= 2 ? VidSpr() : 0);
    if (dialog->ShowModal() == ui::mrOk) {
        // The dialog lets only a whole number through.
        const std::optional<int> id = ParseReportNumber(dialog->Edit1.Text());
        if (id)
            SetHeader(*id, dialog->Edit2.Text(), dialog->RadioGroup1.ItemIndex());
    }
    if (contract_)
        SetHeader(ID(), NameSpr(), kContractReportKind);
    SetCaption(NameSpr());
    ApplyEditPermission();
}

void TNast_GS::GridSelectCell(ui::RichGrid& grid, int col, int row) {
    if (const ui::RichText* rich = grid.Rich(col, row))
        RichEdit1.SetRich(*rich);
    else
        RichEdit1.SetText(grid.Cells(col, row));
    LKl.SetCaption("Клетка " + std::to_string(col) + ":" + std::to_string(row));
    if (!contract_ || &grid != &AdvStringGrid1)
        return;
    // A label cell shows only its caption.
    const std::string prefix = LabelPrefix(col, row);
    const std::string text = RichEdit1.Rich().Plain();
    if (text.rfind(prefix, 0) == 0)
        RichEdit1.SetText(text.substr(prefix.size()));
}

void TNast_GS::SetContractDesigner() {
    contract_ = true;
    SpeedButton17.SetVisible(true);
    SetCaption(NameSpr());
}

void TNast_GS::SpeedButton17Click() {
    AdvStringGrid2.SetColCount(AdvStringGrid1.ColCount());
    AdvStringGrid2.SetRowCount(AdvStringGrid1.RowCount());
    ui::RichGrid& g = ActiveGrid();
    const std::string caption = RichEdit1.Rich().Plain();
    RichEdit1.SetText(LabelPrefix(g.Col(), g.Row()) + caption);
    SpeedButton16Click();
    RichEdit1.SetText(caption);
}

void TNast_GS::SpeedButton4Click() {
    ui::Color color = ui::ColorOfHex(RichEdit1.SelColor()).value_or(ui::clBlack);
    if (ui::ColorDialog(color))
        RichEdit1.SetSelColor(ui::HexOfColor(color));
}

void TNast_GS::SpeedButton8Click() {
    ui::RichGrid& g = ActiveGrid();
    const int col = g.Col(), row = g.Row();
    if (col < AdvStringGrid2.ColCount() && row < AdvStringGrid2.RowCount())
        AdvStringGrid2.SetCells(col, row, "");
    g.SetRich(col, row, RichEdit1.Rich());
}

void TNast_GS::SpeedButton16Click() {
    AdvStringGrid2.SetColCount(AdvStringGrid1.ColCount());
    AdvStringGrid2.SetRowCount(AdvStringGrid1.RowCount());
    ui::RichGrid& g = ActiveGrid();
    const int col = g.Col(), row = g.Row();
    Analiz check;
    check.SetWhodStr(RichEdit1.Rich().Plain() + ";");
    if (!check.OK) {
        ui::ShowMessageDialog(check.ErrStr, ui::mtCustom, ui::kProgramCaption, {ui::mbOK});
        return;
    }
    std::string tokens;
    for (const std::string& t : check.OPZ)
        tokens += t + "\n";
    AdvStringGrid2.SetCells(col, row, tokens);
    for (ui::RichGrid* grid : {&AdvStringGrid1, &AdvStringGrid_Gb, &AdvStringGrid_Alt})
        grid->SetRich(col, row, RichEdit1.Rich());
}

void TNast_GS::B_SaveClick() {
    if (ID() == 0) {
        ui::ShowMessageDialog("Задайте номер на справката!", ui::mtCustom, ui::kProgramCaption,
                              {ui::mbOK});
        B_nastClick();
        if (ID() == 0)
            return;
    }
    if (core::ToU32(NameSpr()).size() > 100) {
        ui::ShowMessageDialog("Името на справката е по-дълго от 100 знака!", ui::mtCustom,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    DefinitionRows rows;
    try {
        std::string ring;
        if (!CollectDefinitionRows(GridContent(AdvStringGrid2), rows, ring)) {
            ui::ShowMessageDialog(ring, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
            return;
        }
        SaveReportDefinition(ID(), NameSpr(), VidSpr(),
                             report::WriteGrid(GridContent(AdvStringGrid1)),
                             report::WriteGrid(GridContent(AdvStringGrid_Gb)),
                             report::WriteGrid(GridContent(AdvStringGrid_Alt)),
                             report::WriteGrid(GridContent(AdvStringGrid2)), borders_, rows);
    } catch (const std::exception& e) {
        const std::string why = e.what();
        const std::string problem = "Проблем при записа на данни!!!";
        ui::ShowMessageDialog(why == problem ? problem : problem + "\n" + why, ui::mtCustom,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    ui::ShowMessageDialog("Данните са записани.", ui::mtCustom, ui::kProgramCaption, {ui::mbOK});
}

void TNast_GS::ShowLanguage(ui::SpeedButton& button) {
    button.SetDown(true);
    AdvStringGrid1.SetVisible(&button == &BG);
    AdvStringGrid_Gb.SetVisible(&button == &ENG);
    AdvStringGrid_Alt.SetVisible(&button == &Alt);
}

template <class F> void TNast_GS::Structure(F fn) {
    try {
        fn();
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
    }
}

void TNast_GS::NRClick() {
    Structure([this] { InsertGridRow(Grids(), ActiveGrid().Row()); });
}
void TNast_GS::DRClick() {
    Structure([this] { DeleteGridRow(Grids(), ActiveGrid().Row()); });
}
void TNast_GS::NCClick() {
    Structure([this] { InsertGridCol(Grids(), ActiveGrid().Col()); });
}
void TNast_GS::DCClick() {
    Structure([this] { DeleteGridCol(Grids(), ActiveGrid().Col()); });
}
void TNast_GS::N1Click() {
    Structure([this] { MergeOrSplitCells(Grids(), ActiveGrid()); });
}

void TNast_GS::PopupMenu1Popup() {
    ui::RichGrid& g = ActiveGrid();
    const auto cells = g.SelectedCells();
    const bool split = cells.size() == 1 && g.IsMergedBase(cells[0].first, cells[0].second);
    N1.SetCaption(split ? "Разделя клетки" : "Събира клетки");
}

int TNast_GS::AskSize(int current) {
    const std::string answer = ui::InputBox("Input Box", "Prompt", std::to_string(current));
    int size = 0;
    size_t used = 0;
    try {
        size = std::stoi(answer, &used);
    } catch (const std::exception&) {
        return kDesignerLineSize;
    }
    return used == answer.size() && size >= 1 && size <= 1000 ? size : kDesignerLineSize;
}

// Rows down (columns to the right) from the top-left selected cell, as many as are selected.
void TNast_GS::N2Click() {
    ui::RichGrid& g = ActiveGrid();
    const ui::GridRect sel = g.Selection();
    const int size = AskSize(AdvStringGrid1.RowHeight(sel.Top));
    for (ui::RichGrid* grid : {&AdvStringGrid1, &AdvStringGrid_Gb, &AdvStringGrid_Alt})
        for (int r = sel.Top; r <= sel.Bottom && r < grid->RowCount(); ++r)
            grid->SetRowHeight(r, size);
}

void TNast_GS::N3Click() {
    ui::RichGrid& g = ActiveGrid();
    const ui::GridRect sel = g.Selection();
    const int size = AskSize(AdvStringGrid1.ColWidth(sel.Left));
    for (ui::RichGrid* grid : {&AdvStringGrid1, &AdvStringGrid_Gb, &AdvStringGrid_Alt})
        for (int c = sel.Left; c <= sel.Right && c < grid->ColCount(); ++c)
            grid->SetColWidth(c, size);
}

void TNast_GS::XlsBtnClick() {
    ui::SaveFileRequest request;
    request.Filter = "XLSX files (*.xlsx)|*.xlsx|All files (*.*)|*.*";
    request.DefaultExt = "xlsx";
    if (!ui::SaveFileDialog(request))
        return;
    try {
        std::error_code ec;
        std::filesystem::remove(request.FileName, ec);
        // Every column and row with its size: a sheet's defaults are not the grid's.
        const ui::RichGrid& g = ActiveGrid();
        report::Grid data = GridContent(g);
        for (int c = 1; c < g.ColCount(); ++c)
            data.ColWidth[c] = g.ColWidth(c);
        for (int r = 1; r < g.RowCount(); ++r)
            data.RowHeight[r] = g.RowHeight(r);
        report::SaveGridXlsx(data, request.FileName);
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, ui::kProgramCaption, {ui::mbOK});
    }
}

void TNast_GS::SavetoCSV1Click() {
    std::string path;
    if (!ui::OpenFileDialog("",
                            "XLSX files (*.xlsx)|*.xlsx|DAT file (*.dat)|*.dat|All files (*.*)|*.*",
                            true, path))
        return;
    report::Grid loaded;
    try {
        loaded = ReadGridFile(path);
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return;
    }
    for (ui::RichGrid* g : {&AdvStringGrid1, &AdvStringGrid_Gb, &AdvStringGrid_Alt})
        ShowGrid(*g, loaded, true);
    report::Grid shape;
    shape.Cols = AdvStringGrid1.ColCount();
    shape.Rows = AdvStringGrid1.RowCount();
    ShowGrid(AdvStringGrid2, shape, false);
}

void TNast_GS::BorderTool(void (BorderTable::*tool)(const ui::RichGrid&)) {
    BorderTable table(borders_);
    (table.*tool)(ActiveGrid());
    for (ui::RichGrid* g : {&AdvStringGrid1, &AdvStringGrid_Gb, &AdvStringGrid_Alt})
        g->BordersChanged();
}

void TNast_GS::Button2Click() {
    for (const char* question : {"Искате ли да изтриете справката?",
                                 "ВСИЧКИ ДАННИ ЩЕ БЪДАТ ИЗТРИТИ. Искате ли да продължите?"})
        if (ui::ShowMessageDialog(question, ui::mtConfirmation, ui::kProgramCaption,
                                  {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return;
    try {
        DeleteReportDefinition(ID());
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return;
    }
    ReportDefinition fresh;
    for (GridModel* g : {&fresh.Bg, &fresh.Gb, &fresh.Alt, &fresh.Opz})
        g->SetSize(2, 2);
    SetDefinition(std::move(fresh));
    ShowLanguage(BG);
    ui::ShowMessageDialog("Данните са изтрити успешно", ui::mtInformation, ui::kProgramCaption,
                          {ui::mbOK});
}

} // namespace designer
