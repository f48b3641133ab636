// Lookups on posted documents: the registers of the day and of the archive, the VAT period of a
// date and the monthly postings on both roads; what travels to a scripted server.
#include <gtest/gtest.h>

#include "documents/DocumentRegister.h"
#include "documents/PostedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/tests/LocalFixture.h"
#include "documents/tests/RecordingServer.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"

namespace documents {
namespace posted_lookups_test {

using test::LocalFixture;

class Registers : public testkit::BothModes {
protected:
    void SetUp() override {
        driver_ = std::make_unique<ui::TestDriver>();
        BothModes::SetUp();
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, DataSch, SAR1, SAR2, NDoc) VALUES "
             "(2019, 4, 789, '2019-04-02', 9000000002, 1, '42'),"
             " (2019, 3, 789, '2019-03-15', 9000000001, 2, '42'),"
             " (2019, 3, 725, '2019-03-15', 9000000003, 3, '42'),"
             " (0, 0, 789, NULL, 1, 1, '43');"
             "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, DataSch, SAR1, SAR2, NDoc) VALUES "
             "(2018, 12, 789, '2018-12-01', 17, 18, '42'),"
             " (2018, 11, 789, '2018-11-01', 19, 20, '43'),"
             " (2018, 10, 789, '2018-10-01', 21, 22, '44');");
    }
    void TearDown() override {
        BothModes::TearDown();
        driver_.reset();
    }
    void Exec(const std::string& sql) { Server().FirmExec(sql); }
    std::string Text(const std::string& sql) {
        const data::Value v = Server().OpenFirm()->Db().QueryValue(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }
    ui::TestDriver& Driver() { return *driver_; }
    struct Found {
        bool ok;
        int godina, mesec, ned;
        std::int64_t sar1, sar2;
        std::string sar2Text;
    };
    Found Find(int godina, int mesec, int ned, const std::string& nDoc) {
        Found f{false, godina, mesec, ned, -1, -1, "?"};
        f.ok = FindDocumentInRegister(f.godina, f.mesec, f.ned, f.sar1, f.sar2, nDoc, f.sar2Text);
        return f;
    }
    std::unique_ptr<ui::TestDriver> driver_;
};

TEST_P(Registers, DayRegisterFirstThenTheArchive) {
    // No year or month: the earliest of the day register by year, month, NED and numbers.
    auto f = Find(0, 0, 789, "42");
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.godina, 2019);
    EXPECT_EQ(f.mesec, 3);
    EXPECT_EQ(f.sar1, 9000000001);
    EXPECT_EQ(f.sar2Text, "2");
    // A year and month the day register lacks: the archive answers.
    f = Find(2018, 12, 789, "42");
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.sar1, 17);
    EXPECT_EQ(f.sar2, 18);
    // A day row without a year does not count.
    f = Find(0, 0, 789, "43");
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.godina, 2018);
    EXPECT_EQ(f.sar1, 19);
    // Nothing found: the variables stay.
    f = Find(2017, 1, 789, "42");
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.godina, 2017);
    EXPECT_EQ(f.sar1, -1);
    EXPECT_EQ(f.sar2Text, "?");
    // The number is a value, never SQL.
    EXPECT_FALSE(Find(0, 0, 789, "42' OR '1'='1").ok);
}

TEST_P(Registers, VatPeriodComparesDatesNotTexts) {
    Exec("DELETE FROM DBSys.DDS_Period;"
         "INSERT INTO DBSys.DDS_Period (PID, PYear, PStart, PFinish) VALUES "
         "(3, 2019, '2019-03-01', '2019-03-31'), (12, 2018, '2018-12-01', '2018-12-31');");
    int pid = 0;
    EXPECT_TRUE(FindVatPeriod(pid, core::EncodeDate(2019, 3, 31)));
    EXPECT_EQ(pid, 3);
    // As "dd.mm.yyyy" texts 05.04.2019 would sit between 01.03.2019 and 31.03.2019.
    EXPECT_FALSE(FindVatPeriod(pid, core::EncodeDate(2019, 4, 5)));
    EXPECT_EQ(pid, -999);
    EXPECT_TRUE(FindVatPeriod(pid, core::EncodeDate(2018, 12, 1)));
    EXPECT_EQ(pid, 12);
}

TEST_P(Registers, MonthlyPostingsAreClearedAfterAYes) {
    Exec("INSERT INTO DBSys.MESO (Godina, Mesec, NInf, NStat, SumDt) VALUES (2019, 3, 5, 1, 1),"
         " (2019, 3, 5, 2, 2), (2019, 3, 6, 1, 3), (2019, 4, 5, 1, 4);");
    const std::string question =
        "Открита е информация за м. Март 2019 г. в масива за месечно осчетоводяване, Сигурни ли "
        "сте, че желаете да продължите обработката?\r\n(Данните ще бъдат изтрити!!!)";
    Driver().OnModal("TDlgForm", Driver().PressButton("NoBtn"));
    EXPECT_FALSE(CheckAndClearMonthPosting(2019, 3, "5", true));
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.MESO"), "4");
    Driver().OnModal("TDlgForm", Driver().PressButton("YesBtn"));
    EXPECT_TRUE(CheckAndClearMonthPosting(2019, 3, "5", true));
    EXPECT_EQ(Text("SELECT group_concat(SumDt) FROM DBSys.MESO"), "3.0,4.0");
    ASSERT_EQ(Driver().Messages().size(), 2u);
    EXPECT_EQ(Driver().Messages()[0].Text, question);
    // Nothing left for the kind: no question; without Ask never one.
    EXPECT_TRUE(CheckAndClearMonthPosting(2019, 3, "5", true));
    EXPECT_TRUE(CheckAndClearMonthPosting(2019, 4, "5", false));
    EXPECT_EQ(Driver().Messages().size(), 2u);
    EXPECT_EQ(Text("SELECT group_concat(SumDt) FROM DBSys.MESO"), "3.0");
}

TEST_P(Registers, MonthlyPostingsStayForAUserWhoMayNotWriteThem) {
    Exec("INSERT INTO DBSys.MESO (Godina, Mesec, NInf, NStat, SumDt) VALUES (2019, 3, 5, 1, 1);");
    Server().AddUser(12, "Иван Петров", "x1234");
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = 2 AND Spotr_L2 = 850 AND "
         "Spotr_L3 = 822");
    Relogin({12, "x1234", 1});
    EXPECT_FALSE(CheckAndClearMonthPosting(2019, 3, "5", false));
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.MESO"), "1");
}

PELVA_BOTH_MODES(Registers);

TEST(MonthNames, OneToTwelve) {
    EXPECT_EQ(MonthName(1), "Януари");
    EXPECT_EQ(MonthName(9), "Септември");
    EXPECT_EQ(MonthName(12), "Декември");
    EXPECT_EQ(MonthName(13), "");
}

class ServerLookups : public LocalFixture {
protected:
    bool WithTables() const override { return false; }
    void SetUp() override {
        LocalFixture::SetUp();
        server = std::make_unique<test::RecordingServer>(dir_);
    }
    void TearDown() override {
        server.reset();
        LocalFixture::TearDown();
    }
    std::unique_ptr<test::RecordingServer> server;
};

TEST_F(ServerLookups, VatPeriodAndMonthlyPostingsWithBoundValues) {
    auto& m = server->methods;
    m.sqlResult = std::string("7") + '\0' + "2019-03-01" + '\0' + "2019-03-31";
    int pid = 0;
    EXPECT_TRUE(FindVatPeriod(pid, core::EncodeDate(2019, 3, 15)));
    EXPECT_EQ(pid, 7);
    EXPECT_EQ(m.lastSql.find("2019"), std::string::npos); // values are bound, not spliced
    data::MemTable params;
    data::LoadDataSetFromBytes(m.lastParams, params);
    EXPECT_EQ(params.FieldByName("Day").AsString(), "2019-03-15");
    EXPECT_EQ(params.FieldByName("PYear").AsInteger(), 2019);
    m.sqlResult.clear();
    EXPECT_FALSE(FindVatPeriod(pid, core::EncodeDate(2020, 1, 1)));
    EXPECT_EQ(pid, -999);

    m.sqlResult = "2";
    Driver().OnModal("TDlgForm", Driver().PressButton("YesBtn"));
    EXPECT_TRUE(CheckAndClearMonthPosting(2019, 3, "5", true));
    EXPECT_EQ(m.calls.back(), "DeleteMonthPosting(2019,3,5)");
    m.deleteAnswer = false;
    EXPECT_FALSE(CheckAndClearMonthPosting(2019, 3, "5", false));
}

TEST_F(ServerLookups, FindAndExtractAPostedDocument) {
    std::string nDoc = "0000000042", date, masiv;
    std::int64_t s1 = 0, s2 = 0;
    ASSERT_TRUE(FindDoc(nDoc, 789, 2019, 3, s1, s2, date, masiv));
    EXPECT_EQ(s1, 9000000000);
    EXPECT_EQ(s2, 77);
    EXPECT_EQ(date, "15.03.2019");
    EXPECT_EQ(masiv, "A");

    // A saved document comes back row for row, also with a 64-bit archive number.
    std::unique_ptr<data::MemoryStream> stream;
    std::unique_ptr<data::MemTable> rs;
    ASSERT_TRUE(data::CreateDocumentRecordSet(rs, stream));
    rs->AppendRecord({1, 20, "Алфа@@15.03.2019@@"});
    const std::int64_t size = data::SaveClientDataSetToStream(rs, *stream, true);
    ASSERT_TRUE(SaveDocumentViaServer(*stream, 7, 789, size, s1, s2, 0, core::DateTime(), 0, 0,
                                      nullptr, 0, false, 0, core::DateTime()));
    std::unique_ptr<data::MemTable> back;
    EXPECT_EQ(data::ExtractDocumentRecords(&PostedDocumentExtractor(), 2019, 3, 789, s1, s2, true,
                                           &back, "", "", 1, {}),
              7);
    EXPECT_EQ(server->methods.calls.back(), "ExtractDocument(2019,3,789,9000000000-1)");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->FieldByName("SUD").AsString(), "Алфа@@15.03.2019@@");
}

// Nothing posted: the search, the reversal check and the extraction find nothing on either road.
class MissingDocument : public testkit::BothModes {};

TEST_P(MissingDocument, NothingIsFoundOnEitherRoad) {
    std::string nDoc = "7", date, masiv;
    std::int64_t s1 = 0, s2 = 0;
    EXPECT_FALSE(FindDoc(nDoc, 789, 2019, 3, s1, s2, date, masiv));
    EXPECT_EQ(CheckStorno(2019, 789, 1, 2), 3);
    std::unique_ptr<data::MemTable> back;
    EXPECT_LT(data::ExtractDocumentRecords(&PostedDocumentExtractor(), 2019, 3, 303, 1, 6, true,
                                           &back, "", "", 1, {}),
              1);
}

PELVA_BOTH_MODES(MissingDocument);

} // namespace posted_lookups_test
} // namespace documents
