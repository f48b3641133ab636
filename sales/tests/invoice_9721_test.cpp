// The invoice window of feature 9721 on both roads: its window from the feature table's row, the
// entry order, the fixed assets not offered, a goods line of the 9721 goods dialog saved with the
// parameter account of its kind and the client and the invoice number as levels, its correction
// keeping its kind, the postings of an advance and an ordinary invoice, a save without lines and
// the last document kind and direction kept on the workstation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/PostingContext.h"
#include "documents/DocumentServices.h"
#include "documents/TFmStoki_9721.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "sales/SalesFeatures.h"
#include "sales/TFmCust_FaktPlus.h"
#include "sales/posting/Invoice729And9721Posting.h"
#include "sales/posting/Invoice9721RowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"

namespace sales {
namespace invoice_9721_test {

namespace nr = invoice_9721_rows;

using TMainWindow = testkit::RecordingMainWindow;

// The window with the workstation's last choices kept, as the base flags allow.
class KeepingWindow : public TFmCust_FaktPlus {
public:
    explicit KeepingWindow(ui::Component* owner) : TFmCust_FaktPlus(owner) {
        SetKeepChoices(true, false);
    }
};

class Invoice9721 : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = salestest::InvoiceSession("975");
        salestest::SetWorkYear(s, 2012);
        s.FirmData = {{"f_banka", "Банка ДСК"}, {"f_text", "Пелва ООД"}};
        RegisterSalesFeatures();
        Exec("INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (975, 'Лев');");
        Exec(salestest::kInvoiceDeal1);
        Exec(salestest::kCustomer15);
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka304,"
             " Smetka304_pr) VALUES ('100', 'Болт', 'бр', 20, '304', '702');"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Дребно',"
             " '975');"
             "INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('100', '1', 50);"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532'), (30, '302'),"
             " (33, '304'), (35, '303'), (40, '412');"
             // No correction account: the invoice leaves no quantities to issue.
             "DELETE FROM DBSys.ParamAcc WHERE No = 39;"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 3, '2012-03-01', '2012-03-31');"
             "DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 972 AND Nomer = 1;"
             "DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 AND"
             " VidNastr = 5;"
             "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
             " (4, 802, 700, 5, '975');"
             "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
             " (4, 972, 1, 1, 'True');");
        // The goods dialog's sales path: the article on level 1.
        documents::Services().AskPostingMethod = [](bool, std::string& res) {
            common::CurrentPostingContext().An1 = "100";
            res = "path";
        };
        OpenMainWindow();
    }
    template <class Window = TFmCust_FaktPlus> ui::Owned<Window> Open() {
        auto f = ui::MakeForm<Window>();
        f->SetTag(9721);
        f->Show();
        return f;
    }
    static void FillCustomer(TFmCust_FaktPlus& f) { salestest::FillCustomer15(f); }
    static void Fill(TFmCust_FaktPlus& f, const std::string& number) {
        FillCustomer(f);
        f.SchDate.SetText("15.03.2012");
        f.Sdel.SetText("1");
        f.WidDoc.SetText("1");
        f.ENDoc.SetText(number);
        f.MaskEditd.SetText("15.03.2012");
        f.SrokPL.SetText("25.03.2012");
        f.edValuta.SetText("975");
        f.LVal.SetText("1");
        f.NachPl.SetText("2");
        f.edprice.SetText("1");
        f.Napr.SetText("S");
        f.NaprExit();
        f.Fl_DDS = true;
        f.Period = 3;
    }
    void Menu(const char* button) {
        driver_.OnModal("FmMenuForFakt", [this, button](ui::Form& form) {
            driver_.Click(*form.FindControl(button));
        });
    }
    // One goods line of the article at the quantity, then the dialog left.
    void GoodsLine(const char* quantity) {
        driver_.OnModal("FmStoki_9721", [this, quantity](ui::Form& form) {
            auto& d = dynamic_cast<documents::TFmStoki_9721&>(form);
            driver_.SetText(d.edMat, "100");
            driver_.Focus(d.edKol);
            driver_.SetText(d.edKol, quantity);
            driver_.Focus(d.Pricecalc);
            driver_.Focus(d.OkBtn);
            driver_.Click(d.OkBtn);
        });
    }
    std::vector<ledger::DocumentRow> Stored(const std::string& number) {
        auto firm = Server().OpenFirm();
        auto st = firm->Db().Prepare(
            "SELECT r.SARN, r.BelR, r.SUD FROM DbSysD.SYS_VR_D r JOIN DbSysD.SYS_VD_D d ON"
            " d.SAR1 = r.SAR1 AND d.NED = r.NED WHERE r.NED = 9721 AND d.NDoc = ? ORDER BY"
            " r.SARN");
        st.Bind({number});
        std::vector<ledger::DocumentRow> rows;
        while (st.Step())
            rows.push_back(
                {st.ColumnInt(0), st.ColumnInt(1), ledger::SplitStoredValues(st.ColumnText(2))});
        return rows;
    }
    std::vector<std::string> Postings(const std::string& number) {
        auto firm = Server().OpenFirm();
        auto st = firm->Db().Prepare(
            "SELECT s.DtSm, s.KtSm, s.KtAn1, s.KtAn2, s.SumKt FROM DbSysD.SYS_VS_D s JOIN"
            " DbSysD.SYS_VD_D d ON d.SAR1 = s.SAR1 WHERE d.NED = 9721 AND d.NDoc = ? ORDER BY"
            " s.NStat");
        st.Bind({number});
        std::vector<std::string> out;
        while (st.Step()) {
            std::string kt = st.ColumnText(1);
            for (int i = 2; i <= 3; ++i)
                if (!st.ColumnText(i).empty())
                    kt += "/" + st.ColumnText(i);
            out.push_back("Dt " + st.ColumnText(0) + " Kt " + kt + " " +
                          core::FormatFloat("0.00", st.ColumnDouble(4)));
        }
        return out;
    }
};

TEST_P(Invoice9721, OpensFromItsRow) {
    auto window = salestest::WindowOfRow(1, 972, 9721);
    auto* f = dynamic_cast<TFmCust_FaktPlus*>(window.get());
    ASSERT_NE(f, nullptr);
    f->SetTag(9721);
    f->Show();
    EXPECT_EQ(f->NEkrDoc, 9721);
    EXPECT_EQ(f->Dost_bank, "Банка ДСК");
    EXPECT_EQ(f->TopLabel.Caption(), "Пелва ООД");
    EXPECT_TRUE(f->AvansCh.Visible()); // setting 4/972/1/1
}

TEST_P(Invoice9721, EntryOrderByTag) {
    auto f = Open();
    Fill(*f, "");
    driver_.Focus(f->edNm);
    const struct {
        const char* Cleared;
        ui::Control* Entered;
        ui::Control* Field;
        const char* Message;
    } cases[] = {
        {"edAddr", &f->edAddr, &f->edAddr, "Липсва адрес на клиента!"},
        {"NachPl", &f->Napr, &f->NachPl, "Липсва начин на плащане!"},
        {"Napr", &f->btnnew, &f->Napr, "Липсва  счетоводно направление!"},
        {"MaskEditd", &f->ENDoc, nullptr, nullptr}, // 109 does not ask for the date
        {"NachPl", &f->NachPl, nullptr, nullptr},   // no Tag: no check
    };
    for (const auto& c : cases) {
        Fill(*f, "");
        f->FindControl(c.Cleared)->SetText("");
        const auto shown = driver_.Messages().size();
        f->globalenter(c.Entered);
        if (!c.Message) {
            EXPECT_EQ(driver_.Messages().size(), shown) << c.Cleared;
            EXPECT_FALSE(f->StopFL) << c.Cleared;
            continue;
        }
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Cleared;
        EXPECT_TRUE(c.Field->Focused()) << c.Cleared;
    }
}

TEST_P(Invoice9721, FixedAssetsAreNotOfferedAndNoLinesSaveNothing) {
    auto f = Open();
    Fill(*f, "0000000972");
    Menu("btnDMA");
    Menu("btnExit");
    f->btnnewClick();
    EXPECT_EQ(driver_.LastMessage(), "Разработва се!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->LineCount(), 0);
    f->OkBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Липсват въведени редове!");
    EXPECT_TRUE(Stored("0000000972").empty());
}

TEST_P(Invoice9721, GoodsLineCarriesItsParameterAccountAndKeepsItsKind) {
    auto f = Open();
    Fill(*f, "0000000972");
    Menu("btnStok");
    GoodsLine("3");
    driver_.OnModal("FmStoki_9721", driver_.PressKey(ui::VK_ESCAPE));
    Menu("btnExit");
    f->btnnewClick();
    ASSERT_EQ(f->LineCount(), 1);
    EXPECT_EQ(f->TempCDS->FieldByName("Sign").AsInteger(), nr::kSignGoods);

    // The quantity corrected: the line keeps its kind.
    driver_.OnModal("FmStoki_9721", [this](ui::Form& form) {
        auto& d = dynamic_cast<documents::TFmStoki_9721&>(form);
        driver_.SetText(d.edKol, "2");
        driver_.Focus(d.Pricecalc);
        driver_.Focus(d.OkBtn);
        driver_.Click(d.OkBtn);
    });
    f->EdBtnClick();
    EXPECT_EQ(f->TempCDS->FieldByName("Sign").AsInteger(), nr::kSignGoods);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Suma").AsFloat(), 100);
    EXPECT_EQ(f->Sum.ToDouble(), 100);

    AfterSave();
    f->OkBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    const auto rows = Stored("0000000972");
    ASSERT_EQ(rows.size(), 3u);
    const nr::HeaderRow h(rows[0]);
    EXPECT_EQ(h.Values().size(), nr::HeaderRow::kSize);
    EXPECT_EQ(h.Advance(), "_");
    EXPECT_EQ(h.IbanFormat(), "0");
    EXPECT_EQ(rows[1].TipRec, nr::kGoods);
    const nr::GoodsRow g(rows[1]);
    EXPECT_EQ(g.Values().size(), nr::GoodsRow::kSize);
    EXPECT_EQ(g.Smetka(), "304"); // parameter 33
    EXPECT_EQ(g.CustId(), "15");
    EXPECT_EQ(g.ENDoc(), "0000000972");
    EXPECT_EQ(g.Zero15(), "0");
    EXPECT_EQ(g.Zero16(), "0");
    EXPECT_EQ(g.Smetka_Pr(), "702");
    EXPECT_EQ(g.Kol1Text(), "2");
    EXPECT_EQ(g.Ordinal(), "1");
    EXPECT_EQ(g.Advance(), "_");
    EXPECT_EQ(rows[2].TipRec, nr::kVatLedger);
    EXPECT_EQ(Postings("0000000972"),
              (std::vector<std::string>{"Dt 411 Kt 702/100 100.00", "Dt 411 Kt 4532 20.00"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = '0000000972'").AsLargeInt(), 1);
    ui::App().ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 972, 9721}}));
}

// The protocol of issue by invoice finds what is left to issue by client, invoice and article:
// the goods row names the article on the third level.
TEST_P(Invoice9721, TheGoodsRowLeavesItsArticleToIssue) {
    auto f = Open();
    Fill(*f, "0000000974");
    Menu("btnStok");
    GoodsLine("2");
    driver_.OnModal("FmStoki_9721", driver_.PressKey(ui::VK_ESCAPE));
    Menu("btnExit");
    f->btnnewClick();
    AfterSave();
    f->OkBtnClick();
    const auto rows = Stored("0000000974");
    ASSERT_EQ(rows.size(), 3u);
    const nr::GoodsRow g(rows[1]);
    EXPECT_EQ(g.Smetka() + "/" + g.CustId() + "/" + g.ENDoc() + "/" + g.An3(),
              "304/15/0000000974/100");
}

TEST_P(Invoice9721, AdvanceInvoiceCreditsTheAdvanceAccount) {
    auto f = Open();
    Fill(*f, "0000000973");
    Menu("btnStok");
    GoodsLine("2");
    driver_.OnModal("FmStoki_9721", driver_.PressKey(ui::VK_ESCAPE));
    Menu("btnExit");
    f->btnnewClick();
    f->AvansCh.SetChecked(true);
    AfterSave();
    f->OkBtnClick();
    const auto rows = Stored("0000000973");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(nr::HeaderRow(rows[0]).Advance(), "412");
    EXPECT_EQ(nr::GoodsRow(rows[1]).Advance(), "412");
    EXPECT_EQ(Postings("0000000973"), (std::vector<std::string>{
                                          "Dt 411 Kt 412/15/0000000973 100.00",
                                          "Dt 411 Kt 4532 20.00",
                                      }));
}

TEST_P(Invoice9721, LastKindAndDirectionKeptOnTheWorkstation) {
    {
        auto f = Open<KeepingWindow>();
        Fill(*f, "");
        f->Close();
    }
    auto g = Open<KeepingWindow>();
    EXPECT_EQ(g->WidDoc.Text(), "1");
    EXPECT_EQ(g->Napr.Text(), "S");
    // Without the base flag nothing is read.
    auto h = Open();
    EXPECT_EQ(h->WidDoc.Text(), "");
}

PELVA_BOTH_MODES(Invoice9721);

} // namespace invoice_9721_test
} // namespace sales
