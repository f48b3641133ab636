// An invoice entered in the 789 window as a user enters it: the header, the lines through their
// dialogs, the archive numbers confirmed and the after-save print question answered.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFmUslug.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "sales/TNewOtsFAFakt.h"

namespace app {

// One line of an invoice: a goods line (warehouse 1) or a service line, by its code; a goods
// line of the kind of the line-kind menu's button (goods unless told).
struct InvoiceLine {
    bool Goods;
    std::string Code, Quantity, Price;
    std::string Kind = "btnStok";
};

// An invoice as the user enters it: the customer, the way of payment (1 cash, direction 2; 2
// by bank, direction 1), its lines and, when given, its price list.
struct InvoiceEntry {
    std::string Customer;
    std::string Payment;
    std::vector<InvoiceLine> Lines;
    std::string PriceList = {};
};

// The dialogs of a goods line (warehouse 1) answered as the next line of its kind of the
// line-kind menu; the window's "Нов ред" then opens them.
inline void ScriptGoodsLine(ui::TestDriver& driver, const InvoiceLine& l) {
    driver.OnModal("FmMenuForFakt", driver.PressButton(l.Kind));
    driver.OnModal("AFOtsStoki", [&driver, l](ui::Form& form) {
        auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
        driver.Focus(d.edSklad);
        driver.SetText(d.edSklad, "1");
        driver.Focus(d.edMat);
        driver.SetText(d.edMat, l.Code);
        driver.Focus(d.mKol);
        driver.SetText(d.mKol, l.Quantity);
        driver.Focus(d.mPrice);
        driver.SetText(d.mPrice, l.Price);
        driver.Focus(d.mSum);
        driver.Click(d.OkBtn);
    });
    driver.OnModal("AFOtsStoki", driver.PressKey(ui::VK_ESCAPE));
    driver.OnModal("FmMenuForFakt", driver.PressButton("btnExit"));
}

// The header of an open 789 window: dated day (dd.MM.yyyy), the customer and the way of payment
// of inv.
inline void FillInvoiceHeader(ui::TestDriver& driver, sales::TNewOtsFAFakt* f,
                              const std::string& day, const InvoiceEntry& inv) {
    f->SchDate.SetText(day);
    f->MaskEditd.SetText(day);
    f->SrokPL.SetText(day);
    driver.Focus(f->edID);
    driver.SetText(f->edID, inv.Customer);
    driver.Focus(f->edNm); // the customer's card fills the header
    f->Sdel.SetText("1");
    f->WidDoc.SetText("1");
    f->edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
    f->LVal.SetText("1");
    f->DDSRejimEd.SetText("1");
    f->NachPl.SetText(inv.Payment);
    f->Napr.SetText(inv.Payment == "1" ? "2" : "1");
    f->NaprExit();
    if (!inv.PriceList.empty()) {
        driver.Focus(f->edprice);
        driver.SetText(f->edprice, inv.PriceList);
        driver.Focus(f->NachPl);
    }
}

// The invoice entered in an open 789 window and saved on date day (dd.MM.yyyy); print answers
// the after-save question.
inline void EnterInvoiceIn(ui::TestDriver& driver, sales::TNewOtsFAFakt* f, const std::string& day,
                           const InvoiceEntry& inv, bool print) {
    const auto shown = [&driver] {
        std::string all;
        for (const auto& m : driver.Messages())
            all += m.Text + "\n";
        return all;
    };
    FillInvoiceHeader(driver, f, day, inv);
    for (const InvoiceLine& l : inv.Lines) {
        if (l.Goods) {
            ScriptGoodsLine(driver, l);
        } else {
            driver.OnModal("FmMenuForFakt", driver.PressButton("btnUsl"));
            driver.OnModal("FmUslug", [&driver, l](ui::Form& form) {
                auto& d = dynamic_cast<documents::TFmUslug&>(form);
                driver.SetText(d.edUsl, l.Code);
                driver.Focus(d.mSum);
                driver.SetText(d.mSum, l.Price);
                driver.Focus(d.DanOsn);
                driver.Click(d.OkBtn);
            });
            driver.OnModal("FmUslug", driver.PressKey(ui::VK_ESCAPE));
            driver.OnModal("FmMenuForFakt", driver.PressButton("btnExit"));
        }
        f->btnnewClick();
    }
    ASSERT_EQ(f->LineCount(), static_cast<int>(inv.Lines.size())) << shown();
    driver.Focus(f->OkBtn);
    driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
    driver.OnModal("TDlgForm", driver.PressButton(print ? "YesBtn" : "NoBtn"));
    driver.Click(f->OkBtn);
}

// The same in a window of its own.
inline void EnterInvoice(ui::TestDriver& driver, const std::string& day, const InvoiceEntry& inv,
                         bool print) {
    auto f = ui::MakeForm<sales::TNewOtsFAFakt>();
    f->SetTag(789);
    f->Show();
    EnterInvoiceIn(driver, f.get(), day, inv, print);
}

} // namespace app
