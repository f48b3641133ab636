// The fixed-asset settings window.
#include "assets/TfmDA_Params.h"

#include "assets/AssetPickLists.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

// Edits the settings through two tables that tie a setting number to the control showing it, using
// pointers to members. The constructor lays out the window and binds the events, FormCreate fills
// the controls from the store, and OKBtnClick writes them back by looping over the same tables, so
// number and control are paired in one place. ShowNames runs on showing and after an account or
// the variant is left, and only changes labels. Exit closes without writing.
struct BoolSetting {
    ui::CheckBox TfmDA_Params::*Box;
    int Number;
    const char* Caption;
};
// Has no caption, unlike the switches: the constructor places each text field with its own label.
struct TextSetting {
    ui::Edit TfmDA_Params::*Edit;
    int Number;
};

// The order here is the order on the window: cb1 takes row 0 and cb101 row 4, so the first text
// field starts at row 5. The stored number does not depend on the position, so rows can be
// reordered without touching saved values.
const BoolSetting kBools[] = {
    {&TfmDA_Params::cb1, 1, "Само първа статия при начисляване на амортизации"},
    {&TfmDA_Params::cb2, 2, "Нова разпечатка на Акт за въвеждане в еклсплоатация"},
    {&TfmDA_Params::cb4, 4, "Активиране на допълнителна .(реална) дата за аморт. в ДАП"},
    {&TfmDA_Params::cb100, 100, "Внедряване на програмния продукт"},
    {&TfmDA_Params::cb101, 101, "Инвентарна книга при въвеждане в експлоатация"},
};
const TextSetting kTexts[] = {{&TfmDA_Params::ed5, 5},     {&TfmDA_Params::ed102, 102},
                              {&TfmDA_Params::ed103, 103}, {&TfmDA_Params::ed104, 104},
                              {&TfmDA_Params::ed105, 105}, {&TfmDA_Params::ed106, 106}};

// A blank code gives a blank name without a query.
std::string AccountName(const std::string& code) {
    if (code.empty())
        return {};
    return LookupName("SELECT MS_Text FROM DBPelva.MS WHERE Ms_id = :k", {{"k", data::Value(code)}},
                      "MS_Text");
}

} // namespace

TfmDA_Params::TfmDA_Params(ui::Component* owner) : ui::Form(owner, "fmDA_Params") {
    SetCaption("Настройки на дълготрайните активи");
    ui::RowLayout rows(*this);
    int row = 0;
    for (const auto& b : kBools) {
        (this->*b.Box).SetCaption(b.Caption);
        rows.PlaceFree({{&(this->*b.Box)}}, row++);
    }
    rows.Place(lb5, "Праг на същественост по счетоводна политика", ed5, 14, row++);
    rows.Place(lb102, "Шифър на \"разход за амортизация\" ", ed102, 14, row++);
    rows.Place(lb103, "Сметка при покупка на ДА", {{&ed103, 14}, {&lb103Name, 30}}, row++);
    gbRezerv.SetCaption("Отписване на преоценъчен резерв");
    // The inner layout takes the row height of the outer one, so the rows inside the box keep the
    // same pitch.
    ui::RowLayout reserve(gbRezerv, rows.RowHeight());
    reserve.Place(lb104, "Сметка", {{&ed104, 14}, {&lb104Name, 54}}, 0);
    reserve.Place(lb105, "Межд. сметка", {{&ed105, 14}, {&lb105Name, 54}}, 1);
    reserve.Place(lb106, "Вариант", {{&ed106, 14}, {&lb106Name, 54}}, 2);
    // The box must have its final height before RowsFor measures it below.
    gbRezerv.SetBounds(0, 0, reserve.Width(), reserve.Height());
    rows.PlaceFree({{&gbRezerv, ui::RowLayout::kOwnSize}}, row, 0, rows.RowsFor(gbRezerv.Height()));
    // Skips as many rows as the box covers. The box starts at row 8; if it needs 4 rows, the
    // buttons go to row 12.
    row += rows.RowsFor(gbRezerv.Height());
    OKBtn.SetCaption("OK");
    OKBtn.SetDefault(true);
    ExitBtn.SetCaption("Изход");
    ExitBtn.SetCancel(true);
    rows.PlaceButtons({&OKBtn, &ExitBtn}, row);
    SetBounds(0, 0, rows.Width(), rows.Height());
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { ExitBtnClick(); };
    // Only these four fields have a name label beside them, so ed5 and ed102 need no handler.
    for (ui::Edit* e : {&ed103, &ed104, &ed105, &ed106})
        e->OnExit = [this](ui::Component&) { ShowNames(); };
}

void TfmDA_Params::FormCreate() {
    for (const auto& b : kBools) {
        bool on = false;
        try {
            // Each switch is read in its own try, so a value that cannot be read leaves that
            // switch off and the loop goes on to the next.
            on = common::ReadBoolSetting(4, 901, 779, b.Number);
        } catch (const std::exception&) {
            on = false;
        }
        (this->*b.Box).SetChecked(on);
    }
    for (const auto& t : kTexts)
        (this->*t.Edit).SetText(common::GetNastr(4, 901, 779, t.Number));
}

void TfmDA_Params::FormShow() {
    ShowNames();
}

// Trims the codes for the lookup only; the text in the edits, which OK stores, is left as typed.
void TfmDA_Params::ShowNames() {
    lb103Name.SetCaption(AccountName(core::Trim(ed103.Text())));
    lb104Name.SetCaption(AccountName(core::Trim(ed104.Text())));
    lb105Name.SetCaption(AccountName(core::Trim(ed105.Text())));
    const std::string variant = core::Trim(ed106.Text());
    lb106Name.SetCaption(variant.empty()
                             ? std::string()
                             : LookupName("SELECT Text_Text FROM DBKart.Variant WHERE Id = :k",
                                          {{"k", data::Value(variant)}}, "Text_Text"));
}

// Writes every setting in both tables, changed or not. Switches are stored as the words "True" and
// "False".
void TfmDA_Params::OKBtnClick() {
    for (const auto& b : kBools)
        common::SetNastr(4, 901, 779, b.Number, (this->*b.Box).Checked() ? "True" : "False");
    for (const auto& t : kTexts)
        common::SetNastr(4, 901, 779, t.Number, (this->*t.Edit).Text());
    ui::ShowPlainMessage("Настройките са записани!");
    SetModalResult(ui::mrOk);
    // Close is called only for a window that is not modal; for a modal one, setting the result is
    // all that is done here.
    if (!Modal())
        Close();
}

void TfmDA_Params::ExitBtnClick() {
    SetModalResult(ui::mrCancel);
    if (!Modal())
        Close();
}

} // namespace assets
