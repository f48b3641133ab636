// The lines, the discount group and the other buttons of the proforma, offer and order window.
#include "sales/TProforma.h"

namespace sales {

void TProforma::btnnewClick() {}
void TProforma::EdBtnClick() {}
void TProforma::delBtnClick() {}
void TProforma::TempCDSAfterPost() {
    TFmCust_M::TempCDSAfterPost();
}
void TProforma::Button1Click() {}
void TProforma::btnStornoClick() {}
void TProforma::IzvlBitBtnClick() {}
void TProforma::zaDostClick() {}
void TProforma::PBtnClick() {}
void TProforma::IntraBtnClick() {}
void TProforma::ImportBtnClick() {}
void TProforma::TempPrnClick() {}
void TProforma::OtsZaDocumentClick() {}
void TProforma::OtsPoPosClick() {}
void TProforma::OtsPoKlientClick(ui::Component&) {}
void TProforma::PoStokiClick() {}
void TProforma::OtsZaDocumentDblClick(ui::Component&) {}
void TProforma::KlOtsExit() {}
void TProforma::PrevBClick() {}
void TProforma::NextBClick() {}
void TProforma::GrEditKeyUp(int&, ui::ShiftState) {}

} // namespace sales
