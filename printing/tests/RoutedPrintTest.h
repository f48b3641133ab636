// The fixture of the print tests that reach their prints through the document kinds: the kinds
// registered before the test are set aside for the test's own, each firm setting the test changes
// is put back, and posted documents are written for the prints to read.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"

namespace printing::layouttest {

class RoutedPrintTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        kinds_.emplace();
    }
    void TearDown() override {
        for (const auto& k : settings_)
            common::SetNastr(k[0], k[1], k[2], k[3], "");
        kinds_.reset();
        LayoutTest::TearDown();
    }
    // A firm setting for this test only.
    void Setting(int a, int b, int c, int d, const std::string& v) {
        common::SetNastr(a, b, c, d, v);
        settings_.push_back({a, b, c, d});
    }
    // A posted document of the daily array of December 2026.
    void Store(int ned, std::int64_t sar2, std::vector<postedtest::StoredRow> rows,
               std::int64_t sar1 = 12) {
        postedtest::StoredDocument d;
        d.Ned = ned;
        d.Sar1 = sar1;
        d.Sar2 = sar2;
        d.Rows = std::move(rows);
        postedtest::StoreDocument(Server(), d);
    }
    static core::DateTime Dec15() { return core::EncodeDate(2026, 12, 15); }
    // How many times the text was shown in a message.
    int TimesSaid(const std::string& text) const {
        int n = 0;
        for (const auto& m : driver_.Messages())
            n += m.Text == text;
        return n;
    }

    std::vector<std::array<int, 4>> settings_;

private:
    std::optional<documents::DocumentKindsSetAside> kinds_;
};

} // namespace printing::layouttest
