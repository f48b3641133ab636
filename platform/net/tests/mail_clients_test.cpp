// The SMTP, POP3 and FTP clients against the test servers on 127.0.0.1, and the message parser.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/net/FtpClient.h"
#include "platform/net/MailHeaders.h"
#include "platform/net/MimeMessage.h"
#include "platform/net/Pop3Client.h"
#include "platform/net/SmtpClient.h"
#include "testing/servers/LocalFtpServer.h"
#include "testing/servers/LocalPop3Server.h"
#include "testing/servers/LocalSmtpServer.h"

namespace net {
namespace mail_clients_test {

namespace fs = std::filesystem;

ServerAccount Loopback(int port, TlsMode tls = TlsMode::Plain) {
    ServerAccount a;
    a.Host = "127.0.0.1";
    a.Port = port;
    a.Tls = tls;
    a.ConnectTimeoutMs = 3000;
    a.TotalTimeoutMs = 20000;
    return a;
}

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/pelva-net-XXXXXX";
        dir_ = ::mkdtemp(pattern);
    }
    ~TempDir() { fs::remove_all(dir_); }
    std::string File(const std::string& name, const std::string& bytes) const {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    fs::path Path() const { return dir_; }

private:
    fs::path dir_;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(MailClients, SendsAMessageWithAUtf8NameAndAnAttachment) {
    testkit::LocalSmtpServer server;
    TempDir dir;
    MailMessage m;
    m.FromAddress = "ivan@site.bg";
    m.FromName = "Иван Петров";
    m.To = "a@x.bg";
    m.Cc = "b@x.bg; c@x.bg";
    m.Bcc = "hidden@x.bg";
    m.Subject = "Данни за 01.02.2019";
    m.BodyLines = {"ред 1", "ред 2"};
    const std::string bytes = std::string("PK\x03\x04\0\xff", 6) + std::string(5000, 'z');
    m.Attachments = {dir.File("пакет.zip", bytes), (dir.Path() / "missing.zip").string()};
    SmtpClient(Loopback(server.Port())).Send(m);
    const auto stored = server.Messages();
    ASSERT_EQ(stored.size(), 1u);
    const MimeMessage got = MimeMessage::Parse(stored[0]);
    EXPECT_EQ(got.FromName, "Иван Петров");
    EXPECT_EQ(got.FromAddress, "ivan@site.bg");
    EXPECT_EQ(got.Subject, "Данни за 01.02.2019");
    EXPECT_EQ(got.Text, "ред 1\r\nред 2");
    ASSERT_EQ(got.Attachments.size(), 1u);
    EXPECT_EQ(got.Attachments[0].FileName, "пакет.zip");
    EXPECT_EQ(got.Attachments[0].Data, bytes);
    EXPECT_NE(stored[0].find("Cc: b@x.bg, c@x.bg"), std::string::npos);
    // the blind copy is delivered but named in no header
    EXPECT_NE(stored[0].find("X-RcptTo: a@x.bg, b@x.bg, c@x.bg, hidden@x.bg"), std::string::npos);
    EXPECT_EQ(stored[0].find("Bcc:"), std::string::npos);
}

TEST(MailClients, RefusesLineBreaksAndBadAddressesBeforeAnyTraffic) {
    struct Case {
        const char* What;
        MailMessage Message;
    };
    auto base = [] {
        MailMessage m;
        m.FromAddress = "a@x.bg";
        m.To = "b@x.bg";
        return m;
    };
    std::vector<Case> cases;
    cases.push_back({"subject", base()});
    cases.back().Message.Subject = "x\r\nBcc: victim@x.bg";
    cases.push_back({"to", base()});
    cases.back().Message.To = "b@x.bg\r\nRCPT TO:<c@x.bg>";
    cases.push_back({"from name", base()});
    cases.back().Message.FromName = "A\nB";
    cases.push_back({"no address", base()});
    cases.back().Message.To = "Иван";
    cases.push_back({"attachment name", base()});
    cases.back().Message.Attachments = {"/tmp/a\r\nb.zip"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_THROW(MailComposer{c.Message}, MailError);
    }
}

TEST(MailClients, ABodyOnlyMessageIsOnePlainText) {
    MailMessage m;
    m.FromAddress = "a@x.bg";
    m.To = "b@x.bg";
    m.BodyLines = {"ред 1", "ред 2"};
    const std::string text = MailComposer(m).Text();
    EXPECT_NE(text.find("Content-Type: text/plain; charset=UTF-8"), std::string::npos);
    EXPECT_EQ(text.find("multipart"), std::string::npos);
    EXPECT_EQ(MimeMessage::Parse(text).Text, "ред 1\r\nред 2");
}

TEST(MailClients, TlsIsVerifiedAndPlainGoesOnlyToLoopback) {
    testkit::TestCertificate cert;
    testkit::LocalSmtpServer server(&cert);
    MailMessage m;
    m.FromAddress = "a@x.bg";
    m.To = "b@x.bg";
    m.Subject = "s";
    // no login: the test server takes none
    ServerAccount trusted = Loopback(server.Port(), TlsMode::StartTls);
    trusted.CaFile = cert.CertFile();
    SmtpClient(trusted).Send(m);
    EXPECT_EQ(server.Messages().size(), 1u);
    // the same server without its certificate trusted: refused
    EXPECT_THROW(SmtpClient(Loopback(server.Port(), TlsMode::StartTls)).Send(m), MailError);
    EXPECT_EQ(server.Messages().size(), 1u);

    ServerAccount remote = Loopback(25);
    remote.Host = "192.0.2.1";
    try {
        SmtpClient(remote).Send(m);
        ADD_FAILURE() << "a plain connection to another machine was made";
    } catch (const MailError& e) {
        EXPECT_NE(e.Message().find("без TLS"), std::string::npos) << e.Message();
    }
    for (const char* host : {"", "a/b", "x.bg:25/", "h@x", "a b"}) {
        ServerAccount a = Loopback(25);
        a.Host = host;
        EXPECT_THROW(Pop3Client{a}, MailError) << host;
    }
}

TEST(MailClients, Pop3CountsReadsAndDeletesAtQuit) {
    testkit::LocalPop3Server server(
        "u", "p",
        {testkit::TestMail("s@x.bg", "Първо", "Fri, 01 Feb 2019 12:30:00 +0200"),
         testkit::TestMail("Иван <t@x.bg>", "Второ", "Sat, 02 Feb 2019 08:00:05 +0200",
                           {{"p.zip", "ZIP"}}),
         testkit::TestMail("s@x.bg", ".точка", "Sun, 03 Feb 2019 10:00:00 +0200")});
    ServerAccount a = Loopback(server.Port());
    a.User = "u";
    a.Password = "p";
    {
        Pop3Client pop(a);
        pop.Connect();
        EXPECT_EQ(pop.Count(), 3);
        const MimeMessage head = MimeMessage::Parse(pop.Header(2));
        EXPECT_EQ(head.Subject, "Второ");
        EXPECT_EQ(head.FromAddress, "t@x.bg");
        EXPECT_TRUE(head.HasDate);
        EXPECT_EQ(head.Date.value, core::EncodeDateTime(2019, 2, 2, 8, 0, 5, 0).value);
        EXPECT_TRUE(head.Attachments.empty());
        const MimeMessage whole = MimeMessage::Parse(pop.Retrieve(2));
        ASSERT_EQ(whole.Attachments.size(), 1u);
        EXPECT_EQ(whole.Attachments[0].Data, "ZIP");
        EXPECT_EQ(MimeMessage::Parse(pop.Header(3)).Subject, ".точка");
        pop.Delete(2);
        EXPECT_EQ(server.Messages().size(), 3u); // only marked until QUIT
    }
    EXPECT_EQ(server.Messages().size(), 2u);
    EXPECT_EQ(server.Connections(), 1);
    a.Password = "wrong";
    EXPECT_THROW(Pop3Client(a).Count(), MailError);
    // a retrieval over the size limit is refused
    a.Password = "p";
    a.MaxBytes = 100;
    EXPECT_THROW(Pop3Client(a).Retrieve(1), MailError);
}

TEST(MailClients, Pop3LogsInOnlyAfterAVerifiedStls) {
    testkit::TestCertificate cert;
    testkit::LocalPop3Server server("u", "p", {testkit::TestMail("s@x.bg", "a", "")}, &cert);
    ServerAccount a = Loopback(server.Port(), TlsMode::StartTls);
    a.User = "u";
    a.Password = "p";
    a.CaFile = cert.CertFile();
    EXPECT_EQ(Pop3Client(a).Count(), 1);
    const auto commands = server.Commands();
    const auto stls = std::find(commands.begin(), commands.end(), "STLS");
    const auto user = std::find(commands.begin(), commands.end(), "USER u");
    ASSERT_NE(stls, commands.end());
    EXPECT_LT(stls, user);
    // an untrusted certificate: the login is never sent
    const std::size_t before = server.Commands().size();
    a.CaFile.clear();
    EXPECT_THROW(Pop3Client(a).Count(), MailError);
    const auto after = server.Commands();
    EXPECT_EQ(std::count(after.begin() + static_cast<long>(before), after.end(), "USER u"), 0);
}

TEST(MailClients, AProgressCallbackCancelsATransfer) {
    testkit::LocalPop3Server server("u", "p", {testkit::TestMail("s@x.bg", "a", "")});
    ServerAccount a = Loopback(server.Port());
    a.User = "u";
    a.Password = "p";
    int calls = 0;
    a.Progress = [&] { return ++calls < 2; };
    EXPECT_THROW(Pop3Client(a).Retrieve(1), MailError);
    EXPECT_GE(calls, 2);
}

TEST(MailClients, ParsesNestedPartsAndEncodedNames) {
    const std::string raw =
        "From: =?UTF-8?B?0JjQstCw0L0=?= <i@x.bg>\r\n"
        "Subject: =?UTF-8?Q?=D0=90?= =?UTF-8?B?0JE=?=\r\n"
        "Content-Type: multipart/mixed; boundary=outer\r\n\r\n"
        "--outer\r\nContent-Type: multipart/alternative; boundary=\"in\"\r\n\r\n"
        "--in\r\nContent-Type: text/plain\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
        "=D0=B4=D0=B0\r\n--in--\r\n"
        "--outer\r\nContent-Type: application/octet-stream\r\n"
        "Content-Disposition: attachment; filename*=UTF-8''%D1%84.rar\r\n"
        "Content-Transfer-Encoding: base64\r\n\r\nQUJD\r\n"
        "--outer\r\nContent-Type: application/octet-stream; name=\"../../evil.sh\"\r\n\r\nx\r\n"
        "--outer--\r\n";
    const MimeMessage m = MimeMessage::Parse(raw);
    EXPECT_EQ(m.FromName, "Иван");
    EXPECT_EQ(m.Subject, "АБ");
    EXPECT_EQ(m.Text, "да");
    ASSERT_EQ(m.Attachments.size(), 2u);
    EXPECT_EQ(m.Attachments[0].FileName, "ф.rar");
    EXPECT_EQ(m.Attachments[0].Data, "ABC");
    EXPECT_EQ(m.Attachments[1].FileName, "../../evil.sh");

    // nesting beyond the limit is refused, not followed
    std::string deep = "Content-Type: multipart/mixed; boundary=b0\r\n\r\n";
    for (int i = 1; i <= 20; ++i)
        deep += "--b" + std::to_string(i - 1) + "\r\nContent-Type: multipart/mixed; boundary=b" +
                std::to_string(i) + "\r\n\r\n";
    EXPECT_THROW(MimeMessage::Parse(deep), MailError);
}

TEST(MailClients, FtpListsTransfersRenamesAndDeletes) {
    testkit::LocalFtpServer server;
    TempDir local;
    ServerAccount a = Loopback(server.Port());
    a.User = server.Settings().User;
    a.Password = server.Settings().Password;
    fs::create_directories(fs::path(server.Dir()) / "in");
    std::ofstream(fs::path(server.Dir()) / "in" / "a.txt") << "abc";
    FtpClient ftp(a);
    ftp.ChangeDir("in");
    EXPECT_EQ(ftp.CurrentDir(), "in");
    EXPECT_EQ(ftp.List(), std::vector<std::string>{"a.txt"});
    const auto facts = ftp.List(true);
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_NE(facts[0].find("size=3"), std::string::npos) << facts[0];
    EXPECT_EQ(ftp.Size("a.txt"), 3);
    ftp.Get("a.txt", (local.Path() / "got.txt").string());
    EXPECT_EQ(ReadAll(local.Path() / "got.txt"), "abc");
    ftp.Put(local.File("up.bin", std::string(70000, 'u')), "up.bin");
    EXPECT_EQ(fs::file_size(fs::path(server.Dir()) / "in" / "up.bin"), 70000u);
    ftp.Rename("up.bin", "renamed.bin");
    ftp.Delete("a.txt");
    EXPECT_EQ(ftp.List(), std::vector<std::string>{"renamed.bin"});
    EXPECT_THROW(ftp.Delete("x\r\nDELE renamed.bin"), MailError);
    EXPECT_THROW(ftp.Get("missing", (local.Path() / "m").string()), MailError);
    EXPECT_FALSE(fs::exists(local.Path() / "m.part"));
    ftp.ChangeDir("..");
    EXPECT_EQ(ftp.CurrentDir(), "");
    EXPECT_THROW(ftp.ChangeDir("nowhere"), MailError);
    EXPECT_EQ(ftp.CurrentDir(), "");
}

// A listing and a download open data connections: each in the account's mode, refused by a
// server that takes only the other.
TEST(MailClients, FtpDataConnectionsInTheModeOfTheAccount) {
    using Mode = testkit::LocalFtpServer::Options::DataMode;
    const struct {
        Mode Server;
        bool Active, Works;
    } cases[] = {{Mode::PassiveOnly, false, true},
                 {Mode::PassiveOnly, true, false},
                 {Mode::ActiveOnly, true, true},
                 {Mode::ActiveOnly, false, false}};
    for (const auto& c : cases) {
        testkit::LocalFtpServer::Options o;
        o.Data = c.Server;
        testkit::LocalFtpServer server(o);
        TempDir local;
        std::ofstream(fs::path(server.Dir()) / "a.txt") << "abc";
        ServerAccount a = Loopback(server.Port());
        a.User = o.User;
        a.Password = o.Password;
        a.ActiveFtpData = c.Active;
        FtpClient ftp(a);
        const std::string got = (local.Path() / "got.txt").string();
        if (c.Works) {
            EXPECT_EQ(ftp.List(), std::vector<std::string>{"a.txt"}) << c.Active;
            ftp.Get("a.txt", got);
            EXPECT_EQ(ReadAll(got), "abc");
        } else {
            EXPECT_THROW(ftp.List(), MailError) << c.Active;
            EXPECT_THROW(ftp.Get("a.txt", got), MailError) << c.Active;
        }
    }
}

TEST(MailClients, FtpsWithAVerifiedCertificateAndASkewedSize) {
    testkit::TestCertificate cert;
    testkit::LocalFtpServer::Options o;
    o.Certificate = &cert;
    o.SizeSkew = 5;
    testkit::LocalFtpServer server(o);
    std::ofstream(fs::path(server.Dir()) / "f.dat") << "12345";
    ServerAccount a = Loopback(server.Port(), TlsMode::StartTls);
    a.User = o.User;
    a.Password = o.Password;
    a.CaFile = cert.CertFile();
    // SIZE travels on the TLS control channel (pyftpdlib 1.5.7 resets libcurl 7.88's data
    // channel handshake, which starts before the transfer command)
    EXPECT_EQ(FtpClient(a).Size("f.dat"), 10);
    a.CaFile.clear();
    EXPECT_THROW(FtpClient(a).Size("f.dat"), MailError);
}

} // namespace mail_clients_test
} // namespace net
