// The server's write of the production settings: only the window's kinds, bounded values and
// account rows, each account once; a refusal leaves the settings and both tables as they were.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/ProductionOperations.h"
#include "testing/TestServer.h"

namespace production {
namespace production_settings_write_test {

TEST(ProductionSettingsWrite, ARefusedSaveWritesNothing) {
    testkit::TestServer server("production-settings-write");
    auto db = server.OpenFirm();
    ProductionSettingsSave first;
    first.Settings = {{11, "_30"}, {1, "True"}};
    first.Main = {{"611", "Основно", ""}};
    first.WithAux = true;
    first.Aux = {{"612", "Ремонт", "611"}};
    WriteProductionSettings(*db, first);

    auto state = [&db] {
        return db->Db()
            .QueryValue("SELECT (SELECT group_concat(VidNastr || '=' || Nastr) FROM "
                        "DBSys.ASYS WHERE VidRab = 6 AND SubRab = 30 AND Nomer = 311) || "
                        "'|' || (SELECT group_concat(Smetka) FROM DBProd.SmOsnPro) || "
                        "'|' || (SELECT group_concat(Smetka || '>' || ZakrivaSe) FROM "
                        "DBProd.SmSpomPro)")
            .AsString();
    };
    const std::string before = state();
    EXPECT_EQ(before, "1=True,11=_30|611|612>611");

    struct Case {
        const char* What;
        ProductionSettingsSave Save;
        std::string Refusal;
    };
    ProductionSettingsSave base;
    base.Settings = {{11, "611"}};
    base.Main = {{"611", "", ""}, {"613", "", ""}};
    base.WithAux = true;
    base.Aux = {{"612", "", "611"}};
    std::vector<Case> cases;
    cases.push_back({"kind", base, "Непозната настройка 6/30/311/700"});
    cases.back().Save.Settings.push_back({700, "1"});
    cases.push_back({"long", base, "Настройката е по-дълга от 250 знака"});
    cases.back().Save.Settings.push_back({15, std::string(251, '6')});
    cases.push_back({"main twice", base, "Има повтарящи се редове"});
    cases.back().Save.Main.push_back({"611", "", ""});
    cases.push_back({"aux twice", base, "Има повтарящи се редове"});
    cases.back().Save.Aux.push_back({"612", "", "613"});
    cases.push_back({"empty account", base, "Липсва сметка"});
    cases.back().Save.Aux.push_back({"", "", "613"});
    for (const Case& c : cases) {
        try {
            WriteProductionSettings(*db, c.Save);
            ADD_FAILURE() << c.What << ": written";
        } catch (const core::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.Refusal) << c.What;
        }
        EXPECT_EQ(state(), before) << c.What;
    }

    // Without the auxiliary rows SmSpomPro stays as it was.
    base.WithAux = false;
    base.Aux.clear();
    WriteProductionSettings(*db, base);
    EXPECT_EQ(state(), "1=True,11=611|611,613|612>611");
}

} // namespace production_settings_write_test
} // namespace production
