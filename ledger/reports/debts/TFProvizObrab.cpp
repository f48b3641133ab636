// The provisioning run's window: the calculation through the server, the articles written as the
// month's one set of kind 1610, and the report of the monthly posting records.
#include "ledger/reports/debts/TFProvizObrab.h"

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentRegister.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "ledger/reports/debts/ProvisionArticles.h"
#include "ledger/reports/debts/TFSprNachProv.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

constexpr const char* kCaption = "PELVA '98";
// Used in two places: when the calculation answers -30, and when the articles are about to be
// built and the setting turns out empty.
constexpr const char* kNoAccount = "Няма настроена сметка -\"Провизии на вземанията\"! (Настройки: "
                                   "6/67/700 Настройка на провизиите)";
// The replacement question and the write both take this constant. They must name the same kind, or
// the user would be asked about one set while another was replaced.
constexpr const char* kKind = "1610";

void Say(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, kCaption, {ui::mbOK});
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// Trimming makes padded codes comparable: "411 " and "411" give the same key, on which the account
// comparisons and the maps below depend.
std::string Str(data::DataSet& ds, const char* field) {
    return core::Trim(ds.FieldByName(field).AsString());
}

// A list read through the server into table (empty, without fields, when it cannot be read).
void LoadList(const std::string& sql, data::MemTable& table) {
    std::unique_ptr<data::MemTable> rows;
    // The old content goes before the query runs, so a failed read cannot leave earlier rows
    // behind. The table then stays closed, which is what the Active() tests in the other methods
    // look for.
    table.Close();
    table.FieldDefs().clear();
    if (!common::ServerSqlTable(sql, {}, 0, rows) || !rows)
        return;
    // The field definitions are copied first, since the values below are matched to fields by
    // position alone.
    table.FieldDefs() = rows->FieldDefs();
    table.CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        std::vector<data::Value> values;
        for (int i = 0; i < rows->FieldCount(); ++i)
            values.push_back(rows->Fields(i).AsValue());
        table.AppendRecord(values);
    }
    // Puts the cursor back on the first row after the appending.
    table.First();
}

} // namespace

// Lays out the window and ties the buttons to their methods. The year and month are not known yet,
// because the caller sets them after construction, so whatever needs them waits for FormShow.
TFProvizObrab::TFProvizObrab(ui::Component* owner) : ui::Form(owner, "FProvizObrab") {
    SetCaption("Провизиране на вземания");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 960, 560);
    LGod.SetBounds(8, 8, 120, 17);
    LMes.SetBounds(140, 8, 120, 17);
    DBGrid1.SetBounds(4, 32, 944, 400);
    DBGrid1.SetReadOnly(true);
    const std::pair<ui::Button*, const char*> buttons[] = {
        {&BtnCalc, "Изчисляване"},
        {&BtnGenStatii, "Генериране на статиите"},
        {&BtnSpraw, "Печат"},
        {&BtnSprStatii, "Справка - статии"},
        {&BtnExit, "Изход"}};
    // The step of 188 is the button width of 180 plus a gap of 8. The five buttons start at 4,
    // 192, 380, 568 and 756, and the last ends at 936, inside the width of 960.
    int x = 4;
    for (const auto& [b, text] : buttons) {
        b->SetCaption(text);
        b->SetBounds(x, 440, 180, 28);
        x += 188;
    }
    // The first two wait for a successful calculation, the third for a successful write of the
    // articles.
    for (ui::Button* b : {&BtnGenStatii, &BtnSpraw, &BtnSprStatii})
        b->SetEnabled(false);
    LStatus.SetBounds(8, 480, 300, 17);
    Status.SetBounds(316, 480, 630, 17);
    LStatus.SetVisible(false);
    Status.SetVisible(false);
    BtnCalc.OnClick = [this](ui::Component&) { BtnCalcClick(); };
    BtnGenStatii.OnClick = [this](ui::Component&) { BtnGenStatiiClick(); };
    BtnSpraw.OnClick = [this](ui::Component&) { BtnSprawClick(); };
    BtnSprStatii.OnClick = [this](ui::Component&) { BtnSprStatiiClick(); };
    BtnExit.OnClick = [this](ui::Component&) { Close(); };
    BtnExit.SetCancel(true);
    OnShow = [this](ui::Component&) { FormShow(); };
    FormCreate();
}

TFProvizObrab::~TFProvizObrab() {
    // Unbinds the grid while TapCDS still exists, so it is not left pointing at a destroyed table.
    DBGrid1.SetDataSet(nullptr);
}

void TFProvizObrab::FormCreate() {
    // Read once when the window is created and later handed to the article builder as
    // setup.Branches.
    PoKlonowe = common::IsBranchExprOn();
    const std::string amount = common::CurrentSession().AmountMask;
    // The names must match the fields of TapCDS. Razlika and Wid are not in the server's reply;
    // BtnCalcClick adds them.
    DBGrid1.SetColumns({{"NDost", "№ доставчик:", 80},
                        {"NDoc", "№ документ:", 80},
                        {"SrokPl", "Срок на плащане:", 90},
                        {"Zakasn", "Закъснение", 70},
                        {"Grupa", "Група:", 50},
                        {"OtGrupa", "От група:", 60},
                        {"Percent", "% провизия:", 70, true, false, {}, false, "0.000"},
                        {"PredhProv", "Предх. провизия:", 90, true, false, {}, false, amount},
                        {"Provizia", "Тек. провизия:", 90, true, false, {}, false, amount},
                        {"Razlika", "Разлика:", 90, true, false, {}, false, amount},
                        {"Wid", "Вид осчет.:", 60},
                        {"Suma", "Сума по док-та:", 90, true, false, {}, false, amount},
                        {"Plateno", "Платено:", 90, true, false, {}, false, amount},
                        {"Ostatak", "Остатък:", 90, true, false, {}, false, amount},
                        {"Smetka", "Сметка:", 60},
                        {"FDate", "Дата на док-та:", 90}});
}

// Reads the three settings tables when the window is shown. The calculation, the articles and the
// report then work from these copies, so a setting changed meanwhile takes effect only after the
// window is shown again.
void TFProvizObrab::FormShow() {
    LGod.SetCaption("Година: " + std::to_string(godina));
    LMes.SetCaption("Месец: " + std::to_string(mesec));
    LoadList("SELECT * FROM DBSys.Proviz_GRP ORDER BY Grupa", TGrupi);
    LoadList("SELECT * FROM DBSys.Proviz_3 ORDER BY Wid", TWidAp);
    LoadList("SELECT * FROM DBSys.Proviz_4 ORDER BY Smetka", TBSmWid);
}

void TFProvizObrab::StartProgress(const std::string& text, int max) {
    // With nothing to count the bar stays hidden, and StepProgress then only processes messages.
    if (max <= 0)
        return;
    LStatus.SetCaption(text);
    Status.SetRange(0, max);
    Status.SetPosition(0);
    LStatus.SetVisible(true);
    Status.SetVisible(true);
}

void TFProvizObrab::StepProgress() {
    // The position stops at the maximum, so surplus steps do no harm.
    if (Status.Visible() && Status.Position() < Status.Max())
        Status.SetPosition(Status.Position() + 1);
    ui::App().ProcessMessages();
}

void TFProvizObrab::EndProgress() {
    LStatus.SetVisible(false);
    Status.SetVisible(false);
}

// Asks the server for the provisions of the month and receives two streams: the document rows,
// which become TapCDS, and the account balances, which become TBSalda. The grid is unbound first
// because TapCDS is closed and given new fields below.
void TFProvizObrab::BtnCalcClick() {
    DBGrid1.SetDataSet(nullptr);
    std::unique_ptr<data::Stream> r, s;
    std::int64_t rSize = 0, rIdx = 0, sSize = 0, sIdx = 0;
    std::unique_ptr<data::MemTable> rows, list;
    int code = -1;
    try {
        code =
            common::ConnectedServer().CalcProvizii(godina, mesec, r, rSize, rIdx, s, sSize, sIdx);
        // A zero code counts as success only if both streams are present and both decode into
        // tables. Otherwise it becomes -1, so the copying below can rely on rows and list being
        // set.
        if (code == 0 &&
            (!r || !s || !data::StreamToClientDataSet(r, rows, rSize, rIdx, true) ||
             !data::StreamToClientDataSet(s, list, sSize, sIdx, true) || !rows || !list))
            code = -1;
    } catch (const ui::ScriptError&) {
        // Must come before the general handler: the first matching catch wins, and a script error
        // has to reach the caller instead of ending in a message box.
        throw;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
        code = -1;
    }
    // Both tables are closed whatever the code is. After a failure TapCDS is therefore inactive,
    // and the articles and the report refuse to run on the previous result.
    TapCDS.Close();
    TapCDS.FieldDefs().clear();
    TBSalda.Close();
    TBSalda.FieldDefs().clear();
    if (code == 0) {
        TapCDS.FieldDefs() = rows->FieldDefs();
        // The two extra fields stand at the end, so the loop must push its values in the same
        // order: the server's fields, then Razlika, then Wid.
        TapCDS.AddFieldDef("Razlika", data::FieldType::Float);
        TapCDS.AddFieldDef("Wid", data::FieldType::Integer);
        TapCDS.CreateDataSet();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            std::vector<data::Value> values;
            for (int i = 0; i < rows->FieldCount(); ++i)
                values.push_back(rows->Fields(i).AsValue());
            // Current provision less the previous one: 120 against 100 gives 20, and 100 against
            // 150 gives -50, a decrease.
            values.emplace_back(rows->FieldByName("Provizia").AsFloat() -
                                rows->FieldByName("PredhProv").AsFloat());
            const std::string account = Str(*rows, "Smetka");
            // An account that is empty or not among the configured ones gets a null Wid, but its
            // row is kept and shown.
            const bool known = TBSmWid.Active() && !account.empty() &&
                               TBSmWid.Locate("Smetka", {data::Value(account)});
            values.push_back(known ? TBSmWid.FieldByName("Wid").AsValue() : data::Value());
            TapCDS.AppendRecord(values);
        }
        TapCDS.SetIndexFieldNames("NDost;NDoc");
        TapCDS.First();
        TBSalda.FieldDefs() = list->FieldDefs();
        TBSalda.CreateDataSet();
        for (list->First(); !list->Eof(); list->Next()) {
            std::vector<data::Value> values;
            for (int i = 0; i < list->FieldCount(); ++i)
                values.push_back(list->Fields(i).AsValue());
            TBSalda.AppendRecord(values);
        }
        // Orders the balances by account and then by the two analytic levels.
        TBSalda.SetIndexFieldNames("Smetka;An1;An2");
        DBGrid1.SetDataSet(&TapCDS);
    } else if (code == -30) {
        Warn(kNoAccount);
    } else if (code == -20) {
        Warn("Няма настроени групи за този период!");
    } else if (code == -10 || code == -5) {
        Say("Не е намерена настройка за периода!");
    }
    ui::App().Beep();
    Say("Изчисляването завърши!");
    // Only a zero code opens the report and the articles. BtnSprStatii keeps its state, since it
    // depends on an earlier write and not on this calculation.
    BtnSpraw.SetEnabled(code == 0);
    BtnGenStatii.SetEnabled(code == 0);
}

// Gathers the settings into maps, copies the calculated rows, has BuildProvisionArticles turn them
// into posting records and writes those as the month's set. A refusal or a missing account ends it
// before anything is written.
void TFProvizObrab::BtnGenStatiiClick() {
    if (!TapCDS.Active())
        return;
    // The month's set is replaced in one write once the articles are ready.
    if (!documents::AskMonthPostingReplacement(godina, mesec, kKind))
        return;
    ProvisionArticleSetup setup;
    // The account is read afresh here, not taken from the calculation, so it may have been emptied
    // since.
    setup.Account = core::Trim(common::GetNastr(6, 67, 700, 0));
    if (setup.Account.empty()) {
        Warn(kNoAccount);
        return;
    }
    setup.Branches = PoKlonowe;
    setup.AmountMask = common::CurrentSession().AmountMask;
    // A table that could not be read leaves its map empty and does not stop the run. Where a key
    // repeats, the later row wins.
    if (TGrupi.Active())
        for (TGrupi.First(); !TGrupi.Eof(); TGrupi.Next())
            setup.GroupCodes[TGrupi.FieldByName("Grupa").AsInteger()] = Str(TGrupi, "AnNivo");
    if (TBSmWid.Active())
        for (TBSmWid.First(); !TBSmWid.Eof(); TBSmWid.Next())
            setup.AccountKinds[Str(TBSmWid, "Smetka")] = TBSmWid.FieldByName("Wid").AsInteger();
    if (TWidAp.Active())
        for (TWidAp.First(); !TWidAp.Eof(); TWidAp.Next()) {
            // Indexing creates the entry for this Wid if it is new, and the reference lets the
            // fields be filled in place.
            ProvisionPostingKind& k = setup.Kinds[TWidAp.FieldByName("Wid").AsInteger()];
            k.NSm = Str(TWidAp, "NSm");
            k.NMSm = Str(TWidAp, "NMSm");
            k.OtpSm = Str(TWidAp, "OtpSm");
            k.OtpMSm = Str(TWidAp, "OtpMSm");
            k.OtpSign = TWidAp.FieldByName("OtpSign").AsInteger();
            k.OtpSm1 = Str(TWidAp, "OtpSm1");
            k.OtpMSm1 = Str(TWidAp, "OtpMSm1");
            k.OtpSign1 = TWidAp.FieldByName("OtpSign1").AsInteger();
        }
    // Only the balances of the provisions account are taken, keyed by the pair An1 and An2. The
    // value holds DtM2 first and KtM2 second; the order matters because nothing else tells them
    // apart.
    if (TBSalda.Active())
        for (TBSalda.First(); !TBSalda.Eof(); TBSalda.Next())
            if (Str(TBSalda, "Smetka") == setup.Account)
                setup.Turnovers[{Str(TBSalda, "An1"), Str(TBSalda, "An2")}] = {
                    TBSalda.FieldByName("DtM2").AsFloat(), TBSalda.FieldByName("KtM2").AsFloat()};

    StartProgress("Генериране...", TapCDS.RecordCount());
    // Unbound so that the grid does not follow the cursor through the whole table.
    DBGrid1.SetDataSet(nullptr);
    std::vector<ProvisionRunRow> rows;
    // The rows come in the index order set by the calculation, supplier and then document.
    for (TapCDS.First(); !TapCDS.Eof(); TapCDS.Next()) {
        ProvisionRunRow r;
        r.NDost = Str(TapCDS, "NDost");
        r.NDoc = Str(TapCDS, "NDoc");
        r.Smetka = Str(TapCDS, "Smetka");
        r.Klon = Str(TapCDS, "Klon");
        r.Grupa = TapCDS.FieldByName("Grupa").AsInteger();
        r.OtGrupa = TapCDS.FieldByName("OtGrupa").AsInteger();
        r.PredhProv = TapCDS.FieldByName("PredhProv").AsFloat();
        r.Provizia = TapCDS.FieldByName("Provizia").AsFloat();
        rows.push_back(std::move(r));
        StepProgress();
    }
    const ProvisionArticles articles = BuildProvisionArticles(godina, mesec, rows, setup);
    // The grid is bound again before the messages and the write, so the window is usable whichever
    // way they end.
    TapCDS.First();
    DBGrid1.SetDataSet(&TapCDS);
    EndProgress();
    // The warnings are shown one by one and do not prevent the write that follows.
    for (const std::string& w : articles.Warnings)
        Say(w);
    std::string why;
    // On failure the reason in why is shown, or a general text if it is empty, and BtnSprStatii is
    // left as it was.
    if (!WriteMonthPosting(godina, mesec, kKind, articles.Records, why)) {
        ui::ShowMessageDialog(why.empty() ? std::string("Грешка при запис!") : why, ui::mtError,
                              kCaption, {ui::mbOK});
        return;
    }
    ui::App().Beep();
    // The closing message depends on the number of warnings: with three of them it ends in "3" and
    // appears as a warning.
    if (articles.Warnings.empty())
        Say("Генерирането на статиите завърши!");
    else
        Warn("Генерирането завърши с пропуснати редове: " +
             std::to_string(articles.Warnings.size()));
    BtnSprStatii.SetEnabled(true);
}

void TFProvizObrab::BtnSprawClick() {
    // A calculation may succeed without returning a row, which still enables the button, so
    // emptiness is tested here as well.
    if (!TapCDS.Active() || TapCDS.IsEmpty()) {
        Warn("Няма  данни");
        return;
    }
    // Month 3 of 2024 gives "3.2024г.", without a leading zero.
    const std::string period = std::to_string(mesec) + "." + std::to_string(godina) + "г.";
    std::map<int, std::string> groups;
    if (TGrupi.Active())
        for (TGrupi.First(); !TGrupi.Eof(); TGrupi.Next())
            groups[TGrupi.FieldByName("Grupa").AsInteger()] = Str(TGrupi, "Text_Text");
    auto layout = ui::MakeForm<TFSprNachProv>();
    // The layout is handed the same table the grid shows, so the current row is remembered and
    // restored if the bookmark is still valid.
    const data::DataSet::Bookmark mark = TapCDS.GetBookmark();
    DBGrid1.SetDataSet(nullptr);
    layout->SetRows(TapCDS, groups, "за " + period);
    if (TapCDS.BookmarkValid(mark))
        TapCDS.GotoBookmark(mark);
    DBGrid1.SetDataSet(&TapCDS);
    layout->PreviewCaption = "Изчисляване на провизии за " + period;
    layout->QuickRep1.Preview();
}

void TFProvizObrab::BtnSprStatiiClick() {
    // Looked up by name on the click, so this window needs no direct link to the report and can
    // say so when it is absent.
    const features::FeatureProcedure* report =
        features::FindFeatureProcedure("RunMonthlyPostingDataReport");
    // The pointer is tested before it is dereferenced; the second test catches a procedure that is
    // registered but empty.
    if (report == nullptr || !*report) {
        Warn("Справката за месечните данни все още не е изградена.");
        return;
    }
    features::FeatureCall call;
    call.Caption = "Месечни данни за осчетоводяване";
    call.Target = "RunMonthlyPostingDataReport";
    (*report)(call);
}

// Asks for the period, opens the window on it and returns when the window is closed.
void ShowReceivablesProvisioning(const std::string& caption) {
    const common::ClientSession& s = common::CurrentSession();
    // Year and month fall back to today separately: a work year of 2023 with no work month, opened
    // in August, proposes 2023 and 8.
    int year = s.WorkYear != 0 ? s.WorkYear : core::DecodeDate(core::Now()).year;
    int month = s.WorkMonth != 0 ? s.WorkMonth : core::DecodeDate(core::Now()).month;
    // If the year is not confirmed, the month is not asked for.
    if (!reporting::AskYear(year) || !reporting::AskMonth(month))
        return;
    // Keeps an impossible month away from DaysInMonth and the server call.
    if (month < 1 || month > 12)
        return;
    auto f = ui::MakeForm<TFProvizObrab>();
    // These must be set before ShowModal, because FormShow puts the year and month into the
    // labels.
    f->godina = year;
    f->mesec = month;
    // The last day of the month, for instance 29 for February 2024.
    f->den = core::DaysInMonth(year, month);
    // With an empty caption the title from the constructor stays.
    if (!caption.empty())
        f->SetCaption(caption);
    f->ShowModal();
}

// Makes the window reachable by name through the feature registry. It must have run before that
// name is looked up.
void RegisterReceivablesProvisioning() {
    features::RegisterFeatureProcedure("ShowReceivablesProvisioning", [](features::FeatureCall& c) {
        ShowReceivablesProvisioning(c.Caption);
    });
}

} // namespace ledger
