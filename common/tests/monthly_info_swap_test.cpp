// The monthly information exchange, the window of feature 713 and the switch-off of marked
// layout items, with scripted report prompts.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "common/Form713.h"
#include "common/MonthlyInfoSwap.h"
#include "common/ReportItems.h"
#include "common/ReportSteps.h"
#include "platform/core/Error.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "testing/FirmModes.h"

namespace common {
namespace monthly_info_swap_test {

using Items = std::vector<std::string>;

// The year, month, kind and confirmation prompts answered from a script; every call is noted.
struct ScriptedSteps {
    std::deque<std::string> codes; // kinds; none left: cancel
    Items calls;
    int year = 0;

    ReportStepHooks Hooks() {
        ReportStepHooks h;
        h.ReportInfoOpen = [this](const std::string& t) { calls.push_back("open " + t); };
        h.ReportInfoClose = [this] { calls.push_back("close"); };
        h.ReportInfoAdd = [](const std::string&, const std::string&) {};
        h.ReportInfoRemoveRows = [](int) {};
        h.ConfirmReportCreation = [this] {
            calls.push_back("confirm");
            return true;
        };
        h.AskCatalogCodeEx = [this](std::string& code, const CatalogCodeQuery& q) {
            calls.push_back("code-ex " + q.Alias + "." + q.Table);
            if (codes.empty())
                return false;
            code = codes.front();
            codes.pop_front();
            return true;
        };
        h.AskYear = [this](int& y) {
            calls.push_back("year");
            y = year ? year : y;
            return true;
        };
        h.AskMonth = [this](int& m) {
            calls.push_back("month");
            m = 3;
            return true;
        };
        return h;
    }
};

class MonthlyInfoSwap : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        SetReportStepHooks(steps_.Hooks());
    }
    void TearDown() override {
        SetReportStepHooks({});
        FirmModes::TearDown();
    }
    ScriptedSteps steps_;
};

TEST_P(MonthlyInfoSwap, GroupsSwapAndSwapBack) {
    // Columns 9 to 16 (the debit side) and 17 to 24 (the credit side) of the firm's table.
    Exec("INSERT INTO DBSys.Meso (Godina, Mesec, NInf, GroupInf, NStat, SmDt, DtAn1, DtAn2, "
         "DtAn3, DtAn4, DtAn5, KolDt, SumDt, SmKt, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, KolKt, "
         "SumKt) VALUES (2019, 3, 'A', '1', 1, 'v9', 'v10', 'v11', 'v12', 'v13', 'v14', 15, 16, "
         "'v17', 'v18', 'v19', 'v20', 'v21', 'v22', 23, 24), (2019, 3, 'B', '1', 1, 'w9', 'w10', "
         "'w11', 'w12', 'w13', 'w14', 15, 16, 'w17', 'w18', 'w19', 'w20', 'w21', 'w22', 23, 24)");
    steps_.year = 2019;
    steps_.codes = {"", "A", "A"};
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    SwapMesoFieldGroups();
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    auto value = [&](const char* kind, const char* col) {
        return Value(std::string("SELECT ") + col + " FROM DBSys.Meso WHERE NInf = ?", {kind})
            .AsString();
    };
    EXPECT_EQ(value("A", "SmDt"), "v17");
    EXPECT_EQ(value("A", "SumKt"), "16");
    EXPECT_EQ(value("B", "SmDt"), "w9"); // another kind is left alone
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    SwapMesoFieldGroups();
    EXPECT_EQ(value("A", "SmDt"), "v9");
    EXPECT_EQ(value("A", "SmKt"), "v17");
    // The empty kind was asked again.
    EXPECT_EQ(std::count(steps_.calls.begin(), steps_.calls.end(), "code-ex DBKart.MesOKart"), 3);
}

TEST_P(MonthlyInfoSwap, SwapNeedsTheFeaturesRight) {
    Server().AddUser(12, "Иван Петров", "x1234");
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = 2 AND Spotr_L2 = 810 AND "
         "Spotr_L3 = 631");
    Relogin({12, "x1234", appserver::kDemoFirmId});
    steps_.year = 2019;
    steps_.codes = {"A"};
    EXPECT_ANY_THROW(SwapMesoFieldGroups());
    EXPECT_NE(driver_.LastMessage(), "Обработката завърши успешно!");
}

TEST_P(MonthlyInfoSwap, Form713AndTheMarkedLayoutItems) {
    SetForm713Factory([] { return ui::MakeForm<ui::Form>("Form713"); });
    driver_.OnModal("Form713", [](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "713. Кодове");
        f.Close();
    });
    OpenForm713Dialog("713. Кодове");
    SetForm713Factory({});
    EXPECT_THROW(OpenForm713Dialog("713"), core::Error);

    ui::Component owner(nullptr, "Layout");
    report::Report rep(&owner, "Rep");
    report::QRBand band(&owner, "Band", &rep);
    report::QRBand other(&owner, "Other", &rep);
    report::QRLabel label(&owner, "Label", &band);
    report::QRDBText text(&owner, "Text", &band);
    band.SetTag(666);
    label.SetTag(555);
    text.SetTag(555);
    other.SetTag(555);
    DisableTaggedReportItems(owner);
    EXPECT_FALSE(band.Enabled());
    EXPECT_FALSE(label.Enabled());
    EXPECT_TRUE(text.Enabled());  // not a label
    EXPECT_TRUE(other.Enabled()); // a band with the label's mark
}

PELVA_BOTH_MODES(MonthlyInfoSwap);

} // namespace monthly_info_swap_test
} // namespace common
