// The norms of the additional-cost kinds per finished product on both roads: a norm is saved for
// the kind and product found by code, a second one for the pair is refused by the key and the
// card stays in editing, a norm that is no number is refused, and a pending edit blocks the rest.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "catalogs/TfmKartImport.h"
#include "common/Settings.h"
#include "platform/ui/Application.h"
#include "production/norms/TNormiFRM.h"
#include "testing/FirmModes.h"

namespace production {
namespace norms_per_product_test {

namespace fs = std::filesystem;

// Works the norms card by keyboard and clicks, checking the fields shown against the rows of
// RNormGP. GoTo picks a kind in Edit1 and a product in Edit2, and the card shows the norm of that
// pair or an empty field. Editing starts with btnNew and ends with btnOK or btnEsc, while Fl tells
// whether an edit is still open. The import test takes another path into the same table, through a
// file dialog and the import window, both answered by handlers set beforehand.
class NormsPerProduct : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('P-1', 'Маса'), "
                   "('P-2', 'Стол')");
        // Code 3 occurs under two values of MAN_id, so the kind cannot be found by MAN_zid alone.
        s.FirmExec("INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES "
                   "('1', '3', 'Транспорт'), ('1', '4', 'Енергия'), ('2', '3', 'Друго')");
        s.FirmExec("INSERT INTO DBProd.RNormGP (VidRazh, StIzd, Norma) VALUES ('4', 'P-2', 7)");
    }

    // The text is typed into the card and not set on the edit, so it reaches whichever control has
    // the focus. Focus must therefore come first, and the old code is cleared so that the new one
    // is not added to it.
    void GoTo(TNormiFRM& card, ui::Edit& edit, const std::string& code) {
        driver_.Focus(edit);
        driver_.SetText(edit, "");
        driver_.TypeText(card, code);
    }
};

TEST_P(NormsPerProduct, ANormIsSavedOncePerKindAndProduct) {
    auto made = ui::MakeForm<TNormiFRM>();
    TNormiFRM& card = *made;
    card.Show();
    GoTo(card, card.Edit1, "4");
    GoTo(card, card.Edit2, "P-2");
    EXPECT_EQ(card.KindL.Caption(), "Енергия");
    EXPECT_EQ(card.norm.Text(), "7");
    // Only the kind changes here. The product stays P-2, and as the pair 3 and P-2 has no norm
    // yet, the field goes from 7 to empty.
    GoTo(card, card.Edit1, "3");
    EXPECT_EQ(card.Num.Text(), "3");
    EXPECT_EQ(card.matnum.Text(), "P-2");
    EXPECT_EQ(card.norm.Text(), "");

    driver_.Click(card.btnNew);
    driver_.Click(card.btnNew);
    EXPECT_EQ(driver_.LastMessage(), "Направете запис или отказ!");
    driver_.Click(card.btnRep);
    // The first click on btnNew opens the edit silently. The second click and btnRep are each
    // refused with a message, which makes two.
    EXPECT_EQ(driver_.Messages().size(), 2u);
    driver_.Focus(card.norm);
    driver_.SetText(card.norm, "abc");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // Moving the focus away from the norm is what triggers the number check, so the answer to its
    // message is set first.
    driver_.Focus(card.Edit2);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден формат!!!");
    driver_.SetText(card.norm, "4.5");
    driver_.Click(card.btnOK);
    EXPECT_FALSE(card.Fl);
    EXPECT_EQ(Number("SELECT Norma FROM DBProd.RNormGP WHERE VidRazh = '3' AND StIzd = 'P-2'"),
              4.5);

    // The pair 3 and P-2 now has a row, so a second insert breaks the key. The edit stays open
    // until btnEsc brings back the stored 4.5, and the table keeps two rows: the seeded one and
    // the new one.
    driver_.Click(card.btnNew);
    driver_.SetText(card.norm, "5");
    driver_.Click(card.btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Дублиране на кода!");
    EXPECT_TRUE(card.Fl);
    driver_.Click(card.btnEsc);
    EXPECT_EQ(card.norm.Text(), "4.5");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.RNormGP").AsInteger(), 2);
}

TEST_P(NormsPerProduct, ADeletedNormLeavesTheFieldEmpty) {
    auto made = ui::MakeForm<TNormiFRM>();
    TNormiFRM& card = *made;
    card.Show();
    GoTo(card, card.Edit1, "4");
    GoTo(card, card.Edit2, "P-2");
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    driver_.Click(card.btnDel);
    EXPECT_EQ(card.norm.Text(), "");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.RNormGP").AsInteger(), 0);
}

TEST_P(NormsPerProduct, TheImportButtonNeedsTheRegistryValue) {
    for (const char* value : {"1", "0"}) {
        // The value is written before the card is made, and ending on 0 leaves the button hidden
        // for later tests.
        common::WriteRegSetting("ImportKart", value);
        auto card = ui::MakeForm<TNormiFRM>();
        card->Show();
        EXPECT_EQ(card->ImportBTN.Visible(), std::string(value) == "1");
    }
}

// The import starts in ImportPath, reads a ";" file into the import window with the two key
// fields ticked, and its rows are stored and shown.
TEST_P(NormsPerProduct, ImportedNormsAreStoredAndShown) {
    // The process id and the mode suffix keep parallel runs and the two modes out of each other's
    // folder.
    const fs::path dir =
        fs::temp_directory_path() /
        ("pelva_norms_per_product_" + std::to_string(::getpid()) + (Local() ? "_l" : "_s"));
    fs::create_directories(dir);
    const std::string csv = (dir / "norms.csv").string();
    std::ofstream(csv) << "3;P-1;2.5\r\n4;P-1;1\r\n";
    common::WriteRegSetting("ImportKart", "1");
    common::WriteRegSetting("ImportPath", dir.string());
    auto made = ui::MakeForm<TNormiFRM>();
    TNormiFRM& card = *made;
    card.Show();
    GoTo(card, card.Edit1, "3");
    GoTo(card, card.Edit2, "P-1");
    std::string proposed;
    driver_.OnOpenFile([&](const ui::OpenFileRequest& r) {
        proposed = r.FileName;
        return csv;
    });
    driver_.OnModal("fmKartImport", [&](ui::Form& form) {
        auto& imp = static_cast<catalogs::TfmKartImport&>(form);
        EXPECT_EQ(imp.Caption(), "ИМПОРТ на 552.Картотека - Норми за разход по ГП");
        EXPECT_EQ(imp.IdxFN, "VidRazh;StIzd");
        EXPECT_EQ(imp.TextGRID.Cells(2, 1), "Norma");
        // The two key columns each hold "1" in row 0, so joined they read "11".
        EXPECT_EQ(imp.TextGRID.Cells(0, 0) + imp.TextGRID.Cells(1, 0), "11");
        driver_.Click(imp.btnImport);
        // If the import leaves the window open, cancelling it here ends the modal loop, so the
        // test fails on its checks instead of hanging.
        if (form.ModalResult() == ui::mrNone)
            form.SetModalResult(ui::mrCancel);
    });
    driver_.Click(card.ImportBTN);
    common::WriteRegSetting("ImportKart", "0");
    fs::remove_all(dir);
    EXPECT_EQ(fs::path(proposed).parent_path(), dir);
    EXPECT_EQ(Number("SELECT Norma FROM DBProd.RNormGP WHERE VidRazh = '3' AND StIzd = 'P-1'"),
              2.5);
    EXPECT_EQ(Number("SELECT Norma FROM DBProd.RNormGP WHERE VidRazh = '4' AND StIzd = 'P-1'"), 1);
    // The card still stands on 3 and P-1, so it must show the imported norm without a new search.
    EXPECT_EQ(card.norm.Text(), "2.5");
}

PELVA_BOTH_MODES(NormsPerProduct);

} // namespace norms_per_product_test
} // namespace production
