// The packing tapes' card.
#include "custom/tape/TYulmoLenta_Frm.h"

#include "catalogs/CodeRowsWindow.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "custom/codes/CodeSegments.h"
#include "platform/core/Text.h"
#include "platform/ui/RowLayout.h"

namespace custom {

// Lays out a grid over the tape table with an exit button and wires the events; the table itself
// is opened at the first show. A double click on a row being edited picks a material and fills
// both its code and its name.
TYulmoLenta_Frm::TYulmoLenta_Frm(ui::Component* owner) : ui::Form(owner, "YulmoLenta_Frm") {
    SetPosition(ui::FormPosition::MainFormCenter);
    Tb.Name = "Tb";
    catalogs::SetUpExitButton(*this, btnExit);
    ui::RowLayout rows(*this);
    const int gridRows = rows.RowsFor(300);
    rows.PlaceFree({{&Grd, 80}}, 0, 0, gridRows);
    rows.PlaceButtons({&btnExit}, gridRows);
    rows.SizeToFit(*this);
    Grd.OnDblClick = [this](ui::Component&) { GrdDblClick(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    catalogs::KeepFocusOnUnpostedRow(Grd, Tb);
}

TYulmoLenta_Frm::~TYulmoLenta_Frm() {
    // The grid lets go of Tb while both still exist, since the members are destroyed after this
    // body.
    Grd.SetDataSet(nullptr);
}

void TYulmoLenta_Frm::FormShow() {
    // OnShow can come more than once; a second run would add the four columns again.
    if (opened_)
        return;
    opened_ = true;
    Tb.SetTable("FBDATA", "Kart_YulmoLenta");
    Tb.Open();
    Grd.AddColumn("CID", "Номер ъгъл", 90);
    Grd.AddColumn("Nom", "Номер на цвят", 100);
    Grd.AddColumn("Cod", "Арт. номер", 140);
    Grd.AddColumn("Name", "Наименование", 220);
    Grd.SetDataSet(&Tb);
}

void TYulmoLenta_Frm::GrdDblClick() {
    // The pick writes into fields, so it works only on a row already in edit or insert state.
    if (!Tb.Editing())
        return;
    std::string key;
    common::ShowHelpList(Tb.FieldByName("Cod").AsString(), "FBDATA", "Mat", "Id", "Text_Text", "",
                         "", "", 4, 702, 755, "Картотека - Материали и стоки",
                         "Означение@Наименование", 0, key);
    // An empty key means nothing was chosen; the row stays as it is.
    if (key.empty())
        return;
    Tb.FieldByName("Cod").SetAsString(key);
    std::string name;
    if (common::KartNoToName("FBDATA", "Mat", "Text_Text", key, name, true))
        Tb.FieldByName("Name").SetAsString(name);
    else
        CodeMessage("Липсва ");
}

} // namespace custom
