// The VAT bases a new firm is seeded with, on both roads: every code of either ledger through the
// ledger-row writer into the cells of the return, and the rates a user picks by name in the 888
// row dialog through the ledger into the return and Deklar.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/ClientSession.h"
#include "ledger/posting/ManualPosting.h"
#include "ledger/reports/LedgerFeatures.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/ReopenRequests.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "vat/TNewDDSForm.h"
#include "vat/VatAgencyFiles.h"
#include "vat/VatFeatures.h"
#include "vat/VatReturn.h"
#include "vat/posting/VatBasis.h"

namespace vat {
namespace vat_seeded_basis_test {

namespace fs = std::filesystem;
namespace mp = ledger::manual_posting_rows;
using Cells = std::map<std::string, double>;

// The cells the build computes from other cells or carries over.
const std::set<std::string> kDerivedCells = {"K_33", "K_40", "K_50", "K_60"};

class SeededBasis : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2014, .CurrencyAmounts = false, .Quantity = "0.###"})
            .Nastr_4_802_700_3 = true;
    }

    // The seeded codes of a basis table with their rates.
    std::map<std::string, double> Seeded(const std::string& table) {
        std::map<std::string, double> out;
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare("SELECT Id, prc FROM DBKart." + table);
        while (st.Step())
            out[st.ColumnText(0)] = st.ColumnDouble(1);
        return out;
    }

    // A 888 of 20.05.2014 whose VAT row record, of `ledger` ("1" sales, "2" purchases), has the
    // one entry.
    bool Post(const std::string& ledger, const std::string& entry, std::string& why) {
        VatRowInput in;
        in.SchDate = in.DocDate = "20.05.2014";
        in.Operation = "Сделка";
        in.DocKind = "1";
        in.NDoc = std::to_string(++number_);
        in.Ledger = ledger;
        in.CustId = "1";
        in.CustName = "Демо клиент ООД";
        in.CustAddr = "София";
        in.CustVatNo = "BG000000018";
        in.Entries = {entry};
        mp::HeadWriter head;
        head.SetDataSch(in.SchDate).SetStopOp("Сделка").SetKWidDoc("1").SetNDoc(in.NDoc);
        head.SetDataDoc(in.SchDate);
        mp::PostingWriter line;
        line.SetDtKSm("411").SetDtKol(0).SetDtSum(10).SetDtAN1("0").SetDtAN2("0");
        line.SetDtAN3("0").SetDtAN4("0").SetDtAN5("0");
        line.SetKtKSm("702").SetKtKol(0).SetKtSum(10).SetKtAN1("0").SetKtAN2("0");
        line.SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Сделка");
        mp::VatWriter vat;
        for (const auto& l : BuildVatRowRecord(in))
            vat.AddLine(l);
        std::int64_t sar1 = 0, sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), ledger::kManualPostingNed,
                                         testkit::DocumentStream({{1, head.TipRec(), head.Sud()},
                                                                  {2, line.TipRec(), line.Sud()},
                                                                  {3, vat.TipRec(), vat.Sud()}}),
                                         sar1, sar2, &why);
    }

    // The return of May 2014 as the build fills it.
    Cells Return() {
        std::unique_ptr<data::MemTable> tb, sums;
        EXPECT_TRUE(BorrowVatReturnRecord(tb));
        std::string reason;
        EXPECT_TRUE(ReadVatReturnSums(2014, 5, false, sums, reason)) << reason;
        Cells out;
        if (!tb || !sums)
            return out;
        FillVatReturn(*tb, *sums, 2014, CarriedVatCoefficient(2014, 5), "0.00");
        for (const auto& c : VatReturnCells())
            out[c] = tb->FieldByName(c).AsFloat();
        return out;
    }

    // The rows of ledger `vid` (1 sales, 2 purchases) of May 2014.
    std::int64_t LedgerRows(int vid) {
        return Server()
            .OpenFirm()
            ->Db()
            .QueryValue("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE Godina = 2014 AND Period "
                        "= 5 AND Vid = ?",
                        {vid})
            .AsLargeInt();
    }

    int number_ = 100;
};

// Each seeded code of either ledger, 100.00 at its rate (a code without a rate with 5.00 of
// tax), lands in the return's cells of its columns and in no other.
TEST_P(SeededBasis, EverySeededCodeReachesItsCellsOfTheReturn) {
    const struct {
        const char* ledger;
        const char* code;
        double rate;
        Cells cells;
    } cases[] = {
        {"1", "0", 20, {{"K_01", 100}, {"K_11", 100}, {"K_20", 20}, {"K_21", 20}}},
        {"1", "1", 20, {{"K_01", 100}, {"K_12", 100}, {"K_20", 20}, {"K_22", 20}}},
        {"1", "2", 20, {{"K_01", 100}, {"K_12", 100}, {"K_20", 20}, {"K_22", 20}}},
        {"1", "3", 20, {{"K_20", 20}, {"K_23", 20}}},
        {"1", "4", 9, {{"K_01", 100}, {"K_13", 100}, {"K_20", 9}, {"K_24", 9}}},
        {"1", "5", 0, {{"K_14", 100}}},
        {"1", "6", 0, {{"K_15", 100}}},
        {"1", "7", 0, {{"K_16", 100}}},
        {"1", "8", 0, {{"K_17", 100}}},
        {"1", "9", 0, {{"K_18", 100}}},
        {"1", "10", 0, {{"K_19", 100}}},
        {"1", "11", 0, {{"K_18", 100}}},
        {"1", "12", 20, {{"K_01", 100}, {"K_11", 100}, {"K_20", 20}, {"K_21", 20}}},
        {"1", "15", 20, {{"K_01", 100}, {"K_11", 100}, {"K_18", 100}, {"K_20", 20}, {"K_21", 20}}},
        {"1", "21", 20, {{"K_01", 100}, {"K_11", 100}, {"K_20", 20}, {"K_21", 20}}},
        {"1", "22", 20, {{"K_01", 100}, {"K_11", 100}, {"K_20", 20}, {"K_21", 20}}},
        {"1", "121", 20, {{"K_01", 100}, {"K_12", 100}, {"K_20", 20}, {"K_22", 20}}},
        // The supplies of a firm not registered for VAT: a row of the ledger in no cell.
        {"1", "13", 0, {}},
        {"2", "0", 20, {{"K_31", 100}, {"K_41", 20}}},
        {"2", "1", 0, {{"K_30", 100}}},
        {"2", "2", 20, {{"K_32", 100}, {"K_42", 20}}},
        {"2", "3", 0, {{"K_30", 100}}},
        {"2", "4", -1, {{"K_43", 5}}},
    };
    // The cases are the seed: no seeded code is left out, and each has its rate.
    std::map<std::string, double> sales, purchases;
    for (const auto& c : cases)
        (std::string(c.ledger) == "1" ? sales : purchases)[c.code] = c.rate;
    EXPECT_EQ(Seeded("DDSOsnovanie"), sales);
    EXPECT_EQ(Seeded("DDSPokupki_Osnovanie"), purchases);

    Cells before = Return();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ledger) + "/" + c.code);
        const double vat = c.rate >= 0 ? c.rate : 5;
        std::string why;
        ASSERT_TRUE(
            Post(c.ledger, std::string(c.code) + "#100.00#" + core::DotFloatToStr(vat), why))
            << why;
        const Cells after = Return();
        for (const auto& [cell, value] : after) {
            if (kDerivedCells.count(cell))
                continue;
            const auto expected = c.cells.count(cell) ? c.cells.at(cell) : 0.0;
            EXPECT_NEAR(value - before[cell], expected, 1e-9) << cell;
        }
        before = after;
    }
    // Each saved code is a row of its ledger in the month the return is built of.
    EXPECT_EQ(LedgerRows(1), static_cast<std::int64_t>(sales.size()));
    EXPECT_EQ(LedgerRows(2), static_cast<std::int64_t>(purchases.size()));
}

// The user's road: the rates of 20 % and 9 % picked by their names in the 888's VAT row dialog,
// 100.00 each; the charged 29.00 reaches the return and Deklar.txt.
class SeededBasisDialog : public SeededBasis {
protected:
    void SetUp() override {
        SeededBasis::SetUp();
        // The VAT period the accountant opens for the year.
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2014, 5, '2014-05-01', '2014-05-31')");
        ledger::RegisterLedgerFeatures();
        RegisterVatFeatures();
        main_ = ui::MakeForm<testkit::ReopenRecordingMainForm>();
        ui::App().SetMainForm(main_.get());
        dir_ = ::testing::TempDir() + "/seeded_basis_" + std::to_string(::getpid()) + "_" +
               testkit::ModeName(GetParam());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        auto& firm = Ws().Session().FirmData;
        firm["f_dn"] = "BG 200 000 002";
        firm["f_text"] = "Фирма ООД";
        firm["faddr_text"] = "София, ул. Първа 1";
        firm["fupaln_egn"] = "7501010010";
        firm["fupaln_lice"] = "Иван Петров";
        firm["fupaln_vid"] = "Пълномощник";
        firm["fupaln_city"] = "София";
        firm["fupaln_postcode"] = "1000";
        firm["fupaln_adrkores"] = "ул. Втора 2";
    }
    void TearDown() override {
        form_.reset();
        ui::App().SetMainForm(nullptr);
        main_.reset();
        fs::remove_all(dir_);
        SeededBasis::TearDown();
    }
    void Type(ui::Control& field, const std::string& text, ui::Control& next) {
        driver_.Focus(field);
        driver_.SetText(field, text);
        driver_.Focus(next);
    }
    // Picks the basis by its name from the dialog's list and adds 100.00 at its rate.
    void AddByName(TNewDDSForm& d, const std::string& name) {
        std::vector<std::string> offered;
        testkit::AnswerPickList(driver_, "Text_Text", offered, data::Value(name));
        driver_.DblClick(d.OSED);
        EXPECT_EQ(d.OsCap.Caption(), name);
        Type(d.Sum, "100", d.DDS);
        driver_.Click(d.AddBtn);
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A 888 with its VAT row dialog open on a sale of 20.05.2014 to a counterparty typed by
    // hand, ready for its entries.
    TNewDDSForm& OpenSale() {
        form_ = ui::MakeForm<ledger::Tform888>();
        form_->Show();
        auto& d = ui::CreateForm<TNewDDSForm>(*form_);
        d.Show();
        Type(d.SchDate, "20.05.2014", d.NumDoc);
        Type(d.NumDoc, "45", d.DateDoc);
        Type(d.DateDoc, "19.05.2014", d.DDSRejimEd);
        Type(d.DDSRejimEd, "1", d.WidDoc);
        Type(d.WidDoc, "1", d.StopOp);
        Type(d.StopOp, "Продажба", d.KZip);
        Type(d.KZip, "0", d.KName);
        Type(d.KName, "Клиент ЕООД", d.KAddr);
        Type(d.KAddr, "София", d.KDanNum);
        Type(d.KDanNum, "BG130000007", d.Sum);
        driver_.Click(d.DnevProd);
        return d;
    }
    // OK of the dialog, then "Запис" of the 888 (when stored: its archive number and no print).
    void Save(TNewDDSForm& d, bool stored = true) {
        driver_.Click(d.BtnOK);
        ASSERT_TRUE(form_->DDSFl) << driver_.LastMessage();
        if (stored) {
            driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
            driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        }
        driver_.Click(form_->OkBtn);
        driver_.ProcessMessages();
    }
    std::int64_t Stored888() {
        return Server()
            .OpenFirm()
            ->Db()
            .QueryValue("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 888")
            .AsLargeInt();
    }

    ui::Owned<testkit::ReopenRecordingMainForm> main_;
    ui::Owned<ledger::Tform888> form_;
    std::string dir_;
};

std::string Right(const std::string& s, std::size_t width) {
    return std::string(width - s.size(), ' ') + s;
}

TEST_P(SeededBasisDialog, RatesPickedByNameReachTheReturnAndDeklar) {
    auto& d = OpenSale();
    AddByName(d, "Облагаеми доставки със ставка 9%");
    AddByName(d, "Облагаеми доставки със ставка 20%");
    Save(d);

    const Cells cells = Return();
    EXPECT_DOUBLE_EQ(cells.at("K_01"), 200);
    EXPECT_DOUBLE_EQ(cells.at("K_11"), 100);
    EXPECT_DOUBLE_EQ(cells.at("K_13"), 100);
    EXPECT_DOUBLE_EQ(cells.at("K_20"), 29);
    EXPECT_DOUBLE_EQ(cells.at("K_21"), 20);
    EXPECT_DOUBLE_EQ(cells.at("K_24"), 9);

    // The files number the rows first, as the files feature has the server do.
    ASSERT_TRUE(Ws().Proxy().ReNumDDS(2014, 5, 1, 0, 2, 850, 820));
    const auto written = WriteVatAgencyFiles(2014, 5, dir_, ReadVatAgencyFirm(), cells);
    EXPECT_EQ(written.SalesLines, 1);
    const std::string decl = Read("Deklar.txt");
    // After the firm, the period, the person and the two counts: cells 01, 20, 11, 21.
    const std::size_t head = 15 + 50 + 6 + 50 + 15 + 15;
    ASSERT_GT(decl.size(), head + 60);
    EXPECT_EQ(decl.substr(head, 60),
              Right("200.00", 15) + Right("29.00", 15) + Right("100.00", 15) + Right("20.00", 15));
}

// Code 13 picked by its name: the 888 is saved, its row is in the sales ledger of May with its
// 100.00 in no cell, and the agency files of the return count it.
TEST_P(SeededBasisDialog, SupplyOfAFirmNotRegisteredIsSavedAndCountedInTheReturn) {
    const Cells before = Return();
    auto& d = OpenSale();
    AddByName(d, "Доставки на лице, нерегистрирано по ЗДДС");
    Save(d);
    EXPECT_FALSE(form_->Visible()) << driver_.LastMessage();
    EXPECT_EQ(Stored888(), 1);
    EXPECT_EQ(Server()
                  .OpenFirm()
                  ->Db()
                  .QueryValue("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE Godina = 2014 AND "
                              "Period = 5 AND Vid = 1 AND PazSum = 100 AND ObDanOsn = 0 AND "
                              "ObDDS = 0 AND DDSSum = 0")
                  .AsLargeInt(),
              1);
    const Cells cells = Return();
    for (const auto& [cell, value] : cells)
        EXPECT_DOUBLE_EQ(value, before.at(cell)) << cell;

    ASSERT_TRUE(Ws().Proxy().ReNumDDS(2014, 5, 1, 0, 2, 850, 820));
    const auto written = WriteVatAgencyFiles(2014, 5, dir_, ReadVatAgencyFirm(), cells);
    EXPECT_EQ(written.SalesLines, 1);
    EXPECT_FALSE(Read("Prodagbi.txt").empty());
}

// A basis the ledger has no column for, added to the catalogue by hand: the dialog takes it,
// the server refuses the 888, and the refusal is told in a message that names the basis while
// the 888 stays open with its VAT row for correction; nothing is stored.
TEST_P(SeededBasisDialog, RefusedContentIsToldInAMessageAndTheDocumentStaysOpen) {
    Exec("INSERT INTO DBKart.DDSOsnovanie (Id, Text_Text, Text_TextGB, prc) VALUES ('17', "
         "'Основание без колона', '', 0)");
    auto& d = OpenSale();
    AddByName(d, "Основание без колона");
    std::string told;
    driver_.OnModal("MessageForm", [&](ui::Form& m) {
        told = dynamic_cast<ui::MessageForm&>(m).MessageText();
        driver_.Click(*m.FindControl("OK"));
    });
    Save(d, false);
    EXPECT_EQ(told, "Документът не е записан!\r\nНеизвестно основание 17 на ред 2");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    const auto& shown = driver_.ShownForms();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "ErrorFrm"), 0);
    EXPECT_TRUE(form_->Visible());
    EXPECT_TRUE(form_->DDSFl);
    EXPECT_TRUE(form_->OkBtn.Enabled());
    EXPECT_EQ(Stored888(), 0);
    EXPECT_EQ(LedgerRows(1), 0);
}

PELVA_BOTH_MODES(SeededBasis);
PELVA_BOTH_MODES(SeededBasisDialog);

} // namespace vat_seeded_basis_test
} // namespace vat
