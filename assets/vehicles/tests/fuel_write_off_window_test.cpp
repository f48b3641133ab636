// The fuel write-off window (TFuellBack) used as a fleet clerk uses it, on both roads: the header
// checked, two cars entered through the row dialog, the records generated for the two months and
// generated again after the question; the refusals of the header and of the dialog.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/posting/FuelOperations.h"
#include "assets/vehicles/TFuellBack.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "testing/FirmModes.h"

namespace assets {
namespace fuel_write_off_window_test {

// Works the window through its controls and compares the records it writes as one line of text per
// month. Open fills the header, Enter adds a Car through the row dialog, StatBtn generates the
// records and Month reads them back. Dialogs and message boxes open inside the click that causes
// them, so their answers are queued beforehand; a box without an answer waiting is what Ok is
// there to prevent. Quantities and sums in Car stay texts, so that badly formed numbers can be
// typed too.
struct Car {
    std::string Code, Kol, Suma;
};

class FuelWriteOffWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        // The dates typed by the cases, from 31.05.2024 to 01.07.2024, lie inside this work
        // period, and the periods inserted below cover May, June and July.
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2025, 12, 31);
        Exec("INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('3', 'Транспорт');"
             "INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Основен склад');"
             "INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('F95', 'Бензин А95'), "
             "('CB0001AA', 'Шкода Октавия'), ('CB0002AA', 'Форд Транзит');"
             "INSERT OR IGNORE INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES "
             "('1', '4', 'Собствено гориво');"
             "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES "
             "(2024, 5, '2024-05-01', '2024-05-31'), (2024, 6, '2024-06-01', '2024-06-30'), "
             "(2024, 7, '2024-07-01', '2024-07-31')");
    }
    // The default dates are the last day of May and the first of June, two months that follow one
    // another. With "01.07.2024" a month is skipped; the header still takes rows, but generating
    // is refused.
    auto Open(const std::string& enter = "01.06.2024") {
        auto f = ui::MakeForm<TFuellBack>();
        f->Show();
        Type(*f, f->OtchData, "31.05.2024", f->ZavData);
        Type(*f, f->ZavData, enter, f->Fuell);
        Type(*f, f->Fuell, "F95", f->SM302);
        Type(*f, f->SM302, "3024", f->Skld);
        Type(*f, f->Skld, "1", f->DBGrid1);
        return f;
    }
    // Setting the text is not enough: moving the focus to next makes the window handle leaving the
    // field, which is when names are looked up and unknown codes refused. That is why next is a
    // different control from field.
    void Type(ui::Form&, ui::Edit& field, const std::string& text, ui::Control& next) {
        driver_.Focus(field);
        driver_.SetText(field, text);
        driver_.Focus(next);
    }
    // The program's message boxes are answered "OK".
    void Ok(int times = 1) {
        for (int i = 0; i < times; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    }
    void Enter(TFuellBack& f, const Car& c) {
        // The handler runs while the click on FillBtn below is still in progress, so it must be
        // queued before that click.
        driver_.OnModal("FBackFill", [this, c](ui::Form& form) {
            auto& d = static_cast<TFBackFill&>(form);
            Type(d, d.Sm, "6013", d.Kod);
            Type(d, d.Kod, "4", d.Zveno);
            Type(d, d.Zveno, "3", d.Car);
            Type(d, d.Car, c.Code, d.Kol);
            Type(d, d.Kol, c.Kol, d.Suma);
            Type(d, d.Suma, c.Suma, d.OKBtn);
            // A refusal opens its message box during the click on OKBtn, so the answer has to be
            // waiting already.
            Ok();
            driver_.Click(d.OKBtn);
            // A refused row leaves the dialog open with a result other than mrOk; cancelling
            // closes it so that the click on FillBtn can return.
            if (d.ModalResult() != ui::mrOk)
                driver_.Click(d.CancelBtn);
        });
        driver_.Click(f.FillBtn);
    }
    // The inner query sorts by NStat before the rows are joined, which keeps the text comparable
    // between runs. A month without records gives NULL, returned as an empty text.
    std::string Month(int m) {
        const auto v = Value("SELECT group_concat(r, '; ') FROM (SELECT GroupInf || ' ' || NStat "
                             "|| ' ' || SmDt || ' ' || SmKt || ' ' || KolDt || ' ' || SumDt AS r "
                             "FROM DBSys.MesO WHERE Godina = 2024 AND Mesec = ?1 AND NInf = "
                             "'5520' ORDER BY NStat)",
                             {data::Value(m)});
        return v.IsNull() ? "" : v.AsString();
    }
};

TEST_P(FuelWriteOffWindow, TwoCarsWrittenForBothMonthsAndReplacedAfterTheQuestion) {
    auto f = Open();
    EXPECT_EQ(f->FuellName.Caption(), "Бензин А95");
    EXPECT_FALSE(f->SkldName.Caption().empty());
    Enter(*f, {"CB0001AA", "15", "37.50"});
    Enter(*f, {"CB0002AA", "8", "20"});
    ASSERT_EQ(f->RW875.RecordCount(), 2) << driver_.LastMessage();
    Ok();
    driver_.Click(f->StatBtn);
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статии прикючи успешно!!!");
    // Each car takes two records a month, both passing through 601. May carries them with a minus
    // and June with a plus, so the months cancel out: the quantities are -15 - 8 = -23 and 15 + 8
    // = 23.
    const std::string may = "10 1 601 3024 -15.0 -37.5; 10 2 6013 601 -15.0 -37.5; "
                            "10 3 601 3024 -8.0 -20.0; 10 4 6013 601 -8.0 -20.0";
    EXPECT_EQ(Month(5), may);
    EXPECT_EQ(Month(6), "20 1 601 3024 15.0 37.5; 20 2 6013 601 15.0 37.5; "
                        "20 3 601 3024 8.0 20.0; 20 4 6013 601 8.0 20.0");
    // Asked before replacing: "No" keeps them, "Yes" writes the same set again.
    driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
    // One sum is spoilt to tell the two answers apart: after "No" the 1 is still there and the
    // text differs from may, after "Yes" the record is back at -37.5.
    Exec("UPDATE DBSys.MesO SET SumDt = 1 WHERE Mesec = 5 AND NStat = 1");
    driver_.Click(f->StatBtn);
    EXPECT_EQ(driver_.LastMessage(), "Съществуват записи за отписване на гориво за 05.2024 и "
                                     "06.2024. Желаете ли да бъдат заменени?");
    EXPECT_NE(Month(5), may);
    // Two windows follow one another in this run: the question first, then the message that the
    // generating has finished.
    driver_.OnModal("DlgForm", driver_.PressButton("YesBtn"));
    Ok();
    driver_.Click(f->StatBtn);
    EXPECT_EQ(Month(5), may);
    // The second car's correction keeps it; deleting leaves one row.
    driver_.Click(f->delBtn);
    EXPECT_EQ(f->RW875.RecordCount(), 1);
}

// F10 in the cost code lists the settings' fuel codes with their balances on the line (none
// posted yet) and takes the chosen one.
TEST_P(FuelWriteOffWindow, TheCostCodesListShowsEachCodesBalance) {
    Exec("INSERT INTO DBSys.SprGorivoNastr (Nastr, Sm, OwnF, BGF, NOBG) VALUES "
         "('1', '6013', '4', '41', '');"
         "INSERT OR IGNORE INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES "
         "('1', '41', 'Гориво от чужда станция')");
    auto f = Open();
    std::vector<std::string> listed;
    std::string chosen, refused;
    driver_.OnModal("FBackFill", [&](ui::Form& form) {
        auto& d = static_cast<TFBackFill&>(form);
        Type(d, d.Sm, "6013", d.Kod);
        driver_.OnModal("MessageForm", [&](ui::Form& m) {
            refused = static_cast<ui::MessageForm&>(m).MessageText();
            driver_.PressButton("OK")(m);
        });
        // With just the cost account filled in, F10 is refused; the message's text is kept and
        // compared once the dialog has closed.
        driver_.PressKey(d, ui::VK_F10);
        Type(d, d.Zveno, "3", d.Car);
        // Leaving the car for Kod puts the focus back on the cost code, whose list the next F10
        // opens.
        Type(d, d.Car, "CB0001AA", d.Kod);
        driver_.OnModal("FuellHlp", [&](ui::Form& h) {
            auto& list = static_cast<TFuellHlp&>(h);
            for (list.Codes.First(); !list.Codes.Eof(); list.Codes.Next())
                listed.push_back(list.Codes.FieldByName("Kod").AsString() + " " +
                                 list.Codes.FieldByName("Kol").AsString() + " " +
                                 list.Codes.FieldByName("Suma").AsString());
            // Reading the list left it past the end; moving to the last row makes 41 the code that
            // OkBtn takes.
            list.Codes.Last();
            driver_.Click(list.OkBtn);
        });
        driver_.PressKey(d, ui::VK_F10);
        chosen = d.Kod.Text();
        driver_.Click(d.CancelBtn);
    });
    driver_.Click(f->FillBtn);
    EXPECT_EQ(refused, "Не сте попълнили необходимите полета!!!");
    EXPECT_EQ(listed, (std::vector<std::string>{"4 0.00 0.00", "41 0.00 0.00"}));
    EXPECT_EQ(chosen, "41");
}

TEST_P(FuelWriteOffWindow, RefusalsOfTheHeaderAndTheDialog) {
    auto f = ui::MakeForm<TFuellBack>();
    f->Show();
    // One answer for each refusal that follows: no rows, no header, and the unknown store 77.
    Ok(3);
    driver_.Click(f->StatBtn);
    EXPECT_EQ(driver_.LastMessage(), kFuelNoRows);
    driver_.Click(f->FillBtn);
    EXPECT_EQ(driver_.LastMessage(), kFuelMissingHeader);
    Type(*f, f->Skld, "77", f->DBGrid1);
    EXPECT_EQ(driver_.LastMessage(), "Този код липсва в картотеката на складовете");
    EXPECT_EQ(f->Skld.Text(), "");
    // A second window with a complete header replaces the first, so the refusals below come from
    // the rows and not from missing fields.
    f = Open("01.07.2024");
    Enter(*f, {"CB0001AA", "15", "37.50"});
    // The same car again, a negative quantity, no number, an unknown car.
    for (const auto& [car, want] : std::vector<std::pair<Car, std::string>>{
             {{"CB0001AA", "1", "1"}, kFuelDuplicateCar},
             {{"CB0002AA", "-1", "1"}, kFuelNegativeQty},
             {{"CB0002AA", "1", "1.2.3"}, "Некоректно попълнени полета!"},
             {{"XX", "1", "1"}, "Некоректно попълнени полета!"}}) {
        if (car.Code == "XX")
            Ok(2); // "Липсва в картотеката" on leaving the car, before and after "OK"
        // The count is taken first because the last two cases expect the same text; without a new
        // message the earlier one would pass for the later.
        const std::size_t shown = driver_.Messages().size();
        Enter(*f, car);
        ASSERT_GT(driver_.Messages().size(), shown);
        // For "XX" the search for the car reports once more after the refusal, so the wanted text
        // is the last but one: the comparison adds 1 to what is subtracted from the size.
        EXPECT_EQ(driver_.Messages()[driver_.Messages().size() - 1 - (car.Code == "XX")].Text, want)
            << car.Code << " " << car.Kol << " " << car.Suma;
    }
    // The four refused entries left the first car's row alone in the table.
    EXPECT_EQ(f->RW875.RecordCount(), 1);
    Ok();
    driver_.Click(f->StatBtn);
    EXPECT_EQ(driver_.LastMessage(), kFuelEnterMonth);
    // Both texts are empty, so the refusal came before any record was written for May or July.
    EXPECT_EQ(Month(5) + Month(7), "");
}

PELVA_BOTH_MODES(FuelWriteOffWindow);

} // namespace fuel_write_off_window_test
} // namespace assets
