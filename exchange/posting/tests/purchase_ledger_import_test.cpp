// The purchase ledger rows on the server: the document number's form, the columns the rows fill
// in the table's own order, the supplier by either form of its VAT number, the replacement of
// only the period's imported rows, and the call refused to a user without the import's right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "exchange/posting/PurchaseLedgerImport.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/net/NetErrors.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace exchange {
namespace purchase_ledger_import_test {

// Checks the import of purchase ledger rows, from the form of a document number to what is stored
// in DDSPROD_EURO. Row builds sample rows and PurchaseLedgerTable turns them into the table that
// is serialized and sent to the server; the results are then read back by SQL. The sample rows and
// the calls must name the same year and period, 2024 and 1. A separate fixture logs in as a user
// without the import's right and expects the call to leave the table empty.
TEST(LedgerDocumentNumber, TenCharactersAsTheLedgerKeepsThem) {
    struct Case {
        const char* in;
        bool shorten;
        const char* out;
    };
    // Short numbers are padded with zeros on the left to ten characters, and an empty one becomes
    // ten zeros. Shortening removes leading zeros and spaces from a longer number, but the letter
    // in A04200000001 stops it and the text stays whole. Padding counts characters and not bytes:
    // №1 gets eight zeros.
    const Case cases[] = {
        {"42", false, "0000000042"},
        {"42", true, "0000000042"},
        {"004200000001", true, "4200000001"},
        {"004200000001", false, "004200000001"},
        {" 0 4200000001", true, "4200000001"},
        {"A04200000001", true, "A04200000001"},
        {"", false, "0000000000"},
        {"№1", false, "00000000№1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LedgerDocumentNumber(c.in, c.shorten), c.out) << c.in << " " << c.shorten;
}

// Line is the row's number in the source and is what a refusal quotes. The amounts differ from
// each other, so a value written to the wrong column shows up in the comparison.
PurchaseLedgerRow Row(int line, const std::string& vat, const std::string& number) {
    PurchaseLedgerRow r;
    r.Line = line;
    r.Godina = 2024;
    r.Period = 1;
    r.VatNumber = vat;
    r.CustName = "Доставчик";
    r.VidDoc = "01";
    r.NDoc = LedgerDocumentNumber(number, false);
    r.DataDoc = "2024-01-05";
    r.Base = 100;
    r.Vat = 20;
    r.Field14 = 3;
    r.Field15 = 4;
    return r;
}

class PurchaseLedgerRows : public testkit::BothModes {
protected:
    std::string Query(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsString();
    }
    // Errors from the server pass through to the caller, which the repeated-number check relies
    // on. The count starts at -1, so a call that leaves it unset cannot look like zero rows
    // written.
    std::int64_t Send(const std::vector<PurchaseLedgerRow>& rows, bool replace) {
        const data::Bytes sent = data::SaveDataSetToBytes(*PurchaseLedgerTable(rows));
        std::int64_t written = -1;
        EXPECT_TRUE(common::ConnectedServer().ImportPurchaseLedgerRows(
            2024, 1, replace, sent, static_cast<std::int64_t>(sent.size()), written));
        return written;
    }
};

// The columns are the table's first ones, in its order, as the ledger's readers name them.
TEST_P(PurchaseLedgerRows, TheColumnsAreTheTablesOwnInItsOrder) {
    const std::string names = Query("SELECT group_concat(name, ',') FROM (SELECT name FROM "
                                    "pragma_table_info('DDSPROD_EURO', 'DBSys') ORDER BY cid)");
    const std::vector<std::string> table = core::Split(names, ',');
    const std::vector<std::string>& ours = PurchaseLedgerColumns();
    // Stops the test before the loop could index past the end of the table's own column list.
    ASSERT_LE(ours.size(), table.size());
    for (std::size_t i = 0; i < ours.size(); ++i)
        EXPECT_TRUE(core::SameText(ours[i], table[i])) << i << " " << ours[i] << " " << table[i];
}

TEST_P(PurchaseLedgerRows, TheSupplierByEitherFormAndOnlyThePeriodReplaced) {
    // The two clients hold their VAT numbers as "BG111" and "BG 222", while the rows send bare
    // digits. Of the three ledger rows, 'old' alone has both Vid 9 and period 1, so it is the one
    // a replacement may delete.
    Server().FirmExec(
        "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, DanN) VALUES ('71', 'А', "
        "'BG111'), ('72', 'Б', 'BG 222');"
        "INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc) VALUES (2024, 1, 2, 'p'), "
        "(2024, 2, 9, 'n'), (2024, 1, 9, 'old')");
    const std::vector<PurchaseLedgerRow> rows = {Row(3, "111", "1"), Row(4, "222", "2"),
                                                 Row(5, "333", "3")};
    EXPECT_EQ(Send(rows, true), 3);
    // Suppliers 111 and 222 resolve to clients 71 and 72; 333 has no client and is stored as it
    // came. RNom runs 1, 2, 3 although the source lines are 3, 4, 5. The coalesce calls matter
    // because a NULL would void the joined text and drop that row from the result.
    EXPECT_EQ(
        Query("SELECT group_concat(r, '|') FROM (SELECT Vid || ' ' || Period || ' ' || "
              "NDoc || ' ' || coalesce(IdCust, '') || ' ' || coalesce(RNom, '') || ' ' || "
              "Dost_0 || ' ' || Dost_20 || ' ' || Dost_DDS20 || ' ' || ObDanOsn || ' ' || "
              "Klon || ' ' || coalesce(Dost_163a, '') AS r FROM DBSys.DDSPROD_EURO WHERE Vid = 9 "
              "ORDER BY "
              "Period, RNom)"),
        "9 1 0000000001 71 1 3.0 100.0 20.0 0.0 0 0|9 1 0000000002 72 2 3.0 100.0 "
        "20.0 0.0 0 0|9 1 0000000003 333 3 3.0 100.0 20.0 0.0 0 0|9 2 n   0.0 0.0 0.0 0.0 0 ");
    // Without Replace the period's rows stay: a number already there refuses the whole call.
    try {
        // The first row is new, while the second repeats supplier 111 with number 1 from the
        // earlier import.
        Send({Row(3, "444", "9"), Row(4, "111", "1")}, false);
        ADD_FAILURE() << "a repeated number was written";
    } catch (const net::RefusedError& e) {
        EXPECT_NE(std::string(e.what()).find("ред 4"), std::string::npos) << e.what();
    }
    // Still three: the valid first row of the refused call was not kept either.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO WHERE Vid = 9 AND Period = 1"), "3");
    EXPECT_EQ(Query("SELECT group_concat(NDoc) FROM DBSys.DDSPROD_EURO WHERE Vid <> 9"), "p");
}

// Runs as user 12, whose only right belongs to another feature, so that login succeeds and the
// import itself is what gets refused.
class PurchaseLedgerRights : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Служител", "x1234", false, {appserver::kDemoFirmId}, false);
        // A right of another feature: the user enters the firm with it.
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 802, 855)");
    }
    void SetUp() override {
        BothModes::SetUp();
        // Switches the connection to user 12, who must have been added by Prepare before this
        // point.
        Relogin({12, "x1234", appserver::kDemoFirmId});
    }
};

TEST_P(PurchaseLedgerRights, AUserWithoutTheImportsRightIsRefused) {
    // The data is well formed and built as in Send, so the missing right is the reason for the
    // refusal.
    const data::Bytes sent = data::SaveDataSetToBytes(*PurchaseLedgerTable({Row(3, "1", "1")}));
    std::int64_t written = 0;
    EXPECT_THROW(common::ConnectedServer().ImportPurchaseLedgerRows(
                     2024, 1, false, sent, static_cast<std::int64_t>(sent.size()), written),
                 net::RemoteError);
    // Counts the whole table without a filter, so a row written under another period or Vid would
    // also be noticed.
    EXPECT_EQ(
        Server().OpenFirm()->Db().QueryValue("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO").AsInteger(),
        0);
}

// Each fixture is instantiated by name; without its line, its TEST_P cases would not run.
PELVA_BOTH_MODES(PurchaseLedgerRows);
PELVA_BOTH_MODES(PurchaseLedgerRights);

} // namespace purchase_ledger_import_test
} // namespace exchange
