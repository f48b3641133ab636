// The open-items window: its grid, the search over its rows and the choice.
#include "cash/TFormSprrazchet.h"

#include <memory>

#include "common/WorkSession.h"
#include "ledger/OpenItemFetch.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "platform/data/TableHelpers.h"

namespace cash {

namespace {

// Shows open items in a grid and lets the user pick one. The rows come either from the work table
// or from a dataset handed in; both ways set shown_, refresh the search copy and bind the grid. A
// search runs over the copy and then moves the cursor of the shown dataset, where the caller reads
// the choice. The column list starts from this table and drives both the grid and the search.
const std::vector<PickerColumn> kOpenItemColumns = {
    {"Id", "Код", 90, 'L'},
    {"Text", "Текст", 220, 'L'},
    {"Zad", "Общо задължение", 110, 'R'},
    {"Pl", "Платена сума", 110, 'R'},
    {"Ost", "Остатък за плащане", 120, 'R'},
};

} // namespace

TFormSprrazchet::TFormSprrazchet(ui::Component* owner)
    : ui::Form(owner, "FormSprrazchet"), shown_(&tbRazch), columns_(kOpenItemColumns) {
    SetCaption("Информация");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 681, 232);
    SetKeyPreview(true);
    Grd.SetBounds(0, 0, 681, 192);
    Grd.SetReadOnly(true);
    SearchBtn.SetCaption("Търсене");
    SearchBtn.SetBounds(8, 200, 90, 25);
    BitBtn1.SetCaption("ОК");
    BitBtn1.SetBounds(480, 200, 90, 25);
    BitBtn1.SetDefault(true);
    BitBtn1.SetModalResult(ui::mrOk);
    Button1.SetCaption("Изход");
    Button1.SetBounds(583, 200, 90, 25);
    Button1.SetCancel(true);
    ShowPickerColumns(Grd, columns_, PickerAmountMask());
    SearchBtn.OnClick = ui::Bind(this, &TFormSprrazchet::SearchBtnClick);
    Button1.OnClick = ui::Bind(this, &TFormSprrazchet::Button1Click);
    Grd.OnDblClick = [this](ui::Component&) { GrdDblClick(); };
    OnKeyPress = ui::Bind(this, &TFormSprrazchet::FormKeyPress);
}

// The datasets are declared after Grd and so are destroyed before it; unbinding first keeps the
// grid from pointing at a dead dataset.
TFormSprrazchet::~TFormSprrazchet() {
    Grd.SetDataSet(nullptr);
}

// The search copy is taken at this moment, so rows changed in ds later reach the search only after
// another call.
void TFormSprrazchet::ShowDataSet(data::DataSet& ds) {
    shown_ = &ds;
    CDSRazchet.CopyDataSet(ds, true);
    Grd.SetDataSet(shown_);
}

void TFormSprrazchet::OpenTbRazch() {
    std::unique_ptr<data::MemTable> rows;
    auto& work = common::WorkSession();
    // The conditions run in order, so the table is read only if it exists. If it is missing or the
    // read fails, the window opens on an empty dataset.
    if (work.TableExists("Temp", ledger::kOpenItemsTable) &&
        data::CreateClientDataSetFromTable(work, rows, ledger::kOpenItemsTable, true, "Temp",
                                           true) &&
        rows)
        tbRazch.CopyDataSet(*rows, true);
    else
        tbRazch.CreateDataSet();
    tbRazch.First();
    shown_ = &tbRazch;
    CDSRazchet.CopyDataSet(tbRazch, true);
    Grd.SetDataSet(shown_);
}

// Reads the field list of the shown dataset, so the rows must be loaded before this call.
void TFormSprrazchet::AddDateColumns(int width) {
    const auto& defs = DSrc().FieldDefs();
    bool dated = false;
    for (std::size_t i = 1; i < defs.size(); ++i)
        dated = dated || core::SameText(defs[i].Name, "OtData");
    if (!dated)
        return;
    // Inserting at position 1 gives Id, OtData, Padej, Text and then the amounts. columns_ is the
    // window's own copy, so the shared table stays as it was, and later searches include the
    // dates.
    columns_.insert(columns_.begin() + 1,
                    {{"OtData", "От Дата", 80, 'L'}, {"Padej", "Падеж на", 80, 'L'}});
    ShowPickerColumns(Grd, columns_, PickerAmountMask());
    SetWidth(width);
}

void TFormSprrazchet::SearchBtnClick() {
    auto lists = SearchListsOf(columns_);
    if (HelpTP)
        lists.Fields += ",smetka";
    std::string key, account;
    // The search works on the copy, so the grid's cursor stays put until a row is chosen; when the
    // search returns false nothing moves.
    if (RunPickerSearch(CDSRazchet, lists, HelpTP ? "Smetka" : "", 780, key, account)) {
        // With several accounts the same Id can occur under more than one of them, so the account
        // is matched together with the code.
        if (HelpTP)
            DSrc().Locate("Smetka;Id", {data::Value(account), data::Value(key)});
        else
            DSrc().Locate("Id", {data::Value(key)});
    }
    Grd.SetFocus();
    BitBtn1.SetDefault(true);
}

void TFormSprrazchet::FormKeyPress(ui::Component&, char32_t& key) {
    if (IsSearchKey(key)) {
        // Zeroing the key consumes it, so the character doesn't go on to the focused control.
        key = 0;
        SearchBtnClick();
    }
}

void TFormSprrazchet::GrdDblClick() {
    SetModalResult(ui::mrOk);
}

void TFormSprrazchet::Button1Click() {
    Close();
}

} // namespace cash
