// The text exports of the trade reports: the alignment helpers, the Ajur file of the sales
// invoices, the expense turnover file and the sales register's repair pass, on both roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/CodePages.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TestDriver.h"
#include "reports/trade/exports/DistributorExport.h"
#include "reports/trade/exports/TextExports.h"
#include "reports/trade/printers/CashReceiptFile.h"
#include "reports/trade/printers/DotMatrixInvoice.h"
#include "reports/trade/printers/PrinterDevices.h"
#include "reports/trade/printers/TextAlign.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/YearMonthAnswers.h"
#include "warehouse/posting/TransferRowViews.h"

namespace trade {
namespace text_exports_test {

namespace ir = sales::invoice_rows;

TEST(TextAlign, AlignPadAndTrim) {
    const struct {
        const char* s;
        int width;
        char align;
        const char* want;
    } cases[] = {
        {"ab", 5, 'C', " ab  "}, {"ab", 5, 'c', " ab  "},  {"ab", 5, 'R', "   ab"},
        {"ab", 5, 'L', "ab   "}, {"ab", 5, 'x', "ab   "},  {"abcdef", 4, 'R', "abcd"},
        {"abcdef", 0, 'C', ""},  {"Шиф", 5, 'R', "  Шиф"}, {"Шифър", 3, 'L', "Шиф"},
        {"ab", 2, 'C', "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlignText(c.s, c.width, c.align), c.want) << c.s << " " << c.width << c.align;
    EXPECT_EQ(PadWithSpaces("12", 19, true), std::string(18, ' ') + "12");
    EXPECT_EQ(PadWithSpaces("12", 3, false), "12  ");
    EXPECT_EQ(PadWithSpaces(std::string(25, 'x'), 19, true), std::string(25, 'x'));
    EXPECT_EQ(PadWithSpaces("Код", 4, true), "  Код");
    EXPECT_EQ(TrimLeadingSpaces("   A B"), "A B");
    EXPECT_EQ(TrimLeadingSpaces("    "), "");
    EXPECT_EQ(TrimLeadingSpaces("\t A"), "\t A");
}

TEST(ExpenseTurnoverFile, LinesNetsAndZeros) {
    const std::vector<ExpenseTurnover> rows{{"611", "A", "B", 1300.00, 65.50},
                                            {"611", "C", "", 10.00, 10.00},
                                            {"612", "", "", 0.004, 0},
                                            {"612", "D", "", 0, 12.25}};
    EXPECT_EQ(ExpenseTurnoverLines(2012, 3, rows, "#,##0.00"),
              "03/2012;611;A;B;1234,5\r\n03/2012;612;;;0,01\r\n03/2012;612;D;;-12,25\r\n");
    EXPECT_EQ(ExpenseTurnoverLines(2012, 11, {rows[0]}, "#,##0.00"), "11/2012;611;A;B;1234,5\r\n");
    EXPECT_EQ(SplitAccountList(" 611, ,612,611 "), (std::vector<std::string>{"611", "612"}));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TextExports : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "#,##0.00";
        dir_ = core::TempRoot() + "/text-exports-" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        FirmModes::TearDown();
    }

    // A posted document of the daily array: its head and its rows.
    void Document(int ned, std::int64_t sar, const std::string& isoDate,
                  const std::vector<std::pair<std::int64_t, std::vector<std::string>>>& rows) {
        const auto firm = Server().OpenFirm();
        auto& db = firm->Db();
        db.Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc,"
                   " DataSch) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {std::stoi(isoDate.substr(0, 4)), std::stoi(isoDate.substr(5, 2)), ned, sar, sar,
                    std::to_string(sar), isoDate, isoDate});
        int n = 0;
        for (const auto& [kind, values] : rows) {
            std::string sud;
            for (std::size_t i = 0; i < values.size(); ++i)
                sud += (i ? "@@" : "") + values[i];
            db.Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR,"
                       " SUD) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       {std::stoi(isoDate.substr(0, 4)), std::stoi(isoDate.substr(5, 2)), ned, sar,
                        sar, ++n, kind, sud});
        }
    }

    static ir::HeaderWriter Head(const std::string& number, const std::string& payment,
                                 const std::string& counter) {
        ir::HeaderWriter h;
        h.SetSchDate("05.03.2012").SetENDoc(number).SetDocDate("05.03.2012").SetNachPl(payment);
        h.SetRate(1).SetGSmetka("411").SetCustId("123").SetCustName("Клиент");
        h.SetCustVatNo("123456789").SetSumDDS(120.5).SetCounter(counter);
        return h;
    }

    void AnswerPeriod(const std::string& from, const std::string& to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void AnswerTwoOptions(int index) {
        driver_.OnModal("TWidDnevnikForm", [this, index](ui::Form& f) {
            driver_.Select(*f.FindControl("RedRG"), index);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void AnswerSave(const std::string& path) {
        driver_.OnSaveFile([path](const ui::SaveFileRequest& r) {
            EXPECT_EQ(r.Title, "Запис на справката");
            EXPECT_EQ(r.Filter, "Text files (*.txt)|*.TXT");
            return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
        });
    }
    void AnswerInput(const std::string& text) {
        driver_.OnModal("TInputForm", [this, text](ui::Form& f) {
            driver_.SetText(*f.FindControl("Value"), text);
            driver_.Click(*f.FindControl("OKBtn"));
        });
    }
    void Posting(std::int64_t no, const std::string& account, const std::string& an1,
                 const std::string& an2, double dt, double kt, const std::string& day) {
        Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, SAR1, SAR2,"
             " SARN, NStat, DataSch, SumDt, SumKt) VALUES ('" +
             account + "', '" + an1 + "', '" + an2 + "', 2012, 3, " + std::to_string(no) +
             ", 100, 1, 1, 1, " + std::to_string(no) + ", '" + day + "', " + std::to_string(dt) +
             ", " + std::to_string(kt) + ")");
    }

    std::string dir_;
};

TEST_P(TextExports, AjurFileOfACashInvoice) {
    ir::GoodsWriter goods;
    goods.SetKol1Text("2").SetKol2Text("0").SetSuma(100.42).SetSmetka("702");
    ir::VatLedgerWriter vat;
    vat.SetBase(100.42).SetVAT(20.08);
    Document(789, 7, "2012-03-05",
             {{20, Head("1234", "1", "0").Values()}, {22, goods.Values()}, {3, vat.Values()}});
    // A bank invoice of the second counter and a reversed one are left out below.
    Document(789, 8, "2012-03-06", {{20, Head("1235", "2", "1").Values()}});
    const std::string path = dir_ + "/ajur.txt";
    AnswerPeriod("01.03.2012", "31.03.2012");
    AnswerTwoOptions(1); // "Само брояч 1"
    AnswerTwoOptions(0);
    AnswerSave(path);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportSalesToAjurText();
    EXPECT_EQ(driver_.LastMessage(), "Експортирането на данните завърши успешно!");
    const std::string bytes = ReadFile(path);
    const auto ansi = [](const std::string& s) { return common::ToAnsiCodePage(s); };
    const std::string head = ansi("СВОП@@0000001234#05.03.2012#        #СОП##1#05.03.2012#Ф-ра#"
                                  " # # # #Плащане в брой@@501@@00000@@411@@");
    ASSERT_EQ(bytes.substr(0, head.size()), head) << bytes;
    const std::string first = bytes.substr(0, bytes.find("\r\n") + 2);
    const std::string tail = "@@120.5#0#0#0#0#0.000#0.000@@\r\n";
    EXPECT_EQ(first.substr(first.size() - tail.size()), tail);
    EXPECT_NE(bytes.find(ansi("@@702@@")), std::string::npos);
    EXPECT_NE(bytes.find("@@100.42#2#0#2#0#0.000#0.000@@\r\n"), std::string::npos);
    EXPECT_NE(bytes.find(ansi("ДДСПР@@0000001234#05.03.2012###1#0#Продажба на стоки@@123#Клиент#"
                              "              #BG123456789@@100.42#20.08#")),
              std::string::npos);
    EXPECT_EQ(bytes.find(ansi("0000001235")), std::string::npos);
    EXPECT_EQ(bytes.rfind("\xD1\xC2\xCE\xCF@@", 0), 0u);  // "СВОП" in Windows-1251
    EXPECT_EQ(bytes.find("\xD0\xA1"), std::string::npos); // and no UTF-8
}

TEST_P(TextExports, ExpenseTurnoversOfAMonth) {
    Posting(1, "611", "A", "B", 1300.00, 0, "2012-03-10");
    Posting(2, "611", "A", "B", 0, 65.50, "2012-03-20");
    Posting(3, "611", "C", "", 40.00, 40.00, "2012-03-21");
    Posting(4, "611", "A", "B", 999.00, 0, "2012-04-01");
    const std::string path = dir_ + "/expenses.txt";
    testkit::AnswerYear(driver_, "2012");
    driver_.OnModal("TFormMesTo", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    AnswerInput("6119"); // no such account in the seeded chart
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    AnswerInput("611");
    AnswerSave(path);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportExpenseTurnovers();
    bool refused = false;
    for (const auto& m : driver_.Messages())
        refused = refused || m.Text == "Сметка 6119 не съществува!";
    EXPECT_TRUE(refused);
    EXPECT_EQ(driver_.LastMessage(), "Експортирането на данните завърши успешно. ");
    EXPECT_EQ(ReadFile(path), "03/2012;611;A;B;1234,5\r\n");
}

TEST_P(TextExports, RepairPassFillsTypeAndPayment) {
    Exec("INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text) VALUES ('1', 'В брой')");
    Document(789, 7, "2012-03-05", {{20, Head("1234", "1", "0").Values()}});
    Document(788, 9, "2012-03-05", {{22, {"1"}}});
    Exec("INSERT INTO DBSys.F_PROD (NDoc, Godina, Mesec, Sar1, Sar2, Ned, NachPl) VALUES"
         " ('1234', 2012, 3, 7, 7, 0, 'x'), ('1236', 2012, 3, 9, 9, 0, 'x'),"
         " ('1237', 2012, 3, 99, 99, 5, 'x'), ('1238', 2012, 4, 7, 7, 6, 'x')");
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    FillSalesNedAndPayment();
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши");
    const auto row = [this](const char* n) {
        return Value("SELECT CAST(Ned AS TEXT) || '|' || NachPl FROM DBSys.F_PROD WHERE NDoc = ?",
                     {data::Value(n)})
            .AsString();
    };
    EXPECT_EQ(row("1234"), "789|В брой");
    EXPECT_EQ(row("1236"), "788|");
    EXPECT_EQ(row("1237"), "5|");
    EXPECT_EQ(row("1238"), "6|"); // the same archive numbers of another month are another document
}

TEST_P(TextExports, RepairPassStopsOnABrokenDocument) {
    Document(789, 7, "2012-03-05", {{20, Head("1234", "1", "0").Values()}});
    Document(789, 8, "2012-03-05", {{20, {"05.03.2012", "", "", "1235"}}}); // no payment value
    Exec("INSERT INTO DBSys.F_PROD (NDoc, Godina, Mesec, Sar1, Sar2, Ned, NachPl) VALUES"
         " ('1234', 2012, 3, 7, 7, 0, 'x'), ('1235', 2012, 3, 8, 8, 0, 'x')");
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    FillSalesNedAndPayment();
    EXPECT_NE(driver_.LastMessage().find("1235"), std::string::npos) << driver_.LastMessage();
    for (const auto& m : driver_.Messages())
        EXPECT_NE(m.Text, "Обработката завърши");
    EXPECT_EQ(Value("SELECT NachPl FROM DBSys.F_PROD WHERE NDoc = '1234'").AsString(), "x");
}

class DistributorFiles : public TextExports {
protected:
    void Prepare(testkit::TestServer& server) override {
        testkit::SetFirmSetting(server, 262, 0, 3, 1, "P1");
    }
    void Click(const char* form, const char* button) {
        driver_.OnModal(form,
                        [this, button](ui::Form& f) { driver_.Click(*f.FindControl(button)); });
    }
    void Confirm() { Click("TFormSprCr", "BitBtn1"); }
};

TEST_P(DistributorFiles, TronvelaCustomersByWordOneLinePerBranch) {
    Exec(
        "INSERT INTO DBKart.Klienty (Id, Text_Text, BULSTAT, Addr, PolFaktAddr, NachPl, MOLFakt,"
        " EMail, telefon, SrokPl, PriceList, GroupWord) VALUES"
        " ('K1', 'Клиент 1', '111', 'Адрес 1', 'Факт 1', '1', 'МОЛ 1', 'k1@x.bg', '02', '10', 'P1',"
        " 'север'), ('K2', 'Клиент 2', '222', 'Адрес 2', 'Факт 2', '2', 'МОЛ 2', '', '03', '5',"
        " 'P2', 'север'), ('K3', 'Друг', '333', '', '', '', '', '', '', '', '', 'юг');"
        "INSERT INTO DBKart.ZUQLimit_Kart (Cust, \"Limit\") VALUES ('K1', 1500.5);"
        "INSERT INTO DBKart.Podelenia (CuId, Id, FAddr) VALUES ('K1', 'B1', 'Клон 1'),"
        " ('K1', 'B2', 'Клон 2')");
    const std::string path = dir_ + "/KLIENTI.txt";
    AnswerTwoOptions(1); // "Тронвела"
    AnswerTwoOptions(1); // "Поле "Дума""
    AnswerInput("север' OR '1'='1");
    Confirm();
    AnswerSave(path);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportDistributorCatalogue("Експорт", 2, "KLIENTI.txt");
    EXPECT_EQ(driver_.LastMessage(), "Няма данни за експорт."); // the word is a value, no condition
    EXPECT_FALSE(std::filesystem::exists(path));

    AnswerTwoOptions(1);
    AnswerTwoOptions(1);
    AnswerInput("север");
    Confirm();
    AnswerSave(path);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportDistributorCatalogue("Експорт", 2, "KLIENTI.txt");
    EXPECT_EQ(driver_.LastMessage(), "Експортирането на данните завърши успешно.");
    EXPECT_EQ(ReadFile(path),
              common::ToAnsiCodePage(
                  "Клиент 1;111;Адрес 1;K1_B1;Клон 1;1;;МОЛ 1;k1@x.bg;02;;;1500,5;10;P1\r\n"
                  "Клиент 1;111;Адрес 1;K1_B2;Клон 2;1;;МОЛ 1;k1@x.bg;02;;;1500,5;10;P1\r\n"
                  "Клиент 2;222;Адрес 2;K2;Факт 2;2;;МОЛ 2;;03;;;;5;P2\r\n"));
}

TEST_P(DistributorFiles, EurosupplyCustomersWriteNoFile) {
    const std::string path = dir_ + "/KLIENTI.txt";
    AnswerTwoOptions(0); // "Евросъплай"
    AnswerTwoOptions(1);
    AnswerInput("");
    Confirm();
    AnswerSave(path);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportDistributorCatalogue("Експорт", 2, "KLIENTI.txt");
    EXPECT_EQ(driver_.LastMessage(), "Няма данни за експорт.");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_P(DistributorFiles, TronvelaAssortmentRefusesArticlesWithoutPrice) {
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Text_AltText, Gr, GrCh, FirstMr,"
         " \"SIZE\") VALUES ('A1', 'Стока 1', 'Алт 1', 'G', 'S', 'бр', '10'),"
         " ('A2', 'Стока 2', 'Алт 2', 'G', 'S', 'бр', '12');"
         "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('A1', 'P1', 2.5)");
    const std::string path = dir_ + "/ASOR.txt";
    AnswerTwoOptions(1);
    Confirm();
    AnswerSave(path);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportDistributorCatalogue("Експорт", 1, "ASOR.txt");
    EXPECT_EQ(driver_.LastMessage(),
              "Открити са следните позиции без зададена ед.цена :\r\nA2 - Алт 2");
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_FALSE(driver_.SaveRequests().empty());
    EXPECT_EQ(driver_.SaveRequests().back().FileName, "ASOR.txt");
}

TEST_P(DistributorFiles, TransferLinesForTheHandheldTerminal) {
    common::CatalogLookupImpl lookup;
    common::SetCatalogLookup(&lookup);
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Text_AltText) VALUES"
         " ('A1', 'Стока 1', 'Алт 1')");
    warehouse::transfer_rows::LineWriter line;
    line.SetMatNo("A1").SetAmountText("4.5");
    warehouse::transfer_rows::LineWriter red(3012);
    red.SetMatNo("ZZ").SetAmountText("2");
    Document(301, 11, "2012-03-05",
             {{3011, {"05.03.2012"}},
              {3014, line.Values()},
              {3012, red.Values()},
              {3013, {"A1", "", "", "", "9"}}});
    const std::string path = dir_ + "/NAl.txt";
    AnswerSave(path);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportDocumentRowsToText(11, 11, 301);
    common::SetCatalogLookup(nullptr);
    EXPECT_EQ(driver_.LastMessage(), "Експортирането на данните завърши успешно. ");
    EXPECT_EQ(ReadFile(path), common::ToAnsiCodePage("Алт 1;4.5;0;;A1\r\n;2;0;;ZZ\r\n"));
    ASSERT_FALSE(driver_.SaveRequests().empty());
    EXPECT_EQ(driver_.SaveRequests().back().FileName, "NAl.txt");
}

PELVA_BOTH_MODES(TextExports);
PELVA_BOTH_MODES(DistributorFiles);

} // namespace text_exports_test
} // namespace trade

namespace trade {
namespace text_exports_test {

// One row of the named text fields, as the print tables hold them.
void Fill(data::MemTable& t, const std::vector<std::pair<std::string, std::string>>& values) {
    if (!t.Active()) {
        for (const auto& [name, value] : values)
            t.AddFieldDef(name, data::FieldType::String, 200);
        t.CreateDataSet();
    }
    t.Append();
    for (const auto& [name, value] : values)
        t.FieldByName(name).SetAsString(value);
    t.Post();
}

std::vector<std::string> PageLines(const std::string& page) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < page.size()) {
        const std::size_t end = page.find("\r\n", start);
        lines.push_back(page.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(DotMatrixInvoice, FramedPageInMik) {
    data::MemTable head, rows, none;
    Fill(head, {{"Info", "фактура"},
                {"Nm1", "Клиент"},
                {"Nm2", std::string(90, 'X')},
                {"WidDoc", "Фактура"},
                {"NoDoc", "1234"},
                {"Suma", "100.00"},
                {"DDS", "20.00"},
                {"All", "120.00"},
                {"ARH", "7-7"}});
    Fill(rows,
         {{"No", "1"}, {"ID", "A1"}, {"Text", "Шоколад"}, {"Kol1", "2"}, {"OBSUM", "120.00"}});
    const std::string page = DotMatrixInvoicePage(head, rows, "", "", false);
    EXPECT_EQ(page.substr(0, 136), "\x1B\x0F+" + std::string(130, '-') + "+\r\n");
    const auto lines = PageLines(page);
    ASSERT_EQ(lines.size(), 37u);
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 132u) << "line " << i + 1;
    EXPECT_EQ(lines[1], "|" + std::string(61, ' ') + common::ConvertToMikCodePage("ФАКТУРА") +
                            std::string(62, ' ') + "|");
    EXPECT_EQ(static_cast<unsigned char>(lines[19][12]), 152); // "Ш"
    EXPECT_EQ(lines[21], "|" + std::string(81, ' ') + common::ConvertToMikCodePage("ВСИЧКО : ") +
                             std::string(10, ' ') + "100.00" + std::string(7, ' ') + "20.00" +
                             std::string(6, ' ') + "120.00|");
    none.AddFieldDef("No", data::FieldType::String, 10);
    none.CreateDataSet();
    const auto correction = PageLines(DotMatrixInvoicePage(head, none, "55", "01.03.2012", true));
    ASSERT_EQ(correction.size(), 37u); // one line more, one row less
    EXPECT_NE(
        correction[13].find(common::ConvertToMikCodePage("по фактура №55 от дата:01.03.2012")),
        std::string::npos);
    EXPECT_EQ(correction[20], correction[19]); // the headings' dash line, then the closing one
}

TEST(DotMatrixInvoice, TargetMustBeAnAllowedCharacterDevice) {
    ui::TestDriver driver;
    const std::string plain = core::TempRoot() + "/not-a-printer.txt";
    std::ofstream(plain) << "";
    for (const std::string& target : {plain, std::string("/etc/passwd"), std::string("LPT1"),
                                      std::string("/dev/null"), std::string("")}) {
        driver.OnModal("MessageForm", driver.PressButton("OK"));
        PrintInvoiceDotMatrix("_X", "", "", false, target);
        EXPECT_EQ(driver.LastMessage(), "Устройството на матричния принтер не е разрешено.")
            << target;
    }
    EXPECT_EQ(ReadFile(plain), "");
    std::filesystem::remove(plain);
}

} // namespace text_exports_test
} // namespace trade

namespace trade {
namespace text_exports_test {

CashReceiptSettings ReceiptSettings(int width) {
    CashReceiptSettings s;
    s.Width = width;
    s.AmountMask = "0.00";
    s.UserName = "Иван";
    return s;
}

TEST(CashReceiptText, InvoiceHeadBankCodeAndWordsCutByWidth) {
    data::MemTable head;
    Fill(head, {{"Bank2", "Банка"},
                {"BankCode2", "BG80BNBG96611020345678"},
                {"DateDoc", "05.03.2012"},
                {"Slovom", "дванадесет"},
                {"Nm1", "Клиент"}});
    CashReceiptArgs a;
    a.DocNo = "1234";
    a.HeadMode = 1;
    a.Total = 12;
    const auto lines = CashReceiptLines(ReceiptSettings(9), a, &head, {});
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Оператор:Иван");
    EXPECT_EQ(lines[1], "Каса.Бон. Банка:Банка BIC: IBAN:BG80BNBG96611020345678 ТД на НАП");
    EXPECT_EQ(lines[2], "ФАКТУРА   Номер:1234  Дата:05.03.2012;            ОРИГИНАЛ; ;");
    EXPECT_EQ(lines[5], "Словом: д"); // "Словом: дванадесет" is 18 characters: two lines of 9
    EXPECT_EQ(lines[6], "ванадесет");
    EXPECT_EQ(lines[7], "Начин на плащане: В брой");
    EXPECT_EQ(lines[9], "Получател:...............");
    EXPECT_EQ(lines[10], "СТОЙНОСТ: \t12.00");
}

TEST(CashReceiptText, ArticleLinesSplitAndMendedPrices) {
    CashReceiptSettings s = ReceiptSettings(20);
    s.RowsFlag = true;
    s.CashAndChange = true;
    s.Tendered = 50;
    CashReceiptArgs a;
    a.DocType = 789;
    a.Total = 31.5;
    const std::vector<CashReceiptRow> rows{
        {"Хляб", "3", 3, 10.00}, {"Мляко прясно", "3", 3, 10.01}, {"Отстъпка", "0", 0, 11.49}};
    const auto lines = CashReceiptLines(s, a, nullptr, rows);
    const std::vector<std::string> want{
        "Хляб\t3x3.33    10.00", "Мляко прясно\t3x3.34", "               10.01",
        "Отстъпка\t0x0.00",      "               11.49", "",
        "В брой:50.00",          "РЕСТО:18.50",          ""};
    EXPECT_EQ(lines, want);
}

TEST(CashReceiptText, ValueLineTemplatesCommandsAndFeed) {
    CashReceiptSettings s = ReceiptSettings(10);
    s.UseTemplate = true;
    s.Template = "Бон DOCNUM;Сторно DOCNUM";
    CashReceiptArgs a;
    a.DocNo = "77";
    a.Total = 5;
    a.Sign = "-1";
    EXPECT_EQ(CashReceiptLines(s, a, nullptr, {})[0], "Сторно  77 \t5.00");
    a.Sign = "1";
    EXPECT_EQ(CashReceiptLines(s, a, nullptr, {})[0], "Бон  77 \t5.00");
    a.PayCode = 12;
    EXPECT_EQ(CashReceiptLines(s, a, nullptr, {})[1], "2 5.00");
    s.FeedLines = -1;
    EXPECT_EQ(CashReceiptLines(s, a, nullptr, {}).size(), 2u);
    s.FeedLines = 0;
    EXPECT_EQ(CashReceiptLines(s, a, nullptr, {}).size(), 3u);
    s.NullLine = "NULL;Рег";
    s.Mik = true;
    a.Kind = 1;
    const auto cmd = CashReceiptLines(s, a, nullptr, {});
    EXPECT_EQ(cmd, (std::vector<std::string>{"NULL;Рег", ""}));
    EXPECT_EQ(CashReceiptBytes(s, a, cmd), common::ToAnsiCodePage("NULL;Рег\r\n\r\n"));
    a.Kind = 0;
    EXPECT_EQ(CashReceiptBytes(s, a, {"Ш"}), "\x98\r\n");
}

class CashReceiptPrint : public TextExports {
protected:
    void TearDown() override {
        SetPrinterDeviceAllowList({"/dev/lp", "/dev/usb/lp", "/dev/ttyS", "/dev/ttyUSB"});
        TextExports::TearDown();
    }
};

TEST_P(CashReceiptPrint, DeviceMustBeAllowed) {
    const std::string plain = dir_ + "/printer.txt";
    std::ofstream(plain) << "";
    testkit::SetFirmSetting(Server(), 1, 703, 800, 25, plain);
    testkit::SetFirmSetting(Server(), 1, 703, 788, 86, "CASHNULL;1");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_EQ(PrintCashInvoiceReceipt("", "1", 1, 0, false, 789, "", 0, "RPrintFakt_A", 0), 0);
    EXPECT_EQ(driver_.LastMessage(), "Устройството на касовия принтер не е разрешено.");
    EXPECT_EQ(ReadFile(plain), "");

    testkit::SetFirmSetting(Server(), 1, 703, 800, 25, "/dev/null");
    SetPrinterDeviceAllowList({"/dev/null"});
    EXPECT_EQ(PrintCashInvoiceReceipt("", "1", 1, 0, false, 789, "", 0, "RPrintFakt_A", 0), 1);
    EXPECT_EQ(ReadFile(SessionWorkFile("cash")), "CASHNULL;1\r\n\r\n");
}

PELVA_BOTH_MODES(CashReceiptPrint);

} // namespace text_exports_test
} // namespace trade
