// The parameters of the material resources: the five settings of 4/702/800.
#include "warehouse/settings/TfmMat_Params.h"

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"

namespace warehouse {

namespace {

constexpr int kMatVidRab = 4, kMatSubRab = 702, kMatNomer = 800;

bool MatParamOn(int kind) {
    return core::Trim(common::GetNastrLocal(kMatVidRab, kMatSubRab, kMatNomer, kind)) == "1";
}

void MatParamWrite(int kind, const std::string& value) {
    common::SetNastrLocalTable(kMatVidRab, kMatSubRab, kMatNomer, kind, value);
}

} // namespace

TfmMat_Params::TfmMat_Params(ui::Component* owner) : ui::Form(owner, "fmMat_Params") {
    SetCaption("Параметри на материалните ресурси");
    SetBorderStyle(ui::BorderStyle::Single);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    SetBounds(0, 0, 430, 230);
    Prodaj_cena.SetCaption("Видове цени в Преместване от склад в склад");
    Prodaj_cena.SetBounds(12, 10, 400, 20);
    Prevoz.SetCaption("Поле \"Превозвач\" във екранните документи");
    Prevoz.SetBounds(12, 34, 400, 20);
    RedMovement.SetCaption("Червено преместване");
    RedMovement.SetBounds(12, 58, 400, 20);
    ui::Font red = RedMovement.GetFont();
    red.FontColor = ui::clRed;
    RedMovement.SetFont(red);
    Label1.SetCaption("Сметка за инвентаризация");
    Label1.SetBounds(12, 86, 180, 18);
    smInvent.SetBounds(200, 84, 100, 22);
    smInvent.SetMaxLength(20);
    MinKolsCB.SetCaption("Следене на минимални количества");
    MinKolsCB.SetBounds(12, 112, 400, 20);
    BitBtn1.SetCaption("OK");
    BitBtn1.SetBounds(110, 150, 90, 28);
    BitBtn1.SetDefault(true);
    BitBtn2.SetCaption("Отказ");
    BitBtn2.SetBounds(220, 150, 90, 28);
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
    FormCreate();
}

void TfmMat_Params::FormCreate() {
    Prodaj_cena.SetChecked(MatParamOn(1));
    Prevoz.SetChecked(MatParamOn(2));
    RedMovement.SetChecked(MatParamOn(3));
    smInvent.SetText(common::GetNastrLocal(kMatVidRab, kMatSubRab, kMatNomer, 4));
    MinKolsCB.SetChecked(MatParamOn(5));
}

void TfmMat_Params::BitBtn1Click() {
    const auto flag = [](const ui::CheckBox& c) { return std::string(c.Checked() ? "1" : "0"); };
    MatParamWrite(1, flag(Prodaj_cena));
    MatParamWrite(2, flag(Prevoz));
    MatParamWrite(3, flag(RedMovement));
    MatParamWrite(4, smInvent.Text());
    MatParamWrite(5, flag(MinKolsCB));
    common::CurrentSession().MinQuantityTracking = MinKolsCB.Checked();
    SetModalResult(ui::mrOk);
}

void RegisterMaterialParamsWindow() {
    features::RegisterFeatureForm("TfmMat_Params",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TfmMat_Params>().release();
                                      return ui::CreateForm<TfmMat_Params>(*owner);
                                  });
}

} // namespace warehouse
