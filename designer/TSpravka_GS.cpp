// The report viewer window.
#include "designer/TSpravka_GS.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ProgramLaunch.h"
#include "common/ShellHooks.h"
#include "designer/BorderTable.h"
#include "designer/DefinitionLoad.h"
#include "designer/GridPrint.h"
#include "designer/ReportTermValues.h"
#include "designer/TGridPrintSetup.h"
#include "designer/TSpravka_GS_Info.h"
#include "designer/posting/FormulaTerms.h"
#include "designer/posting/SheetFormula.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/report/GridFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

#include "common/Settings.h"
#include "designer/GridContent.h"
#include "platform/core/Clock.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"
#include "reporting/DateAsks.h"
#include "reporting/TPreview_form.h"

namespace designer {

namespace {

core::DateTime ViewerYearStart(core::DateTime d) {
    return core::EncodeDate(core::DecodeDate(d).year, 1, 1);
}

// A setting of the viewer (3, 315, 1, n); false when it cannot be read.
bool ViewerSetting(int n) {
    try {
        return common::ReadBoolSetting(3, 315, 1, n);
    } catch (const std::exception&) {
        return false;
    }
}

// The longest formula a spreadsheet cell takes; a longer one goes as its shown value.
constexpr std::size_t kMaxSheetFormula = 8192;

// A value as the values table keeps it: 0 is "0", never empty.
std::string ViewerValueText(double value) {
    return core::DotFloatToStr(value == 0 ? 0.0 : value);
}

// The whole number of thousands nearest to the value, halves to the even neighbour.
std::string ViewerThousands(double value) {
    return ViewerValueText(std::nearbyint(value / 1000));
}

// The keywords of the firm's data and the names of their fields.
struct ViewerFirmField {
    const char* Keyword;
    const char* Field;
};
constexpr ViewerFirmField kViewerFirmFields[] = {
    {"FIRMANAME", "f_text"},
    {"FIRMANAMEGB", "f_textgb"},
    {"FIRMANAMEALT", "f_textalt"},
    {"ADDRESS", "faddr_text"},
    {"ADDRESSGB", "faddr_textgb"},
    {"BANKA", "f_banka"},
    {"BANKSM", "f_bkodsm"},
    {"TEL", "f_tel"},
    {"FAX", "f_fax"},
    {"EMAIL", "f_email"},
    {"DN", "f_dn"},
    {"BULSTAT", "f_bulstat"},
    {"SCHET", "fschet_text"},
    {"ADDRESSALT", "faddr_text"},
    {"BOSS", "fboss_text"},
    {"BOSSEGN", "fboss_egn"},
    {"BOSSGB", "fboss_textgb"},
    {"BOSSALT", "ffoss_textalt"},
    {"SCHETEGN", "fschet_eng"},
    {"SCHETGB", "fschet_textgb"},
    {"SCHETALT", "fschet_textalt"},
};

} // namespace

std::optional<ViewerPeriod> AskViewerPeriod(int kind) {
    const core::DateTime now = core::Now();
    ViewerPeriod p{ViewerYearStart(now), now};
    if (kind == 1) {
        if (!reporting::AskPeriod(p.DataB, p.DataE, false, ""))
            return std::nullopt;
    } else if (kind == 2) {
        if (!reporting::AskDate(p.DataE))
            return std::nullopt;
        p.DataB = ViewerYearStart(p.DataE);
    }
    return p;
}

TSpravka_GS::TSpravka_GS(ui::Component* owner) : ReportGridWindow(owner, "Spravka_GS") {
    SetKeyPreview(true);
    Panel1.SetAlign(ui::Align::Top);
    Panel1.SetVisible(false);
    Label1.SetCaption("Договор No: ");
    Label2.SetCaption("Обект:");
    Label3.SetCaption("Клиент:");
    ui::RowLayout head(Panel1);
    head.PlaceFree({{&Label1}, {&L_Dog, 12}, {&Label2}, {&L_Obekt, 30}}, 0);
    head.PlaceFree({{&Label3}, {&L_Klient, 40}}, 1);
    head.SizeToFit(Panel1);

    Panel2.SetAlign(ui::Align::Bottom);
    Button1.SetCaption("Печат");
    Button2.SetCaption("Настройка печат");
    RadioGroup1.Items().Add("лв.");
    RadioGroup1.Items().Add("хил. лв.");
    RadioGroup1.SetColumns(2);
    RadioGroup1.SetItemIndex(0);
    Label4.SetCaption("закръгляне до");
    SpinEdit1.SetText("2");
    SpinEdit1.SetMaxLength(2);
    Label5.SetCaption("знак");
    CB_Promqna.SetCaption("Корекция");
    ui::Font red = CB_Promqna.GetFont();
    red.FontColor = ui::clRed;
    red.Bold = true;
    CB_Promqna.SetFont(red);
    CB_Promqna.SetVisible(ViewerSetting(1));
    XlsBtn.SetCaption("XLS");
    XlsBtn.SetHint("Експорт в Excel");
    BG.SetCaption("Български");
    ENG.SetCaption("English");
    Alt.SetCaption("Алтернативен / Alternative");
    for (ui::SpeedButton* b : {&BG, &ENG, &Alt}) {
        b->SetGroupIndex(1);
        b->OnClick = [this, b](ui::Component&) { ShowLanguage(*b); };
    }
    BG.SetDown(true);
    ui::RowLayout bottom(Panel2);
    bottom.PlaceFree({{&Button1},
                      {&Button2},
                      {&RadioGroup1, 26},
                      {&Label4},
                      {&SpinEdit1, 3},
                      {&Label5},
                      {&CB_Promqna}},
                     0);
    bottom.PlaceFree({{&XlsBtn}, {&BG}, {&ENG}, {&Alt}}, 2);
    bottom.SizeToFit(Panel2);

    for (ui::RichGrid* g : {&AdvStringGrid_GB, &AdvStringGrid_Alt, &AdvStringGrid2}) {
        g->SetAlign(ui::Align::Client);
        g->SetVisible(false);
    }
    for (ui::RichGrid* g : {&AdvStringGrid1, &AdvStringGrid_GB, &AdvStringGrid_Alt}) {
        g->SetNumberFixed(true);
        g->SetSizable(false);
        g->OnCellBorder = [this](int col, int row) {
            return BorderTable(Tb_Border).Border(col, row);
        };
        g->OnPrintBorder = [this](int col, int row) {
            return BorderTable(Tb_Border).BorderPrn(col, row);
        };
    }

    CB_Promqna.OnClick = [this](ui::Component&) {
        for (ui::RichGrid* g : {&AdvStringGrid1, &AdvStringGrid_GB, &AdvStringGrid_Alt})
            g->SetEditable(CB_Promqna.Checked());
    };
    for (ui::RichGrid* g : {&AdvStringGrid1, &AdvStringGrid_GB, &AdvStringGrid_Alt}) {
        g->OnSelectCell = [this](ui::RichGrid& grid, int col, int row, bool&) {
            grid.SetHint(CellHint(col, row));
        };
        g->OnDblClick = [this, g](ui::Component&) { ShowCellInfo(g->Col(), g->Row()); };
    }
    for (ui::RichGrid* g : {&AdvStringGrid1, &AdvStringGrid_GB, &AdvStringGrid_Alt})
        g->OnValidateCell = [this](ui::RichGrid& grid, int col, int row, std::string& text, bool&) {
            Correct(col, row, text);
            // A correction that is no number counts as 0 and shows red.
            ui::RichText rich;
            if (const ui::RichText* own = grid.Rich(col, row))
                rich = *own;
            if (rich.Runs.empty()) {
                ui::TextRun run;
                run.Text = grid.Cells(col, row);
                rich.Runs.push_back(std::move(run));
            }
            const bool number = text.empty() || NumberOf(text).has_value();
            if (!number)
                rich.Runs.front().Color = "#FF0000";
            else if (rich.Runs.front().Color == "#FF0000")
                rich.Runs.front().Color.clear();
            grid.SetRich(col, row, std::move(rich));
        };
    Button1.OnClick = [this](ui::Component&) {
        std::vector<std::string> heading;
        if (Panel1.Visible())
            heading = {"СПРАВКА ПО ДОГОВОР", Label1.Caption() + " - " + L_Dog.Caption(),
                       Label2.Caption() + " - " + L_Obekt.Caption(),
                       Label3.Caption() + " - " + L_Klient.Caption()};
        auto print = BuildGridPrint(ActiveGrid(), Tb_Border, PrintSetup, heading);
        reporting::ShowPreviewModal(*print, "Печат");
    };
    Button2.OnClick = [this](ui::Component&) {
        if (AskGridPrintSetup(PrintSetup) && printSetups_)
            (*printSetups_)[ID()] = PrintSetup;
    };
    XlsBtn.OnClick = [this](ui::Component&) { XlsBtnClick(); };
    OpenFile = [](const std::string& path) { common::ShellOpenFile(path, "", "", 0); };
    RadioGroup1.OnClick = [this](ui::Component&) { RadioGroup1Click(); };
    SpinEdit1.OnChange = [this](ui::Component&) { RadioGroup1Click(); };

    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key != ui::VK_F5)
            return;
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
        key = 0;
    };
}

void TSpravka_GS::SetDefinition(ReportDefinition definition) {
    ReportGridWindow::SetDefinition(std::move(definition));
    const ReportDefinition& d = Definition();
    ShowGrid(AdvStringGrid1, d.Bg.Data(), true);
    ShowGrid(AdvStringGrid_GB, d.Gb.Data(), true);
    ShowGrid(AdvStringGrid_Alt, d.Alt.Data(), true);
    ShowGrid(AdvStringGrid2, d.Opz.Data(), false);
    AdvStringGrid2.SetColCount(AdvStringGrid1.ColCount());
    AdvStringGrid2.SetRowCount(AdvStringGrid1.RowCount());
    Tb_Border = d.Tb_Border;
}

ui::RichGrid& TSpravka_GS::ActiveGrid() {
    if (ENG.Down())
        return AdvStringGrid_GB;
    if (Alt.Down())
        return AdvStringGrid_Alt;
    return AdvStringGrid1;
}

void TSpravka_GS::ShowLanguage(ui::SpeedButton& button) {
    AdvStringGrid1.SetVisible(&button == &BG);
    AdvStringGrid_GB.SetVisible(&button == &ENG);
    AdvStringGrid_Alt.SetVisible(&button == &Alt);
}

int TSpravka_GS::Decimals() const {
    const std::string& t = SpinEdit1.Text();
    int n = -1;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (ec != std::errc{} || end != t.data() + t.size() || n < 0 || n > kMaxDecimals)
        return 2;
    return n;
}

void TSpravka_GS::KeepPrintSetups(std::shared_ptr<ReportPrintSetups> setups) {
    printSetups_ = std::move(setups);
    if (!printSetups_)
        return;
    if (const auto kept = printSetups_->find(ID()); kept != printSetups_->end())
        PrintSetup = kept->second;
}

std::string TSpravka_GS::CellHint(int col, int row) const {
    return Definition().Bg.Cell(col, row);
}

void TSpravka_GS::ShowCellInfo(int col, int row) {
    if (Tokens(col, row).empty())
        return;
    auto info = ui::MakeForm<TSpravka_GS_Info>(Tb_Stoinost);
    info->Formula = CellHint(col, row);
    info->BData = DataB;
    info->EData = DataE;
    info->ShowModal();
}

std::string TSpravka_GS::FirmValue(const std::string& keyword) const {
    if (keyword == "DATAB")
        return core::FormatDateTime("dd.mm.yyyy", DataB);
    if (keyword == "DATAE")
        return core::FormatDateTime("dd.mm.yyyy", DataE);
    for (const ViewerFirmField& f : kViewerFirmFields)
        if (keyword == f.Keyword)
            return common::CurrentSession().FirmText(f.Field);
    return "";
}

std::vector<std::string> TSpravka_GS::Tokens(int col, int row) const {
    std::vector<std::string> tokens;
    const ui::RichText* rich = AdvStringGrid2.Rich(col, row);
    const std::string text = rich != nullptr ? rich->Plain() : AdvStringGrid2.Cells(col, row);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string token = text.substr(at, end - at);
        if (!token.empty() && token.back() == '\r')
            token.pop_back();
        if (!token.empty())
            tokens.push_back(std::move(token));
        at = end + 1;
    }
    return tokens;
}

void TSpravka_GS::ShowValue(int col, int row, const std::string& text) {
    for (ui::RichGrid* g : {&AdvStringGrid1, &AdvStringGrid_GB, &AdvStringGrid_Alt})
        if (col < g->ColCount() && row < g->RowCount())
            g->SetCellText(col, row, text);
}

std::string TSpravka_GS::Mask() const {
    // The mask of no decimals keeps its "." so that rounding goes to whole numbers.
    const int decimals = Decimals();
    return decimals == 0 ? "#,##0." : core::BuildNumberMask(decimals);
}

std::string TSpravka_GS::Shown(const std::string& value, const std::string& mask) {
    if (value == "0")
        return "";
    if (const auto n = NumberOf(value))
        return ViewerValueText(common::RoundUpByMask(mask, *n));
    return value;
}

void TSpravka_GS::CalcCell(Interpretator& in, int col, int row) {
    const std::vector<std::string> tokens = Tokens(col, row);
    if (tokens.empty())
        return;
    const std::string name = CellName(col, row);
    in.Calc(tokens, false);
    const std::string value = in.Rezult.empty() ? "" : in.Rezult[0];
    // A 0 shows empty but stays 0 for the cells that use it.
    ShowValue(col, row, value == "0" ? "" : value);
    in.Calc(tokens, true);
    const std::string thousands = in.Rezult.empty() ? "" : in.Rezult[0];
    if (const ValueRow* row0 = Tb_Stoinost.Find(name)) {
        ValueRow updated = *row0;
        updated.Stoinost = value;
        updated.HStoinost = thousands;
        Tb_Stoinost.Set(std::move(updated));
    }
}

bool TSpravka_GS::Popylva_TB_Stoin() {
    ReportOperands operands = LoadReportOperands(ID());
    Tb_Kletka = std::move(operands.Kletki);
    ReportTermsRequest request;
    request.ID = ID();
    request.NameSpr = NameSpr();
    request.DataB = DataB;
    request.DataE = DataE;
    request.VidSpr = VidSpr();
    request.Dog = Dog;
    for (const OperandEntry& o : operands.Poleta)
        if (o.R == "SSM" || o.R == "Label")
            request.Terms.push_back(o.L);
    std::map<std::string, double> terms;
    if (!request.Terms.empty()) {
        auto loaded = LoadServerReportValues(request);
        if (!loaded)
            return false;
        terms = std::move(*loaded);
    }
    const int cols = AdvStringGrid2.ColCount(), rows = AdvStringGrid2.RowCount();
    // One step per values row, token-grid cell and referenced cell, ten at once first.
    struct ViewerProgress {
        int Max;
        void Step(int n = 1) const {
            for (int i = 0; i < n; ++i)
                ui::StepProgress(Max, 0);
        }
        ~ViewerProgress() { ui::CloseProgress(); }
    } progress{static_cast<int>(operands.Poleta.size() + Tb_Kletka.size()) + rows * cols + 10};
    ui::ShowProgress("Моля изчакайте", progress.Max);
    progress.Step(10);
    Tb_Stoinost = ValuesTable{};
    for (const OperandEntry& o : operands.Poleta) {
        ValueRow row{o.L, o.R, "", "", 0};
        if (o.R == "NumberLiteral") {
            row.Stoinost = o.L;
            const auto n = NumberOf(o.L);
            row.HStoinost = n ? ViewerThousands(*n) : o.L;
        } else if (o.R == "SSM" || o.R == "Label") {
            const auto it = terms.find(o.L);
            const double x = it == terms.end() ? 0.0 : it->second;
            row.Stoinost = ViewerValueText(x);
            row.HStoinost = ViewerThousands(x);
        } else if (o.R == "Id") {
            row.Stoinost = row.HStoinost = FirmValue(core::UpperCase(o.L));
        }
        Tb_Stoinost.Set(std::move(row));
        progress.Step();
    }

    Interpretator in(Tb_Stoinost, 2);
    std::set<std::string> leveled;
    for (const AKletka& k : Tb_Kletka)
        leveled.insert(k.L);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (!leveled.count(CellName(c, r)))
                CalcCell(in, c, r);
            progress.Step();
        }
    // A cell with several references comes once per reference, its last at its own level.
    for (const AKletka& k : Tb_Kletka) {
        if (const auto cell = CellOf(k.L))
            CalcCell(in, cell->first, cell->second);
        progress.Step();
    }
    return true;
}

void TSpravka_GS::RadioGroup1Click() {
    const bool thousands = RadioGroup1.ItemIndex() == 1;
    for (ui::Control* c : {static_cast<ui::Control*>(&SpinEdit1),
                           static_cast<ui::Control*>(&Label4), static_cast<ui::Control*>(&Label5)})
        c->SetVisible(!thousands);
    const int decimals = Decimals();
    const std::string mask = Mask();
    Interpretator in(Tb_Stoinost, decimals);
    for (int r = 0; r < AdvStringGrid2.RowCount(); ++r)
        for (int c = 0; c < AdvStringGrid2.ColCount(); ++c) {
            const std::vector<std::string> tokens = Tokens(c, r);
            if (tokens.empty())
                continue;
            in.Calc(tokens, thousands);
            ShowValue(c, r, Shown(in.Rezult.empty() ? "" : in.Rezult[0], mask));
        }
}

void TSpravka_GS::Correct(int col, int row, const std::string& text) {
    const std::string name = CellName(col, row);
    int level = 0;
    for (const AKletka& k : Tb_Kletka)
        if (k.L == name)
            level = std::max(level, k.Nivo);
    const ValueRow* found = Tb_Stoinost.Find(name);
    if (found == nullptr)
        return;
    ValueRow corrected = *found;
    const auto n = NumberOf(text);
    if (RadioGroup1.ItemIndex() == 1) {
        corrected.HStoinost = text;
        corrected.Stoinost = n ? ViewerValueText(std::nearbyint(*n * 1000)) : text;
    } else {
        corrected.Stoinost = text;
        corrected.HStoinost = n ? ViewerThousands(*n) : text;
    }
    Tb_Stoinost.Set(std::move(corrected));
    AdvStringGrid2.SetCells(col, row, name + "\n");

    const bool thousands = RadioGroup1.ItemIndex() == 1;
    const std::string mask = Mask();
    Interpretator in(Tb_Stoinost, 2);
    for (const AKletka& k : Tb_Kletka) {
        if (k.Nivo <= level)
            continue;
        const auto cell = CellOf(k.L);
        if (!cell)
            continue;
        const std::vector<std::string> tokens = Tokens(cell->first, cell->second);
        if (tokens.empty())
            continue;
        in.Calc(tokens, false);
        const std::string value = in.Rezult.empty() ? "" : in.Rezult[0];
        in.Calc(tokens, true);
        const std::string inThousands = in.Rezult.empty() ? "" : in.Rezult[0];
        ShowValue(cell->first, cell->second, Shown(thousands ? inThousands : value, mask));
        // The values row keeps a 0 as 0, so that it divides as 0.
        if (const ValueRow* row0 = Tb_Stoinost.Find(k.L)) {
            ValueRow updated = *row0;
            updated.Stoinost = value == "0" ? value : Shown(value, mask);
            updated.HStoinost = inThousands;
            Tb_Stoinost.Set(std::move(updated));
        }
    }
}

void TSpravka_GS::SaveToXml(const std::string& fileName, bool openInExcel) {
    const ui::RichGrid& shown = ActiveGrid();
    const ui::RichGrid& bg = AdvStringGrid1;
    report::Grid data = GridContent(bg);
    for (int c = 1; c < bg.ColCount(); ++c)
        data.ColWidth[c] = bg.ColWidth(c);
    for (int r = 1; r < bg.RowCount(); ++r)
        data.RowHeight[r] = bg.RowHeight(r);
    report::GridSheetOptions options;
    options.TypedValues = true;
    const auto keyword = [this](const std::string& k) { return FirmValue(k); };
    for (int r = 1; r < bg.RowCount(); ++r)
        for (int c = 1; c < bg.ColCount(); ++c) {
            if (bg.BaseCell(c, r) != std::pair<int, int>{c, r})
                continue;
            const ui::RichText* rich =
                c < shown.ColCount() && r < shown.RowCount() ? shown.Rich(c, r) : nullptr;
            const std::string text = rich != nullptr ? rich->Plain()
                                     : c < shown.ColCount() && r < shown.RowCount()
                                         ? shown.Cells(c, r)
                                         : std::string();
            std::string out = text;
            if (Tokens(c, r).empty()) {
                // Times and cell-like captions stay texts; a spreadsheet takes at most 255
                // characters in a formula's text, a longer caption goes as it is.
                if (text.find(':') != std::string::npos && core::Length(text) <= 255) {
                    std::string quoted;
                    for (char ch : text)
                        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
                    out = "=CONCATENATE(\"" + quoted + "\")";
                }
            } else if (const auto formula = SheetFormula(CellHint(c, r), keyword);
                       formula && formula->size() <= kMaxSheetFormula) {
                out = *formula;
            }
            if (out.empty() && !data.Cells.count({c, r}))
                continue;
            report::GridFileCell& cell = data.Cells[{c, r}];
            if (cell.Runs.empty()) {
                cell.Text = out;
            } else {
                report::GridRun first = cell.Runs.front();
                first.Text = out;
                cell.Runs = {first};
            }
            if (!out.empty() && out.front() == '=')
                options.Formulas.insert({c, r});
        }
    for (const BorderRow& b : Tb_Border)
        if (b.Border != 0)
            options.Borders[{b.C, b.R}] = b.Border;
    std::error_code ec;
    std::filesystem::remove(fileName, ec);
    report::SaveGridXlsx(data, fileName, options);
    if (openInExcel && OpenFile)
        OpenFile(fileName);
}

void TSpravka_GS::XlsBtnClick() {
    ui::SaveFileRequest request;
    request.Filter = "Excel files (*.xlsx)|*.xlsx|All files (*.*)|*.*";
    request.DefaultExt = "xlsx";
    if (!ui::SaveFileDialog(request))
        return;
    try {
        SaveToXml(request.FileName, true);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

void TSpravka_GS::SaveAutomaticFile() {
    namespace fs = std::filesystem;
    const std::string name = "GS" + std::to_string(ID()) + "_USR" +
                             std::to_string(common::CurrentSession().CurrentUserNo) + "_" +
                             core::FormatDateTime("ddmmyyyy_hhnn", core::Now()) + ".xlsx";
    std::error_code ec;
    const fs::path folder = fs::path(core::DataDir()) / "output";
    fs::create_directories(folder, ec);
    const fs::path file = folder / name;
    // Two openings in the same minute keep the first file.
    if (!fs::exists(file, ec)) {
        try {
            SaveToXml(file.string(), false);
        } catch (const std::exception&) {
            return; // the report is shown without its file
        }
    }
    if (!ViewerSetting(5))
        return;
    std::string copyFolder;
    try {
        copyFolder = common::GetNastr(3, 315, 1, 6);
    } catch (const std::exception&) {
        return;
    }
    if (copyFolder.empty())
        return;
    if (!fs::is_directory(copyFolder, ec)) {
        ui::ShowMessageDialog("Папката " + copyFolder + " не съществува!", ui::mtWarning,
                              "PELVA '98", {ui::mbOK});
        return;
    }
    fs::copy_file(file, fs::path(copyFolder) / name, fs::copy_options::skip_existing, ec);
}

} // namespace designer
