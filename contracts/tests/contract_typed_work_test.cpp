// The contract windows on both roads keep to the close rule of the document windows: typed work
// asks before the window goes, "Не" keeps it with the work, "Да" lets it go, and an untouched
// window closes without a question; the start of a service contract asks from its own dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/TUslDog_SS.h"
#include "contracts/TUslDog_Spravka.h"
#include "contracts/TZaiavkaNewEdit_Frm.h"
#include "contracts/TfmReserve.h"
#include "contracts/landlease/TAGDogovor.h"
#include "contracts/posting/OrderCorrections.h"
#include "documents/TypedWork.h"
#include "platform/ui/Keys.h"
#include "testing/DocumentWindowModes.h"
#include "testing/TypedWorkCases.h"
#include "testing/WorkYear.h"

namespace contracts {
namespace contract_typed_work_test {

class ContractTypedWork : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .FirstYear = 2012, .CurrencyAmounts = false});
    }
};

TEST_P(ContractTypedWork, EveryWindowAsksBeforeItsTypedWorkIsLost) {
    const std::vector<testkit::TypedWorkWindow> windows{
        {"contract invoicing", testkit::ShownWindow<TUslDog_Spravka>(),
         testkit::WindowField(&TUslDog_Spravka::Bdate), "15.04.2024", testkit::CloseWindow},
        {"order correction", testkit::ShownWindow<TZaiavkaNewEdit_Frm>([](TZaiavkaNewEdit_Frm& w) {
             w.RNED = kCustomerOrderCorrectionNed;
             w.Init();
         }),
         testkit::WindowField(&TZaiavkaNewEdit_Frm::ZNum), "4411",
         testkit::ClickOn(&TZaiavkaNewEdit_Frm::CancelBtn)},
        {"reservation", testkit::ShownWindow<TfmReserve>(), nullptr, "15.03.2024",
         testkit::ClickOn(&TfmReserve::SpeedButton3)},
        {"reservation by Esc", testkit::ShownWindow<TfmReserve>(), nullptr, "15.03.2024",
         [this](ui::Form& f) { driver_.PressKey(f, ui::VK_ESCAPE); }},
        {"land lease", testkit::ShownWindow<TAGDogovor>(), testkit::WindowField(&TAGDogovor::DgID),
         "77", testkit::ClickOn(&TAGDogovor::BitBtn4)},
    };
    for (const auto& w : windows)
        testkit::CheckTypedWorkRule(driver_, w);
}

// The start dialog is modal: its cancel asks once a date is typed, "Не" keeps the dialog with
// the date, "Да" ends it; untouched, it ends without a question.
TEST_P(ContractTypedWork, TheStartDialogAsksBeforeItsDateIsLost) {
    {
        auto d = ui::MakeForm<TUslDog_SS>();
        driver_.OnModal("UslDog_SS", driver_.PressButton("CancelBtn"));
        EXPECT_EQ(d->ShowModal(), ui::mrCancel);
    }
    std::vector<std::string> asked;
    auto d = ui::MakeForm<TUslDog_SS>();
    driver_.OnModal("UslDog_SS", [this, &asked](ui::Form& f) {
        auto& s = static_cast<TUslDog_SS&>(f);
        driver_.SetText(s.OtDate, "15.04.2024");
        const std::string typed = s.OtDate.Text();
        driver_.OnModal("*", testkit::AnswerDropWork(asked, false));
        driver_.Click(s.CancelBtn);
        EXPECT_EQ(asked.size(), 1u);
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_EQ(s.OtDate.Text(), typed);
        driver_.OnModal("*", testkit::AnswerDropWork(asked, true));
        driver_.Click(s.CancelBtn);
    });
    EXPECT_EQ(d->ShowModal(), ui::mrCancel);
    EXPECT_EQ(asked, (std::vector<std::string>(2, documents::kDropWorkQuestion)));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(ContractTypedWork);

} // namespace contract_typed_work_test
} // namespace contracts
