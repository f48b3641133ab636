// A customer's order entered in its window (3/703/610) as a user enters it: the header, its goods
// lines through the line dialog, the archive numbers confirmed and saved without printing.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/InvoiceEntry.h"
#include "common/ClientSession.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "sales/TProforma.h"

namespace app {

// The order of the customer for the goods lines (warehouse 1), dated day (dd.MM.yyyy).
inline void EnterOrder(ui::TestDriver& driver, const std::string& day, const std::string& customer,
                       const std::vector<InvoiceLine>& lines) {
    auto f = ui::MakeForm<sales::TProforma>(sales::kCustomerOrderDoc);
    f->SetTag(sales::kCustomerOrderDoc);
    f->Show();
    // The header's fields before the customer, as the window checks them in their order.
    f->SchDate.SetText(day);
    f->MaskEditd.SetText(day);
    f->SrokPL.SetText(day);
    f->Sdel.SetText("1");
    f->WidDoc.SetText("1");
    f->edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
    f->LVal.SetText("1");
    f->NachPl.SetText("2");
    f->Napr.SetText("1");
    driver.Focus(f->edID);
    driver.SetText(f->edID, customer);
    driver.Focus(f->edNm); // the customer's card fills the header
    f->NaprExit();
    for (const InvoiceLine& l : lines) {
        ScriptGoodsLine(driver, l);
        f->btnnewClick();
    }
    ASSERT_EQ(f->LineCount(), static_cast<int>(lines.size()));
    driver.Focus(f->OkBtn);
    driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
    driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
    driver.Click(f->OkBtn);
}

} // namespace app
