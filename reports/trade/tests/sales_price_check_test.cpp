// The sales-price check on both roads: the goods lines of posted sales invoices whose price
// differs from their price list's at the invoice date; lines without a list price, invoices
// without a list, storno invoices and equal prices left out; the window's bad input refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "reports/trade/prices/SalesPriceCheck.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace sales_price_check_test {

using Texts = std::vector<std::string>;

// Price and Qty stay texts because Store hands them to the text setters of GoodsWriter; a price
// such as "12.001" so reaches the stored row with its third decimal.
struct Line {
    const char* Mat;
    const char* Price;
    const char* Qty;
};

class SalesPriceCheck : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().PriceMask = "0.00";
        // N has no row in PricesMat, which makes it the article without a list price. List 2
        // prices E at 11, the very price invoice 1500 sells it at, but no invoice is stored with
        // that list.
        Exec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Дребно'),"
             " ('2', 'Едро');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('E', 'Ел. кабел'),"
             " ('F', 'Фасунга'), ('N', 'Без цена');"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
             "INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('E', '1', 12),"
             " ('F', '1', 4), ('E', '2', 11)");
    }
    // Stores one invoice as a header row followed by its goods rows. sar2 has to differ between
    // the invoices of a test, since the UPDATE and the move to the archive find the document by
    // SAR1 = 1 and this number.
    void Store(std::int64_t sar2, const char* isoDay, const char* number, const char* list,
               const std::vector<Line>& lines, bool archive = false, int storno = 0) {
        sales::invoice_rows::HeaderWriter h;
        const std::string day(isoDay);
        // The day is cut by position, so isoDay must be yyyy-mm-dd with leading zeros:
        // "2026-03-10" becomes "10.03.2026".
        h.SetSchDate(day.substr(8, 2) + "." + day.substr(5, 2) + "." + day.substr(0, 4));
        h.SetENDoc(number).SetCustId("15").SetPriceList(list).SetValuta("1");
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())}};
        for (const Line& l : lines) {
            sales::invoice_rows::GoodsWriter g;
            g.SetSkld("1").SetMat_Usl(l.Mat).SetKol1Text(l.Qty).SetEdCenaText(l.Price);
            rows.push_back({g.TipRec(), data::SudValues(g.Sud())});
        }
        // The arguments 2026 and 3 are the same for each invoice, also for 1504 of 2026-04-01;
        // just its day tells it from the March ones.
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2026, 3, 1, sar2, day, rows);
        const std::string key = " WHERE SAR1 = 1 AND SAR2 = " + std::to_string(sar2);
        // Runs before the archive branch, so an archived invoice carries the same SPOT and
        // BelStorno values as a current one.
        Exec("UPDATE DbSysD.SYS_VD_D SET SPOT = 2, BelStorno = " + std::to_string(storno) + key);
        // Header and rows are copied before they are deleted, and the invoice ends up in the
        // archive alone. SELECT * without a column list needs both tables to have the same columns
        // in the same order.
        if (archive)
            Exec("INSERT INTO DbSysA.SYS_VD_A SELECT * FROM DbSysD.SYS_VD_D" + key +
                 "; INSERT INTO DbSysA.SYS_VR_A SELECT * FROM DbSysD.SYS_VR_D" + key +
                 "; DELETE FROM DbSysD.SYS_VD_D" + key + "; DELETE FROM DbSysD.SYS_VR_D" + key);
    }
    // Invoice|article|list price|sold|qty|difference|effect|customer name per row.
    static Texts Lines(const std::unique_ptr<data::MemTable>& t) {
        // A missing table gives its own text, so a test that expects Texts{} also proves that a
        // table came back and was empty.
        if (!t)
            return {"no rows"};
        Texts out;
        for (t->First(); !t->Eof(); t->Next()) {
            std::string line =
                t->FieldByName("An2").AsString() + "|" + t->FieldByName("Mat_Usl").AsString();
            // Formatting to two decimals keeps the comparison independent of how a double turns
            // into text.
            for (const char* f : {"FirstEdCena", "FirstEdCenaIzp", "FirstKol", "Koef", "OtsSumPrc"})
                line += "|" + core::FormatFloat("0.00", t->FieldByName(f).AsFloat());
            out.push_back(line + "|" + t->FieldByName("CuName").AsString());
        }
        return out;
    }
    // The period is fixed to March 2026, both ends given; an empty list or user leaves that filter
    // off.
    Texts Check(const char* list = "", const char* user = "") {
        SalesPriceCheckQuery q;
        q.From = core::EncodeDate(2026, 3, 1);
        q.To = core::EncodeDate(2026, 3, 31);
        q.PriceList = list;
        q.User = user;
        return Lines(SalesPriceDifferences(q));
    }
};

TEST_P(SalesPriceCheck, LinesOffTheirListPriceAreListed) {
    // 1500: E at 11.00 against 12.00, F at the list's 4.00, N without a list price.
    Store(1, "2026-03-10", "1500", "1", {{"E", "11", "3"}, {"F", "4", "1"}, {"N", "9", "1"}});
    // Above the list price, in the archive; 12.001 rounds up to 12.01.
    Store(2, "2026-03-20", "1501", "1", {{"E", "12.001", "2"}}, true);
    // No price list, a storno invoice and an invoice of April are never checked.
    Store(3, "2026-03-21", "1502", "", {{"E", "1", "1"}});
    // The invoice's price of 1 is far from the list's 12, so it would be listed if its storno mark
    // were ignored. The archive flag has to be written out to reach the storno argument.
    Store(4, "2026-03-22", "1503", "1", {{"E", "1", "1"}}, false, 1);
    Store(5, "2026-04-01", "1504", "1", {{"E", "1", "1"}});
    // The difference is sold minus list price and the effect multiplies it by the quantity: 11 -
    // 12 = -1, times 3 is -3. The second line is computed from the rounded price: 0.01 times 2 is
    // 0.02, where the raw 0.001 would show as 0.00.
    EXPECT_EQ(Check(), (Texts{"1500|E|12.00|11.00|3.00|-1.00|-3.00|Алфа ООД",
                              "1501|E|12.00|12.01|2.00|0.01|0.02|Алфа ООД"}));
    // List 2 does price E, yet nothing is found: the filter goes by the list written in the
    // invoice.
    EXPECT_EQ(Check("2"), Texts{});
    // Store writes SPOT = 2 to each invoice; user 3 finds none of them, user 2 finds both.
    EXPECT_EQ(Check("1", "3"), Texts{});
    EXPECT_EQ(Check("1", "2").size(), 2u);
    // The text is compared as a whole with the list code; joined into the query it would be a
    // condition that holds for each row.
    EXPECT_EQ(Check("1' OR '1'='1"), Texts{});
}

TEST_P(SalesPriceCheck, WindowRefusesABadDateAndAnUnknownList) {
    Store(1, "2026-03-10", "1500", "1", {{"E", "11", "3"}});
    auto& f = ui::CreateForm<TCheckSellPrices_frm>(ui::App());
    f.Show();
    EXPECT_EQ(f.Caption(), "Проверка на продажбите по ценова листа");
    // A well-formed text for a day that does not exist, so a check of the pattern alone would let
    // it through.
    driver_.SetText(f.FromDate, "31.02.2026");
    driver_.SetText(f.ToDate, "31.03.2026");
    driver_.Click(f.BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "'31.02.2026' не е валидна дата");
    // The data set is still closed, which shows that the input was refused before any rows were
    // opened.
    EXPECT_FALSE(f.RSTB.Active());
    driver_.SetText(f.FromDate, "01.03.2026");
    driver_.SetText(f.PrcFilt, "77");
    // The answer is scripted before the click because the message opens, and has to be closed,
    // while Click is still running.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f.BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Няма такава ценова листа!");
    EXPECT_FALSE(f.RSTB.Active());
    driver_.SetText(f.PrcFilt, "1");
    driver_.Click(f.BitBtn1);
    // The one scripted answer was used up by the unknown list, and the valid input left none
    // waiting.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(f.PrcCap.Caption(), "Дребно");
    ASSERT_EQ(f.DBGrid1.RowCount(), 1);
    EXPECT_EQ(f.DBGrid1.FieldTextAt(0, "An2"), "1500");
    EXPECT_EQ(f.DBGrid1.FieldTextAt(0, "MatName"), "Ел. кабел");
    f.Close();
}

// TEST_P only declares the tests; gtest needs an instantiation of the suite to run them.
PELVA_BOTH_MODES(SalesPriceCheck);

} // namespace sales_price_check_test
} // namespace trade
