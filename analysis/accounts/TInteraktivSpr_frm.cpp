// The account turnover analysis window: period entry, the drill-down commands and Back over
// the history of level states, the level's rows from the server, its grid and its totals.
#include "analysis/accounts/TInteraktivSpr_frm.h"

#include <algorithm>

#include "analysis/accounts/AccountRowCommands.h"
#include "analysis/accounts/TurnoverGridLayout.h"
#include "analysis/accounts/TurnoverPrint.h"
#include "analysis/accounts/TurnoverTotals.h"
#include "analysis/accounts/posting/TurnoverSelection.h"
#include "analysis/accounts/shared/FieldCaptions.h"
#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

// The steps of the drill-down buttons, in the order of Drill; the account's step leaves the
// level to the ledger's flag.
const AccountStep kTurnoverSteps[kDrillCount] = {{"По дати", 2, kFlagDates},
                                                 {"По месеци", 14, 16},
                                                 {"по документи", 3, 0, ~0, true},
                                                 {"по НЕД", 5, 0, ~0, true},
                                                 {"счет. записи", 4},
                                                 {"Главна книга", 10, 2},
                                                 {"Хронологичен опис", 11, 8},
                                                 {"Ан. справка", 12, 4},
                                                 {"Ан. оборотна", 13},
                                                 {"Сметка", 1},
                                                 {"Група", 21, 32},
                                                 {"Раздел", 20}};

// Shown by Descend as a notice; the step still goes on, with SelSm left at the account of the
// current row.
constexpr const char* kNotAlike =
    "Избраните сметки не са настроени еднакво!!! Ще бъде показана само едната сметка";
// The most rows of a level kept for Back; a larger level is built again.
constexpr int kHeldRows = 100000;

// "601,602" gives "601"; a text without a comma, including an empty one or a pattern such as
// "60%", comes back whole.
std::string FirstAccount(const std::string& selSm) {
    const std::size_t comma = selSm.find(',');
    return comma == std::string::npos ? selSm : selSm.substr(0, comma);
}

} // namespace

// Builds the panels, colours the totals and binds the events, then leaves every drill-down button
// disabled. The first valid period calls RunPeriod, which shows level 1 and enables what that
// level allows.
TInteraktivSpr_frm::TInteraktivSpr_frm(ui::Component* owner)
    : AccountAnalysisWindow(owner, "TInteraktivSpr_frm", 3101) {
    SetCaption("Анализ на оборотите по сметки");
    BuildTopPanel();
    BuildTotalsPanel("Сума на маркираните", {{&PrintBtn}, {&XlsBtn}, {&SpeedButton2}});
    ui::Edit* const edits[] = {&Edit1, &Edit2, &Edit3, &Edit4,  &Edit5,  &Edit6,
                               &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
    for (std::size_t i = 0; i < 12; ++i) {
        // The twelve boxes form two groups of six. The third and fourth of each, Edit3, Edit4,
        // Edit9 and Edit10, get the other colour.
        const bool turnover = i % 6 == 2 || i % 6 == 3;
        edits[i]->SetColor(turnover ? ui::Color(16776176) : ui::clAqua);
    }
    BindEvents();
    CB_Zadbalans.OnClick = [this](ui::Component&) { BdateExit(); };
    for (int i = 0; i < kDrillCount; ++i) {
        const auto d = static_cast<Drill>(i);
        Button(d).OnClick = [this, d](ui::Component&) { DrillClick(d); };
    }
    if (common::ReadBoolSetting(4, 802, 900, 5)) {
        Label15.SetVisible(false);
        GroupBox2.SetVisible(false);
        CB_Potr.SetVisible(false);
    }
    // The previous handler is saved before it is replaced, so the new one can ask first and then
    // pass the path on. If there was no handler, no question is asked.
    OpenExported = GridBehaviour.OpenFile;
    GridBehaviour.OpenFile = [this](const std::string& path) {
        if (OpenExported &&
            ui::ShowMessageDialog("Експортирането завърши успешно!\r\nЖелаете ли отваряне "
                                  "на файла в Excel?",
                                  ui::mtConfirmation, "", {ui::mbYes, ui::mbNo}) == ui::mrYes)
            OpenExported(path);
    };
    UpdateLevelButtons();
    for (Drill d :
         {Drill::Date, Drill::Month, Drill::Doc, Drill::Ned, Drill::Entries, Drill::Ledger,
          Drill::Chrono, Drill::An, Drill::AnObo, Drill::Account, Drill::Group, Drill::Section})
        Button(d).SetEnabled(false);
    // UpdateLevelButtons has filled buttons_ and the level caption, so both are emptied again. The
    // next call takes buttons_ as its starting point and must not find buttons enabled before any
    // rows exist.
    buttons_ = {};
    LSpr.SetCaption("");
}

// The array follows the order of Drill, as kTurnoverSteps and buttons_.On do; all are indexed by
// the enum value and must be changed together.
ui::Button& TInteraktivSpr_frm::Button(Drill which) {
    ui::Button* const buttons[kDrillCount] = {&BtDate,  &BtMesec,  &BtDoc,   &BtNED,
                                              &BtSchet, &BtGK,     &BtHO,    &BtAn,
                                              &BtAnObo, &BtSmetka, &BtGrupa, &BtRazdel};
    return *buttons[static_cast<int>(which)];
}

// The document-type box is laid out and fitted first, because the outer layout places it at its
// own size. Rows below the filters start at periodRows: if the period box takes rows 0 to 2, the
// level caption is in row 3 and the button rows are 5 to 7.
void TInteraktivSpr_frm::BuildTopPanel() {
    BuildPeriodBox(200);
    GroupBox2.SetCaption("");
    NedIn.SetCaption("Вкл.");
    NedIn.SetChecked(true);
    NedOut.SetCaption("Изкл.");
    EF_NED.SetHint("Важи за справка По документи");
    ui::RowLayout ned(GroupBox2, 20);
    ned.PlaceFree({{&NedIn}, {&NedOut}, {&EF_NED, 10}}, 0);
    ned.SizeToFit(GroupBox2);
    Label15.SetCaption("Филтър НЕД");
    CB_Zadbalans.SetCaption("Задбалансови сметки");
    FwBtn.SetCaption("Напред");
    FwBtn.SetVisible(false);
    for (int i = 0; i < kDrillCount; ++i)
        Button(static_cast<Drill>(i)).SetCaption(kTurnoverSteps[i].Caption);

    ui::RowLayout top(UPpan);
    const int periodRows = top.RowsFor(GroupBox1.Height());
    top.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 0, 0, periodRows);
    top.PlaceFree({{&Label15}, {&GroupBox2, ui::RowLayout::kOwnSize}}, 0, 1, periodRows);
    top.PlaceFree({{&CB_Potr}, {&EF_Potr, 12}}, 0, 2);
    top.PlaceFree({{&CB_Zadbalans}}, 1, 2);
    top.PlaceFree({{&BackBtn}, {&FwBtn}}, 0, 3);
    const int r = periodRows;
    top.PlaceFree({{&LSpr, 50}, {&LGod, 20}}, r);
    top.PlaceFree({{&LF, 70}}, r + 1);
    top.PlaceFree({{&BtDate}, {&BtNED}, {&BtDoc}, {&BtSchet}, {&BtRazdel}}, r + 2);
    top.PlaceFree({{&BtGK}, {&BtHO}, {&BtAn}, {&BtMesec}, {&BtGrupa}}, r + 3);
    top.PlaceFree({{&BtAnObo}, {&BtSmetka}}, r + 4);
    top.PlaceFree({{&AnGrd, 60}}, r + 5);
    top.SizeToFit(UPpan);
}

// The details of the new row are taken first; the sums of the marked rows follow, and they leave
// at once if the marking is unchanged.
void TInteraktivSpr_frm::GridRowChanged() {
    RefreshRowDetails();
    ObrgrdSelectionChanged();
}

// F5 switches between maximized and normal and is not passed on to the base window; all other keys
// are.
void TInteraktivSpr_frm::FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift) {
    if (key == ui::VK_F5)
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
    else
        AccountAnalysisWindow::FormKeyDown(sender, key, shift);
}

// Leaving a date, the user filter or a click on the off-balance box.
void TInteraktivSpr_frm::BdateExit() {
    // An empty or unreadable date ends the entry silently, which lets the user leave the first
    // date before filling in the second.
    const auto b = core::TryStrToDate(core::Trim(Bdate.Text()));
    const auto e = core::TryStrToDate(core::Trim(EDate.Text()));
    if (!b || !e)
        return;
    if (!common::CheckPeriodOrder(*b, *e))
        return;
    RunPeriod();
}

// Starts the analysis afresh at level 1. State and history are copied first, since ShowLevel
// clears the history on the way, and a failed fetch brings both back so that the level on screen
// still matches its buttons.
void TInteraktivSpr_frm::RunPeriod() {
    const LevelState before = Capture();
    const std::vector<LevelState> history = history_;
    ui::ShowProgress("Моля изчакайте", 3);
    ui::StepProgress(3, 1);
    BData = core::Trim(Bdate.Text());
    EData = core::Trim(EDate.Text());
    Flag = 0;
    Level = 1;
    AnNivo = MaxAnNivo = OldAnNivo = 0;
    AnNivoStr.clear();
    KorAnNivoStr.clear();
    KorSm.clear();
    // SelSm has to be empty before ShowLevel, because StartFirstLevel keeps the account selection
    // and the history when it finds a "%" in it.
    SelSm.clear();
    Old = "@@@" + BData + "@" + EData;
    ui::StepProgress(3, 2);
    history_.clear();
    const bool ok = ShowLevel();
    ui::CloseProgress();
    if (!ok) {
        Restore(before);
        // The history returns before the buttons are updated, since BackBtn depends on it.
        history_ = history;
        UpdateLevelButtons();
        return;
    }
    Obrgrd.SetFocus();
    UpdateLevelButtons();
    RefreshRowDetails();
}

// Resets the state for the list of accounts; ShowLevel calls it whenever Level is 1, by whichever
// way the level was reached.
void TInteraktivSpr_frm::StartFirstLevel() {
    // While this is false, TakeRow ignores the rows of level 1, so row changes during loading
    // cannot overwrite SelSm. ShowLevel sets it again on each way out.
    AnGrdPok = false;
    BData = core::Trim(Bdate.Text());
    EData = core::Trim(EDate.Text());
    Flag = 0;
    Level = 1;
    AnNivo = MaxAnNivo = OldAnNivo = 0;
    AnNivoStr.clear();
    KorAnNivoStr.clear();
    KorSm.clear();
    Old = "@@@" + BData + "@" + EData;
    // Back from a section or a group to its accounts keeps the way back to it.
    if (SelSm.find('%') == std::string::npos) {
        // A selection such as "60%", taken from a group or section row, skips this branch and
        // limits the list to those accounts.
        SelSm.clear();
        history_.clear();
    }
}

// Copies the state without the row number, the held rows and the reversal column, which belong to
// a history entry. A snapshot therefore does not keep a table of rows alive.
LevelState TInteraktivSpr_frm::Capture() const {
    LevelState s = St;
    s.Sar1 = s.Sar2 = 0;
    s.Row = 0;
    s.Rows.reset();
    s.ColStorno = 0;
    return s;
}

// Counterpart of Capture. It also derives Old and OldAnNivo from the restored state, so the two
// cannot drift from the path. ColStorno becomes 0 here; a caller that needs the saved value must
// set it afterwards.
void TInteraktivSpr_frm::Restore(const LevelState& s) {
    St = s;
    St.Sar1 = St.Sar2 = 0;
    St.Row = 0;
    St.Rows.reset();
    St.ColStorno = 0;
    OldAnNivo = AnNivo;
    Old = LevelStateText(s);
}

// Entry i here and entry i of LAn describe the same saved level, oldest first. PrintBtnClick
// passes the last one on as the level the shown one was entered from.
std::vector<std::string> TInteraktivSpr_frm::LFiltar() const {
    std::vector<std::string> out;
    for (const LevelState& s : history_)
        out.push_back(PackLevel(s.Level, s.Flag, s.AnNivo));
    return out;
}

std::vector<std::string> TInteraktivSpr_frm::LAn() const {
    std::vector<std::string> out;
    for (const LevelState& s : history_)
        out.push_back(LevelStateText(s));
    return out;
}

// Shows the level described by the state, from `held` when Back supplies rows and otherwise from
// the server. False means that nothing on screen was replaced; RunPeriod, Descend and BackBtnClick
// then restore the state they saved.
bool TInteraktivSpr_frm::ShowLevel(std::shared_ptr<data::MemTable> held) {
    // This comes before the request is filled in, because it resets the period, KorSm and the path
    // that the request is made from.
    if (Level == 1)
        StartFirstLevel();
    const bool userFilter = EF_Potr.Visible() && !core::Trim(EF_Potr.Text()).empty();
    // The user filter goes with the requests of levels 1, 3 and 5; at other levels PotrFil is
    // false even when a user is entered.
    const bool potrFil = EF_Potr.Visible() && (Level == 1 || Level == 3 || Level == 5);
    LevelAsk ask;
    ask.KorSm = KorSm;
    // At these levels the correspondent-account slot of the request carries the off-balance
    // choice: "2" when the box is checked, "0,1" when not. The member KorSm is not changed.
    if (Level == 1 || Level == 13 || Level == 20 || Level == 21)
        ask.KorSm = CB_Zadbalans.Checked() ? "2" : "0,1";
    ask.God = God;
    ask.Mes = Mes;
    ask.NedMode = NedOut.Checked() ? "OUT" : "IN";
    ask.NedList = core::Trim(EF_NED.Text());
    ask.PotrFil = potrFil && userFilter;
    // Taken before the rows are shown, because moving through them lets TakeRow change SelSm, the
    // balances and other fields. Descend needs the state the level was asked with, not the one
    // altered by its rows.
    const LevelState asked = Capture();
    // Held rows come without this notice. It also skips lists of accounts.
    if (!held && Level == 12 && SelSm.find(',') == std::string::npos && Vid_Sm != 1 && Vid_Sm != 2)
        ui::ShowPlainMessage("Сметката не е настроена!!!");
    std::shared_ptr<data::MemTable> rows = std::move(held);
    if (!rows) {
        // Counts requests to the server; a level shown from held rows does not add to it.
        ++calls_;
        rows = FetchLevel(ask);
        if (!rows) {
            // The rows of the level before are still on screen, so TakeRow must accept them again.
            AnGrdPok = true;
            return false;
        }
    }
    // Set after the fetch has succeeded, so shown_ keeps describing the level that is really on
    // screen.
    shown_ = asked;
    Obrgrd.SetMultiSelect(Level == 1);
    // FirstAccount returns an empty text for an empty selection, so levels without an account pass
    // through here without an error.
    ShowRows(std::move(rows), Level, Level == 13 ? std::string() : FirstAccount(SelSm));
    UpdateSums();
    AnGrdPok = true;
    return true;
}

// Computes the totals of the whole level; with no rows an empty table is summed.
void TInteraktivSpr_frm::UpdateSums() {
    const bool userFilter = EF_Potr.Visible() && !core::Trim(EF_Potr.Text()).empty();
    data::MemTable empty;
    data::DataSet& rows = VsCDS ? static_cast<data::DataSet&>(*VsCDS) : empty;
    // Forgets the last marking, so that the next selection is summed again over the fresh totals,
    // even if it has the same bookmarks.
    marked_.clear();
    for (ui::Label* l : {&Label6, &Label7, &Label8, &Label12, &Label13})
        l->SetVisible(true);
    ShowTotals(SumLevel(rows, Level, Flag, KolFL, Vid_Sm, userFilter));
}

// Replaces the lower six totals with the sums of the marked accounts, at level 1 alone. The
// selection is compared with the last one because GridRowChanged calls this on every row, and
// summing again would be wasted work.
void TInteraktivSpr_frm::ObrgrdSelectionChanged() {
    if (Level != 1 || !VsCDS)
        return;
    const auto selected = Obrgrd.SelectedRows();
    if (selected == marked_)
        return;
    marked_ = selected;
    const auto sums = MarkedSums(*VsCDS, selected);
    ui::Edit* const edits[] = {&Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
    for (std::size_t i = 0; i < 6; ++i)
        edits[i]->SetText(sums[i]);
}

// Checks that the accounts marked at level 1 share one analytic setup, so that one report can
// cover them. If they do, SelSm becomes their list; on any other outcome SelSm keeps its single
// account. A list of one or none counts as alike and changes nothing.
bool TInteraktivSpr_frm::SameAnalyticSetup() {
    std::string plain;
    // MarkedAccounts delivers the codes in quotes, and the chart lookup takes them bare:
    // '601','602' becomes 601,602.
    for (char c : SelMSm)
        if (c != '\'')
            plain += c;
    const std::vector<std::string> accounts = SplitAccounts(plain);
    if (accounts.size() <= 1)
        return true;
    std::unique_ptr<data::MemTable> rows;
    if (!ReadChartRows("Ms_id, MS_Levels, MS_L1, MS_L2, MS_L3, MS_L4, MS_L5, MS_Status", accounts,
                       rows))
        return false;
    Vid_Sm = 0;
    std::string reference;
    bool first = true;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        std::string setup;
        // Field 0 is the account itself and is left out of the comparison. The separator keeps
        // neighbouring values apart: "1" and "12" would otherwise read the same as "11" and "2".
        for (int i = 1; i < rows->FieldCount(); ++i)
            setup += core::Trim(rows->Fields(i).AsString()) + "|";
        // The first row becomes the reference, and the first row that differs ends the check.
        if (first)
            reference = setup;
        else if (setup != reference)
            return false;
        first = false;
    }
    // If no row came back, nothing was compared, which must not pass for alike.
    if (first)
        return false;
    std::string joined;
    for (const auto& a : accounts)
        joined += (joined.empty() ? "" : ",") + a;
    SelSm = joined;
    return true;
}

// Brings buttons, menus and captions in line with the state. It returns false just when level 12
// was entered with several marked accounts that differ in setup. It can also change SelSm through
// SameAnalyticSetup, so Descend calls it before ShowLevel builds the request.
bool TInteraktivSpr_frm::UpdateLevelButtons() {
    Obrgrd.SetMultiSelect(Level == 1);
    Label14.SetCaption(Level == 1 ? "Сума на маркираните" : "Количество");
    bool alike = true;
    if (Level == 12 && SelMSm.find(',') != std::string::npos)
        alike = SameAnalyticSetup();
    LF.SetCaption(SelectionText(Capture()));
    BackBtn.SetEnabled(!history_.empty());
    const bool userFilter = EF_Potr.Visible() && !core::Trim(EF_Potr.Text()).empty();
    // The current set goes in along with the level and comes back as the new set, so Descend has
    // to restore it when a step fails.
    buttons_ = ButtonsFor(Level, Flag, userFilter, AnGrd.Visible(), buttons_);
    // The documents without the reversed ones go back to all of them by "по документи".
    if (Level == 3 && !Storno.empty())
        buttons_.On[static_cast<int>(Drill::Doc)] = true;
    for (ui::MenuItem* item : {&N1, &N2, &N4, &N5})
        item->SetEnabled(Level == 3);
    N7.SetEnabled(Level == 3 && Storno.empty());
    for (int i = 0; i < kDrillCount; ++i)
        Button(static_cast<Drill>(i)).SetEnabled(buttons_.On[i]);
    LSpr.SetCaption(LevelCaption(Level));
    if (Level == 1 || Level == 4 || Level == 13 || Level == 20 || Level == 21)
        LF.SetCaption("");
    // Bit 16 is set by the months step. Level 14 itself lists the months, so the chosen one
    // appears in the levels below it.
    LGod.SetCaption((Flag & 16) != 0 && Level != 14 ? "за месец:" + Mes + "." + God : "");
    return alike;
}

// Gives the marked accounts as a quoted list, '601','602', with a quote inside a code doubled. It
// visits each marked row by its bookmark and returns to the row it started from. The marking is
// cleared at the end, so a second call returns an empty text.
std::string TInteraktivSpr_frm::MarkedAccounts() {
    std::string out;
    if (Level != 1 || !VsCDS)
        return out;
    // Without rows there is no position to save, and -1 skips the return below.
    const auto back = VsCDS->RecordCount() > 0 ? VsCDS->GetBookmark() : -1;
    for (const auto& b : Obrgrd.SelectedRows()) {
        VsCDS->GotoBookmark(b);
        std::string a = RowText(*VsCDS, "Smetka");
        std::string quoted = "'";
        for (char c : a)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        out += (out.empty() ? "" : ",") + quoted + "'";
    }
    if (back >= 0)
        VsCDS->GotoBookmark(back);
    Obrgrd.ClearSelection();
    return out;
}

// Questions that the user can cancel come before Descend, so a cancelled step changes neither
// state nor history.
void TInteraktivSpr_frm::DrillClick(Drill which) {
    if (!Button(which).Enabled())
        return;
    // Preparation.
    int newAnNivo = AnNivo;
    std::string newAnNivoStr = AnNivoStr;
    if (which == Drill::An) {
        if (!ChooseAnalyticLevels(FirstAccount(SelSm), newAnNivo, newAnNivoStr))
            return;
    } else if (which == Drill::AnObo) {
        std::string answer = "0";
        if (!ui::InputQuery(Caption(), "групиране до ан. ниво", answer))
            return;
        newAnNivo = AnalyticDepth(answer);
        newAnNivoStr = "1";
    } else if (which == Drill::Ledger && VsCDS && VsCDS->Active()) {
        // The rows shown before the ledger are copied now, because ShowLevel replaces VsCDS.
        // PrintBtnClick offers them to the print as the balances.
        CDS_Temp.CopyDataSet(*VsCDS, true);
    }
    Descend([&] { EnterDrill(which, newAnNivo, newAnNivoStr); });
}

// Saves the level being left, lets `enter` change the state, then fetches the new level. Two
// snapshots are needed: `before` is the state including the current row's values, for undoing a
// failed step, while shown_ is the state the level was asked with, for coming back to it.
void TInteraktivSpr_frm::Descend(const std::function<void()>& enter) {
    const LevelState before = Capture();
    const LevelButtons buttonsBefore = buttons_;
    // The state of the level being left, with the row the user stood on.
    LevelState left = shown_;
    left.Row = VsCDS && VsCDS->Active() ? VsCDS->RecNo() : 0;
    // The history shares ownership of the rows, so Back can show them without a request. A level
    // of 100001 rows gets no held rows and is fetched again.
    if (VsCDS && VsCDS->RecordCount() <= kHeldRows) {
        left.Rows = VsCDS;
        left.ColStorno = ColStorno;
    }
    history_.push_back(left);
    enter();
    // Accounts that differ do not stop the step: SelSm was not widened, so the level is built for
    // the one account.
    if (!UpdateLevelButtons())
        ui::ShowPlainMessage(kNotAlike);
    if (!ShowLevel()) {
        // The level before stays on screen as it was.
        history_.pop_back();
        Restore(before);
        // The buttons are put back before the update below, which takes them as its starting
        // point.
        buttons_ = buttonsBefore;
        UpdateLevelButtons();
        return;
    }
    // Repeated because ShowLevel may have cleared the history on entering level 1, which decides
    // whether Back is enabled.
    UpdateLevelButtons();
    RefreshRowDetails();
}

// Runs inside Descend, after the old level has been saved. The order matters: the marked accounts
// are read while Level is still 1 and its rows are open, and EnterStep then moves to the new
// level.
void TInteraktivSpr_frm::EnterDrill(Drill which, int newAnNivo, const std::string& newAnNivoStr) {
    SelMSm = Level == 1 ? MarkedAccounts() : std::string();
    // A comma means at least two marked accounts. With one, the list is dropped and SelSm, taken
    // from the current row, decides.
    if (Level == 1 && SelMSm.find(',') == std::string::npos)
        SelMSm.clear();
    // EnterStep overwrites Level, and the case for documents still has to know where the step came
    // from.
    const int leaving = Level;
    OldAnNivo = AnNivo;
    AnNivo = newAnNivo;
    AnNivoStr = newAnNivoStr;
    EnterStep(kTurnoverSteps[static_cast<int>(which)]);
    switch (which) {
    case Drill::Doc:
        // The document type chosen at level 5 keeps to its documents.
        if (leaving != 5)
            SNed.clear();
        break;
    case Drill::Ned:
        // Level 5 lists the document types, so a type chosen earlier must not narrow it.
        SNed.clear();
        break;
    case Drill::Section:
        // The sections cover all accounts, so the chosen account is dropped.
        SelSm.clear();
        break;
    case Drill::Account:
        // Bit 2 is the ledger: with Flag 34 (2 and 32) the step leads to level 10, with Flag 32 to
        // the list of accounts.
        Level = (Flag & 2) != 0 ? 10 : 1;
        break;
    default:
        break;
    }
}

// Restores the last saved level, from its held rows where there are any. The history is copied
// after the entry is removed, because ShowLevel may clear it at level 1; on failure the copy and
// the entry together give back the original history.
void TInteraktivSpr_frm::BackBtnClick() {
    if (history_.empty())
        return;
    const LevelState entry = history_.back();
    history_.pop_back();
    const std::vector<LevelState> keep = history_;
    const LevelState before = Capture();
    Restore(entry);
    // Restore has just zeroed ColStorno, so the saved value is set after it and before the rows
    // are shown.
    ColStorno = entry.ColStorno;
    UpdateLevelButtons();
    // A null pointer here makes ShowLevel fetch the level again.
    if (!ShowLevel(entry.Rows)) {
        history_ = keep;
        history_.push_back(entry);
        Restore(before);
        UpdateLevelButtons();
        return;
    }
    UpdateLevelButtons();
    ReturnToRow(entry.Row);
}

// Loads the settings of one account and lists its analytic levels in AnGrd. The grid is hidden
// first, so an account that cannot be read leaves it hidden; TakeRow reads that visibility as the
// sign that an analytic report is possible.
void TInteraktivSpr_frm::AccountSetup(const std::string& account) {
    KolFL = false;
    AnGrd.SetVisible(false);
    AnGrd.ClearCells();
    std::unique_ptr<data::MemTable> ms;
    if (!common::ServerSqlTable("SELECT MS_KolYN, MS_Levels, MS_Raz, MS_Status FROM DBPelva.MS "
                                "WHERE Ms_id = :sm",
                                {{"sm", data::Value(account)}}, 1, ms) ||
        !ms || ms->RecordCount() == 0)
        return;
    ms->First();
    KolFL = core::Trim(ms->Fields(0).AsString()) == "1";
    // Limiting the depth to 5 also keeps the index below within the five elements of ids and
    // levels.
    MaxAnNivo = std::clamp(ms->Fields(1).AsInteger(), 0, 5);
    Smetka_Raz = ms->Fields(2).AsInteger();
    Vid_Sm = ms->Fields(3).AsInteger();
    std::string name;
    std::array<std::string, 5> ids, levels;
    ReadAccountLevels(account, name, ids, levels);
    AnGrd.SetColCount(MaxAnNivo + 1);
    AnGrd.SetRowCount(1);
    for (int i = 1; i <= MaxAnNivo; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // A filled cell reads "1. name (id)"; a level without a name leaves its cell empty.
        if (!levels[k].empty())
            AnGrd.SetCells(i - 1, 0, std::to_string(i) + ". " + levels[k] + " (" + ids[k] + ")");
    }
    // The extra last column tells on which side the account stands: 1 is debit, 2 is credit, any
    // other value is reported as not set.
    AnGrd.SetCells(MaxAnNivo, 0,
                   Vid_Sm == 1   ? "С-та е DT"
                   : Vid_Sm == 2 ? "С-та е KT"
                                 : "Типа на с-та не е определен");
    AnGrd.SetVisible(true);
}

// Copies from the current row what the next level needs: its key and its opening balances. It
// changes St while the level stays on screen, which is why Descend saves shown_ and not the
// current state. Levels without a case take nothing.
void TInteraktivSpr_frm::TakeRow(data::DataSet& r) {
    switch (Level) {
    case 1:
        // Rows that arrive while level 1 is loading are ignored until ShowLevel has finished.
        if (!AnGrdPok)
            return;
        SelSm = RowText(r, "Smetka");
        AccountSetup(SelSm);
        KKt = KDt = 0;
        SDt = RowNumber(r, "NP_DT_St");
        SKt = RowNumber(r, "NP_KT_St");
        // The analytic report needs an account whose setup was read and no user filter. The result
        // is stored in buttons_ as well, so the next UpdateLevelButtons starts from it.
        Button(Drill::An).SetEnabled(AnGrd.Visible() &&
                                     !(EF_Potr.Visible() && !core::Trim(EF_Potr.Text()).empty()));
        buttons_.On[static_cast<int>(Drill::An)] = Button(Drill::An).Enabled();
        break;
    case 5:
        SNed = RowText(r, "NED");
        break;
    case 10:
        // With bit 32 the ledger is grouped, and the group code becomes a pattern: "40" turns into
        // "40%". The field is tested too, since rows without it fall back to the single account.
        KorSm = (Flag & 32) != 0 && r.FindField("KorGr") ? RowText(r, "KorGr") + "%"
                                                         : RowText(r, "KorSm");
        // A debit account (1) has no credit balance and a credit account (2) no debit balance; any
        // other value takes both.
        SDt = Vid_Sm == 2 ? 0 : RowNumber(r, "NevDtNach");
        SKt = Vid_Sm == 1 ? 0 : RowNumber(r, "NevKtNach");
        // The account changes only when the ledger's rows carry one; otherwise SelSm stays.
        if (r.FindField("Smetka"))
            SelSm = RowText(r, "Smetka");
        break;
    case 11:
        // 31 is 1 + 2 + 4 + 8 + 16, the bits of all five analytic levels, so the whole
        // correspondent path is taken.
        KorAnNivoStr = RowCodes(r, "KorAn", 31, false);
        break;
    case 12: {
        AnNivoStr = RowCodes(r, "NevRAn", AnNivo, false);
        // An account whose type is not set counts for both sides here, so both opening amounts are
        // read.
        const bool debit = Vid_Sm != 2, credit = Vid_Sm != 1;
        SDt = debit ? RowNumber(r, "DtNach") : 0;
        SKt = credit ? RowNumber(r, "KtNach") : 0;
        KDt = KolFL && debit ? RowNumber(r, "DtNachK") : 0;
        KKt = KolFL && Vid_Sm == 2 ? RowNumber(r, "KtNachK") : 0;
        break;
    }
    case 14:
        God = RowText(r, "Godina");
        Mes = RowText(r, "Mesec");
        // Under the ledger (2) or the chronological list (8) the month's rows carry no opening
        // balances into the next level.
        if ((Flag & (2 | 8)) != 0) {
            SKt = SDt = KKt = KDt = 0;
        } else {
            SDt = RowNumber(r, "DtNach");
            SKt = RowNumber(r, "KtNach");
            KDt = KolFL ? RowNumber(r, "KolDtNach") : 0;
            KKt = KolFL ? RowNumber(r, "KolKtNach") : 0;
        }
        break;
    case 20:
        // The "%" makes the selection a pattern for all accounts of the section. StartFirstLevel
        // recognises it and keeps the history, so Back can return here; level 21 does the same for
        // a group.
        SelSm = RowText(r, "razdel") + "%";
        break;
    case 21:
        SelSm = RowText(r, "gr") + "%";
        break;
    default:
        break;
    }
}

} // namespace analysis

namespace analysis {

// Adds to the shared print what this window alone knows: the month line, the packed entry of the
// level before and the rows saved on entering the ledger. Balances points at CDS_Temp without
// owning it and is null as long as that table is not open.
void TInteraktivSpr_frm::PrintBtnClick() {
    TurnoverPrintLevel level;
    level.MonthLine = LGod.Caption();
    if (!history_.empty())
        level.LastEntry = LFiltar().back();
    level.Balances = CDS_Temp.Active() ? &CDS_Temp : nullptr;
    PrintShownLevel(level);
}

} // namespace analysis
