// Every invoice layout and the warehouse receipt rendered with long values (60-character names
// and addresses, 35-character IBANs, 6-digit quantities): no text is cut at its box or printed
// over another; the pictures of page 1 are kept for a look.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/WorkSession.h"
#include "platform/core/Text.h"
#include "platform/report/TextFit.h"
#include "printing/PageCountInvoices.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/SingleRowInvoices.h"
#include "printing/WarehouseLayouts.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace layout_fit_test {

using layouttest::Chars;
using layouttest::kAddress;
using layouttest::kIban;
using layouttest::kName;
using layouttest::kPerson;

// Checks prepared pages for text that does not fit. The pages come from preview_, which the base
// class fills when a layout is previewed.
class LayoutFit : public layouttest::LayoutTest {
protected:
    // Every page fits; page 1 is kept as a picture.
    void ExpectFits(const report::PreparedPages& pages, const std::string& name) {
        KeepPng(pages, "fit_" + name);
        // A fault is reported with EXPECT, so the remaining layouts of the loop are still checked
        // after one fails.
        const auto faults = report::FindTextFaults(pages);
        EXPECT_TRUE(faults.empty()) << name << ":\n" << report::DescribeFaults(faults);
    }
    // The text of the named component on page 1, "" when it did not print.
    std::string First(const report::PreparedPages& pages, const std::string& name) {
        const auto t = Texts(pages, 0, name);
        // A component that prints on several rows gives its first text only.
        return t.empty() ? std::string() : t.front();
    }
};

TEST_P(LayoutFit, EveryInvoiceLayoutFitsLongValuesAndPrintsTheIbanWhole) {
    // One job serves all the layouts; each opens the same two print tables by name.
    const PrintJobTables& job = LongJob(3);
    struct Layout {
        const char* name;
        std::function<bool(const PrintJobTables&)> preview;
    };
    // Takes a factory and not a finished form, so each form is created when its turn comes and is
    // gone once its preview is made. make is captured by copy because the parameter no longer
    // exists when the inner function runs.
    auto single = [](auto make) {
        return [make](const PrintJobTables& j) {
            auto l = make();
            l->OpenPrintTables(j.HeadTable(), j.RowsTable());
            return l->PreviewDocument();
        };
    };
    const std::vector<Layout> layouts = {
        {"TFmPrnFakt", single([] { return ui::MakeForm<TFmPrnFakt>(); })},
        {"TFmPrnFaktAkciz", single([] { return ui::MakeForm<TFmPrnFaktAkciz>(); })},
        {"TPrintOtsFaktSRow", single([] { return ui::MakeForm<TPrintOtsFaktSRow>(); })},
        {"TPrintOtsFaktSRow_2007", single([] { return ui::MakeForm<TPrintOtsFaktSRow_2007>(); })},
        {"TPrintOtsFaktSRow_2014", single([] { return ui::MakeForm<TPrintOtsFaktSRow_2014>(); })},
        {"TPrintOtsFaktSRow_BARCODE",
         single([] { return ui::MakeForm<TPrintOtsFaktSRow_BARCODE>(); })},
        {"TPrintOtsFaktSRow_BARCODE_IBAN", single([] {
             // The flag is set inside the factory so that it is in place before the tables are
             // opened and the pages are made.
             auto l = ui::MakeForm<TPrintOtsFaktSRow_BARCODE>();
             l->IbanFl = true;
             return l;
         })},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        // Without the reset a layout that opened no preview would be judged by the pages of the
        // one before it.
        preview_.reset();
        ASSERT_TRUE(l.preview(job));
        ASSERT_TRUE(preview_);
        ExpectFits(*preview_, l.name);
        // The texts are compared whole, so an IBAN or a name shortened to fit its box fails here
        // even if nothing overlaps.
        EXPECT_EQ(First(*preview_, "BankCode2"), kIban);
        EXPECT_EQ(First(*preview_, "Nm1"), kName);
    }
}

TEST_P(LayoutFit, TheWarehouseReceiptFitsLongValuesAndNamesItsArchiveNumberOnce) {
    auto l = ui::MakeForm<TSklRazRUF>();
    l->CreateTables();
    // The receipt has no print tables behind it. Its single head record is filled between Append
    // and Post, and the rows are added below.
    l->SROCDS.Append();
    for (const char* f : {"DostName", "PrNameSkl", "SklName"})
        l->SROCDS.FieldByName(f).SetValue(kName);
    l->SROCDS.FieldByName("DostAddres").SetValue(kAddress);
    for (const char* f : {"DostMOL", "SklMOL"})
        l->SROCDS.FieldByName(f).SetValue(kPerson);
    l->SROCDS.FieldByName("NDoc").SetValue(std::string("0000000005"));
    l->SROCDS.FieldByName("NFakt").SetValue(std::string("0000001234 / 15.12.2026"));
    l->SROCDS.FieldByName("Data").SetValue(std::string("15.12.2026"));
    l->SROCDS.Post();
    // The value agrees with the other two numbers: 123456 x 12.34 = 1523447.04.
    for (int i = 1; i <= 3; ++i)
        l->SRCDS.AppendRecord({std::to_string(100000 + i),
                               Chars("Профилна стоманена тръба с квадратно сечение 40х40х2 мм", 60),
                               std::string("кг"), 123456.0, 12.34, 1523447.04});
    l->F_Text.SetCaption(kName);
    l->F_Addr.SetCaption(kAddress);
    l->MPSCap.SetCaption("СВ 1234 АВ");
    l->Prevoz.SetCaption(Chars("Транспорт", 30));
    l->ArhCap.SetCaption(ArchiveLabel(31, 105));
    ASSERT_TRUE(l->PreviewDocument());
    ExpectFits(*preview_, "TSklRazRUF");
    const std::string text = preview_->PageText(0);
    // First and last place are equal when the text occurs once, but also when it is missing, so
    // the next check is needed to show that it is there.
    EXPECT_EQ(text.find("Арх."), text.rfind("Арх.")) << text;
    EXPECT_NE(text.find("Арх.№31-105"), std::string::npos);
    // "Printed" is the name of a component and must not show up as text, while the component
    // itself must print something, as checked below.
    EXPECT_EQ(text.find("Printed"), std::string::npos);
    EXPECT_NE(text.find("Печат на"), std::string::npos);
    EXPECT_FALSE(First(*preview_, "Printed").empty());
    // The 60 characters of the product come back complete from the first row.
    EXPECT_EQ(First(*preview_, "NameMat"),
              Chars("Профилна стоманена тръба с квадратно сечение 40х40х2 мм", 60));
}

PELVA_BOTH_MODES(LayoutFit);

} // namespace layout_fit_test
} // namespace printing
