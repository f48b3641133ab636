// The asset card and its accessories on both roads: numbering of new assets and accessories,
// what a new asset takes over, the delete of an asset in service refused by the server, and
// the delete of an asset with its accessories and rates.
#include <gtest/gtest.h>

#include <vector>

#include "assets/AssetWrites.h"
#include "assets/TFmKart_DA.h"
#include "assets/TFmKart_DA_prinadl.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"

namespace assets {
namespace asset_card_test {

// Drives the asset card and the accessories window through the UI driver and checks both what they
// show and what they leave in the database. A test seeds its rows by plain SQL and then opens the
// card, which reads them on opening, so a later change in the tables is unknown to a card already
// open. Field texts and the driver's last message tell what the user sees, while fresh queries
// tell what was stored. The session's last card key is shared state: it chooses the asset the card
// opens on and is cleared before each test.
class AssetCard : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // A key left over from an earlier test would make the next card open on another asset.
        common::CurrentSession().LastCardKey.clear();
    }
    ui::Owned<TFmKart_DA> Open() {
        auto card = ui::MakeForm<TFmKart_DA>();
        card->Show();
        return card;
    }
    // The extra text is the date of entry into service; left empty, the column is omitted and
    // stays NULL, which is how the tests seed an asset that is not in service.
    void AddAsset(const std::string& inv, const std::string& extra = "") {
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, AmSmetka, BalSmVar, PStoin" +
             std::string(extra.empty() ? "" : ", Data_PV") + ") VALUES ('" + inv + "', 'Актив " +
             inv + "', '2041', '2413', 'V1', 1500" + (extra.empty() ? "" : ", '" + extra + "'") +
             ")");
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
};

TEST_P(AssetCard, NewAssetsTakeTheFirstFreeNumberAndTheShownAccounts) {
    {
        // With no asset stored the first free number is 1. The addition is given up and the card
        // closed before any rows are added, so the second card reads them afresh.
        auto card = Open();
        driver_.Click(card->btnNew);
        EXPECT_EQ(card->Num.Text(), "1");
        card->btnEscClick();
        card->Close();
    }
    // The gap matters: with 1, 2 and 5 taken the first free number is 3, while counting on from
    // the highest would give 6.
    for (const char* inv : {"1", "2", "5"})
        AddAsset(inv);
    // Has to be set before Open, so that the card shows asset 2 and the new asset copies its name
    // and accounts.
    common::CurrentSession().LastCardKey = "2";
    auto card = Open();
    EXPECT_EQ(card->Num.Text(), "2");
    EXPECT_FALSE(card->btnPrinadl.Enabled());
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "3");
    EXPECT_TRUE(card->btnPrinadl.Enabled());
    EXPECT_EQ(card->BalSmetka.Code.Text(), "2041");
    EXPECT_EQ(card->AmSmetka.Code.Text(), "2413");
    EXPECT_EQ(card->BalSmVar.Code.Text(), "V1");
    EXPECT_EQ(card->Ime.Text(), "Актив 2");
    // The price is not taken over: asset 2 was seeded with 1500, yet the new asset starts at 0.
    EXPECT_EQ(card->PStoin.Text(), "0");
    EXPECT_EQ(card->Data_PV.Text(), "");
    driver_.SetText(card->Ime, "Нов актив");
    driver_.Click(card->btnOK);
    EXPECT_EQ(card->PostResult, 0);
    // The price is joined as text inside the query, so the stored floating number reads 0.0 and
    // not the 0 shown in the field.
    EXPECT_EQ(Value("SELECT Ime || '/' || Bal_smetka || '/' || AmSmetka || '/' || PStoin "
                    "FROM DBKart.DA_Main WHERE INV_N = '3'")
                  .AsString(),
              "Нов актив/2041/2413/0.0");
    // An empty date field must be stored as NULL, not as an empty text.
    EXPECT_TRUE(Value("SELECT Data_PV FROM DBKart.DA_Main WHERE INV_N = '3'").IsNull());
}

TEST_P(AssetCard, AnAssetInServiceStaysAndOneWithoutGoesWithItsAccessories) {
    AddAsset("4", "2024-02-01");
    // With the price at 0, only the date is left to mark asset 4 as in service, so the refusal
    // cannot come from its value.
    Exec("UPDATE DBKart.DA_Main SET PStoin = 0 WHERE INV_N = '4'");
    AddAsset("6");
    // Asset 6 gets two accessories and a row of rates. The accessory of asset 7 must survive the
    // delete and is the single row counted at the end.
    Exec("INSERT INTO DBKart.DA_Prinadlej (INV_ID, Prin_N, Ime) VALUES ('6', '1', 'А'), "
         "('6', '2', 'Б'), ('7', '1', 'В');"
         "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni) VALUES ('6', 2, '50@@50')");
    common::CurrentSession().LastCardKey = "4";
    auto card = Open();
    ASSERT_EQ(card->Num.Text(), "4");
    driver_.Click(card->btnDel);
    EXPECT_EQ(driver_.LastMessage(),
              "Този дълготраен актив е въведен в експлоатация\r\nи не може да бъде изтрит!");
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DA_Main WHERE INV_N = '4'"), 1);

    card->GoToKey("6");
    ASSERT_EQ(card->Num.Text(), "6");
    // The answer is queued before the click, because the question is modal and is answered while
    // the click is still running.
    driver_.OnModal("*", driver_.PressButton("Yes"));
    driver_.Click(card->btnDel);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DA_Main WHERE INV_N = '6'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DA_Prinadlej WHERE INV_ID = '6'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DA_Amortiz WHERE INV_N = '6'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DA_Prinadlej"), 1);
}

TEST_P(AssetCard, TheServerRefusesTheDeleteOfAnAssetInServiceWhateverTheCardShows) {
    AddAsset("4");
    auto card = Open();
    ASSERT_EQ(card->Num.Text(), "4");
    // Put into service after the card read it.
    Exec("UPDATE DBKart.DA_Main SET Data_PV = '2024-02-01' WHERE INV_N = '4'");
    // The card still holds the row without a date, so it goes on to the question; the Yes sends
    // the delete and the server refuses it.
    driver_.OnModal("*", driver_.PressButton("Yes"));
    driver_.Click(card->btnDel);
    EXPECT_EQ(driver_.LastMessage(),
              "Този дълготраен актив е въведен в експлоатация\r\nи не може да бъде изтрит!");
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DA_Main WHERE INV_N = '4'"), 1);
}

TEST_P(AssetCard, RefusedWritesShowTheServersReasonAndStoreNothing) {
    AddAsset("8");
    auto card = Open();
    driver_.Click(card->btnNew);
    // Sixteen characters, one more than the server accepts.
    driver_.SetText(card->Num, "1234567890123456");
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Инвентарният номер е по-дълъг от 15 знака!");
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DA_Main"), 1);
    // Leaves the refused addition, so that the edit below starts from the stored asset 8.
    card->btnEscClick();

    // The movement data are the movement documents': a card read before a transfer cannot
    // put the old unit back.
    Exec("UPDATE DBKart.DA_Main SET Zveno_ID = '2' WHERE INV_N = '8'");
    driver_.Click(card->btnEdit);
    driver_.SetText(card->Ime, "Преименуван");
    driver_.Click(card->btnOK);
    // Only the column's name is looked for, which leaves the wording around it free. The new name
    // sent in the same write must not be stored either.
    EXPECT_NE(driver_.LastMessage().find("Zveno_ID"), std::string::npos);
    EXPECT_EQ(Value("SELECT Ime FROM DBKart.DA_Main WHERE INV_N = '8'").AsString(), "Актив 8");
}

TEST_P(AssetCard, BadCodesAreClearedWithTheirMessages) {
    AddAsset("8");
    auto card = Open();
    driver_.Click(card->btnEdit);
    driver_.Select(card->PageControl1, 1);
    driver_.SetText(card->Zveno_raz.Code, "99");
    // Codes are checked when the focus leaves their field, so this move is what brings the message
    // and clears the code.
    driver_.Focus(card->Ime);
    EXPECT_EQ(driver_.LastMessage(), "Няма такoвa звено!");
    EXPECT_EQ(card->Zveno_raz.Code.Text(), "");
    driver_.SetText(card->BalSmetka.Code, "99999");
    driver_.Focus(card->Ime);
    EXPECT_EQ(card->BalSmetka.Code.Text(), "");
}

TEST_P(AssetCard, AccessoriesAreNumberedWithinTheirAsset) {
    AddAsset("9");
    // Asset 9 has the accessories 2 and 3, so its first free number is 1, although asset 1 has an
    // accessory of that number.
    Exec("INSERT INTO DBKart.DA_Prinadlej (INV_ID, Prin_N, Ime, Opis) VALUES "
         "('9', '2', 'Монитор', 'черен'), ('9', '3', 'Клавиатура', 'бяла'), "
         "('1', '1', 'Друго', '')");
    auto card = ui::MakeForm<TFmKart_DA_prinadl>("9", "Компютър");
    card->Show();
    EXPECT_EQ(card->CDSKart.RecordCount(), 2);
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "1");
    EXPECT_EQ(card->Opis.Text(), "черен"); // from the accessory shown
    driver_.SetText(card->Ime, "Мишка");
    driver_.Click(card->btnOK);
    EXPECT_EQ(card->PostResult, 0);
    EXPECT_EQ(
        Value("SELECT Ime FROM DBKart.DA_Prinadlej WHERE INV_ID = '9' AND Prin_N = '1'").AsString(),
        "Мишка");
    // The new accessory filled the gap, so 1 to 3 are taken and 4 follows.
    EXPECT_EQ(NextAccessoryNumber("9"), "4");
}

// Accessories entered while an asset is added are stored at once; a cancelled asset takes them
// away, so the next asset given its number does not find them. A stored asset keeps its own.
TEST_P(AssetCard, ACancelledNewAssetLeavesNoAccessoriesBehind) {
    AddAsset("9");
    Exec("INSERT INTO DBKart.DA_Prinadlej (INV_ID, Prin_N, Ime) VALUES ('9', '1', 'Монитор')");
    auto card = Open();
    driver_.Click(card->btnNew);
    ASSERT_EQ(card->Num.Text(), "1");
    {
        auto accessories = ui::MakeForm<TFmKart_DA_prinadl>("1", "Нов");
        accessories->Show();
        driver_.Click(accessories->btnNew);
        driver_.SetText(accessories->Ime, "Мишка");
        driver_.Click(accessories->btnOK);
        ASSERT_EQ(accessories->PostResult, 0);
        accessories->Close();
    }
    // Without this row in place the count of 0 after the cancel would prove nothing.
    ASSERT_EQ(Count("SELECT count(*) FROM DBKart.DA_Prinadlej WHERE INV_ID = '1'"), 1);
    driver_.Click(card->btnEsc);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DA_Prinadlej WHERE INV_ID = '1'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DA_Prinadlej WHERE INV_ID = '9'"), 1);
    std::string msg;
    // Asset 9 is stored, so the call succeeds without removing anything: the function itself tells
    // stored assets from unstored ones.
    EXPECT_TRUE(DropAccessoriesOfUnstoredAsset("9", msg)) << msg;
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DA_Prinadlej WHERE INV_ID = '9'"), 1);
}

TEST_P(AssetCard, TheFirmFilterShowsTheFirmsAssetsAndGivesNewOnesTheFirm) {
    // One setting switches the filter on, the other names the firm and starts out empty.
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, FirmaID) VALUES ('1', 'А', 1), ('2', 'Б', 2), "
         "('3', 'В', 2);"
         "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 802, 881, 100, 'True'), (4, 802, 880, 809, '')");
    {
        // On, but without a firm: every asset.
        auto card = Open();
        EXPECT_EQ(card->CDSKart.RecordCount(), 3);
        card->Close();
    }
    Exec("UPDATE DBSys.ASYS SET Nastr = '2' WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 880 "
         "AND VidNastr = 809");
    auto card = Open();
    EXPECT_EQ(card->CDSKart.RecordCount(), 2);
    EXPECT_EQ(card->Num.Text(), "2");
    driver_.Click(card->btnNew);
    // The free number is sought among all assets, not just those shown: 1 is hidden by the filter
    // but still taken, so the new asset gets 4.
    EXPECT_EQ(card->Num.Text(), "4");
    EXPECT_EQ(card->FirmaID.Text(), "2");
}

// The classification's pick lists offer the rows under the levels chosen above them (the
// restriction bound, not written into the SQL); the chosen code goes into the field.
TEST_P(AssetCard, ClassificationPickListsOfferTheRowsUnderTheChosenLevels) {
    Exec("INSERT INTO DBKart.DA_Gr (Id, Text_Text) VALUES ('1', 'Сгради'), ('2', 'Машини');"
         "INSERT INTO DBKart.DA_GrGr (Id, Id1, Text_Text) VALUES ('1', '1', 'Жилищни'), "
         "('1', '2', 'Офиси'), ('2', '1', 'Стругове');"
         "INSERT INTO DBKart.DA_GrGrGr (Id, Id1, Id2, Text_Text) VALUES ('1', '2', '7', 'Бизнес'),"
         " ('1', '1', '8', 'Блок'), ('2', '2', '9', 'Друго')");
    auto card = Open();
    driver_.Click(card->btnNew);
    std::vector<int> offered;
    // Notes how many rows the list offers before picking the last, so the counts gather in the
    // order the lists are opened.
    const auto pickLast = [&](ui::Form& f) {
        auto& w = dynamic_cast<common::TFormHelp&>(f);
        offered.push_back(w.CDSHelp.RecordCount());
        w.CDSHelp.Last();
        driver_.Click(w.OkBtn);
    };
    driver_.OnModal("FormHelp", pickLast);
    driver_.DblClick(card->Gr.Code);
    EXPECT_EQ(card->Gr.Code.Text(), "2");
    // The list has put in group 2; group 1 is set by hand because two of the three subgroups lie
    // under it.
    card->Gr.Code.SetText("1");
    driver_.OnModal("FormHelp", pickLast);
    driver_.DblClick(card->GrGr.Code);
    EXPECT_EQ(card->GrGr.Code.Text(), "2");
    driver_.OnModal("FormHelp", pickLast);
    driver_.DblClick(card->GrGrGr.Code);
    EXPECT_EQ(card->GrGrGr.Code.Text(), "7");
    // Both groups, then two of three subgroups under group 1, then the one row under 1 and 2.
    // Unrestricted lists would give 2, 3 and 3.
    EXPECT_EQ(offered, (std::vector<int>{2, 2, 1}));
    card->btnEscClick();
}

PELVA_BOTH_MODES(AssetCard);

} // namespace asset_card_test
} // namespace assets
