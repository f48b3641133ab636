// The generic table editor's window.
#include "app/TFormnom.h"

#include "common/ClientSession.h"
#include "platform/core/Error.h"
#include "platform/data/FieldDefs.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"

namespace app {

namespace {

// Edits one stored table in a grid, with changes passing through the pending state of tbNom. The
// buttons start, cancel or finish an edit; adding, saving and leaving go through PostPending,
// which posts the open row and reports whether the caller may continue. Posting runs
// tbNomBeforePost, whose exceptions stop it, and PostPending turns them into a message while the
// row stays in edit. Typed text meets an earlier check in TFormnomGrid. On closing, the first
// field of the current row is handed to the session.
constexpr int kCloseTag = 900;

// Counts characters by skipping the UTF-8 continuation bytes, those of the form 10xxxxxx: "Код"
// takes six bytes and counts as 3.
std::size_t Utf8Chars(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

void ShowRefusal(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

std::string InvalidValueText(const ui::DBGridColumn& column) {
    return "Невалидна стойност в колона " +
           (column.Title.empty() ? column.FieldName : column.Title) + "!";
}

} // namespace

// Only a non-empty text for an editable column is tried here; string, memo and boolean fields go
// straight to the base grid. The result of the trial conversion is thrown away, as it serves only
// to raise ConversionError before the base class receives the text.
void TFormnomGrid::UserSetText(std::string v) {
    data::DataSet* rows = GetDataSet();
    const auto columns = ShownColumns();
    const int col = SelectedIndex();
    if (rows != nullptr && rows->Active() && !v.empty() && col >= 0 &&
        col < static_cast<int>(columns.size()) && CanEditCell(col)) {
        const data::Field* f = rows->FindField(columns[static_cast<std::size_t>(col)].FieldName);
        const data::FieldType type = f != nullptr ? f->DataType() : data::FieldType::String;
        if (type != data::FieldType::String && type != data::FieldType::Memo &&
            type != data::FieldType::Boolean) {
            try {
                data::ConvertToFieldType(type, data::Value(v));
            } catch (const core::ConversionError&) {
                // The row is put in edit even though the value is refused, so the user can correct
                // it or cancel.
                if (rows->State() == data::DataSetState::Browse && !rows->IsEmpty())
                    rows->Edit();
                ShowRefusal(InvalidValueText(columns[static_cast<std::size_t>(col)]));
                return;
            }
        }
    }
    ui::DBGrid::UserSetText(std::move(v));
}

TFormnom::TFormnom(ui::Component* owner) : ui::Form(owner, "Formnom") {
    SetBorderStyle(ui::BorderStyle::Sizeable);
    SetBorderIcons(0);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 640, 420);
    tbNom.Name = "tbNom";
    btnNew.SetCaption("Нов");
    btnNew.SetHint("Ново аналитично ниво");
    btnEdit.SetCaption("Корекция");
    btnEdit.SetHint("Корекция за аналитично ниво");
    btnCncl.SetCaption("Отказ");
    btnDel.SetCaption("Изтриване");
    btnDel.SetHint("Изтриване на аналитично ниво");
    btnRec.SetCaption("Запис");
    btnRec.SetTag(100);
    BtnExit.SetCaption("Изход");
    BtnExit.SetTag(kCloseTag);
    ui::RowLayout row(Panel1);
    row.PlaceFree({{&btnNew}, {&btnEdit}, {&btnCncl}, {&btnDel}, {&btnRec}, {&BtnExit}}, 0);
    row.SizeToFit(Panel1);
    Panel1.SetAlign(ui::Align::Top);
    NOMDBGrid.SetAlign(ui::Align::Client);
    btnNew.OnClick = [this](ui::Component&) { btnNewClick(); };
    btnEdit.OnClick = [this](ui::Component&) { btnEditClick(); };
    btnCncl.OnClick = [this](ui::Component&) { btnCnclClick(); };
    btnDel.OnClick = [this](ui::Component&) { btnDelClick(); };
    btnRec.OnClick = [this](ui::Component& sender) { btnRecClick(sender); };
    BtnExit.OnClick = [this](ui::Component& sender) { btnRecClick(sender); };
    tbNom.BeforePost = [this](data::DataSet&) { tbNomBeforePost(); };
    OnClose = [this](ui::Component&, ui::CloseAction&) { FormClose(); };
}

TFormnom::~TFormnom() {
    // The grid is detached in the destructor's body, while it and tbNom both still exist.
    NOMDBGrid.SetDataSet(nullptr);
}

void TFormnom::btnNewClick() {
    // A pending row must be posted before another is appended; when the post is refused, the user
    // stays on that row.
    if (!tbNom.Active() || !PostPending())
        return;
    tbNom.Append();
    NOMDBGrid.SetSelectedIndex(0);
}

void TFormnom::btnEditClick() {
    if (tbNom.Active() && !tbNom.IsEmpty() && tbNom.State() == data::DataSetState::Browse)
        tbNom.Edit();
}

void TFormnom::btnCnclClick() {
    if (tbNom.Active() && tbNom.State() != data::DataSetState::Browse)
        tbNom.Cancel();
}

void TFormnom::btnDelClick() {
    if (!tbNom.Active())
        return;
    // A pending insert or edit is dropped first, so the question and the deletion concern a stored
    // row. The emptiness test comes after it, because cancelling the only, newly inserted row
    // leaves nothing to delete.
    btnCnclClick();
    if (tbNom.IsEmpty() || ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") != ui::mrYes)
        return;
    try {
        tbNom.Delete();
    } catch (const std::exception& e) {
        ShowRefusal(e.what());
    }
}

void TFormnom::btnRecClick(ui::Component& sender) {
    if (!PostPending())
        return;
    if (sender.Tag() == kCloseTag)
        SetModalResult(ui::mrOk);
}

bool TFormnom::PostPending() {
    if (!tbNom.Active() || tbNom.State() == data::DataSetState::Browse)
        return true;
    try {
        tbNom.Post();
        return true;
    } catch (const std::exception& e) {
        ShowRefusal(e.what());
        return false;
    }
}

// Whether another row of the list holds the key of the row being posted (the server refuses
// one that another workstation has added since).
bool TFormnom::DuplicatesAKey() {
    std::vector<int> keys;
    // Key fields the table lacks are left out, and with none left no duplicate is reported.
    for (const auto& k : tbNom.KeyFields())
        if (const data::Field* f = tbNom.FindField(k))
            keys.push_back(f->Index());
    if (keys.empty())
        return false;
    // RecNo counts from 1 and the loop from 0: editing the third row gives RecNo 3 and self 2, so
    // the row is not compared with its own stored key. During an insert, -1 skips nothing.
    const int self = tbNom.State() == data::DataSetState::Edit ? tbNom.RecNo() - 1 : -1;
    for (int i = 0; i < tbNom.RecordCount(); ++i) {
        if (i == self)
            continue;
        bool same = true;
        for (int k : keys)
            same = same && tbNom.ValueAt(i, k) == tbNom.Fields(k).AsValue();
        if (same)
            return true;
    }
    return false;
}

// A text longer than its field is refused before it reaches the server, naming the column; so
// is a code the list holds already.
void TFormnom::tbNomBeforePost() {
    if (DuplicatesAKey())
        throw core::Error("Дублиране на кода!");
    for (const auto& column : NOMDBGrid.ShownColumns()) {
        const data::Field* f = tbNom.FindField(column.FieldName);
        // Only filled string fields with a declared size are measured, and the size is compared
        // with characters, not bytes.
        if (f == nullptr || f->IsNull() || f->DataType() != data::FieldType::String ||
            f->Size() <= 0)
            continue;
        if (Utf8Chars(f->AsString()) > static_cast<std::size_t>(f->Size()))
            throw core::Error(InvalidValueText(column));
    }
}

void TFormnom::FormClose() {
    if (tbNom.Active() && !tbNom.IsEmpty() && tbNom.FieldCount() > 0)
        common::CurrentSession().LastCardKey = tbNom.Fields(0).AsString();
}

} // namespace app
