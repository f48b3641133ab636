// The data exchange's file conversions opened from their menu rows with the program's features:
// the monthly postings window (1/805/855) with its start row, and the conversion window's stock
// panel in its comparison (3/312/7174) and price list (5/50/559) uses.
#include <gtest/gtest.h>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "exchange/conversion/TExcel2mes_frm.h"
#include "exchange/conversion/TYoskImport_Frm.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"

namespace conversion_menu_test {

// Opens three file-conversion features by their menu numbers and checks the starting state of the
// window each one brings up. The fixture registers the built features, and Window<T>() then finds
// the opened form by its C++ type among the application's components. Two of the features share
// one window class and are told apart by a Tag and by which panels are visible.
class ConversionMenu : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        app::RegisterBuiltFeatures();
    }
    template <class T> T* Window() {
        // Keeps the last match, which matters for TYoskImport_Frm: it is opened twice, and the
        // second lookup must not settle for an earlier instance.
        T* found = nullptr;
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* f = dynamic_cast<T*>(ui::App().Components(i)))
                found = f;
        return found;
    }

    ui::TestDriver driver_;
};

TEST_P(ConversionMenu, TheMonthlyPostingsWindowAndTheStockPanels) {
    app::OpenFeature(1, 805, 855, "855. Импорт на месечни данни");
    auto* sheet = Window<exchange::TExcel2mes_frm>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->StRow.Text(), "2");
    EXPECT_TRUE(sheet->GenBtn.Visible());
    sheet->Close();

    app::OpenFeature(3, 312, 7174, "7174. Импорт на наличности от външен файл");
    auto* compare = Window<exchange::TYoskImport_Frm>();
    ASSERT_NE(compare, nullptr);
    // The Tag on skled marks the use: 100 for the comparison, 200 for the price list below. PrcLst
    // is hidden in the first and visible in the second.
    EXPECT_EQ(compare->skled.Tag(), 100);
    EXPECT_TRUE(compare->NalPan.Visible());
    EXPECT_FALSE(compare->PrcLst.Visible());
    EXPECT_FALSE(compare->YoskBtn.Visible());
    compare->Close();

    app::OpenFeature(5, 50, 559, "559. Експорт на наличности");
    auto* prices = Window<exchange::TYoskImport_Frm>();
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(prices->skled.Tag(), 200);
    EXPECT_TRUE(prices->PrcLst.Visible());
    EXPECT_TRUE(prices->NalGRD.Visible());
    EXPECT_FALSE(prices->GRD.Visible());
    prices->Close();
}

PELVA_BOTH_MODES(ConversionMenu);

} // namespace conversion_menu_test
