// The per-mode fixture of the leva cash order windows' tests: the window tests' main window,
// the cash account 501 of the orders (setting 7073) with its first cashier, and cashier 1 of the
// receipts (PKON501) and of the payments (RKON501) on the variant 55VT.
#pragma once
#include <string>

#include "testing/FirmSettings.h"
#include "testing/MainWindowModes.h"

namespace cash {

class LevaCashOrderModes : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        Setting(7073, 0, "501");
        Setting(7073, 1, "1");
        Exec("INSERT INTO DBKart.PKON501 (Id, Text_Text, Vari, MSmetka) VALUES"
             " ('1', 'Касиер', '55VT', '');"
             "INSERT INTO DBKart.RKON501 (Id, Text_Text, Vari, MSmetka) VALUES"
             " ('1', 'Касиер', '55VT', '');");
    }
    // The firm's setting 1/707/nomer of the kind; an empty value leaves it unset.
    void Setting(int nomer, int kind, const std::string& value) {
        Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 707 AND Nomer = " +
             std::to_string(nomer) + " AND VidNastr = " + std::to_string(kind));
        if (!value.empty())
            testkit::SetFirmSetting(Server(), 1, 707, nomer, kind, value);
    }
};

} // namespace cash
