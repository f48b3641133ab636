// The cash count window: the denomination rows of each page, the values and totals as counts
// are posted, clearing a page, and the print.
#include "cash/TOpisPoKopuri_Frm.h"

#include <array>
#include <cmath>

#include "cash/CashCount.h"
#include "cash/SessionMasks.h"
#include "cash/TPrnCashList_Frm.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"

namespace cash {

namespace {

// Counts cash by denomination on a leva, a dollar and a euro page, each a grid over its own
// in-memory dataset. FormShow builds the fields, rows and columns once; after that, posting a
// count computes the row's values in BeforePost and refreshes the footers and the shared total
// caption in AfterPost. Switching pages only rewrites that caption. Clearing goes through the same
// posts, and printing hands over all three datasets with the date.
constexpr std::array<int, 7> kLevaValues{1, 2, 5, 10, 20, 50, 100};
// The euro page has nine rows because of the 200 and 500 notes; the dollar page reuses the leva
// values.
constexpr std::array<int, 9> kEuroValues{1, 2, 5, 10, 20, 50, 100, 200, 500};

// Sky blue (red 166, green 202, blue 240), as 0x00BBGGRR: the captions and the blank column.
constexpr ui::Color kSkyBlue = 0xF0CAA6;

std::string CountAmount(double v) {
    return core::FormatFloat(SessionAmountMask(), v);
}

// The field order is the order in which FormShow lists the values of AppendRecord, so both must
// change together.
void MakeBanknoteFields(data::MemTable& ds) {
    ds.AddFieldDef("BCap", data::FieldType::String, 20);
    ds.AddFieldDef("BNominal", data::FieldType::Integer);
    ds.AddFieldDef("BKol", data::FieldType::Integer);
    ds.AddFieldDef("BValue", data::FieldType::Integer);
    ds.AddFieldDef("BS", data::FieldType::Float);
}

// An empty count is null and is taken as 0, so a row without a count has the value 0.
int CountOf(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? 0 : static_cast<int>(f.AsLargeInt());
}

// A dataset not created yet sums to 0, which lets the totals be asked for at any time.
double PageSum(data::MemTable& ds, const char* field) {
    return ds.Active() ? ds.Sum(field) : 0;
}

// BNominal and BS stay out of the grid: one is the factor for the value, the other the column that
// is summed. Blank is no field of the datasets, only a shaded divider.
std::vector<ui::DBGridColumn> BanknoteColumns() {
    return {{"BCap", "Копюри", 140, true, true},
            {"BKol", "Брой", 60},
            {"BValue", "Стойност", 100, true, true},
            {"Blank", " ", 12, true, true}};
}

} // namespace

TOpisPoKopuri_Frm::TOpisPoKopuri_Frm(ui::Component* owner) : ui::Form(owner, "OpisPoKopuri_Frm") {
    SetCaption("Касов опис");
    SetClientWidth(640);
    SetClientHeight(420);
    Panel1.SetBounds(0, 0, 640, 30);
    Panel1.SetCaption("КАСОВ ОПИС");
    Label1.SetCaption("Към дата");
    Label1.SetBounds(440, 38, 60, 16);
    Bdate.SetEditMask("!99/99/0000;1;_");
    Bdate.SetBounds(504, 34, 90, 22);
    PageControl1.SetBounds(0, 62, 640, 308);
    LevaSheet.SetCaption("Лева");
    DolarSheet.SetCaption("$");
    EuroSheet.SetCaption("€");
    // One style handler serves the three grids because it decides by field name and the pages
    // share those names.
    for (ui::DBGrid* g : {&GRD, &GRD_Dolar, &GRD_Euro}) {
        g->SetBounds(0, 0, 632, 280);
        g->OnGetCellStyle = [this](ui::DBGrid& grid, int row, const std::string& field,
                                   ui::DBGridCellStyle& style) {
            GRDGetCellColor(grid, row, field, style);
        };
    }
    GRD.OnEnter = [this](ui::Component&) { GRDEnter(); };
    Panel2.SetBounds(0, 370, 640, 50);
    SCap.SetCaption("Общо :");
    SCap.SetBounds(8, 14, 250, 20);
    PrintBtn.SetCaption("Отпечатване");
    PrintBtn.SetBounds(270, 10, 110, 28);
    BitBtn2.SetCaption("Изчистване ");
    BitBtn2.SetBounds(386, 10, 110, 28);
    SaveBtn.SetCaption("Запис");
    SaveBtn.SetVisible(false);
    BitBtn1.SetCaption("Изход");
    BitBtn1.SetBounds(502, 10, 110, 28);

    CashCDS.Name = "CashCDS";
    DolarCDS.Name = "DolarCDS";
    EuroCDS.Name = "EuroCDS";
    CashCDS.BeforePost = [this](data::DataSet& ds) { CashCDSBeforePost(ds); };
    CashCDS.AfterPost = [this](data::DataSet& ds) { CashCDSAfterPost(ds); };
    // Dollar and euro rows have the same banknote fields, so one pair of handlers serves both;
    // ShowTotals tells them apart by address.
    for (data::MemTable* ds : {&DolarCDS, &EuroCDS}) {
        ds->BeforePost = [this](data::DataSet& d) { DolarCDSBeforePost(d); };
        ds->AfterPost = [this](data::DataSet& d) { DolarCDSAfterPost(d); };
    }
    // Enter posts the count being edited, or moves to the next row.
    const auto enter = [](data::MemTable& ds) {
        // The handler keeps a reference to the dataset, which is a member of this form and so
        // lives as long as the grid that calls it.
        return [&ds](ui::Component&, int& key, ui::ShiftState shift) {
            if (key != ui::VK_RETURN || shift != ui::ssNone || !ds.Active())
                return;
            if (ds.Editing())
                ds.Post();
            else
                ds.Next();
            // Clearing the key marks Enter as handled, so the grid doesn't act on it a second
            // time.
            key = 0;
        };
    };
    GRD.OnKeyDown = enter(CashCDS);
    GRD_Dolar.OnKeyDown = enter(DolarCDS);
    GRD_Euro.OnKeyDown = enter(EuroCDS);
    // "+" in the date: today, and on to the next field.
    Bdate.OnDblClick = [this](ui::Component&) { BdateDblClick(); };
    Bdate.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key != U'+')
            return;
        key = 0;
        Bdate.SetText(core::DateToStr(core::Date()));
        SelectNext();
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    // The form is freed when closed, so a pointer to it must not be used after that.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    PageControl1.OnChange = [this](ui::Component&) { PageControl1Change(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    PrintBtn.OnClick = [this](ui::Component&) { PrintBtnClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

void TOpisPoKopuri_Frm::FormShow() {
    // OpenCashCount calls this before Show, and OnShow then calls it again. Without the flag the
    // second run would define the fields and add the rows again, and would put today's date over
    // the one passed in.
    if (shown_)
        return;
    shown_ = true;
    MakeBanknoteFields(CashCDS);
    // The coin fields must be added before CreateDataSet and after the banknote fields, since the
    // rows below are filled by position.
    CashCDS.AddFieldDef("MCap", data::FieldType::String, 20);
    CashCDS.AddFieldDef("MNominal", data::FieldType::Integer);
    CashCDS.AddFieldDef("MKol", data::FieldType::Integer);
    CashCDS.AddFieldDef("MValue", data::FieldType::Float);
    CashCDS.AddFieldDef("MS", data::FieldType::Float);
    CashCDS.CreateDataSet();
    // Coin nominals in stotinki, paired by index with the seven leva notes so that one row holds
    // both.
    constexpr std::array<int, 7> coins{1, 2, 5, 10, 20, 50, 100};
    for (std::size_t i = 0; i < kLevaValues.size(); ++i) {
        const int b = kLevaValues[i], m = coins[i];
        // Counts and values start as null and the summed fields as 0.0. For i = 4 the row has "20
        // лв." with 20 and "20 ст." with 20; the last has "100 лв." with 100 and "1 лв." with 100,
        // as the coin nominal stays in stotinki.
        CashCDS.AppendRecord({std::to_string(b) + " лв.", b, data::Value(), data::Value(), 0.0,
                              m == 100 ? std::string("1 лв.") : std::to_string(m) + " ст.", m,
                              data::Value(), data::Value(), 0.0});
    }
    MakeBanknoteFields(DolarCDS);
    DolarCDS.CreateDataSet();
    for (const int b : kLevaValues)
        DolarCDS.AppendRecord({std::to_string(b) + " $", b, data::Value(), data::Value(), 0.0});
    MakeBanknoteFields(EuroCDS);
    EuroCDS.CreateDataSet();
    for (const int b : kEuroValues)
        EuroCDS.AppendRecord({std::to_string(b) + " €", b, data::Value(), data::Value(), 0.0});

    auto leva = BanknoteColumns();
    leva.push_back({"MCap", "Монети", 125, true, true});
    leva.push_back({"MKol", "Брой", 60});
    // Coin values have fractions, such as 3.50, so this column has a mask with two decimals;
    // banknote values are whole numbers.
    leva.push_back({"MValue", "Стойност", 100, true, true, {}, false, "#0.00"});
    GRD.SetColumns(leva);
    GRD.SetDataSet(&CashCDS);
    GRD_Dolar.SetColumns(BanknoteColumns());
    GRD_Dolar.SetDataSet(&DolarCDS);
    GRD_Euro.SetColumns(BanknoteColumns());
    GRD_Euro.SetDataSet(&EuroCDS);
    for (data::MemTable* ds : {&CashCDS, &DolarCDS, &EuroCDS})
        ds->First();
    GRD.SetFooterText("BCap", "Сума в банкноти:");
    GRD.SetFooterText("MCap", "Сума в монети:");
    GRD_Dolar.SetFooterText("BCap", "Сума в банкноти:");
    GRD_Euro.SetFooterText("BCap", "Сума в банкноти:");
    // Writes the footers for the empty count, since otherwise they would be filled only after the
    // first post.
    for (data::MemTable* ds : {&CashCDS, &DolarCDS, &EuroCDS})
        ShowTotals(*ds);
    Bdate.SetText(core::DateToStr(core::Date()));
    // When the setting is off, the two sheets are taken off the page control. Their datasets and
    // grids still exist, so printing and totals work the same with zero counts.
    if (!common::ReadBoolSetting(1, 707, 7073, 18)) {
        DolarSheet.SetParent(nullptr);
        EuroSheet.SetParent(nullptr);
    }
    PageControl1.SetActivePage(&LevaSheet);
    PageControl1Change();
}

// Three notes of 20 give BValue 60; seven coins of 50 give 350 / 100.0 = 3.5 in MValue. Dividing
// by 100.0 and not by 100 keeps the stotinki. BS and MS repeat the values as the fields the totals
// add up, so they must be set here with them.
void TOpisPoKopuri_Frm::CashCDSBeforePost(data::DataSet& ds) {
    const int bValue = CountOf(ds, "BNominal") * CountOf(ds, "BKol");
    const double mValue = CountOf(ds, "MNominal") * CountOf(ds, "MKol") / 100.0;
    ds.FieldByName("BValue").SetValue(bValue);
    ds.FieldByName("MValue").SetValue(mValue);
    ds.FieldByName("BS").SetValue(static_cast<double>(bValue));
    ds.FieldByName("MS").SetValue(mValue);
}

void TOpisPoKopuri_Frm::CashCDSAfterPost(data::DataSet& ds) {
    ShowTotals(ds);
}

void TOpisPoKopuri_Frm::DolarCDSBeforePost(data::DataSet& ds) {
    const int bValue = CountOf(ds, "BNominal") * CountOf(ds, "BKol");
    ds.FieldByName("BValue").SetValue(bValue);
    ds.FieldByName("BS").SetValue(static_cast<double>(bValue));
}

void TOpisPoKopuri_Frm::DolarCDSAfterPost(data::DataSet& ds) {
    ShowTotals(ds);
}

double TOpisPoKopuri_Frm::BSum(data::MemTable& ds) {
    return PageSum(ds, "BS");
}

double TOpisPoKopuri_Frm::MSum(data::MemTable& ds) {
    return PageSum(ds, "MS");
}

// Refreshes the footer of the page ds belongs to. Any dataset other than CashCDS and DolarCDS is
// treated as the euro one.
void TOpisPoKopuri_Frm::ShowTotals(data::DataSet& ds) {
    if (&ds == &CashCDS) {
        const double b = BSum(CashCDS), m = MSum(CashCDS);
        GRD.SetFooterText("BValue", CountAmount(b) + " лв.");
        GRD.SetFooterText("MValue", CountAmount(m) + " лв.");
        // SCap is shared by the pages, so it is written only when the changed page is in front.
        // With 60 in notes and 3.5 in coins it shows the sum 63.5 in the session's amount mask.
        if (PageControl1.ActivePage() == &LevaSheet)
            SCap.SetCaption("Обща сума: " + CountAmount(b + m) + " лв.");
        return;
    }
    const bool dollars = &ds == &DolarCDS;
    const char* unit = dollars ? " $" : " €";
    const double b = BSum(dollars ? DolarCDS : EuroCDS);
    (dollars ? GRD_Dolar : GRD_Euro).SetFooterText("BValue", CountAmount(b) + unit);
    if (PageControl1.ActivePage() == (dollars ? &DolarSheet : &EuroSheet))
        SCap.SetCaption("Обща сума: " + CountAmount(b) + unit);
}

// Sums the page again instead of keeping a total, so the caption is right even for counts posted
// while another page was active. Anything but the dollar and euro sheets counts as leva.
void TOpisPoKopuri_Frm::PageControl1Change() {
    const ui::TabSheet* page = PageControl1.ActivePage();
    if (page == &DolarSheet)
        SCap.SetCaption("Обща сума: " + CountAmount(BSum(DolarCDS)) + " $");
    else if (page == &EuroSheet)
        SCap.SetCaption("Обща сума: " + CountAmount(BSum(EuroCDS)) + " €");
    else
        SCap.SetCaption("Обща сума: " + CountAmount(BSum(CashCDS) + MSum(CashCDS)) + " лв.");
}

void TOpisPoKopuri_Frm::GRDEnter() {
    if (!CashCDS.Active() || CashCDS.RecordCount() == 0)
        return;
    // A first count that is already filled leaves the cursor where the user had it, so returning
    // to the grid doesn't jump to the top.
    const std::string first = GRD.FieldTextAt(0, "BKol");
    if (!first.empty() && first != "0")
        return;
    CashCDS.First();
    // Index 1 is BKol, the second column of BanknoteColumns; it has to follow if the column order
    // changes.
    GRD.SetSelectedIndex(1);
}

void TOpisPoKopuri_Frm::GRDGetCellColor(ui::DBGrid&, int row, const std::string& field,
                                        ui::DBGridCellStyle& style) {
    // The footer is styled through the same handler under a special row number, so each kind of
    // column sets its footer look here too.
    const bool footer = row == ui::DBGrid::kFooterRow;
    if (field == "BCap" || field == "MCap") {
        style.BackColor = kSkyBlue;
        style.FontSize = 10;
        style.Bold = true;
        style.Alignment = footer ? ui::TextAlignment::Right : ui::TextAlignment::Center;
    } else if (field == "BKol" || field == "MKol") {
        if (footer)
            style.Bold = true;
        else
            style.FontSize = 12;
    } else if (field == "BValue" || field == "MValue") {
        style.Bold = true;
        style.Alignment = ui::TextAlignment::Right;
        if (footer)
            style.FontColor = ui::clGreen;
    } else if (field == "Blank") {
        style.BackColor = kSkyBlue;
    }
}

void TOpisPoKopuri_Frm::BdateDblClick() {
    common::PickDate(Bdate);
}

// Clears the active page only; the other pages keep their counts.
void TOpisPoKopuri_Frm::BitBtn2Click() {
    const ui::TabSheet* page = PageControl1.ActivePage();
    data::MemTable& ds = page == &DolarSheet ? DolarCDS : page == &EuroSheet ? EuroCDS : CashCDS;
    ui::DBGrid& grid = page == &DolarSheet ? GRD_Dolar : page == &EuroSheet ? GRD_Euro : GRD;
    if (!ds.Active())
        return;
    // Only the counts are emptied. Posting each row runs the BeforePost and AfterPost handlers,
    // which bring its values to 0 and refresh the totals, so nothing else needs resetting.
    for (ds.First(); !ds.Eof(); ds.Next()) {
        ds.Edit();
        ds.FieldByName("BKol").SetValue(data::Value());
        // MKol exists only in the leva dataset, so the other pages must skip this.
        if (&ds == &CashCDS)
            ds.FieldByName("MKol").SetValue(data::Value());
        ds.Post();
    }
    ds.First();
    SetActiveControl(&grid);
}

void TOpisPoKopuri_Frm::PrintBtnClick() {
    auto p = ui::MakeOwned<TPrnCashList_Frm>();
    // All three datasets are passed whatever page is active, and the date goes as the text in the
    // edit field.
    p->Fill(CashCDS, DolarCDS, EuroCDS, Bdate.Text());
    p->Preview();
}

void TOpisPoKopuri_Frm::BitBtn1Click() {
    Close();
}

void OpenCashCount(const std::string& header, core::DateTime day) {
    ui::Form* main = ui::App().MainForm();
    // The main form owns the window when there is one, otherwise the application does; the MDI
    // child style below is set only in the first case.
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    auto& f = ui::CreateForm<TOpisPoKopuri_Frm>(owner);
    if (main != nullptr)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    // Called ahead of Show because it sets the date to today; the given day has to be written
    // after it to remain.
    f.FormShow();
    f.Panel1.SetCaption(header);
    f.Bdate.SetText(core::DateToStr(day));
    f.Show();
}

void RegisterCashCount() {
    features::RegisterFeatureForm("TOpisPoKopuri_Frm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer, so nothing here deletes it; the close action set
                                      // in the constructor frees it.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TOpisPoKopuri_Frm>().release();
                                      auto& f = ui::CreateForm<TOpisPoKopuri_Frm>(*owner);
                                      // Header and day aren't set on this path, so the window
                                      // keeps its own caption and the date that FormShow puts in.
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace cash
