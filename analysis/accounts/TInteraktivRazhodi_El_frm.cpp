// The expenses-by-element analysis window: the period and the account filter open the analytic
// report of the expense accounts, the drill-down commands and Back go over the history of level
// states, and each level's rows come from the server with their grid and totals.
#include "analysis/accounts/TInteraktivRazhodi_El_frm.h"

#include <algorithm>
#include <array>
#include <exception>

#include "analysis/accounts/AccountRowCommands.h"
#include "analysis/accounts/TurnoverGridLayout.h"
#include "analysis/accounts/TurnoverTotals.h"
#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TFormAnNivo.h"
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
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

constexpr int kWindowHeight = 740;
constexpr std::size_t kMaxAccounts = 200;

std::vector<std::string> ExpenseAccounts(const std::string& list) {
    std::vector<std::string> out;
    std::size_t from = 0;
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

double RowNumber(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

std::string RowText(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// The groups of units come as an analytic report and are laid out as one.
int ShownAs(int level) {
    return level == 25 ? 12 : level;
}

} // namespace

TInteraktivRazhodi_El_frm::TInteraktivRazhodi_El_frm(ui::Component* owner)
    : ui::Form(owner, "TInteraktivRazhodi_El_frm") {
    SetCaption("Анализ на разходите по елементи");
    SetKeyPreview(true);
    common::NewSessionId("", ISession);
    BuildTopPanel();
    BuildTotalsPanel();
    BindEvents();
    const std::string accounts = core::Trim(common::GetNastr(3, 310, 0, 108));
    FL_Smetki.SetText(accounts.empty() ? "6111" : accounts);
    Commands.PrintProductionLabels = [](const AnalysisDocument&) {};
    for (int i = 0; i < kExpenseDrillCount; ++i)
        Button(static_cast<ExpenseDrill>(i)).SetEnabled(false);
    LSpr.SetCaption("");
}

TInteraktivRazhodi_El_frm::~TInteraktivRazhodi_El_frm() {
    Obrgrd.SetDataSet(nullptr);
}

ui::Button& TInteraktivRazhodi_El_frm::Button(ExpenseDrill which) {
    ui::Button* const buttons[kExpenseDrillCount] = {&BtDate,    &BtAn,   &BtSkl,   &BtMatGr,
                                                     &BtZv,      &BtDoc,  &BtSchet, &BtMat,
                                                     &BtMatGrCh, &BtZvGr, &BtHO};
    return *buttons[static_cast<int>(which)];
}

void TInteraktivRazhodi_El_frm::BuildTopPanel() {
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
    FwBtn.SetCaption("Изтриване на филтрите");
    const std::pair<ExpenseDrill, const char*> captions[] = {
        {ExpenseDrill::Date, "По дати"},
        {ExpenseDrill::An, "Ан. справка"},
        {ExpenseDrill::Skl, "от склад"},
        {ExpenseDrill::MatGr, "Гр. мат."},
        {ExpenseDrill::Zv, "Звена"},
        {ExpenseDrill::Doc, "по документи"},
        {ExpenseDrill::Schet, "счет. записи"},
        {ExpenseDrill::Mat, "по Материали"},
        {ExpenseDrill::MatGrCh, "ПодГр. Мат."},
        {ExpenseDrill::ZvGr, "Гр. звена"},
        {ExpenseDrill::HO, "Код на разх.-Мат."}};
    for (const auto& [d, text] : captions)
        Button(d).SetCaption(text);
    ui::Font bold = LSpr.GetFont();
    bold.Bold = true;
    LSpr.SetFont(bold);
    AnGrd.SetVisible(true);
    AnGrd.SetColCount(1);
    AnGrd.SetRowCount(1);
    AnGrd.SetFixedRows(0);
    AnGrd.SetFixedCols(0);
    AnGrd.SetDefaultColWidth(120);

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
    AnGrd.SetBounds(0, 0, 0, top.RowHeight());
    top.PlaceFree({{&AnGrd, 40}}, r + 5);
    top.SizeToFit(UPpan);
}

void TInteraktivRazhodi_El_frm::BuildTotalsPanel() {
    Label3.SetCaption("Начално салдо");
    Label6.SetCaption("Обороти");
    Label9.SetCaption("Крайно салдо");
    for (ui::Label* l : {&Label4, &Label7, &Label10})
        l->SetCaption("Dt");
    for (ui::Label* l : {&Label5, &Label8, &Label11})
        l->SetCaption("Kt");
    ui::Edit* const edits[] = {&Edit1, &Edit2, &Edit3, &Edit4,  &Edit5,  &Edit6,
                               &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
    for (ui::Edit* e : edits) {
        e->SetReadOnly(true);
        e->SetText("0.00");
    }
    constexpr int kCell = 8;
    ui::RowLayout sums(Dnpan);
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
    sums.Place(Label13, "Сума",
               {{&Edit1, kCell},
                {&Edit2, kCell},
                {&Edit3, kCell},
                {&Edit4, kCell},
                {&Edit5, kCell},
                {&Edit6, kCell}},
               2);
    sums.Place(Label14, "Количество",
               {{&Edit7, kCell},
                {&Edit8, kCell},
                {&Edit9, kCell},
                {&Edit10, kCell},
                {&Edit11, kCell},
                {&Edit12, kCell}},
               3);
    XlsBtn.SetCaption("Експорт в Excel");
    SpeedButton2.SetCaption("Търсене");
    sums.PlaceFree({{&XlsBtn}, {&SpeedButton2}}, 4);
    sums.SizeToFit(Dnpan);
    Obrgrd.SetReadOnly(true);
    for (ui::MenuItem* item : {&N1, &N2, &N3, &N4, &N5, &N6, &N7})
        Popup.Items().Add(*item);
    Obrgrd.SetPopupMenu(&Popup);
    const int width = std::max(UPpan.Width(), Dnpan.Width());
    const int gridHeight = std::clamp(kWindowHeight - UPpan.Height() - Dnpan.Height(), 160, 320);
    UPpan.SetAlign(ui::Align::Top);
    Dnpan.SetAlign(ui::Align::Bottom);
    Obrgrd.SetAlign(ui::Align::Client);
    SetBounds(0, 0, width, UPpan.Height() + gridHeight + Dnpan.Height());
}

void TInteraktivRazhodi_El_frm::BindEvents() {
    OnKeyDown = [this](ui::Component& s, int& key, ui::ShiftState shift) {
        FormKeyDown(s, key, shift);
    };
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        Obrgrd.SetDataSet(nullptr);
        VsCDS.reset();
        history_.clear();
        action = ui::CloseAction::Free;
    };
    for (ui::MaskEdit* d : {&Bdate, &EDate}) {
        d->OnKeyPress = [this](ui::Component& s, char32_t& k) { BdateKeyPress(s, k); };
        d->OnExit = [this](ui::Component&) { BdateExit(); };
        d->OnDblClick = [d](ui::Component&) { common::PickDate(*d); };
    }
    EF_Potr.OnExit = [this](ui::Component&) { BdateExit(); };
    FwBtn.OnClick = [this](ui::Component&) { BdateExit(); };
    FL_Smetki.OnExit = [this](ui::Component&) { FL_SmetkiExit(); };
    CB_Potr.OnClick = [this](ui::Component&) { CB_PotrClick(); };
    BackBtn.OnClick = [this](ui::Component&) { BackBtnClick(); };
    for (int i = 0; i < kExpenseDrillCount; ++i) {
        const auto d = static_cast<ExpenseDrill>(i);
        Button(d).OnClick = [this, d](ui::Component&) { DrillClick(d); };
    }
    Obrgrd.OnClick = [this](ui::Component&) { RefreshRowDetails(); };
    Obrgrd.OnKeyUp = [this](ui::Component&, int&, ui::ShiftState) { RefreshRowDetails(); };
    Obrgrd.OnGetCellStyle = [this](ui::DBGrid& g, int row, const std::string& field,
                                   ui::DBGridCellStyle& style) {
        if (row == ui::DBGrid::kFooterRow) {
            style.Bold = !g.ShownColumns().empty() && g.ShownColumns().front().FieldName != field;
            return;
        }
        if (Level == 3) {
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
    XlsBtn.OnClick = [this](ui::Component&) { XlsBtnClick(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
}

void TInteraktivRazhodi_El_frm::CB_PotrClick() {
    EF_Potr.SetVisible(CB_Potr.Checked());
}

void TInteraktivRazhodi_El_frm::BdateKeyPress(ui::Component& sender, char32_t& key) {
    if (key == U'+') {
        if (auto* field = dynamic_cast<ui::MaskEdit*>(&sender))
            field->SetText(core::DateToStr(core::Date()));
        key = U'\r';
    }
    common::EnterAsTab(sender, key);
}

void TInteraktivRazhodi_El_frm::FormKeyDown(ui::Component&, int& key, ui::ShiftState shift) {
    const common::ClientSession& s = common::CurrentSession();
    const auto month = [&](int first, int last) {
        const auto b = core::TryEncodeDate(s.WorkYear, first, 1);
        if (!b)
            return;
        Bdate.SetText(core::DateToStr(*b));
        EDate.SetText(core::DateToStr(
            core::EncodeDate(s.WorkYear, last, core::DaysInMonth(s.WorkYear, last))));
        BdateExit();
    };
    if (key == ui::VK_F1)
        month(1, 12);
    else if (key == ui::VK_F2)
        month(s.WorkMonth, s.WorkMonth);
    else if (key == 'F' && (shift & ui::ssCtrl) != 0)
        SpeedButton2Click();
    else if (key == ui::VK_F3)
        GridBehaviour.FindNext({});
}

bool TInteraktivRazhodi_El_frm::PeriodValid() {
    const auto b = core::TryStrToDate(core::Trim(Bdate.Text()));
    const auto e = core::TryStrToDate(core::Trim(EDate.Text()));
    return b && e && common::CheckPeriodOrder(*b, *e);
}

bool TInteraktivRazhodi_El_frm::ReadAccounts() {
    const std::string text = core::Trim(FL_Smetki.Text());
    const std::vector<std::string> accounts = ExpenseAccounts(text);
    const auto refuse = [&text] {
        ui::ShowPlainMessage("Невалидна сметка: " + text);
        return false;
    };
    if (accounts.empty() || accounts.size() > kMaxAccounts)
        return refuse();
    std::string sql = "SELECT Ms_id, MS_KolYN, MS_Levels, MS_Raz, MS_Status FROM DBPelva.MS "
                      "WHERE Ms_id IN (";
    common::SqlValues values;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const std::string name = "a" + std::to_string(i);
        sql += (i ? ", :" : ":") + name;
        values.emplace_back(name, data::Value(accounts[i]));
    }
    std::unique_ptr<data::MemTable> ms;
    if (!common::ServerSqlTable(sql + ")", values, 1, ms) || !ms)
        return refuse();
    std::size_t found = 0;
    KolFL = false;
    MaxAnNivo = Smetka_Raz = Vid_Sm = 0;
    for (ms->First(); !ms->Eof(); ms->Next()) {
        ++found;
        if (core::Trim(ms->Fields(0).AsString()) != accounts.front())
            continue;
        KolFL = core::Trim(ms->Fields(1).AsString()) == "1";
        MaxAnNivo = std::clamp(ms->Fields(2).AsInteger(), 0, 5);
        Smetka_Raz = ms->Fields(3).AsInteger();
        Vid_Sm = ms->Fields(4).AsInteger();
    }
    if (found != accounts.size())
        return refuse();
    AnGrd.SetColCount(MaxAnNivo + 1);
    return true;
}

void TInteraktivRazhodi_El_frm::StartAnalyticReport() {
    SelSm = core::Trim(FL_Smetki.Text());
    AnNivo = 1;
    AnNivoStr = "/////";
    Flag |= 4;
    Level = 12;
    UpdateLevelButtons();
    ShowLevel();
    UpdateLevelButtons();
}

// Leaving a date or the user filter, or "Изтриване на филтрите".
void TInteraktivRazhodi_El_frm::BdateExit() {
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

void TInteraktivRazhodi_El_frm::FL_SmetkiExit() {
    if (!PeriodValid() || !ReadAccounts())
        return;
    BData = core::Trim(Bdate.Text());
    EData = core::Trim(EDate.Text());
    StartAnalyticReport();
}

std::vector<std::string> TInteraktivRazhodi_El_frm::LFiltar() const {
    std::vector<std::string> out;
    for (const LevelState& s : history_)
        out.push_back(std::to_string(s.Level) + ";" + std::to_string(s.Flag) + ";" +
                      std::to_string(s.AnNivo));
    return out;
}

bool TInteraktivRazhodi_El_frm::ShowLevel() {
    if (Level == 12 && SelSm.find(',') == std::string::npos && Vid_Sm != 1 && Vid_Sm != 2)
        ui::ShowPlainMessage("Сметката не е настроена!!!");
    double sKt = SKt, sDt = SDt, kKt = KKt, kDt = KDt;
    std::int32_t colStorno = ColStorno;
    // The material group of the row taken at level 17 or 18 travels in the document-type mode.
    const std::string nedMode = Level == 18 ? SGr : std::string("IN");
    const bool potrFil = EF_Potr.Visible();
    std::unique_ptr<data::MemTable> loaded;
    try {
        std::string table;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        if (!common::ConnectedServer().Fill_InterSpr(
                BData, EData, SelSm, SelMSm, KorSm, AnNivoStr, KorAnNivoStr, "", "", nedMode, "",
                SNed, EF_Potr.Text(), Storno, Level, Flag, AnNivo, potrFil, SSar1, SSar2, KolFL,
                sKt, sDt, kKt, kDt, colStorno, table, stream, size, idx) ||
            !stream || !data::StreamToClientDataSet(stream, loaded, size, idx, true) || !loaded)
            throw core::Error("Справката не може да бъде изпълнена!");
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    SKt = sKt;
    SDt = sDt;
    KKt = kKt;
    KDt = kDt;
    ColStorno = colStorno;
    ApplyInteractiveFieldCaptions(*loaded,
                                  Level == 13 ? std::string() : ExpenseAccounts(SelSm).at(0));
    Obrgrd.SetDataSet(nullptr);
    VsCDS = std::move(loaded);
    Obrgrd.SetColumns(TurnoverGridColumns(*VsCDS, ShownAs(Level), KolFL, Vid_Sm,
                                          common::CurrentSession().AmountMask));
    Obrgrd.SetDataSet(VsCDS.get());
    VsCDS->First();
    UpdateSums();
    return true;
}

void TInteraktivRazhodi_El_frm::UpdateSums() {
    ui::Edit* const edits[] = {&Edit1, &Edit2, &Edit3, &Edit4,  &Edit5,  &Edit6,
                               &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
    data::MemTable empty;
    data::DataSet& rows = VsCDS ? static_cast<data::DataSet&>(*VsCDS) : empty;
    const LevelTotals t = SumLevel(rows, ShownAs(Level), Flag, KolFL, Vid_Sm, CB_Potr.Checked());
    for (std::size_t i = 0; i < 12; ++i) {
        edits[i]->SetText(t.Text[i]);
        edits[i]->SetVisible(t.Shown[i]);
    }
    for (ui::Label* l : {&Label3, &Label4, &Label5})
        l->SetVisible(t.OpeningLabels);
    for (ui::Label* l : {&Label9, &Label10, &Label11})
        l->SetVisible(t.ClosingLabels);
    Label14.SetVisible(t.SecondRow);
}

void TInteraktivRazhodi_El_frm::UpdateLevelButtons() {
    LevelState s = St;
    if (Level == 12) {
        s.KorSm.clear();
        s.KorAnNivoStr.clear();
    }
    LF.SetCaption(Level == 4 ? std::string() : SelectionText(s));
    BackBtn.SetEnabled(!history_.empty());
    buttons_ = ExpenseButtonsFor(Level, Flag, AnGrd.Visible(), buttons_);
    for (int i = 0; i < kExpenseDrillCount; ++i)
        Button(static_cast<ExpenseDrill>(i)).SetEnabled(buttons_.On[i]);
    for (ui::MenuItem* item : {&N1, &N2, &N4, &N5})
        item->SetEnabled(Level == 3);
    N7.SetEnabled(Level == 3 && Storno.empty());
    LSpr.SetCaption(ExpenseLevelCaption(Level));
}

void TInteraktivRazhodi_El_frm::DrillClick(ExpenseDrill which) {
    if (!Button(which).Enabled())
        return;
    int anNivo = AnNivo;
    std::string anNivoStr = AnNivoStr;
    if (which == ExpenseDrill::An) {
        auto chooser = ui::MakeForm<TFormAnNivo>();
        chooser->Sm = ExpenseAccounts(SelSm).at(0);
        chooser->AnNivoFl = AnNivo;
        chooser->AnStr = AnNivoStr;
        chooser->KartMSIdxLok = 1;
        chooser->KartMAIdxLok = 2;
        if (chooser->ShowModal() != ui::mrOk || (chooser->AnNivoFl & 31) <= 0)
            return;
        anNivo = chooser->AnNivoFl;
        anNivoStr = chooser->AnStr;
    } else if (which == ExpenseDrill::Zv || which == ExpenseDrill::ZvGr) {
        anNivo = AnNivoStr == "/////" ? 2 : AnNivo | 2;
    }
    Descend([&] {
        OldAnNivo = AnNivo;
        AnNivo = anNivo;
        AnNivoStr = anNivoStr;
        switch (which) {
        case ExpenseDrill::Date:
            Flag |= 1;
            Level = 2;
            break;
        case ExpenseDrill::Doc:
            Level = 3;
            Storno.clear();
            break;
        case ExpenseDrill::Schet:
            Level = 4;
            break;
        case ExpenseDrill::Skl:
            Flag |= 8;
            Level = 16;
            break;
        case ExpenseDrill::Mat:
            Level = 15;
            break;
        case ExpenseDrill::MatGr:
            Level = 17;
            break;
        case ExpenseDrill::MatGrCh:
            Flag |= 32;
            Level = 18;
            break;
        case ExpenseDrill::HO:
            Level = 50;
            break;
        case ExpenseDrill::Zv:
            Flag = (Flag | 4) & 125;
            Level = 12;
            break;
        case ExpenseDrill::ZvGr:
            Flag |= 64;
            Level = 25;
            break;
        case ExpenseDrill::An:
            Flag = (Flag | 4) & 5;
            Level = 12;
            break;
        }
    });
}

void TInteraktivRazhodi_El_frm::Descend(const std::function<void()>& enter) {
    LevelState left = St;
    left.Row = VsCDS && VsCDS->Active() ? VsCDS->RecNo() : 0;
    const ExpenseButtons buttonsBefore = buttons_;
    const int oldAnNivo = OldAnNivo;
    history_.push_back(left);
    enter();
    UpdateLevelButtons();
    if (!ShowLevel()) {
        // The level before stays on screen as it was.
        history_.pop_back();
        St = left;
        OldAnNivo = oldAnNivo;
        buttons_ = buttonsBefore;
    } else {
        RefreshRowDetails();
    }
    UpdateLevelButtons();
}

void TInteraktivRazhodi_El_frm::BackBtnClick() {
    if (history_.empty())
        return;
    const LevelState entry = history_.back();
    const LevelState before = St;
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
        Old = LevelStateText(entry);
        OldAnNivo = AnNivo;
    }
    history_.pop_back();
    UpdateLevelButtons();
    if (!ShowLevel()) {
        history_.push_back(entry);
        St = before;
        UpdateLevelButtons();
        return;
    }
    UpdateLevelButtons();
    if (VsCDS && VsCDS->RecordCount() > 0) {
        VsCDS->SetRecNo(std::clamp(entry.Row, 1, VsCDS->RecordCount()));
        RefreshRowDetails();
    }
    Obrgrd.SetFocus();
}

void TInteraktivRazhodi_El_frm::RefreshRowDetails() {
    if (!VsCDS || !VsCDS->Active() || VsCDS->RecordCount() == 0)
        return;
    data::DataSet& r = *VsCDS;
    switch (Level) {
    case 2:
        BData = EData = RowText(r, "DataSch");
        break;
    case 3:
        if (data::Field* d = r.FindField("DataSch"); d && !d->IsNull()) {
            const auto parts = core::DecodeDate(d->AsDateTime());
            SGod = std::to_string(parts.year);
            SMes = std::to_string(parts.month);
        }
        SNed = RowText(r, "NED");
        SSar1 = static_cast<std::int32_t>(RowNumber(r, "Sar1"));
        SSar2 = static_cast<std::int32_t>(RowNumber(r, "Sar2"));
        break;
    case 12: {
        std::string codes;
        for (int i = 1; i <= 5; ++i)
            codes += (i > 1 ? "/" : "") +
                     ((AnNivo & (1 << (i - 1))) != 0
                          ? core::TrimLeft(RowText(r, ("NevRAn" + std::to_string(i)).c_str()))
                          : std::string());
        AnNivoStr = codes;
        if (CB_Potr.Checked()) {
            SDt = SKt = KDt = KKt = 0;
        } else if (KolFL) {
            KDt = RowNumber(r, "DtNachK");
            KKt = SKt = 0;
            SDt = RowNumber(r, "DtNach");
        } else {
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

bool TInteraktivRazhodi_El_frm::RowDocument(AnalysisDocument& doc) {
    return AccountRowDocument(Level, VsCDS.get(), doc);
}

void TInteraktivRazhodi_El_frm::N1Click() {
    RunAccountRowCommand(DocumentAction::Print, Level, VsCDS.get(), Commands);
}

void TInteraktivRazhodi_El_frm::N2Click() {
    RunAccountRowCommand(DocumentAction::Entries, Level, VsCDS.get(), Commands);
}

void TInteraktivRazhodi_El_frm::N4Click() {
    RunAccountRowCommand(DocumentAction::Reverse, Level, VsCDS.get(), Commands);
}

void TInteraktivRazhodi_El_frm::N5Click() {
    RunAccountRowCommand(DocumentAction::Extract, Level, VsCDS.get(), Commands);
}

void TInteraktivRazhodi_El_frm::N7Click() {
    if (Level != 3 || !Storno.empty())
        return;
    Descend([this] {
        Level = 3;
        Storno = " And (Storno=0)";
    });
}

void TInteraktivRazhodi_El_frm::XlsBtnClick() {
    GridBehaviour.ExportXlsx();
}

void TInteraktivRazhodi_El_frm::SpeedButton2Click() {
    GridBehaviour.Search({});
}

} // namespace analysis
