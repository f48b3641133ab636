// The month-end revaluation of currency accounts on both roads: the paths of the registered
// accounts from the server's balances in units and in leva, the differences at the new rates
// (a residual, the local currency left out, a currency without a rate), and the kind-1030 set
// written in one piece.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "ledger/posting/OffsettingDocument.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "ledger/reports/closing/CurrencyRevaluation.h"
#include "ledger/reports/closing/TfmV_preoc.h"
#include "ledger/reports/closing/TfmVal_Preoc.h"
#include "ledger/reports/closing/TfmVal_enter.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/ReopenRequests.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"
#include "testing/YearMonthAnswers.h"

namespace ledger {
namespace currency_revaluation_test {

using testkit::PostingSide;

// The currency is the first of the five codes; the other four are filled with "0", which is why
// the accounts without a currency show up as 624/0 and 724/0 in the stored records.
std::vector<std::string> Codes(const std::string& a1) {
    return {a1, "0", "0", "0", "0"};
}

// Level 1 means that the currency is found in the first code of the path. The type decides the
// side of a difference: a higher rate is a gain on the "Актив" account and an expense on the
// "Пасив" one. The order here is not the order of the results, which come by account with 4012
// first.
const std::vector<CurrencyAccount> kRegister = {{"5024", 1, "Актив"}, {"4012", 1, "Пасив"}};

class CurrencyRevaluation : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "0.00";
        s.AmountDecimals = 2;
        s.QuantityMask = "0.###";
        s.RateMask = "0.00000";
        s.WorkYear = 2012;
        s.WorkMonth = 6;
        Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text) VALUES"
             " ('5024', 'Разплащателна сметка във валута'),"
             " ('4012', 'Доставчици във валута')");
        // 1000 units of currency 3 at 1.80 on each side, 500.00 in leva, 12.00 left in currency 2.
        Post({"5024", "1800", Codes("3"), "1000"}, {"501", "1800", Codes("0")}, "10.02.2012");
        // The same amount as on 5024 but on the credit side, so that one rate gives a gain and a
        // loss of equal size.
        Post({"501", "1800", Codes("0")}, {"4012", "1800", Codes("3"), "1000"}, "11.02.2012");
        // Currency 1 is the local one passed to RevaluePaths, so this path must be missing from
        // every listing.
        Post({"5024", "500", Codes("1"), "500"}, {"501", "500", Codes("0")}, "12.02.2012");
        // No quantity is given: the path has 12.00 leva and no units, the residual that is written
        // off whole.
        Post({"5024", "12", Codes("2")}, {"501", "12", Codes("0")}, "13.02.2012");
    }
    // A failed ASSERT leaves only this function, so SetUp goes on with the next posting; the
    // reason the server gave is printed with the failure.
    void Post(const PostingSide& dt, const PostingSide& kt, const std::string& date) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), kOffsettingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument({{dt, kt}}, date)), sar1, sar2,
            &why))
            << why;
    }
    // The two fetches differ only in the last flag: true brings the balances in units, false those
    // in leva. RevaluePaths takes them in that order, with "1" as the local currency and 6 as the
    // last month counted.
    Revaluation June(const std::map<std::string, double>& rates) {
        return RevaluePaths(kRegister, FetchAccountBalances(2012, "5024\r\n4012", true),
                            FetchAccountBalances(2012, "5024\r\n4012", false), 6, "1", rates, 2);
    }
    // Reads the set straight from the server's database, past the client, as "NStat GroupInf: Dt
    // account/code Kt account/code debit/credit". The order by NStat lets the tests compare the
    // whole list at once.
    std::vector<std::string> Stored() {
        std::vector<std::string> out;
        auto firm = Server().OpenFirm();
        auto q = firm->Db().Prepare(
            "SELECT NStat, GroupInf, SmDt, DtAn1, SmKt, KtAn1, SumDt, SumKt FROM DBSys.MesO"
            " WHERE Godina = 2012 AND Mesec = 6 AND NInf = '1030' ORDER BY NStat");
        while (q.Step())
            out.push_back(q.ColumnText(0) + " " + q.ColumnText(1) + ": Dt " + q.ColumnText(2) +
                          "/" + q.ColumnText(3) + " Kt " + q.ColumnText(4) + "/" + q.ColumnText(5) +
                          " " + core::FormatFloat("0.00", q.ColumnDouble(6)) + "/" +
                          core::FormatFloat("0.00", q.ColumnDouble(7)));
        return out;
    }
};

// A row without a difference prints "-", which keeps a currency without a rate apart from a
// difference that was worked out as 0.00.
std::vector<std::string> Listed(const Revaluation& r) {
    std::vector<std::string> out;
    for (const auto& p : r.Rows)
        out.push_back(p.Smetka + "/" + p.An[0] + " " + core::FormatFloat("0.####", p.Kol) + " " +
                      core::FormatFloat("0.00", p.Sum) + " " + p.VidValuta + " " +
                      core::FormatFloat("0.####", p.StarKurs) + " " +
                      (p.Razlika ? core::FormatFloat("0.00", *p.Razlika) : "-"));
    return out;
}

TEST_P(CurrencyRevaluation, ListsEachForeignPathWithItsDifferenceAndWritesTheSet) {
    const Revaluation r = June({{"3", 1.85}, {"2", 1.95583}});
    // 1000 units at 1.85 make 1850.00 against 1800.00 in the books, so 50.00 for both accounts.
    // The liability is listed with positive amounts although its balance is in credit. 5024/2 has
    // no units, hence an old rate of 0 and no difference.
    EXPECT_EQ(Listed(r), (std::vector<std::string>{"4012/3 1000 1800.00 3 1.8 50.00",
                                                   "5024/2 0 12.00 2 0 0.00",
                                                   "5024/3 1000 1800.00 3 1.8 50.00"}));
    // The total adds the differences as listed, 50 + 0 + 50, without setting the expense on 4012
    // off against the income on 5024.
    EXPECT_EQ(r.Total, core::Currency::FromInt(100));
    EXPECT_EQ(MissingRatesText(r), "");

    const auto records = RevaluationRecords(r.Rows, kRegister, {"724"}, {"624"}, 2);
    std::string why;
    ASSERT_TRUE(WriteMonthPosting(2012, 6, kRevaluationKind, records, why)) << why;
    // The growth of the liability is an expense, Dt 624 Kt 4012; the gain on the asset is income,
    // Dt 5024 Kt 724. The 12.00 without units go to expense in full although their listed
    // difference is 0.00, and they carry group 2 where the rate differences carry group 1.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"1 1: Dt 624/0 Kt 4012/3 50.00/50.00",
                                                  "2 2: Dt 624/0 Kt 5024/2 12.00/12.00",
                                                  "3 1: Dt 5024/3 Kt 724/0 50.00/50.00"}));

    // A set with an account missing from the chart is refused whole; the earlier set stays.
    ASSERT_FALSE(WriteMonthPosting(2012, 6, kRevaluationKind,
                                   RevaluationRecords(r.Rows, kRegister, {"7249"}, {"624"}, 2),
                                   why));
    EXPECT_EQ(Stored().size(), 3u);
}

TEST_P(CurrencyRevaluation, ACurrencyWithoutARateHasNoDifferenceAndNoRecord) {
    const Revaluation r = June({{"2", 1.95583}});
    // The old rate, 1800 / 1000 = 1.8, comes from the balances alone, so it is listed even when
    // the new rate is missing.
    EXPECT_EQ(Listed(r),
              (std::vector<std::string>{"4012/3 1000 1800.00 3 1.8 -", "5024/2 0 12.00 2 0 0.00",
                                        "5024/3 1000 1800.00 3 1.8 -"}));
    EXPECT_EQ(r.Total, core::Currency());
    EXPECT_EQ(MissingRatesText(r), "Липсва курс за валута: 3");
    const auto records = RevaluationRecords(r.Rows, kRegister, {"724"}, {"624"}, 2);
    // Neither path of currency 3 has a difference to post, so only the residual of 5024/2 is left,
    // in group 2.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GroupInf, "2");
}

// The feature from its start: the year, the month and the dialog with its rates, then the result
// window with the month's records, the spreadsheet and the protocol.
class CurrencyRevaluationRun : public CurrencyRevaluation {
protected:
    void SetUp() override {
        CurrencyRevaluation::SetUp();
        // The tests above hand kRegister to the calculation; here the same two accounts go into
        // the table, because the dialog reads them from there.
        Exec("INSERT INTO DBSys.Val_Smetki (Smetka, NivoValuta, Type) VALUES"
             " ('5024', 1, 'Актив'), ('4012', 1, 'Пасив')");
        // Setting 1 is the income account, which the dialog must show as 724; setting 2 is the
        // expense account 624.
        testkit::SetFirmSetting(Server(), 2, 891, 892, 1, "724");
        testkit::SetFirmSetting(Server(), 2, 891, 892, 2, "624");
        main_ = ui::MakeForm<testkit::ReopenRecordingMainForm>();
        ui::App().SetMainForm(main_.get());
    }
    // The child windows are released and their messages processed while the main form still
    // exists. The application lets go of the main form before it is destroyed, so it never holds a
    // pointer to a dead form.
    void TearDown() override {
        for (ui::Form* f : ui::App().MDIChildren())
            f->Release();
        ui::App().ProcessMessages();
        ui::App().SetMainForm(nullptr);
        main_.reset();
        CurrencyRevaluation::TearDown();
    }
    // Runs the feature for June 2012 with the rates given in the dialog.
    TfmV_preoc* Run(const std::map<std::string, double>& rates) {
        // Both answers are registered before the feature starts, since its dialogs are modal and
        // the call returns only after they are closed.
        testkit::AnswerYearAndMonth(driver_, "2012", "6");
        driver_.OnModal("fmVal_enter", [this, rates](ui::Form& f) {
            auto& d = dynamic_cast<TfmVal_enter&>(f);
            // The dialog can be reached only inside this handler, so what it shows is copied into
            // the fixture for the checks made after the run.
            dialogAccounts_ = d.SmetkiCDS.RecordCount();
            income_ = d.PrihSMEdit.Text();
            ratesCaption_ = d.KursBox.Caption();
            // A failed ASSERT here leaves only the handler, before OK is clicked.
            ASSERT_TRUE(d.ValCDS);
            auto& v = *d.ValCDS;
            // Each currency gets the rate of the test or an explicit null. Clearing matters: a
            // rate already standing in the row would otherwise count as given, and the case
            // without a rate would not be tested.
            for (v.First(); !v.Eof(); v.Next()) {
                const auto rate = rates.find(v.FieldByName("ID").AsString());
                v.Edit();
                if (rate != rates.end())
                    v.FieldByName("Kurs").SetAsFloat(rate->second);
                else
                    v.FieldByName("Kurs").Clear();
                v.Post();
            }
            driver_.Click(d.OKBtn);
        });
        RunCurrencyRevaluation("Преоценка на валута");
        // The window stays owned by the application and is released in TearDown, so the caller
        // must not delete it. Null means that the run opened no result window.
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<TfmV_preoc*>(f))
                return w;
        return nullptr;
    }

    ui::Owned<testkit::ReopenRecordingMainForm> main_;
    int dialogAccounts_ = 0;
    std::string income_, ratesCaption_;
};

TEST_P(CurrencyRevaluationRun, ListsThePathsAndWritesTheMonthsRecordsOnce) {
    TfmV_preoc* w = Run({{"3", 1.85}, {"2", 1.95583}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(dialogAccounts_, 2);
    EXPECT_EQ(income_, "724");
    EXPECT_EQ(ratesCaption_, "Валутни курсове за края на месец юни");
    EXPECT_EQ(w->Caption(), "Преоценка на валута");
    EXPECT_EQ(w->GodL.Caption(), "2012");
    EXPECT_EQ(w->MesL.Caption(), "юни");
    ASSERT_TRUE(w->Val);
    EXPECT_EQ(w->Val->RecordCount(), 3);
    EXPECT_EQ(w->SumL.Caption(), "100.00");
    EXPECT_TRUE(w->XlsBtn.Visible());
    // The rows come by account, so the first is 4012/3; its name is the one SetUp put into the
    // chart.
    EXPECT_EQ(w->Result.Rows[0].SmIme, "Доставчици във валута");
    EXPECT_EQ(w->Result.Rows[0].VidValutaIme, "USD");

    // The closing message is modal, so its OK has to be waiting before the button is clicked.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(w->GenBtn);
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!");
    // The disabled button keeps the same window from generating the set a second time.
    EXPECT_FALSE(w->GenBtn.Enabled());
    EXPECT_EQ(Stored(), (std::vector<std::string>{"1 1: Dt 624/0 Kt 4012/3 50.00/50.00",
                                                  "2 2: Dt 624/0 Kt 5024/2 12.00/12.00",
                                                  "3 1: Dt 5024/3 Kt 724/0 50.00/50.00"}));

    reporttest::TempDir dir;
    const std::string path = dir.File("list.xlsx");
    driver_.OnSaveFile([path](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    driver_.Click(w->XlsBtn);
    // A workbook keeps its cell texts in this entry, so finding them here proves that they were
    // written but not in which cells.
    const std::string strings = reporttest::ZipEntry(path, "xl/sharedStrings.xml");
    for (const char* text : {"Разлика", "4012", "Разплащателна сметка във валута"})
        EXPECT_NE(strings.find(text), std::string::npos) << text;

    // The protocol is filled from the window's own rows and prepared without being shown; only its
    // first page is searched.
    TfmVal_Preoc protocol(nullptr);
    protocol.Fill(w->Year, w->Month, w->Result.Rows);
    const auto pages = protocol.QuickRep1.Prepare();
    const std::string text = pages->PageText(0);
    for (const char* part : {"ПРОТОКОЛ", "за преоценка на валутни сметки", "2012", "4012",
                             "3 - USD", "2 - EUR", "50.00"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    driver_.Click(w->IzhodBtn);
}

TEST_P(CurrencyRevaluationRun, ACurrencyLeftWithoutARateIsNamed) {
    // The warning about the missing rate comes up during the run, before the window is returned,
    // so the answer is registered first.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    TfmV_preoc* w = Run({{"2", 1.95583}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(driver_.LastMessage(), "Липсва курс за валута: 3");
    EXPECT_EQ(w->SumL.Caption(), "0.00");
    ASSERT_TRUE(w->Val);
    // The first row is 4012/3, whose currency has no rate: the difference is null in the data set,
    // not zero.
    w->Val->First();
    EXPECT_TRUE(w->Val->FieldByName("Razlika").IsNull());

    // An empty list has no spreadsheet and no protocol.
    auto empty = ui::MakeForm<TfmV_preoc>();
    empty->Show(2012, 6, {});
    EXPECT_FALSE(empty->XlsBtn.Visible());
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(empty->VedBtn);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
}

TEST_P(CurrencyRevaluationRun, TheRegistersRowsAreCheckedByTheServer) {
    auto d = ui::MakeForm<TfmVal_enter>();
    ASSERT_TRUE(d->SmetkiCDS.Active());
    // Each refused row breaks one rule only: 9999 is not in the chart, 5024 is valid but already
    // registered, and 624 has level 7. The last case repeats 624 with level 1, which also shows
    // that the refused attempt left nothing behind.
    const struct {
        const char* Account;
        int Level;
        const char* Type;
        const char* Refusal;
    } cases[] = {
        {"9999", 1, "Актив", "Няма такава сметка в сметкоплана"},
        {"5024", 2, "Актив", "Дублиране на сметка!"},
        {"624", 7, "Актив", "Стойността трябва де е между 1 и 5!!"},
        {"624", 1, "Актив", ""},
    };
    for (const auto& c : cases) {
        d->SmetkiCDS.Append();
        d->SmetkiCDS.FieldByName("Smetka").SetAsString(c.Account);
        d->SmetkiCDS.FieldByName("NivoValuta").SetAsInteger(c.Level);
        d->SmetkiCDS.FieldByName("Type").SetAsString(c.Type);
        std::string refusal;
        // A refusal arrives as an exception from Post and leaves the row pending; Cancel drops it
        // so that the next Append starts from a clean state. An empty text means that the row was
        // accepted.
        try {
            d->SmetkiCDS.Post();
        } catch (const std::exception& e) {
            refusal = e.what();
            d->SmetkiCDS.Cancel();
        }
        EXPECT_EQ(refusal, c.Refusal) << c.Account;
    }
    EXPECT_EQ(Value("SELECT group_concat(Smetka || ':' || NivoValuta, ' ') FROM"
                    " (SELECT * FROM DBSys.Val_Smetki ORDER BY Smetka)")
                  .AsString(),
              "4012:1 5024:1 624:1");
    ASSERT_TRUE(d->SmetkiCDS.Locate("Smetka", {data::Value("624")}));
    // The test filled only three fields, so the name must have been looked up from the account.
    EXPECT_EQ(d->SmetkiCDS.FieldByName("Ime").AsString().empty(), false);
    // The deletion asks first; after Yes the two accounts of SetUp remain.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(d->DelBtn);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.Val_Smetki").AsLargeInt(), 2);

    // The settings go back on OK as they stand.
    d->PrihSMEdit.SetText("7241");
    d->RazVariEdit.Clear();
    d->OKBtnClick();
    EXPECT_EQ(Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 2 AND SubRab = 891 AND"
                    " Nomer = 892 AND VidNastr = 1")
                  .AsString(),
              "7241");
}

PELVA_BOTH_MODES(CurrencyRevaluation);
PELVA_BOTH_MODES(CurrencyRevaluationRun);

// Differences rounded up after the product is taken in ten-thousandths; a liability's loss and an
// asset's gain on opposite sides.
TEST(CurrencyRevaluationRecords, SidesAndRoundingOfDifferences) {
    // Builds one path of currency 3 as two rows, units and leva. Each pair is debit and credit, so
    // a negative argument lands on the credit side: -1000 gives {0, 1000}. Entry 1 lies within the
    // six months asked for.
    const auto path = [](const char* account, double kol, double sum) {
        MonthlyBalanceRow row;
        row.Smetka = account;
        row.An = {"3", "", "", "", ""};
        row.Pairs.assign(13, {0, 0});
        row.Pairs[1] = kol >= 0 ? std::pair{kol, 0.0} : std::pair{0.0, -kol};
        // Copied before its amounts are replaced, so both rows keep the same account and codes and
        // can be matched as one path.
        MonthlyBalanceRow value = row;
        value.Pairs[1] = sum >= 0 ? std::pair{sum, 0.0} : std::pair{0.0, -sum};
        return std::pair{row, value};
    };
    // For the liability, -1000 units at 1.85 are -1850 against -1800, listed as a positive 50.00.
    // In the sixth case 0.1 * 3.0000001 = 0.30000001 becomes 0.3000 in ten-thousandths; rounded up
    // directly it would give 0.31 and a false cent.
    const struct {
        const char* Account;
        double Kol, Sum, Rate;
        const char* Difference;
        const char* Debit;
    } cases[] = {
        {"5024", 1000, 1800, 1.85, "50.00", "5024"},  // asset gain: the account debited
        {"5024", 1000, 1800, 1.75, "-50.00", "624"},  // asset loss
        {"4012", -1000, -1800, 1.85, "50.00", "624"}, // liability grows: expense
        {"5024", 1, 10.005, 10, "0.00", ""},          // -0.005 rounds up to nothing
        {"5024", 1, 10.015, 10, "-0.01", "624"},      // towards plus infinity
        {"5024", 0.1, 0.3, 3.0000001, "0.00", ""},    // no cent out of binary noise
        {"5024", 7, 10, 1.428586, "0.01", "5024"},    // 10.0001 rounds up to 10.01
    };
    for (const auto& c : cases) {
        const auto [q, v] = path(c.Account, c.Kol, c.Sum);
        const auto r = RevaluePaths(kRegister, {q}, {v}, 6, "1", {{"3", c.Rate}}, 2);
        ASSERT_EQ(r.Rows.size(), 1u) << c.Account << " " << c.Rate;
        ASSERT_TRUE(r.Rows[0].Razlika);
        EXPECT_EQ(core::FormatFloat("0.00", *r.Rows[0].Razlika), c.Difference)
            << c.Account << " " << c.Rate;
        const auto records = RevaluationRecords(r.Rows, kRegister, {"724"}, {"624"}, 2);
        // A zero difference posts nothing, so the Debit column is empty for these cases and there
        // is no first record to look at.
        if (*r.Rows[0].Razlika == core::Currency()) {
            EXPECT_TRUE(records.empty());
            continue;
        }
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].SmDt, c.Debit) << c.Account << " " << c.Rate;
        // The amount is positive even for a loss: -50.00 is posted as 50.00 with 624 on the debit
        // side, so the direction lies in the accounts and not in the sign.
        EXPECT_GT(records[0].SumDt, 0);
    }
}

} // namespace currency_revaluation_test
} // namespace ledger
