// The tape articles' settings window.
#include "custom/tape/TYulmoNastr_frm.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "custom/codes/CodeSegments.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/RowLayout.h"

namespace custom {

namespace {

// Loads four stored texts into edits, lets the user change them and writes them back together when
// OK is pressed. Showing, leaving the glue article and picking one from the list all end in the
// same name lookup, so the caption follows the code. The key built from these constants plus 1 to
// 4 must be the same in FormShow and SaveBtnClick, or a value would come back in another edit.
constexpr int kTapeVidRab = 4, kTapeSubRab = 540, kTapeNomer = 541;

// Empty, or a number with "." or "," as its decimal separator.
bool IsCoefficient(const std::string& text) {
    std::string t = core::Trim(text);
    if (t.empty())
        return true;
    // The comma becomes a point and the parser is told to expect a point, so "0,016" and "0.016"
    // both pass whatever the system's separator is.
    for (char& c : t)
        if (c == ',')
            c = '.';
    core::FormatSettings fs = core::ProcessFormatSettings();
    fs.DecimalSeparator = '.';
    return core::TryStrToFloat(t, fs).has_value();
}

} // namespace

TYulmoNastr_frm::TYulmoNastr_frm(ui::Component* owner) : ui::Form(owner, "YulmoNastr_frm") {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    // The form must see the keys before the focused edit does, or the Enter handling in OnKeyPress
    // would not get them.
    SetKeyPreview(true);
    LNum.SetMaxLength(30);
    SaveBtn.SetCaption("OK");
    SaveBtn.SetDefault(true);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    // Only Cancel closes by itself; OK has to pass the checks in SaveBtnClick first.
    CancelBtn.SetModalResult(ui::mrCancel);
    ui::RowLayout rows(*this);
    rows.Place(lbLNum, "Артикулен номeр за лепило", {{&LNum, 16}, {&NmCap, 30}}, 0);
    rows.Place(lbKoef_Glue, "Коефицент за лепилото ", Koef_Glue, 12, 1);
    rows.Place(lbKoef_b, "Арт. №  за опаковачна лента ", Koef_b, 16, 2);
    rows.Place(lbKoef_g, "Стойност на коеф.G ", Koef_g, 12, 3);
    rows.PlaceButtons({&SaveBtn, &CancelBtn}, 4);
    rows.SizeToFit(*this);
    LNum.OnDblClick = [this](ui::Component&) { LNumDblClick(); };
    LNum.OnExit = [this](ui::Component&) { LNumExit(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
}

void TYulmoNastr_frm::FormShow() {
    LNum.SetText(common::GetNastr(kTapeVidRab, kTapeSubRab, kTapeNomer, 1));
    Koef_b.SetText(common::GetNastr(kTapeVidRab, kTapeSubRab, kTapeNomer, 2));
    Koef_g.SetText(common::GetNastr(kTapeVidRab, kTapeSubRab, kTapeNomer, 3));
    Koef_Glue.SetText(common::GetNastr(kTapeVidRab, kTapeSubRab, kTapeNomer, 4));
    // Setting the text does not count as leaving the edit, so the name is looked up here by hand.
    LNumExit();
}

void TYulmoNastr_frm::LNumDblClick() {
    std::string key;
    common::ShowHelpList(LNum.Text(), "FBDATA", "Mat", "Id", "Text_Text", "", "", "", 4, 702, 755,
                         "Картотека - Материали и стоки", "Означение@Наименование", 0, key);
    // An empty key keeps the code that was typed; the name is refreshed either way.
    if (!key.empty())
        LNum.SetText(key);
    LNumExit();
}

void TYulmoNastr_frm::LNumExit() {
    std::string name;
    if (common::KartNoToName("FBDATA", "Mat", "Text_Text", core::Trim(LNum.Text()), name, true))
        NmCap.SetCaption(name);
    else
        NmCap.SetCaption("Липсва ");
}

void TYulmoNastr_frm::SaveBtnClick() {
    // Both coefficients are checked before the first write, so a bad one leaves all four settings
    // unchanged. Koef_b is not checked because it holds an article number.
    for (ui::Edit* e : {&Koef_Glue, &Koef_g}) {
        if (IsCoefficient(e->Text()))
            continue;
        CodeMessage("Невалиден коефициент!");
        if (e->CanFocus())
            e->SetFocus();
        return;
    }
    // The numbers do not follow the order on the screen: the glue coefficient, shown second, is
    // stored as 4.
    common::SetNastr(kTapeVidRab, kTapeSubRab, kTapeNomer, 1, LNum.Text());
    common::SetNastr(kTapeVidRab, kTapeSubRab, kTapeNomer, 2, Koef_b.Text());
    common::SetNastr(kTapeVidRab, kTapeSubRab, kTapeNomer, 3, Koef_g.Text());
    common::SetNastr(kTapeVidRab, kTapeSubRab, kTapeNomer, 4, Koef_Glue.Text());
    SetModalResult(ui::mrOk);
}

} // namespace custom
