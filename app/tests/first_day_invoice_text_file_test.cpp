// The invoice's text file on a fresh installation, on both roads: with setting 1/703/789/4042
// on, a service invoice entered through its window on the seeded firm and printed after its save
// asks for the export and, answered yes, leaves <desktop>/<number>.S$$ with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "reporting/TPreview_form.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_invoice_text_file_test {

class FirstDayInvoiceTextFile : public DemoFirmDay {};

TEST_P(FirstDayInvoiceTextFile, APrintedInvoiceIsWrittenToTheDesktop) {
    reporting::InstallPreviewWindow();
    reporttest::TempDir desktop;
    ::setenv("XDG_DESKTOP_DIR", desktop.Path().c_str(), 1);
    common::SetNastr(1, 703, 789, 4042, "True");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    // The invoice's original and its copy.
    testkit::PreviewPages pages, copy;
    testkit::CatchPreviewPages(driver_, pages);
    testkit::CatchPreviewPages(driver_, copy);
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, true);
    ::unsetenv("XDG_DESKTOP_DIR");
    const std::string number = core::Trim(Value("SELECT NDoc FROM DBSys.F_PROD").AsString());
    ASSERT_FALSE(number.empty()) << Shown();
    // The file is named by the printed number, NoDoc, which is the invoice's number padded.
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(desktop.Path()))
        files.push_back(e.path().filename().string());
    const std::string padded =
        std::string(10 - std::min<std::size_t>(10, number.size()), '0') + number;
    ASSERT_EQ(files, std::vector<std::string>{padded + ".S$$"}) << Shown();
    const auto file = core::ReadWholeFile(desktop.File(padded + ".S$$"));
    ASSERT_TRUE(file.has_value());
    const std::string text = core::Cp1251ToUtf8(*file);
    const std::string day = core::FormatDateTime("yyyymmdd", testkit::Today());
    EXPECT_EQ(text.rfind("1S\t", 0), 0u) << text;
    EXPECT_NE(text.find("\t" + day + "\t"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 5), "\t\t\t\r\n") << text;
    EXPECT_EQ(text.find("\r\n"), text.size() - 2) << text;
    EXPECT_TRUE(pages) << Shown();
}

PELVA_BOTH_MODES(FirstDayInvoiceTextFile);

} // namespace first_day_invoice_text_file_test
} // namespace app
