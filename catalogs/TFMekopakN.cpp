// The packagings of the eco-tax.
#include "catalogs/TFMekopakN.h"

#include "catalogs/KartFieldLayout.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

namespace {

bool WasteKindName(const std::string& code, std::string& name) {
    name.clear();
    return core::Trim(code).empty() ||
           common::KartNoToName("FBDATA", "MEKOTAX", "Text_Text", core::Trim(code), name, true);
}

} // namespace

TFMekopakN::TFMekopakN(ui::Component* owner) : TFmKartDbl(owner, "FMekopakN") {
    SetCaption("Екотакса - опаковки");
    tbKart.TableName = "MEKOPAK";
    N0TbName.clear();
    Label0.SetCaption("Опаковка");
    Label1.SetCaption("Ред");
    PlaceKartField(Label2, "Вид отпадък", edOtpadak, 0, 80);
    PlaceKartField(Label3, "Наименование", edIme, 1, 360);
    PlaceKartField(Label4, "Екотакса", edOEkotax, 2, 100);
    PlaceKartField(Label5, "Количество", edKol, 3, 100);
    PlaceKartField(Label6, "Такса за опаковка", edSt, 4, 100);
    OtpadakL.SetBounds(260, 84, 280, 16);
    BindField(edOtpadak, "OtpadakID");
    BindField(edIme, "Ime");
    BindField(edOEkotax, "OEkotax");
    BindField(edKol, "Kol");
    BindField(edSt, "St");
    edOtpadak.OnExit = [this](ui::Component&) { ShowWasteKind(); };
}

void TFMekopakN::ShowWasteKind() {
    std::string name;
    OtpadakL.SetCaption(WasteKindName(edOtpadak.Text(), name) ? name : "");
}

void TFMekopakN::tbKartAfterScroll() {
    TFmKartDbl::tbKartAfterScroll();
    ShowWasteKind();
}

void TFMekopakN::btnOKClick() {
    if (!Fl)
        return;
    std::string name;
    if (!WasteKindName(edOtpadak.Text(), name)) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        if (edOtpadak.CanFocus())
            edOtpadak.SetFocus();
        return;
    }
    TFmKartDbl::btnOKClick();
    ShowWasteKind();
}

} // namespace catalogs
