// The protocol under art. 90(2) on both roads: the margin-taxed sales rows of a period with the
// VAT in the margin, the posting of that VAT from the revenue account on the user's Yes, the
// month locked against a second posting, and the posting's refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/posting/Article90Protocol.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/SavedDocuments.h"
#include "vat/Article90ProtocolReport.h"

namespace vat {
namespace article90_protocol_test {

using Texts = std::vector<std::string>;

TEST(MarginVat, RateOfTheSettingAndVatInTheMargin) {
    const std::pair<const char*, int> rates[] = {{"20", 20}, {"9", 9},    {" 7 ", 7}, {"20.5", 20},
                                                 {"", 20},   {"abc", 20}, {"-5", 20}};
    for (const auto& [text, rate] : rates)
        EXPECT_EQ(MarginVatRate(text), rate) << text;
    EXPECT_DOUBLE_EQ(MarginVat(120, 20), 20.00);
    EXPECT_DOUBLE_EQ(MarginVat(100, 9), 8.26);
    EXPECT_DOUBLE_EQ(MarginVat(0, 20), 0);
}

class Article90Protocol : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "0.00";
        s.AmountDecimals = 2;
        s.WorkYear = 2012;
        Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (9000, '4532');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Употребяван"
             " автомобил');");
        // One margin sale of 360.00 bought for 240.00; a sale taxed as usual and a row of
        // another kind are not in the protocol.
        Document(50, "2012-03-15",
                 {Goods("M1", 300, 60, 240, "14"),
                  Goods("M1", 500, 100, 100, ""),
                  {23, Goods("M1", 1, 1, 1, "14").second}});
    }
    std::pair<std::int64_t, std::string> Goods(const char* mat, double base, double vat,
                                               double bought, const char* basis) {
        sales::invoice_rows::GoodsWriter w;
        w.SetMat_Usl(mat).SetKol1(1).SetSuma(base).SetDDS(vat).SetCenaSch(bought);
        w.SetSmetka_PrPath({"702", {"0", "0", "0", "0", "0"}}).SetDDSOsnovanie(basis);
        return {22, core::StringReplace(w.Sud(), "\r\n", "@@", true)};
    }
    void Document(int sar, const std::string& date,
                  const std::vector<std::pair<std::int64_t, std::string>>& rows) {
        const std::string s = std::to_string(sar);
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES"
             " (2012, 3, 789, " +
             s + ", " + s + ", '" + s + "', '" + date + "')");
        int n = 0;
        for (const auto& [kind, sud] : rows)
            Server().OpenFirm()->Db().Execute(
                "INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD)"
                " VALUES (2012, 3, 789, ?, ?, ?, ?, ?)",
                {sar, sar, ++n, kind, sud});
    }
    void CatchPreview() {
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }
    int Count998() {
        return static_cast<int>(Number("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 998"));
    }
    // The protocol of March: previewed, the posting question answered, then what the posting
    // asks (the account dialog and the after-save answers when it gets that far).
    void March(bool post, bool asksAccount, bool warns = false) {
        CatchPreview();
        driver_.OnModal("MessageForm", driver_.PressButton(post ? "Yes" : "No"));
        if (asksAccount) {
            driver_.OnModal("TFormAccount", [this](ui::Form& f) {
                account_ = f.FindControl("SmetkaL")->Caption();
                driver_.PressButton("BitBtn1")(f);
            });
            testkit::AnswerAfterSave(driver_);
        }
        if (warns)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        BuildVatArticle90Protocol(3, core::EncodeDate(2012, 3, 1), core::EncodeDate(2012, 3, 31));
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    }
    std::vector<std::string> Postings998() {
        auto firm = Server().OpenFirm();
        return testkit::PostingLines(testkit::LastStoredPostings(*firm, trade::kArticle90Ned));
    }

    std::string account_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(Article90Protocol, PostsTheVatInTheMarginOnceAMonth) {
    March(true, true);
    EXPECT_EQ(Printed("QID_Mat"), (Texts{"M1"}));
    EXPECT_EQ(Printed("QMat"), (Texts{"Употребяван автомобил"}));
    EXPECT_EQ(Printed("QProd"), (Texts{"360.00"}));
    EXPECT_EQ(Printed("QDost"), (Texts{"240.00"}));
    EXPECT_EQ(Printed("QPech"), (Texts{"120.00"}));
    EXPECT_EQ(Printed("QDDS"), (Texts{"20.00"}));
    EXPECT_EQ(Printed("MesL"), (Texts{"За период 01.03.2012 до 31.03.2012"}));
    EXPECT_EQ(Printed("NomL"), (Texts{"No: 3 От дата: 31.03.2012"}));
    EXPECT_EQ(account_, "ДДС сметка по протокол по чл.90 ал.2");
    // The VAT account gets 20.00; the revenue keeps 100.00 of the margin.
    EXPECT_EQ(Postings998(), (Texts{"Dt 702/0/0/0/0/0 Kt 4532/0/0/0/0/0 20.00"}));
    ASSERT_EQ(Count998(), 1);
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 998").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 998").AsLargeInt();
    EXPECT_EQ(Value("SELECT Sar1 || '-' || Sar2 FROM DBSys.ProtCh90_al2_Finish WHERE Godina ="
                    " 2012 AND Mesec = 3")
                  .AsString(),
              std::to_string(sar1) + "-" + std::to_string(sar2));

    March(true, false, true);
    EXPECT_EQ(driver_.LastMessage(), "Месец 3 2012г. Вече е приключен с архивен номер:" +
                                         std::to_string(sar1) + " - " + std::to_string(sar2));
    EXPECT_EQ(Count998(), 1);
}

// The server holds the lock itself: a second 998 of March sent straight to SOBRA is refused with
// the first one's numbers and stores nothing.
TEST_P(Article90Protocol, ServerRefusesASecondProtocolOfTheMonth) {
    namespace ar = trade::article90_rows;
    const auto document = [] {
        ar::HeadWriter head;
        head.SetDataSch("31.03.2012").SetKStopOp("998").SetStopOp("Протокол по чл.90 ");
        head.SetKWidDoc("998").SetNDoc("032012").SetDataDoc("31.03.2012");
        head.SetMes(3).SetGod(2012).SetTotalMargin(120);
        ar::PostingWriter line;
        line.SetDtKSm("702").SetDtKol(0).SetDtSum(20).SetDtAN1("0").SetDtAN2("0").SetDtAN3("0");
        line.SetDtAN4("0").SetDtAN5("0").SetKtKSm("4532").SetKtKol(0).SetKtSum(20);
        line.SetKtAN1("0").SetKtAN2("0").SetKtAN3("0").SetKtAN4("0").SetKtAN5("0");
        line.SetText("Протокол по чл.90");
        return testkit::DocumentStream(std::vector<testkit::ScreenRow>{
            {1, head.TipRec(), head.Sud()}, {2, line.TipRec(), line.Sud()}});
    };
    std::int64_t sar1 = 0, sar2 = 0, again1 = 0, again2 = 0;
    std::string why;
    ASSERT_TRUE(
        testkit::SaveThroughSobra(Ws().Proxy(), trade::kArticle90Ned, document(), sar1, sar2, &why))
        << why;
    EXPECT_FALSE(testkit::SaveThroughSobra(Ws().Proxy(), trade::kArticle90Ned, document(), again1,
                                           again2, &why));
    EXPECT_NE(why.find(trade::Article90PostedText(3, 2012, sar1, sar2)), std::string::npos) << why;
    EXPECT_EQ(Count998(), 1);
}

TEST_P(Article90Protocol, NoMeansNothingWritten) {
    March(false, false);
    EXPECT_EQ(Printed("QPech"), (Texts{"120.00"}));
    EXPECT_EQ(Count998(), 0);
    EXPECT_TRUE(Value("SELECT 1 FROM DBSys.ProtCh90_al2_Finish").IsNull());
}

TEST_P(Article90Protocol, RefusalsOfThePosting) {
    Exec("DELETE FROM DBSys.ParamAcc WHERE No = 9000");
    March(true, false, true);
    EXPECT_EQ(driver_.LastMessage(),
              "Липсва (или не пълна) настроика на модула!!! (Настройки: 4/802/881 Настройка на "
              "системата, страница \"Протокол по чл.90 ал.2\")");
    Exec("INSERT INTO DBSys.ParamAcc (No, Sm) VALUES (9000, '4532')");
    CatchPreview();
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    BuildVatArticle90Protocol(4, core::EncodeDate(2012, 4, 1), core::EncodeDate(2012, 4, 30));
    EXPECT_EQ(driver_.LastMessage(), "Няма салада за приключване!!!");
    EXPECT_EQ(Printed("QPech"), Texts{});
    // Cancel on the account dialog ends the posting.
    CatchPreview();
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("TFormAccount", driver_.PressButton("BitBtn2"));
    BuildVatArticle90Protocol(3, core::EncodeDate(2012, 3, 1), core::EncodeDate(2012, 3, 31));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Count998(), 0);
}

// Document types of the setting, bound: a list without the sale's type leaves it out.
TEST_P(Article90Protocol, DocumentTypesOfTheSetting) {
    common::SetNastr(1, 313, 3139, 1, "725, x);DROP TABLE Mat;--");
    data::MemTable rows;
    const auto none =
        ReadArticle90Rows(core::EncodeDate(2012, 3, 1), core::EncodeDate(2012, 3, 31), rows);
    EXPECT_EQ(rows.RecordCount(), 0);
    EXPECT_EQ(none.Margin, 0);
    common::SetNastr(1, 313, 3139, 1, "725,789");
    data::MemTable rows2;
    const auto t =
        ReadArticle90Rows(core::EncodeDate(2012, 3, 1), core::EncodeDate(2012, 3, 31), rows2);
    EXPECT_EQ(rows2.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(t.Margin, 120);
    EXPECT_DOUBLE_EQ(t.Vat, 20);
}

// The steps: the year, Back from the period to the year, a period the firm does not keep asked
// again, then March; the summary rows as the protocol is built, and No posts nothing.
TEST_P(Article90Protocol, StepsOfYearAndPeriod) {
    Exec("INSERT OR IGNORE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
         " (2012, 3, '2012-03-01', '2012-03-31')");
    const auto rows = [] {
        Texts out;
        if (auto* w = reporting::ReportInfoWindow())
            for (int r = 0; r < w->InfoSG.RowCount(); ++r)
                out.push_back(w->InfoSG.Cells(0, r) + "=" + w->InfoSG.Cells(1, r));
        return out;
    };
    const auto year = [this](ui::Form& f) {
        EXPECT_FALSE(f.FindControl("BackBtn")->Enabled());
        driver_.SetText(*f.FindControl("GodCB"), "2012");
        driver_.Click(*f.FindControl("OkBtn"));
    };
    Texts afterBack, summary;
    driver_.OnModal("TFormGod", year);
    driver_.OnModal("TFormPerDDS",
                    [this](ui::Form& f) { driver_.Click(*f.FindControl("BackBtn")); });
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        afterBack = rows();
        year(f);
    });
    driver_.OnModal("TFormPerDDS", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("PeriodDDS"), "13");
        driver_.Click(*f.FindControl("BitBtn1"));
        driver_.SetText(*f.FindControl("PeriodDDS"), "3");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    CatchPreview();
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        summary = rows();
        driver_.PressButton("No")(f);
    });
    ReportVatArticle90Protocol("Протокол по чл.90 ал.2");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(afterBack, Texts{"="});
    EXPECT_EQ(summary,
              (Texts{"Година=2012", "N период=3", "  от дата=01.03.2012", "  до дата=31.03.2012"}));
    EXPECT_EQ(Printed("QPech"), (Texts{"120.00"}));
    EXPECT_EQ(Count998(), 0);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(Article90Protocol);

} // namespace article90_protocol_test
} // namespace vat
