// TF3_308_857: the layout of the chronological register II of an account path for a month
// (3/308/857): the register's bands and sums under its own path.
#pragma once
#include "ledger/reports/registers/TFormR847.h"

namespace ledger {

class TF3_308_857 : public TFormR847 {
public:
    explicit TF3_308_857(ui::Component* owner);
};

} // namespace ledger
