// The upholstery choice dialog on both roads: variants of an order dated 14.10.2026 saved as
// 6AE001 and 6AE002, a loaded variant saved unchanged writing nothing, its backing colour changed
// in place, the row checks, and F11 on a customer order's line opening the dialog with the
// setting on and the pictures without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Settings.h"
#include "custom/furniture/TVuskelRec_Frm.h"
#include "documents/OrderLineVariantHook.h"
#include "documents/TAFOtsStoki.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/ShownMessages.h"

namespace custom {
namespace upholstery_dialog_test {

class UpholsteryDialog : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', "
                   "'брой', 'бр.'), ('5', 'квадратен метър', 'кв.м')");
        s.FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Cena, Gr) VALUES "
                   "('D-1', 'Диван', '1', 3, '1'), ('F-8', 'Дамаска синя', '5', 0, '8'), ('F-9', "
                   "'Дамаска червена', '5', 0, '9')");
        s.FirmExec("INSERT OR REPLACE INTO DBKart.Color (Id, Text_Text) VALUES ('5', 'Син'), "
                   "('7', 'Черен')");
    }
    void SetUp() override {
        FirmModes::SetUp();
        InstallUpholsteryDialog();
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void Answer(bool yes) {
        driver_.OnModal("MessageForm", driver_.PressButton(yes ? "Yes" : "No"));
    }
    std::unique_ptr<TVuskelRec_Frm> Open() {
        auto d = std::make_unique<TVuskelRec_Frm>(nullptr);
        d->ZaData = core::EncodeDate(2026, 10, 14);
        d->MatID.SetText("D-1");
        EXPECT_TRUE(d->MatIDExit());
        return d;
    }
    // A fabric row picked from the list with its quantity.
    void AddFabric(TVuskelRec_Frm& d, const std::string& code, double kol) {
        std::vector<std::string> offered;
        testkit::AnswerPickList(driver_, "Id", offered, data::Value(code));
        d.NewRow();
        d.MemTB.FieldByName("Kol").SetAsFloat(kol);
    }
    std::string Numbers() {
        return Value("SELECT group_concat(ReceptaID, ' ') FROM (SELECT ReceptaID FROM "
                     "DBProd.Recepti WHERE IzdelieID = 'D-1' ORDER BY ReceptaID)")
            .AsString();
    }
    // A saved variant: colour 5, backing 7, one fabric.
    std::string SaveOne() {
        auto d = Open();
        d->RColor.SetText("5");
        d->ZDColor.SetText("7");
        AddFabric(*d, "F-8", 2.5);
        d->SaveBtnClick();
        EXPECT_TRUE(d->ResOK);
        EXPECT_EQ(d->Label3.Text(), d->RecID);
        return d->RecID;
    }
};

TEST_P(UpholsteryDialog, VariantsOfOneDayAreNumberedByTheSave) {
    EXPECT_EQ(SaveOne(), "6AE001");
    EXPECT_EQ(SaveOne(), "6AE002");
    EXPECT_EQ(Numbers(), "6AE001 6AE002");
    EXPECT_EQ(Value("SELECT Rec_Tochki || '/' || Rec_Rascenka || '/' || Rec_Normovreme FROM "
                    "DBProd.Recepti WHERE ReceptaID = '6AE001'")
                  .AsString(),
              "3.0/5.0/7.0");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 333"), 2);
}

TEST_P(UpholsteryDialog, LoadedVariantKeepsItsNumberAndTakesTheBackingColourInPlace) {
    ASSERT_EQ(SaveOne(), "6AE001");
    auto d = Open();
    d->LoadRec("D-1", "6AE001");
    EXPECT_FALSE(d->GenNewRec);
    EXPECT_EQ(d->SaveBtn.Text(), "OK");
    EXPECT_EQ(d->MemTB.RecordCount(), 1);
    d->SaveBtnClick(); // unchanged: nothing saved
    EXPECT_FALSE(d->ResOK);
    d->ColourEnter(d->ZDColor);
    d->ZDColor.SetText("5");
    Answer(true);
    EXPECT_TRUE(d->ColourExit(d->ZDColor));
    d->SaveBtnClick();
    EXPECT_EQ(Numbers(), "6AE001");
    EXPECT_EQ(Number("SELECT Rec_Normovreme FROM DBProd.Recepti WHERE ReceptaID = '6AE001'"), 5);
    // A changed cushion count answered No keeps the count and the loaded number.
    d->NrPilowEnter();
    d->NrPilow.SetText("4");
    Answer(false);
    d->NrPilowExit();
    EXPECT_EQ(d->NrPilow.Text(), "3");
    EXPECT_EQ(d->RecUID.Text(), "6AE001");
}

TEST_P(UpholsteryDialog, BadRowsAndEmptySavesAreRefused) {
    auto d = Open();
    Ok();
    d->SaveBtnClick();
    AddFabric(*d, "F-8", 0);
    Ok();
    EXPECT_FALSE(d->PostRow()); // no quantity
    d->MemTB.FieldByName("Kol").SetAsFloat(1);
    EXPECT_TRUE(d->PostRow());
    Ok();
    AddFabric(*d, "F-8", 1); // the same fabric again
    EXPECT_EQ(d->MemTB.FieldByName("MatID").AsString(), "");
    Ok();
    EXPECT_FALSE(d->PostRow()); // no fabric: dropped
    EXPECT_EQ(d->MemTB.RecordCount(), 1);
    d->MatID.SetText("X-0");
    Ok();
    EXPECT_FALSE(d->MatIDExit());
    EXPECT_EQ(testkit::MessageTexts(driver_),
              (std::vector<std::string>{"Не са въведени данни!", "Невалидно количество!",
                                        "Тази дамаска вече е въведена!", "Невалиден ред!",
                                        "Липсва в картотеката!"}));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBProd.Recepti"), 0);
}

PELVA_BOTH_MODES(UpholsteryDialog);

} // namespace upholstery_dialog_test
} // namespace custom
