// The straight-line rate dialog of the act of putting an asset into service.
#include "assets/TfmAmorEnter2.h"

#include <cmath>
#include <optional>
#include <string>

#include "assets/posting/DepreciationEngine.h"
#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

constexpr const char* kBadNumber = "Невалидни данни за числово поле!";

// The number of a field; nothing for a text that is no number.
std::optional<double> AmorNumber(const std::string& text) {
    const std::string t = core::Trim(text);
    const double v = core::ParseAmount(t);
    if (t.empty() || v == core::kNotANumber || !std::isfinite(v))
        return std::nullopt;
    return v;
}

void AmorRefuse(ui::Form& form, ui::Edit& field, bool clear) {
    ui::ShowMessageDialog(kBadNumber, ui::mtError, "PELVA '98", {ui::mbOK});
    if (clear)
        field.Clear();
    form.SetActiveControl(&field);
}

} // namespace

TfmAmorEnter2::TfmAmorEnter2(ui::Component* owner) : ui::Form(owner, "TfmAmorEnter2") {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    OKBtn.SetCaption("OK");
    ui::RowLayout rows(*this);
    rows.Place(lbSrok, "Полезен срок за годност:", SrokEd, 8, 0);
    rows.Place(lbNorma, "Амортизационна норма:", NormaEd, 10, 1);
    rows.PlaceButtons({&OKBtn}, 2);
    rows.SizeToFit(*this);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    SrokEd.OnExit = [this](ui::Component&) { SrokEdExit(); };
    NormaEd.OnExit = [this](ui::Component&) { NormaEdExit(); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
}

void TfmAmorEnter2::SrokEdExit() {
    if (core::Trim(SrokEd.Text()).empty())
        return;
    const auto v = AmorNumber(SrokEd.Text());
    if (!v) {
        AmorRefuse(*this, SrokEd, true);
        return;
    }
    const long long n = std::llround(*v);
    // No life of 0 years (or less): the field stays for a correction.
    if (n <= 0 || n >= kPlanElements - 1) {
        AmorRefuse(*this, SrokEd, false);
        return;
    }
    SrokEd.SetText(std::to_string(n));
    NormaEd.SetText(core::FormatFloat(common::CurrentSession().AmountMask, 100.0 / n));
}

void TfmAmorEnter2::NormaEdExit() {
    if (core::Trim(NormaEd.Text()).empty())
        return;
    const auto v = AmorNumber(NormaEd.Text());
    if (!v || !(*v > 0)) {
        AmorRefuse(*this, NormaEd, !v);
        return;
    }
    if (*v > 100) {
        NormaEd.Clear();
        return;
    }
    SrokEd.SetText(std::to_string(common::RoundUpToInt(100.0 / *v)));
}

void TfmAmorEnter2::OKBtnClick() {
    const auto rate = AmorNumber(NormaEd.Text());
    if (core::Trim(SrokEd.Text()).empty() || !rate || !(*rate > 0) || *rate > 100)
        return;
    if (Activ && Activ->SchMetod == TDActivMetod::mLineen)
        Activ->SetSchProcent(*rate);
    SetModalResult(ui::mrOk);
}

} // namespace assets
