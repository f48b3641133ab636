// The two-level card-file base window: the group checked in its table, the rows of the group,
// and a new row with the group and the first free second key.
#include <gtest/gtest.h>

#include "catalogs/TFmKartDbl.h"
#include "common/ClientSession.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace fm_kart_dbl_test {

// Sets up a small two-level card on test tables and walks it through choosing a group, refusing an
// unknown one and adding a row. The constructor names the tables before the window is shown. N1KF1
// and N1KF2 are left unset, and the test expects the base to fill them with the two key columns.
// Num0 holds the group and Num the second key, and a group takes effect when the focus leaves
// Num0.
class GroupCard : public TFmKartDbl {
public:
    explicit GroupCard(ui::Component* owner) : TFmKartDbl(owner, "GroupCard") {
        tbKart.TableName = "TestDbl";
        N0TbName = "TestGrp";
        N0KF = "Id";
        Name.SetTag(100);
        BindField(Name, "Text_Text");
    }
    ui::Edit Name{this, "Name"};
};

class FmKartDbl : public testkit::FirmModes {
protected:
    // There is no group B, which the refusal needs. Key 1 occurs in both groups, so rows are told
    // apart by the pair.
    void SetUp() override {
        FirmModes::SetUp();
        Exec("CREATE TABLE DBKart.TestGrp (Id VARCHAR(10) NOT NULL PRIMARY KEY,"
             " Text_Text VARCHAR(60));"
             "INSERT INTO DBKart.TestGrp VALUES ('A', 'Група А'), ('C', 'Група В');"
             "CREATE TABLE DBKart.TestDbl (Grp VARCHAR(10) NOT NULL, Id INTEGER NOT NULL,"
             " Text_Text VARCHAR(60), PRIMARY KEY (Grp, Id));"
             "INSERT INTO DBKart.TestDbl VALUES ('A', 1, 'Първи'), ('A', 2, 'Втори'),"
             " ('C', 1, 'Друг');");
        common::CurrentSession().LastCardKey.clear();
    }
};

TEST_P(FmKartDbl, GroupRowsAndANewRowInTheGroup) {
    auto card = ui::MakeForm<GroupCard>();
    card->Show();
    EXPECT_EQ(card->N1KF1, "Grp");
    EXPECT_EQ(card->N1KF2, "Id");
    EXPECT_EQ(card->Num0.Text(), "A");
    EXPECT_EQ(card->N0Text.Caption(), "Група А");
    EXPECT_EQ(card->CDSKart.RecordCount(), 2);
    EXPECT_EQ(card->Num.Text(), "1");

    driver_.SetText(card->Num0, "B");
    // Moving the focus triggers the check; setting the text alone does not end the entry.
    driver_.Focus(card->Name);
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_EQ(card->ActiveControl(), &card->Num0);

    driver_.SetText(card->Num0, "C");
    driver_.Focus(card->Name);
    EXPECT_EQ(card->N0Text.Caption(), "Група В");
    EXPECT_EQ(card->CDSKart.RecordCount(), 1);
    EXPECT_EQ(card->Name.Text(), "Друг");

    driver_.SetText(card->Num0, "A");
    driver_.Focus(card->Name);
    driver_.Click(card->btnNew);
    // Rows 1 and 2 of group A are taken, so 3 is the first free key.
    EXPECT_EQ(card->Num.Text(), "3");
    driver_.SetText(card->Name, "Трети");
    driver_.Click(card->btnOK);
    EXPECT_EQ(card->PostResult, 0);
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.TestDbl WHERE Grp = 'A' AND Id = 3").AsString(),
              "Трети");
    EXPECT_EQ(card->CDSKart.RecordCount(), 3);
}

PELVA_BOTH_MODES(FmKartDbl);

} // namespace fm_kart_dbl_test
} // namespace catalogs
