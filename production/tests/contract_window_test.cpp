// The production contracts window in both modes: a line with its months stored as 53 and 54
// with a duplicate month refused and a row corrected to its own month; a refused save leaving
// the stored months as they were; the erasure of one product keeping the contract's text while
// another product remains; the refusals of the fields and the month dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/ui/Application.h"
#include "production/contracts/TDogovorForm.h"
#include "production/contracts/TRazbForm.h"
#include "production/posting/ProductionContractPosting.h"
#include "production/posting/ProductionContractRowViews.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace production {
namespace contract_window_test {

namespace pcr = contract_rows;

// Drives the contract window through typed fields, clicks and queued dialog answers, then checks
// both the form's row list and the tables read back with SQL. Open fills contract K-5 of client
// 40, AddMonth adds its months one dialog at a time, and StoreK5 joins the two and saves. An
// answer has to be queued before the click that opens its dialog. Months turns the stored month
// rows into one text, so a whole contract is compared in a single check.
class ContractWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        // Three decimals here are what make the grid and field texts below read "160.000" and
        // "1200.000".
        common::CurrentSession().QuantityMask = "0.000";
        // The unit may already be on file, hence OR IGNORE for it. Both products name it in
        // FirstMr, which is where the window's "брой" comes from.
        Exec("INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', "
             "'брой', 'бр.');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('40', 'Клиент 40');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('P-10', 'Маса', '1'), "
             "('P-11', 'Стол', '1');");
    }
    // Fills the contract and its product line but adds no months and saves nothing. The caller
    // owns the open form.
    ui::Owned<TDogovorForm> Open(const std::string& product, const std::string& qty) {
        auto f = ui::MakeForm<TDogovorForm>();
        f->Show();
        driver_.SetText(f->NKlientE, "40");
        driver_.SetText(f->NDogovorE, "K-5");
        driver_.SetText(f->DogovorTextE, "Годишен договор");
        driver_.SetText(f->DataE, "05.01.2024");
        driver_.SetText(f->IzdelieIDE, product);
        // Leaving the product field loads its name, unit and any stored line, so the quantity is
        // typed only after the focus has moved on.
        driver_.Focus(f->KolE);
        driver_.SetText(f->KolE, qty);
        return f;
    }
    // Queues one set of values for the next month dialog. The strings are captured by value
    // because the handler runs later, when the dialog opens, after this call has returned.
    void AnswerMonth(const std::string& year, const std::string& month, const std::string& qty) {
        driver_.OnModal("RazbForm", [this, year, month, qty](ui::Form& form) {
            auto& d = dynamic_cast<TRazbForm&>(form);
            driver_.SetText(d.GodinaE, year);
            driver_.SetText(d.MesecE, month);
            driver_.SetText(d.KolE, qty);
            driver_.Click(d.OkBtn);
        });
    }
    // The second answer needed after refused values: the dialog comes back then, and without this
    // nothing would be queued to close it.
    void LeaveMonth() {
        driver_.OnModal("RazbForm", [this](ui::Form& form) {
            driver_.Click(dynamic_cast<TRazbForm&>(form).ExitBtn);
        });
    }
    void AddMonth(TDogovorForm& f, const std::string& year, const std::string& month,
                  const std::string& qty) {
        // Queued first, since the click opens the dialog and the answer must already be waiting.
        AnswerMonth(year, month, qty);
        driver_.Click(f.RazbBtn);
    }
    // The line of P-10 stored with 1200 agreed and its three months.
    void StoreK5(const std::string& product = "P-10") {
        auto f = Open(product, "1200");
        AddMonth(*f, "2024", "1", "100");
        AddMonth(*f, "2024", "2", "150");
        // Month 0 is accepted as a row like the others. The three add up to the agreed quantity:
        // 100 + 150 + 950 = 1200.
        AddMonth(*f, "2024", "0", "950");
        testkit::AnswerAfterSave(driver_);
        // The owning pointer lets go before a save that is expected to succeed, so it does not
        // delete the form afterwards. A failed ASSERT leaves only this helper; the calling test
        // goes on.
        ASSERT_TRUE(f.release()->OkBtnClick());
    }
    // Gives "year/month:quantity" parts joined by spaces and sorted by year and month, so month 0
    // comes first: "2024/0:950 2024/1:100 2024/2:150". Quantities are cut to whole numbers, and a
    // product with no months gives an empty text.
    std::string Months(const std::string& product = "P-10") {
        std::string out;
        auto firm = Server().OpenFirm();
        auto st = firm->Db().Prepare("SELECT Godina, Mesec, KolDog FROM DBProd.DogMes WHERE "
                                     "KlientID = '40' AND DogovorID = 'K-5' AND IzdelieID = ?1 "
                                     "ORDER BY Godina, Mesec");
        st.Bind(1, data::Value(product));
        while (st.Step())
            out += (out.empty() ? "" : " ") + std::to_string(st.ColumnInt(0)) + "/" +
                   std::to_string(st.ColumnInt(1)) + ":" +
                   std::to_string(static_cast<int>(st.ColumnDouble(2)));
        return out;
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
};

TEST_P(ContractWindow, ALineIsStoredWithItsMonthsAndADuplicateMonthIsRefused) {
    auto f = Open("P-10", "1200");
    EXPECT_EQ(f->IzdelieL.Caption(), "Маса");
    EXPECT_EQ(f->MqrkaL.Caption(), "брой");
    AddMonth(*f, "2024", "1", "100");
    AddMonth(*f, "2024", "2", "150");
    AddMonth(*f, "2024", "0", "950");
    // A fourth row for 2024/2 is refused and the dialog opens again; left, nothing is added.
    AnswerMonth("2024", "2", "10");
    LeaveMonth();
    driver_.Click(f->RazbBtn);
    EXPECT_EQ(driver_.LastMessage(), "Вече има договорено количество за 2 месец и 2024година.");
    ASSERT_EQ(f->Redove.size(), 3u);
    // The same month of another year is another row.
    AddMonth(*f, "2025", "2", "5");
    ASSERT_EQ(f->Redove.size(), 4u);
    // Grid rows count from 1, so row 4 is the last of the four entries, the one for 2025/2.
    f->RedSG.SetRow(4);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(f->EraseBtn);
    ASSERT_EQ(f->Redove.size(), 3u);
    // Row 2 corrected to its own year and month.
    f->RedSG.SetRow(2);
    // The duplicate check must leave out the row being corrected, or keeping 2024/2 would be
    // refused as its own duplicate. Only the quantity changes, from 150 to 160.
    AnswerMonth("2024", "2", "160");
    driver_.Click(f->KorBtn);
    // Cells takes the column first and then the row: column 3 holds the quantity.
    EXPECT_EQ(f->RedSG.Cells(3, 2), "160.000");
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f.release()->OkBtnClick());

    // The line and its months are saved as rows of one document, the line first.
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), kProductionContractNed);
    ASSERT_EQ(rows.size(), 4u);
    const pcr::LineRow line(rows[0]);
    EXPECT_EQ(line.TipRec(), 53);
    EXPECT_EQ(line.KlientID(), "40");
    EXPECT_EQ(line.DogovorID(), "K-5");
    EXPECT_EQ(line.IzdelieID(), "P-10");
    EXPECT_EQ(line.KolDog(), 1200);
    // Month rows continue the numbering after the line: index 1 has No 2 and index 3 has No 4.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].TipRec, 54);
        EXPECT_EQ(rows[i].No, static_cast<std::int64_t>(i) + 1);
    }
    // Document rows keep the order of entry (months 1, 2, 0), so index 2 is 2024/2, while Months
    // sorts month 0 to the front.
    EXPECT_EQ(pcr::MonthRow(rows[2]).KolDog(), 160);
    // The months now add up to 950 + 100 + 160 = 1210 against 1200 agreed, and the save still went
    // through: the two need not match.
    EXPECT_EQ(Months(), "2024/0:950 2024/1:100 2024/2:160");
    EXPECT_EQ(Value("SELECT KolDog FROM DBProd.Dogovori WHERE IzdelieID = 'P-10'").AsFloat(), 1200);
    EXPECT_EQ(Value("SELECT Text FROM DBProd.DogovInf WHERE DogovorID = 'K-5'").AsString(),
              "Годишен договор");
    EXPECT_EQ(Value("SELECT Data FROM DBProd.DogovInf WHERE DogovorID = 'K-5'").AsString(),
              "2024-01-05");
}

TEST_P(ContractWindow, LeavingTheProductLoadsTheStoredLineAndAFailedSaveKeepsIt) {
    StoreK5();
    auto f = ui::MakeForm<TDogovorForm>();
    f->Show();
    driver_.SetText(f->NKlientE, "40");
    driver_.SetText(f->NDogovorE, "K-5");
    // Moving past the contract number loads the text and date stored for this client and contract.
    driver_.Focus(f->DogovorTextE);
    EXPECT_EQ(f->DogovorTextE.Text(), "Годишен договор");
    EXPECT_EQ(f->DataE.Text(), "05.01.2024");
    driver_.SetText(f->IzdelieIDE, "P-10");
    driver_.Focus(f->KolE);
    EXPECT_EQ(f->KolE.Text(), "1200.000");
    ASSERT_EQ(f->Redove.size(), 3u);
    // Loaded rows come in month order 0, 1, 2, so row 3 is 2024/2 with column 2 as the month.
    EXPECT_EQ(f->RedSG.Cells(2, 3), "2");
    EXPECT_EQ(f->RedSG.Cells(3, 3), "150.000");

    // A copy of the real document type whose Build throws, so the save gets as far as building the
    // document and fails there.
    ledger::DocumentType refusing = ProductionContractType();
    refusing.Build = [](data::Session&,
                        const std::vector<ledger::DocumentRow>&) -> ledger::BuiltDocument {
        throw ledger::DocumentError("Отказ на теста");
    };
    ledger::RegisterDocumentType(refusing);
    // Puts the real type back when the test ends, also when an ASSERT returns early; later saves
    // would otherwise meet the refusing one.
    struct Restore {
        ~Restore() { ledger::RegisterDocumentType(ProductionContractType()); }
    } restore;
    // Row 3, 2024/2, is erased in the window only, so the window and the tables differ when the
    // save fails.
    f->RedSG.SetRow(3);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(f->EraseBtn);
    // The asterisk answers whichever dialog reports the refusal.
    driver_.OnModal("*", [](ui::Form& form) { form.SetModalResult(ui::mrOk); });
    EXPECT_FALSE(f->OkBtnClick());
    EXPECT_EQ(f->Redove.size(), 2u); // the window keeps its rows
    // The month erased in the window is still stored, so the failed save changed neither the
    // months nor the line.
    EXPECT_EQ(Months(), "2024/0:950 2024/1:100 2024/2:150");
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.Dogovori"), 1);
}

TEST_P(ContractWindow, ErasingOneProductKeepsTheContractWhileAnotherRemains) {
    StoreK5("P-10");
    StoreK5("P-11");
    // Opens a fresh window and loads the stored contract and product by moving the focus, so that
    // the erasure acts on a stored line. The Yes answer is queued before the button, and the form
    // is released as for a save.
    const auto erase = [this](const std::string& product) {
        auto f = ui::MakeForm<TDogovorForm>();
        f->Show();
        driver_.SetText(f->NKlientE, "40");
        driver_.SetText(f->NDogovorE, "K-5");
        driver_.Focus(f->DogovorTextE);
        driver_.SetText(f->IzdelieIDE, product);
        driver_.Focus(f->KolE);
        driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
        f.release()->ZalBtnClick();
    };
    erase("P-10");
    EXPECT_EQ(driver_.Messages().back().Text, "Изтриване на Договора?");
    EXPECT_EQ(Months("P-10"), "");
    EXPECT_EQ(Months("P-11"), "2024/0:950 2024/1:100 2024/2:150");
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.Dogovori WHERE IzdelieID = 'P-10'"), 0);
    // The contract's own row stays as long as P-11 has a line, and goes with the last one below.
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.DogovInf WHERE DogovorID = 'K-5'"), 1);
    erase("P-11");
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.Dogovori"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.DogMes"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.DogovInf"), 0);
}

TEST_P(ContractWindow, TheFieldsAndTheMonthDialogRefuseWhatIsWrong) {
    auto f = ui::MakeForm<TDogovorForm>();
    f->Show();
    driver_.SetText(f->NKlientE, "99");
    driver_.Focus(f->NDogovorE);
    EXPECT_EQ(driver_.LastMessage(), "N клиент 99 не фигурира в картотеката.");
    // A refused value also brings the focus back to its field.
    EXPECT_EQ(f->ActiveControl(), &f->NKlientE);
    driver_.SetText(f->NKlientE, "40");
    driver_.SetText(f->NDogovorE, "K-5");
    driver_.SetText(f->DataE, "31.02.2024");
    driver_.Focus(f->IzdelieIDE);
    EXPECT_EQ(driver_.LastMessage(), "Некоректно въведена дата");
    driver_.SetText(f->DataE, "05.01.2024");
    driver_.SetText(f->IzdelieIDE, "Z-1");
    driver_.Focus(f->KolE);
    EXPECT_EQ(driver_.LastMessage(), "N материал Z-1 не фигурира в картотеката.");
    driver_.SetText(f->IzdelieIDE, "P-10");
    driver_.SetText(f->KolE, "5");
    // The product and quantity are valid by now, so what stops the save is the lack of month rows.
    f->OkBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    AddMonth(*f, "2024", "1", "1");
    ASSERT_EQ(f->Redove.size(), 1u);
    driver_.SetText(f->KolE, "много");
    EXPECT_FALSE(f->OkBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Невалидно количество!");
    EXPECT_EQ(f->ActiveControl(), &f->KolE);

    struct Case {
        const char *year, *month, *qty, *message;
    };
    // Months 13 and -1 are refused, while StoreK5 has 0 accepted, so the lower limit is 0 and not
    // 1.
    const Case cases[] = {{"2024", "13", "1", "Некоректно въведен месец"},
                          {"2024", "-1", "1", "Некоректно въведен месец"},
                          {"20x4", "1", "1", "Некоректно въведена година"},
                          {"2024", "3", "abc", "Невалидно количество!"}};
    // A valid quantity again, so the messages below can come only from the month dialog.
    driver_.SetText(f->KolE, "5");
    for (const Case& c : cases) {
        // Two answers for one click: the wrong values, then leaving the dialog that comes back.
        // The single row added earlier must stay the only one.
        AnswerMonth(c.year, c.month, c.qty);
        LeaveMonth();
        driver_.Click(f->RazbBtn);
        EXPECT_EQ(driver_.LastMessage(), c.message) << c.year << "/" << c.month << " " << c.qty;
        EXPECT_EQ(f->Redove.size(), 1u);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.Dogovori"), 0);
}

PELVA_BOTH_MODES(ContractWindow);

} // namespace contract_window_test
} // namespace production
