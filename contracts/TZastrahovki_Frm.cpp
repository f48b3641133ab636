// The insurances window.
#include "contracts/TZastrahovki_Frm.h"

#include "platform/ui/RowLayout.h"

namespace contracts {

// Builds the fixed layout once: an inner row layout sizes Panel1 around its labels and edit first,
// because the outer layout then places that panel at its own size. Closing the window asks for the
// form to be freed.
TZastrahovki_Frm::TZastrahovki_Frm(ui::Component* owner) : ui::Form(owner, "TZastrahovki_Frm") {
    SetCaption("Застраховки");
    SetBorderStyle(ui::BorderStyle::Single);
    {
        ui::RowLayout rows(Panel1);
        rows.Place(Label1, "Вид", Edit1, 30, 0);
        rows.PlaceFree({{&Label2, 20}}, 1);
        rows.Place(Label3, "кОМПАНИЯ", {}, 2);
        rows.SizeToFit(Panel1);
    }
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 0, 0, 4);
    rows.PlaceFree({{&Panel2, 60}}, 4);
    rows.SizeToFit(*this);
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

} // namespace contracts
