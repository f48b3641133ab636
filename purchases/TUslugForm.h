// The service line of the purchase invoice ("УСЛУГА"): the line dialog in its service kind, with
// the service line's names for the controls and handlers they share with the goods line.
#pragma once
#include "purchases/PurchaseLineForm.h"

namespace purchases {

class TUslugForm : public PurchaseLineForm {
public:
    explicit TUslugForm(ui::Component* owner)
        : PurchaseLineForm(owner, PurchaseLineKind::Service) {}

    ui::Label& NUslugaC = MatLabel;
    ui::Edit& NUslugaE = NMatE;
    ui::Label& NUslugaL = NMatL;
    ui::Label& KolLL = KolC;
    ui::Label& VLb = ValL;
    ui::Label& DDSPrcC = DDSprcC;
    ui::Edit& DDSPrcEd = DDSprc;
    ui::Label& ObSumaC = ObSumC;
    ui::Edit& ObSuma = ObSum;
    ui::Label& VLb2 = ValL1;
    ui::Label& DOSLb = DDSOsnLB;
    ui::Edit& DDSCod = DDSOsn;
    ui::Label& DOSCap = DDSOsnCap;
    ui::Label& CapOSN = DOsnovC;
    ui::Edit& Osnovanie = DOsnov;
    ui::Label& UslNoteC = NoteCap;
    ui::Edit& UslNote = Note;
    bool& ChDDSFl = ChDDsFl;

    void NUslugaEDblClick() { NMatEDblClick(); }
    void DDSCodDblClick() { DDSOsnDblClick(); }
    void DDSCodExit() { DDSOsnExit(); }
};

} // namespace purchases
