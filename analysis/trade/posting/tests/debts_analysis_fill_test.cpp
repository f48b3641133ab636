// The receivables and payables table built by the server on both roads: the closing balances,
// the invoice's due date and days overdue (to the period's end, or to the last payment of a
// settled invoice), the names, the accounts each formula lists built once per kind, and the
// refused periods.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/DebtTables.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace analysis {
namespace debts_analysis_fill_test {

// Builds one INSERT for a ledger posting, closed with a semicolon so that several can be joined
// into one script. The date must be written yyyy-mm-dd, because substr(5, 2) cuts the month out of
// it: "2024-03-20" gives 03, which SQL reads unquoted as the number 3. The year column is 2024
// whatever the date says. The sar argument fills No, SAR1 and the document number, so 5 becomes
// document D5, while SAR2, SARN and NStat stay 1.
std::string PostingLine(const char* account, const char* client, const char* invoice, int sar,
                        const char* date, double dt, double kt) {
    const std::string d = date;
    return std::string("INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, "
                       "NDoc, DataSch, DataDoc, SAR1, SAR2, SARN, NStat, SumDt, SumKt, BelK) "
                       "VALUES ('") +
           account + "', '" + client + "', '" + invoice + "', 2024, " + d.substr(5, 2) + ", " +
           std::to_string(sar) + ", 7077, 'D" + std::to_string(sar) + "', '" + d + "', '" + d +
           "', " + std::to_string(sar) + ", 1, 1, 1, " + std::to_string(dt) + ", " +
           std::to_string(kt) + ", 0);";
}

// Customer K1 in group G1; invoice 100 of 240.00 due 10.03.2024 paid 40.00 on 20.03, invoice
// 101 of 100.00 due 05.03 settled on 15.03, invoice 102 due after the period; supplier D1 with
// purchase invoice 7 on account 401. Account 411 is listed by formulas 4 and 6.
class DebtsAnalysisFill : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // The invoices' Sar1 values 1 to 4 match the sar of the postings that raise them. The
        // payments use 5 and 6, which no invoice here has, so a payment can be tied to its invoice
        // by client and invoice number but not by archive number.
        server.FirmExec(
            "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Grupa, Sity, Addr, BulStat) "
            "VALUES ('K1', 'Клиент 1', 'G1', 'София', 'ул. 1', '123'), ('D1', 'Доставчик 1', "
            "'', '', '', '');"
            "INSERT OR REPLACE INTO DBKart.Cust_grup (Id, Text_Text) VALUES ('G1', 'Група 1');"
            "INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (3, '401:1,2'), "
            "(6, '411:1,2');"
            "INSERT INTO DBSys.F_PROD (NDoc, NCUST, OtData, Sar1, Sar2, Ned, SrokPL) VALUES "
            "('100', 'K1', '2024-03-01', 1, 1, 789, '2024-03-10'), ('101', 'K1', '2024-03-02', "
            "2, 1, 789, '2024-03-05'), ('102', 'K1', '2024-03-03', 3, 1, 789, '2024-04-10');"
            "INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, SrokPl, Sar1, Sar2) VALUES ('D1', "
            "'7', '2024-03-04', '2024-03-14', 4, 1);" +
            PostingLine("411", "K1", "100", 1, "2024-03-01", 240, 0) +
            PostingLine("411", "K1", "100", 5, "2024-03-20", 0, 40) +
            PostingLine("411", "K1", "101", 2, "2024-03-02", 100, 0) +
            PostingLine("411", "K1", "101", 6, "2024-03-15", 0, 100) +
            PostingLine("411", "K1", "102", 3, "2024-03-03", 30, 0) +
            PostingLine("401", "D1", "7", 4, "2024-03-04", 0, 60));
    }

    // Returns null when the call answers false, leaves no stream, or the stream cannot be loaded,
    // so a caller has to assert on the result before reading it. An exception from the call is not
    // caught here. The period is given as dd.mm.yyyy, unlike the postings' dates.
    std::unique_ptr<data::MemTable> Fill(const std::string& from, const std::string& to) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::unique_ptr<data::MemTable> rows;
        if (!Ws().Proxy().Popylvane_Tabl_IntrktvZadyl("IZadyl1", from, to, 2, stream, size, idx) ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true))
            return nullptr;
        return rows;
    }
};

// Days run from the due date: 14.03 to 31.03 gives 17 for the supplier, and 10.03 to 31.03 gives
// 21 for invoice 100, which still has 200 open. Invoice 101 is settled, so its count stops at the
// payment of 15.03 and gives 10. Invoice 102 is not yet due on 31.03 and shows 0, not a negative
// number. A payment's row repeats the due date and days of its invoice.
TEST_P(DebtsAnalysisFill, RowsOfBothKindsWithBalancesDueDatesAndDays) {
    auto t = Fill("01.03.2024", "31.03.2024");
    ASSERT_NE(t, nullptr);
    // "Vid|Smetka|client|invoice|NED|KSDt|KSKt|Dni|NED_D|SrokPl" per row.
    std::vector<std::string> rows;
    for (t->First(); !t->Eof(); t->Next()) {
        std::string r;
        // The separator is written once r has text, so the first field of the list must not be
        // blank or the columns would shift. Vid, 1 or 2 in these rows, meets that.
        for (const char* f : {"Vid", "Smetka", "ID_Klient", "N_Fra", "Sar1", "KSDt", "KSKt", "Dni",
                              "NED_D", "SrokPl", "NPl"})
            r += (r.empty() ? "" : "|") + t->FieldByName(f).AsString();
        rows.push_back(r);
    }
    // Sorting as text frees the comparison from the order of the server's rows. Six postings must
    // give exactly six rows, so account 411 read once per formula would show up as repeated lines.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "1|401|D1|7|4|0|60|17|725|14.03.2024|Празно",
                        "2|411|K1|100|1|240|0|21|789|10.03.2024|Празно",
                        "2|411|K1|100|5|0|40|21|789|10.03.2024|Празно",
                        "2|411|K1|101|2|100|0|10|789|05.03.2024|Празно",
                        "2|411|K1|101|6|0|100|10|789|05.03.2024|Празно",
                        "2|411|K1|102|3|30|0|0|789|10.04.2024|Празно",
                    }));
}

TEST_P(DebtsAnalysisFill, NamesFromTheCataloguesAndDefaultsForAnUnknownGroup) {
    auto t = Fill("01.03.2024", "31.03.2024");
    ASSERT_NE(t, nullptr);
    std::map<std::string, std::string> byClient;
    for (t->First(); !t->Eof(); t->Next()) {
        std::string r;
        for (const char* f : {"Ime_Klient", "Id_Gr", "Ime_Gr", "Ime_GrGr", "Kl_Addr", "BULSTAT",
                              "Kl_Nom", "Ime_Duma", "Ime_Valuta", "ID_Valuta"})
            r += (r.empty() ? "" : "|") + t->FieldByName(f).AsString();
        // K1 has five rows and each overwrites the one before, so the last one read is compared.
        // That is enough here because the fields collected describe the client and the currency,
        // not the invoice.
        byClient[t->FieldByName("ID_Klient").AsString()] = r;
    }
    // The address is the city and the street joined by a space. The currency's name is taken from
    // the table itself, so the test fixes its id, 1, but not its wording.
    EXPECT_EQ(byClient["K1"], "Клиент 1|G1|Група 1|Без ПодГр.|София ул. 1|123|празен|празен|" +
                                  t->FieldByName("Ime_Valuta").AsString() + "|1");
    // D1 was stored with an empty group, which must come out as -1 with the default name. The text
    // is cut before the subgroup, leaving the later columns unchecked; if that marker were absent,
    // the whole string would be compared and the test would fail.
    EXPECT_EQ(byClient["D1"].substr(0, byClient["D1"].find("|Без ПодГр.")),
              "Доставчик 1|-1|Без гр.");
}

TEST_P(DebtsAnalysisFill, RefusesAPeriodThatEndsBeforeItStarts) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::string message;
    // If nothing is thrown, message stays empty and the search below finds nothing, so an accepted
    // period fails the test too. Searching for the text, not comparing it whole, allows other
    // words around it.
    try {
        Ws().Proxy().Popylvane_Tabl_IntrktvZadyl("IZadyl1", "31.03.2024", "01.03.2024", 2, stream,
                                                 size, idx);
    } catch (const std::exception& e) {
        message = e.what();
    }
    EXPECT_NE(message.find("Невалиден период!"), std::string::npos) << message;
}

PELVA_BOTH_MODES(DebtsAnalysisFill);

// Postings saved through the server: the analysis's remaining total of a customer equals the
// balance (opening and the months) of the settlement reports' working table by document.
class DebtsAnalysisSaved : public testkit::BothModes {};

// Two sales of 240 and 75.5 debit account 411 for K1 and a payment of 40 credits it, so both roads
// must arrive at 240 + 75.5 - 40 = 275.5.
TEST_P(DebtsAnalysisSaved, RemainderAgreesWithTheDebtsByDocument) {
    const std::vector<std::string> k1{"K1", "100", "", "", ""}, k1b{"K1", "101", "", "", ""};
    const std::vector<std::string> none{"", "", "", "", ""};
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), ledger::kManualPostingNed,
                                          testkit::DocumentStream(testkit::ManualPostingDocument(
                                              {{{"411", "240", k1}, {"702", "240", none}},
                                               {{"411", "75.5", k1b}, {"702", "75.5", none}},
                                               {{"501", "40", none}, {"411", "40", k1}}},
                                              "12.03.2024")),
                                          sar1, sar2, &why))
        << why;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> t;
    ASSERT_TRUE(Ws().Proxy().Popylvane_Tabl_IntrktvZadyl("IZadyl1", "01.03.2024", "31.03.2024", 2,
                                                         stream, size, idx));
    ASSERT_TRUE(data::StreamToClientDataSet(stream, t, size, idx, true));
    double analysis = 0;
    // Rows of the other kind and of other clients are left out. Debit less credit is summed over
    // rows, since an invoice and its payment stand on separate ones.
    for (t->First(); !t->Eof(); t->Next())
        if (t->FieldByName("Vid").AsInteger() == 2 &&
            t->FieldByName("ID_Klient").AsString() == "K1")
            analysis += t->FieldByName("KSDt").AsFloat() - t->FieldByName("KSKt").AsFloat();
    EXPECT_DOUBLE_EQ(analysis, 275.5);

    // This side reads the firm's database directly, without the proxy. It covers the whole of 2024
    // while the analysis covered March; the document of 12.03.2024 lies in both, so the totals can
    // be compared.
    auto db = Server().OpenFirm();
    ledger::DebtQuery q;
    q.Years = {2024};
    q.Contragents = {"K1"};
    ledger::DebtTables debts = ledger::BuildDebtsTable(*db, 4, q);
    double report = 0;
    // The balance may be split between the two tables, so both are added up. Amounts alternate:
    // even indexes are added and odd ones subtracted, 13 pairs in all. With the opening at 0 and
    // 1, March is at 6 and 7.
    for (data::MemTable* side : {debts.A.get(), debts.D.get()})
        for (side->First(); !side->Eof(); side->Next())
            for (std::size_t i = 0; i < 26; ++i) // the opening and the twelve months
                report += (i % 2 == 0 ? 1 : -1) *
                          side->FieldByName(ledger::DebtAmountNames()[i]).AsFloat();
    EXPECT_DOUBLE_EQ(report, analysis);
}

PELVA_BOTH_MODES(DebtsAnalysisSaved);

} // namespace debts_analysis_fill_test
} // namespace analysis
