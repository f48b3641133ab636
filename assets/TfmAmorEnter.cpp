// The rate dialog of the initial entry of an asset.
#include "assets/TfmAmorEnter.h"

#include <cmath>
#include <optional>
#include <vector>

#include "assets/ServiceEntry.h"
#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

constexpr const char* kAmorCaption = "PELVA '98";

void AmorWarn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kAmorCaption, {ui::mbOK});
}

std::optional<double> AmorValue(const std::string& text) {
    const std::string t = core::Trim(text);
    const double v = core::ParseAmount(t);
    if (t.empty() || v == core::kNotANumber || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Only digits, Backspace, Enter and the decimal separator are typed into the rates and the
// coefficient; any other character is dropped.
void RateKeyOnly(ui::Component&, char32_t& key) {
    const bool digit = key >= U'0' && key <= U'9';
    if (!(digit || key == 8 || key == 13 || key == U'.' || key == U','))
        key = 0;
}

// The rate of a cell without its "%".
std::string RateOfCell(const std::string& cell) {
    std::string t = core::Trim(cell);
    if (!t.empty() && t.back() == '%')
        t.pop_back();
    return core::Trim(t);
}

} // namespace

TfmAmorEnter::TfmAmorEnter(ui::Component* owner) : ui::Form(owner, "TfmAmorEnter") {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    lbGodini.SetCaption("години");
    OKBtn.SetCaption("OK");
    ui::RowLayout rows(*this);
    rows.Place(lbSrok, "Полезен срок за годност:", {{&SrokEd, 6}, {&lbGodini}}, 0);
    rows.Place(lbKoef, "коефициент", KoefEd, 8, 1);
    rows.PlaceFree({{&Grid, 44}}, 2, 0, 8);
    rows.PlaceButtons({&OKBtn}, 10);
    rows.SizeToFit(*this);
    Years.AddFieldDef("Godina", data::FieldType::String, 20);
    Years.AddFieldDef("Norma", data::FieldType::String, 20);
    Years.AddFieldDef("Kvota", data::FieldType::String, 20);
    Years.CreateDataSet();
    Grid.SetDataSet(&Years);
    Grid.SetColumns({{"Godina", "", 90, true, true},
                     {"Norma", "Ам. норма", 80},
                     {"Kvota", "Ам. квота", 90, true, true}});
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    Grid.OnKeyPress = &RateKeyOnly;
    KoefEd.OnKeyPress = &RateKeyOnly;
    Grid.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        GridKeyDown(key, shift);
    };
    SrokEd.OnExit = [this](ui::Component&) { SrokEdExit(); };
    KoefEd.OnExit = [this](ui::Component&) { KoefEdExit(); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
}

TfmAmorEnter::~TfmAmorEnter() {
    Grid.SetDataSet(nullptr);
}

void TfmAmorEnter::Setup(int metod, const std::string& name, double value) {
    metod_ = metod;
    value_ = value;
    SetCaption(name);
    lbSrok.SetCaption(metod == 11 ? "Остават" : "Полезен срок за годност:");
    lbKoef.SetVisible(metod == 2);
    KoefEd.SetVisible(metod == 2);
    // Typed rates for 3, 5 and 11; the other methods compute them.
    Grid.SetReadOnly(!(metod == 3 || metod == 5 || metod == 11));
}

void TfmAmorEnter::FillYears(const std::vector<std::string>& rates,
                             const std::vector<std::string>& amounts) {
    Years.EmptyDataSet();
    for (int i = 0; i < years_; ++i) {
        const auto at = [i](const std::vector<std::string>& v) {
            return static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)]
                                                          : std::string();
        };
        Years.AppendRecord({data::Value("Година " + std::to_string(i + 1)), data::Value(at(rates)),
                            data::Value(at(amounts))});
    }
    Years.First();
}

void TfmAmorEnter::GridKeyDown(int& key, ui::ShiftState shift) {
    if (key != ui::VK_RETURN || shift != ui::ssNone || Grid.ReadOnly() || Years.IsEmpty())
        return;
    key = 0;
    // Enter on a typed rate moves down, and from the last year to "OK"; an empty cell waits.
    if (core::Trim(Years.FieldByName("Norma").AsString()).empty() || !Grid.PostRow())
        return;
    if (Years.RecNo() < Years.RecordCount())
        Years.Next();
    else
        SetActiveControl(&OKBtn);
}

void TfmAmorEnter::SrokEdExit() {
    const auto v = AmorValue(SrokEd.Text());
    if (!v || *v < 1 || *v > 98 || std::floor(*v) != *v) {
        ui::ShowMessageDialog("Невалидни данни за числово поле!", ui::mtError, kAmorCaption,
                              {ui::mbOK});
        SetActiveControl(&SrokEd);
        return;
    }
    years_ = static_cast<int>(*v);
    const std::string& mask = common::CurrentSession().AmountMask;
    std::vector<std::string> rates, amounts;
    if (metod_ == 1) {
        for (const auto& r : StraightLineRates(years_))
            rates.push_back(r + "%");
    } else if (metod_ == 4) {
        const double sum = years_ * (years_ + 1) / 2.0;
        int i = 0;
        for (const auto& r : SumOfYearsRates(years_)) {
            rates.push_back(r + "%");
            amounts.push_back(core::FormatFloat(mask, (years_ - i) * value_ / sum));
            ++i;
        }
    }
    FillYears(rates, amounts);
    if (metod_ == 2)
        SetActiveControl(&KoefEd);
}

void TfmAmorEnter::KoefEdExit() {
    if (metod_ != 2 || years_ == 0)
        return;
    const auto k = AmorValue(KoefEd.Text());
    if (!k || *k < 1.5 || *k > 2.5) {
        AmorWarn(kCoefficientRefusal);
        SetActiveControl(&KoefEd);
        return;
    }
    std::string schedule;
    common::DegressiveSchedule(years_, schedule, *k, value_);
    std::vector<std::string> rates, amounts;
    for (const auto& a : core::Split(schedule, '@')) {
        if (a.empty())
            continue;
        amounts.push_back(a);
        std::string digits = a;
        std::erase(digits, ' ');
        std::erase(digits, ',');
        const double amount = core::ParseAmountDef(digits, 0);
        std::string rate;
        common::RoundDecimalText(core::DotFloatToStr(value_ > 0 ? amount / value_ * 100 : 0), 2,
                                 rate);
        rates.push_back(rate + "%");
    }
    FillYears(rates, amounts);
}

void TfmAmorEnter::OKBtnClick() {
    if (years_ == 0) {
        SetActiveControl(&SrokEd);
        return;
    }
    if (Years.State() != data::DataSetState::Browse && !Grid.PostRow())
        return;
    if (metod_ == 2) {
        const auto k = AmorValue(KoefEd.Text());
        if (!k || *k < 1.5 || *k > 2.5) {
            AmorWarn(kCoefficientRefusal);
            SetActiveControl(&KoefEd);
            return;
        }
        Danni = PlanRateText({core::Trim(KoefEd.Text()), ""});
        Srok = years_ + 1;
        SetModalResult(ui::mrOk);
        return;
    }
    std::vector<std::string> rates;
    for (Years.First(); !Years.Eof(); Years.Next()) {
        const std::string rate = RateOfCell(Years.FieldByName("Norma").AsString());
        if (!rate.empty() && !AmorValue(rate)) {
            ui::ShowMessageDialog("Невалидни данни за числово поле!", ui::mtError, kAmorCaption,
                                  {ui::mbOK});
            SetActiveControl(&Grid);
            return;
        }
        rates.push_back(rate.empty() ? "0" : rate);
    }
    const auto lines = KeptRateLines(rates);
    if (!lines) {
        AmorWarn(kRateSumRefusal);
        SetActiveControl(&Grid);
        return;
    }
    Danni = PlanRateText(*lines);
    Srok = years_ + 1;
    SetModalResult(ui::mrOk);
}

} // namespace assets
