// The service contracts on the first day on the Qt front end (offscreen), in local mode and on
// an application server, each on a fresh data directory with no rows but the program's own: a
// contract of the seeded customer for the seeded service typed into the card 4/702/767 and started
// from the first of this month, then the invoicing 2/891/767 lists it as due today and issues its
// invoice; the list is empty afterwards, and the sales VAT ledger of the month lists the invoice.
// Each step is saved as a screenshot under <build>/app/screenshots/contractday-*.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "admin/posting/PasswordHash.h"
#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "app/tests/GuiOnAppServer.h"
#include "appserver/AppServer.h"
#include "common/TFormGod.h"
#include "common/TFormNumber.h"
#include "contracts/TFmKart_UslDog.h"
#include "contracts/TUslDog_SS.h"
#include "contracts/TUslDog_Spravka.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormPerDDS.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_contracts_test {

constexpr const char* kPassword = "Първи-ден 2";

class GuiFirstDayContracts : public GuiFirstDaySteps {
protected:
    GuiFirstDayContracts() : GuiFirstDaySteps("contractday") {}
    // The day in the mode ("local" or "server"), logged in with the password; a program on an
    // application server starts its firm with Enter after the login.
    void ContractDay(const std::string& mode);
};

void GuiFirstDayContracts::ContractDay(const std::string& mode) {
    using contracts::TFmKart_UslDog;
    using contracts::TUslDog_Spravka;
    testkit::GuiScript script;
    const core::DateParts now = core::DecodeDate(testkit::Today());
    const std::string today = core::DateToStr(testkit::Today());
    const std::string firstOfMonth = core::DateToStr(core::EncodeDate(now.year, now.month, 1));
    std::string contract, lines, ledger, question, saved, refused = "-";
    bool stopEnabled = false;
    int dueGroups = -1, groupsAfter = -1;

    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, mode); });
    if (mode == "server")
        script.Add(
            "start", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
            [&] { fe_->SendKey(ui::VK_RETURN); });
    AddOpen(script, "02-open-contracts", 4, 702, 767);
    script.Add(
        "03-new-contract", [] { return ModalAs<TFmKart_UslDog>() != nullptr; },
        [&] {
            auto& c = *ModalAs<TFmKart_UslDog>();
            EXPECT_TRUE(fe_->ClickControl(c.btnNew));
            contract = c.Num.Text();
            Retype(c.DataE, firstOfMonth);
            Retype(c.KlientE, "1");
            Retype(c.FaktKlE, "1");
            Retype(c.TextE, "ул. Примерна 1");
            Retype(c.NachPlE, "1");
            Retype(c.NaprE, "2");
            // One line: the seeded service, once, for 100.00.
            EXPECT_TRUE(fe_->ClickGridCell(c.DBGrid1, 0, 1));
            fe_->SendText("1");
            fe_->SendKey(ui::VK_RETURN);
            EXPECT_TRUE(fe_->ClickGridCell(c.DBGrid1, 0, 3));
            fe_->SendText("1");
            fe_->SendKey(ui::VK_RETURN);
            EXPECT_TRUE(fe_->ClickGridCell(c.DBGrid1, 0, 4));
            fe_->SendText("100");
            fe_->SendKey(ui::VK_RETURN);
            Shot(c, mode + "-03-new-contract");
            EXPECT_TRUE(fe_->ClickControl(c.btnOK));
        });
    script.Add(
        "04-contract-saved",
        [] {
            auto* c = ModalAs<TFmKart_UslDog>();
            return c != nullptr && !c->Fl;
        },
        [&] {
            auto& c = *ModalAs<TFmKart_UslDog>();
            lines = c.DBGrid1.CellText(0, 2);
            Shot(c, mode + "-04-contract-saved");
            EXPECT_TRUE(fe_->ClickControl(c.BitBtn1));
        });
    script.Add(
        "05-start", [] { return ModalAs<contracts::TUslDog_SS>() != nullptr; },
        [&] {
            auto& d = *ModalAs<contracts::TUslDog_SS>();
            TypeDate(d.OtDate, firstOfMonth);
            Shot(d, mode + "-05-start");
            EXPECT_TRUE(fe_->ClickControl(d.OkBtn));
        });
    script.Add(
        "06-started",
        [] {
            auto* c = ModalAs<TFmKart_UslDog>();
            return c != nullptr && c->BitBtn3.Enabled();
        },
        [&] {
            auto& c = *ModalAs<TFmKart_UslDog>();
            stopEnabled = c.BitBtn3.Enabled() && !c.BitBtn1.Enabled();
            Shot(c, mode + "-06-started");
            EXPECT_TRUE(fe_->ClickControl(c.btnExit));
        });
    AddOpen(script, "07-open-invoicing", 2, 891, 767);
    script.Add(
        "08-due-today", [] { return MainIdle() && Child<TUslDog_Spravka>() != nullptr; },
        [&] {
            auto& w = *Child<TUslDog_Spravka>();
            TypeDate(w.Bdate, today);
            EXPECT_TRUE(fe_->ClickControl(w.BitBtnSpr));
        });
    script.Add(
        "09-listed",
        [] {
            auto* w = Child<TUslDog_Spravka>();
            return MainIdle() && w != nullptr && w->B_Faktuirane.Enabled();
        },
        [&] {
            auto& w = *Child<TUslDog_Spravka>();
            dueGroups = w.MTable1.RecordCount();
            Shot(w, mode + "-09-listed");
            EXPECT_TRUE(fe_->ClickControl(w.B_Faktuirane));
        });
    script.Add(
        "10-question", [] { return ModalAs<ui::MessageForm>() != nullptr; },
        [&] {
            auto& m = *ModalAs<ui::MessageForm>();
            question = m.MessageText();
            Shot(m, mode + "-10-question");
            EXPECT_TRUE(fe_->ClickControl(*m.FindControl("Yes")));
        });
    AddStep(script, mode + "-11-accounting-date", "FormData", "BitBtn1",
            [&](ui::Form& f) { TypeDate(*f.FindControl("kasData"), today); });
    AddStep(script, mode + "-12-after-save", "StojnKolForm", "BitBtn1");
    script.Add("13-saved", Answering([] { return ModalAs<ui::MessageForm>() != nullptr; }), [&] {
        auto& m = *ModalAs<ui::MessageForm>();
        saved = m.MessageText();
        if (saved.rfind("Неиздадени фактури:", 0) == 0)
            refused = saved;
        Shot(m, mode + "-13-saved");
        fe_->SendKey(ui::VK_RETURN);
    });
    script.Add(
        "14-list-again",
        [] {
            auto* w = Child<TUslDog_Spravka>();
            return MainIdle() && w != nullptr;
        },
        [&] {
            auto& w = *Child<TUslDog_Spravka>();
            groupsAfter = w.MTable1.Active() ? w.MTable1.RecordCount() : 0;
            Shot(w, mode + "-14-list-again");
            w.Close();
        });
    // The sales VAT ledger of this month lists the invoice.
    AddOpen(script, "15-open-sales-ledger", 3, 308, 8971);
    script.Add(
        "16-sales-ledger",
        [&, now] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return false;
            if (auto* y = dynamic_cast<common::TFormGod*>(modal)) {
                y->GodCB.SetText(std::to_string(now.year));
                EXPECT_TRUE(fe_->ClickControl(y->OkBtn));
            } else if (auto* p = dynamic_cast<reporting::TFormPerDDS*>(modal)) {
                p->PeriodDDS.SetText(std::to_string(now.month));
                p->PeriodDDSExit();
                EXPECT_TRUE(fe_->ClickControl(p->BitBtn1));
            } else if (auto* r = dynamic_cast<reporting::RadioChoiceForm*>(modal)) {
                EXPECT_TRUE(fe_->ClickControl(r->BitBtn1));
            } else if (auto* n = dynamic_cast<common::TFormNumber*>(modal)) {
                EXPECT_TRUE(fe_->ClickControl(n->OkBtn));
            } else if (auto* c = dynamic_cast<reporting::TFormSprCr*>(modal)) {
                EXPECT_TRUE(fe_->ClickControl(c->BitBtn1));
            }
            return ModalAs<reporting::TPreview_form>() != nullptr;
        },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            ledger = p.QRPreview1.Model().Pages()->PageText(0);
            Shot(p, mode + "-16-sales-ledger");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add("17-main", MainIdle, [] { ui::App().Terminate(); });

    RunWholeScript(script, 3000);
    EXPECT_EQ(contract, "1");
    EXPECT_EQ(lines, "Демо услуга");
    EXPECT_TRUE(stopEnabled);
    EXPECT_EQ(dueGroups, 1);
    EXPECT_EQ(question, "Ще бъдат записани 1 фактури, за сумата от 100.00лв.  !\r\n"
                        "Желаете ли да продължите?");
    EXPECT_EQ(refused, "-");
    EXPECT_EQ(saved, "Записани са 1 броя документи");
    EXPECT_EQ(groupsAfter, 0);
    // The first number of the seeded counter of sales invoices.
    for (const char* want : {"0000000001", "Демо клиент ООД", "100.00", "20.00"})
        EXPECT_NE(ledger.find(want), std::string::npos) << want << "\n" << ledger;
}

TEST_F(GuiFirstDayContracts, AContractIsEnteredStartedAndInvoiced) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    ContractDay("local");
}

TEST_F(GuiFirstDayContracts, OnAnApplicationServer) {
    RunOnAppServer(dir_, kPassword, true, [&](appserver::AppServer&) { ContractDay("server"); });
}

} // namespace gui_first_day_contracts_test
} // namespace app
