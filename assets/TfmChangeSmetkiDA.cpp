// The group transfer window: its grid of new accounts per group, the collection of the groups'
// assets and the generation of their records.
#include "assets/TfmChangeSmetkiDA.h"

#include <memory>
#include <string>

#include "assets/AssetGroupTransferEntries.h"
#include "assets/AssetWrites.h"
#include "assets/posting/AssetGroupTransfer.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/reports/closing/TfmChangeSmetki.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

// Keeps the new accounts of each asset group and produces the transfer records of those groups'
// assets for one month. A row posted in the upper grid passes CheckAccounts before the post and
// SaveGroups after it; loading_ holds both off while stored rows are read in. Collecting fills
// DADanni for the chosen period and enables generation, which works from those collected rows.
// Collecting, generating and reporting each start with ReadPeriod and stop if it refuses the
// fields.
constexpr const char* kChangeCaption = "PELVA '98";

void ChangeError(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kChangeCaption, {ui::mbOK});
}

// A failed query gives the same answer as an account that is not in the chart, so CheckAccounts
// clears the cell in both cases.
bool ChartHas(const std::string& account) {
    std::string res;
    return common::ServerSqlFields("SELECT Ms_Text FROM DBPelva.MS WHERE Ms_Id = :a",
                                   {{"a", data::Value(account)}}, "Ms_Text", res) &&
           !res.empty();
}

// Null, empty and blank cells all come out as empty text, which CheckAccounts accepts as no
// account given.
std::string GroupText(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : core::Trim(f.AsString());
}

} // namespace

TfmChangeSmetkiDA::TfmChangeSmetkiDA(ui::Component* owner) : ui::Form(owner, "fmChangeSmetkiDA") {
    SetCaption("Смяна на сметките на ДА");
    smChangeDA.Name = "smChangeDA";
    smChangeDA.AddFieldDef("GR", data::FieldType::String, 10);
    for (const char* f : {"BalSm", "AmSm", "RezSm"})
        smChangeDA.AddFieldDef(f, data::FieldType::String, 6);
    smChangeDA.CreateDataSet();
    // The check runs before the post, while the row can still be changed, so a cell it clears is
    // posted empty.
    smChangeDA.BeforePost = [this](data::DataSet&) { CheckAccounts(); };
    smChangeDA.AfterPost = [this](data::DataSet&) {
        if (!loading_)
            SaveGroups();
    };
    // A deletion shares the save handler, so removing a group also sends the remaining table to be
    // saved.
    smChangeDA.AfterDelete = smChangeDA.AfterPost;
    DBGrid1.SetDataSet(&smChangeDA);
    DBGrid1.SetColumns({{"GR", "Група ДА", 90},
                        {"BalSm", "Бал. см-ка", 80},
                        {"AmSm", "Ам. см-ка", 80},
                        {"RezSm", "Преоц. см.", 80}});
    DADanni.Name = "DADanni";
    const std::string& amount = common::CurrentSession().AmountMask;
    DBGrid2.SetColumns(
        {{"INV_N", "Инв. №", 110},
         {"BalStoin", "Първ. ст-т", 100, true, false, {}, false, amount, ui::TextAlignment::Right},
         {"Amort", "Амортиз.", 100, true, false, {}, false, amount, ui::TextAlignment::Right},
         {"Rezerv", "Преоц. рез.", 100, true, false, {}, false, amount, ui::TextAlignment::Right}});
    RedCB.SetCaption("Червени статии");
    CollectBtn.SetCaption("Събиране на данни");
    GenerateBtn.SetCaption("Генериране на счетоводни статии");
    GenerateBtn.SetEnabled(false);
    ReportBtn.SetCaption("Справка");
    ExitBtn.SetCaption("Изход");

    ui::RowLayout rows(*this);
    const int groupRows = rows.RowsFor(150), assetRows = rows.RowsFor(200);
    rows.PlaceFree({{&DBGrid1, 50}}, 0, 0, groupRows);
    rows.PlaceFree({{&DBGrid2, 70}}, groupRows, 0, assetRows);
    // Each block starts at the sum of the rows above it: if the grids took 6 and 8 rows, the
    // second would start at row 6 and the period line at row 14.
    const int period = groupRows + assetRows;
    Label2.SetCaption("Месец");
    rows.Place(Label1, "Година", {{&GodinaE, 6}, {&Label2, 0}, {&MesecE, 4}, {&RedCB, 0}}, period);
    rows.PlaceFree({{&ProgressBar1, 70}}, period + 1);
    rows.PlaceFree({{&CollectBtn}, {&GenerateBtn}, {&ReportBtn}}, period + 2);
    rows.PlaceButtons({&ExitBtn}, period + 2);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { FormShow(); };
    // Free disposes of the window once it closes, so FormClose has to post the open row and store
    // the tick before that.
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        FormClose();
        action = ui::CloseAction::Free;
    };
    CollectBtn.OnClick = [this](ui::Component&) { CollectBtnClick(); };
    GenerateBtn.OnClick = [this](ui::Component&) { GenerateBtnClick(); };
    ReportBtn.OnClick = [this](ui::Component&) { ReportBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { Close(); };
}

TfmChangeSmetkiDA::~TfmChangeSmetkiDA() {
    // The handlers capture this and the grids point at member tables, so both links are cut before
    // the members are destroyed.
    smChangeDA.BeforePost = nullptr;
    smChangeDA.AfterPost = nullptr;
    smChangeDA.AfterDelete = nullptr;
    DBGrid1.SetDataSet(nullptr);
    DBGrid2.SetDataSet(nullptr);
}

void TfmChangeSmetkiDA::FormShow() {
    const common::ClientSession& s = common::CurrentSession();
    // A zero year or month in the session leaves its field empty, and ReadPeriod then asks for it
    // to be filled.
    GodinaE.SetText(s.WorkYear ? std::to_string(s.WorkYear) : std::string());
    MesecE.SetText(s.WorkMonth ? std::to_string(s.WorkMonth) : std::string());
    // Reads back what FormClose stored under the same four numbers; anything other than "1" leaves
    // the box unticked.
    RedCB.SetChecked(core::Trim(common::GetNastrLocal(2, 810, 998, 1)) == "1");
    LoadGroups();
}

void TfmChangeSmetkiDA::FormClose() {
    // A row still being edited is posted, so closing the window does not lose it; the post goes
    // through the account check and the save.
    if (smChangeDA.State() != data::DataSetState::Browse)
        DBGrid1.PostRow();
    common::SetNastrLocalTable(2, 810, 998, 1, RedCB.Checked() ? "1" : "0");
}

void TfmChangeSmetkiDA::LoadGroups() {
    std::unique_ptr<data::MemTable> stored;
    // Without the flag each appended row would be looked up in the chart, and the half-filled
    // table would be saved over the stored one.
    loading_ = true;
    smChangeDA.EmptyDataSet();
    if (common::ServerSqlTable("SELECT GR, BalSm, AmSm, RezSm FROM DBKont.smChangeDA ORDER BY GR",
                               {}, 1, stored) &&
        stored) {
        // AppendRecord takes the values by position, so their order must match the field
        // definitions in the constructor: GR, BalSm, AmSm, RezSm.
        for (stored->First(); !stored->Eof(); stored->Next())
            smChangeDA.AppendRecord({data::Value(GroupText(*stored, "GR")),
                                     data::Value(GroupText(*stored, "BalSm")),
                                     data::Value(GroupText(*stored, "AmSm")),
                                     data::Value(GroupText(*stored, "RezSm"))});
    }
    loading_ = false;
    smChangeDA.First();
}

// An account the chart lacks is named and its cell cleared.
void TfmChangeSmetkiDA::CheckAccounts() {
    if (loading_)
        return;
    for (const char* f : {"BalSm", "AmSm", "RezSm"}) {
        const std::string account = GroupText(smChangeDA, f);
        if (account.empty() || ChartHas(account))
            continue;
        ChangeError("Няма такава сметка!");
        // Clearing the cell does not stop the post: the row is kept with its other accounts, and
        // the loop goes on to check the rest.
        smChangeDA.FieldByName(f).SetAsString("");
    }
}

void TfmChangeSmetkiDA::SaveGroups() {
    std::string why;
    // The whole table is handed over after each change, not the changed row alone. On failure the
    // grid keeps the edit and only the message tells of it.
    if (!SaveGroupNewAccounts(smChangeDA, why))
        ChangeError(why.empty() ? "Възникна грешка при  обработване на данните!" : why);
}

// year and month are set only when both fields pass, so the caller's values stay unchanged on
// false. One message is shown at a time: 2024 with month 13 passes the year test and stops at the
// month.
bool TfmChangeSmetkiDA::ReadPeriod(int& year, int& month) {
    if (core::Trim(GodinaE.Text()).empty() || core::Trim(MesecE.Text()).empty()) {
        ChangeError("Има непопълнени полета!");
        return false;
    }
    const auto y = core::TryStrToInt(core::Trim(GodinaE.Text()));
    const auto m = core::TryStrToInt(core::Trim(MesecE.Text()));
    // The test for a missing number must come first, since the comparisons after it dereference
    // the optional.
    if (!y || *y < 1900 || *y > 9999) {
        ChangeError("Попълнете полето с валидна година!");
        return false;
    }
    if (!m || *m < 1 || *m > 12) {
        ChangeError("Попълнете полето с валиден месец!");
        return false;
    }
    year = *y;
    month = *m;
    return true;
}

void TfmChangeSmetkiDA::CollectBtnClick() {
    int year = 0, month = 0;
    if (!ReadPeriod(year, month))
        return;
    // LoadGroupTransferRows is not given the grid, so an account still being typed must be posted,
    // and thereby saved, first. A refused post stops the collection.
    if (smChangeDA.State() != data::DataSetState::Browse && !DBGrid1.PostRow())
        return;
    ProgressBar1.SetRange(0, 2);
    ProgressBar1.SetPosition(1);
    std::unique_ptr<data::MemTable> rows;
    std::string why;
    const bool loaded = LoadGroupTransferRows(year, month, rows, why);
    ProgressBar1.SetPosition(2);
    // The grid is detached while the table is closed and loses its field definitions, because the
    // copy brings its own structure. It is attached again below even after a failed load, and then
    // shows no rows of the previous collection.
    DBGrid2.SetDataSet(nullptr);
    DADanni.Close();
    DADanni.FieldDefs().clear();
    if (loaded && rows) {
        DADanni.CopyDataSet(*rows, true);
        DADanni.First();
    }
    DBGrid2.SetDataSet(&DADanni);
    // After a failed load the table stays closed, so Active is tested before IsEmpty; an empty
    // result also keeps generation off.
    GenerateBtn.SetEnabled(loaded && DADanni.Active() && !DADanni.IsEmpty());
    if (!loaded)
        ChangeError(why.empty() ? "Възникна грешка при  обработване на данните!" : why);
}

void TfmChangeSmetkiDA::GenerateBtnClick() {
    int year = 0, month = 0;
    if (!ReadPeriod(year, month))
        return;
    ProgressBar1.SetRange(0, 1);
    ProgressBar1.SetPosition(0);
    // The records are built from the rows collected into DADanni, the ones the lower grid shows,
    // and the red-entry choice is taken as it stands at the click.
    GenerateGroupTransferEntries(year, month, ReadGroupTransferRows(DADanni), RedCB.Checked());
    ProgressBar1.SetPosition(1);
}

void TfmChangeSmetkiDA::ReportBtnClick() {
    int year = 0, month = 0;
    if (!ReadPeriod(year, month))
        return;
    ledger::ShowMonthlyPostingPrint(year, month, kGroupTransferKind);
}

} // namespace assets
