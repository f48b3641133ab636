// The partner mapping window (4/701/789) on both roads: rows typed for a customer and group,
// the goods groups picked into their list, the bad codes refused, "За всички" giving the rows
// to the other customers of the group, and the firm a new installation seeds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appserver/ServerOptions.h"
#include "catalogs/TFormMatGr.h"
#include "common/ClientSession.h"
#include "custom/misc/TGorvuKart_Frm.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace custom {
namespace partner_mapping_test {

// Drives the partner mapping window by clicks, typing and focus changes, and checks the result in
// DBKart.GorvuGrp with SQL as well as in the window's own controls. The helpers build on each
// other: a test seeds the cards, opens the window, steps to a customer and group, then types rows
// that OK writes. Message boxes and pick lists are modal, so their answers are queued before the
// action that opens them. The derived fixture below runs the same helpers on an installation's
// demo rows instead of the cards seeded here.
class PartnerMapping : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The key belongs to the session and not to the fixture, so it is cleared here to keep one
        // test's last card from reaching the next.
        common::CurrentSession().LastCardKey.clear();
    }
    // Customers 15 and 16 share group 3 while 17 is alone in group 4, so a copy within the group
    // can be told from a copy to everybody.
    void AddCustomersAndGroups() {
        Exec("INSERT INTO DBKart.Cust_grup (Id, Text_Text) VALUES ('3', 'Търговци'), "
             "('4', 'Вериги')");
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('15', 'Клиент 15', '3'), "
             "('16', 'Клиент 16', '3'), ('17', 'Клиент 17', '4')");
        // Warehouse 1 may already be there, and then its row stays as it is; warehouse 2 must be
        // new, since its plain INSERT fails on a duplicate.
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Основен склад')");
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Склад 2')");
        Exec("INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('01', 'Храни'), ('05', 'Напитки')");
    }
    ui::Ref<TGorvuKart_Frm> Open() {
        ui::Ref<TGorvuKart_Frm> w = &ui::CreateForm<TGorvuKart_Frm>(ui::App());
        w->Show();
        return w;
    }
    // Steps the customer and the group buttons until both are shown.
    void GoTo(TGorvuKart_Frm& w, const std::string& customer, const std::string& group) {
        // Twenty clicks at most, so a code that never comes up ends in a failed assertion and not
        // in an endless loop.
        for (int i = 0; i < 20 && w.CustomerCode() != customer; ++i)
            driver_.Click(w.CustNext);
        for (int i = 0; i < 20 && w.GroupCode() != group; ++i)
            driver_.Click(w.GrpNext);
        // A failed ASSERT leaves only this helper; the calling test goes on with whatever customer
        // is shown.
        ASSERT_EQ(w.CustomerCode(), customer);
        ASSERT_EQ(w.GroupCode(), group);
    }
    void PickGroup(TGorvuKart_Frm& w, const std::string& code) {
        std::vector<std::string> offered;
        // Queued first, because the double click opens the list and needs its answer at once.
        testkit::AnswerPickList(driver_, "Id", offered, data::Value(code));
        driver_.DblClick(w.GrEd);
    }
    // A new row: the warehouse typed, the groups picked one by one, the all-groups box.
    void NewRow(TGorvuKart_Frm& w, const std::string& warehouse,
                const std::vector<std::string>& groups, bool all) {
        driver_.Click(w.btnNew);
        driver_.SetText(w.SKLed, warehouse);
        // Leaving the warehouse field is what runs its check, so the focus moves before the groups
        // are picked.
        driver_.Focus(w.GrEd);
        for (const auto& g : groups)
            PickGroup(w, g);
        if (all)
            driver_.Click(w.AllCh);
        // Leaving the groups field checks the codes and drops the leading comma that picking left.
        driver_.Focus(w.AllCh);
        driver_.Click(w.btnOK);
    }
    // One "warehouse:groups:all" entry per row, in warehouse order: warehouse 1 with groups 01 and
    // 05, then warehouse 2 with all groups, reads "1:01,05:0 2::1". A null group list is shown as
    // empty, since joining a null would lose the whole entry.
    std::string Rows(const std::string& customer) {
        return Value("SELECT COALESCE(group_concat(SKL || ':' || COALESCE(ST_GR, '') || ':' || "
                     "ALLGR, ' '), '') FROM (SELECT * FROM DBKart.GorvuGrp WHERE CS_ID = ? "
                     "ORDER BY SKL)",
                     {data::Value(customer)})
            .AsString();
    }
    // The refusal's message box, answered.
    void ExpectRefusal() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Counts the rows of all customers, so a row written for the wrong one shows up too.
    int Count() { return Value("SELECT COUNT(*) FROM DBKart.GorvuGrp").AsInteger(); }
};

TEST_P(PartnerMapping, ForAllGivesTheRowsToTheOtherCustomersOfTheGroupOnce) {
    AddCustomersAndGroups();
    auto w = Open();
    GoTo(*w, "15", "3");
    NewRow(*w, "1", {"01", "05"}, false);
    EXPECT_EQ(Rows("15"), "1:01,05:0");
    NewRow(*w, "2", {}, true);
    EXPECT_EQ(Rows("15"), "1:01,05:0 2::1");
    EXPECT_EQ(w->CDSKart.RecordCount(), 2);

    driver_.Click(w->ForAllBtn);
    EXPECT_EQ(Rows("16"), "1:01,05:0 2::1");
    EXPECT_EQ(Rows("17"), "");
    // The copies must carry the group's code as well as the customer's.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBKart.GorvuGrp WHERE GR_ID = '3' AND CS_ID = '16'")
                  .AsInteger(),
              2);
    // A second click must not double the copies: two rows of customer 15 and two of customer 16
    // make 4.
    driver_.Click(w->ForAllBtn);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(w->CustomerCode(), "15");
    EXPECT_EQ(w->CDSKart.RecordCount(), 2);
}

TEST_P(PartnerMapping, PickedGroupsFormTheListAndUntickAllGroups) {
    AddCustomersAndGroups();
    auto w = Open();
    GoTo(*w, "15", "3");
    driver_.Click(w->btnNew);
    driver_.SetText(w->SKLed, "1");
    // Ticked before the picks, so that the cleared box at the end is the work of the picked
    // groups.
    driver_.Click(w->AllCh);
    EXPECT_TRUE(w->AllCh.Checked());
    driver_.Focus(w->GrEd);
    PickGroup(*w, "01");
    PickGroup(*w, "05");
    // Each pick appends a comma and the code, so the text grows from ",01" to ",01,05" and is
    // tidied only when the field is left.
    EXPECT_EQ(w->GrEd.Text(), ",01,05");
    driver_.Focus(w->AllCh);
    EXPECT_EQ(w->GrEd.Text(), "01,05");
    EXPECT_FALSE(w->AllCh.Checked());
    EXPECT_EQ(w->SklName.Caption(), "Основен склад");
}

TEST_P(PartnerMapping, BadCodesAreRefusedAndNothingIsWritten) {
    AddCustomersAndGroups();
    auto w = Open();
    GoTo(*w, "15", "3");
    NewRow(*w, "1", {}, true);
    ASSERT_EQ(Count(), 1);

    driver_.Click(w->btnNew);
    driver_.SetText(w->SKLed, "1");
    // No refusal is queued here: a warehouse the customer already has passes this step and is
    // refused by OK.
    driver_.Focus(w->GrEd);
    ExpectRefusal();
    driver_.Click(w->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Складът вече е зададен за този клиент!");

    // An unknown code is refused as soon as the field is left, and the focus goes back to it.
    driver_.SetText(w->SKLed, "9");
    ExpectRefusal();
    driver_.Focus(w->GrEd);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв склад в картотеката!");
    EXPECT_TRUE(w->SKLed.Focused());

    driver_.SetText(w->SKLed, "2");
    // Group 01 exists and 99 does not; the message names just the failing code.
    driver_.SetText(w->GrEd, "01,99");
    ExpectRefusal();
    driver_.Focus(w->AllCh);
    EXPECT_EQ(driver_.LastMessage(), "Няма такава група: 99");
    EXPECT_TRUE(w->GrEd.Focused());
    // OK checks the groups again, so a bad list cannot be saved by going straight to the button.
    ExpectRefusal();
    driver_.Click(w->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Няма такава група: 99");
    EXPECT_EQ(Count(), 1);

    // The refused row is still being edited, so correcting it is enough to save it.
    driver_.SetText(w->GrEd, "01");
    driver_.Click(w->btnOK);
    EXPECT_EQ(Rows("15"), "1::1 2:01:0");
}

TEST_P(PartnerMapping, AnEditChangesTheGroupsOfItsWarehouse) {
    AddCustomersAndGroups();
    auto w = Open();
    GoTo(*w, "15", "3");
    NewRow(*w, "2", {"01"}, false);
    driver_.Click(w->btnEdit);
    // An edit keeps the row's warehouse and changes its groups, here from "01" to "01,05".
    EXPECT_TRUE(w->SKLed.ReadOnly());
    driver_.SetText(w->GrEd, "01,05");
    driver_.Focus(w->AllCh);
    driver_.Click(w->btnOK);
    EXPECT_EQ(Rows("15"), "2:01,05:0");
    EXPECT_EQ(w->GrEd.GetColor(), ui::clBtnFace);
}

PELVA_BOTH_MODES(PartnerMapping);

class FreshInstallMapping : public PartnerMapping {
protected:
    // Turns on the demo rows, which is why the test below does not call AddCustomersAndGroups.
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
};

// The seed has customer 1 and warehouse 1 and no customer group: the group is typed into the
// groups window of 4/701/790, then one row saves.
TEST_P(FreshInstallMapping, OneRowOnTheSeedWithAGroupTypedInTheGroupsWindow) {
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBKart.Cust_grup").AsInteger(), 0);
    {
        ui::Ref<catalogs::TFormMatGr> groups = &ui::CreateForm<catalogs::TFormMatGr>(ui::App());
        // The tag is set before Show; with 790 the typed row lands in DBKart.Cust_grup.
        groups->SetTag(790);
        groups->SetCaption("Групи контрагенти");
        groups->Show();
        driver_.Focus(groups->GrGrid);
        driver_.PressKey(*groups, ui::VK_INSERT);
        // Column 0 takes the code and column 1 the name.
        groups->GrGrid.SetSelectedIndex(0);
        driver_.SetText(groups->GrGrid, "1");
        groups->GrGrid.SetSelectedIndex(1);
        driver_.SetText(groups->GrGrid, "Дистрибутори");
        groups->Close();
        // Nothing posts the row explicitly; it must be in the table once the window is closed and
        // its messages are processed.
        driver_.ProcessMessages();
    }
    ASSERT_EQ(Value("SELECT COUNT(*) FROM DBKart.Cust_grup").AsInteger(), 1);
    auto w = Open();
    // With a single customer and a single group the window opens on both, so no stepping is
    // needed.
    EXPECT_EQ(w->CustomerCode(), "1");
    EXPECT_EQ(w->CustName.Caption(), "Демо клиент ООД");
    EXPECT_EQ(w->GroupCode(), "1");
    NewRow(*w, "1", {}, true);
    EXPECT_EQ(Rows("1"), "1::1");
    EXPECT_EQ(Value("SELECT GR_ID FROM DBKart.GorvuGrp").AsString(), "1");
}

PELVA_BOTH_MODES(FreshInstallMapping);

} // namespace partner_mapping_test
} // namespace custom
