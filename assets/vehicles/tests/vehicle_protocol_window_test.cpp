// The vehicle protocol window (TTr_Protokol_Frm) and the maintenance due report
// (TSptMPS_Podrajka) used as a fleet clerk uses them, on both roads: rows entered through the
// line dialog with their next dates and mileages, the save into the service history that
// empties the window, the refusals of the dialog, and the report over the history.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/vehicles/TSptMPS_Podrajka.h"
#include "assets/vehicles/TTr_Protokol_Frm.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/TypedWorkCases.h"

namespace assets {
namespace vehicle_protocol_window_test {

struct Row {
    std::string Vehicle = "CA1234AB", Km = "87400", Kind = "5";
};

class VehicleProtocolWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "#,##0.00";
        Exec("INSERT INTO DBKart.TR_KART_PODRAJKA (ID, Name, Vid) VALUES (5, 'Смяна на масло', 2), "
             "(6, 'Годишен преглед', 1), (7, 'Винетка', 1);"
             "INSERT INTO DBKart.TR_KART_GRPODRAJKA (ID, Name) VALUES ('2', 'Леки');"
             "INSERT INTO DBKart.TR_KART_PODR_KOL (ID_GR, ID_PODR, KM, MESECI) VALUES "
             "('2', 5, 15000, 0), ('2', 6, 0, 12), ('2', 7, 0, 1);"
             "INSERT INTO DBKart.TR_KART_MARKA (ID, Text_Text) VALUES ('1', 'Шкода');"
             "INSERT INTO DBKart.TR_KART_MODEL (ID_Marka, ID, Text_Text) VALUES ('1', 7, "
             "'Октавия');"
             "INSERT INTO DBKart.TR_KART_MPS (ID, Marka, Model, Id_Gr, KM1, Kilometraj, PrDDS) "
             "VALUES ('CA1234AB', '1', 7, '2', 50000, 50000, 1)");
    }
    auto Open(const std::string& date) {
        auto form = ui::MakeForm<TTr_Protokol_Frm>();
        form->Show();
        driver_.Focus(form->Date);
        driver_.SetText(form->Date, date);
        driver_.Focus(form->ENDoc);
        return form;
    }
    // The line dialog filled with the row; check sees it before "ОК".
    void Enter(const Row& r, std::function<void(TTr_ProtokolImput_Fm&)> check = {}) {
        driver_.OnModal("Tr_ProtokolImput_Fm", [this, r, check](ui::Form& form) {
            auto& d = static_cast<TTr_ProtokolImput_Fm&>(form);
            driver_.Focus(d.Edit2);
            driver_.SetText(d.Edit2, r.Vehicle);
            driver_.Focus(d.E_KM);
            driver_.SetText(d.E_KM, r.Km);
            driver_.Focus(d.Edit1);
            driver_.SetText(d.Edit1, r.Kind);
            driver_.Focus(d.Kol);
            driver_.SetText(d.Kol, "1");
            driver_.Focus(d.EdCena);
            driver_.SetText(d.EdCena, "60");
            driver_.Focus(d.OKBtn);
            if (check)
                check(d);
            driver_.Click(d.OKBtn);
        });
    }
    void Leave() { driver_.OnModal("Tr_ProtokolImput_Fm", driver_.PressButton("ExitBtn")); }
    void Saved() { testkit::AnswerAfterSave(driver_); }
    std::string Text(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "NULL" : v.AsString();
    }
    std::string History() {
        return Text("SELECT group_concat(ID_MPS || ' ' || ID_PODR || ' ' || DATA || ' ' || KM || "
                    "' ' || NEXT_KM || ' ' || coalesce(NEXT_DATA, '-'), '; ') FROM (SELECT * FROM "
                    "DBKart.TR_SERVIZ ORDER BY DATA, ID_PODR)");
    }
};

TEST_P(VehicleProtocolWindow, ProtocolOfTwoServicesIsSavedAndTheWindowEmptied) {
    auto f = Open("20.05.2024");
    std::string next, vat;
    Enter({.Kind = "5"}, [&](TTr_ProtokolImput_Fm& d) {
        next = d.LB_NextKm.Caption();
        vat = d.LB_DDS.Caption() + (d.LB_DDS.GetFont().Bold ? " bold" : "");
    });
    Enter({.Kind = "6"}, [&](TTr_ProtokolImput_Fm& d) { next += "|" + d.LB_NextData.Caption(); });
    Leave();
    driver_.Click(f->btnnew);
    EXPECT_EQ(next, " на : 102400 км.| на дата: 19.05.2025");
    EXPECT_EQ(vat, "С право на ДДС bold");
    ASSERT_EQ(f->M_Table.RecordCount(), 2);
    EXPECT_EQ(f->E_Suma.Text(), "120.00");

    Saved();
    driver_.Click(f->OkBtn);
    EXPECT_EQ(History(), "CA1234AB 5 2024-05-20 87400 102400 -; "
                         "CA1234AB 6 2024-05-20 87400 0 2025-05-19");
    EXPECT_EQ(Text("SELECT Kilometraj || ' ' || Data_Z FROM DBKart.TR_KART_MPS"),
              "87400 2024-05-20");
    EXPECT_EQ(f->M_Table.RecordCount(), 0);
    EXPECT_EQ(f->ENDoc.Text(), "");
    EXPECT_EQ(f->E_Suma.Text(), "0.00");
    // Stored, the protocol is no typed work: its exit closes without a question.
    driver_.Click(f->Button1);
    EXPECT_FALSE(f->Visible());
}

// Typed work asks on the exit button; "Не" keeps the window, "Да" lets it go; untouched it
// closes without a question.
TEST_P(VehicleProtocolWindow, TheExitAsksBeforeTypedWorkIsLost) {
    testkit::CheckTypedWorkRule(driver_,
                                {"vehicle protocol", testkit::ShownWindow<TTr_Protokol_Frm>(),
                                 testkit::WindowField(&TTr_Protokol_Frm::ENDoc), "17",
                                 testkit::ClickOn(&TTr_Protokol_Frm::Button1)});
}

TEST_P(VehicleProtocolWindow, AMonthlyFeeFromTheMonthsLastDayEndsADayBeforeTheNextMonthsLast) {
    auto f = Open("31.03.2024");
    Enter({.Kind = "7"});
    Leave();
    driver_.Click(f->btnnew);
    ASSERT_EQ(f->M_Table.RecordCount(), 1);
    EXPECT_EQ(core::FormatDateTime("dd.mm.yyyy", f->M_Table.FieldByName("Next_data").AsDateTime()),
              "29.04.2024");
    // A new protocol date gives the row its next date again.
    driver_.Focus(f->Date);
    driver_.SetText(f->Date, "15.03.2024");
    driver_.Focus(f->ENDoc);
    EXPECT_EQ(core::FormatDateTime("dd.mm.yyyy", f->M_Table.FieldByName("Next_data").AsDateTime()),
              "14.04.2024");
}

TEST_P(VehicleProtocolWindow, TheSameVehicleAndKindTwiceAsksAgain) {
    auto f = Open("20.05.2024");
    Enter({.Kind = "5"});
    Enter({.Kind = "5"});
    Leave(); // the same dialog again, left
    Leave(); // a fresh one, left
    driver_.Click(f->btnnew);
    EXPECT_EQ(f->M_Table.RecordCount(), 1);
    bool told = false;
    for (const auto& m : driver_.Messages())
        told = told || m.Text == "За CA1234AB вече сте вкарали Смяна на масло";
    EXPECT_TRUE(told) << driver_.LastMessage();
}

TEST_P(VehicleProtocolWindow, AMileageBelowTheInitialOneKeepsTheDialogOpen) {
    auto f = Open("20.05.2024");
    Enter({.Km = "49000", .Kind = "5"});
    Leave(); // still the same dialog
    driver_.Click(f->btnnew);
    EXPECT_EQ(f->M_Table.RecordCount(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Километражът е по-малък от началния на МПС!");
}

TEST_P(VehicleProtocolWindow, AnUnknownVehicleOrATakenNumberIsRefused) {
    auto f = Open("20.05.2024");
    std::string told;
    driver_.OnModal("Tr_ProtokolImput_Fm", [&](ui::Form& form) {
        auto& d = static_cast<TTr_ProtokolImput_Fm&>(form);
        driver_.Focus(d.Edit2);
        driver_.SetText(d.Edit2, "XX1");
        driver_.Focus(d.E_KM);
        told = driver_.LastMessage();
        EXPECT_EQ(form.ActiveControl(), &d.Edit2);
        driver_.SetText(d.Edit2, "");
        driver_.Click(d.ExitBtn);
    });
    driver_.Click(f->btnnew);
    EXPECT_EQ(f->M_Table.RecordCount(), 0);
    EXPECT_EQ(told, "Грешно МПС");
    Exec("INSERT INTO DBKart.TR_SERVIZ (ID_MPS, ID_PODR, DATA, KM, NEXT_KM, N_Prot, ArhNo1, "
         "ArhNo2) VALUES ('CA1234AB', 6, '2024-01-10', 60000, 0, '7', 1, 1)");
    Enter({.Kind = "5"});
    Leave();
    driver_.Click(f->btnnew);
    driver_.SetText(f->ENDoc, "7");
    driver_.Click(f->OkBtn);
    EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер  7");
    EXPECT_EQ(f->M_Table.RecordCount(), 1);
    EXPECT_EQ(Text("SELECT count(*) FROM DBKart.TR_SERVIZ"), "1");
}

TEST_P(VehicleProtocolWindow, DeleteAndExitAsk) {
    auto f = Open("20.05.2024");
    driver_.Click(f->btnDel);
    EXPECT_EQ(driver_.LastMessage(), "Няма данни за изтриване!");
    Enter({.Kind = "5"});
    Leave();
    driver_.Click(f->btnnew);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(f->btnDel);
    EXPECT_EQ(f->M_Table.RecordCount(), 0);
    EXPECT_EQ(f->E_Suma.Text(), "0.00");
}

TEST_P(VehicleProtocolWindow, DueReportListsTheOilChangeWithinTheToleranceAndTheInspection) {
    Exec("INSERT INTO DBKart.TR_SERVIZ (ID_MPS, ID_PODR, DATA, KM, NEXT_DATA, NEXT_KM, N_Prot, "
         "ArhNo1, ArhNo2) VALUES ('CA1234AB', 5, '2024-05-20', 87400, NULL, 102400, '1', 1, 1), "
         "('CA1234AB', 6, '2024-05-20', 87400, '2025-05-19', 0, '1', 1, 1);"
         "UPDATE DBKart.TR_KART_MPS SET Kilometraj = 101950");
    auto r = ui::MakeForm<TSptMPS_Podrajka>();
    r->Show();
    EXPECT_TRUE(r->BitBtnSpr.Enabled());
    driver_.Focus(r->Bdate);
    driver_.SetText(r->Bdate, "01.06.2025");
    driver_.Focus(r->Edit1);
    driver_.SetText(r->Edit1, "500");
    driver_.Click(r->BitBtnSpr);
    ASSERT_NE(r->Result(), nullptr);
    std::string listed;
    for (int i = 0; i < r->DBGrid1.RowCount(); ++i)
        listed += r->DBGrid1.FieldTextAt(i, "ID_PODR") + " ";
    EXPECT_EQ(listed, "5 6 ");
    EXPECT_EQ(r->DBGrid1.ShownColumns()[0].Title, "Рег. номер");

    Exec("UPDATE DBKart.TR_KART_MPS SET Kilometraj = 101850");
    driver_.Click(r->BitBtnSpr);
    ASSERT_NE(r->Result(), nullptr);
    EXPECT_EQ(r->DBGrid1.RowCount(), 1);
    EXPECT_EQ(r->DBGrid1.FieldTextAt(0, "ID_PODR"), "6");

    // Nothing due by a date before both.
    driver_.SetText(r->Bdate, "01.01.2025");
    driver_.Click(r->BitBtnSpr);
    EXPECT_EQ(r->Result(), nullptr);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");

    // A tolerance that is no whole number.
    driver_.SetText(r->Edit1, "5.5");
    EXPECT_FALSE(r->BitBtnSpr.Enabled());
    driver_.Focus(r->Edit2);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден толеранс!");
}

PELVA_BOTH_MODES(VehicleProtocolWindow);

} // namespace vehicle_protocol_window_test
} // namespace assets
