// The data package of a fresh installation on the Qt front end (offscreen), in local mode and on
// an application server: two service invoices of the seeded customer typed into 1/703/789, the
// firm's export of daily data ticked in 6/65/460, then the journal 5/50/555 filled with F12 and
// exported with its button into a folder chosen in the folder window. Each step is saved as a
// screenshot under <build>/app/screenshots/datapackage-*.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "app/tests/GuiOnAppServer.h"
#include "common/ClientSession.h"
#include "documents/TFmUslug.h"
#include "exchange/TDriveSelForm.h"
#include "exchange/journal/TExpertExport_Frm.h"
#include "exchange/package/PackageTables.h"
#include "exchange/package/TFQExportForm.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/GuiScript.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_data_package_test {

constexpr const char* kPassword = "Пакет-данни 5";

class GuiFirstDayDataPackage : public GuiFirstDaySteps {
protected:
    GuiFirstDayDataPackage() : GuiFirstDaySteps("datapackage") {}
    void SetUp() override {
        GuiFirstDaySteps::SetUp();
        folder_ = dir_ + "/package";
        std::filesystem::create_directories(folder_);
    }
    void PackageDay(const std::string& mode);
    // An invoice by bank of the seeded customer 1 for the seeded service 1 at `sum`, stored, not
    // printed, its window closed.
    void AddServiceInvoice(testkit::GuiScript& script, const std::string& prefix,
                           const std::string& sum);
    // The export of daily data ticked in 6/65/460 and the settings kept.
    void AddExportSetting(testkit::GuiScript& script, const std::string& prefix);
    // The journal 5/50/555 of today filled with F12 and exported into the folder.
    void AddJournalExport(testkit::GuiScript& script, const std::string& prefix);

    std::string folder_;
    std::string today_ = core::DateToStr(testkit::Today());
    std::string prepared_, exported_;
};

void GuiFirstDayDataPackage::AddServiceInvoice(testkit::GuiScript& script,
                                               const std::string& prefix, const std::string& sum) {
    AddOpen(script, prefix + "-open", 1, 703, 789);
    script.Add(
        prefix + "-header", [] { return Child<sales::TNewOtsFAFakt>() != nullptr && MainIdle(); },
        [=, this] {
            sales::TNewOtsFAFakt& f = *Child<sales::TNewOtsFAFakt>();
            f.SchDate.SetText(today_);
            f.MaskEditd.SetText(today_);
            f.SrokPL.SetText(today_);
            Retype(f.edID, "1");
            fe_->SendKey(ui::VK_RETURN); // the customer's card fills the header
            f.Sdel.SetText("1");
            f.WidDoc.SetText("1");
            f.edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
            f.LVal.SetText("1");
            f.DDSRejimEd.SetText("1");
            f.NachPl.SetText("2");
            f.NachPlExit();
            f.Napr.SetText("1");
            f.NaprExit();
            Shot(f, prefix + "-header");
            f.btnnewClick(); // the line menu runs modally
        });
    script.Add(
        prefix + "-line-menu", [this] { return Modal("FmMenuForFakt") != nullptr; },
        [this] { EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnUsl"))); });
    script.Add(
        prefix + "-service-line", [] { return ModalAs<documents::TFmUslug>() != nullptr; },
        [=, this] {
            auto& d = *ModalAs<documents::TFmUslug>();
            Enter(d.edUsl, "1");
            Enter(d.mSum, sum);
            Shot(d, prefix + "-service-line");
            EXPECT_TRUE(fe_->ClickControl(d.OkBtn));
        });
    script.Add(
        prefix + "-no-more-services",
        [] {
            return ModalAs<documents::TFmUslug>() != nullptr &&
                   Child<sales::TNewOtsFAFakt>()->LineCount() == 1;
        },
        [this] { fe_->SendKey(ui::VK_ESCAPE); });
    script.Add(
        prefix + "-line-menu-exit", [this] { return Modal("FmMenuForFakt") != nullptr; },
        [this] {
            EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnExit")));
        });
    script.Add(
        prefix + "-lines", [] { return Child<sales::TNewOtsFAFakt>() != nullptr && MainIdle(); },
        [=, this] {
            Shot(*Child<sales::TNewOtsFAFakt>(), prefix + "-lines");
            EXPECT_TRUE(fe_->ClickControl(Child<sales::TNewOtsFAFakt>()->OkBtn));
        });
    AddStored(script, prefix, false);
    script.Add(prefix + "-closed", MainIdle, [] {
        if (auto* f = Child<sales::TNewOtsFAFakt>())
            f->Close();
    });
}

void GuiFirstDayDataPackage::AddExportSetting(testkit::GuiScript& script,
                                              const std::string& prefix) {
    AddOpen(script, prefix + "-open-export-setting", 6, 65, 460);
    script.Add(
        prefix + "-export-setting",
        [] { return ModalAs<exchange::TFQExportForm>() != nullptr; },
        [=, this] {
            auto& f = *ModalAs<exchange::TFQExportForm>();
            if (!f.DayStateDBCB.Checked()) {
                EXPECT_TRUE(fe_->ClickControl(f.DayStateDBCB));
            }
            Shot(f, prefix + "-export-setting");
            EXPECT_TRUE(fe_->ClickControl(f.BitBtn1));
        });
}

void GuiFirstDayDataPackage::AddJournalExport(testkit::GuiScript& script,
                                              const std::string& prefix) {
    AddOpen(script, prefix + "-open-journal", 5, 50, 555);
    script.Add(
        prefix + "-journal",
        [] { return Child<exchange::TExpertExport_Frm>() != nullptr && MainIdle(); },
        [=, this] {
            auto& w = *Child<exchange::TExpertExport_Frm>();
            TypeDate(w.FromDate, today_);
            TypeDate(w.ToDate, today_);
            EXPECT_TRUE(fe_->ClickControl(w.GRD));
            fe_->SendKey(ui::VK_F12);
            prepared_ = w.RecLb.Caption();
            Shot(w, prefix + "-journal");
            EXPECT_TRUE(fe_->ClickControl(w.BitBtn2));
        });
    script.Add(
        prefix + "-folder", [] { return ModalAs<exchange::TDriveSelForm>() != nullptr; },
        [=, this] { ModalAs<exchange::TDriveSelForm>()->DirectoryListBoxEx1.SetDirectory(folder_); });
    script.Add(
        prefix + "-folder-chosen",
        [] {
            auto* d = ModalAs<exchange::TDriveSelForm>();
            return d != nullptr && d->DirLabel.Caption().find("package") != std::string::npos;
        },
        [=, this] {
            auto& d = *ModalAs<exchange::TDriveSelForm>();
            Shot(d, prefix + "-folder-chosen");
            EXPECT_TRUE(fe_->ClickControl(d.BitBtn1));
        });
    AddMessage(script, prefix + "-exported", &exported_);
    script.Add(prefix + "-end", MainIdle, [this] {
        if (auto* w = Child<exchange::TExpertExport_Frm>())
            w->Close();
        EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2));
    });
}

void GuiFirstDayDataPackage::PackageDay(const std::string& mode) {
    testkit::GuiScript script;
    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, mode); });
    if (mode == "server")
        script.Add(
            "start", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
            [this] { fe_->SendKey(ui::VK_RETURN); });
    AddServiceInvoice(script, mode + "-02-invoice-80", "80");
    AddServiceInvoice(script, mode + "-03-invoice-45", "45");
    AddExportSetting(script, mode + "-04");
    AddJournalExport(script, mode + "-05");
    RunWholeScript(script, 3000);
    EXPECT_EQ(prepared_, "Подготвени документи\r\n2 бр.");
    EXPECT_EQ(exported_, "Експортирането приключи успешно!\r\nЕкспортирани са 2 бр. док.");
    for (const auto& name : exchange::PackageTableFileNames())
        EXPECT_TRUE(std::filesystem::exists(folder_ + "/" + name)) << name;
}

TEST_F(GuiFirstDayDataPackage, TheJournalExportsTwoInvoicesIntoAFolder) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    PackageDay("local");
}

TEST_F(GuiFirstDayDataPackage, OnAnApplicationServer) {
    RunOnAppServer(dir_, kPassword, true, [&](appserver::AppServer&) { PackageDay("server"); });
}

} // namespace gui_first_day_data_package_test
} // namespace app
