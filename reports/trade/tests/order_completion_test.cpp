// Order and proforma lines fitted in a document on both roads: the rest of the order, the stock
// at the date, amounts and book value, the lots; a failed read that changes nothing; and the
// shortage walk of an invoice made from an order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "documents/GoodsLineHost.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "reports/trade/orders/OrderCompletion.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"

namespace trade {
namespace order_completion_test {

constexpr int kStockNed = 9934;

// Stock receipts: debit account 304, warehouse, article (or lot), amount, quantity.
ledger::BuiltDocument BuildReceipt(data::Session&, const std::vector<ledger::DocumentRow>& rs) {
    ledger::BuiltDocument doc;
    doc.Head.NDoc = "R";
    for (const auto& row : rs) {
        ledger::PostingLine p;
        p.SarN = row.No;
        p.Dt.Sm = "304";
        p.Dt.An[0] = row.Values.at(0);
        p.Dt.An[1] = row.Values.at(1);
        p.Kt.Sm = "401";
        p.SumDt = p.SumKt = std::stod(row.Values.at(2));
        p.KolDt = p.KolKt = std::stod(row.Values.at(3));
        doc.Postings.push_back(std::move(p));
    }
    return doc;
}

// The window of the lines as the fitting and the walk see it.
struct Host : documents::GoodsLineHost {
    void GoodsLineDiscount(bool& on, double& value, bool& byGoodsGroups) const override {
        on = Discount;
        value = 0;
        byGoodsGroups = false;
    }
    data::DataSet* GoodsLineCreditRows() override { return nullptr; }
    int GoodsLineExciseKind() const override { return 0; }
    void SetGoodsLineStop(bool) override {}
    void SetGoodsLineDiscountFlag(bool on) override { Discount = on; }
    void SubtractGoodsLineTotals(core::Currency sum, core::Currency vat,
                                 core::Currency total) override {
        Subtracted.push_back(core::FloatToStr(sum.ToDouble()) + " " +
                             core::FloatToStr(vat.ToDouble()) + " " +
                             core::FloatToStr(total.ToDouble()));
    }
    void EditCurrentGoodsLine() override {
        if (Edit)
            Edit();
    }
    bool Discount = true;
    std::vector<std::string> Subtracted;
    std::function<void()> Edit;
};

class OrderCompletion : public testkit::FirmModes {
protected:
    void SetUp() override {
        ledger::RegisterDocumentType({kStockNed, 0, 0, 0, &BuildReceipt, {}, {}});
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2019;
        s.WorkMonth = 6;
        s.WorkPeriodStart = core::EncodeDate(2019, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2019, 12, 31);
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.PriceMask = "#,##0.00";
        s.Nastr_4_802_700_3 = true;
        s.Nastr_1_703_788_788 = 5;
        // Stock is kept per warehouse and article.
        Exec("INSERT OR IGNORE INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('304', 'Стоки');"
             "UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id = '304';");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, PrDDS) VALUES"
             " ('100', 'Болт', 20), ('200', 'Шайба', 20), ('300', 'Винт', 20),"
             " ('400', 'Гайка', 20), ('500', 'Дюбел', 20);"
             "INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Skl, Sm, St, ZKol, DKol) VALUES"
             " (2019, 5, '15', '40', '1', '304', '100', 10, 10),"
             " (2019, 5, '15', '40', '1', '304', '200', 10, 5),"
             " (2019, 5, '15', '40', '1', '304', '300', 2, 0),"
             " (2019, 5, '15', '40', '1', '304', '500', 5, 2),"
             " (2019, 5, '15', '40', '1', '304', '500', 5, 0),"
             " (2019, 5, '15', '41', '1', '304', '400', 3, 0);");
        Receive({{"200", "50", "20"},
                 {"300", "1.25", "0.5"},
                 {"400", "10", "10"},
                 {"500", "30", "30"}});
        lines_.AddFieldDef("Sign", data::FieldType::Integer);
        lines_.AddFieldDef("Wath", data::FieldType::Integer);
        for (const char* f : {"NZ", "Smetka", "An1", "An2", "An3", "An4", "An5", "Skld", "Mat_Usl",
                              "Text", "OtsGrp", "OtsSumPrc", "An1_pr", "An2_pr", "An3_pr", "Prof"})
            lines_.AddFieldDef(f, data::FieldType::String, 60);
        for (const char* f : {"Kol1", "EdCena", "DDSPrc", "OtsStoinost", "Suma", "DanOsnova", "DDS",
                              "SumaDDS", "CenaSch", "ZGod", "ZMes"})
            lines_.AddFieldDef(f, data::FieldType::Float);
        lines_.CreateDataSet();
    }

    void Receive(const std::vector<std::vector<std::string>>& rows,
                 const std::string& warehouse = "1") {
        auto firm = Server().OpenFirm();
        ledger::SaveRequest r;
        r.Ned = kStockNed;
        r.User = 1;
        r.DataSch = core::EncodeDate(2019, 5, 10);
        int no = 1;
        for (const auto& v : rows)
            r.Rows.push_back({no++, 2, {warehouse, v[0], v[1], v[2]}});
        ledger::DocumentStore(*firm).Save(r);
    }

    // A goods line of an order (or of none) at a price, as the pull copied it.
    void Add(const std::string& nz, const std::string& code, double qty, double price) {
        lines_.Append();
        lines_.FieldByName("Sign").SetAsInteger(22);
        lines_.FieldByName("Wath").SetAsInteger(205);
        lines_.FieldByName("NZ").SetAsString(nz);
        lines_.FieldByName("ZGod").SetAsFloat(2019);
        lines_.FieldByName("ZMes").SetAsFloat(5);
        lines_.FieldByName("Smetka").SetAsString("304");
        lines_.FieldByName("An1").SetAsString("1");
        lines_.FieldByName("An2").SetAsString(code);
        lines_.FieldByName("Skld").SetAsString("1");
        lines_.FieldByName("Mat_Usl").SetAsString(code);
        lines_.FieldByName("Text").SetAsString(code);
        lines_.FieldByName("Kol1").SetAsFloat(qty);
        lines_.FieldByName("EdCena").SetAsFloat(price);
        lines_.FieldByName("DDSPrc").SetAsFloat(20);
        lines_.FieldByName("OtsGrp").SetAsString("0");
        lines_.FieldByName("OtsSumPrc").SetAsString("0");
        lines_.FieldByName("Suma").SetAsFloat(qty * price);
        lines_.FieldByName("DDS").SetAsFloat(qty * price * 0.2);
        lines_.FieldByName("SumaDDS").SetAsFloat(qty * price * 1.2);
        lines_.Post();
    }

    // Each line as "code Kol1 Suma DDS SumaDDS CenaSch Prof".
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (lines_.First(); !lines_.Eof(); lines_.Next()) {
            std::string row = lines_.FieldByName("Mat_Usl").AsString();
            for (const char* f : {"Kol1", "Suma", "DDS", "SumaDDS", "CenaSch"})
                row += " " + core::FloatToStr(lines_.FieldByName(f).AsFloat());
            out.push_back(row + " " + lines_.FieldByName("Prof").AsString());
        }
        return out;
    }

    OrderLinesRequest Request(int kind = kFromOrder, const std::string& number = "40") {
        OrderLinesRequest r;
        r.OrderYear = 2019;
        r.OrderMonth = 5;
        r.NDoc = number;
        r.Cust = "15";
        r.Date = core::EncodeDate(2019, 6, 5);
        r.WithVat = true;
        r.Kind = kind;
        r.Owner = &host_;
        return r;
    }

    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }

    data::MemTable lines_;
    Host host_;
};

constexpr const char* kShortOf300 =
    "Няма достатъчна складова наличност!\r\nза  №300 - Винт\r\nколичество по "
    "заявка/проформа-фактура:2.000\r\nколичество в склада:0.500\r\nКоличеството е намалено до "
    "това в склада!";

// Order 40: a delivered line goes, a half-delivered one gets the rest, a line above the stock is
// cut to it on OK and kept as copied on Cancel; a typed line before the pull and order 41's line
// stay as they are.
TEST_P(OrderCompletion, OrderLinesGetTheRestAndTheStock) {
    for (const char* answer : {"OK", "Cancel"}) {
        SCOPED_TRACE(answer);
        lines_.EmptyDataSet();
        host_ = Host();
        Add("", "400", 1, 2);
        Add("40", "100", 10, 3);
        Add("40", "200", 10, 4);
        Add("40", "300", 2, 10);
        Add("41", "400", 3, 2);
        const auto before = Rows();
        driver_.OnModal("MessageForm", driver_.PressButton(answer));
        auto r = Request();
        r.LinesBefore = 1;
        LoadOrderLinesIntoDocument(lines_, r);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        ASSERT_FALSE(driver_.Messages().empty());
        EXPECT_EQ(driver_.LastMessage(), kShortOf300);
        const bool ok = std::string(answer) == "OK";
        EXPECT_EQ(Rows(),
                  (std::vector<std::string>{before[0], "200 5 20 4 24 12.5 1",
                                            ok ? "300 0.5 5 1 6 1.25 1" : before[3], before[4]}));
        // The cut line's copied amounts come off the window's totals; no discount is left.
        EXPECT_EQ(host_.Subtracted,
                  ok ? std::vector<std::string>{"20 4 24"} : std::vector<std::string>{});
        EXPECT_FALSE(host_.Discount);
    }
}

// The rest of an article the order holds twice is the sum of its lines; a proforma line, which
// no order stands behind, keeps its own quantity.
TEST_P(OrderCompletion, RestIsSummedAndProformaKeepsItsQuantity) {
    Add("40", "500", 10, 1);
    LoadOrderLinesIntoDocument(lines_, Request());
    Add("", "200", 4, 4);
    auto r = Request(kFromProforma, "12");
    r.LinesBefore = 1;
    LoadOrderLinesIntoDocument(lines_, r);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"500 8 8 1.6 9.6 8 1", "200 4 16 3.2 19.2 10 2"}));
}

// When the order's rest cannot be read, nothing is changed and the user is told.
TEST_P(OrderCompletion, AFailedReadChangesNothing) {
    Add("40", "100", 10, 3);
    Add("40", "200", 10, 4);
    const auto before = Rows();
    Exec("DROP TABLE DBSys.ZaiaveniKol;");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    LoadOrderLinesIntoDocument(lines_, Request());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_NE(driver_.LastMessage().find("Редовете не са променени."), std::string::npos);
    EXPECT_EQ(Rows(), before);
}

// A line without stock is deleted after its question (kept on Cancel); with the warehouse
// setting the warehouse is asked first.
TEST_P(OrderCompletion, ALineWithoutStockIsDeletedOnOk) {
    Exec("INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Skl, Sm, St, ZKol, DKol) VALUES"
         " (2019, 5, '15', '40', '1', '304', '100', 4, 0);");
    for (const char* answer : {"OK", "Cancel"}) {
        SCOPED_TRACE(answer);
        lines_.EmptyDataSet();
        Add("40", "100", 4, 3);
        driver_.OnModal("MessageForm", driver_.PressButton(answer));
        LoadOrderLinesIntoDocument(lines_, Request());
        EXPECT_EQ(driver_.LastMessage(),
                  "Наличното количество за 100 - \"Болт\" е 0!\r\nРедът ще бъде изтрит от "
                  "фактурата!");
        EXPECT_EQ(lines_.RecordCount(), std::string(answer) == "OK" ? 0 : 1);
    }
}

// With the warehouse setting a line without stock asks for a warehouse and takes the order's
// rest from its stock there.
TEST_P(OrderCompletion, AWarehouseIsAskedForALineWithoutStock) {
    Setting(1, 703, 789, 3040, "True");
    Receive({{"100", "20", "10"}}, "2");
    Exec("UPDATE DBSys.ZaiaveniKol SET DKol = 6 WHERE NDoc = '40' AND St = '100';");
    std::vector<std::string> asked;
    common::ReportStepHooks steps = common::GetReportStepHooks();
    const common::ReportStepHooks saved = steps;
    steps.AskWarehouseStep = [&asked](std::string& code, bool back, const std::string& caption) {
        asked.push_back(caption + (back ? " back" : ""));
        code = "2";
        return static_cast<int>(common::srOk);
    };
    common::SetReportStepHooks(steps);
    Add("40", "100", 10, 3);
    LoadOrderLinesIntoDocument(lines_, Request());
    common::SetReportStepHooks(saved);
    EXPECT_EQ(asked, std::vector<std::string>{"Посочете склад"});
    EXPECT_EQ(Rows(), std::vector<std::string>{"100 4 12 2.4 14.4 8 1"});
    lines_.First();
    EXPECT_EQ(lines_.FieldByName("Skld").AsString(), "2");
    EXPECT_EQ(lines_.FieldByName("An1").AsString(), "2");
}

// The line's discount: a rate typed on the line, or the band of its discount group that the
// quantity reaches (none reached: no discount and the rate reset to 0).
TEST_P(OrderCompletion, DiscountsFollowTheFittedQuantity) {
    Exec("INSERT INTO DBKart.GrpOtstupki (GRP, Text_Text, Vid, Kod) VALUES (3, 'Обем', 1, 2);"
         "INSERT INTO DBKart.Otstupki (Grp, Mat, Ot1, Prc1, Ot2, Prc2) VALUES"
         " (3, '200', 5, 10, 20, 15);");
    const struct {
        const char* Grp;
        const char* Prc;
        double Qty;
        double Off, Suma, Dds, Total, PrcAfter;
    } cases[] = {
        {"0", "10", 4, 1.6, 14.4, 2.88, 17.28, 10},
        {"3", "1", 8, 3.2, 28.8, 5.76, 34.56, 10},
        {"3", "1", 3, 0, 12, 2.4, 14.4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Grp) + " " + core::FloatToStr(c.Qty));
        lines_.EmptyDataSet();
        host_ = Host();
        host_.Discount = false;
        Add("", "200", c.Qty, 4);
        lines_.Edit();
        lines_.FieldByName("OtsGrp").SetAsString(c.Grp);
        lines_.FieldByName("OtsSumPrc").SetAsString(c.Prc);
        lines_.Post();
        LoadOrderLinesIntoDocument(lines_, Request(kFromProforma, "12"));
        lines_.First();
        EXPECT_DOUBLE_EQ(lines_.FieldByName("OtsStoinost").AsFloat(), c.Off);
        EXPECT_DOUBLE_EQ(lines_.FieldByName("Suma").AsFloat(), c.Suma);
        EXPECT_DOUBLE_EQ(lines_.FieldByName("DanOsnova").AsFloat(), c.Suma);
        EXPECT_DOUBLE_EQ(lines_.FieldByName("DDS").AsFloat(), c.Dds);
        EXPECT_DOUBLE_EQ(lines_.FieldByName("SumaDDS").AsFloat(), c.Total);
        EXPECT_DOUBLE_EQ(core::ParseAmountDef(lines_.FieldByName("OtsSumPrc").AsString(), -1),
                         c.PrcAfter);
        EXPECT_TRUE(host_.Discount);
    }
}

// In lot mode a proforma line is spread over the article's lots, a copy for each further lot.
TEST_P(OrderCompletion, LotModeSpreadsAProformaLineOverTheLots) {
    Setting(1, 703, 789, 999, "True");
    Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
         "('304', 'M', 1, 2);");
    Receive({{"600.L1", "6", "3"}, {"600.L2", "12", "4"}});
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, PrDDS) VALUES ('600', 'Тръба', 20);");
    Add("", "600", 5, 10);
    LoadOrderLinesIntoDocument(lines_, Request(kFromProforma, "12"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"600.L1 3 30 6 36 6 2", "600.L2 2 20 4 24 6 2"}));
    lines_.Last();
    EXPECT_EQ(lines_.FieldByName("An2").AsString(), "600.L2");
}

// The invoice from order 40 with the shortage walk: the delivered line goes, the others get the
// rest; the correction confirms 3 of 200's 5 and the question offers the 2 missing.
TEST_P(OrderCompletion, ShortageWalkOffersTheMissingQuantity) {
    for (const char* answer : {"Yes", "No"}) {
        SCOPED_TRACE(answer);
        lines_.EmptyDataSet();
        Add("40", "100", 10, 3);
        Add("40", "200", 10, 4);
        Add("40", "300", 2, 10);
        std::vector<std::string> walked;
        host_.Edit = [this, &walked] {
            const std::string code = lines_.FieldByName("Mat_Usl").AsString();
            walked.push_back(code + " " + core::FloatToStr(lines_.FieldByName("Kol1").AsFloat()));
            if (walked.size() == 1) {
                lines_.Edit();
                lines_.FieldByName("Kol1").SetAsFloat(3);
                lines_.Post();
            }
        };
        driver_.OnModal("MessageForm", driver_.PressButton(answer));
        CheckOrderShortage(lines_, "15", kFromOrder, host_);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(driver_.LastMessage(),
                  "Имате недостиг на кол-вопо позиция:200 - 200\r\n   Заявено кол-во:5.000\r\n"
                  "Потвърдено кол-во:3.000\r\n  Недостиг кол-во:2.000\r\n\r\n          Желаете "
                  "ли да допълните необходимото кол-во от друга партира ?");
        const bool yes = std::string(answer) == "Yes";
        const std::vector<std::string> walkedYes{"200 5", "200 2", "300 2"},
            walkedNo{"200 5", "300 2"};
        EXPECT_EQ(walked, yes ? walkedYes : walkedNo);
        std::vector<std::string> quantities;
        for (lines_.First(); !lines_.Eof(); lines_.Next())
            quantities.push_back(lines_.FieldByName("Mat_Usl").AsString() + " " +
                                 core::FloatToStr(lines_.FieldByName("Kol1").AsFloat()));
        const std::vector<std::string> linesYes{"200 3", "200 2", "300 2"},
            linesNo{"200 3", "300 2"};
        EXPECT_EQ(quantities, yes ? linesYes : linesNo);
    }
}

PELVA_BOTH_MODES(OrderCompletion);

} // namespace order_completion_test
} // namespace trade
