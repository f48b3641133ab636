// The card-file base window.
#include "catalogs/TFmKart.h"

#include <cctype>

#include "catalogs/FormReadOnly.h"
#include "catalogs/TfmKartImport.h"
#include "common/ClientSession.h"
#include "common/FreeNumbers.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace catalogs {

namespace {

const char* const kPending = "Направете запис или отказ!";
// A refused write or delete without a reason from the server.
const char* const kNotStored = "Записът не е направен!";

// The user numbers of a list setting, whatever separates them.
std::vector<int> UserNumbers(const std::string& text) {
    std::vector<int> out;
    std::string digits;
    for (char ch : text + " ") {
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            digits += ch;
        } else if (!digits.empty()) {
            if (auto n = core::TryStrToInt(digits))
                out.push_back(*n);
            digits.clear();
        }
    }
    return out;
}

data::Value KeyValue(const data::Field& f, const std::string& code) {
    try {
        return data::ConvertToFieldType(f.DataType(), data::Value(code));
    } catch (const core::Error&) {
        return data::Value(code);
    }
}

} // namespace

TFmKart::TFmKart(ui::Component* owner, std::string name) : ui::Form(owner, std::move(name)) {
    SetCaption("Картотека");
    SetBounds(0, 0, 560, 420);
    SetKeyPreview(true);
    CDSKart.Name = "CDSKart";
    MemKart.Name = "MemKart";
    plFind.SetBounds(0, 0, 560, 34);
    btnPrior.SetCaption("<<");
    btnPrior.SetBounds(8, 5, 32, 24);
    btnNext.SetCaption(">>");
    btnNext.SetBounds(44, 5, 32, 24);
    lbFind.SetCaption("Иди на...");
    lbFind.SetBounds(90, 10, 60, 16);
    edFind.SetBounds(154, 6, 160, 22);
    Label1.SetCaption("Код");
    Label1.SetBounds(16, 48, 60, 16);
    Num.SetBounds(90, 44, 140, 22);
    plButtons.SetBounds(0, 376, 560, 44);
    const struct {
        ui::Button& B;
        const char* Text;
    } buttons[] = {{btnNew, "Нов"},    {btnEdit, "Корекция"}, {btnDel, "Изтриване"},
                   {btnOK, "Запис"},   {btnEsc, "Отказ"},     {btnRep, "Справка"},
                   {btnExit, "Изход"}, {ImportBTN, "Импорт"}};
    int left = 4;
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(left, 10, 66, 25);
        left += 69;
    }
    ImportBTN.SetVisible(false);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    OnCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    // The form sees Esc first, even while a refused code holds the focus.
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        if (key == ui::VK_ESCAPE && shift == ui::ssNone) {
            key = 0;
            EscapeKey();
        }
    };
    btnNew.OnClick = [this](ui::Component&) { btnNewClick(); };
    btnEdit.OnClick = [this](ui::Component&) { btnEditClick(); };
    btnDel.OnClick = [this](ui::Component&) { btnDelClick(); };
    btnOK.OnClick = [this](ui::Component&) { btnOKClick(); };
    btnEsc.OnClick = [this](ui::Component&) { btnEscClick(); };
    btnRep.OnClick = [this](ui::Component&) { btnRepClick(); };
    btnExit.OnClick = [this](ui::Component&) { btnExitClick(); };
    ImportBTN.OnClick = [this](ui::Component&) { ImportBTNClick(); };
    btnPrior.OnClick = [this](ui::Component&) { btnPriorClick(); };
    btnNext.OnClick = [this](ui::Component&) { btnNextClick(); };
    Num.OnExit = [this](ui::Component&) { NumExit(); };
    Num.OnKeyPress = [this](ui::Component&, char32_t& key) { NumKeyPress(key); };
    edFind.OnChange = [this](ui::Component&) { edFindChange(); };
    edFind.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edFindKeyUp(key); };
    edFind.OnDblClick = [this](ui::Component&) { edFindDblClick(); };
    CDSKart.AfterScroll = [this](data::DataSet&) { tbKartAfterScroll(); };
    CDSKart.AfterPost = [this](data::DataSet&) { tbKartAfterPost(); };
}

void TFmKart::BindField(ui::Control& control, const std::string& field) {
    for (auto& b : bindings_)
        if (b.Control == &control) {
            b.Field = field;
            return;
        }
    bindings_.push_back({&control, field});
}

data::DataSet& TFmKart::Rows() {
    if (dsKart.DataSet == nullptr)
        throw core::Error("Картотеката няма данни");
    return *dsKart.DataSet;
}

void TFmKart::FormCreate() {
    InheritedFields = true;
    if (KartTableName.empty()) {
        std::string name = tbKart.TableName;
        if (const auto dot = name.find('.'); dot != std::string::npos)
            name.resize(dot);
        KartTableName = core::UpperCase(name);
    }
    if (KartAlias.empty())
        KartAlias = tbKart.DatabaseName.empty() ? "DBKart" : tbKart.DatabaseName;
    auto& server = common::ConnectedServer();
    std::string idx;
    FireBirdFL = false;
    try {
        FireBirdFL = server.SetKartName("FBDATA", KartTableName, idx, "");
    } catch (const core::Error&) {
        FireBirdFL = false;
    }
    if (FireBirdFL) {
        serverAlias_ = "FBDATA";
    } else {
        serverAlias_ = KartAlias;
        server.SetKartName("@" + KartAlias, KartTableName, idx, "");
    }
    RemoteIDX = idx;
    CDSKart.SetTable(serverAlias_, KartTableName);
    CDSKart.Open();
    std::string order;
    for (const auto& k : CDSKart.KeyFields())
        order += (order.empty() ? "" : ";") + k;
    CDSKart.SetIndexFieldNames(order);
    dsKart.DataSet = &CDSKart;
    if (bindings_.empty() || bindings_.front().Control != &Num)
        bindings_.insert(bindings_.begin(), {&Num, CDSKart.Fields(0).FieldName()});
}

void TFmKart::ApplyUserRights() {
    const int user = common::CurrentSession().CurrentUserNo;
    editingLocked_ = false;
    for (int n : UserNumbers(common::GetNastr(4, 702, 755, 606)))
        if (n == user)
            editingLocked_ = true;
    ImportBTN.SetVisible(common::ReadRegSetting("ImportKart") == "1");
}

void TFmKart::ReadNumbering() {
    Prefix.clear();
    razriad = MinID = MaxID = 0;
    std::string res;
    if (!common::ServerSqlFields("SELECT Razriad, Prefix, MinID, MaxId FROM DBKart.KartPrefix "
                                 "WHERE upper(TableName) = upper(:t)",
                                 {{"t", data::Value(KartTableName)}}, "Razriad,Prefix,MinID,MaxId",
                                 res) ||
        res.empty())
        return;
    const auto parts = core::Split(res, '\0');
    auto number = [&](std::size_t i) {
        return i < parts.size() ? core::TryStrToInt(core::Trim(parts[i])).value_or(0) : 0;
    };
    razriad = number(0);
    Prefix = parts.size() > 1 ? core::Trim(parts[1]) : "";
    MinID = number(2);
    MaxID = number(3);
}

void TFmKart::FormShow() {
    ApplyUserRights();
    ReadNumbering();
    SetBrowsing();
    const std::string& last = common::CurrentSession().LastCardKey;
    if (HasRows() && !last.empty())
        LocateNearest(last);
    LoadFields();
}

void TFmKart::SetBrowsing() {
    Fl = false;
    KartState = 0;
    SetFormReadOnlyByTag(*this, true);
    Num.SetReadOnly(true);
    plFind.SetEnabled(true);
    btnNew.SetEnabled(!editingLocked_);
    btnEdit.SetEnabled(!editingLocked_);
    btnDel.SetEnabled(!editingLocked_);
    btnOK.SetEnabled(!editingLocked_);
    btnEsc.SetEnabled(!editingLocked_);
    ImportBTN.SetEnabled(!editingLocked_);
}

std::string TFmKart::CurrentKey() {
    if (!HasRows() || Rows().IsEmpty() || Rows().FieldCount() == 0)
        return {};
    return Rows().Fields(0).AsString();
}

void TFmKart::LoadFields() {
    if (!HasRows())
        return;
    loading_ = true;
    data::DataSet& ds = Rows();
    const bool none = ds.IsEmpty() && ds.State() == data::DataSetState::Browse;
    for (const auto& b : bindings_) {
        data::Field* f = ds.FindField(b.Field);
        const std::string text = (none || f == nullptr) ? std::string() : f->AsString();
        if (auto* cb = dynamic_cast<ui::CheckBox*>(b.Control))
            cb->SetChecked(text == "1" || core::SameText(text, "true"));
        else
            b.Control->SetText(text);
    }
    loading_ = false;
    FieldsLoaded();
}

bool TFmKart::StoreFields() {
    data::DataSet& ds = Rows();
    for (const auto& b : bindings_) {
        data::Field* f = ds.FindField(b.Field);
        if (f == nullptr)
            continue;
        try {
            if (auto* cb = dynamic_cast<ui::CheckBox*>(b.Control)) {
                if (f->DataType() == data::FieldType::Boolean)
                    f->SetAsBoolean(cb->Checked());
                else
                    f->SetAsString(cb->Checked() ? "1" : "0");
            } else if (b.Control->Text().empty() && f->DataType() != data::FieldType::String) {
                f->Clear();
            } else {
                f->SetAsString(b.Control->Text());
            }
        } catch (const core::Error&) {
            ui::ShowPlainMessage("Невалиден тип на данните!");
            if (b.Control->CanFocus())
                b.Control->SetFocus();
            return false;
        }
    }
    return true;
}

void TFmKart::LocateNearest(const std::string& code) {
    data::DataSet& ds = Rows();
    if (ds.IsEmpty() || ds.FieldCount() == 0)
        return;
    const data::Value key = KeyValue(ds.Fields(0), code);
    if (ds.Locate(ds.Fields(0).FieldName(), {key}))
        return;
    ds.FindNearest({key});
    if (ds.Eof())
        ds.Last();
}

void TFmKart::GoToKey(const std::string& code) {
    if (!HasRows() || Fl)
        return;
    LocateNearest(code);
    LoadFields();
}

void TFmKart::btnNewClick() {
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    data::DataSet& ds = Rows();
    // The new card takes the values the card shows; a field it does not show (a receiver's
    // passport number, say) starts empty and is never carried over unseen.
    std::vector<std::pair<int, data::Value>> current;
    if (InheritedFields && !ds.IsEmpty())
        for (const auto& b : bindings_)
            if (const data::Field* f = ds.FindField(b.Field);
                f != nullptr && f->Index() > 0 && !NotInherited.count(b.Field))
                current.emplace_back(f->Index(), f->AsValue());
    Fl = true;
    KartState = 1;
    plFind.SetEnabled(false);
    btnEdit.SetEnabled(false);
    btnDel.SetEnabled(false);
    ds.Append();
    for (const auto& [index, value] : current)
        ds.Fields(index).SetValue(value);
    common::GetFirstFreeNumber(serverAlias_, KartTableName, razriad, Prefix, MinID, MaxID, FFree);
    if (FFree != "-1") {
        try {
            ds.Fields(0).SetAsString(FFree);
        } catch (const core::Error&) {
            FFree = "-1";
        }
    }
    SetFormReadOnlyByTag(*this, false);
    Num.SetReadOnly(false);
    LoadFields();
    if (Num.CanFocus())
        Num.SetFocus();
}

void TFmKart::PresetNewCard(const std::string& code, const std::string& name) {
    btnNewClick();
    if (KartState != 1)
        return;
    data::DataSet& ds = Rows();
    ds.Fields(0).SetAsString(code);
    if (ds.FieldCount() > 1)
        ds.Fields(1).SetAsString(name);
    LoadFields();
}

void TFmKart::btnEditClick() {
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    data::DataSet& ds = Rows();
    if (ds.IsEmpty())
        return;
    Fl = true;
    KartState = 2;
    plFind.SetEnabled(false);
    ds.Edit();
    SetFormReadOnlyByTag(*this, false);
    Num.SetReadOnly(true);
}

void TFmKart::btnDelClick() {
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    data::DataSet& ds = Rows();
    if (ds.IsEmpty())
        return;
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation, "",
                              {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    try {
        ds.Delete();
        PostResult = CDSKart.ApplyUpdates(-1);
    } catch (const core::Error& e) {
        // The row stays.
        PostResult = 1;
        ui::ShowPlainMessage(e.what()[0] != '\0' ? e.what() : kNotStored);
    }
    LoadFields();
}

void TFmKart::btnOKClick() {
    if (!Fl || !HasRows())
        return;
    data::DataSet& ds = Rows();
    if (!StoreFields())
        return;
    common::CurrentSession().LastCardKey = ds.Fields(0).AsString();
    std::string refusal = kNotStored;
    try {
        ds.Post();
        PostResult = CDSKart.ApplyUpdates(-1);
    } catch (const core::Error& e) {
        // The row stays in edit; nothing was stored.
        PostResult = 1;
        if (e.what()[0] != '\0')
            refusal = e.what();
    }
    if (PostResult > 0) {
        ui::ShowPlainMessage(refusal);
        return;
    }
    if (FireBirdFL)
        common::ConnectedServer().CloseKart(serverAlias_, "COMMIT_RETAINING");
    SetBrowsing();
    LoadFields();
}

void TFmKart::btnEscClick() {
    if (!HasRows())
        return;
    Rows().Cancel();
    SetBrowsing();
    LoadFields();
}

void TFmKart::btnRepClick() {}

void TFmKart::btnExitClick() {
    Close();
}

void TFmKart::ImportBTNClick() {
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    if (!HasRows())
        return;
    std::string fileName;
    if (!ui::OpenFileDialog("Импорт", "CSV|*.csv|Excel|*.xls", true, fileName))
        return;
    ui::Owned<TfmKartImport> form;
    try {
        form = PrepareKartImport(Caption(), Rows(), CDSKart.KeyFields(), fileName);
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    form->ShowModal();
    form.reset();
    LoadFields();
}

void TFmKart::FormCloseQuery(bool& canClose) {
    if (Fl && !ui::Application::Instance().Terminated()) {
        ui::ShowPlainMessage(kPending);
        canClose = false;
    }
}

void TFmKart::FormClose(ui::CloseAction& action) {
    if (HasRows()) {
        data::DataSet& ds = Rows();
        if (ds.State() == data::DataSetState::Edit || ds.State() == data::DataSetState::Insert)
            ds.Cancel();
        common::CurrentSession().LastCardKey = CurrentKey();
        Fl = false;
        KartState = 0;
        if (FireBirdFL)
            common::ConnectedServer().CloseKart(serverAlias_, "");
    }
    if (!Modal())
        action = ui::CloseAction::Free;
}

void TFmKart::FormKeyPress(char32_t&) {}

void TFmKart::EscapeKey() {
    if (Fl) {
        if (ui::ShowMessageDialog("Промените по картона не са записани. Сигурни ли сте, че "
                                  "желаете изход без запис?",
                                  ui::mtConfirmation, "", {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return;
        btnEscClick();
    }
    Close();
}

void TFmKart::tbKartAfterScroll() {
    if (HasRows() && Rows().State() == data::DataSetState::Browse) {
        KartState = 0;
        LoadFields();
    }
}

void TFmKart::tbKartAfterPost() {}

bool TFmKart::CodeExists(const std::string& code) {
    data::DataSet& ds = Rows();
    const bool inserting = ds.State() == data::DataSetState::Insert;
    for (int i = 0; i < ds.RecordCount(); ++i) {
        if (ds.FieldCount() > 0 && ds.ValueAt(i, 0).AsString() == code) {
            // the row being edited holds its own code
            if (!inserting && ds.RecNo() == i + 1)
                continue;
            return true;
        }
    }
    return false;
}

bool TFmKart::CodeInRange(const std::string& code) const {
    if (MaxID <= 0 && MinID <= 0)
        return true;
    std::string digits = code;
    if (!Prefix.empty()) {
        if (code.compare(0, Prefix.size(), Prefix) != 0)
            return false;
        digits = code.substr(Prefix.size());
    }
    const auto n = core::TryStrToInt64(core::Trim(digits));
    if (!n)
        return false;
    return *n >= MinID && (MaxID <= 0 || *n <= MaxID);
}

void TFmKart::NumExit() {
    if (Num.ReadOnly() || loading_ || !HasRows())
        return;
    const std::string code = core::Trim(Num.Text());
    if (code.empty())
        return;
    const char* refusal = nullptr;
    if (CodeExists(code))
        refusal = "Съществуващ код";
    else if (!CodeInRange(code))
        refusal = "Въведеният код е извън заложения диапазон!";
    if (refusal != nullptr) {
        ui::ShowPlainMessage(refusal);
        if (Num.CanFocus())
            Num.SetFocus();
    }
}

void TFmKart::NumKeyPress(char32_t& key) {
    if (key == U'*' || key == U'/' || key == U'@' || key == U'\\')
        key = U'-';
}

void TFmKart::edFindChange() {
    if (!HasRows() || Fl || edFind.Text().empty())
        return;
    LocateNearest(edFind.Text());
    LoadFields();
}

void TFmKart::edFindKeyUp(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        edFindDblClick();
    }
}

void TFmKart::edFindDblClick() {
    if (!HasRows() || Fl)
        return;
    std::string key = Rows().FieldCount() > 0 ? Rows().Fields(0).FieldName() : "ID";
    std::string shown = Rows().FieldCount() > 1 ? Rows().Fields(1).FieldName() : key;
    std::string result;
    common::ShowHelpList(edFind.Text(), serverAlias_, KartTableName, key, shown, "", "", "", 0, 0,
                         0, Caption(), "", 0, result);
    if (result.empty())
        return;
    LocateNearest(result);
    LoadFields();
}

void TFmKart::btnPriorClick() {
    if (!HasRows() || Fl)
        return;
    Rows().Prior();
    LoadFields();
}

void TFmKart::btnNextClick() {
    if (!HasRows() || Fl)
        return;
    Rows().Next();
    LoadFields();
}

} // namespace catalogs
