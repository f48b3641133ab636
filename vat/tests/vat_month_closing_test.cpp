// The VAT month closing on both roads: the month order checked by the workstation and again by the
// server in the save, the settlement postings of the balances, the offset against the refund
// balance, the closed month recorded, and the list of closed months.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/TFormNomFakt.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TPreview_form.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"
#include "vat/CloseVatMonth.h"
#include "vat/TPrnDDSSpr_Frm.h"
#include "vat/posting/VatMonthClosing.h"

namespace vat {
namespace vat_month_closing_test {

using testkit::PostingSide;

const std::vector<std::string> kNoCodes = {"0", "0", "0", "0", "0"};

class VatMonthClosing : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "0.00";
        s.AmountDecimals = 2;
        s.WorkYear = 2013;
        s.WorkMonth = 5;
        s.Nastr_4_802_700_3 = true;
        Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532'), (3, '4531'),"
             " (1000, '4539'), (2000, '4538')");
    }
    void Post(const std::string& dt, const std::string& kt, const std::string& amount,
              const std::string& date) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), ledger::kManualPostingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument(
                {{PostingSide{dt, amount, kNoCodes}, PostingSide{kt, amount, kNoCodes}}}, date)),
            sar1, sar2, &why))
            << why;
    }
    void Closed(int year, int month, const std::string& date) {
        Exec("INSERT INTO DBSys.DDSFINISH (God, Mes, Data) VALUES (" + std::to_string(year) + ", " +
             std::to_string(month) + ", '" + date + "')");
    }
    std::string Finished(int year, int month) {
        auto firm = Server().OpenFirm();
        auto q = firm->Db().Prepare("SELECT Data, NDoc, Pokupki, Prodajbi, PrSum, OSTSUM, SL4538, "
                                    "Sar1 FROM DBSys.DDSFINISH WHERE God = ? AND Mes = ?");
        q.Bind({year, month});
        if (!q.Step())
            return "-";
        std::string out = q.ColumnText(0) + " " + q.ColumnText(1);
        for (int i = 2; i <= 6; ++i)
            out += " " + core::FormatFloat("0.00", q.ColumnDouble(i));
        return out + (q.ColumnInt(7) > 0 ? " stored" : " none");
    }
    std::vector<std::string> Postings999() {
        auto firm = Server().OpenFirm();
        return testkit::PostingLines(testkit::LastStoredPostings(*firm, kVatClosingNed));
    }
    int Count999() {
        return static_cast<int>(Number("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 999"));
    }
    // Sales VAT -1200.00 and purchases VAT 800.00 in May 2013, April closed.
    void May2013() {
        Post("411", "4532", "1200", "10.05.2013");
        Post("4531", "401", "800", "12.05.2013");
        Closed(2013, 4, "2013-04-30");
    }
};

TEST_P(VatMonthClosing, SettlesTheBalancesAndClosesTheMonthOnce) {
    May2013();
    // The firm keeps the first quarter of 2014 as one period.
    Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES (2014, 1, "
         "'2014-01-01', '2014-03-31')");
    testkit::AnswerAfterSave(driver_);
    CloseVatMonth(core::EncodeDate(2013, 5, 31));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Postings999(),
              (std::vector<std::string>{"Dt 4532/0/0/0/0/0 Kt 4531/0/0/0/0/0 800.00",
                                        "Dt 4532/0/0/0/0/0 Kt 4539/0/0/0/0/0 400.00"}));
    EXPECT_EQ(Value("SELECT Text FROM DbSysD.SYS_VS_D WHERE NED = 999 LIMIT 1").AsString(),
              "Приключване на ДДС");
    EXPECT_EQ(Finished(2013, 5), "2013-05-31 052013 800.00 1200.00 0.00 0.00 0.00 stored");
    // The months after it have their VAT periods through the coming year, around the firm's own.
    EXPECT_EQ(Value("SELECT PStart || '/' || PFinish FROM DBSys.DDS_Period WHERE PYear = 2013 "
                    "AND PID = 6")
                  .AsString(),
              "2013-06-01/2013-06-30");
    EXPECT_EQ(Number("SELECT count(*) FROM DBSys.DDS_Period WHERE PYear = 2013"), 12);
    EXPECT_EQ(Number("SELECT count(*) FROM DBSys.DDS_Period WHERE PYear = 2014"), 10);
    EXPECT_EQ(
        Value("SELECT PFinish FROM DBSys.DDS_Period WHERE PYear = 2014 AND PID = 1").AsString(),
        "2014-03-31");
    EXPECT_EQ(
        Value("SELECT PStart FROM DBSys.DDS_Period WHERE PYear = 2014 AND PID = 4").AsString(),
        "2014-04-01");

    CloseVatMonth(core::EncodeDate(2013, 5, 31));
    EXPECT_EQ(driver_.LastMessage(), "Месец 5 2013г. Вече е приключен!");
    EXPECT_EQ(Count999(), 1);
}

TEST_P(VatMonthClosing, RefusesAMonthOutOfOrder) {
    May2013();
    CloseVatMonth(core::EncodeDate(2013, 6, 30));
    EXPECT_EQ(driver_.LastMessage(), "Предходният месец 5 2013г. не е приключен!!!");
    Closed(2013, 7, "2013-07-31");
    Closed(2013, 5, "2013-05-31");
    CloseVatMonth(core::EncodeDate(2013, 6, 30));
    EXPECT_EQ(driver_.LastMessage(), "Следващият месец 7 2013г. е приключен!!!");
    Exec("DELETE FROM DBSys.ParamAcc WHERE No = 1000");
    Exec("DELETE FROM DBSys.DDSFINISH WHERE Mes = 7");
    CloseVatMonth(core::EncodeDate(2013, 6, 30));
    EXPECT_EQ(driver_.LastMessage(),
              "Липсва (или не пълна) настроика на модула!!! (Настройки: 4/802/881 Настройка на "
              "системата, страница \"За ДДС и акцизи\")");
    EXPECT_EQ(Count999(), 0);
}

// Two workstations that both passed their checks: the server stores the first closing only.
TEST_P(VatMonthClosing, TheServerRefusesASecondClosingOfTheMonth) {
    May2013();
    namespace vc = vat_closing_rows;
    vc::HeadWriter head;
    head.SetDataSch("31.05.2013").SetKStopOp("999").SetStopOp("Приключване на ДДС ");
    head.SetKWidDoc("999").SetNDoc("052013").SetDataDoc("31.05.2013").SetMes(5).SetGod(2013);
    head.SetPokupki(800).SetProdajbi(1200).SetPrSum(0).SetOstSum(0).SetSL4538(0);
    vc::PostingWriter line;
    line.SetDtKSm("4532").SetDtKol(0).SetDtSum(800).SetKtKSm("4531").SetKtKol(0).SetKtSum(800);
    for (auto* a : {&line})
        a->SetDtAN1("0").SetKtAN1("0").SetText("Приключване на ДДС");
    const auto stream =
        testkit::DocumentStream({{1, head.TipRec(), head.Sud()}, {2, line.TipRec(), line.Sud()}});
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), kVatClosingNed, stream, sar1, sar2, &why))
        << why;
    std::int64_t again1 = 0, again2 = 0;
    EXPECT_FALSE(
        testkit::SaveThroughSobra(Ws().Proxy(), kVatClosingNed, stream, again1, again2, &why));
    EXPECT_NE(why.find("Месец 5 2013г. Вече е приключен!"), std::string::npos) << why;
    EXPECT_EQ(Count999(), 1);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DbSysD.SYS_VS_D WHERE NED = 999"), 1);
    // The closing itself lies in a closed month and cannot be reversed.
    EXPECT_EQ(Finished(2013, 5).substr(0, 17), "2013-05-31 052013");
}

// A firm that never closed a month closes its first one; a month without balances is closed
// by a document without postings.
TEST_P(VatMonthClosing, TheFirstMonthAndAMonthWithoutBalances) {
    testkit::AnswerAfterSave(driver_);
    CloseVatMonth(core::EncodeDate(2013, 3, 31));
    testkit::AnswerAfterSave(driver_);
    CloseVatMonth(core::EncodeDate(2013, 4, 30));
    int warned = 0;
    for (const auto& m : driver_.Messages())
        warned += m.Text == "Няма салада за приключване!!!";
    EXPECT_EQ(warned, 2);
    EXPECT_EQ(Finished(2013, 3), "2013-03-31 032013 0.00 0.00 0.00 0.00 0.00 stored");
    EXPECT_EQ(Finished(2013, 4), "2013-04-30 042013 0.00 0.00 0.00 0.00 0.00 stored");
    EXPECT_EQ(Count999(), 2);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DbSysD.SYS_VS_D WHERE NED = 999"), 0);

    // The list of the closed months of a period.
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TFormPeriodi&>(f);
        driver_.SetText(p.Start, "01.01.2013");
        driver_.SetText(p.Fin, "30.06.2013");
        driver_.Click(p.BitBtn1);
    });
    reporting::InstallPreviewWindow();
    std::string caption;
    std::vector<std::string> period, numbers, headings;
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(f);
        caption = f.Caption();
        if (const auto pages = p.QR ? p.QR->Prepared() : nullptr)
            for (int i = 0; i < pages->PageCount(); ++i) {
                for (const char* name : {"QRL", "Title"})
                    for (const report::PageItem* it : pages->FindItems(i, name))
                        if (!it->Text.empty())
                            headings.push_back(it->Text);
                for (const report::PageItem* it : pages->FindItems(i, "Period"))
                    period.push_back(it->Text);
                for (const report::PageItem* it : pages->FindItems(i, "QNDoc"))
                    numbers.push_back(it->Text);
            }
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    ReportClosedVatPeriods("898. Приключени периоди по ДДС");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(caption, " Приключени периоди по ДДС");
    EXPECT_EQ(period, (std::vector<std::string>{"За периода 01.01.2013 - 30.06.2013"}));
    // Its own heading only: none of the base layout's.
    EXPECT_EQ(headings, (std::vector<std::string>{" Приключени периоди по ДДС"}));
    EXPECT_EQ(numbers, (std::vector<std::string>{"032013", "042013"}));

    // A period without closed months.
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TFormPeriodi&>(f);
        driver_.SetText(p.Start, "01.07.2013");
        driver_.SetText(p.Fin, "31.12.2013");
        driver_.Click(p.BitBtn1);
    });
    ReportClosedVatPeriods("898. Приключени периоди по ДДС");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// The offset of VAT to pay against the refund balance: preset to the balance, asked again while
// it is above it or no amount.
TEST_P(VatMonthClosing, OffsetsAgainstTheRefundBalance) {
    Post("411", "4532", "1000", "10.05.2013");
    Post("4531", "401", "600", "12.05.2013");
    Post("4538", "501", "300", "02.05.2013");
    Closed(2013, 4, "2013-04-30");
    std::vector<std::string> entries = {"350", "abc", "300"};
    std::string preset, label;
    for (const std::string& entry : entries)
        driver_.OnModal("TFormNomFakt", [&, entry](ui::Form& f) {
            auto& d = dynamic_cast<reporting::TFormNomFakt&>(f);
            if (preset.empty()) {
                preset = d.NomT.Text();
                label = d.Label11.Caption();
            }
            driver_.SetText(d.NomT, entry);
            driver_.Click(d.BitBtn1);
        });
    testkit::AnswerAfterSave(driver_);
    CloseVatMonth(core::EncodeDate(2013, 5, 31));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(preset, "300");
    EXPECT_EQ(label, "Прихващане \r\r\nСалдо по 4538 = 300.00\r\nДДС на покупките:   600.00\r\n"
                     "ДДС на продажби:   1000.00\r\nСума за внасяне:     400.00");
    EXPECT_EQ(Postings999(),
              (std::vector<std::string>{"Dt 4532/0/0/0/0/0 Kt 4531/0/0/0/0/0 600.00",
                                        "Dt 4532/0/0/0/0/0 Kt 4539/0/0/0/0/0 400.00",
                                        "Dt 4539/0/0/0/0/0 Kt 4538/0/0/0/0/0 300.00"}));
    EXPECT_EQ(Finished(2013, 5), "2013-05-31 052013 600.00 1000.00 300.00 0.00 300.00 stored");
}

PELVA_BOTH_MODES(VatMonthClosing);

TEST(VatMonthClosingPlan, PostingsOfTheBalances) {
    VatClosingSide s, p, pay, refund;
    s.Account = "4532";
    p.Account = "4531";
    pay.Account = "4539";
    refund.Account = "4538";
    const VatClosingAccounts a{s, p, pay, refund};
    struct Case {
        VatClosingBalances B;
        std::vector<std::string> Postings;
        double Remainder;
    };
    const Case cases[] = {
        {{-1200, 800, 0, 0}, {"4532>4531 800", "4532>4539 400"}, 0},
        {{-500, 900, 0, 0}, {"4532>4531 500", "4538>4531 400"}, 400},
        {{-1000, 600, 300, 300}, {"4532>4531 600", "4532>4539 400", "4539>4538 300"}, 0},
        {{-700, 700, 50, 0}, {"4532>4531 700", "4538>4531 0"}, 50},
        {{0, 0, 10, 0}, {}, 10},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const auto& x : VatClosingPostings(c.B, a, "0.00"))
            got.push_back(x.Dt.Account + ">" + x.Kt.Account + " " +
                          core::FormatFloat("0.##", x.Amount));
        EXPECT_EQ(got, c.Postings) << c.B.S << " " << c.B.P;
        EXPECT_DOUBLE_EQ(VatClosingRemainder(c.B, "0.00"), c.Remainder) << c.B.S << " " << c.B.P;
    }
}

TEST(VatMonthClosingPlan, MonthOrder) {
    struct Case {
        std::vector<std::pair<int, int>> Closed;
        int Year, Month;
        std::string Refusal;
    };
    const Case cases[] = {
        {{}, 2013, 3, ""},
        {{{2012, 12}}, 2013, 1, ""},
        {{{2012, 11}}, 2013, 1, "Предходният месец 12 2012г. не е приключен!!!"},
        {{{2013, 11}, {2014, 1}}, 2013, 12, "Следващият месец 1 2014г. е приключен!!!"},
        {{{2013, 4}}, 2013, 4, "Месец 4 2013г. Вече е приключен!"},
    };
    for (const Case& c : cases) {
        ClosedMonths m;
        m.IsClosed = [&c](int y, int mo) {
            for (const auto& [cy, cm] : c.Closed)
                if (cy == y && cm == mo)
                    return true;
            return false;
        };
        m.AnyClosed = [&c] { return !c.Closed.empty(); };
        EXPECT_EQ(VatClosingRefusal(m, c.Year, c.Month), c.Refusal) << c.Year << "/" << c.Month;
    }
}

} // namespace vat_month_closing_test
} // namespace vat
