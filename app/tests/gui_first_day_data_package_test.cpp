// The data package of a fresh installation on the Qt front end (offscreen), in local mode and on
// an application server: two service invoices of the seeded customer typed into 1/703/789, the
// firm's export of daily data ticked in 6/65/460, then the journal 5/50/555 filled with F12 and
// exported with its button into a folder chosen in the folder window. On the server a second
// firm is then chosen at the login with F12, processes its day (2/890/800 and 831) and imports
// the folder with 1/805/848, the documents under their own archive numbers. Each step is saved as
// a screenshot under <build>/app/screenshots/datapackage-*.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TFirmaCh_Frm.h"
#include "app/TLogoForm.h"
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
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/GuiScript.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_data_package_test {

constexpr const char* kPassword = "Пакет-данни 5";
constexpr int kFirmB = 12;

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

    // The second firm's day: the login switched to the firm with F12, the day processed (2/890/800
    // and 831) and the folder imported with 1/805/848.
    void ImportDay(const std::string& mode);
    // A readiness that answers the questions and messages on the way (a question with Yes, a
    // message with Yes or Enter), each text kept in told_, until `ready` holds.
    std::function<bool()> AnsweringAll(std::function<bool()> ready);
    // The main window idle again once `after` holds.
    static std::function<bool()> IdleAfter(std::function<bool()> after) {
        return [after] { return ui::App().ActiveModalForm() == nullptr && MainIdle() && after(); };
    }
    // The posted documents of the firm (type and archive numbers), in order.
    static std::vector<std::string> Posted(appserver::AppServer& server, int firm);

    // A second firm, the receiver, for the administrator in the store of the server.
    static void AddReceiver(appserver::AppServer& server) {
        server.Store().AddFirm({kFirmB, "Приемник", false});
        server.Store().AddFirmUser(kFirmB, 1);
        server.Firms().Prepare(kFirmB, {"Приемник", {{1, appserver::kAdminName, "", true}}});
    }
    // The second firm's import checked: the firm chosen, the import's last word, the documents.
    void ExpectImported(const std::vector<std::string>& imported,
                        const std::vector<std::string>& sent) {
        EXPECT_EQ(firmChosen_, kFirmB);
        ASSERT_FALSE(told_.empty());
        EXPECT_EQ(told_.back(), "Импортирането завърши!") << ::testing::PrintToString(told_);
        EXPECT_EQ(imported, sent) << ::testing::PrintToString(told_);
    }

    std::string mode_;
    std::vector<std::string> told_;
    int firmChosen_ = 0;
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
        prefix + "-export-setting", [] { return ModalAs<exchange::TFQExportForm>() != nullptr; },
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
        [=, this] {
            ModalAs<exchange::TDriveSelForm>()->DirectoryListBoxEx1.SetDirectory(folder_);
        });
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

std::function<bool()> GuiFirstDayDataPackage::AnsweringAll(std::function<bool()> ready) {
    return [this, ready] {
        if (ready())
            return true;
        ui::Form* shown = ui::App().ActiveModalForm();
        if (auto* q = ModalAs<ui::TDlgForm>(); q != nullptr && q->ModalResult() == ui::mrNone) {
            told_.push_back(q->TextL.Caption());
            EXPECT_TRUE(fe_->ClickControl(q->YesBtn));
            return false;
        }
        if (auto* m = ModalAs<ui::MessageForm>(); m != nullptr && m->ModalResult() == ui::mrNone) {
            told_.push_back(m->MessageText());
            Shot(*shown, mode_ + "-import-message-" + std::to_string(told_.size()));
            if (ui::Control* yes = m->FindControl("Yes"))
                EXPECT_TRUE(fe_->ClickControl(*yes));
            else
                fe_->SendKey(ui::VK_RETURN);
        }
        return false;
    };
}

std::vector<std::string> GuiFirstDayDataPackage::Posted(appserver::AppServer& server, int firm) {
    std::unique_ptr<data::Session> store = server.Firms().Open(firm);
    std::vector<std::string> out;
    auto st = store->Db().Prepare(
        "SELECT NED || ':' || SAR1 || '-' || SAR2 FROM (SELECT NED, SAR1, SAR2 FROM "
        "DbSysD.SYS_VD_D UNION ALL SELECT NED, SAR1, SAR2 FROM DbSysA.SYS_VD_A) ORDER BY 1");
    while (st.Step())
        out.push_back(st.ColumnText(0));
    return out;
}

void GuiFirstDayDataPackage::ImportDay(const std::string& mode) {
    mode_ = mode;
    testkit::GuiScript script;
    const auto chooser = []() -> TFirmaCh_Frm* {
        TLogoForm* logo = Logo();
        for (int i = 0; logo != nullptr && i < logo->ComponentCount(); ++i)
            if (auto* f = dynamic_cast<TFirmaCh_Frm*>(logo->Components(i)); f && f->Visible())
                return f;
        return nullptr;
    };
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [=, this] { TypeLogin(*Logo(), kPassword, mode + "-import"); });
    script.Add(
        "chooser", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
        [this] { fe_->SendKey(ui::VK_F12); });
    script.Add(
        "pick-firm", [chooser] { return chooser() != nullptr; },
        [=, this] {
            TFirmaCh_Frm& c = *chooser();
            const int row = c.DBGrd.Row() == 1 ? 1 : 0; // the row that is not the current firm
            EXPECT_TRUE(fe_->ClickGridCell(c.DBGrd, row, 1));
            Shot(c, mode + "-import-02-chooser");
            fe_->SendKey(ui::VK_RETURN); // to "Смяна"
            fe_->SendKey(ui::VK_RETURN); // chosen
        });
    script.Add(
        "start", [chooser] { return Logo() != nullptr && chooser() == nullptr; },
        [this] {
            firmChosen_ = Logo()->LastFID;
            fe_->SendKey(ui::VK_RETURN);
        });
    AddOpen(script, "open-copy", 2, 890, 800);
    bool copied = false, summed = false;
    script.Add("copy-made", AnsweringAll(IdleAfter([] { return true; })), [&] { copied = true; });
    AddOpen(script, "open-summary", 2, 890, 831);
    script.Add("day-summed", AnsweringAll(IdleAfter([&] { return copied; })),
               [&] { summed = true; });
    AddOpen(script, "open-import", 1, 805, 848);
    script.Add(
        "import-folder", AnsweringAll([] { return ModalAs<exchange::TDriveSelForm>() != nullptr; }),
        [this] { ModalAs<exchange::TDriveSelForm>()->DirectoryListBoxEx1.SetDirectory(folder_); });
    script.Add(
        "import-folder-chosen",
        [] {
            auto* d = ModalAs<exchange::TDriveSelForm>();
            return d != nullptr && d->DirLabel.Caption().find("package") != std::string::npos;
        },
        [=, this] {
            auto& d = *ModalAs<exchange::TDriveSelForm>();
            Shot(d, mode + "-import-03-folder");
            EXPECT_TRUE(fe_->ClickControl(d.BitBtn1));
        });
    script.Add("imported", AnsweringAll(IdleAfter([&] { return summed; })),
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    std::vector<std::string> plain;
    awaitedMessages_ = &plain;
    RunWholeScript(script, 3000);
    awaitedMessages_ = nullptr;
    told_.insert(told_.end(), plain.begin(), plain.end());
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

// The local mode offers no other firm at the login: the import is taken on the server only.
TEST_F(GuiFirstDayDataPackage, TheJournalExportsTwoInvoicesIntoAFolder) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    PackageDay("local");
}

TEST_F(GuiFirstDayDataPackage, OnAnApplicationServer) {
    RunOnAppServer(dir_, kPassword, true, [&](appserver::AppServer& server) {
        PackageDay("server");
        const std::vector<std::string> sent = Posted(server, 1);
        ASSERT_EQ(sent.size(), 2u);
        AddReceiver(server);
        ImportDay("server");
        ExpectImported(Posted(server, kFirmB), sent);
    });
}

} // namespace gui_first_day_data_package_test
} // namespace app
