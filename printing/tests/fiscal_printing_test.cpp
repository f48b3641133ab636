// The fiscal receipt: the command file byte for byte, FPrint's resident and non-resident runs
// with fake programs, the device route against a recording device, and the receipt printer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/device/FiscalPrinter.h"
#include "platform/device/FiscalPrinterSimulator.h"
#include "platform/device/SerialFiscalPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"
#include "printing/FiscalDevice.h"
#include "printing/FiscalPrinting.h"
#include "testing/RoadFixtures.h"

namespace printing {

using namespace common;
namespace fiscal_printing_test {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A fiscal device that records every call; Refuse makes the n-th call of an operation fail.
class RecordingDevice : public device::FiscalPrinter {
public:
    // Each call is kept as one text: the operation, a space and its arguments, as in "SellQ
    // Брашно||B|1.5|2|0". Tests compare the whole list, so the order of calls is checked along
    // with the arguments.
    std::vector<std::string> calls;
    std::string refuseOp;
    // At 0 nothing is refused, because the count of a call starts at 1.
    int refuseAt = 0; // 1-based among the calls of refuseOp
    std::string refusal = "Грешка: няма хартия";

    bool OpenFiscalCheck(int op, const std::string& pwd, int till) override {
        return Note("Open " + std::to_string(op) + " " + pwd + " " + std::to_string(till));
    }
    bool Sell(const std::string& l1, const std::string& l2, char tax, double price,
              double pct) override {
        return Note("Sell " + l1 + "|" + l2 + "|" + tax + "|" + Num(price) + "|" + Num(pct));
    }
    bool SellQ(const std::string& l1, const std::string& l2, char tax, double price, double qty,
               double pct) override {
        return Note("SellQ " + l1 + "|" + l2 + "|" + tax + "|" + Num(price) + "|" + Num(qty) + "|" +
                    Num(pct));
    }
    bool PrintFiscalText(const std::string& t) override { return Note("Text " + t); }
    bool Total(const std::string& l1, const std::string& l2, char mode, double amount) override {
        return Note("Total " + l1 + "|" + l2 + "|" + mode + "|" + Num(amount));
    }
    bool CloseFiscalCheck() override { return Note("Close"); }
    bool CancelFiscalCheck() override { return Note("Cancel"); }
    // The result argument is left untouched, so the caller sees the values it came with.
    bool DayliReportExp(int kind, device::DailyReportResult&) override {
        return Note("Daily " + std::to_string(kind));
    }
    bool PrintFiscMemByDatesShort(const std::string& a, const std::string& b) override {
        return Note("FiscMem " + a + " " + b);
    }
    // The status is not filled in, so the caller reads back what it passed. To a caller that
    // starts from an empty status this device reports no receipt left open.
    bool CheckFiscalCloseStatus(bool, device::FiscalReceiptStatus&) override {
        return Note("Status");
    }
    std::string GetLastErrorMessage() const override { return last_; }

private:
    // Default stream formatting drops trailing zeros and keeps six significant digits: 6.0 becomes
    // "6" and 1.50 becomes "1.5". An expected amount with more digits would be recorded rounded.
    static std::string Num(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    bool Note(const std::string& call) {
        // The call is recorded before it may be refused, so a refused sale still appears in the
        // list, with whatever followed it.
        calls.push_back(call);
        // A call without arguments, such as "Close", has no space; find then gives npos and substr
        // takes the whole text.
        const std::string op = call.substr(0, call.find(' '));
        // The names are compared whole, so refusing "Sell" leaves "SellQ" alone. Calls are counted
        // only while their operation is the one to refuse, and clearing `calls` does not reset the
        // count. Just the n-th call fails; later ones succeed again.
        if (op == refuseOp && ++seen_[op] == refuseAt) {
            last_ = refusal;
            return false;
        }
        return true;
    }
    std::map<std::string, int> seen_;
    std::string last_;
};

// A rows table: String fields unless named in numbers.
std::unique_ptr<data::MemTable> Rows(const Lines& fields, const std::vector<Lines>& rows,
                                     const Lines& numbers = {}) {
    auto t = std::make_unique<data::MemTable>();
    for (const std::string& f : fields) {
        // RowType is an integer whether or not it is named in numbers; the other fields are text
        // of size 200 or Float.
        const bool number = std::find(numbers.begin(), numbers.end(), f) != numbers.end();
        if (f == "RowType")
            t->AddFieldDef(f, data::FieldType::Integer);
        else
            t->AddFieldDef(f, number ? data::FieldType::Float : data::FieldType::String,
                           number ? 0 : 200);
    }
    // The table gets its structure from the definitions above, so they have to come first and the
    // rows after.
    t->CreateDataSet();
    for (const Lines& r : rows) {
        std::vector<data::Value> values;
        // Values are handed over as text for numeric fields too, in the order of the field names.
        // A row may be shorter than the field list; its last fields then get no value.
        for (const std::string& v : r)
            values.emplace_back(v);
        t->AppendRecord(values);
    }
    return t;
}

class FiscalPrinting : public testkit::LocalFixture {
protected:
    std::string Name() const override { return "fiscal-printing"; }
    void SetUp() override {
        // The base class goes first, since the folder in dir_ and the database used below belong
        // to it.
        LocalFixture::SetUp();
        ClientSession& s = CurrentSession();
        s.AmountMask = core::BuildNumberMask(2);
        s.CurrentUserName = "Иван";
        // The user group test relies on this number: its lists are searched for user 1.
        s.CurrentUserNo = 1;
        // The tests change these session values, so each test starts from the same state: nothing
        // paid in cash, both switches off and no print program.
        s.CashPaidAmount = 0;
        s.Nastr_1_703_788_888 = false;
        s.Nastr_4_802_700_3 = false;
        s.CashPrinterPath.clear();
        work_ = fs::path(dir_) / "fprint";
        fs::create_directories(work_);
        cmd_ = work_ / "Sale.inp";
        // Setting 1/703/788/82 holds the path of the command file; tests of a bad or missing path
        // overwrite it.
        SetNastr(1, 703, 788, 82, cmd_.string());
        // The names feed the sale lines: rows of type 22 look in Mat and rows of type 23 in Usl.
        // M1 is longer than the ten characters printed by default and has a "-" in it, so it shows
        // both the cut and the setting that drops the front part.
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Артикул-Захар бяла кристална'),"
             " ('M2', 'Брашно');"
             "INSERT INTO DBKart.Usl (Id, Text_Text) VALUES ('U1', 'Превоз');");
    }
    // Answers the next message box with OK.
    void ExpectError() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // The device and both hooks are global, and the hooks set by tests refer to local variables of
    // the test body. They are removed here so that no later test calls into variables that are
    // gone.
    void TearDown() override {
        device::SetCurrentFiscalPrinter(nullptr);
        SetCashInvoiceReceiptPrinter(nullptr);
        SetFiscalReportPrinter(nullptr);
        LocalFixture::TearDown();
    }

    // A fake FPrint: a shell script with the body given; it logs each argument it gets.
    std::string FakeProgram(const std::string& body) {
        const fs::path p = work_ / "fprint.sh";
        // The log is opened for appending, so it grows over all runs of a test; tests that count
        // runs again delete it first. The temporary stream closes at the end of the statement, so
        // the script is complete before it is run.
        std::ofstream(p) << "#!/bin/sh\necho \"$1\" >> '" << Log().string() << "'\n"
                         << body << "\n";
        // Without the execute permission the script could not be started as a program.
        chmod(p.c_str(), 0755);
        CurrentSession().CashPrinterPath = p.string();
        return p.string();
    }
    fs::path Log() const { return work_ / "runs.log"; }
    // With no log yet the list is empty, which is how tests check that the program was not run.
    Lines Runs() const { return core::SplitLines(Read(Log())); }

    static std::string Read(const fs::path& p) {
        // A file that cannot be opened reads as an empty string, not as an error, so absence is
        // checked with fs::exists where it matters.
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The expected file: every line in Windows-1251, ended by CR LF.
    static std::string File(const Lines& lines) {
        std::string out;
        for (const std::string& l : lines)
            out += core::Utf8ToCp1251(l) + "\r\n";
        return out;
    }
    // The file's lines back in UTF-8.
    Lines FileLines(const fs::path& p) const {
        // Suits files whose text is in Windows-1251 throughout. Names written in MIK would come
        // out as other letters, so those tests compare the raw bytes from Read.
        return core::SplitLines(core::Cp1251ToUtf8(Read(p)));
    }

    // A receipt of mode 0 without the receipt-printer arguments.
    int Receipt(data::DataSet* rows, const std::string& marker, const std::string& doc,
                double amount, int docType, int headKind, int payKind) {
        // The fixed arguments are mode 0, no repeat, an empty suffix and an empty table name. The
        // result is 1 when the receipt went through and 0 when it did not.
        return PrintFiscalReceipt(rows, marker, doc, amount, 0, false, docType, "", headKind, "",
                                  payKind);
    }

    int Shown(const std::string& prefix) const {
        int n = 0;
        // The count runs over all messages since the test began, and rfind at position 0 accepts
        // only a text that starts with the prefix. A test that expects the same message twice must
        // count both.
        for (const auto& m : driver_.Messages())
            n += m.Text.rfind(prefix, 0) == 0;
        return n;
    }

    fs::path work_, cmd_;
};

// These two are the beginnings of longer questions and are meant for Shown, which compares only
// the start of a message.
const std::string kResidentQuestion = "Програмата очаква обработка на бележката от FPrint!!!";
const std::string kRetryQuestion = "ВНИМАНИЕ! ВНИМАНИЕ!";

std::unique_ptr<data::MemTable> InvoiceHeadRows(const std::string& bankCode,
                                                const std::string& words) {
    // One row with the amounts already formatted as text. The bank code and the amount in words
    // are left to the test, because the head splits both of them.
    return Rows(
        {"BankCode2", "Bank2", "DateDoc", "MiastoSD", "DataDost", "Creator", "Suma", "DDS", "All",
         "Slovom", "Nm1", "DanN1", "BULSTAT1", "Mol1"},
        {{bankCode, "ОББ", "05.06.2019", "София", "05.06.2019", "Петров", "1 028.75", "205.75",
          "1 234.50", words, "Алфа ООД", "BG123456789", "123456789", "Г. Георгиев"}});
}

TEST_F(FiscalPrinting, InvoiceHeadCommandFile) {
    FakeProgram("exit 0");
    // 20 characters in words with W 10: two pieces and an empty third.
    auto rows = InvoiceHeadRows("UNCRBGSF/BG80UNCR70001520000001", "хиляда двеста лв.абв");
    // The expected lines rest on this length: two full pieces of 10 characters and then an empty
    // one. If the text is changed, this stops the test before a long and confusing comparison.
    ASSERT_EQ(core::Length("хиляда двеста лв.абв"), 20);
    // Head kind 1 writes the invoice head and then one sale of the whole amount. The bank code is
    // split at its slash into BIC and IBAN, and payment kind 12 ends the receipt with type 2 and
    // the amount.
    EXPECT_EQ(Receipt(rows.get(), "", "0000001234", 1234.5, 788, 1, 12), 1);
    // The sale text is not in the encoding of the other lines, so it is given as bytes and joined
    // between the results of File, which would convert it.
    const std::string mikValue = "\x91\x92\x8E\x89\x8D\x8E\x91\x92: ";
    EXPECT_EQ(
        Read(cmd_),
        File({"P,1,______,_,__;Оператор:Иван;;;;;",
              "P,1,______,_,__;Каса.Бон.;Банка:ОББ;BIC:UNCRBGSF;IBAN:BG80UNCR70001520000001;"
              "ТД на НАП;;",
              "P,1,______,_,__; ;;;;;",
              "P,1,______,_,__;             ФАКТУРА;        Номер:0000001234;        "
              "ДАТА:05.06.2019;            ОРИГИНАЛ; ;",
              "P,1,______,_,__;Място на сделката:София;Дата дан. събитие:05.06.2019;Съставил:;"
              "Петров;Подпис:................;",
              "P,1,______,_,__; ; Данъчна основа: 1 028.75;Данъчна ставка:;  Размер на ДДС: "
              "205.75;Сума за плащане: 1 234.50;",
              "P,1,______,_,__;хиляда две;;;;", "P,1,______,_,__;ста лв.абв;;;;",
              "P,1,______,_,__;;;;;", "P,1,______,_,__;Начин на плащане: В брой;;;; ;",
              "P,1,______,_,__;КЛИЕНТ:;Алфа ООД;ИН по ЗДДС:BG123456789;ЕИК:123456789;МОЛ:Г. "
              "Георгиев;",
              "P,1,______,_,__; ;Получател:...............; ; ; ;"}) +
            "S,1,______,_,__;" + mikValue + ";1234.50;1.000;1;1;2;0;0;\r\n" +
            File({"T,1,______,_,__;2;1234.50;;;;"}));
    EXPECT_EQ(Runs(), Lines{cmd_.string()});
}

TEST_F(FiscalPrinting, BankCodeWithoutSlashIsAllIban) {
    FakeProgram("exit 0");
    // This raises the width W from 10 to 40, so the three-letter amount in words stays on one line
    // without an empty piece after it.
    SetNastr(1, 703, 800, 7, "40");
    // The rate text is printed as it is stored. In the invoice test above it is not set, and the
    // line there shows nothing after the label.
    SetNastr(1, 703, 800, 15, "20%");
    auto rows = InvoiceHeadRows("BG80UNCR70001520000001", "сто");
    EXPECT_EQ(Receipt(rows.get(), "", "7", 100, 788, 1, 0), 1);
    // The check of the size guards the fixed indexes below; the words are expected at index 6.
    const Lines lines = FileLines(cmd_);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[1], "P,1,______,_,__;Каса.Бон.;Банка:ОББ;BIC:;IBAN:BG80UNCR70001520000001;"
                        "ТД на НАП;;");
    EXPECT_EQ(lines[5], "P,1,______,_,__; ; Данъчна основа: 1 028.75;Данъчна ставка:20%;  "
                        "Размер на ДДС: 205.75;Сума за плащане: 1 234.50;");
    EXPECT_EQ(lines[6], "P,1,______,_,__;сто;;;;"); // one piece: shorter than W
    // With payment kind 0 the closing line carries neither a type nor an amount.
    EXPECT_EQ(lines.back(), "T,1,______,_,__;");
}

TEST_F(FiscalPrinting, HeadKindTwoWritesNoSale) {
    FakeProgram("exit 0");
    CurrentSession().Nastr_1_703_788_888 = true; // rows are not printed under this head either
    auto rows = InvoiceHeadRows("A/B", "сто");
    EXPECT_EQ(Receipt(rows.get(), "", "7", 250, 788, 2, 1), 1);
    const Lines lines = FileLines(cmd_);
    // The invoice head above has 12 text lines with the words in three pieces. One piece makes it
    // 10, and the opening Y line and the closing T line bring it back to 12.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "Y,1,______,_,__;;;;;;");
    EXPECT_EQ(lines[1], "P,1,______,_,__;Оператор:Иван;;;;;");
    EXPECT_EQ(lines[11], "T,1,______,_,__;");
    // No line may start with S, so neither the rows nor the whole amount is registered as a sale
    // under this head.
    for (const std::string& l : lines)
        EXPECT_NE(l[0], 'S') << l;
}

TEST_F(FiscalPrinting, SalesRowsWithCashLines) {
    FakeProgram("exit 0");
    CurrentSession().Nastr_1_703_788_888 = true;
    // With 1300 paid on 1234.50 the change line must show 65.50; setting 1/703/789/887 turns these
    // lines on.
    CurrentSession().CashPaidAmount = 1300;
    SetNastr(1, 703, 789, 887, "True");
    // The part up to the first "-" goes before the cut to ten characters, so M1 becomes "Захар
    // бяла" and not "Артикул-За".
    SetNastr(1, 703, 789, 445, "-"); // names keep what follows the first "-"
    // The price is the sum divided by the quantity: 10 / 3 gives 3.33. An empty or zero quantity
    // prices the row at its whole sum, 25.50 and 7.25. The row of type 5 is left out, and the row
    // without an id is sold under an empty name at 4 / 2 = 2.00.
    auto rows = Rows({"RowType", "id", "Kol1", "ObSum"}, {{"22", "M1", "3", "10"},
                                                          {"23", "U1", "", "25.5"},
                                                          {"22", "M2", "0", "7.25"},
                                                          {"5", "M1", "1", "1"},
                                                          {"22", "", "2", "4"}});
    EXPECT_EQ(Receipt(rows.get(), "", "15", 1234.5, 788, 0, 1), 1);
    EXPECT_EQ(Read(cmd_), File({
                              "S,1,______,_,__;Захар бяла;3.33;3;1;1;2;0;0;",
                              "S,1,______,_,__;Превоз;25.50;;1;1;2;0;0;",
                              "S,1,______,_,__;Брашно;7.25;0;1;1;2;0;0;",
                              "S,1,______,_,__;;2.00;2;1;1;2;0;0;",
                              "P,1,______,_,__; ;;;;;",
                              "P,1,______,_,__;В брой:1 300.00;;;;;",
                              "P,1,______,_,__;РЕСТО:65.50;;;;;",
                              "T,1,______,_,__;",
                          }));
}

TEST_F(FiscalPrinting, ItemNamesInMik) {
    FakeProgram("exit 0");
    CurrentSession().Nastr_1_703_788_888 = true;
    SetNastr(1, 703, 788, 85, "True");
    // The width also limits item names. It counts characters, so three letters of "Брашно" remain,
    // one byte each in the file.
    SetNastr(1, 703, 800, 7, "3");
    auto rows = Rows({"RowType", "id", "Kol1", "ObSum"}, {{"22", "M2", "1", "2"}});
    EXPECT_EQ(Receipt(rows.get(), "", "1", 2, 788, 0, 0), 1);
    // Compared as bytes, since decoding the file as Windows-1251 would not give the name back.
    EXPECT_EQ(Read(cmd_), "S,1,______,_,__;\x81\xB0\xA0;2.00;1;1;1;2;0;0;\r\n"
                          "T,1,______,_,__;\r\n");
}

TEST_F(FiscalPrinting, TransferRows) {
    FakeProgram("exit 0");
    CurrentSession().Nastr_1_703_788_888 = true;
    // Document type 301 reads its rows from these columns instead of RowType, id, Kol1 and ObSum.
    const Lines fields = {"NameMat", "Price", "Value", "Amount"};
    const std::vector<Lines> data = {
        {"Пирон", "0.4", "3", "4"}, {"Винт", "0.3", "0", "5"}, {"Шайба", "0.1", "2", "0"}};
    // The price is normally Value / Amount: 3 / 4 = 0.75 for the first row and 0 / 5 = 0.00 for
    // the second. With fromPrice on, the Price column is used as it is. With zeroAsText on, a row
    // whose price comes to 0 is written as text with its quantity; under fromPrice the second row
    // costs 0.30 and stays a sale.
    struct Case {
        const char* fromPrice;
        const char* zeroAsText;
        Lines expected;
    } cases[] = {
        {"",
         "",
         {"S,1,______,_,__;Пирон;0.75;4;1;1;2;0;0;", "S,1,______,_,__;Винт;0.00;5;1;1;2;0;0;",
          // a quantity of 0 is priced at the whole value
          "S,1,______,_,__;Шайба;2.00;0;1;1;2;0;0;", "T,1,______,_,__;"}},
        {"",
         "True",
         {"S,1,______,_,__;Пирон;0.75;4;1;1;2;0;0;", "P,1,______,_,__;Винт;5 бр.;;;;",
          "S,1,______,_,__;Шайба;2.00;0;1;1;2;0;0;", "T,1,______,_,__;"}},
        {"True",
         "True",
         {"S,1,______,_,__;Пирон;0.40;4;1;1;2;0;0;", "S,1,______,_,__;Винт;0.30;5;1;1;2;0;0;",
          "S,1,______,_,__;Шайба;0.10;0;1;1;2;0;0;", "T,1,______,_,__;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fromPrice) + "|" + c.zeroAsText);
        // Both settings are written in every turn, an empty text included, so that a case does not
        // inherit them from the one before.
        SetNastr(1, 703, 800, 10, c.fromPrice);
        SetNastr(1, 703, 800, 30, c.zeroAsText);
        // The three figures are Float fields here, while other tests in this file mostly leave
        // such columns as text.
        auto rows = Rows(fields, data, {"Price", "Value", "Amount"});
        EXPECT_EQ(Receipt(rows.get(), "", "3", 9, 301, 0, 0), 1);
        EXPECT_EQ(FileLines(cmd_), c.expected);
    }
}

TEST_F(FiscalPrinting, OrderHeadAndTail) {
    FakeProgram("exit 0");
    CurrentSession().Nastr_1_703_788_888 = true;
    // This switch is on for a firm registered for VAT. It makes the old debt of 100 appear as
    // 120.00 in the tail.
    CurrentSession().Nastr_4_802_700_3 = true;
    SetNastr(1, 703, 789, 887, "True"); // no cash lines on an order
    // The label is put in front of the name from NM1, giving "Маса:Маса 4". Without the setting
    // the name stands alone, as the device tests show.
    SetNastr(1, 703, 800, 18, "Маса:");
    auto rows = Rows({"RowType", "id", "Kol1", "ObSum", "NM1", "OldZadulj"},
                     {{"23", "U1", "2", "9", "Маса 4", "100"}});
    EXPECT_EQ(Receipt(rows.get(), "", "8", 9, 610, 3, 0), 1);
    // The order is closed by its own T line before the earlier debt is written as a separate sale
    // with a second T line, so the debt does not mix with the current order's 9.
    EXPECT_EQ(FileLines(cmd_), (Lines{
                                   "P,1,______,_,__;Оператор:Иван; ;;;;",
                                   "P,1,______,_,__;Маса:Маса 4; ;;;;",
                                   "S,1,______,_,__;Превоз;4.50;2;1;1;2;0;0;",
                                   "P,1,______,_,__;Сума на тек. поръчка;;;;;",
                                   "T,1,______,_,__;4;;;;;",
                                   "C,1,______,_,__;1;0;;;;",
                                   "P,1,______,_,__; ;;;;;",
                                   "S,1,______,_,__;Сума предишни поръчки:;120.00;1;1;1;1;0;0;",
                                   "P,1,______,_,__; ;;;;;",
                                   "T,1,______,_,__;",
                               }));

    // A debt that is no number counts as none.
    auto bad = Rows({"RowType", "NM1", "OldZadulj"}, {{"5", "Маса 1", "абв"}});
    EXPECT_EQ(Receipt(bad.get(), "", "9", 0, 610, 3, 0), 1);
    // The row of type 5 gives no sale line, so the debt moves up one place, from index 7 to index
    // 6.
    EXPECT_EQ(FileLines(cmd_).at(6), "S,1,______,_,__;Сума предишни поръчки:;0.00;1;1;1;1;0;0;");
}

TEST_F(FiscalPrinting, SummarySaleText) {
    FakeProgram("exit 0");
    // The text may hold two variants parted by ";": the first is used by default and the second
    // for marker "-1". Other markers, such as a firm's name, take the first. DOCNUM is replaced by
    // the number with a space on each side, which is why "Продажба DOCNUM" ends up with two spaces
    // before 1234. A text without DOCNUM is not split at all.
    struct Case {
        const char* on;
        const char* text;
        const char* marker;
        const char* mik;
        std::string sale;   // the sale text as written
        bool bytes = false; // sale is given in the file's bytes
    } cases[] = {
        {"True", "Продажба DOCNUM;Приход DOCNUM", "", "", "Продажба  1234 "},
        {"True", "Продажба DOCNUM;Приход DOCNUM", "-1", "", "Приход  1234 "},
        {"True", "Продажба DOCNUM;Приход DOCNUM", "Алфа ООД", "", "Продажба  1234 "},
        {"True", "Продажба;Приход", "-1", "", "Продажба;Приход"}, // no DOCNUM: whole
        {"True", "Продажба;Приход", "-1", "True", "Продажба;Приход"},
        {"True", "Плащане по", "", "", "Плащане по"},
        {"True", "DOCNUM;Приход", "-1", "", " 1234 Приход"}, // the number goes in front
        {"True", "", "", "", " СТОЙНОСТ: "},
        {"True", "Док DOCNUM", "", "True", "\x84\xAE\xAA  1234 ", true},
        {"", "Продажба DOCNUM", "", "", "\x91\x92\x8E\x89\x8D\x8E\x91\x92: ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + "|" + c.marker + "|" + c.mik);
        SetNastr(1, 703, 788, 83, c.on);
        SetNastr(1, 703, 788, 84, c.text);
        SetNastr(1, 703, 788, 85, c.mik);
        // There are no rows, so the receipt consists of one sale of the whole amount, 250.00 with
        // quantity 1.000, and only its text differs between the cases.
        EXPECT_EQ(Receipt(nullptr, c.marker, "1234", 250, 0, 0, 0), 1);
        // Cases marked as bytes are already in the encoding of the file and must not be converted
        // again.
        const std::string sale = c.bytes ? c.sale : core::Utf8ToCp1251(c.sale);
        EXPECT_EQ(Read(cmd_), "S,1,______,_,__;" + sale +
                                  ";250.00;1.000;1;1;2;0;0;\r\n"
                                  "T,1,______,_,__;\r\n");
    }
}

TEST_F(FiscalPrinting, ClosingCommands) {
    FakeProgram("exit 0");
    SetNastr(1, 703, 788, 86, "Z,1,______,_,__;0;");
    SetNastr(1, 703, 788, 87, "Z,1,______,_,__;Месечен;");
    // Mode 1 writes the command from setting 86 and mode 2 the one from setting 87, as stored.
    // Rows, document number and amount play no part, and each call replaces the file left by the
    // one before.
    EXPECT_EQ(PrintFiscalReceipt(nullptr, "", "", 0, 1, false, 0, "", 0, "", 0), 1);
    EXPECT_EQ(Read(cmd_), File({"Z,1,______,_,__;0;"}));
    EXPECT_EQ(PrintFiscalReceipt(nullptr, "", "", 0, 2, false, 0, "", 0, "", 0), 1);
    EXPECT_EQ(Read(cmd_), File({"Z,1,______,_,__;Месечен;"}));
}

// A command file the administrator set pointing into a start-up file, out of the folders this
// workstation allows or through a link out of them: the daily report writes nothing and says why.
TEST_F(FiscalPrinting, TheDailyReportWritesItsCommandFileOnlyWhereTheWorkstationAllows) {
    FakeProgram("exit 0");
    SetNastr(1, 703, 788, 86, "Z,1,______,_,__;0;");
    // The copy for the error check is switched on, so the test also covers the second file that
    // would be written beside the first.
    SetNastr(1, 703, 800, 29, "True");
    // The folder stands next to dir_ and its name begins with the same text, so comparing the
    // beginnings of the two paths as strings would wrongly count it as inside.
    const fs::path outside = fs::path(dir_ + "-elsewhere");
    fs::create_directories(outside);
    // The link itself lies in the work folder while its target does not, so the path has to be
    // resolved before its folder is judged.
    fs::create_directory_symlink(outside, work_ / "out");
    fs::create_directories(work_ / "home" / ".config" / "autostart");
    // This file exists beforehand with known contents, so an overwrite would show, not just a new
    // file.
    std::ofstream(work_ / "home" / ".bashrc") << "стар";
    struct Case {
        fs::path file;
        const char* why;
    };
    for (const Case& c : {
             Case{work_ / "home" / ".bashrc", "скрит файл или файл, който се изпълнява"},
             Case{work_ / "home" / ".config" / "autostart" / "x.desktop", "скрит файл"},
             Case{outside / "Sale.inp", "папката не е сред разрешените"},
             Case{work_ / "out" / "Sale.inp", "чрез връзка извън разрешените папки"},
         }) {
        SCOPED_TRACE(c.file.string());
        SetNastr(1, 703, 788, 82, c.file.string());
        ExpectError();
        EXPECT_EQ(PrintFiscalReceipt(nullptr, "", "", 0, 1, false, 0, "", 0, "", 0), 0);
        // The message must name both the file and the reason, since the reason differs from case
        // to case.
        const std::string shown = driver_.LastMessage();
        EXPECT_NE(shown.find("Файлът " + c.file.string() + " не може да бъде записан"),
                  std::string::npos)
            << shown;
        EXPECT_NE(shown.find(c.why), std::string::npos) << shown;
    }
    EXPECT_EQ(Read(work_ / "home" / ".bashrc"), "стар");
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_TRUE(fs::is_empty(work_ / "home" / ".config" / "autostart"));
    // The print program must not be started when its command file was refused.
    EXPECT_TRUE(Runs().empty());
    // It lies beside dir_ and not in it, so the test clears it away itself.
    fs::remove_all(outside);
}

// A closing command stored before its syntax was checked is not written either.
TEST_F(FiscalPrinting, AClosingCommandOutOfTheCommandSyntaxIsNotWritten) {
    FakeProgram("exit 0");
    // The row goes straight into the settings table by SQL, which stands for a value that got
    // there without passing through the settings code.
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(1, 703, 788, 86, 'echo pwned > ~/x')");
    ExpectError();
    EXPECT_EQ(PrintFiscalReceipt(nullptr, "", "", 0, 1, false, 0, "", 0, "", 0), 0);
    // The message names the setting by its full number, so the user can find the value to correct.
    EXPECT_EQ(Shown("Командата за фискалния принтер от настройка 1/703/788/86 не е записана"), 1);
    EXPECT_FALSE(fs::exists(cmd_));
    EXPECT_TRUE(Runs().empty());
}

TEST_F(FiscalPrinting, CopyForTheCheckIsWrittenBesideTheCommandFile) {
    FakeProgram("exit 0");
    SetNastr(1, 703, 800, 29, "True");
    // An older copy is already there and must be replaced, or the error check would later compare
    // or print a previous receipt.
    std::ofstream(work_ / "SaleTemp.inp") << "стар";
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 1);
    EXPECT_EQ(Read(work_ / "SaleTemp.inp"), Read(cmd_));
    // A receipt without rows has just two lines: the sale and the close.
    EXPECT_EQ(FileLines(cmd_).size(), 2u);
}

TEST_F(FiscalPrinting, ResidentProgramThatNeverTakesTheFile) {
    // Under this setting the program is not started by the receipt: it is expected to be running
    // and to remove the command file when it has taken it. That is why no FakeProgram is set here.
    SetNastr(1, 703, 800, 34, "True");
    // The first answer, OK, starts another wait; the second, Cancel, gives the receipt up. The
    // answers are used in the order they are queued.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("Cancel"));
    const auto start = driver_.Clock().TickMs();
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 0);
    EXPECT_EQ(Shown(kResidentQuestion), 2);
    // Two waits of 20 steps of 500 ms each come to 20 000 ms on the driver's clock, one wait
    // before each question.
    EXPECT_EQ(driver_.Clock().TickMs() - start, 2 * 20 * 500);
    EXPECT_FALSE(fs::exists(cmd_)); // never printed later unseen
    // Nothing left in the queue means both questions were really asked.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The question names the buttons by the captions the box shows.
TEST_F(FiscalPrinting, ResidentQuestionNamesTheButtonsItShows) {
    SetNastr(1, 703, 800, 34, "True");
    std::string text, cancel;
    // The handler reads the box while it is open and then presses Cancel itself; without that
    // press the modal box would stay open. The variables it refers to outlive it, because Receipt
    // returns only after the box has closed.
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        text = static_cast<ui::MessageForm&>(f).MessageText();
        // The button is looked up by its component name, which stays in English, while its caption
        // is the translated word the question has to quote.
        if (auto* b = f.FindControlAs<ui::Button>("Cancel"))
            cancel = b->Caption();
        driver_.PressButton("Cancel")(f);
    });
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 0);
    ASSERT_EQ(cancel, "Отказ");
    EXPECT_NE(text.find("натиснете \"" + cancel + "\""), std::string::npos) << text;
    EXPECT_EQ(text.find("CANCEL"), std::string::npos) << text;
}

TEST_F(FiscalPrinting, ResidentProgramTakesTheFile) {
    SetNastr(1, 703, 800, 34, "True");
    // The program takes the file while the workstation waits.
    ui::Application::Instance().QueueFromThread([this] { fs::remove(cmd_); });
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 1);
    EXPECT_EQ(Shown(kResidentQuestion), 0);
}

TEST_F(FiscalPrinting, NoSecondReceiptWhileTheFirstWaits) {
    SetNastr(1, 703, 800, 34, "True");
    // Starts at -1 so that the check for 0 below also proves that the nested call took place.
    int nested = -1;
    std::string taken;
    auto& app = ui::Application::Instance();
    // This runs inside the first receipt's wait. The order matters: the second receipt is tried
    // while the file still exists, then the file is read to see whose it is, and only its removal
    // lets the first receipt finish.
    app.QueueFromThread([&] {
        ExpectError();
        nested = Receipt(nullptr, "", "6", 99, 0, 0, 0);
        taken = Read(cmd_);
        fs::remove(cmd_);
    });
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 1);
    // The second receipt for 99 is refused with a message and leaves the file of the first, for
    // 12.00, as it was.
    EXPECT_EQ(nested, 0);
    EXPECT_NE(taken.find(";12.00;"), std::string::npos); // the first receipt's file
    EXPECT_EQ(Shown("Предишната касова бележка все още се обработва"), 1);
}

TEST_F(FiscalPrinting, ResidentByUserGroup) {
    FakeProgram("exit 0");
    // The lists name the users of groups 1 and 2 by number, and the session's user is 1. For a
    // group member the setting is reversed when that group's own flag is "True"; the other group's
    // flag has no effect. Spaces after a comma are allowed, and numbers are compared whole.
    struct Case {
        const char *resident, *group1Users, *group2Users, *invert1, *invert2;
        bool waits;
    } cases[] = {
        {"True", "", "", "True", "True", true}, // group 0 takes the setting as it is
        {"", "", "", "True", "True", false},
        {"True", "3, 1", "", "True", "", false}, // group 1 inverts with its own flag
        {"", "3,1", "", "True", "", true},
        {"", "", "1", "True", "", false}, // group 2 has its own flag
        {"", "", "1", "", "True", true},
        {"", "11", "", "True", "", false}, // "11" is not user 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resident) + "|" + c.group1Users + "|" + c.group2Users);
        SetNastr(1, 703, 800, 34, c.resident);
        SetNastr(955, 0, 0, 4, c.group1Users);
        SetNastr(955, 0, 0, 7, c.group2Users);
        SetNastr(955, 0, 0, 17, c.invert1);
        SetNastr(955, 0, 0, 18, c.invert2);
        // The log grows from case to case, so it is deleted to let the count below speak for this
        // case alone.
        fs::remove(Log());
        // Only a receipt that waits needs its file taken away. In the other cases nothing would be
        // waiting, and the removal would stay queued for a later case.
        if (c.waits)
            ui::Application::Instance().QueueFromThread([this] { fs::remove(cmd_); });
        EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 1);
        // Both ways return 1, so the number of program runs is what tells them apart: none when
        // waiting, one when the program is started.
        EXPECT_EQ(Runs().size(), c.waits ? 0u : 1u);
        EXPECT_EQ(Shown(kResidentQuestion), 0);
    }
}

TEST_F(FiscalPrinting, ErrorMarkAndRetry) {
    // Marks the first line of the command file, not of the copy.
    FakeProgram("case \"$1\" in *SaleTemp.inp) exit 0;; esac\n"
                "sed -i '1s/^\\(.\\{13\\}\\)__/\\1Er/' \"$1\"");
    // The setting turns on both the copy and the reading of error marks after the run.
    SetNastr(1, 703, 800, 29, "True");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 1);
    EXPECT_EQ(Shown(kRetryQuestion), 1);
    // The first run gets the command file and the retry gets the copy. The copy is needed because
    // the marked file is no longer a clean set of commands.
    EXPECT_EQ(Runs(), (Lines{cmd_.string(), (work_ / "SaleTemp.inp").string()}));
    // In "S,1,______,_,__;" the two last underscores follow 13 characters, so the mark stands at
    // index 13. The retry leaves the marked file as it is.
    EXPECT_EQ(FileLines(cmd_).at(0).substr(13, 2), "Er");

    // A program that fails every time: the user gives up, and the receipt is not printed.
    FakeProgram("sed -i '1s/^\\(.\\{13\\}\\)__/\\1Er/' \"$1\"");
    fs::remove(Log());
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 0);
    // One run and one retry; the answer No ends it without a third.
    EXPECT_EQ(Runs().size(), 2u);
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // Without the check the marks are not read.
    SetNastr(1, 703, 800, 29, "");
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 1);
}

TEST_F(FiscalPrinting, ProgramFailures) {
    // No program set: nothing is written.
    ExpectError();
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 0);
    EXPECT_EQ(Shown("Не е зададена програмата за фискален печат"), 1);
    // The program's path is checked before the command file is written, so no file is left behind
    // that could be printed later.
    EXPECT_FALSE(fs::exists(cmd_));

    // The path is set but nothing exists there, which gives a different message from an empty
    // path.
    CurrentSession().CashPrinterPath = (work_ / "missing").string();
    ExpectError();
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 0);
    EXPECT_EQ(Shown("Програмата за фискален печат не може да бъде стартирана"), 1);

    // Here the program starts and ends by itself with code 3, and the message carries that code.
    FakeProgram("exit 3");
    ExpectError();
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 0);
    EXPECT_EQ(Shown("Програмата за фискален печат завърши с грешка (код 3)"), 1);

    // A working program is put back, so that the failures below come from the command file alone.
    FakeProgram("exit 0");
    SetNastr(1, 703, 788, 82, (work_ / "no-such-folder" / "Sale.inp").string());
    ExpectError();
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 0);
    EXPECT_EQ(Shown("Файлът с команди за фискалния принтер не може да бъде записан"), 1);

    // An empty path has its own message, apart from the one for a path that cannot be written.
    SetNastr(1, 703, 788, 82, "");
    ExpectError();
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 0);
    EXPECT_EQ(Shown("Не е зададен файлът с команди"), 1);
}

TEST_F(FiscalPrinting, ArgumentsAreNotSplitOrInterpreted) {
    // The space, the semicolon and the $( ) would each change the command if the path passed
    // through a shell or were split into words.
    const fs::path odd = work_ / "a b;$(touch pwned)" / "Sale 1.inp";
    fs::create_directories(odd.parent_path());
    SetNastr(1, 703, 788, 82, odd.string());
    FakeProgram("exit 0");
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 0), 1);
    // The log shows the first argument, so one entry equal to the whole path proves it arrived in
    // one piece.
    EXPECT_EQ(Runs(), Lines{odd.string()});
    // A file made by the text in the path could land in the current folder or in the work folder,
    // so both are looked at.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(work_ / "pwned"));
}

TEST_F(FiscalPrinting, MissingFieldIsReportedNotPrinted) {
    FakeProgram("exit 0");
    // The invoice head needs many more columns than Bank2. The receipt has to fail as a whole,
    // before a file with half a head is written.
    auto rows = Rows({"Bank2"}, {{"ОББ"}});
    ExpectError();
    EXPECT_EQ(Receipt(rows.get(), "", "5", 12, 788, 1, 0), 0);
    EXPECT_EQ(Shown("Касовата бележка не е отпечатана"), 1);
    EXPECT_FALSE(fs::exists(cmd_));
    EXPECT_TRUE(Runs().empty());
}

// ---- The device route ----------------------------------------------------------------------

class FiscalDevice : public FiscalPrinting {
protected:
    void SetUp() override {
        FiscalPrinting::SetUp();
        // This setting sends the receipt to the current device instead of the command file, so no
        // FakeProgram is needed.
        SetNastr(1, 703, 800, 35, "True");
        CurrentSession().Nastr_1_703_788_888 = true;
        CurrentSession().Nastr_4_802_700_3 = true;
        auto d = std::make_unique<RecordingDevice>();
        // The device now belongs to the global holder and dev_ only points to it. Once a test puts
        // another device in its place, dev_ must not be used.
        dev_ = d.get();
        device::SetCurrentFiscalPrinter(std::move(d));
        WriteRegSetting(kOperatorPasswordValue, "4321");
    }
    std::unique_ptr<data::MemTable> TwoGoods() {
        // The prices come out as 3 / 2 = 1.5 and 3 / 1 = 3, and the whole receipt is 6. Both rows
        // are at 20 %, which goes to group B.
        return Rows({"RowType", "id", "Kol1", "ObSum", "DDSPrc"},
                    {{"22", "M2", "2", "3", "20"}, {"22", "M1", "1", "3", "20"}});
    }
    RecordingDevice* dev_ = nullptr;
};

TEST_F(FiscalDevice, ReceiptOfTwoGoodsRows) {
    auto rows = TwoGoods();
    EXPECT_EQ(Receipt(rows.get(), "", "1", 6, 788, 0, 0), 1);
    // A row with a quantity goes through SellQ with price and quantity. The name of M1 is cut to
    // ten characters, and the total is paid as P before the receipt is closed.
    EXPECT_EQ(dev_->calls, (Lines{"Open 1 4321 1", "SellQ Брашно||B|1.5|2|0",
                                  "SellQ Артикул-За||B|3|1|0", "Total ||P|6", "Close"}));
    EXPECT_FALSE(fs::exists(cmd_)); // no command file on this route
}

TEST_F(FiscalDevice, RefusalStopsAndCancels) {
    dev_->refuseOp = "SellQ";
    // The first sale is accepted, so a receipt is already open with a row in it when the refusal
    // comes.
    dev_->refuseAt = 2;
    auto rows = TwoGoods();
    EXPECT_EQ(Receipt(rows.get(), "", "1", 6, 788, 0, 0), 0);
    // The refused sale is in the list because calls are noted before they are refused. After it
    // comes only Cancel, with no total and no close.
    EXPECT_EQ(dev_->calls, (Lines{"Open 1 4321 1", "SellQ Брашно||B|1.5|2|0",
                                  "SellQ Артикул-За||B|3|1|0", "Cancel"}));
    EXPECT_EQ(driver_.LastMessage(), "Грешка: няма хартия");

    // A refused total cancels too; a refused close asks the device whether a paid receipt was
    // left open (this one says none) and shows the refusal.
    dev_->calls.clear();
    dev_->refuseOp = "Close";
    // The count for Close starts from nothing, as the refused sale above kept the first receipt
    // from reaching it, so its first call is the one refused.
    dev_->refuseAt = 1;
    EXPECT_EQ(Receipt(rows.get(), "", "1", 6, 788, 0, 0), 0);
    // After a refused close the receipt is not cancelled; the question about its state is the last
    // call.
    EXPECT_EQ(dev_->calls.back(), "Status");
    EXPECT_EQ(driver_.LastMessage(), "Грешка: няма хартия");
}

TEST_F(FiscalDevice, HeadsCashLinesAndSummarySaleAsTextsAndSales) {
    CurrentSession().CashPaidAmount = 10;
    SetNastr(1, 703, 789, 887, "True");
    // The quantity of 0 sends the first row through Sell at its whole value, 6, while the second
    // becomes 3 / 3 = 1 with a quantity of 3. The table's name is taken from the first row; the
    // second has none.
    auto rows = Rows({"RowType", "id", "Kol1", "ObSum", "DDSPrc", "NM1"},
                     {{"23", "U1", "0", "6", "20", "Маса 4"}, {"22", "M2", "3", "3", "20"}});
    EXPECT_EQ(Receipt(rows.get(), "", "1", 6, 788, 3, 0), 1);
    // The amount passed in is 6, so 10 paid leaves a change of 4.00. Heads and cash lines travel
    // as plain texts between the opening and the total.
    EXPECT_EQ(dev_->calls, (Lines{"Open 1 4321 1", "Text Оператор:Иван", "Text Маса 4",
                                  "Sell Превоз||B|6|0", "SellQ Брашно||B|1|3|0", "Text ",
                                  "Text В брой:10.00", "Text РЕСТО:4.00", "Total ||P|6", "Close"}));

    dev_->calls.clear();
    // Without rows the receipt falls back to one sale of the whole amount. The paid amount is
    // still set, but no cash lines are printed.
    CurrentSession().Nastr_1_703_788_888 = false;
    EXPECT_EQ(Receipt(nullptr, "", "1", 6, 0, 0, 0), 1);
    EXPECT_EQ(dev_->calls,
              (Lines{"Open 1 4321 1", "Sell СТОЙНОСТ: ||B|6|0", "Total ||P|6", "Close"}));
}

TEST_F(FiscalDevice, OrderTailIsTextOnTheDevice) {
    CurrentSession().Nastr_4_802_700_3 = true;
    auto rows = Rows({"RowType", "id", "Kol1", "ObSum", "DDSPrc", "NM1", "OldZadulj"},
                     {{"23", "U1", "2", "9", "20", "Маса 4", "1000"}});
    EXPECT_EQ(Receipt(rows.get(), "", "8", 9, 610, 3, 0), 1);
    // The debt of 1000 is shown with VAT as 1 200.00. It is a text here and not a sale as in the
    // command file, so the total stays at 9.
    EXPECT_EQ(dev_->calls,
              (Lines{"Open 1 4321 1", "Text Оператор:Иван", "Text Маса 4",
                     "SellQ Превоз||B|4.5|2|0", "Text Сума на тек. поръчка", "Text ",
                     "Text Сума предишни поръчки: 1 200.00", "Text ", "Total ||P|9", "Close"}));
}

TEST_F(FiscalDevice, ClosingReportsGoToTheReports) {
    std::vector<int> kinds;
    ExpectError();
    // Without a report printer the call fails with a message, and the device itself is not used
    // for it.
    EXPECT_EQ(PrintFiscalReceipt(nullptr, "", "", 0, 1, false, 0, "", 0, "", 0), 0);
    EXPECT_EQ(Shown("Отчетите на фискалното устройство"), 1);
    // Mode 1 asks for report kind 0 and mode 2 for kind 4. The hook accepts only kind 0, so the
    // two calls below also show that its answer becomes the result, 1 or 0.
    SetFiscalReportPrinter([&](int kind) {
        kinds.push_back(kind);
        return kind == 0;
    });
    EXPECT_EQ(PrintFiscalReceipt(nullptr, "", "", 0, 1, false, 0, "", 0, "", 0), 1);
    EXPECT_EQ(PrintFiscalReceipt(nullptr, "", "", 0, 2, false, 0, "", 0, "", 0), 0);
    EXPECT_EQ(kinds, (std::vector<int>{0, 4}));
}

// The whole road: the receipt over the serial protocol to a simulated printer; a refused sale
// cancels the receipt, and the next receipt goes through.
TEST_F(FiscalDevice, ReceiptReachesTheSimulatedPrinter) {
    // The simulator is given the password that the fixture stored for the operator, so opening a
    // receipt succeeds.
    device::FiscalPrinterSimulator sim("4321");
    device::SetCurrentFiscalPrinter(
        std::make_unique<device::SerialFiscalPrinter>(sim.DevicePath(), 9600));
    dev_ = nullptr;
    auto rows = TwoGoods();
    EXPECT_EQ(Receipt(rows.get(), "", "1", 6, 788, 0, 0), 1);
    std::vector<std::pair<int, std::string>> got;
    for (const device::SimulatedCommand& c : sim.Commands())
        got.emplace_back(c.Cmd, c.Data);
    using P = std::pair<int, std::string>;
    // On the wire a price has two decimals and a quantity three, after the group letter: 1.5 and 2
    // become "B1.50*2.000". The five commands match the five calls the recording device sees for
    // the same rows.
    EXPECT_EQ(
        got, (std::vector<P>{P{0x30, "1,4321,1"}, P{0x31, "Брашно\tB1.50*2.000"},
                             P{0x31, "Артикул-За\tB3.00*1.000"}, P{0x35, "\tP6.00"}, P{0x38, ""}}));
    for (const device::SimulatedFrame& f : sim.Frames())
        EXPECT_TRUE(f.Valid);
    EXPECT_EQ(sim.FiscalReceipts(), 1);

    sim.ClearLog();
    // The log was cleared just before, so the commands read below belong to the second receipt
    // only.
    sim.FailCommand(device::fiscal::Command::Sale, 0, 1, 2);
    ExpectError();
    EXPECT_EQ(Receipt(rows.get(), "", "2", 6, 788, 0, 0), 0);
    EXPECT_FALSE(sim.Receipt().Open);
    // The last command sent is the cancel, so the printer is not left with an open receipt, and
    // the count of finished receipts stays at 1.
    EXPECT_EQ(sim.Commands().back().Cmd, 0x3C);
    EXPECT_EQ(sim.FiscalReceipts(), 1);
}

// Each row's rate goes to its group and each payment kind to its type by the firm's settings, as
// a new firm gets them or as changed; a firm not registered for VAT sells everything in its
// group.
TEST_F(FiscalDevice, RatesAndPaymentKindsTakeTheDevicesGroupsAndTypes) {
    // The four rates, 20, 9, 0 and 5, give one letter each in row order, which makes up a text
    // like "BDAC".
    auto rows = Rows({"RowType", "id", "Kol1", "ObSum", "DDSPrc"}, {{"22", "M2", "1", "3", "20"},
                                                                    {"22", "M2", "1", "3", "9"},
                                                                    {"23", "U1", "1", "3", "0"},
                                                                    {"23", "U1", "1", "3", "5"}});
    // Kinds 1 and 10 both pay as P. The card setting decides kind 11: "1" gives N and "7" gives L.
    // The rate may be stored as "5" or as "5,00 %" with the same effect. For a firm outside VAT
    // the group setting may even be empty, since all rows go to A.
    const struct {
        const char* groupB;  // 1/703/800/38
        const char* cardPay; // 1/703/800/42
        bool registered;
        int payKind;
        const char* taxes; // the groups of the four sales
        char pay;
    } cases[] = {
        {"5", "1", true, 1, "BDAC", 'P'},  {"5", "1", true, 10, "BDAC", 'P'},
        {"5", "1", true, 11, "BDAC", 'N'}, {"5", "1", true, 12, "BDAC", 'C'},
        {"5", "1", true, 13, "BDAC", 'D'}, {"5,00 %", "7", true, 11, "BDAC", 'L'},
        {"", "1", false, 11, "AAAA", 'N'},
    };
    for (const auto& c : cases) {
        SetNastr(1, 703, 800, 38, c.groupB);
        SetNastr(1, 703, 800, 42, c.cardPay);
        CurrentSession().Nastr_4_802_700_3 = c.registered;
        dev_->calls.clear();
        EXPECT_EQ(Receipt(rows.get(), "", "1", 12, 788, 0, c.payKind), 1) << c.taxes;
        std::string taxes;
        for (const std::string& call : dev_->calls)
            if (call.rfind("SellQ ", 0) == 0)
                taxes += call.at(call.find("||") + 2);
        EXPECT_EQ(taxes, c.taxes) << c.payKind;
        // Close is the last call, so the total with the payment letter is the one before it; 12 is
        // four rows of 3.
        EXPECT_EQ(dev_->calls.at(dev_->calls.size() - 2), std::string("Total ||") + c.pay + "|12")
            << c.payKind;
    }
}

// Nothing reaches the device when a row's rate, a group or a payment type has no setting that
// says where it goes.
TEST_F(FiscalDevice, ReceiptThatCannotBeMappedIsNotOpened) {
    // Setting 0 means that the usual settings stay and the row's rate or payment kind is itself
    // the trouble. Otherwise that one setting is replaced by the given text.
    const struct {
        const char* rate;
        int setting;
        const char* text;
        int payKind;
        const char* message;
    } cases[] = {
        {"5", 0, "", 10, "Няма данъчна група на фискалното устройство за ДДС 5%"},
        {"20", 37, "", 10, "Няма данъчна група на фискалното устройство за ДДС 20%"},
        {"7.5", 0, "", 10, "Няма данъчна група на фискалното устройство за ДДС 7.5%"},
        {"20", 37, "двайсет", 10, "Невалидна ставка на ДДС в настройка 1/703/800/37: \"двайсет\""},
        {"20", 43, "", 12,
         "Няма вид плащане на фискалното устройство за плащане по банков път (настройка "
         "1/703/800/43: \"\")"},
        {"20", 41, "9", 1,
         "Няма вид плащане на фискалното устройство за плащане в брой (настройка 1/703/800/41: "
         "\"9\")"},
        {"", 0, "", 10, "Редът \"Брашно\" няма ставка на ДДС"},
    };
    for (const auto& c : cases) {
        // The case before may have spoiled one of these, so all three are put back first;
        // otherwise a second error could hide the one expected.
        SetNastr(1, 703, 800, 37, "20");
        SetNastr(1, 703, 800, 41, "0");
        SetNastr(1, 703, 800, 43, "2");
        if (c.setting != 0)
            SetNastr(1, 703, 800, c.setting, c.text);
        // A row without a rate: its table has no DDSPrc.
        auto rows = *c.rate == '\0'
                        ? Rows({"RowType", "id", "Kol1", "ObSum"}, {{"22", "M2", "1", "3"}})
                        : Rows({"RowType", "id", "Kol1", "ObSum", "DDSPrc"},
                               {{"22", "M2", "1", "3", c.rate}}, {"DDSPrc"});
        dev_->calls.clear();
        ExpectError();
        EXPECT_EQ(Receipt(rows.get(), "", "1", 3, 788, 0, c.payKind), 0) << c.message;
        // Not even the opening is sent, so the mapping has to be settled for all rows and the
        // payment before the first command.
        EXPECT_TRUE(dev_->calls.empty()) << c.message;
        // Stops the test if nothing was shown, because the next line reads the last message.
        ASSERT_FALSE(driver_.Messages().empty());
        EXPECT_NE(driver_.Messages().back().Text.find(c.message), std::string::npos)
            << driver_.Messages().back().Text;
    }
}

// The command file writes the payment type the settings give a payment kind.
TEST_F(FiscalPrinting, CommandFileWritesThePaymentTypeOfTheKind) {
    FakeProgram("exit 0");
    // Payment kind 11 takes its type from this setting, so the closing line changes to 4. Kind 13
    // has a setting of its own and writes 3.
    SetNastr(1, 703, 800, 42, "4");
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 11), 1);
    EXPECT_EQ(FileLines(cmd_).back(), "T,1,______,_,__;4;12.00;;;;");
    EXPECT_EQ(Receipt(nullptr, "", "5", 12, 0, 0, 13), 1);
    EXPECT_EQ(FileLines(cmd_).back(), "T,1,______,_,__;3;12.00;;;;");

    // An empty type does not fall back to cash: the receipt fails with a message that names the
    // kind of payment.
    SetNastr(1, 703, 800, 42, "");
    ExpectError();
    EXPECT_EQ(Receipt(nullptr, "", "6", 12, 0, 0, 11), 0);
    EXPECT_EQ(Shown("Касовата бележка не е отпечатана: Няма вид плащане на фискалното устройство "
                    "за плащане с карта"),
              1);
}

// The whole road: an invoice of a 20 %, a 9 % and a 0 % row paid by card registers its sales in
// groups Б, Г and А and a card payment on the simulated printer.
TEST_F(FiscalDevice, GroupsAndCardPaymentReachTheSimulatedPrinter) {
    device::FiscalPrinterSimulator sim("4321");
    device::SetCurrentFiscalPrinter(
        std::make_unique<device::SerialFiscalPrinter>(sim.DevicePath(), 9600));
    dev_ = nullptr;
    // The three sums, 12, 10.90 and 5, add up to the 27.90 paid, so one card payment covers the
    // receipt and it can be closed.
    auto rows = Rows({"RowType", "id", "Kol1", "ObSum", "DDSPrc"}, {{"22", "M2", "2", "12", "20"},
                                                                    {"22", "M1", "1", "10.90", "9"},
                                                                    {"23", "U1", "1", "5", "0"}});
    EXPECT_EQ(Receipt(rows.get(), "", "7", 27.90, 788, 0, 11), 1);
    const auto sales = sim.Sales();
    // Stops before the indexes below would reach past the end of the list.
    ASSERT_EQ(sales.size(), 3u);
    EXPECT_EQ(sales[0].Group, "Б");
    EXPECT_EQ(sales[1].Group, "Г");
    EXPECT_EQ(sales[2].Group, "А");
    EXPECT_EQ(sales[2].Name, "Превоз");
    const auto payments = sim.Payments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].Type, 'N');
    EXPECT_DOUBLE_EQ(payments[0].Amount, 27.90);
    EXPECT_EQ(sim.FiscalReceipts(), 1);
    EXPECT_FALSE(sim.Receipt().Open);
}

TEST_F(FiscalDevice, WrongOperatorPasswordNamesItsSetting) {
    device::FiscalPrinterSimulator sim("4321");
    device::SetCurrentFiscalPrinter(
        std::make_unique<device::SerialFiscalPrinter>(sim.DevicePath(), 9600));
    dev_ = nullptr;
    // The workstation now sends another password than the simulator expects, so the receipt is
    // refused at its opening and no sale is sent.
    WriteRegSetting(kOperatorPasswordValue, "1111");
    auto rows = TwoGoods();
    EXPECT_EQ(Receipt(rows.get(), "", "1", 6, 788, 0, 0), 0);
    // The message names the registry value by its key, which tells the user where to correct it.
    EXPECT_EQ(driver_.LastMessage(), "Грешна парола на оператора (CashPRN_Password)");
    EXPECT_FALSE(sim.Receipt().Open);
    EXPECT_TRUE(sim.Sales().empty());
}

TEST_F(FiscalDevice, NoDeviceConfigured) {
    device::SetCurrentFiscalPrinter(nullptr);
    auto rows = TwoGoods();
    ExpectError();
    EXPECT_EQ(Receipt(rows.get(), "", "1", 6, 788, 0, 0), 0);
    EXPECT_EQ(Shown("Няма настроено фискално устройство"), 1);
    // A missing device is an error and does not send the receipt to the command file instead.
    EXPECT_FALSE(fs::exists(cmd_));
}

TEST_F(FiscalDevice, DefaultOperatorPassword) {
    WriteRegSetting(kOperatorPasswordValue, "");
    EXPECT_EQ(Receipt(nullptr, "", "1", 6, 0, 0, 0), 1);
    // An empty stored password is replaced by the default one; the opening call shows which was
    // sent.
    EXPECT_EQ(dev_->calls.at(0), std::string("Open 1 ") + kDefaultOperatorPassword + " 1");
}

TEST_F(FiscalPrinting, ReceiptPrinterRoute) {
    // This setting hands the receipt to the hook for the receipt printer. No hook is set at first,
    // so the call fails with a message.
    SetNastr(1, 703, 800, 24, "True");
    ExpectError();
    EXPECT_EQ(Receipt(nullptr, "-1", "5", 12, 0, 0, 0), 0);
    EXPECT_EQ(Shown("Печатът на касова бележка на принтер все още не е наличен"), 1);

    std::string got;
    SetCashInvoiceReceiptPrinter(
        [&](const std::string& marker, const std::string& doc, int mode, double amount, bool repeat,
            int type, const std::string& suffix, int head, const std::string& table, int pay) {
            // All arguments are joined into one text, so two of them swapped on the way would
            // show. The rows are not among them; the hook gets the table's name.
            got = marker + "|" + doc + "|" + std::to_string(mode) + "|" + std::to_string(amount) +
                  "|" + std::to_string(repeat) + "|" + std::to_string(type) + "|" + suffix + "|" +
                  std::to_string(head) + "|" + table + "|" + std::to_string(pay);
            return 1;
        });
    EXPECT_EQ(PrintFiscalReceipt(nullptr, "-1", "5", 12.5, 0, true, 301, "_7", 3, "RPrintFakt", 11),
              1);
    // std::to_string writes a double with six decimals and a bool as 1 or 0, hence 12.500000 for
    // the amount and 1 for the repeat.
    EXPECT_EQ(got, "-1|5|0|12.500000|1|301|_7|3|RPrintFakt|11");
    EXPECT_FALSE(fs::exists(cmd_));
}

} // namespace fiscal_printing_test
} // namespace printing
