// The fuel write-off window and its row dialog.
#include "assets/vehicles/TFuellBack.h"

#include <cmath>
#include <vector>

#include "assets/posting/FuelOperations.h"
#include "assets/vehicles/FuelReport.h"
#include "assets/vehicles/VehicleLookups.h"
#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "documents/DocumentDateCheck.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "server/TServerMethods1Client.h"

namespace assets {

namespace {

// The beginning of a message; the caller adds the name of the catalogue, such as "звената" or
// "разходите".
constexpr const char* kCodeMissing = "Този код липсва в картотеката на ";

void Tell(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
}

// A typed amount; nothing when it is no number.
std::optional<double> ReadFuelAmount(const std::string& text) {
    // ParseAmount marks unreadable text with a special value, which must not get into sums. The
    // second test also keeps out infinities and not-a-number.
    const double v = core::ParseAmount(core::Trim(text));
    if (v == core::kNotANumber || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// An empty result means the text is no date; callers must test for it before using the value.
std::optional<core::DateTime> ReadFuelDate(const std::string& text) {
    return core::TryStrToDate(core::Trim(text));
}

// Looks only among codes of the first level. A blank code, a failed query and a code without a
// name all give an empty text, which KodExit treats as an unknown code.
std::string CostCodeName(const std::string& code) {
    std::string res;
    if (core::Trim(code).empty() ||
        !common::ServerSqlFields("SELECT MAN_Text FROM DBPelva.Man WHERE MAN_id = :l AND MAN_zid "
                                 "= :c",
                                 {{"l", data::Value("1")}, {"c", data::Value(core::Trim(code))}},
                                 "MAN_Text", res))
        return {};
    return core::Trim(res);
}

// A session without a mask still gets two decimals.
std::string Masked(const std::string& mask, double v) {
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

} // namespace

// The list lives in memory and starts empty; KodList fills it before showing the window. Quantity
// and sum are text fields because they arrive already formatted.
TFuellHlp::TFuellHlp(ui::Component* owner) : ui::Form(owner, "FuellHlp") {
    SetCaption("Кодове разходи");
    OkBtn.SetCaption("OK");
    CancelBtn.SetCaption("Отказ");
    Codes.AddFieldDef("Kod", data::FieldType::String, 20);
    Codes.AddFieldDef("Name", data::FieldType::String, 60);
    Codes.AddFieldDef("Kol", data::FieldType::String, 30);
    Codes.AddFieldDef("Suma", data::FieldType::String, 30);
    Codes.CreateDataSet();
    Grid.SetColumns({{"Kod", "Код", 80},
                     {"Name", "Наименование", 200},
                     {"Kol", "Количество", 100},
                     {"Suma", "Сума", 100}});
    Grid.SetReadOnly(true);
    Grid.SetDataSet(&Codes);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Grid, 70}}, 0, 0, 10);
    rows.PlaceButtons({&OkBtn, &CancelBtn}, 10);
    SetBounds(0, 0, rows.Width(), rows.Height());
    OkBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrOk); };
    CancelBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
    // This copies the handler, so it has to come after OkBtn.OnClick is set; otherwise a double
    // click would do nothing.
    Grid.OnDblClick = OkBtn.OnClick;
}

// The grid lets go of the data set before the members are destroyed, so it can't reach a data set
// that is already gone.
TFuellHlp::~TFuellHlp() {
    Grid.SetDataSet(nullptr);
}

// Takes the code of the row under the cursor. An empty list gives an empty text, which KodList
// treats as no choice.
std::string TFuellHlp::Chosen() {
    if (Codes.IsEmpty())
        return {};
    return core::Trim(Codes.FieldByName("Kod").AsString());
}

// Sets up the dialog for one row. TFuellBack::EditRow must set DT, RazhKods and List before
// showing it, since the balances, the code list and the duplicate check work from them.
TFBackFill::TFBackFill(ui::Component* owner) : ui::Form(owner, "FBackFill") {
    SetCaption("Въвеждане ...");
    Saldo.SetCaption("Салдо към момента");
    OKBtn.SetCaption("OK");
    CancelBtn.SetCaption("Отказ");
    ui::RowLayout rows(*this);
    rows.Place(lbSm, "Сметка 611?", Sm, 10, 0);
    rows.Place(lbKod, "Код Разход", {{&Kod, 10}, {&KodName, 30}}, 1);
    rows.Place(lbZveno, "От Звено ", {{&Zveno, 10}, {&ZvenoName, 30}}, 2);
    rows.Place(lbCar, "Автомобил", {{&Car, 14}, {&CarName, 30}}, 3);
    rows.Place(lbKol, "Количество", Kol, 12, 4);
    rows.Place(lbSuma, "Стойност", Suma, 12, 5);
    ui::RowLayout saldo(Saldo, 18);
    saldo.PlaceFree({{&SalKol, 20}, {&SalSum, 20}}, 0);
    // The group box gets its size from its contents here, before it is placed below with its own
    // size.
    saldo.SizeToFit(Saldo);
    rows.PlaceFree({{&Saldo, ui::RowLayout::kOwnSize}}, 6, 0, 2);
    rows.PlaceButtons({&OKBtn, &CancelBtn}, 8);
    SetBounds(0, 0, rows.Width(), rows.Height());
    // With key preview the form sees keys before the focused field does, which lets Enter act as
    // Tab in every field.
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    Car.OnExit = [this](ui::Component&) { CarExit(); };
    Zveno.OnExit = [this](ui::Component&) { ZvenoExit(); };
    Kod.OnExit = [this](ui::Component&) { KodExit(); };
    // The key is set to zero once handled, so F10 goes no further than opening the list.
    Kod.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            KodList();
        }
    };
    for (ui::Edit* e : {&Kol, &Suma}) {
        // Entering quantity or value without a car sends the user back to the car field. The
        // pointer e is captured by value in the exit handler, because the loop variable ends with
        // each round.
        e->OnEnter = [this](ui::Component&) {
            if (core::Trim(Car.Text()).empty()) {
                Tell("Попълнете полето");
                SetActiveControl(&Car);
            }
        };
        e->OnExit = [this, e](ui::Component&) { AmountExit(*e); };
    }
    BindVehiclePick(
        *this, Car, [this] { return PickArticle(Car.Text()); }, [this] { CarExit(); }, &Kol);
    BindVehiclePick(
        *this, Zveno,
        [this] {
            return PickFromCatalogue({.Table = "Zvena",
                                      .Menu2 = 330,
                                      .Feature = 343,
                                      .Caption = "343. Картотека - Звена",
                                      .Columns = "Звено №#80@Наименование#300"},
                                     Zveno.Text());
        },
        [this] { ZvenoExit(); }, &Car);
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    CancelBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
}

// The name is set even when nothing is found, so an old name can't stay beside a new code. An
// unknown car only brings a message here and its text is kept; OKBtnClick is what refuses it.
void TFBackFill::CarExit() {
    const std::string code = core::Trim(Car.Text());
    const std::string name = CatalogueName("Mat", "Text_Text", code);
    CarName.SetCaption(name);
    if (!code.empty() && name.empty())
        Tell("Липсва в картотеката");
}

// Stricter than CarExit: an unknown unit is cleared and the focus returns to the field. A blank
// unit passes without a message.
void TFBackFill::ZvenoExit() {
    const std::string code = core::Trim(Zveno.Text());
    const std::string name = CatalogueName("Zvena", "Text_Text", code);
    ZvenoName.SetCaption(name);
    if (!code.empty() && name.empty()) {
        Tell(std::string(kCodeMissing) + "звената");
        Zveno.SetText("");
        SetActiveControl(&Zveno);
    }
}

// Shows the balance for the typed code, then checks the code itself. KodList calls it too, so a
// picked code goes through the same steps as a typed one.
void TFBackFill::KodExit() {
    const std::string code = core::Trim(Kod.Text());
    if (code.empty())
        return;
    double qty = 0, value = 0, avg = 0;
    ledger::GetAccountQtyValuePrice(core::Trim(Sm.Text()) + "/" + code + "/" +
                                        core::Trim(Zveno.Text()) + "/" + core::Trim(Car.Text()) +
                                        "/*/*",
                                    qty, value, DT, avg, false, false);
    const auto& session = common::CurrentSession();
    SalKol.SetCaption("Количество " + Masked(session.QuantityMask, qty));
    SalSum.SetCaption("Стойност " + Masked(session.AmountMask, value));
    const std::string name = CostCodeName(code);
    KodName.SetCaption(name);
    if (name.empty()) {
        Tell(std::string(kCodeMissing) + "разходите");
        Kod.SetText("");
        SetActiveControl(&Kod);
    }
}

// Lists the codes from the settings with their balances for the chosen account, unit and car. All
// three are needed to build the account key, so a missing one stops before any query.
void TFBackFill::KodList() {
    const std::string sm = core::Trim(Sm.Text()), unit = core::Trim(Zveno.Text()),
                      car = core::Trim(Car.Text());
    if (sm.empty() || unit.empty() || car.empty()) {
        Tell("Не сте попълнили необходимите полета!!!");
        return;
    }
    auto list = ui::MakeForm<TFuellHlp>();
    const auto& session = common::CurrentSession();
    for (const std::string& code : RazhKods) {
        double qty = 0, value = 0, avg = 0;
        ledger::GetAccountQtyValuePrice(sm + "/" + code + "/" + unit + "/" + car + "///", qty,
                                        value, DT, avg, false, false);
        // The name column is left empty here; after the choice, KodExit looks up the name of the
        // one code taken.
        list->Codes.AppendRecord({code, std::string(), Masked(session.QuantityMask, qty),
                                  Masked(session.AmountMask, value)});
    }
    // Appending leaves the cursor on the last row. Chosen reads the current row, so without this
    // step a plain OK would take the last code instead of the first.
    list->Codes.First();
    if (list->ShowModal() != ui::mrOk)
        return;
    const std::string chosen = list->Chosen();
    if (chosen.empty())
        return;
    Kod.SetText(chosen);
    KodExit();
}

// A blank field is accepted here so the user can move about freely; OKBtnClick insists on both
// amounts. The message doesn't hold the focus.
void TFBackFill::AmountExit(ui::Edit& field) {
    if (!core::Trim(field.Text()).empty() && !ReadFuelAmount(field.Text()))
        Tell("Некоректно въведени стойности");
}

// The checks run from cheap to costly: blanks, a repeated car, then the catalogue and the amounts.
// The window closes with mrOk only when all pass, and EditRow relies on that when it writes the
// row.
void TFBackFill::OKBtnClick() {
    const std::string car = core::Trim(Car.Text());
    if (car.empty() || core::Trim(Kol.Text()).empty() || core::Trim(Suma.Text()).empty()) {
        Tell("Попълнете необходимите полета");
        return;
    }
    if (List != nullptr) {
        int n = 0;
        // Each car may appear once in the list. Rows are counted from 1 and the row under
        // correction is left out: with EditedRow 2 of three rows, only rows 1 and 3 are compared.
        // The loop moves the cursor of the shared data set, which EditRow has to put back.
        for (List->First(); !List->Eof(); List->Next())
            if (++n != EditedRow && core::Trim(List->FieldByName("Mat_Usl").AsString()) == car) {
                Tell(kFuelDuplicateCar);
                return;
            }
    }
    // The amounts are parsed again, because AmountExit only warns about a bad one and leaves it in
    // the field.
    const auto kol = ReadFuelAmount(Kol.Text()), suma = ReadFuelAmount(Suma.Text());
    if (CatalogueName("Mat", "Text_Text", car).empty() || !kol || !suma) {
        Tell("Некоректно попълнени полета!");
        SetActiveControl(&Car);
        return;
    }
    // Only a quantity below zero is refused; zero passes.
    if (*kol < 0) {
        Tell(kFuelNegativeQty);
        SetActiveControl(&Kol);
        return;
    }
    SetModalResult(ui::mrOk);
}

// Builds the header fields and an empty list of rows in memory. The header gates the rest: fuel
// and store must be confirmed by CodeExit before rows can be entered, and the dates and account
// before postings are generated.
TFuellBack::TFuellBack(ui::Component* owner) : ui::Form(owner, "FuellBack") {
    SetCaption("Отписване на гориво");
    FillBtn.SetCaption("Въвеждане");
    EdBtn.SetCaption("Корекция");
    delBtn.SetCaption("Изтриване");
    StatBtn.SetCaption("Ген. на статии");
    ExitBtn.SetCaption("Изход");
    lbOtch.SetCaption("Отчитане");
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&lbData, 0}}, 0);
    lbData.SetCaption("Дата на ");
    rows.Place(lbOtch, "Отчитане", OtchData, 11, 1);
    rows.Place(lbZav, "Завеждане", ZavData, 11, 2);
    rows.Place(lbFuell, "Вид Гориво", {{&Fuell, 14}, {&FuellName, 40}}, 3);
    rows.Place(lbSM302, "Сметка 302.", SM302, 10, 4);
    rows.Place(lbSkld, "В Склад", {{&Skld, 10}, {&SkldName, 40}}, 5);
    rows.PlaceFree({{&DBGrid1, 86}}, 6, 0, 12);
    rows.PlaceButtons({&FillBtn, &EdBtn, &delBtn, &StatBtn, &ExitBtn}, 18);
    SetBounds(0, 0, rows.Width(), rows.Height());
    for (ui::MaskEdit* d : {&OtchData, &ZavData}) {
        d->SetEditMask("!99/99/9999;0;_");
        // The plus key puts in today's date. The key is then cleared so the sign itself doesn't
        // reach the field.
        d->OnKeyDown = [d](ui::Component&, int& key, ui::ShiftState) {
            if (common::PlusKeyToday(d, key))
                key = 0;
        };
        d->OnExit = [this, d](ui::Component&) { DateExit(*d); };
    }
    struct Column {
        const char* Name;
        data::FieldType Type;
        int Size;
        const char* Caption;
    };
    // One table describes both the fields and their headings. The second loop sets the labels by
    // position, so the field definitions must hold just these columns in this order.
    const Column columns[] = {{"Smetka", data::FieldType::String, 20, "Сметка"},
                              {"An1", data::FieldType::String, 20, "Код р-д"},
                              {"An2", data::FieldType::String, 20, "Звено"},
                              {"Mat_Usl", data::FieldType::String, 30, "Авт. Номер"},
                              {"Text", data::FieldType::String, 120, "Авт. Наименование"},
                              {"Kol1", data::FieldType::Float, 0, "Количвство"},
                              {"Suma", data::FieldType::Float, 0, "Стойност"}};
    for (const auto& c : columns)
        RW875.AddFieldDef(c.Name, c.Type, c.Size);
    for (std::size_t i = 0; i < std::size(columns); ++i)
        RW875.FieldDefs()[i].DisplayLabel = columns[i].Caption;
    // Creates the data set once the definitions and their labels are complete.
    RW875.CreateDataSet();
    // The grid can't be typed into, so new and changed rows have to pass through the checks of the
    // dialog.
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetDataSet(&RW875);

    // The window frees itself on closing, so nothing may use it after Close.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    Fuell.OnExit = [this](ui::Component&) { CodeExit(Fuell, FuellName, "Mat", "", fuelOk_); };
    Skld.OnExit = [this](ui::Component&) {
        CodeExit(Skld, SkldName, "Skld", "складовете", skldOk_);
    };
    // After a pick, CodeExit is called directly so that the name and fuelOk_ match the new code.
    // Without it the header could still count as unconfirmed. An abandoned pick leaves the field
    // as it was.
    Fuell.OnDblClick = [this](ui::Component&) {
        const std::string c = PickFromCatalogue(
            {.Table = "Mat", .Menu2 = 702, .Feature = 755, .Caption = "755. Картотека - Материали"},
            Fuell.Text());
        if (!c.empty()) {
            Fuell.SetText(c);
            CodeExit(Fuell, FuellName, "Mat", "", fuelOk_);
        }
    };
    BindVehiclePick(
        *this, Skld,
        [this] {
            return PickFromCatalogue({.Table = "Skld",
                                      .Shown = "Text_text,MOL",
                                      .Menu2 = 702,
                                      .Feature = 756,
                                      .Caption = "756. Картотека - Складове"},
                                     Skld.Text());
        },
        [this] { CodeExit(Skld, SkldName, "Skld", "складовете", skldOk_); }, &DBGrid1);
    FillBtn.OnClick = [this](ui::Component&) { FillBtnClick(); };
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    delBtn.OnClick = [this](ui::Component&) { delBtnClick(); };
    StatBtn.OnClick = [this](ui::Component&) { StatBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { Close(); };
}

// Parts the grid from RW875 before the members are destroyed, as in TFuellHlp.
TFuellBack::~TFuellBack() {
    DBGrid1.SetDataSet(nullptr);
}

// A blank date is allowed while filling in; StatBtnClick requires both. A date that can't be read
// or is outside the permitted period is cleared and the focus returns. The message here is only
// for unreadable text.
bool TFuellBack::DateExit(ui::MaskEdit& field) {
    if (documents::DateTextBlank(field.Text()))
        return true;
    int vatPeriod = 0;
    const auto date = ReadFuelDate(field.Text());
    // The period is checked only for a text that is a date, since the left side is tested first.
    if (date && common::CheckAccountingPeriod(core::Trim(field.Text()), vatPeriod, false))
        return true;
    if (!date)
        Tell("Некоректно въведена дата");
    field.SetText("");
    SetActiveControl(&field);
    return false;
}

void TFuellBack::CodeExit(ui::Edit& field, ui::Label& name, const char* table, const char* word,
                          bool& mark) {
    const std::string code = core::Trim(field.Text());
    // The mark is withdrawn before anything is looked up, so a blank or unknown code leaves it
    // false. Only the end of the method sets it again.
    mark = false;
    name.SetCaption("");
    if (code.empty())
        return;
    const std::string found = CatalogueName(table, "Text_Text", code);
    if (found.empty()) {
        Tell(std::string(kCodeMissing) + word);
        field.SetText("");
        SetActiveControl(&field);
        return;
    }
    name.SetCaption(found);
    mark = true;
}

// Serves both entry and correction. It returns true only when a row was posted; a missing header
// or a cancelled dialog changes no row.
bool TFuellBack::EditRow(bool correction) {
    if (!fuelOk_ || !skldOk_) {
        Tell(kFuelMissingHeader);
        return false;
    }
    const auto date = ReadFuelDate(OtchData.Text());
    auto dlg = ui::MakeForm<TFBackFill>();
    // The balances are taken at the report date, or at today's date when that field is blank or
    // unreadable.
    dlg->DT = date.value_or(core::Date());
    // The codes on offer are the three lists of the settings put together, without blanks: "10,
    // 20,,30" adds 10, 20 and 30. With no settings record the list is empty.
    const FuelSettings fuel = ReadFuelSettings();
    for (const std::string* list : {&fuel.OwnF, &fuel.BGF, &fuel.NOBG})
        for (const std::string& code : core::Split(*list, ','))
            if (!core::Trim(code).empty())
                dlg->RazhKods.push_back(core::Trim(code));
    dlg->List = &RW875;
    // The position is remembered before the dialog opens, because its duplicate check moves the
    // cursor.
    const bool have = RW875.RecordCount() > 0 && !RW875.Eof();
    const int current = have ? RW875.RecNo() : 0;
    // With no current row each text is empty, so the first entry starts from a blank dialog.
    auto text = [&](const char* f) { return have ? RW875.FieldByName(f).AsString() : ""; };
    // A new row starts with the account, code and unit of the current one, which saves typing when
    // several cars share them. Car and amounts are filled only for a correction.
    dlg->Sm.SetText(text("Smetka"));
    dlg->Kod.SetText(text("An1"));
    dlg->Zveno.SetText(text("An2"));
    if (correction) {
        // Tells the duplicate check which row to pass over; otherwise a correction that keeps its
        // car would collide with itself.
        dlg->EditedRow = current;
        dlg->Car.SetText(text("Mat_Usl"));
        dlg->CarName.SetCaption(text("Text"));
        dlg->Kol.SetText(text("Kol1"));
        dlg->Suma.SetText(text("Suma"));
    }
    if (dlg->ShowModal() != ui::mrOk)
        return false;
    // Returns to the row being corrected. After the dialog's check the cursor is past it, and Edit
    // would act on the wrong place.
    if (correction)
        RW875.SetRecNo(current);
    if (correction)
        RW875.Edit();
    else
        RW875.Append();
    RW875.FieldByName("Mat_Usl").SetAsString(core::Trim(dlg->Car.Text()));
    RW875.FieldByName("Text").SetAsString(dlg->CarName.Caption());
    // The fallback to 0 is not reached in practice, as the dialog accepts only amounts that can be
    // read.
    RW875.FieldByName("Kol1").SetAsFloat(ReadFuelAmount(dlg->Kol.Text()).value_or(0));
    RW875.FieldByName("Suma").SetAsFloat(ReadFuelAmount(dlg->Suma.Text()).value_or(0));
    // A correction keeps the account, code and unit of the row; only a new row takes them from the
    // dialog.
    if (!correction) {
        RW875.FieldByName("Smetka").SetAsString(core::Trim(dlg->Sm.Text()));
        RW875.FieldByName("An1").SetAsString(core::Trim(dlg->Kod.Text()));
        RW875.FieldByName("An2").SetAsString(core::Trim(dlg->Zveno.Text()));
    }
    RW875.Post();
    return true;
}

void TFuellBack::FillBtnClick() {
    EditRow(false);
}

// With no rows the button does nothing, so the dialog doesn't open as a correction of nothing.
void TFuellBack::EdBtnClick() {
    if (RW875.RecordCount() > 0)
        EditRow(true);
}

// Deletes the row under the cursor at once, without asking; past the end there is no row to
// delete.
void TFuellBack::delBtnClick() {
    if (RW875.RecordCount() > 0 && !RW875.Eof())
        RW875.Delete();
}

// Checks the rows and the header, asks before replacing earlier postings, then sends all rows to
// the server in one call. Each refusal returns before that call.
void TFuellBack::StatBtnClick() {
    if (RW875.RecordCount() == 0) {
        Tell(kFuelNoRows);
        return;
    }
    const auto report = ReadFuelDate(OtchData.Text()), enter = ReadFuelDate(ZavData.Text());
    if (!report || !enter || !fuelOk_ || !skldOk_ || core::Trim(SM302.Text()).empty()) {
        Tell(kFuelMissingHeader);
        return;
    }
    const auto r = core::DecodeDate(*report), e = core::DecodeDate(*enter);
    // The entry date must fall in the month right after the report date, whatever the day.
    // Counting months as year * 12 + month carries over the new year: December 2024 is 24300 and
    // January 2025 is 24301, so the pair is accepted.
    if (e.year * 12 + e.month != r.year * 12 + r.month + 1) {
        Tell(kFuelEnterMonth);
        return;
    }
    auto& server = common::ConnectedServer();
    // Any answer but Yes ends here with nothing sent. The answer itself isn't passed on: the
    // server gets the same call whether or not earlier records exist.
    if (server.FuelWriteOffExists(*report, *enter)) {
        const std::string months = core::FormatDateTime("mm.yyyy", *report) + " и " +
                                   core::FormatDateTime("mm.yyyy", *enter);
        if (ui::AskYesNo("Съществуват записи за отписване на гориво за " + months +
                         ". Желаете ли да бъдат заменени?") != ui::mrYes)
            return;
    }
    // The whole list goes as one block of bytes together with its length, so its field names and
    // types are part of what the server reads.
    const auto rows = data::SaveDataSetToBytes(RW875);
    std::string msg;
    // A refusal shows the server's text, or a general one when it gives none. The rows stay in the
    // window either way, so they can be corrected and sent again.
    if (!server.GenerateFuelWriteOff(*report, *enter, core::Trim(SM302.Text()),
                                     core::Trim(Skld.Text()), core::Trim(Fuell.Text()), rows,
                                     static_cast<std::int64_t>(rows.size()), msg)) {
        Tell(msg.empty() ? std::string("Грешка при генерирането на статии!") : msg);
        return;
    }
    Tell("Генерирането на статии прикючи успешно!!!");
}

} // namespace assets
