// The payment ways card.
#include "catalogs/TKart_Payment.h"

#include "catalogs/KartFieldLayout.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

namespace {

// The name of the sales direction; false for a code that is not there.
bool DirectionName(const std::string& code, std::string& name) {
    name.clear();
    return core::Trim(code).empty() ||
           common::KartNoToName("FBDATA", "Napr_Prod", "Text_Text", core::Trim(code), name, true);
}

} // namespace

TKart_Payment::TKart_Payment(ui::Component* owner) : TFmKart(owner, "Kart_Payment") {
    tbKart.TableName = "NachPl";
    PlaceKartField(Label2, "Наименование", edText, 0, 360);
    PlaceKartField(Label3, "Направление продажба", edNapr, 1, 80);
    PlaceKartField(Label4, "Направление приход", edNaprPrih, 2, 80);
    PlaceKartField(Label5, "Вид", edVid, 3, 80);
    NaprL.SetBounds(260, 114, 280, 16);
    NaprPrihL.SetBounds(260, 144, 280, 16);
    BindField(edText, "Text_Text");
    BindField(edNapr, "Napr");
    BindField(edNaprPrih, "NaprPrih");
    BindField(edVid, "Vid");
    edNapr.OnExit = [this](ui::Component&) { ShowDirections(); };
    edNaprPrih.OnExit = [this](ui::Component&) { ShowDirections(); };
}

void TKart_Payment::ShowDirections() {
    std::string name;
    NaprL.SetCaption(DirectionName(edNapr.Text(), name) ? name : "");
    NaprPrihL.SetCaption(DirectionName(edNaprPrih.Text(), name) ? name : "");
}

void TKart_Payment::tbKartAfterScroll() {
    TFmKart::tbKartAfterScroll();
    ShowDirections();
}

void TKart_Payment::btnOKClick() {
    if (!Fl)
        return;
    std::string name;
    for (ui::Edit* e : {&edNapr, &edNaprPrih}) {
        if (!DirectionName(e->Text(), name)) {
            ui::ShowPlainMessage("Липсва в картотеката!");
            if (e->CanFocus())
                e->SetFocus();
            return;
        }
    }
    TFmKart::btnOKClick();
    ShowDirections();
}

} // namespace catalogs
