// The sales by groups: the server's lines in both modes and the menu variants through their
// steps to the printed groups, subgroups and totals.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/PreparedPages.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/sales/SalesByGroupsReport.h"
#include "reports/trade/tests/SalesLinesFixture.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace sales_by_groups_test {

using Texts = std::vector<std::string>;
namespace sr = sales::invoice_rows;
using sales_lines_fixture::AnswerMarch;
using sales_lines_fixture::StoreSale;

// Fixture of the sales tests. SetUp stores a small set of sales; the server tests read them back
// through ServerLines, and the report tests queue the answers to the dialogs, run
// ReportSalesByGroups and check the pages caught in pages_. Answers are queued before the report
// starts, because its dialogs are modal.
class SalesByGroups : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The printed numbers are compared as text, so the masks are fixed here: 3 reads "3.00".
        common::CurrentSession().QuantityMask = "0.00";
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().PriceMask = "0.00";
        // Registered by address; TearDown takes it back before the member is destroyed.
        common::SetCatalogLookup(&lookup_);
        reporting::InstallPreviewWindow();
        // The ASYS row is the setting the reports need, and its value 789 is also what ServerLines
        // hands to the server. P has a second unit at 0.5 per piece and Q has none, the difference
        // report 3139 is tested on. The service U has no group, so filters by group drop it.
        Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
             " (1, 313, 3139, 1, '789');"
             "INSERT OR REPLACE INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Напитки');"
             "INSERT OR REPLACE INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES"
             " ('5', '12', 'Сокове');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, GrCh, KolMr2, Koef) VALUES"
             " ('P', 'Портокалов сок', '5', '12', 1, '0.5'),"
             " ('Q', 'Без втора мярка', '5', '12', 0, '');"
             "INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text) VALUES ('U', 'Доставка');"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Клиент 15'),"
             " ('16', 'Клиент 16')");
        // Two March invoices of 3 and 2 "P" at 10.00; a credit note of -1; an April sale.
        AddSale(1, "1500", "2026-03-05", "15", {{"P", 3, 30}});
        // The only sale here with a service line. Its amount of 7 is unlike the others, so it is
        // easy to spot in a total where it does not belong.
        AddSale(2, "1501", "2026-03-06", "16", {{"P", 2, 20}, {"U", 1, 7, true}});
        AddSale(3, "1502", "2026-03-20", "15", {{"P", -1, -10}});
        // Lies one day after the period. Its 100 pieces for 1000 would upset every expected total
        // if the end date were not respected.
        AddSale(4, "1503", "2026-04-01", "15", {{"P", 100, 1000}});
        // Marks sale 3 as a credit note. It has to follow AddSale, since before that the UPDATE
        // would find no row to change.
        Exec("UPDATE DbSysD.SYS_VD_D SET KWidDoc = 3 WHERE SAR1 = 3");
    }
    void TearDown() override {
        // Clears the global pointer while lookup_ is still alive.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    // Service is last and has a default, so {"P", 3, 30} is a goods line and {"U", 1, 7, true} a
    // service.
    struct Line {
        std::string Mat;
        double Kol, Suma;
        bool Service = false;
    };

    // Stores one sale as its header row followed by a row per line, in the order given. VAT is set
    // to a fifth of the amount, 6 on 30. Discount, book value and the third level are left unset;
    // the tests that need them write their rows themselves.
    void AddSale(std::int64_t sar, const std::string& number, const std::string& isoDay,
                 const std::string& cust, const std::vector<Line>& lines) {
        sr::HeaderWriter h;
        h.SetENDoc(number).SetCustId(cust);
        // The header comes first, and the archive test relies on that when it moves row 1 of a
        // document behind its lines.
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())}};
        for (const Line& l : lines) {
            // A service is written without a warehouse, which is why report 3155 shows it under a
            // heading with an empty number.
            if (l.Service) {
                sr::ServiceWriter s;
                s.SetMat_Usl(l.Mat).SetKol1(l.Kol).SetSuma(l.Suma).SetDDS(l.Suma / 5);
                rows.push_back({s.TipRec(), data::SudValues(s.Sud())});
                continue;
            }
            // Goods are all sold from warehouse 1, the one SetUp names.
            sr::GoodsWriter g;
            g.SetSkld("1").SetMat_Usl(l.Mat).SetKol1(l.Kol).SetSuma(l.Suma).SetDDS(l.Suma / 5);
            rows.push_back({g.TipRec(), data::SudValues(g.Sud())});
        }
        StoreSale(Server().OpenFirm()->Db(), sar, number, isoDay, rows);
    }

    // The server's lines of March, each as `line` writes it; "no stream" when it does not load.
    Texts ServerLines(const std::string& kl, bool noCredit, int subject, std::int32_t market,
                      const std::function<std::string(data::MemTable&)>& line) {
        // Filled by the call and consumed by the loader: size and idx describe the stream, so they
        // are passed on unchanged.
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        Texts out;
        // A false answer yields an empty list, the same as an answer without rows. A stream that
        // fails to load yields "no stream" instead, so a test expecting an empty list cannot pass
        // on a broken stream.
        if (!Ws().Proxy().NemzaSprProdPoGrupi2("01.03.2026", "31.03.2026", kl, "", "", "", "",
                                               "789", noCredit, stream, size, idx, false, false,
                                               market, 0, subject, 0, false, false, "", 0))
            return out;
        std::unique_ptr<data::MemTable> rows;
        if (!data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            return {"no stream"};
        // The callback gets the whole table, positioned on the current row, and should not move
        // it.
        for (rows->First(); !rows->Eof(); rows->Next())
            out.push_back(line(*rows));
        return out;
    }

    // "invoice|customer|article|quantity|amount" per line of the server's answer.
    Texts Lines(const std::string& kl, bool noCredit, int subject) {
        // The group and subgroup stand between the article and the quantity, so a service without
        // a group shows a bare slash: "1501|16|U|/|1.00|7.00". The market is fixed at 4, which
        // gives amounts in leva.
        return ServerLines(kl, noCredit, subject, 4, [](data::MemTable& r) {
            return r.FieldByName("NFakt").AsString() + "|" + r.FieldByName("Cust").AsString() +
                   "|" + r.FieldByName("Id").AsString() + "|" + r.FieldByName("Grp1").AsString() +
                   "/" + r.FieldByName("Grp2").AsString() + "|" +
                   core::FormatFloat("0.00", r.FieldByName("Kol").AsFloat()) + "|" +
                   core::FormatFloat("0.00", r.FieldByName("Sum").AsFloat());
        });
    }

    // The period of March and every other step taken as preset.
    void Steps(const std::string& group, const std::string& subgroup) {
        // One handler that presses the dialog's button is shared by all the steps that keep their
        // preset.
        const auto ok = driver_.PressButton("BitBtn1");
        driver_.OnModal("TStojnKolForm", ok); // "Справка за ...": "Продажби ОБЩО"
        // The lambda takes its values by copy, because it runs when the dialog opens, after Steps
        // has returned.
        driver_.OnModal("TFGrupa1", [this, ok, group](ui::Form& f) {
            driver_.SetText(*f.FindControl("NIzpE"), group);
            ok(f);
        });
        // The subgroup dialogs are expected only after a group was entered. Queued without one,
        // their answers would stay unused and the tests' check for no pending answers would fail.
        if (!group.empty()) {
            driver_.OnModal("TFGrupa2", [this, ok, subgroup](ui::Form& f) {
                driver_.SetText(*f.FindControl("NIzpE"), subgroup);
                ok(f);
            });
            // A second dialog of the same form follows and keeps its preset.
            driver_.OnModal("TFGrupa2", ok);
        }
        AnswerMarch(driver_);
        driver_.OnModal("TNDostForm", ok);
        driver_.OnModal("TUniBoxForm", ok);
        // The second answer for this form, so it has to be queued after the first one above.
        driver_.OnModal("TStojnKolForm", ok); // the market, "Общо (лева)"
        driver_.OnModal("TFormSprCr", ok);
        testkit::CatchPreviewPages(driver_, pages_);
    }
    // Queues the choice of one radio item, counted from 0, and then the press of the button. The
    // cast is to a reference, so a dialog of another kind throws std::bad_cast instead of being
    // answered wrongly.
    void Choose(const char* form, int item) {
        driver_.OnModal(form, [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item);
            driver_.Click(r.BitBtn1);
        });
    }

    common::CatalogLookupImpl lookup_;
    // Receives the pages of the caught preview. The tests that run a report twice reset it between
    // the runs, so old pages cannot stand in for a missing print.
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(SalesByGroups, TheServerLinesOfThePeriod) {
    // Subject 1 returns goods and services. The credit note comes with its negative quantity and
    // amount, and the April sale is absent.
    EXPECT_EQ(Lines("", false, 1), (Texts{"1500|15|P|5/12|3.00|30.00", "1501|16|P|5/12|2.00|20.00",
                                          "1501|16|U|/|1.00|7.00", "1502|15|P|5/12|-1.00|-10.00"}));
    // Without credit notes, goods only, a comma list of customers.
    EXPECT_EQ(Lines("", true, 2),
              (Texts{"1500|15|P|5/12|3.00|30.00", "1501|16|P|5/12|2.00|20.00"}));
    // Subject 3 returns services, and for customer 16 that is the single delivery line.
    EXPECT_EQ(Lines("16", false, 3), (Texts{"1501|16|U|/|1.00|7.00"}));
    // The blank after the comma must not become part of the code: both customers are found, each
    // with one goods line once the credit note is left out.
    EXPECT_EQ(Lines("15, 16", true, 2).size(), 2u);
    EXPECT_TRUE(Lines("99", false, 1).empty());
}

// The archive's documents come before the daily array's, each array's in the order of their
// keys whatever the order they were stored in; a header stored after its document's lines still
// decides them.
TEST_P(SalesByGroups, TheArchiveFirstThenEachDocumentInKeyOrderItsHeaderWherePlaced) {
    // The sale with the latest March date is the one archived, so its place at the head of the
    // answer cannot come from sorting by date.
    AddSale(10, "1700", "2026-03-25", "16", {{"P", 5, 50}, {"U", 1, 3, true}});
    // The rows are copied to the archive tables before they are deleted from the daily ones; the
    // other order would leave nothing to copy.
    Exec(
        "INSERT INTO DbSysA.SYS_VD_A SELECT * FROM DbSysD.SYS_VD_D WHERE SAR1 = 10;"
        "INSERT INTO DbSysA.SYS_VR_A SELECT * FROM DbSysD.SYS_VR_D WHERE SAR1 = 10;"
        "DELETE FROM DbSysD.SYS_VR_D WHERE SAR1 = 10; DELETE FROM DbSysD.SYS_VD_D WHERE SAR1 = 10");
    AddSale(11, "1701", "2026-03-02", "15", {{"Q", 4, 40}});
    // Row 1 is the header, which now stands behind the goods line. The line must still come out
    // with number 1701 and customer 15.
    Exec("UPDATE DbSysD.SYS_VR_D SET SARN = 9 WHERE SAR1 = 11 AND SARN = 1");
    // Stored after 1701, before it by its key.
    AddSale(5, "1690", "2026-03-04", "16", {{"Q", 6, 60}, {"P", 7, 70}});
    // The keys run 10 in the archive, then 1, 2, 3, 5 and 11. Sale 5 of 4 March follows sale 3 of
    // 20 March, so the key decides and not the date. Within 1690, Q stays before P: the lines keep
    // their stored order and are not sorted by article.
    EXPECT_EQ(Lines("", false, 1), (Texts{"1700|16|P|5/12|5.00|50.00", "1700|16|U|/|1.00|3.00",
                                          "1500|15|P|5/12|3.00|30.00", "1501|16|P|5/12|2.00|20.00",
                                          "1501|16|U|/|1.00|7.00", "1502|15|P|5/12|-1.00|-10.00",
                                          "1690|16|Q|5/12|6.00|60.00", "1690|16|P|5/12|7.00|70.00",
                                          "1701|15|Q|5/12|4.00|40.00"}));
    // The filter by customer leaves the order as it was, and 1701 is found although its header
    // comes after its line.
    EXPECT_EQ(Lines("15", false, 1),
              (Texts{"1500|15|P|5/12|3.00|30.00", "1502|15|P|5/12|-1.00|-10.00",
                     "1701|15|Q|5/12|4.00|40.00"}));
    EXPECT_EQ(Lines("16", false, 2),
              (Texts{"1700|16|P|5/12|5.00|50.00", "1501|16|P|5/12|2.00|20.00",
                     "1690|16|Q|5/12|6.00|60.00", "1690|16|P|5/12|7.00|70.00"}));
}

// A euro invoice at 2.00: the discount goes with the line's value, the book value is the stock's
// in leva, so in the document's currency it is halved; a service line has no book value.
TEST_P(SalesByGroups, TheLinesCarryTheirDiscountAndBookValue) {
    // Written row by row because AddSale sets neither discount nor book value. Customer 17 has no
    // sales from SetUp, so filtering by it returns just these two lines.
    sr::HeaderWriter h;
    h.SetENDoc("1600").SetCustId("17");
    sr::GoodsWriter g;
    g.SetSkld("1").SetMat_Usl("P").SetKol1(4).SetSuma(40).SetDDS(8);
    // The discount of 5 is in the document's currency, like the amount of 40, while the book value
    // of 60 is already in leva.
    g.SetOtsStoinost(5).SetCenaSch(60);
    sr::ServiceWriter u;
    u.SetMat_Usl("U").SetKol1(1).SetSuma(10).SetDDS(2).SetOtsStoinost(1);
    StoreSale(Server().OpenFirm()->Db(), 5, "1600", "2026-03-10",
              {{h.TipRec(), data::SudValues(h.Sud())},
               {g.TipRec(), data::SudValues(g.Sud())},
               {u.TipRec(), data::SudValues(u.Sud())}});
    // The rate is set on the stored document, so StoreSale has to come first.
    Exec("UPDATE DbSysD.SYS_VD_D SET VKurs = 2 WHERE SAR1 = 5");
    const auto lines = [this](std::int32_t market) {
        return ServerLines("17", false, 1, market, [](data::MemTable& r) {
            return r.FieldByName("Id").AsString() + "|" +
                   core::FormatFloat("0.00", r.FieldByName("Sum").AsFloat()) + "|" +
                   core::FormatFloat("0.00", r.FieldByName("OtsSum").AsFloat()) + "|" +
                   core::FormatFloat("0.00", r.FieldByName("Cost").AsFloat());
        });
    };
    // In leva the amount and the discount are multiplied by the rate, 40 × 2 = 80 and 5 × 2 = 10,
    // and the book value stays 60.
    EXPECT_EQ(lines(4), (Texts{"P|80.00|10.00|60.00", "U|20.00|2.00|0.00"}));
    // In the document's currency the amount and the discount stay as stored and the book value is
    // divided instead: 60 / 2 = 30.
    EXPECT_EQ(lines(3), (Texts{"P|40.00|5.00|30.00", "U|10.00|1.00|0.00"}));
}

// The catalogue is read code by code for a few articles and in one pass for many: each line takes
// the same card either way, a no-break space in a code matching a blank in the card's code.
TEST_P(SalesByGroups, FewOrManyArticlesTakeTheSameCards) {
    // C2 A0 is the no-break space in UTF-8. The literal is split because a hex escape takes in
    // every hex digit that follows, so "\xA030" in one piece would be read as a single, too large
    // character.
    const std::string spaced = "A\xC2\xA0"
                               "30";
    // Shows the code as sold next to the name and groups from its card. An article without a card
    // gives empty parts: "A1||/".
    const auto sold = [this] {
        return ServerLines("17", false, 2, 4, [](data::MemTable& r) {
            return r.FieldByName("Id").AsString() + "|" + r.FieldByName("Mat_Name").AsString() +
                   "|" + r.FieldByName("Grp1").AsString() + "/" +
                   r.FieldByName("Gr2_Name").AsString();
        });
    };
    // This card has an ordinary blank in its code. It also opens the VALUES list, so the loop can
    // append each further card with a leading comma.
    std::string cards = "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, GrCh) VALUES"
                        " ('A 30', 'Тридесет', '5', '12')";
    std::vector<Line> lines;
    Texts expected;
    for (int i = 1; i <= 40; ++i) {
        // Forty different codes, with the 30th replaced by the one holding the no-break space.
        const std::string code = i == 30 ? spaced : "A" + std::to_string(i);
        const bool card = i % 3 == 0;
        // Every third article has a card. The card of the 30th is already in the statement, under
        // its code with the plain blank.
        if (card && i != 30)
            cards += ", ('" + code + "', 'Артикул " + code + "', '5', '12')";
        lines.push_back({code, 1, 10.0 * i});
        // Expected are, for example, "A1||/" for a code without a card and "A3|Артикул
        // A3|5/Сокове" for one with it. The 30th keeps the no-break space in its code but takes
        // the name from the card.
        expected.push_back(code + "|" +
                           (i == 30 ? "Тридесет"
                            : card  ? "Артикул " + code
                                    : "") +
                           (card ? "|5/Сокове" : "|/"));
    }
    Exec(cards);
    // The first reading has a single article, the case of few codes. The cards are stored
    // beforehand, so both readings meet the same catalogue.
    AddSale(22, "1800", "2026-03-27", "17", {{spaced, 1, 10}});
    EXPECT_EQ(sold(), Texts{spaced + "|Тридесет|5/Сокове"});
    AddSale(21, "1801", "2026-03-28", "17", lines);
    // Sale 21 is stored second but has the lower key, so its forty lines come first and the line
    // of sale 22 ends the list.
    expected.push_back(spaced + "|Тридесет|5/Сокове");
    EXPECT_EQ(sold(), expected);
}

TEST_P(SalesByGroups, ACustomerListIsBoundAndBounded) {
    // A quote in a code is a code like any other; too many codes are refused.
    EXPECT_TRUE(Lines("15' OR '1'='1", false, 1).empty());
    // Builds "0,1,2," and so on up to 299, a list of 300 codes.
    std::string many;
    for (int i = 0; i < 300; ++i)
        many += std::to_string(i) + ",";
    // The refusal has to reach the caller as an exception in both modes, not as an empty answer
    // that would look like no sales.
    EXPECT_THROW(Lines(many, false, 1), std::exception);
}

// 3138: group 5 and subgroup 12 with "P" sold 3 and 2 at 10.00 and the credit note of -1.
TEST_P(SalesByGroups, Report3138PrintsTheGroupsSubgroupsAndTotals) {
    // The answers are queued before the report is called, as its dialogs wait for them.
    Steps("5", "12");
    ReportSalesByGroups("3138. Продажби по групи и подгрупи", {false, 0, "", "", 0, true, false});
    // No answers left over means that each queued dialog did appear; the last message is added to
    // help explain a failure.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GroupL"), Texts{"Група: 5 - Напитки"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SubgroupL"), Texts{"Подгрупа: 12 - Сокове"});
    // The credit note keeps a positive price, and the sign sits on the quantity and the amount: -1
    // × 10 = -10. The service is missing because it belongs to no group.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"NFakt1", "MatExpr", "DetKol", "DetEdCena", "DetSum"}),
              (Texts{"1500|P - Портокалов сок|3.00|10.00|30.00",
                     "1501|P - Портокалов сок|2.00|10.00|20.00",
                     "1502|P - Портокалов сок|-1.00|10.00|-10.00"}));
    // 3 + 2 - 1 = 4 pieces and 30 + 20 - 10 = 40. The single subgroup makes up the whole report,
    // so the grand totals below are the same.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"SubGrKol", "SubGrSum"}), Texts{"4.00|40.00"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"AllKol", "AllSum"}), Texts{"4.00|40.00"});
}

// 3155 by warehouses: "Без кредитни известия" leaves the credit note out, "Всички" nets it.
TEST_P(SalesByGroups, Report3155WithAndWithoutCreditNotes) {
    // The values are positions in the choice of the TWidDnevnikForm dialog: 1 leaves credit notes
    // out and 0 takes everything.
    for (const int filter : {1, 0}) {
        // The steps are queued by hand because this report asks in another order than Steps does,
        // with a choice of document kind and of warehouse.
        const auto ok = driver_.PressButton("BitBtn1");
        driver_.OnModal("TFGrupa1", ok);
        AnswerMarch(driver_);
        driver_.OnModal("TUniBoxForm", ok);
        Choose("TWidDnevnikForm", filter);
        driver_.OnModal("TStojnKolForm", ok);
        driver_.OnModal("TSkladForm", ok);
        driver_.OnModal("TStojnKolForm", ok);
        driver_.OnModal("TFormSprCr", ok);
        testkit::CatchPreviewPages(driver_, pages_);
        ReportSalesByGroups("3155. Продажби по складове", {false, 1, "", "", 0, false, false});
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
        // The service, sold from no warehouse, comes first.
        EXPECT_EQ(testkit::PrintedRows(pages_, {"MatExpr", "DetKol", "DetSum"}),
                  (Texts{"U - Доставка|1.00|7.00", filter == 1 ? "P - Портокалов сок|5.00|50.00"
                                                               : "P - Портокалов сок|4.00|40.00"}))
            << filter;
        // The heading of the service has neither number nor name, as its line carries no
        // warehouse. Below it the sales of P are merged into one row: 3 + 2 = 5, or 4 with the
        // credit note.
        EXPECT_EQ(testkit::PrintedTexts(pages_, "OuterL"),
                  (Texts{"Склад № - ", "Склад №1 - Централен"}));
        // Drops the pages of the first run, so the second cannot be checked against them.
        pages_.reset();
    }
}

// 3139: only articles whose second unit is kept, totalled as Kol × Koef.
TEST_P(SalesByGroups, Report3139TotalsTheSecondUnit) {
    // Q has no second unit, so its 9 pieces must leave no trace in the total.
    AddSale(5, "1504", "2026-03-21", "15", {{"Q", 9, 90}});
    // If the reversed note still counted, the total would be (3 + 2 - 1) × 0.5 = 2.00 instead of
    // 2.50.
    Exec("UPDATE DbSysD.SYS_VD_D SET BelStorno = 1 WHERE SAR1 = 3"); // the credit note reversed
    // With no group entered, the subgroup dialogs are not queued.
    Steps("", "");
    ReportSalesByGroups("3139. Продажби по групи и подгрупи по втора мярка",
                        {true, 0, "", "", 0, true, false});
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // This variant prints totals without detail rows.
    EXPECT_TRUE(testkit::PrintedTexts(pages_, "DetKol").empty());
    EXPECT_EQ(testkit::PrintedTexts(pages_, "AllKol"), Texts{"2.50"}); // (3 + 2) × 0.5
}

// 3157 by the MOL of the lines' third level: the MOL's lines only, under its heading.
TEST_P(SalesByGroups, Report3157GroupsByTheMol) {
    // The card supplies the name for the heading; the sale itself carries just the code 7.
    Exec("INSERT OR REPLACE INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иван Петров')");
    sr::HeaderWriter h;
    h.SetENDoc("1600").SetCustId("16");
    sr::GoodsWriter g;
    // The third level holds the MOL's code. The sales from SetUp leave it unset, which is why they
    // do not appear in this report although they fall in the same period.
    g.SetSkld("1").SetMat_Usl("P").SetKol1(4).SetSuma(40).SetAn3("7");
    StoreSale(Server().OpenFirm()->Db(), 6, "1600", "2026-03-22",
              {{h.TipRec(), data::SudValues(h.Sud())}, {g.TipRec(), data::SudValues(g.Sud())}});
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFGrupa1", ok);
    AnswerMarch(driver_);
    driver_.OnModal("TNDostForm", ok);
    driver_.OnModal("TUniBoxForm", ok);
    // Types the code into the dialog before confirming, so the report is limited to this MOL.
    driver_.OnModal("TMolForm", [this, ok](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "7");
        ok(f);
    });
    driver_.OnModal("TStojnKolForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    testkit::CatchPreviewPages(driver_, pages_);
    ReportSalesByGroups("3157. Продажби по МОЛ", {false, 0, "Id", "Mol", 3, false, false});
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages_, "OuterL"), Texts{"№ 7 - Иван Петров"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"NFakt1", "DetKol", "DetSum"}),
              Texts{"1600|4.00|40.00"});
    // The total under the MOL's heading covers the one sale of 4 pieces, without the 4 net pieces
    // sold by SetUp's documents.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "OutKol"), Texts{"4.00"});
}

// 3156, the total of the period: the market "Вътрешен пазар" keeps the domestic lines, "Общо
// (лева)" every line, the exports too at their value in leva.
TEST_P(SalesByGroups, Report3156TotalsEveryMarketInLeva) {
    // Sdel 2 makes this sale an export, the one document here that the domestic market has to
    // leave out.
    sr::HeaderWriter h;
    h.SetENDoc("1700").SetCustId("16").SetSdel("2");
    sr::GoodsWriter g;
    g.SetSkld("1").SetMat_Usl("P").SetKol1(1).SetSuma(5);
    StoreSale(Server().OpenFirm()->Db(), 7, "1700", "2026-03-23",
              {{h.TipRec(), data::SudValues(h.Sud())}, {g.TipRec(), data::SudValues(g.Sud())}});
    // At a rate of 2 the amount of 5 is worth 10 in leva, so a total that skipped the conversion
    // would read 45.00 and not 50.00.
    Exec("UPDATE DbSysD.SYS_VD_D SET VKurs = 2 WHERE SAR1 = 7");
    // The items of the market dialog: 0 is the domestic market and 3 the total in leva.
    for (const int market : {0, 3}) {
        const auto ok = driver_.PressButton("BitBtn1");
        driver_.OnModal("TStojnKolForm", ok);
        driver_.OnModal("TFGrupa1", ok);
        AnswerMarch(driver_);
        driver_.OnModal("TWidDnevnikForm", ok); // "Първа мярка"
        // This is the second answer for the same form; the first, queued above, confirms the
        // preset of the opening dialog.
        Choose("TStojnKolForm", market);
        driver_.OnModal("TFormSprCr", ok);
        testkit::CatchPreviewPages(driver_, pages_);
        ReportSalesByGroups("3156. Продажби общо за период", {false, 2, "", "", 0, true, false});
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
        // The domestic market nets 3 + 2 - 1 = 4 pieces for 40. The total adds the export: 5
        // pieces for 40 + 5 × 2 = 50.
        EXPECT_EQ(testkit::PrintedRows(pages_, {"MatExpr", "DetKol", "DetSum"}),
                  (Texts{"U - Доставка|1.00|7.00", market == 0 ? "P - Портокалов сок|4.00|40.00"
                                                               : "P - Портокалов сок|5.00|50.00"}))
            << market;
        pages_.reset();
    }
}

TEST_P(SalesByGroups, NoSettingNoReport) {
    // Removes the setting that SetUp stored under 3139; report 3138 depends on that row as well.
    Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 313 AND Nomer = 3139");
    // The message box is the one dialog answered. No report steps are queued, as the check for the
    // setting has to come before them.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReportSalesByGroups("3138. Продажби по групи и подгрупи", {false, 0, "", "", 0, true, false});
    // Nothing pending proves that the message was really shown and closed.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Липсва настройка за справката!\r\n[ASYS/DBSys]");
}

// Needed for the TEST_P bodies above to run; each starts from a newly built fixture, so changes
// such as the deleted setting are made again per run.
PELVA_BOTH_MODES(SalesByGroups);

} // namespace sales_by_groups_test
} // namespace trade
