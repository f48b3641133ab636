// The server's editing of a VAT period on both roads: the filter, the reversed rows marked by
// both archive numbers, one editing session per period, staged changes written or dropped, the
// closed-period refusal, the renumbering orders and the copies of a period with their restore.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "vat/posting/VatLedgerEditing.h"

namespace vat {
namespace vat_ledger_editing_test {

// Exercises the server's editing calls for a VAT period, after a plain test of the filter text
// that opens one. An edit runs in a fixed order: OpenDDS marks the reversed rows and takes the
// period, FetchDDS hands out its rows, ApplyDDS stages changes, and CloseDDS writes them with 1 or
// drops them with 2. Renumbering, copying and restoring are separate calls that need no open edit,
// but renumbering gives way to another user's. Results are checked in the ledger table itself,
// since the return values tell just success or refusal.
TEST(VatLedgerFilter, OnlyTheYearAndPeriodFilterIsTaken) {
    EXPECT_EQ(ParseLedgerFilter("(Godina=2014)And(Period=5)"), (std::pair{2014, 5}));
    // Letter case and spaces around the parts do not matter, and a two-digit period is read whole.
    EXPECT_EQ(ParseLedgerFilter(" ( GODINA = 2014 ) and ( period=12 ) "), (std::pair{2014, 12}));
    // The whole text has to fit: an added condition, a missing or swapped part, an empty text and
    // a trailing statement are all turned down, so none of it can reach a query.
    for (const char* bad : {"(Godina=2014)And(Period=5)Or(1=1)", "(Godina=2014)", "",
                            "(Period=5)And(Godina=2014)", "(Godina=2014)And(Period=5);DELETE"})
        EXPECT_FALSE(ParseLedgerFilter(bad)) << bad;
}

class VatLedgerEditing : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Sales 2014/5: an invoice, its storno row, a document sharing the invoice's first
        // archive number; a purchase row.
        Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, VidDoc, NDoc, Sar1, Sar2,"
             " DataDoc, IdCust, DanOsn20, DDS20, FlagStorno, Star1, Star2) VALUES"
             " (2014, 5, 1, '1', '0000000045', 10, 1, '2014-05-03', '5', 240, 48, 0, 0, 0),"
             " (2014, 5, 1, '1', '0000000045', 11, 1, '2014-05-20', '5', -240, -48, 9, 10, 1),"
             " (2014, 5, 1, '1', '0000000046', 10, 2, '2014-05-04', '6', 100, 20, 0, 0, 0),"
             " (2014, 5, 2, '1', '77', 30, 1, '2014-05-02', '8', 0, 0, 0, 0, 0),"
             " (2014, 5, 2, '1', '12', 20, 1, '2014-05-09', '7', 0, 0, 0, 0, 0),"
             " (2014, 5, 2, '1', '13', 25, 1, '2014-05-01', '7', 0, 0, 5, 0, 0)");
    }
    int Flag(int sar1, int sar2) {
        return Value("SELECT FlagStorno FROM DBSys.DDSPROD_EURO WHERE Sar1 = ? AND Sar2 = ?",
                     {sar1, sar2})
            .AsInteger();
    }
    int Rows(const char* where = "1 = 1") {
        return Value(std::string("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO WHERE ") + where)
            .AsInteger();
    }
    // Rows of the sales ledger by archive numbers, as the window sends them.
    data::Bytes Changes(const std::vector<std::tuple<int, int, const char*, bool>>& rows,
                        int period = 5) {
        data::MemTable t;
        t.AddFieldDef("Godina", data::FieldType::Integer);
        t.AddFieldDef("Period", data::FieldType::Integer);
        t.AddFieldDef("Vid", data::FieldType::Integer);
        t.AddFieldDef("Klon", data::FieldType::String, 10);
        t.AddFieldDef("VidDoc", data::FieldType::String, 10);
        t.AddFieldDef("NDoc", data::FieldType::String, 10);
        t.AddFieldDef("Sar1", data::FieldType::LargeInt);
        t.AddFieldDef("Sar2", data::FieldType::LargeInt);
        t.AddFieldDef("CustName", data::FieldType::String, 100);
        t.AddFieldDef("_Delete", data::FieldType::Boolean);
        t.Open();
        for (const auto& [sar1, sar2, ndoc, del] : rows)
            t.AppendRecord({2014, period, 1, "0", "1", ndoc, sar1, sar2, "Поправено", del});
        return data::SaveDataSetToBytes(t);
    }

    TServerMethods1Client& App() { return Ws().Proxy(); }
};

TEST_P(VatLedgerEditing, OpeningMarksReversedRowsByBothArchiveNumbersAndLocksThePeriod) {
    ASSERT_TRUE(App().OpenDDS("(Godina=2014)And(Period=5)"));
    // Row 11-1 names 10 and 1 in Star1 and Star2, so its original 10-1 changes from 0 to 1, while
    // the reversing row keeps its own 9.
    EXPECT_EQ(Flag(10, 1), 1);
    EXPECT_EQ(Flag(10, 2), 0); // the same first archive number only
    EXPECT_EQ(Flag(11, 1), 9);

    Server().AddUser(2, "Втори", "втора парола", true);
    testkit::Workstation other(Server(), GetParam(), {2, "втора парола"});
    ui::SessionScope mine(Ws().Session());
    // The period is held by the first user, so a second one can neither open nor renumber it,
    // while period 6 stays free. Closing with 2 releases period 5 although nothing was written.
    EXPECT_FALSE(other.Proxy().OpenDDS("(Godina=2014)And(Period=5)"));
    EXPECT_TRUE(other.Proxy().OpenDDS("(Godina=2014)And(Period=6)"));
    EXPECT_FALSE(other.Proxy().ReNumDDS(2014, 5, 2, 1, 2, 850, 820));
    EXPECT_TRUE(App().CloseDDS(2));
    EXPECT_TRUE(other.Proxy().OpenDDS("(Godina=2014)And(Period=5)"));
    EXPECT_TRUE(other.Proxy().CloseDDS(2));
    // The period is free again at this point, so it is the added condition that causes the
    // refusal.
    EXPECT_FALSE(App().OpenDDS("(Godina=2014)And(Period=5)Or(1=1)"));
}

TEST_P(VatLedgerEditing, StagedChangesReachTheLedgerOnlyWhenClosedWithOne) {
    ASSERT_TRUE(App().OpenDDS("(Godina=2014)And(Period=5)"));
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ASSERT_TRUE(App().FetchDDS(stream, size));
    std::unique_ptr<data::MemTable> fetched;
    ASSERT_TRUE(data::StreamToMemTable(stream, fetched, size, true));
    // Sales and purchases come together, three rows of each.
    EXPECT_EQ(fetched->RecordCount(), 6);

    // The pair removed, one name corrected; dropped with 2, written with 1.
    std::string msg;
    const auto changes = Changes(
        {{10, 1, "0000000045", true}, {11, 1, "0000000045", true}, {10, 2, "0000000046", false}});
    ASSERT_TRUE(App().ApplyDDS(changes, static_cast<std::int64_t>(changes.size()), msg)) << msg;
    // Staging must not touch the ledger, and neither must closing with 2; the count stays at six
    // both times.
    EXPECT_EQ(Rows(), 6);
    ASSERT_TRUE(App().CloseDDS(2));
    EXPECT_EQ(Rows(), 6);

    // Dropping ended the edit and discarded its changes, so the period is opened and the same set
    // applied afresh.
    ASSERT_TRUE(App().OpenDDS("(Godina=2014)And(Period=5)"));
    ASSERT_TRUE(App().ApplyDDS(changes, static_cast<std::int64_t>(changes.size()), msg)) << msg;
    ASSERT_TRUE(App().CloseDDS(1));
    // Three sales less the two removed leave 10-2, the row with the corrected name.
    EXPECT_EQ(Rows("Vid = 1"), 1);
    EXPECT_EQ(
        Value("SELECT CustName FROM DBSys.DDSPROD_EURO WHERE Sar1 = 10 AND Sar2 = 2").AsString(),
        "Поправено");
    EXPECT_FALSE(App().CloseDDS(1)); // no edit open any more
}

TEST_P(VatLedgerEditing, ApplyRefusesOtherPeriodsUnknownRowsAndClosedPeriods) {
    ASSERT_TRUE(App().OpenDDS("(Godina=2014)And(Period=5)"));
    std::string msg;
    // Row 10-2 does exist, but in period 5; the set says 6 while 5 is open.
    auto other = Changes({{10, 2, "0000000046", true}}, 6);
    EXPECT_FALSE(App().ApplyDDS(other, static_cast<std::int64_t>(other.size()), msg));
    EXPECT_NE(msg.find("друг период"), std::string::npos) << msg;
    auto unknown = Changes({{99, 1, "1", true}});
    EXPECT_FALSE(App().ApplyDDS(unknown, static_cast<std::int64_t>(unknown.size()), msg));
    EXPECT_NE(msg.find("не е намерен"), std::string::npos) << msg;

    // This deletion is staged while the period is still open. Closing the period afterwards tests
    // both later steps, another apply and the final write.
    auto good = Changes({{10, 2, "0000000046", true}});
    ASSERT_TRUE(App().ApplyDDS(good, static_cast<std::int64_t>(good.size()), msg)) << msg;
    testkit::SetFirmSetting(Server(), 4, 802, 880, 501, "1");
    Exec("INSERT INTO DBSys.DDSFINISH (God, Mes, Data) VALUES (2014, 5, '2014-06-14')");
    EXPECT_FALSE(App().ApplyDDS(good, static_cast<std::int64_t>(good.size()), msg));
    EXPECT_EQ(msg, "Избраният ДДС период е приключен (не може да бъде манипулиран)!");
    EXPECT_FALSE(App().CloseDDS(1));
    // The staged deletion was not written, so all six rows are still there.
    EXPECT_EQ(Rows(), 6);
    EXPECT_FALSE(App().RestoreDDS(2014, 5));
    // Dropping remains possible in a closed period, so the edit can still be ended.
    EXPECT_TRUE(App().CloseDDS(2));
}

TEST_P(VatLedgerEditing, RenumberingFollowsTheOrderOfItsCode) {
    // Reads the row numbers at five fixed first archive numbers. For purchases a "-" stands where
    // there is no row or no number, which keeps the positions steady; 10 and 11 are sales and so
    // always give "-" there.
    const auto numbers = [&](int vid) {
        std::vector<std::string> out;
        for (int sar1 : {10, 11, 20, 25, 30}) {
            const auto v = Value("SELECT RNom FROM DBSys.DDSPROD_EURO WHERE Vid = ? AND Sar1 = ?"
                                 " ORDER BY Sar2 LIMIT 1",
                                 {vid, sar1});
            if (!v.IsNull() || vid == 2)
                out.push_back(v.IsNull() ? "-" : v.AsString());
        }
        return out;
    };
    // By archive number, 20 comes first and 30 second. Row 25 carries FlagStorno 5 and gets no
    // number, here or in the date order, where its date of 1 May would otherwise put it first.
    ASSERT_TRUE(App().ReNumDDS(2014, 5, 2, 1, 2, 850, 820)); // purchases by archive number
    EXPECT_EQ(numbers(2), (std::vector<std::string>{"-", "-", "1", "-", "2"}));
    ASSERT_TRUE(
        App().ReNumDDS(2014, 5, 2, 2, 2, 850, 820)); // by date: 30 (02.05) before 20 (09.05)
    EXPECT_EQ(numbers(2), (std::vector<std::string>{"-", "-", "2", "-", "1"}));
    // The sales are dated 3, 4 and 20 May, so the reversing row 11-1 is third; its flag 9 does not
    // keep it from being numbered.
    ASSERT_TRUE(App().ReNumDDS(2014, 5, 1, 0, 2, 850, 820)); // sales by date
    EXPECT_EQ(Value("SELECT RNom FROM DBSys.DDSPROD_EURO WHERE Sar1 = 11").AsInteger(), 3);
    // The order codes depend on the ledger: 0 is accepted for sales and refused for purchases, and
    // 7 is unknown for sales.
    EXPECT_FALSE(App().ReNumDDS(2014, 5, 1, 7, 2, 850, 820));
    EXPECT_FALSE(App().ReNumDDS(2014, 5, 2, 0, 2, 850, 820));
}

TEST_P(VatLedgerEditing, CopyOfAPeriodIsKeptComparedAndRestored) {
    // The argument works both ways. Going in, 0 lets the server compare first and 1 makes it copy
    // regardless; after a refusal it holds the reason. It has to be set before each call, because
    // a 1 left from an earlier refusal would count as consent to overwrite.
    std::int32_t rs = 0;
    ASSERT_TRUE(App().BackUpDDS(2014, 5, rs));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.DDSPROD_BACKUP WHERE Godina = 2014 AND Period = 5")
                  .AsInteger(),
              6);
    rs = 0;
    EXPECT_FALSE(App().BackUpDDS(2014, 5, rs));
    EXPECT_EQ(rs, 2); // up to date

    // Leaves five rows against six in the copy, so overwriting would lose one.
    Exec("DELETE FROM DBSys.DDSPROD_EURO WHERE Sar1 = 30");
    rs = 0;
    EXPECT_FALSE(App().BackUpDDS(2014, 5, rs));
    EXPECT_EQ(rs, 1); // the copy has more rows: asked before it is overwritten
    ASSERT_TRUE(App().RestoreDDS(2014, 5));
    EXPECT_EQ(Rows("Sar1 = 30"), 1);
    EXPECT_EQ(Rows(), 6);
    // The copy stays: a failed manipulation can be restored again.
    EXPECT_TRUE(App().RestoreDDS(2014, 5));
    EXPECT_FALSE(App().RestoreDDS(2014, 6)); // no copy

    Exec("UPDATE DBSys.DDSPROD_EURO SET CustName = 'Друго' WHERE Sar1 = 30");
    rs = 0;
    ASSERT_TRUE(App().BackUpDDS(2014, 5, rs)); // same count, other content: copied again
    // The copy is up to date again, which would be refused with 0; passing 1 makes the call
    // succeed all the same.
    rs = 1;
    EXPECT_TRUE(App().BackUpDDS(2014, 5, rs));
}

TEST_P(VatLedgerEditing, UsersWithoutTheFeatureRightsAreRefused) {
    Server().AddUser(3, "Трети", "трета парола");
    // Without these rights rows the server itself has to refuse all four calls, since the clerk
    // goes straight to the proxy and no window stands in between.
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 3 AND Spotr_L1 = 2 AND Spotr_L2 = 850");
    testkit::Workstation clerk(Server(), GetParam(), {3, "трета парола"});
    ui::SessionScope mine(Ws().Session());
    std::int32_t rs = 0;
    EXPECT_FALSE(clerk.Proxy().OpenDDS("(Godina=2014)And(Period=5)"));
    EXPECT_FALSE(clerk.Proxy().ReNumDDS(2014, 5, 2, 1, 2, 850, 820));
    EXPECT_FALSE(clerk.Proxy().BackUpDDS(2014, 5, rs));
    EXPECT_FALSE(clerk.Proxy().RestoreDDS(2014, 5));
    // The refusal comes before the reversed rows are marked, so 10-1 still has its seeded 0.
    EXPECT_EQ(Flag(10, 1), 0);
}

// Runs the fixture's tests in both modes; the filter test above is a plain TEST and runs once.
PELVA_BOTH_MODES(VatLedgerEditing);

} // namespace vat_ledger_editing_test
} // namespace vat
