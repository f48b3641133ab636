// The VAT grounds card.
#include "catalogs/TDDSOsnovanie_Frm.h"

#include "catalogs/KartFieldLayout.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

TDDSOsnovanie_Frm::TDDSOsnovanie_Frm(ui::Component* owner) : TFmKart(owner, "DDSOsnovanie_Frm") {
    tbKart.TableName = "DDSOsnovanie";
    PlaceKartField(Label2, "Наименование", edText, 0, 360);
    PlaceKartField(Label3, "ДДС %", edPrc, 1, 80);
    PlaceKartField(Label4, "Основание", edOsnowanie, 2, 360);
    BindField(edText, "Text_Text");
    BindField(edPrc, "prc");
    BindField(edOsnowanie, "Osnowanie");
}

void TDDSOsnovanie_Frm::FormCreate() {}

void TDDSOsnovanie_Frm::FormShow() {
    if (!opened_) {
        opened_ = true;
        TFmKart::FormCreate();
        // a table without the legal text hides its field
        const bool ground = CDSKart.FindField("Osnowanie") != nullptr;
        Label4.SetVisible(ground);
        edOsnowanie.SetVisible(ground);
    }
    TFmKart::FormShow();
}

void TDDSOsnovanie_Frm::btnOKClick() {
    if (!Fl)
        return;
    const std::string prc = core::Trim(edPrc.Text());
    if (!prc.empty()) {
        const auto v = core::TryStrToFloat(prc);
        if (!v || *v < 0 || *v > 100) {
            ui::ShowPlainMessage("Невалиден тип на данните!");
            if (edPrc.CanFocus())
                edPrc.SetFocus();
            return;
        }
    }
    TFmKart::btnOKClick();
}

} // namespace catalogs
