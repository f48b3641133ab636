// The about box and the version history on both roads: the versions listed from the previous
// one installed, compared as numbers; the notes of a version and the support's behind F12; the
// version each login records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/TAboutBox.h"
#include "platform/core/Version.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace admin {
namespace about_box_test {

class AboutBox : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("DELETE FROM DBSys.VerHistory; DELETE FROM DBSys.Version;"
             "INSERT INTO DBSys.VerHistory (Ver, VerDate, users, History) VALUES "
             "('5.0.1.70', '2019-01-10', 0, 'Стара'),"
             "('5.0.1.80', '2019-03-01', 0, 'Първа бележка'),"
             "('5.0.1.80', '2019-03-01', 0, 'Втора бележка'),"
             "('5.0.1.80', '2019-03-01', 1, 'За поддръжката'),"
             "('5.0.1.90', '2019-04-01', 0, 'Нова'),"
             "('5.0.1.100', '2019-05-01', 0, 'По-нова')");
    }
    static std::vector<std::string> Items(const TVerHistory& h) {
        std::vector<std::string> out;
        for (int i = 0; i < h.VerList.Items().Count(); ++i)
            out.push_back(h.VerList.Items()[i]);
        return out;
    }
    static std::vector<std::string> Lines(const TVerHistory& h) {
        std::vector<std::string> out;
        for (int i = 0; i < h.HistoryText.Lines().Count(); ++i)
            out.push_back(h.HistoryText.Lines()[i]);
        return out;
    }
};

TEST_P(AboutBox, TheHistoryListsFromThePreviousVersionByNumber) {
    // No version recorded: from 5.0.1.73.
    {
        auto h = ui::MakeForm<TVerHistory>();
        EXPECT_EQ(Items(*h),
                  (std::vector<std::string>{"5.0.1.80 /01.03.2019", "5.0.1.90 /01.04.2019",
                                            "5.0.1.100 /01.05.2019"}));
    }
    // With 80 and 90 recorded, the previous one is 80, and the list starts with that version
    // itself, not with the one after it.
    Exec("INSERT INTO DBSys.Version (Ver, VerDate) VALUES ('5.0.1.80', '2019-03-02 10:00:00'), "
         "('5.0.1.90', '2019-04-02 10:00:00')");
    EXPECT_EQ(PreviousInstalledVersion(), "5.0.1.80");
    auto h = ui::MakeForm<TVerHistory>();
    h->Show();
    EXPECT_EQ(Items(*h).front(), "5.0.1.80 /01.03.2019");
    EXPECT_EQ(Items(*h).back(), "5.0.1.100 /01.05.2019");
    h->VerList.UserSelect(0);
    EXPECT_EQ(Lines(*h), (std::vector<std::string>{"1. Първа бележка", "2. Втора бележка"}));
    // F12 replaces the notes of the selected version instead of adding to them, so the numbering
    // starts again at 1.
    driver_.PressKey(*h, ui::VK_F12);
    EXPECT_EQ(Lines(*h), (std::vector<std::string>{"1. За поддръжката"}));
    EXPECT_EQ(h->HistoryText.GetFont().FontColor, ui::clRed);
    driver_.Click(h->AllBtn);
    EXPECT_EQ(Items(*h).size(), 4u);
    EXPECT_EQ(Items(*h).front(), "5.0.1.70 /10.01.2019");
    EXPECT_TRUE(Lines(*h).empty());
    driver_.PressKey(*h, ui::VK_F5);
    EXPECT_EQ(h->GetWindowState(), ui::WindowState::Maximized);
}

TEST_P(AboutBox, EachVersionIsRecordedOnceAndOnlyAVersionNumber) {
    EXPECT_TRUE(Ws().Proxy().RecordProgramVersion("5.0.12.045"));
    EXPECT_FALSE(Ws().Proxy().RecordProgramVersion("5.0.12.045"));
    EXPECT_THROW(Ws().Proxy().RecordProgramVersion("5.0'; DROP TABLE Version"), std::exception);
    EXPECT_THROW(Ws().Proxy().RecordProgramVersion(""), std::exception);
    // group_concat would show a second row after a comma, so one value proves that neither the
    // repeat nor the two refused texts wrote anything. The leading zero of 045 is kept.
    EXPECT_EQ(Value("SELECT group_concat(Ver) FROM DBSys.Version").AsString(), "5.0.12.045");
}

TEST_P(AboutBox, TheBoxShowsTheVersionAndOpensTheHistory) {
    auto box = ui::MakeForm<TAboutBox>();
    box->Show();
    EXPECT_EQ(box->Version.Caption(), "Версия: " + core::BuiltVersionText());
    driver_.Click(box->OKButton);
    EXPECT_EQ(box->ModalResult(), ui::mrOk);
    // The history opens and the box gives way to it.
    auto again = ui::MakeForm<TAboutBox>();
    // A second box is needed because the first already holds mrOk from OKButton, which would
    // satisfy the check whatever HistoryBtn did.
    again->Show();
    driver_.Click(again->HistoryBtn);
    EXPECT_EQ(again->ModalResult(), ui::mrOk);
}

PELVA_BOTH_MODES(AboutBox);

} // namespace about_box_test
} // namespace admin
