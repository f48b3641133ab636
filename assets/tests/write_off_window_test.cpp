// The write-off window (TfmDA_OTP) used as an accountant uses it, on both roads: the asset's
// balances read from the ledger, the save with its record, postings and register writes, the
// reversal, and what the window refuses.
#include <gtest/gtest.h>

#include <string>

#include "assets/TfmDA_OTP.h"
#include "common/ClientSession.h"
#include "documents/TStornoForm.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/DateTime.h"
#include "platform/ui/FrontEnd.h"
#include "testing/FirmModes.h"
#include "testing/ReversalAnswers.h"
#include "testing/SavedDocuments.h"

namespace assets {
namespace write_off_window_test {

// Drives the real form through driver_. Answers to modal windows are queued before the action that
// opens them, since that action doesn't return until the window is closed.
class WriteOffWindow : public testkit::FirmModes {
protected:
    // The base set-up runs first because Exec needs the firm it prepares. The ledger rows are
    // opening balances: 5000 debit on 2041/41/Z1/7 and 1800 credit on 2413/2041/41/Z1, and the
    // window has to find these figures itself. The work period covers 30.06.2024, the date used
    // throughout.
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2025, 12, 31);
        // "41" in service with its value and depreciation in the ledger; "43" never put in.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, BalSmVar, AmSmetka, Amvari, "
             "Zveno_ID, Mol_ID, Data_PV, Godina_PV, PStoin, Broi) VALUES "
             "('41', 'Струг', '2041', '55VT', '2413', '55VT', 'Z1', '7', '2024-01-15', 2024, "
             "5000, 1), "
             "('43', 'Фреза', '2041', '55VT', '2413', '55VT', 'Z1', '7', NULL, NULL, NULL, 1);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
             "(2024, '2041', '41', 'Z1', '7', 5000, 0), (2024, '2413', '2041', '41', 'Z1', 0, "
             "1800);"
             "INSERT INTO DBKart.DA_KodOtpis (ID, Ime, Smetka, Variant) VALUES "
             "(2, 'Бракуване', '6031', '55VT');"
             "INSERT OR IGNORE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Протокол');"
             "INSERT OR IGNORE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES "
             "('6031', 'Разходи за отписани активи', 0)");
    }
    // The caller owns the form. After a successful save the form frees itself, so the caller must
    // then release the pointer, or it would be deleted twice.
    auto Open() {
        auto form = ui::MakeForm<TfmDA_OTP>();
        form->Show();
        return form;
    }
    // Moving the focus to the next control is part of the input: it makes the field lose focus,
    // which is when the window reacts to what was typed.
    void Type(ui::Edit& field, const std::string& text, ui::Control& next) {
        driver_.SetText(field, text);
        driver_.Focus(next);
    }
    // The document number is passed over without typing, so the saved record gets it from the
    // counter. Leaving InvN looks the asset up, so the balances or a refusal are there when this
    // returns.
    void Head(TfmDA_OTP& f, const std::string& inv) {
        driver_.Focus(f.DataSch);
        Type(f.DataSch, "30.06.2024", f.NDoc);
        driver_.Focus(f.DataDoc);
        Type(f.DataDoc, "30.06.2024", f.InvN);
        Type(f.InvN, inv, f.OsnVid);
    }
    // Fills the grounds of the write-off after Head. The last step leaves KodOtpis for the save
    // button, so the name of the code is shown before any click.
    void Basis(TfmDA_OTP& f) {
        Type(f.OsnVid, "1", f.OsnNomer);
        Type(f.OsnNomer, "12", f.OsnData);
        Type(f.OsnData, "30.06.2024", f.KodOtpis);
        Type(f.KodOtpis, "2", f.Zapis);
    }
    // Answers one message box. Call it before the step expected to show the message, once for each
    // message.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Queues the answers to the two windows that follow a successful save: the archive numbers,
    // then a question answered with No.
    void Saved() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
    }
    std::string Text(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "NULL" : v.AsString();
    }
};

TEST_P(WriteOffWindow, WriteOffOfAnAssetInServiceAndItsReversal) {
    {
        auto f = Open();
        Head(*f, "41");
        // The captions use the session's amount mask, with a space between thousands. The third is
        // the difference of the first two: 5000 - 1800 = 3200.
        EXPECT_EQ(f->PStoin.Caption(), "5 000.00");
        EXPECT_EQ(f->NabrAmort.Caption(), "1 800.00");
        EXPECT_EQ(f->Likvid.Caption(), "3 200.00");
        Basis(*f);
        EXPECT_EQ(f->KodOtpisName.Caption(), "Бракуване");
        Saved();
        driver_.Click(f->Zapis);
        f.release(); // the save closes and frees the window
    }
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 715);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].TipRec, 7151);
    // Value k of the record (ValueAt counts from 0).
    const auto value = [&](std::size_t k) { return ledger::ValueAt(rows[0], k - 1); };
    EXPECT_EQ(value(2), "1"); // the counter's first number
    EXPECT_EQ(value(8), "5000");
    EXPECT_EQ(value(9), "1800");
    // This value keeps the form in which the window shows it, with the thousands space, while the
    // two before it are plain numbers.
    EXPECT_EQ(value(10), "3 200.00");
    // Asset 41 has no reserve account on its card, so the fields of the reserve transfer stay
    // empty.
    for (std::size_t k = 41; k <= 46; ++k)
        EXPECT_EQ(value(k), "") << k;
    // Unlike a row built by hand, the accounts here carry the full analytics of the ledger
    // balances, with the unit Z1 and the person 7.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 715)),
              (std::vector<std::string>{"Dt 2413/2041/41/Z1 Kt 2041/41/Z1/7 1800.00",
                                        "Dt 6031 Kt 2041/41/Z1/7 3200.00"}));
    EXPECT_EQ(Text("SELECT Data_OTP || ' ' || coalesce(Godina_PV, '-') FROM DBKart.DA_Main "
                   "WHERE INV_N = '41'"),
              "2024-06-30 -");

    // A second write-off of the same asset.
    {
        auto g = Open();
        // The refusal comes as soon as InvN is left, so its answer is queued before Head. Nothing
        // is saved, and g still owns its form at the end of the block.
        Ok();
        Head(*g, "41");
        EXPECT_EQ(driver_.LastMessage(), "Инвентарен номер 41 вече е отписан!");
    }

    // The reversal brings the asset back into service.
    const std::int64_t sar1 = Value("SELECT max(Sar1) FROM DbSysD.SYS_VD_D").AsLargeInt();
    const std::int64_t sar2 =
        Value("SELECT Sar2 FROM DbSysD.SYS_VD_D WHERE Sar1 = ?", {data::Value(sar1)}).AsLargeInt();
    // The answers for the end of the reversal are queued together with the handler of the reversal
    // window itself, because one click on StornoBtn runs through all three.
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
    // The handler runs while the window is open and fills in the date, year, month, both archive
    // numbers and the reason. The locals it captures by reference outlive the click.
    driver_.OnModal("TStornoForm", [&](ui::Form& s) {
        testkit::FillReversal(
            driver_, dynamic_cast<documents::TStornoForm&>(s),
            {"30.06.2024", "2024", "06", std::to_string(sar1), std::to_string(sar2), "Грешка"});
    });
    auto h = Open();
    driver_.Click(h->StornoBtn);
    EXPECT_EQ(Text("SELECT coalesce(Data_OTP, '-') || ' ' || Godina_PV FROM DBKart.DA_Main "
                   "WHERE INV_N = '41'"),
              "- 2024");
}

// A revaluation reserve goes to the account of the settings (4, 901, 779, 104 and 106).
TEST_P(WriteOffWindow, TheReserveIsTransferred) {
    // Asset 45 has a value of 2000, a reserve of 300 on 114 and no depreciation balance. The two
    // settings rows supply 122 as the receiving account and its variant.
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, BalSmVar, AmSmetka, Amvari, "
         "RezSmetka, RezVari, Zveno_ID, Mol_ID, Data_PV, Godina_PV, PStoin, Broi) VALUES "
         "('45', 'Преса', '2041', '55VT', '2413', '55VT', '114', '55VT', 'Z1', '7', "
         "'2024-01-15', 2024, 2000, 1);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
         "(2024, '2041', '45', 'Z1', '7', 2000, 0), (2024, '114', '2041', '45', 'Z1', 0, 300);"
         "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 901, 779, 104, '122'), (4, 901, 779, 106, '55VT')");
    {
        auto f = Open();
        Head(*f, "45");
        EXPECT_EQ(f->Rezerv.Caption(), "300.00");
        Basis(*f);
        Saved();
        driver_.Click(f->Zapis);
        f.release();
    }
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 715);
    ASSERT_EQ(rows.size(), 1u);
    const auto value = [&](std::size_t k) { return ledger::ValueAt(rows[0], k - 1); };
    // Amount, account and first analytic of the transfer sit in neighbouring values and reappear
    // below as the credit side, 122/2 with 300.00.
    EXPECT_EQ(value(40) + " " + value(41) + " " + value(42), "300 122 2");
    // With no depreciation there is no posting for it, and the whole 2000 goes to 6031.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 715)),
              (std::vector<std::string>{"Dt 6031 Kt 2041/45/Z1/7 2000.00",
                                        "Dt 114/2041/45/Z1 Kt 122/2 300.00"}));
}

TEST_P(WriteOffWindow, RefusalsWriteNothing) {
    // One window serves the whole test. No save succeeds, so f keeps ownership and isn't released.
    auto f = Open();
    Ok();
    Head(*f, "43");
    EXPECT_EQ(driver_.LastMessage(), "Инвентарен номер 43 не е въведен!");
    Ok();
    Type(f->InvN, "99", f->OsnVid);
    EXPECT_EQ(driver_.LastMessage(), "Инвентарен номер 99 не може да бъде намерен!");
    // Asset 41 is accepted, so no answer is queued here. A valid asset is needed for the later
    // clicks to reach the checks of the other fields.
    Type(f->InvN, "41", f->OsnVid);
    // The checks of the save in their order.
    struct Case {
        ui::Edit* Field;
        std::string Text, Message;
    } cases[] = {
        {&f->OsnVid, "1", "Липсва Вид документ"},
        {&f->OsnNomer, "12", "Липсва № документ"},
        {&f->OsnData, "30.06.2024", "Липсва дата на документа!"},
        {&f->KodOtpis, "2", "Липсва Код отписване"},
    };
    // Each round clicks save with the current field still empty, expects its message, then fills
    // the field so that the next click gets one check further. After the last field is filled
    // there is no further click, so nothing is saved.
    for (const auto& c : cases) {
        Ok();
        driver_.Click(f->Zapis);
        EXPECT_EQ(driver_.LastMessage(), c.Message);
        driver_.SetText(*c.Field, c.Text);
        driver_.Focus(f->Zapis);
    }
    Ok();
    // An unknown document kind is refused on leaving the field, without a click on save.
    Type(f->OsnVid, "999", f->OsnNomer);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв вид документ!");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.DA_Otp"), "0");
    EXPECT_EQ(Text("SELECT coalesce(Data_OTP, '-') FROM DBKart.DA_Main WHERE INV_N = '41'"), "-");
}

// Instantiates the tests above, so each window scenario runs on both roads.
PELVA_BOTH_MODES(WriteOffWindow);

} // namespace write_off_window_test
} // namespace assets
