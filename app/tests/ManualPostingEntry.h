// A manual posting entered in the 888 window as an accountant enters it: the head, each line's
// account with its levels, quantity and value, then the archive numbers confirmed and no print.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"

namespace app {

// One line: the account, its levels in order, the quantity ("" for none) and the value.
struct ManualPostingLine {
    std::string Account;
    std::vector<std::string> Levels;
    std::string Quantity;
    std::string Value;
};

// The open 888 window; none when it is not open.
inline ledger::Tform888* OpenedManualPosting() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* w = dynamic_cast<ledger::Tform888*>(f))
            return w;
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        if (auto* w = dynamic_cast<ledger::Tform888*>(ui::App().Components(i)))
            return w;
    return nullptr;
}

// Opens 1/805/888 (the VAT register's row left out) and dates it `day`.
inline ledger::Tform888* OpenManualPosting(ui::TestDriver& driver, const std::string& day) {
    driver.OnModal("DDSForm", driver.PressButton("BtnExit")); // no VAT register row
    OpenFeature(1, 805, 888, "888. Осчетоводяване на документи");
    ledger::Tform888* posting = OpenedManualPosting();
    if (posting)
        driver.SetText(posting->AMEdit, day);
    return posting;
}

// The head (text, kind 1, number, date) and the new debit-credit record.
inline void StartManualPosting(ui::TestDriver& driver, ledger::Tform888& posting,
                               const std::string& text, const std::string& number,
                               const std::string& day) {
    driver.SetText(posting.Etext, text);
    driver.SetText(posting.WidDoc, "1");
    driver.SetText(posting.ENDoc, number);
    driver.SetText(posting.MaskEditd, day);
    driver.Click(posting.newBtn);
    driver.Click(posting.DK);
}

// Each line as typed: the account, its levels as they open, the quantity, the value, the line
// ended.
inline void AddManualPostingLines(ui::TestDriver& driver, ledger::Tform888& posting,
                                  const std::vector<ManualPostingLine>& lines) {
    ui::Edit* const levels[] = {&posting.EditL1, &posting.EditL2, &posting.EditL3, &posting.EditL4,
                                &posting.EditL5};
    for (const ManualPostingLine& line : lines) {
        driver.SetText(posting.Accnt, line.Account);
        driver.Focus(posting.VEdit); // the account's levels open
        for (std::size_t i = 0; i < line.Levels.size() && i < std::size(levels); ++i) {
            driver.Focus(*levels[i]);
            driver.SetText(*levels[i], line.Levels[i]);
        }
        if (!line.Quantity.empty()) {
            driver.Focus(posting.KolEdit);
            driver.SetText(posting.KolEdit, line.Quantity);
        }
        driver.Focus(posting.VEdit);
        driver.SetText(posting.VEdit, line.Value);
        driver.Focus(posting.Accnt);
        posting.BtnEndKClick();
    }
}

// Saved with its archive numbers and no print, the windows it left closed. `shown` names the
// messages for a failure.
inline void SaveManualPosting(ui::TestDriver& driver, ledger::Tform888& posting,
                              const std::string& shown) {
    ASSERT_TRUE(posting.OkBtn.Enabled())
        << shown << posting.edLSum.Caption() << " " << posting.edRSum.Caption();
    driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
    driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
    driver.Click(posting.OkBtn);
    ASSERT_EQ(driver.PendingAnswers(), 0) << shown;
    driver.ProcessMessages();
    while (ledger::Tform888* left = OpenedManualPosting()) {
        left->Close();
        driver.ProcessMessages();
    }
}

} // namespace app
