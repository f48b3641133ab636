// The posting-scheme resolver over the posting context and the account dialog.
#include <gtest/gtest.h>

#include "common/PostingContext.h"
#include "common/PostingSchemes.h"
#include "testing/RoadFixtures.h"

namespace common {
namespace posting_schemes_test {

class PostingSchemes : public testkit::LocalFixture {
protected:
    std::string Name() const override { return "posting-schemes"; }
    void SetUp() override {
        LocalFixture::SetUp();
        Ctx().Acc = "411";
        Ctx().Branch = 3;
        SetPostingAccountDialog([this](const std::string& title, ledger::AccountParts& parts,
                                       int levels, bool, bool allowEmpty) {
            ++dialogs_;
            title_ = title;
            levels_ = levels;
            allowEmpty_ = allowEmpty;
            if (!answer_)
                return false;
            parts[1] = "ENTERED";
            return true;
        });
    }
    void TearDown() override {
        SetPostingAccountDialog(nullptr);
        LocalFixture::TearDown();
    }
    // The posting context of the workstation's session.
    PostingContext& Ctx() { return ws_->Session().Posting; }
    std::string Resolve(const std::string& code, std::string res = "") {
        ResolvePostingScheme(code, res);
        return res;
    }
    void Levels(const std::string& acc, int n) {
        Exec("UPDATE DBPelva.MS SET MS_Levels = " + std::to_string(n) + " WHERE Ms_id = '" + acc +
             "';");
    }
    int dialogs_ = 0;
    int levels_ = 0;
    bool allowEmpty_ = false;
    bool answer_ = true;
    std::string title_;
};

TEST_F(PostingSchemes, FixedCodesRearrangeTheContext) {
    struct Case {
        const char* code;
        const char* an1;
        const char* an2;
        const char* an5;
        const char* res;
    };
    const Case cases[] = {
        {"701A", "A", "B", "", "411/B/A///"},
        {"5022", "A", "B", "E", "411/E/E///"},
        {"56VT", "A", "B", "", "411//B/A//"},
        {"300", "A", "B", "", "411/A/B/3//"},
        {"9Z", "A", "B", "", "411/"},
        {"98", "A", "B", "", "411"},
        {"613", "A", "B", "", "411/A/B//"},
        {"107k", "A", "B", "", "411/A/3///"},
        {"6111ZAZ7", "A", "B", "E", "411/A/B///E"},
        {"10U", "A", "B", "E", "411/A/B///"},
    };
    for (const auto& c : cases) {
        Ctx() = PostingContext{};
        Ctx().Acc = "411";
        Ctx().Branch = 3;
        Ctx().An1 = c.an1;
        Ctx().An2 = c.an2;
        Ctx().An3 = "C";
        Ctx().An5 = c.an5;
        if (std::string(c.code) == "56VT" || std::string(c.code) == "6111ZAZ7" ||
            std::string(c.code) == "10U" || std::string(c.code) == "613")
            Ctx().An3.clear();
        EXPECT_EQ(Resolve(c.code), c.res) << c.code;
    }
}

TEST_F(PostingSchemes, SwapClearsTheHigherLevels) {
    Ctx().An1 = "A";
    Ctx().An2 = "B";
    Ctx().An3 = "C";
    Ctx().An4 = "D";
    EXPECT_EQ(Resolve("701A"), "411/B/A///");
    EXPECT_EQ(Ctx().An1, "B");
    EXPECT_EQ(Ctx().An2, "A");
    EXPECT_TRUE(Ctx().An3.empty() && Ctx().An4.empty() && Ctx().An5.empty());
}

TEST_F(PostingSchemes, Code71ExtendsTheAccount) {
    Ctx().An1 = "113";
    Ctx().An2 = "X";
    EXPECT_EQ(Resolve("71"), "4113//X///");
    EXPECT_EQ(Ctx().Acc, "4113");
    EXPECT_TRUE(Ctx().An1.empty());
    Ctx().Acc = "411";
    Ctx().An1 = "114";
    EXPECT_EQ(Resolve("71"), "4112//X///");
}

TEST_F(PostingSchemes, FixCaretSetsLevelsAndAsksNothing) {
    Ctx().An1 = "A";
    EXPECT_EQ(Resolve("FIX_^,,Y", "unchanged"), "unchanged");
    EXPECT_EQ(Ctx().An1, "A");
    EXPECT_EQ(Ctx().An3, "Y");
    EXPECT_EQ(dialogs_, 0);
}

TEST_F(PostingSchemes, FixDollarAsksOnlyForMissingLevels) {
    Levels("411", 2);
    Ctx().An1 = "A";
    // level 1 emptied, level 2 set: level 1 is still needed
    EXPECT_EQ(Resolve("fix_$#,X"), "411/ENTERED/X///");
    EXPECT_EQ(dialogs_, 1);
    EXPECT_EQ(title_, "Сметка:");
    EXPECT_EQ(levels_, 2);
    EXPECT_FALSE(allowEmpty_);
    // both levels given: no dialog
    EXPECT_EQ(Resolve("FIX_$P,Q"), "411/P/Q///");
    EXPECT_EQ(dialogs_, 1);
    // "@" always opens it
    Resolve("FIX_@P,Q");
    EXPECT_EQ(dialogs_, 2);
    EXPECT_TRUE(allowEmpty_);
}

TEST_F(PostingSchemes, AskWithoutLevelsAndCancel) {
    Levels("411", 0);
    Ctx().An1 = "A";
    EXPECT_EQ(Resolve("FIX"), "411/////");
    EXPECT_EQ(dialogs_, 0);
    Levels("411", 1);
    Ctx().An1.clear();
    answer_ = false;
    EXPECT_EQ(Resolve("FIX", "old"), "");
    EXPECT_EQ(dialogs_, 1);
}

TEST_F(PostingSchemes, FixNestedCodeAndSkipWhenLevelFilled) {
    Levels("411", 5);
    Ctx().An1 = "A";
    Ctx().An2 = "B";
    // level 2 not blank: nothing happens
    EXPECT_EQ(Resolve("FIX_701A:2/#;2", "keep"), "keep");
    EXPECT_EQ(Ctx().An1, "A");
    // the nested code swaps, level 1 is emptied by "#", level 2 (now A) kept
    answer_ = false;
    Resolve("FIX_701A:2/#");
    EXPECT_EQ(Ctx().An1, "");
    EXPECT_EQ(Ctx().An2, "A");
}

TEST_F(PostingSchemes, UnknownCodeShowsTheErrorAndGivesNothing) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_EQ(Resolve("55vt", "old"), "");
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().back().Text, "Незаложен вариант за осчетоводяване: 55vt");
    Ctx().An1 = "A";
    EXPECT_EQ(Resolve("55VT"), "411/A////");
}

TEST_F(PostingSchemes, LevelCountOfTheChart) {
    Levels("411", 3);
    EXPECT_EQ(AccountLevelCount("411"), 3);
    EXPECT_EQ(AccountLevelCount("999999"), -1);
    EXPECT_EQ(AccountLevelCount(""), -1);
}

} // namespace posting_schemes_test
} // namespace common
