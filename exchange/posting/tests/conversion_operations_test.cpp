// The server operations of the file conversions on both roads: a user without the feature's
// right refused by every write, the device stock's codes checked before anything is stored, and
// a spreadsheet's rows refused as a whole when one belongs to another month or account.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ServerAccess.h"
#include "exchange/posting/CostNormsImport.h"
#include "exchange/posting/DeviceStock.h"
#include "exchange/posting/MonthRowsImport.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/net/NetErrors.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace exchange {
namespace conversion_operations_test {

// The stock date sent with both device stock calls.
const core::DateTime kDay = core::EncodeDate(2025, 3, 15);

MonthRow Posting(int line, int nstat, const std::string& debit) {
    MonthRow r;
    r.Line = line;
    r.Godina = 2025;
    r.Mesec = 3;
    r.NInf = "5";
    r.Record.GroupInf = "1";
    r.Record.NStat = nstat;
    r.Record.SmDt = debit;
    r.Record.SmKt = "501";
    r.Record.SumDt = r.Record.SumKt = 10;
    return r;
}

// Sends rows through the client and counts them through a session opened on the server itself, so
// a check does not depend on what the client's answer claims.
class ConversionOperations : public testkit::BothModes {
protected:
    std::int64_t Count(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsLargeInt();
    }
    // The target is 2025, 3, "5" whatever the rows hold, which is how a row of another month comes
    // to disagree with the call. The result is the server's verdict, with its text in msg.
    bool SendMonth(const std::vector<MonthRow>& rows, std::string& msg) {
        const data::Bytes sent = data::SaveDataSetToBytes(*MonthRowsTable(rows));
        std::int64_t written = 0;
        return common::ConnectedServer().ImportMonthPostingRows(
            2025, 3, "5", sent, static_cast<std::int64_t>(sent.size()), written, msg);
    }
};

// "A1" and "a1" count as the same code, and the message names both rows, 1 and 3. The valid row 2
// must not be stored either.
TEST_P(ConversionOperations, ACodeTwiceInADeviceFileStoresNothing) {
    const data::Bytes sent =
        data::SaveDataSetToBytes(*DeviceStockTable({{1, "A1", 2}, {2, "A2", 1}, {3, "a1", 4}}));
    std::int64_t written = 0;
    try {
        common::ConnectedServer().StoreDeviceStock("1", kDay, sent,
                                                   static_cast<std::int64_t>(sent.size()), written);
        // ADD_FAILURE lets the test go on, so the row count below is checked even when the call
        // wrongly succeeds.
        ADD_FAILURE() << "stored";
    } catch (const net::RemoteError& e) {
        EXPECT_NE(std::string(e.what()).find("ред 1 и ред 3"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.PPCNAL"), 0);
}

TEST_P(ConversionOperations, OneWrongRowLeavesTheMonthsSetAsItWas) {
    // The seeded row has the same month, NInf, group and NStat as Posting(2, 0, "401"), so the
    // accepted call at the end has something to replace.
    Server().FirmExec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SmKt) "
                      "VALUES (2025, 3, '5', '1', 0, '401', '501')");
    std::string msg;
    // The good row comes first, so writing row by row would leave a trace that the count below
    // shows.
    EXPECT_FALSE(SendMonth({Posting(2, 0, "401"), Posting(3, 1, "999")}, msg));
    EXPECT_NE(msg.find("Няма сметка 999 в сметкоплана (ред 3)"), std::string::npos) << msg;
    MonthRow april = Posting(4, 2, "401");
    april.Mesec = 4;
    EXPECT_FALSE(SendMonth({Posting(2, 0, "401"), april}, msg));
    EXPECT_NE(msg.find("ред 4"), std::string::npos) << msg;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.MesO"), 1);
    // Two rows are sent over the one seeded, and the count is then 2, not 3: an accepted call
    // replaces the month's set instead of adding to it.
    EXPECT_TRUE(SendMonth({Posting(2, 0, "401"), Posting(3, 1, "401")}, msg)) << msg;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.MesO"), 2);
}

PELVA_BOTH_MODES(ConversionOperations);

class ConversionRights : public testkit::BothModes {
protected:
    // User 12 gets a single right, 4/802/855, which covers none of the writes tested below.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Служител", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 802, 855)");
    }
    // The base class brings up the server first; the login then changes to user 12, who must
    // already exist through Prepare.
    void SetUp() override {
        BothModes::SetUp();
        Relogin({12, "x1234", appserver::kDemoFirmId});
    }
};

// Four of the writes report the refusal as a RemoteError. The month's rows report it by returning
// false with a message, so that call is checked by its text and by the empty table.
TEST_P(ConversionRights, EveryWriteIsRefusedWithoutItsRight) {
    auto& server = common::ConnectedServer();
    const data::Bytes stock = data::SaveDataSetToBytes(*DeviceStockTable({{1, "A1", 2}}));
    std::int64_t written = 0;
    EXPECT_THROW(server.StoreDeviceStock("1", kDay, stock, 0, written), net::RemoteError);
    EXPECT_THROW(server.DeleteDeviceStock("1", kDay), net::RemoteError);
    const data::Bytes norms = data::SaveDataSetToBytes(*CostNormTable({{1, "P1", 2}}));
    EXPECT_THROW(server.StoreCostNorms(1, norms, 0, written), net::RemoteError);
    const std::string file = "2025@3@\r\n";
    std::unique_ptr<data::Stream> stream =
        std::make_unique<data::MemoryStream>(data::Bytes(file.begin(), file.end()));
    EXPECT_THROW(server.ImpDOSMDanni(stream, static_cast<std::int64_t>(file.size())),
                 net::RemoteError);
    std::string msg;
    // The same posting is accepted in the fixture above, so its content is not the cause of the
    // refusal here.
    const data::Bytes month = data::SaveDataSetToBytes(*MonthRowsTable({Posting(2, 0, "401")}));
    EXPECT_FALSE(server.ImportMonthPostingRows(2025, 3, "5", month, 0, written, msg));
    EXPECT_NE(msg.find("Нямате право"), std::string::npos) << msg;
    EXPECT_EQ(Server().OpenFirm()->Db().QueryValue("SELECT COUNT(*) FROM DBSys.MesO").AsLargeInt(),
              0);
}

PELVA_BOTH_MODES(ConversionRights);

TEST(MonthlyDataFileRows, TheFileMustKeepToItsMonthAndItsFields) {
    // The row starts with "@" so that it can be joined to the "2025@2" that opens each line.
    const std::string row = "@901@1@1@Текст@Гр@Оп@604@0@0@0@0@0@0@1@421@0@0@0@0@0@0@1";
    // Four lines give two rows: the heading is not counted and the empty line is skipped.
    EXPECT_EQ(MonthlyDataFileRows({"2025@2", "2025@2" + row, "", "2025@2" + row}).size(), 2u);
    EXPECT_THROW(MonthlyDataFileRows({"2025@2", "2025@2@901@1@1"}), core::Error);
    // The replace works on a copy and turns the last "1" into "x", so a field that should be a
    // number is not one; row itself stays as it was.
    EXPECT_THROW(MonthlyDataFileRows(
                     {"2025@2", "2025@2" + std::string(row).replace(row.rfind('1'), 1, "x")}),
                 core::Error);
    EXPECT_THROW(MonthlyDataFileRows({"февруари@2"}), core::Error);
}

} // namespace conversion_operations_test
} // namespace exchange
