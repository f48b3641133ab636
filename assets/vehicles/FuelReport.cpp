// The fuel settings window and the fuel report's runs: the steps, the rows from the server and
// the layout "Налично гориво" by unit and car.
#include "assets/vehicles/FuelReport.h"

#include <memory>

#include "assets/AssetReportLayout.h"
#include "assets/AssetReportRun.h"
#include "assets/posting/FuelOperations.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace assets {

namespace {

// One settings record is used throughout. ReadFuelSettings, the window's constructor and its save
// must look for the same key, or the report would read other values than those edited.
constexpr const char* kFuelSettingsKey = "1";

void FuelSay(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
}

// Joins with commas and no spaces, so "611" and "612" give "611,612". An empty list gives an empty
// text.
std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items)
        out += (out.empty() ? "" : ",") + i;
    return out;
}

// The data set name "Fuell" is repeated inside the group expressions, and the column names must
// match the fields of the rows from the server. Renaming one side alone would break the layout.
AssetLayoutDesc FuelLayoutDesc(const std::string& path) {
    AssetLayoutDesc s;
    s.FormName = "TSprGorivo";
    s.DataSetName = "Fuell";
    s.Landscape = true;
    s.Path = path;
    s.Title = "Налично гориво";
    s.TitleLabels = {{"PeriodL", ""}};
    // Makes the quantity and value columns that share one band heading. Seven such pairs follow
    // the car number, so the report has 15 columns.
    auto pair = [](const char* band, const char* kol, const char* sum) {
        AssetLayoutColumn q("Кол-во", kol, "", 6, true), v("Стойност", sum, "", 7, true);
        q.Band = v.Band = band;
        return std::vector<AssetLayoutColumn>{q, v};
    };
    s.Columns = {{"Автомобил номер", "Car", "", 10}};
    for (const auto& part :
         {pair("Налично гориво в началото на месеца", "BegKol", "BegSum"),
          pair("Зареждано гориво през месеца: Собствено гориво", "Kol1", "Sum1"),
          pair("Чужда б-станция (BG)", "Kol2", "Sum2"), pair("Б-станция извън BG", "Kol3", "Sum3"),
          pair("Общо заредено гориво  за месеца", "TotKol", "TotSum"),
          pair("Налично гориво в края на месеца", "EndKol", "EndSum"),
          pair("Общо разходвано гориво за месеца", "UsedKol", "UsedSum")})
        s.Columns.insert(s.Columns.end(), part.begin(), part.end());
    // Rows are grouped by unit, with the unit's number and name as heading and a total after its
    // cars.
    s.Groups = {{"Fuell.Zveno", "'Звено № '+Fuell.Zveno+' '+Fuell.ZvName", "'Общо за звеното'"}};
    return s;
}

// The steps, the rows and the preview; an empty month previews an empty report.
void RunFuel(const std::string& caption, const std::string& path, bool fixed) {
    // The settings are read and checked before the user is asked for anything, so an incomplete
    // record stops the run at once. With fixed accounts they stay empty and are not used.
    FuelSettings settings;
    if (!fixed) {
        settings = ReadFuelSettings();
        if (settings.Sm.empty() || settings.OwnF.empty() || settings.BGF.empty() ||
            settings.NOBG.empty()) {
            FuelSay(kFuelSettingsMissing);
            return;
        }
    }
    AssetReportRun run(caption);
    const auto& session = common::CurrentSession();
    int year = session.WorkYear, month = session.WorkMonth;
    // The steps run in this order and stop at the first one refused, which ends the run without a
    // message. Year and month start from the session's working period.
    if (!run.Year(year) || !run.Month(month) || !run.Confirm())
        return;
    // The fixed parameters are the base of both runs. In the run with settings, the accounts of
    // the record then replace both account lists, and its three code lists replace the fixed ones
    // below.
    FuelReportParams p = FixedFuelReportParams(year, month);
    if (!fixed)
        p.Accounts = p.WriteOffAccounts = SplitCodeList(settings.Sm);
    std::string own = Joined(p.Own), bg = Joined(p.Bg), abroad = Joined(p.Abroad);
    if (!fixed) {
        own = settings.OwnF;
        bg = settings.BGF;
        abroad = settings.NOBG;
        // Progress is shown only in the run with settings, so the closing calls after the load sit
        // under the same condition.
        ui::ShowProgress("Подготовка на данните ...", 6);
        ui::StepProgress(6, 1);
    }
    auto layout = ui::MakeForm<AssetReportLayout>(FuelLayoutDesc(path));
    // The layout has to exist before the load because the rows are put into it. The callback only
    // passes the parameters on to the server, which fills the stream and its size.
    LoadAssetRows(*layout, [&](auto& stream, auto& size, auto&) {
        common::ConnectedServer().FuelReportRows(year, month, Joined(p.Accounts),
                                                 Joined(p.WriteOffAccounts), own, bg, abroad,
                                                 stream, size);
        return true;
    });
    if (!fixed) {
        ui::StepProgress(6, 6);
        ui::CloseProgress();
    }
    // Fills the title label that FuelLayoutDesc declared with an empty text; the names must agree.
    // June 2024 reads "За 6 месец   2024 г.".
    layout->Label("PeriodL").SetCaption("За " + std::to_string(month) + " месец   " +
                                        std::to_string(year) + " г.");
    PreviewAssetReport(*layout, caption, "");
}

} // namespace

// A failed query and a missing record both give four empty texts, which RunFuel reports as missing
// settings. The fuel write-off window takes its expense codes from here too.
FuelSettings ReadFuelSettings() {
    std::string res;
    if (!common::ServerSqlFields("SELECT Sm, OwnF, BGF, NOBG FROM DBSys.SprGorivoNastr WHERE "
                                 "Nastr = :n",
                                 {{"n", data::Value(kFuelSettingsKey)}}, "Sm,OwnF,BGF,NOBG", res) ||
        res.empty())
        return {};
    // The fields arrive in one text separated by zero characters, in the order of the SELECT,
    // which is also the order of the members of FuelSettings. A part that is absent becomes an
    // empty text.
    const auto parts = core::Split(res, '\0');
    auto part = [&](std::size_t i) {
        return i < parts.size() ? core::Trim(parts[i]) : std::string();
    };
    return {part(0), part(1), part(2), part(3)};
}

TSprGorivoNastr::TSprGorivoNastr(ui::Component* owner) : ui::Form(owner, "SprGorivoNastr") {
    SetCaption("Настройки за горивата");
    SaveBtn.SetCaption("Запис");
    ExitBtn.SetCaption("Изход");
    ui::RowLayout rows(*this);
    rows.Place(lbSm, " Сметки за гориво ", Sm, 30, 0);
    rows.Place(lbOwnF, "Собствено гориво", OwnF, 30, 1);
    rows.Place(lbBGF, "Чужда б-станция в BG", BGF, 30, 2);
    rows.Place(lbNOBG, "Б-станция извън BG", NOBG, 30, 3);
    rows.PlaceButtons({&SaveBtn, &ExitBtn}, 5);
    SetBounds(0, 0, rows.Width(), rows.Height());
    for (ui::Edit* e : {&Sm, &OwnF, &BGF, &NOBG})
        e->SetMaxLength(50);
    // The table stays open for the life of the window, because SaveBtnClick writes through it.
    // With no record yet, the fields start empty.
    table_.SetTable("DBSys", "SprGorivoNastr");
    table_.Open();
    if (table_.Locate("Nastr", {data::Value(kFuelSettingsKey)})) {
        Sm.SetText(table_.FieldByName("Sm").AsString());
        OwnF.SetText(table_.FieldByName("OwnF").AsString());
        BGF.SetText(table_.FieldByName("BGF").AsString());
        NOBG.SetText(table_.FieldByName("NOBG").AsString());
    }
    // The window closes with mrOk only after a successful save; after a refusal it stays open with
    // the typed texts.
    SaveBtn.OnClick = [this](ui::Component&) {
        if (SaveBtnClick())
            SetModalResult(ui::mrOk);
    };
    ExitBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
}

// Everything is checked before the table is touched: first the form of all four lists, then each
// account against the chart. A refusal therefore leaves the stored record as it was.
bool TSprGorivoNastr::SaveBtnClick() {
    std::vector<std::string> accounts;
    // The three code lists are split only to let SplitCodeList throw on a bad one; their results
    // are not kept. The accounts are kept for the check that follows.
    try {
        accounts = SplitCodeList(Sm.Text());
        for (ui::Edit* e : {&OwnF, &BGF, &NOBG})
            SplitCodeList(e->Text());
    } catch (const std::exception& e) {
        FuelSay(e.what());
        return false;
    }
    // An account counts as unknown when the query fails or when its name is empty. The first such
    // account is named and the focus returns to the list.
    for (const auto& a : accounts) {
        std::string name;
        if (!common::ServerSqlFields("SELECT Ms_Text FROM DBPelva.Ms WHERE Ms_id = :a",
                                     {{"a", data::Value(a)}}, "Ms_Text", name) ||
            name.empty()) {
            FuelSay("Няма такава сметка: " + a);
            SetActiveControl(&Sm);
            return false;
        }
    }
    try {
        // The record is looked up again at each save: found, it is edited; otherwise a new one is
        // added, so repeated saves keep to a single record.
        if (table_.Locate("Nastr", {data::Value(kFuelSettingsKey)}))
            table_.Edit();
        else
            table_.Append();
        table_.FieldByName("Nastr").SetAsString(kFuelSettingsKey);
        table_.FieldByName("Sm").SetAsString(core::Trim(Sm.Text()));
        table_.FieldByName("OwnF").SetAsString(core::Trim(OwnF.Text()));
        table_.FieldByName("BGF").SetAsString(core::Trim(BGF.Text()));
        table_.FieldByName("NOBG").SetAsString(core::Trim(NOBG.Text()));
        table_.Post();
    } catch (const std::exception& e) {
        // Cancel drops the unfinished edit, so the table is ready for another attempt.
        table_.Cancel();
        FuelSay(e.what());
        return false;
    }
    return true;
}

// Passes false for fixed, so accounts and codes come from the settings record.
void RunFuelReport(const std::string& Caption) {
    RunFuel(Caption, "(3-312-694) Справка за горивото", false);
}

// Passes true for fixed, so this run needs no settings record and shows no progress window.
void RunFuelReportFixedAccounts(const std::string& Caption) {
    RunFuel(Caption, "(3-312-695) Налично гориво", true);
}

// Ties the window and both runs to the names by which features are called. The first argument of a
// call becomes the caption of the run.
void RegisterFuelFeatures() {
    features::RegisterFeatureWindow<TSprGorivoNastr>("TSprGorivoNastr");
    features::RegisterFeatureProcedure("RunFuelReport", [](features::FeatureCall& call) {
        RunFuelReport(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("RunFuelReportFixedAccounts",
                                       [](features::FeatureCall& call) {
                                           RunFuelReportFixedAccounts(features::TextArg(call, 0));
                                       });
}

} // namespace assets
