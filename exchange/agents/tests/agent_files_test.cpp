// The agents' files as text: the folder lines, the names the server lists, the new customer's
// first line, the payment file's agent code and the merge; the client ini with its passwords
// moved into the per-user store and its bad port.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "common/Settings.h"
#include "exchange/agents/AgentConfig.h"
#include "exchange/agents/AgentFiles.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "testing/ReportTestUtil.h"

namespace exchange {
namespace agent_files_test {

// Traces how one ini line falls apart: the digits after "_s" in the key give the counter, empty
// when the key has no such suffix, and the text before the first slash gives the group. In these
// rows a '#' after the slash ends the folder, so "3/agent7#north" gives "3/agent7", while in
// "#5/agent" and "5#a" it belongs to the name. Without a slash the whole value is both folder and
// group.
TEST(AgentFolderLines, FolderCounterAndGroup) {
    const struct {
        const char *Line, *Folder, *Counter, *Group;
    } cases[] = {
        {"get_ftp_dir_s1=3/agent7#north", "3/agent7", "1", "3"},
        {"get_ftp_dir_s2=4/agent9", "4/agent9", "2", "4"},
        {"get_ftp_dir_s0=#5/agent", "#5/agent", "0", "#5"},
        {"get_ftp_dir_s0=5#a", "5#a", "0", "5#a"},
        {"get_ftp_dir=7/x", "7/x", "", "7"},
    };
    for (const auto& c : cases) {
        const auto f = ParseAgentFolderLine(c.Line);
        ASSERT_TRUE(f) << c.Line;
        EXPECT_EQ(f->Folder, c.Folder) << c.Line;
        EXPECT_EQ(f->Counter, c.Counter) << c.Line;
        EXPECT_EQ(f->Group, c.Group) << c.Line;
    }
    EXPECT_FALSE(ParseAgentFolderLine("ftp_server=host"));
    // The key has to start in the first column; one leading space is enough for the line to be
    // refused.
    EXPECT_FALSE(ParseAgentFolderLine(" get_ftp_dir_s1=3/a"));
}

TEST(AgentFileNames, KindsAndPlainNames) {
    EXPECT_EQ(KindOfAgentFile("SALES_1.csv"), AgentFileKind::Sales);
    EXPECT_EQ(KindOfAgentFile("PayTrans_A12_0503.txt"), AgentFileKind::Payments);
    EXPECT_EQ(KindOfAgentFile("newcusts_1.csv"), AgentFileKind::NewCustomers);
    EXPECT_EQ(KindOfAgentFile("stock.csv"), AgentFileKind::None);
    // Two dots are refused even inside a name ("sales..csv"), as are both kinds of slash and
    // control characters.
    for (const char* bad : {"", "..", "sales/../x", "sales\\x", "sales..csv", "sales\x01"})
        EXPECT_FALSE(IsPlainBaseName(bad)) << bad;
    EXPECT_TRUE(IsPlainBaseName("sales_1.csv"));
}

TEST(AgentNewCustomers, TheCitySplitOff) {
    // The city ends at a comma or, without one, at the first space. When nothing stands before the
    // comma, or the address is a single word, no city is taken and the text stays whole.
    const struct {
        const char *Address, *City, *Rest;
    } cases[] = {
        {"Русе, ул. Борисова 5", "Русе", "ул. Борисова 5"},
        {"Русе ул. Борисова 5", "Русе", "ул. Борисова 5"},
        {",Русе", "", ",Русе"},
        {"Русе", "", "Русе"},
    };
    for (const auto& c : cases) {
        const SplitAddress s = SplitCityOff(c.Address);
        EXPECT_EQ(s.City, c.City) << c.Address;
        EXPECT_EQ(s.Address, c.Rest) << c.Address;
    }
}

TEST(AgentNewCustomers, TheFirstLineRead) {
    // Blank name, city and delivery fields come back as ".", a lone "Русе" stays an address, the
    // two phones are joined by " / ", and the e-mail becomes one space instead of a dot.
    const auto c = ReadNewCustomerLine("2001; ;;;Русе;;BG1;2;Мол;0888;0899;;;  ");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Name, ".");
    EXPECT_EQ(c->City, ".");
    EXPECT_EQ(c->Address, "Русе");
    EXPECT_EQ(c->DeliveryCity, ".");
    EXPECT_EQ(c->DeliveryAddress, ".");
    EXPECT_EQ(c->Phone, "0888 / 0899");
    EXPECT_EQ(c->Email, " ");
    EXPECT_EQ(c->Recipient, ".");
    // This line has fewer semicolons than the one above and yields no customer at all, not one
    // filled with dots.
    EXPECT_FALSE(ReadNewCustomerLine("2001;Име;;;Русе;;;;;;;;"));
}

// The code is what stands between the first and the second underscore of the base name, cut to ten
// characters: the eleven letters of "ABCDEFGHIJK" lose the K. The prefix matches in either case,
// and a file of another kind gives an empty code.
TEST(AgentPaymentFiles, TheAgentCode) {
    EXPECT_EQ(AgentCodeOfPaymentFile("/tmp/dl/paytrans_A12_0503.txt"), "A12");
    EXPECT_EQ(AgentCodeOfPaymentFile("/tmp/dl/PAYTRANS_B7_x"), "B7");
    EXPECT_EQ(AgentCodeOfPaymentFile("/tmp/paytrans_ABCDEFGHIJK"), "ABCDEFGHIJ");
    EXPECT_EQ(AgentCodeOfPaymentFile("/tmp/sales_1.csv"), "");
}

TEST(AgentSalesMerge, EveryDocumentKept) {
    reporttest::TempDir dir;
    auto file = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.File(name), std::ios::binary) << text;
        return dir.File(name);
    };
    const std::string a = file("sales_1.csv", "15;a\r\n15;b\r\n16;c\r\n");
    const std::string b = file("sales_2.csv", "15;d\r\n");
    const std::string bad = file("sales_3.csv", "17;e\r\n");
    // Each file comes with its counter, added to its lines as ";#1" or ";#0". Number 15 on two
    // lines of sales_1.csv is one document and raises no message; its return in sales_2.csv is
    // reported, yet the line is kept. A counter that is no number refuses its whole file, so 17 is
    // missing from the lines.
    const MergeResult r = MergeSalesFiles({{a, "1"}, {b, "0"}, {bad, "x"}});
    EXPECT_EQ(r.Lines, (std::vector<std::string>{"15;a;#1", "15;b;#1", "16;c;#1", "15;d;#0"}));
    EXPECT_EQ(r.Messages,
              (std::vector<std::string>{"Duplicate document number 15 from sales_2.csv",
                                        "Некоректно определен брояч: x (sales_3.csv)"}));
    EXPECT_EQ(r.Merged, (std::vector<std::string>{a, b}));
    EXPECT_EQ(r.Refused, std::vector<std::string>{bad});
    // The name holds day, month, year, hour and minute, without the seconds.
    EXPECT_EQ(MergedFileName(core::EncodeDateTime(2026, 7, 15, 9, 5, 0)), "F1_150720260905.csv");
}

// Gives each test a registry store of its own inside a temporary folder, so passwords moved by one
// test are not found by the next.
class AgentIni : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = std::make_unique<core::SettingsStore>(dir_.File("registry.ini"));
        common::SetRegSettingsStore(store_.get());
    }
    // The global setting holds a plain pointer, so it is cleared before store_ is destroyed with
    // the fixture.
    void TearDown() override { common::SetRegSettingsStore(nullptr); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_.File(name), std::ios::binary) << text;
    }

    // Declared before store_, so the folder outlives the store whose file lies in it.
    reporttest::TempDir dir_;
    std::unique_ptr<core::SettingsStore> store_;
};

// The passwords leave the file for the store on the first read; the file keeps "*".
TEST_F(AgentIni, PasswordsMovedIntoTheStore) {
    Write("pelvaftp_client.INI", "ftp_server=ftp.example.bg\r\nftp_pass=s3cret\r\nftp_user=ag\r\n"
                                 "appsrv_pass=other\r\nPassiveMode=True\r\nget_ftp_dir_s1=3/a\r\n");
    const AgentConfig c = LoadAgentConfig(dir_.Path());
    ASSERT_TRUE(c.Usable);
    EXPECT_EQ(c.Ftp.Password, "s3cret");
    // The ini has no ftp_tls line, so this is the default; "ftp_tls=no" in the next test turns it
    // to Plain.
    EXPECT_EQ(c.Ftp.Tls, net::TlsMode::StartTls);
    EXPECT_EQ(c.Log,
              (std::vector<std::string>{"Loading Configurations", "ftp server: ftp.example.bg",
                                        "ftp user: ag", "Entering PassiveMode"}));
    EXPECT_EQ(c.IniLst, std::vector<std::string>{"get_ftp_dir_s1=3/a"});
    EXPECT_FALSE(c.Ftp.ActiveFtpData);
    // The file is read back from disk, since the move has to rewrite the ini itself and not just
    // the loaded values.
    const std::string text = *core::ReadWholeFile(c.IniFN);
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    EXPECT_EQ(text.find("other"), std::string::npos);
    EXPECT_NE(text.find("ftp_pass=*"), std::string::npos);
    EXPECT_EQ(common::ReadRegSetting(kAgentAppSrvPasswordValue, kAgentPasswordKey), "other");
    // Read again: from the store.
    EXPECT_EQ(LoadAgentConfig(dir_.Path()).Ftp.Password, "s3cret");
}

TEST_F(AgentIni, ABadPortOrNoFile) {
    EXPECT_EQ(LoadAgentConfig(dir_.Path()).Log,
              std::vector<std::string>{"Configuration file not found!!!"});
    Write(kAgentIniName, "ftp_port=abc\r\nftp_tls=no\r\n");
    const AgentConfig c = LoadAgentConfig(dir_.Path());
    EXPECT_FALSE(c.Usable);
    // The refused port is the last line of the log, and the TLS choice is still read although the
    // configuration is not usable.
    EXPECT_EQ(c.Log.back(), "Невалиден порт: abc");
    EXPECT_EQ(c.Ftp.Tls, net::TlsMode::Plain);
}

} // namespace agent_files_test
} // namespace exchange
