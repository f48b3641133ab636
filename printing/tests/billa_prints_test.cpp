// The Billa invoice and goods receipt from posted records: the date rule of 2007, the number
// padding, the article rows with the chain's ids and units renumbered in the order of Billa's
// ids, the expiry dates, Billa's head office, the missing documents, the router and the reprint.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "printing/BillaPrints.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/ReprintsByNumber.h"
#include "printing/TFmPrnForMetroFk.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace billa_prints_test {

using Items = std::vector<std::string>;

// Joins the values into the "@@"-separated text stored in a record's SUD column. Empty values
// still get their separator, so {"a", "", "b"} becomes "a@@@@b" and every later value keeps its
// position.
std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? "@@" : "") + v[i];
    return s;
}

// The invoice head (42 values) of a document dated `date`, number 123, customer `customer`.
std::vector<std::string> Head(const std::string& date, const std::string& customer = "555") {
    // The positions are the record's format, and values not set here stay empty. The tests trace
    // several of them into the print: 3 is the number, 16 the customer, 25 the VAT number, 28 the
    // bank line and 35 the branch. The date stands at both 0 and 4.
    std::vector<std::string> v(42);
    v[0] = date;
    v[2] = "1";
    v[3] = "123";
    v[4] = date;
    v[5] = "1";
    v[16] = customer;
    v[17] = "Била Клиент ЕООД";
    v[18] = "Пловдив";
    v[19] = "ул. Марица 3";
    v[20] = "032111222";
    v[23] = "Мария Колева";
    v[25] = "BG111222333";
    v[26] = "111222333";
    v[27] = "Банка ДСК";
    v[28] = "STSABGSF BG00STSA93000012345678";
    v[29] = "Петър Петров";
    v[30] = "100";
    v[31] = "20";
    v[32] = "120";
    v[33] = "15.01.2007";
    v[35] = "F-17";
    v[36] = "Тракия 5";
    v[37] = "4000";
    v[41] = "1";
    return v;
}

// A goods row (26 values): article, unit, quantity, price, amount and row number.
std::vector<std::string> GoodsRow(const std::string& article, const std::string& qty,
                                  const std::string& no) {
    // Price 2.5 and amount 60 are fixed, so they agree with each other just for a quantity of 24.
    // The tests compare quantities and prices per row, not row amounts. The row number goes into
    // the last position, which also fixes the length at 26.
    std::vector<std::string> v(26);
    v[1] = article;
    v[3] = "БР";
    v[5] = qty;
    v[7] = "2.5";
    v[8] = "60";
    v[25] = no;
    return v;
}

// Fixture that posts records into the test database, answers the order data dialog and collects
// each preview's pages in pages_, in the order the previews open. Tests therefore address a print
// by its index: 0 is the first since the list was last cleared.
class BillaPrints : public layouttest::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // Stands in for the preview window. Pages the source has already prepared are taken as
        // they are; otherwise they are prepared here, so a test always gets a page set to inspect.
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            pages_.push_back(source.Prepared() ? source.Prepared() : source.Prepare());
        });
        common::ClientSession& s = common::CurrentSession();
        // The three masks have 2, 3 and 4 decimals on purpose: an expected text such as "2.5000"
        // or "12.000" then also shows which mask the layout applied.
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.PriceMask = "#,##0.0000";
        s.Nastr_4_802_700_5 = "BGN";
        s.FirmData["f_text"] = "Пелва Фирма АД";
        s.FirmData["faddr_text"] = "бул. Витоша 1";
        s.FirmData["city"] = "София";
        s.FirmData["f_tel"] = "029999999";
        s.FirmData["f_dn"] = "BG999888777";
        s.FirmData["f_bulstat"] = "999888777";
        s.FirmData["vetnom"] = "ВЕТ-42";
        // The extended ids run against the article order (A1 is 300, A2 is 100, A3 is 200), so
        // sorting by them visibly moves rows. From pieces the factor is 0.5 to a case and 0 to a
        // packet, which covers both the normal and the zero conversion. The tbBilla rows hold the
        // order data: Ids 1 and 2 print as the receipt's number and date, Ids 3 and 4 as the order
        // number "4500/01".
        Exec(
            "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Plus2, GodnostTP, Partida,"
            " ProdGodnost, FixGodnost) VALUES"
            " ('A1', 'Сирене бяло', 'КШ', 1, '010524', 10, ''),"
            " ('A2', 'Кашкавал', 'КШ', 2, '', 0, '02.2024'),"
            " ('A3', 'Масло', 'ПК', 2, '', 0, '02.2023');"
            "INSERT INTO DBKart.ExtendMat (ID, E1, E2, Cntr) VALUES"
            " ('A1', '300', '3800000000011', 'България'), ('A2', '100', '3800000000022', 'Гърция'),"
            " ('A3', '200', '3800000000033', 'Полша');"
            "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES"
            " ('БР', 'брой', 'бр.'), ('КШ', 'кашон', 'кш.'), ('ПК', 'пакет', 'пк.');"
            "INSERT INTO DBKart.Mrka_metro (\"From\", \"To\", K) VALUES ('БР', 'КШ', 0.5),"
            " ('БР', 'ПК', 0);"
            "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Данъчна фактура');"
            "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text) VALUES ('1', 'В брой');"
            "UPDATE DBKart.tbBilla SET Zip = CASE Id WHEN '1' THEN 'СР-9' WHEN '2' THEN"
            " '03.01.2007' WHEN '3' THEN '4500' WHEN '4' THEN '01' WHEN '5' THEN '05.01.2007'"
            " ELSE 'B-77' END;");
    }
    // Settings and step hooks are set through free functions in common, not in the fixture, so
    // they are put back here before the base class tears down. A setting that is missing from
    // settings_ is not reset.
    void TearDown() override {
        for (const auto& k : settings_)
            common::SetNastr(k[0], k[1], k[2], k[3], "");
        common::SetReportStepHooks({});
        LayoutTest::TearDown();
    }
    // Switches a setting on and records it for TearDown. A setting that needs a value other than
    // "True" has to be set with SetNastr and added to settings_ by hand, as the batch code test
    // does with 445.
    void Setting(int a, int b, int c, int d) {
        common::SetNastr(a, b, c, d, "True");
        settings_.push_back({a, b, c, d});
    }
    // A posted document of the daily array dated `date` ("yyyy-mm-dd").
    void Post(int ned, std::int64_t sar1, std::int64_t sar2, const std::string& date,
              const std::vector<std::pair<int, std::vector<std::string>>>& records) {
        auto db = Server().OpenFirm();
        // Year and month are cut from the ISO date by position and become part of the key of both
        // tables, so "2024-02-12" gives 2024 and 2. A print has to be asked for with a date that
        // leads to the same period.
        const int year = std::stoi(date.substr(0, 4));
        const int month = std::stoi(date.substr(5, 2));
        // The header's NDoc is '123' for each document, whatever number the head record carries.
        // Documents are told apart by type, period and the pair sar1, sar2, so a test that posts
        // several varies sar1.
        db->Db().Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, "
                         "DataSch, SPOT) VALUES (?, ?, ?, ?, ?, '123', ?, 1)",
                         {year, month, ned, sar1, sar2, date});
        int n = 0;
        // SARN counts the records from 1 in the order given, which keeps the head first and the
        // rows in entry order.
        for (const auto& [kind, values] : records)
            db->Db().Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, "
                             "BelR, SUD) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {year, month, ned, sar1, sar2, ++n, kind, Join(values)});
    }
    // The invoice rows: articles in the order 300, 100, a text row, 200.
    std::vector<std::pair<int, std::vector<std::string>>>
    InvoiceRecords(const std::string& date, const std::string& cust = "555") {
        // Record kind 20 is the head, 22 a goods row and 24 a text row, which has just two values:
        // the text and its row number. Kind 23, a service row, appears in the batch code test.
        return {{20, Head(date, cust)},
                {22, GoodsRow("A1", "24", "1")},
                {22, GoodsRow("A2", "10", "2")},
                {24, {"Благодарим ви!", "3"}},
                {22, GoodsRow("A3", "6", "4")}};
    }
    // Registers the button to press when the order data dialog opens. The dialog is modal and runs
    // inside the print call, so this has to come before that call.
    void AnswerOrderData(const char* button = "OKBtn") {
        driver_.OnModal("FmPrnForMetroFk", driver_.PressButton(button));
    }
    // The caption of the only item named `name` of page 0 of the preview.
    std::string Item(std::size_t preview, const std::string& name) {
        // When the name occurs zero times or more than once, the result is a text such as "<0
        // items>". The comparison then fails and shows the count, instead of quietly checking the
        // first match.
        const auto items = Texts(*pages_.at(preview), 0, name);
        return items.size() == 1 ? items[0] : "<" + std::to_string(items.size()) + " items>";
    }
    // Returns the text of the first PDF page, or an empty string when there are no pages, so the
    // searches that follow fail instead of indexing an empty list.
    std::string Pdf(std::size_t preview, const std::string& name) {
        const auto pages = PdfPages(*pages_.at(preview), name);
        return pages.empty() ? std::string() : pages[0];
    }

    std::vector<std::shared_ptr<report::PreparedPages>> pages_;
    std::vector<std::array<int, 4>> settings_;
};

// Prints the same invoice dated on the last day of 2006 and the first of 2007, the two sides of
// the boundary. The number, order data and bank line must be alike on both; the VAT caption, the
// document name and the tax date item must differ.
TEST_P(BillaPrints, TheDateRuleOf2007ChoosesCaptionsKindNameAndTaxDate) {
    struct Case {
        const char* Stored;
        const char* Date;
        const char* DanN;
        const char* DostDanN;
        const char* Kind;
        bool TaxDate;
    };
    std::int64_t sar = 10;
    // Stored is the ISO form used for the key and the print call, Date the form written into the
    // head. Clearing pages_ on each pass keeps the current print at index 0, and after the loop
    // the 2007 print is still there for the PNG and PDF checks.
    for (const Case& c : {Case{"2006-12-31", "31.12.2006", "Номер от НДР BG111222333",
                               "Номер от НДР BG999888777", "ДАНЪЧНА ФАКТУРА", false},
                          Case{"2007-01-01", "01.01.2007", "ДДС(VAT)№ BG111222333",
                               "ДДС(VAT)№ BG999888777", "Ф А К Т У Р А", true}}) {
        pages_.clear();
        Post(799, sar, 1, c.Stored, InvoiceRecords(c.Date));
        AnswerOrderData();
        PrintBillaSalesInvoice(sar, 1, true, *core::FromIso(c.Stored));
        ++sar;
        ASSERT_EQ(pages_.size(), 1u) << c.Date;
        EXPECT_EQ(Item(0, "BillaDanN"), c.DanN);
        EXPECT_EQ(Item(0, "DostDanN"), c.DostDanN);
        EXPECT_EQ(Item(0, "WidDocL"), c.Kind);
        // The item is counted rather than read, because before 2007 it must be absent from the
        // page altogether, not just empty.
        EXPECT_EQ(Texts(*pages_[0], 0, "DataDanS").size(), c.TaxDate ? 1u : 0u);
        EXPECT_EQ(Item(0, "NDoc"), "Номер: 0000000123");
        EXPECT_EQ(Item(0, "Info"), "ОРИГИНАЛ");
        EXPECT_EQ(Item(0, "NomerSR"), "Номер стокова разписка: СР-9/ Дата: 03.01.2007");
        EXPECT_EQ(Item(0, "PorachkaL"), "ПОРЪЧКА ОТ БИЛЛА No.: 4500/01");
        EXPECT_EQ(Item(0, "BKodSmetkaL"), "BIC / IBAN : STSABGSF BG00STSA93000012345678");
    }
    KeepPng(*pages_[0], "billa_invoice_print");
    const std::string pdf = Pdf(0, "billa_2007");
    for (const char* text :
         {"Дата на данъчното събитие: 03.01.2007", "Номер: 0000000123", "Била Клиент ЕООД",
          "Пелва Фирма АД", "Стойност на фактурата словом:", "В брой"})
        EXPECT_NE(pdf.find(text), std::string::npos) << text;
}

TEST_P(BillaPrints, InvoiceRowsAreRenumberedInTheOrderOfBillaIdsWithTextRowsLast) {
    // Entered as 300, 100, text, 200, the rows must print as 100, 200, 300, text. The text row
    // carries the id 99999999, which puts it last, and the numbers run 1 to 4 over the new order
    // instead of keeping the entered 1, 2, 4, 3 that the sorted rows had.
    Post(799, 20, 2, "2007-01-01", InvoiceRecords("01.01.2007"));
    AnswerOrderData();
    PrintBillaSalesInvoice(20, 2, false, core::EncodeDate(2007, 1, 1));
    ASSERT_EQ(pages_.size(), 1u);
    const auto& p = *pages_[0];
    EXPECT_EQ(Texts(p, 0, "Billa_Id"), (Items{"100", "200", "300", "99999999"}));
    EXPECT_EQ(Texts(p, 0, "Nomer"), (Items{"1", "2", "3", "4"}));
    EXPECT_EQ(Texts(p, 0, "Text"), (Items{"Кашкавал", "Масло", "Сирене бяло", "Благодарим ви!"}));
    // 24 pieces at 0.5 a case: 12 cases of 2; a factor 0 gives no dispatch quantity at all.
    EXPECT_EQ(Texts(p, 0, "DE"), (Items{"5.000", "0.000", "12.000", ""}));
    // Pieces per case are the quantity divided by the cases: A2 has 10 pieces at 0.5, so 5 cases
    // of 2. For A3 the cases are 0 and the result must be 0 as well, not a division by zero. The
    // text row leaves the column blank.
    EXPECT_EQ(Texts(p, 0, "PE_DE"), (Items{"2.000", "0.000", "2.000", ""}));
    EXPECT_EQ(Texts(p, 0, "EdCena"), (Items{"2.5000", "2.5000", "2.5000", ""}));
    // The unit prints under its short name from TextS_Text, "бр.", not as the code "БР" or the
    // full name "брой".
    EXPECT_EQ(Texts(p, 0, "Mrka").front(), "бр.");
    // The third argument of the print call chooses between original and copy; it is false here.
    // The archive number is made of the two keys, 20 and 2.
    EXPECT_EQ(Item(0, "Info"), "КОПИЕ");
    EXPECT_EQ(Item(0, "ArhN"), "20-2");
}

TEST_P(BillaPrints, GoodsReceiptAfterTheInvoiceShowsExpiryAndBillasHeadOffice) {
    // With this setting on, a single call gives two previews: the invoice at index 0 and the goods
    // receipt at index 1. The checks below all concern the second.
    Setting(1, 703, 799, 1);
    Setting(1, 703, 789, 4054);
    Post(799, 30, 3, "2024-03-10", InvoiceRecords("10.03.2024", "130007884"));
    AnswerOrderData();
    PrintBillaSalesInvoice(30, 3, true, core::EncodeDate(2024, 3, 10));
    ASSERT_EQ(pages_.size(), 2u);
    const auto& p = *pages_[1];
    // The receipt keeps the order by the chain's ids but leaves out the text row, so three rows
    // remain of the invoice's four.
    EXPECT_EQ(Texts(p, 0, "Billa_Id"), (Items{"100", "200", "300"}));
    // A2 and A3 have a fixed month, which becomes its last day, 29 in leap year 2024 and 28 in
    // 2023. A1 counts from its batch: 010524 is 1 May 2024, and 10 days later is 11 May. The case
    // total below is 5 + 0 + 12 = 17.
    EXPECT_EQ(Texts(p, 0, "Godnost"), (Items{"29.02.2024", "28.02.2023", "11.05.2024"}));
    EXPECT_EQ(Texts(p, 0, "SKod"), (Items{"3800000000022", "3800000000033", "3800000000011"}));
    EXPECT_EQ(Texts(p, 0, "Proizhod"), (Items{"Гърция", "Полша", "България"}));
    EXPECT_EQ(Item(1, "ObshtoDEL"), "17.000");
    // With setting 4054 and customer 130007884 the head office stands as the chain's name and
    // address, and the invoice's customer moves to the supplier's place.
    EXPECT_EQ(Item(1, "BillaName"), "БИЛЛА БЪЛГАРИЯ ЕООД");
    EXPECT_EQ(Item(1, "BillaAddr"), "УЛ.\"СОФИЙСКИ ГЕРОЙ\" №4");
    EXPECT_EQ(Item(1, "DostName"), "Била Клиент ЕООД");
    EXPECT_EQ(Item(1, "DostTel"), "тел.:");
    // Number and date come from the order data, not from the invoice posted on 10.03.2024. Padding
    // to ten counts characters, not bytes: "СР-9" is four characters, so six zeros go before it,
    // although its Cyrillic letters take two bytes each in UTF-8.
    EXPECT_EQ(Item(1, "NDoc"), "Номер: 000000СР-9");
    EXPECT_EQ(Item(1, "Data"), "Дата: 03.01.2007");
    EXPECT_EQ(Item(1, "FilialNom"), "Билла филиал No.: F-17");
    EXPECT_EQ(Item(1, "VetNom"), "ВЕТ-42");
    KeepPng(*pages_[1], "billa_receipt_print");
    const std::string pdf = Pdf(1, "billa_receipt");
    for (const char* text : {"БИЛЛА БЪЛГАРИЯ ЕООД", "29.02.2024", "Била Клиент ЕООД"})
        EXPECT_NE(pdf.find(text), std::string::npos) << text;
}

TEST_P(BillaPrints, BatchCodesTheChainUnitByTheBareCodeNamesCutAndServiceRows) {
    // 4053: the chain unit (StekMr) and Billa's id by the code without its batch; 444/445: the
    // name cut before the marker; a service row with its own unit and amounts.
    Setting(1, 703, 789, 4053);
    Setting(1, 703, 789, 444);
    // Setting 445 holds the marker text itself, so the Setting helper, which writes "True", does
    // not fit; the next line adds it to the list that TearDown clears.
    common::SetNastr(1, 703, 789, 445, " - ");
    settings_.push_back({1, 703, 789, 445});
    Exec("UPDATE DBKart.Mat SET StekMr = 'КШ' WHERE Id = 'A1';"
         "INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('A1.777', 'Сирене - партида 777'),"
         " ('A4', ' - само маркер');"
         "INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text) VALUES ('U1', 'Транспорт');");
    // A service row has its own, shorter format of 16 values: unit at 1, quantity at 3, price at 5
    // and amount at 6, where a goods row has them at 3, 5, 7 and 8.
    std::vector<std::string> service(16);
    service[0] = "U1";
    service[1] = "КШ";
    service[3] = "2";
    service[5] = "7.5";
    service[6] = "15";
    service[15] = "9";
    Post(799, 60, 6, "2007-01-01",
         {{20, Head("01.01.2007")},
          {22, GoodsRow("A1.777", "24", "1")},
          {22, GoodsRow("A4", "1", "2")},
          {23, service}});
    AnswerOrderData();
    PrintBillaSalesInvoice(60, 6, true, core::EncodeDate(2007, 1, 1));
    ASSERT_EQ(pages_.size(), 1u);
    const auto& p = *pages_[0];
    // Rows without Billa's id come first: the service row (it has none), then the article
    // without an extended card.
    EXPECT_EQ(Texts(p, 0, "Billa_Id"), (Items{"", "", "300"}));
    // A1.777 prints as A1, the code up to the dot, and through that code finds id 300 and the case
    // unit.
    EXPECT_EQ(Texts(p, 0, "Id"), (Items{"U1", "A4", "A1"}));
    // The first article name is cut before " - ", leaving "Сирене". The name of A4 starts with the
    // marker, so a cut would leave nothing, and it prints whole.
    EXPECT_EQ(Texts(p, 0, "Text"), (Items{"Транспорт", " - само маркер", "Сирене"}));
    // A4 has no chain unit, so its dispatch quantity equals its own quantity of 1. A1 converts 24
    // pieces at 0.5 into 12 cases, and the service row shows none.
    EXPECT_EQ(Texts(p, 0, "DE"), (Items{"", "1.000", "12.000"}));
    EXPECT_EQ(Texts(p, 0, "PE"), (Items{"2.000", "1.000", "24.000"}));
    // The service price appears with two decimals, "7.50", while the goods rows keep the four
    // decimals of the price mask.
    EXPECT_EQ(Texts(p, 0, "EdCena"), (Items{"7.50", "2.5000", "2.5000"}));
    EXPECT_EQ(Texts(p, 0, "Mrka"), (Items{"кш.", "бр.", "бр."}));
    EXPECT_EQ(Texts(p, 0, "Nomer"), (Items{"1", "2", "3"}));
}

TEST_P(BillaPrints, ExpiryByKind) {
    // The fields follow the argument order of BillaExpiry. Kind 1 adds the days to the batch date,
    // or to the fallback date when the batch is no date. Kind 2 uses the fixed text alone, and
    // kind 0 gives no expiry even when everything is filled in.
    struct Case {
        int Kind;
        const char* Batch;
        const char* Fallback;
        const char* Days;
        const char* Fixed;
        const char* Expected;
    };
    // The batch reads as day, month, year, so 310224 is no real date and the fallback 20.03.2024
    // applies; empty days add nothing. Days that are not a number, or that lead beyond the date
    // range, give an empty result. For kind 2, a month and year become the month's last day, a
    // full date stays as it is, and "13.2024", which is no month, comes back unchanged.
    for (const Case& c : {
             Case{1, "010524", "", "10", "", "11.05.2024"},
             Case{1, "310224", "20.03.2024", "", "", "20.03.2024"},
             Case{1, "ABC", "20.03.2024", "5", "", "25.03.2024"},
             Case{1, "", "", "5", "", ""},
             Case{1, "010524", "", "x", "", ""},
             Case{1, "010524", "", "2000000000", "", ""},
             Case{2, "", "", "", "02.2024", "29.02.2024"},
             Case{2, "", "", "", "02.2023", "28.02.2023"},
             Case{2, "", "", "", "12.2024", "31.12.2024"},
             Case{2, "", "", "", "15.03.2024", "15.03.2024"},
             Case{2, "", "", "", "13.2024", "13.2024"},
             Case{0, "010524", "20.03.2024", "5", "02.2024", ""},
         })
        EXPECT_EQ(BillaExpiry(c.Kind, c.Batch, c.Fallback, c.Days, c.Fixed), c.Expected)
            << c.Kind << " " << c.Batch << " " << c.Fixed;
}

TEST_P(BillaPrints, RouterPrintsTheInvoiceAndTheOwnGoodsReceiptEvenWhenOrderDataIsLeft) {
    const documents::DocumentKindsSetAside kinds;
    // The prints are installed before the first PrintPostedDocument, since the router is what has
    // to find them by document type.
    InstallBillaPrints();
    std::vector<std::string> head = Head("12.02.2024");
    head[3] = "77";
    // Type 3039 uses its own record kinds, 303920 for the head and 303949 for a row. The row has
    // 33 values and already carries the packing: 12 pieces per case at 31 and 2 cases at 32, which
    // make up the 24 pieces at 5, so no unit factor is involved.
    Post(3039, 40, 4, "2024-02-12", {{303920, head}, {303949, [] {
                                                          std::vector<std::string> v(33);
                                                          v[1] = "A1";
                                                          v[2] = "П-5";
                                                          v[3] = "БР";
                                                          v[5] = "24";
                                                          v[7] = "2";
                                                          v[8] = "48";
                                                          v[25] = "1";
                                                          v[31] = "12";
                                                          v[32] = "2";
                                                          return v;
                                                      }()}});
    // Leaving the order data does not stop this receipt: it falls back on the document's own
    // number 77 and date. The supplier is the firm itself here, with its telephone.
    AnswerOrderData("ExitBtn");
    PrintPostedDocument(3039, 0, "77", core::EncodeDate(2024, 2, 12), 40, 4);
    ASSERT_EQ(pages_.size(), 1u);
    EXPECT_EQ(Item(0, "NDoc"), "Номер: 0000000077");
    EXPECT_EQ(Item(0, "Data"), "Дата: 12.02.2024");
    EXPECT_EQ(Texts(*pages_[0], 0, "Partida"), (Items{"П-5"}));
    EXPECT_EQ(Texts(*pages_[0], 0, "PE_DE"), (Items{"12.000"}));
    EXPECT_EQ(Item(0, "ObshtoDEL"), "2.000");
    EXPECT_EQ(Item(0, "DostName"), "Пелва Фирма АД");
    EXPECT_EQ(Item(0, "DostTel"), "тел.:029999999");
    // Type 799 through the router: the invoice as original.
    Post(799, 41, 4, "2024-02-12", InvoiceRecords("12.02.2024"));
    AnswerOrderData();
    PrintPostedDocument(799, 0, "123", core::EncodeDate(2024, 2, 12), 41, 4);
    // The router's second print is added behind the first, so the invoice is at index 1.
    ASSERT_EQ(pages_.size(), 2u);
    EXPECT_EQ(Item(1, "Info"), "ОРИГИНАЛ");
    EXPECT_EQ(Item(1, "ArhN"), "41-4");
}

TEST_P(BillaPrints, MissingDocumentsAndALeftOrderDialogPrintNothing) {
    // Nothing is posted under 90 and 9. The invoice and the goods receipt each report this with a
    // message of their own, and neither opens a preview.
    PrintBillaSalesInvoice(90, 9, true, core::EncodeDate(2024, 1, 5));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PrintBillaGoodsReceipt(90, 9, true, core::EncodeDate(2024, 1, 5), nullptr, 3039);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер фактура!");
    // With setting 4048 the invoice is read as type 789; "Изход" in the order data: no print.
    Setting(1, 703, 789, 4048);
    Post(789, 91, 9, "2024-01-05", InvoiceRecords("05.01.2024"));
    AnswerOrderData("ExitBtn");
    PrintBillaSalesInvoice(91, 9, true, core::EncodeDate(2024, 1, 5));
    EXPECT_TRUE(pages_.empty());
    // The same call with the dialog confirmed does print. This shows that the empty result above
    // came from leaving the dialog and not from an invoice that could not be found.
    AnswerOrderData();
    PrintBillaSalesInvoice(91, 9, true, core::EncodeDate(2024, 1, 5));
    EXPECT_EQ(pages_.size(), 1u);
}

TEST_P(BillaPrints, ReprintFindsTheInvoiceByItsNumber) {
    common::ReportStepHooks h;
    h.ReportInfoOpen = [](const std::string&) {};
    h.ReportInfoClose = [] {};
    h.ReportInfoAdd = [](const std::string&, const std::string&) {};
    h.ConfirmReportCreation = [] { return true; };
    std::string number = "0000000123";
    // The hook captures `number` by reference, so assigning a new value later changes the answer
    // for the second reprint without installing the hooks again. Returning true means the question
    // was confirmed.
    h.AskDocumentNumber = [&](const std::string&, const std::string&, std::string& n, bool) {
        n = number;
        return true;
    };
    common::SetReportStepHooks(h);
    // The reprint goes from the entered number through F_PROD to the keys 50 and 5, and with them
    // to the posted records. The number is stored here with its leading zeros, exactly as the hook
    // returns it.
    Exec("INSERT INTO DBSys.F_PROD (NDoc, OtData, Sar1, Sar2) VALUES"
         " ('0000000123', '2007-01-01', 50, 5)");
    Post(799, 50, 5, "2007-01-01", InvoiceRecords("01.01.2007"));
    // The copy option is chosen before the button that closes the form, because the choice has to
    // be made by the time the form returns.
    const auto copy = [this](ui::Form& f) {
        driver_.Click(*static_cast<ui::Control*>(f.FindControl("kopie")));
        driver_.Click(*static_cast<ui::Control*>(f.FindControl("BitBtn1")));
    };
    driver_.OnModal("FormOrgK", copy);
    AnswerOrderData();
    ReprintInvoiceBilla("796. Била");
    ASSERT_EQ(pages_.size(), 1u);
    EXPECT_EQ(Item(0, "Info"), "КОПИЕ");
    EXPECT_EQ(Item(0, "ArhN"), "50-5");
    // No F_PROD row has this number, so the message appears and the count of previews stays at 1.
    number = "0000000999";
    driver_.OnModal("FormOrgK", copy);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReprintInvoiceBilla("796. Била");
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер фактура!");
    EXPECT_EQ(pages_.size(), 1u);
}

// TEST_P cases do not run until their fixture is instantiated, which this line does for both
// modes.
PELVA_BOTH_MODES(BillaPrints);

} // namespace billa_prints_test
} // namespace printing
