// The older VAT diskette on both roads: the renumbering operation, the working ledgers with the
// counter filter, the questions, the check of every row before anything changes, and the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/DataSetHelpers.h"
#include "platform/data/Table.h"
#include "platform/ui/Controls.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"
#include "vat/OlderVatDiskette.h"
#include "vat/OlderWorkLedgers.h"

namespace vat {
namespace older_vat_diskette_test {

namespace fs = std::filesystem;

struct LedgerRow {
    int Period, WReg, No;
    std::string NDoc;
    int Flag = 0;
    int Kind = 1;
};

class OlderVatDiskette : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура'),"
                        " (23, 'Протокол')");
    }
    void SetUp() override {
        FirmModes::SetUp();
        dir_ = ::testing::TempDir() + "/older_vat_" + std::to_string(::getpid()) + "_" +
               testkit::ModeName(GetParam());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        auto& firm = Ws().Session().FirmData;
        firm["f_dn"] = "1234567890";
        firm["f_bulstat"] = "123456789";
        firm["f_text"] = "Тест";
        firm["fnoklon"] = "0";
        Ws().Session().AmountMask = "#,##0.00";
    }
    void TearDown() override {
        fs::remove_all(dir_);
        FirmModes::TearDown();
    }

    // The row of the example: sales, period 5 of 2006, kind 1, turnover 100 + 20.
    void AddRow(const LedgerRow& r, const std::string& klient = "Тест ООД") {
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, NOKL,"
            " Klient, DNo, PredmSd, WSd, OBSum, PazSum, DDSSum, FlagStorno) VALUES (2006, ?, ?,"
            " ?, ?, ?, '2006-05-12', '7', ?, '203456789', 'стоки', 1, 120, 100, 20, ?)",
            {r.Period, r.WReg, r.No, r.Kind, r.NDoc, klient, r.Flag});
    }
    // "No NDoc" of the rows of one period and kind in key order.
    std::vector<std::string> Rows(int period, int wreg) {
        std::vector<std::string> out;
        auto firm = Server().OpenFirm();
        data::Statement s = firm->Db().Prepare(
            "SELECT No, NDoc FROM DBSys.S_DDDS WHERE Godina = 2006 AND NPeriod = ? AND WReg = ?"
            " ORDER BY No");
        s.Bind({period, wreg});
        while (s.Step())
            out.push_back(std::to_string(s.ColumnInt(0)) + " " + s.ColumnText(1));
        return out;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int Files() {
        return static_cast<int>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    // Yes, the method (1 or 2), OK.
    void AnswerQuestions(int method) {
        driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
        driver_.OnModal("TWidDnevnikForm", [this, method](ui::Form& f) {
            driver_.Select(*f.FindControl("RedRG"), method - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    bool Run(const std::string& dir) {
        return CreateVatFilesBefore2007(2006, 5, dir, "31.05.2006");
    }

    std::string dir_;
};

TEST_P(OlderVatDiskette, RenumberingByDocumentNumberAndByKeyOrder) {
    AddRow({5, 1, 4, "0012"});
    AddRow({5, 1, 6, "7"});
    AddRow({5, 1, 8, "9"});
    AddRow({5, 1, 9, "1", 5}); // deleted
    AddRow({5, 2, 2, "0003"});
    AddRow({6, 1, 1, "0005"});
    EXPECT_TRUE(Ws().Proxy().ReNumOlderDDS(2006, 5, 1, 2));
    EXPECT_EQ(Rows(5, 1), (std::vector<std::string>{"1 7", "2 9", "3 12"}));
    // Other kinds and periods stay.
    EXPECT_EQ(Rows(5, 2), (std::vector<std::string>{"2 0003"}));
    EXPECT_EQ(Rows(6, 1), (std::vector<std::string>{"1 0005"}));

    EXPECT_TRUE(Ws().Proxy().ReNumOlderDDS(2006, 5, 2, 1));
    EXPECT_EQ(Rows(5, 2), (std::vector<std::string>{"1 0003"}));

    // A document number that is no number stops the renumbering by number; nothing changes.
    AddRow({5, 1, 10, "А-15"});
    EXPECT_FALSE(Ws().Proxy().ReNumOlderDDS(2006, 5, 1, 2));
    EXPECT_EQ(Rows(5, 1), (std::vector<std::string>{"1 7", "2 9", "3 12", "10 А-15"}));
}

// A user without the right of the VAT files' export.
class OlderVatRenumberingRights : public OlderVatDiskette {
protected:
    void Prepare(testkit::TestServer& server) override {
        OlderVatDiskette::Prepare(server);
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 5, 50, 578)");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234"}; }
};

TEST_P(OlderVatRenumberingRights, RenumberingNeedsTheRightOfTheExport) {
    AddRow({5, 1, 4, "12"});
    AddRow({5, 1, 5, "11", 5});
    EXPECT_FALSE(Ws().Proxy().ReNumOlderDDS(2006, 5, 1, 1));
    EXPECT_EQ(Rows(5, 1), (std::vector<std::string>{"4 12", "5 11"}));
}

TEST_P(OlderVatDiskette, SalesLedgerOfCounterOneOnly) {
    AddRow({5, 1, 1, "0000000101"});
    AddRow({5, 1, 2, "0000000102"});
    Exec("INSERT INTO DBSys.F_PROD (NDoc, Counter) VALUES ('0000000101', 0), ('0000000102', 1)");
    for (bool only : {true, false}) {
        SCOPED_TRACE(only);
        BuildSalesWorkLedger(2006, 5, only);
        std::unique_ptr<data::Table> t;
        common::OpenTable(t, "Temp", "DnProd");
        std::vector<std::string> rows;
        for (t->First(); !t->Eof(); t->Next())
            rows.push_back(
                t->FieldByName("No").AsString() + " " + t->FieldByName("NDoc").AsString() + " " +
                t->FieldByName("WidDoc").AsString() + " " + t->FieldByName("Prod_s1").AsString());
        const std::vector<std::string> expected =
            only ? std::vector<std::string>{"1 0000000101 Фактура 100"}
                 : std::vector<std::string>{"1 0000000101 Фактура 100", "2 0000000102 Фактура 100"};
        EXPECT_EQ(rows, expected);
    }
    BuildSalesWorkLedger(2006, kWholeYear, false);
    std::unique_ptr<data::Table> t;
    common::OpenTable(t, "Temp", "DnProd");
    EXPECT_EQ(t->RecordCount(), 2);
}

// Two invoices saved on the two counters: the register keeps each one's counter, and the filter
// of the first counter leaves the second's row out.
TEST_P(OlderVatDiskette, CounterOfASavedInvoiceReachesTheFilter) {
    namespace ir = sales::invoice_rows;
    for (const auto& [number, counter] :
         {std::pair{"0000000101", "0"}, std::pair{"0000000102", "1"}}) {
        ir::HeaderWriter h;
        h.SetSchDate("12.05.2006").SetSdel("1").SetWidDoc("1").SetENDoc(number);
        h.SetDocDate("12.05.2006").SetGSmetka("411").SetGAn1("1").SetGAn2(number);
        h.SetCustId("1").SetCustName("Демо клиент ООД").SetCounter(counter);
        h.SetSumText("100").SetDDSText("20").SetSumDDSText("120").SetDescription("Продажба");
        ir::ServiceWriter s;
        s.SetMat_Usl("1").SetKol1Text("1").SetEdCenaText("100").SetSumaText("100");
        s.SetDDSText("0").SetSmetka("703").SetOrdinal("1");
        ir::VatLedgerWriter v;
        v.SetSchDate("12.05.2006").SetWidDoc("1").SetENDoc(number).SetDocDate("12.05.2006");
        v.SetPeriod("5").SetOne("1").SetSdel("1").SetCustId("1").SetCustName("Демо клиент ООД");
        v.SetBaseText("100").SetVATText("20").SetTotalText("120").SetVatAccount("4532");
        v.SetCounter(counter).AddVatGroup("0#100#20");
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), 789,
            testkit::DocumentStream(
                {{1, h.TipRec(), h.Sud()}, {2, s.TipRec(), s.Sud()}, {3, v.TipRec(), v.Sud()}}),
            sar1, sar2, &why))
            << why;
    }
    EXPECT_EQ(Value("SELECT group_concat(NDoc || ':' || Counter, ' ') FROM (SELECT NDoc, Counter"
                    " FROM DBSys.F_PROD ORDER BY NDoc)")
                  .AsString(),
              "0000000101:0 0000000102:1");
    for (bool only : {true, false}) {
        SCOPED_TRACE(only);
        BuildSalesWorkLedger(2006, 5, only);
        std::unique_ptr<data::Table> t;
        common::OpenTable(t, "Temp", "DnProd");
        std::vector<std::string> rows;
        for (t->First(); !t->Eof(); t->Next())
            rows.push_back(t->FieldByName("NDoc").AsString());
        const std::vector<std::string> expected =
            only ? std::vector<std::string>{"0000000101"}
                 : std::vector<std::string>{"0000000101", "0000000102"};
        EXPECT_EQ(rows, expected);
    }
}

TEST_P(OlderVatDiskette, FilesOfThePeriodInTaxNumberMode) {
    AddRow({5, 1, 3, "245"});
    driver_.OnModal("TDlgForm", [this](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "PELVA '98");
        driver_.Click(*f.FindControl("YesBtn"));
    });
    driver_.OnModal("TWidDnevnikForm", [this](ui::Form& f) {
        EXPECT_EQ(f.FindControlAs<ui::RadioGroup>("RedRG")->Caption(),
                  "Метод на преномериране ...");
        EXPECT_EQ(f.FindControlAs<ui::RadioGroup>("RedRG")->ItemIndex(), 0); // by chronology
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ASSERT_TRUE(Run(dir_));
    EXPECT_EQ(driver_.LastMessage(), "Дискетата за ДДС е успешно записана!");
    EXPECT_EQ(driver_.Messages().back().Caption, "PELVA '98");

    const std::string name = "\x92\xA5\xB1\xB2 \x8E\x8E\x84" + std::string(42, ' ');
    const std::string subject = "\xB1\xB2\xAE\xAA\xA8" + std::string(25, ' ');
    const std::string zero = "           0.00";
    const std::string amounts =
        "         120.00         100.00          20.00" + zero + zero + zero + zero;
    EXPECT_EQ(Read("PRODAGBI.TXT"), "1234567890   0     101000000024512/05/2006 203456789" + name +
                                        subject + amounts + "\r\n1234567890    999999" +
                                        std::string(112, ' ') + amounts + "\r\n");
    EXPECT_NE(Read("ETIKET.TXT").find("200605"), std::string::npos);
    EXPECT_EQ(Read("POKUPKI.TXT").substr(0, 20), "1234567890    999999");
    EXPECT_EQ(Files(), 3);
    EXPECT_EQ(Rows(5, 1), (std::vector<std::string>{"1 245"}));
}

TEST_P(OlderVatDiskette, RefusedRowsChangeNothing) {
    struct Case {
        LedgerRow row;
        std::string klient;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{5, 1, 3, "12345678901"},
         "Тест ООД",
         "ПРОДАЖБИ, ред 3: Номер на документ '12345678901' е по-дълъг от 10 знака"},
        {{5, 2, 4, "15", 0, 23}, "Тест ООД", "Неразрешен код на Вид документ - 23-Протокол"},
        {{5, 1, 5, "16"},
         "Фирма №1",
         "ПРОДАЖБИ, ред 5: Контрагент 'Фирма №1' съдържа знак без код в MIK: '№'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Exec("DELETE FROM DBSys.S_DDDS");
        AddRow(c.row, c.klient);
        std::ofstream(dir_ + "/PRODAGBI.TXT", std::ios::trunc) << "older";
        AnswerQuestions(1);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_FALSE(Run(dir_));
        EXPECT_EQ(driver_.LastMessage(), c.message);
        EXPECT_EQ(Read("PRODAGBI.TXT"), "older");
        EXPECT_EQ(Files(), 1);
        EXPECT_EQ(Rows(5, c.row.WReg),
                  (std::vector<std::string>{std::to_string(c.row.No) + " " + c.row.NDoc}));
    }
}

TEST_P(OlderVatDiskette, StoppingOrAMissingDirectoryOrFirmChangesNothing) {
    AddRow({5, 1, 3, "0012"});
    const std::vector<std::string> before{"3 0012"};
    // No at the question, Esc at the method, Esc at the counter filter.
    Ws().Session().Nastr_1_703_789_723 = true;
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    EXPECT_FALSE(Run(dir_));
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("TWidDnevnikForm", driver_.PressKey(ui::VK_ESCAPE));
    EXPECT_FALSE(Run(dir_));
    AnswerQuestions(2);
    driver_.OnModal("TWidDnevnikForm", [this](ui::Form& f) {
        EXPECT_EQ(f.FindControlAs<ui::RadioGroup>("RedRG")->Caption(), "Филтър дневник продажби");
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(Run(dir_));
    Ws().Session().Nastr_1_703_789_723 = false;
    EXPECT_EQ(Rows(5, 1), before);
    EXPECT_EQ(Files(), 0);

    AnswerQuestions(2);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(Run(dir_ + "/missing"));
    EXPECT_EQ(driver_.LastMessage().rfind("Грешка при запис на файловете: ", 0), 0u);
    EXPECT_EQ(Rows(5, 1), before);

    Ws().Session().FirmData.clear();
    AnswerQuestions(2);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(Run(dir_));
    EXPECT_EQ(driver_.LastMessage(), "Липсват данните на фирмата (Firma)!");
    EXPECT_EQ(Rows(5, 1), before);
    EXPECT_EQ(Files(), 0);
}

PELVA_BOTH_MODES(OlderVatDiskette);
PELVA_BOTH_MODES(OlderVatRenumberingRights);

} // namespace older_vat_diskette_test
} // namespace vat
