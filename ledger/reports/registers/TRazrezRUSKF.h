// TRazrezRUSKF: the analytic cut layout with every amount as a quantity ("Количество:") and as a
// value ("Стойност:").
#pragma once
#include "ledger/reports/registers/TRazrezRUF.h"

namespace ledger {

class TRazrezRUSKF : public TRazrezRUF {
public:
    explicit TRazrezRUSKF(ui::Component* owner);
};

} // namespace ledger
