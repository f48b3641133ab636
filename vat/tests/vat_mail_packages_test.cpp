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

#include "common/Settings.h"
#include "reports/trade/TUpdateDlg_Frm.h"
#include "testing/FirmModes.h"
#include "testing/TestRegistry.h"
#include "vat/MailPackages.h"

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
    Package("d1.rar");
    Package("d2.rar");
    std::string info;
    driver_.OnModal("UpdateDlg_Frm", [&](ui::Form& f) {
        auto& d = dynamic_cast<trade::TUpdateDlg_Frm&>(f);
        info = d.Info.Text();
        EXPECT_EQ(d.Caption(), "Проверка за неизпратени данни!");
        EXPECT_EQ(d.Width(), 600);
        driver_.Click(d.OKBtn);
    });
    CheckUnsentPackages();
    EXPECT_EQ(info, "Открити са не изпратени данни!\r\nd1.rar\r\nd2.rar\r\n");
    EXPECT_EQ(sent_, (std::vector<std::string>{"a@x.bg|b@x.bg;c@x.bg|me@x.bg|d1.rar",
                                               "a@x.bg|b@x.bg;c@x.bg|me@x.bg|d2.rar"}));
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Данните са изпратени успешно!");
}

TEST_P(MailPackages, StopsAtTheFirstFailure) {
    for (const char* name : {"d1.rar", "d2.rar", "d3.rar", "note.txt"})
        Package(name);
    failAt_ = 2;
    common::SetNastr(1, 805, 848, 507, "a@x.bg");
    driver_.OnModal("UpdateDlg_Frm", driver_.PressButton("OKBtn"));
    CheckUnsentPackages();
    EXPECT_EQ(sent_,
              (std::vector<std::string>{"a@x.bg||me@x.bg|d1.rar", "a@x.bg||me@x.bg|d2.rar"}));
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
        EXPECT_FALSE(p.SaveOnServer.Checked());
        EXPECT_EQ(p.Grid.Cells(2, 3), "z");
        for (int row : {2, 3})
            p.Grid.UserSelectCell(1, row);
        driver_.Click(p.OKBtn);
    });
    CheckPendingImports(1, selection);
    EXPECT_EQ(selection, (std::set<int>{2, 3}));

    waiting_ = 0;
    CheckPendingImports(0, selection);
    EXPECT_EQ(driver_.LastMessage(), "Не са открити данни за импортиране!");
}

TEST_P(MailPackages, TheStartOffersTheUnsentPackagesOnBothRoads) {
    Package("d1.rar");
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
    Package("d1.rar");
    const auto shown = driver_.Messages().size();
    RunMailPackageChecksAtStart();
    EXPECT_EQ(driver_.Messages().size(), shown);
    CheckPendingImportsFeature();
    EXPECT_EQ(driver_.LastMessage(), "Обменът на данни по e-mail все още не е изграден.");
}

PELVA_BOTH_MODES(MailPackages);

} // namespace vat_mail_packages_test
} // namespace vat
