// The unpaid invoices of a supplier on the paths of the purchase register and of a customer on
// the accounts of the customers' row, at a date.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "cash/posting/UnpaidInvoices.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "testing/PostingLines.h"

namespace unpaid_invoices_test {

using testkit::PostingLine;

// Gives each test a database of its own in a new folder, filled with a few invoices and their
// payments. The expected rows in the test follow from the posting lines in SetUp, so the two must
// be changed together.
class UnpaidInvoices : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> n{0};
        // The process id keeps parallel runs apart and the counter keeps tests of one process
        // apart. An id can be reused, so a folder left behind is removed first.
        dir_ = core::TempRoot() + "/pelva-unpaid-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        std::filesystem::remove_all(dir_);
        data::DatabaseOptions options;
        options.Durable = false; // the folder does not outlive the test
        session_ = std::make_unique<data::Session>(dir_, options);
        // The migrations have to run before the script, which inserts into their tables.
        data::ApplyRegisteredMigrations(*session_);
        // OR REPLACE lets the insert succeed even if a row with Nom 4 is already there. The F_Dost
        // rows carry the same account and levels as the supplier posting lines below, for example
        // 401, 20, 123.
        Db().ExecuteScript(
            "INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (4, '411:1,2');"
            "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД'),"
            " ('20', 'Доставчик ЕООД');"
            "INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, Smetka, An1, An2) VALUES"
            " ('20', '123', '2012-03-03', '401', '20', '123'),"
            " ('20', '124', '2012-03-04', '401', '20', '124');");
        // Debit comes before credit. Invoice 123 owes 600 with 100 paid, so 500 is left; 124 is
        // paid in full, 70 against 70, and must not be listed. Customer invoice 1500 has 120 less
        // 20, so 100 is left.
        for (const PostingLine& l : std::vector<PostingLine>{
                 {"401", "20", "123", "", "", "", "2012-03-03", 0, 600},
                 {"401", "20", "123", "", "", "", "2012-03-10", 100, 0, 0, 0, true},
                 {"401", "20", "124", "", "", "", "2012-03-04", 0, 70},
                 {"401", "20", "124", "", "", "", "2012-03-11", 70, 0},
                 {"411", "15", "1500", "", "", "", "2012-03-01", 120, 0},
                 {"411", "15", "1500", "", "", "", "2012-03-20", 0, 20},
                 {"411", "16", "1600", "", "", "", "2012-04-20", 10, 0}, // after the date
             })
            testkit::AddPostingLine(Db(), l);
    }
    void TearDown() override {
        // The session is closed before its folder is deleted. The error_code form keeps a failed
        // deletion from throwing out of TearDown.
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    data::Database& Db() { return session_->Db(); }

    // Turns each result row into one string, so that a whole list can be compared at once and a
    // difference shows every field. Amounts are formatted to two decimals to avoid comparing
    // doubles.
    std::vector<std::string> List(cash::UnpaidInvoiceKind kind, const std::string& who) {
        cash::UnpaidInvoicesQuery q;
        // The cutoff lies between the March postings and the line of 20.04.2012, which leaves
        // invoice 1600 out.
        q.Date = core::StrToDate("31.03.2012");
        q.Counterparty = who;
        q.Kind = kind;
        data::MemTable rows;
        cash::ListUnpaidInvoices(*session_, q, rows);
        std::vector<std::string> out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out.push_back(rows.FieldByName("Id").AsString() + "|" +
                          rows.FieldByName("NFakt").AsString() + "|" +
                          rows.FieldByName("FromDt").AsString() + "|" +
                          core::FormatFloat("0.00", rows.FieldByName("Zadalj").AsFloat()) + "|" +
                          core::FormatFloat("0.00", rows.FieldByName("Plateno").AsFloat()) + "|" +
                          core::FormatFloat("0.00", rows.FieldByName("Ost").AsFloat()) + "|" +
                          rows.FieldByName("Id_Text").AsString());
        return out;
    }

    std::string dir_;
    std::unique_ptr<data::Session> session_;
};

TEST_F(UnpaidInvoices, ListsWhatIsLeftByKindAndCounterparty) {
    using K = cash::UnpaidInvoiceKind;
    using Rows = std::vector<std::string>;
    struct Case {
        K Kind;
        const char* Who;
        Rows Expected;
    };
    // An empty counterparty means all of that kind, and an unknown one gives an empty list. The
    // quotes in the last code must be taken as part of the value, so it matches nobody, not even
    // customer 15.
    const Case cases[] = {
        {K::Supplier, "20", {"20|123|03.03.2012|600.00|100.00|500.00|Доставчик ЕООД"}},
        {K::Supplier, "", {"20|123|03.03.2012|600.00|100.00|500.00|Доставчик ЕООД"}},
        {K::Supplier, "21", {}},
        {K::Customer, "15", {"15|1500|01.03.2012|120.00|20.00|100.00|Алфа ООД"}},
        {K::Customer, "", {"15|1500|01.03.2012|120.00|20.00|100.00|Алфа ООД"}},
        {K::Customer, "15' OR '1'='1", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(List(c.Kind, c.Who), c.Expected) << static_cast<int>(c.Kind) << " " << c.Who;
}

} // namespace unpaid_invoices_test
