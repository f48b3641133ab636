// The sales invoice's header fields on both roads: the fields that the accounting date shows,
// the VAT regime's period, the credit limit, debt and overdue invoices, the document and due
// dates, the currency and rate, the payment way, the price list and the leva equivalent; and
// the customer's loading stopped by a failing header field.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "sales/tests/InvoiceTestForm.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"

namespace sales {
namespace invoice_header_fields_test {

using invoicetest::TInvoiceDoc;

// The tests set a field's text and then call its exit handler by hand. TInvoiceDoc counts calls in
// WidDocExits, NaprExits and LineAsks, so a test can also tell that a follow-up step did or did
// not run.
class InvoiceHeader : public salestest::SalesFirm {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        salestest::HeaderSession("1", 2000, 2030);
        // The rows are chosen to differ: customer 15 has 30 payment days and a credit limit,
        // customer 19 points to a price list 'Щ9' that has no row, payment way 2 has a direction
        // and kind 2 while way 1 has an empty direction, and price list 5 has both flags and a
        // sum.
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2006, 12, '2006-12-01', '2006-12-31'), (2007, 1, '2007-01-01', '2007-01-31'),"
             " (2012, 3, '2012-03-01', '2012-03-31'), (2014, 3, '2014-03-01', '2014-03-31'),"
             " (2015, 3, '2015-03-01', '2015-03-31');"
             "INSERT OR REPLACE INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES (1, "
             "1, 1, 0),"
             " (2, 1, 1, 1);"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Strana, PriceList, NachPL,"
             " SrokPL) VALUES ('15', 'Алфа ООД', 'София', 'BG', NULL, NULL, '30'),"
             " ('123456786', 'Бета АД', 'Русе', 'BG', NULL, NULL, NULL),"
             " ('19', 'Зета ООД', 'Варна', 'BG', 'Щ9', '2', NULL);"
             "INSERT OR REPLACE INTO DBKart.ZUQLimit_Kart (Cust, \"Limit\") VALUES ('15', 1000);"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES ('1', 'В "
             "брой', '', 1),"
             " ('2', 'По банка', '20501K', 2);"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, KorsaFl, FixFl, Suma) VALUES"
             " ('5', 'Корпоративна', 1, 1, 300), ('6', 'Обща', 0, 0, 0);");
        documents::Services().GetCustomerDebt = nullptr;
    }
    void TearDown() override {
        // The service table outlives a test, and the debt test installs a lambda that refers to
        // its own local variables. It has to be gone before the next test runs.
        documents::Services().GetCustomerDebt = nullptr;
        FirmModes::TearDown();
    }
    static ui::Owned<TInvoiceDoc> Open() { return salestest::OpenNew<TInvoiceDoc>(); }
};

TEST_P(InvoiceHeader, AccountingDateDecidesTheShownFields) {
    auto f = Open();
    // The last day on which the deal type is still shown; the next date below is one day later and
    // turns the fields around.
    f->SchDate.SetText("31.12.2006");
    f->SchDateExit();
    EXPECT_TRUE(f->Sdel.Visible());
    EXPECT_TRUE(f->SDelLB.Visible());
    EXPECT_FALSE(f->DataDanS.Visible());
    EXPECT_FALSE(f->DanL.Visible());
    EXPECT_EQ(f->Period, 12);

    f->SchDate.SetText("01.01.2007");
    f->SchDateExit();
    EXPECT_FALSE(f->Sdel.Visible());
    EXPECT_FALSE(f->SdelL.Visible());
    EXPECT_TRUE(f->DataDanS.Visible());
    EXPECT_EQ(f->DataDanS.Text(), "01.01.2007");
    EXPECT_EQ(f->Sdel.Text(), "1");
    EXPECT_EQ(f->WidDoc.Text(), "1");
    // The count is 1 after both dates, so the document type's exit ran for just one of them. The
    // deal and document types are filled with 1 even though the deal field is now hidden.
    EXPECT_EQ(f->WidDocExits, 1);
    EXPECT_EQ(f->DDSRejimEd.Text(), "1");
    EXPECT_FALSE(f->DDSRejimEd.Visible());

    // A foreign customer makes the deal type 2; a filled tax-event date stays.
    f->Strana.SetText("DE");
    f->DataDanS.SetText("02.01.2007");
    f->SchDate.SetText("03.01.2007");
    f->SchDateExit();
    EXPECT_EQ(f->Sdel.Text(), "2");
    EXPECT_EQ(f->DataDanS.Text(), "02.01.2007");

    // With setting 3030 an empty tax-event date stays empty.
    Setting(1, 703, 789, 3030, "True");
    f->DataDanS.SetText("");
    // The accounting date is still 03.01.2007, for which an empty tax-event date would otherwise
    // be filled, as happened on 01.01.2007.
    f->SchDateExit();
    EXPECT_EQ(f->DataDanS.Text(), "");

    // Outside the allowed period the date is cleared and focused.
    f->SchDate.SetText("05.05.2031");
    // The administrator is offered to move the period on the server; the answer is No.
    driver_.OnModal("MessageForm", driver_.PressButton(Local() ? "OK" : "No"));
    // The year 2031 is past the 2030 given to HeaderSession. The dialog differs between the two
    // modes, so the prepared button does too; No leaves the period as it is, and the date is
    // refused.
    f->SchDateExit();
    EXPECT_EQ(f->SchDate.Text(), "");
    EXPECT_TRUE(f->SchDate.Focused());
}

TEST_P(InvoiceHeader, VatRegimeWithinItsPeriodOnly) {
    Setting(4, 802, 453, 1, "True");
    Setting(4, 802, 453, 3, "01.01.2014");
    Setting(4, 802, 453, 4, "31.12.2014");
    auto f = Open();
    // One date inside the period of 2014, one after it and one before 2007.
    const struct {
        const char* Date;
        bool Shown;
    } cases[] = {{"15.03.2014", true}, {"15.03.2015", false}, {"31.12.2006", false}};
    for (const auto& c : cases) {
        // Regime 2 is typed and the field shown again on each pass, so that a pass that hides it
        // and resets it to 1 does not decide the next one.
        f->DDSRejimEd.SetText("2");
        f->DDSRejimEd.Show();
        f->SchDate.SetText(c.Date);
        f->SchDateExit();
        if (std::string(c.Date) == "31.12.2006")
            continue; // before 2007 the regime is not touched
        EXPECT_EQ(f->DDSRejimEd.Visible(), c.Shown) << c.Date;
        EXPECT_EQ(f->RejimName.Visible(), c.Shown) << c.Date;
        EXPECT_EQ(f->DDSRejimEd.Text(), c.Shown ? "2" : "1") << c.Date;
    }
    // Asks the rule directly for the day before the period starts, 01.01.2014.
    EXPECT_FALSE(VatRegimeApplies(core::EncodeDate(2013, 12, 31).value));
}

TEST_P(InvoiceHeader, DebtLimitAndOverdueInvoices) {
    struct Call {
        // The starting values -1 differ from what the checks expect, so a service that was never
        // called cannot pass for one called with 0.
        int Check = -1;
        bool AddBonus = false;
        int Bonus = -1;
    } last;
    bool overdue = false;
    // Stands in for the debt service: it checks customer and date on each call, keeps the other
    // arguments in last and reports the local overdue flag, which the test switches later.
    documents::Services().GetCustomerDebt = [&](const std::string& cust, const std::string& date,
                                                bool& Overdue, int check, bool addBonus,
                                                int bonus) {
        EXPECT_EQ(cust, "15");
        EXPECT_EQ(date, "15.03.2012");
        last = {check, addBonus, bonus};
        Overdue = overdue;
        return 250.0;
    };
    Setting(1, 703, 789, 3003, "True");
    auto f = Open();
    f->edID.SetText("15");
    f->edNm.SetText("Алфа ООД");
    f->BonusDays = 4;
    f->TegloCap.Hide();
    f->SchDate.SetText("15.03.2012");
    f->SchDateExit();
    EXPECT_EQ(last.Check, 0) << "without setting 329 the invoices are not checked";
    // Raw() holds the amount in ten-thousandths, so 1000 reads as 10000000.
    EXPECT_EQ(f->KrLimit.Raw(), 1000 * 10000);
    EXPECT_EQ(f->CustZadulj.Raw(), 250 * 10000);
    EXPECT_TRUE(f->TegloCap.Visible());
    EXPECT_EQ(f->TegloCap.Caption(), "Текущо салдо:\r\n250.00");
    EXPECT_EQ(f->TegloCap.GetFont().FontColor, ui::clRed);

    // Setting 329 turns the check argument from 0 to 1, and 332 passes on the bonus days, here the
    // 4 set on the form.
    Setting(1, 703, 789, 329, "True");
    Setting(1, 703, 789, 332, "True");
    overdue = true;
    Ok();
    f->SchDateExit();
    EXPECT_EQ(last.Check, 1);
    EXPECT_TRUE(last.AddBonus);
    EXPECT_EQ(last.Bonus, 4);
    EXPECT_EQ(driver_.LastMessage(), "Клиент:15 - Алфа ООД\r\nИма просрочени фактури!");
    EXPECT_TRUE(f->StopFL);
    EXPECT_TRUE(f->Ctx.ExpiredFaktFL);
    EXPECT_EQ(f->edID.Text(), "");
    EXPECT_FALSE(f->btnnew.Enabled());
    EXPECT_TRUE(f->edID.Focused());

    // With setting 331 an overdue customer without a credit limit goes on.
    Setting(1, 703, 789, 331, "True");
    Exec("DELETE FROM DBKart.ZUQLimit_Kart;");
    // The refusal above cleared the customer and raised StopFL. Both are put back by hand, so the
    // checks below show what this one exit does.
    f->edID.SetText("15");
    f->StopFL = false;
    const auto shown = driver_.Messages().size();
    f->SchDateExit();
    // The service still reports overdue invoices; with the limit row deleted, setting 331 lets the
    // customer pass without a new message.
    EXPECT_EQ(driver_.Messages().size(), shown);
    EXPECT_FALSE(f->StopFL);
    EXPECT_EQ(f->KrLimit.Raw(), 0);
}

TEST_P(InvoiceHeader, DocumentAndDueDates) {
    auto f = Open();
    f->SchDate.SetText("31.03.2012");
    // 30 days from 5 March 2012 is 4 April: 26 days to the end of March and 4 more. An empty or
    // zero term falls back to 5 days, giving 10 March.
    const struct {
        const char* PayDays;
        const char* Due;
    } cases[] = {{"30", "04.04.2012"}, {"", "10.03.2012"}, {"0", "10.03.2012"}};
    for (const auto& c : cases) {
        f->KLSrokPL = c.PayDays;
        f->MaskEditd.SetText("05.03.2012");
        f->MaskEditdExit();
        EXPECT_EQ(f->SrokPL.Text(), c.Due) << c.PayDays;
        EXPECT_TRUE(f->SrokPL.Focused());
    }
    // A payment way of kind 2 fixes the due date to the document date.
    f->KLSrokPL = "";
    f->NachPl.SetText("2");
    f->NachPlExit();
    EXPECT_EQ(f->SrokPL.Text(), "05.03.2012");
    EXPECT_EQ(f->Napr.Text(), "20501K");
    EXPECT_EQ(f->NaprExits, 1);
    // Leaving the document date again would recompute the due date to 10.03 if the payment way had
    // not fixed it. Changing to way 1 below lifts that, and 10.03 comes back.
    f->MaskEditdExit();
    EXPECT_EQ(f->SrokPL.Text(), "05.03.2012") << "a fixed due date is left";
    f->NachPl.SetText("1");
    f->NachPlExit();
    f->MaskEditdExit();
    EXPECT_EQ(f->SrokPL.Text(), "10.03.2012");

    // The first date is later than the accounting date 31.03.2012, the second lies decades before
    // it; both are refused with the same message.
    for (const char* wrong : {"06.04.2012", "05.03.1985"}) {
        f->StopFL = false;
        f->MaskEditd.SetText(wrong);
        Ok();
        f->MaskEditdExit();
        EXPECT_EQ(driver_.LastMessage(),
                  "Некоректна дата на документа (по-голяма от счетоводната)!");
        EXPECT_EQ(f->MaskEditd.Text(), "");
        EXPECT_TRUE(f->MaskEditd.Focused());
        EXPECT_TRUE(f->StopFL) << wrong;
    }
}

TEST_P(InvoiceHeader, CurrencyRateAndPaymentWay) {
    auto f = Open();
    // The currency is typed while the accounting date is still empty, so there is no day to look a
    // rate up for.
    f->edValuta.SetText("2");
    f->edValutaExit();
    EXPECT_EQ(f->LVal.Text(), "") << "nothing without an accounting date";
    f->SchDate.SetText("15.03.2012");
    f->edValutaExit();
    EXPECT_EQ(f->ValutaL.Caption(), "евро");
    EXPECT_EQ(f->LVal.Text(), "1.00000") << "a rate that is not found is 1";

    f->edValuta.SetText("77");
    Ok();
    f->edValutaExit();
    EXPECT_EQ(driver_.LastMessage(), "Липсва вид валута!");
    EXPECT_EQ(f->edValuta.Text(), "");
    EXPECT_EQ(f->LVal.Text(), "");
    EXPECT_TRUE(f->edValuta.Focused());

    // A valid rate stays as typed; zero, letters and a number with two points all turn into 1, so
    // the field is never left with a zero rate here.
    const struct {
        const char* Typed;
        const char* Shown;
    } rates[] = {{"1.95583", "1.95583"}, {"0", "1"}, {"abc", "1"}, {"1.2.3", "1"}};
    driver_.Focus(f->LVal);
    for (const auto& r : rates) {
        f->LVal.SetText(r.Typed);
        f->LValExit();
        EXPECT_EQ(f->LVal.Text(), r.Shown) << r.Typed;
    }

    f->NachPl.SetText("Щ9");
    Ok();
    f->NachPlExit();
    EXPECT_EQ(driver_.LastMessage(), "Липсва начин на плащане!");
    EXPECT_TRUE(f->StopFL);
    EXPECT_EQ(f->NachPl.Text(), "");
    EXPECT_TRUE(f->NachPl.Focused());

    // The leva equivalent of a total in a foreign currency, rounded up.
    f->edValuta.SetText("2");
    // 100.00 x 1.95583 = 195.583, and rounding up gives 195.59 where ordinary rounding would give
    // 195.58.
    f->LVal.SetText("1.95583");
    f->Edit3.SetText("100.00");
    Ok();
    int key = ui::VK_F10;
    InvoiceLevaEquivalentKeyDown(*f, f->Edit3, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(driver_.LastMessage(), "Левова равностойност: 195.59лв.");
    f->edValuta.SetText("1");
    // The handler takes the key by reference and sets it to 0 when it has dealt with it, so it
    // must be filled again before the second call.
    key = ui::VK_F10;
    InvoiceLevaEquivalentKeyDown(*f, f->Edit3, key);
    EXPECT_EQ(key, ui::VK_F10) << "nothing in the local currency";
}

TEST_P(InvoiceHeader, PriceListReservedForValidIdentifiers) {
    auto f = Open();
    f->edprice.SetText("Щ9");
    Ok();
    f->edpriceExit();
    EXPECT_EQ(driver_.LastMessage(), "Липсва такъв вид цена! (Щ9)");
    EXPECT_EQ(f->edprice.Text(), "");
    EXPECT_TRUE(f->edprice.Focused());

    // "123" is too short for an identifier. List 5 demands a valid one, so the list is cleared and
    // the focus goes to the customer's code, the field to be corrected.
    f->edID.SetText("123");
    f->edprice.SetText("5");
    f->StopFL = false;
    Ok();
    f->edpriceExit();
    EXPECT_EQ(driver_.LastMessage(), "За да ползвате избраната ценова листа е необходимо -\r\n"
                                     "кода на клиента да е валиден БУЛСТАТ или ЕГН!!!");
    EXPECT_EQ(f->edprice.Text(), "");
    EXPECT_EQ(f->KorsaSumCheck, 0);
    EXPECT_TRUE(f->StopFL);
    EXPECT_TRUE(f->edID.Focused());

    // Valid by the check digit of a nine-digit BULSTAT: the digits 1 to 8 weighted by 1 to 8 add
    // up to 204, and 204 mod 11 = 6 is the last digit.
    f->edID.SetText("123456786");
    f->edprice.SetText("5");
    f->edpriceExit();
    EXPECT_EQ(f->PriceL.Caption(), "Корпоративна");
    EXPECT_TRUE(f->edprice.ReadOnly());
    EXPECT_FALSE(f->edprice.OnDblClick) << "no pick list for a fixed list";
    // Taken from the Suma column of list 5; in the refused attempt above it stayed 0.
    EXPECT_EQ(f->KorsaSumCheck, 300);
    EXPECT_FALSE(f->OkBtn.Enabled());
}

TEST_P(InvoiceHeader, CustomerRoadStopsAtAFailingField) {
    auto f = Open();
    f->SchDate.SetText("15.03.2012");
    f->MaskEditd.SetText("10.03.2012");
    Ok();
    f->edID.SetText("19");
    f->edIDExit();
    EXPECT_EQ(driver_.LastMessage(), "Липсва такъв вид цена! (Щ9)");
    EXPECT_TRUE(f->StopFL);
    // The card's values are put into the fields first and their exits run afterwards, price list
    // before payment way. The failing list therefore leaves the 2 in the field, but neither the
    // direction nor the due date is worked out.
    EXPECT_EQ(f->NachPl.Text(), "2") << "taken from the card";
    EXPECT_EQ(f->NaprExits, 0) << "the payment way's exit did not run";
    EXPECT_EQ(f->SrokPL.Text(), "");

    // Without the failing list the payment way, the direction and the document date follow.
    Exec("UPDATE DBKart.Klienty SET PriceList = '6' WHERE Id = '19';");
    f->edID.SetText("19");
    f->edIDExit();
    // The test does not reset the flag after the failure, so the customer's exit clears it itself.
    EXPECT_FALSE(f->StopFL);
    EXPECT_EQ(f->PriceL.Caption(), "Обща");
    EXPECT_EQ(f->NachPlL.Caption(), "По банка");
    EXPECT_GE(f->NaprExits, 1);
    // Equal to the document date; the ordinary 5 days would have given 15.03.2012.
    EXPECT_EQ(f->SrokPL.Text(), "10.03.2012") << "the due date of a kind-2 payment way";
    EXPECT_TRUE(f->btnnew.Focused()) << "a direction is known: the lines come next";
}

TEST_P(InvoiceHeader, FocusAfterTheCustomer) {
    {
        auto f = Open();
        f->TransportPan.Show();
        f->edID.SetText("15");
        f->edIDExit();
        EXPECT_TRUE(f->EdTruck.Focused()) << "the vehicle is asked for";
    }
    {
        // Quick entry: with a direction known the first line is asked at once.
        Setting(1, 703, 789, 904, "True");
        Setting(1, 703, 789, 919, "True");
        auto f = Open();
        f->Napr.SetText("20501K");
        f->edID.SetText("15");
        f->edIDExit();
        EXPECT_EQ(f->LineAsks, 1);
        // The same form and customer again: the count staying at 1 shows that silent mode alone
        // holds back the second question.
        f->SilentMode = true;
        f->edIDExit();
        EXPECT_EQ(f->LineAsks, 1) << "not in silent mode";
    }
    {
        // The debt check at once: overdue invoices send the focus back to the customer.
        Setting(1, 703, 789, 325, "True");
        // The reported debt is 0, so it is the overdue flag that sends the focus back and not an
        // amount owed.
        documents::Services().GetCustomerDebt = [](const std::string&, const std::string&,
                                                   bool& overdue, int, bool, int) {
            overdue = true;
            return 0.0;
        };
        auto f = Open();
        f->SchDate.SetText("15.03.2012");
        f->edID.SetText("15");
        f->edIDExit();
        // SchDateExit is not called in this block, so with setting 325 the customer's exit itself
        // ran the debt check.
        EXPECT_TRUE(f->Ctx.ExpiredFaktFL);
        EXPECT_TRUE(f->edID.Focused());
        EXPECT_EQ(f->LineAsks, 0);
    }
}

TEST_P(InvoiceHeader, VatRegimeCheck) {
    Exec("INSERT OR REPLACE INTO DBKart.DDSRejim (Id, Text_Text) VALUES ('2', 'Специален');");
    auto f = Open();
    f->DDSRejimEd.Show();
    f->DDSRejimEd.SetText("2");
    InvoiceVatRegimeExit(f->Ctx);
    EXPECT_EQ(f->RejimName.Caption(), "Специален");
    // Regime 88 has no row in DDSRejim, unlike 2, which was inserted above.
    f->DDSRejimEd.SetText("88");
    InvoiceVatRegimeExit(f->Ctx);
    EXPECT_EQ(driver_.LastMessage(), "Не е избран режим на облагане");
    EXPECT_TRUE(f->DDSRejimEd.Focused());
    int key = 'A';
    InvoiceVatRegimeKeyUp(f->Ctx, key);
    EXPECT_EQ(key, 0) << "every key-up is consumed";
}

PELVA_BOTH_MODES(InvoiceHeader);

} // namespace invoice_header_fields_test
} // namespace sales
