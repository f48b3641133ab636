// The per-mode fixture of the budget tests: the session in March 2024 with amounts 0.00.
#pragma once
#include "common/ClientSession.h"
#include "testing/FirmModes.h"

namespace bank {

class BudgetModes : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2024;
        s.WorkMonth = 3;
        s.AmountMask = "0.00";
    }
};

} // namespace bank
