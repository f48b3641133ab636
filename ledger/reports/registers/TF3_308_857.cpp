// The layout of the chronological register II: the month's register under the path of 857.
#include "ledger/reports/registers/TF3_308_857.h"

namespace ledger {

TF3_308_857::TF3_308_857(ui::Component* owner) : TFormR847(owner) {
    PathL.SetCaption("(3-308)№857 Хронологичен опис II");
}

} // namespace ledger
