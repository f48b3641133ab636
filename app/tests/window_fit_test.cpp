// Every window and dialog of the feature table that opens on a fresh firm: its height with the
// frame fits an 800-pixel screen, and Esc closes it (a modal one ends, a window goes). The
// windows known to miss one of the two are listed; one that is mended fails the test until it
// leaves the list, so the list only shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"

namespace app {
namespace window_fit_test {

// The title bar and the borders the front end adds to a form's client area.
constexpr int kFrame = 32;
constexpr int kScreenHeight = 800;
// Modal forms one opening may show in a row (messages before the window, the window itself).
constexpr int kModalsPerRow = 6;

struct Seen {
    std::string Feature; // "4/802/803"
    std::string Form;    // class name
    int Height = 0;
    bool EscFailed = false;
};

class WindowFit : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        RegisterBuiltFeatures();
        driver_.SetFailOnException(false);
    }

    std::vector<ui::Form*> OpenForms() {
        std::vector<ui::Form*> out;
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* f = dynamic_cast<ui::Form*>(ui::App().Components(i)); f && f->Visible())
                out.push_back(f);
        for (ui::Form* f : ui::App().MDIChildren())
            if (f->Visible() && std::find(out.begin(), out.end(), f) == out.end())
                out.push_back(f);
        return out;
    }

    // One scripted answer for any modal form: it is measured, the next answer is queued while
    // the row has some left, and Esc is pressed. The same form again means Esc left it open.
    void Arm() {
        driver_.OnModal("*", [this](ui::Form& f) {
            if (&f == lastModal_ && !seen_.empty())
                seen_.back().EscFailed = true;
            else
                seen_.push_back({feature_, f.ClassName(), f.ClientHeight(), false});
            lastModal_ = &f;
            if (--modalsLeft_ > 0)
                Arm();
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }

    // Opens the row; every modal form on the way is measured and answered with Esc, every
    // window it leaves open is measured, sent Esc and, when still there, released.
    void Walk(const features::FeatureRow& row) {
        feature_ = std::to_string(row.Menu1) + "/" + std::to_string(row.Menu2) + "/" +
                   std::to_string(row.Feature);
        modalsLeft_ = kModalsPerRow;
        lastModal_ = nullptr;
        if (driver_.PendingAnswers() == 0)
            Arm();
        const std::vector<ui::Form*> before = OpenForms();
        try {
            OpenFeature(row.Menu1, row.Menu2, row.Feature, row.Text);
            driver_.ProcessMessages();
        } catch (const std::exception& e) {
            failedToOpen_[feature_] = e.what();
        }
        for (ui::Form* f : OpenForms()) {
            if (std::find(before.begin(), before.end(), f) != before.end())
                continue;
            Seen s{feature_, f->ClassName(), f->ClientHeight(), false};
            ui::Ref<ui::Form> left(f);
            try {
                driver_.PressKey(*f, ui::VK_ESCAPE);
                driver_.ProcessMessages();
            } catch (const std::exception&) {
            }
            if (left && left->Visible() && left->GetWindowState() != ui::WindowState::Minimized)
                s.EscFailed = true;
            if (left) {
                left->Release();
                driver_.ProcessMessages();
            }
            seen_.push_back(s);
        }
    }

    std::string feature_;
    int modalsLeft_ = 0;
    const ui::Form* lastModal_ = nullptr;
    ui::TestDriver driver_;
    std::vector<Seen> seen_;
    std::map<std::string, std::string> failedToOpen_;
};

// Windows (by class) that are still too tall or still ignore Esc.
const std::set<std::string> kTooTall = {};
const std::set<std::string> kEscIgnored = {};

TEST_P(WindowFit, EveryWindowFitsTheScreenAndLeavesOnEsc) {
    for (const features::FeatureRow& row : features::FeatureTable::Builtin().Rows()) {
        if (row.Way == features::FeatureWay::Procedure ||
            features::FindFeatureForm(row.Target) == nullptr)
            continue;
        Walk(row);
    }
    std::set<std::string> tall, esc;
    for (const Seen& s : seen_) {
        if (s.Height + kFrame > kScreenHeight)
            tall.insert(s.Form);
        if (s.EscFailed)
            esc.insert(s.Form);
    }
    std::string tallList, escList;
    for (const Seen& s : seen_) {
        if (s.Height + kFrame > kScreenHeight)
            tallList += " " + s.Feature + " " + s.Form + " (" + std::to_string(s.Height) + ")";
        if (s.EscFailed)
            escList += " " + s.Feature + " " + s.Form;
    }
    EXPECT_EQ(tall, kTooTall) << "too tall:" << tallList;
    EXPECT_EQ(esc, kEscIgnored) << "Esc ignored:" << escList;
    std::string notOpened;
    for (const auto& [feature, why] : failedToOpen_)
        notOpened += "\n  " + feature + ": " + why;
    RecordProperty("NotOpened", notOpened);
    std::cout << "walked " << seen_.size() << " forms; not opened:" << notOpened << "\n";
}

// Esc on the period dialog of the closed VAT periods ends the feature: no check of the empty
// period runs, nothing else is asked, and the keys typed next reach the main window.
TEST_P(WindowFit, EscLeavesThePeriodDialogOfTheClosedVatPeriods) {
    common::CurrentSession().Nastr_4_802_700_3 = true;
    driver_.OnModal("FormPeriodi", driver_.PressKey(ui::VK_ESCAPE));
    OpenFeature(3, 308, 898, "898. Приключени периоди по ДДС");
    driver_.ProcessMessages();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_EQ(driver_.ShownForms(), std::vector<std::string>{"FormPeriodi"});
}

INSTANTIATE_TEST_SUITE_P(, WindowFit, ::testing::Values(::testkit::Mode::Local),
                         ::testkit::ParamName);

} // namespace window_fit_test
} // namespace app
