// The document helpers over the firm's document store, in local mode on the workstation's own
// data and in server mode against the application server in-process: manual posting documents
// (type 888) saved, extracted row for row, refused and corrected, and reversed once only.
#include <gtest/gtest.h>

#include "admin/PasswordHash.h"
#include "appserver/AppServer.h"
#include "appserver/ServerOptions.h"
#include "documents/LedgerLocalStore.h"
#include "documents/PostedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TStornoForm.h"
#include "documents/tests/LocalFixture.h"
#include "ledger/DocumentError.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"

namespace documents {
namespace {

using test::LocalFixture;

// One posting line of a 888 document: debit account, quantity, amount, five codes; credit
// account, quantity, amount, five codes; text.
std::vector<std::string> Line(const std::string& dt, const std::string& sum, const std::string& kt,
                              const std::string& text, const std::string& ktSum = "") {
    return {dt,  "0", sum, "0", "",  "0", "0", "0", kt, "0", ktSum.empty() ? sum : ktSum,
            "0", "0", "0", "0", "0", text};
}

// A document window's record set: the head (kind 1) and the posting lines (kind 2), one value
// per line of SUD.
std::unique_ptr<data::MemTable> RecordSet(const std::string& date, const std::string& number,
                                          const std::vector<std::vector<std::string>>& lines) {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> unused;
    EXPECT_TRUE(data::CreateDocumentRecordSet(rs, unused));
    auto add = [&](std::int64_t kind, const std::vector<std::string>& values) {
        std::string sud;
        for (const auto& v : values)
            sud += v + "\r\n";
        rs->AppendRecord({rs->RecordCount() + 1, kind, sud});
    };
    add(1, {date, "", "Ръчно осчетоводяване", "1", number, date});
    for (const auto& l : lines)
        add(2, l);
    return rs;
}

// The rows of a record set: kind, then the values one per line.
std::vector<std::string> Rows(data::MemTable& rs) {
    std::vector<std::string> out;
    for (rs.First(); !rs.Eof(); rs.Next()) {
        std::string sud = rs.FieldByName("SUD").AsString();
        data::ReplaceAtAtWithCRLF(sud);
        out.push_back(rs.FieldByName("TipRec").AsString() + ":" + core::Trim(sud));
    }
    return out;
}

// The helpers as a document window uses them.
class DocumentWindowSteps : public LocalFixture {
protected:
    bool Save(data::MemTable& rs, int ned, std::int64_t& s1, std::int64_t& s2) {
        std::unique_ptr<data::MemTable> held(&rs);
        data::MemoryStream stream;
        const std::int64_t size = data::SaveClientDataSetToStream(held, stream, false);
        held.release();
        return SaveDocumentViaServer(stream, 1, ned, size, s1, s2, 0, core::DateTime(), 0, 0,
                                     nullptr, 0, false, 0, core::DateTime());
    }
    std::unique_ptr<data::MemTable> Extract(int godina, int mesec, std::int64_t s1,
                                            std::int64_t s2) {
        std::unique_ptr<data::MemTable> back;
        const int user = data::ExtractDocumentRecords(&PostedDocumentExtractor(), godina, mesec,
                                                      888, s1, s2, true, &back, "", "", 1, {});
        EXPECT_EQ(user, 1);
        return back;
    }
    // Runs the reversal of 888 s1-s2 of the year and month; answers the after-save step.
    bool Reverse(int godina, int mesec, std::int64_t s1, std::int64_t s2, bool expectPosted) {
        Driver().OnModal("TStornoForm", [this, expectPosted](ui::Form& f) {
            auto& d = dynamic_cast<TStornoForm&>(f);
            Driver().SetText(d.PrichinaMemo, "Грешка в сумата");
            if (!expectPosted)
                Driver().OnModal("MessageForm", Driver().PressButton("OK"));
            Driver().Click(d.StornoBtn);
        });
        if (expectPosted) {
            Driver().OnModal("TArhNoForm", Driver().PressButton("SpeedButton1"));
            Driver().OnModal("TDlgForm", Driver().PressButton("NoBtn"));
        }
        return StornoDocument(888, true, godina, mesec, s1, s2, core::EncodeDate(2024, 4, 20));
    }
    void ExpectErrorWindow() { Driver().OnModal("TErrorFrm", Driver().PressButton("IgnorBtn")); }
    virtual std::int64_t StoredDocuments() = 0;

    // The whole road of one document: refused, corrected, saved once, read back, reversed once.
    void RunDocumentRoad() {
        const std::string wrongTotal = "999";
        auto rs = RecordSet("15.03.2024", "0000012",
                            {Line("304", "1000", "401", "Стоки от Алфа ООД"),
                             Line("401", "250.5", "501", "плащане @ и @x", wrongTotal)});
        std::int64_t s1 = 0, s2 = 0;
        ExpectErrorWindow();
        EXPECT_FALSE(Save(*rs, 888, s1, s2)); // debit and credit differ: refused
        EXPECT_EQ(StoredDocuments(), 0);
        EXPECT_EQ(rs->RecordCount(), 3); // the form keeps its rows
        rs->Last();
        rs->Edit();
        rs->FieldByName("SUD").SetValue(data::Value([&] {
            std::string sud;
            for (const auto& v : Line("401", "250.5", "501", "плащане @ и @x"))
                sud += v + "\r\n";
            return sud;
        }()));
        rs->Post();
        ASSERT_TRUE(Save(*rs, 888, s1, s2));
        EXPECT_EQ(StoredDocuments(), 1);
        std::int64_t t1 = 0, t2 = 0;
        auto next = RecordSet("16.03.2024", "0000013", {Line("501", "10", "702", "")});
        ASSERT_TRUE(Save(*next, 888, t1, t2));
        EXPECT_GT(std::make_pair(t1, t2), std::make_pair(s1, s2));

        auto back = Extract(2024, 3, s1, s2);
        ASSERT_TRUE(back);
        EXPECT_EQ(Rows(*back), Rows(*rs));

        std::string nDoc = "0000012", date, masiv;
        std::int64_t f1 = 0, f2 = 0;
        ASSERT_TRUE(FindDoc(nDoc, 888, 2024, 3, f1, f2, date, masiv));
        EXPECT_EQ(std::make_pair(f1, f2), std::make_pair(s1, s2));
        EXPECT_EQ(date, "15.03.2024");

        EXPECT_TRUE(Reverse(2024, 3, s1, s2, true));
        EXPECT_EQ(StoredDocuments(), 3);
        // A second reversal is stopped by the reversal check.
        EXPECT_FALSE(Reverse(2024, 3, s1, s2, false));
        EXPECT_EQ(Driver().LastMessage(), StornoCheckMessage(1));
        EXPECT_EQ(StoredDocuments(), 3);
        EXPECT_EQ(Driver().PendingAnswers(), 0);
    }
};

class LocalDocumentStore : public DocumentWindowSteps {
protected:
    void SetUp() override {
        DocumentWindowSteps::SetUp();
        InstallLedgerLocalStore();
    }
    std::int64_t StoredDocuments() override {
        return Db().Db().QueryValue("SELECT count(*) FROM DbSysD.SYS_VD_D").AsLargeInt();
    }
};

TEST_F(LocalDocumentStore, DocumentRoadInLocalMode) {
    RunDocumentRoad();
    // The local reversal itself refuses a second time with -100.
    std::int64_t r1 = 0, r2 = 0;
    const auto first =
        Db().Db().QueryValue("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE BelStorno = 1").AsLargeInt();
    const auto first2 =
        Db().Db().QueryValue("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE BelStorno = 1").AsLargeInt();
    EXPECT_FALSE(MakeStorno("20.04.2024", 888, first, first2, r1, r2));
    EXPECT_EQ(r1, -100);
}

TEST_F(LocalDocumentStore, AValueTheStoreCannotKeepIsRefusedWithItsReason) {
    auto rs = RecordSet("15.03.2024", "1", {Line("304", "10", "401", "край@@x")});
    std::int64_t s1 = 0, s2 = 0;
    EXPECT_THROW(Save(*rs, 888, s1, s2), ledger::UnstorableValueError);
    EXPECT_EQ(StoredDocuments(), 0);
}

TEST_F(LocalDocumentStore, ClosedVatPeriodIsNamedByTheCheck) {
    auto rs = RecordSet("10.03.2024", "11", {Line("304", "50", "401", "")});
    std::int64_t s1 = 0, s2 = 0;
    ASSERT_TRUE(Save(*rs, 888, s1, s2));
    Db().Db().Execute("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, Sar1, Sar2) VALUES (2024, 3, "
                      "'2024-04-05', 1, 1)");
    EXPECT_FALSE(Reverse(2024, 3, s1, s2, false));
    EXPECT_EQ(Driver().LastMessage(),
              "Документа, не може да бъде сторниран - намира се в приключен ДДС период!");
    std::int64_t r1 = 0, r2 = 0;
    EXPECT_FALSE(MakeStorno("20.04.2024", 888, s1, s2, r1, r2));
    EXPECT_EQ(r1, -200);
}

class ServerDocumentStore : public DocumentWindowSteps {
protected:
    bool WithTables() const override { return false; }
    void SetUp() override {
        DocumentWindowSteps::SetUp();
        appserver::ServerOptions o;
        o.DataDir = dir_ + "/server";
        o.ListenPort = 0;
        o.AdminPassword = "Админ-парола 1";
        o.PasswordCost = admin::PasswordCost::Minimum;
        srv_ = std::make_unique<appserver::AppServer>(o);
        srv_->Open();
        srv_->Start();
        conn_.Connect("127.0.0.1", srv_->Port(), std::string("1001") + '\0' + "1", o.AdminPassword,
                      5000);
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva", *store_);
        dm_->AppServer = std::make_unique<TServerMethods1Client>(conn_);
        std::string session = "1001";
        std::int32_t lang = 0, last = 0, arh = 0, state = 0;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        ASSERT_GT(dm_->AppServer->UserInit("1", session, lang, last, stream, size), 0);
        std::string msg;
        ASSERT_TRUE(dm_->AppServer->FirmaLogin(1, stream, size, arh, state, msg));
        common::SetLocalSession(nullptr);
        ::ServerMode = true;
    }
    void TearDown() override {
        ::ServerMode = false;
        dm_->AppServer.reset();
        if (::DataSnapClient_Frm == dm_.get())
            ::DataSnapClient_Frm = nullptr;
        dm_.reset();
        srv_.reset();
        DocumentWindowSteps::TearDown();
    }
    std::int64_t StoredDocuments() override {
        return srv_->Firms()
            .Open(appserver::kDemoFirmId)
            ->Db()
            .QueryValue("SELECT count(*) FROM DbSysD.SYS_VD_D")
            .AsLargeInt();
    }
    std::unique_ptr<appserver::AppServer> srv_;
    net::RpcClient conn_;
    std::unique_ptr<core::SettingsStore> store_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
};

TEST_F(ServerDocumentStore, DocumentRoadInServerMode) {
    RunDocumentRoad();
}

TEST_F(ServerDocumentStore, ClosedVatPeriodIsNamedByTheCheck) {
    auto rs = RecordSet("10.03.2024", "11", {Line("304", "50", "401", "")});
    std::int64_t s1 = 0, s2 = 0;
    ASSERT_TRUE(Save(*rs, 888, s1, s2));
    srv_->Firms()
        .Open(appserver::kDemoFirmId)
        ->Db()
        .Execute("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, Sar1, Sar2) VALUES (2024, 3, "
                 "'2024-04-05', "
                 "1, 1)");
    EXPECT_FALSE(Reverse(2024, 3, s1, s2, false));
    EXPECT_EQ(Driver().LastMessage(),
              "Документа, не може да бъде сторниран - намира се в приключен ДДС период!");
    std::int64_t r1 = 0, r2 = 0;
    EXPECT_FALSE(MakeStorno("20.04.2024", 888, s1, s2, r1, r2));
    EXPECT_EQ(r1, -200);
}

} // namespace
} // namespace documents
