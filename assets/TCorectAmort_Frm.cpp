// The depreciation-difference selection dialog: rows that cannot be added or deleted, the check
// box the only thing the user changes, the totals summed from the rows themselves.
#include "assets/TCorectAmort_Frm.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

// Shows assets in a read-only grid over an in-memory table and lets the user flip one flag per
// row. ChooseDepreciationDifferences fills the table through SetRows, runs the dialog modally and
// copies the flags back through ReadChoices. That copy goes by position, so the table must keep
// the caller's row order between the two calls. The flag is held twice, as the boolean SFl and as
// the drawn mark Chk, and both places that write it take the mark from here.
const char* CheckMark(bool on) {
    return on ? "☑" : "☐";
}

} // namespace

TCorectAmort_Frm::TCorectAmort_Frm(ui::Component* owner) : ui::Form(owner, "CorectAmort_Frm") {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetCaption("Разлики в амортизациите");
    DanSchAmort.Name = "DanSchAmort";
    // The order of these definitions is the order in which SetRows lists its values in
    // AppendRecord; a field inserted here needs its value at the same place there.
    DanSchAmort.AddFieldDef("SFl", data::FieldType::Boolean);
    DanSchAmort.AddFieldDef("Chk", data::FieldType::String, 4); // SFl as the grid shows it
    for (const char* f : {"Inv_N", "Ime"})
        DanSchAmort.AddFieldDef(f, data::FieldType::String, 240);
    for (const char* f :
         {"Otc_st", "Amortiz_st", "DanNorma", "SchNorma", "DanAmortiz", "SchAmortiz", "Dif"})
        DanSchAmort.AddFieldDef(f, data::FieldType::Float);
    DanSchAmort.CreateDataSet();
    // With the grid read-only, a row changes only through ToggleCurrent, which keeps SFl and Chk
    // in step.
    DBGrid1.SetReadOnly(true);
    const std::string amount = common::CurrentSession().AmountMask;
    const auto money = [&](const char* f, const char* title, const char* band = "") {
        ui::DBGridColumn c{f, title, 11};
        c.DisplayFormat = amount;
        c.Alignment = ui::TextAlignment::Right;
        c.Band = band;
        return c;
    };
    const auto rate = [&](const char* f, const char* title) {
        ui::DBGridColumn c{f, title, 11};
        c.DisplayFormat = "0.00";
        c.Alignment = ui::TextAlignment::Center;
        c.Band = "Годишна аморт. норма";
        return c;
    };
    ui::DBGridColumn check{"Chk", " ", 3};
    check.Alignment = ui::TextAlignment::Center;
    // The check column has to stay first, because OnClick recognises it by column index 0.
    DBGrid1.SetColumns({check,
                        {"Inv_N", "Инв. №", 7},
                        {"Ime", "Наименование на актива", 18},
                        money("Otc_st", "Отчетна стойност"),
                        money("Amortiz_st", "Аморт. стойност"),
                        rate("DanNorma", "данъчна"),
                        rate("SchNorma", "счетоводна"),
                        money("DanAmortiz", "данъчна", "Годишни амортизации"),
                        money("SchAmortiz", "счетоводна", "Годишни амортизации"),
                        money("Dif", "Разлики")});
    DBGrid1.SetDataSet(&DanSchAmort);
    DBGrid1.OnClick = [this](ui::Component&) {
        if (DBGrid1.SelectedIndex() == 0)
            ToggleCurrent();
    };
    // The space bar toggles the current row from whichever column is selected, unlike the click.
    DBGrid1.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_SPACE) {
            ToggleCurrent();
            // Zero marks the key as handled, so the grid does not act on the space as well.
            key = 0;
        }
    };
    danL.SetCaption("Данъчни:");
    schL.SetCaption("Счетоводни:");
    difL.SetCaption("Разлики:");
    BitBtn1.SetCaption("Генериране на месечни данни");
    BitBtn1.SetModalResult(ui::mrOk);
    BitBtn2.SetCaption("Отказ / Изход");
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    ui::RowLayout rows(*this);
    // The grid gets five panels of 39 and 40 more, 235 in height, converted to layout rows; the
    // totals and the buttons take the two rows after it.
    const int gridRows = rows.RowsFor(5 * kPanelHeight + 40);
    rows.PlaceFree({{&DBGrid1, 110}}, 0, 0, gridRows);
    rows.PlaceFree({{&danL}, {&dan, 14}, {&schL}, {&sch, 14}, {&difL}, {&dif, 14}}, gridRows);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, gridRows + 1);
    rows.SizeToFit(*this);
}

TCorectAmort_Frm::~TCorectAmort_Frm() {
    // Unhooks the grid while both members still exist, so neither is torn down with the link in
    // place.
    DBGrid1.SetDataSet(nullptr);
}

// Replaces whatever the table held. Rows go in unsorted and unfiltered, so record n is rows[n],
// which ReadChoices depends on.
void TCorectAmort_Frm::SetRows(const std::vector<ledger::AssetDepreciation>& rows) {
    DanSchAmort.EmptyDataSet();
    for (const ledger::AssetDepreciation& a : rows)
        DanSchAmort.AppendRecord({a.SFl, CheckMark(a.SFl), a.Inv_N, a.Ime, a.Otc_st, a.Amortiz_st,
                                  a.DanNorma, a.SchNorma, a.DanAmortiz, a.SchAmortiz, a.Dif});
    DanSchAmort.First();
    ShowTotals();
}

void TCorectAmort_Frm::ReadChoices(std::vector<ledger::AssetDepreciation>& rows) {
    std::size_t i = 0;
    // Stops at the shorter of the two sequences, so a vector of another length is never indexed
    // past its end.
    for (DanSchAmort.First(); !DanSchAmort.Eof() && i < rows.size(); DanSchAmort.Next(), ++i)
        rows[i].SFl = DanSchAmort.FieldByName("SFl").AsBoolean();
}

void TCorectAmort_Frm::ToggleCurrent() {
    // An empty table has no current record to edit.
    if (DanSchAmort.RecordCount() == 0)
        return;
    // The old state is read once before the edit, and both fields are then written from its
    // opposite.
    const bool on = DanSchAmort.FieldByName("SFl").AsBoolean();
    DanSchAmort.Edit();
    DanSchAmort.FieldByName("SFl").SetAsBoolean(!on);
    DanSchAmort.FieldByName("Chk").SetAsString(CheckMark(!on));
    DanSchAmort.Post();
}

// Sums the rows whether checked or not: tax amounts of 100 and 50 give 150 even with the second
// row unchecked. That is why ToggleCurrent does not call it.
void TCorectAmort_Frm::ShowTotals() {
    danTotal_ = schTotal_ = difTotal_ = 0;
    for (DanSchAmort.First(); !DanSchAmort.Eof(); DanSchAmort.Next()) {
        danTotal_ += DanSchAmort.FieldByName("DanAmortiz").AsFloat();
        schTotal_ += DanSchAmort.FieldByName("SchAmortiz").AsFloat();
        difTotal_ += DanSchAmort.FieldByName("Dif").AsFloat();
    }
    // The summing loop leaves the cursor past the last row; this puts the selection back on the
    // first.
    DanSchAmort.First();
    const std::string& mask = common::CurrentSession().AmountMask;
    dan.SetCaption(core::FormatFloat(mask, danTotal_));
    sch.SetCaption(core::FormatFloat(mask, schTotal_));
    dif.SetCaption(core::FormatFloat(mask, difTotal_));
}

bool ChooseDepreciationDifferences(std::vector<ledger::AssetDepreciation>& rows) {
    auto form = ui::MakeForm<TCorectAmort_Frm>();
    form->SetRows(rows);
    const bool ok = form->ShowModal() == ui::mrOk;
    // The form still owns its table after the modal loop ends, so the flags can be read here,
    // before the form is destroyed on return.
    form->ReadChoices(rows);
    return ok;
}

} // namespace assets
