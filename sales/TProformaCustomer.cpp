// The customer panel and the accounting date of the proforma, offer and order window.
#include "sales/TProforma.h"

namespace sales {

void TProforma::edIDExit(ui::Component*) {}
void TProforma::edIDDblClick() {}
void TProforma::edIDKeyUp(int&) {}
void TProforma::edBankDblClick() {}
void TProforma::edBankExit() {}
void TProforma::StranaExit() {}
void TProforma::edPoluEGNDblClick() {}
void TProforma::edPoluEGNKeyDown(int&) {}
void TProforma::edPoluEGNExit() {}
void TProforma::SchDateExit() {}

} // namespace sales
