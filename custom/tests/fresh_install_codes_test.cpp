// The serial codes of scheme 9 on the firm a new installation seeds, on both roads: the seed
// has no groups, colours or sizes and two demo articles; a group, a subgroup and a kind typed
// into the groups window (4/701/792) give the first serial 001, which the materials card saves.
#include <gtest/gtest.h>

#include <string>

#include "appserver/ServerOptions.h"
#include "catalogs/TFmKart_Mat.h"
#include "catalogs/TFormMatGr.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "custom/codes/ArticleCodeComposer.h"
#include "custom/codes/TVuskelCode_Frm.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"

namespace custom {
namespace fresh_install_codes_test {

class FreshInstallCodes : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        FirmModes::SetUp();
        InstallArticleCodeComposer();
        common::CurrentSession().LastCardKey.clear();
    }
    void TearDown() override {
        catalogs::SetArticleCodeComposer(nullptr);
        FirmModes::TearDown();
    }
    // A new row typed into the grid as the user types it.
    void TypeRow(catalogs::TFormMatGr& form, ui::DBGrid& grid, const std::string& code,
                 const std::string& name) {
        driver_.Focus(grid);
        driver_.PressKey(form, ui::VK_INSERT);
        grid.SetSelectedIndex(0);
        driver_.SetText(grid, code);
        grid.SetSelectedIndex(1);
        driver_.SetText(grid, name);
        driver_.Focus(&grid == &form.GrGrid ? form.GrChGrid : form.GrGrid);
    }
    int Count(const std::string& table) {
        return Value("SELECT COUNT(*) FROM DBKart." + table).AsInteger();
    }
};

TEST_P(FreshInstallCodes, TheFirstSerialOfAGroupTypedInTheGroupsWindow) {
    for (const char* t : {"MatGr", "MatGrCh", "MatGrChCh", "Color", "Size"})
        EXPECT_EQ(Count(t), 0) << t;
    EXPECT_EQ(Count("Mat"), 2);
    {
        ui::Ref<catalogs::TFormMatGr> groups = &ui::CreateForm<catalogs::TFormMatGr>(ui::App());
        groups->SetTag(792);
        groups->SetCaption("Групи материали и стоки");
        groups->Show();
        TypeRow(*groups, groups->GrGrid, "8", "Мебели");
        TypeRow(*groups, groups->GrChGrid, "02", "Маси");
        TypeRow(*groups, groups->GrChChGrid, "03", "Кухненски");
        groups->Close();
        driver_.ProcessMessages();
    }
    // The settings of "Картотечни настройки".
    common::SetNastr(4, 702, 755, 100, "1");
    common::SetNastr(4, 702, 755, 99, "9");
    driver_.OnModal("VuskelCode_Frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TVuskelCode_Frm&>(f);
        g.CodeType.UserSelectPage(0);
        for (auto [edit, text] : {std::pair{&g.Gr, "8"}, {&g.SGR, "02"}, {&g.Vid, "03"}}) {
            driver_.Focus(*edit);
            driver_.SetText(*edit, text);
        }
        driver_.Focus(g.OKBtn);
        EXPECT_EQ(g.UID.Text(), "001");
        driver_.Click(g.OKBtn);
    });
    auto card = ui::MakeForm<catalogs::TFmKart_Mat>();
    card->Show();
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "80203001");
    driver_.Click(card->btnOK);
    EXPECT_EQ(Value("SELECT Gr || '/' || GrCh || '/' || GrChCh || '/' || Text_Text FROM "
                    "DBKart.Mat WHERE Id = '80203001'")
                  .AsString(),
              "8/02/03/Мебели Маси Кухненски");
    EXPECT_EQ(Count("Mat"), 3);
}

PELVA_BOTH_MODES(FreshInstallCodes);

} // namespace fresh_install_codes_test
} // namespace custom
