// The offsetting document 7081 stored through the server in both modes: each posting row is one
// posting, the internal movement's negated rows balance, the refusals store nothing, the right
// of 1/707/7081 is needed, and the reversal takes the postings back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger/posting/ManualPostingRowViews.h"
#include "ledger/posting/OffsettingDocument.h"
#include "ledger/reports/debts/OffsettingDistribution.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace ledger {
namespace offsetting_document_test {

namespace mp = manual_posting_rows;

using Side = testkit::PostingSide;

// Saves documents of kind 7081 through the client proxy and checks what the server stored or what
// balances it returns. Document turns pairs of debit and credit sides into screen rows, and Save
// sends them as one stream and receives the two numbers that identify the stored document. The
// first number finds its postings, and the reversal needs both. The balance tests save documents
// or fill the turnover tables directly, then unpack the returned stream into rows. The clerk's
// fixture changes only the prepared users and the login.
std::vector<testkit::ScreenRow> Document(const std::vector<std::pair<Side, Side>>& lines,
                                         const std::string& date = "31.03.2012") {
    return testkit::ManualPostingDocument(lines, date);
}

// A side takes five codes, and levels not in use hold "0", which is also how they appear in the
// stored paths.
const std::vector<std::string> kCustomer15 = {"15", "0", "0", "0", "0"};
const std::vector<std::string> kInvoice1500 = {"15", "1500", "0", "0", "0"};
const std::vector<std::string> kInvoice1501 = {"15", "1501", "0", "0", "0"};

class OffsettingDocument : public testkit::BothModes {
protected:
    // sar1 and sar2 are filled by the save. The user defaults to 1, so a test that logs in as
    // someone else has to pass that number itself.
    bool Save(const std::vector<testkit::ScreenRow>& rows, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr, int user = 1) {
        return testkit::SaveThroughSobra(Ws().Proxy(), kOffsettingNed,
                                         testkit::DocumentStream(rows), sar1, sar2, why, user);
    }
    // Reads from the firm opened on the server and not through the proxy, so the check does not
    // depend on what the client was told.
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1));
    }
    std::int64_t Stored() {
        return Server()
            .OpenFirm()
            ->Db()
            .QueryValue("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 7081")
            .AsLargeInt();
    }
};

TEST_P(OffsettingDocument, EachPostingRowIsOnePostingAndTheReversalTakesThemBack) {
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(Document({{{"412", "120", kCustomer15}, {"411", "120", kInvoice1500}},
                               {{"412", "180", kCustomer15}, {"411", "180", kInvoice1501}}}),
                     sar1, sar2, &why))
        << why;
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 412/15/0/0/0/0 Kt 411/15/1500/0/0/0 120.00",
                                        "Dt 412/15/0/0/0/0 Kt 411/15/1501/0/0/0 180.00"}));

    std::int64_t rev1 = 0, rev2 = 0;
    // The reversal is a document of its own, with its own pair of numbers, which is why its
    // postings are looked up by rev1.
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kOffsettingNed, sar1, sar2, rev1, rev2));
    // Accounts stay on the sides they had and the sums turn negative; debit and credit are not
    // exchanged.
    EXPECT_EQ(Postings(rev1),
              (std::vector<std::string>{"Dt 412/15/0/0/0/0 Kt 411/15/1500/0/0/0 -120.00",
                                        "Dt 412/15/0/0/0/0 Kt 411/15/1501/0/0/0 -180.00"}));
}

TEST_P(OffsettingDocument, TheInternalMovementsNegatedRowsBalance) {
    // Account 401 from 401/20 to 401/21, 50.00: the first row negated, the second positive; the
    // codes of unused levels are stored as the window sends them, "0".
    const std::vector<std::string> s20 = {"20", "0", "0", "0", "0"};
    const std::vector<std::string> s21 = {"21", "0", "0", "0", "0"};
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    // Neither row balances alone, with -50 against 0 and then 50 against 0. The debits add up to 0
    // over the document, as the credits do, and that is what lets it through.
    ASSERT_TRUE(Save(Document({{{"401", "-50", s21}, {"401", "0", s20}},
                               {{"401", "50", s20}, {"401", "0", s21}}}),
                     sar1, sar2, &why))
        << why;
    const auto postings = testkit::StoredPostings(*Server().OpenFirm(), sar1);
    // Asserted, not just expected, because the lines below index both postings.
    ASSERT_EQ(postings.size(), 2u);
    EXPECT_EQ(testkit::AccountPath(postings[0].Debit), "401/21/0/0/0/0");
    EXPECT_DOUBLE_EQ(postings[0].SumDt, -50);
    EXPECT_DOUBLE_EQ(postings[0].SumKt, 0);
    EXPECT_EQ(testkit::AccountPath(postings[1].Debit), "401/20/0/0/0/0");
    EXPECT_DOUBLE_EQ(postings[1].SumDt, 50);
}

TEST_P(OffsettingDocument, RefusedDocumentsStoreNothing) {
    mp::VatWriter vat;
    auto withVat = Document({{{"412", "10", kCustomer15}, {"411", "10", kInvoice1500}}});
    // The posting row before it is balanced and uses known accounts, so only the added row of kind
    // 3 can cause the refusal.
    withVat.push_back({3, vat.TipRec(), vat.Sud()});
    // One thing is wrong in each case. The second differs by a single cent, 10 against 10.01, and
    // the amount "1O" in the third ends in the letter O, not a zero.
    const struct {
        const char* Name;
        std::vector<testkit::ScreenRow> Rows;
        const char* Reason;
    } cases[] = {
        {"account not in the chart",
         Document({{{"4129", "10", kCustomer15}, {"411", "10", kInvoice1500}}}),
         "Несъществуваща сметка 4129"},
        {"debit and credit differ",
         Document({{{"412", "10", kCustomer15}, {"411", "10.01", kInvoice1500}}}),
         "Разлики в стойностите"},
        {"amount not a number",
         Document({{{"412", "1O", kCustomer15}, {"411", "10", kInvoice1500}}}), ""},
        {"a row kind of its own", withVat, "Непознат вид 3"},
    };
    for (const auto& c : cases) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(c.Rows, sar1, sar2, &why)) << c.Name;
        EXPECT_NE(why.find(c.Reason), std::string::npos) << c.Name << ": " << why;
    }
    // Counted once after the loop, so a document left behind by any of the cases would show here.
    EXPECT_EQ(Stored(), 0);
}

TEST_P(OffsettingDocument, TheSidesOpenItemsComeFromTheServersBalances) {
    // Invoices 1500 of 10.01.2012 (120.00) and 1501 of 20.02.2012 (250.00) against 412/15.
    std::int64_t sar1 = 0, sar2 = 0;
    // The invoices are debited to 411 under separate codes, while both documents credit the same
    // path, 412/15.
    ASSERT_TRUE(
        Save(Document({{{"411", "120", kInvoice1500}, {"412", "120", kCustomer15}}}, "10.01.2012"),
             sar1, sar2));
    ASSERT_TRUE(
        Save(Document({{{"411", "250", kInvoice1501}, {"412", "250", kCustomer15}}}, "20.02.2012"),
             sar1, sar2));
    // Follows the route from the server's reply to open items: fetch the year's balances for
    // customer 15, unpack the stream, read the rows by name and keep the requested side as of
    // 31.03.2012.
    const auto items = [&](const std::string& account, OffsetBalance side) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::unique_ptr<data::MemTable> rows;
        EXPECT_TRUE(Ws().Proxy().Get12SaldaForSmetka(2012, account, "15", "", "", "", "", stream,
                                                     size, idx, false, false, ""));
        EXPECT_TRUE(stream && data::StreamToClientDataSet(stream, rows, size, idx, true) && rows);
        // A failed EXPECT does not leave the lambda, so this check keeps the missing table from
        // being dereferenced below. The size assertions of the debit and credit lists then stop
        // the test.
        if (!rows)
            return std::vector<OffsetItem>{};
        return OpenItemsFromBalances(MonthlyBalanceRows(*rows), side, core::EncodeDate(2012, 3, 31),
                                     2);
    };
    const auto debit = items("411", OffsetBalance::Debit);
    ASSERT_EQ(debit.size(), 2u);
    EXPECT_EQ(debit[0].An[1], "1500");
    EXPECT_EQ(debit[0].ObDt, core::Currency::FromInt(120));
    EXPECT_EQ(debit[0].Data, core::EncodeDate(2012, 1, 10));
    EXPECT_EQ(debit[1].An[1], "1501");
    EXPECT_EQ(debit[1].Data, core::EncodeDate(2012, 2, 20));
    const auto credit = items("412", OffsetBalance::Credit);
    ASSERT_EQ(credit.size(), 1u);
    // 120 and 250 were credited to one path, so they come back as a single item of 370.
    EXPECT_EQ(credit[0].ObDt, core::Currency::FromInt(370));
    // The same side of the other balance holds nothing.
    EXPECT_TRUE(items("412", OffsetBalance::Debit).empty());
}

TEST_P(OffsettingDocument, BalancesOfListedAccountsTakeNoExtraConditions) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(
        Save(Document({{{"411", "120", kInvoice1500}, {"412", "120", kCustomer15}}}), sar1, sar2));
    // Gives account and first two codes of each row. A failed call or an unreadable stream becomes
    // the single entry "refused", so that it cannot be mistaken for a result without rows.
    const auto paths = [&](const std::string& accounts, const std::string& more) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::unique_ptr<data::MemTable> rows;
        std::vector<std::string> out;
        if (!Ws().Proxy().Get12SaldaForSmetki(2012, accounts, false, false, more, stream, size,
                                              idx) ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            return std::vector<std::string>{"refused"};
        for (const auto& r : MonthlyBalanceRows(*rows))
            out.push_back(r.Smetka + "/" + r.An[0] + "/" + r.An[1]);
        return out;
    };
    // Accounts are listed one per line, and a single account without a line break works too, as
    // the next check shows.
    EXPECT_EQ(paths("411\r\n412\r\n", ""), (std::vector<std::string>{"411/15/1500", "412/15/0"}));
    EXPECT_EQ(paths("412", ""), (std::vector<std::string>{"412/15/0"}));
    // Even a condition that would leave the rows unchanged is refused, for an account that was
    // accepted in the list above.
    EXPECT_EQ(paths("411", "1 = 1"), (std::vector<std::string>{"refused"}));
    // The text is looked up as an account name and matches none. The call itself succeeds, so the
    // result is an empty list and not "refused".
    EXPECT_EQ(paths("' OR 1 = 1 --", ""), (std::vector<std::string>{}));
}

// A year after the accounting period's is not opened yet: its balances open with the previous
// year's opening and turnovers, also on a path with no turnover of its own yet.
TEST_P(OffsettingDocument, AYearNotOpenedYetOpensWithThePreviousYearsBalances) {
    // Held for the whole test because db is a reference obtained from it.
    const auto firm = Server().OpenFirm();
    data::Database& db = firm->Db();
    // Makes 2012 the accounting year, so that 2013 counts as not opened until the end of the test.
    db.Execute("UPDATE DBSys.SchYearMon SET Year = 2012");
    // The same path gets turnover in both S_AMS_A and S_AMS_D, so the balances have to add the two
    // tables together.
    db.Execute("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, BelS, DtNach, DtM3, KtM5) "
               "VALUES (2012, '411', '15', '1500', 0, 100, 20, 30)");
    db.Execute("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, BelS, DtM2) VALUES (2012, "
               "'411', '15', '1500', 0, 5)");
    // The 7 is an opening stored for 2013 itself. It must not show while the year is not opened,
    // but the January turnover of 50 must.
    db.Execute("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, BelS, DtNach, DtM1) VALUES "
               "(2013, '411', '15', '1501', 0, 7, 50)");
    // Each row reads as "second code, opening debit/credit, January debit/March debit", so "1500
    // 100/0 0/20" is an opening of 100 and a March turnover of 20.
    const auto rows = [&](int year) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::unique_ptr<data::MemTable> t;
        std::vector<std::string> out;
        EXPECT_TRUE(Ws().Proxy().Get12SaldaForSmetka(year, "411", "15", "", "", "", "", stream,
                                                     size, idx, false, false, ""));
        if (!stream || !data::StreamToClientDataSet(stream, t, size, idx, true) || !t)
            return out;
        for (t->First(); !t->Eof(); t->Next())
            out.push_back(
                t->FieldByName("AN2").AsString() + " " + t->FieldByName("DtNach").AsString() + "/" +
                t->FieldByName("KtNach").AsString() + " " + t->FieldByName("DtM1").AsString() +
                "/" + t->FieldByName("DtM3").AsString());
        return out;
    };
    EXPECT_EQ(rows(2012), (std::vector<std::string>{"1500 100/0 0/20"}));
    // For 1500 the debit is 100 + 20 + 5 = 125 and the credit 30; the two are carried over side by
    // side, not netted to 95. Invoice 1501 has no row in 2012, so it opens with 0/0.
    EXPECT_EQ(rows(2013), (std::vector<std::string>{"1500 125/30 0/0", "1501 0/0 50/0"}));
    db.Execute("UPDATE DBSys.SchYearMon SET Year = 2013"); // opened: its own opening
    // Nothing is carried over any more: 1500 has no row of its own in 2013 and disappears, and
    // 1501 shows its stored opening of 7.
    EXPECT_EQ(rows(2013), (std::vector<std::string>{"1501 7/0 50/0"}));
}

PELVA_BOTH_MODES(OffsettingDocument);

// A clerk with the right of the manual posting only.
class OffsettingDocumentByClerk : public OffsettingDocument {
protected:
    // The right is given under 805/888, so this user can log in but has no entry for 1/707/7081.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 1, 805, 888)");
    }
    // Has to match the number, password and firm given to AddUser in Prepare, or the login fails
    // before the test begins.
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(OffsettingDocumentByClerk, NeedsTheRightOfTheOffsettingDocument) {
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    // The document is balanced and uses accounts that are accepted elsewhere, so the missing right
    // is what refuses it. The 12 passed as user is the clerk who logged in.
    EXPECT_FALSE(Save(Document({{{"412", "10", kCustomer15}, {"411", "10", kInvoice1500}}}), sar1,
                      sar2, &why, 12));
    EXPECT_EQ(why, "Нямате права за работа с документ тип 7081");
    EXPECT_EQ(Stored(), 0);
}

// Only the test written for this fixture runs here; those of the base fixture are not repeated for
// the clerk.
PELVA_BOTH_MODES(OffsettingDocumentByClerk);

} // namespace offsetting_document_test
} // namespace ledger
