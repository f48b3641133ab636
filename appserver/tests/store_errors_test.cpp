// Failures of the store as the user meets them: a full disk told in Bulgarian with what to do,
// SQLite's text only in the server's log, and nothing of the refused write stored.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "ledger/posting/ManualPosting.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace store_errors_test {

constexpr const char* kFullDisk = "Няма място на диска на сървъра";

// Nothing of SQLite's own text or of a statement.
void ExpectNoStoreText(const std::string& text) {
    for (const char* s : {"SQL", "database", "disk is full", "INSERT", "DBSys"})
        EXPECT_EQ(text.find(s), std::string::npos) << text;
}

// Goods brought in on `lines` posting lines: a document larger than the free room of a page.
bool SaveGoods(TServerMethods1Client& proxy, int lines, std::string& why) {
    namespace mp = ledger::manual_posting_rows;
    mp::HeadWriter head;
    head.SetDataSch("15.03.2012").SetStopOp("Заприхождаване").SetNDoc("1").SetDataDoc("15.03.2012");
    std::vector<testkit::ScreenRow> rows{{1, head.TipRec(), head.Sud()}};
    for (int i = 0; i < lines; ++i) {
        mp::PostingWriter line;
        line.SetDtKSm("304").SetDtKol(2).SetDtSum(10).SetDtAN1("1").SetDtAN2("1");
        line.SetDtAN3("0").SetDtAN4("0").SetDtAN5("0").SetKtKSm("401").SetKtKol(0);
        line.SetKtSum(10).SetKtAN1("0").SetKtAN2("0").SetKtAN3("0").SetKtAN4("0").SetKtAN5("0");
        line.SetText("Заприхождаване на стока по ред " + std::to_string(i + 1));
        rows.push_back({i + 2, line.TipRec(), line.Sud()});
    }
    std::int64_t sar1 = 0, sar2 = 0;
    return testkit::SaveThroughSobra(proxy, ledger::kManualPostingNed,
                                     testkit::DocumentStream(rows), sar1, sar2, &why);
}

// A month's set of `lines` transfer postings: more than the free room of a page.
data::Bytes MonthPostingRows(int lines) {
    data::MemTable t;
    for (const char* name : {"GroupInf", "StopOp", "SmDt", "SmKt", "TextInf"})
        t.AddFieldDef(name, data::FieldType::String, 200);
    t.AddFieldDef("NStat", data::FieldType::Integer);
    t.AddFieldDef("SumDt", data::FieldType::Float);
    t.AddFieldDef("SumKt", data::FieldType::Float);
    t.CreateDataSet();
    for (int i = 0; i < lines; ++i)
        t.AppendRecord({data::Value("1"), data::Value("Прехвърляне на салда"), data::Value("402"),
                        data::Value("401"), data::Value(std::string(40, 'x')), data::Value(i + 1),
                        data::Value(1.0), data::Value(1.0)});
    return data::SaveDataSetToBytes(t);
}

class StoreErrors : public testkit::BothModes {
protected:
    // While full, no file of the firm can grow on its writer, the connection every write of a
    // document or a setting goes through: SQLite's page limit at each file's size.
    void DiskFull(bool full) {
        auto w = Server().Server().Firms().OpenWriter(appserver::kDemoFirmId);
        auto& db = (**w).Db();
        for (const auto& schema : db.Schemas()) {
            if (schema == "temp")
                continue;
            const std::string q = data::QuoteIdentifier(schema);
            const std::int64_t pages =
                full ? db.QueryValue("PRAGMA " + q + ".page_count").AsLargeInt() : 1073741823;
            db.QueryValue("PRAGMA " + q + ".max_page_count = " + std::to_string(pages));
        }
    }
    std::int64_t Count(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsLargeInt();
    }
    std::string ServerLog() {
        std::ifstream in(Server().Server().Options().DataDir + "/logs/server.log");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
};

TEST_P(StoreErrors, ASaveOnAFullDiskTellsTheCauseAndStoresNothingOfTheDocument) {
    const char* tables[] = {"DbSysD.SYS_VD_D", "DbSysD.SYS_VR_D", "DbSysD.SYS_VS_D"};
    std::vector<std::int64_t> before;
    for (const char* t : tables)
        before.push_back(Count(std::string("SELECT count(*) FROM ") + t));
    DiskFull(true);
    std::string why;
    EXPECT_FALSE(SaveGoods(Ws().Proxy(), 300, why));
    EXPECT_NE(why.find(kFullDisk), std::string::npos) << why;
    ExpectNoStoreText(why);
    for (std::size_t i = 0; i < std::size(tables); ++i)
        EXPECT_EQ(Count(std::string("SELECT count(*) FROM ") + tables[i]), before[i]) << tables[i];
    EXPECT_NE(ServerLog().find("database or disk is full"), std::string::npos);

    // Once there is room again the same document is stored whole.
    DiskFull(false);
    EXPECT_TRUE(SaveGoods(Ws().Proxy(), 300, why)) << why;
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D"), before[0] + 1);
}

TEST_P(StoreErrors, ASettingOnAFullDiskTellsTheCauseAndKeepsTheOldValue) {
    Ws().Proxy().SetNastrX(9, 9, 9, 1, "стара");
    DiskFull(true);
    std::string what;
    try {
        Ws().Proxy().SetNastrX(9, 9, 9, 1, std::string(60000, 'x'));
    } catch (const std::exception& e) {
        what = e.what();
    }
    EXPECT_NE(what.find(kFullDisk), std::string::npos) << what;
    ExpectNoStoreText(what);
    DiskFull(false);
    EXPECT_EQ(Ws().Proxy().GetNastrX(9, 9, 9, 1), "стара");
}

TEST_P(StoreErrors, AnOperationsMessageOnAFullDiskTellsTheCause) {
    struct Case {
        const char* Name;
        std::function<bool(TServerMethods1Client&, std::string&)> Run;
        const char* Unchanged; // what counts the rows the operation would have written
    };
    const data::Bytes month = MonthPostingRows(2000);
    const Case cases[] = {
        {"ReplaceMonthPosting",
         [&](TServerMethods1Client& p, std::string& msg) {
             return p.ReplaceMonthPosting(2012, 5, "2025", month,
                                          static_cast<std::int64_t>(month.size()), msg);
         },
         "SELECT count(*) FROM DBSys.MesO WHERE Godina = 2012 AND Mesec = 5 AND NInf = '2025'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::int64_t before = Count(c.Unchanged);
        DiskFull(true);
        std::string msg;
        EXPECT_FALSE(c.Run(Ws().Proxy(), msg));
        DiskFull(false);
        EXPECT_NE(msg.find(kFullDisk), std::string::npos) << msg;
        ExpectNoStoreText(msg);
        EXPECT_EQ(Count(c.Unchanged), before);
        EXPECT_TRUE(c.Run(Ws().Proxy(), msg)) << msg;
    }
    EXPECT_NE(ServerLog().find("database or disk is full"), std::string::npos);
}

// A card's field and a picture written on a full disk: the call is refused with the cause, not a
// bare "false", and the row keeps what it had; with room again the same writes go in.
TEST_P(StoreErrors, AFieldOrAPictureOnAFullDiskTellsTheCauseAndKeepsTheRow) {
    Server().FirmExec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('300', 'Гама');"
                      "INSERT INTO DBKart.Mat_Pics (Id, PNum) VALUES ('M1', 1);");
    const std::string key = std::string(1, char(18)) + "300" + '\0';
    const std::string picKey = std::string(1, char(18)) + "M1" + '\0';
    const std::string note(60000, 'x');
    const data::Bytes picture(200000, 0x5a);
    struct Case {
        const char* Name;
        std::function<bool(TServerMethods1Client&)> Write;
        const char* Check;
        const char* Before;
        const char* After;
    };
    const Case cases[] = {
        {"PostFieldsToTable",
         [&](TServerMethods1Client& p) {
             return p.PostFieldsToTable("DBKart", "Klienty", key, "Text_Text", note, false, ";");
         },
         "SELECT length(Text_Text) FROM DBKart.Klienty WHERE Id = '300'", "4", "60000"},
        {"UpdateBlobField",
         [&](TServerMethods1Client& p) {
             std::unique_ptr<data::Stream> in = std::make_unique<data::MemoryStream>(picture);
             return p.UpdateBlobField("Mat_Pics", "PIC", picKey, 1, in,
                                      static_cast<std::int64_t>(picture.size()));
         },
         "SELECT coalesce(length(PIC), 0) FROM DBKart.Mat_Pics WHERE Id = 'M1'", "0", "200000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DiskFull(true);
        std::string what;
        try {
            EXPECT_FALSE(c.Write(Ws().Proxy()));
        } catch (const std::exception& e) {
            what = e.what();
        }
        DiskFull(false);
        EXPECT_NE(what.find(kFullDisk), std::string::npos) << what;
        ExpectNoStoreText(what);
        EXPECT_EQ(std::to_string(Count(c.Check)), c.Before);
        EXPECT_TRUE(c.Write(Ws().Proxy()));
        EXPECT_EQ(std::to_string(Count(c.Check)), c.After);
    }
}

PELVA_BOTH_MODES(StoreErrors);

} // namespace store_errors_test
