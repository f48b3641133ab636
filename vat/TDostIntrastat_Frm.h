// The dialog "Данни за интрастат" of a document: the partner country, nature of transaction,
// statistical procedure, delivery terms, mode of transport, nationality of the means of
// transport and region, each with its pick list and the name of its code, and the gross
// quantity and pallets. The documents fill it, show it and read it back.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "vat/IntrastatCodeLists.h"

namespace documents {
struct IntrastatData;
}

namespace vat {

class TDostIntrastat_Frm : public ui::Form {
public:
    explicit TDostIntrastat_Frm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit SndCntr{this, "SndCntr"};
    ui::Label SndCap{this, "SndCap"};
    ui::Label Label2{this, "Label2"};
    ui::Edit VidSd{this, "VidSd"};
    ui::Label SdelCap{this, "SdelCap"};
    ui::Label Label3{this, "Label3"};
    ui::Edit StatPrc{this, "StatPrc"};
    ui::Label ProcCap{this, "ProcCap"};
    ui::Label Label4{this, "Label4"};
    ui::Edit UslDost{this, "UslDost"};
    ui::Label UslCap{this, "UslCap"};
    ui::Label Label5{this, "Label5"};
    ui::Edit Transport{this, "Transport"};
    ui::Label TRCap{this, "TRCap"};
    ui::Label Label6{this, "Label6"};
    ui::Edit NacTR{this, "NacTR"};
    ui::Label TrNacCap{this, "TrNacCap"};
    ui::Label Label13{this, "Label13"};
    ui::Edit Region{this, "Region"};
    ui::Label RegCap{this, "RegCap"};
    ui::Label Label7{this, "Label7"};
    ui::Edit EdBrutto{this, "EdBrutto"};
    ui::Label Label8{this, "Label8"};
    ui::Edit EdBrPaleti{this, "EdBrPaleti"};
    ui::BitBtn OKBtn{this, "OKBtn"};
    ui::BitBtn CancelBtn{this, "CancelBtn"};

    // A double-click (or F10) may open the pick list; leaving a field only checks it.
    bool HLPFL = false;

    void FormCreate();
    void FormKeyPress(char32_t& key);
    void NacTRKeyUp(ui::Edit& field, int& key);
    void SndCntrExit(ui::Edit& field);
    void SndCntrDblClick(ui::Edit& field);
    void VidSdDblClick();
    void StatPrcDblClick();
    void UslDostDblClick();
    void RegionDblClick();
    void TransportDblClick();

private:
    // The field's pick list while HLPFL allows it, then the name of its code; a country that
    // the catalogue lacks is refused and keeps the focus.
    void Lookup(ui::Edit& field, ui::Label& name, IntrastatCodes list, bool country);
    void DblClickOf(ui::Edit& field);
};

// The dialog over the document's values: each given code through its field's check, the
// captions of the country and region labels when given; the values come back only after OK.
void EditIntrastatData(documents::IntrastatData& data);

} // namespace vat
