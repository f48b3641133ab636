// The dialog of the currency accounts and month-end rates: the register through the server's
// card apply (the server checks the account, level and type), the rates from the currency
// catalogue, the four settings of 2/891/892 read on creation and written on OK.
#include "ledger/reports/closing/TfmVal_enter.h"

#include <cmath>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

namespace {

// Lets the user keep the register of currency accounts, type the month-end rates and set the
// accounts and variants of the revaluation. The constructor only lays out controls and wires
// handlers; FormCreate opens the register, then the rates, then fills in the settings. The grids
// edit the two datasets directly, so OK has only to store the settings and post a rate still being
// typed. Accounts and Rates then turn the same datasets into plain containers for the caller.
// ValCDS stays null when the register or the catalogue can't be read, so its users test it first.
constexpr int kVidRab = 2, kSubRab = 891, kNomer = 892;

} // namespace

TfmVal_enter::TfmVal_enter(ui::Component* owner) : ui::Form(owner, "fmVal_enter") {
    SetCaption("Валутни сметки и курсове");
    SetBounds(0, 0, 640, 520);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    GroupBox1.SetCaption("Валутни сметки за преоценка");
    GroupBox1.SetBounds(8, 8, 624, 200);
    SmetkiGrid.SetBounds(8, 20, 570, 172);
    InsBtn.SetCaption("+");
    InsBtn.SetHint("Нова сметка");
    InsBtn.SetBounds(584, 20, 30, 26);
    DelBtn.SetCaption("-");
    DelBtn.SetHint("Изтриване на сметката");
    DelBtn.SetBounds(584, 52, 30, 26);
    KursBox.SetCaption("Валутни курсове");
    KursBox.SetBounds(8, 214, 380, 250);
    ValGrid.SetBounds(8, 20, 364, 222);
    LevL.SetCaption("Номер на валутата лев");
    LevL.SetBounds(396, 218, 160, 16);
    LevE.SetBounds(560, 214, 60, 22);
    // LevE is not among the stored settings, so each new form starts again at 1.
    LevE.SetText("1");
    PageControl1.SetBounds(396, 244, 236, 220);
    PrihSheet.SetCaption("Приходи");
    RazSheet.SetCaption("Разходи");
    // Both pages use the same rows at y 10, 40 and 70. The label sits 4 below its edit's top, so y
    // = 40 puts the caption at 44.
    const auto row = [](ui::Label& l, const char* caption, ui::Edit& e, int y) {
        l.SetCaption(caption);
        l.SetBounds(8, y + 4, 110, 16);
        e.SetBounds(120, y, 100, 22);
    };
    row(Label1, "Сметка", PrihSMEdit, 10);
    row(Label2, "Вариант", RazVariEdit, 40);
    row(Label3, "Междинна сметка", PrihMejdEdit, 70);
    row(Label4, "Сметка", RazSmEdit, 10);
    row(Label5, "Вариант", PrihVariEdit, 40);
    row(Label6, "Междинна сметка", RazMejdEdit, 70);
    OKBtn.SetCaption("OK");
    OKBtn.SetBounds(420, 478, 100, 30);
    ExitBtn.SetCaption("&Изход");
    ExitBtn.SetBounds(530, 478, 100, 30);
    ExitBtn.SetCancel(true);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [this](ui::Component&, ui::CloseAction& a) { FormClose(a); };
    InsBtn.OnClick = [this](ui::Component&) { InsBtnClick(); };
    DelBtn.OnClick = [this](ui::Component&) { DelBtnClick(); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { ExitBtnClick(); };
}

// Members are destroyed in reverse order of declaration, so SmetkiCDS and ValCDS go before the
// grids. Detaching them here keeps the grids from holding pointers to destroyed datasets.
TfmVal_enter::~TfmVal_enter() {
    SmetkiGrid.SetDataSet(nullptr);
    ValGrid.SetDataSet(nullptr);
}

void TfmVal_enter::FormCreate() {
    SmetkiCDS.SetTable("DBSys", "Val_Smetki");
    SmetkiCDS.AddCalculatedField("Ime", data::FieldType::String, 40);
    // The name is looked up from the row's own Smetka, not from the current record, because the
    // row being calculated need not be the current one.
    SmetkiCDS.Calculate = [this](const data::DataSet::Row& row, const std::string&) {
        const int i = SmetkiCDS.FieldByName("Smetka").Index();
        std::string name;
        common::KartNoToName("FBDATA", "MS", "MS_Text", core::Trim(row[i].AsString()), name, true);
        return data::Value(name);
    };
    // Hooked before Open, so the duplicate test is in place before the grid can post anything; it
    // refuses a row by throwing.
    SmetkiCDS.BeforePost = [this](data::DataSet&) { BeforeRegisterPost(); };
    bool opened = false;
    try {
        SmetkiCDS.Open();
        opened = true;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what()); // the register stays empty, and so do the rates
    }
    if (opened) {
        SmetkiGrid.SetColumns({{"Smetka", "сметка", 70},
                               {"Ime", "Наименование", 230, true, true},
                               {"NivoValuta", "Ниво", 60, true, false, {"1", "2", "3", "4", "5"}},
                               {"Type", "Тип", 80, true, false, {"Актив", "Пасив"}}});
        SmetkiGrid.SetDataSet(&SmetkiCDS);
        if (common::ServerSqlTable("SELECT Id AS ID, Text_Text, Kurs FROM DBKart.Wid_Valuta "
                                   "ORDER BY Id",
                                   {}, 1, ValCDS) &&
            ValCDS) {
            ValCDS->First();
            ValGrid.SetColumns({{"ID", "Вид", 40, true, true},
                                {"Text_Text", "Наименование", 190, true, true},
                                {"Kurs", "Курс", 90}});
            ValGrid.SetDataSet(ValCDS.get());
        }
    }
    // Runs even when the register failed to open. An empty setting leaves the edit's text alone.
    // OKBtnClick repeats this pairing of edits and numbers, and the two lists must stay equal.
    for (auto [edit, n] : {std::pair{&PrihSMEdit, 1}, std::pair{&RazSmEdit, 2},
                           std::pair{&PrihVariEdit, 3}, std::pair{&RazVariEdit, 4}}) {
        const std::string v = common::GetNastr(kVidRab, kSubRab, kNomer, n);
        if (!v.empty())
            edit->SetText(v);
    }
}

void TfmVal_enter::BeforeRegisterPost() {
    const std::string account = core::Trim(SmetkiCDS.FieldByName("Smetka").AsString());
    if (account.empty())
        return; // the server refuses it by name
    // The table keeps one row an account; the server would take a second one as a change of
    // the first.
    const int here = SmetkiCDS.State() == data::DataSetState::Insert ? 0 : SmetkiCDS.RecNo();
    const int field = SmetkiCDS.FieldByName("Smetka").Index();
    // RecNo counts from 1 and RowAt from 0. While record 3 is edited, here is 3 and i = 2 is
    // skipped; on an insert here is 0, so every existing row is compared.
    for (int i = 0; i < SmetkiCDS.RecordCount(); ++i)
        if (i + 1 != here &&
            core::SameText(
                core::Trim(SmetkiCDS.RowAt(i)[static_cast<std::size_t>(field)].AsString()),
                account))
            throw core::Error("Дублиране на сметка!");
}

// After OK the rate is already posted and nothing is left to cancel; closing the window any other
// way drops the unfinished rate. Hiding the form keeps the datasets for Accounts and Rates.
void TfmVal_enter::FormClose(ui::CloseAction& action) {
    if (ValCDS && ValCDS->Editing())
        ValCDS->Cancel();
    action = ui::CloseAction::Hide;
}

void TfmVal_enter::InsBtnClick() {
    if (!SmetkiCDS.Active())
        return;
    SmetkiCDS.Insert();
    SetActiveControl(&SmetkiGrid);
}

void TfmVal_enter::DelBtnClick() {
    if (!SmetkiCDS.Active() || SmetkiCDS.IsEmpty())
        return;
    if (ui::ShowMessageDialog("Сигурни ли сте?", ui::mtConfirmation, "Изтриване на сметката",
                              {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    // A refused deletion is shown as a message and the dialog stays open.
    try {
        SmetkiCDS.Delete();
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

void TfmVal_enter::OKBtnClick() {
    for (auto [edit, n] : {std::pair{&PrihSMEdit, 1}, std::pair{&RazSmEdit, 2},
                           std::pair{&PrihVariEdit, 3}, std::pair{&RazVariEdit, 4}})
        common::SetNastr(kVidRab, kSubRab, kNomer, n, core::Trim(edit->Text()));
    // Rates reads the dataset, not the grid, so the rate still being typed must be posted before
    // the dialog ends.
    if (ValCDS && ValCDS->Editing())
        ValCDS->Post();
    SetModalResult(ui::mrOk);
}

void TfmVal_enter::ExitBtnClick() {
    if (ValCDS && ValCDS->Editing())
        ValCDS->Cancel();
    SetModalResult(ui::mrCancel);
}

std::vector<CurrencyAccount> TfmVal_enter::Accounts() {
    std::vector<CurrencyAccount> out;
    if (!SmetkiCDS.Active())
        return out;
    // The walk moves the cursor that the grid shares, so the position is kept and put back; a mark
    // of 0 means there was no record to return to.
    const auto mark = SmetkiCDS.RecNo();
    for (SmetkiCDS.First(); !SmetkiCDS.Eof(); SmetkiCDS.Next()) {
        CurrencyAccount a;
        a.Smetka = core::Trim(SmetkiCDS.FieldByName("Smetka").AsString());
        a.NivoValuta = static_cast<int>(SmetkiCDS.FieldByName("NivoValuta").AsInteger());
        a.Type = core::Trim(SmetkiCDS.FieldByName("Type").AsString());
        if (!a.Smetka.empty())
            out.push_back(std::move(a));
    }
    if (mark > 0)
        SmetkiCDS.SetRecNo(mark);
    return out;
}

std::map<std::string, double> TfmVal_enter::Rates() {
    std::map<std::string, double> out;
    if (!ValCDS)
        return out;
    for (ValCDS->First(); !ValCDS->Eof(); ValCDS->Next()) {
        const data::Field& k = ValCDS->FieldByName("Kurs");
        if (k.IsNull())
            continue;
        const double rate = k.AsFloat();
        // Rates closer to zero than 0.000001 count as missing: 0.0000005 is left out, 1.95583 is
        // kept. If an ID occurs twice, the later row wins.
        if (std::isfinite(rate) && std::fabs(rate) >= 0.000001)
            out[core::Trim(ValCDS->FieldByName("ID").AsString())] = rate;
    }
    ValCDS->First();
    return out;
}

} // namespace ledger
