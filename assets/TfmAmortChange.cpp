// The change of one asset's depreciation rate.
#include "assets/TfmAmortChange.h"

#include <algorithm>

#include "assets/AssetPickLists.h"
#include "assets/AssetRateChange.h"
#include "assets/AssetWrites.h"
#include "assets/posting/AssetRateLines.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

// Shows one asset at a time from a list held in memory and lets a new yearly rate replace its plan
// from the working year on. ReadAssets fills the list and ShowAsset redraws the window from the
// current row, so the handlers that move the row call ShowAsset afterwards. Leaving the rate field
// changes Lines in memory only; the save button sends Lines to the server and then copies them
// into the row. Lines belongs to the asset last shown, and an empty Lines blocks both
// recalculation and saving.
constexpr const char* kAssets =
    "SELECT Ma.INV_N, Ma.Ime, Ma.Bal_smetka, Ma.Zveno_ID, Ma.Mol_ID, Ma.Data_PV, Ma.Godina_PV, "
    "Ma.Fabr_N, Am.Srok, Am.Danni, Am.Metod, K.Ime AS MetodIme FROM DBKart.DA_Main Ma "
    "LEFT JOIN DBKart.DA_Amortiz Am ON Am.INV_N = Ma.INV_N "
    "LEFT JOIN DBKart.DA_KodIzh K ON K.ID = Am.Metod "
    "WHERE (:all = 1 OR Ma.Godina_PV IS NOT NULL) ORDER BY Ma.INV_N";

// The left joins in kAssets keep an asset that has no DA_Amortiz row, and its Srok, Danni and
// Metod then come back null. Null becomes empty text here, so labels and plan parsing need no
// check of their own.
std::string FieldText(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : f.AsString();
}

} // namespace

TfmAmortChange::TfmAmortChange(ui::Component* owner) : ui::Form(owner, "fmAmortChange") {
    SetKeyPreview(true);
    btnPrior.SetCaption("<<");
    btnNext.SetCaption(">>");
    cbInService.SetCaption("Само въведените в експлоатация");
    cbInService.SetChecked(true);
    ui::RowLayout find(plFind, 4);
    find.PlaceFree({{&btnPrior, 4}, {&btnNext, 4}}, 0, 0);
    find.Place(lbFind, "Иди на...", edFind, 20, 0, 1);
    find.PlaceFree({{&cbInService}}, 0, 2);

    // The asset's data by rows, its rates beside them.
    ui::RowLayout rows(*this, find.Height() + 8);
    const struct {
        ui::Label& Caption;
        const char* Text;
        ui::Label& Value;
    } data[] = {{lbYear, "Счетоводна година", Year}, {lbInvN, "Инв.№", InvN},   {lbIme, "Име", Ime},
                {lbSmetka, "Сметка", Smetka},        {lbZveno, "Звено", Zveno}, {lbMol, "МОЛ", Mol},
                {lbDataPV, "Дата на ПВ", DataPV}};
    int row = 0;
    for (const auto& d : data)
        rows.Place(d.Caption, d.Text, d.Value, 34, row++);
    rows.Place(lbMetod, "Meтод на аморт.:", {{&Metod, 5}, {&MetodName, 34}},
               row++); // "Me" in Latin letters, as stored
    rows.Place(lbYears, "Години за амортизиране", Years, 34, row++);
    rows.Place(lbUsed, "години", Used, 34, row++);
    rows.Place(lbRemYears, "Оставащи години", RemYears, 34, row++);
    lbDeprPct.SetCaption("%");
    lbRestPct.SetCaption("%");
    rows.Place(lbDepr, "Амортизиран", {{&Depr, 8}, {&lbDeprPct}}, row++);
    rows.Place(lbRest, "Остатък", {{&Rest, 8}, {&lbRestPct}}, row++);
    // row is 13 here, so the list starts on row 1 and takes 12 rows, ending level with the last
    // data row. A data row added above stretches the list with it.
    rows.PlaceFree({{&lbRates, 24}}, 1, 1, row - 1);
    ++row;
    rows.Place(lbNewRate, "Нов годишен процент", {{&edNewRate, 10}, {&NewYears, 14}}, row++);
    btnSave.SetCaption("Запис");
    btnSave.SetEnabled(false);
    btnExit.SetCaption("Изход");
    btnExit.SetCancel(true);
    lbSaved.SetCaption("записан");
    lbSaved.SetVisible(false);
    rows.PlaceFree({{&lbSaved}}, row, 0);
    rows.PlaceButtons({&btnSave, &btnExit}, row);
    plFind.SetBounds(0, 0, std::max(find.Width(), rows.Width()), find.Height());
    SetBounds(0, 0, std::max(find.Width(), rows.Width()), rows.Height());

    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_ESCAPE) {
            key = 0;
            Close();
        }
    };
    btnPrior.OnClick = [this](ui::Component&) {
        if (Assets && !Assets->Bof()) {
            Assets->Prior();
            ShowAsset();
        }
    };
    // Next on the last row runs past the end, where there is no asset to show, so the cursor
    // returns to the last row. The redraw that follows also drops a rate that was entered but not
    // saved.
    btnNext.OnClick = [this](ui::Component&) {
        if (Assets && !Assets->Eof()) {
            Assets->Next();
            if (Assets->Eof())
                Assets->Last();
            ShowAsset();
        }
    };
    edFind.OnChange = [this](ui::Component&) { edFindChange(); };
    edFind.OnDblClick = [this](ui::Component&) { edFindDblClick(); };
    edFind.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            edFindDblClick();
        }
    };
    cbInService.OnClick = [this](ui::Component&) { cbInServiceClick(); };
    edNewRate.OnExit = [this](ui::Component&) { edNewRateExit(); };
    btnSave.OnClick = [this](ui::Component&) { btnSaveClick(); };
    btnExit.OnClick = [this](ui::Component&) { Close(); };
}

// The year is read once, when the window is created; a later change of the session's working year
// does not reach year_.
void TfmAmortChange::FormCreate() {
    year_ = common::CurrentSession().WorkYear;
    Year.SetCaption(std::to_string(year_));
    ReadAssets();
}

void TfmAmortChange::ReadAssets() {
    Assets.reset();
    // A ticked box passes 0, which leaves the Godina_PV IS NOT NULL condition to filter; an
    // unticked box passes 1, which makes the OR true for every row. If the read fails, an empty
    // table takes its place, so that First and ShowAsset still have an object to work on.
    if (!common::ServerSqlTable(kAssets, {{"all", data::Value(cbInService.Checked() ? 0 : 1)}}, 1,
                                Assets) ||
        !Assets)
        Assets = std::make_unique<data::MemTable>();
    Assets->First();
    ShowAsset();
}

void TfmAmortChange::cbInServiceClick() {
    // The inventory number is copied out first because ReadAssets destroys the table it comes
    // from. An asset the new filter leaves out, such as one without Godina_PV when the box gets
    // ticked, is not found again, and the window stays as ReadAssets drew it.
    const std::string current = Assets && !Assets->IsEmpty() ? FieldText(*Assets, "INV_N") : "";
    ReadAssets();
    if (!current.empty() && Assets->Locate("INV_N", {data::Value(current)}))
        ShowAsset();
}

// Everything is cleared before the first return, so an asset without a usable plan shows no
// figures of the previous one and leaves Lines empty.
void TfmAmortChange::ShowAsset() {
    lbRates.Items().Clear();
    Lines.clear();
    edNewRate.SetText("");
    NewYears.SetCaption("");
    btnSave.SetEnabled(false);
    lbSaved.SetVisible(false);
    for (ui::Label* l : {&InvN, &Ime, &Smetka, &Zveno, &Mol, &DataPV, &Metod, &MetodName, &Years,
                         &Used, &RemYears, &Depr, &Rest})
        l->SetCaption("");
    if (!Assets || Assets->IsEmpty())
        return;
    data::DataSet& a = *Assets;
    InvN.SetCaption(FieldText(a, "INV_N"));
    Ime.SetCaption(FieldText(a, "Ime"));
    Smetka.SetCaption(FieldText(a, "Bal_smetka"));
    Zveno.SetCaption(FieldText(a, "Zveno_ID"));
    Mol.SetCaption(FieldText(a, "Mol_ID"));
    DataPV.SetCaption(FieldText(a, "Data_PV"));
    Metod.SetCaption(FieldText(a, "Metod"));
    MetodName.SetCaption(FieldText(a, "MetodIme"));
    const data::Field& metod = a.FieldByName("Metod");
    const data::Field& godina = a.FieldByName("Godina_PV");
    // A null method counts as not declining and goes on; a null Godina_PV stops here because the
    // years of the plan are counted from it.
    if ((!metod.IsNull() && metod.AsInteger() == kDecliningBalanceMethod) || godina.IsNull())
        return;
    // If the plan cannot be read, the assignment never happens: Lines stays empty and the asset's
    // descriptive labels remain on screen.
    try {
        Lines = AssetRateLines(FieldText(a, "INV_N"), FieldText(a, "Danni"));
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    if (Lines.empty())
        return;
    const int pv = godina.AsInteger();
    const double srok = a.FieldByName("Srok").IsNull() ? 0 : a.FieldByName("Srok").AsFloat();
    const AssetRateYears r = RateYears(Lines, srok, pv, year_);
    const core::FormatSettings dot;
    Years.SetCaption(std::to_string(r.Years));
    Used.SetCaption(std::to_string(r.UsedYears));
    RemYears.SetCaption(std::to_string(r.RemainingYears));
    Depr.SetCaption(core::FloatToStr(r.Depreciated, dot));
    Rest.SetCaption(core::FloatToStr(r.Remaining, dot));
    for (const auto& item : RateListItems(Lines, pv, r.LastYear))
        lbRates.Items().Add(item);
}

void TfmAmortChange::edNewRateExit() {
    if (!Assets || Assets->IsEmpty() || core::Trim(edNewRate.Text()).empty())
        return;
    data::DataSet& a = *Assets;
    const data::Field& metod = a.FieldByName("Metod");
    // This test must come before the one on Lines. ShowAsset leaves Lines empty for a declining
    // balance asset, so in the other order the user would get no message.
    if (!metod.IsNull() && metod.AsInteger() == kDecliningBalanceMethod) {
        ui::ShowPlainMessage(kDecliningBalanceRefusal);
        edNewRate.SetText("");
        return;
    }
    if (Lines.empty() || a.FieldByName("Godina_PV").IsNull())
        return;
    const auto rate = ReadNewRate(edNewRate.Text());
    if (!rate) {
        ui::ShowPlainMessage(kBadRate);
        edNewRate.SetText("");
        return;
    }
    const int pv = a.FieldByName("Godina_PV").AsInteger();
    int years = 0;
    // Lines is both input and result, so a second rate entered before the row changes works on
    // what the first one left. The count of lines stands for the useful life, as it does when
    // btnSaveClick stores Srok.
    Lines = ApplyNewRate(Lines, static_cast<double>(Lines.size()), pv, year_, *rate, years);
    NewYears.SetCaption(std::to_string(years));
    lbRates.Items().Clear();
    // One line covers one year, the first being pv: with pv 2001 and 5 lines the list ends at 2001
    // + 5 - 1 = 2005.
    for (const auto& item : RateListItems(Lines, pv, pv + static_cast<int>(Lines.size()) - 1))
        lbRates.Items().Add(item);
    btnSave.SetEnabled(true);
}

void TfmAmortChange::btnSaveClick() {
    if (!Assets || Assets->IsEmpty() || Lines.empty())
        return;
    std::string msg;
    // A failed write returns with Lines and the button untouched, so the same change can be sent
    // again.
    if (!WriteAssetRates({{FieldText(*Assets, "INV_N"), Lines}}, msg)) {
        ui::ShowPlainMessage(msg.empty() ? "Промяната не е записана" : msg);
        return;
    }
    // The row in memory follows only after the server took the change, so coming back to this
    // asset shows the new plan without another read. Srok and Danni change together: 8 lines give
    // Srok 8. ShowAsset is not called here, since it would hide lbSaved again.
    Assets->Edit();
    Assets->FieldByName("Srok").SetAsFloat(static_cast<double>(Lines.size()));
    Assets->FieldByName("Danni").SetAsString(JoinAssetRateLines(Lines));
    Assets->Post();
    lbSaved.SetVisible(true);
    btnSave.SetEnabled(false);
}

void TfmAmortChange::edFindChange() {
    if (!Assets || Assets->IsEmpty() || edFind.Text().empty())
        return;
    // Runs at each change of the text: an exact number wins, otherwise the nearest in the INV_N
    // order of the list, and past the end the last asset. An empty field leaves the current asset
    // shown.
    if (!Assets->Locate("INV_N", {data::Value(edFind.Text())})) {
        Assets->FindNearest({data::Value(edFind.Text())});
        if (Assets->Eof())
            Assets->Last();
    }
    ShowAsset();
}

void TfmAmortChange::edFindDblClick() {
    // The pick list reads DA_Main without the cbInService filter, so an asset can be chosen that
    // is not in Assets; Locate then fails and the window keeps the asset it shows.
    const std::string chosen =
        PickFromRows({"SELECT INV_N, Ime, Fabr_N FROM DBKart.DA_Main ORDER BY INV_N",
                      {},
                      "INV_N",
                      "Ime,Fabr_N",
                      Caption(),
                      "Код#100@Наименование#300@Фабричен номер#150",
                      380,
                      320,
                      4,
                      901,
                      773},
                     edFind.Text());
    if (chosen.empty() || !Assets)
        return;
    if (Assets->Locate("INV_N", {data::Value(chosen)}))
        ShowAsset();
}

} // namespace assets
