// The expenses-by-element analysis window: the period and the account filter open the analytic
// report of the expense accounts, the drill-down commands and Back go over the history of level
// states, and each level's rows come from the server with their grid and totals.
#include "analysis/accounts/TInteraktivRazhodi_El_frm.h"

#include <algorithm>
#include <memory>

#include "analysis/accounts/TurnoverTotals.h"
#include "common/ClientSession.h"
#include "common/PeriodOrder.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"

namespace analysis {

namespace {

// ReadAccounts accepts a filter of 200 accounts and refuses one of 201 before the chart is read.
constexpr std::size_t kMaxAccounts = 200;

// The steps of the drill-down buttons, in the order of ExpenseDrill.
const AccountStep kExpenseSteps[kExpenseDrillCount] = {
    {"По дати", 2, 1},     {"Ан. справка", 12, 4, 5}, {"от склад", 16, 8},
    {"Гр. мат.", 17},      {"Звена", 12, 4, 125},     {"по документи", 3, 0, ~0, true},
    {"счет. записи", 4},   {"по Материали", 15},      {"ПодГр. Мат.", 18, 32},
    {"Гр. звена", 25, 64}, {"Код на разх.-Мат.", 50}};

// The groups of units come as an analytic report and are laid out as one.
int ShownAs(int level) {
    // The substitution serves the grid and the totals alone. Level itself stays 25, so TakeRow
    // still reads the group of units and the buttons are still chosen for 25.
    return level == 25 ? 12 : level;
}

} // namespace

// Creates the panels before the events are bound and leaves the drill-down buttons disabled. They
// come alive in StartAnalyticReport, once a valid period and known accounts have been entered.
TInteraktivRazhodi_El_frm::TInteraktivRazhodi_El_frm(ui::Component* owner)
    : AccountAnalysisWindow(owner, "TInteraktivRazhodi_El_frm", 3108) {
    SetCaption("Анализ на разходите по елементи");
    BuildTopPanel();
    BuildTotalsPanel("Количество", {{&PrintBtn}, {&XlsBtn}, {&SpeedButton2}});
    BindEvents();
    // FwBtn runs the same entry as leaving a date: the selection state is reset and level 12 is
    // built again.
    FwBtn.OnClick = [this](ui::Component&) { BdateExit(); };
    FL_Smetki.OnExit = [this](ui::Component&) { FL_SmetkiExit(); };
    for (int i = 0; i < kExpenseDrillCount; ++i) {
        const auto d = static_cast<ExpenseDrill>(i);
        // `d` is captured by value because the handler runs long after the loop variable is gone.
        Button(d).OnClick = [this, d](ui::Component&) { DrillClick(d); };
    }
    const std::string accounts = core::Trim(common::GetNastr(3, 310, 0, 108));
    // A blank setting falls back to account 6111, so the filter starts with an account in it.
    FL_Smetki.SetText(accounts.empty() ? "6111" : accounts);
    for (int i = 0; i < kExpenseDrillCount; ++i)
        Button(static_cast<ExpenseDrill>(i)).SetEnabled(false);
    LSpr.SetCaption("");
}

// The array must keep the order of ExpenseDrill, since the enum value is the index. kExpenseSteps
// and buttons_.On are read with the same index, so a new button has to be added at the same place
// in all of them.
ui::Button& TInteraktivRazhodi_El_frm::Button(ExpenseDrill which) {
    ui::Button* const buttons[kExpenseDrillCount] = {&BtDate,    &BtAn,   &BtSkl,   &BtMatGr,
                                                     &BtZv,      &BtDoc,  &BtSchet, &BtMat,
                                                     &BtMatGrCh, &BtZvGr, &BtHO};
    return *buttons[static_cast<int>(which)];
}

// Rows are counted from the height of the period box. If it takes 3 rows, r is 4, the level
// caption goes to row 5, the selection text to 6, the two button rows to 7 and 8 and the analytic
// grid to 9. The panel is fitted last, when everything has been placed.
void TInteraktivRazhodi_El_frm::BuildTopPanel() {
    BuildPeriodBox(120);
    FwBtn.SetCaption("Изтриване на филтрите");
    for (int i = 0; i < kExpenseDrillCount; ++i)
        Button(static_cast<ExpenseDrill>(i)).SetCaption(kExpenseSteps[i].Caption);

    ui::RowLayout top(UPpan);
    const int periodRows = top.RowsFor(GroupBox1.Height());
    top.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 0, 0, periodRows);
    const int r = periodRows + 1; // the last filter row
    top.Place(Label16, "Филтър Сметки", FL_Smetki, 16, periodRows);
    top.Place(Label15, "Филтър НЕД", EF_NED, 16, periodRows + 1);
    top.PlaceFree({{&CB_Potr}, {&EF_Potr, 10}}, 0, 1);
    top.PlaceFree({{&BackBtn}, {&FwBtn}}, 1, 1);
    top.PlaceFree({{&LSpr, 50}}, r + 1);
    top.PlaceFree({{&LF, 70}}, r + 2);
    top.PlaceFree({{&BtDate}, {&BtAn}, {&BtSkl}, {&BtMatGr}, {&BtZv}}, r + 3);
    top.PlaceFree({{&BtDoc}, {&BtSchet}, {&BtMat}, {&BtMatGrCh}, {&BtZvGr}, {&BtHO}}, r + 4);
    AnGrd.SetHeight(top.RowHeight());
    top.PlaceFree({{&AnGrd, 40}}, r + 5);
    top.SizeToFit(UPpan);
}

bool TInteraktivRazhodi_El_frm::PeriodValid() {
    const auto b = core::TryStrToDate(core::Trim(Bdate.Text()));
    const auto e = core::TryStrToDate(core::Trim(EDate.Text()));
    // The order check dereferences both dates, so it has to stay behind the tests that both were
    // parsed.
    return b && e && common::CheckPeriodOrder(*b, *e);
}

// Reads the chart rows of all the accounts in one request and counts them. The settings that steer
// the analysis (quantities, number of analytic levels, Smetka_Raz, Vid_Sm) come from the first
// account of the filter. With "6111,6112" both rows are counted, but the fields are filled from
// 6111.
bool TInteraktivRazhodi_El_frm::ReadAccounts() {
    const std::string text = core::Trim(FL_Smetki.Text());
    const std::vector<std::string> accounts = SplitAccounts(text);
    const auto refuse = [&text] {
        ui::ShowPlainMessage("Невалидна сметка: " + text);
        return false;
    };
    if (accounts.empty() || accounts.size() > kMaxAccounts)
        return refuse();
    std::unique_ptr<data::MemTable> ms;
    if (!ReadChartRows("Ms_id, MS_KolYN, MS_Levels, MS_Raz, MS_Status", accounts, ms))
        return refuse();
    std::size_t found = 0;
    KolFL = false;
    MaxAnNivo = Smetka_Raz = Vid_Sm = 0;
    for (ms->First(); !ms->Eof(); ms->Next()) {
        ++found;
        // Rows may come in another order than the filter names them, so the first account is found
        // by its code and not by its position.
        if (core::Trim(ms->Fields(0).AsString()) != accounts.front())
            continue;
        KolFL = core::Trim(ms->Fields(1).AsString()) == "1";
        // The clamp to 0..5 keeps the analytic grid between 1 and 6 columns whatever the chart
        // holds.
        MaxAnNivo = std::clamp(ms->Fields(2).AsInteger(), 0, 5);
        Smetka_Raz = ms->Fields(3).AsInteger();
        Vid_Sm = ms->Fields(4).AsInteger();
    }
    // An account absent from the chart yields no row: three accounts asked and two rows found is a
    // refusal.
    if (found != accounts.size())
        return refuse();
    AnGrd.SetColCount(MaxAnNivo + 1);
    return true;
}

// Opens level 12 by the first analytic level, for BdateExit and FL_SmetkiExit alike. Both must
// have passed ReadAccounts first, which guarantees that SelSm names at least one account. AnNivo
// is a set of bits, one per analytic level, so 1 means the first level.
void TInteraktivRazhodi_El_frm::StartAnalyticReport() {
    SelSm = core::Trim(FL_Smetki.Text());
    AnNivo = 1;
    AnNivoStr = "/////";
    // Bit 4 is added to the flags and the other bits stay; BdateExit has zeroed them beforehand,
    // FL_SmetkiExit has not.
    Flag |= 4;
    Level = 12;
    UpdateLevelButtons();
    ShowLevel();
    UpdateLevelButtons();
}

// Leaving a date or the user filter, or "Изтриване на филтрите".
void TInteraktivRazhodi_El_frm::BdateExit() {
    // PeriodValid comes first, so the chart is not read for a period that cannot be used, and the
    // selection state below is left alone on refusal.
    if (!PeriodValid() || !ReadAccounts())
        return;
    ui::ShowProgress("Моля изчакайте", 5);
    ui::StepProgress(5, 2);
    BData = core::Trim(Bdate.Text());
    EData = core::Trim(EDate.Text());
    Flag = 0;
    AnNivo = OldAnNivo = 0;
    AnNivoStr.clear();
    KorAnNivoStr.clear();
    KorSm.clear();
    // The three leading separators leave tokens 0 to 2 empty and put the period into tokens 3 and
    // 4.
    Old = "@@@" + BData + "@" + EData;
    SGod.clear();
    SMes.clear();
    SNed.clear();
    SSar1 = SSar2 = 0;
    ui::StepProgress(5, 4);
    StartAnalyticReport();
    ui::CloseProgress();
    Obrgrd.SetFocus();
}

// A lighter entry than BdateExit: it takes over the period and the accounts and leaves the
// document type, the correspondent account and the remaining flags as they are. The focus is not
// moved to the grid either.
void TInteraktivRazhodi_El_frm::FL_SmetkiExit() {
    if (!PeriodValid() || !ReadAccounts())
        return;
    BData = core::Trim(Bdate.Text());
    EData = core::Trim(EDate.Text());
    StartAnalyticReport();
}

// The start level 12 with flag 4 and the first analytic level reads "12;4;1".
std::vector<std::string> TInteraktivRazhodi_El_frm::LFiltar() const {
    std::vector<std::string> out;
    for (const LevelState& s : history_)
        out.push_back(std::to_string(s.Level) + ";" + std::to_string(s.Flag) + ";" +
                      std::to_string(s.AnNivo));
    return out;
}

// Asks the server for the current state and replaces the grid and totals when rows arrive. On
// failure it returns false before anything is shown, so the previous level is still on screen and
// the caller has to put its state back, as Descend and BackBtnClick do.
bool TInteraktivRazhodi_El_frm::ShowLevel() {
    // This is a notice and the report is still fetched. A list of accounts is exempt, since Vid_Sm
    // describes the first one alone.
    if (Level == 12 && SelSm.find(',') == std::string::npos && Vid_Sm != 1 && Vid_Sm != 2)
        ui::ShowPlainMessage("Сметката не е настроена!!!");
    LevelAsk ask;
    ask.KorSm = KorSm;
    // The material group of the row taken at level 17 or 18 travels in the document-type mode.
    ask.NedMode = Level == 18 ? SGr : std::string("IN");
    ask.PotrFil = EF_Potr.Visible();
    std::unique_ptr<data::MemTable> loaded = FetchLevel(ask);
    if (!loaded)
        return false;
    // at(0) throws on an empty list, so SelSm must name an account at every level but 13.
    // ReadAccounts ensures this by refusing an empty filter before SelSm is taken from it.
    ShowRows(std::move(loaded), ShownAs(Level),
             Level == 13 ? std::string() : SplitAccounts(SelSm).at(0));
    UpdateSums();
    return true;
}

// Without rows an empty local table is summed, so the totals are still refreshed rather than left
// from the level before.
void TInteraktivRazhodi_El_frm::UpdateSums() {
    data::MemTable empty;
    data::DataSet& rows = VsCDS ? static_cast<data::DataSet&>(*VsCDS) : empty;
    ShowTotals(SumLevel(rows, ShownAs(Level), Flag, KolFL, Vid_Sm, CB_Potr.Checked()));
}

// Derives the buttons, menu items and captions from the state. It must run again after each change
// of Level, Flag, history_ or buttons_, which is why callers use it both before and after
// ShowLevel.
void TInteraktivRazhodi_El_frm::UpdateLevelButtons() {
    // The correspondent fields are cleared in a copy, so they vanish from the selection text of
    // level 12 while St keeps them.
    LevelState s = St;
    if (Level == 12) {
        s.KorSm.clear();
        s.KorAnNivoStr.clear();
    }
    LF.SetCaption(Level == 4 ? std::string() : SelectionText(s));
    BackBtn.SetEnabled(!history_.empty());
    // The old set goes in because some buttons keep their state; the result becomes the starting
    // point of the next call.
    buttons_ = ExpenseButtonsFor(Level, Flag, AnGrd.Visible(), buttons_);
    for (int i = 0; i < kExpenseDrillCount; ++i)
        Button(static_cast<ExpenseDrill>(i)).SetEnabled(buttons_.On[i]);
    for (ui::MenuItem* item : {&N1, &N2, &N4, &N5})
        item->SetEnabled(Level == 3);
    N7.SetEnabled(Level == 3 && Storno.empty());
    LSpr.SetCaption(ExpenseLevelCaption(Level));
}

// Settles the choices that can be cancelled first and descends afterwards, so a cancelled dialog
// leaves neither a history entry nor a changed state.
void TInteraktivRazhodi_El_frm::DrillClick(ExpenseDrill which) {
    if (!Button(which).Enabled())
        return;
    int anNivo = AnNivo;
    std::string anNivoStr = AnNivoStr;
    if (which == ExpenseDrill::An) {
        // The dialog works on copies, and AnNivo and AnNivoStr receive them inside Descend, after
        // the old state has been saved.
        if (!ChooseAnalyticLevels(SplitAccounts(SelSm).at(0), anNivo, anNivoStr))
            return;
    } else if (which == ExpenseDrill::Zv || which == ExpenseDrill::ZvGr) {
        // Bit 2 is the second analytic level. With the path "/////" it replaces the set and gives
        // 2; otherwise it is added, so 1 becomes 1 | 2 = 3 and 5 becomes 7.
        anNivo = AnNivoStr == "/////" ? 2 : AnNivo | 2;
    }
    Descend([&] {
        OldAnNivo = AnNivo;
        AnNivo = anNivo;
        AnNivoStr = anNivoStr;
        EnterStep(kExpenseSteps[static_cast<int>(which)]);
    });
}

// `enter` changes the state to the new level and must run after the old state is copied and
// pushed. The buttons are then updated for the new level and its rows fetched; a failed fetch
// undoes all of it.
void TInteraktivRazhodi_El_frm::Descend(const std::function<void()>& enter) {
    LevelState left = St;
    // Row 0 stands for no open rows; BackBtnClick hands the number to ReturnToRow.
    left.Row = VsCDS && VsCDS->Active() ? VsCDS->RecNo() : 0;
    const ExpenseButtons buttonsBefore = buttons_;
    const int oldAnNivo = OldAnNivo;
    history_.push_back(left);
    enter();
    UpdateLevelButtons();
    if (!ShowLevel()) {
        // The level before stays on screen as it was.
        history_.pop_back();
        // OldAnNivo and buttons_ are saved apart from St, so both are put back by hand. Without
        // the old buttons, the update below would start from the set of the level that failed.
        St = left;
        OldAnNivo = oldAnNivo;
        buttons_ = buttonsBefore;
    } else {
        RefreshRowDetails();
    }
    UpdateLevelButtons();
}

// Rebuilds the previous level by asking the server again. Entry and current state are copied
// before anything changes, so a failed fetch can push the entry back and leave the level on screen
// usable.
void TInteraktivRazhodi_El_frm::BackBtnClick() {
    if (history_.empty())
        return;
    const LevelState entry = history_.back();
    const LevelState before = St;
    // With a single entry left, the start report is built from fixed values and the saved level,
    // flags and path are not used.
    if (history_.size() < 2) {
        // The first entry: the analytic report by the first analytic level, balances cleared.
        St.AnNivo = 1;
        St.AnNivoStr = "/////";
        St.Flag = 4;
        St.Level = 12;
        St.SKt = St.SDt = St.KKt = St.KDt = 0;
        St.SGod.clear();
        St.SMes.clear();
        St.SNed.clear();
        St.SSar1 = St.SSar2 = 0;
        ColStorno = 0;
    } else {
        // The level, its path and the first six fields of its state; the accounts stay.
        St.Level = entry.Level;
        St.Flag = entry.Flag;
        St.AnNivo = entry.AnNivo;
        St.AnNivoStr = entry.AnNivoStr;
        St.KorAnNivoStr = entry.KorAnNivoStr;
        St.KorSm = entry.KorSm;
        St.BData = entry.BData;
        St.EData = entry.EData;
        St.Storno = entry.Storno;
        // Old and OldAnNivo describe the path of the level being rebuilt, so they are set after St
        // has received the entry's AnNivo.
        Old = LevelStateText(entry);
        OldAnNivo = AnNivo;
    }
    // The entry goes before the buttons are updated, because BackBtn is enabled by a history that
    // is not empty.
    history_.pop_back();
    UpdateLevelButtons();
    if (!ShowLevel()) {
        history_.push_back(entry);
        St = before;
        UpdateLevelButtons();
        return;
    }
    UpdateLevelButtons();
    ReturnToRow(entry.Row);
}

// Stores what the current row of each level identifies, for use by the next level's request. The
// row must still belong to Level, so this has to run before a step changes it. Levels without a
// case leave the state as it is.
void TInteraktivRazhodi_El_frm::TakeRow(data::DataSet& r) {
    switch (Level) {
    case 12: {
        AnNivoStr = RowCodes(r, "NevRAn", AnNivo, true);
        if (CB_Potr.Checked()) {
            // With the user box checked the opening balances count as zero.
            SDt = SKt = KDt = KKt = 0;
        } else if (KolFL) {
            // With quantities the debit side alone is carried over, as amount and quantity; the
            // credit side is zero.
            KDt = RowNumber(r, "DtNachK");
            KKt = SKt = 0;
            SDt = RowNumber(r, "DtNach");
        } else {
            // Without quantities both opening amounts are taken, and KDt and KKt keep their
            // values.
            SDt = RowNumber(r, "DtNach");
            SKt = RowNumber(r, "KtNach");
        }
        break;
    }
    case 15:
        MatN = RowText(r, "ID_Mat");
        break;
    case 16:
        Skld = RowText(r, "ID_Sklad");
        break;
    case 17:
        SGr = RowText(r, "Gr");
        break;
    case 18:
        // The group is read along with the subgroup, so the pair comes from the same row.
        SGr = RowText(r, "Gr");
        SGrCh = RowText(r, "GrCh");
        break;
    case 25:
        SGrZveno = RowText(r, "GrZveno");
        break;
    default:
        break;
    }
}

// Hands the totals to the print as the text on screen; PrintExpenseReport puts them into its
// summary captions unchanged.
void TInteraktivRazhodi_El_frm::PrintBtnClick() {
    TurnoverPrintLevel level;
    level.Expenses = true;
    // The flags of the state the level was entered from.
    if (!history_.empty())
        level.LastEntry = PackLevel(0, history_.back().Flag, 0);
    // The flag is packed with a zero level and zero analytic levels. With an empty history
    // LastEntry keeps its initial value.
    level.DebitQuantity = Edit9.Text();
    level.DebitAmount = Edit3.Text();
    PrintShownLevel(level);
}

} // namespace analysis
