// The warehouse parameter windows, the card of minimal quantities and the price-change window on
// both roads: settings read and written, the minimal-quantity flag switched at once, the account
// check, the rows of the card with their kind flags, and the price-change window's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "warehouse/cards/Tfm_minKolsKart.h"
#include "warehouse/revaluation/TChangePrice_Frm.h"
#include "warehouse/settings/TfmMMPParams.h"
#include "warehouse/settings/TfmMat_Params.h"

namespace warehouse {
namespace warehouse_parameters_test {

// Plays each window the way a user would, with clicks, typed text and moved focus, and then reads
// the database and the session back to see what was really written. The tests seed their settings
// or catalogue rows before the form is made, because the form loads them then or when it is shown.
// An answer to a modal window must be queued with OnModal before the action that opens it, since
// ShowModal returns only once the window has closed. The fixture supplies the session values and
// the catalogue lookup that the windows share.
class WarehouseParameters : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // These session values outlive a single test. One test turns the tracking on, so without
        // the reset its result would leak into the next.
        common::CurrentSession().QuantityMask = "0.###";
        common::CurrentSession().MinQuantityTracking = false;
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        // The global pointer refers to a member of this fixture, so it is cleared before the
        // fixture is destroyed.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    std::string Setting(int a, int b, int c, int d) {
        const auto v = Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND "
                             "Nomer = ? AND VidNastr = ?",
                             {a, b, c, d});
        return v.IsNull() ? "<none>" : v.AsString();
    }
    // Searches the whole message log for an exact text. It proves that the message appeared at
    // some point in the test, not that it was the last one.
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    // Picks the row with the key in the open pick list.
    void Pick(const std::string& key) {
        // The handler runs later, when the list opens, so the key is captured by copy; by then
        // Pick has returned. A key that is not found ends the handler before the OK click.
        driver_.OnModal("FormHelp", [this, key](ui::Form& f) {
            auto& w = dynamic_cast<common::TFormHelp&>(f);
            ASSERT_TRUE(w.CDSHelp.Locate("KF", {data::Value(key)}, {})) << key;
            driver_.Click(w.OkBtn);
        });
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(WarehouseParameters, MaterialParametersTurnTheMinimalQuantityTrackingOnAtOnce) {
    testkit::SetFirmSetting(Server(), 4, 702, 800, 2, "1");
    testkit::SetFirmSetting(Server(), 4, 702, 800, 4, "609");
    {
        auto f = ui::MakeForm<TfmMat_Params>();
        EXPECT_FALSE(f->Prodaj_cena.Checked());
        EXPECT_TRUE(f->Prevoz.Checked());
        EXPECT_EQ(f->smInvent.Text(), "609");
        // "Отказ" writes nothing.
        f->MinKolsCB.SetChecked(true);
        driver_.OnModal("fmMat_Params", driver_.PressButton("BitBtn2"));
        EXPECT_EQ(f->ShowModal(), ui::mrCancel);
        EXPECT_EQ(Setting(4, 702, 800, 5), "<none>");
        EXPECT_FALSE(common::CurrentSession().MinQuantityTracking);
    }
    // A new window loads the stored settings again, so the tick of the cancelled one is gone and a
    // single click turns the box on.
    auto f = ui::MakeForm<TfmMat_Params>();
    driver_.OnModal("fmMat_Params", [this](ui::Form& form) {
        auto& p = dynamic_cast<TfmMat_Params&>(form);
        driver_.Click(p.MinKolsCB);
        driver_.SetText(p.smInvent, "");
        driver_.Click(p.BitBtn1);
    });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    EXPECT_TRUE(common::CurrentSession().MinQuantityTracking);
    // Settings 1 to 3 read "0", "1", "0": a box left unticked is stored as "0" and not skipped.
    // Setting 4 held 609 and is now an empty text, not a missing row, and 5 carries the new tick.
    EXPECT_EQ(Setting(4, 702, 800, 1) + Setting(4, 702, 800, 2) + Setting(4, 702, 800, 3) + "|" +
                  Setting(4, 702, 800, 4) + "|" + Setting(4, 702, 800, 5),
              "010||1");
}

TEST_P(WarehouseParameters, LowValueParametersCheckTheAccountsAndKeepTheScheme) {
    // 999 stands for an account the chart does not have and 602 for one it has; "x" is no valid
    // scheme number.
    testkit::SetFirmSetting(Server(), 4, 704, 705, 1, "999");
    testkit::SetFirmSetting(Server(), 4, 704, 705, 2, "602");
    testkit::SetFirmSetting(Server(), 4, 704, 705, 3, "x");
    auto f = ui::MakeForm<TfmMMPParams>();
    // A stored account no longer in the chart opens empty; an unknown scheme on the first item.
    EXPECT_EQ(f->smMMP.Text(), "");
    EXPECT_EQ(f->KorSM.Text(), "602");
    EXPECT_FALSE(f->KorSmLabel.Caption().empty());
    EXPECT_EQ(f->Nastr.ItemIndex(), 0);
    EXPECT_EQ(f->Nastr.Items()[0], "МОЛ , ММП");
    EXPECT_FALSE(f->ActiveCB.Checked());
    // While ActiveCB is off the account cannot be typed, yet NoBalTr stays open to change.
    EXPECT_FALSE(f->smMMP.Enabled());
    EXPECT_TRUE(f->NoBalTr.Enabled());
    driver_.OnModal("fmMMPParams", [this](ui::Form& form) {
        auto& p = dynamic_cast<TfmMMPParams&>(form);
        driver_.Click(p.ActiveCB);
        EXPECT_TRUE(p.smMMP.Enabled());
        // The answer to the message is queued inside the outer handler, before the focus moves,
        // because leaving the field opens the message at once.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(p.smMMP, "998");
        driver_.Focus(p.KorSM);
        EXPECT_TRUE(Shown("Не съществува такава сметка!"));
        EXPECT_EQ(p.smMMP.Text(), "");
        // The refused account is cleared and the focus returns to its field, although the move
        // went to KorSM.
        EXPECT_EQ(p.ActiveControl(), &p.smMMP);
        driver_.SetText(p.smMMP, "3032");
        driver_.Focus(p.KorSM);
        EXPECT_FALSE(p.smLabel.Caption().empty());
        p.Nastr.SetItemIndex(2);
        driver_.Click(p.NoBalTr);
        driver_.Click(p.BitBtn1);
    });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    // Settings 0 to 4 in order. KorSM was not touched and keeps 602, and the scheme is stored as
    // its item index, 2. The two boxes differ in form: ActiveCB is written as "1" and NoBalTr as
    // "True", so a reader of these settings must expect both.
    EXPECT_EQ(Setting(4, 704, 705, 0) + "|" + Setting(4, 704, 705, 1) + "|" +
                  Setting(4, 704, 705, 2) + "|" + Setting(4, 704, 705, 3) + "|" +
                  Setting(4, 704, 705, 4),
              "1|3032|602|2|True");
}

TEST_P(WarehouseParameters, MinimalQuantitiesTakeTheWarehouseOfTheFilterAndTheArticleFlags) {
    // The only stored minimum belongs to warehouse 1. Its flags are left null and its reserves are
    // 7 and 1, so any later rewrite of that row would show.
    Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('3', 'Трети');"
         "INSERT INTO DBKart.Mat (Id, Text_Text, FLMat, FlStok, FLGp) VALUES"
         " ('100', 'Болт', 1, 0, 1), ('100.1', 'Партида', 1, 0, 0);"
         "INSERT INTO DBKart.kartminkols (ID, Sklad, Mat, RES2, RES3) VALUES"
         " ('100', '1', 5, 7, 1);");
    auto f = ui::MakeForm<Tfm_minKolsKart>();
    f->Show();
    EXPECT_EQ(f->KolsCDS.RecordCount(), 1);
    EXPECT_EQ(f->KolsCDS.FieldByName("Text_Text").AsString(), "Болт");
    driver_.SetText(f->SklFilt, "3");
    // The filter takes effect when its field loses the focus; typing alone is not enough.
    driver_.Focus(f->DBGrid1);
    EXPECT_EQ(f->SklName.Caption(), "Трети");
    EXPECT_EQ(f->KolsCDS.RecordCount(), 0);
    // Inserting opens the article list, so the choice has to be queued before the click.
    Pick("100");
    driver_.Click(f->InsBtn);
    ASSERT_EQ(f->KolsCDS.RecordCount(), 1);
    // Reads the row straight from the database and not from the window's data set, so it sees only
    // what was posted. A null flag or quantity shows as "-".
    auto row = [this](const std::string& sklad) {
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare(
            "SELECT COALESCE(FLAGMat, '-'), COALESCE(FLAGStoka, '-'), COALESCE(FLAGPROD, '-'), "
            "CAST(RES2 AS INTEGER), RES3, COALESCE(CAST(Mat AS INTEGER), '-') FROM "
            "DBKart.kartminkols WHERE ID = '100' AND Sklad = ?");
        st.Bind({sklad});
        if (!st.Step())
            return std::string("<none>");
        std::string out;
        for (int i = 0; i < 6; ++i)
            out += (i ? " " : "") + st.ColumnText(i);
        return out;
    };
    // The flags 1 0 1 are copied from article 100 (FLMat, FlStok, FLGp), both reserves start at 0
    // and the quantity is still null.
    EXPECT_EQ(row("3"), "1 0 1 0 0 -");
    // Every post rewrites the flags and the reserves.
    Exec("UPDATE DBKart.Mat SET FlStok = 1 WHERE Id = '100';"
         "UPDATE DBKart.kartminkols SET RES2 = 9 WHERE Sklad = '3'");
    f->KolsCDS.Edit();
    f->KolsCDS.FieldByName("Mat").SetAsFloat(4);
    f->KolsCDS.Post();
    // FlStok was changed behind the window and now reads 1, while the reserve of 9 is back to 0.
    // The post reads the article again and does not keep what the row held.
    EXPECT_EQ(row("3"), "1 1 1 0 0 4");
    // A quantity that is no number is refused and the row stays in edit.
    f->DBGrid1.SetSelectedIndex(3);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->DBGrid1.UserSetText("abc");
    EXPECT_TRUE(Shown("Невалиден тип на данните!"));
    EXPECT_EQ(f->KolsCDS.State(), data::DataSetState::Edit);
    EXPECT_EQ(f->KolsCDS.FieldByName("Mat").AsFloat(), 4);
    // The refused text left the row in edit, so the edit is dropped before the filter changes the
    // rows.
    f->KolsCDS.Cancel();
    // The empty filter shows every warehouse; a deletion is written at once.
    driver_.SetText(f->SklFilt, "");
    driver_.Focus(f->DBGrid1);
    EXPECT_EQ(f->KolsCDS.RecordCount(), 2);
    ASSERT_TRUE(f->KolsCDS.Locate("Sklad", {data::Value("3")}, {}));
    driver_.Click(f->DelBtn);
    EXPECT_EQ(row("3"), "<none>");
    // The row of warehouse 1 still has its null flags and its reserves 7 and 1, so neither the
    // posts nor the deletion reached beyond warehouse 3.
    EXPECT_EQ(row("1"), "- - - 7 1 5");
    f->Close();
}

TEST_P(WarehouseParameters, ThePriceChangeWindowShowsItsSevenColumns) {
    auto f = ui::MakeForm<TChangePrice_Frm>();
    EXPECT_EQ(f->Tag(), 605);
    std::vector<std::string> titles;
    for (const auto& c : f->DBGrid1.Columns())
        titles.push_back(c.Title);
    // Comparing the whole list fixes the order and the number of the columns too. "Наименование"
    // is expected twice, once for the price list and once for the article.
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Ценова листа №", "Наименование", "Материал/Стока",
                                        "Наименование", "Нова цена", "Вид валута", "Валида от"}));
    EXPECT_EQ(f->BitBtn6.Caption(), "Импорт от Excel");
}

PELVA_BOTH_MODES(WarehouseParameters);

} // namespace warehouse_parameters_test
} // namespace warehouse
