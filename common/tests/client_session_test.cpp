// The installed session object: reached only while a scope installs it, restored in order.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "platform/core/Error.h"
#include "platform/ui/Application.h"
#include "testing/ScopedSession.h"

namespace common {
namespace client_session_test {

TEST(ClientSessionTest, NoInstalledSessionFailsLoudly) {
    ASSERT_EQ(ui::App().Session(), nullptr);
    EXPECT_EQ(InstalledSession(), nullptr);
    EXPECT_THROW(CurrentSession(), core::Error);
    EXPECT_THROW(CurrentPostingContext(), core::Error);
    EXPECT_THROW(FirmText("f_text"), core::Error);
}

TEST(ClientSessionTest, ScopesNestAndGiveTheOuterSessionBack) {
    testkit::ScopedSession outer;
    outer.WorkYear = 2019;
    outer.FirmData["f_text"] = "Демо ООД";
    {
        testkit::ScopedSession inner;
        EXPECT_EQ(&CurrentSession(), &inner);
        EXPECT_EQ(CurrentSession().WorkYear, 0); // a fresh session starts from the defaults
        EXPECT_EQ(CurrentSession().CurrentUserNo, -1);
        EXPECT_EQ(FirmText("f_text"), "");
        CurrentSession().WorkYear = 2024;
        CurrentPostingContext().Acc = "411";
    }
    EXPECT_EQ(&CurrentSession(), &outer);
    EXPECT_EQ(CurrentSession().WorkYear, 2019);
    EXPECT_EQ(CurrentPostingContext().Acc, "");
    EXPECT_EQ(FirmText("f_text"), "Демо ООД");
    EXPECT_EQ(FirmText("f_bulstat"), "");
}

TEST(ClientSessionTest, ASessionOfAnotherKindIsNotTakenForTheWorkstations) {
    DataModuleSession other;
    ui::SessionScope scope(other);
    EXPECT_EQ(InstalledSession(), nullptr);
    EXPECT_THROW(CurrentSession(), core::Error);
}

} // namespace client_session_test
} // namespace common
