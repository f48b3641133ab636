// The menu's archive copy on the server: the name asked in the input box, the copy made in the
// firm's archive folder and the outcome in a plain message; local mode says it has no such copy.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "platform/ui/InputBox.h"
#include "testing/FirmModes.h"

namespace app {
namespace server_archive_test {

namespace fs = std::filesystem;

class ServerArchiveMenu : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltFeatures();
    }
    fs::path ArchiveRoot() {
        return fs::path(Server().Server().Firms().FirmDir(appserver::kDemoFirmId)) / "archive";
    }
    void AnswerName(const std::string& name) {
        driver_.OnModal("InputForm", [name](ui::Form& f) {
            auto& box = static_cast<ui::TInputForm&>(f);
            EXPECT_EQ(box.Caption(), "Създаване на архивно копие");
            EXPECT_EQ(box.Prompt.Caption(), "Посочете име на архива");
            box.Value.SetText(name);
            box.OKBtn.Click();
        });
    }
    void OpenRow() { OpenFeature(2, 850, 817, "817. Създаване на архивно копие"); }
};

TEST_P(ServerArchiveMenu, TheNamedCopyIsMadeAndReportedABlankNameCallsNothing) {
    if (Local()) {
        // Nothing is asked and nothing is copied; the row says why.
        OpenRow();
        EXPECT_NE(driver_.LastMessage().find("само при работа със сървър"), std::string::npos);
        EXPECT_FALSE(fs::exists(ArchiveRoot()));
        return;
    }
    // A blank name calls nothing.
    AnswerName("   ");
    OpenRow();
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_FALSE(fs::exists(ArchiveRoot()) && !fs::is_empty(ArchiveRoot()));

    AnswerName("  Копие декември  ");
    OpenRow();
    EXPECT_EQ(driver_.LastMessage(), "Архивирането приключи успешно!!!");
    EXPECT_TRUE(fs::exists(ArchiveRoot() / "Копие декември" / "DBKart.db"));

    // The same name again, or one that leaves the folder: the failure message.
    for (const char* name : {"Копие декември", "../извън"}) {
        AnswerName(name);
        OpenRow();
        EXPECT_EQ(driver_.LastMessage(), "Възникна грешка при създавенето на арихва") << name;
    }
    EXPECT_FALSE(fs::exists(ArchiveRoot().parent_path() / "извън"));
}

PELVA_BOTH_MODES(ServerArchiveMenu);

} // namespace server_archive_test
} // namespace app
