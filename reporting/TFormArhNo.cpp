// The number-range dialog.
#include "reporting/TFormArhNo.h"

#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace reporting {

std::optional<std::int64_t> WholeNumber(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.empty())
        return std::nullopt;
    return core::TryStrToInt64(t);
}

TFormArhNo::TFormArhNo(ui::Component* owner) : StepDialog(owner, "FormArhNo", 351, 99) {
    SetKeyPreview(true);
    Bevel1.SetBounds(4, 4, 236, 91);
    ArNLabel.SetCaption("Архивен номер документ");
    ArNLabel.SetBounds(8, 6, 220, 16);
    Edit1.SetBounds(8, 30, 96, 21);
    Edit1.SetTag(11);
    Label2.SetCaption("-");
    Label2.SetBounds(108, 34, 8, 16);
    Edit2.SetBounds(120, 30, 96, 21);
    Edit2.SetTag(12);
    SpeedButton1.SetBounds(218, 30, 12, 21);
    CBOx.SetBounds(8, 60, 222, 21);
    CBOx.SetStyle(ui::ComboStyle::DropDownList);
    CBOx.Hide();
    BitBtn1.SetTag(12);
    SetupButton(BitBtn1, "ОК", kStepOk, false, false);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    OnShow = ui::Bind(this, &TFormArhNo::FormShow);
    OnKeyPress = ui::Bind(this, &TFormArhNo::FormKeyPress);
    Edit1.OnKeyPress = ui::Bind(this, &TFormArhNo::EditKeyPress);
    Edit2.OnKeyPress = ui::Bind(this, &TFormArhNo::EditKeyPress);
    Edit2.OnExit = ui::Bind(this, &TFormArhNo::Edit2Exit);
    BitBtn1.OnEnter = ui::Bind(this, &TFormArhNo::BitBtn1Enter);
    BitBtn1.OnClick = ui::Bind(this, &TFormArhNo::BitBtn1Click);
    CBOx.OnChange = ui::Bind(this, &TFormArhNo::CBOxChange);
    SetActiveControl(&Edit1);
}

std::vector<std::string> TFormArhNo::NumberingKinds(int category) {
    std::vector<std::string> kinds;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT * FROM DBSys.ASYS WHERE VidRab = 2 AND SubRab = 810 AND "
                                "Nomer = :c ORDER BY VidNastr",
                                {{"c", data::Value(category)}}, 1, rows) ||
        !rows)
        return kinds;
    rows->Open();
    const bool named = rows->FindField("Descr") != nullptr;
    for (rows->First(); !rows->Eof(); rows->Next())
        kinds.push_back(named ? rows->FieldByName("Descr").AsString()
                              : "Вид " + rows->FieldByName("VidNastr").AsString());
    return kinds;
}

void TFormArhNo::FormShow() {
    if (CBOx.Visible()) {
        CBOx.Items().Clear();
        for (const std::string& kind : NumberingKinds(CTG))
            CBOx.Items().Add(kind);
        if (CBOx.Items().Count() > 0)
            CBOx.SetItemIndex(0);
    } else {
        SetHeight(114);
        Bevel1.SetHeight(75);
    }
    if (!Check) {
        BitBtn1.SetDefault(true);
        SetKeyPreview(false);
    }
}

void TFormArhNo::FormKeyPress(ui::Component& sender, char32_t& key) {
    common::EnterAsTab(sender, key);
}

void TFormArhNo::EditKeyPress(ui::Component&, char32_t& key) {
    if ((key >= U'0' && key <= U'9') || key == 8 || key == 9 || key == 13 || key == U'.')
        return;
    if (key == U'-')
        SelectNext();
    key = 0;
}

void TFormArhNo::Edit2Exit() {
    const auto from = WholeNumber(Edit1.Text());
    const auto to = WholeNumber(Edit2.Text());
    if (!from || !to || *to >= *from)
        return;
    ui::ShowMessageDialog("Неправилно зададена поредност!!!", ui::mtWarning, "PELVA '98",
                          {ui::mbOK});
    Edit2.Clear();
}

void TFormArhNo::BitBtn1Enter() {
    if (!Check)
        return;
    for (ui::Edit* e : {&Edit1, &Edit2}) {
        if (core::Trim(e->Text()).empty()) {
            ui::ShowPlainMessage("Липсва номер!");
            e->SetFocus();
            return;
        }
    }
}

// Only whole numbers are accepted (the key filter lets "." through).
void TFormArhNo::BitBtn1Click() {
    if (!Check)
        return;
    for (ui::Edit* e : {&Edit1, &Edit2}) {
        if (core::Trim(e->Text()).empty() || !WholeNumber(e->Text())) {
            SetModalResult(ui::mrNone);
            ui::ShowPlainMessage(core::Trim(e->Text()).empty() ? "Липсва номер!"
                                                               : "Невалиден номер!");
            e->SetFocus();
            return;
        }
    }
}

void TFormArhNo::CBOxChange() {
    if (CBOx.ItemIndex() < 0)
        return;
    Edit1.SetText(common::GetNastr(2, 810, CTG, CBOx.ItemIndex() + 1));
}

} // namespace reporting
