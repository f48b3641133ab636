// The document helpers over the firm's document store, one body run in local mode (the server in
// this process) and in server mode (over the network): manual posting documents (type 888)
// saved, extracted row for row, refused and corrected, and reversed once only, with the same
// archive numbers, rows, postings and refusals on both roads.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TStornoForm.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SaveRefusal.h"

namespace documents {
namespace manual_posting_documents_test {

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

// The helpers as a document window uses them, on the road of the mode.
class DocumentRoad : public testkit::BothModes {
protected:
    void SetUp() override {
        driver_ = std::make_unique<ui::TestDriver>();
        BothModes::SetUp();
        AllowThePeriod();
    }
    // The reversal dialog checks its date against the allowed period the login reads.
    static void AllowThePeriod() {
        common::CurrentSession().WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        common::CurrentSession().WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
    }
    void TearDown() override {
        BothModes::TearDown();
        Services() = DocumentServices();
        driver_.reset();
    }
    ui::TestDriver& Driver() { return *driver_; }

    bool Save(data::MemTable& rs, int ned, std::int64_t& s1, std::int64_t& s2) {
        std::unique_ptr<data::MemTable> held(&rs);
        data::MemoryStream stream;
        const std::int64_t size = data::SaveClientDataSetToStream(held, stream, false);
        held.release();
        return SaveDocumentViaServer(stream, common::CurrentSession().CurrentUserNo, ned, size, s1,
                                     s2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                     core::DateTime());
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
    // The message of a refused save is answered; told_ keeps what it said.
    void ExpectRefusal() { testkit::AnswerRefusal(*driver_, told_); }
    std::string Firm(const std::string& sql) {
        const data::Value v = Server().OpenFirm()->Db().QueryValue(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }
    std::int64_t StoredDocuments() {
        return Server()
            .OpenFirm()
            ->Db()
            .QueryValue("SELECT count(*) FROM DbSysD.SYS_VD_D")
            .AsLargeInt();
    }
    // The stored postings: archive numbers, debit and credit accounts and amounts, in order.
    std::string Postings() {
        return Firm("SELECT group_concat(line, ' | ') FROM (SELECT SAR1 || '-' || SAR2 || ':' || "
                    "DtSm || '/' || KtSm || '=' || SumDt || '/' || SumKt AS line FROM "
                    "DbSysD.SYS_VS_D ORDER BY SAR1, SAR2, SARN, NStat)");
    }

    std::unique_ptr<ui::TestDriver> driver_;
    std::string told_;
};

TEST_P(DocumentRoad, SavedExtractedAndReversedAlikeOnBothRoads) {
    const std::string wrongTotal = "999";
    auto rs = RecordSet("15.03.2024", "0000012",
                        {Line("304", "1000", "401", "Стоки от Алфа ООД"),
                         Line("401", "250.5", "501", "плащане @ и @x", wrongTotal)});
    std::int64_t s1 = 0, s2 = 0;
    ExpectRefusal();
    EXPECT_FALSE(Save(*rs, 888, s1, s2)); // debit and credit differ: refused
    EXPECT_EQ(told_,
              "Документът не е записан!\r\nРазлики в стойностите: дебит 1250.5, кредит 1999");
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
    // The archive numbers and postings the store gives on either road.
    EXPECT_EQ(std::to_string(s1) + "-" + std::to_string(s2), "1-1");
    EXPECT_EQ(std::to_string(t1) + "-" + std::to_string(t2), "2-2");
    EXPECT_EQ(Postings(), "1-1:304/401=1000.0/1000.0 | 1-1:401/501=250.5/250.5 | "
                          "2-2:501/702=10.0/10.0");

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
    EXPECT_EQ(Firm("SELECT SAR1 || '-' || SAR2 FROM DbSysD.SYS_VD_D WHERE BelStorno = 9"), "3-3");
    EXPECT_EQ(Postings(), "1-1:304/401=1000.0/1000.0 | 1-1:401/501=250.5/250.5 | "
                          "2-2:501/702=10.0/10.0 | 3-3:304/401=-1000.0/-1000.0 | "
                          "3-3:401/501=-250.5/-250.5");
    // A second reversal is stopped by the reversal check.
    EXPECT_FALSE(Reverse(2024, 3, s1, s2, false));
    EXPECT_EQ(Driver().LastMessage(), StornoCheckMessage(1));
    EXPECT_EQ(StoredDocuments(), 3);
    EXPECT_EQ(Driver().PendingAnswers(), 0);
    // The reversal itself refuses a second time with -100.
    std::int64_t r1 = 0, r2 = 0;
    EXPECT_FALSE(MakeStorno("20.04.2024", 888, s1, s2, r1, r2));
    EXPECT_EQ(r1, -100);
    EXPECT_EQ(StoredDocuments(), 3);
}

TEST_P(DocumentRoad, AValueTheStoreCannotKeepIsRefusedWithItsReason) {
    auto rs = RecordSet("15.03.2024", "1", {Line("304", "10", "401", "край@@x")});
    std::int64_t s1 = 0, s2 = 0;
    ExpectRefusal();
    EXPECT_FALSE(Save(*rs, 888, s1, s2));
    EXPECT_NE(told_.find("\r\nСтойността \"край@@x\" (ред 2, стойност 17) не може да се запише"),
              std::string::npos)
        << told_;
    EXPECT_EQ(StoredDocuments(), 0);
}

TEST_P(DocumentRoad, ClosedVatPeriodIsNamedByTheCheck) {
    auto rs = RecordSet("10.03.2024", "11", {Line("304", "50", "401", "")});
    std::int64_t s1 = 0, s2 = 0;
    ASSERT_TRUE(Save(*rs, 888, s1, s2));
    Server().FirmExec("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, Sar1, Sar2) VALUES (2024, 3, "
                      "'2024-04-05', 1, 1)");
    EXPECT_FALSE(Reverse(2024, 3, s1, s2, false));
    EXPECT_EQ(Driver().LastMessage(),
              "Документа, не може да бъде сторниран - намира се в приключен ДДС период!");
    std::int64_t r1 = 0, r2 = 0;
    EXPECT_FALSE(MakeStorno("20.04.2024", 888, s1, s2, r1, r2));
    EXPECT_EQ(r1, -200);
    EXPECT_EQ(StoredDocuments(), 1);
}

// A user without the right of the document type may neither post nor reverse it.
TEST_P(DocumentRoad, TheDocumentTypesRightIsCheckedOnBothRoads) {
    auto rs = RecordSet("15.03.2024", "21", {Line("304", "70", "401", "")});
    std::int64_t s1 = 0, s2 = 0;
    ASSERT_TRUE(Save(*rs, 888, s1, s2)); // by the administrator
    const auto type = ledger::FindDocumentType(888);
    ASSERT_TRUE(type);
    Server().AddUser(12, "Иван Петров", "x1234");
    Server().FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = " +
                      std::to_string(type->RightL1) +
                      " AND Spotr_L2 = " + std::to_string(type->RightL2) +
                      " AND Spotr_L3 = " + std::to_string(type->RightL3));
    Relogin({12, "x1234", 1});
    std::int64_t u1 = 0, u2 = 0;
    ExpectRefusal();
    EXPECT_FALSE(Save(*rs, 888, u1, u2));
    EXPECT_EQ(told_, "Документът не е записан!\r\nНямате права за работа с документ тип 888");
    EXPECT_EQ(StoredDocuments(), 1);
    std::int64_t r1 = 0, r2 = 0;
    EXPECT_FALSE(MakeStorno("20.04.2024", 888, s1, s2, r1, r2));
    EXPECT_EQ(r1, -1);
    EXPECT_EQ(StoredDocuments(), 1);
    EXPECT_EQ(Driver().PendingAnswers(), 0);
}

PELVA_BOTH_MODES(DocumentRoad);

} // namespace manual_posting_documents_test
} // namespace documents
