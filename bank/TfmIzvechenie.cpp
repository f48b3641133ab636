// The one-step bank statement windows: the header and its exits, the draft offer, the entries
// with their take-over and correction, the totals, the save, reversal and extraction.
#include "bank/TfmIzvechenie.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>
#include <utility>

#include "bank/BankMessages.h"
#include "bank/StatementDraft.h"
#include "bank/TfmIzvlRed.h"
#include "bank/posting/OneStepPosting.h"
#include "bank/posting/OneStepStatementRowViews.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentDateCheck.h"
#include "documents/ExtractedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "ledger/AccountLookups.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace bank {

namespace {

// Runs the entry windows of a bank statement, in leva and in a currency, over two tables: lines_
// holds the posting rows and view_ a display copy in the same order. Leaving the bank, account and
// date fields sets the ledger account, its level codes and the opening balance, each step building
// on the earlier ones. Entries come from a modal dialog into lines_, after which the view, totals
// and draft file are renewed. Saving turns head and lines into document records for the server,
// and LoadStored goes the opposite way. The currency class adds its code and rate to this flow.
constexpr int kRequired = 10;
constexpr int kReopenMessage = 2015;
constexpr int kBankMenu = 709;
// The refusal of a code that is not in its catalogue, naming what was looked for.
std::string Missing(const std::string& what, const std::string& code) {
    return code.empty() ? "Липсва код на " + what + "!"
                        : "Няма " + what + " с код " + code + " в картотеката!";
}

std::int64_t ToUnits(double v) {
    return static_cast<std::int64_t>(std::llround(v * 10000.0));
}

// NivoBanka, NivoSmetka and NivoValuta are places counted from 1 among the five level codes of the
// ledger account Smetka, so place 3 is index 2 of NIVABanka. A place outside 1 to 5 means that the
// code is not put into the account.
struct BankAccountRow {
    std::string Smetka;
    int NivoBanka = 0, NivoSmetka = 0, NivoZaSaldo = 0, NivoValuta = 0;
};

// Text that is empty or not a whole number gives 0, which the tests for places 1 to 5 then skip.
int Level(const std::string& text) {
    return core::TryStrToInt(core::Trim(text)).value_or(0);
}

// The empty result stands for a failed query as well as for an unknown id; callers cannot tell the
// two apart.
std::optional<BankAccountRow> ReadBankAccount(const std::string& id) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Smetka, NivoBanka, NivoSmetka, NivoZaSaldo, NivoValuta"
                                " FROM DBKart.BankSSm WHERE Id = :a",
                                {{"a", data::Value(id)}}, 0, rows) ||
        !rows || rows->IsEmpty())
        return std::nullopt;
    BankAccountRow r;
    r.Smetka = core::Trim(rows->FieldByName("Smetka").AsString());
    r.NivoBanka = Level(rows->FieldByName("NivoBanka").AsString());
    r.NivoSmetka = Level(rows->FieldByName("NivoSmetka").AsString());
    r.NivoZaSaldo = Level(rows->FieldByName("NivoZaSaldo").AsString());
    r.NivoValuta = Level(rows->FieldByName("NivoValuta").AsString());
    return r;
}

// The flag is accepted as 1 or as TRUE in upper or lower case. A failed query counts as an account
// without quantities.
bool KeepsQuantity(const std::string& account) {
    std::string res;
    return common::ServerSqlFields("SELECT MS_KolYN FROM DBPelva.MS WHERE Ms_id = :a",
                                   {{"a", data::Value(account)}}, "MS_KolYN", res) &&
           (core::Trim(res) == "1" || core::UpperCase(core::Trim(res)) == "TRUE");
}

// A negative level count is replaced by 5, the number of level codes a line has for each side.
int AccountLevels(const std::string& account) {
    const int n = common::AccountLevelCount(account);
    return n < 0 ? 5 : n;
}

} // namespace

TfmIzvechenie::TfmIzvechenie(ui::Component* owner) : TfmIzvechenie(owner, false) {}

// The tag is the document kind that draft names, saving, reversal and extraction all read back
// through Tag(), so it must be set before any of them runs.
TfmIzvechenie::TfmIzvechenie(ui::Component* owner, bool currency)
    : ui::Form(owner, currency ? "fmIzvechenieVal" : "fmIzvechenie"), isValuta(currency) {
    SetTag(currency ? kOneStepCurrencyNed : kOneStepLevaNed);
    SetCaption(currency ? "7099. Банково извлечение във валута" : "7098. Банково извлечение");
    BuildControls();
    BindEvents();
}

// The grid is detached here because view_ is destroyed only after this body ends, and the grid
// must not be left pointing at a table that is gone.
TfmIzvechenie::~TfmIzvechenie() {
    DBGrid1.SetDataSet(nullptr);
}

void TfmIzvechenie::BuildControls() {
    MaskEdit1.SetEditMask("!99/99/9999;0;_");
    // The order matters: CheckRequiredFields walks this list and stops at the first empty field.
    // The currency constructor replaces the list with a longer one.
    required_ = {&edBank, &edBankSm, &MaskEdit1, &NDocE};
    for (ui::Edit* c : required_)
        c->SetTag(kRequired);
    for (auto [b, text] : {std::pair<ui::Control*, const char*>{&Button1, "Приход"},
                           {&Button2, "Разход"},
                           {&Button3, "Изтриване"},
                           {&Button4, "Корекция"},
                           {&BitBtn1, "Запис"},
                           {&SpeedButton4, "Сторно"},
                           {&SpeedButton5, "Извличане"},
                           {&SpeedButton3, "Изход"}})
        b->SetCaption(text);
    Button1.SetTag(100);
    Button2.SetTag(200);
    DBGrid1.SetReadOnly(true);
    // The label is never meant for the eye: it carries the posting method found by FindNapr until
    // EditEntry hands its caption to the dialog.
    NaprL.SetVisible(false);
    ArrangeRows([](ui::RowLayout&, int) { return 0; });
    ui::ArrangeTabOrder({&edBank, &edBankSm, &MaskEdit1, &NDocE, &Button1, &Button2, &Button3,
                         &Button4, &DBGrid1, &BitBtn1});
}

// The callback places extra rows from the given row on and returns how many it used, and
// everything below moves down by that count. With 0 the number is in row 2, the buttons in 3, the
// grid in 4 to 13, the totals in 14 to 17 and the last buttons in 18; with 1 each of these lies
// one row lower.
void TfmIzvechenie::ArrangeRows(const std::function<int(ui::RowLayout&, int)>& currencyRows) {
    // the bank and its name; the account and the date, the currency's rows, the number; the
    // second column's captions line up
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Банка:", {{&edBank, 12}, {&bankL, 32}}, 0);
    rows.Place(Label2, "Банкова сметка:", edBankSm, 24, 1);
    rows.Place(Label3, "Дата:", MaskEdit1, 11, 1, 1);
    int row = 2 + currencyRows(rows, 2);
    rows.Place(Label4, "Извлечение №:", NDocE, 14, row++);
    rows.PlaceFree({{&Button1, 12}, {&Button2, 12}, {&Button3, 12}, {&Button4, 12}}, row++);
    rows.PlaceFree({{&DBGrid1, 84}}, row, 0, 10);
    row += 10;
    rows.Place(Label5, "Старо салдо:", StaroSaldo, 16, row++);
    rows.Place(Label6, "Приход за деня:", PRIHCap, 16, row++);
    rows.Place(Label7, "Разход за деня:", RazhCap, 16, row++);
    rows.Place(Label8, "Ново салдо:", NovoSaldo, 16, row);
    rows.PlaceButtons({&BitBtn1, &SpeedButton4, &SpeedButton5, &SpeedButton3}, row + 1);
    rows.SizeToFit(*this);
}

void TfmIzvechenie::BindEvents() {
    edBank.OnExit = [this](ui::Component&) { edBankExit(); };
    edBankSm.OnExit = [this](ui::Component&) { edBankSmExit(); };
    edBank.OnDblClick = [this](ui::Component&) { edBankDblClick(); };
    edBankSm.OnDblClick = [this](ui::Component&) { edBankSmDblClick(); };
    edBank.OnKeyUp = common::F10AsDblClick;
    edBankSm.OnKeyUp = common::F10AsDblClick;
    NDocE.OnExit = [this](ui::Component&) { NDocEExit(); };
    MaskEdit1.OnExit = [this](ui::Component&) { MaskEdit1Exit(); };
    MaskEdit1.OnKeyPress = [this](ui::Component& s, char32_t& k) { MaskEdit1KeyPress(s, k); };
    // The form has to see keys before its fields do, or FormKeyPress could not turn Enter into a
    // move to the next field.
    SetKeyPreview(true);
    OnKeyPress = ui::Bind(this, &TfmIzvechenie::FormKeyPress);
    Button1.OnClick = [this](ui::Component&) { EnterRed(100); };
    Button2.OnClick = [this](ui::Component&) { EnterRed(200); };
    Button3.OnClick = ui::Bind(this, &TfmIzvechenie::Button3Click);
    Button4.OnClick = ui::Bind(this, &TfmIzvechenie::Button4Click);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton4.OnClick = ui::Bind(this, &TfmIzvechenie::SpeedButton4Click);
    SpeedButton5.OnClick = [this](ui::Component&) { SpeedButton5Click(); };
    SpeedButton3.OnClick = ui::Bind(this, &TfmIzvechenie::SpeedButton3Click);
    // Closing writes the draft and frees the window (an MDI child would only be minimized).
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        FormClose();
        action = ui::CloseAction::Free;
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    // Work counts as unsaved while there is at least one line; the test of lines_ covers a window
    // whose table could not be borrowed. A successful save calls ForgetTypedWork before it closes
    // the window.
    documents::AskBeforeDroppingWork(
        *this, [this] { return lines_ && !lines_->IsEmpty(); }, "PELVA '98");
}

void TfmIzvechenie::edBankDblClick() {
    std::string extra, chosen;
    common::ShowHelpListEx(edBank.Text(), "DBKart", "Banks", "ID", "Text_Text", "", "", extra, 4,
                           702, 789, "789. Картотека-Банки", 0, 350, -1, -1, true, "Банков код@Име",
                           "", "", "", false, "", "", nullptr, chosen);
    if (chosen.empty())
        return;
    // The field is made active first so that SelectNext moves on from it and not from whichever
    // control had the focus after the list closed.
    edBank.SetText(chosen);
    SetActiveControl(&edBank);
    SelectNext(true);
}

// The list is limited to accounts of the bank typed in edBank, whose code is stored in Text_Text.
// FilterLiteral turns the typed text into a literal, so it is not pasted raw into the filter.
void TfmIzvechenie::edBankSmDblClick() {
    std::string extra, chosen;
    common::ShowHelpListEx(edBankSm.Text(), "DBKart", "BanksSm", "ID", "Text_Text,Name",
                           "Text_Text = " + data::FilterLiteral(core::Trim(edBank.Text())), "",
                           extra, 4, 702, 790, "790. Картотека-Банкови сметки", 0, 350, -1, -1,
                           true, "Банкова сметка@Банков код@Наименование на сметката", "", "", "",
                           false, "", "", nullptr, chosen);
    if (chosen.empty())
        return;
    edBankSm.SetText(chosen);
    SetActiveControl(&edBankSm);
    SelectNext(true);
}

std::vector<ui::DBGridColumn> TfmIzvechenie::GridColumns() const {
    const std::string& amount = common::CurrentSession().AmountMask;
    return {{"SmAll", "Направление ДТ", 275},
            {"SMKTAll", "Направление КТ", 275},
            {"Stoin", "Приход", 102, true, false, {}, false, amount},
            {"Stoin2", "Разход", 88, true, false, {}, false, amount}};
}

// Prepares the tables, then the default bank, then the draft, so that an accepted draft can
// replace the default. If the borrow fails, view_ stays empty and the other methods must cope with
// missing tables, which is why they test the pointers.
bool TfmIzvechenie::FormCreate() {
    if (!common::BorrowServerTable(lines_, "SIzvlRed", true, 0) || !lines_) {
        ui::ShowPlainMessage("Borrow error");
        return false;
    }
    // The view has only what the grid shows: two joined account paths and the amounts. ShowLines
    // refills it from lines_, so nothing may be edited here directly.
    view_ = std::make_unique<data::MemTable>();
    view_->AddFieldDef("SmAll", data::FieldType::String, 100);
    view_->AddFieldDef("SMKTAll", data::FieldType::String, 100);
    for (const char* f : {"Stoin", "Stoin2", "Prih", "Razh"})
        view_->AddFieldDef(f, data::FieldType::Float);
    view_->CreateDataSet();
    if (common::ReadBoolSetting(1, 709, kOneStepLevaNed, 4)) {
        std::unique_ptr<data::MemTable> banks;
        if (common::ServerSqlTable("SELECT ID FROM DBKart.Banks WHERE DefFl = 1", {}, 0, banks) &&
            banks && !banks->IsEmpty()) {
            edBank.SetText(banks->FieldByName("ID").AsString());
            edBankExit();
            SetActiveControl(&edBankSm);
        }
    }
    OfferDraft();
    DBGrid1.SetDataSet(view_.get());
    DBGrid1.SetColumns(GridColumns());
    NivoZaSaldo = 0;
    UpdateSUMS();
    return true;
}

// Offers only the first draft that FindDrafts returns for this document kind. The file is read
// into a separate table, so lines_ stays untouched until the user agrees; a refusal deletes the
// file, and a file that cannot be loaded ends the offer with the reason.
bool TfmIzvechenie::OfferDraft() {
    const std::string& dir = common::CurrentSession().TempDir;
    if (dir.empty())
        return false;
    const auto drafts = FindDrafts(dir, Tag());
    if (drafts.empty())
        return false;
    const std::string path = dir + "/" + drafts.front();
    // The offer names the statement by the first line of the file, read before it is asked.
    std::unique_ptr<data::MemTable> probe;
    if (!common::BorrowServerTable(probe, "SIzvlRed", true, 0) || !probe)
        return false;
    if (const auto why = LoadDraft(path, *probe)) {
        Fail(*why + "\r\nФайлът е преименуван на " + drafts.front() + ".bad");
        return false;
    }
    const auto head = ReadDraftHead(*probe);
    const std::string number = head ? head->Number : "";
    const std::string date =
        head && head->Date ? core::FormatDateTime("dd.mm.yyyy", *head->Date) : "";
    if (ui::ShowMessageDialog("Открито е незавършено извлечение №" + number + " от дата " + date +
                                  "\r\nЖелаете ли да използвате намерените данни?",
                              ui::mtConfirmation, kBankCaption,
                              {ui::mbYes, ui::mbNo}) != ui::mrYes) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return false;
    }
    // Remembering the path makes WriteDraftFile go on using this file, even if the number or date
    // is changed later.
    TBFileName = path;
    lines_->EmptyDataSet();
    for (probe->First(); !probe->Eof(); probe->Next()) {
        lines_->Append();
        for (const data::FieldDef& f : probe->FieldDefs())
            lines_->FieldByName(f.Name).SetValue(probe->FieldByName(f.Name).AsValue());
        lines_->Post();
    }
    if (!lines_->IsEmpty()) {
        lines_->First();
        // The bank and account must be restored before the date is processed, because
        // MaskEdit1Exit computes the balances from the ledger account and codes that they set.
        RestoreFromDraft();
        NDocE.SetText(number);
        MaskEdit1.SetText(date);
        MaskEdit1Exit();
        SetActiveControl(&NDocE);
    }
    return true;
}

// A draft keeps the ledger account and its codes, not the two bank fields, so these are found by
// searching backwards. With NivoBanka 1 and NivoSmetka 2, a row fits when the line's first code is
// the row's bank and the second is the row's Id. The first fit in Id order wins; with none, the
// fields stay as they were.
void TfmIzvechenie::RestoreFromDraft() {
    const auto head = ReadDraftHead(*lines_);
    if (!head)
        return;
    // The bank account whose levels hold the bank and account codes of the line's bank side.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Id, Text_text, NivoBanka, NivoSmetka FROM DBKart.BankSSm"
                                " WHERE Smetka = :a ORDER BY Id",
                                {{"a", data::Value(head->BankSide.Sm)}}, 0, rows) ||
        !rows)
        return;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int nb = Level(rows->FieldByName("NivoBanka").AsString());
        const int ns = Level(rows->FieldByName("NivoSmetka").AsString());
        const std::string bank = rows->FieldByName("Text_text").AsString();
        const std::string acc = rows->FieldByName("Id").AsString();
        if (nb >= 1 && nb <= 5 && ns >= 1 && ns <= 5 && head->BankSide.An[nb - 1] == bank &&
            head->BankSide.An[ns - 1] == acc) {
            // The bank goes in first, since edBankSmExit reads edBank when it builds the level
            // codes.
            edBank.SetText(bank);
            edBankExit();
            edBankSm.SetText(acc);
            edBankSmExit();
            return;
        }
    }
}

// Returns false in every case, so that a check can report, move the focus and fail in a single
// return statement. With clear false the typed text is kept for correction.
bool TfmIzvechenie::Refuse(const std::string& text, ui::Control& c, bool clear) {
    Fail(text);
    if (clear)
        c.SetText("");
    SetActiveControl(&c);
    return false;
}

// An empty code, a failed query and a bank without a name are all refused alike; the old name is
// wiped first so that it cannot stand beside a cleared code.
void TfmIzvechenie::edBankExit() {
    const std::string id = core::Trim(edBank.Text());
    std::string name;
    if (id.empty() ||
        !common::ServerSqlFields("SELECT Text_text FROM DBKart.Banks WHERE ID = :a",
                                 {{"a", data::Value(id)}}, "Text_text", name) ||
        name.empty()) {
        bankL.SetCaption("");
        Refuse(Missing("банка", id), edBank, true);
        return;
    }
    bankL.SetCaption(name);
}

// Turns the chosen bank account into the ledger account and level codes used for balances and
// postings. With NivoBanka 1 and NivoSmetka 3 the codes become bank, empty, account, empty, empty.
// They are cleared first, so a code from the previous account cannot survive in a place that the
// new one does not use.
void TfmIzvechenie::edBankSmExit() {
    const std::string id = core::Trim(edBankSm.Text());
    const auto row = id.empty() ? std::nullopt : ReadBankAccount(id);
    if (!row) {
        Refuse(Missing("банкова сметка", id), edBankSm, true);
        return;
    }
    SmetkaBanka = row->Smetka;
    NIVABanka = {};
    if (row->NivoBanka >= 1 && row->NivoBanka <= 5)
        NIVABanka[row->NivoBanka - 1] = core::Trim(edBank.Text());
    if (row->NivoSmetka >= 1 && row->NivoSmetka <= 5)
        NIVABanka[row->NivoSmetka - 1] = id;
    // The currency window has to wait with the posting method: its currency code is one of the
    // level codes and is filled in only by edValutaExit.
    if (!isValuta)
        NaprL.SetCaption(FindNapr());
    NivoZaSaldo = row->NivoZaSaldo;
}

// The session's Posting context serves as both input and output: the account and codes are written
// to it, and the codes are read back after the question because it may have completed them.
// Whatever the context held before is overwritten.
std::string TfmIzvechenie::FindNapr() {
    auto& ctx = common::CurrentSession().Posting;
    ctx.Acc = SmetkaBanka;
    ctx.An1 = NIVABanka[0];
    ctx.An2 = NIVABanka[1];
    ctx.An3 = NIVABanka[2];
    ctx.An4 = NIVABanka[3];
    ctx.An5 = NIVABanka[4];
    std::string res;
    common::AskPostingMethod(true, res);
    NIVABanka = {ctx.An1, ctx.An2, ctx.An3, ctx.An4, ctx.An5};
    return res;
}

std::optional<core::DateTime> TfmIzvechenie::Date() const {
    return ledger::ParseDocumentDate(core::Trim(MaskEdit1.Text()));
}

// Warns about a number already used for this bank account in the same year, then derives the
// draft's path. It depends on the account and the date, so MaskEdit1Exit calls it again after a
// date change.
void TfmIzvechenie::NDocEExit() {
    // The number waits for a valid date: no check and no draft name until then.
    const auto date = Date();
    const std::string num = core::Trim(NDocE.Text());
    if (!date || num.empty())
        return;
    const auto used =
        OneStepNumberUsed(isValuta, core::Trim(edBankSm.Text()), num, core::DecodeDate(*date).year);
    // A number once named is not named again while it stays the same, so that the statement
    // can still be saved (leaving the field for "Запис" would bring it back forever).
    const std::string key = core::Trim(edBankSm.Text()) + "\x1f" + num + "\x1f" +
                            std::to_string(core::DecodeDate(*date).year);
    // The answer is optional, and no answer gives no warning. The separators in the key keep its
    // parts apart: account 1 with number 23 differs from account 12 with number 3.
    if (used && *used && key != namedNumber_) {
        namedNumber_ = key;
        Warn("Съществува документ с номер ");
        SetActiveControl(&NDocE);
    }
    // Without a temporary directory the path stays empty, and WriteDraftFile then writes nothing
    // unless a draft was resumed.
    draftPath_ = common::CurrentSession().TempDir.empty()
                     ? std::string()
                     : common::CurrentSession().TempDir + "/" + DraftFileName(Tag(), num, *date);
}

// Checks the date, then computes the opening balance and the day's turnover already posted. A date
// refused by the first check keeps its text, while one refused by the period check is cleared;
// both return before any balance is touched.
void TfmIzvechenie::MaskEdit1Exit() {
    const std::string text = core::Trim(MaskEdit1.Text());
    if (const std::string refusal = documents::CheckAccountingDate(text); !refusal.empty()) {
        Warn(refusal);
        SetActiveControl(&MaskEdit1);
        return;
    }
    // Not a date ("Некоректно въведена дата") or outside the allowed period: cleared.
    int period = 0;
    if (!common::CheckAccountingPeriod(text, period, false)) {
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const auto date = Date();
    if (!date)
        return;
    const std::string path = BalancePath(SmetkaBanka, NIVABanka, NivoZaSaldo);
    const int year = core::DecodeDate(*date).year;
    const double opening = ledger::AccountSaldoForYearMonth(path, 0, year, isValuta);
    double bq = 0, bkq = 0, bd = 0, bk = 0, tq = 0, tkq = 0, td = 0, tk = 0;
    // The same turnover is read twice, differing only in the last flag: bd and bk are taken as the
    // sums before the date and td and tk as those including it, so the differences below are the
    // turnover of the day itself.
    ledger::GetAccountTurnoverToDate(path, bq, bkq, *date, bd, bk, false);
    ledger::GetAccountTurnoverToDate(path, tq, tkq, *date, td, tk, true);
    // A currency statement is counted in currency, which the ledger holds as quantities, so these
    // take the place of the leva amounts.
    if (isValuta) {
        bd = bq, bk = bkq, td = tq, tk = tkq;
    }
    // A stored statement that is opened again is already in the ledger, so its own amounts are
    // taken out or they would count twice. On its own date only td and tk shrink. On a later date
    // in the same year bd and bk shrink too: a receipt of 100 then lowers the opening balance by
    // 100 and leaves the day's turnover unchanged.
    if (stored_ && stored_->Path == path && stored_->Date <= *date &&
        core::DecodeDate(stored_->Date).year == year) {
        // Receipts debit the bank account, payments credit it.
        const double in = static_cast<double>(stored_->Prihod) / 10000;
        const double out = static_cast<double>(stored_->Razhod) / 10000;
        td -= in, tk -= out;
        if (stored_->Date < *date)
            bd -= in, bk -= out;
    }
    SDT = td - bd;
    SKT = tk - bk;
    // Each part is rounded to units before adding: an opening 1000.00, debits of 250.50 and
    // credits of 100.25 give 10000000 + 2505000 - 1002500 = 11502500, shown as 1150.25.
    oldSaldo_ = ToUnits(opening) + ToUnits(bd) - ToUnits(bk);
    ShowAmount(StaroSaldo, oldSaldo_);
    ShowAmount(PRIHCap, ToUnits(SDT));
    ShowAmount(RazhCap, ToUnits(SKT));
    UpdateSUMS();
    // The draft name follows the date as well as the number.
    NDocEExit();
}

// A plus sign enters today's date; setting the key to 0 keeps the sign itself out of the field.
void TfmIzvechenie::MaskEdit1KeyPress(ui::Component&, char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    MaskEdit1.SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
    SetActiveControl(&NDocE);
}

void TfmIzvechenie::FormKeyPress(ui::Component& sender, char32_t& key) {
    common::EnterAsTab(sender, key);
}

void TfmIzvechenie::ShowAmount(ui::Label& l, std::int64_t units) {
    l.SetCaption(
        core::FormatFloat(common::CurrentSession().AmountMask, static_cast<double>(units) / 10000));
}

// Rebuilds the whole view, one row per line in the same order, so that equal record numbers mean
// the same entry in both tables. CurrentLine depends on this.
void TfmIzvechenie::ShowLines() {
    if (!lines_ || !view_)
        return;
    const int mark = lines_->RecNo();
    view_->EmptyDataSet();
    for (lines_->First(); !lines_->Eof(); lines_->Next()) {
        view_->Append();
        // The debit fields are A1 to A5 and the credit fields A1Kt to A5Kt; each side is joined
        // with its account into one path.
        for (const auto& [to, sm, suffix] :
             {std::tuple{"SmAll", "Smetka", ""}, std::tuple{"SMKTAll", "SmetkaKT", "Kt"}}) {
            std::array<std::string, 5> codes;
            for (int i = 0; i < 5; ++i)
                codes[i] = lines_->FieldByName("A" + std::to_string(i + 1) + suffix).AsString();
            view_->FieldByName(to).SetAsString(
                BalancePath(lines_->FieldByName(sm).AsString(), codes, 5));
        }
        for (const char* f : {"Stoin", "Stoin2", "Prih", "Razh"})
            view_->FieldByName(f).SetValue(lines_->FieldByName(f).AsValue());
        view_->Post();
    }
    // The walk above moved the cursor of lines_, so the old position is put back in both tables.
    // After deleting the last of three lines the mark is 3 and the count 2, and the position is
    // left alone.
    if (mark > 0 && mark <= lines_->RecordCount()) {
        lines_->SetRecNo(mark);
        view_->SetRecNo(mark);
    }
}

// The user selects in the view while changes are made in lines_, so its cursor is moved to the
// same record number first. Call this before reading, deleting or correcting the selected line.
bool TfmIzvechenie::CurrentLine() {
    if (!lines_ || !view_ || view_->IsEmpty() || view_->Eof())
        return false;
    lines_->SetRecNo(view_->RecNo());
    return true;
}

// Has to follow each change of the lines and each new opening balance. It refreshes the view and
// keeps the result in totals_, which the save uses later, so a skipped call would store outdated
// totals.
void TfmIzvechenie::UpdateSUMS() {
    if (!lines_)
        return;
    ShowLines();
    totals_ = ComputeDayTotals(*lines_, isValuta, static_cast<double>(oldSaldo_) / 10000, SDT, SKT);
    ShowAmount(PRIHCap, totals_.Receipts);
    ShowAmount(RazhCap, totals_.Payments);
    ShowAmount(NovoSaldo, totals_.NewSaldo);
}

bool TfmIzvechenie::CheckRequiredFields() {
    for (ui::Edit* c : required_)
        if (core::Trim(c->Text()).empty())
            return Refuse("Има непопълнени полета!", *c, false);
    return true;
}

// Collects what TakeOverEntry needs besides the dialog's lines. The two functions are passed along
// so that quantities and level counts can be looked up per account while the entry is taken over.
TakeOverContext TfmIzvechenie::TakeOverFor() const {
    TakeOverContext ctx;
    ctx.Currency = isValuta;
    ctx.Number = core::Trim(NDocE.Text());
    ctx.Date = Date().value_or(core::DateTime());
    ctx.KeepsQuantity = KeepsQuantity;
    ctx.Levels = AccountLevels;
    return ctx;
}

// An empty list opens the dialog for a new entry, a filled one for a correction. The empty
// optional means that the dialog was cancelled, which callers must keep apart from a returned
// list.
std::optional<std::vector<DialogLine>> TfmIzvechenie::EditEntry(int kind,
                                                                std::vector<DialogLine> lines) {
    auto dialog = ui::MakeForm<TfmIzvlRed>();
    dialog->Vid = kind;
    dialog->Prepare(bankL.Caption(), core::Trim(edBankSm.Text()), core::Trim(MaskEdit1.Text()),
                    core::Trim(NDocE.Text()), NaprL.Caption());
    if (!lines.empty())
        dialog->SetLines(lines);
    if (dialog->ShowModal() != ui::mrOk)
        return std::nullopt;
    return dialog->Lines();
}

// A resumed draft's file takes precedence over the name made from number and date. A failed write
// only warns, since the lines are still in memory and the user can go on working.
void TfmIzvechenie::WriteDraftFile() {
    const std::string& path = TBFileName.empty() ? draftPath_ : TBFileName;
    if (path.empty() || !lines_)
        return;
    try {
        WriteDraft(*lines_, path);
    } catch (const core::Error&) {
        Warn("Възникна грешка при запазване на временното състояние на документа!");
    }
}

// Both names are tried, as a resumed draft may differ from the name made from the present number
// and date. The error code keeps a file that does not exist from raising an exception.
void TfmIzvechenie::RemoveDrafts() {
    std::error_code ec;
    for (const std::string& p : {TBFileName, draftPath_})
        if (!p.empty())
            std::filesystem::remove(p, ec);
}

// kind is 100 for a receipt and 200 for a payment, the same values that the lines keep in Vid.
// Nothing is added when the dialog is cancelled.
void TfmIzvechenie::EnterRed(int kind) {
    if (!lines_ || !CheckRequiredFields())
        return;
    auto lines = EditEntry(kind, {});
    if (!lines)
        return;
    TakeOverEntry(*lines_, kind, NextEntryNumber(*lines_), std::move(*lines), TakeOverFor());
    UpdateSUMS();
    // The new entry was added at the end, and rebuilding the view restores the old position, so
    // the cursor is moved to the new row explicitly.
    view_->Last();
    WriteDraftFile();
}

void TfmIzvechenie::Button3Click() {
    if (!CurrentLine())
        return;
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation,
                              kBankCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    // Only the selected row goes, unlike in Button4Click, which works on the entry as a whole
    // through its Red number.
    lines_->Delete();
    UpdateSUMS();
    WriteDraftFile();
}

// Kind and entry number are read before the dialog opens, and the old lines are deleted only after
// it is confirmed, so cancelling loses nothing. The corrected entry is taken over under the same
// Red and keeps its number.
void TfmIzvechenie::Button4Click() {
    if (!CheckRequiredFields() || !CurrentLine())
        return;
    const int kind = lines_->FieldByName("Vid").AsInteger();
    const int red = lines_->FieldByName("Red").AsInteger();
    auto lines = EditEntry(kind, EntryLines(*lines_, red));
    if (!lines)
        return;
    DeleteEntry(*lines_, red);
    TakeOverEntry(*lines_, kind, red, std::move(*lines), TakeOverFor());
    UpdateSUMS();
    WriteDraftFile();
}

void TfmIzvechenie::FillHead(OneStepHead& h) const {
    h.Prihod = static_cast<double>(totals_.Prihod) / 10000;
    h.Razhod = static_cast<double>(totals_.Razhod) / 10000;
}

// Saves in a fixed order: checks, head, records, draft, server, clean-up, closing. A failed save
// returns with the window open and the draft on disk, so the user can try again.
void TfmIzvechenie::BitBtn1Click() {
    if (!CheckRequiredFields())
        return;
    if (!lines_ || lines_->IsEmpty()) {
        Warn("Няма въведени редове!");
        SetActiveControl(&Button1);
        return;
    }
    OneStepHead h;
    h.Currency = isValuta;
    h.Date = core::Trim(MaskEdit1.Text());
    h.Num = core::Trim(NDocE.Text());
    h.Bank = core::Trim(edBank.Text());
    h.BankAcc = core::Trim(edBankSm.Text());
    // The head takes the balances as last computed by MaskEdit1Exit and UpdateSUMS; they are not
    // read from the ledger again here.
    h.OldSaldo = static_cast<double>(oldSaldo_) / 10000;
    h.NewSaldo = static_cast<double>(totals_.NewSaldo) / 10000;
    FillHead(h);
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    AppendOneStepRecords(h, *lines_, *records);
    // The lines stay in the draft until the server has taken the statement.
    WriteDraftFile();
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    if (!documents::SaveDocumentViaServer(*stream, common::CurrentSession().CurrentUserNo, Tag(),
                                          size, sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0,
                                          false, 0, core::DateTime()))
        return;
    // The paths are cleared along with the files: lines_ is still filled, so FormClose will call
    // WriteDraftFile again, and only the empty paths stop it from recreating the draft.
    RemoveDrafts();
    TBFileName.clear();
    draftPath_.clear();
    // Closing frees this window, so everything needed afterwards is copied to local variables
    // first; no member may be used after Close.
    const int ned = Tag();
    const int menu = mi2 != 0 ? mi2 : kBankMenu;
    const core::DateTime date = Date().value_or(core::DateTime());
    ForgetTypedWork();
    Close();
    documents::AfterDocumentSaved(true, "", "", date, ned, sar1, sar2, "");
    // The request to open a new window is posted to the main form instead of being carried out
    // here, so it does not depend on the window being closed.
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kReopenMessage, menu, ned);
}

void TfmIzvechenie::SpeedButton4Click() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void TfmIzvechenie::SpeedButton5Click() {
    documents::ShowExtractDocument(Tag(), 0, 0, "", "", "");
}

// Fills the window from a stored statement's records. False means no line table, no header, a line
// of unknown kind or an unreadable row value; fields and lines may already be partly changed by
// then, so the caller must not treat the window as loaded.
bool TfmIzvechenie::LoadStored(data::DataSet& records, std::int64_t sar1, std::int64_t sar2) {
    namespace osr = one_step_rows;
    if (!lines_)
        return false;
    try {
        bool head = false;
        const core::DateTime none{};
        core::DateTime date = none;
        std::string num;
        lines_->EmptyDataSet();
        for (records.First(); !records.Eof(); records.Next()) {
            const std::int64_t kind = records.FieldByName("TipRec").AsLargeInt();
            const std::int64_t no = records.FieldByName("No").AsLargeInt();
            const std::string sud = records.FieldByName("SUD").AsString();
            if (kind == (isValuta ? osr::kCurrencyHeader : osr::kLevaHeader)) {
                // Both kinds of header share the leva layout for the common fields, so it is read
                // that way first, and the currency view is used only for the extra code and rate.
                const auto h = osr::HeaderRow::FromSud(osr::kLevaHeader, no, sud);
                head = true;
                edBank.SetText(h.Bank());
                edBankExit();
                edBankSm.SetText(h.BankAcc());
                edBankSmExit();
                // The number and date are kept for the lines that follow, each of which gets a
                // copy, so the header has to come before the lines in the records.
                num = h.Num();
                date = ledger::ParseDocumentDate(h.DataSch()).value_or(none);
                MaskEdit1.SetText(h.DataSch());
                if (isValuta) {
                    const auto c = osr::CurrencyHeaderRow::FromSud(kind, no, sud);
                    SetCurrency(c.Valuta(), c.Kurs());
                }
            } else if (kind == (isValuta ? osr::kCurrencyLine : osr::kLevaLine)) {
                const auto l = osr::LineRow::FromSud(osr::kLevaLine, no, sud);
                const int vid = static_cast<int>(l.Vid());
                if (vid != 100 && vid != 200)
                    return false;
                const data::RowAccount dt = l.SmetkaPath(), kt = l.SmetkaKTPath();
                lines_->Append();
                lines_->FieldByName("Smetka").SetAsString(dt.Sm);
                lines_->FieldByName("SmetkaKT").SetAsString(kt.Sm);
                for (int i = 0; i < 5; ++i) {
                    lines_->FieldByName("A" + std::to_string(i + 1)).SetAsString(dt.An[i]);
                    lines_->FieldByName("A" + std::to_string(i + 1) + "Kt").SetAsString(kt.An[i]);
                }
                lines_->FieldByName("Vid").SetAsInteger(vid);
                // A line's amount goes into one column only: a receipt of 50 fills Stoin and
                // leaves Stoin2 unset, and a payment does the reverse.
                lines_->FieldByName(vid == 100 ? "Stoin" : "Stoin2").SetAsFloat(l.Suma());
                lines_->FieldByName("KolDT").SetAsFloat(l.KolDT());
                lines_->FieldByName("KolKT").SetAsFloat(l.KolKT());
                lines_->FieldByName("Text").SetAsString(l.Text());
                lines_->FieldByName("Red").SetAsInteger(static_cast<int>(l.Red()));
                lines_->FieldByName("NIzvl").SetAsString(num);
                lines_->FieldByName("OtData").SetAsDateTime(date);
                if (isValuta) {
                    const auto c = osr::CurrencyLineRow::FromSud(kind, no, sud);
                    lines_->FieldByName("Prih").SetAsFloat(c.Prih());
                    lines_->FieldByName("Razh").SetAsFloat(c.Razh());
                    lines_->FieldByName("IzvlVal").SetAsString(core::Trim(CurrencyCode()));
                    lines_->FieldByName("IzvlKurs").SetAsString(core::Trim(CurrencyRate()));
                }
                lines_->Post();
                // The first line shows which account and codes were really posted, and these
                // replace the ones edBankSmExit built from the catalogue. The bank is on the debit
                // side of a receipt and on the credit side of a payment.
                if (lines_->RecordCount() == 1) {
                    const data::RowAccount& bank = vid == 100 ? dt : kt;
                    SmetkaBanka = bank.Sm;
                    for (int i = 0; i < 5; ++i)
                        NIVABanka[i] = bank.An[i];
                }
            }
        }
        if (!head)
            return false;
        // This has to be settled before MaskEdit1Exit below, which subtracts these amounts. The
        // zero balances passed to ComputeDayTotals leave just the statement's own sums, and
        // without a document number nothing counts as stored.
        stored_.reset();
        if (sar1 > 0 || sar2 > 0) {
            const DayTotals own = ComputeDayTotals(*lines_, isValuta, 0, 0, 0);
            stored_ = StoredStatement{date, BalancePath(SmetkaBanka, NIVABanka, NivoZaSaldo),
                                      own.Prihod, own.Razhod};
        }
        NDocE.SetText(num);
        NDocEExit();
        MaskEdit1Exit();
        // Repeated here because MaskEdit1Exit returns early when the date is refused, and the
        // loaded lines would then not be shown.
        UpdateSUMS();
        return true;
    } catch (const data::RowValueError&) {
        return false;
    }
}

void TfmIzvechenie::SpeedButton3Click() {
    Close();
}

// A window without lines writes no draft, so opening and closing an empty one leaves no file to
// offer next time.
void TfmIzvechenie::FormClose() {
    if (lines_ && !lines_->IsEmpty())
        WriteDraftFile();
}

// The currency window.

TfmIzvechenieVal::TfmIzvechenieVal(ui::Component* owner) : TfmIzvechenie(owner, true) {
    // The base constructor has already laid out the rows without a currency; this second pass
    // inserts one row with the currency on the left and the rate on the right.
    ArrangeRows([this](ui::RowLayout& rows, int row) {
        rows.Place(Label9, "Валута:", edValuta, 6, row);
        rows.Place(Label10, "Курс:", {{&edKurs, 12}, {&lValuta, 14}}, row, 1);
        return 1;
    });
    required_ = {&edBank, &edBankSm, &edValuta, &MaskEdit1, &edKurs, &NDocE};
    for (ui::Edit* c : required_)
        c->SetTag(kRequired);
    ui::ArrangeTabOrder({&edBank, &edBankSm, &edValuta, &MaskEdit1, &edKurs, &NDocE, &Button1,
                         &Button2, &Button3, &Button4, &DBGrid1, &BitBtn1});
    edValuta.OnExit = [this](ui::Component&) { edValutaExit(); };
    edValuta.OnDblClick = [this](ui::Component&) { edValutaDblClick(); };
    edValuta.OnKeyUp = common::F10AsDblClick;
    edKurs.OnExit = [this](ui::Component&) { edKursExit(); };
}

std::vector<ui::DBGridColumn> TfmIzvechenieVal::GridColumns() const {
    const std::string& amount = common::CurrentSession().AmountMask;
    return {{"SmAll", "Направление ДТ", 275},
            {"SMKTAll", "Направление КТ", 275},
            {"Prih", "Приход", 102, true, false, {}, false, amount},
            {"Razh", "Разход", 88, true, false, {}, false, amount}};
}

void TfmIzvechenieVal::edBankSmExit() {
    TfmIzvechenie::edBankSmExit();
}

// The rate depends on the day, so nothing happens until the date is valid; MaskEdit1Exit calls
// this again once it is.
void TfmIzvechenieVal::edValutaExit() {
    if (!Date())
        return;
    const std::string code = core::Trim(edValuta.Text());
    std::string name;
    if (code.empty() ||
        !common::ServerSqlFields("SELECT Text_text FROM DBKart.Wid_Valuta WHERE ID = :a",
                                 {{"a", data::Value(code)}}, "Text_text", name) ||
        name.empty()) {
        lValuta.SetCaption("");
        Refuse(Missing("валута", code), edValuta, true);
        return;
    }
    lValuta.SetCaption(name);
    const auto row = ReadBankAccount(core::Trim(edBankSm.Text()));
    if (!row) {
        Refuse(Missing("банкова сметка", core::Trim(edBankSm.Text())), edBankSm, true);
        return;
    }
    // The currency code is put in its place before FindNapr runs, because the posting method is
    // asked for with the complete set of codes. With NivoValuta 3 it becomes the third code.
    if (row->NivoValuta >= 1 && row->NivoValuta <= 5)
        NIVABanka[row->NivoValuta - 1] = code;
    NaprL.SetCaption(FindNapr());
    double rate = 0;
    // When no rate is found for the day, the field keeps what it had and the user can type one.
    if (ledger::GetCurrencyRate(code, rate, *Date()))
        edKurs.SetText(core::FormatFloat(common::CurrentSession().RateMask, rate));
}

void TfmIzvechenieVal::edValutaDblClick() {
    std::string extra, chosen;
    common::ShowHelpListEx(edValuta.Text(), "FBDATA", "Wid_Valuta", "ID", "Text_Text", "", "",
                           extra, 4, 701, 711, "789. Картотека-Валути", 0, 350, -1, -1, false, "",
                           "", "", "", false, "", "", nullptr, chosen);
    if (chosen.empty())
        return;
    edValuta.SetText(chosen);
    SetActiveControl(&edValuta);
    SelectNext(true);
}

std::optional<std::vector<DialogLine>> TfmIzvechenieVal::EditEntry(int kind,
                                                                   std::vector<DialogLine> lines) {
    auto dialog = ui::MakeForm<TfmIzvlRedVal>();
    dialog->Vid = kind;
    if (lines.empty())
        dialog->SetCaption(kind == 100 ? Button1.Caption() : Button2.Caption());
    dialog->Prepare(bankL.Caption(), core::Trim(edBankSm.Text()), core::Trim(MaskEdit1.Text()),
                    core::Trim(NDocE.Text()), NaprL.Caption());
    dialog->PrepareCurrency(lValuta.Caption(), core::Trim(edKurs.Text()));
    // The dialog counts a receipt by its counter side's quantity, which the take-over cleared
    // for an account without quantities: the bank side's currency amount stands in for it.
    if (kind == 100)
        for (DialogLine& l : lines)
            if (l.KolKT == 0)
                l.KolKT = l.KolDT;
    if (!lines.empty())
        dialog->SetLines(lines);
    if (dialog->ShowModal() != ui::mrOk)
        return std::nullopt;
    return dialog->Lines();
}

// Zero is refused together with text that is not a number, as a statement in a currency needs a
// real rate.
void TfmIzvechenieVal::edKursExit() {
    const auto v = core::TryStrToFloat(core::Trim(edKurs.Text()));
    if (!v || *v == 0)
        Refuse("Некоректи числови стойности!", edKurs, true);
}

// The base step may clear the date, so it is tested again before the currency is processed for the
// new day.
void TfmIzvechenieVal::MaskEdit1Exit() {
    TfmIzvechenie::MaskEdit1Exit();
    if (Date() && !core::Trim(edValuta.Text()).empty())
        edValutaExit();
}

void TfmIzvechenieVal::MaskEdit1KeyPress(ui::Component&, char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    MaskEdit1.SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
    SetActiveControl(&edKurs);
}

TakeOverContext TfmIzvechenieVal::TakeOverFor() const {
    TakeOverContext ctx = TfmIzvechenie::TakeOverFor();
    ctx.Valuta = core::Trim(edValuta.Text());
    ctx.Kurs = core::Trim(edKurs.Text());
    return ctx;
}

// Reads the current line, which OfferDraft has set to the first one. The code has to be in place
// before the date is processed, since the date's exit handles the currency only when the field is
// filled.
void TfmIzvechenieVal::RestoreFromDraft() {
    TfmIzvechenie::RestoreFromDraft();
    edValuta.SetText(Lines()->FieldByName("IzvlVal").AsString());
    edKurs.SetText(Lines()->FieldByName("IzvlKurs").AsString());
}

// The order matters within this method: edValutaExit can put the day's rate into edKurs, so the
// given rate is written after it.
void TfmIzvechenieVal::SetCurrency(const std::string& code, const std::string& rate) {
    edValuta.SetText(code);
    edValutaExit();
    edKurs.SetText(rate);
}

// The totals in the head are Receipts and Payments, the figures shown in the window, where the
// leva window stores Prihod and Razhod.
void TfmIzvechenieVal::FillHead(OneStepHead& h) const {
    h.Prihod = static_cast<double>(totals_.Receipts) / 10000;
    h.Razhod = static_cast<double>(totals_.Payments) / 10000;
    h.Valuta = core::Trim(edValuta.Text());
    h.Kurs = core::Trim(edKurs.Text());
}

} // namespace bank
