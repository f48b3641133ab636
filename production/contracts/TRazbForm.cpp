// The month dialog of a production contract line: its fields by rows, the checks by tag and the
// record written on OK.
#include "production/contracts/TRazbForm.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace production {

namespace {

// The tags rank the controls in entry order: ControlFields(tag) checks the fields tagged below the
// control entered. Entering KolE (30) therefore checks the year and the month but leaves the
// quantity alone, and kCheckAll checks all three.
constexpr int kYearTag = 10, kMonthTag = 20, kQtyTag = 30, kOkTag = 100, kExitTag = 1001;
constexpr int kCheckAll = kOkTag;

std::optional<int> WholeNumber(const std::string& text) {
    return core::TryStrToInt(core::Trim(text));
}

} // namespace

// The digit test stands beside the parse result, so blank text or a lone sign gives nullopt
// whatever ParseAmount returns for it.
std::optional<double> ContractQuantity(const std::string& text) {
    const std::string t = core::Trim(text);
    bool digit = false;
    for (const char c : t)
        digit = digit || (c >= '0' && c <= '9');
    const double v = core::ParseAmount(t);
    if (!digit || v == core::kNotANumber)
        return std::nullopt;
    return v;
}

TRazbForm::TRazbForm(ui::Component* owner) : ui::Form(owner, "RazbForm") {
    SetCaption("Разбивка по месеци");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    const std::pair<ui::Control*, int> tags[] = {{&GodinaE, kYearTag},
                                                 {&MesecE, kMonthTag},
                                                 {&KolE, kQtyTag},
                                                 {&OkBtn, kOkTag},
                                                 {&ExitBtn, kExitTag}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    OkBtn.SetCaption("OK");
    ExitBtn.SetCaption("&Изход");
    ExitBtn.SetCancel(true);
    ExitBtn.SetModalResult(ui::mrCancel);

    ui::RowLayout rows(*this);
    rows.Place(NRC, "Номер ред:", NRL, 6, 0);
    rows.Place(GodinaC, "Година:", GodinaE, 8, 1);
    rows.Place(MesecC, "Месец:", MesecE, 4, 2);
    rows.Place(KolC, "Количество:", KolE, 16, 3);
    rows.PlaceButtons({&OkBtn, &ExitBtn}, 4);
    rows.SizeToFit(*this);

    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // GodinaE is left out because no field comes before it. The pointer c is captured by value, as
    // the handlers outlive the loop.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MesecE, &KolE, &OkBtn, &ExitBtn})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    OnShow = [this](ui::Component&) { SetActiveControl(&GodinaE); };
}

// CanZapis starts false and turns true only where the checks asked for have passed. The first bad
// field stops the run, shows its message and takes the focus back.
void TRazbForm::ControlFields(int tag) {
    CanZapis = false;
    if (tag >= 1000) {
        CanZapis = true;
        return;
    }
    if (tag >= kMonthTag && !WholeNumber(GodinaE.Text())) {
        ui::ShowPlainMessage("Некоректно въведена година");
        SetActiveControl(&GodinaE);
        return;
    }
    if (tag >= kQtyTag) {
        const auto month = WholeNumber(MesecE.Text());
        if (!month || *month < 0 || *month > 12) {
            ui::ShowPlainMessage("Некоректно въведен месец");
            SetActiveControl(&MesecE);
            return;
        }
    }
    // Stops short of the quantity while it is still being typed; of the tags set here below 1000,
    // only OkBtn's 100 goes further.
    if (tag < kQtyTag + 10) {
        CanZapis = true;
        return;
    }
    const auto qty = ContractQuantity(KolE.Text());
    if (!qty) {
        ui::ShowPlainMessage("Невалидно количество!");
        SetActiveControl(&KolE);
        return;
    }
    // FillRetSud parses this rewritten text, so the record keeps the quantity at the mask's
    // precision: under a two-decimal mask 2.346 is stored as 2.35.
    KolE.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, *qty));
    CanZapis = true;
}

void TRazbForm::FillFields() {
    // Pads an empty record with blank lines, so that indexes 0 to 3 are valid below.
    RetSud.resize(kContractMonthLines);
    NRL.SetCaption(RetSud[0]);
    GodinaE.SetText(RetSud[1]);
    MesecE.SetText(RetSud[2]);
    KolE.SetText(RetSud[3]);
    ControlFields(kCheckAll);
}

// Call only after ControlFields(kCheckAll) has set CanZapis: the year and month are dereferenced
// without a test. Going through int also normalises them, so " 05 " is stored as "5".
void TRazbForm::FillRetSud() {
    const auto qty = ContractQuantity(KolE.Text());
    RetSud = {core::Trim(NRL.Caption()), std::to_string(*WholeNumber(GodinaE.Text())),
              std::to_string(*WholeNumber(MesecE.Text())), core::FloatToStr(qty.value_or(0))};
}

void TRazbForm::OkBtnClick() {
    // Checked again in full, since a field may have changed after its last check. On failure the
    // dialog stays open and RetSud is not rewritten.
    ControlFields(kCheckAll);
    if (!CanZapis)
        return;
    FillRetSud();
    SetModalResult(ui::mrOk);
}

} // namespace production
