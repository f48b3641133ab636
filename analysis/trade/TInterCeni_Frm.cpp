// The price analysis window: the period and the lists sent to the server, its table kept
// until the period or the lists change, the discount row on top of the grid and the red cells.
#include "analysis/trade/TInterCeni_Frm.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/TInterCeniList_Frm.h"
#include "common/ClientSession.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/Value.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

// Compares unit costs with list prices in an editable grid. Build checks the cost percentage and
// either reuses the server table in result_ or requests a new one; ShowResult then discounts a
// copy of it and puts a row of percentages on top. Ceni_list, Ceni_Name and Procent_List run in
// parallel, one index per price list, and their codes name the CList_ columns. A percentage posted
// in the top row goes back to Procent_List and reaches the prices at the next build. BData, EData
// and Zarejda_Ceni record what the next build has to request.
constexpr const char* kPriceTitle = "Анализ на цените";
constexpr const char* kPriceProgress = "Подготовка на справка - Анализ на цените";
constexpr const char* kPriceFailed = "Грешка при попълване на данните!";
constexpr const char* kDiscountRow = "Процент отстъпки";
constexpr int kPriceClientHeight = 560;

// Joins the items as the server call takes them: "1" and "2" become "1@@2", and no items give an
// empty text.
std::string AtAt(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "@@" : "") + items[i];
    return out;
}

// The way back from AtAt. The text is taken by value because the separators are replaced in place,
// and a blank text gives no items at all, not one empty item.
std::vector<std::string> Lines(std::string text) {
    data::ReplaceAtAtWithCRLF(text);
    return core::Trim(text).empty() ? std::vector<std::string>{} : core::SplitLines(text);
}

std::string JoinCrLf(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "\r\n" : "") + items[i];
    return out;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test:
// "CList_5" passes, "XCList_5" does not.
bool IsListField(const std::string& name) {
    return name.rfind("CList_", 0) == 0;
}

} // namespace

TInterCeni_Frm::TInterCeni_Frm(ui::Component* owner) : ui::Form(owner, "TInterCeni_Frm") {
    SetCaption(kPriceTitle);
    SetKeyPreview(true);
    BuildPanels();
    BindEvents();
    // The same condition guards the saving in FormClose, and the last argument matches there too:
    // 1 the codes, 2 the names, 3 the percentages.
    if (RememberColumnOrder()) {
        const int user = common::CurrentSession().CurrentUserNo;
        Ceni_list = core::SplitLines(common::GetNastr(600, 3111, user, 1));
        Ceni_Name = core::SplitLines(common::GetNastr(600, 3111, user, 2));
        Procent_List = core::SplitLines(common::GetNastr(600, 3111, user, 3));
        // Lists of different lengths are no choice.
        if (Ceni_Name.size() != Ceni_list.size() || Procent_List.size() != Ceni_list.size() ||
            Ceni_list.size() > kMaxPriceAnalysisLists) {
            Ceni_list.clear();
            Ceni_Name.clear();
            Procent_List.clear();
        }
    }
}

// MemTb_Spr is declared after Cenigrd and therefore destroyed before it; without this the grid
// would be left pointing at a dead table.
TInterCeni_Frm::~TInterCeni_Frm() {
    Cenigrd.SetDataSet(nullptr);
}

void TInterCeni_Frm::BuildPanels() {
    BuildPeriodBox(GroupBox1, Label1, Bdate, Label2, EDate);
    BitBtnSpr.SetCaption("СПРАВКА");
    Button1.SetCaption("Ценови листи");
    SpeedButton2.SetCaption("Търсене");
    XlsBtn.SetCaption("Excel");
    XlsBtn.SetHint("Експорт в Excel");
    CsvBtn.SetCaption("CSV");
    CsvBtn.SetHint("Експорт в Excel");
    Pr_Dop.SetText("0.00");
    ui::RowLayout buttons(Panel1);
    buttons.PlaceFree({{&BitBtnSpr}, {&Button1}, {&SpeedButton2}, {&XlsBtn}, {&CsvBtn}}, 0);
    ui::RowLayout top(Panel1, buttons.Height());
    top.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 0, 0, top.RowsFor(GroupBox1.Height()));
    top.Place(Label3, "Процент доп. разходи", Pr_Dop, 8, 0, 1);
    top.Place(Label4, "Филтър", Edit_Filtar, 20, 1, 1);
    Panel1.SetHeight(buttons.Height() + top.Height());
    Panel1.SetAlign(ui::Align::Top);
    Cenigrd.SetAlign(ui::Align::Client);
    Cenigrd.SetShowRowNumbers(true);
    SetBounds(0, 0, std::max({buttons.Width(), top.Width(), 640}), kPriceClientHeight);
}

void TInterCeni_Frm::BindEvents() {
    OnKeyDown = [this](ui::Component& s, int& key, ui::ShiftState shift) {
        FormKeyDown(s, key, shift);
    };
    OnClose = [this](ui::Component& s, ui::CloseAction& a) { FormClose(s, a); };
    BitBtnSpr.OnClick = [this](ui::Component&) { BitBtnSprClick(); };
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    XlsBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportXlsx(); };
    CsvBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportCsv(); };
    Edit_Filtar.OnChange = [this](ui::Component&) { Edit_FiltarChange(); };
    BindPeriodFields(Bdate, EDate, [] {});
    Cenigrd.OnGetCellStyle = [this](ui::DBGrid&, int row, const std::string& field,
                                    ui::DBGridCellStyle& style) {
        if (row == ui::DBGrid::kFooterRow || !MemTb_Spr.Active() || row >= MemTb_Spr.RecordCount())
            return;
        // A null first column marks the discount row. It is tested before CellRed, since that
        // row's list cells hold percentages, not prices.
        if (MemTb_Spr.ValueAt(row, 0).IsNull())
            style.BackColor = ui::clSilver;
        else if (CellRed(row, field))
            style.BackColor = ui::clRed;
    };
    // Only the discount row's list cells take a new value, a percentage from 0 to 100.
    MemTb_Spr.BeforePost = [this](data::DataSet& ds) {
        // The grid lets the list cells of article rows be typed in, so such an edit is dropped
        // here. An exception below stops the post instead and leaves the edit open for correction.
        if (!ds.FieldByName("IdMat").IsNull()) {
            ds.Cancel();
            return;
        }
        for (std::size_t i = 0; i < Ceni_list.size(); ++i) {
            const data::Value v = ds.FieldByName("CList_" + Ceni_list[i]).AsValue();
            if (!v.IsNull() && (v.AsFloat() < 0 || v.AsFloat() > 100))
                throw core::Error("Процентът на отстъпката трябва да е от 0 до 100!");
        }
    };
    // Keeps the percentages as text with two decimals: 12.5 becomes "12.50" and an emptied cell
    // "0.00". The prices on screen stay as they are until ShowResult runs again.
    MemTb_Spr.AfterPost = [this](data::DataSet& ds) {
        if (!ds.FieldByName("IdMat").IsNull())
            return;
        for (std::size_t i = 0; i < Ceni_list.size() && i < Procent_List.size(); ++i) {
            const data::Value v = ds.FieldByName("CList_" + Ceni_list[i]).AsValue();
            Procent_List[i] = core::FormatFloat("0.00", v.IsNull() ? 0.0 : v.AsFloat());
        }
    };
}

void TInterCeni_Frm::SetTitl(const std::string& caption) {
    SetCaption(caption.empty() ? std::string(kPriceTitle) : caption);
}

double TInterCeni_Frm::ProcDop() const {
    const auto v = PercentOf(Pr_Dop.Text());
    return v ? *v : 0;
}

// The discount row, fields other than list columns and rows outside the table are never red. The
// cells are found by field name because the number of list columns varies with the choice.
bool TInterCeni_Frm::CellRed(int row, const std::string& fieldName) const {
    if (!IsListField(fieldName) || !MemTb_Spr.Active() || row < 0 ||
        row >= MemTb_Spr.RecordCount() || MemTb_Spr.ValueAt(row, 0).IsNull())
        return false;
    // The cast is there for lookups on the table from a const method; nothing is changed through
    // it.
    auto& t = const_cast<data::MemTable&>(MemTb_Spr);
    const data::Field* list = t.FindField(fieldName);
    if (list == nullptr)
        return false;
    return BelowUnitCost(t.ValueAt(row, list->Index()),
                         t.ValueAt(row, t.FieldByName("EdCena_Pr").Index()));
}

// Ceni_list sets the length; a missing name becomes empty and a missing percentage "0.00", so
// uneven lists are never read past their end.
std::vector<PriceAnalysisList> TInterCeni_Frm::Lists() const {
    std::vector<PriceAnalysisList> out;
    for (std::size_t i = 0; i < Ceni_list.size(); ++i)
        out.push_back({Ceni_list[i], i < Ceni_Name.size() ? Ceni_Name[i] : "",
                       i < Procent_List.size() ? Procent_List[i] : "0.00"});
    return out;
}

// Asking also stores the typed period, so a second call with the same dates answers false; call it
// once per build. The starting pair runs backwards, from 2000 to 1999, so the first ordinary
// period counts as changed.
bool TInterCeni_Frm::PeriodChanged() {
    const std::string b = core::Trim(Bdate.Text()), e = core::Trim(EDate.Text());
    if (b == BData && e == EData)
        return false;
    BData = b;
    EData = e;
    return true;
}

void TInterCeni_Frm::BitBtnSprClick() {
    // Checked before PeriodChanged, so that a rejected period is not stored as the last one built.
    if (!common::CheckTypedPeriod(Bdate.Text(), EDate.Text()))
        return;
    Build(PeriodChanged());
}

void TInterCeni_Frm::Button1Click() {
    auto f = ui::MakeForm<TInterCeniList_Frm>();
    // The chooser writes straight into the window's own lists, so after OK they already hold the
    // new choice.
    f->Ceni = &Ceni_list;
    f->CeniName = &Ceni_Name;
    f->Procent = &Procent_List;
    if (f->ShowModal() != ui::mrOk)
        return;
    // Set before the dates are checked: with an invalid date no build follows, but the new choice
    // stays marked for the next one.
    Zarejda_Ceni = true;
    if (!core::TryStrToDate(core::Trim(Bdate.Text())) ||
        !core::TryStrToDate(core::Trim(EDate.Text()))) {
        ui::ShowPlainMessage("Невалидна дата!");
        return;
    }
    Build(PeriodChanged());
}

void TInterCeni_Frm::Build(bool periodChanged) {
    const auto percent = PercentOf(Pr_Dop.Text());
    // Validated before anything is changed, so a refused percentage leaves the table and the
    // filter on screen as they were.
    if (!percent || *percent < 0 || *percent > 1000) {
        ui::ShowPlainMessage("Процентът на допълнителните разходи трябва да е от 0 до 1000!");
        return;
    }
    Edit_Filtar.SetText("");
    // A new cost percentage or discount alone needs no request, as both are applied by ShowResult
    // to a copy of the kept table.
    if (result_ && !periodChanged && !Zarejda_Ceni) {
        ShowResult();
        return;
    }
    ui::ShowProgress(kPriceProgress, 2);
    ui::StepProgress(0, 0);
    ++fills_;
    // These texts are read back after the call, so the lists shown are the ones it leaves here.
    std::string codes = AtAt(Ceni_list), names = AtAt(Ceni_Name), percents = AtAt(Procent_List);
    bool dopRazh = false;
    double procDopR = *percent;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    std::string why;
    try {
        // Each kind of failure, a refused call, no stream, an unreadable stream or no table, ends
        // with rows empty and so takes the one error path below. Only an exception brings its own
        // message.
        if (!common::ConnectedServer().Popylvane_Tabl_InteraktivCeni(
                periodChanged, Zarejda_Ceni, core::Trim(Bdate.Text()), core::Trim(EDate.Text()),
                codes, names, percents, dopRazh, procDopR, stream, size, idx) ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            rows.reset();
    } catch (const std::exception& e) {
        rows.reset();
        why = e.what();
    }
    // Reached after a failure too, since the exception is caught above, so the progress window is
    // gone before a message appears.
    ui::StepProgress(0, 0);
    ui::CloseProgress();
    if (!rows) {
        // No table of an earlier build stays on screen.
        result_.reset();
        Cenigrd.SetDataSet(nullptr);
        MemTb_Spr.Close();
        // Back to the backwards starting pair, so the same dates count as changed on the next
        // attempt. Zarejda_Ceni is left alone, and a pending choice of lists stays pending.
        BData = "01.01.2000";
        EData = "31.12.1999";
        ui::ShowPlainMessage(why.empty() ? kPriceFailed : why);
        return;
    }
    Ceni_list = Lines(codes);
    Ceni_Name = Lines(names);
    Procent_List = Lines(percents);
    // Brings both lists to the length of the codes, cutting extra entries and padding missing
    // ones: three codes with two percentages get "0.00" as the third.
    Ceni_Name.resize(Ceni_list.size());
    Procent_List.resize(Ceni_list.size(), "0.00");
    result_ = std::move(rows);
    // Cleared only once a table has arrived, because until then the chosen lists have not been
    // loaded.
    Zarejda_Ceni = false;
    ShowResult();
}

void TInterCeni_Frm::ShowResult() {
    // The grid is detached while the rows and columns are replaced, and the old filter goes too,
    // since it holds column positions of the previous table.
    Cenigrd.SetDataSet(nullptr);
    MemTb_Spr.SetFiltered(false);
    MemTb_Spr.OnFilterRecord = nullptr;
    const std::vector<PriceAnalysisList> lists = Lists();
    data::MemTable calc;
    // Discounts go into a copy so that result_ keeps the undiscounted prices. Applied to the same
    // table twice, 10% would turn 100 into 90 and then 81.
    calc.CloneFrom(*result_);
    ApplyPriceDiscounts(calc, lists, ProcDop());
    std::vector<data::DataSet::Row> rows;
    rows.reserve(static_cast<std::size_t>(calc.StoredRowCount()) + 1);
    // Only the name and the list cells are filled. IdMat stays null, and that null is how the
    // posting handlers and the filter recognise this row.
    data::DataSet::Row discounts(calc.FieldDefs().size());
    discounts[calc.FieldByName("ImeMat").Index()] = data::Value(std::string(kDiscountRow));
    // A list without a column in the table is skipped, and a percentage that is no number shows as
    // 0.
    for (const PriceAnalysisList& l : lists)
        if (const data::Field* f = calc.FindField("CList_" + l.Code))
            discounts[f->Index()] = data::Value(PercentOf(l.Percent).value_or(0));
    rows.push_back(std::move(discounts));
    calc.ForEachStoredRow([&rows](const data::DataSet::Row& r) { rows.push_back(r); });
    std::vector<data::FieldDef> fields = calc.FieldDefs();
    MemTb_Spr.ReplaceContents(std::move(fields), {}, std::move(rows));

    const common::ClientSession& s = common::CurrentSession();
    const std::string price = s.PriceMask.empty() ? "0.00" : s.PriceMask;
    const std::string qty = s.QuantityMask.empty() ? "0.000" : s.QuantityMask;
    std::vector<ui::DBGridColumn> cols{
        {.FieldName = "IdMat", .Title = "Код", .ReadOnly = true},
        {.FieldName = "ImeMat", .Title = "Наименование", .ReadOnly = true},
        {.FieldName = "ImeMqrka", .Title = "Мярка", .ReadOnly = true},
        {.FieldName = "Kol", .Title = "Кол.", .ReadOnly = true, .DisplayFormat = qty},
        {.FieldName = "EdCenaOsn",
         .Title = "Ед. цена осн.",
         .ReadOnly = true,
         .DisplayFormat = price},
        {.FieldName = "EdCena_Pr", .Title = "Ед. цена", .ReadOnly = true, .DisplayFormat = price}};
    // These are the only columns not marked read-only, so that discounts can be typed in the top
    // row. A list without a name is titled by its code.
    for (const PriceAnalysisList& l : lists)
        cols.push_back({.FieldName = "CList_" + l.Code,
                        .Title = l.Name.empty() ? "Ценова листа " + l.Code : l.Name,
                        .DisplayFormat = "0.00"});
    // The first three columns hold the code, the name and the measure and keep their alignment;
    // the numeric ones start at index 3.
    for (std::size_t i = 3; i < cols.size(); ++i)
        cols[i].Alignment = ui::TextAlignment::Right;
    Cenigrd.SetColumns(std::move(cols));
    Cenigrd.SetReadOnly(false);
    Cenigrd.SetDataSet(&MemTb_Spr);
    Cenigrd.AutoSizeColumns();
}

void TInterCeni_Frm::Edit_FiltarChange() {
    if (!MemTb_Spr.Active())
        return;
    const std::string text = core::LowerCase(Edit_Filtar.Text());
    MemTb_Spr.SetFiltered(false);
    if (text.empty()) {
        MemTb_Spr.OnFilterRecord = nullptr;
        return;
    }
    // The column positions are looked up once and captured by value with the text, so the filter
    // does no search by name for each row.
    const int id = MemTb_Spr.FieldByName("IdMat").Index();
    const int name = MemTb_Spr.FieldByName("ImeMat").Index();
    MemTb_Spr.OnFilterRecord = [text, id, name](data::DataSet& ds) {
        // The discount row passes whatever is typed, so the percentages stay in reach; articles
        // need the text somewhere in the name, in either case.
        return ds.Fields(id).IsNull() ||
               core::LowerCase(ds.Fields(name).AsString()).find(text) != std::string::npos;
    };
    MemTb_Spr.SetFiltered(true);
}

void TInterCeni_Frm::SpeedButton2Click() {
    GridBehaviour.Search([] {});
}

void TInterCeni_Frm::FormKeyDown(ui::Component&, int& key, ui::ShiftState shift) {
    if (key == ui::VK_F1 && (shift & ui::ssCtrl) != 0) {
        Pr_Dop.SetEnabled(true);
        return;
    }
    // A key handled by the shared routine ends here, so the search keys below see only what it
    // left.
    if (AnalysisWindowKey(*this, key, Bdate, EDate, BitBtnSpr.Enabled(),
                          [this] { BitBtnSprClick(); }))
        return;
    // Letter keys arrive as virtual key codes, which equal the capital letter, so 'F' matches
    // without Shift.
    if (key == 'F' && (shift & ui::ssCtrl) != 0)
        SpeedButton2Click();
    else if (key == ui::VK_F3)
        GridBehaviour.FindNext([] {});
}

void TInterCeni_Frm::FormClose(ui::Component&, ui::CloseAction& action) {
    // The lists are saved as they stand, an empty choice included, with one item per line for the
    // constructor to split.
    if (RememberColumnOrder()) {
        const int user = common::CurrentSession().CurrentUserNo;
        common::SetNastrLocalTable(600, 3111, user, 1, JoinCrLf(Ceni_list));
        common::SetNastrLocalTable(600, 3111, user, 2, JoinCrLf(Ceni_Name));
        common::SetNastrLocalTable(600, 3111, user, 3, JoinCrLf(Procent_List));
    }
    Cenigrd.SetDataSet(nullptr);
    action = ui::CloseAction::Free;
}

} // namespace analysis
