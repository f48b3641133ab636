// The small code lists of the menu that labels, documents, payment orders and advance reports
// name: each card opens from its menu row for a user who holds only the rights of these rows,
// stores a new row and shows it again when opened anew, on both roads. The rows whose window
// is not built say so by the feature's name.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "catalogs/TFmKart.h"
#include "catalogs/TFormPrice.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/TestServer.h"

namespace app {
namespace card_targets_test {

struct Card {
    int Menu1, Menu2, Feature;
    const char* Class;
    const char* Control; // an edit, a check box (checked on the new row), or the price grid
    const char* Value;
    const char* Stored; // the field's value of the row with the code
};

const Card kCards[] = {
    {4, 701, 782, "TBarCodeLang_Frm", "edName", "Румънски",
     "SELECT Text_Text FROM DBKart.BarCode_Lang WHERE ID = ?"},
    {4, 702, 760, "TKartContent_Frm", "edTreatCH", "AbC",
     "SELECT TreatCH FROM DBKart.Content WHERE Id = ?"},
    {4, 702, 761, "TKart_MadeIn_Frm", "edNameEng", "Romania",
     "SELECT TextEng_Text FROM DBKart.Kart_MadeIn WHERE Id = ?"},
    {4, 702, 787, "TBankCodes_FRM", "edName", "Българска народна банка",
     "SELECT Text_Text FROM DBKart.BGBanks WHERE ID = ?"},
    {4, 702, 801, "TKartPriceUSL_Frm", "PriceGrid", "12.5",
     "SELECT Price FROM DBKart.Prices_USL WHERE IdUsl = 'U97' AND Id = ?"},
    {4, 801, 805, "TKart_Papki_Frm", "edName", "Покупки 2026",
     "SELECT Name FROM DBKart.Papki WHERE Id = ?"},
    {4, 801, 810, "TKartVidDoc_Frm", "edFolder", "1",
     "SELECT MD_folder FROM DBKart.MD WHERE MD_id = ?"},
    {4, 801, 873, "TKart_DDSRejim_Frm", "edNameGB", "Reverse charge",
     "SELECT Text_TextGB FROM DBKart.DDSRejim WHERE Id = ?"},
    {4, 801, 876, "TKartSvText_Frm", "edName", "Стоката остава собственост на продавача",
     "SELECT Text_Text FROM DBKart.SvobodenText WHERE Id = ?"},
    {6, 67, 699, "TAvansovOtchNapr_Frm", "cbEkran", "1",
     "SELECT Ekran FROM DBKart.KodAVOtchet WHERE Id = ?"},
};

constexpr const char* kCode = "97";

class CardTargets : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        for (const Card& c : kCards)
            server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, " + std::to_string(c.Menu1) +
                            ", " + std::to_string(c.Menu2) + ", " + std::to_string(c.Feature) +
                            ");");
        server.FirmExec("INSERT INTO DBKart.Prices (Id, Text_Text) VALUES ('97', 'Абонамент');"
                        "INSERT INTO DBKart.Usl (Id, Text_Text) VALUES ('U97', 'Поддръжка');");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltFeatures();
    }

    template <class T> static T& Control(ui::Form& f, const char* name) {
        T* c = f.FindControlAs<T>(name);
        if (c == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        return *c;
    }
    std::string Stored(const Card& c) {
        const auto v = Value(c.Stored, {data::Value(std::string(kCode))});
        return v.IsNull() ? "(null)" : v.AsString();
    }
    // Opens the row's dialog and hands it to act; the dialog is closed after it.
    std::string OpenCard(const Card& c, const std::function<void(ui::Form&)>& act) {
        std::string shown;
        driver_.OnModal("*", [&](ui::Form& f) {
            shown = f.ClassName();
            act(f);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(c.Menu1, c.Menu2, c.Feature, std::to_string(c.Feature) + ". x");
        return shown;
    }
    void NewCardRow(const Card& c, catalogs::TFmKart& card) {
        driver_.Click(card.btnNew);
        driver_.SetText(card.Num, kCode);
        if (auto* box = card.FindControlAs<ui::CheckBox>(c.Control))
            driver_.Click(*box);
        else
            driver_.SetText(Control<ui::Edit>(card, c.Control), c.Value);
        driver_.Click(card.btnOK);
        EXPECT_EQ(card.PostResult, 0);
        EXPECT_FALSE(card.Fl);
        driver_.Click(card.btnExit);
    }
    void ShowsCardRow(const Card& c, catalogs::TFmKart& card) {
        EXPECT_EQ(card.Num.Text(), kCode);
        if (auto* box = card.FindControlAs<ui::CheckBox>(c.Control))
            EXPECT_TRUE(box->Checked());
        else
            EXPECT_EQ(Control<ui::Edit>(card, c.Control).Text(), c.Value);
        driver_.Click(card.btnExit);
    }
    // The service's price of the kind: the kind chosen, a new grid row typed and posted.
    void NewPriceRow(const Card& c, catalogs::TFormPrice& form) {
        driver_.SetText(form.edPrice, kCode);
        driver_.Focus(form.PriceGrid);
        EXPECT_EQ(form.PriceL.Caption(), "Абонамент");
        driver_.PressKey(form, ui::VK_INSERT);
        form.PriceGrid.SetSelectedIndex(0);
        driver_.SetText(form.PriceGrid, "U97");
        form.PriceGrid.SetSelectedIndex(1);
        driver_.SetText(form.PriceGrid, c.Value);
        driver_.Focus(form.edPrice);
    }
    void ShowsPriceRow(const Card& c, catalogs::TFormPrice& form) {
        driver_.SetText(form.edPrice, kCode);
        driver_.Focus(form.PriceGrid);
        ASSERT_EQ(form.PriceGrid.RowCount(), 1);
        EXPECT_EQ(form.PriceGrid.CellText(0, 0), "U97");
        EXPECT_EQ(form.PriceGrid.CellText(0, 1), c.Value);
        EXPECT_EQ(form.MatL.Caption(), "Поддръжка");
    }
};

TEST_P(CardTargets, EachCardStoresANewRowAndShowsItAgain) {
    for (const Card& c : kCards) {
        SCOPED_TRACE(c.Class);
        const features::FeatureRow* row =
            features::FeatureTable::Builtin().Find(c.Menu1, c.Menu2, c.Feature);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Target, c.Class);
        ASSERT_TRUE(features::FeatureTargetBuilt(*row));
        ASSERT_EQ(Stored(c), "(null)");
        const std::string shown = OpenCard(c, [&](ui::Form& f) {
            if (auto* card = dynamic_cast<catalogs::TFmKart*>(&f))
                NewCardRow(c, *card);
            else
                NewPriceRow(c, dynamic_cast<catalogs::TFormPrice&>(f));
        });
        EXPECT_EQ(shown, c.Class);
        EXPECT_EQ(Stored(c), c.Value);
        OpenCard(c, [&](ui::Form& f) {
            if (auto* card = dynamic_cast<catalogs::TFmKart*>(&f))
                ShowsCardRow(c, *card);
            else
                ShowsPriceRow(c, dynamic_cast<catalogs::TFormPrice&>(f));
        });
    }
    EXPECT_EQ(driver_.Messages().size(), 0u) << driver_.LastMessage();
}

PELVA_BOTH_MODES(CardTargets);

} // namespace card_targets_test
} // namespace app
