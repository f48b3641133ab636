// The breakdowns of a period on a fresh installation, on both roads: a breakdown of the seeded
// article saved through the breakdown window, then the period report through its steps and the
// reprint by its number. The firm is what the first start seeds; the test adds no rows of its
// own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/production/BreakdownReprints.h"
#include "reports/trade/production/BreakdownsForPeriodReport.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"
#include "warehouse/breakdown/TfmRazpad.h"

namespace app {
namespace first_day_breakdowns_test {

using Texts = std::vector<std::string>;

// Drives a breakdown from entry to print: the test fills and saves the breakdown window, keeps the
// document number it got, then runs the period report and the reprint by that number. Both
// printouts end in pages_, which Rows turns into text lines to compare. Answers to modal windows
// are queued on driver_ before the call that opens them, and a pending count of zero afterwards
// shows that they were all used. SetUp lends the session, the catalog lookup and the main window
// to the program, and TearDown takes the last two back.
class FirstDayBreakdowns : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = s.PriceMask = s.QuantityMask = "0.00";
        // The work year has to cover both the document date, 10.03.2026, and the March period
        // asked of the report.
        s.WorkYear = 2026;
        s.WorkPeriodStart = core::EncodeDate(2026, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2026, 12, 31);
        common::SetCatalogLookup(&lookup_);
        main_ = ui::MakeForm<testkit::RecordingMainWindow>();
        ui::App().SetMainForm(main_.get());
        warehouse::RegisterBreakdownWindow();
    }
    // The application and the lookup registry hold plain pointers into this fixture, so each is
    // cleared before its target dies: the main form before main_.reset(), the lookup before the
    // fixture's members go.
    void TearDown() override {
        ui::App().SetMainForm(nullptr);
        main_.reset();
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // A row of the window's grid as the line dialog leaves it: warehouse 1, account 304.
    static void AddRow(data::DataSet& t, const std::string& code, double kol, double suma) {
        t.Append();
        t.FieldByName("Skld").SetAsString("1");
        t.FieldByName("Mat_Usl").SetAsString(code);
        t.FieldByName("Text").SetAsString("Демо стока");
        t.FieldByName("Mrka1").SetAsString("1");
        t.FieldByName("Kol1").SetAsFloat(kol);
        t.FieldByName("Suma").SetAsFloat(suma);
        // The unit price is derived, so kol must not be zero: 60 / 20 gives 3, 40 / 10 gives 4.
        t.FieldByName("EdCena").SetAsFloat(suma / kol);
        t.FieldByName("Smetka").SetAsString("304");
        t.FieldByName("AN1").SetAsString("1");
        t.FieldByName("AN2").SetAsString(code);
        t.FieldByName("ConsiFl").SetAsString("False");
        t.Post();
    }
    // Gathers the texts of each named item over all pages, then joins them by position with "|".
    // The first name sets the number of rows: a shorter column shows "?", extra texts of a longer
    // one are dropped. names must not be empty; without pages the result is empty.
    Texts Rows(const std::vector<std::string>& names) const {
        Texts out;
        if (!pages_)
            return out;
        std::vector<Texts> columns;
        for (const auto& n : names) {
            Texts col;
            for (int p = 0; p < pages_->PageCount(); ++p)
                for (const report::PageItem* it : pages_->FindItems(p, n))
                    col.push_back(it->Text);
            columns.push_back(col);
        }
        for (std::size_t r = 0; r < columns[0].size(); ++r) {
            std::string row;
            for (std::size_t c = 0; c < columns.size(); ++c)
                row += (c ? "|" : "") + (r < columns[c].size() ? columns[c][r] : "?");
            out.push_back(row);
        }
        return out;
    }

    common::CatalogLookupImpl lookup_;
    ui::Owned<testkit::RecordingMainWindow> main_;
    std::shared_ptr<report::PreparedPages> pages_;
};

// 10 of the demo article worth 100.00 broken down into 20 of it worth 60.00 and 10 worth 40.00.
TEST_P(FirstDayBreakdowns, ABreakdownSavedInItsWindowShowsInThePeriodReport) {
    std::string number;
    {
        auto f = ui::MakeForm<warehouse::TfmRazpad>();
        f->SetTag(314);
        f->Show();
        f->SchData.SetText("10.03.2026");
        f->DocData.SetText("10.03.2026");
        f->FromSkl.SetText("1");
        f->ToSklEd.SetText("1");
        f->FromMat.SetText("1");
        f->FromMatName.SetCaption("Демо стока"); // what leaving the code shows
        f->MsrCap.SetCaption("бр.");
        f->KolEd.SetText("10");
        f->StEd.SetText("100");
        f->NivaIZD = {"304", "1", "1", "", "", ""};
        AddRow(*f->TempCDS, "1", 20, 60);
        AddRow(*f->TempCDS, "1", 10, 40);
        // Queued before the click, because the save itself opens both dialogs.
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(f->SaveBtn);
        ASSERT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
        // Read while the window still exists; the form is destroyed at the end of this block.
        number = f->NDocEd.Text();
        driver_.ProcessMessages();
    }
    ASSERT_FALSE(number.empty());
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        ok(f);
    });
    driver_.OnModal("TMaterialForm", ok); // every article
    driver_.OnModal("TNDostForm", driver_.PressButton("BitBtn2"));
    driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    reporting::InstallPreviewWindow();
    driver_.OnModal("Preview_form", [this](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(f);
        // The shared pointer keeps the pages alive after Escape closes the preview.
        pages_ = p.QR ? p.QR->Prepared() : nullptr;
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    trade::ReportBreakdownsForPeriod("Разпад на стоки за период", 1);

    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(Rows({"ID_Glava", "Glava", "Kol_Gl", "Stoinost_Gl"}),
              (Texts{"1|Демо стока|10.00|100.00"}));
    // Both result rows merge into one line: 20 + 10 = 30.00 and 60 + 40 = 100.00. The share goes
    // by quantity, 30 of 10 being 300.00, and the price is 100 / 30 = 3.33.
    EXPECT_EQ(Rows({"ID_Mat", "Kol", "Stoinost", "Share", "UnitPrice", "Miarka"}),
              (Texts{"1|30.00|100.00|300.00|3.33|брой"}));

    // The same breakdown reprinted by its number.
    pages_.reset();
    // This factory takes the pages directly, so no preview answer is queued for the reprint.
    report::SetPreviewWindowFactory(
        [this](ui::Component&, report::PageSource& source) { pages_ = source.Prepared(); });
    driver_.OnModal("TUniBoxForm", [&, number](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), number);
        ok(f);
    });
    trade::ReprintBreakdownDocument("Повторен печат на документ за разпадане");
    // The factory captures this fixture, so it must not outlive the test.
    report::SetPreviewWindowFactory(nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(Rows({"QRL_NDoc", "QRL_Mat"}), (Texts{number + "|1 : Демо стока"}));
    // Unlike the period report, the reprint keeps the two rows of the same article apart, in the
    // order entered.
    EXPECT_EQ(Rows({"Kod", "Suma"}), (Texts{"1|60.00", "1|40.00"}));
}

PELVA_BOTH_MODES(FirstDayBreakdowns);

} // namespace first_day_breakdowns_test
} // namespace app
