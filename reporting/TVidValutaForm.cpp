// The currency dialog.
#include "reporting/TVidValutaForm.h"

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace reporting {

namespace {

// Compares the trimmed code with the session's setting. A blank code or a missing session gives
// false, so a blank setting cannot turn an empty field into the base currency.
bool IsBaseCurrency(const std::string& code) {
    const common::ClientSession* s = common::InstalledSession();
    return s && !core::Trim(code).empty() && core::Trim(code) == core::Trim(s->Nastr_4_802_700_5);
}

std::string RateText(double rate) {
    const common::ClientSession* s = common::InstalledSession();
    // Without a session, or with an empty mask in it, rates get four decimals.
    const std::string mask = s && !s->RateMask.empty() ? s->RateMask : "0.0000";
    return core::FormatFloat(mask, rate);
}

} // namespace

// The base currency is answered with 1 before the server is asked, so it needs no row in the daily
// rates.
std::string TodayRateText(const std::string& code) {
    if (IsBaseCurrency(code))
        return RateText(1);
    // Stays empty when no rate comes back; the parse below then falls back to 0, which is shown in
    // the rate mask like any other number.
    std::string res;
    common::ServerSqlFields(
        "SELECT Kurs FROM DBKart.ValutenKurs WHERE Valuta = :v AND Data = :d",
        {{"v", data::Value(core::Trim(code))}, {"d", data::Value(core::ToIsoDate(core::Date()))}},
        "Kurs", res);
    return RateText(core::ParseAmountDef(res, 0));
}

TVidValutaForm::TVidValutaForm(ui::Component* owner)
    : StepDialog(owner, "VidValutaForm", 330, 114) {
    VidValL.SetCaption("Вид валута:");
    VidValL.SetBounds(8, 12, 80, 16);
    VidValutaE.SetBounds(100, 8, 60, 21);
    VVE.SetBounds(8, 34, 210, 16);
    L1.SetCaption("Валутен курс:");
    L1.SetBounds(8, 58, 90, 16);
    Vk.SetBounds(100, 54, 100, 21);
    SetupButton(OkBtn, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&OkBtn, &BitBtn2, &BackBtn}, 4);
    // The form must see keys before the focused edit does, or FormKeyPress could not take Enter.
    SetKeyPreview(true);
    // Both edits share the handlers: F10 or a double click in the rate also opens the currency
    // list, and leaving the rate runs CodeExit, which replaces a typed 0.
    for (ui::Edit* e : {&VidValutaE, &Vk}) {
        e->OnDblClick = [this](ui::Component&) { CodeDblClick(); };
        e->OnKeyDown = ui::Bind(this, &TVidValutaForm::CodeKeyDown);
        e->OnExit = [this](ui::Component&) { CodeExit(); };
    }
    OnKeyPress = ui::Bind(this, &TVidValutaForm::FormKeyPress);
    ShowRate(false);
    SetActiveControl(&VidValutaE);
}

void TVidValutaForm::ShowRate(bool on) {
    L1.SetVisible(on);
    Vk.SetVisible(on);
    // OK is the default button only while the rate is hidden. With the rate shown, a default OK
    // would take the Enter that FormKeyPress uses to move on.
    OkBtn.SetDefault(!on);
}

void TVidValutaForm::CodeDblClick() {
    std::string key;
    common::ShowHelpList(VidValutaE.Text(), "FBDATA", "Wid_Valuta", "Id", "Text_Text", "", "", "",
                         4, 701, 711, "777. Вид валута",
                         "Валута Код#60@Наименование#200@Съкращение#60", 320, key);
    // No key chosen: the code and name already there stay.
    if (key.empty())
        return;
    VidValutaE.SetText(key);
    std::string name;
    common::KartNoToName("FBDATA", "Wid_Valuta", "Text_Text", key, name, true);
    // Only the name is set here; STxt is filled by CodeExit.
    VVE.SetCaption(name);
}

void TVidValutaForm::CodeKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    CodeDblClick();
}

void TVidValutaForm::CodeExit() {
    const std::string code = core::Trim(VidValutaE.Text());
    std::string res;
    // Both texts are cleared first, so a code that is not found does not keep the name of the one
    // before it.
    VVE.SetCaption("");
    STxt.clear();
    // Two fields are asked for and come back in one string with a zero character between them;
    // part 0 is the name and part 1 the short text.
    if (common::KartNoToName("FBDATA", "Wid_Valuta", "Text_Text,SText", code, res, true)) {
        VVE.SetCaption(common::Qstr(res, 0, U'\0'));
        STxt = common::Qstr(res, 1, U'\0');
    }
    if (!Vk.Visible())
        return;
    // The base currency overwrites whatever stands in the rate with 1. A foreign one is filled in
    // only when the rate is empty, unreadable or 0: a typed 1.5 stays, a typed 0 becomes today's
    // rate. An empty code changes nothing.
    if (IsBaseCurrency(code))
        Vk.SetText(TodayRateText(code));
    else if (!code.empty() && core::ParseAmountDef(Vk.Text(), 0) == 0)
        Vk.SetText(TodayRateText(code));
}

// With the rate shown, Enter moves on.
void TVidValutaForm::FormKeyPress(ui::Component&, char32_t& key) {
    if (key != U'\r' || !Vk.Visible())
        return;
    // The key is used up here, so the edit does not handle the same Enter again.
    key = 0;
    SelectNext();
}

} // namespace reporting
