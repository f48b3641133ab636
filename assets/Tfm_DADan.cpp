// The tax data window of one asset.
#include "assets/Tfm_DADan.h"

#include <memory>

#include "assets/AssetPickLists.h"
#include "assets/AssetWrites.h"
#include "assets/ServiceEntry.h"
#include "assets/posting/DepreciationEngine.h"
#include "common/ClientSession.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

// Shows and edits the tax depreciation data of one asset, beside its card and, on request, its
// accounting balances. Typing a number, picking it from the list and stepping to a neighbour all
// end in ChooseAsset, which checks the card, clears the old tax amounts and loads the new ones.
// The tax group is checked against the working year both when its field is left and again before
// saving. Saving packs the fields into a one-row table for the server. Stepping relies on a list
// of numbers read once, when the form is created.
constexpr const char* kTaxDataCaption = "PELVA '98";

void TaxDataWarn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kTaxDataCaption, {ui::mbOK});
}

// Reads a date from either a date column or a text column. Text is tried as ISO first and then in
// the local format; null or unreadable text gives nullopt.
std::optional<core::DateTime> DateOf(const data::Field& f) {
    if (f.IsNull())
        return std::nullopt;
    if (f.DataType() == data::FieldType::Date || f.DataType() == data::FieldType::DateTime)
        return f.AsDateTime();
    const std::string text = core::Trim(f.AsString());
    if (auto iso = core::FromIso(text))
        return iso;
    return core::TryStrToDate(text);
}

// A column absent from the result and a null both read as empty text, so callers need only one
// test for "not filled in".
std::string TextOf(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// The tax edits are filled with this text and read back with ParseAmount on saving, so the mask
// must give text that ParseAmount understands.
std::string Amount(double v) {
    return core::FormatFloat(common::CurrentSession().AmountMask, v);
}

} // namespace

Tfm_DADan::Tfm_DADan(ui::Component* owner) : ui::Form(owner, "fm_DADan") {
    SetCaption("Данъчни данни на ДА");
    // Lets the form see Enter before the focused control does; the handler in BindEvents depends
    // on it.
    SetKeyPreview(true);
    PlaceControls();
    BindEvents();
}

// The asset's number, group and date; the asset's, the tax and the accounting data; the buttons.
void Tfm_DADan::PlaceControls() {
    btnCalendar.SetCaption("...");
    cbAutoData.SetCaption("AutoData");
    btnPrev.SetCaption("<<");
    btnNext.SetCaption(">>");
    lbSaved.SetCaption("записан");
    lbSaved.SetVisible(false);
    edData.SetEditMask("!99/99/9999;0;_");
    edRealDate.SetEditMask("!99/99/0000;1;_");
    ui::RowLayout rows(*this);
    rows.Place(lbInv, "Инв. №", {{&edInv, 16}, {&btnPrev, 3}, {&btnNext, 3}, {&lbSaved, 0}}, 0);
    rows.Place(lbGrupa, "Група данъчни амортизационни норми", {{&edGrupa, 6}, {&GrupaIme, 40}}, 1);
    rows.Place(lbData, "Към дата", {{&edData, 12}, {&btnCalendar, 3}, {&cbAutoData, 0}}, 2);

    gbAsset.SetCaption("");
    // The inner layouts take the outer row height, so lines inside the boxes are spaced like those
    // outside.
    ui::RowLayout asset(gbAsset, rows.RowHeight());
    asset.Place(lbIme, "Наименование", Ime, 50, 0);
    asset.Place(lbFabr, "Фабр. №", Fabr_N, 20, 1);
    asset.Place(lbBal, "Балансова сметка", BalSmetka, 10, 2);
    asset.Place(lbAmVari, "Сметка за амортизации", AmVari, 10, 3);
    asset.Place(lbZveno, "Звено", Zveno, 10, 4);
    asset.Place(lbMol, "МОЛ", Mol, 10, 5);
    asset.Place(lbDataPV, "Дата на ПВ", DataPV, 12, 6);
    // A box is sized to its contents first, because the outer layout then needs its height to
    // reserve rows for it. The variable row moves on by the same number of rows, which keeps the
    // next box from overlapping.
    gbAsset.SetBounds(0, 0, asset.Width(), asset.Height());
    int row = 3;
    rows.PlaceFree({{&gbAsset, ui::RowLayout::kOwnSize}}, row, 0, rows.RowsFor(gbAsset.Height()));
    row += rows.RowsFor(gbAsset.Height());

    gbTax.SetCaption("Данъчни данни ");
    ui::RowLayout tax(gbTax, rows.RowHeight());
    tax.Place(lbPStoin, "Амортизируема стойност", edPStoin, 14, 0);
    tax.Place(lbAmort, "Набрана амортизация", edAmort, 14, 1);
    tax.Place(lbPRezerv, "Преоценъчен резерв", edPRezerv, 14, 2);
    tax.Place(lbLikvid, "Ликвидационна стойност", edLikvid, 14, 3);
    tax.Place(lbRealDate, "Дата за реален старт на амортизация", edRealDate, 12, 4);
    gbTax.SetBounds(0, 0, tax.Width(), tax.Height());
    rows.PlaceFree({{&gbTax, ui::RowLayout::kOwnSize}}, row, 0, rows.RowsFor(gbTax.Height()));
    row += rows.RowsFor(gbTax.Height());

    cbSchDanni.SetCaption("Счетоводни данни");
    rows.PlaceFree({{&cbSchDanni, 0}}, row++);
    gbSch.SetCaption("");
    ui::RowLayout sch(gbSch, rows.RowHeight());
    sch.Place(lbOtch, "Отчетна стойност", Otch, 16, 0);
    sch.Place(lbNabr, "Набрана амортизация", Nabr, 16, 1);
    sch.Place(lbBalSt, "Балансова стойност", BalSt, 16, 2);
    sch.Place(lbRezerv, "Преоценъчен резерв", Rezerv, 16, 3);
    gbSch.SetBounds(0, 0, sch.Width(), sch.Height());
    rows.PlaceFree({{&gbSch, ui::RowLayout::kOwnSize}}, row, 0, rows.RowsFor(gbSch.Height()));
    row += rows.RowsFor(gbSch.Height());
    // Matches the check box, which starts unticked; its click handler switches the box from then
    // on.
    gbSch.SetEnabled(false);

    btnSave.SetCaption("Запис");
    btnDelete.SetCaption("Изтриване");
    btnExit.SetCaption("Изход");
    btnExit.SetCancel(true);
    rows.PlaceButtons({&btnSave, &btnDelete, &btnExit}, row);
    SetBounds(0, 0, rows.Width(), rows.Height());
}

// The asset's card chosen from the list (F10 or a double click on the number).
void Tfm_DADan::PickAsset() {
    const std::string chosen =
        PickFromRows({"SELECT INV_N, Ime, Fabr_N FROM DBKart.DA_Main ORDER BY INV_N",
                      {},
                      "INV_N",
                      "Ime,Fabr_N",
                      "773 - Картотека ДА",
                      "",
                      320,
                      350,
                      4,
                      901,
                      773},
                     edInv.Text());
    // An empty answer means nothing was chosen, and the asset shown stays.
    if (!chosen.empty()) {
        edInv.SetText(chosen);
        ChooseAsset();
    }
}

// The tax group of the year chosen from the list, once an asset is given.
void Tfm_DADan::PickGroup() {
    if (core::Trim(edInv.Text()).empty())
        return;
    const std::string chosen =
        PickFromRows({"SELECT Grupa, Ime, Procent FROM DBKart.DA_DanGrupi WHERE Godina = :y "
                      "ORDER BY Grupa",
                      {{"y", data::Value(common::CurrentSession().WorkYear)}},
                      "Grupa",
                      "Ime,Procent",
                      "",
                      "№@Наименовние@Процент",
                      500,
                      350,
                      1,
                      711,
                      737},
                     edGrupa.Text());
    if (chosen.empty())
        return;
    edGrupa.SetText(chosen);
    // The focus moves on only when the chosen group is confirmed.
    if (RefreshGroup())
        SelectNext(true);
}

void Tfm_DADan::BindEvents() {
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) {
        // Enter acts as Tab. The key is zeroed so that the focused control does not handle it as
        // well.
        if (key == U'\r') {
            key = 0;
            SelectNext(true);
        }
    };
    // Starts a new round of change tracking, so that leaving the field reloads the asset only if
    // the number was edited meanwhile.
    edInv.OnEnter = [this](ui::Component&) {
        INV = edInv.Text();
        IsChanged = false;
    };
    edInv.OnChange = [this](ui::Component&) {
        IsChanged = true;
        lbSaved.SetVisible(false);
    };
    // A blank or unedited number lets the focus go. After a failed choice the focus comes back, so
    // the user cannot go on with a number that was refused.
    edInv.OnExit = [this](ui::Component&) {
        if (!core::Trim(edInv.Text()).empty() && IsChanged && !ChooseAsset())
            edInv.SetFocus();
    };
    edInv.OnDblClick = [this](ui::Component&) { PickAsset(); };
    edInv.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            PickAsset();
        }
    };
    edGrupa.OnDblClick = [this](ui::Component&) { PickGroup(); };
    edGrupa.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            PickGroup();
        }
    };
    edGrupa.OnExit = [this](ui::Component&) {
        if (!RefreshGroup())
            edGrupa.SetFocus();
    };
    edData.OnExit = [this](ui::Component&) { edDataExit(); };
    edData.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        // The plus key of the numeric pad enters today's date; zeroing the key keeps it from being
        // handled further.
        if (key == ui::VK_ADD) {
            key = 0;
            edData.SetText(core::DateToStr(core::Date()));
        }
    };
    edRealDate.OnExit = [this](ui::Component&) {
        if (!edRealDateExit())
            edRealDate.SetFocus();
    };
    btnCalendar.OnClick = [this](ui::Component&) {
        if (common::PickDate(edData))
            edPStoin.SetFocus();
    };
    // Ticking the box only enables the group. The balances themselves are fetched the next time
    // ChooseAsset runs.
    cbSchDanni.OnClick = [this](ui::Component&) { gbSch.SetEnabled(cbSchDanni.Checked()); };
    btnPrev.OnClick = [this](ui::Component&) { Step(false); };
    btnNext.OnClick = [this](ui::Component&) { Step(true); };
    btnSave.OnClick = [this](ui::Component&) { btnSaveClick(); };
    btnDelete.OnClick = [this](ui::Component&) { btnDeleteClick(); };
    btnExit.OnClick = [this](ui::Component&) { Close(); };
}

void Tfm_DADan::FormCreate() {
    edData.SetText(core::DateToStr(core::Date()));
    // When this setting is off, the real start date cannot be typed, and btnSaveClick sends it
    // empty.
    const bool realStart = common::ReadBoolSetting(4, 901, 779, 4);
    edRealDate.SetEnabled(realStart);
    lbRealDate.SetEnabled(realStart);
    std::unique_ptr<data::MemTable> rows;
    // The numbers are kept in the server's ascending order, which Step relies on to find the
    // nearest neighbour. If the query fails, the list stays empty and stepping does nothing.
    inService_.clear();
    if (common::ServerSqlTable("SELECT INV_N FROM DBKart.DA_Main WHERE Godina_PV IS NOT NULL "
                               "ORDER BY INV_N",
                               {}, 1, rows) &&
        rows)
        for (rows->First(); !rows->Eof(); rows->Next())
            inService_.push_back(core::Trim(rows->FieldByName("INV_N").AsString()));
    for (ui::Label* l : {&Otch, &Nabr, &BalSt, &Rezerv})
        l->SetCaption(Amount(0));
}

// Called before new tax data are read, so an asset without a tax record does not show the amounts
// and group of the previous one.
void Tfm_DADan::ClearTaxFields() {
    for (ui::Edit* e : {&edPStoin, &edAmort, &edPRezerv, &edLikvid, &edGrupa})
        e->SetText("");
    GrupaIme.SetCaption("");
}

// Returns false only for a number that is not found or not entered, and then the card and amounts
// shown are still those of the previous asset. Everything after those two checks reports problems
// by message and still returns true.
bool Tfm_DADan::ChooseAsset() {
    const std::string inv = core::Trim(edInv.Text());
    std::unique_ptr<data::MemTable> rows;
    common::ServerSqlTable("SELECT INV_N, Ime, Fabr_N, Bal_smetka, AmSmetka, Amvari, RezSmetka, "
                           "Zveno_ID, Mol_ID, Data_PV, Godina_PV, Data_OTP FROM DBKart.DA_Main "
                           "WHERE INV_N = :inv",
                           {{"inv", data::Value(inv)}}, 1, rows);
    if (!rows || rows->RecordCount() == 0) {
        TaxDataWarn("Инвентарен номер " + inv + " не може да бъде намерен!");
        return false;
    }
    rows->First();
    // Either field is enough to accept the card; only when both are empty is the number refused
    // and wiped from the field.
    if (TextOf(*rows, "Godina_PV").empty() && TextOf(*rows, "Data_OTP").empty()) {
        TaxDataWarn("Инвентарен номер " + inv + " не е въведен!");
        edInv.SetText("");
        return false;
    }
    IsChanged = false;
    INV = inv;
    ClearTaxFields();
    const auto dataPV = DateOf(rows->FieldByName("Data_PV"));
    core::DateTime at;
    // The date for the balances comes from the card when cbAutoData is ticked and the card has
    // one, and is then shown in edData; otherwise from the typed date.
    if (cbAutoData.Checked() && dataPV) {
        at = *dataPV;
        edData.SetText(core::DateToStr(at));
    } else if (auto typed = core::TryStrToDate(core::Trim(edData.Text()))) {
        at = *typed;
    } else {
        // Last resort: the first day of the working month, with January for a month outside 1 to
        // 12. Year 1998 and month 5 give 1 May 1998; month 0 gives 1 January 1998.
        const auto& s = common::CurrentSession();
        at = core::EncodeDate(s.WorkYear, s.WorkMonth >= 1 && s.WorkMonth <= 12 ? s.WorkMonth : 1,
                              1);
    }
    Ime.SetCaption(TextOf(*rows, "Ime"));
    Fabr_N.SetCaption(TextOf(*rows, "Fabr_N"));
    BalSmetka.SetCaption(TextOf(*rows, "Bal_smetka"));
    AmVari.SetCaption(TextOf(*rows, "Amvari"));
    DataPV.SetCaption(dataPV ? core::DateToStr(*dataPV) : "");
    TD_Activ asset(inv, TextOf(*rows, "Bal_smetka"), TextOf(*rows, "AmSmetka"),
                   TextOf(*rows, "RezSmetka"));
    const auto saldo = ServerAssetBalances();
    // The asset only borrows the balances through a plain pointer. The local saldo owns them and
    // must stay alive until the last Get call below.
    asset.Balances = saldo.get();
    double value = 0, depreciation = 0, reserve = 0;
    asset.Zveno = TextOf(*rows, "Zveno_ID");
    asset.Mol = TextOf(*rows, "Mol_ID");
    if (cbSchDanni.Checked()) {
        // A failure is shown and the window goes on. Amounts read before it are kept and the rest
        // stay zero, as they all do when the box is unticked.
        try {
            value = asset.GetPStoin(at);
            depreciation = asset.GetNabrAmort(at, true);
            reserve = asset.GetPRezerv(at, true);
        } catch (const std::exception& e) {
            TaxDataWarn(e.what());
        }
    }
    Otch.SetCaption(Amount(value));
    Nabr.SetCaption(Amount(depreciation));
    Rezerv.SetCaption(Amount(reserve));
    // Book value is derived here and not fetched: a value of 1000 with depreciation of 400 shows
    // 600.
    BalSt.SetCaption(Amount(value - depreciation));
    Zveno.SetCaption(asset.Zveno);
    Mol.SetCaption(asset.Mol);

    std::unique_ptr<data::MemTable> tax;
    common::ServerSqlTable("SELECT PStoin, Amort, PRezerv, Likvid, RealDatePV, Dan_Grupa FROM "
                           "DBKart.DA_DanDanni WHERE INV_N = :inv",
                           {{"inv", data::Value(inv)}}, 1, tax);
    // No record is a normal case: the fields stay cleared, ready for a first entry.
    if (tax && tax->RecordCount() > 0) {
        tax->First();
        const std::pair<const char*, ui::Edit*> amounts[] = {{"PStoin", &edPStoin},
                                                             {"Amort", &edAmort},
                                                             {"PRezerv", &edPRezerv},
                                                             {"Likvid", &edLikvid}};
        for (const auto& [field, edit] : amounts) {
            const data::Field& f = tax->FieldByName(field);
            // A stored zero is left as an empty field, the same as a null.
            if (!f.IsNull() && f.AsFloat() != 0)
                edit->SetText(Amount(f.AsFloat()));
        }
        if (const auto start = DateOf(tax->FieldByName("RealDatePV")))
            edRealDate.SetText(core::DateToStr(*start));
        edGrupa.SetText(TextOf(*tax, "Dan_Grupa"));
    }
    // Looks up the group's name. The result is ignored on purpose of the flow: a group missing for
    // the year brings a warning, but the asset still counts as chosen.
    RefreshGroup();
    return true;
}

// Confirms the typed group for the working year and shows its name. An empty group is accepted
// here, so the user can leave the field; btnSaveClick is what insists on one.
bool Tfm_DADan::RefreshGroup() {
    const std::string group = core::Trim(edGrupa.Text());
    GrupaIme.SetCaption("");
    if (group.empty())
        return true;
    const int year = common::CurrentSession().WorkYear;
    std::string res;
    // Text that is not a whole number never reaches the server; res stays empty and it gets the
    // same warning as an unknown group.
    const auto number = core::TryStrToInt(group);
    if (number)
        common::ServerSqlFields(
            "SELECT Ime, Grupa FROM DBKart.DA_DanGrupi WHERE Godina = :y AND Grupa = :g",
            {{"y", data::Value(year)}, {"g", data::Value(*number)}}, "Ime,Grupa", res);
    if (res.empty()) {
        TaxDataWarn("Липсва в картотеката!\r\nЗа година " + std::to_string(year));
        return false;
    }
    // The name is the part of the result before the first zero character; without such a character
    // the whole text is taken.
    GrupaIme.SetCaption(res.substr(0, res.find('\0')));
    return true;
}

// Three checks in order: the accounting date rule, the value's type and the allowed period. The
// first refusal leaves the text for correction, while the other two clear it.
bool Tfm_DADan::edDataExit() {
    const std::string text = core::Trim(edData.Text());
    if (const std::string refusal = documents::CheckAccountingDate(text); !refusal.empty()) {
        TaxDataWarn(refusal);
        return false;
    }
    // CheckValueType answers true when the text is not acceptable, the reverse of
    // CheckAllowedPeriod below.
    if (common::CheckValueType(text, 'D', true)) {
        edData.SetText("");
        return false;
    }
    if (!common::CheckAllowedPeriod(text)) {
        edData.SetText("");
        return false;
    }
    return true;
}

bool Tfm_DADan::edRealDateExit() {
    const std::string text = core::Trim(edRealDate.Text());
    // An unfilled mask reads as underscores with the separators in place, so both separator styles
    // count as empty and the field may be left blank.
    if (text.empty() || text == "__/__/____" || text == "__.__.____")
        return true;
    return !common::CheckValueType(text, 'D', true);
}

void Tfm_DADan::btnSaveClick() {
    const std::string inv = core::Trim(edInv.Text());
    const std::string group = core::Trim(edGrupa.Text());
    if (inv.empty() || group.empty() || core::Trim(edPStoin.Text()).empty()) {
        // Picks the first gap in the order number, group, amount; the message below follows the
        // same order, so the text and the focus name the same field.
        ui::Edit& missing = inv.empty() ? edInv : group.empty() ? edGrupa : edPStoin;
        TaxDataWarn(inv.empty() ? "Не е въведен инвентарен номер!"
                    : group.empty() ? "Не е въведена група данъчни амортизационни норми!"
                                    : "Не е въведена амортизируема стойност!");
        missing.SetFocus();
        return;
    }
    // The group can have been typed without leaving its field, so it is checked again before
    // anything is built; the warning has already been shown.
    if (!RefreshGroup())
        return;
    data::MemTable row;
    row.AddFieldDef("INV_N", data::FieldType::String, 15);
    for (const char* f : {"PStoin", "Amort", "PRezerv", "Likvid"})
        row.AddFieldDef(f, data::FieldType::Float);
    row.AddFieldDef("Dan_Grupa", data::FieldType::Integer);
    row.AddFieldDef("RealDatePV", data::FieldType::String, 10);
    row.CreateDataSet();
    // The values are added by position and must follow the field definitions above: number, four
    // amounts, group, start date.
    std::vector<data::Value> values{data::Value(inv)};
    for (ui::Edit* e : {&edPStoin, &edAmort, &edPRezerv, &edLikvid}) {
        const double v = core::ParseAmount(e->Text());
        // One unreadable amount stops the save with the focus on that field. Nothing has been sent
        // yet, because the write comes only after the loop.
        if (v == core::kNotANumber) {
            TaxDataWarn("Невалидни данни за числово поле!");
            e->SetFocus();
            return;
        }
        values.emplace_back(v);
    }
    // RefreshGroup has already refused a group that is not a number, so the -1 is only a formal
    // fallback.
    values.emplace_back(core::TryStrToInt(group).value_or(-1));
    std::string start = core::Trim(edRealDate.Text());
    // A disabled or unfilled date goes out as empty text and not as the mask's underscores.
    if (!edRealDate.Enabled() || start == "__/__/____" || start == "__.__.____")
        start.clear();
    values.emplace_back(start);
    row.AppendRecord(values);
    std::string msg;
    if (!WriteAssetTaxData(row, msg)) {
        ui::ShowPlainMessage(msg.empty() ? "Грешка при запис!" : "Грешка при запис!\r\n" + msg);
    } else {
        // The mark stays until the number is changed, when the handler of edInv hides it again.
        lbSaved.SetVisible(true);
    }
    edInv.SetFocus();
}

void Tfm_DADan::btnDeleteClick() {
    const std::string inv = core::Trim(edInv.Text());
    if (inv.empty())
        return;
    if (ui::ShowMessageDialog("Сигурни ли сте че желаете изтриване на Инв.№" + inv +
                                  "\r\nот Данъчния aмортизационен план?",
                              ui::mtConfirmation, kTaxDataCaption,
                              {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    std::string msg;
    // On failure the window keeps the asset as it was, so the user can try again.
    if (!DeleteAssetTaxData(inv, msg)) {
        ui::ShowPlainMessage(msg.empty() ? "Грешка при запис!" : "Грешка при запис!\r\n" + msg);
        return;
    }
    Step(false);
    RefreshGroup();
}

// Finds the nearest number above or below the current one by text comparison, so the current one
// need not be in the list. With 0001, 0003 and 0007 listed and 0004 typed, forward gives 0007 and
// back gives 0003. Past either end there is no target and the window stays as it is.
void Tfm_DADan::Step(bool forward) {
    const std::string current = core::Trim(edInv.Text());
    std::string target;
    if (forward) {
        for (const auto& inv : inService_)
            if (inv > current) {
                target = inv;
                break;
            }
    } else {
        for (auto it = inService_.rbegin(); it != inService_.rend(); ++it)
            if (*it < current) {
                target = *it;
                break;
            }
    }
    if (target.empty())
        return;
    edInv.SetText(target);
    // Called directly, because the exit handler of edInv runs only when the focus leaves that
    // field.
    ChooseAsset();
}

} // namespace assets
