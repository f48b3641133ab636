// The reversal on both roads against the firm's own server: the users' list of setting
// 55/55/55/55 checked by the dialog and by the server, the print of a posted reversal and the
// refused reversal of a reversal.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "documents/StornoDocument.h"
#include "documents/TStornoForm.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"

namespace documents {
namespace storno_right_test {

const std::string kNoRight = "Нямате необходимите права за операция сторно!!!";

class StornoRight : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(5, "Петър Петров", "parola-5");
        server.AddUser(6, "Мария Иванова", "parola-6");
        testkit::SetFirmSetting(server, 55, 55, 55, 55, "5,8");
    }
    void SetUp() override {
        FirmModes::SetUp();
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            printed_.push_back(source.Prepare());
        });
    }
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        FirmModes::TearDown();
    }
    void LogInAs(int user) {
        Relogin({user, "parola-" + std::to_string(user)});
        common::ClientSession& s = common::CurrentSession();
        s.WorkPeriodStart = core::EncodeDate(2012, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2012, 12, 31);
        s.CurrentUserName = user == 5 ? "Петър Петров" : "Мария Иванова"; // read at login
    }
    // A document posted by the administrator into the daily array: its archive numbers.
    std::pair<std::int64_t, std::int64_t> Posted() {
        std::string why;
        EXPECT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), "1", 2, "15.03.2012", &why)) << why;
        return {Value("SELECT max(SAR1) FROM DbSysD.SYS_VD_D").AsLargeInt(),
                Value("SELECT SAR2 FROM DbSysD.SYS_VD_D ORDER BY SAR1 DESC LIMIT 1").AsLargeInt()};
    }
    std::int64_t Reversals() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE BelStorno = 9").AsLargeInt();
    }
    // The dialog answered with the reason and "Сторно".
    void Reverse(const std::string& reason) {
        driver_.OnModal("TStornoForm", [this, reason](ui::Form& f) {
            auto& d = dynamic_cast<TStornoForm&>(f);
            driver_.SetText(d.PrichinaMemo, reason);
            driver_.Click(d.StornoBtn);
        });
    }
    std::string Printed(const std::string& name) const {
        std::string text;
        for (const report::PageItem* it : printed_.back()->FindItems(0, name))
            text += (text.empty() ? "" : "|") + it->Text;
        return text;
    }
    std::vector<std::shared_ptr<report::PreparedPages>> printed_;
};

TEST_P(StornoRight, AListedUserReversesAndPrintsAndAReversalIsNotReversed) {
    const auto [sar1, sar2] = Posted(); // by the administrator
    LogInAs(5);
    Reverse("Грешно количество");
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1")); // the after-save step
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn")); // "Печат на Сторно-документ"
    EXPECT_TRUE(StornoDocument(888, true, 2012, 3, sar1, sar2, core::EncodeDate(2012, 3, 20)));
    ASSERT_EQ(Reversals(), 1);
    const auto newSar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE BelStorno = 9");
    const auto newSar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE BelStorno = 9");
    ASSERT_FALSE(printed_.empty());
    EXPECT_EQ(Printed("ArhNoL"), newSar1.AsString() + "-" + newSar2.AsString());
    EXPECT_EQ(Printed("OldArhNoL"), std::to_string(sar1) + "-" + std::to_string(sar2));
    EXPECT_NE(printed_.back()->PageText(0).find("Грешно количество"), std::string::npos);
    EXPECT_EQ(Printed("UserName"), "Петър Петров");

    // The reversal itself: refused before the server is asked to post.
    Reverse("Повторно");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(StornoDocument(888, true, 2012, 3, newSar1.AsLargeInt(), newSar2.AsLargeInt(),
                                core::EncodeDate(2012, 3, 20)));
    EXPECT_EQ(driver_.LastMessage(),
              "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nСчитано "
              "от 07.03.2014 г. операцията \"Сторно на сторното\" е забранена!");
    EXPECT_EQ(Reversals(), 1);
}

TEST_P(StornoRight, AnUnlistedUserIsRefusedByTheDialogAndByTheServer) {
    const auto [sar1, sar2] = Posted();
    LogInAs(6);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(StornoDocument(888, true, 2012, 3, sar1, sar2, core::EncodeDate(2012, 3, 20)));
    EXPECT_EQ(driver_.LastMessage(), kNoRight);
    // A workstation that skips the dialog.
    std::int64_t new1 = 0, new2 = 0;
    try {
        Ws().Proxy().MakeStorno("20.03.2012", 888, sar1, sar2, new1, new2);
        ADD_FAILURE() << "the server reversed for user 6";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(kNoRight), std::string::npos) << e.what();
    }
    // The check changes nothing and stays open to every user (the credit notes ask it).
    EXPECT_EQ(Ws().Proxy().CheckStorno(2012, 888, sar1, sar2), 0);
    EXPECT_EQ(Reversals(), 0);
    // Items are compared as written: " 6" names nobody.
    testkit::SetFirmSetting(Server(), 55, 55, 55, 55, "5, 6");
    EXPECT_THROW(Ws().Proxy().MakeStorno("20.03.2012", 888, sar1, sar2, new1, new2),
                 std::exception);
    testkit::SetFirmSetting(Server(), 55, 55, 55, 55, "");
    EXPECT_TRUE(Ws().Proxy().MakeStorno("20.03.2012", 888, sar1, sar2, new1, new2));
    EXPECT_EQ(Reversals(), 1);
}

PELVA_BOTH_MODES(StornoRight);

} // namespace storno_right_test
} // namespace documents
