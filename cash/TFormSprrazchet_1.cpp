// The unpaid-invoices window: its grid, the search over its rows and the choice.
#include "cash/TFormSprrazchet_1.h"

namespace cash {

namespace {

// Lists unpaid invoices and lets the user pick one by grid or by search. The caller fills CDS,
// then ShowRows sets the columns and binds the grid; the choice is the row CDS stands on when the
// window closes. Grid and search share this column table and the same dataset.
const std::vector<PickerColumn> kInvoiceColumns = {
    {"Id", "Код", 70, 'L'},
    {"Id_Text", "Текст", 220, 'L'},
    {"NFakt", "Фактура", 90, 'L'},
    {"FromDt", "От дата:", 80, 'C'},
    {"Zadalj", "Задължение", 100, 'R'},
    {"Plateno", "Платено", 100, 'R'},
    {"Ost", "Остатък", 100, 'R'},
};

} // namespace

TFormSprrazchet_1::TFormSprrazchet_1(ui::Component* owner) : ui::Form(owner, "FormSprrazchet_1") {
    SetCaption("Информация");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetBounds(0, 0, 800, 300);
    SetKeyPreview(true);
    Grd.SetBounds(0, 0, 800, 258);
    Grd.SetReadOnly(true);
    SearchBtn.SetCaption("Търсене");
    SearchBtn.SetBounds(8, 267, 90, 25);
    BitBtn1.SetCaption("ОК");
    BitBtn1.SetBounds(600, 267, 90, 25);
    BitBtn1.SetDefault(true);
    BitBtn1.SetModalResult(ui::mrOk);
    Button1.SetCaption("Изход");
    Button1.SetBounds(702, 267, 90, 25);
    Button1.SetCancel(true);
    SearchBtn.OnClick = ui::Bind(this, &TFormSprrazchet_1::SearchBtnClick);
    Button1.OnClick = ui::Bind(this, &TFormSprrazchet_1::Button1Click);
    OnKeyPress = ui::Bind(this, &TFormSprrazchet_1::FormKeyPress);
}

// CDS is declared after Grd and is destroyed first, so the grid lets go of it here.
TFormSprrazchet_1::~TFormSprrazchet_1() {
    Grd.SetDataSet(nullptr);
}

// Binds the grid to CDS and starts at the first row, so CDS has to be filled beforehand.
void TFormSprrazchet_1::ShowRows() {
    ShowPickerColumns(Grd, kInvoiceColumns, PickerAmountMask());
    Grd.SetDataSet(&CDS);
    CDS.First();
}

void TFormSprrazchet_1::SearchBtnClick() {
    std::string key, invoice;
    // NFakt is asked for as a second result because Id alone need not single out a row: a code
    // with two unpaid invoices has two rows, told apart by NFakt.
    if (RunPickerSearch(CDS, SearchListsOf(kInvoiceColumns), "NFakt", 900, key, invoice))
        CDS.Locate("Id;NFakt", {data::Value(key), data::Value(invoice)});
    Grd.SetFocus();
    BitBtn1.SetDefault(true);
}

void TFormSprrazchet_1::FormKeyPress(ui::Component&, char32_t& key) {
    if (IsSearchKey(key)) {
        // A consumed search key is zeroed so that it isn't also handled by the grid.
        key = 0;
        SearchBtnClick();
    }
}

void TFormSprrazchet_1::Button1Click() {
    Close();
}

} // namespace cash
