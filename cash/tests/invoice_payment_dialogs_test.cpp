// The invoices paid from the cash orders in leva on both roads: the receipt's customer invoice
// with its duplicate, paid and too-large refusals and the total taken from the rows; the
// payment's supplier invoice with the payment kind by the chart and the remainder of an invoice
// typed without the open items; the older chooser with the invoice's posting path and balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "cash/CashOrderWindow.h"
#include "cash/InvoicePaymentDialogs.h"
#include "cash/OpenLevaCashOrder.h"
#include "cash/tests/LevaCashOrderModes.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowModes.h"
#include "testing/ShownMessages.h"
#include "testing/StoredDocumentRows.h"
#include "testing/WorkYear.h"

namespace cash {
namespace invoice_payment_dialogs_test {

// Provides a year with three customer invoices and two supplier invoices in different states of
// payment. The helpers enter an order head, play the dialogs of one Add click and read back the
// rows.
class InvoicePayment : public LevaCashOrderModes {
protected:
    void SetUp() override {
        LevaCashOrderModes::SetUp();
        testkit::UseWorkYear({.Year = 2012, .Prices = false});
        UseRegistry("invoice_payment_");
        // Direction 8 leads to 411 on receipts and to 401 on payments, both with the levels
        // contractor and invoice. Account 402 has the payment kind 555 as a third level, and this
        // is what separates the two cases of PaymentKindShownByTheChart.
        Exec("INSERT INTO DBKart.Mol (Id, Text_Text, Addr, Pass, EGN) VALUES"
             " ('7', 'Мария Касиерка', '', '', '');"
             "INSERT INTO DBKart.APKONapr (Id, Text_Text, Smetka, Vari, MSmetka) VALUES"
             " ('8', 'Плащане на фактури', '411', '108', '');"
             "INSERT INTO DBKart.ARKONapr (Id, Text_Text, Smetka, Vari, MSmetka, MSM2) VALUES"
             " ('8', 'Плащане на фактури', '401', '108', '', ''),"
             " ('9', 'Плащане по вид', '402', '108', '', '');"
             "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 3, '2012-03-01', '2012-03-31');"
             "INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
             " ('K', 'Контрагент', 2, 'Klienty'), ('F', 'Фактура', 0, ''),"
             " ('555', 'Вид плащане', 0, '');"
             "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'K', MS_L2 = 'F' WHERE Ms_id IN"
             " ('411', '401');"
             "UPDATE DBPelva.MS SET MS_Levels = 3, MS_L1 = 'K', MS_L2 = 'F', MS_L3 = '555'"
             " WHERE Ms_id = '402';"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД'),"
             " ('20', 'Доставчик ЕООД');"
             // Invoice 1500 owes 100.00, 1501 is paid, 1502 owes 50.00; supplier 20 is owed
             // 500.00 on invoice 123 and 1200.00 on the path of purchase invoice 77.
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM3, KtM3) VALUES"
             " (2012, '411', '15', '1500', 100, 0), (2012, '411', '15', '1501', 60, 60),"
             " (2012, '411', '15', '1502', 50, 0), (2012, '401', '20', '123', 0, 500),"
             " (2012, '401', '20', '77', 0, 1200);"
             "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Ned, Godina, Mesec, Sar1, Sar2, OtData)"
             " VALUES ('1500', '15', 789, 2012, 3, 901, 901, '2012-03-01'),"
             " ('1501', '15', 789, 2012, 3, 902, 902, '2012-03-05'),"
             " ('1502', '15', 789, 2012, 3, 903, 903, '2012-03-06');"
             "INSERT INTO DBSys.F_Dost (NDost, NDoc, Godina, Mesec, Sar1, Sar2, DataSch) VALUES"
             " ('20', '123', 2012, 3, 0, 0, '2012-03-02'),"
             " ('20', '77', 2012, 3, 905, 905, '2012-03-02');");
        // Each customer invoice gets a stored head under the same number, 901 to 903, that its
        // F_PROD row refers to. The head carries the posting path, such as 411/15/1500, and the
        // receiver whose name the order later takes.
        for (const auto& [sar, invoice] :
             {std::pair{901, "1500"}, std::pair{902, "1501"}, std::pair{903, "1502"}}) {
            sales::invoice_rows::HeaderWriter h;
            data::RowAccount path;
            path.Sm = "411";
            path.An[0] = "15";
            path.An[1] = invoice;
            h.SetCustName("Алфа ООД").SetCustMol("Иван Алфов").SetGSmetkaPath(path);
            testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, 3, sar, sar,
                                       "2012-03-01", {{h.TipRec(), data::SudValues(h.Sud())}});
        }
        // Purchase invoice 77 has a stored head too, under 905, with the path 401/20/77 that the
        // older chooser looks up. Invoice 123 has zeros in that place and no stored head.
        purchases::invoice_rows::HeaderWriter p;
        data::RowAccount path;
        path.Sm = "401";
        path.An[0] = "20";
        path.An[1] = "77";
        p.SetNDost("20").SetGSmetkaPath(path);
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 725, 2012, 3, 905, 905, "2012-03-02",
                                   {{p.TipRec(), data::SudValues(p.Sud())}});
        // The documents were entered by user 1.
        Exec("UPDATE DbSysD.SYS_VD_D SET SPOT = 1");
    }
    // An order of 15.03.2012 by cashier 7 in the direction, with the typed total.
    CashOrderWindow& Order(bool payment, const std::string& napr, const std::string& total) {
        CashOrderWindow* f = OpenLevaCashOrder(payment, "", 1, 707, payment ? 7077 : 7073);
        EXPECT_NE(f, nullptr);
        f->SchDataE.SetText("15.03.2012");
        f->DateDoc.SetText("15.03.2012");
        f->MOLE.SetText("7");
        f->MOLEExit();
        f->EOSum.SetText(total);
        f->EOSumExit();
        f->NaprE.SetText(napr);
        f->NaprEExit();
        return *f;
    }
    // The dialogs of one "Добави": each action fills a shown dialog; "Изход" ends the loop.
    template <class Dialog>
    void Add(CashOrderWindow& f, const char* name,
             std::vector<std::function<void(Dialog&)>> actions) {
        // The actions are queued in order, one for each time the dialog is shown. The cast to a
        // reference throws if a form of another type appears under that name.
        for (auto& act : actions)
            driver_.OnModal(name, [act](ui::Form& form) { act(dynamic_cast<Dialog&>(form)); });
        driver_.OnModal(name, driver_.PressButton("BitBtn2"));
        f.BtnAddClick();
        // Nothing may be left over: an action whose dialog was not shown, or an Ok queued for a
        // message that did not come, fails here.
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
    // Walks the rows from the first and leaves the cursor at the end, so a caller that wants a
    // certain row has to position it again.
    std::vector<std::string> Rows(CashOrderWindow& f, const char* field) {
        std::vector<std::string> out;
        for (f.Reds()->First(); !f.Reds()->Eof(); f.Reds()->Next())
            out.push_back(f.Reds()->FieldByName(field).AsString());
        return out;
    }
};

TEST_P(InvoicePayment, ReceiptPaysCustomerInvoicesUpToTheirBalance) {
    CashOrderWindow& f = Order(false, "8", "");
    std::vector<std::string> shown;
    // Builds an action that types an invoice and, if an amount is given, a sum; an empty amount
    // leaves the proposed balance. The invoice and amount are captured by value because the
    // strings passed in are gone when the dialog finally runs the action.
    const auto choose = [&](const std::string& invoice, const std::string& amount) {
        return [&, invoice, amount](TPKO1FaktF& d) {
            d.Edit1.SetText(invoice);
            d.Edit1Exit();
            if (!amount.empty()) {
                d.Edit2.SetText(amount);
                d.Edit2Exit();
            }
            shown.push_back(d.Edit1.Text() + "|" + d.Edit2.Text());
            // A refused invoice leaves its field empty, and then the button is not pressed. The
            // dialog stays open, so one action can try several invoices in a row.
            if (!d.Edit1.Text().empty())
                driver_.Click(d.BitBtn1);
        };
    };
    // In the second dialog: the same invoice again, one already paid, and more than is owed.
    Ok();
    Ok();
    Ok();
    // The first dialog pays 1500 with its proposed 100.00. The second refuses 1500 as a duplicate
    // and 1501 as paid, then refuses 50.01 for invoice 1502, which owes 50.00, and accepts 50.
    Add<TPKO1FaktF>(f, "PKO1FaktF", {choose("1500", ""), [&](TPKO1FaktF& d) {
                                         choose("1500", "")(d);
                                         choose("1501", "")(d);
                                         d.Edit1.SetText("1502");
                                         d.Edit1Exit();
                                         d.Edit2.SetText("50.01");
                                         d.Edit2Exit();
                                         shown.push_back(d.Edit2.Text());
                                         d.Edit2.SetText("50");
                                         driver_.Click(d.BitBtn1);
                                     }});
    // A refused invoice empties both fields, while a refused amount stays as typed: "|" twice,
    // then 50.01.
    EXPECT_EQ(shown, (std::vector<std::string>{"1500|100.00", "|", "|", "50.01"}));
    EXPECT_EQ(testkit::MessageTexts(driver_),
              (std::vector<std::string>{
                  "ВНИМАНИЕ! Дублирате плащането по ф-ра№: 1500 от 01.03.2012 !",
                  "Посочената ф-ра №: 1501 от 05.03.2012 вече е платена (няма салдо по нея)!",
                  "Сумата е по-голяма от тази във фактурата!\r\nПо фактурата:50.00 !"}));
    EXPECT_EQ(Rows(f, "SmKt"), (std::vector<std::string>{"411/15/1500", "411/15/1502"}));
    EXPECT_EQ(Rows(f, "Text"), (std::vector<std::string>{"по ф-ра №:1500 от Алфа ООД",
                                                         "по ф-ра №:1502 от Алфа ООД"}));
    // The order began without a total: it takes the paid invoices' sum; the person is "0" with
    // the invoice's receiver.
    EXPECT_EQ(f.EOSum.Text(), "150.00");
    EXPECT_EQ(f.NIzpE.Text(), "0");
    EXPECT_EQ(f.IzpE.Text(), "Иван Алфов");
}

// The typed 100 stays although the only row pays 50; adding an invoice does not bring the two into
// agreement.
TEST_P(InvoicePayment, ReceiptWithATotalKeepsIt) {
    CashOrderWindow& f = Order(false, "8", "100");
    Add<TPKO1FaktF>(f, "PKO1FaktF", {[&](TPKO1FaktF& d) {
                        d.Edit1.SetText("1502");
                        d.Edit1Exit();
                        driver_.Click(d.BitBtn1);
                    }});
    EXPECT_EQ(f.EOSum.Text(), "100.00");
    EXPECT_EQ(Rows(f, "Sum"), (std::vector<std::string>{"50"}));
}

// The payment kind is asked for only when the account has a level for it. For 401, which has none,
// the field is hidden and set to 0.
TEST_P(InvoicePayment, PaymentKindShownByTheChart) {
    struct Case {
        const char* Account;
        bool Shown;
    } cases[] = {{"402", true}, {"401", false}};
    for (const Case& c : cases) {
        auto d = ui::MakeForm<TRKO1FaktF>();
        // The account has to be set before FormShow, which decides by it whether the field is
        // visible. The handler is called directly, with no modal dialog.
        d->NaprSm = c.Account;
        d->FormShow();
        EXPECT_EQ(d->VidPl.Visible(), c.Shown) << c.Account;
        EXPECT_EQ(d->Vpl.Caption(), "Вид плащане");
        if (!c.Shown) {
            EXPECT_EQ(d->VidPl.Text(), "0");
        }
    }
}

TEST_P(InvoicePayment, PaymentOfAnInvoiceTypedWithoutTheOpenItemsIsHeldToItsRemainder) {
    // With this setting on, the payment opens TRKO1FaktF;
    // OlderChooserProposesTheBalanceOfTheInvoicePath leaves it alone and gets the older dialog. It
    // is written before the order is opened.
    Setting(7077, 2, "1");
    CashOrderWindow& f = Order(true, "8", "");
    std::string rsmet;
    Ok();
    Add<TRKO1FaktF>(f, "RKO1FaktF", {[&](TRKO1FaktF& d) {
                        d.Edit0.SetText("20");
                        d.Edit0Exit();
                        // The invoice number is typed without its exit handler, so no balance is
                        // proposed. The limit is found on leaving the amount: 500.01 against the
                        // 500 owed is refused, and exactly 500 passes.
                        d.Edit1.SetText("123");
                        d.Edit2.SetText("500.01");
                        d.Edit2Exit();
                        d.Edit2.SetText("500");
                        d.Edit2Exit();
                        driver_.Click(d.BitBtn1);
                        // The path is copied out here because the dialog is not available once Add
                        // has returned. It has zeros as fillers up to five levels.
                        rsmet = d.RSmet;
                    }});
    EXPECT_EQ(driver_.LastMessage(),
              "Сумата е по-голяма от тази във фактурата!\r\nПо фактурата:500.00 !");
    EXPECT_EQ(rsmet, "401/20/123/0/0/0");
    // The two levels the account has are posted, not the fillers.
    EXPECT_EQ(Rows(f, "SmDt"), (std::vector<std::string>{"401/20/123"}));
    EXPECT_EQ(Rows(f, "Text"), (std::vector<std::string>{"по ф-ра №:123 от Доставчик ЕООД"}));
    // The order started without a total, so it takes the 500 of its single row.
    EXPECT_EQ(f.EOSum.Text(), "500.00");
}

// Here the balance is offered as soon as the invoice is left, and it comes from the path in the
// stored purchase invoice.
TEST_P(InvoicePayment, OlderChooserProposesTheBalanceOfTheInvoicePath) {
    CashOrderWindow& f = Order(true, "8", "");
    std::vector<std::string> proposed;
    Ok();
    Ok();
    Add<TRKO1FaktF_OLD>(f, "RKO1FaktF_OLD", {[&](TRKO1FaktF_OLD& d) {
                            d.Edit0.SetText("20");
                            d.Edit0Exit();
                            // Invoice 99 does not exist and uses up the first answer; the dialog
                            // remains open for 77.
                            d.Edit1.SetText("99");
                            d.Edit1Exit();
                            d.Edit1.SetText("77");
                            d.Edit1Exit();
                            proposed.push_back(d.Edit2.Text());
                            // One stotinka above the 1200.00 owed is refused. The 500 after it
                            // shows that paying part of an invoice is accepted.
                            d.Edit2.SetText("1200.01");
                            d.Edit2Exit();
                            d.Edit2.SetText("500");
                            d.Edit2Exit();
                            driver_.Click(d.BitBtn1);
                        }});
    EXPECT_EQ(testkit::MessageTexts(driver_),
              (std::vector<std::string>{
                  "Не съществува фактура 99",
                  "Сумата е по-голяма от тази във фактурата!\r\nПо фактурата:1200.00 !"}));
    EXPECT_EQ(proposed, (std::vector<std::string>{"1200.00"}));
    EXPECT_EQ(Rows(f, "SmDt"), (std::vector<std::string>{"401/20/77"}));
    EXPECT_EQ(Rows(f, "Sum"), (std::vector<std::string>{"500"}));
}

// Both dialogs live through all the cases, so the fields keep what the earlier steps left in them;
// the order of the table matters.
TEST_P(InvoicePayment, RefusalsKeepTheDialogOnTheField) {
    auto receipt = ui::MakeForm<TPKO1FaktF>();
    // No order stands behind these dialogs, so the date and the direction's account, which an
    // order would supply, are set by hand.
    receipt->SchData = core::EncodeDate(2012, 3, 15);
    auto payment = ui::MakeForm<TRKO1FaktF>();
    payment->NaprSm = "401";
    payment->AData = core::EncodeDate(2012, 3, 15);
    struct Case {
        std::function<void()> Act;
        std::string Message;
        // Null where the refusal concerns something other than a single field to be emptied; the
        // check is then skipped.
        ui::Edit* Emptied;
    } cases[] = {
        {[&] {
             receipt->Edit1.SetText("9999");
             receipt->Edit1Exit();
         },
         "Не съществува фактура 9999", &receipt->Edit1},
        {[&] {
             receipt->Edit1.SetText("1500");
             receipt->Edit1Exit();
             // Leaving the invoice field proposes its balance, so the zero is typed afterwards,
             // and it is refused only when the button is pressed.
             receipt->Edit2.SetText("0");
             receipt->BitBtn1Click();
         },
         "Сума = 0 ! Невалидна стойност!", nullptr},
        {[&] {
             payment->Edit0.SetText("99");
             payment->Edit0Exit();
         },
         "Липсва в картотеката на контрагентите!", &payment->Edit0},
        {[&] {
             payment->Edit0.SetText("20");
             // No exit handler is called for the unknown invoice, so it is the button's own check
             // that refuses it.
             payment->Edit1.SetText("124");
             payment->Edit2.SetText("10");
             payment->BitBtn1Click();
         },
         "Не съществува фактура № 124", nullptr},
    };
    for (const Case& c : cases) {
        // Each action raises one message, and its answer has to be queued before the action runs.
        Ok();
        c.Act();
        EXPECT_EQ(driver_.LastMessage(), c.Message);
        if (c.Emptied != nullptr) {
            EXPECT_EQ(c.Emptied->Text(), "") << c.Message;
        }
        // Both dialogs are looked at after every case: neither may have closed as accepted.
        EXPECT_NE(receipt->ModalResult(), ui::mrOk);
        EXPECT_NE(payment->ModalResult(), ui::mrOk);
    }
}

PELVA_BOTH_MODES(InvoicePayment);

} // namespace invoice_payment_dialogs_test
} // namespace cash
