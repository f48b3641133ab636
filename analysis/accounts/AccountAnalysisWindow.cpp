// The shared frame of the account analysis windows: the panels, the events both bind alike, the
// level's call to the server and its display, the totals and the row commands.
#include "analysis/accounts/AccountAnalysisWindow.h"

#include <algorithm>
#include <exception>

#include "analysis/accounts/AccountRowCommands.h"
#include "analysis/accounts/TurnoverGridLayout.h"
#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TFormAnNivo.h"
#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/TCalendar_Frm.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

// Carries one analysis level from the server to the screen and back into the state the next level
// is built from. FetchLevel asks the server with the state's fields, ShowRows puts the rows in the
// grid and ShowTotals fills the sums below it. Clicks and keys in the grid lead to
// RefreshRowDetails, which writes the current row's values into the state, so a drill-down depends
// on it having run for that row. The windows derived from this frame decide when levels are built,
// through BdateExit, Descend and BackBtnClick. The grid holds a plain pointer to the rows in
// VsCDS, so it is detached before they are replaced or released.
constexpr int kMaxClientHeight = 740;

} // namespace

double RowNumber(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

std::string RowText(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// "401, ,602," gives "401" and "602": the blank between the commas trims to nothing, and so does
// the rest after the last comma.
std::vector<std::string> SplitAccounts(const std::string& list) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // A trailing comma makes `from` equal to the size, where substr still returns an empty string;
    // the loop then ends at the break. An empty list takes the same path and yields no accounts.
    while (from <= list.size()) {
        const std::size_t end = list.find(',', from);
        const std::string a =
            core::Trim(list.substr(from, end == std::string::npos ? end : end - from));
        if (!a.empty())
            out.push_back(a);
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    return out;
}

// GridBehaviour is built on Obrgrd, so the grid must stay declared before it in the class. The key
// preview lets FormKeyDown see the shortcuts while a field or the grid has the focus.
AccountAnalysisWindow::AccountAnalysisWindow(ui::Component* owner, const char* name, int featureNo)
    : ui::Form(owner, name), GridBehaviour(Obrgrd, featureNo) {
    SetKeyPreview(true);
    common::NewSessionId("", ISession);
    // The account analyses print no production labels after a posted document.
    Commands.PrintProductionLabels = [](const AnalysisDocument&) {};
}

// VsCDS is declared after Obrgrd and so is destroyed first; detaching here keeps the grid from
// pointing at released rows.
AccountAnalysisWindow::~AccountAnalysisWindow() {
    Obrgrd.SetDataSet(nullptr);
}

void AccountAnalysisWindow::BuildPeriodBox(int analyticColumnWidth) {
    GroupBox1.SetCaption(" За периода ");
    Bdate.SetEditMask("!99/99/0000;1;_");
    EDate.SetEditMask("!99/99/0000;1;_");
    ui::RowLayout period(GroupBox1, 20);
    period.Place(Label1, "От", Bdate, 11, 0);
    period.Place(Label2, "До", EDate, 11, 0, 1);
    period.SizeToFit(GroupBox1);
    CB_Potr.SetCaption("Филтър потребител");
    EF_Potr.SetVisible(false);
    BackBtn.SetCaption("Назад");
    BackBtn.SetEnabled(false);
    // The font is read, changed and set back, so the label keeps its other font settings.
    ui::Font bold = LSpr.GetFont();
    bold.Bold = true;
    LSpr.SetFont(bold);
    AnGrd.SetVisible(true);
    AnGrd.SetColCount(1);
    AnGrd.SetRowCount(1);
    AnGrd.SetFixedRows(0);
    AnGrd.SetFixedCols(0);
    AnGrd.SetDefaultColWidth(analyticColumnWidth);
}

// Call this once UPpan has its final size: the window's width and height are worked out from both
// panels.
void AccountAnalysisWindow::BuildTotalsPanel(const char* secondRow,
                                             std::initializer_list<ui::RowLayout::Cell> buttons) {
    Label3.SetCaption("Начално салдо");
    Label6.SetCaption("Обороти");
    Label9.SetCaption("Крайно салдо");
    for (ui::Label* l : {&Label4, &Label7, &Label10})
        l->SetCaption("Dt");
    for (ui::Label* l : {&Label5, &Label8, &Label11})
        l->SetCaption("Kt");
    for (ui::Edit* e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9,
                        &Edit10, &Edit11, &Edit12}) {
        e->SetReadOnly(true);
        e->SetText("0.00");
    }
    // The cells under one caption edge: the headings, their Dt and Kt, the two rows of sums.
    constexpr int kCell = 8;
    ui::RowLayout sums(Dnpan);
    // Each heading is 2 * 8 + 1 = 17 wide, to cover the Dt and the Kt cell beneath it.
    sums.Place(Label12, "ВСИЧКО",
               {{&Label3, 2 * kCell + 1}, {&Label6, 2 * kCell + 1}, {&Label9, 2 * kCell + 1}}, 0);
    sums.Place(LabelDtKt, "",
               {{&Label4, kCell},
                {&Label5, kCell},
                {&Label7, kCell},
                {&Label8, kCell},
                {&Label10, kCell},
                {&Label11, kCell}},
               1);
    // Edit1 to Edit6 run as Dt and Kt of opening balance, turnover and closing balance, and Edit7
    // to Edit12 repeat that order one row down. ShowTotals fills them by position, so the two
    // orders must agree.
    sums.Place(Label13, "Сума",
               {{&Edit1, kCell},
                {&Edit2, kCell},
                {&Edit3, kCell},
                {&Edit4, kCell},
                {&Edit5, kCell},
                {&Edit6, kCell}},
               2);
    sums.Place(Label14, secondRow,
               {{&Edit7, kCell},
                {&Edit8, kCell},
                {&Edit9, kCell},
                {&Edit10, kCell},
                {&Edit11, kCell},
                {&Edit12, kCell}},
               3);
    PrintBtn.SetCaption("Печат");
    XlsBtn.SetCaption("Експорт в Excel");
    SpeedButton2.SetCaption("Търсене");
    sums.PlaceFree(buttons, 4);
    sums.SizeToFit(Dnpan);
    Obrgrd.SetReadOnly(true);
    for (ui::MenuItem* item : {&N1, &N2, &N3, &N4, &N5, &N6, &N7})
        Popup.Items().Add(*item);
    Obrgrd.SetPopupMenu(&Popup);
    // The sizes are read before the panels are aligned, because an aligned panel takes its width
    // from the window.
    const int width = std::max(UPpan.Width(), Dnpan.Width());
    // The grid gets what the panels leave of 740, within 160 to 320. Panels of 120 and 200 leave
    // 420, cut to 320; panels of 300 and 350 leave 90, raised to 160, so the window then grows
    // past 740.
    const int gridHeight = std::clamp(kMaxClientHeight - UPpan.Height() - Dnpan.Height(), 160, 320);
    // The period panel on top, the sums below, the grid between them.
    UPpan.SetAlign(ui::Align::Top);
    Dnpan.SetAlign(ui::Align::Bottom);
    Obrgrd.SetAlign(ui::Align::Client);
    SetWidth(width);
    SetHeight(UPpan.Height() + gridHeight + Dnpan.Height());
}

// The handlers capture `this` and call the methods at event time, so BdateExit, GridRowChanged and
// the other virtual ones reach the derived window. N3 and N6 are separators and get no handler.
void AccountAnalysisWindow::BindEvents() {
    OnKeyDown = [this](ui::Component& s, int& key, ui::ShiftState shift) {
        FormKeyDown(s, key, shift);
    };
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        // The grid lets go of the rows before the window gives up its share in them; Free then has
        // the closed window destroyed instead of hidden.
        Obrgrd.SetDataSet(nullptr);
        VsCDS.reset();
        history_.clear();
        action = ui::CloseAction::Free;
    };
    // The double-click handler copies the pointer `d`, since the loop variable is gone when the
    // event comes; the field it points to lives as long as the window.
    for (ui::MaskEdit* d : {&Bdate, &EDate}) {
        d->OnKeyPress = [this](ui::Component& s, char32_t& k) { BdateKeyPress(s, k); };
        d->OnExit = [this](ui::Component&) { BdateExit(); };
        // A double click picks the date from the calendar.
        d->OnDblClick = [d](ui::Component&) { common::PickDate(*d); };
    }
    EF_Potr.OnExit = [this](ui::Component&) { BdateExit(); };
    CB_Potr.OnClick = [this](ui::Component&) { CB_PotrClick(); };
    BackBtn.OnClick = [this](ui::Component&) { BackBtnClick(); };
    Obrgrd.OnClick = [this](ui::Component&) { GridRowChanged(); };
    // Arrow keys move the row without a click. On key up the move is done, so the parameters come
    // from the new row.
    Obrgrd.OnKeyUp = [this](ui::Component&, int&, ui::ShiftState) { GridRowChanged(); };
    // Reversed documents in red; the footer's sums in bold.
    Obrgrd.OnGetCellStyle = [this](ui::DBGrid& g, int row, const std::string& field,
                                   ui::DBGridCellStyle& style) {
        // The footer is not a data row, so the return keeps its index away from FieldTextAt. The
        // empty check must come first, as front() needs at least one shown column.
        if (row == ui::DBGrid::kFooterRow) {
            style.Bold = !g.ShownColumns().empty() && g.ShownColumns().front().FieldName != field;
            return;
        }
        if (Level == 3) {
            // An empty mark or "0" keeps the normal colour; any other text, such as "1", turns the
            // cell red.
            const std::string mark = core::Trim(g.FieldTextAt(row, "BelStorno"));
            if (!mark.empty() && mark != "0")
                style.FontColor = ui::clRed;
        }
    };
    N1.OnClick = [this](ui::Component&) { N1Click(); };
    N2.OnClick = [this](ui::Component&) { N2Click(); };
    N4.OnClick = [this](ui::Component&) { N4Click(); };
    N5.OnClick = [this](ui::Component&) { N5Click(); };
    N7.OnClick = [this](ui::Component&) { N7Click(); };
    PrintBtn.OnClick = [this](ui::Component&) { PrintBtnClick(); };
    XlsBtn.OnClick = [this](ui::Component&) { XlsBtnClick(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
}

void AccountAnalysisWindow::CB_PotrClick() {
    EF_Potr.SetVisible(CB_Potr.Checked());
}

void AccountAnalysisWindow::BdateKeyPress(ui::Component& sender, char32_t& key) {
    if (key == U'+') {
        if (auto* field = dynamic_cast<ui::MaskEdit*>(&sender))
            field->SetText(core::DateToStr(core::Date()));
        // The plus sign becomes Enter, so EnterAsTab below handles it like a finished entry and
        // the sign itself is not typed into the date.
        key = U'\r';
    }
    common::EnterAsTab(sender, key);
}

void AccountAnalysisWindow::FormKeyDown(ui::Component&, int& key, ui::ShiftState shift) {
    const common::ClientSession& s = common::CurrentSession();
    // Sets the period from the first day of `first` to the last day of `last` in the work year.
    // With 2024 and work month 2, F2 gives 1 to 29 February and F1 gives 1 January to 31 December.
    const auto months = [&](int first, int last) {
        // A session year or month that makes no date leaves the period alone. Past this check the
        // end date is valid too, as `last` is either `first` or 12.
        const auto b = core::TryEncodeDate(s.WorkYear, first, 1);
        if (!b)
            return;
        Bdate.SetText(core::DateToStr(*b));
        EDate.SetText(core::DateToStr(
            core::EncodeDate(s.WorkYear, last, core::DaysInMonth(s.WorkYear, last))));
        // Setting the texts does not leave a field, so the exit handler is called directly to
        // build the level.
        BdateExit();
    };
    if (key == ui::VK_F1)
        months(1, 12);
    else if (key == ui::VK_F2)
        months(s.WorkMonth, s.WorkMonth);
    else if (key == 'F' && (shift & ui::ssCtrl) != 0)
        SpeedButton2Click();
    else if (key == ui::VK_F3)
        Sledvasht1Click();
}

std::unique_ptr<data::MemTable> AccountAnalysisWindow::FetchLevel(const LevelAsk& ask) {
    // The server call works on copies. The state takes them over only after the rows have loaded
    // too, so a failed call leaves the balances matching the level still on screen.
    double sKt = SKt, sDt = SDt, kKt = KKt, kDt = KDt;
    std::int32_t colStorno = ColStorno;
    std::unique_ptr<data::MemTable> loaded;
    try {
        std::string table;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        // The order of the tests matters: the stream is looked at only after a successful call and
        // read only when there is one. A refusal, a missing stream and unreadable rows all end in
        // the same message, while an exception from the call shows its own.
        if (!common::ConnectedServer().Fill_InterSpr(
                BData, EData, SelSm, SelMSm, ask.KorSm, AnNivoStr, KorAnNivoStr, ask.God, ask.Mes,
                ask.NedMode, ask.NedList, SNed, EF_Potr.Text(), Storno, Level, Flag, AnNivo,
                ask.PotrFil, SSar1, SSar2, KolFL, sKt, sDt, kKt, kDt, colStorno, table, stream,
                size, idx) ||
            !stream || !data::StreamToClientDataSet(stream, loaded, size, idx, true) || !loaded)
            throw core::Error("Справката не може да бъде изпълнена!");
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return nullptr;
    }
    SKt = sKt;
    SDt = sDt;
    KKt = kKt;
    KDt = kDt;
    ColStorno = colStorno;
    return loaded;
}

// `rows` must not be null, as it is used at once. The parameters of the first row are not taken
// here; that needs RefreshRowDetails afterwards, as ReturnToRow does.
void AccountAnalysisWindow::ShowRows(std::shared_ptr<data::MemTable> rows, int shownLevel,
                                     const std::string& account) {
    ApplyInteractiveFieldCaptions(*rows, account);
    // Replacing VsCDS may free the old rows, so the grid is detached first. The columns are set
    // while it is detached, and from here on the rows are reached through VsCDS because `rows` has
    // been moved from.
    Obrgrd.SetDataSet(nullptr);
    VsCDS = std::move(rows);
    Obrgrd.SetColumns(TurnoverGridColumns(*VsCDS, shownLevel, KolFL, Vid_Sm,
                                          common::CurrentSession().AmountMask));
    Obrgrd.SetDataSet(VsCDS.get());
    VsCDS->First();
}

void AccountAnalysisWindow::ShowTotals(const LevelTotals& t) {
    // Indexes 0 to 5 of the totals are the first row of sums and 6 to 11 the second, each with its
    // own visibility.
    ui::Edit* const edits[] = {&Edit1, &Edit2, &Edit3, &Edit4,  &Edit5,  &Edit6,
                               &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
    for (std::size_t i = 0; i < 12; ++i) {
        edits[i]->SetText(t.Text[i]);
        edits[i]->SetVisible(t.Shown[i]);
    }
    // Only the opening and closing headings are switched; the turnover headings Label6 to Label8
    // stay as they are.
    for (ui::Label* l : {&Label3, &Label4, &Label5})
        l->SetVisible(t.OpeningLabels);
    for (ui::Label* l : {&Label9, &Label10, &Label11})
        l->SetVisible(t.ClosingLabels);
    Label14.SetVisible(t.SecondRow);
}

// Two accounts give "IN (:a0, :a1)" with each account bound to its name. `columns` goes into the
// text as it stands, so it must be a column list fixed in code, and `accounts` needs at least one
// entry to make a usable list.
bool AccountAnalysisWindow::ReadChartRows(const std::string& columns,
                                          const std::vector<std::string>& accounts,
                                          std::unique_ptr<data::MemTable>& out) {
    std::string sql = "SELECT " + columns + " FROM DBPelva.MS WHERE Ms_id IN (";
    common::SqlValues values;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const std::string name = "a" + std::to_string(i);
        sql += (i ? ", :" : ":") + name;
        values.emplace_back(name, data::Value(accounts[i]));
    }
    return common::ServerSqlTable(sql + ")", values, 1, out) && out;
}

// Mask 5 selects fields 1 and 3 and gives "a//c//". The four slashes are always there, so a code
// keeps its position when others are left out; an absent or null field also leaves its place
// empty.
std::string RowCodes(data::DataSet& ds, const std::string& prefix, int mask, bool trimLeft) {
    std::string codes;
    for (int i = 1; i <= 5; ++i) {
        std::string code;
        if ((mask & (1 << (i - 1))) != 0) {
            code = RowText(ds, (prefix + std::to_string(i)).c_str());
            if (trimLeft)
                code = core::TrimLeft(code);
        }
        codes += (i > 1 ? "/" : "") + code;
    }
    return codes;
}

// Without rows the parameters stay as they were. Levels 2 and 3 are read the same way in both
// windows; the other levels go to the derived window's TakeRow.
void AccountAnalysisWindow::RefreshRowDetails() {
    if (!VsCDS || !VsCDS->Active() || VsCDS->RecordCount() == 0)
        return;
    if (Level == 2 || Level == 3)
        TakeDocumentRow();
    else
        TakeRow(*VsCDS);
}

void AccountAnalysisWindow::EnterStep(const AccountStep& step) {
    // FlagAnd is applied last, so a bit in FlagOr that FlagAnd lacks ends up cleared. Flag 1 with
    // FlagOr 4 and FlagAnd ~1 becomes 5, then 4; the defaults 0 and ~0 change nothing.
    Flag = (Flag | step.FlagOr) & step.FlagAnd;
    Level = step.Level;
    // Drops the condition N7Click may have set, so reversed documents show again.
    if (step.NewDocuments)
        Storno.clear();
}

// Both arguments are the chooser's starting choice and are overwritten only when it succeeds.
bool AccountAnalysisWindow::ChooseAnalyticLevels(const std::string& account, int& anNivo,
                                                 std::string& anNivoStr) {
    auto chooser = ui::MakeForm<TFormAnNivo>();
    chooser->Sm = account;
    chooser->AnNivoFl = anNivo;
    chooser->AnStr = anNivoStr;
    chooser->KartMSIdxLok = 1;
    chooser->KartMAIdxLok = 2;
    // 31 keeps the low five bits, so confirming with none of them set counts as no choice.
    if (chooser->ShowModal() != ui::mrOk || (chooser->AnNivoFl & 31) <= 0)
        return false;
    anNivo = chooser->AnNivoFl;
    anNivoStr = chooser->AnStr;
    return true;
}

void AccountAnalysisWindow::ReturnToRow(int row) {
    // Record numbers start at 1, and the rebuilt level may be shorter: row 40 of a level that now
    // has 25 lands on 25. The count is checked first because clamp needs an upper bound not below
    // 1.
    if (VsCDS && VsCDS->RecordCount() > 0)
        VsCDS->SetRecNo(std::clamp(row, 1, VsCDS->RecordCount()));
    Obrgrd.SetFocus();
    // Moving the record in code raises no grid click or key event, so the parameters are taken
    // here.
    RefreshRowDetails();
}

void AccountAnalysisWindow::TakeDocumentRow() {
    data::DataSet& r = *VsCDS;
    if (Level == 2) {
        // The chosen day becomes both ends of the period, so the next level covers that day alone.
        BData = EData = RowText(r, "DataSch");
        return;
    }
    // March 2024 gives "2024" and "3", with no leading zero. Without a date the year and month
    // keep their former values, while the fields below are overwritten with empty text or zero.
    if (data::Field* d = r.FindField("DataSch"); d && !d->IsNull()) {
        const auto parts = core::DecodeDate(d->AsDateTime());
        SGod = std::to_string(parts.year);
        SMes = std::to_string(parts.month);
    }
    SNed = RowText(r, "NED");
    SSar1 = static_cast<std::int32_t>(RowNumber(r, "Sar1"));
    SSar2 = static_cast<std::int32_t>(RowNumber(r, "Sar2"));
}

bool AccountAnalysisWindow::RowDocument(AnalysisDocument& doc) {
    return AccountRowDocument(Level, VsCDS.get(), doc);
}

// This and the next three commands need no checks of their own: RunAccountRowCommand does nothing
// off level 3 or without a usable row.
void AccountAnalysisWindow::N1Click() {
    RunAccountRowCommand(DocumentAction::Print, Level, VsCDS.get(), Commands);
}

void AccountAnalysisWindow::N2Click() {
    RunAccountRowCommand(DocumentAction::Entries, Level, VsCDS.get(), Commands);
}

void AccountAnalysisWindow::N4Click() {
    RunAccountRowCommand(DocumentAction::Reverse, Level, VsCDS.get(), Commands);
}

void AccountAnalysisWindow::N5Click() {
    RunAccountRowCommand(DocumentAction::Extract, Level, VsCDS.get(), Commands);
}

void AccountAnalysisWindow::N7Click() {
    // A filled Storno means the reversed documents are already left out, so a repeat would only
    // descend into the same list again.
    if (Level != 3 || !Storno.empty())
        return;
    // No document is deleted; the list is asked for again with a condition. Going through Descend
    // lets the full list stay on screen if the new one cannot be had.
    Descend([this] {
        Level = 3;
        Storno = " And (Storno=0)";
    });
}

// The caller fills in what its own window adds, and this sets the shared part. `level.Rows` only
// borrows the rows, so they must stay in place during the print.
void AccountAnalysisWindow::PrintShownLevel(TurnoverPrintLevel& level) {
    level.Level = Level;
    level.Rows = VsCDS.get();
    level.Bdate = Bdate.Text();
    level.EDate = EDate.Text();
    level.BData = BData;
    level.EData = EData;
    level.Old = Old;
    level.Caption = Caption();
    level.Flag = Flag;
    level.AnNivo = AnNivo;
    level.VidSm = Vid_Sm;
    level.KolFL = KolFL;
    level.SelSm = SelSm;
    level.KorSm = KorSm;
    level.Choice = {PrintPole, RazpolStr, VidSpr};
    // A service of another subsystem that fails shows its message; the window stays as it was.
    try {
        PrintTurnoverLevel(level);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
    // The choice is copied back after a failed print as well, so the dialog's last settings are
    // kept for the next one.
    PrintPole = level.Choice.PrintPole;
    RazpolStr = level.Choice.RazpolStr;
    VidSpr = level.Choice.VidSpr;
}

void AccountAnalysisWindow::XlsBtnClick() {
    GridBehaviour.ExportXlsx();
}

void AccountAnalysisWindow::SpeedButton2Click() {
    GridBehaviour.Search({});
}

void AccountAnalysisWindow::Sledvasht1Click() {
    GridBehaviour.FindNext({});
}

} // namespace analysis
