// The data mails against the test servers on 127.0.0.1, with the accounts in the firm settings
// and the passwords in the user's own store, on both roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/Settings.h"
#include "exchange/mail/DataMails.h"
#include "platform/core/Format.h"
#include "platform/net/MimeMessage.h"
#include "testing/FirmModes.h"
#include "testing/TestRegistry.h"
#include "testing/servers/LocalPop3Server.h"
#include "testing/servers/LocalSmtpServer.h"

namespace exchange {
namespace data_mails_test {

namespace fs = std::filesystem;

// Drives the public mail functions against local SMTP and POP3 servers and checks three things:
// the returned value, the files in the work folder, and the messages the server holds afterwards.
// The fixture gives each test its own registry and folder, and Pop3Account or SmtpAccount must
// point the settings at a server's port before a call. The tests then change single settings to
// reach the refusals. Since deletions take effect at the end of the session, the server's messages
// are read after the call has returned.
const char* kDate1 = "Fri, 01 Feb 2019 12:30:00 +0200";

// Binary mode gives the bytes exactly as saved, so they can be compared with the attachment's
// data.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Holds the account settings and the receiving folder that the tests share. The test parameter is
// the firm mode, so each TEST_P body runs once for every instantiated mode.
class DataMails : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The mode's number goes into the registry's constructor, and the work folder is created
        // under the registry's own directory.
        registry_ = std::make_unique<testkit::TestRegistry>("data_mails_", int(GetParam()));
        folder_ = fs::path(registry_->Dir()) / "EmailImport";
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, before the base fixture is.
        registry_.reset();
        FirmModes::TearDown();
    }
    // The default host is a loopback address, so on a port other than 995 the client uses a plain
    // connection to the test server.
    void Pop3Account(int port, const std::string& hosts = "127.0.0.1") {
        common::SetNastr(500, 500, 505, 1, hosts);
        common::SetNastr(500, 500, 505, 2, "data");
        common::SetNastr(500, 500, 505, 4, std::to_string(port));
        common::WriteRegSetting(kPop3PasswordValue, "pop-secret", "Mail");
    }
    void SmtpAccount(int port, const std::string& hosts = "127.0.0.1") {
        common::SetNastr(500, 500, 500, 1, hosts);
        common::SetNastr(500, 500, 500, 2, "ivan@site.bg");
        common::SetNastr(500, 500, 500, 4, std::to_string(port));
        common::WriteRegSetting(kSmtpPasswordValue, "smtp-secret", "Mail");
    }
    // Still finds the window after it has closed, so a check that it was not shown must come
    // before the first call that opens it.
    bool NoticeShown() const {
        const auto& shown = driver_.ShownForms();
        return std::find(shown.begin(), shown.end(), "HaltWarningFrm") != shown.end();
    }
    // Sorted because a directory walk has no defined order. The whole folder is listed, so a
    // temporary ".part" file left behind would also break the comparisons.
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder_))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    std::unique_ptr<testkit::TestRegistry> registry_;
    fs::path folder_;
};

TEST_P(DataMails, SendsToTheFirstHostThatConnects) {
    testkit::LocalSmtpServer server;
    // The first address is not the one the server listens on, so the message arrives only if the
    // sender goes on to the second host.
    SmtpAccount(server.Port(), "127.0.0.2;127.0.0.1");
    const fs::path file = folder_ / "ABC_Export_1230_01.02.2019.zip";
    // The length 6 is given because the bytes contain a zero, at which a plain C string would end.
    // The 3000 further bytes make the encoded attachment run over many lines.
    const std::string bytes = std::string("PK\x03\x04\x00\x01", 6) + std::string(3000, 'q');
    std::ofstream(file, std::ios::binary) << bytes;
    // The null body and the missing second file are both deliberate: the message must go out with
    // one attachment and no text part.
    ASSERT_TRUE(SendMailWithAttachments(
        "ivan@site.bg", "Иван Петров", "ABC_Export_1230_01.02.2019.zip", "a@x.bg", nullptr,
        {file.string(), (folder_ / "missing.zip").string()}, "b@x.bg;c@x.bg", "", "Изпращане ..."));
    EXPECT_TRUE(NoticeShown());
    const auto stored = server.Messages();
    ASSERT_EQ(stored.size(), 1u);
    const net::MimeMessage m = net::MimeMessage::Parse(stored[0]);
    EXPECT_EQ(m.FromName, "Иван Петров");
    EXPECT_EQ(m.FromAddress, "ivan@site.bg");
    EXPECT_EQ(m.Subject, "ABC_Export_1230_01.02.2019.zip");
    EXPECT_NE(stored[0].find("To: a@x.bg\n"), std::string::npos);
    // The list is given with ";" and must reach the header with commas.
    EXPECT_NE(stored[0].find("Cc: b@x.bg, c@x.bg"), std::string::npos);
    EXPECT_NE(stored[0].find("Reply-To: ivan@site.bg"), std::string::npos);
    EXPECT_NE(stored[0].find("Content-Type: multipart/mixed"), std::string::npos);
    EXPECT_EQ(stored[0].find("text/plain"), std::string::npos); // no text part for no body
    ASSERT_EQ(m.Attachments.size(), 1u);
    EXPECT_EQ(m.Attachments[0].FileName, "ABC_Export_1230_01.02.2019.zip");
    EXPECT_EQ(m.Attachments[0].Data, bytes);
}

TEST_P(DataMails, SendsNothingWithoutAPasswordOrAPortAndABodyAloneIsText) {
    testkit::LocalSmtpServer server;
    SmtpAccount(server.Port());
    const std::vector<std::string> body = {"ред 1", "ред 2"};
    // An empty password ends the call before a host is tried, so no notice window may have
    // appeared yet.
    common::WriteRegSetting(kSmtpPasswordValue, "", "Mail");
    EXPECT_FALSE(SendMailWithAttachments("ivan@site.bg", "", "s", "a@x.bg", &body, {}, "", "",
                                         "Изпращане ..."));
    EXPECT_FALSE(NoticeShown());
    common::WriteRegSetting(kSmtpPasswordValue, "smtp-secret", "Mail");
    // All three texts end as port 0 and are refused: one is no number, one is out of range and one
    // is empty.
    for (const char* port : {"abc", "0", ""}) {
        common::SetNastr(500, 500, 500, 4, port);
        EXPECT_FALSE(
            SendMailWithAttachments("ivan@site.bg", "", "s", "a@x.bg", &body, {}, "", "", ""))
            << port;
    }
    // the firm's own password setting is not a password: every user of the firm reads it
    common::SetNastr(500, 500, 500, 4, std::to_string(server.Port()));
    common::WriteRegSetting(kSmtpPasswordValue, "", "Mail");
    common::SetNastr(500, 500, 500, 3, "firm-wide");
    EXPECT_FALSE(SendMailWithAttachments("ivan@site.bg", "", "s", "a@x.bg", &body, {}, "", "", ""));
    // Covers all five refused calls above: one without a password, three with a bad port and one
    // with only the firm's password.
    EXPECT_TRUE(server.Messages().empty());

    common::WriteRegSetting(kSmtpPasswordValue, "smtp-secret", "Mail");
    ASSERT_TRUE(SendMailWithAttachments("ivan@site.bg", "", "s", "a@x.bg", &body, {}, "", "", ""));
    const auto stored = server.Messages();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored[0].find("Content-Type: text/plain; charset=UTF-8"), std::string::npos);
    EXPECT_EQ(stored[0].find("multipart"), std::string::npos);
    // The two body lines come back joined by CR LF, with none after the last.
    EXPECT_EQ(net::MimeMessage::Parse(stored[0]).Text, "ред 1\r\nред 2");
    // a header that would add a line of its own is refused before any traffic
    EXPECT_FALSE(SendMailWithAttachments("ivan@site.bg", "", "s\r\nBcc: x@y.bg", "a@x.bg", &body,
                                         {}, "", "", ""));
    // The count is still 1, so the refused message did not reach the server.
    EXPECT_EQ(server.Messages().size(), 1u);
}

TEST_P(DataMails, ListsTheWaitingMessagesByModeAndFilter) {
    // Two of the three subjects pass the filter "ABC": the first as it stands, the second by its
    // part after the colon.
    testkit::LocalPop3Server server(
        "data", "pop-secret",
        {testkit::TestMail("s@x.bg", "ABC_Export_0930_12.05.2019.zip", kDate1),
         testkit::TestMail("s@x.bg", "x: ABC_1", kDate1),
         testkit::TestMail("t@x.bg", "Оферта", kDate1)});
    // The list begins with an empty host, which must be passed over like one that does not answer.
    Pop3Account(server.Port(), ";127.0.0.1");
    // The expected text shows 12:30, the clock time written in the mail's date header.
    const std::string date = core::DateTimeToStr(core::EncodeDateTime(2019, 2, 1, 12, 30, 0, 0));
    // The starting text shows that lines are appended and that what the caller had is kept.
    std::string list = "Пакети";
    EXPECT_EQ(ListWaitingDataMails(1, "Изчакайте", "ABC", list), 2);
    EXPECT_EQ(list, "Пакети\r\nABC_Export_0930_12.05.2019.zip / s@x.bg (" + date +
                        ")\r\nx: ABC_1 / s@x.bg (" + date + ")");
    EXPECT_TRUE(NoticeShown());
    list.clear();
    EXPECT_EQ(ListWaitingDataMails(0, "", "", list), 3);
    // Cuts the list after its first ")", which ends the first message's line.
    EXPECT_EQ(list.substr(0, list.find(")") + 1),
              "\r\n1.ABC_Export_0930_12.05.2019.zip / Изпратено от s@x.bg (" + date + ")");
    EXPECT_NE(list.find("\r\n3.Оферта / Изпратено от t@x.bg ("), std::string::npos);
    list.clear();
    EXPECT_EQ(ListWaitingDataMails(0, "", "ABC", list), 2);
    EXPECT_NE(list.find("\r\n2.x: ABC_1 / Изпатено от s@x.bg"), std::string::npos);
    list.clear();
    // An unknown mode still counts all three messages but adds no text.
    EXPECT_EQ(ListWaitingDataMails(7, "", "", list), 3);
    EXPECT_EQ(list, "");
    // a port that is not a number, or a refused login: nothing counted
    common::SetNastr(500, 500, 505, 4, "abc");
    // The bad port is found before any host is tried; the wrong password further down fails at the
    // login instead. Both give 0.
    EXPECT_EQ(ListWaitingDataMails(1, "", "", list), 0);
    common::SetNastr(500, 500, 505, 4, std::to_string(server.Port()));
    common::WriteRegSetting(kPop3PasswordValue, "wrong", "Mail");
    EXPECT_EQ(ListWaitingDataMails(1, "", "", list), 0);
    // the password never travels anywhere but to the server's PASS
    for (const std::string& c : server.Commands())
        EXPECT_EQ(c.find("secret"), std::string::npos) << c;
}

TEST_P(DataMails, ReceivesTheSelectionAndDeletesItAtQuit) {
    testkit::LocalPop3Server server(
        "data", "pop-secret",
        {testkit::TestMail("s@x.bg", "one", kDate1, {{"q.zip", "Q"}}),
         testkit::TestMail("s@x.bg", "two", kDate1, {{"p.zip", "PPP"}}),
         testkit::TestMail("s@x.bg", "three", kDate1, {{"r.zip", "R"}})});
    Pop3Account(server.Port());
    // Number 2 is the only one selected, so the first and third messages must stay on the server
    // and their files must not appear.
    ASSERT_TRUE(ReceiveDataMails({2}, "", "Изтегляне ...", "", folder_.string(), true, true));
    EXPECT_EQ(Files(), std::vector<std::string>{"p.zip"});
    EXPECT_EQ(Read(folder_ / "p.zip"), "PPP");
    const auto left = server.Messages();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NE(left[0].find("Subject: one"), std::string::npos);
    EXPECT_NE(left[1].find("Subject: three"), std::string::npos);
    EXPECT_TRUE(NoticeShown());
    // a later "p.zip" moves the first aside, over an older "1p.zip"
    std::ofstream(folder_ / "1p.zip") << "old 1-file";
    testkit::LocalPop3Server later(
        "data", "pop-secret", {testkit::TestMail("s@x.bg", "again", kDate1, {{"p.zip", "NEW"}})});
    Pop3Account(later.Port());
    // An empty selection without a filter means every message.
    ASSERT_TRUE(ReceiveDataMails({}, "", "", "", folder_.string(), false, true));
    // Three versions have existed by now. The new file has the name, "PPP" has moved to "1p.zip",
    // and the older "1p.zip" has been replaced.
    EXPECT_EQ(Files(), (std::vector<std::string>{"1p.zip", "p.zip"}));
    EXPECT_EQ(Read(folder_ / "p.zip"), "NEW");
    EXPECT_EQ(Read(folder_ / "1p.zip"), "PPP");
    EXPECT_EQ(later.Messages().size(), 1u); // not deleted without DeleteAfter
}

TEST_P(DataMails, KeepsTheMessageWhenAFileIsNotSavedAndRetriesFiveTimes) {
    // The first message carries one name that can be cut to "evil.sh" and one, "..", that is
    // refused, so it is saved only in part.
    testkit::LocalPop3Server server(
        "data", "pop-secret",
        {testkit::TestMail("s@x.bg", "a", kDate1, {{"../../evil.sh", "#!"}, {"..", "x"}}),
         testkit::TestMail("s@x.bg", "b", kDate1, {{"b.zip", "B"}}),
         testkit::TestMail("s@x.bg", "c", kDate1, {{"c.zip", "C"}})});
    Pop3Account(server.Port());
    // Four failures leave the fifth attempt to succeed. The five set for message 3 use up all its
    // attempts.
    server.FailRetrieve(2, 4);
    server.FailRetrieve(3, 5);
    // The result is true although message 3 could not be read: a failed download costs that
    // message, not the run.
    ASSERT_TRUE(ReceiveDataMails({}, "", "", "", folder_.string(), true, true));
    EXPECT_EQ(Files(), (std::vector<std::string>{"b.zip", "evil.sh"}));
    // This is where "../../evil.sh" would have landed if its path had been followed from the work
    // folder.
    EXPECT_FALSE(fs::exists(folder_.parent_path().parent_path() / "evil.sh"));
    // message 1 kept (its ".." was not saved), 2 deleted on the fifth attempt, 3 never read
    const auto left = server.Messages();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NE(left[0].find("Subject: a"), std::string::npos);
    EXPECT_NE(left[1].find("Subject: c"), std::string::npos);
}

TEST_P(DataMails, TheAllowedSendersAndTheSelectionLimitTheFilteredMails) {
    testkit::LocalPop3Server server(
        "data", "pop-secret",
        {testkit::TestMail("s@x.bg", "ABC_1", kDate1, {{"one.zip", "1"}}),
         testkit::TestMail("x@evil.bg", "ABC_2", kDate1, {{"two.zip", "2"}}),
         testkit::TestMail("S@X.bg", "ABC_3", kDate1, {{"three.zip", "3"}})});
    Pop3Account(server.Port());
    // The last value makes the selection hold together with the subject filter used below.
    MailSenders senders{{"s@x.bg"}, {}, true};
    // Each message meets a different rule. The first has an allowed sender but is not selected,
    // the second is selected but its sender is unknown, and the third passes because the case of
    // the address does not count.
    ASSERT_TRUE(
        ReceiveDataMailsFrom({2, 3}, ";", "", "ABC", folder_.string(), true, true, &senders));
    EXPECT_EQ(Files(), (std::vector<std::string>{"three.zip"}));
    EXPECT_EQ(senders.Unknown, (std::vector<std::string>{"ABC_2 / x@evil.bg - непознат подател"}));
    // Only the third message was saved and deleted; the unselected one and the unknown sender's
    // remain.
    EXPECT_EQ(server.Messages().size(), 2u);
}

TEST_P(DataMails, FiltersBySubjectAfterTheSeparatorAndTestsTheConnection) {
    testkit::LocalPop3Server server(
        "data", "pop-secret",
        {testkit::TestMail("s@x.bg", "x; ABC_Export_1230_01.02.2019.rar", kDate1,
                           {{"one.rar", "1"}}),
         testkit::TestMail("s@x.bg", "ABC_Export_1230_01.02.2019.rar", kDate1, {{"two.rar", "2"}}),
         testkit::TestMail("s@x.bg", "DEF_Export", kDate1, {{"three.rar", "3"}})});
    Pop3Account(server.Port());
    // Selects only number 3, yet 1 and 2 are fetched: without senders a filter overrides the
    // selection. The first passes by its part after ";", the second whole, and the third fails the
    // filter.
    ASSERT_TRUE(ReceiveDataMails({3}, ";", "", "ABC", folder_.string(), false, true));
    EXPECT_EQ(Files(), (std::vector<std::string>{"one.rar", "two.rar"}));
    EXPECT_EQ(server.Messages().size(), 3u);
    const auto commands = server.Commands().size();
    // With Receive false nothing is fetched or deleted, even though DeleteAfter is true.
    EXPECT_TRUE(ReceiveDataMails({}, "", "", "", folder_.string(), true, false));
    EXPECT_EQ(server.Messages().size(), 3u);
    // The server has seen new commands, so the true result came from a real session.
    EXPECT_GT(server.Commands().size(), commands);
    common::SetNastr(500, 500, 505, 4, "abc");
    EXPECT_FALSE(ReceiveDataMails({}, "", "", "", folder_.string(), true, true));
    common::SetNastr(500, 500, 505, 1, "127.0.0.2");
    common::SetNastr(500, 500, 505, 4, std::to_string(server.Port()));
    // The port is valid again here, but the only host of the list does not answer, so no client is
    // made.
    EXPECT_FALSE(ReceiveDataMails({}, "", "", "", folder_.string(), true, true));
}

// GoogleTest runs TEST_P bodies only for the parameters instantiated for their fixture, so the
// tests above depend on this line.
PELVA_BOTH_MODES(DataMails);

} // namespace data_mails_test
} // namespace exchange
