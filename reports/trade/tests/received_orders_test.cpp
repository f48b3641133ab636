// The received orders on both roads: the order lines joined to their own headers, each variant's
// grouping and filters, the material as a code or a prefix, and the steps of 815 and 816.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/orders/ReceivedOrdersReport.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace received_orders_test {

using Texts = std::vector<std::string>;

// The tests look at the report at three depths over one set of orders: Read takes the rows
// straight from ReadReceivedOrders, Printed takes the texts of the pages caught from
// BuildReceivedOrders, and the step tests drive the dialogs of ReportReceivedOrders first.
// CatchPreview has to come before whatever prints.
class ReceivedOrders : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The masks decide the expected texts: a quantity of 10 prints as "10.000" and a price of
        // 3 as "3.00".
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
        common::CurrentSession().PriceMask = "0.00";
        // The catalog lookup is a shared pointer to this fixture's member, so TearDown clears it
        // before the member is gone.
        common::SetCatalogLookup(&lookup_);
        // Order 44 of customer 15: 10 "E" at 3.00, 6 of them invoiced by 1500; lines of an order
        // 44 of 2011 and customer 16 (its header gone); order 45 of customer 16: "EX1" delivered
        // in full, 2 "E" open; order 46 in April.
        Exec("INSERT INTO DBKart.Cust_grup (Id, Text_Text) VALUES ('G1', 'Търговци'),"
             " ('G2', 'Заводи');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('15', 'Бета ООД', 'G1'),"
             " ('16', 'Алфа ЕООД', 'G2'), ('90', 'Доставчик АД', '');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой', 'бр');"
             "INSERT INTO DBKart.Mat (Id, Text_text, FirstMr) VALUES ('E', 'Стока Е', '1'),"
             " ('EX1', 'Стока ЕХ1', '1');"
             "INSERT INTO DBKart.ExtendMat (ID, E6) VALUES ('E', '90');"
             "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('S1', 'Централен'), ('S2', 'Цех');"
             "INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust, suma, Godina, Mesec) VALUES"
             " ('44', '2012-03-05', '15', 30, 2012, 3), ('45', '2012-03-10', '16', 58, 2012, 3),"
             " ('46', '2012-04-02', '15', 3, 2012, 4);"
             "INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Skl, Sm, St, ZKol, ZSt, DKol,"
             " DSt, PoFakt) VALUES (2012, 3, '15', '44', 'S1', '304', 'E', 10, 30, 6, 18, '1500'),"
             " (2011, 3, '16', '44', 'S1', '304', 'E', 7, 70, 0, 0, ''),"
             " (2012, 3, '16', '45', 'S2', '304', 'EX1', 5, 50, 5, 50, '1501'),"
             " (2012, 3, '16', '45', 'S1', '304', 'E', 2, 8, 0, 0, ''),"
             " (2012, 4, '15', '46', 'S1', '304', 'E', 1, 3, 0, 0, '')");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // The base for the cases: the whole of March 2012 with no filter set. Order 46 of 2 April
    // falls outside it, so its line of 1 "E" must not show up in the sums.
    ReceivedOrdersParams March(int variant) {
        ReceivedOrdersParams p;
        p.Variant = variant;
        p.From = core::EncodeDate(2012, 3, 1);
        p.To = core::EncodeDate(2012, 3, 31);
        p.Title = "815. Получени заявки за доставка на стоки";
        return p;
    }
    // Each row as its grouping codes, article and ordered/delivered quantities.
    Texts Read(const ReceivedOrdersParams& p) {
        // The row set has to offer all five code fields whatever the variant, since each is asked
        // for by name.
        auto rows = ReadReceivedOrders(p);
        Texts out;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            std::string line;
            for (const char* f : {"Cust", "NDoc", "grupa", "Skl", "St"}) {
                const std::string v = rows->FieldByName(f).AsString();
                // Blank codes are left out, so the text also shows which columns a variant groups
                // by: "15 44 G1 S1 E 10/6" by order becomes "15 E 10/6" by customer.
                if (!v.empty())
                    line += v + " ";
            }
            line += core::FormatFloat("0.##", rows->FieldByName("ZKol").AsFloat()) + "/" +
                    core::FormatFloat("0.##", rows->FieldByName("DKol").AsFloat());
            out.push_back(line);
        }
        return out;
    }
    // Drops the pages of an earlier print, then queues the catch for the next preview. One call
    // serves one print.
    void CatchPreview() {
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

// Order 44: ordered 10, delivered 6 by invoice 1500, 4 outstanding worth 12.00; the 2011 lines
// of another customer's order 44 are not mixed in.
TEST_P(ReceivedOrders, OrderLinesWithWhatIsLeftToDeliver) {
    CatchPreview();
    ASSERT_TRUE(BuildReceivedOrders(March(1)));
    EXPECT_EQ(Printed("ndoc"), (Texts{"44", "45"}));
    EXPECT_EQ(Printed("DocDate"), (Texts{"05.03.2012", "10.03.2012"}));
    EXPECT_EQ(Printed("KlCap"), (Texts{"Бета ООД", "Алфа ЕООД"}));
    // Within order 45 "E" comes before "EX1" although it was inserted after it, so the lines are
    // sorted by article and not left in the order of entry.
    EXPECT_EQ(Printed("ST"), (Texts{"E", "E", "EX1"}));
    EXPECT_EQ(Printed("ZKol"), (Texts{"10.000", "2.000", "5.000"}));
    EXPECT_EQ(Printed("Dkol"), (Texts{"6.000", "0.000", "5.000"}));
    // A line without an invoice prints a single space, not an empty text.
    EXPECT_EQ(Printed("PoFakt"), (Texts{"1500", " ", "1501"}));
    // Ordered less delivered: 10 - 6 = 4, 2 - 0 = 2 and 5 - 5 = 0. A line delivered in full is
    // still listed in this variant unless OnlyOpen is set.
    EXPECT_EQ(Printed("Ost"), (Texts{"4.000", "2.000", "0.000"}));
    // The price is that of the outstanding part: (30 - 18) / (10 - 6) = 3.00 and 8 / 2 = 4.00.
    // "EX1" was ordered at 50 / 5 = 10.00 but has nothing left, so it prints 0.00 and no division
    // by zero takes place.
    EXPECT_EQ(Printed("Price"), (Texts{"3.00", "4.00", "0.00"}));
    EXPECT_EQ(Printed("Suma"), (Texts{"12.00", "8.00", "0.00"}));
    // One total per order: 12.00 for order 44 and 8.00 + 0.00 for order 45, which add up to the
    // 20.00 below.
    EXPECT_EQ(Printed("DocSuma"), (Texts{"12.00", "8.00"}));
    EXPECT_EQ(Printed("AllSuma"), (Texts{"20.00"}));
    // The path line keeps the report's number 815 after the menu position, while the Title further
    // down is the same text with the number cut off.
    EXPECT_EQ(Printed("PathL"), (Texts{"(3-313).815. Получени заявки за доставка на стоки"}));
    EXPECT_EQ(Printed("Period"), (Texts{"01.03.2012 - 31.03.2012"}));
    EXPECT_EQ(Printed("Title"), (Texts{"Получени заявки за доставка на стоки"}));
}

TEST_P(ReceivedOrders, VariantsAndFilters) {
    // Each case changes its own fresh copy of the March parameters, so no filter leaks from one
    // case into the next.
    const auto with = [this](int variant, auto change) {
        ReceivedOrdersParams p = March(variant);
        change(p);
        return p;
    };
    const auto none = [](ReceivedOrdersParams&) {};
    // Material is first taken as an exact code: "E" finds the article E and not EX1, though EX1
    // begins with it. "EX" is no article's code and so works as a prefix. By article, the two open
    // lines of E merge into 10 + 2 = 12 ordered and 6 + 0 = 6 delivered, and the supplier 90 comes
    // from E's E6 in ExtendMat.
    const struct {
        const char* what;
        ReceivedOrdersParams p;
        Texts rows;
    } cases[] = {
        {"by order, open only",
         with(1, [](auto& p) { p.OnlyOpen = true; }),
         {"15 44 G1 S1 E 10/6", "16 45 G2 S1 E 2/0"}},
        {"by order, one customer",
         with(1, [](auto& p) { p.Customer = "16"; }),
         {"16 45 G2 S1 E 2/0", "16 45 G2 S2 EX1 5/5"}},
        {"by order, one group", with(1, [](auto& p) { p.Group = "G1"; }), {"15 44 G1 S1 E 10/6"}},
        {"an article's code",
         with(1, [](auto& p) { p.Material = "E"; }),
         {"15 44 G1 S1 E 10/6", "16 45 G2 S1 E 2/0"}},
        {"a prefix", with(1, [](auto& p) { p.Material = "EX"; }), {"16 45 G2 S2 EX1 5/5"}},
        {"a wildcard taken literally", with(1, [](auto& p) { p.Material = "E%"; }), {}},
        {"a code that is SQL", with(1, [](auto& p) { p.Customer = "15' OR '1'='1"; }), {}},
        {"by customer", with(2, none), {"15 E 10/6", "16 E 2/0", "16 EX1 5/5"}},
        {"by customer ignores the group",
         with(2, [](auto& p) { p.Group = "G1"; }),
         {"15 E 10/6", "16 E 2/0", "16 EX1 5/5"}},
        {"by article: open lines only", with(3, none), {"E 12/6"}},
        {"by supplier", with(3, [](auto& p) { p.SubVariant = 2; }), {"90 E 12/6"}},
        {"by warehouse S2",
         with(3,
              [](auto& p) {
                  // S2 holds just the "EX1" line, delivered in full, and variant 3 reads open
                  // lines only, so nothing is left.
                  p.SubVariant = 3;
                  p.Warehouse = "S2";
              }),
         {}},
        {"by group", with(4, none), {"G1 S1 E 10/6", "G2 S1 E 2/0", "G2 S2 EX1 5/5"}},
        {"by group G2 in S1",
         with(4,
              [](auto& p) {
                  // G2 has "E" in S1 and "EX1" in S2. Both filters apply together, so the line in
                  // S2 drops out.
                  p.Group = "G2";
                  p.Warehouse = "S1";
              }),
         {"G2 S1 E 2/0"}},
    };
    // Every case is compared even after a failure, and c.what names the one that differs.
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.p), c.rows) << c.what;
}

// 816's layout: the firm's word for a group over each group, the warehouses with their sums;
// "Обобщена" prints no lines.
TEST_P(ReceivedOrders, ByCustomerGroupWithItsCaption) {
    // This setting supplies the word printed over each group, expected below as CustCap once for
    // G1 and once for G2.
    common::SetNastr(1, 703, 789, 928, "Район");
    ReceivedOrdersParams p = March(4);
    p.Detailed = false;
    CatchPreview();
    ASSERT_TRUE(BuildReceivedOrders(p));
    EXPECT_EQ(Printed("CustCap"), (Texts{"Район", "Район"}));
    EXPECT_EQ(Printed("CustNum"), (Texts{"G1", "G2"}));
    EXPECT_EQ(Printed("KlCap"), (Texts{"Търговци", "Заводи"}));
    // Warehouses are nested in the groups, so S1 prints under both, each time with that group's
    // own outstanding quantity: 4 for G1 and 2 for G2. S2 stays listed with 0.000.
    EXPECT_EQ(Printed("SklText"), (Texts{"S1 - Централен", "S1 - Централен", "S2 - Цех"}));
    EXPECT_EQ(Printed("SklOst"), (Texts{"4.000", "2.000", "0.000"}));
    EXPECT_EQ(Printed("ST"), Texts{});
    EXPECT_EQ(Printed("AllSuma"), (Texts{"20.00"}));

    ReceivedOrdersParams april = March(1);
    // Both ends are 1 May 2012, after the last order of 2 April, so the period is empty.
    april.From = april.To = core::EncodeDate(2012, 5, 1);
    // The message is modal, so its answer has to be queued before the build that shows it. The
    // build then returns false and opens no preview.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildReceivedOrders(april));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().back().Text, "Няма  данни");
    EXPECT_EQ(driver_.Messages().back().Caption, "PELVA '98");
}

// 816: the period, an unknown group asked again, all groups, warehouse S1, "по фактура",
// "Подробна", and the build as variant 4.
TEST_P(ReceivedOrders, StepsOf816) {
    // Several dialogs are confirmed with the same button name, so this one handler closes all of
    // them, and serves alone where a step keeps its defaults.
    const auto ok = driver_.PressButton("BitBtn1");
    Texts atConfirm;
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    });
    // G9 is not in Cust_grup. The step refuses it and opens the same dialog again, which is why a
    // second TUniBoxForm handler follows; the blank entry there means all groups.
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "G9");
        ok(f);
    });
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "");
        ok(f);
    });
    driver_.OnModal("TSkladForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "S1");
        ok(f);
    });
    // Two different steps use TWidDnevnikForm, told apart only by their order in the queue: this
    // one picks the second choice, the next keeps its default.
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("RedRG"), 1);
        ok(f);
    });
    driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        // The summary lines are read while the confirming dialog is open, since the info window is
        // gone once the report ends.
        reporting::infotest::AddReportInfoLines(atConfirm);
        ok(f);
    });
    CatchPreview();
    ReportReceivedOrders("816. Получени заявки по групи контрагенти", 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The refusal is looked for among all the messages, so it does not matter what was said after
    // it.
    bool told = false;
    for (const auto& m : driver_.Messages())
        told = told || m.Text == "Няма такава група контрагенти!";
    EXPECT_TRUE(told);
    EXPECT_EQ(atConfirm, (Texts{"от дата:=01.03.2012", "до дата:=31.03.2012",
                                "Група контрагенти:=Всички групи", "За склад:=S1"}));
    EXPECT_EQ(Printed("CustNum"), (Texts{"G1", "G2"}));
    // Warehouse S1 leaves the "E" lines of orders 44 and 45: one invoiced by 1500, the other with
    // no invoice. Invoice 1501 belongs to the line in S2 and must be absent.
    EXPECT_EQ(Printed("PoFakt"), (Texts{"1500", " "}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// 815: "на ниво стока", Back to the kind, "Подробна", every order, any customer and group,
// without warehouses, no material.
TEST_P(ReceivedOrders, StepsOf815WithBack) {
    const auto ok = driver_.PressButton("BitBtn1");
    Texts atMaterial;
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    });
    // TStojnKolForm opens three times: choice 2 here, then Back on the step it leads to, then
    // choice 0 on the first step again. The handlers have to stay in this order.
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("StKolRG"), 2);
        ok(f);
    });
    driver_.OnModal("TStojnKolForm", driver_.PressButton("BackBtn"));
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("StKolRG"), 0);
        ok(f);
    });
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("RedRG"), 1);
        ok(f);
    });
    driver_.OnModal("TNDostForm", ok);
    driver_.OnModal("TUniBoxForm", ok);
    driver_.OnModal("TWidDnevnikForm", ok);
    // The lines are taken before the material is confirmed, so they hold the earlier steps'
    // choices and nothing about the material.
    driver_.OnModal("TMaterialForm", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(atMaterial);
        ok(f);
    });
    driver_.OnModal("TFormSprCr", ok);
    CatchPreview();
    ReportReceivedOrders("815. Получени заявки за доставка на стоки", 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The kind appears once, as the second choice made. The one abandoned with Back must leave no
    // line behind, and the comparison of the whole list would show it.
    EXPECT_EQ(atMaterial,
              (Texts{"от дата:=01.03.2012", "до дата:=31.03.2012",
                     "Вид на справката:=Подробна - вкл. № заявка", "За:=всички заявки",
                     "За контрагент=всички", "Група контрагенти:=Всички групи", "Заявка=обощена"}));
    EXPECT_EQ(Printed("ndoc"), (Texts{"44", "45"}));
}

PELVA_BOTH_MODES(ReceivedOrders);

} // namespace received_orders_test
} // namespace trade
