// The two-level card-file base window.
#include "catalogs/TFmKartDbl.h"

#include "catalogs/FormReadOnly.h"
#include "common/FreeNumbers.h"
#include "common/KartLookup.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

TFmKartDbl::TFmKartDbl(ui::Component* owner, std::string name) : TFmKart(owner, std::move(name)) {
    Label0.SetCaption("Група");
    Label0.SetBounds(260, 48, 50, 16);
    Num0.SetBounds(310, 44, 80, 22);
    N0Text.SetBounds(396, 48, 160, 16);
    Num0.OnExit = [this](ui::Component&) { Num0Exit(); };
}

void TFmKartDbl::FormCreate() {
    TFmKart::FormCreate();
    IdxFields = RemoteIDX;
    const auto keys = CDSKart.KeyFields();
    if (N1KF1.empty() && !keys.empty())
        N1KF1 = keys[0];
    if (N1KF2.empty() && keys.size() > 1)
        N1KF2 = keys[1];
    CDSKart.SetIndexFieldNames(N1KF2.empty() ? N1KF1 : N1KF1 + ";" + N1KF2);
    if (!N1KF2.empty())
        BindField(Num, N1KF2);
}

void TFmKartDbl::ShowGroup(const std::string& group) {
    if (!HasRows() || N1KF1.empty())
        return;
    Num0.SetText(group);
    std::string name;
    if (!N0TbName.empty() &&
        common::KartNoToName(N0Alias, N0TbName, N0TextFields, core::Trim(group), name, true))
        N0Text.SetCaption(name);
    else
        N0Text.SetCaption("");
    data::Value key(core::Trim(group));
    try {
        key = data::ConvertToFieldType(CDSKart.FieldByName(N1KF1).DataType(), key);
    } catch (const core::Error&) {
    }
    CDSKart.SetRange({key}, {key});
    CDSKart.First();
    LoadFields();
}

void TFmKartDbl::SetBrowsing() {
    TFmKart::SetBrowsing();
    Num0.SetReadOnly(false);
}

void TFmKartDbl::FormShow() {
    TFmKart::FormShow();
    if (HasRows() && !CDSKart.IsEmpty())
        ShowGroup(CDSKart.FieldByName(N1KF1).AsString());
}

void TFmKartDbl::Num0Exit() {
    if (Fl)
        return;
    const std::string group = core::Trim(Num0.Text());
    if (group.empty())
        return;
    std::string name;
    if (!N0TbName.empty() &&
        !common::KartNoToName(N0Alias, N0TbName, N0TextFields, group, name, true)) {
        N0Text.SetCaption("");
        ui::ShowPlainMessage("Липсва в картотеката!");
        if (Num0.CanFocus())
            Num0.SetFocus();
        return;
    }
    ShowGroup(group);
}

void TFmKartDbl::btnNewClick() {
    if (Fl) {
        ui::ShowPlainMessage("Направете запис или отказ!");
        return;
    }
    const std::string group = core::Trim(Num0.Text());
    if (group.empty() || N1KF1.empty()) {
        if (Num0.CanFocus())
            Num0.SetFocus();
        return;
    }
    data::DataSet& ds = Rows();
    Fl = true;
    KartState = 1;
    plFind.SetEnabled(false);
    btnEdit.SetEnabled(false);
    btnDel.SetEnabled(false);
    Num0.SetReadOnly(true);
    ds.Append();
    ds.FieldByName(N1KF1).SetAsString(group);
    if (!N1KF2.empty()) {
        common::GetFirstFreeSubKey(ServerAlias(), KartTableName, group, FFree);
        if (FFree != "-1")
            ds.FieldByName(N1KF2).SetAsString(FFree);
    }
    SetFormReadOnlyByTag(*this, false);
    Num.SetReadOnly(false);
    LoadFields();
    if (Num.CanFocus())
        Num.SetFocus();
}

void TFmKartDbl::NumExit() {
    if (Num.ReadOnly() || !HasRows() || N1KF2.empty())
        return;
    const std::string code = core::Trim(Num.Text());
    if (code.empty())
        return;
    data::DataSet& ds = Rows();
    const bool inserting = ds.State() == data::DataSetState::Insert;
    const int keyIndex = ds.FieldByName(N1KF2).Index();
    for (int i = 0; i < ds.RecordCount(); ++i) {
        if (!inserting && ds.RecNo() == i + 1)
            continue;
        if (ds.ValueAt(i, keyIndex).AsString() == code) {
            ui::ShowPlainMessage("Съществуващ код");
            if (Num.CanFocus())
                Num.SetFocus();
            return;
        }
    }
}

} // namespace catalogs
