// The parameters of the material resources: the five settings of 4/702/800.
#include "warehouse/settings/TfmMat_Params.h"

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace warehouse {

namespace {

// Edits five settings stored under one three-number key, with kinds 1 to 5: four flags and one
// account text. The constructor lays out the window and finishes with FormCreate, which loads the
// controls through MatParamOn. BitBtn1Click writes them back through MatParamWrite and also
// updates the running session. Cancelling writes nothing.
constexpr int kMatVidRab = 4, kMatSubRab = 702, kMatNomer = 800;

// A flag is on only when its trimmed text is exactly "1"; a missing or different value reads as
// off.
bool MatParamOn(int kind) {
    return core::Trim(common::GetNastrLocal(kMatVidRab, kMatSubRab, kMatNomer, kind)) == "1";
}

// Writes under the same key that MatParamOn reads, so a kind must mean the same thing in both
// directions.
void MatParamWrite(int kind, const std::string& value) {
    common::SetNastrLocalTable(kMatVidRab, kMatSubRab, kMatNomer, kind, value);
}

} // namespace

TfmMat_Params::TfmMat_Params(ui::Component* owner) : ui::Form(owner, "fmMat_Params") {
    SetCaption("Параметри на материалните ресурси");
    SetBorderStyle(ui::BorderStyle::Single);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    Prodaj_cena.SetCaption("Видове цени в Преместване от склад в склад");
    Prevoz.SetCaption("Поле \"Превозвач\" във екранните документи");
    RedMovement.SetCaption("Червено преместване");
    ui::Font red = RedMovement.GetFont();
    red.FontColor = ui::clRed;
    RedMovement.SetFont(red);
    smInvent.SetMaxLength(20);
    MinKolsCB.SetCaption("Следене на минимални количества");
    BitBtn1.SetCaption("OK");
    BitBtn1.SetDefault(true);
    BitBtn2.SetCaption("Отказ");
    BitBtn2.SetCancel(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Prodaj_cena}}, 0);
    rows.PlaceFree({{&Prevoz}}, 1);
    rows.PlaceFree({{&RedMovement}}, 2);
    rows.Place(Label1, "Сметка за инвентаризация", smInvent, 14, 3);
    rows.PlaceFree({{&MinKolsCB}}, 4);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, 5);
    rows.SizeToFit(*this);
    BitBtn2.SetModalResult(ui::mrCancel);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
    // Runs after the controls are set up, so the window opens with the stored values.
    FormCreate();
}

void TfmMat_Params::FormCreate() {
    Prodaj_cena.SetChecked(MatParamOn(1));
    Prevoz.SetChecked(MatParamOn(2));
    RedMovement.SetChecked(MatParamOn(3));
    // The account is text, so it bypasses MatParamOn and is shown as stored, neither trimmed nor
    // checked.
    smInvent.SetText(common::GetNastrLocal(kMatVidRab, kMatSubRab, kMatNomer, 4));
    MinKolsCB.SetChecked(MatParamOn(5));
}

void TfmMat_Params::BitBtn1Click() {
    const auto flag = [](const ui::CheckBox& c) { return std::string(c.Checked() ? "1" : "0"); };
    // The kinds must match those in FormCreate: 1, 2, 3 and 5 are flags stored as "1" or "0", and
    // 4 is the account.
    MatParamWrite(1, flag(Prodaj_cena));
    MatParamWrite(2, flag(Prevoz));
    MatParamWrite(3, flag(RedMovement));
    MatParamWrite(4, smInvent.Text());
    MatParamWrite(5, flag(MinKolsCB));
    // The session holds its own copy of this flag. It is changed after the writes, so if one of
    // them throws, the session keeps its previous value.
    common::CurrentSession().MinQuantityTracking = MinKolsCB.Checked();
    SetModalResult(ui::mrOk);
}

void RegisterMaterialParamsWindow() {
    features::RegisterFeatureForm("TfmMat_Params",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // With no owner given, ownership leaves the smart pointer
                                      // and the form survives the return; the receiver has to see
                                      // to its destruction.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TfmMat_Params>().release();
                                      return ui::CreateForm<TfmMat_Params>(*owner);
                                  });
}

} // namespace warehouse
