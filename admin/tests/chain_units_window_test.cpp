// The retail chain's units (4/701/799) on both roads: a row over two of the firm's units saved
// with their names shown, the refusals that keep the row in edit, a deletion at once and the
// exit that saves a pending row.
#include <gtest/gtest.h>

#include <string>

#include "admin/TFmMrka_Metro.h"
#include "platform/ui/TestDriver.h"
#include "testing/FirmModes.h"

namespace admin {
namespace chain_units_window_test {

class ChainUnits : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text) VALUES ('1', 'брой'), "
             "('2', 'килограм')");
    }
    ui::Owned<TFmMrka_Metro> Open() {
        auto f = ui::MakeForm<TFmMrka_Metro>();
        f->Show();
        return f;
    }
    // A new row typed cell by cell: From, To and K.
    void Type(TFmMrka_Metro& f, const std::string& from, const std::string& to,
              const std::string& k) {
        driver_.Click(f.btnNew);
        const std::pair<int, const std::string*> cells[] = {{0, &from}, {2, &to}, {4, &k}};
        for (const auto& [col, text] : cells) {
            f.DBCtrlGrid1.SetSelectedIndex(col);
            f.DBCtrlGrid1.UserSetText(*text);
        }
    }
    std::string Stored() {
        return Value("SELECT COALESCE(group_concat(\"From\" || '>' || \"To\" || ' ' || K, ';'), "
                     "'') FROM (SELECT * FROM DBKart.Mrka_metro ORDER BY 1, 2)")
            .AsString();
    }
};

TEST_P(ChainUnits, ARowOverTwoUnitsIsSavedWithTheirNames) {
    auto f = Open();
    Type(*f, "1", "2", "12");
    driver_.Click(f->btnRec);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_EQ(Stored(), "1>2 12.0");
    EXPECT_EQ(f->Mrka_metro.FieldByName("From_T").AsString(), "брой");
    EXPECT_EQ(f->Mrka_metro.FieldByName("To_T").AsString(), "килограм");
    // "Изход" saves the row being typed.
    Type(*f, "2", "1", "0.5");
    driver_.Click(f->btnExit);
    EXPECT_EQ(f->ModalResult(), ui::mrOk);
    EXPECT_EQ(Stored(), "1>2 12.0;2>1 0.5");
}

TEST_P(ChainUnits, RefusedRowsStayInEditAndADeletionIsAtOnce) {
    auto f = Open();
    Type(*f, "1", "2", "12");
    driver_.Click(f->btnRec);
    const struct {
        const char *From, *To, *K, *Message;
    } cases[] = {{"1", "2", "3", "Дублиране на кода!"},
                 {"1", "99", "3", "Няма такава мярка!"},
                 {"2", "1", "0", "Коефициентът трябва да е положително число!"},
                 {"2", "1", "-4", "Коефициентът трябва да е положително число!"}};
    for (const auto& c : cases) {
        Type(*f, c.From, c.To, c.K);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f->btnRec);
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.To << " " << c.K;
        EXPECT_TRUE(f->Mrka_metro.Editing()) << c.Message;
        f->Mrka_metro.Cancel();
    }
    EXPECT_EQ(Stored(), "1>2 12.0");
    ASSERT_TRUE(f->Mrka_metro.Locate("From", {data::Value("1")}, {}));
    driver_.Click(f->btnDel);
    EXPECT_EQ(Stored(), "");
}

PELVA_BOTH_MODES(ChainUnits);

} // namespace chain_units_window_test
} // namespace admin
