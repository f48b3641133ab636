// The sales invoice and order import (kind 3) on both roads: the 789 rows as the views read them
// back, the duplicate by number or by the external number, the documents left out for a missing
// customer, article or service or a bad value while the rest of the file is imported, and the
// discount scheme of a converted file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "appserver/ServerOptions.h"
#include "catalogs/TFmKart_Customer.h"
#include "common/Settings.h"
#include "common/TDLGComboBox_Frm.h"
#include "common/TFormHelp.h"
#include "exchange/textimport/SalesImport.h"
#include "exchange/textimport/TextImport.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/ProformaRowViews.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/ShownMessages.h"

namespace exchange {
namespace sales_import_test {

using Texts = std::vector<std::string>;
namespace ir = sales::invoice_rows;

std::string NoZeros(const std::string& s) {
    const auto at = s.find_first_not_of('0');
    return at == std::string::npos ? std::string() : s.substr(at);
}

class SalesImport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltInTextImportKinds();
        Set(262, 0, 1, 8, ";");
        if (FreshInstall())
            return;
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, DanN, BulStat, "
             "Molfakt) VALUES ('1045', 'Клиент 1045', 'Варна', 'ул. Морска 4', 'BG104510451', "
             "'104510451', 'Колев')");
        Exec("INSERT OR REPLACE INTO DBKart.Podelenia (CuId, Id, Text_Text, Mol, FMol, FAddr, LK, "
             "EGN) VALUES ('1045', '2', 'Обект 2', 'Петров', 'Георгиев', 'ул. Клон 2', '123', "
             "'456')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304, Smetka304_pr) "
             "VALUES ('100', 'Стока 100', 'бр', '304', '702')");
        Exec("INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text, Smetka_pr) VALUES ('700', "
             "'Превоз', '703')");
    }
    // The firm as the program's first start seeds it, without the fixture's rows.
    virtual bool FreshInstall() const { return false; }
    void Set(int a, int b, int c, int d, const std::string& v) {
        testkit::SetFirmSetting(Server(), a, b, c, d, v);
        common::ForgetSetting(a, b, c, d);
    }
    std::string File(const Texts& lines) {
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        const std::string path = dir_.File("s" + std::to_string(++files_) + ".csv");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Imports the lines silently as kind 3; the log lines.
    Texts Import(const Texts& lines) {
        Texts log;
        TextImport(File(lines), 3, false, [&log](const std::string& l) { log.push_back(l); });
        return log;
    }
    // The lines through the handler as a run of kind (a converted file's kind needs no file).
    Texts Run(int kind, const Texts& lines) {
        const TextImportHandler h = SalesInvoiceHandler();
        Texts log;
        TextImportRun run;
        run.Kind = kind;
        run.Interactive = false;
        run.Separator = ";";
        run.Log = [&log](const std::string& l) { log.push_back(l); };
        EXPECT_TRUE(h.Prepare(run));
        int no = 0;
        for (const std::string& l : lines)
            EXPECT_TRUE(h.Line(run, l, ++no));
        EXPECT_TRUE(h.Finish(run));
        return log;
    }
    // The stored rows of the 789 of customer cust whose header number reads n: "kind:values".
    Texts Stored(const std::string& n, int ned = 789) {
        Texts out;
        auto firm = Server().BorrowFirm();
        auto st = firm->Db().Prepare("SELECT BelR, SUD FROM DbSysD.SYS_VR_D WHERE NED = " +
                                     std::to_string(ned) + " ORDER BY SAR1, SARN");
        bool mine = false;
        while (st.Step()) {
            const ledger::DocumentRow row{0, st.ColumnInt(0),
                                          ledger::SplitStoredValues(st.ColumnText(1))};
            if (ir::HeaderRow::IsKind(row.TipRec))
                mine = NoZeros(ir::HeaderRow(row).ENDoc()) == n;
            if (mine)
                out.push_back(Described(row));
        }
        return out;
    }
    static std::string Described(const ledger::DocumentRow& row) {
        if (ir::HeaderRow::IsKind(row.TipRec)) {
            const ir::HeaderRow h(row);
            return "20:" + h.CustId() + " " + h.NachPl() + " " + h.GSmetka() + "/" + h.GAn1() +
                   "/" + h.GAn2() + " " + h.CustMol() + " " + h.CustReceiver() + " " + h.PodID() +
                   " " + h.SumText() + " " + h.DDSText() + " " + h.SumDDSText();
        }
        if (ir::GoodsRow::IsKind(row.TipRec)) {
            const ir::GoodsRow g(row);
            return "22:" + g.Mat_Usl() + " " + g.Kol1Text() + " " + g.EdCenaText() + " " +
                   g.SumaText() + " " + g.Smetka_Pr() + "/" + g.An1_Pr() + "/" + g.An2_Pr();
        }
        if (ir::ServiceRow::IsKind(row.TipRec)) {
            const ir::ServiceRow s(row);
            return "23:" + s.Mat_Usl() + " " + s.SumaText() + " " + s.DDSText() + " " + s.Smetka() +
                   "/" + s.An1() + "/" + s.An2();
        }
        if (ir::VatLedgerRow::IsKind(row.TipRec)) {
            const ir::VatLedgerRow v(row);
            std::string groups;
            for (const std::string& g : v.VatGroups())
                groups += (groups.empty() ? "" : ",") + g;
            return "3:" + v.DDSRejim() + " " + v.BaseText() + " " + v.VATText() + " " +
                   v.VatAccount() + " " + groups;
        }
        if (ir::CashRow::IsKind(row.TipRec)) {
            const ir::CashRow c(row);
            return "29:" + c.CashSmetka() + " " + c.AmountText() + " " + c.Description();
        }
        return std::to_string(row.TipRec) + ":";
    }
    int Invoices() {
        return static_cast<int>(Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsInteger());
    }

    reporttest::TempDir dir_;
    int files_ = 0;
};

// Fields: number;type;warehouse;date;code;name;VAT;price;quantity;;;;;;customer;;;;payment;
// currency
std::string L(const std::string& n, const std::string& type, const std::string& code,
              const std::string& price, const std::string& qty,
              const std::string& date = "05.06.2024", const std::string& customer = "1045_2",
              const std::string& pay = "в брой", const std::string& currency = "BGN") {
    return n + ";" + type + ";1;" + date + ";" + code + ";Име;20;" + price + ";" + qty + ";;;;;;" +
           customer + ";;;;" + pay + ";" + currency;
}

Texts Invoice15() {
    return {L("15", "S", "100", "10.00", "2"), L("15", "S", "100", "10.00", "3"),
            L("15", "U", "700/1/2", "50.00", "")};
}

// Two lines of one article are one row; the service on its own account and analytics; the
// branch's people in the header; the cash row names the customer.
TEST_P(SalesImport, AnInvoiceWithABranchPostedOnce) {
    const Texts log = Import(Invoice15());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Imported: NED:789  NDoc:15   Arh:", 0), 0u) << log[0];
    const Texts rows = Stored("15");
    ASSERT_EQ(rows.size(), 5u) << core::JoinLines(rows);
    EXPECT_EQ(rows[0], "20:1045 1 411/1045/15 Петров Георгиев 2 100 20 120");
    EXPECT_EQ(rows[1], "22:100 5 10 50 702/1/100");
    EXPECT_EQ(rows[2], "23:700 50 10 703/1/2");
    EXPECT_EQ(rows[3], "3:1 100 20 4532 0#100#20");
    EXPECT_EQ(rows[4].rfind("29:", 0), 0u);
    EXPECT_NE(rows[4].find(" 120 кл.№1045 Клиент 1045"), std::string::npos) << rows[4];
    EXPECT_EQ(Invoices(), 1);
    // The sales ledger's row of the invoice.
    EXPECT_EQ(Value("SELECT printf('%.2f %.2f', ObDanOsn, ObDDS) FROM DBSys.DDSPROD_EURO WHERE "
                    "Vid = 1")
                  .AsString(),
              "100.00 20.00");
    // The same file again: stored before.
    EXPECT_EQ(Import(Invoice15()), Texts{"SKIPPED: 15"});
    EXPECT_EQ(Invoices(), 1);
}

// The cash words in any case take payment kind 1 and the cash row; anything else kind 2.
TEST_P(SalesImport, ThePaymentWords) {
    const struct {
        const char *Pay, *Kind;
        bool Cash;
    } cases[] = {{"1", "1", true},
                 {"кеш", "1", true},
                 {"Касово", "1", true},
                 {"В БРОЙ", "1", true},
                 {"банка", "2", false}};
    int n = 200;
    for (const auto& c : cases) {
        const std::string number = std::to_string(++n);
        Import({L(number, "S", "100", "1", "1", "05.06.2024", "1045", c.Pay)});
        const Texts rows = Stored(number);
        ASSERT_FALSE(rows.empty()) << c.Pay;
        EXPECT_EQ(rows[0].substr(0, 10), std::string("20:1045 ") + c.Kind + " ") << c.Pay;
        EXPECT_EQ(rows.back().rfind("29:", 0) == 0, c.Cash) << c.Pay;
    }
}

// The VAT ledger row's second value by the document's date.
TEST_P(SalesImport, TheVatRegimeByTheDate) {
    Import({L("21", "S", "100", "1", "1", "31.12.2013", "1045"),
            L("22", "S", "100", "1", "1", "01.01.2014", "1045")});
    ASSERT_EQ(Stored("21").size(), 4u);
    EXPECT_EQ(Stored("21")[2].substr(0, 6), "3:999 ");
    EXPECT_EQ(Stored("22")[2].substr(0, 4), "3:1 ");
}

// A document left out, its reason logged, does not stop the next one.
TEST_P(SalesImport, DocumentsLeftOutAndTheRestImported) {
    const Texts log = Import({L("30", "S", "100", "10", "2,5x"), L("31", "S", "999", "10", "1"),
                              L("32", "S", "100", "1", "1", "05.06.2024", "1045", "1", "XYZ"),
                              L("16", "S", "100", "1", "1", "05.06.2024", "404"),
                              L("33", "U", "777", "1", "1"), L("34", "S", "100", "1", "1")});
    ASSERT_EQ(log.size(), 6u) << core::JoinLines(log);
    EXPECT_EQ(log[0], "Невалидно количество на ред 1: 2,5x");
    EXPECT_EQ(log[1], "SKIPPED (липсва клиент/артикул): 31");
    EXPECT_EQ(log[2], "Непозната валута: XYZ");
    EXPECT_EQ(log[3], "SKIPPED (липсва клиент/артикул): 16");
    EXPECT_EQ(log[4], "Услуга номер: 777 не е намерена в картотеката (услуги)!\r\nДокумент: 33 "
                      "няма да бъде записан(ще бъде прескочен)!");
    EXPECT_EQ(log[5].rfind("Imported: NED:789  NDoc:34", 0), 0u) << log[5];
    EXPECT_EQ(Invoices(), 1);
}

// A date that is no date ends the import; the document before it stays posted.
TEST_P(SalesImport, ABadDateEndsTheImport) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    const Texts log =
        Import({L("40", "S", "100", "1", "1"), L("41", "S", "100", "1", "1", "31.02.2024"),
                L("42", "S", "100", "1", "1")});
    EXPECT_EQ(testkit::MessageTexts(driver_),
              Texts{"Грешка при импорт на фак.41\r\nНарушена структура на файла!"});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(Invoices(), 1);
}

// Two documents of one number from two agents (the exchange's counter digits in field 17) are
// two documents, each found again by its number with its digit.
TEST_P(SalesImport, OneNumberWithTwoCounterDigitsIsTwoDocuments) {
    Set(262, 0, 3, 5, "1");
    const auto agent = [](const std::string& line, const std::string& digit) {
        std::string l = line;
        l.replace(l.find(";1045;;;;"), 9, ";1045;;;" + digit + ";");
        return l;
    };
    const Texts file = {agent(L("15", "S", "100", "1", "2", "05.06.2024", "1045"), "#1"),
                        agent(L("15", "S", "100", "1", "3", "05.06.2024", "1045"), "#2")};
    const Texts log = Import(file);
    ASSERT_EQ(log.size(), 2u) << core::JoinLines(log);
    EXPECT_EQ(Value("SELECT group_concat(ExtNom, ',') FROM (SELECT ExtNom FROM DBSys.F_PROD "
                    "ORDER BY ExtNom)")
                  .AsString(),
              "15#1,15#2");
    EXPECT_EQ(Import(file), (Texts{"SKIPPED: 15", "SKIPPED: 15"}));
    EXPECT_EQ(Invoices(), 2);
}

// Renumbered: the counter's next number, the file's kept as the external number, found again.
TEST_P(SalesImport, RenumberedByTheCounter) {
    Set(262, 0, 3, 5, "1");
    const Texts log = Import(Invoice15());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].find("NDoc:15 "), std::string::npos) << log[0];
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD WHERE ExtNom = '15'").AsInteger(), 1);
    EXPECT_EQ(Import(Invoice15()), Texts{"SKIPPED: 15"});
    EXPECT_EQ(Invoices(), 1);
}

// The discount scheme of a converted file: 40 lines of net 1000.00 at 9 %; the turnover's 10 %
// replaces the cash and line-count discounts and is taken of the net before them.
TEST_P(SalesImport, TheSchemeTakesTheDocumentsRate) {
    Set(1, 703, 789, 4011, "1");
    Texts lines;
    for (int i = 1; i <= 40; ++i) {
        const std::string code = std::to_string(1000 + i);
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304, Smetka304_pr) VALUES "
             "('" +
             code + "', 'Стока', 'бр', '304', '702')");
        lines.push_back(core::StringReplace(L("50", "S", code, "25", "1", "05.06.2024", "1045"),
                                            ";20;", ";9;"));
    }
    const Texts log = Run(4, lines);
    ASSERT_EQ(log.size(), 1u);
    const Texts rows = Stored("50");
    ASSERT_EQ(rows.size(), 40u + 4u);
    EXPECT_TRUE(rows[0].ends_with(" 900 81 981")) << rows[0];
    EXPECT_EQ(rows[41], "23:93 -100 -9 702/93/");
    EXPECT_EQ(rows[42].substr(0, 21), "3:1 900 81 4532 4#900");
}

// The scheme over two rates: each discount split between the VAT groups by their net, each
// part's VAT at its group's rate; a small document keeps the cash discount and takes 1 %.
TEST_P(SalesImport, TheSchemeOverTwoRatesAndASmallDocument) {
    Set(1, 703, 789, 4011, "1");
    Texts lines;
    for (int i = 1; i <= 40; ++i) {
        const std::string code = std::to_string(2000 + i);
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304, Smetka304_pr) VALUES "
             "('" +
             code + "', 'Стока', 'бр', '304', '702')");
        const std::string line = L("51", "S", code, "25", "1", "05.06.2024", "1045");
        lines.push_back(i % 2 ? line : core::StringReplace(line, ";20;", ";9;"));
    }
    ASSERT_EQ(Run(4, lines).size(), 1u);
    const Texts rows = Stored("51");
    ASSERT_EQ(rows.size(), 40u + 5u);
    EXPECT_TRUE(rows[0].ends_with(" 900 130.5 1030.5")) << rows[0];
    EXPECT_EQ(rows[41], "23:93 -50 -10 702/93/");
    EXPECT_EQ(rows[42], "23:93 -50 -4.5 702/93/");
    ASSERT_EQ(Run(8, {L("52", "S", "100", "100", "1", "05.06.2024", "1045")}).size(), 1u);
    const Texts small = Stored("52");
    ASSERT_EQ(small.size(), 6u) << core::JoinLines(small);
    EXPECT_TRUE(small[0].ends_with(" 97.02 19.4 116.42")) << small[0];
    EXPECT_EQ(small[2], "23:91 -2 -0.4 702/91/");
    EXPECT_EQ(small[3], "23:93 -0.98 -0.2 702/93/");
    // Kind 3 has no scheme.
    ASSERT_EQ(Run(3, {L("53", "S", "100", "100", "1", "05.06.2024", "1045")}).size(), 1u);
    EXPECT_EQ(Stored("53").size(), 4u);
}

// A line with field i set.
std::string WithField(const std::string& line, std::size_t i, const std::string& v) {
    std::vector<std::string> f = core::Split(line, ';');
    f.resize(std::max(f.size(), i + 1));
    f[i] = v;
    std::string out;
    for (std::size_t c = 0; c < f.size(); ++c)
        out += (c ? ";" : "") + f[c];
    return out;
}

// Under (262, 0, 1, 15) a converted file's document ignores the line discounts and takes field
// 10 of its last line as a row of service 999 with the analytics of that line's code; kind 3
// takes no such row; without an account for service 999 the import ends.
TEST_P(SalesImport, TheClosingServiceOfAConvertedFile) {
    Set(262, 0, 1, 15, "1");
    Exec("INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text, Smetka_pr) VALUES ('999', "
         "'Корекция', '709')");
    const Texts lines = {
        WithField(L("60", "S", "100", "10.00", "2"), 10, "3"),
        WithField(WithField(L("60", "U", "700/1/2", "50.00", ""), 9, "10"), 10, "5")};
    ASSERT_EQ(Run(4, lines).size(), 1u);
    const Texts rows = Stored("60");
    ASSERT_EQ(rows.size(), 6u) << core::JoinLines(rows);
    EXPECT_TRUE(rows[0].ends_with(" 75 15 90")) << rows[0];
    EXPECT_EQ(rows[1], "22:100 2 10 20 702/1/100");
    EXPECT_EQ(rows[2], "23:700 50 10 703/1/2");
    EXPECT_EQ(rows[3], "23:999 5 1 709/1/2");
    // No field 10 on the last line: no row.
    ASSERT_EQ(Run(8, {WithField(L("61", "S", "100", "10.00", "1"), 10, "0")}).size(), 1u);
    EXPECT_EQ(Stored("61").size(), 4u);
    ASSERT_EQ(Run(3, {WithField(L("63", "U", "700/1/2", "50.00", ""), 10, "5")}).size(), 1u);
    const Texts plain = Stored("63");
    ASSERT_EQ(plain.size(), 4u) << core::JoinLines(plain);
    EXPECT_EQ(plain[1], "23:700 50 10 703/1/2");

    Exec("UPDATE DBKart.Usl SET Smetka_pr = '' WHERE Id = '999'");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    const TextImportHandler h = SalesInvoiceHandler();
    TextImportRun run;
    run.Kind = 4;
    run.Interactive = false;
    run.Separator = ";";
    ASSERT_TRUE(h.Prepare(run));
    EXPECT_TRUE(h.Line(run, WithField(L("62", "S", "100", "10.00", "1"), 10, "2"), 1));
    EXPECT_FALSE(h.Finish(run));
    EXPECT_EQ(testkit::MessageTexts(driver_),
              Texts{"Не е открита сметка 999!\r\nИмпорта не може да продължи"});
    EXPECT_EQ(Stored("62").size(), 0u);
}

// As orders: a 610 in the order register, found again by its number; renumbered, by the
// file's number kept as the order's external number.
TEST_P(SalesImport, OrdersFoundAgainByTheirNumbers) {
    Set(262, 0, 3, 4, "1");
    const Texts log = Import(Invoice15());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Imported: NED:610  NDoc:15   Arh:", 0), 0u) << log[0];
    EXPECT_EQ(Import(Invoice15()), Texts{"SKIPPED: 15"});
    Set(262, 0, 3, 5, "1");
    const Texts renumbered = Import({L("17", "S", "100", "10.00", "2")});
    ASSERT_EQ(renumbered.size(), 1u);
    EXPECT_EQ(renumbered[0].find("NDoc:17 "), std::string::npos) << renumbered[0];
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_Zaiavki WHERE PPC_Nom = '17'").AsInteger(), 1);
    EXPECT_EQ(Import({L("17", "S", "100", "10.00", "2")}), Texts{"SKIPPED: 17"});
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_Zaiavki").AsInteger(), 2);
    EXPECT_EQ(Invoices(), 0);
}

// Under (262, 0, 1, 22) an article row takes its book value from the stock a purchase brought.
TEST_P(SalesImport, TheBookValueFromTheStock) {
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('200', 'Доставчик')");
    Texts bought;
    TextImport(File({L("77", "S", "100", "4", "10", "01.06.2024", "200", "банка")}), 7, false,
               [&bought](const std::string& l) { bought.push_back(l); });
    ASSERT_EQ(bought.size(), 1u);
    Set(262, 0, 1, 22, "1");
    ASSERT_EQ(Import({L("26", "S", "100", "10", "3", "05.06.2024", "1045")}).size(), 1u);
    EXPECT_EQ(Stored("26").at(1), "22:100 3 10 30 702/1/100");
    auto firm = Server().BorrowFirm();
    auto st = firm->Db().Prepare("SELECT BelR, SUD FROM DbSysD.SYS_VR_D WHERE NED = 789");
    std::string book;
    while (st.Step()) {
        const ledger::DocumentRow row{0, st.ColumnInt(0),
                                      ledger::SplitStoredValues(st.ColumnText(1))};
        if (ir::GoodsRow::IsKind(row.TipRec))
            book = ir::GoodsRow(row).CenaSchText();
    }
    EXPECT_EQ(book, "12");
}

// Renumbered orders: the articles' line type by (262, 0, 3, 8), the groups of (262, 0, 3, 11)
// always "S": the row's accounts follow the type.
TEST_P(SalesImport, TheLineTypeOfRenumberedOrders) {
    Set(262, 0, 3, 4, "1");
    Set(262, 0, 3, 5, "1");
    Set(262, 0, 3, 8, "1");
    Set(262, 0, 3, 11, "Г1,Г2");
    Exec("UPDATE DBKart.Mat SET Smetka = '302', Smetka_pr = '706' WHERE Id = '100'");
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr, Smetka, Smetka_pr, Smetka304, "
         "Smetka304_pr) VALUES ('101', 'Стока', 'Г2', 'бр', '302', '706', '304', '702')");
    ASSERT_EQ(Import({L("25", "S", "100", "1", "1"), L("25", "M", "101", "1", "1")}).size(), 1u);
    Texts accounts;
    auto firm = Server().BorrowFirm();
    auto st = firm->Db().Prepare("SELECT BelR, SUD FROM DbSysD.SYS_VR_D WHERE NED = 610 ORDER "
                                 "BY SAR1, SARN");
    while (st.Step()) {
        const ledger::DocumentRow row{0, st.ColumnInt(0),
                                      ledger::SplitStoredValues(st.ColumnText(1))};
        if (sales::proforma_rows::GoodsRow::IsKind(row.TipRec)) {
            const sales::proforma_rows::GoodsRow g(row);
            accounts.push_back(g.Mat_Usl() + ":" + g.Smetka());
        }
    }
    EXPECT_EQ(accounts, (Texts{"100:302", "101:304"}));
}

// Orders take the article's batch under (1, 703, 789, 3014) or for a customer whose card says
// so (PartFL); other orders and invoices keep none.
TEST_P(SalesImport, OrdersTakeTheArticlesBatchWhereTheSettingOrTheCustomerSaySo) {
    Set(262, 0, 3, 4, "1");
    Exec("UPDATE DBKart.Mat SET Partida = 'П-7' WHERE Id = '100'");
    struct Case {
        const char* number;
        const char* setting;
        const char* partFl;
        const char* batch;
    } cases[] = {{"41", "", "0", ""}, {"42", "1", "0", "П-7"}, {"43", "", "1", "П-7"}};
    for (const Case& c : cases) {
        Set(1, 703, 789, 3014, c.setting);
        Exec(std::string("UPDATE DBKart.Klienty SET PartFL = ") + c.partFl + " WHERE Id = '1045'");
        ASSERT_EQ(Import({L(c.number, "S", "100", "10.00", "2")}).size(), 1u) << c.number;
        std::string batch = "-";
        auto firm = Server().BorrowFirm();
        auto st = firm->Db().Prepare("SELECT BelR, SUD FROM DbSysD.SYS_VR_D WHERE NED = 610 "
                                     "ORDER BY SAR1 DESC, SARN");
        while (st.Step() && batch == "-") {
            const ledger::DocumentRow row{0, st.ColumnInt(0),
                                          ledger::SplitStoredValues(st.ColumnText(1))};
            if (sales::proforma_rows::GoodsRow::IsKind(row.TipRec))
                batch = sales::proforma_rows::GoodsRow(row).NoPart();
        }
        EXPECT_EQ(batch, c.batch) << c.number;
    }
}

// Renumbered orders of a firm that counts its archives (1, 703, 789, 4019) draw from the
// counter row of the session's archive.
TEST_P(SalesImport, RenumberedOrdersDrawFromTheArchivesCounterRow) {
    Set(262, 0, 3, 4, "1");
    Set(262, 0, 3, 5, "1");
    Set(1, 703, 789, 4019, "1");
    Exec("INSERT INTO DBSys.Num_Zaiavki (NUMFakt) VALUES (500)");
    common::CurrentSession().ArhCounter = 1;
    const Texts log = Import({L("44", "S", "100", "10.00", "2")});
    common::CurrentSession().ArhCounter = 0;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("NDoc:501"), std::string::npos) << log[0];
}

// The other answers to a missing customer: "Да" picks an existing one from the list, "Отново"
// opens a new card with the number and name filled in; either way the document is imported.
TEST_P(SalesImport, AMissingCustomerPickedFromTheListOrEnteredOnANewCard) {
    std::string line17 = L("17", "S", "100", "1", "1", "05.06.2024", "405");
    line17.replace(line17.find(";;;;;;405"), 9, ";;;;Нов клиент;;405");
    const std::string path = File({L("16", "S", "100", "1", "1", "05.06.2024", "404"), line17});
    driver_.OnModal("DLGComboBox_Frm", [](ui::Form& f) {
        auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
        dlg.CBox.SetItemIndex(0);
        dlg.OkBtn.Click();
    });
    driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MissingCardQuestion", driver_.PressButton("Yes"));
    driver_.OnModal("FormHelp", [this](ui::Form& f) {
        auto& w = dynamic_cast<common::TFormHelp&>(f);
        ASSERT_TRUE(w.CDSHelp.Locate("ID", {data::Value("1045")}));
        driver_.Click(w.OkBtn);
    });
    driver_.OnModal("MissingCardQuestion", driver_.PressButton("Retry"));
    driver_.OnModal("FmKart_Customer", [this](ui::Form& f) {
        auto& c = dynamic_cast<catalogs::TFmKart_Customer&>(f);
        EXPECT_EQ(c.Num.Text(), "405");
        EXPECT_EQ(c.edName.Text(), "Нов клиент");
        // The new card takes the values the card showed; this customer has no tax numbers.
        driver_.SetText(c.edBulStat, "");
        driver_.SetText(c.edDanN, "");
        driver_.SetText(c.edAddr, "София");
        driver_.Click(c.btnOK);
        c.Close();
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Texts log;
    TextImport({}, 0, false, [&log](const std::string& l) { log.push_back(l); });
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(Stored("16").at(0).rfind("20:1045 ", 0), 0u) << Stored("16").at(0);
    EXPECT_EQ(Stored("17").at(0).rfind("20:405 ", 0), 0u) << Stored("17").at(0);
    EXPECT_EQ(Value("SELECT Addr FROM DBKart.Klienty WHERE Id = '405'").AsString(), "София");
}

// A missing customer is added from the line under (262, 0, 1, 9); without it the document is
// left out and the next one imported.
TEST_P(SalesImport, AMissingCustomerAddedUnderTheSetting) {
    std::string line = L("60", "S", "100", "1", "1", "05.06.2024", "3000");
    line =
        core::StringReplace(line, ";;;;;;3000;;;;", ";;;;Нов клиент;BG3000;3000;Петров;ул. Нова;;");
    const Texts log = Import({line, L("61", "S", "100", "1", "1", "05.06.2024", "1045")});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "SKIPPED (липсва клиент/артикул): 60");
    EXPECT_EQ(log[1].rfind("Imported: NED:789  NDoc:61", 0), 0u) << log[1];
    Set(262, 0, 1, 9, "1");
    const Texts added = Import({line});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].rfind("Imported: NED:789  NDoc:60", 0), 0u) << added[0];
    EXPECT_EQ(Value("SELECT Text_Text || '|' || DanN || '|' || MolFakt || '|' || Addr || '|' || "
                    "BulStat FROM DBKart.Klienty WHERE Id = '3000'")
                  .AsString(),
              "Нов клиент|BG3000|Петров|ул. Нова|3000");
}

// A customer given by its BULSTAT is the card that holds it.
TEST_P(SalesImport, ACustomerFoundByItsBulstat) {
    const Texts log = Import({L("62", "S", "100", "1", "1", "05.06.2024", "104510451")});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(Stored("62").at(0).rfind("20:1045 ", 0), 0u);
}

// A missing article is made from the template of field 30: its own name and given fields, the
// rest (the accounts) the template's; under (262, 0, 1, 20) none is made.
TEST_P(SalesImport, AMissingArticleFromItsTemplate) {
    std::string line = L("80", "S", "200", "4", "1", "05.06.2024", "1045");
    line = core::StringReplace(line, ";Име;", ";Нова стока;") + ";1;кг;;;;;;;;;100";
    Set(262, 0, 1, 20, "1");
    EXPECT_EQ(Import({line}), Texts{"SKIPPED (липсва клиент/артикул): 80"});
    Set(262, 0, 1, 20, "");
    const Texts log = Import({line});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Imported: NED:789  NDoc:80", 0), 0u) << log[0];
    EXPECT_EQ(Value("SELECT Text_Text || '|' || FirstMr || '|' || Smetka304 || '|' || "
                    "Smetka304_pr FROM DBKart.Mat WHERE Id = '200'")
                  .AsString(),
              "Нова стока|кг|304|702");
    EXPECT_EQ(Stored("80").at(1), "22:200 1 4 4 702/1/200");
}

// In another currency; under (262, 0, 1, 12) the file's amounts are in leva and the document's
// rows and totals in the currency.
TEST_P(SalesImport, AForeignInvoiceDividedByItsRate) {
    const std::string line =
        L("90", "S", "100", "10", "4", "05.06.2024", "1045", "банка", "EUR") + ";2";
    Import({line});
    EXPECT_EQ(Stored("90").at(0), "20:1045 2 411// Колев  0 40 8 48");
    Set(262, 0, 1, 12, "1");
    Import({core::StringReplace(line, "90;", "91;")});
    const Texts rows = Stored("91");
    ASSERT_EQ(rows.size(), 3u) << core::JoinLines(rows);
    EXPECT_EQ(rows[0], "20:1045 2 411// Колев  0 20 4 24");
    EXPECT_EQ(rows[1], "22:100 4 5 20 702/1/100");
}

// Chosen from the list, a missing customer and a missing article are asked for; "Пропусни
// документа" leaves each document out and the next one is imported.
TEST_P(SalesImport, TheQuestionsOfAnImportTheUserRuns) {
    const std::string path = File({L("16", "S", "100", "1", "1", "05.06.2024", "404"),
                                   L("18", "S", "999", "1", "1", "05.06.2024", "1045"),
                                   L("19", "S", "100", "1", "1", "05.06.2024", "1045")});
    driver_.OnModal("DLGComboBox_Frm", [](ui::Form& f) {
        auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
        dlg.CBox.SetItemIndex(0);
        dlg.OkBtn.Click();
    });
    driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
    Texts asked, skip;
    const auto skipIt = [&asked, &skip](ui::Form& f) {
        asked.push_back(f.FindControl("Message")->Caption());
        skip.push_back(f.FindControl("Skip")->Caption());
        static_cast<ui::Button*>(f.FindControl("Skip"))->Click();
    };
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MissingCardQuestion", skipIt);
    driver_.OnModal("MissingCardQuestion", skipIt);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Texts log;
    TextImport({}, 0, false, [&log](const std::string& l) { log.push_back(l); });
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "Контрагент №: 404  по фактура: 16 () липсва в картотеката?\r\nЗа да "
                        "изберете съществуващ контрагент от картотеката, продъльете с (YES),\r\n"
                        "За да създадете нов контрагент, изберете (Retray),\r\nЗа да пропуснете "
                        "тази фактура CANCEL");
    EXPECT_EQ(asked[1], "Липсва в картотеката!\r\n999 - Име\r\nМоля създайте посоченият артикул "
                        "в картотеката!");
    EXPECT_EQ(skip, Texts(2, "Пропусни документа"));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "SKIPPED (липсва клиент/артикул): 16");
    EXPECT_EQ(log[1], "SKIPPED (липсва клиент/артикул): 18");
    EXPECT_EQ(log[2].rfind("Imported: NED:789  NDoc:19", 0), 0u) << log[2];
    EXPECT_EQ(Invoices(), 1);
}

class FreshSalesImport : public SalesImport {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    bool FreshInstall() const override { return true; }
};

// The firm as a first start seeds it: its customer 1, article 1 and service 1, the directions
// and payment kinds 1 and 2; a sale on account and one in cash.
TEST_P(FreshSalesImport, TheSeededFirmsCustomerArticleAndService) {
    const Texts log = Import({L("70", "S", "1", "12.50", "2", "05.06.2024", "1", "банка"),
                              L("70", "U", "1", "30", "", "05.06.2024", "1", "банка"),
                              L("71", "S", "1", "5", "1", "05.06.2024", "1", "в брой")});
    ASSERT_EQ(log.size(), 2u) << core::JoinLines(log);
    const Texts bank = Stored("70");
    ASSERT_EQ(bank.size(), 4u) << core::JoinLines(bank);
    EXPECT_EQ(bank[0], "20:1 2 411// Иван Иванов Иван Иванов 0 55 11 66");
    EXPECT_EQ(bank[1], "22:1 2 12.5 25 702/1/1");
    EXPECT_EQ(bank[2], "23:1 30 6 703//");
    const Texts cash = Stored("71");
    ASSERT_EQ(cash.size(), 4u) << core::JoinLines(cash);
    EXPECT_EQ(cash[0], "20:1 1 411/1/71 Иван Иванов Иван Иванов 0 5 1 6");
}

PELVA_BOTH_MODES(SalesImport);
PELVA_BOTH_MODES(FreshSalesImport);

} // namespace sales_import_test
} // namespace exchange
