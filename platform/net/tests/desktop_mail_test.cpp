// The mail hand-off: the arguments the mail client receives (recorded by a fake client) and the
// failures that must be reported.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/net/DesktopMail.h"

namespace net {
namespace desktop_mail_test {

// Each test starts from an empty folder that holds the attachment, the fake client's script and
// the argv file that script writes. The folder is named by process id, so test processes running
// at once do not share it.
class DesktopMailTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = core::TempRoot() + "/pelva-mail-test-" + std::to_string(::getpid());
        // A folder left by an earlier process with the same id would still hold its argv, and the
        // script only appends to that file.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The space and the Cyrillic letters show whether the path stays one argument.
        attachment_ = dir_ + "/Фактура 1.pdf";
        std::ofstream(attachment_) << "%PDF";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A mail client that writes each argument on a line of its own and exits with `code`.
    std::string FakeClient(int code) {
        const std::string path = dir_ + "/xdg-email-" + std::to_string(code);
        // The quoted "$@" keeps each argument whole. The temporary stream closes at the end of
        // this statement, so the script is complete before it is run.
        std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << dir_
                            << "/argv'; done\nexit " << code << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }
    // Gives an empty list when the client never ran. An argument with a line break in it would
    // come back as two.
    std::vector<std::string> Argv() const {
        std::ifstream in(dir_ + "/argv");
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

    std::string dir_;
    std::string attachment_;
};

TEST_F(DesktopMailTest, EveryTextReachesTheClientAsOneArgument) {
    const std::string client = FakeClient(0);
    DesktopMail mail{"ivan@firma.bg", "Фактура $(touch x) \"03.2019\"", "Здравейте; `id`",
                     attachment_};
    // The arguments are read right after this returns, so the call has to last until the client
    // has written them.
    OpenInMailClient(mail, client);
    // A shell that expanded the texts would have replaced $(touch x) and `id` with their output,
    // and the comparison would fail.
    EXPECT_EQ(Argv(), (std::vector<std::string>{
                          "--utf8", "--subject", "Фактура $(touch x) \"03.2019\"", "--body",
                          "Здравейте; `id`", "--attach", attachment_, "ivan@firma.bg"}));
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/x"));
}

// The text is empty too, so --body is dropped along with --subject.
TEST_F(DesktopMailTest, WithoutARecipientOrSubjectTheirArgumentsAreLeftOut) {
    const std::string client = FakeClient(0);
    OpenInMailClient(DesktopMail{"", "", "", attachment_}, client);
    EXPECT_EQ(Argv(), (std::vector<std::string>{"--utf8", "--attach", attachment_}));
}

TEST_F(DesktopMailTest, FailuresAreReportedNotTakenForASentMessage) {
    struct Case {
        const char* what;
        std::string program;
        DesktopMail mail;
    };
    // The last two cases use a client that exits with 0, so the error cannot come from its exit
    // code: the missing file and the address starting with a dash must themselves be refused.
    const std::vector<Case> cases = {
        {"no mail client (exit 3)", FakeClient(3), {"a@b.bg", "", "", attachment_}},
        {"the client failed", FakeClient(4), {"a@b.bg", "", "", attachment_}},
        {"no such program", dir_ + "/none", {"a@b.bg", "", "", attachment_}},
        {"no such attachment", FakeClient(0), {"a@b.bg", "", "", dir_ + "/none.pdf"}},
        {"an option for an address", FakeClient(0), {"--help", "", "", attachment_}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(OpenInMailClient(c.mail, c.program), core::Error);
    }
}

} // namespace desktop_mail_test
} // namespace net
