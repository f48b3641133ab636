// The per-mode fixture of the cash reports' tests: the cash features and the report steps
// installed, the firm's catalogues looked up, a folder of the test's own for the printed files,
// and the report's info window closed at the end; the text of printed pages.
#pragma once
#include <string>

#include "cash/CashFeatures.h"
#include "common/CatalogLookupImpl.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace cash {

// The text of the pages as printed to the PDF file at `pdf`.
inline std::string PrintedText(const report::PreparedPages& pages, const std::string& pdf) {
    report::SavePdf(pages, pdf);
    return reporttest::PdfText(pdf);
}

// The text with each run of spaces folded into one.
inline std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' '))
            out += c;
    return out;
}

class CashReportModes : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterCashFeatures();
        reporting::InstallReportSteps();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        reporting::ReportInfoClose();
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    reporttest::TempDir dir_;
    common::CatalogLookupImpl lookup_;
};

} // namespace cash
