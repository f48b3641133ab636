// The eco-tax waste and material kinds.
#include "catalogs/TMekotax.h"

#include "catalogs/KartFieldLayout.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

TMekotax::TMekotax(ui::Component* owner) : TFmKart(owner, "Mekotax") {
    SetCaption("Екотакса");
    tbKart.TableName = "MEKOTAX";
    PlaceKartField(Label2, "Наименование", edText, 0, 360);
    PlaceKartField(Label3, "Мярка", edMjarka, 1, 80);
    PlaceKartField(Label4, "Такса за единица", edEkTak1, 2, 100);
    PlaceKartField(Label5, "Категория", edGrOtp, 3, 80);
    PlaceKartField(Label6, "Подкатегория", edAbrw, 4, 80);
    BindField(edText, "Text_Text");
    BindField(edMjarka, "Mjarka");
    BindField(edEkTak1, "EkTak1");
    BindField(edGrOtp, "GrOtp");
    BindField(edAbrw, "abrw");
}

void TMekotax::FormCreate() {
    TFmKart::FormCreate();
    Show();
}

void TMekotax::btnOKClick() {
    if (!Fl)
        return;
    const std::string rate = core::Trim(edEkTak1.Text());
    if (!rate.empty()) {
        const auto v = core::TryStrToFloat(rate);
        if (!v || *v < 0) {
            ui::ShowPlainMessage("Невалиден тип на данните!");
            if (edEkTak1.CanFocus())
                edEkTak1.SetFocus();
            return;
        }
    }
    TFmKart::btnOKClick();
}

} // namespace catalogs
