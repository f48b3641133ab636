// The change of a tax group's depreciation rates.
#include "assets/TfmAmortChange_Gr.h"

#include <cmath>
#include <memory>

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
#include "platform/ui/TProgressForm.h"

namespace assets {

namespace {

// Applies one new yearly rate to the assets of a tax group from the chosen year on. LoadGroup
// copies the group's rows into AmortChange_Gr, and Recalculate derives the displayed rate and
// remainder from each row's plan. Leaving the rate field rewrites Srok and Danni in that table
// only, and the save button sends the plans to the server in one call. The table is the only
// holder of the pending change, so loading a group again discards what was not saved. Assets on
// the declining balance method are listed but neither changed nor sent.
constexpr const char* kGroupAssets =
    "SELECT Ma.*, Am.Srok, Am.Danni, Am.Metod FROM DBKart.DA_Main Ma JOIN DBKart.DA_Amortiz Am "
    "ON Am.INV_N = Ma.INV_N WHERE Ma.DanNormaID = :g ORDER BY Ma.INV_N";

// A null method counts as not declining. Display, recalculation and saving share this test, so an
// asset left out of one is left out of the others.
bool Declining(data::DataSet& ds) {
    const data::Field& m = ds.FieldByName("Metod");
    return !m.IsNull() && m.AsInteger() == kDecliningBalanceMethod;
}

} // namespace

TfmAmortChange_Gr::TfmAmortChange_Gr(ui::Component* owner) : ui::Form(owner, "fmAmortChange_Gr") {
    SetKeyPreview(true);
    lbGroup.SetCaption("Група");
    DBGrid1.SetReadOnly(true);
    btnSave.SetCaption("Запис");
    btnSave.SetEnabled(false);
    btnExit.SetCaption("Изход");
    // The year and group on the first row, the group's assets under them, the new rate below.
    ui::RowLayout rows(*this);
    rows.Place(lbYear, "Година", {{&seYear, 6}, {&lbGroup}, {&edGroup, 6}, {&GroupName, 50}}, 0);
    rows.PlaceFree({{&DBGrid1, 100}}, 1, 0, 16);
    rows.Place(lbNewRate, "Нов годишен процент", edNewRate, 10, 17);
    rows.PlaceButtons({&btnSave, &btnExit}, 18);
    SetBounds(0, 0, rows.Width(), rows.Height());
    btnExit.SetCancel(true);

    // Danni and Metod have no grid column but must be kept, since the plan is rebuilt from Danni
    // and Declining reads Metod. Proc, Ost_Pr and Ost_God do not come from the server; Recalculate
    // fills them. Danni is declared with 240 characters, which bounds the text of a joined plan.
    AmortChange_Gr.AddFieldDef("INV_N", data::FieldType::String, 15);
    AmortChange_Gr.AddFieldDef("Ime", data::FieldType::String, 80);
    AmortChange_Gr.AddFieldDef("PStoin", data::FieldType::Float);
    AmortChange_Gr.AddFieldDef("Godina_PV", data::FieldType::Integer);
    AmortChange_Gr.AddFieldDef("Proc", data::FieldType::String, 20);
    AmortChange_Gr.AddFieldDef("Ost_Pr", data::FieldType::Float);
    AmortChange_Gr.AddFieldDef("Ost_God", data::FieldType::Integer);
    AmortChange_Gr.AddFieldDef("Srok", data::FieldType::Float);
    AmortChange_Gr.AddFieldDef("Danni", data::FieldType::String, 240);
    AmortChange_Gr.AddFieldDef("Metod", data::FieldType::Integer);
    AmortChange_Gr.CreateDataSet();
    DBGrid1.SetDataSet(&AmortChange_Gr);
    DBGrid1.SetColumns({{"INV_N", "Инв. No", 80},
                        {"Ime", "Име", 200},
                        {"PStoin", "Сума", 80},
                        {"Godina_PV", "Год. придоб.", 70},
                        {"Proc", "Процент в год.", 80},
                        {"Ost_Pr", "Остатък %", 70},
                        {"Ost_God", "Остатък год.", 70},
                        {"Srok", "Срок", 50}});

    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_ESCAPE) {
            key = 0;
            Close();
        }
    };
    // The group's name and percentage are looked up by year and the remainders are counted from
    // it, so a new year loads the group again.
    seYear.OnChange = [this](ui::Component&) { LoadGroup(); };
    edGroup.OnExit = [this](ui::Component&) { LoadGroup(); };
    edGroup.OnDblClick = [this](ui::Component&) { edGroupDblClick(); };
    edGroup.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            edGroupDblClick();
        }
    };
    edNewRate.OnExit = [this](ui::Component&) { edNewRateExit(); };
    btnSave.OnClick = [this](ui::Component&) { btnSaveClick(); };
    btnExit.OnClick = [this](ui::Component&) { Close(); };
}

TfmAmortChange_Gr::~TfmAmortChange_Gr() {
    // Members are destroyed in reverse order of declaration, so AmortChange_Gr goes before
    // DBGrid1; without this line the grid would still point at a destroyed table.
    DBGrid1.SetDataSet(nullptr);
}

void TfmAmortChange_Gr::FormCreate() {
    // Should setting the text fire OnChange, LoadGroup returns early, because no group is entered
    // yet.
    seYear.SetText(std::to_string(common::CurrentSession().WorkYear));
}

// Text that is not a whole number gives 0: " 2024 " reads as 2024, an empty field as 0.
int TfmAmortChange_Gr::WorkYear() const {
    return core::TryStrToInt(core::Trim(seYear.Text())).value_or(0);
}

void TfmAmortChange_Gr::edGroupDblClick() {
    const std::string chosen =
        PickFromRows({"SELECT Grupa, Ime FROM DBKart.DA_DanGrupi WHERE Godina = :y ORDER BY Grupa",
                      {{"y", data::Value(WorkYear())}},
                      "Grupa",
                      "Ime",
                      "Групи",
                      "",
                      500,
                      350,
                      1,
                      711,
                      737},
                     edGroup.Text());
    if (chosen.empty())
        return;
    edGroup.SetText(chosen);
    // The field loads its group on exit, and setting the text is not an exit, so the load is
    // started here.
    LoadGroup();
}

void TfmAmortChange_Gr::LoadGroup() {
    GroupName.SetCaption("");
    // A group left empty keeps the rows shown; "Запис" then asks for a group.
    if (core::Trim(edGroup.Text()).empty())
        return;
    // Rows go before the new group is checked, so a wrong number cannot leave another group's
    // assets on screen. Saving stays off until a rate has been applied to the rows loaded below.
    AmortChange_Gr.EmptyDataSet();
    btnSave.SetEnabled(false);
    const auto group = core::TryStrToInt(core::Trim(edGroup.Text()));
    if (!group) {
        edGroup.SetText("");
        return;
    }
    std::string res;
    if (!common::ServerSqlFields("SELECT Ime, Procent FROM DBKart.DA_DanGrupi WHERE Godina = :y "
                                 "AND Grupa = :g",
                                 {{"y", data::Value(WorkYear())}, {"g", data::Value(*group)}},
                                 "Ime,Procent", res) ||
        res.empty()) {
        edGroup.SetText("");
        return;
    }
    // The fields arrive in one string separated by a zero character, in the order asked for. A
    // percentage that is missing or unreadable counts as 0. Rounding affects the caption only: 30
    // shows as "30%", 12.5 as "13%".
    const auto parts = core::Split(res, '\0');
    const double rate =
        parts.size() > 1 ? core::TryStrToFloat(parts[1], core::FormatSettings{}).value_or(0) : 0;
    GroupName.SetCaption(parts[0] + " - " + std::to_string(std::lround(rate)) + "%");
    std::unique_ptr<data::MemTable> rows;
    // The assets are chosen by group alone; the year plays no part in this query. Its inner join
    // leaves out assets that have no DA_Amortiz row, unlike the single-asset window. On failure
    // the group's name stays above an empty grid.
    if (!common::ServerSqlTable(kGroupAssets, {{"g", data::Value(*group)}}, 1, rows) || !rows)
        return;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        AmortChange_Gr.Append();
        for (const char* f : {"INV_N", "Ime", "PStoin", "Godina_PV", "Srok", "Danni", "Metod"})
            AmortChange_Gr.FieldByName(f).SetValue(rows->FieldByName(f).AsValue());
        AmortChange_Gr.Post();
    }
    Recalculate();
}

// Walks the whole table and ends on the first row, so it must not be called from inside another
// loop over the table.
void TfmAmortChange_Gr::Recalculate() {
    const int year = WorkYear();
    const core::FormatSettings dot;
    for (AmortChange_Gr.First(); !AmortChange_Gr.Eof(); AmortChange_Gr.Next()) {
        AmortChange_Gr.Edit();
        // Cleared first, so that a declining balance asset, or one without Godina_PV or a readable
        // plan, shows blanks instead of figures from an earlier pass.
        AmortChange_Gr.FieldByName("Proc").Clear();
        AmortChange_Gr.FieldByName("Ost_Pr").Clear();
        AmortChange_Gr.FieldByName("Ost_God").Clear();
        const std::string inv = AmortChange_Gr.FieldByName("INV_N").AsString();
        const data::Field& pv = AmortChange_Gr.FieldByName("Godina_PV");
        std::vector<double> lines;
        // An unreadable plan only blanks its row here, without a message, so one bad asset does
        // not interrupt the listing of the group.
        try {
            lines = AssetRateLines(inv, AmortChange_Gr.FieldByName("Danni").AsString());
        } catch (const core::Error&) {
            lines.clear();
        }
        if (!Declining(AmortChange_Gr) && !pv.IsNull() && !lines.empty()) {
            const double srok = AmortChange_Gr.FieldByName("Srok").AsFloat();
            const auto r = RateYears(lines, srok, pv.AsInteger(), year);
            AmortChange_Gr.FieldByName("Proc").SetAsString(
                core::FloatToStr(RateOfYear(lines, pv.AsInteger(), year), dot));
            AmortChange_Gr.FieldByName("Ost_Pr").SetAsFloat(r.Remaining);
            AmortChange_Gr.FieldByName("Ost_God").SetAsInteger(r.RemainingYears);
        }
        AmortChange_Gr.Post();
    }
    AmortChange_Gr.First();
}

void TfmAmortChange_Gr::edNewRateExit() {
    if (core::Trim(edNewRate.Text()).empty() || AmortChange_Gr.IsEmpty())
        return;
    // The rate is checked once, before any row is touched, so a bad entry changes nothing.
    const auto rate = ReadNewRate(edNewRate.Text());
    if (!rate) {
        ui::ShowPlainMessage(kBadRate);
        edNewRate.SetText("");
        return;
    }
    const int year = WorkYear();
    const int total = AmortChange_Gr.RecordCount();
    bool declining = false;
    ui::ShowProgress("Компресиране на данните!", total);
    int count = 0;
    for (AmortChange_Gr.First(); !AmortChange_Gr.Eof(); AmortChange_Gr.Next()) {
        // Counted before the skips below, so the progress reaches the total even when some assets
        // are passed over.
        ui::StepProgress(total, ++count);
        const data::Field& pv = AmortChange_Gr.FieldByName("Godina_PV");
        if (Declining(AmortChange_Gr)) {
            // Only noted here; one message follows after the loop, however many such assets the
            // group has.
            declining = true;
            continue;
        }
        std::vector<double> lines;
        try {
            lines = AssetRateLines(AmortChange_Gr.FieldByName("INV_N").AsString(),
                                   AmortChange_Gr.FieldByName("Danni").AsString());
        } catch (const core::Error&) {
            continue;
        }
        if (pv.IsNull() || lines.empty())
            continue;
        int years = 0;
        // The rate is common, but each asset brings its own plan, useful life and year of service,
        // so the new plans can differ in length.
        lines = ApplyNewRate(lines, AmortChange_Gr.FieldByName("Srok").AsFloat(), pv.AsInteger(),
                             year, *rate, years);
        AmortChange_Gr.Edit();
        // Srok is set to the number of yearly lines so that it agrees with Danni: a plan that now
        // has 7 lines gets Srok 7.
        AmortChange_Gr.FieldByName("Srok").SetAsFloat(static_cast<double>(lines.size()));
        AmortChange_Gr.FieldByName("Danni").SetAsString(JoinAssetRateLines(lines));
        AmortChange_Gr.Post();
    }
    ui::CloseProgress();
    // The grid columns still hold the figures of the old plans, so they are derived again from the
    // new Danni.
    Recalculate();
    if (declining)
        ui::ShowPlainMessage(kDecliningBalanceRefusal);
    btnSave.SetEnabled(true);
}

void TfmAmortChange_Gr::btnSaveClick() {
    if (core::Trim(edGroup.Text()).empty()) {
        ui::ShowPlainMessage("Изберете група!");
        return;
    }
    // All plans are gathered before anything is written. One that cannot be read shows its message
    // and ends the save with nothing sent.
    std::vector<AssetRateRow> rows;
    for (AmortChange_Gr.First(); !AmortChange_Gr.Eof(); AmortChange_Gr.Next()) {
        if (Declining(AmortChange_Gr))
            continue;
        const std::string inv = AmortChange_Gr.FieldByName("INV_N").AsString();
        try {
            rows.push_back(
                {inv, AssetRateLines(inv, AmortChange_Gr.FieldByName("Danni").AsString())});
        } catch (const core::Error& e) {
            ui::ShowPlainMessage(e.what());
            return;
        }
    }
    std::string msg;
    // A failed write leaves the table and the button as they were, so the save can be repeated.
    if (!WriteAssetRates(rows, msg)) {
        ui::ShowPlainMessage(msg.empty() ? "Промяната не е записана" : msg);
        return;
    }
    btnSave.SetEnabled(false);
}

} // namespace assets
