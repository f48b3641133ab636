// The transfer window (TfmDA_Prem) used as an accountant uses it, on both roads: the asset's
// balances and old location, the move to a new unit and person with its record, postings and
// register writes, and what the window refuses.
#include <gtest/gtest.h>

#include <string>

#include "assets/TfmDA_Prem.h"
#include "common/ClientSession.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/DateTime.h"
#include "platform/ui/FrontEnd.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace assets {
namespace asset_transfer_window_test {

class TransferWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2025, 12, 31);
        // "42" in service in unit 3 with person 7; "44" never put in.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, BalSmVar, AmSmetka, Amvari, "
             "Zveno_ID, Mol_ID, Data_PV, Godina_PV, PStoin, Broi) VALUES "
             "('42', 'Стелаж', '2041', '55VT', '2413', '55VT', '3', '7', '2024-01-15', 2024, "
             "4000, 1), "
             "('44', 'Бормашина', '2041', '55VT', '2413', '55VT', '3', '7', NULL, NULL, NULL, 1);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
             "(2024, '2041', '42', '3', '7', 4000, 0);"
             "INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('3', 'Склад'), "
             "('5', 'Цех');"
             "INSERT OR IGNORE INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иван Петров'), "
             "('9', 'Петър Иванов')");
    }
    auto Open() {
        auto form = ui::MakeForm<TfmDA_Prem>();
        form->Show();
        return form;
    }
    void Type(ui::Edit& field, const std::string& text, ui::Control& next) {
        driver_.SetText(field, text);
        driver_.Focus(next);
    }
    void Head(TfmDA_Prem& f, const std::string& inv) {
        driver_.Focus(f.DataSch);
        Type(f.DataSch, "30.06.2024", f.NDoc);
        driver_.Focus(f.DataDoc);
        Type(f.DataDoc, "30.06.2024", f.InvN);
        Type(f.InvN, inv, f.Zveno);
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    std::string Text(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "NULL" : v.AsString();
    }
};

TEST_P(TransferWindow, MoveToAnotherUnitAndPerson) {
    {
        auto f = Open();
        Head(*f, "42");
        EXPECT_EQ(f->PStoin.Caption(), "4 000.00");
        EXPECT_EQ(f->BalSmetka.Text(), "2041");
        EXPECT_TRUE(f->BalSmetka.ReadOnly());
        Type(f->Zveno, "5", f->Mol);
        EXPECT_EQ(f->ZvenoName.Caption(), "Цех");
        Type(f->Mol, "9", f->Zapis);
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(f->Zapis);
        f.release(); // the save closes and frees the window
    }
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 717);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].TipRec, 7171);
    // Value k of the record (ValueAt counts from 0).
    const auto value = [&](std::size_t k) { return ledger::ValueAt(rows[0], k - 1); };
    EXPECT_EQ(value(2), "1"); // the counter's first number
    EXPECT_EQ(value(6) + " " + value(7) + " " + value(11) + " " + value(13) + " " + value(51),
              "3 7 5 9 False");
    EXPECT_EQ(value(8), "4000");
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 717)),
              (std::vector<std::string>{"Dt 2041/42/5/9 Kt 2041/42/3/7 4000.00"}));
    EXPECT_EQ(Text("SELECT Zveno_ID || ' ' || Mol_ID FROM DBKart.DA_Main WHERE INV_N = '42'"),
              "5 9");
}

// A new balance account in the same place: values 45 and 52 carry it and 51 is "True".
TEST_P(TransferWindow, NewBalanceAccountInTheSamePlace) {
    {
        auto f = Open();
        Head(*f, "42");
        Type(f->Zveno, "3", f->Mol);
        Type(f->Mol, "7", f->cbBal);
        f->cbBal.SetChecked(true);
        EXPECT_FALSE(f->BalSmetka.ReadOnly());
        driver_.Focus(f->BalSmetka);
        Type(f->BalSmetka, "2042", f->Zapis);
        EXPECT_EQ(f->BalSmetkaName.Caption(), "Оборудване");
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(f->Zapis);
        f.release();
    }
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 717);
    ASSERT_EQ(rows.size(), 1u);
    const auto value = [&](std::size_t k) { return ledger::ValueAt(rows[0], k - 1); };
    EXPECT_EQ(value(45) + " " + value(51) + " " + value(52), "2042 True 2042");
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 717)),
              (std::vector<std::string>{"Dt 2042/42/3/7 Kt 2041/42/3/7 4000.00"}));
}

TEST_P(TransferWindow, RefusalsWriteNothing) {
    auto f = Open();
    Ok();
    Head(*f, "44");
    EXPECT_EQ(driver_.LastMessage(), "Инвентарен номер 44 не е въведен в експлоатация!");
    Ok();
    Type(f->InvN, "99", f->Zveno);
    EXPECT_EQ(driver_.LastMessage(), "Инвентарен номер 99 не е въведен в експлоатация!");
    Type(f->InvN, "42", f->Zveno);
    Ok();
    Type(f->Zveno, "8", f->Mol);
    EXPECT_EQ(driver_.LastMessage(), "Няма такова звено!");
    Type(f->Zveno, "5", f->Mol);
    Ok();
    Type(f->Mol, "8", f->Zapis);
    EXPECT_EQ(driver_.LastMessage(), "Няма такова материално отговорно лице!");
    // The checks of the save in their order.
    f->Mol.Clear();
    f->Zveno.Clear();
    struct Case {
        ui::Edit* Field;
        std::string Text, Message;
    } cases[] = {
        {&f->Zveno, "3", "Липсва \"Звено\"!"},
        {&f->Mol, "7", "Липсва \"МОЛ\"!"},
    };
    for (const auto& c : cases) {
        Ok();
        driver_.Click(f->Zapis);
        EXPECT_EQ(driver_.LastMessage(), c.Message);
        driver_.SetText(*c.Field, c.Text);
    }
    // The same unit and person: the server's refusal, the window left open.
    Ok();
    driver_.Click(f->Zapis);
    EXPECT_NE(driver_.LastMessage().find("Новото местоположение съвпада със старото!"),
              std::string::npos)
        << driver_.LastMessage();
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.DA_Prem"), "0");
    EXPECT_EQ(Text("SELECT Zveno_ID || ' ' || Mol_ID FROM DBKart.DA_Main WHERE INV_N = '42'"),
              "3 7");
}

PELVA_BOTH_MODES(TransferWindow);

} // namespace asset_transfer_window_test
} // namespace assets
