// Posting variants and parameter accounts, in local mode and against the application server.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "documents/PostingVariants.h"
#include "documents/tests/LocalFixture.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace documents {
namespace posting_variants_test {

using test::LocalFixture;

common::PostingContext Context(const std::string& acc) {
    common::PostingContext c;
    c.Acc = acc;
    c.An1 = "100";
    c.An2 = "200";
    c.An3 = "";
    c.An4 = "4";
    c.An5 = "5";
    c.Branch = 2;
    return c;
}

std::string Levels(const common::PostingContext& c) {
    return c.Acc + "/" + c.An1 + "/" + c.An2 + "/" + c.An3 + "/" + c.An4 + "/" + c.An5;
}

class PostingVariants : public LocalFixture {
protected:
    bool LoggedIn() const override { return true; }

    void SetUp() override {
        LocalFixture::SetUp();
        Db().Db().ExecuteScript(
            "INSERT INTO DBKart.VarMSm VALUES ('411', '22'), ('503', 'Q'), ('602', '');"
            "INSERT OR REPLACE INTO DBSys.ParamAcc VALUES (3, '4532', 'A', '', 'C', '', ''),"
            " (3500, '4531', '', '', '', '', 'E'), (200, '302', '1', '2', '3', '4', '5');");
        common::CurrentPostingContext() = Context("304");
        Services().ResolvePostingScheme = [this](const std::string& code, std::string& res) {
            auto& c = common::CurrentPostingContext();
            resolved.push_back(code + " on " + c.Acc);
            c.An1 = "changed"; // schemes change the context
            c.Acc += "9";
            res = c.Acc + "/" + c.An1 + "/" + c.An2;
        };
        Services().AskPostingMethod = [this](bool useCurrent, std::string& res) {
            auto& c = common::CurrentPostingContext();
            asked.push_back(std::string(useCurrent ? "current " : "") + c.Acc);
            c.An2 = "typed";
            res = askAnswer;
        };
    }
    std::vector<std::string> resolved, asked;
    std::string askAnswer = "503/1/2/3//";
};

TEST_F(PostingVariants, AccountsResolveThroughTheirVariantAndKeepTheContext) {
    const std::string before = Levels(common::CurrentPostingContext());
    std::string res, variant;
    GetPostingVariant("411", variant);
    EXPECT_EQ(variant, "22");
    GetPostingVariant("", variant);
    EXPECT_EQ(variant, "");
    GetPostingVariant("999", variant);
    EXPECT_EQ(variant, "");

    // No row, or an empty variant: the account itself, the context untouched.
    ResolvePostingVariant("999", res);
    EXPECT_EQ(res, "999");
    ResolvePostingVariant("602", res);
    EXPECT_EQ(res, "602");
    EXPECT_TRUE(resolved.empty());
    EXPECT_TRUE(asked.empty());

    ResolvePostingVariant("411", res);
    EXPECT_EQ(res, "4119/changed/200");
    EXPECT_EQ(resolved, std::vector<std::string>{"22 on 411"});
    EXPECT_EQ(Levels(common::CurrentPostingContext()), before);

    // "Q" asks, without the current values; whatever comes back, the context is restored.
    ResolvePostingVariant("503", res);
    EXPECT_EQ(res, "503/1/2/3//");
    askAnswer.clear();
    ResolvePostingVariant("503", res);
    EXPECT_EQ(res, "");
    EXPECT_EQ(asked, (std::vector<std::string>{"503", "503"}));
    EXPECT_EQ(Levels(common::CurrentPostingContext()), before);
    EXPECT_EQ(common::CurrentPostingContext().Branch, 2);
}

TEST_F(PostingVariants, AskForAnAccountRestoresOnlyTheAccount) {
    std::string res;
    AskPostingMethodFor("611", res);
    EXPECT_EQ(res, "503/1/2/3//");
    EXPECT_EQ(asked, std::vector<std::string>{"611"});
    EXPECT_EQ(common::CurrentPostingContext().Acc, "304");
    EXPECT_EQ(common::CurrentPostingContext().An2, "typed"); // the levels stay as asked
}

TEST_F(PostingVariants, WithoutAnInstalledResolverCommonsSchemesAnswer) {
    // The program installs no resolver of its own: the schemes of common answer, and a scheme
    // they do not know is named.
    Services().ResolvePostingScheme = nullptr;
    Db().Db().ExecuteScript("INSERT INTO DBKart.VarMSm VALUES ('412', 'ZZ');");
    std::string res = "x";
    ResolvePostingVariant("411", res);
    EXPECT_EQ(res.substr(0, 4), "411/");
    EXPECT_EQ(Driver().LastMessage(), "");
    Driver().OnModal("MessageForm", Driver().PressButton("OK"));
    ResolvePostingVariant("412", res);
    EXPECT_EQ(res, "");
    EXPECT_EQ(Driver().LastMessage(), "Незаложен вариант за осчетоводяване: ZZ");
}

TEST_F(PostingVariants, ParameterAccounts) {
    std::string sm = "-", a1 = "-", a2 = "-", a3 = "-", a4 = "-", a5 = "-";
    ASSERT_TRUE(GetParamAccountParts(sm, a1, a2, a3, a4, a5, 200));
    EXPECT_EQ(sm + a1 + a2 + a3 + a4 + a5, "30212345");
    ASSERT_TRUE(GetParamAccountForKind(sm, a1, a2, a3, a4, a5, "1"));
    EXPECT_EQ(sm + "|" + a1 + "|" + a2 + "|" + a3 + "|" + a4 + "|" + a5, "4532|A||C||");
    ASSERT_TRUE(GetParamAccountForKind(sm, a1, a2, a3, a4, a5, "2"));
    EXPECT_EQ(sm + "|" + a5, "4531|E");
    // Kind 3 and a missing row change nothing.
    EXPECT_FALSE(GetParamAccountForKind(sm, a1, a2, a3, a4, a5, "3"));
    EXPECT_FALSE(GetParamAccountParts(sm, a1, a2, a3, a4, a5, 7));
    EXPECT_EQ(sm + "|" + a5, "4531|E");
}

TEST_F(PostingVariants, OneLevelOfAParameterAccount) {
    const std::vector<std::string> row3 = {"4532", "A", "", "C", "", ""};
    for (int level = 0; level <= 5; ++level) {
        EXPECT_EQ(GetParamAccLevel(3, level), row3[static_cast<std::size_t>(level)]) << level;
        EXPECT_EQ(GetParamAccLevel(7, level), "") << "a missing row, level " << level;
    }
    EXPECT_EQ(GetParamAccLevel(3, 6), "");
}

class ServerPostingVariants : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<testkit::TestServer>("posting-variants");
        server_->FirmExec(
            "INSERT INTO DBKart.VarMSm VALUES ('411', '22');"
            "INSERT OR REPLACE INTO DBSys.ParamAcc VALUES (3, '4532', 'A', '', 'C', '', '');");
        ws_ = std::make_unique<testkit::Workstation>(*server_, testkit::Mode::Server);
    }
    void TearDown() override {
        ws_.reset();
        server_.reset();
    }
    std::unique_ptr<testkit::TestServer> server_;
    std::unique_ptr<testkit::Workstation> ws_;
};

TEST_F(ServerPostingVariants, TheServersTablesAnswer) {
    std::string variant;
    GetPostingVariant("411", variant);
    EXPECT_EQ(variant, "22");
    GetPostingVariant("412", variant);
    EXPECT_EQ(variant, "");
    std::string sm, a1, a2, a3, a4, a5;
    ASSERT_TRUE(GetParamAccountParts(sm, a1, a2, a3, a4, a5, 3));
    EXPECT_EQ(sm + "|" + a1 + "|" + a3, "4532|A|C");
    sm.clear();
    ASSERT_TRUE(GetParamAccountForKind(sm, a1, a2, a3, a4, a5, "1"));
    EXPECT_EQ(sm, "4532");
    EXPECT_FALSE(GetParamAccountParts(sm, a1, a2, a3, a4, a5, 4));
}

} // namespace posting_variants_test
} // namespace documents
