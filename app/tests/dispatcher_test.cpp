// The feature dispatcher over the built-in feature table: the table's shape, the one-window rule,
// the reminders, the rows' ways, arguments and properties (with recording doubles for targets
// that are not built yet), and the message of a target that is not built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "admin/posting/FirmSeed.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "app/tests/ShellTargetsNotBuilt.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/FolderWindowAnswers.h"
#include "testing/Workstation.h"

namespace app {

using namespace features;
namespace dispatcher_test {

TEST(BuiltinFeatureTable, EveryRowIsReadAndCountedByGroup) {
    const FeatureTable& t = FeatureTable::Builtin();
    std::map<int, int> perGroup;
    for (const FeatureRow& r : t.Rows())
        ++perGroup[r.Menu1];
    for (const auto& [group, count] : perGroup)
        std::cout << "group " << group << ": " << count << " rows\n";
    EXPECT_EQ(perGroup,
              (std::map<int, int>{{1, 128}, {2, 80}, {3, 359}, {4, 158}, {5, 15}, {6, 50}}));
    EXPECT_EQ(t.Rows().size(), 790u);
    // Every sub-menu with rows has its menu text.
    std::set<std::pair<int, int>> named;
    for (const SubMenuText& s : t.SubMenus())
        named.insert({s.Menu1, s.Menu2});
    for (const FeatureRow& r : t.Rows())
        EXPECT_TRUE(named.count({r.Menu1, r.Menu2})) << r.Source;
}

TEST(BuiltinFeatureTable, TargetsNotBuiltYetBySubsystem) {
    RegisterBuiltFeatures();
    std::map<std::string, std::set<std::string>> missing;
    int built = 0;
    for (const FeatureRow& r : FeatureTable::Builtin().Rows()) {
        if (FeatureTargetBuilt(r))
            ++built;
        else
            missing[r.Subsystem].insert(r.Target);
    }
    std::cout << "rows with a built target: " << built << "\n";
    for (const auto& [subsystem, targets] : missing) {
        std::cout << subsystem << " (" << targets.size() << "):";
        for (const auto& t : targets)
            std::cout << " " << t;
        std::cout << "\n";
    }
    EXPECT_GT(built, 0);
}

// Every row of the shell, the server access and the shared helpers opens a registered target,
// except the ones listed with the reason they are not built.
TEST(BuiltinFeatureTable, ShellAndSharedRowsOpenRegisteredTargets) {
    RegisterBuiltFeatures();
    const std::set<std::string> subsystems = {"app", "server", "common"};
    std::set<std::string> stillMissing;
    for (const FeatureRow& r : FeatureTable::Builtin().Rows()) {
        if (!subsystems.count(r.Subsystem) || FeatureTargetBuilt(r))
            continue;
        const auto known = kShellTargetsNotBuilt.find(r.Target);
        if (known == kShellTargetsNotBuilt.end())
            ADD_FAILURE() << r.Source << ": " << r.Target << " is not registered";
        else
            stillMissing.insert(r.Target);
    }
    // A listed target that has since been built leaves the list.
    for (const auto& [target, why] : kShellTargetsNotBuilt)
        EXPECT_TRUE(stillMissing.count(target)) << target << " is built: take it off the list";
}

// A window double: records the properties the dispatcher and the row gave it.
class RecordedWindow : public ui::Form {
public:
    RecordedWindow(ui::Component* owner, bool mdi) : ui::Form(owner) {
        if (mdi)
            SetFormStyle(ui::FormStyle::MDIChild);
    }
    std::map<std::string, data::Value> Props;
};

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::CurrentSession().CurrentUserNo = 1;
        main_ = ui::MakeForm<TMainForm>();
        main_->Show();
        // The built windows and procedures are put back after the test; the shutdown abort
        // never runs here.
        RegisterBuiltFeatures();
        for (const char* cls : {"TPrem_form", "TVuskelSpr_Frm"})
            if (const FeatureFormFactory* built = FindFeatureForm(cls))
                builtForms_[cls] = *built;
        for (const char* cls : {"TPrem_form", "TVuskelSpr_Frm"})
            RegisterFeatureForm(cls,
                                [this, cls](ui::Component* owner, FeatureCall& call) -> ui::Form& {
                                    auto& w = owner->Make<RecordedWindow>(true);
                                    w.SetName(std::string(cls) + std::to_string(++windows_));
                                    for (const auto& [k, v] : call.Sets)
                                        w.Props[k] = v;
                                    return w;
                                });
        for (const char* proc : {"AskVatReturn", "OpenTableEditor", "AbortWindowsShutdown"})
            if (const FeatureProcedure* built = FindFeatureProcedure(proc))
                built_[proc] = *built;
        for (const char* proc : {"AskVatReturn", "OpenTableEditor", "AbortWindowsShutdown"})
            RegisterFeatureProcedure(proc, [this, proc](FeatureCall& call) {
                calls_.push_back({proc, call.Args});
            });
    }
    void TearDown() override {
        for (const char* name : {"TPrem_form", "TVuskelSpr_Frm", "AskVatReturn", "OpenTableEditor",
                                 "AbortWindowsShutdown"})
            UnregisterFeatureTarget(name);
        for (const auto& [name, procedure] : built_)
            RegisterFeatureProcedure(name, procedure);
        for (const auto& [name, factory] : builtForms_)
            RegisterFeatureForm(name, factory);
        main_.reset();
    }
    std::vector<RecordedWindow*> Windows(const std::string& prefix) {
        std::vector<RecordedWindow*> out;
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<RecordedWindow*>(f); w && w->Name().rfind(prefix, 0) == 0)
                out.push_back(w);
        return out;
    }

    ui::TestDriver driver_;
    testkit::TestServer server_{"dispatch"};
    testkit::Workstation ws_{server_, testkit::Mode::Local};
    ui::Owned<TMainForm> main_;
    int windows_ = 0;
    std::vector<std::pair<std::string, std::vector<data::Value>>> calls_;
    std::map<std::string, FeatureProcedure> built_;
    std::map<std::string, FeatureFormFactory> builtForms_;
};

TEST_F(DispatcherTest, OneWindowOfAKindUnlessTheSettingAllowsMore) {
    driver_.OnModal("*", driver_.PressButton("OK"));
    OpenFeature(1, 705, 301, "301. Преместване от склад в склад");
    OpenFeature(1, 705, 301, "301. Преместване от склад в склад");
    EXPECT_EQ(driver_.LastMessage(), "Не може да отваряте повече от един прозорец от вид!");
    ASSERT_EQ(Windows("TPrem_form").size(), 1u);
    EXPECT_EQ(Windows("TPrem_form")[0]->Tag(), 301);
    EXPECT_EQ(Windows("TPrem_form")[0]->Caption(), "301. Преместване от склад в склад");
    EXPECT_EQ(common::CurrentSession().CurrentFeature.Feature, 301);

    common::SetNastr(1, 703, 789, 924, "True");
    common::SetNastr(1, 380, 3712, 19, "True");
    OpenFeature(1, 705, 301, "301. Преместване от склад в склад");
    ASSERT_EQ(Windows("TPrem_form").size(), 2u);
    EXPECT_EQ(Windows("TPrem_form")[1]->Caption(),
              "301. Преместване от склад в склад (ПО ПЛАНОВА СЕБЕСТОЙНОСТ)");
}

TEST_F(DispatcherTest, OtherTagsAreNeverRefused) {
    OpenFeature(1, 300, 335, "335. x");
    OpenFeature(1, 300, 335, "335. x");
    const auto w = Windows("TVuskelSpr_Frm");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0]->Tag(), 600);
    EXPECT_EQ(w[0]->Props.at("DType").AsInteger(), 600);
    EXPECT_EQ(w[0]->Owner(), main_.get()); // an owned window
}

TEST_F(DispatcherTest, ProceduresGetTheRowsArguments) {
    OpenFeature(3, 308, 896, "896. Справка-декларация");
    OpenFeature(3, 308, 897, "897. Годишна");
    OpenFeature(4, 610, 601, "601. Видове транспорт");
    ASSERT_EQ(calls_.size(), 3u);
    EXPECT_EQ(calls_[0].first, "AskVatReturn");
    EXPECT_EQ(calls_[0].second[0].AsString(), "896. Справка-декларация");
    EXPECT_EQ(calls_[0].second[1].AsInteger(), 0);
    EXPECT_EQ(calls_[1].second[1].AsInteger(), -999);
    EXPECT_EQ(calls_[2].first, "OpenTableEditor");
    ASSERT_EQ(calls_[2].second.size(), 4u);
    EXPECT_EQ(calls_[2].second[0].AsString(), "DBKart");
    EXPECT_EQ(calls_[2].second[1].AsString(), "EmVidTrans");
    EXPECT_EQ(calls_[2].second[2].AsString(), "EmVidTransp");
    EXPECT_EQ(calls_[2].second[3].AsString(), "601. Видове транспорт");
}

TEST_F(DispatcherTest, MessagesRemindersAndRowsNotBuilt) {
    OpenFeature(6, 60, 675, "675. Бъдещо развитие");
    EXPECT_EQ(driver_.LastMessage(), "Бъдещо развитие!");
    EXPECT_TRUE(driver_.Messages().back().Plain);

    // Group 1: the contract is reset and the reminders come before the feature.
    common::CurrentSession().RemindUnitChange = true;
    common::CurrentSession().RemindFolderChange = true;
    common::CurrentSession().CurrentContract = "17";
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.OnModal("*", driver_.PressButton("OK"));
    OpenFeature(1, 999, 1, "x"); // no row: only the reminders
    EXPECT_EQ(common::CurrentSession().CurrentContract, "0");
    ASSERT_GE(driver_.Messages().size(), 3u);
    EXPECT_EQ(driver_.Messages()[1].Text, "Сменихте ли звеното?");
    EXPECT_EQ(driver_.Messages()[2].Text, "Сменихте ли папката");
    common::CurrentSession().RemindUnitChange = false;
    common::CurrentSession().RemindFolderChange = false;

    // A row whose form is not built yet names it by its caption.
    driver_.OnModal("*", driver_.PressButton("OK"));
    OpenFeature(4, 702, 762, "762. Картотека - Перфорации");
    EXPECT_EQ(driver_.LastMessage(),
              "Функцията \"762. Картотека - Перфорации\" все още не е изградена.");
    // Group 7 records the feature and opens nothing.
    const auto before = driver_.Messages().size();
    OpenFeature(7, 1, 1, "x");
    EXPECT_EQ(common::CurrentSession().CurrentFeature.Menu1, 7);
    EXPECT_EQ(driver_.Messages().size(), before);
}

TEST_F(DispatcherTest, GuardingHandlersAskFirst) {
    bool ran = false;
    const FeatureProcedure* registered = FindFeatureProcedure("RunDailyProcessing");
    const FeatureProcedure real = registered != nullptr ? *registered : FeatureProcedure{};
    RegisterFeatureProcedure("RunDailyProcessing", [&](FeatureCall&) { ran = true; });
    driver_.OnModal("*", driver_.PressButton("NoBtn"));
    OpenFeature(2, 890, 800, "800. Копие");
    EXPECT_FALSE(ran);
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    OpenFeature(2, 890, 800, "800. Копие");
    EXPECT_TRUE(ran);
    if (real)
        RegisterFeatureProcedure("RunDailyProcessing", real);
    else
        UnregisterFeatureTarget("RunDailyProcessing");
}

TEST_F(DispatcherTest, EveryMenuLeafOpensOrSaysItIsNotBuilt) {
    // Every row of the table, as the administrator's menu offers them: a window, a procedure or
    // a message, never a crash. Questions and messages are answered as they come.
    driver_.SetFailOnException(false);
    int opened = 0;
    // Each open-file dialog is left the same way.
    std::size_t fileQuestions = 0;
    const auto leaveFile = [](const ui::OpenFileRequest&) { return std::optional<std::string>(); };
    driver_.OnOpenFile(leaveFile);
    for (const FeatureRow& r : FeatureTable::Builtin().Rows()) {
        for (; fileQuestions < driver_.FileRequests().size(); ++fileQuestions)
            driver_.OnOpenFile(leaveFile);
        while (driver_.PendingAnswers() < 8) // the date check of the arrays shows five
            driver_.OnModal("*", [this](ui::Form& f) {
                if (f.Name() == "DriveSelForm") // each folder question is left with "Изход"
                    return testkit::ChooseFolder(driver_, std::nullopt)(f);
                for (const char* b : {"OK", "No", "NoBtn", "CancelBtn"})
                    if (auto* c = f.FindControlAs<ui::Button>(b)) {
                        c->Click();
                        return;
                    }
                f.SetModalResult(ui::mrCancel);
            });
        // As a menu click: an error of the feature goes to the global error handler.
        EXPECT_NO_THROW(ui::App().Deliver(nullptr, [&] {
            OpenFeature(r.Menu1, r.Menu2, r.Feature, std::to_string(r.Feature) + ". " + r.Text);
        })) << r.Source;
        ++opened;
        for (ui::Form* f : ui::App().MDIChildren())
            f->Close();
        driver_.ProcessMessages();
    }
    EXPECT_EQ(opened, 790);
}

// Every row whose window or procedure is not built yet answers with its caption alone: no class,
// procedure or handler name reaches the user, and an empty caption (a tool button's) becomes the
// feature's number and menu text.
TEST_F(DispatcherTest, NotBuiltFeaturesNameOnlyTheirCaption) {
    int walked = 0;
    for (const FeatureRow& r : FeatureTable::Builtin().Rows()) {
        const bool handlerMissing = !r.Handler.empty() && FindFeatureHandler(r.Handler) == nullptr;
        if (!handlerMissing && (FeatureTargetBuilt(r) || !r.Handler.empty()))
            continue; // built, or guarded by logic that asks first
        if (r.Menu1 == 1 && main_ && !main_->FeatureWindowFree(r.Feature))
            continue;
        SCOPED_TRACE(r.Source);
        for (const std::string& caption :
             {std::to_string(r.Feature) + ". " + r.Text, std::string()}) {
            const auto before = driver_.Messages().size();
            driver_.OnModal("*", driver_.PressButton("OK"));
            OpenFeature(r.Menu1, r.Menu2, r.Feature, caption);
            ASSERT_EQ(driver_.Messages().size(), before + 1);
            const std::string& text = driver_.Messages().back().Text;
            EXPECT_EQ(text, "Функцията \"" + std::to_string(r.Feature) + ". " + r.Text +
                                "\" все още не е изградена.");
            if (!r.Target.empty()) {
                EXPECT_EQ(text.find(r.Target), std::string::npos);
            }
            if (!r.Handler.empty()) {
                EXPECT_EQ(text.find(r.Handler), std::string::npos);
            }
        }
        ++walked;
    }
    EXPECT_GT(walked, 0); // the walk met rows that are not built
}

// A reprint row runs on the report steps: the summary window and the number step open, and
// "Изход" closes both.
TEST_F(DispatcherTest, ReprintOfASalesInvoiceAsksItsNumber) {
    reporting::InstallReportSteps();
    bool asked = false;
    driver_.OnModal("TFormNumber", [&](ui::Form& f) {
        asked = true;
        reporting::TSpravkaInfoForm* info = reporting::ReportInfoWindow();
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->Visible());
        EXPECT_EQ(info->SpravkaTitle.Caption(), "791. Повторен печат на фактура за продажба");
        EXPECT_EQ(f.FindControl("TopL")->Caption(), "Фактура за продажба");
        driver_.Click(*f.FindControl("ExitBtn"));
    });
    const auto before = driver_.Messages().size();
    OpenFeature(3, 313, 791, "791. Повторен печат на фактура за продажба");
    EXPECT_TRUE(asked);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.Messages().size(), before); // no "not built" message
    common::SetReportStepHooks({});
}

// The reprint rows of chain invoices, proformas, orders and packing lists open their first
// dialog with the summary window, and leaving it closes both.
TEST_F(DispatcherTest, ChainAndDocumentReprintRowsOpenTheirFirstDialog) {
    reporting::InstallReportSteps();
    struct Row {
        int Feature;
        const char* Form;
        const char* Caption;
        const char* Exit;
    };
    for (const Row& r :
         {Row{792, "FProfFakt", "", "BitBtn2"},
          Row{793, "FProfFakt", "Избор на заявка ", "BitBtn2"},
          Row{794, "FProfFakt", "Избор на проформа ", "BitBtn2"},
          Row{796, "TFormNumber", "", "ExitBtn"}, Row{802, "FProfFakt", "Избор ", "BitBtn2"}}) {
        bool asked = false;
        driver_.OnModal(r.Form, [&](ui::Form& f) {
            asked = true;
            reporting::TSpravkaInfoForm* info = reporting::ReportInfoWindow();
            ASSERT_NE(info, nullptr);
            EXPECT_TRUE(info->Visible());
            EXPECT_EQ(info->SpravkaTitle.Caption(), "Ред " + std::to_string(r.Feature));
            if (*r.Caption) {
                EXPECT_EQ(f.Caption(), r.Caption);
            }
            driver_.Click(*f.FindControl(r.Exit));
        });
        const auto before = driver_.Messages().size();
        OpenFeature(3, 313, r.Feature, "Ред " + std::to_string(r.Feature));
        EXPECT_TRUE(asked) << r.Feature;
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr) << r.Feature;
        EXPECT_EQ(driver_.Messages().size(), before) << r.Feature;
    }
    common::SetReportStepHooks({});
}

} // namespace dispatcher_test
} // namespace app
