// The statement window's posting mode: the statement's rows with their marks, the row state,
// the row posting dialog (leva beside the window, currency modal), the reversal of a row's
// document.
#include "bank/TFBank2Lv.h"

#include <algorithm>

#include "bank/BankMessages.h"
#include "bank/BankTree.h"
#include "bank/RowPostingRecords.h"
#include "bank/TFBank21.h"
#include "bank/TFBank21Lv.h"
#include "bank/posting/RowPosting.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "documents/StornoDocument.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace bank {

namespace {

// The mark of a posted row, the same in the stored lines and in the grid's "Done" field; RowIsOpen
// treats any other content as open.
constexpr const char* kPosted = "Ц";

} // namespace

TFBank2Lv::TFBank2Lv(ui::Component* owner) : TFBank2Lv(owner, false) {}

// The flag selects the tag, the captions and the check box's component name, which is not the same
// string in the two variants.
TFBank2Lv::TFBank2Lv(ui::Component* owner, bool currency)
    : StatementWindow(owner, Mode::Posting, currency),
      LoadCurrentYearOnly(this, currency ? "LoadCurrenYearOnly" : "LoadCurrentYearOnly") {
    // The tag is also handed on: to the leva row dialog when it opens and to the reversal in
    // BtnStornoClick.
    SetTag(currency ? kRowPostingCurrencyNed : kRowPostingLevaNed);
    SetCaption(currency ? "7096. Обработка на банкови извлечения - валута"
                        : "7095. Обработка на банкови извлечения - лева");
    BuildControls();
    BindEvents();
}

void TFBank2Lv::BuildControls() {
    LoadCurrentYearOnly.SetCaption(currency_ ? "Зареждат се само извл. от текущата година"
                                             : "Зареждат се само извлеченията от текущата година");
    LoadCurrentYearOnly.SetChecked(true);
    BtnExit.SetCaption("Изход");
    BtnStorno.SetCaption("Сторно");
    ui::Font red = BtnStorno.GetFont();
    red.FontColor = ui::clRed;
    BtnStorno.SetFont(red);
    BtnObrab.SetCaption("Обработка на ред");
    // Stays off until a statement is loaded and ApplyRowState finds an open row.
    BtnObrab.SetEnabled(false);

    const int top = PlaceHeader();
    ui::RowLayout body(Sheet2, top);
    constexpr int kGridRows = 13;
    body.PlaceFree({{&DBGrid1, 56}}, 0, 0, kGridRows);
    body.PlaceFree({{&BtnStorno}, {&BtnObrab}}, kGridRows, 0);
    PlaceWindow({{{&LoadCurrentYearOnly, 22}}, {{&BtnExit}}},
                std::max(headerWidth_, body.Width()) + 8, body.Height() + 8);
}

void TFBank2Lv::BindEvents() {
    Tree1.OnChange = [this](ui::Component&) { Tree1Change(); };
    Tree1.OnExit = [this](ui::Component&) { Tree1Exit(); };
    Tree1.OnKeyDown = ui::Bind(this, &TFBank2Lv::Tree1KeyDown);
    BtnExit.OnClick = ui::Bind(this, &TFBank2Lv::BtnExitClick);
    BtnStorno.OnClick = ui::Bind(this, &TFBank2Lv::BtnStornoClick);
    BtnObrab.OnClick = ui::Bind(this, &TFBank2Lv::BtnObrabClick);
}

// The order matters: the rows' data set must exist before the scroll handler is attached to it,
// and the tree must be built before Preselect looks for a node. The first failure ends the
// preparation with false.
bool TFBank2Lv::FormCreate() {
    if (!ReadSettingsAndRows(currency_ ? "Bank1Reds" : "Bank1RedsLv"))
        return false;
    const std::string& amount = common::CurrentSession().AmountMask;
    const std::string& quantity = common::CurrentSession().QuantityMask;
    std::vector<ui::DBGridColumn> columns = {{"Num", "№", 30},
                                             {"Text", "Текст на операцията:", 140}};
    if (currency_)
        columns.push_back({"KolDt", "Д-т колич.:", 70, true, false, {}, false, quantity});
    columns.push_back({"SumDt", "Д-т сума:", 70, true, false, {}, false, amount});
    if (currency_)
        columns.push_back({"KolKt", "К-т колич.:", 70, true, false, {}, false, quantity});
    columns.push_back({"SumKt", "К-т сума:", 70, true, false, {}, false, amount});
    // Zero width: the side is not for the user, but CurrentRow reads it to choose between the
    // debit and credit fields.
    columns.push_back({"Dt_Kt", "", 0, false});
    columns.push_back({"Done", "Обработен:", 70});
    columns.push_back({"Sar1", "Арх.№1", 50});
    columns.push_back({"Sar2", "Арх.№2", 50});
    DBGrid1.SetColumns(std::move(columns));
    // Only the leva window follows the scrolling with the button. In the currency window the
    // button does not change from row to row, and BtnObrabClick turns a posted row away instead.
    if (!currency_)
        reds_->AfterScroll = [this](data::DataSet&) { RedsAfterScroll(); };
    if (!BuildBankTree(Tree, banks_))
        return false;
    Preselect();
    return !currency_ || LoadCurrencies();
}

// Needs both saved paths, though only the first gives the position. That position indexes the
// banks and the root's children alike: with three banks "2" selects the third and "3" selects
// nothing. Text that is not a number counts as 0, the first bank.
void TFBank2Lv::Preselect() {
    const std::string path1 = common::ReadRegSetting("BankPath1");
    const std::string path2 = common::ReadRegSetting("BankPath2");
    if (path1.empty() || path2.empty() || Tree.TopCount() == 0)
        return;
    ui::TreeNode* root = Tree.Top(0);
    root->SetExpanded(true);
    const int position = core::TryStrToInt(core::Trim(path1)).value_or(0);
    if (position >= 0 && position <= static_cast<int>(banks_.size()) - 1) {
        ui::TreeNode* bank = root->Item(position);
        Tree.SetSelected(bank);
        bank->SetExpanded(true);
    }
}

// An empty result means the list is not tied to one year.
std::optional<int> TFBank2Lv::ListYear() const {
    if (LoadCurrentYearOnly.Checked())
        return common::CurrentSession().WorkYear;
    return std::nullopt;
}

// Statements are the nodes at level 2. Selecting any other node only switches the visible part and
// turns the posting button off.
void TFBank2Lv::Tree1Change() {
    ui::TreeNode* node = Tree1.Selected();
    if (node == nullptr)
        return;
    // Level 2 gives 12, the same part LoadStatement activates for itself.
    ActivatePart(true, node->Level() + 10);
    if (node->Level() != 2) {
        BtnObrab.SetEnabled(false);
        return;
    }
    LoadStatement(node);
    DBGrid1.SetEnabled(true);
}

// Sets the button again for the current row as the focus leaves the tree, provided the sheet with
// the grid is showing.
void TFBank2Lv::Tree1Exit() {
    if (PageControl1.ActivePage() == &Sheet2)
        ApplyRowState();
}

void TFBank2Lv::Tree1KeyDown(ui::Component&, int& key, ui::ShiftState) {
    ui::TreeNode* node = Tree1.Selected();
    if (key == ui::VK_RETURN && node != nullptr && node->Level() == 2)
        SetActiveControl(&DBGrid1);
}

// Rebuilds the grid from the stored statement. Clearing comes before the read, so a failed read
// ends here without the new number, rows or header being filled in.
void TFBank2Lv::LoadStatement(ui::TreeNode* node) {
    ActivatePart(true, 12);
    ClearStatement();
    const auto stored = ReadStatement(node);
    if (!stored)
        return;
    E_IzvlNum.SetText(node->Text());
    auto& r = *reds_;
    // The sides are swapped on the way in: a stored line with side "K" and SumKt 250 becomes a
    // grid row with side "D" and SumDt 250. In a currency account the quantity follows the sum.
    for (const StoredLine& line : stored->Lines) {
        // The bank account's side as stored: money received in the debit columns.
        const bool received = line.Dt_Kt == "K";
        r.Append();
        r.FieldByName("Num").SetAsInteger(line.Red);
        r.FieldByName("Text").SetAsString(line.Text);
        r.FieldByName("Dt_Kt").SetAsString(received ? "D" : "K");
        r.FieldByName(received ? "SumDt" : "SumKt").SetAsFloat(received ? line.SumKt : line.SumDt);
        if (currency_)
            r.FieldByName(received ? "KolDt" : "KolKt")
                .SetAsFloat(received ? line.KolKt : line.KolDt);
        // Archive numbers are copied only for posted lines; on open rows they stay unset.
        if (line.Done == kPosted) {
            r.FieldByName("Done").SetAsString(kPosted);
            r.FieldByName("Sar1").SetAsInteger(line.Sar1);
            r.FieldByName("Sar2").SetAsInteger(line.Sar2);
        }
        r.Post();
    }
    if (stored->Lines.empty())
        Warn(kNoData);
    // The appends leave the cursor on the last row, so it goes back to the first before the button
    // is set. The explicit call is needed because the currency window has no scroll handler.
    r.First();
    ApplyRowState();
    ShowStoredHeader(*stored);
}

// Does nothing unless the grid is in use and a statement node is still selected, since
// LoadStatement reads the statement from that node.
void TFBank2Lv::ReloadStatement() {
    ui::TreeNode* node = Tree1.Selected();
    if (DBGrid1.Visible() && DBGrid1.Enabled() && node != nullptr && node->Level() == 2)
        LoadStatement(node);
}

// The data set is checked for existing, having rows and standing on one before the field is read.
bool TFBank2Lv::RowIsOpen() const {
    return reds_ && !reds_->IsEmpty() && !reds_->Eof() &&
           core::Trim(reds_->FieldByName("Done").AsString()) != kPosted;
}

// An open leva dialog keeps the button off for its row, so the same row cannot get two dialogs.
// The currency window never registers a dialog, so there the mark alone decides.
void TFBank2Lv::ApplyRowState() {
    bool on = RowIsOpen();
    if (on) {
        const int num = reds_->FieldByName("Num").AsInteger();
        on = RowDialog(num) == nullptr;
    }
    BtnObrab.SetEnabled(on);
}

void TFBank2Lv::RedsAfterScroll() {
    if (reds_ && !reds_->Eof())
        ApplyRowState();
}

void TFBank2Lv::BtnObrabClick() {
    if (!reds_ || reds_->IsEmpty())
        return;
    if (core::Trim(reds_->FieldByName("Done").AsString()) == kPosted) {
        Warn("Този ред вече е обработен!");
        return;
    }
    OpenRowPosting();
}

// Takes the row as formatted text, independent of later cursor moves. Leva rows take their
// currency code from the session and return early; the rest applies to currency accounts.
PostedRow TFBank2Lv::CurrentRow() const {
    auto& r = *reds_;
    PostedRow row;
    row.Currency = currency_;
    // The grid's side, already swapped by LoadStatement, is used here: "D" gives "Dt" and the
    // debit fields.
    const bool received = core::Trim(r.FieldByName("Dt_Kt").AsString()) == "D";
    row.Side = received ? "Dt" : "Kt";
    row.Sum = core::FormatFloat(common::CurrentSession().AmountMask,
                                r.FieldByName(received ? "SumDt" : "SumKt").AsFloat());
    row.BankName = Banka;
    row.BankAcc = Sm;
    row.DataIzv = SchDate.Text();
    row.Num = E_IzvlNum.Text();
    row.Bank = idBanka;
    row.Valuta = common::CurrentSession().Nastr_4_802_700_5;
    row.Red = std::to_string(r.FieldByName("Num").AsInteger());
    if (!currency_)
        return row;
    // The name is what follows " = " in the selected item, at most 100 characters: "USD = US
    // dollar" gives "US dollar". With nothing selected or no separator the name is empty.
    const int i = EWidVal.ItemIndex();
    const std::string item = i >= 0 ? EWidVal.Items()[i] : std::string();
    const auto at = item.find(" = ");
    row.Valuta = CurrencyCode();
    row.ValutaName =
        at == std::string::npos ? std::string() : core::Copy(item.substr(at + 3), 1, 100);
    row.Kurs = EValKurs.Text();
    row.Kol = core::FormatFloat(common::CurrentSession().QuantityMask,
                                r.FieldByName(received ? "KolDt" : "KolKt").AsFloat());
    return row;
}

// A currency row is posted within this call, by a modal dialog whose result is handled at once. A
// leva dialog outlives the call and reports back through RowPosted and RowDialogClosed.
void TFBank2Lv::OpenRowPosting() {
    const PostedRow row = CurrentRow();
    if (currency_) {
        auto dialog = ui::MakeForm<TFBank21>();
        if (!dialog->FormCreate())
            return;
        dialog->Prepare(row);
        // Any other result leaves the row unmarked.
        if (dialog->ShowModal() != ui::mrOk)
            return;
        // Both archive numbers must parse for the row to be marked; if either does not, RowPosted
        // shows the error and reloads.
        const auto sar1 = core::TryStrToInt64(dialog->SSAR1);
        const auto sar2 = core::TryStrToInt64(dialog->SSAR2);
        RowPosted(core::TryStrToInt(row.Red).value_or(0), sar1 && sar2, sar1.value_or(0),
                  sar2.value_or(0));
        return;
    }
    auto& dialog = ui::CreateForm<TFBank21Lv>(*this);
    dialog.SetTag(Tag());
    // The host and the grid's data set are handed over before the dialog builds its own table or
    // is shown.
    dialog.FRM = this;
    dialog.RTB = reds_.get();
    // A dialog that could not be built is released before it is registered, so openDialogs_ never
    // points to it.
    if (!dialog.FormCreate()) {
        dialog.Release();
        return;
    }
    dialog.Prepare(row);
    // Registered before the closing ApplyRowState, which finds the dialog here and keeps the
    // button off for this row.
    openDialogs_.push_back({core::TryStrToInt(row.Red).value_or(0), &dialog});
    // The focus leaves the button before it goes off, so that it does not fall to the bank tree.
    SetActiveControl(&DBGrid1);
    BtnObrab.SetEnabled(false);
    dialog.Show();
    ApplyRowState();
}

// Without the archive numbers the row cannot be marked locally, so the statement is read again to
// show what the server holds.
void TFBank2Lv::RowPosted(int num, bool readBack, std::int64_t sar1, std::int64_t sar2) {
    if (!readBack) {
        Fail(kServerReadError);
        ReloadStatement();
        return;
    }
    auto& r = *reds_;
    // The row is found by its number, because the user may have moved to another row while the
    // leva dialog was open. The position is remembered first and restored at the end.
    const int mark = r.RecNo();
    if (r.Locate("Num", {data::Value(num)}, {})) {
        r.Edit();
        r.FieldByName("Done").SetAsString(kPosted);
        r.FieldByName("Sar1").SetAsInteger(sar1);
        r.FieldByName("Sar2").SetAsInteger(sar2);
        r.Post();
    }
    if (mark > 0)
        r.SetRecNo(mark);
}

// Removed from the list before the button is set. A row closed without posting can then be opened
// again, while a posted one stays off because of its mark.
void TFBank2Lv::RowDialogClosed(int num) {
    std::erase_if(openDialogs_, [num](const OpenDialog& d) { return d.Num == num; });
    ApplyRowState();
}

// The pointer is good only while the dialog is open, so entries must leave the list through
// RowDialogClosed.
TFBank21Lv* TFBank2Lv::RowDialog(int num) const {
    for (const OpenDialog& d : openDialogs_)
        if (d.Num == num)
            return d.Dialog;
    return nullptr;
}

// The statement is loaded again whatever the reversal did, so the marks and archive numbers match
// what is stored.
void TFBank2Lv::BtnStornoClick() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
    ReloadStatement();
}

void TFBank2Lv::BtnExitClick() {
    Close();
}

} // namespace bank
