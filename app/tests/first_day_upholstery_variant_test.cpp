// The upholstery variant on a fresh installation, on both roads: "Настройка Вускел" ticked on the
// special production page of the system settings (4/802/881), a colour entered in 4/702/758 and a
// fabric (group 8) in 4/702/755, then an order 610 of the seed's customer 1 for article 1 whose
// line opens "Избор на дамаски " with F11 in the article field; the variant saved there is one 333,
// numbered by the order's day, and the order keeps it on its line. The fabric bought into
// warehouse 800 (1/704/725, the warehouses entered in 4/702/756) is then reserved for the order
// by 1/300/350 through the variant's needs. The firm is what the first start seeds; every row the
// path needs is entered through its window.
#include <gtest/gtest.h>

#include <string>

#include "app/FeatureDispatch.h"
#include "app/tests/PurchaseEntry.h"
#include "app/tests/UpholsteryOrders.h"
#include "app/tests/WarehouseEntry.h"
#include "platform/core/DateTime.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_upholstery_variant_test {

using FirstDayUpholsteryVariant = UpholsteryOrders;

TEST_P(FirstDayUpholsteryVariant, F11OnTheOrderLineSavesTheVariantAndTheLineKeepsIt) {
    // A day of the open year whose month and day are past 9, as the variant's number writes them.
    driver_.Clock().Set(core::EncodeDateTime(2019, 11, 15, 12, 0, 0, 0));
    today_ = "15.11.2019";
    TurnVariantsOn();
    ASSERT_EQ(Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 390 AND Nomer = "
                    "3912 AND VidNastr = 122")
                  .AsString(),
              "True")
        << Shown();
    const std::string colour = NewCard(758, "Картотека - Цветове", "Син");
    const std::string fabric = NewCard(755, "Картотека материали и стоки", "Дамаска синя", "8");
    ASSERT_FALSE(colour.empty()) << Shown();
    ASSERT_FALSE(fabric.empty()) << Shown();

    const Variant v = EnterVariantOrder("21", "1", colour, fabric, 2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(v.product, "1");
    EXPECT_EQ(v.caption, "Избор на дамаски ");
    EXPECT_EQ(v.fabrics, std::vector<std::string>{fabric});
    // The variant is numbered by the order's day: its year's last digit, its month and day as
    // one character each (10 and on as "A", "B", ...), then the first counter of the day.
    const std::string variant = "9BF001";
    EXPECT_EQ(Value("SELECT Data FROM DBSys.F_Zaiavki WHERE NDoc = '21'").AsString().substr(0, 10),
              "2019-11-15");
    EXPECT_EQ(Value("SELECT group_concat(ReceptaID) FROM DBProd.Recepti WHERE IzdelieID = '1' "
                    "AND LENGTH(ReceptaID) = 6")
                  .AsString(),
              variant);
    EXPECT_EQ(Value("SELECT NeedId || ' ' || Need_KolBrutto FROM DBProd.RECNEEDS WHERE "
                    "IzdelieID = '1' AND ReceptaID = ?",
                    {variant})
                  .AsString(),
              fabric + " 2.0");
    EXPECT_EQ(Value("SELECT (SELECT count(*) FROM DBSysA.Sys_Vd_A WHERE Ned = 333) + (SELECT "
                    "count(*) FROM DBSysD.Sys_Vd_D WHERE Ned = 333)")
                  .AsLargeInt(),
              1);
    // The order keeps the variant on its line.
    EXPECT_EQ(Value("SELECT Perfo FROM DBSys.ZaiaveniKol WHERE NDoc = '21'").AsString(), variant)
        << Shown();
}

TEST_P(FirstDayUpholsteryVariant, TheVariantsFabricBoughtIsReservedForTheOrder) {
    TurnVariantsOn();
    const std::string colour = NewCard(758, "Картотека - Цветове", "Син");
    const std::string fabric =
        NewCard(755, "Картотека материали и стоки", "Дамаска синя", "8", "302");
    ASSERT_FALSE(fabric.empty()) << Shown();
    // The fabrics' store and the reserved fabrics' store of the reservation.
    EnterWarehouse(driver_, "800", "Дамаски");
    EnterWarehouse(driver_, "850", "Резервирани дамаски");
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    EnterPurchase(driver_, yesterday, "1", "0000000100", fabric, "10", "200", "40", true, "800");
    ASSERT_FALSE(HasFatalFailure());
    const std::string stock = "302/800/" + fabric;
    ASSERT_DOUBLE_EQ(Stock(stock), 10) << Shown();
    const Variant v = EnterVariantOrder("22", "3", colour, fabric, 2);
    ASSERT_FALSE(HasFatalFailure());
    const std::string variant =
        Value("SELECT Perfo FROM DBSys.ZaiaveniKol WHERE NDoc = '22'").AsString();
    ASSERT_EQ(variant.size(), 6u) << Shown();

    auto* f = OpenTodaysReservations();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->MemTB->RecordCount(), 1) << Shown();
    EXPECT_EQ(f->MemTB->FieldByName("Perfo").AsString(), variant);
    // The needs of the whole line: 2 of the fabric a piece against the 10 bought.
    EXPECT_EQ(f->RecNum.Caption(), variant);
    ASSERT_EQ(f->MT_Damas.RecordCount(), 1) << Shown();
    EXPECT_EQ(f->MT_Damas.FieldByName("NEEDID").AsString(), fabric);
    EXPECT_DOUBLE_EQ(f->MT_Damas.FieldByName("obKol").AsFloat(), 6);
    EXPECT_DOUBLE_EQ(f->MT_Damas.FieldByName("Nalkol").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(f->MT_Damas.FieldByName("difkol").AsFloat(), 4);
    ASSERT_TRUE(ConfirmAndSave(*f, "3")) << Shown();
    EXPECT_EQ(Value("SELECT ZNum || '/' || MatId || '/' || RecID || '/' || ZKol FROM "
                    "DBProd.PROD_RESERVE")
                  .AsString(),
              "22/1/" + variant + "/3.0");
    // The reserved fabric moved from the fabrics' store.
    EXPECT_DOUBLE_EQ(Stock(stock), 4);
    EXPECT_DOUBLE_EQ(Stock("302/850/" + fabric), 6);
    f->Close();
}

PELVA_BOTH_MODES(FirstDayUpholsteryVariant);

} // namespace first_day_upholstery_variant_test
} // namespace app
