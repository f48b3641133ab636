// The protocols printed from posted rows: the consignment protocol with and without values and
// in its two layouts, the currency protocol, the protocol of returned goods with its signature
// captions, and the documents that are not there.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/data/Database.h"
#include "printing/ProtocolPrints.h"
#include "printing/Reprints.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/RoutedPrintTest.h"

namespace printing {
namespace protocol_prints_test {

// One posted row: Kind goes to the BelR column and Values, joined into one text, to SUD. The place
// in the vector gives the row its number.
struct Record {
    int Kind;
    std::vector<std::string> Values;
};

// The separator goes between values and never before the first, so {"Доставка до обекта", "3"}
// becomes "Доставка до обекта@@3". Empty values keep their place as adjoining separators, which
// matters because the values are known by position alone. An empty vector gives an empty text.
std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? "@@" : "") + v[i];
    return s;
}

// The head of a consignment or currency protocol (27 values).
std::vector<std::string> ProtocolHead(const std::string& currency) {
    // Positions not filled below stay empty but still count: the joined head has 26 separators
    // whatever is set.
    std::vector<std::string> v(27);
    v[1] = "77";
    v[2] = "15.03.2024";
    v[3] = "30.03.2024";
    // Either a currency code such as "BGN" or an Id of Wid_Valuta such as "978"; the tests expect
    // the latter to print as EUR.
    v[4] = currency;
    v[8] = "Клиент Алфа ООД";
    v[9] = "София";
    v[10] = "ул. Роза 5";
    v[16] = "121212121";
    v[17] = "Петър Петров";
    v[21] = "100.00";
    v[22] = "20.00";
    v[23] = "120.00";
    v[25] = "1.95583";
    return v;
}

// A goods row (23 values): article, quantity 2 at 50, discount group and discount.
std::vector<std::string> GoodsRow(const std::string& article, const std::string& no,
                                  const std::string& group, const std::string& discount) {
    // The figures agree with each other, 2 at 50 making 100. Group and discount sit at 20 and 21,
    // so a caller that shortens the row to 19 values loses both.
    std::vector<std::string> v(23);
    v[1] = article;
    v[3] = "БР";
    v[4] = "БР";
    v[5] = "2";
    v[6] = "2";
    v[7] = "50";
    v[8] = "100";
    v[9] = "20";
    v[18] = no;
    v[19] = "1";
    v[20] = group;
    v[21] = discount;
    v[22] = "5";
    return v;
}

class ProtocolPrints : public layouttest::RoutedPrintTest {
protected:
    void SetUp() override {
        RoutedPrintTest::SetUp();
        InstallProtocolPrints();
        // Stands in for the preview window. Pages already prepared are taken as they are,
        // otherwise they are prepared here. Only the last report stays in preview_, so tests check
        // previews_ before they look into it.
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            preview_ = source.Prepared() ? source.Prepared() : source.Prepare();
            ++previews_;
        });
        // The expected texts depend on these masks: a quantity of 2 is looked for as "2.000" and
        // an amount of 120 as "120.00".
        common::ClientSession& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.PriceMask = "#,##0.00";
        s.Nastr_4_802_700_5 = "BGN";
        s.FirmData["f_text"] = "Пелва Фирма АД";
        // INSERT OR REPLACE overwrites a row that has the same key, so the names the tests search
        // for hold even where such a row exists already.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Стол дървен'), "
             "('M2', 'Маса кръгла')");
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('БР', 'брой', 'бр.')");
        // The two groups differ in Kod so that one document shows both outcomes for the discount
        // percentage.
        Exec("INSERT OR REPLACE INTO DBKart.GrpOtstupki (GRP, Text, Kod) VALUES (3, 'Три', 1), "
             "(4, 'Четири', 2)");
        Exec("INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text, SText) VALUES "
             "(978, 'Евро', 'EUR')");
        // The returned goods tests put "5" in the head and expect this person's name in print, so
        // the name can only come from this row.
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES ('5', 'Склад 5', "
             "'Мария Стоева')");
    }
    // The reprint of the registered kind of the posted document.
    static bool Reprint(int ned, int godina, int mesec, std::int64_t sar1, std::int64_t sar2,
                        core::DateTime date = core::DateTime()) {
        // Goes through the kind registered for Ned, not straight to a print function, so it also
        // tests the registration. Consignments are asked for by date with year and month 0,
        // returned goods by year and month with the date left at its default.
        documents::PostedDocument doc;
        doc.Ned = ned;
        doc.Godina = godina;
        doc.Mesec = mesec;
        doc.Sar1 = sar1;
        doc.Sar2 = sar2;
        doc.Date = date;
        return documents::ReprintPostedDocument(doc);
    }

    // A posted document of the daily array dated 15.03.2024.
    void Post(int ned, std::int64_t sar1, std::int64_t sar2, const std::vector<Record>& records) {
        // Year and month are fixed at 2024 and 3, so a test must ask for that period. A test that
        // posts twice under one Ned has to vary sar1 or sar2 to keep the documents apart.
        auto db = Server().OpenFirm();
        db->Db().Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, "
                         "DataSch, SPOT) VALUES (2024, 3, ?, ?, ?, '77', '2024-03-15', 1)",
                         {ned, sar1, sar2});
        // Rows are numbered from 1 in the order given, the head included: with one head and one
        // goods row, the goods row is number 2.
        int n = 0;
        for (const Record& r : records)
            db->Db().Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, "
                             "BelR, SUD) VALUES (2024, 3, ?, ?, ?, ?, ?, ?)",
                             {ned, sar1, sar2, ++n, r.Kind, Join(r.Values)});
    }
    // Two goods rows with different discount groups, then a row of kind 24 that carries only a
    // text and a second value, no article.
    void PostConsignment(const std::string& currency = "BGN") {
        Post(9716, 12, 345,
             {{96, ProtocolHead(currency)},
              {97, GoodsRow("M1", "1", "3", "7")},
              {97, GoodsRow("M2", "2", "4", "8")},
              {24, {"Доставка до обекта", "3"}}});
    }
    static core::DateTime March15() { return core::EncodeDate(2024, 3, 15); }

    static bool Has(const std::string& text, const std::string& what) {
        return text.find(what) != std::string::npos;
    }
};

TEST_P(ProtocolPrints, ConsignmentWithValuesInTheSingleRowLayout) {
    // The value "2" selects the single row layout. Tests that leave this setting out get the chain
    // layout.
    Setting(1, 703, 789, 555, "2");
    PostConsignment();
    ASSERT_TRUE(PrintConsignmentProtocol(12, 345, March15()));
    ASSERT_EQ(previews_, 1);
    // The third, empty Id belongs to the text row of kind 24. The same row adds no item to OtsPrc,
    // hence two values there against three here.
    EXPECT_EQ(Texts(*preview_, 0, "Id"), (std::vector<std::string>{"M1", "M2", ""}));
    // Group 3 has Kod 1: no discount percentage; group 4 prints it.
    EXPECT_EQ(Texts(*preview_, 0, "OtsPrc"), (std::vector<std::string>{"", "8"}));
    const std::string pdf = Pdf("consignment_values");
    // Some texts are made up by the print: number "77" is filled with zeros to ten digits, town
    // and street are joined by a comma, and "12-345" is the pair of archive numbers.
    for (const char* t : {"ПРОТОКОЛ ЗА КОНСИГНАЦИЯ", "0000000077", "Клиент Алфа ООД",
                          "София, ул. Роза 5", "Стол дървен", "Маса кръгла", "Доставка до обекта",
                          "120.00", "С думи ВСИЧКО:", "12-345", "Пелва Фирма АД"})
        EXPECT_TRUE(Has(pdf, t)) << t << "\n" << pdf;
    KeepPng(*preview_, "consignment_values");
}

TEST_P(ProtocolPrints, ConsignmentHeadTakesTheRecipientsAddressPassAndPersonalNumber) {
    std::vector<std::string> head = ProtocolHead("BGN");
    head[18] = "гр. Русе, ул. Липа 3";
    head[19] = "Л.К. 123456789";
    head[20] = "8001011234";
    Post(9716, 12, 345, {{96, head}, {97, GoodsRow("M1", "1", "3", "7")}});
    std::vector<std::string> printed;
    // Replaces the factory of SetUp, so previews_ and preview_ stay untouched in this test. The
    // temporary table is read from inside the factory, while the print is still running and its
    // head row is there.
    report::SetPreviewWindowFactory([&](ui::Component&, report::PageSource&) {
        data::Statement st = common::WorkSession().Db().Prepare(
            "SELECT Poluchil, PoluchilAddr, PoluchilPass, PoluchilEGN FROM temp.RPrintProtHead");
        // A failed ASSERT leaves only the lambda, not the test. The comparison after the print
        // still fails then, because printed stays empty.
        ASSERT_TRUE(st.Step());
        for (int i = 0; i < 4; ++i)
            printed.push_back(st.ColumnText(i));
    });
    ASSERT_TRUE(PrintConsignmentProtocol(12, 345, March15()));
    EXPECT_EQ(printed, (std::vector<std::string>{"Петър Петров", "гр. Русе, ул. Липа 3",
                                                 "Л.К. 123456789", "8001011234"}));
}

TEST_P(ProtocolPrints, ConsignmentWithoutValuesPrintsQuantitiesOnly) {
    Setting(1, 703, 789, 555, "2");
    // This setting takes the values off the consignment. The posted rows are the same as in the
    // test with values, so a missing amount is due to the setting alone.
    Setting(1, 971, 9716, 7, "1");
    PostConsignment();
    ASSERT_TRUE(PrintConsignmentProtocol(12, 345, March15()));
    const std::string pdf = Pdf("consignment_no_values");
    EXPECT_TRUE(Has(pdf, "Стол дървен")) << pdf;
    EXPECT_TRUE(Has(pdf, "2.000")) << pdf;
    // Unit price, row amount, total and the amount in words must all be gone, while the quantity
    // "2.000" above stays.
    for (const char* t : {"50.00", "100.00", "120.00", "С думи", "8.00"})
        EXPECT_FALSE(Has(pdf, t)) << t << "\n" << pdf;
}

TEST_P(ProtocolPrints, ConsignmentInTheChainLayoutNamesTheCurrency) {
    // No layout setting is made here, which leads to the chain layout. The Id 978 has to be looked
    // up to give "(в EUR)".
    PostConsignment("978");
    ASSERT_TRUE(PrintConsignmentProtocol(12, 345, March15()));
    ASSERT_EQ(previews_, 1);
    EXPECT_NE(preview_->FindItems(0, "Kol2").size(), 0u); // TPrintOtsFakt's own column
    const std::string pdf = Pdf("consignment_chain");
    EXPECT_TRUE(Has(pdf, "(в EUR)")) << pdf;
    EXPECT_TRUE(Has(pdf, "Маса кръгла")) << pdf;
}

TEST_P(ProtocolPrints, AMissingConsignmentShowsNoDataAndNoForm) {
    Setting(1, 703, 789, 555, "2");
    // The answer must be registered before the call, since the message is modal and is shown while
    // the print function runs.
    driver_.OnModal("*", driver_.PressButton("OK"));
    EXPECT_FALSE(PrintConsignmentProtocol(12, 999, March15()));
    EXPECT_EQ(previews_, 0);
    // The text has two spaces between the words and is compared as it stands.
    EXPECT_EQ(TimesSaid("Няма  данни"), 1);
}

TEST_P(ProtocolPrints, AnAmountThatIsNoNumberPrintsEmptyWithOneWarning) {
    Setting(1, 703, 789, 555, "2");
    // Both the discount and, on the next line, the unit price are unreadable, yet a single message
    // is expected for the row.
    auto bad = GoodsRow("M1", "1", "0", "abc");
    bad[7] = "abc";
    Post(9716, 12, 346, {{96, ProtocolHead("BGN")}, {97, bad}});
    driver_.OnModal("*", driver_.PressButton("OK"));
    ASSERT_TRUE(PrintConsignmentProtocol(12, 346, March15()));
    EXPECT_EQ(Texts(*preview_, 0, "edcena"), std::vector<std::string>{""});
    ASSERT_EQ(driver_.Messages().size(), 1u);
    // The warning names the posted row: the head is row 1, the bad goods row is row 2.
    EXPECT_TRUE(Has(driver_.Messages()[0].Text, "ред 2")) << driver_.Messages()[0].Text;
    EXPECT_FALSE(Has(Pdf("consignment_bad"), "999999999"));
}

TEST_P(ProtocolPrints, CurrencyProtocolInBothLayouts) {
    std::vector<std::string> goods = GoodsRow("M1", "1", "0", "0");
    // Cuts the row to positions 0 to 18, so discount group and discount are not just zero but
    // absent.
    goods.resize(19);
    Post(9711, 20, 1, {{96, ProtocolHead("978")}, {97, goods}});
    // One posted document is printed twice, with only the setting changed. The counter is reset
    // for each pass, and the variant in the PDF name keeps the two results apart.
    for (const char* variant : {"1", "0"}) {
        SCOPED_TRACE(variant);
        common::SetNastrLocalTable(1, 971, 9711, 555, variant);
        previews_ = 0;
        ASSERT_TRUE(PrintCurrencyProtocol(2024, 3, 20, 1));
        ASSERT_EQ(previews_, 1);
        const std::string pdf = Pdf(std::string("currency_") + variant);
        for (const char* t : {"ПРОТОКОЛ ЗА КОНСИГНАЦИЯ", "(в EUR)", "Стол дървен", "120.00"})
            EXPECT_TRUE(Has(pdf, t)) << t << "\n" << pdf;
    }
    // Clears the setting before the last call, which asks for sar2 = 2, a document that was not
    // posted: the result is false and no preview opens.
    common::SetNastrLocalTable(1, 971, 9711, 555, "");
    previews_ = 0;
    EXPECT_FALSE(PrintCurrencyProtocol(2024, 3, 20, 2));
    EXPECT_EQ(previews_, 0);
}

// The returned goods: rows with and without a protocol number (line 21).
TEST_P(ProtocolPrints, ReturnedGoodsSwapTheSignatureCaptionsByType) {
    struct Case {
        int ned, head, row;
        const char* izpaln;
        const char* poluch;
    };
    // The two document types run opposite ways, so the captions for issuer and recipient change
    // places while the rest of the form is checked alike.
    const Case cases[] = {{9719, 97191, 97192, "ПРЕДАЛ", "ПОЛУЧИЛ"},
                          {9755, 97551, 97552, "ПОЛУЧИЛ", "ПРЕДАЛ"}};
    std::int64_t sar2 = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ned);
        std::vector<std::string> head(14);
        head[1] = "5";
        head[2] = "16.03.2024";
        head[3] = "5";
        head[5] = "Клиент Бета";
        // 22 values reach position 21, where the protocol number stands; 13 values end at position
        // 12. The short row therefore tests a position that does not exist, not merely an empty
        // one.
        std::vector<std::string> withProt(22), withoutProt(13);
        for (auto* r : {&withProt, &withoutProt}) {
            (*r)[0] = "M1";
            (*r)[1] = "БР";
            (*r)[3] = "3";
            (*r)[6] = "30";
            (*r)[11] = "BGN";
            (*r)[12] = "10";
        }
        withProt[21] = "ПР-555";
        Post(c.ned, 30, sar2, {{c.head, head}, {c.row, withProt}, {c.row, withoutProt}});
        previews_ = 0;
        // The result is not looked at here; the preview count below shows whether the print took
        // place.
        Reprint(c.ned, 2024, 3, 30, sar2);
        ++sar2;
        ASSERT_EQ(previews_, 1);
        EXPECT_EQ(Texts(*preview_, 0, "IzpalnQRL"), std::vector<std::string>{c.izpaln});
        EXPECT_EQ(Texts(*preview_, 0, "PoluchQRL"), std::vector<std::string>{c.poluch});
        EXPECT_EQ(Texts(*preview_, 0, "protocol"), (std::vector<std::string>{"ПР-555", ""}));
        const std::string pdf = Pdf("returned_" + std::to_string(c.ned));
        // "60.00" is the sum of the two rows at 30 each, so it also shows that the short row was
        // counted.
        for (const char* t : {"ПРОТОКОЛ ЗА ВЪРНАТИ СТОКИ", "0000000005", "Клиент Бета",
                              "Мария Стоева", "60.00", "С думи ВСИЧКО:", "Стол дървен"})
            EXPECT_TRUE(Has(pdf, t)) << t << "\n" << pdf;
    }
}

TEST_P(ProtocolPrints, AMissingReturnedGoodsProtocolSaysSoAndOpensNoForm) {
    driver_.OnModal("*", driver_.PressButton("OK"));
    // Called directly, with sar2 = 99 that no document has. The message differs from the one for a
    // missing consignment.
    PrintReturnedGoodsProtocol(2024, 3, 30, 99, 9719);
    EXPECT_EQ(previews_, 0);
    EXPECT_EQ(TimesSaid("Не съществува документ, извикан за отпечатване."), 1);
}

TEST_P(ProtocolPrints, TheConsignmentHookPrints) {
    Setting(1, 703, 789, 555, "2");
    PostConsignment();
    // Year and month are 0, so the document has to be found by its date and archive numbers.
    EXPECT_TRUE(Reprint(9716, 0, 0, 12, 345, March15()));
    EXPECT_EQ(previews_, 1);
}

// The reprint of a consignment return by its number prints the posted protocol.
TEST_P(ProtocolPrints, TheReturnReprintPrintsThroughTheHook) {
    // The register leads from number K7 to year, month and archive numbers. These four must match
    // the document posted below, or the reprint finds nothing.
    Exec("INSERT INTO DBSys.ConsiProtBAck VALUES ('K7', 2024, 3, 40, 1);");
    std::vector<std::string> head(14), row(13);
    head[1] = "7";
    head[3] = "5";
    row[0] = "M2";
    row[3] = "1";
    row[6] = "15";
    Post(9755, 40, 1, {{97551, head}, {97552, row}});
    // The steps of the report are replaced by silent ones: nothing is shown, the creation is
    // confirmed, and the number comes back through the reference parameter as if typed.
    common::ReportStepHooks steps;
    steps.ReportInfoOpen = [](const std::string&) {};
    steps.ReportInfoClose = [] {};
    steps.ReportInfoAdd = [](const std::string&, const std::string&) {};
    steps.ReportInfoRemoveRows = [](int) {};
    steps.ConfirmReportCreation = [] { return true; };
    steps.AskDocumentNumber = [](const std::string&, const std::string&, std::string& number,
                                 bool) {
        number = "K7";
        return true;
    };
    common::SetReportStepHooks(steps);
    ReprintConsignmentReturnByNumber("505");
    // The hooks outlive the test, so they are emptied before the first ASSERT that could leave it
    // early.
    common::SetReportStepHooks({});
    ASSERT_EQ(previews_, 1);
    const std::string pdf = Pdf("returned_reprint");
    EXPECT_TRUE(Has(pdf, "Маса кръгла")) << pdf;
    // The caption of type 9755 shows that the number led to the right kind of document.
    EXPECT_EQ(Texts(*preview_, 0, "IzpalnQRL"), std::vector<std::string>{"ПОЛУЧИЛ"});
}

PELVA_BOTH_MODES(ProtocolPrints);

} // namespace protocol_prints_test
} // namespace printing
