// The password dialog's two code prompts and the file version.
#include <gtest/gtest.h>

#include <string>

#include "common/TPasswordDlg.h"
#include "platform/core/Paths.h"
#include "platform/core/Version.h"
#include "platform/ui/TestDriver.h"

namespace common {
namespace password_dialog_test {

// Answers the dialog with `entry` and OK (or Cancel), noting whether the entry was masked.
void Answer(ui::TestDriver& driver, const std::string& entry, bool ok, bool* masked = nullptr,
            std::string* shown = nullptr) {
    driver.OnModal("PasswordDlg", [&driver, entry, ok, masked, shown](ui::Form& f) {
        auto& d = dynamic_cast<TPasswordDlg&>(f);
        EXPECT_EQ(d.Caption(), "Парола!");
        if (masked)
            *masked = d.Password.PasswordChar() != 0;
        if (shown)
            *shown = d.Password.Text();
        driver.SetText(d.Password, entry);
        driver.Click(ok ? d.OKBtn : d.CancelBtn);
    });
}

TEST(PasswordDialog, AccessCode) {
    ui::TestDriver driver;
    bool masked = false;
    std::string shown;
    Answer(driver, "K7-12", true, &masked, &shown);
    EXPECT_TRUE(AskAccessCode("Код за достъп", "K7-12", "K7-"));
    EXPECT_FALSE(masked);
    EXPECT_EQ(shown, "K7-");
    Answer(driver, "", true, &masked);
    EXPECT_FALSE(AskAccessCode("Код за достъп", "K7-12", ""));
    EXPECT_TRUE(masked);
    Answer(driver, "k7-12", true);
    EXPECT_FALSE(AskAccessCode("Код за достъп", "K7-12", ""));
    Answer(driver, "K7-12", false);
    EXPECT_FALSE(AskAccessCode("Код за достъп", "K7-12", ""));
    EXPECT_EQ(driver.PendingAnswers(), 0);
}

TEST(PasswordDialog, ServiceCode) {
    struct Case {
        std::string Entry;
        bool Ok, Result;
        int Number;
    };
    const Case cases[] = {
        {"SV12", true, true, -1},    {"SV1207", true, true, 7},    {"SV120", true, false, -1},
        {"XV1207", true, false, -1}, {"SV1207", false, false, -1},
    };
    for (const Case& c : cases) {
        ui::TestDriver driver;
        Answer(driver, c.Entry, c.Ok);
        int number = 99;
        EXPECT_EQ(AskServiceCode("Сервизен код", "SV", number), c.Result) << c.Entry;
        EXPECT_EQ(number, c.Number) << c.Entry;
    }
}

TEST(PasswordDialog, FileVersion) {
    int major = -1, minor = -1, release = -1, build = -1;
    GetFileVersion(core::ExecutablePath(), major, minor, release, build);
    const core::ProgramVersion v = core::BuiltVersion();
    EXPECT_EQ(major, v.Major);
    EXPECT_EQ(minor, v.Minor);
    EXPECT_EQ(release, v.Release);
    EXPECT_EQ(build, v.Build);
    GetFileVersion("/etc/hostname", major, minor, release, build);
    EXPECT_EQ(major + minor + release + build, 0);
    GetFileVersion("/no/such/file", major, minor, release, build);
    EXPECT_EQ(major + minor + release + build, 0);
}

} // namespace password_dialog_test
} // namespace common
