// The card files of the vehicle register on both roads: a vehicle's norms shown by its load
// kind, the asset that gives its purchase date and price, its service overview; the kinds' bits;
// the group's intervals saved whole or refused whole; the models numbered within their make;
// the deletes of what a vehicle uses refused.
#include <gtest/gtest.h>

#include <string>

#include "assets/posting/VehicleOperations.h"
#include "assets/vehicles/VehicleCards.h"
#include "common/ClientSession.h"
#include "testing/FirmModes.h"

namespace assets {
namespace vehicle_cards_test {

// Opens the register's cards over one small set of linked records and checks what they show, store
// and refuse. Vehicle CA1234AB ties the set together: it uses make 1, model 7 and group 2, and has
// one service record. Open shows a card on its first record; the cases then work its buttons and
// read the tables back through Text, since what is typed reaches them with btnOK.
class VehicleCards : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The session is shared state; a key left there by an earlier case could decide which
        // record a card opens on, and several cases count on the first one.
        common::CurrentSession().LastCardKey.clear();
        Exec("INSERT INTO DBKart.TR_KART_PODRAJKA (ID, Name, Vid) VALUES (5, 'Смяна на масло', 2), "
             "(6, 'Годишен преглед', 1);"
             "INSERT INTO DBKart.TR_KART_GRPODRAJKA (ID, Name) VALUES ('2', 'Леки');"
             "INSERT INTO DBKart.TR_KART_MARKA (ID, Text_Text) VALUES ('1', 'Шкода'), "
             "('2', 'Ивеко');"
             "INSERT INTO DBKart.TR_KART_MODEL (ID_Marka, ID, Text_Text) VALUES ('1', 7, "
             "'Октавия');"
             "INSERT INTO DBKart.DA_Main (INV_N, Ime, Data_PV, PStoin) VALUES "
             "('A1', 'Лек автомобил', '2023-02-01', 32000);"
             "INSERT INTO DBKart.TR_KART_MPS (ID, Marka, Model, Id_Gr, KM1, Kilometraj, Tovaren, "
             "Rem) VALUES ('CA1234AB', '1', 7, '2', 0, 100500, 0, 1);"
             "INSERT INTO DBKart.TR_SERVIZ (ID_MPS, ID_PODR, DATA, KM, NEXT_DATA, NEXT_KM, N_Prot, "
             "ArhNo1, ArhNo2) VALUES ('CA1234AB', 5, '2024-05-20', 87400, NULL, 100000, '1', 1, "
             "1)");
    }
    template <class T> ui::Owned<T> Open() {
        auto card = ui::MakeForm<T>();
        card->Show();
        return card;
    }
    // NULL gets a text of its own, so a missing value or an empty group_concat is not taken for an
    // empty string.
    std::string Text(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "NULL" : v.AsString();
    }
    std::string Intervals() {
        return Text("SELECT group_concat(ID_PODR || ':' || KM || ':' || MESECI) FROM (SELECT * "
                    "FROM DBKart.TR_KART_PODR_KOL WHERE ID_GR = '2' ORDER BY ID_PODR)");
    }
    // Fills the card's rows in memory, not the table; the card has to be in editing first, and
    // btnOK is what saves them.
    void AddInterval(TFmKart_GrPodrajka& card, const std::string& kind, int km, int months) {
        card.MemIntervals.Append();
        card.MemIntervals.FieldByName("Id_PodGr").SetAsString(kind);
        card.MemIntervals.FieldByName("KM").SetAsInteger(km);
        card.MemIntervals.FieldByName("Meseci").SetAsInteger(months);
        card.MemIntervals.Post();
    }
};

TEST_P(VehicleCards, VehicleCardShowsItsMileageNormsAndServiceOverview) {
    auto card = Open<TFmKart_MPS>();
    EXPECT_EQ(card->Num.Text(), "CA1234AB");
    EXPECT_EQ(card->lbMarkaName.Caption(), "Шкода");
    EXPECT_EQ(card->lbModelName.Caption(), "Октавия");
    // Looks at the start of the caption only, as the date that ends it is not fixed by the case.
    EXPECT_EQ(card->lbKilometraj.Caption().rfind("Текущ километраж: 100500 km.  Към дата: ", 0), 0u)
        << card->lbKilometraj.Caption();
    // Not a goods vehicle: no trailer, no empty or trailer norms, even with Rem 1.
    EXPECT_FALSE(card->cbRem.Visible());
    EXPECT_FALSE(card->edLGRN_Pr.Visible());
    EXPECT_FALSE(card->edLGRN_Rem.Visible());
    EXPECT_EQ(card->lbNormFull.Caption(), "");
    // The overview: the oil change due again at 100,000 km, reached.
    ASSERT_EQ(card->MemOverview.RecordCount(), 1);
    EXPECT_EQ(card->DBAdvGrid1.FieldTextAt(0, "Next_Km"), "100000");
    // The vehicle stands at 100500 km, 500 past the 100000 at which the service is due, so this
    // cell is marked. The service record has no next date, and the cell beside it keeps another
    // colour.
    EXPECT_EQ(card->DBAdvGrid1.CellStyle(0, 5).FontColor, ui::Color{0x0000FF});
    EXPECT_NE(card->DBAdvGrid1.CellStyle(0, 4).FontColor, ui::Color{0x0000FF});

    driver_.Click(card->btnEdit);
    // Ticking the box makes it a goods vehicle. The trailer's norm appears at once because Rem is
    // already 1 in the record.
    driver_.Click(card->DBCheckBox2);
    EXPECT_TRUE(card->cbRem.Visible());
    EXPECT_TRUE(card->edLGRN_Rem.Visible());
    EXPECT_EQ(card->lbNormFull.Caption(), "Пълен");
    // The asset gives the purchase date and price; an unknown one clears them.
    driver_.Focus(card->DBEdit12);
    driver_.SetText(card->DBEdit12, "A1");
    // Leaving the asset's number is what fetches its date and price, so the focus moves on before
    // they are checked.
    driver_.Focus(card->edKM1);
    EXPECT_EQ(card->edDataPok.Text(), "01.02.2023");
    EXPECT_EQ(card->edCenaPok.Text(), "32000");
    driver_.Focus(card->DBEdit12);
    driver_.SetText(card->DBEdit12, "ZZ");
    driver_.Focus(card->edKM1);
    EXPECT_EQ(card->edDataPok.Text(), "");
    EXPECT_EQ(card->edCenaPok.Text(), "0");
    // The known asset is entered again, so the save below stores its date and price and not the
    // cleared ones.
    driver_.SetText(card->DBEdit12, "A1");
    driver_.Focus(card->edKM1);
    driver_.Click(card->btnOK);
    EXPECT_EQ(Text("SELECT Tovaren || ' ' || ID_DA || ' ' || Data_Pok || ' ' || Cena_Pok FROM "
                   "DBKart.TR_KART_MPS"),
              "1 A1 2023-02-01 32000.0");
}

TEST_P(VehicleCards, ServiceKindBitsFollowTheTwoBoxes) {
    auto card = Open<TFmKart_VidPodrajka>();
    EXPECT_FALSE(card->cbTime.Checked());
    EXPECT_TRUE(card->cbKm.Checked());
    driver_.Click(card->btnEdit);
    driver_.Click(card->cbTime);
    driver_.Click(card->btnOK);
    // Kind 5 starts with Vid 2, the kilometre box alone. Ticking the time box adds bit 1, and 2 +
    // 1 = 3.
    EXPECT_EQ(Text("SELECT Vid FROM DBKart.TR_KART_PODRAJKA WHERE ID = 5"), "3");
}

TEST_P(VehicleCards, GroupIntervalsAreSavedWholeOrRefusedWhole) {
    auto card = Open<TFmKart_GrPodrajka>();
    driver_.Click(card->btnEdit);
    AddInterval(*card, "5", 15000, 0);
    AddInterval(*card, "6", 0, 12);
    driver_.Click(card->btnOK);
    EXPECT_EQ(Intervals(), "5:15000:0,6:0:12");
    EXPECT_EQ(card->MemIntervals.RecordCount(), 2);
    // AddInterval sets no name, so the one found here was filled in by the card from the kind's
    // code.
    EXPECT_EQ(card->MemIntervals.FieldByName("Name").AsString(), "Смяна на масло");

    driver_.Click(card->btnEdit);
    // Only kinds 5 and 6 exist, so 99 makes the save fail. The two intervals stored before must
    // still be there, neither lost nor joined by a third.
    AddInterval(*card, "99", 0, 3);
    driver_.Click(card->btnOK);
    EXPECT_NE(driver_.LastMessage().find("Непознат вид обслужване 99"), std::string::npos)
        << driver_.LastMessage();
    EXPECT_EQ(Intervals(), "5:15000:0,6:0:12");
}

TEST_P(VehicleCards, ANewModelIsTheMakesHighestPlusOne) {
    auto card = Open<TFmKart_ModelMPS>();
    driver_.Focus(card->Num0);
    driver_.SetText(card->Num0, "1");
    driver_.Focus(card->Num);
    driver_.Click(card->btnNew);
    // Make 1 has model 7, hence 8. Make 2 has no models, so its numbering starts at 1 below.
    EXPECT_EQ(card->Num.Text(), "8");
    // The unsaved model is given up before the make changes.
    driver_.Click(card->btnEsc);
    driver_.SetText(card->Num0, "2");
    driver_.Focus(card->Num);
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "1");
}

TEST_P(VehicleCards, AMakeAVehicleUsesIsNotDeleted) {
    auto card = Open<TFmKart_MarkaMPS>();
    // The delete works on the record shown, so this makes sure it is the make that CA1234AB uses.
    EXPECT_EQ(card->Num.Text(), "1");
    driver_.OnModal("*", driver_.PressButton("Yes"));
    driver_.Click(card->btnDel);
    EXPECT_NE(driver_.LastMessage().find(kRecordInUse), std::string::npos) << driver_.LastMessage();
    // Both makes are still there, although the question was answered "Yes".
    EXPECT_EQ(Text("SELECT count(*) FROM DBKart.TR_KART_MARKA"), "2");
}

PELVA_BOTH_MODES(VehicleCards);

} // namespace vehicle_cards_test
} // namespace assets
