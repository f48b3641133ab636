// The e-mail data packages: the unsent ones sent again one by one, the waiting ones reported or
// picked, and the silence of the start checks without the mail services.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/ui/TestDriver.h"
#include "reports/trade/TUpdateDlg_Frm.h"
#include "testing/FirmModes.h"
#include "testing/ScopedSession.h"
#include "testing/TestRegistry.h"
#include "testing/day/TestDay.h"
#include "vat/MailPackages.h"
#include "vat/TSelectMail_Frm.h"

namespace vat {
namespace vat_mail_packages_test {

namespace fs = std::filesystem;

class MailPackages : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        const char* old = std::getenv("PELVA_DATA_DIR");
        oldDataDir_ = old ? old : "";
        hadDataDir_ = old != nullptr;
        dir_ = fs::temp_directory_path() / ("pelva-mail-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "NotSend");
        ::setenv("PELVA_DATA_DIR", dir_.c_str(), 1);
        MailPackageServices services;
        services.SendMailWithAttachments = [this](const PackageMail& m) {
            sent_.push_back(m.To + "|" + m.Cc + "|" + m.From + "|" + m.Subject);
            return failAt_ != static_cast<int>(sent_.size());
        };
        services.ListWaitingDataMails = [this](const WaitingMailsRequest& r, int& count,
                                               std::string& list) {
            requests_.push_back(r);
            count = waiting_;
            list = list_;
        };
        SetMailPackageServices(std::move(services));
        common::SetNastr(1, 805, 848, 507, "a@x.bg;b@x.bg;c@x.bg");
        common::SetNastr(500, 500, 500, 2, "me@x.bg");
        registry_ = std::make_unique<testkit::TestRegistry>("vat_mail_", int(GetParam()));
        common::WriteRegSetting("Pop3Password", "pop-secret", "Mail");
    }
    void TearDown() override {
        SetMailPackageServices({});
        if (hadDataDir_)
            ::setenv("PELVA_DATA_DIR", oldDataDir_.c_str(), 1);
        else
            ::unsetenv("PELVA_DATA_DIR");
        fs::remove_all(dir_);
        FirmModes::TearDown();
    }
    void Package(const std::string& name) { std::ofstream(dir_ / "NotSend" / name) << "x"; }
    int Left() {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_ / "NotSend"))
            ++n;
        return n;
    }

    std::unique_ptr<testkit::TestRegistry> registry_;
    fs::path dir_;
    std::string oldDataDir_;
    bool hadDataDir_ = false;
    std::vector<std::string> sent_;
    std::vector<WaitingMailsRequest> requests_;
    int failAt_ = 0, waiting_ = 0;
    std::string list_;
};

TEST_P(MailPackages, SendsTheUnsentPackagesAndDeletesThem) {
    Package("d1.zip");
    Package("d2.zip");
    std::string info;
    driver_.OnModal("UpdateDlg_Frm", [&](ui::Form& f) {
        auto& d = dynamic_cast<trade::TUpdateDlg_Frm&>(f);
        info = d.Info.Text();
        EXPECT_EQ(d.Caption(), "Проверка за неизпратени данни!");
        EXPECT_EQ(d.Width(), 600);
        driver_.Click(d.OKBtn);
    });
    CheckUnsentPackages();
    EXPECT_EQ(info, "Открити са не изпратени данни!\r\nd1.zip\r\nd2.zip\r\n");
    EXPECT_EQ(sent_, (std::vector<std::string>{"a@x.bg|b@x.bg;c@x.bg|me@x.bg|d1.zip",
                                               "a@x.bg|b@x.bg;c@x.bg|me@x.bg|d2.zip"}));
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Данните са изпратени успешно!");
}

TEST_P(MailPackages, StopsAtTheFirstFailure) {
    for (const char* name : {"d1.zip", "d2.zip", "d3.zip", "note.txt"})
        Package(name);
    failAt_ = 2;
    common::SetNastr(1, 805, 848, 507, "a@x.bg");
    driver_.OnModal("UpdateDlg_Frm", driver_.PressButton("OKBtn"));
    CheckUnsentPackages();
    EXPECT_EQ(sent_,
              (std::vector<std::string>{"a@x.bg||me@x.bg|d1.zip", "a@x.bg||me@x.bg|d2.zip"}));
    EXPECT_EQ(driver_.LastMessage(), "Грешка при изпращане!");
    EXPECT_EQ(Left(), 3);
}

TEST_P(MailPackages, ReportsOrPicksTheWaitingPackages) {
    waiting_ = 2;
    list_ = "Пакети\r\nДневни данни 1/склад А\r\nДневни данни 2/склад Б";
    bool okEnabled = true;
    int width = 0, height = 0;
    driver_.OnModal("UpdateDlg_Frm", [&](ui::Form& f) {
        auto& d = dynamic_cast<trade::TUpdateDlg_Frm&>(f);
        okEnabled = d.OKBtn.Enabled();
        width = d.Width();
        height = d.Height();
        EXPECT_EQ(d.Caption(), "Проверка за чакащи данни!");
        EXPECT_EQ(d.OKBtn.Caption(), "Изтегляне");
        EXPECT_EQ(d.CancelBtn.Top(), 207 - 70);
        EXPECT_EQ(d.CancelBtn.Left(), 650 / 2 - d.CancelBtn.Width() - 10);
        EXPECT_EQ(d.OKBtn.Left(), 650 / 2 + 10);
        EXPECT_EQ(d.Info.Height(), 207 - 110);
        driver_.Click(d.CancelBtn);
    });
    std::set<int> selection = {9};
    CheckPendingImports(0, selection);
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(width, 650);
    EXPECT_EQ(height, 207);
    EXPECT_TRUE(selection.empty());
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].Password, "pop-secret");
    EXPECT_EQ(requests_[0].SubjectFilter, "");

    waiting_ = 3;
    list_ = "Пакети\r\nA/x\r\nB/y\r\nC/z";
    driver_.OnModal("SelectMail_Frm", [&](ui::Form& f) {
        auto& p = dynamic_cast<TSelectMail_Frm&>(f);
        EXPECT_FALSE(p.LeavCopy.Checked());
        EXPECT_EQ(p.MailGrd.Cells(2, 3), "z");
        for (int row : {2, 3})
            p.MailGrd.UserSelectCell(1, row);
        driver_.Click(p.AdvToolButton2);
    });
    CheckPendingImports(1, selection);
    EXPECT_EQ(selection, (std::set<int>{2, 3}));

    waiting_ = 0;
    CheckPendingImports(0, selection);
    EXPECT_EQ(driver_.LastMessage(), "Не са открити данни за импортиране!");
}

TEST_P(MailPackages, TheStartOffersTheUnsentPackagesOnBothRoads) {
    Package("d1.zip");
    std::vector<std::string> captions;
    driver_.OnModal("UpdateDlg_Frm", [&](ui::Form& f) {
        captions.push_back(f.Caption());
        driver_.Click(dynamic_cast<trade::TUpdateDlg_Frm&>(f).CancelBtn);
    });
    RunMailPackageChecksAtStart();
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Проверка за неизпратени данни!"),
              captions.end());
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(Left(), 1);
}

TEST_P(MailPackages, WithoutTheServicesTheStartIsSilent) {
    SetMailPackageServices({});
    Package("d1.zip");
    const auto shown = driver_.Messages().size();
    RunMailPackageChecksAtStart();
    EXPECT_EQ(driver_.Messages().size(), shown);
    CheckPendingImportsFeature();
    EXPECT_EQ(driver_.LastMessage(), "Обменът на данни по e-mail все още не е изграден.");
}

PELVA_BOTH_MODES(MailPackages);

// The picker of waiting mails, without a server: 300 lines, two of them ticked far apart.
class MailPicker : public ::testing::Test {
protected:
    static std::string Lines(int count) {
        std::string list;
        for (int i = 1; i <= count; ++i)
            list += "\r\nABC_" + std::to_string(i) + " / s" + std::to_string(i % 7) +
                    "@x.bg (01.02.2019)";
        return list;
    }
    ui::TestDriver driver_{testkit::Now()};
    testkit::ScopedSession session_; // after the driver, which resets the application
};

TEST_F(MailPicker, TheTickedRowsNumbersComeBackAlsoAbove255) {
    std::set<int> selection = {7};
    driver_.OnModal("SelectMail_Frm", [this](ui::Form& f) {
        auto& p = dynamic_cast<TSelectMail_Frm&>(f);
        EXPECT_EQ(p.MailGrd.RowCount(), 301);
        for (int row : {2, 280})
            p.MailGrd.UserSelectCell(1, row);
        p.MailGrd.UserSelectCell(2, 5); // the sender's column ticks nothing
        EXPECT_EQ(p.MailGrd.Cells(1, 280), "☑ ABC_280 ");
        driver_.Click(p.AdvToolButton2);
    });
    SelectMailPackages(Lines(300), selection);
    EXPECT_EQ(selection, (std::set<int>{2, 280}));

    driver_.OnModal("SelectMail_Frm", [this](ui::Form& f) {
        auto& p = dynamic_cast<TSelectMail_Frm&>(f);
        for (int row : {2, 280})
            p.MailGrd.UserSelectCell(1, row);
        driver_.Click(p.AdvToolButton1);
    });
    SelectMailPackages(Lines(300), selection);
    EXPECT_TRUE(selection.empty());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_F(MailPicker, TheWindowsColumnsMenuAndButtonsAreTheDocumentedOnes) {
    auto p = ui::MakeForm<TSelectMail_Frm>();
    p->Fill({"", "ABC/1 / s@x.bg (01.02.2019)"});
    EXPECT_EQ(p->Caption(), "Получени данни за импорт");
    EXPECT_EQ(p->MailGrd.Cells(0, 1), "1");
    EXPECT_EQ(p->MailGrd.Cells(1, 1), "☐ ABC");
    EXPECT_EQ(p->MailGrd.Cells(2, 1), "1 / s@x.bg (01.02.2019)");
    const struct {
        int width;
        const char* title;
    } columns[] = {
        {25, ""}, {262, "Получени данни, чакащи за импортиране"}, {260, "Данните са изпратени от"}};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(p->MailGrd.ColWidth(c), columns[c].width);
        ASSERT_NE(p->MailGrd.Rich(c, 0), nullptr);
        EXPECT_EQ(p->MailGrd.Rich(c, 0)->Plain(), columns[c].title);
        EXPECT_EQ(p->MailGrd.Rich(c, 0)->Align, ui::TextAlignment::Center);
    }
    EXPECT_EQ(p->N1.Caption(), "Маркирай избраните");
    EXPECT_EQ(p->N1.Tag(), 10);
    EXPECT_EQ(p->N2.Caption(), "Демаркирай избраните");
    EXPECT_EQ(p->N2.Tag(), 20);
    EXPECT_EQ(p->email1.Caption(), "Сортирай по \"email\"");
    EXPECT_EQ(p->Label1.Caption(), "Запазване на данните върху сървъра (без изтриване на импорта)");
    EXPECT_EQ(p->AdvToolButton1.Caption(), "Отказ / Изход");
    EXPECT_EQ(p->AdvToolButton2.Caption(), "Изтегляне");
    EXPECT_EQ(p->MailGrd.GetPopupMenu(), &p->PopupMenu1);
}

// The popup marks and clears the selected rows; sorting by the sender keeps each row's number
// and box, so the numbers still name the mails.
TEST_F(MailPicker, MarkingAndSortingKeepTheRowsNumbers) {
    std::set<int> selection;
    driver_.OnModal("SelectMail_Frm", [this](ui::Form& f) {
        auto& p = dynamic_cast<TSelectMail_Frm&>(f);
        p.MailGrd.UserSelect(1, 1, 2, 4);
        driver_.ClickMenu(p.N1);
        p.MailGrd.UserSelect(1, 2, 2, 3);
        driver_.ClickMenu(p.N2);
        EXPECT_EQ(p.TickedNumbers(), (std::set<int>{1, 4}));
        driver_.ClickMenu(p.email1);
        EXPECT_EQ(p.MailGrd.Cells(2, 1), "a@x.bg (02.02.2019)");
        EXPECT_EQ(p.MailGrd.Cells(0, 1), "4");
        EXPECT_TRUE(p.Ticked(1));
        EXPECT_EQ(p.MailGrd.Cells(0, 4), "1");
        EXPECT_TRUE(p.Ticked(4));
        driver_.Click(p.AdvToolButton2);
    });
    SelectMailPackages("\r\nP1/d@x.bg (01.02.2019)\r\nP2/c@x.bg (01.02.2019)\r\n"
                       "P3/b@x.bg (01.02.2019)\r\nP4/a@x.bg (02.02.2019)",
                       selection);
    EXPECT_EQ(selection, (std::set<int>{1, 4}));
}

// The box, or a click on its label, writes the session's keep-on-server flag; each filling
// starts with it off.
TEST_F(MailPicker, TheKeepOnServerBoxWritesTheSessionsFlag) {
    common::ClientSession& session = common::CurrentSession();
    ASSERT_EQ(&session, &session_);
    session.KeepMailsOnServer = true;
    std::set<int> selection;
    bool atStart = true;
    driver_.OnModal("SelectMail_Frm", [&](ui::Form& f) {
        auto& p = dynamic_cast<TSelectMail_Frm&>(f);
        atStart = session.KeepMailsOnServer;
        driver_.Click(p.LeavCopy);
        driver_.Click(p.AdvToolButton2);
    });
    SelectMailPackages(Lines(3), selection);
    EXPECT_FALSE(atStart);
    EXPECT_TRUE(session.KeepMailsOnServer);
    driver_.OnModal("SelectMail_Frm", [&](ui::Form& f) {
        auto& p = dynamic_cast<TSelectMail_Frm&>(f);
        driver_.Click(p.Label1);
        EXPECT_TRUE(p.LeavCopy.Checked());
        EXPECT_TRUE(session.KeepMailsOnServer);
        driver_.Click(p.Label1);
        driver_.Click(p.AdvToolButton1);
    });
    SelectMailPackages(Lines(3), selection);
    EXPECT_FALSE(session.KeepMailsOnServer);
    // No lines: nothing is shown and the flag is off.
    session.KeepMailsOnServer = true;
    SelectMailPackages("", selection);
    EXPECT_FALSE(session.KeepMailsOnServer);
    EXPECT_EQ(driver_.ShownForms().size(), 2u);
}

} // namespace vat_mail_packages_test
} // namespace vat
