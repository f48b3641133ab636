// The warehouses' card file on a fresh installation, on both roads: 4/702/756 from its menu row
// takes a new warehouse with the next free code, kept by the seeded MOL, whose name the card
// fills; opened again, the warehouse shows that name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "catalogs/TFmKart_Skld.h"
#include "platform/ui/Application.h"

namespace app {
namespace first_day_warehouse_card_test {

class FirstDayWarehouseCard : public DemoFirmDay {
protected:
    // The card file opened from its menu row and handed to `visit`, then left.
    void OnCard(const std::function<void(catalogs::TFmKart_Skld&)>& visit) {
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart_Skld&>(f);
            visit(card);
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 702, 756, "Картотека - Складове");
    }
};

TEST_P(FirstDayWarehouseCard, ANewWarehouseKeptByTheSeededMol) {
    std::string code, caption, mol;
    OnCard([&](catalogs::TFmKart_Skld& card) {
        caption = card.Caption();
        driver_.Click(card.btnNew);
        code = card.Num.Text();
        driver_.SetText(card.DBEdit2, "Склад Пловдив");
        driver_.SetText(card.IdMol, "1");
        driver_.Click(card.btnOK);
        EXPECT_EQ(card.PostResult, 0) << Shown();
        EXPECT_EQ(card.KartState, 0) << Shown();
    });
    EXPECT_EQ(caption, "Картотека - Складове");
    ASSERT_FALSE(code.empty());
    OnCard([&](catalogs::TFmKart_Skld& card) {
        card.GoToKey(code);
        EXPECT_EQ(card.DBEdit2.Text(), "Склад Пловдив");
        mol = card.molname.Text();
    });
    EXPECT_EQ(mol, "Демо МОЛ");
    EXPECT_TRUE(driver_.Messages().empty()) << Shown();
}

PELVA_BOTH_MODES(FirstDayWarehouseCard);

} // namespace first_day_warehouse_card_test
} // namespace app
