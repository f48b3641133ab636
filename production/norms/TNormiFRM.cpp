// The norms of the additional-cost kinds per finished product.
#include "production/norms/TNormiFRM.h"

#include <filesystem>

#include "catalogs/TfmKartImport.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/LineEntry.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"

namespace production {

namespace {

constexpr const char* kNormsPending = "Направете запис или отказ!";
constexpr const char* kNormsBadNumber = "Невалиден формат!!!";
constexpr const char* kNormsDuplicate = "Дублиране на кода!";

// A closed or empty table gives empty text instead of a field access, so callers can read "no
// current row" from an empty code.
std::string TrimmedField(data::DataSet& ds, const char* field) {
    if (!ds.Active() || ds.IsEmpty())
        return {};
    return core::Trim(ds.FieldByName(field).AsString());
}

// The one number test of the card, shared by the check on leaving the box and the one before
// saving.
bool ReadNorm(const std::string& text, double& value) {
    return documents::line_entry::Number(core::Trim(text), value);
}

} // namespace

TNormiFRM::TNormiFRM(ui::Component* owner) : ui::Form(owner, "NormiFRM") {
    SetCaption("552.Картотека - Норми за разход по ГП");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    NormTB.Name = "NormTB";
    KindPrior.SetCaption("<<");
    KindNext.SetCaption(">>");
    MatPrior.SetCaption("<<");
    MatNext.SetCaption(">>");
    lbEdit1.SetCaption("Иди на ..");
    lbEdit2.SetCaption("Иди на..");
    ui::RowLayout rows(*this);
    rows.Place(
        lbKind, "Вид разход",
        {{&Num, 10}, {&KindPrior, 3}, {&KindNext, 3}, {&KindL, 36}, {&lbEdit1}, {&Edit1, 10}}, 0);
    rows.Place(
        lbMat, "Изделие",
        {{&matnum, 10}, {&MatPrior, 3}, {&MatNext, 3}, {&MatL, 36}, {&lbEdit2}, {&Edit2, 10}}, 1);
    rows.Place(lbNorm, "Норма", norm, 14, 2);
    const struct {
        ui::Button& B;
        const char* Text;
    } buttons[] = {{btnNew, "Нов"},    {btnEdit, "Корекция"}, {btnDel, "Изтриване"},
                   {btnOK, "Запис"},   {btnEsc, "Отказ"},     {btnRep, "Справка"},
                   {btnExit, "Изход"}, {ImportBTN, "Импорт"}};
    for (const auto& b : buttons)
        b.B.SetCaption(b.Text);
    rows.PlaceButtons({&btnNew, &btnEdit, &btnDel, &btnOK, &btnEsc, &btnRep, &btnExit, &ImportBTN},
                      4);
    SetBounds(0, 0, rows.Width(), rows.Height());
    ImportBTN.SetVisible(false);
    // The two codes only show the current rows of KindTB and MatTB; they change through the arrows
    // and the search boxes, never by typing into them.
    for (ui::Edit* e : {&Num, &matnum}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // Turns a method without parameters into an event handler. The inner lambda copies this and
    // the method pointer, so it stays valid after the constructor returns.
    const auto on = [this](void (TNormiFRM::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    btnNew.OnClick = on(&TNormiFRM::btnNewClick);
    btnEdit.OnClick = on(&TNormiFRM::btnEditClick);
    btnDel.OnClick = on(&TNormiFRM::btnDelClick);
    btnOK.OnClick = on(&TNormiFRM::btnOKClick);
    btnEsc.OnClick = on(&TNormiFRM::btnEscClick);
    btnRep.OnClick = on(&TNormiFRM::btnRepClick);
    btnExit.OnClick = [this](ui::Component&) { Close(); };
    ImportBTN.OnClick = on(&TNormiFRM::ImportBTNClick);
    KindPrior.OnClick = [this](ui::Component&) { MoveKind(false); };
    KindNext.OnClick = [this](ui::Component&) { MoveKind(true); };
    MatPrior.OnClick = [this](ui::Component&) { MoveMat(false); };
    MatNext.OnClick = [this](ui::Component&) { MoveMat(true); };
    // Each key typed moves to the code typed so far.
    Edit1.OnChange = on(&TNormiFRM::Edit1Change);
    Edit2.OnChange = on(&TNormiFRM::Edit2Change);
    norm.OnExit = on(&TNormiFRM::normExit);
}

TNormiFRM::~TNormiFRM() = default;

// Loads everything anew at each showing and starts in the locked state, with no edit pending.
void TNormiFRM::FormShow() {
    ImportBTN.SetVisible(common::ReadRegSetting("ImportKart") == "1");
    // The cost kinds of level 1 and the products, each by its code.
    if (!common::ServerSqlTable("SELECT MAN_zid AS KF, MAN_Text FROM DBPelva.Man "
                                "WHERE MAN_id = :lvl ORDER BY MAN_zid",
                                {{"lvl", data::Value("1")}}, 0, KindTB) ||
        !KindTB)
        KindTB = std::make_unique<data::MemTable>();
    if (!common::ServerSqlTable("SELECT Id, Text_Text FROM DBKart.Mat ORDER BY Id", {}, 0, MatTB) ||
        !MatTB)
        MatTB = std::make_unique<data::MemTable>();
    // The empty substitute has no fields and is left closed, which is why the move methods also
    // test Active().
    for (data::MemTable* t : {KindTB.get(), MatTB.get()})
        if (!t->Active() && t->FieldCount() > 0)
            t->Open();
    NormTB.SetTable("FBDATA", "RNormGP");
    NormTB.Open();
    LockNorm(true);
    Fl = false;
    ShowCurrent();
}

void TNormiFRM::FormClose(ui::CloseAction& action) {
    if (NormTB.Active()) {
        // A row still being added or edited is cancelled before the table is closed, so closing
        // the window discards it.
        if (NormTB.State() != data::DataSetState::Browse)
            NormTB.Cancel();
        NormTB.Close();
    }
    Fl = false;
    // A modal window is left to the code that opened it; only a modeless one frees itself.
    if (!Modal())
        action = ui::CloseAction::Free;
}

std::string TNormiFRM::KindCode() const {
    return KindTB ? TrimmedField(*KindTB, "KF") : std::string();
}

std::string TNormiFRM::MatCode() const {
    return MatTB ? TrimmedField(*MatTB, "Id") : std::string();
}

// Besides answering, it moves NormTB to the norm of the current kind and product. btnEditClick and
// btnDelClick rely on that position for Edit and Delete.
bool TNormiFRM::FindNorm() {
    if (!NormTB.Active())
        return false;
    return NormTB.Locate("VidRazh;StIzd", {data::Value(KindCode()), data::Value(MatCode())});
}

// Redraws the card from the current rows of KindTB and MatTB. It also moves NormTB through
// FindNorm, so it is called only when no row is being added or edited.
void TNormiFRM::ShowCurrent() {
    Num.SetText(KindCode());
    KindL.SetCaption(KindTB ? TrimmedField(*KindTB, "MAN_Text") : "");
    matnum.SetText(MatCode());
    MatL.SetCaption(MatTB ? TrimmedField(*MatTB, "Text_Text") : "");
    // An empty box means there is no norm for the pair, while a stored zero is shown as "0".
    if (FindNorm())
        norm.SetText(core::FloatToStr(NormTB.FieldByName("Norma").AsFloat()));
    else
        norm.SetText("");
}

// Switches the controls that choose the cost kind. The move and search methods test Fl on their
// own as well, so the pair can't change during an edit.
void TNormiFRM::SetNavigation(bool enabled) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&KindPrior, &KindNext, &Edit1})
        c->SetEnabled(enabled);
}

// Read-only state and colour are set together, so the box looks the way it behaves.
void TNormiFRM::LockNorm(bool locked) {
    norm.SetReadOnly(locked);
    norm.SetColor(locked ? ui::clBtnFace : ui::clWindow);
}

// True while an entry waits for save or cancel, after telling the user so. Callers return at once,
// which keeps a second operation from starting on the open row.
bool TNormiFRM::Refused() {
    if (!Fl)
        return false;
    ui::ShowPlainMessage(kNormsPending);
    return true;
}

void TNormiFRM::MoveKind(bool forward) {
    if (Fl || !KindTB || !KindTB->Active())
        return;
    forward ? KindTB->Next() : KindTB->Prior();
    // Clearing the boxes can't move the tables again, because Edit1Change and Edit2Change ignore
    // blank text.
    Edit1.SetText("");
    Edit2.SetText("");
    ShowCurrent();
}

// Only the product moves; the cost kind stays, so one can step through the norms of one kind.
void TNormiFRM::MoveMat(bool forward) {
    if (Fl || !MatTB || !MatTB->Active())
        return;
    forward ? MatTB->Next() : MatTB->Prior();
    Edit1.SetText("");
    Edit2.SetText("");
    ShowCurrent();
}

void TNormiFRM::Edit1Change() {
    if (Fl || !KindTB || !KindTB->Active() || core::Trim(Edit1.Text()).empty())
        return;
    // The search takes the whole text typed so far: on the way to "120" it looks for "1", "12" and
    // "120" in turn. The card is then redrawn from whatever row is current.
    KindTB->Locate("KF", {data::Value(core::Trim(Edit1.Text()))});
    ShowCurrent();
}

void TNormiFRM::Edit2Change() {
    if (Fl || !MatTB || !MatTB->Active() || core::Trim(Edit2.Text()).empty())
        return;
    // The same search among the products; the current kind is not touched, so the norm shown is
    // that of the new pair.
    MatTB->Locate("Id", {data::Value(core::Trim(Edit2.Text()))});
    ShowCurrent();
}

void TNormiFRM::btnNewClick() {
    // A norm needs both halves of its key, so nothing starts while a kind or a product is missing.
    if (Refused() || !NormTB.Active() || KindCode().empty() || MatCode().empty())
        return;
    Fl = true;
    SetNavigation(false);
    LockNorm(false);
    NormTB.Append();
    // The key is taken from the current pair when the row is started; btnOKClick later writes only
    // the value.
    NormTB.FieldByName("VidRazh").SetAsString(KindCode());
    NormTB.FieldByName("StIzd").SetAsString(MatCode());
    norm.SetText("");
    if (norm.CanFocus())
        norm.SetFocus();
}

void TNormiFRM::btnEditClick() {
    // Only an existing norm can be edited. FindNorm has just placed the table on it, so Edit opens
    // the right row; without a norm the click does nothing.
    if (Refused() || !FindNorm())
        return;
    Fl = true;
    SetNavigation(false);
    LockNorm(false);
    NormTB.Edit();
    if (norm.CanFocus())
        norm.SetFocus();
}

void TNormiFRM::btnDelClick() {
    if (Refused())
        return;
    if (ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") != ui::mrYes)
        return;
    // The norm is located again right before deleting, so the row removed is that of the pair
    // shown. With no norm for the pair nothing is deleted.
    if (FindNorm()) {
        try {
            NormTB.Delete();
        } catch (const core::Error& e) {
            ui::ShowPlainMessage(e.what());
        }
    }
    // Redrawn after success and failure alike: the box empties if the norm is gone and keeps its
    // value if the delete was refused.
    ShowCurrent();
}

void TNormiFRM::btnOKClick() {
    if (!Fl)
        return;
    double value = 0;
    // The text is checked before the row is touched. On a bad number the entry stays open with the
    // focus in the box, to be corrected or cancelled.
    if (!ReadNorm(norm.Text(), value)) {
        ui::ShowMessageDialog(kNormsBadNumber, ui::mtWarning, "", {ui::mbOK});
        if (norm.CanFocus())
            norm.SetFocus();
        return;
    }
    // A second norm of the kind and product is refused by the table's key, before any write.
    if (NormTB.State() == data::DataSetState::Insert) {
        const std::string kind = core::Trim(NormTB.FieldByName("VidRazh").AsString());
        const std::string product = core::Trim(NormTB.FieldByName("StIzd").AsString());
        const int kindAt = NormTB.FieldByName("VidRazh").Index();
        const int productAt = NormTB.FieldByName("StIzd").Index();
        // ValueAt reads by row number, so the check does not move the table off the row being
        // inserted. With kind "5" and product "120", a stored "5"/"120" stops the save, while
        // "5"/"121" does not.
        for (int i = 0; i < NormTB.RecordCount(); ++i)
            if (core::Trim(NormTB.ValueAt(i, kindAt).AsString()) == kind &&
                core::Trim(NormTB.ValueAt(i, productAt).AsString()) == product) {
                ui::ShowPlainMessage(kNormsDuplicate);
                return;
            }
    }
    NormTB.FieldByName("Norma").SetAsFloat(value);
    // If the write is refused, Fl stays set, so the user can change the value and try again or
    // cancel.
    try {
        NormTB.Post();
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    SetNavigation(true);
    norm.SetColor(ui::clBtnFace);
    Fl = false;
    ShowCurrent();
}

void TNormiFRM::btnEscClick() {
    if (!Fl)
        return;
    // Cancel comes first: ShowCurrent moves the table, which must not happen with the row still
    // open.
    NormTB.Cancel();
    LockNorm(true);
    SetNavigation(true);
    Fl = false;
    ShowCurrent();
}

void TNormiFRM::btnRepClick() {
    Refused();
}

// An early warning only: it neither returns the focus nor stops anything, and btnOKClick tests the
// number again. Blank text and a locked box are passed over.
void TNormiFRM::normExit() {
    if (norm.ReadOnly() || core::Trim(norm.Text()).empty())
        return;
    double value = 0;
    if (!ReadNorm(norm.Text(), value))
        ui::ShowMessageDialog(kNormsBadNumber, ui::mtWarning, "", {ui::mbOK});
}

void TNormiFRM::ImportBTNClick() {
    if (Refused() || !NormTB.Active())
        return;
    std::string fileName;
    const std::string folder = common::ReadRegSetting("ImportPath");
    std::error_code ec;
    // The error code form makes an unreachable folder count as "no folder" instead of throwing.
    // Joining with "" adds the closing separator, so the dialog gets "C:\Import\" for "C:\Import",
    // a folder and not a file name.
    if (!folder.empty() && std::filesystem::is_directory(folder, ec))
        fileName = (std::filesystem::path(folder) / "").string();
    if (!ui::OpenFileDialog("Импорт", "CSV|*.csv|Excel|*.xls;*.xlsx", true, fileName))
        return;
    ui::Owned<catalogs::TfmKartImport> form;
    // An error while preparing the import is shown and ends it before the import window appears.
    try {
        form = catalogs::PrepareKartImport(Caption(), NormTB, NormTB.KeyFields(), fileName);
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    form->ShowModal();
    // The import form was given NormTB, so it is released before the table is closed. The
    // reopening then reads the rows anew for the card.
    form.reset();
    NormTB.Close();
    NormTB.Open();
    ShowCurrent();
}

// Ties the window class to its name in the feature registry, so the window can be opened by that
// name.
void RegisterNormsPerProductCard() {
    features::RegisterFeatureWindow<TNormiFRM>("TNormiFRM");
}

} // namespace production
