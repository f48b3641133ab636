// Invoicing consigned goods on both roads: a protocol saved through the server becomes an
// available row, the rows picked in the protocol chooser become lines priced at the new rate and
// valued at the path's book cost, and the quantities move from TempProt into TempProt_Del.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/InputBox.h"
#include "reports/trade/consignment/ConsignedGoodsInvoicing.h"
#include "reports/trade/consignment/ConsignmentBalances.h"
#include "sales/TFmProtokoliVal.h"
#include "sales/posting/ProtocolPosting.h"
#include "sales/posting/ProtocolRowViews.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace trade {
namespace consigned_goods_invoicing_test {

namespace pr = sales::protocol_rows;

class ConsignedGoodsInvoicing : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = s.PriceMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.RateMask = "#,##0.00000";
        s.WorkYear = 2012;
        s.Posting = {};
        Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (200, '302'), (205, '304'),"
             " (210, '303');"
             "INSERT OR REPLACE INTO DBSys.ConsiNastr (Kod, Nastr, Smetka) VALUES ('3', '', "
             "'309');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text) VALUES ('бр', 'брой');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka304_pr,"
             " Vari304_pr) VALUES ('100', 'Стока 100', 'бр', 20, '702', '20'),"
             " ('200', 'Стока 200', 'бр', 9, '702', '20');");
        std::unique_ptr<data::Table> t;
        common::CreateTempTable(t, "TempProt_Del", "ForValProt", false);
        common::CreateTempTable(lines_, "Lines789", "W789", false);
    }
    void TearDown() override {
        lines_.reset();
        FirmModes::TearDown();
    }

    // Protocol P7 to customer 15: 10 pieces of article 100 at 2.50 in currency 2, book value
    // 30.00, from warehouse 1, on 15.03.2012.
    void SaveProtocolP7() {
        pr::HeaderWriter h;
        h.SetSchDate("15.03.2012").SetENDoc("P7").SetDocDate("15.03.2012").SetValuta("2");
        h.SetCustId("15").SetRateText("1.95583").SetIban("0");
        pr::GoodsWriter g;
        g.SetSkld("1").SetMat_Usl("100").SetKol1Text("10").SetEdCenaText("2.5").SetSumaText("25");
        g.SetSmetka("304").SetAn1("1").SetAn2("100").SetCenaSchText("30");
        std::int64_t sar1 = 0, sar2 = 0;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), sales::kProtocolNed,
            testkit::DocumentStream({{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}}), sar1,
            sar2));
    }

    // The chooser's answers: the protocol, the new rate, then what the step does to the rows,
    // then OK (or the exit button when cancel).
    void Pick(const std::string& protocol, const std::string& rate,
              std::function<void(sales::TFmProtokoliVal&)> step, bool cancel = false) {
        driver_.OnModal("FmProtokoliVal", [=, this](ui::Form& form) {
            auto& f = static_cast<sales::TFmProtokoliVal&>(form);
            caption_ = f.Caption();
            f.NProtE.SetText(protocol);
            f.NProtEExit();
            f.NewValE.SetText(rate);
            f.NewValEExit();
            step(f);
            driver_.Click(cancel ? f.SpeedButton1 : f.OKBtn);
        });
    }
    void Answer(const std::string& text) {
        driver_.OnModal("InputForm", [this, text](ui::Form& f) {
            static_cast<ui::TInputForm&>(f).Value.SetText(text);
            driver_.Click(static_cast<ui::TInputForm&>(f).OKBtn);
        });
    }
    static void Mark(sales::TFmProtokoliVal& f) {
        f.CBMark.SetChecked(true);
        f.CBMarkExit();
    }
    bool Choose(bool withVat = true) {
        return ChooseConsignedGoodsForInvoice(9712, "Алфа ООД", *lines_,
                                              core::EncodeDate(2012, 3, 20), withVat, true);
    }

    // "Kol NProt/Stoka mark" of the rows of a work table.
    static std::vector<std::string> Rows(const char* table) {
        data::Table t(common::WorkSession(), "Temp", table);
        t.Open();
        std::vector<std::string> out;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(core::FormatFloat("0.###", t.FieldByName("Kol").AsFloat()) + " " +
                          t.FieldByName("NProt").AsString() + "/" +
                          t.FieldByName("Stoka").AsString() +
                          (t.FieldByName("Mark_fl").AsBoolean() ? " marked" : ""));
        return out;
    }
    // A line as "Sign Skld Kol1 EdCena Suma DDS SumaDDS CenaSch path Protocol Text unit corr".
    std::string LineAt(int recNo) {
        lines_->SetRecNo(recNo);
        const auto s = [this](const char* f) { return lines_->FieldByName(f).AsString(); };
        const auto n = [this](const char* f) {
            return core::FormatFloat("0.00", lines_->FieldByName(f).AsFloat());
        };
        std::string path = s("Smetka");
        for (const char* a : {"An1", "An2", "An3", "An4", "An5"})
            path += "/" + s(a);
        return s("Sign") + " " + s("Skld") + " " + s("Kol1") + " " + n("EdCena") + " " + n("Suma") +
               " " + n("DDS") + " " + n("SumaDDS") + " " + n("CenaSch") + " " + path + " " +
               s("Protocol") + " " + s("Text") + " " + s("mrka1") + "/" + s("mrka1T") + " " +
               s("Smetka_Pr");
    }

    std::unique_ptr<data::Table> lines_;
    std::string caption_;
};

// The protocol's goods are available to the consignee's invoice; a part picked at the new rate
// leaves the rest unmarked; the rest picked whole at a typed price empties the protocol.
TEST_P(ConsignedGoodsInvoicing, ProtocolGoodsBecomeInvoiceLines) {
    SaveProtocolP7();
    FillConsigneeGoodsBalances(2012, 3, "15", "", "", false);
    ASSERT_EQ(Rows("TempProt"), (std::vector<std::string>{"10 P7/100"}));

    Pick("P7", "2", [this](sales::TFmProtokoliVal& f) {
        Answer("4");
        f.MKClick();
        Mark(f);
    });
    EXPECT_TRUE(Choose());
    EXPECT_EQ(caption_, "Работа с протоколи - Клиент Алфа ООД");
    ASSERT_EQ(lines_->RecordCount(), 1);
    EXPECT_EQ(LineAt(1), "25 15-15 4 5.00 20.00 4.00 24.00 12.00 304/15-15/100/P7/2/2.5 P7 "
                         "Стока 100 бр/брой 702");
    EXPECT_EQ(Rows("TempProt"), (std::vector<std::string>{"6 P7/100"}));
    EXPECT_EQ(Rows("TempProt_Del"), (std::vector<std::string>{"4 P7/100"}));

    // The rest, at a leva price typed in the window, without VAT.
    Pick("P7", "2", [this](sales::TFmProtokoliVal& f) {
        Answer("7");
        f.N1Click();
        Mark(f);
    });
    EXPECT_TRUE(Choose(false));
    ASSERT_EQ(lines_->RecordCount(), 2);
    EXPECT_EQ(LineAt(2), "25 15-15 6 7.00 42.00 0.00 42.00 18.00 304/15-15/100/P7/2/2.5 P7 "
                         "Стока 100 бр/брой 702");
    EXPECT_TRUE(Rows("TempProt").empty());
    EXPECT_EQ(Rows("TempProt_Del"), (std::vector<std::string>{"10 P7/100"}));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Closing with the exit button, a quantity above what is left or not above 0 add no line and
// move nothing.
TEST_P(ConsignedGoodsInvoicing, NothingPickedAddsNothing) {
    SaveProtocolP7();
    FillConsigneeGoodsBalances(2012, 3, "15", "", "", false);
    const struct {
        const char* what;
        std::function<void(sales::TFmProtokoliVal&)> step;
        bool cancel;
    } cases[] = {
        {"exit button", [](sales::TFmProtokoliVal& f) { Mark(f); }, true},
        {"nothing marked", [](sales::TFmProtokoliVal&) {}, false},
        {"above what is left",
         [](sales::TFmProtokoliVal& f) {
             Mark(f);
             f.ProtTb->Edit();
             f.ProtTb->FieldByName("InputKol").SetAsFloat(11);
             f.ProtTb->Post();
         },
         false},
        {"zero",
         [](sales::TFmProtokoliVal& f) {
             Mark(f);
             f.ProtTb->Edit();
             f.ProtTb->FieldByName("InputKol").SetAsFloat(0);
             f.ProtTb->Post();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pick("P7", "2", c.step, c.cancel);
        EXPECT_FALSE(Choose());
        EXPECT_EQ(lines_->RecordCount(), 0);
        ASSERT_EQ(Rows("TempProt").size(), 1u);
        EXPECT_EQ(Rows("TempProt")[0].substr(0, 9), "10 P7/100");
        EXPECT_TRUE(Rows("TempProt_Del").empty());
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The line names the path as the balances write it, and its cost is that path's; a path with no
// quantity left costs nothing. The consignee analytic follows the length setting.
TEST_P(ConsignedGoodsInvoicing, LineKeepsThePathsOwnPriceText) {
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, An4, An5, DtM1) VALUES "
         "(2012, '304', '15', '200', 'P9', '2', '1.50', 4), "
         "(2012, '304', '15', '100', 'P9', '2', '3', 2);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, An4, An5, DtM1, KtM2) VALUES "
         "(2012, '304', '15', '200', 'P9', '2', '1.50', 10, 0), "
         "(2012, '304', '15', '100', 'P9', '2', '3', 0, 0);"
         "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (1, 971, 9723, "
         "100, '1')");
    FillConsigneeGoodsBalances(2012, 3, "15", "", "", false);
    ASSERT_EQ(Rows("TempProt"), (std::vector<std::string>{"2 P9/100", "4 P9/200"}));
    Pick("P9", "1", [](sales::TFmProtokoliVal& f) { f.btnAllClick(); });
    EXPECT_TRUE(Choose());
    ASSERT_EQ(lines_->RecordCount(), 2);
    EXPECT_EQ(LineAt(1), "25 15 2 3.00 6.00 1.20 7.20 0.00 304/15/100/P9/2/3 P9 Стока 100 бр/брой "
                         "702");
    EXPECT_EQ(LineAt(2), "25 15 4 1.50 6.00 0.54 6.54 10.00 304/15/200/P9/2/1.50 P9 Стока 200 "
                         "бр/брой 702");
    EXPECT_TRUE(Rows("TempProt").empty());
}

PELVA_BOTH_MODES(ConsignedGoodsInvoicing);

} // namespace consigned_goods_invoicing_test
} // namespace trade
