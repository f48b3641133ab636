// The shared behaviour of the statement definition editors.
#include "ledger/reports/statements/StatementDefinitionEditor.h"

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/AccountExpressions.h"
#include "platform/core/Text.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

constexpr const char* kEditorCaption = "PELVA '98";
// Leaves room for the table's name at 8 to 26 and the column headings at 32 to 50, above the grid.
constexpr int kGridTop = 56;
constexpr int kMemoPanelHeight = 96;
constexpr int kButtonsHeight = 44;

// Any tag other than 20 or 30 means Bulgarian. The result refers into f, so f must outlive its
// use.
const std::string& FieldOf(const LanguageFields& f, int tag) {
    return tag == 20 ? f.Eng : tag == 30 ? f.Alt : f.Bg;
}

} // namespace

// The constructor only builds and wires the controls. The table is opened in FormShow, because
// OpenTable calls ReadTableName, which is pure virtual and has no implementation to call while the
// base is being constructed.
StatementDefinitionEditor::StatementDefinitionEditor(ui::Component* owner, std::string name,
                                                     int rowHeight)
    : ui::Form(owner, std::move(name)), rowHeight_(rowHeight) {
    SetBounds(0, 0, 1000, 620);
    SetPosition(ui::FormPosition::MainFormCenter);
    TBNameL.SetBounds(8, 8, 600, 18);
    TBNameL.SetCaption("Текуща настройка: ");
    DBCtrlGrid1.SetBounds(8, kGridTop, 984, 300);
    MemoPanel.SetBounds(8, 360, 984, kMemoPanelHeight);
    BGBtn.SetCaption(" Бългаски");
    // The tags are the language numbers themselves: BGClick passes the sender's tag straight to
    // BindLanguage.
    BGBtn.SetTag(10);
    EngBtn.SetCaption("English");
    EngBtn.SetTag(20);
    AltBtn.SetCaption("Алтернативен / Alternative");
    AltBtn.SetTag(30);
    ChTbB.SetCaption("Смяна на настройка");
    BitBtn3.SetCaption("Отпечатване ");
    BitBtn2.SetCaption("OK");
    BitBtn2.SetDefault(true);
    BitBtn1.SetCaption("ИЗХОД");
    BitBtn1.SetCancel(true);

    Table1.AddObserver(this);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnResize = [this](ui::Component&) { FormResize(); };
    OnClose = [this](ui::Component&, ui::CloseAction& a) { FormClose(a); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    ChTbB.OnClick = [this](ui::Component&) { ChTbBClick(); };
    for (ui::Button* b : {&BGBtn, &EngBtn, &AltBtn})
        b->OnClick = [this](ui::Component& s) { BGClick(s); };
    FormResize();
}

// memos_ holds plain pointers, and memos that are members of a derived editor are already
// destroyed when this runs. The observer is therefore removed before the table is closed, so that
// no notification can lead ShowLine to them.
StatementDefinitionEditor::~StatementDefinitionEditor() {
    DBCtrlGrid1.SetDataSet(nullptr);
    Table1.RemoveObserver(this);
    CloseTable();
}

ui::Label& StatementDefinitionEditor::AddHeading(const std::string& name, const std::string& text,
                                                 int left, int width) {
    auto label = std::make_unique<ui::Label>(this, name);
    label->SetCaption(text);
    label->SetBounds(left, 32, width, 18);
    // The headings are held by pointer, so the returned reference stays valid when the vector
    // grows.
    headings_.push_back(std::move(label));
    return *headings_.back();
}

void StatementDefinitionEditor::AddTextMemo(ui::Memo& memo, LanguageFields fields) {
    // Braced values are evaluated from left to right, so fields.Bg is copied before fields is
    // moved from; the two must keep this order. A text memo starts on its Bulgarian field.
    memos_.push_back({&memo, fields.Bg, std::move(fields), {}, false});
    PlaceMemos();
}

void StatementDefinitionEditor::AddMemo(ui::Memo& memo, std::string field, std::string checkName,
                                        bool valueOnDblClick) {
    // The empty Texts mark a memo that does not depend on the language; BindLanguage skips it and
    // its field stays fixed.
    memos_.push_back({&memo, std::move(field), {}, std::move(checkName), valueOnDblClick});
    if (!memos_.back().CheckName.empty())
        memo.OnExit = [this](ui::Component& s) { ExprMemoExit(static_cast<ui::Memo&>(s)); };
    if (valueOnDblClick)
        memo.OnDblClick = [this](ui::Component& s) { ExprMemoDblClick(static_cast<ui::Memo&>(s)); };
    PlaceMemos();
}

void StatementDefinitionEditor::PlaceMemos() {
    const int n = static_cast<int>(memos_.size());
    // Example: a panel 984 wide with three memos gives (984 - 8) / 3 = 325, so they stand at 4,
    // 329 and 654, each 321 wide. The lower bound of 1 avoids a division by zero when FormResize
    // runs before any memo is added.
    const int width = (MemoPanel.Width() - 8) / std::max(1, n);
    for (int i = 0; i < n; ++i) {
        ui::Memo& m = *memos_[static_cast<std::size_t>(i)].Memo;
        m.SetBounds(4 + i * width, 4, width - 4, kMemoPanelHeight - 8);
        // The link is looked up at the time of the change and not captured, since adding a memo
        // can move the elements of memos_.
        m.OnChange = [this](ui::Component& sender) {
            if (MemoLink* l = LinkOf(static_cast<ui::Memo&>(sender)))
                MemoChanged(*l);
        };
    }
}

void StatementDefinitionEditor::SetGridColumns(std::vector<ui::DBGridColumn> columns) {
    // columns_ keeps the Bulgarian field names as the pattern; BindLanguage changes only a copy.
    columns_ = std::move(columns);
    DBCtrlGrid1.SetColumns(columns_);
}

StatementDefinitionEditor::MemoLink* StatementDefinitionEditor::LinkOf(ui::Memo& memo) {
    for (auto& l : memos_)
        if (l.Memo == &memo)
            return &l;
    return nullptr;
}

void StatementDefinitionEditor::FormShow() {
    OpenTable();
}

void StatementDefinitionEditor::OpenTable() {
    // Also serves a reopening: the former table and its provider are released before the name is
    // read again.
    CloseTable();
    TBName = core::Trim(ReadTableName());
    TBNameL.SetCaption("Текуща настройка: " + TBName);
    if (!PrepareTable())
        return;
    try {
        if (!common::ConnectedServer().GetTableOverDSP("DBSys", TBName, dsp_))
            throw core::Error("refused");
        Table1.SetTable("DBSys", TBName);
        Table1.Open();
    } catch (const ui::ScriptError&) {
        // Script errors go on to the caller; this handler must stand before the general one, which
        // would otherwise be able to take them.
        throw;
    } catch (const std::exception&) {
        ui::ShowMessageDialog("Грешка при опит за достъп до таблицата " + TBName, ui::mtError,
                              kEditorCaption, {ui::mbOK});
        // Needed when the provider was obtained but Open failed: it frees dsp_ again.
        CloseTable();
        return;
    }
    DBCtrlGrid1.SetDataSet(&Table1);
    // The language last used is kept across tables; when the new table lacks a field of it,
    // Bulgarian is tried.
    if (!BindLanguage(language_))
        BindLanguage(10);
    TableOpened();
    // Shown once more, so that the memos reflect whatever TableOpened did to the table.
    ShowLine();
}

// Can be called repeatedly, as OpenTable, FormClose and the destructor do. It applies no pending
// lines itself; that is done in BitBtn2Click.
void StatementDefinitionEditor::CloseTable() {
    DBCtrlGrid1.SetDataSet(nullptr);
    Table1.Close();
    if (!dsp_.empty()) {
        try {
            common::ConnectedServer().FreeDSP(dsp_);
        } catch (const std::exception&) {
            // The provider goes with the session.
        }
        // Cleared even when freeing failed, so the same provider is not freed a second time.
        dsp_.clear();
    }
}

bool StatementDefinitionEditor::BindLanguage(int tag) {
    if (!Table1.Active())
        return false;
    // All text memos are checked before anything is changed, so a refusal leaves memos and columns
    // together in the former language.
    for (const auto& l : memos_)
        if (!l.Texts.Bg.empty() && !Table1.HasField(FieldOf(l.Texts, tag)))
            return false;
    language_ = tag;
    // Starts from the Bulgarian pattern each time. A column already switched to English would no
    // longer match Texts.Bg, and a later switch to the alternative language would miss it.
    std::vector<ui::DBGridColumn> shown = columns_;
    for (auto& l : memos_) {
        if (l.Texts.Bg.empty())
            continue;
        l.Field = FieldOf(l.Texts, tag);
        for (auto& c : shown)
            if (core::SameText(c.FieldName, l.Texts.Bg))
                c.FieldName = l.Field;
    }
    DBCtrlGrid1.SetColumns(shown);
    ShowLine();
    return true;
}

void StatementDefinitionEditor::BGClick(ui::Component& sender) {
    if (!BindLanguage(sender.Tag()))
        LanguageMissing();
}

void StatementDefinitionEditor::LanguageMissing() {
    ui::ShowMessageDialog("Конвертирайте настойката! ", ui::mtWarning, kEditorCaption, {ui::mbOK});
}

void StatementDefinitionEditor::DataSetChanged(data::DataSet&) {
    // While a memo writes its own field the notification is ignored, so the text is not loaded
    // back into the memos in the middle of typing.
    if (!syncing_)
        ShowLine();
}

void StatementDefinitionEditor::ShowLine() {
    // The line being added counts before the table has any.
    const bool rows = Table1.Active() && (!Table1.IsEmpty() || Table1.Editing());
    // Setting a memo's text can fire its OnChange; with this flag up MemoChanged returns at once,
    // so merely moving to another line does not put it into editing.
    showing_ = true;
    for (auto& l : memos_) {
        std::string text;
        // Without rows, or when the table lacks the field, the memo is emptied rather than left
        // with the previous line's text.
        if (rows && Table1.FindField(l.Field) != nullptr)
            text = Table1.FieldByName(l.Field).AsString();
        if (l.Memo->Text() != text)
            l.Memo->SetText(text);
    }
    showing_ = false;
}

void StatementDefinitionEditor::MemoChanged(MemoLink& link) {
    if (showing_ || !Table1.Active() || Table1.FindField(link.Field) == nullptr)
        return;
    syncing_ = true;
    try {
        // The first change opens the line for editing, or adds one to an empty table. Later
        // changes find the table already editing and only write the field.
        if (Table1.State() == data::DataSetState::Browse) {
            if (Table1.IsEmpty())
                Table1.Append();
            else
                Table1.Edit();
        }
        Table1.FieldByName(link.Field).SetAsString(link.Memo->Text());
    } catch (...) {
        // Without this reset a failed write would leave DataSetChanged ignoring every later
        // notification.
        syncing_ = false;
        throw;
    }
    syncing_ = false;
}

void StatementDefinitionEditor::ExprMemoExit(ui::Memo& memo) {
    if (const MemoLink* l = LinkOf(memo))
        CheckAccountExprList(memo.Text(), l->CheckName);
}

void StatementDefinitionEditor::ExprMemoDblClick(ui::Memo& memo) {
    // The line is posted first, so the table holds the edited expression before its value is
    // worked out.
    if (Table1.Active() && Table1.Editing())
        Table1.Post();
    ShowAccountExprValue(memo.Text());
}

void StatementDefinitionEditor::BitBtn1Click() {
    Close();
}

void StatementDefinitionEditor::BitBtn2Click() {
    if (Table1.Active()) {
        std::string why;
        try {
            // Two stages: Post completes the line being edited, then ApplyUpdates applies the
            // pending lines. If either fails the editor stays open with a message, and OK can be
            // pressed again.
            if (Table1.Editing())
                Table1.Post();
            if (!Table1.ApplyUpdates(why)) {
                ui::ShowMessageDialog("Грешка при запис! (POST ERROR) ", ui::mtError,
                                      kEditorCaption, {ui::mbOK});
                return;
            }
        } catch (const ui::ScriptError&) {
            throw;
        } catch (const std::exception& e) {
            ui::ShowMessageDialog(std::string("Грешка при запис! (POST ERROR) ") + e.what(),
                                  ui::mtError, kEditorCaption, {ui::mbOK});
            return;
        }
    }
    // An MDI child has no modal loop to end, so it is closed directly; otherwise the modal result
    // ends the dialog.
    if (GetFormStyle() == ui::FormStyle::MDIChild)
        Close();
    else
        SetModalResult(ui::mrOk);
}

void StatementDefinitionEditor::BitBtn3Click() {
    PrintDefinition();
}

void StatementDefinitionEditor::ChTbBClick() {
    AskTableName();
}

void StatementDefinitionEditor::FormResize() {
    // Example: a client height of 620 leaves 620 - 56 - 96 - 44 - 8 = 416 for the grid, and with
    // lines of 40 pixels rowsShown_ is 10. The grid keeps at least one line in a small window.
    // rowHeight_ must be positive, as it is the divisor.
    const int gridHeight =
        std::max(rowHeight_, ClientHeight() - kGridTop - kMemoPanelHeight - kButtonsHeight - 8);
    rowsShown_ = std::max(1, gridHeight / rowHeight_);
    DBCtrlGrid1.SetBounds(8, kGridTop, ClientWidth() - 16, gridHeight);
    MemoPanel.SetBounds(8, kGridTop + gridHeight + 4, ClientWidth() - 16, kMemoPanelHeight);
    PlaceMemos();
    const int y = ClientHeight() - kButtonsHeight + 6;
    BGBtn.SetBounds(8, y, 100, 30);
    EngBtn.SetBounds(112, y, 100, 30);
    AltBtn.SetBounds(216, y, 200, 30);
    // These buttons are placed from the right edge inwards with gaps of 4. At a client width of
    // 1000, right is 992 and the exit button starts at 892.
    const int right = ClientWidth() - 8;
    BitBtn1.SetBounds(right - 100, y, 100, 30);
    BitBtn2.SetBounds(right - 204, y, 100, 30);
    BitBtn3.SetBounds(right - 328, y, 120, 30);
    ChTbB.SetBounds(right - 482, y, 150, 30);
}

void StatementDefinitionEditor::FormClose(ui::CloseAction& action) {
    // The table is released on closing, and FormShow opens it anew if the form is shown again.
    CloseTable();
    if (GetFormStyle() == ui::FormStyle::MDIChild)
        action = ui::CloseAction::Free;
}

void StatementDefinitionEditor::ChangeTableName(int setupKind, int setting) {
    // The dialog starts from the current name, so a name it leaves unchanged is simply kept.
    std::string name = TBName;
    common::AskStatementSetupName(name, setupKind);
    TBName = core::Trim(name);
    TBNameL.SetCaption("Текуща настройка: " + TBName);
    // Only the name changes here; the rows on screen still belong to the former table until
    // OpenTable runs. OpenTable takes the name from ReadTableName, so the new one must be stored
    // before that, by the override itself when setting is 0.
    if (setting > 0)
        common::SetNastr(4, 802, 700, setting, TBName);
}

} // namespace ledger
