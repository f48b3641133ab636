// The database-error window: the description memo, the choice to send it, the mail link and
// the blinking.
#include <gtest/gtest.h>

#include "documents/DocumentServices.h"
#include "documents/TErrorFrm.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"

namespace documents {
namespace error_form_test {

class ErrorForm : public ::testing::Test {
protected:
    void TearDown() override { Services() = DocumentServices(); }
    ui::TestDriver driver;
};

TEST_F(ErrorForm, TheMailProgramOpensOnlyWhenTheUserSendsADescription) {
    std::vector<std::string> opened;
    Services().OpenMailLink = [&](const std::string& link) { opened.push_back(link); };
    auto frm = ui::MakeForm<TErrorFrm>();
    EXPECT_EQ(frm->Caption(),
              " Грешка с Базата Данни!" + std::string(45, ' ') + "Рестартирайте PELVA!");
    const int height = frm->Height();
    EXPECT_FALSE(frm->Note.Visible());
    frm->ErrLb.SetCaption("Грешка");
    frm->SBOdy = "***15.03.2019;1;0;5;6;(1.703.789)*** %0A%0AГрешка & #2";
    frm->FirmaNameCap = "Алфа & Бета";
    int shownHeight = 0;
    driver.OnModal("TErrorFrm", [&](ui::Form& f) {
        auto& e = dynamic_cast<TErrorFrm&>(f);
        shownHeight = e.Height();
        EXPECT_FALSE(e.Note.Visible());
        driver.Click(e.ErrDetailBtn); // shows the memo
        EXPECT_TRUE(e.Note.Visible());
        EXPECT_EQ(e.Height(), shownHeight + e.Note.Height());
        EXPECT_TRUE(e.Note.Focused());
        driver.Click(e.ErrDetailBtn); // nothing typed yet: nothing sent, no growth
        EXPECT_EQ(e.Height(), shownHeight + e.Note.Height());
        EXPECT_TRUE(opened.empty());
        driver.TypeText(e, "Токът спря");
        EXPECT_EQ(e.IgnorBtn.Caption(), "Продължи");
        driver.Click(e.ErrDetailBtn);
        driver.Click(e.IgnorBtn);
    });
    EXPECT_EQ(frm->ShowModal(), ui::mrOk);
    EXPECT_EQ(shownHeight, height);
    EXPECT_EQ(height + frm->Note.Height(), 330); // created without the memo's height
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::string("mailto:") + kSupportMailAddress + "?subject=" +
                             EncodeLinkText("фирма: Алфа & Бета   (съобщение за възникнала "
                                            "грешка)") +
                             "&body=" + EncodeLinkText("***15.03.2019;1;0;5;6;(1.703.789)*** ") +
                             "%0A%0A" + EncodeLinkText("Грешка & #2") + "%0A%0A" +
                             EncodeLinkText("Токът спря"));
    // Neither the subject nor the error text can cut the link.
    EXPECT_EQ(opened[0].find("& Бета"), std::string::npos);
    EXPECT_EQ(opened[0].find_first_of("&#", opened[0].find("&body=") + 1), std::string::npos);
}

TEST_F(ErrorForm, IgnoreClosesWithoutMailAndThePanelBlinksUntilClosed) {
    bool opened = false;
    Services().OpenMailLink = [&](const std::string&) { opened = true; };
    auto frm = ui::MakeForm<TErrorFrm>();
    driver.OnModal("TErrorFrm", [&](ui::Form& f) {
        auto& e = dynamic_cast<TErrorFrm&>(f);
        const ui::Color first = e.ErrPan.GetColor();
        driver.AdvanceClock(1000);
        EXPECT_EQ(e.ErrPan.GetColor(), ui::clRed);
        EXPECT_EQ(e.BtnPanGradientEnd, ui::clRed);
        driver.AdvanceClock(1000);
        EXPECT_EQ(e.ErrPan.GetColor(), ui::clBtnFace);
        EXPECT_NE(first, ui::clRed);
        driver.Click(e.IgnorBtn);
    });
    EXPECT_EQ(frm->ShowModal(), ui::mrOk);
    EXPECT_FALSE(frm->TL.Enabled());
    EXPECT_FALSE(opened);
}

TEST(LinkText, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(EncodeLinkText("a-Z_0.~"), "a-Z_0.~");
    EXPECT_EQ(EncodeLinkText("a b&c?d#%"), "a%20b%26c%3Fd%23%25");
    EXPECT_EQ(EncodeLinkText("Я"), "%D0%AF");
}

} // namespace error_form_test
} // namespace documents
