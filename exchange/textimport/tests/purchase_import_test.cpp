// The purchase invoice import (kind 7) on both roads: the 725 rows as the views read them back,
// each article row's warehouse document kind from its own line, the duplicate by supplier and
// number, and the documents left out for a missing supplier, a bad quantity or an unknown
// currency while the rest of the file is imported.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/TDLGComboBox_Frm.h"
#include "exchange/textimport/TextImport.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/Text.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/ShownMessages.h"

namespace exchange {
namespace purchase_import_test {

using Texts = std::vector<std::string>;
namespace pi = purchases::invoice_rows;

class PurchaseImport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltInTextImportKinds();
        testkit::SetFirmSetting(Server(), 262, 0, 1, 8, ";");
        common::ForgetSetting(262, 0, 1, 8);
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, DanN) VALUES "
             "('200', 'Доставчик', 'Пловдив', 'ул. Първа 2', 'BG200200200')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Smetka304) "
             "VALUES ('100', 'Стока 100', 'бр', '302', '304')");
        Exec("INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text, Smetka_pr) VALUES ('700', "
             "'Превоз', '602')");
    }
    // Imports the lines silently as kind 7; the log lines.
    Texts Import(const Texts& lines) {
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        const std::string path = dir_.File("p.csv");
        std::ofstream(path, std::ios::binary) << text;
        Texts log;
        TextImport(path, 7, false, [&log](const std::string& l) { log.push_back(l); });
        return log;
    }
    // The stored 725 rows of document number n, in their order: "kind:values" where values are
    // the few the test reads.
    Texts Stored(const std::string& n) {
        Texts out;
        auto firm = Server().BorrowFirm();
        auto st = firm->Db().Prepare("SELECT BelR, SUD FROM DbSysD.SYS_VR_D WHERE NED = 725 "
                                     "ORDER BY SAR1, SARN");
        bool mine = false;
        while (st.Step()) {
            const ledger::DocumentRow row{0, st.ColumnInt(0),
                                          ledger::SplitStoredValues(st.ColumnText(1))};
            if (pi::HeaderRow::IsKind(row.TipRec))
                mine = pi::HeaderRow(row).NDoc() == n;
            if (!mine)
                continue;
            if (pi::HeaderRow::IsKind(row.TipRec)) {
                const pi::HeaderRow h(row);
                out.push_back("10:" + h.NDost() + " " + h.NDoc() + " " + h.VidSdelka() + " " +
                              h.SumText() + " " + h.DDSText() + " " + Path(h));
            } else if (pi::GoodsRow::IsKind(row.TipRec)) {
                const pi::GoodsRow g(row);
                out.push_back("11:" + g.Mat_Usl() + " " + g.Kol1Text() + " " + g.SumaText() + " " +
                              g.Smetka() + " " + g.OpCode());
            } else if (pi::ServiceRow::IsKind(row.TipRec)) {
                const pi::ServiceRow s(row);
                out.push_back("12:" + s.Mat_Usl() + " " + s.SumaText() + " " + s.Smetka() + "/" +
                              s.An1() + "/" + s.An2());
            } else if (pi::VatLedgerRow::IsKind(row.TipRec)) {
                const pi::VatLedgerRow v(row);
                std::string groups;
                for (const std::string& g : v.VatGroups())
                    groups += (groups.empty() ? "" : ",") + g;
                out.push_back("3:" + v.DDSRejim() + " " + v.Kind() + " " + v.BaseText() + " " +
                              v.VATText() + " " + groups);
            }
        }
        return out;
    }
    static std::string Path(const pi::HeaderRow& h) {
        return h.GSmetka() + "/" + h.GAn1() + "/" + h.GAn2() + "/" + h.GAn3() +
               " M:" + h.GMSmetka();
    }
    int Count(const std::string& n) {
        return static_cast<int>(
            Value("SELECT COUNT(*) FROM DBSys.F_Dost WHERE NDoc = ?", {data::Value(n)})
                .AsInteger());
    }

    reporttest::TempDir dir_;
};

// Fields: number;type;warehouse;date;code;name;VAT;price;quantity;;;;;;supplier;;;;payment;currency
std::string L(const std::string& n, const std::string& type, const std::string& code,
              const std::string& price, const std::string& qty,
              const std::string& date = "05.06.2024", const std::string& currency = "BGN",
              const std::string& supplier = "200") {
    return n + ";" + type + ";1;" + date + ";" + code + ";Име;20;" + price + ";" + qty + ";;;;;;" +
           supplier + ";;;;банка;" + currency;
}

// Two "S" lines of one article are one row; the "M" line of it is a row of its own kind.
TEST_P(PurchaseImport, ArticlesOfTheirOwnKindAndAServiceOnce) {
    const Texts file = {L("77", "S", "100", "10", "2"), L("77", "M", "100", "10", "3"),
                        L("77", "S", "100", "10", "3"), L("77", "U", "700/1/2", "50", "")};
    const Texts log = Import(file);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Imported: NED:725  NDoc:77   Arh:", 0), 0u) << log[0];
    EXPECT_EQ(Stored("77"),
              (Texts{"10:200 77 14 130 26 401/// M:", "11:100 5 50 304 304", "11:100 3 30 302 302",
                     "12:700 50 602/1/2", "3:1 2 130 26 0#130#26"}));
    // The same file again: stored before, skipped without a log line.
    EXPECT_TRUE(Import(file).empty());
    EXPECT_EQ(Count("77"), 1);
}

// A line of an unknown type is told and taken as one of a service; a document left out (its
// reason logged) does not stop the next one.
TEST_P(PurchaseImport, DocumentsLeftOutAndTheRestImported) {
    const Texts log = Import({L("80", "S", "100", "10", "2,5x"), L("81", "S", "999", "10", "1"),
                              L("82", "S", "100", "10", "1", "05.06.2024", "XYZ"),
                              L("83", "S", "100", "10", "1", "05.06.2024", "BGN", "404"),
                              L("84", "S", "100", "10", "1")});
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], "Невалидно количество на ред 1: 2,5x");
    EXPECT_EQ(log[1], "SKIPPED (липсва клиент/артикул): 81");
    EXPECT_EQ(log[2], "Непозната валута: XYZ");
    EXPECT_EQ(log[3], "SKIPPED (липсва клиент/артикул): 83");
    EXPECT_EQ(log[4].rfind("Imported: NED:725  NDoc:84", 0), 0u) << log[4];
    EXPECT_EQ(Count("80") + Count("81") + Count("82") + Count("83"), 0);
    EXPECT_EQ(Count("84"), 1);
}

TEST_P(PurchaseImport, AnUnknownTypeIsToldAndABadDateEndsTheImport) {
    const std::string x = L("90", "X", "700", "5", "");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Import({x, L("91", "S", "100", "1", "1", "31.02.2024"), L("92", "S", "100", "1", "1")});
    const Texts shown = testkit::MessageTexts(driver_);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Не разпознат тип ред:\r\n" + x);
    EXPECT_EQ(shown[1], "Грешка при импорт на фак.91\r\nНарушена структура на файла!");
    EXPECT_EQ(Stored("90"),
              (Texts{"10:200 90 14 5 1 401/// M:", "12:700 5 602//", "3:1 2 5 1 0#5#1"}));
    EXPECT_EQ(Count("91") + Count("92"), 0);
}

// The header's path by the direction's variant; a cash purchase in leva takes "0" analytics and
// carries the supplier and the number on its through-account.
TEST_P(PurchaseImport, TheHeaderPathByTheDirection) {
    const std::string unit = common::CurrentSession().CurrentUnit;
    const struct {
        const char *Id, *Vari, *Smetka, *MSmetka, *Pay, *Path;
    } cases[] = {
        {"2", "10", "401", "", "банка", "401/200/N/ M:"},
        {"2", "20501USR1", "401", "", "банка", "401/200/N/ M:"},
        {"2", "10", "501", "", "банка", "501/// M:"},
        {"2", "11", "401", "", "банка", "401/200/N/1 M:"},
        {"1", "10", "501", "401", "в брой", "501/0/0/ M:401/200/N"},
    };
    int n = 100;
    for (const auto& c : cases) {
        Exec(std::string("INSERT OR REPLACE INTO DBKart.NachPr (Id, Text_Text, Smetka, MSmetka, "
                         "Vari) VALUES ('") +
             c.Id + "', 'Посока', '" + c.Smetka + "', '" + c.MSmetka + "', '" + c.Vari + "')");
        const std::string number = std::to_string(++n);
        Import({core::StringReplace(L(number, "S", "100", "1", "1"), "банка", c.Pay)});
        const Texts rows = Stored(number);
        ASSERT_FALSE(rows.empty()) << c.Vari;
        EXPECT_EQ(rows[0],
                  "10:200 " + number + " 14 1 0.2 " + core::StringReplace(c.Path, "N", number))
            << c.Vari;
    }
    Exec("INSERT OR REPLACE INTO DBKart.NachPr (Id, Text_Text, Smetka, MSmetka, Vari) VALUES "
         "('2', 'Посока', '401', '', '310')");
    Import({L("120", "S", "100", "1", "1")});
    EXPECT_EQ(Stored("120").at(0), "10:200 120 14 1 0.2 401/200/120/" + unit + " M:");
}

// A missing supplier is added from the line under (262, 0, 1, 9), else the document is left out.
TEST_P(PurchaseImport, AMissingSupplierAddedUnderTheSetting) {
    std::string line = L("130", "S", "100", "1", "1", "05.06.2024", "BGN", "300");
    line =
        core::StringReplace(line, ";;;;;;300;;;;", ";;;;Нов доставчик;BG300;300;Петров;ул. Нова;;");
    EXPECT_EQ(Import({line}), Texts{"SKIPPED (липсва клиент/артикул): 130"});
    testkit::SetFirmSetting(Server(), 262, 0, 1, 9, "1");
    common::ForgetSetting(262, 0, 1, 9);
    const Texts log = Import({line});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Imported: NED:725  NDoc:130", 0), 0u) << log[0];
    EXPECT_EQ(Value("SELECT Text_Text || '|' || DanN || '|' || MolFakt || '|' || Addr FROM "
                    "DBKart.Klienty WHERE Id = '300'")
                  .AsString(),
              "Нов доставчик|BG300|Петров|ул. Нова");
}

// Chosen from the list: the count's question, and after a date that is no date the closing
// message counts the document posted before it.
TEST_P(PurchaseImport, TheClosingMessageAfterTheStructureError) {
    const std::string path = dir_.File("q.csv");
    std::ofstream(path, std::ios::binary) << L("140", "S", "100", "1", "1") + "\r\n" +
                                                 L("141", "S", "100", "1", "1", "31.02.2024") +
                                                 "\r\n";
    driver_.OnModal("DLGComboBox_Frm", [](ui::Form& f) {
        auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
        dlg.CBox.SetItemIndex(3);
        dlg.OkBtn.Click();
    });
    driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
    for (const char* b : {"Yes", "OK", "OK"})
        driver_.OnModal("MessageForm", driver_.PressButton(b));
    TextImport({}, 0, false, [](const std::string&) {});
    const Texts shown = testkit::MessageTexts(driver_);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].rfind("Във файл " + path + " са открити 2 документа!", 0), 0u) << shown[0];
    EXPECT_EQ(shown[1], "Грешка при импорт на фак.141\r\nНарушена структура на файла!");
    EXPECT_EQ(shown[2].rfind("Импортирането завърши успешно!\r\nОбщ брой: 2 документа!\r\n"
                             "Импортирани: 1 документа!",
                             0),
              0u)
        << shown[2];
    EXPECT_EQ(Count("140"), 1);
}

// A foreign currency paid in cash has no purchase direction: the import ends.
TEST_P(PurchaseImport, NoDirectionEndsTheImport) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    std::string cash = L("95", "S", "100", "1", "1", "05.06.2024", "EUR");
    cash = core::StringReplace(cash, "банка", "в брой");
    Import({cash, L("96", "S", "100", "1", "1")});
    EXPECT_EQ(testkit::MessageTexts(driver_),
              Texts{"Неможе да бъде определено направлението на прихода (Сметка)!"});
    EXPECT_EQ(Count("95") + Count("96"), 0);
}

// A line's discount amount (field 10) is taken off its row; a missing article is made from the
// template of field 30.
TEST_P(PurchaseImport, DiscountsAndAnArticleFromItsTemplate) {
    std::string discounted = L("150", "S", "100", "10", "3");
    discounted = core::StringReplace(discounted, ";10;3;;;", ";10;3;10;3;");
    std::string made = L("150", "M", "201", "2", "1") + ";;кг;;;;;;;;;100";
    made = core::StringReplace(made, ";Име;", ";Нов материал;");
    const Texts log = Import({discounted, made});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Imported: NED:725  NDoc:150", 0), 0u) << log[0];
    EXPECT_EQ(Stored("150"), (Texts{"10:200 150 14 29 5.8 401/// M:", "11:100 3 27 304 304",
                                    "11:201 1 2 302 302", "3:1 2 29 5.8 0#29#5.8"}));
    EXPECT_EQ(Value("SELECT Text_Text || '|' || FirstMr || '|' || Smetka FROM DBKart.Mat WHERE "
                    "Id = '201'")
                  .AsString(),
              "Нов материал|кг|302");
    EXPECT_EQ(Import({core::StringReplace(L("151", "S", "1", "1", "1"), ";;;;;;", ";9x;;;;;")}),
              Texts{"Невалидна отстъпка на ред 1: 9x "});
}

// (262, 0, 1, 12): the totals of a purchase in another currency divided by its rate.
TEST_P(PurchaseImport, ForeignTotalsDividedByTheRate) {
    Exec("INSERT OR REPLACE INTO DBKart.NachPr (Id, Text_Text, Smetka, MSmetka, Vari) VALUES "
         "('3', 'Внос', '401', '', '10U')");
    testkit::SetFirmSetting(Server(), 262, 0, 1, 12, "1");
    common::ForgetSetting(262, 0, 1, 12);
    const Texts log = Import({L("160", "S", "100", "10", "4", "05.06.2024", "EUR") + ";2"});
    ASSERT_EQ(log.size(), 1u);
    const Texts rows = Stored("160");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].substr(0, 16), "10:200 160 14 20") << rows[0];
}

PELVA_BOTH_MODES(PurchaseImport);

} // namespace purchase_import_test
} // namespace exchange
