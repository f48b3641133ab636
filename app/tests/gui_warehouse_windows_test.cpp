// The warehouse receipt and the warehouse parameter windows opened from the main menu on the Qt
// front end (offscreen): 4/702/800 turns the minimal-quantity tracking on at once, 4/704/705
// refuses an unknown account and opens a stored scheme "x" on its first item, 4/701/770 inserts
// a row of the filter's warehouse with the article's flags, 1/703/605 shows its seven columns
// and 1/705/303 opens the receipt as a child window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "testing/FirmSettings.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "warehouse/cards/Tfm_minKolsKart.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/revaluation/TChangePriceRow_Frm.h"
#include "warehouse/revaluation/TChangePrice_Frm.h"
#include "warehouse/settings/TfmMMPParams.h"
#include "warehouse/settings/TfmMat_Params.h"

namespace app {
namespace gui_warehouse_windows_test {

namespace fs = std::filesystem;

template <class T> T* Child() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<T*>(f))
            return t;
    return nullptr;
}

TEST(GuiWarehouseWindows, TheMenuRowsOpenTheReceiptAndTheParameterWindows) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "warehouse-windows";
    fs::create_directories(shots);
    testkit::TestServer server("gui-warehouse-windows");
    testkit::SetFirmSetting(server, 4, 704, 705, 3, "x");
    server.FirmExec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('3', 'Трети');"
                    "INSERT INTO DBKart.Mat (Id, Text_Text, FLMat, FlStok, FLGp) VALUES"
                    " ('100', 'Болт', 1, 0, 1);");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    bool tracking = false, shot = false;
    std::string message, accountAfter, scheme, receiptCaption;
    int receiptTag = 0, columns = 0;
    std::vector<std::string> done;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        common::CurrentSession().MinQuantityTracking = false;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        ui::Ref<ui::Form> paramsDone; // a tick may come again before the dialog has closed
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal && modal == paramsDone.get())
                return;
            if (auto* p = dynamic_cast<warehouse::TfmMat_Params*>(modal)) {
                paramsDone = ui::Ref<ui::Form>(p);
                p->MinKolsCB.SetChecked(true);
                p->BitBtn1.Click();
                done.push_back("800");
            } else if (auto* p = dynamic_cast<warehouse::TfmMMPParams*>(modal)) {
                if (scheme.empty()) {
                    scheme = p->Nastr.Items()[p->Nastr.ItemIndex()];
                    p->ActiveCB.Click();
                    p->smMMP.SetText("998");
                    p->SmetkaExit(p->smMMP);
                } else {
                    accountAfter = p->smMMP.Text();
                    fe.Flush();
                    shot = fe.SaveWindowImage(*p, (shots / "mmp-params.png").string());
                    paramsDone = ui::Ref<ui::Form>(p);
                    p->BitBtn2.Click();
                    done.push_back("705");
                }
            }
        });
        // A second timer answers the boxes the windows open while the first one's step waits.
        testkit::GuiSteps answers([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (auto* box = dynamic_cast<ui::MessageForm*>(modal)) {
                message = box->MessageText();
                box->SetModalResult(ui::mrOk);
            } else if (auto* h = dynamic_cast<common::TFormHelp*>(modal)) {
                if (h->CDSHelp.Locate("KF", {data::Value("100")}, {}))
                    h->OkBtn.Click();
                else
                    h->SetModalResult(ui::mrCancel);
            }
        });
        steps.Start();
        answers.Start();
        OpenFeature(4, 702, 800, "Параметри на материалните ресурси");
        ui::App().ProcessMessages();
        tracking = common::CurrentSession().MinQuantityTracking;
        OpenFeature(4, 704, 705, "Параметри на малоценните предмети");
        ui::App().ProcessMessages();
        OpenFeature(4, 701, 770, "Минимални количества");
        ui::App().ProcessMessages();
        if (auto* k = Child<warehouse::Tfm_minKolsKart>()) {
            k->SklFilt.SetText("3");
            k->SklFiltExit();
            k->InsBtnClick();
            ui::App().ProcessMessages();
            k->Close();
            ui::App().ProcessMessages();
        }
        OpenFeature(1, 703, 605, "Промяна на цени с документ");
        ui::App().ProcessMessages();
        if (auto* c = Child<warehouse::TChangePrice_Frm>()) {
            columns = static_cast<int>(c->DBGrid1.Columns().size());
            fe.Flush();
            fe.SaveWindowImage(*c, (shots / "price-change-605.png").string());
            auto line = ui::MakeForm<warehouse::TChangePriceRow_Frm>();
            line->Show();
            fe.Flush();
            fe.SaveWindowImage(*line, (shots / "price-change-line.png").string());
            line->Close();
            c->Close();
            ui::App().ProcessMessages();
        }
        OpenFeature(1, 705, 303, "303. Складова разписка");
        ui::App().ProcessMessages();
        if (auto* r = Child<warehouse::TZaprihForm>()) {
            receiptTag = r->Tag();
            receiptCaption = r->Caption();
            fe.Flush();
            fe.SaveWindowImage(*r, (shots / "receipt-303.png").string());
            r->Close();
            ui::App().ProcessMessages();
        }
        steps.Stop();
        answers.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(done, (std::vector<std::string>{"800", "705"}));
    EXPECT_TRUE(tracking);
    EXPECT_EQ(scheme, "МОЛ , ММП");
    EXPECT_EQ(message, "Не съществува такава сметка!");
    EXPECT_EQ(accountAfter, "");
    EXPECT_TRUE(shot);
    EXPECT_EQ(server.OpenFirm()
                  ->Db()
                  .QueryValue("SELECT FLAGMat || FLAGStoka || FLAGPROD || ' ' || RES3 FROM "
                              "DBKart.kartminkols WHERE ID = '100' AND Sklad = '3'")
                  .AsString(),
              "101 0");
    EXPECT_EQ(columns, 7);
    EXPECT_EQ(receiptTag, 303);
    EXPECT_EQ(receiptCaption, "303. Складова разписка");
}

} // namespace gui_warehouse_windows_test
} // namespace app
