// A warehouse receipt entered in the 303 window as a storekeeper enters it: the dates, the
// warehouse, the МОЛ, the receipt code 1 (its 401 asked by supplier and document), one line of
// the chosen kind with the stock account's levels answered, the archive numbers confirmed and no
// print.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/FeatureDispatch.h"
#include "app/tests/PurchaseEntry.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/receipts/TZaprihFormRed.h"

namespace app {

// The kinds of the receipt's line choice.
enum class ReceiptKind { Material = 0, Goods = 1, Products = 2 };

struct ReceiptEntry {
    std::string Day; // dd.MM.yyyy
    std::string Mol, Supplier, Document;
    ReceiptKind Kind;
    std::string Article, Quantity, Value;
};

// The shown receipt window, the last opened.
inline warehouse::TZaprihForm* OpenedReceipt() {
    warehouse::TZaprihForm* found = nullptr;
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<warehouse::TZaprihForm*>(f); t != nullptr && f->Visible())
            found = t;
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        if (auto* t = dynamic_cast<warehouse::TZaprihForm*>(ui::App().Components(i));
            t != nullptr && t->Visible())
            found = t;
    return found;
}

// The receipt into warehouse 1 from its menu row (1/705/303), saved; the windows left open
// after the save are closed.
inline void EnterReceipt(ui::TestDriver& driver, const ReceiptEntry& r) {
    const auto shown = [&driver] {
        std::string all;
        for (const auto& m : driver.Messages())
            all += m.Text + "\n";
        return all;
    };
    OpenFeature(1, 705, 303, "Складова разписка за получаване");
    auto* receipt = OpenedReceipt();
    ASSERT_NE(receipt, nullptr) << shown();
    driver.SetText(receipt->MaskEdit2, r.Day);
    driver.SetText(receipt->MaskEdit1, r.Day);
    driver.SetText(receipt->Edit8, "1");
    driver.SetText(receipt->Edit10, r.Mol);
    AnswerAccountLevels(driver, {r.Supplier, r.Document});
    driver.SetText(receipt->Edit5, "1");
    driver.Focus(receipt->BitBtn3);
    ASSERT_EQ(driver.PendingAnswers(), 0) << shown();
    driver.Select(receipt->matOrStok, static_cast<int>(r.Kind));
    driver.OnModal("ZaprihFormRed", [&driver, r](ui::Form& form) {
        auto& d = dynamic_cast<warehouse::TZaprihFormRed&>(form);
        AnswerAccountLevels(driver, {"1", r.Article});
        driver.SetText(d.EdMat, r.Article);
        driver.SetText(d.Edit2, r.Quantity);
        driver.SetText(d.Edit3, r.Value);
        driver.Click(d.BitBtn1);
    });
    driver.Click(receipt->BitBtn3);
    ASSERT_EQ(driver.PendingAnswers(), 0) << shown();
    driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
    driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
    driver.Click(receipt->BitBtn1);
    ASSERT_EQ(driver.PendingAnswers(), 0) << shown();
    driver.ProcessMessages();
    while (auto* left = OpenedReceipt()) {
        left->Close();
        driver.ProcessMessages();
    }
}

} // namespace app
