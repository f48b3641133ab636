// The save of a screen document against a scripted server: what travels, the refusal told in a
// message and the failure in the error window, both leaving the form's record set for a second
// try, and the inactivity timer of long saves.
#include <gtest/gtest.h>

#include "common/ShellHooks.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TErrorFrm.h"
#include "documents/tests/LocalFixture.h"
#include "documents/tests/RecordingServer.h"
#include "platform/core/Error.h"
#include "platform/core/Refusal.h"
#include "platform/data/DataStream.h"
#include "platform/data/DocumentRecordSet.h"
#include "testing/SaveRefusal.h"

namespace documents {
namespace save_test {

using test::LocalFixture;

const core::DateTime kDate = core::EncodeDate(2019, 3, 15);

// A document window's record set: a header row and two lines.
std::unique_ptr<data::MemTable> FillRecordSet(std::unique_ptr<data::MemoryStream>& stream,
                                              const std::string& quantity) {
    std::unique_ptr<data::MemTable> rs;
    EXPECT_TRUE(data::CreateDocumentRecordSet(rs, stream));
    rs->AppendRecord({1, 20, "0000000042\r\n15.03.2019\r\nАлфа ООД"});
    rs->AppendRecord({2, 22, "Стока 1\r\n" + quantity + "\r\n"});
    rs->AppendRecord({3, 22, "Стока 2\r\n1\r\n@"});
    return rs;
}

std::vector<std::string> Rows(const data::Bytes& bytes) {
    data::MemTable t;
    data::LoadDataSetFromBytes(bytes, t);
    std::vector<std::string> out;
    for (t.First(); !t.Eof(); t.Next())
        out.push_back(t.FieldByName("TipRec").AsString() + ":" + t.FieldByName("SUD").AsString());
    return out;
}

class LocalSave : public LocalFixture {
protected:
    void SetUp() override {
        LocalFixture::SetUp();
        server = std::make_unique<test::RecordingServer>(dir_);
    }
    void TearDown() override {
        server.reset();
        LocalFixture::TearDown();
    }
    test::RecordingMethods& Methods() { return server->methods; }
    bool Save(const data::MemoryStream& s, int ned, std::int64_t& s1, std::int64_t& s2,
              core::DateTime schDate = kDate, core::DateTime real = core::DateTime(),
              const data::MemoryStream* second = nullptr) {
        return SaveDocumentViaServer(s, 7, ned, s.Size(), s1, s2, 0, schDate, 0, 0, second,
                                     second ? second->Size() : 0, false, 0, real);
    }
    // The window names the server's reason, when it gave one, on a line of its own.
    void ExpectErrorWindow(int ned, const std::string& why = "") {
        Driver().OnModal("TErrorFrm", [this, ned, why](ui::Form& f) {
            auto& e = dynamic_cast<TErrorFrm&>(f);
            EXPECT_EQ(e.ErrLb.Caption(), "Внимание ! Внимание ! Внимание!\r\nВъзникна грешка при "
                                         "запис на документа!!!\r\nНЕД " +
                                             std::to_string(ned) + " документ номер " +
                                             (why.empty() ? "" : "\r\n" + why));
            Driver().Click(e.IgnorBtn);
        });
    }

    std::unique_ptr<test::RecordingServer> server;
};

TEST_F(LocalSave, RefusedDocumentStaysWithTheFormAndIsSavedOnceAfterCorrection) {
    std::unique_ptr<data::MemoryStream> stream;
    auto rs = FillRecordSet(stream, "0");
    const std::int64_t size = data::SaveClientDataSetToStream(rs, *stream, false);
    const data::Bytes sent = stream->Data();

    Methods().sobraAnswer = false;
    ExpectErrorWindow(789);
    std::int64_t s1 = 0, s2 = 0;
    EXPECT_FALSE(Save(*stream, 789, s1, s2));
    EXPECT_TRUE(Shown("ErrorFrm"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 3); // the lines are all still there
    EXPECT_EQ(stream->Data(), sent);

    // The user corrects the quantity and saves again.
    Methods().sobraAnswer = true;
    rs->First();
    rs->Next();
    rs->Edit();
    rs->FieldByName("SUD").SetValue(data::Value(std::string("Стока 1\r\n5\r\n")));
    rs->Post();
    stream->Clear();
    EXPECT_GT(data::SaveClientDataSetToStream(rs, *stream, false), 0);
    EXPECT_TRUE(Save(*stream, 789, s1, s2));
    EXPECT_EQ(s1, 9000000000);
    EXPECT_EQ(s2, 1);
    ASSERT_EQ(Methods().sobras.size(), 2u); // the refused try and one document, not two
    EXPECT_EQ(Rows(Methods().sobras[1].SMStream),
              (std::vector<std::string>{"20:0000000042\r\n15.03.2019\r\nАлфа ООД",
                                        "22:Стока 1\r\n5\r\n", "22:Стока 2\r\n1\r\n@"}));
    EXPECT_EQ(Methods().sobras[0].SMStreamSize, size);
    EXPECT_EQ(Driver().PendingAnswers(), 0);
}

TEST_F(LocalSave, DatesTravelAsTextsAndZeroAsEmpty) {
    std::unique_ptr<data::MemoryStream> stream;
    auto rs = FillRecordSet(stream, "1");
    data::SaveClientDataSetToStream(rs, *stream, true);
    data::MemoryStream second(data::Bytes{1, 2, 3});
    std::int64_t s1 = 0, s2 = 0;
    ASSERT_TRUE(
        Save(*stream, 301, s1, s2, kDate, core::EncodeDateTime(2019, 3, 15, 14, 3, 7, 0), &second));
    ASSERT_TRUE(Save(*stream, 301, s1, s2, core::DateTime(), core::DateTime()));
    const auto& requests = Methods().sobras;
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].SchDataStStr, "15.03.2019");
    EXPECT_EQ(requests[0].RealDateTimeStr, "15.03.2019 14:03:07");
    EXPECT_EQ(requests[0].SMOStream, (data::Bytes{1, 2, 3}));
    EXPECT_EQ(requests[0].SMOStreamSize, 3);
    EXPECT_EQ(requests[0].SPOT, 7);
    EXPECT_EQ(requests[0].SNOM, 301);
    EXPECT_EQ(requests[1].SchDataStStr, "");
    EXPECT_EQ(requests[1].RealDateTimeStr, "");
    EXPECT_TRUE(requests[1].SMOStream.empty());
    EXPECT_EQ(requests[1].SMOStreamSize, 0);
}

TEST_F(LocalSave, WithoutAConnectionNothingIsSaved) {
    server.reset();
    data::MemoryStream s(data::Bytes{1});
    std::int64_t s1 = 0, s2 = 0;
    EXPECT_THROW(Save(s, 725, s1, s2), core::Error);
    EXPECT_FALSE(Shown("ErrorFrm"));
    EXPECT_EQ(Driver().PendingAnswers(), 0);
}

TEST_F(LocalSave, MonthlyPostingPausesTheInactivityTimer) {
    std::vector<std::string> events;
    Services().SetInactivityTimer = [&](bool on) {
        events.push_back(on ? "timer on" : "timer off");
    };
    common::SetSessionClockReset([&] { events.push_back("activity"); });
    Methods().onSobra = [&](int ned) { events.push_back("save " + std::to_string(ned)); };
    data::MemoryStream s(data::Bytes{1});
    std::int64_t s1 = 0, s2 = 0;
    ASSERT_TRUE(Save(s, 789, s1, s2));
    EXPECT_EQ(events, (std::vector<std::string>{"save 789", "activity"}));

    events.clear();
    Methods().sobraAnswer = false;
    ExpectErrorWindow(838);
    EXPECT_FALSE(Save(s, 838, s1, s2));
    EXPECT_EQ(events, (std::vector<std::string>{"timer off", "save 838", "activity", "timer on"}));

    // A save that fails on the server with an error shows why and still gives the timer back.
    events.clear();
    Methods().onSobra = [](int) { throw std::runtime_error("Липсва сметка на ред 3"); };
    ExpectErrorWindow(838, "Липсва сметка на ред 3");
    EXPECT_FALSE(Save(s, 838, s1, s2));
    EXPECT_EQ(events, (std::vector<std::string>{"timer off", "activity", "timer on"}));
    common::SetSessionClockReset(nullptr);
}

// The server refuses what the document holds: the message says so with the server's reason,
// the database-error window stays for failures, and the record set waits for the correction.
TEST_F(LocalSave, RefusedContentIsToldInAMessageAndTheFormKeepsItsRows) {
    std::unique_ptr<data::MemoryStream> stream;
    auto rs = FillRecordSet(stream, "0");
    data::SaveClientDataSetToStream(rs, *stream, false);
    const data::Bytes sent = stream->Data();
    Methods().onSobra = [](int) { throw core::RefusalError("Липсва сметка на ред 3"); };
    std::string told;
    testkit::AnswerRefusal(Driver(), told);
    std::int64_t s1 = 0, s2 = 0;
    EXPECT_FALSE(Save(*stream, 789, s1, s2));
    EXPECT_EQ(told, "Документът не е записан!\r\nЛипсва сметка на ред 3");
    EXPECT_FALSE(Shown("ErrorFrm"));
    EXPECT_EQ(Driver().PendingAnswers(), 0);
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(stream->Data(), sent);
    EXPECT_TRUE(Methods().log.empty()); // nothing for the maker to look into

    // The same save failing in the store opens the database-error window.
    Methods().onSobra = nullptr;
    Methods().sobraAnswer = false;
    ExpectErrorWindow(789);
    EXPECT_FALSE(Save(*stream, 789, s1, s2));
    EXPECT_TRUE(Shown("ErrorFrm"));
    EXPECT_EQ(Driver().PendingAnswers(), 0);
}

class ServerSave : public LocalFixture {
protected:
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

TEST_F(ServerSave, DocumentGoesToTheServerAndARefusalIsLoggedThere) {
    std::unique_ptr<data::MemoryStream> stream;
    auto rs = FillRecordSet(stream, "2");
    const std::int64_t size = data::SaveClientDataSetToStream(rs, *stream, false);
    std::int64_t s1 = 0, s2 = 0;
    ASSERT_TRUE(SaveDocumentViaServer(*stream, 7, 789, size, s1, s2, 0, kDate, 0, 0, nullptr, 0,
                                      false, 0, core::DateTime()));
    EXPECT_EQ(s1, 9000000000);
    EXPECT_EQ(s2, 1);
    EXPECT_EQ(server->methods.calls.back(),
              "SOBRA(" + std::to_string(size) + "/" + std::to_string(size) + ",7,789,0,0-0,0,0,0)");
    EXPECT_EQ(server->methods.lastSchDate, "15.03.2019");
    EXPECT_EQ(server->methods.lastRealDateTime, "");
    EXPECT_EQ(server->methods.lastSmoSize, 0);
    EXPECT_EQ(Rows(server->methods.lastDocument).size(), 3u);

    server->methods.sobraAnswer = false;
    Driver().OnModal("TErrorFrm", Driver().PressButton("IgnorBtn"));
    EXPECT_FALSE(SaveDocumentViaServer(*stream, 7, 789, size, s1, s2, 0, kDate, 0, 0, nullptr, 0,
                                       false, 0, core::DateTime()));
    EXPECT_EQ(rs->RecordCount(), 3);
    ASSERT_EQ(server->methods.log.size(), 1u);
    EXPECT_EQ(server->methods.log[0],
              "ClientERROR|Form:TErrorFrm Tag:0  Msg:Внимание ! Внимание ! Внимание! Възникна "
              "грешка при запис на документа!!! НЕД 789 документ номер ");
}

} // namespace save_test
} // namespace documents
