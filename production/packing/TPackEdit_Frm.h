// The packing correction (1/703/616): a packing list picked by number, the pallets it was issued
// with read from the stored list and the corrected pallets sent as document 616, which the
// server applies only while the list still holds the pallets read here.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace production {

class TPackEdit_Frm : public ui::Form {
public:
    explicit TPackEdit_Frm(ui::Component* owner);

    ui::Label PackNumC{this, "PackNumC"};
    ui::Edit PackNum{this, "PackNum"};
    ui::Label PDate{this, "PDate"};
    ui::Label ZNumC{this, "ZNumC"};
    ui::Edit ZNum{this, "ZNum"};
    ui::Label CustEdC{this, "CustEdC"};
    ui::Edit CustEd{this, "CustEd"};
    ui::Label PalCNT_ORGC{this, "PalCNT_ORGC"};
    ui::Edit PalCNT_ORG{this, "PalCNT_ORG"};
    ui::Label PalCNT_NEWC{this, "PalCNT_NEWC"};
    ui::Edit PalCNT_NEW{this, "PalCNT_NEW"};
    ui::Button ZapisBtn{this, "ZapisBtn"};
    ui::Button OtkazBtn{this, "OtkazBtn"};

    std::string PackDate, PSar1, PSar2;

    void PackNumDblClick();
    // The packing list of the typed number loaded; false, with the message, when there is none
    // or the server cannot give it.
    bool PackNumExit();
    // False, with the message, for a value that is not a whole number above 0.
    bool PalCNT_NEWExit();
    // Sends document 616; true when stored (the form is then closed).
    bool ZapisBtnClick();
};

// Registers TPackEdit_Frm for its menu row.
void RegisterPackEditWindow();

} // namespace production
