// The second sales invoice made from a proforma on both roads: the proforma chosen from the pick
// list or typed, its header and lines pulled in, a foreign-currency proforma converted at the
// rate asked, the goods lines cut to the stock, the text line naming the proforma, the messages
// collected on the way, and the proforma marked once the invoice is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/TFormNumber.h"
#include "documents/DocumentServices.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputBox.h"
#include "sales/SalesFeatures.h"
#include "sales/SecondInvoiceSave.h"
#include "sales/TFAFakt.h"
#include "sales/TProforma.h"
#include "sales/posting/ProformaRowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "sales/tests/StockReceipts.h"
#include "testing/FirmModes.h"

namespace sales {
namespace second_invoice_proforma_test {

using salestest::BuildReceipt;
using salestest::Values;

namespace pr = proforma_rows;

// SetUp registers this type number with BuildReceipt and Receive saves stock under it, so both
// must use the same constant.
constexpr int kStockNed = 9932;

// One goods line for StoreProforma. The price is in the proforma's currency, and the sum and the
// VAT are worked out from these values when the row is written.
struct Line {
    std::string Article;
    double Qty, Price;
};

// Dialogs open while a button handler runs, so a test queues its answers first, in the order the
// dialogs will come, and then calls the handler. PendingAnswers() being 0 afterwards shows that
// every expected dialog did appear.
class SecondInvoiceProforma : public salestest::MainWindowFirm<ui::Form> {
protected:
    void SetUp() override {
        ledger::RegisterDocumentType({kStockNed, 0, 0, 0, &BuildReceipt, {}, {}});
        // 0.4 of a day is 09:36. The day matters more than the hour: the form must show
        // 15.03.2024, which is later than the stock receipts of 01.03 and the proformas of 10.03.
        clock_.Set(core::DateTime(core::EncodeDate(2024, 3, 15).value + 0.4));
        core::SetClock(&clock_);
        FirmModes::SetUp();
        auto& s = salestest::InvoiceSession("975");
        salestest::SetWorkYear(s, 2024);
        s.WorkMonth = 3;
        s.FirmData = {{"f_text", "Пелва"}};
        RegisterSalesFeatures();
        // Deals 1 and 2 differ in the VAT flag, and only deal 1 leads to a conversion of a euro
        // proforma in the tests below. The euro rate of 1.95583 is kept different from the 2,00
        // typed at the prompt, so the prices show which of the two was used.
        Exec("DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'True'), (2, 1, 'False', 'True');"
             "INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES (1, 'Облагаема'),"
             " (2, 'Износ');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('2', 'По банка', '', 2);"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (975, 'Лев'),"
             " (978, 'Евро');"
             "INSERT OR REPLACE INTO DBKart.ValutenKurs (Valuta, Data, Kurs) VALUES"
             " ('978', '2024-03-15', 1.95583);"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('S', 'По сметка', '411', '20', 'False');");
        Exec(salestest::kCustomer15);
        // The invoice counter is left at 200, so the invoice stored by the first test gets number
        // 201.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, PrDDS) VALUES"
             " ('100', 'Болт М8', 20), ('200', 'Шайба', 20), ('300', 'Гайка', 20);"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2024, 3, '2024-03-01', '2024-03-31');"
             "UPDATE DBSys.NumFakt_Prod SET NUMFakt = 200;");
        // The amount comes before the quantity: 60 for 20 pieces is a book price of 3, and 8 for 4
        // pieces is 2. Article 300 is given no receipt, which is how the tests get a line without
        // any stock.
        Receive("100", 60, 20);
        Receive("200", 8, 4);
        // Stands in for the pick list: it notes how it was called and returns pickAnswer as the
        // number. An empty pickAnswer makes it return false, as if nothing had been chosen.
        documents::Services().PickProformaOrPackList =
            [this](std::string& n, bool hideUsed, const std::string& table, const std::string&) {
                picked.push_back(table + (hideUsed ? " hide" : " all"));
                n = pickAnswer;
                return !pickAnswer.empty();
            };
        OpenMainWindow();
    }
    // The base class closes down while the manual clock is still in place. The clock is then taken
    // out, because core keeps a bare pointer to a member that dies with the fixture.
    void TearDown() override {
        MainWindowFirm::TearDown();
        core::SetClock(nullptr);
    }

    // Stock of the article on account 304, warehouse 1, received on 01.03.2024.
    void Receive(const std::string& code, double amount, double qty) {
        salestest::ReceiveStock(*Server().OpenFirm(), kStockNed, core::EncodeDate(2024, 3, 1), code,
                                amount, qty);
    }

    // Stores proforma `number` of customer 15 with the goods lines and (withText) a text line,
    // and its row in the register.
    void StoreProforma(const std::string& number, const std::string& currency,
                       const std::string& deal, const std::vector<Line>& lines,
                       bool withText = true) {
        // Row numbers run without gaps through the document: header 1, goods from 2, and the text
        // row straight after the last goods row. With two goods lines the text row is number 4.
        ledger::SaveRequest r;
        r.Ned = kProformaDoc;
        r.User = 1;
        r.DataSch = core::EncodeDate(2024, 3, 10);
        // The header stores the rate 1.95583 whatever the currency. A price of 5 converted at it
        // would give 9.77915, so the 10 expected in the first test proves that the typed rate is
        // the one applied.
        r.Rows.push_back(
            {1, pr::kHeader,
             Values(pr::HeaderRow::kSize, {{pr::HeaderRow::Field::SchDate.Pos, "10.03.2024"},
                                           {pr::HeaderRow::Field::Sdel.Pos, deal},
                                           {pr::HeaderRow::Field::WidDoc.Pos, "1"},
                                           {pr::HeaderRow::Field::ENDoc.Pos, number},
                                           {pr::HeaderRow::Field::NachPl.Pos, "2"},
                                           {pr::HeaderRow::Field::Valuta.Pos, currency},
                                           {pr::HeaderRow::Field::Rate.Pos, "1.95583"},
                                           {pr::HeaderRow::Field::CustId.Pos, "15"},
                                           {pr::HeaderRow::Field::CustName.Pos, "Алфа ООД"}})});
        std::int64_t no = 2;
        // Sum and VAT are stored for the full quantity, with VAT at 20%: 10 pieces at 1 give 10
        // and 2. An import that cuts the quantity therefore has to recompute both and cannot copy
        // them.
        for (const Line& l : lines)
            r.Rows.push_back(
                {no++, pr::kGoods,
                 Values(pr::GoodsRow::kSize,
                        {{pr::GoodsRow::Field::Skld.Pos, "1"},
                         {pr::GoodsRow::Field::Mat_Usl.Pos, l.Article},
                         {pr::GoodsRow::Field::Kol1.Pos, core::FloatToStr(l.Qty)},
                         {pr::GoodsRow::Field::EdCena.Pos, core::FloatToStr(l.Price)},
                         {pr::GoodsRow::Field::Suma.Pos, core::FloatToStr(l.Qty * l.Price)},
                         {pr::GoodsRow::Field::DDS.Pos, core::FloatToStr(l.Qty * l.Price * 0.2)},
                         {pr::GoodsRow::Field::Smetka.Pos, "304"},
                         {pr::GoodsRow::Field::An1.Pos, "1"},
                         {pr::GoodsRow::Field::An2.Pos, l.Article},
                         {pr::GoodsRow::Field::Smetka_Pr.Pos, "702"},
                         {pr::GoodsRow::Field::Wath.Pos, "210"}})});
        if (withText)
            r.Rows.push_back({no, pr::kText, {"Доставка до склад", "3"}});
        auto firm = Server().OpenFirm();
        const auto arh = ledger::DocumentStore(*firm).Save(r);
        // The register row ties the proforma number to the archived document through the Sar1 and
        // Sar2 that Save returned, so the save must come first. Used starts at 0, the state before
        // any invoice has taken the proforma.
        Server().OpenFirm()->Db().Execute(
            "INSERT OR REPLACE INTO DBSys.F_Proformi (NDoc, NCust, Godina, Mesec, Sar1, Sar2, "
            "Used, Data) VALUES (?, '15', 2024, 3, ?, ?, 0, '2024-03-10')",
            {number, arh.Sar1, arh.Sar2});
    }
    ui::Owned<TFAFakt> Open() {
        auto f = ui::MakeForm<TFAFakt>();
        // The tag goes in before Show, so that it is already set for whatever the form does while
        // it is being shown.
        f->SetTag(788);
        f->Show();
        return f;
    }
    // Queues the answer to one rate prompt; a prompt that is asked again needs a second call. The
    // answer is captured by value because the handler runs after this method has returned.
    void Rate(const std::string& answer) {
        driver_.OnModal("TInputForm", [this, answer](ui::Form& w) {
            auto& box = dynamic_cast<ui::TInputForm&>(w);
            // The question is noted before the answer overwrites the box, so the last part is the
            // value the prompt opened with.
            rateQuestions.push_back(box.Caption() + "|" + box.Prompt.Caption() + "|" +
                                    box.Value.Text());
            box.Value.SetText(answer);
            driver_.Click(box.OKBtn);
        });
    }
    // The lines as "Sign Kol1 EdCena Suma Text".
    static std::vector<std::string> Lines(TFAFakt& f) {
        std::vector<std::string> out;
        // The walk moves the form's own line cursor and leaves it at the end, so a test that reads
        // a field afterwards must first locate its row.
        data::DataSet& t = *f.TempCDS;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(std::to_string(t.FieldByName("Sign").AsInteger()) + " " +
                          core::FloatToStr(t.FieldByName("Kol1").AsFloat()) + " " +
                          core::FloatToStr(t.FieldByName("EdCena").AsFloat()) + " " +
                          core::FloatToStr(t.FieldByName("Suma").AsFloat()) + " " +
                          t.FieldByName("Text").AsString());
        return out;
    }
    // Messages pile up over the whole test. A test that imports more than once has to compare from
    // the count it had before the import.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& m : driver_.Messages())
            out.push_back(m.Text);
        return out;
    }

    core::ManualClock clock_;
    std::string pickAnswer = "12";
    std::vector<std::string> picked;
    std::vector<std::string> rateQuestions;
};

// Proforma 12 in euro on a domestic sale: the warning, the rate asked until it is not zero, the
// prices in leva, the goods line cut to the stock, the text line; the saved invoice marks the
// proforma once.
TEST_P(SecondInvoiceProforma, AEuroProformaInLevaCutToTheStockAndMarkedOnSave) {
    StoreProforma("12", "978", "1", {{"100", 2, 5}, {"200", 10, 1}});
    auto f = Open();
    Ok(); // the currency warning
    // A zero rate is not accepted and the prompt comes back, which is why two answers are queued.
    // The second is typed with a decimal comma and must be read as 2.
    Rate("0");
    Rate("2,00");
    Ok(); // the stock cut
    f->PoProformaBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(picked, (std::vector<std::string>{" hide"}));
    const std::vector<std::string> shown = Texts();
    ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[0], "Проформа-фактурата е издадена във валута, а фактурата ще е в лева!");
    EXPECT_EQ(shown[1], "Няма достатъчна складова наличност!\r\nза : 200 - Шайба\r\n"
                        "количество по проформа-фактура:10\r\nколичество в склада:4\r\n"
                        "Количеството е намалено до това в склада!");
    ASSERT_EQ(rateQuestions.size(), 2u);
    EXPECT_EQ(rateQuestions[0], "Въведете валутен курс|на валута: 978 - Евро|0.00000");
    // At rate 2 the price 5 becomes 10, and 2 pieces make 20. The price 1 becomes 2, and the 10
    // pieces are cut to the 4 in stock, which makes 8. The proforma's own text line follows the
    // goods, and the line naming the proforma comes last.
    EXPECT_EQ(Lines(*f), (std::vector<std::string>{"22 2 10 20 Болт М8", "22 4 2 8 Шайба",
                                                   "24 0 0 0 Доставка до склад",
                                                   "24 0 0 0 По проформа-фактура N:12"}));
    // The cut line's VAT and book value follow its new quantity.
    ASSERT_TRUE(f->TempCDS->Locate("Mat_Usl", {std::string("200")}));
    // VAT is 20% of the new sum 8, so 1.6, and the total is 9.6. The book value is 4 pieces at the
    // received price of 2, independent of the sale price.
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("DDS").AsFloat(), 1.6);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("SumaDDS").AsFloat(), 9.6);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("CenaSch").AsFloat(), 8);
    EXPECT_EQ(f->edID.Text(), "15");
    // The invoice keeps the working day and does not take over the proforma's date, 10.03.2024.
    EXPECT_EQ(f->SchDate.Text(), "15.03.2024");
    EXPECT_EQ(f->MaskEditd.Text(), "15.03.2024");
    // The proforma's number goes to LPoProfN and never into the invoice's own number field, which
    // is still empty at this point.
    EXPECT_EQ(f->ENDoc.Text(), "");
    EXPECT_EQ(f->LPoProfN.Caption(), "12");
    EXPECT_FALSE(f->SilentMode);
    // The total before VAT, from the converted and cut lines: 20 + 8.
    EXPECT_DOUBLE_EQ(f->Sum.ToDouble(), 28);

    f->Napr.SetText("S");
    // Setting the text does not leave the field, so the exit handler is called by hand before the
    // save.
    f->NaprExit();
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    ASSERT_TRUE(SaveSecondInvoice(*f));
    // Checks the mark together with the invoice number, 201, the next after the counter's 200.
    EXPECT_EQ(ProformaUse("12"), "1/201");
}

// Leaving the rate prompt takes no line in the proforma's currency for leva.
TEST_P(SecondInvoiceProforma, LeavingTheRatePromptKeepsNoLine) {
    StoreProforma("12", "978", "1", {{"100", 2, 5}});
    auto f = Open();
    Ok();
    // One cancel is queued, so leaving the prompt must end the import at once, unlike a zero,
    // which brings the prompt back.
    driver_.OnModal("TInputForm", [this](ui::Form& w) {
        driver_.Click(dynamic_cast<ui::TInputForm&>(w).CancelBtn);
    });
    f->PoProformaBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_EQ(f->LPoProfN.Caption(), "");
    EXPECT_EQ(f->Sum.ToDouble(), 0);
}

// Without a conversion: a proforma in leva, or one in euro on deal type 2. A line without stock
// goes and the line after it is still tested.
TEST_P(SecondInvoiceProforma, NoConversionInLevaOrForDealTwo) {
    const struct {
        const char* number;
        const char* currency;
        const char* deal;
    } cases[] = {{"12", "975", "1"}, {"13", "978", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currency);
        pickAnswer = c.number;
        // The line without stock stands first on purpose: deleting it during the walk must not
        // make the walk skip article 100, which is cut from 30 to 20 and gives 20 x 3 = 60.
        // Neither invoice is saved, so the second case finds the same 20 in stock.
        StoreProforma(c.number, c.currency, c.deal, {{"300", 1, 5}, {"100", 30, 3}});
        auto f = Open();
        Ok(); // article 300: no stock
        Ok(); // article 100: 20 of 30
        const std::size_t before = driver_.Messages().size();
        f->PoProformaBtnClick();
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        const std::vector<std::string> shown = Texts();
        ASSERT_EQ(shown.size(), before + 2) << ::testing::PrintToString(shown);
        EXPECT_EQ(shown[before], "Наличното количество за 300 - \"Гайка\" е 0!\r\nРедът ще бъде "
                                 "изтрит от фактурата!");
        EXPECT_TRUE(rateQuestions.empty());
        EXPECT_EQ(Lines(*f), (std::vector<std::string>{
                                 "22 20 3 60 Болт М8", "24 0 0 0 Доставка до склад",
                                 "24 0 0 0 По проформа-фактура N:" + std::string(c.number)}));
    }
}

// Every line gone with the stock: no line names the proforma and the number kept stays.
TEST_P(SecondInvoiceProforma, AllLinesGoneNamesNoProforma) {
    // Stored without the text line, because a text line needs no stock and would survive the
    // import.
    StoreProforma("12", "975", "1", {{"300", 1, 5}}, false);
    auto f = Open();
    // A number left from before. It is replaced only when the import keeps some line, so it must
    // still be there at the end.
    f->LPoProfN.SetCaption("9");
    Ok();
    f->PoProformaBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_EQ(f->LPoProfN.Caption(), "9");
}

// An unknown proforma: the collected messages once, sorted, with the request to reconfirm; no
// lines.
TEST_P(SecondInvoiceProforma, AnUnknownProformaIsReportedWithTheRequestToReconfirm) {
    pickAnswer = "77";
    auto f = Open();
    Ok();
    f->PoProformaBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Both messages arrive in one box, parted by a line break, so a single Ok is queued.
    EXPECT_EQ(driver_.LastMessage(), "Не е намерена информация за проформа-фактура 77\r\n"
                                     "Препотвърдете документа поради открити грешки!");
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_EQ(f->LPoProfN.Caption(), "");
    // Silent mode must be off again after a failed import too, not only after a successful one.
    EXPECT_FALSE(f->SilentMode);
}

// Without the pick list the number is typed; leaving the prompt does nothing.
TEST_P(SecondInvoiceProforma, WithoutThePickListTheNumberIsTyped) {
    // With no pick service set, the form asks for the number in a TFormNumber prompt instead.
    documents::Services().PickProformaOrPackList = nullptr;
    StoreProforma("12", "975", "1", {{"100", 2, 5}});
    auto f = Open();
    f->SumAkciz = 7.5; // from lines the import replaces
    driver_.OnModal("TFormNumber", [this](ui::Form& w) {
        auto& prompt = dynamic_cast<common::TFormNumber&>(w);
        EXPECT_EQ(prompt.TopL.Caption(), "По проформа №:");
        prompt.NomT.SetText("12");
        prompt.SetModalResult(ui::mrOk);
    });
    f->PoProformaBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The goods line, the proforma's text line and the line naming the proforma.
    EXPECT_EQ(f->LineCount(), 3);
    EXPECT_EQ(f->LPoProfN.Caption(), "12");
    EXPECT_EQ(f->SumAkciz, 0);

    // Cancelling the second prompt must leave the lines of the first import as they are, neither
    // cleared nor added again.
    driver_.OnModal("TFormNumber", [](ui::Form& w) { w.SetModalResult(ui::mrCancel); });
    f->PoProformaBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->LineCount(), 3);
}

// Runs each TEST_P above in both firm modes; without it the tests would be defined but have no
// parameters to run with.
PELVA_BOTH_MODES(SecondInvoiceProforma);

} // namespace second_invoice_proforma_test
} // namespace sales
