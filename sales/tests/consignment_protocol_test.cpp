// The consignment-protocol windows on both roads: the rows 9716 and 9711 send and the postings
// they make, the protocol number's checks, the number drawn when the plain protocol's line menu
// closes, the save without lines, and the protocol filled from customer orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/LineKindMenu.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "sales/ProformaHooks.h"
#include "sales/ProtocolPull.h"
#include "sales/ProtocolSave.h"
#include "sales/SalesFeatures.h"
#include "sales/TFmCust_ProtVal.h"
#include "sales/TFmMenuForFakt.h"
#include "sales/TOtsProt.h"
#include "sales/TradeHooks.h"
#include "sales/posting/ProformaRowViews.h"
#include "sales/posting/ProtocolRowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "sales/tests/StockReceipts.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace consignment_protocol_test {

using salestest::Values;

namespace pr = protocol_rows;

using TMainWindow = salestest::ReopenRecordingWindow;

class ConsignmentProtocol : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        core::SetClock(&clock_); // 05.06.2019
        auto& s = testkit::MaskedSession();
        s.RateMask = "#,##0.00000";
        s.Nastr_4_802_700_5 = "1";
        s.Nastr_1_703_789_919 = false;
        s.WorkYear = 2019;
        s.WorkMonth = 6;
        s.WorkPeriodStart = core::EncodeDate(2019, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2019, 12, 31);
        RegisterSalesFeatures();
        SetTradeHooks({});
        Exec("DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False');"
             "INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES"
             " (1, 'Облагаема');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('2', 'По банка', '', 2);"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, PrDDS) VALUES"
             " ('100', 'Болт М8', 20), ('200', 'Шайба', 20);");
        Exec(salestest::kCustomer15);
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2019, 6, '2019-06-01', '2019-06-30');");
        OpenMainWindow();
    }
    void TearDown() override {
        SetTradeHooks({});
        core::SetClock(nullptr);
        MainWindowFirm::TearDown();
    }

    template <class Window> ui::Owned<Window> Open() {
        auto f = ui::MakeForm<Window>();
        f->Show();
        f->edID.SetText("15");
        return f;
    }
    // Customer 15 on 05.06.2019 with two goods lines (3 of article 100 at a book value of 6.00,
    // 1 of article 200 at 2.00) and a text line.
    template <class Window> ui::Owned<Window> Ready() {
        auto f = Open<Window>();
        f->edNm.SetText("Алфа ООД");
        f->edCity.SetText("София");
        f->edAddr.SetText("ул. Шипка 5");
        f->edDanN.SetText("BG123456789");
        f->edBULStat.SetText("123456789");
        f->edMOL.SetText("Иван");
        f->edpolu.SetText("Петър");
        f->edpoluPass.SetText("123");
        f->SchDate.SetText("05.06.2019");
        f->Sdel.SetText("1");
        f->MaskEditd.SetText("05.06.2019");
        f->SrokPL.SetText("15.06.2019");
        f->edValuta.SetText("1");
        f->LVal.SetText("1");
        f->NachPl.SetText("2");
        Goods(*f, "100", 3, 10, 6);
        Goods(*f, "200", 1, 4, 2);
        salestest::AppendLine(*f->TempCDS,
                              {{"Sign", pr::kText}, {"Wath", 400}, {"Text", "Предадено на склад"}});
        f->CalcSum(false);
        return f;
    }
    static void Goods(documents::TFmCust_M& f, const std::string& article, double qty, double price,
                      double book) {
        salestest::AppendGoodsLine(
            *f.TempCDS, pr::kGoods, 205, article, qty, price,
            {{"Text", "Стока " + article}, {"CenaSch", book}, {"OtsSumPrc", "0"}});
    }
    // The answers after a stored document: the archive number, no print.
    std::int64_t StoredCount() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D").AsLargeInt();
    }
    std::vector<ledger::DocumentRow> LastStored(int ned) {
        return testkit::LastStoredRows(*Server().OpenFirm(), ned);
    }
    // "Dt path Kt path amount xquantity" of the postings of the last document of the type.
    std::vector<std::string> Postings(int ned) {
        std::vector<std::string> out;
        for (const auto& p : testkit::LastStoredPostings(*Server().OpenFirm(), ned)) {
            EXPECT_EQ(p.KolDt, p.KolKt);
            out.push_back("Dt " + testkit::AccountPath(p.Debit, 2) + " Kt " +
                          testkit::AccountPath(p.Credit, 2) + " " +
                          core::FormatFloat("0.00", p.SumDt) + " x" +
                          core::FormatFloat("0.###", p.KolDt));
        }
        return out;
    }

    core::ManualClock clock_;
};

// ---- Rows and postings ---------------------------------------------------------------------

TEST_P(ConsignmentProtocol, ProtocolWithDiscountsSendsItsRowsAndPostsToTheConsignee) {
    auto f = Ready<TOtsProt>();
    AfterSave();
    ASSERT_TRUE(SaveProtocol(*f));
    const auto rows = LastStored(9716);
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::int64_t> kinds = {rows[0].TipRec, rows[1].TipRec, rows[2].TipRec,
                                             rows[3].TipRec};
    EXPECT_EQ(kinds, (std::vector<std::int64_t>{96, 97, 97, 24}));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].No, static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(rows[0].Values.size(), 27u);
    EXPECT_EQ(rows[1].Values.size(), 23u);
    const pr::HeaderRow h(rows[0]);
    // The number drawn from the protocols' counter.
    EXPECT_EQ(h.ENDoc(), "1");
    EXPECT_EQ(h.CustId(), "15");
    EXPECT_EQ(h.PoluPass(), "123");
    EXPECT_EQ(h.Description(), "Издаване на протокол - Предадено на склад");
    EXPECT_EQ(h.SumText(), "34");
    EXPECT_EQ(h.SumDDSText(), "40.8");
    EXPECT_EQ(h.Iban(), "0");
    const pr::GoodsRow g(rows[1]);
    EXPECT_EQ(g.Kol1Text(), "3");
    EXPECT_EQ(g.CenaSchText(), "6");
    EXPECT_EQ(g.Ordinal(), "1");
    EXPECT_EQ(g.OtsSumPrcText(), "0");
    const pr::TextRow t(rows[3]);
    EXPECT_EQ(t.Text(), "Предадено на склад");
    EXPECT_EQ(t.Ordinal(), "3");
    // No revenue, no VAT: the goods move to the customer's consignee analytic.
    EXPECT_EQ(Postings(9716), (std::vector<std::string>{"Dt 304/15-15/100 Kt 304/1/100 6.00 x3",
                                                        "Dt 304/15-15/200 Kt 304/1/200 2.00 x1"}));
    EXPECT_EQ(Value("SELECT NCust FROM DBSys.S_ProtVal WHERE NProt = '1'").AsString(), "15");
    EXPECT_FALSE(f->Visible());
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{971, 9716}}));
}

TEST_P(ConsignmentProtocol, PlainProtocolSendsShorterRowsWithTheNumberAsItStands) {
    auto f = Ready<TFmCust_ProtVal>();
    f->ENDoc.SetText("12/3");
    AfterSave();
    ASSERT_TRUE(SaveProtocol(*f));
    const auto rows = LastStored(9711);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].TipRec, 96);
    EXPECT_EQ(rows[0].Values.size(), 26u);
    EXPECT_EQ(rows[1].TipRec, 97);
    EXPECT_EQ(rows[1].Values.size(), 19u);
    EXPECT_EQ(rows[3].TipRec, 24);
    EXPECT_EQ(pr::PlainHeaderRow(rows[0]).ENDoc(), "12/3");
    EXPECT_EQ(Postings(9711).front(), "Dt 304/15-15/100 Kt 304/1/100 6.00 x3");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.S_ProtVal WHERE NProt = '12/3'").AsLargeInt(), 1);
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{971, 9711}}));
}

TEST_P(ConsignmentProtocol, SavingWithoutLinesMakesNoRecordSet) {
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain);
        ui::Owned<ProtocolWindow> f;
        if (plain)
            f = Open<TFmCust_ProtVal>();
        else
            f = Open<TOtsProt>();
        driver_.Click(f->OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Липсват данни за продадени стоки!");
        EXPECT_EQ(f->ENDoc.Text(), "") << "no number is drawn";
        EXPECT_TRUE(f->Visible());
    }
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(Value("SELECT NUMFakt FROM DBSys.Num_Prot").AsLargeInt(), 0);
}

TEST_P(ConsignmentProtocol, RefusedSendKeepsTheWindowAndItsLines) {
    auto f = Ready<TOtsProt>();
    f->TempCDS->First();
    f->TempCDS->Edit();
    f->TempCDS->FieldByName("Smetka").SetAsString("3999");
    f->TempCDS->Post();
    testkit::AnswerRefusal(driver_);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(SaveProtocol(*f));
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->LineCount(), 3);
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.S_ProtVal").AsLargeInt(), 0);
}

// ---- Numbers -------------------------------------------------------------------------------

TEST_P(ConsignmentProtocol, NumberChecksByWindow) {
    Exec("INSERT INTO DBSys.S_ProtVal (NProt, NCust) VALUES ('12', '15')");
    const std::string forbidden = "Невалиден тип на данните!\n\rЗабранени символи \"-\" и \"*\"";
    const struct {
        bool plain;
        const char* number;
        std::string message; // "" when the number stands
    } cases[] = {
        {false, "12/3", forbidden}, {false, "12.3", forbidden},
        {false, "1-2", forbidden},  {false, "12", "Съществуващ номер протокол!"},
        {false, "13", ""},          {true, "12/3", ""},
        {true, "12.3", ""},         {true, "12", "Съществуващ номер протокол!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plain ? "9711 " : "9716 ") + c.number);
        ui::Owned<ProtocolWindow> f;
        if (c.plain)
            f = Ready<TFmCust_ProtVal>();
        else
            f = Ready<TOtsProt>();
        const auto before = driver_.Messages().size();
        if (c.message == forbidden)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        f->ENDoc.SetText(c.number);
        f->ENDocExit();
        if (c.message.empty()) {
            EXPECT_EQ(driver_.Messages().size(), before);
            EXPECT_EQ(f->ENDoc.Text(), c.number);
        } else {
            EXPECT_EQ(driver_.LastMessage(), c.message);
            EXPECT_EQ(f->ENDoc.Text(), "");
            EXPECT_EQ(f->ActiveControl(), &f->ENDoc);
        }
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
}

// ---- Header and discounts ------------------------------------------------------------------

TEST_P(ConsignmentProtocol, EntryOrderChecksTheHeaderUpToTheControlsTag) {
    const struct {
        const char* what;
        void (*change)(TOtsProt&);
        ui::Control& (*enter)(TOtsProt&);
        const char* message; // "" for none
        ui::Control& (*focus)(TOtsProt&);
    } cases[] = {
        {"deal kind without the receiver's passport", [](TOtsProt& f) { f.edpoluPass.Clear(); },
         [](TOtsProt& f) -> ui::Control& { return f.Sdel; },
         "Липсват данни за паспорт на получател!",
         [](TOtsProt& f) -> ui::Control& { return f.edpoluPass; }},
        {"number without a deal kind", [](TOtsProt& f) { f.Sdel.Clear(); },
         [](TOtsProt& f) -> ui::Control& { return f.ENDoc; }, "Липсва вид сделка!",
         [](TOtsProt& f) -> ui::Control& { return f.Sdel; }},
        {"currency checks the payment way", [](TOtsProt& f) { f.NachPl.Clear(); },
         [](TOtsProt& f) -> ui::Control& { return f.edValuta; }, "Липсва начин на плащане!",
         [](TOtsProt& f) -> ui::Control& { return f.NachPl; }},
        {"currency does not check itself", [](TOtsProt& f) { f.edValuta.Clear(); },
         [](TOtsProt& f) -> ui::Control& { return f.edValuta; }, "",
         [](TOtsProt& f) -> ui::Control& { return f.edValuta; }},
        {"price list checks the currency", [](TOtsProt& f) { f.edValuta.Clear(); },
         [](TOtsProt& f) -> ui::Control& { return f.edprice; }, "Липсва вид валута!",
         [](TOtsProt& f) -> ui::Control& { return f.edValuta; }},
        {"line entry checks the due date", [](TOtsProt& f) { f.SrokPL.Clear(); },
         [](TOtsProt& f) -> ui::Control& { return f.btnnew; }, "Липсва срок за плащане!",
         [](TOtsProt& f) -> ui::Control& { return f.SrokPL; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Ready<TOtsProt>();
        c.change(*f);
        const auto before = driver_.Messages().size();
        ui::Control& target = c.enter(*f);
        target.SetFocus();
        if (*c.message == 0) {
            EXPECT_EQ(driver_.Messages().size(), before);
        } else {
            EXPECT_EQ(driver_.LastMessage(), c.message);
            EXPECT_EQ(f->ActiveControl(), &c.focus(*f));
        }
    }
}

TEST_P(ConsignmentProtocol, DiscountSchemeTellsTheGoodsDialog) {
    Exec("UPDATE DBKart.Klienty SET ProcentTo = 5 WHERE Id = '15';"
         "INSERT INTO DBKart.Klienty (Id, Text_Text, ProcentTo) VALUES ('16', 'Бета', 0);"
         "INSERT OR REPLACE INTO DBKart.GrpOtstupki (GRP, Text) VALUES (3, 'Гр. 3'), (5, 'Гр. 5')");
    auto f = Ready<TOtsProt>();
    const auto discount = [&f] {
        bool on = false, byGroups = false;
        double value = 0;
        f->GoodsLineDiscount(on, value, byGroups);
        return std::to_string(on) + " " + std::to_string(byGroups) + " " + core::FloatToStr(value);
    };
    driver_.Click(f->PoStoki);
    EXPECT_EQ(discount(), "1 1 -1E-11");
    driver_.Click(f->OtsZaDocument);
    EXPECT_EQ(discount(), "1 0 3");
    EXPECT_TRUE(f->NextB.Enabled());
    driver_.Click(f->NextB);
    driver_.Click(f->NextB);
    EXPECT_EQ(discount(), "1 0 5");
    EXPECT_EQ(f->GrpText.Text(), "Гр. 5");
    driver_.Click(f->PrevB);
    EXPECT_EQ(discount(), "1 0 3");
    driver_.Click(f->OtsPoPos);
    EXPECT_EQ(discount(), "1 0 0");
    EXPECT_FALSE(f->NextB.Enabled());
    driver_.Click(f->OtsPoKlient);
    EXPECT_EQ(discount(), "1 0 -5");
    EXPECT_EQ(f->KlOts.Text(), "5");
    f->KlOts.SetText("7,5");
    f->KlOtsExit();
    EXPECT_EQ(discount(), "1 0 -7.5");
    // A double click clears the scheme by customers and goods groups.
    driver_.Click(f->PoStoki);
    f->OtsPoKlientDblClick(f->PoStoki);
    EXPECT_FALSE(f->PoStoki.Checked());
    EXPECT_EQ(discount(), "0 0 0");

    // A customer without a percentage, then one unknown.
    f->edID.SetText("16");
    driver_.Click(f->OtsPoKlient);
    EXPECT_EQ(driver_.LastMessage(), "Не е зададена отстъпка за този клиент");
    f->OtsPoKlient.SetChecked(false);
    const auto before = driver_.Messages().size();
    {
        const documents::TFmCust_M::SilentScope silent(*f);
        driver_.Click(f->OtsPoKlient);
    }
    EXPECT_EQ(driver_.Messages().size(), before);
    f->OtsPoKlient.SetChecked(false);
    f->edID.SetText("99");
    driver_.Click(f->OtsPoKlient);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за този клиент!!!");
    EXPECT_FALSE(f->OtsPoKlient.Checked());
}

TEST_P(ConsignmentProtocol, PlainProtocolDrawsItsNumberWhenTheLineMenuCloses) {
    InstallLineKindMenu();
    Exec("UPDATE DBSys.Num_Prot SET NUMFakt = 6; INSERT INTO DBSys.S_ProtVal (NProt) VALUES ('7')");
    auto f = Open<TFmCust_ProtVal>();
    driver_.OnModal("FmMenuForFakt",
                    [this](ui::Form& menu) { driver_.Click(*menu.FindControl("btnExit")); });
    f->btnnewClick();
    EXPECT_EQ(f->ENDoc.Text(), "8") << "7 is taken";
    // A number typed before stays.
    auto g = Open<TFmCust_ProtVal>();
    g->ENDoc.SetText("55");
    driver_.OnModal("FmMenuForFakt",
                    [this](ui::Form& menu) { driver_.Click(*menu.FindControl("btnExit")); });
    g->btnnewClick();
    EXPECT_EQ(g->ENDoc.Text(), "55");
}

// ---- Line menu -----------------------------------------------------------------------------

TEST_P(ConsignmentProtocol, LineMenuOffersTheKindsOfEachWindow) {
    InstallLineKindMenu();
    common::CurrentSession().ConsiEntryFL = false;
    std::vector<std::string> offered;
    auto choose = [&](const char* button) {
        driver_.OnModal("FmMenuForFakt", [&, button](ui::Form& menu) {
            std::string shown;
            for (const char* b : {"btnMat", "btnStok", "btnGP", "btnDMA", "btnProt", "BtnConsi",
                                  "btnUsl", "btnFreetext"})
                if (ui::Control* c = menu.FindControl(b); c && c->Visible())
                    shown += std::string(shown.empty() ? "" : " ") + b;
            offered.push_back(shown);
            driver_.Click(*menu.FindControl(button));
        });
    };
    struct Build {
        std::string customer;
        int year, month;
        std::string level3, level4;
        bool flag;
    };
    std::vector<Build> builds;
    ProformaHooks hooks;
    hooks.FillConsignmentProtocolTable = [&](const std::string& customer, int year, int month,
                                             const std::string& level3, const std::string& level4,
                                             bool flag) {
        builds.push_back({customer, year, month, level3, level4, flag});
    };
    SetProformaHooks(hooks);
    bool consignmentEntry = false;
    int protocolDialogs = 0;
    auto closeProtocol = [&] {
        driver_.OnModal("FOtsStokiProto", [&](ui::Form& form) {
            ++protocolDialogs;
            consignmentEntry = common::CurrentSession().ConsiEntryFL;
            driver_.PressKey(form, ui::VK_ESCAPE);
        });
    };

    auto f = Ready<TOtsProt>();
    choose("BtnConsi");
    closeProtocol();
    choose("BtnConsi");
    closeProtocol();
    choose("btnExit");
    f->btnnewClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(offered.front(), "btnMat btnStok btnGP BtnConsi btnFreetext");
    // The balance table is built once, for the customer's protocols in the document's currency.
    ASSERT_EQ(builds.size(), 1u);
    EXPECT_EQ(builds[0].customer, "15");
    EXPECT_EQ(builds[0].year, 2019);
    EXPECT_EQ(builds[0].month, 6);
    EXPECT_EQ(builds[0].level3, "");
    EXPECT_EQ(builds[0].level4, "1");
    EXPECT_FALSE(builds[0].flag);
    EXPECT_TRUE(f->ProtocolTableBuilt());
    EXPECT_EQ(protocolDialogs, 2);
    EXPECT_TRUE(consignmentEntry) << "the protocol dialog runs with the consignment flag";
    EXPECT_FALSE(common::CurrentSession().ConsiEntryFL) << "and it is lowered again";

    offered.clear();
    auto g = Ready<TFmCust_ProtVal>();
    choose("btnExit");
    g->btnnewClick();
    EXPECT_EQ(offered, std::vector<std::string>{"btnMat btnStok btnGP btnFreetext"});
    SetProformaHooks({});
    common::SetLineKindMenuFactory({});
}

// ---- Orders --------------------------------------------------------------------------------

class ConsignmentProtocolOrders : public ConsignmentProtocol {
protected:
    // Stores order `number` of customer 15 with one goods line of article 100 at 3.00 and its
    // register row dated `date`.
    void StoreOrder(const std::string& number, double qty, const std::string& date,
                    const std::string& currency = "") {
        namespace rows = proforma_rows;
        ledger::SaveRequest r;
        r.Ned = 610;
        r.User = 1;
        r.DataSch = core::EncodeDate(2019, 5, 20);
        r.Rows.push_back(
            {1, rows::kHeader,
             Values(rows::HeaderRow::kSize, {{rows::HeaderRow::Field::SchDate.Pos, "20.05.2019"},
                                             {rows::HeaderRow::Field::Sdel.Pos, "1"},
                                             {rows::HeaderRow::Field::WidDoc.Pos, "1"},
                                             {rows::HeaderRow::Field::ENDoc.Pos, number},
                                             {rows::HeaderRow::Field::NachPl.Pos, "2"},
                                             {rows::HeaderRow::Field::Valuta.Pos, currency},
                                             {rows::HeaderRow::Field::CustId.Pos, "15"},
                                             {rows::HeaderRow::Field::Sum.Pos, "0"},
                                             {rows::HeaderRow::Field::DDS.Pos, "0"},
                                             {rows::HeaderRow::Field::SumDDS.Pos, "0"}})});
        r.Rows.push_back({2, rows::kGoods,
                          Values(rows::GoodsRow::kSize,
                                 {{rows::GoodsRow::Field::Skld.Pos, "1"},
                                  {rows::GoodsRow::Field::Mat_Usl.Pos, "100"},
                                  {rows::GoodsRow::Field::Kol1.Pos, core::FloatToStr(qty)},
                                  {rows::GoodsRow::Field::EdCena.Pos, "3"},
                                  {rows::GoodsRow::Field::Suma.Pos, core::FloatToStr(qty * 3)},
                                  {rows::GoodsRow::Field::DDS.Pos, "0"},
                                  {rows::GoodsRow::Field::Smetka.Pos, "304"},
                                  {rows::GoodsRow::Field::An1.Pos, "1"},
                                  {rows::GoodsRow::Field::An2.Pos, "100"},
                                  {rows::GoodsRow::Field::Wath.Pos, "205"}})});
        auto firm = Server().OpenFirm();
        ledger::DocumentStore(*firm).Save(r);
        Exec("UPDATE DBSys.F_Zaiavki SET Data = '" + date + "' WHERE NDoc = '" + number + "'");
    }
    // The lines as "Sign Kol1 Text".
    static std::vector<std::string> Lines(TOtsProt& f) {
        std::vector<std::string> out;
        data::DataSet& t = *f.TempCDS;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(std::to_string(t.FieldByName("Sign").AsInteger()) + " " +
                          core::FloatToStr(t.FieldByName("Kol1").AsFloat()) + " " +
                          t.FieldByName("Text").AsString());
        return out;
    }
    void Prompt(const std::string& number, const char* button) {
        driver_.OnModal("TFormNumber", [this, number, button](ui::Form& p) {
            driver_.SetText(*p.FindControl("NomT"), number);
            driver_.Click(*p.FindControl(button));
        });
    }
};

TEST_P(ConsignmentProtocolOrders, SecondOrderIsAppendedAndExitPullsNothing) {
    StoreOrder("40", 2, "2019-05-20");
    StoreOrder("41", 5, "2019-05-22");
    int completions = 0;
    TradeHooks hooks;
    hooks.LoadOrderLinesIntoDocument = [&](data::DataSet& lines, int, int, int kind, bool,
                                           core::DateTime, const std::string& customer,
                                           const std::string&, documents::GoodsLineHost*, int) {
        ++completions;
        EXPECT_EQ(kind, 444);
        EXPECT_EQ(customer, "15");
        // The lines of the first order still have the invoice's kinds here.
        if (completions > 1)
            return;
        for (lines.First(); !lines.Eof(); lines.Next()) {
            if (lines.FieldByName("Wath").AsInteger() == 400)
                continue;
            EXPECT_NE(lines.FieldByName("Sign").AsInteger(), pr::kGoods);
        }
    };
    SetTradeHooks(hooks);
    auto f = Open<TOtsProt>();
    Prompt("40", "OkBtn");
    driver_.Click(f->Pozaiavka);
    Prompt("41", "OkBtn");
    driver_.Click(f->Pozaiavka);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Lines(*f),
              (std::vector<std::string>{"97 2 Болт М8", "24 0 По Заявка №:40 От 20.05.2019",
                                        "97 5 Болт М8", "24 0 По Заявка №:41 От 22.05.2019"}));
    EXPECT_EQ(f->LPoProfN.Caption(), "40,41");
    EXPECT_EQ(f->edNm.Text(), "Алфа ООД");
    EXPECT_EQ(f->SchDate.Text(), "05.06.2019");
    EXPECT_EQ(f->ENDoc.Text(), "");
    EXPECT_DOUBLE_EQ(f->Sum.ToDouble(), 21.00);
    EXPECT_FALSE(f->SilentMode);
    EXPECT_FALSE(Shown("Препотвърдете документа поради открити грешки!"));

    // A number left in the prompt closed with "Изход" is not pulled.
    StoreOrder("42", 1, "2019-05-23");
    Prompt("42", "ExitBtn");
    driver_.Click(f->Pozaiavka);
    EXPECT_EQ(f->LineCount(), 4);
    EXPECT_EQ(f->LPoProfN.Caption(), "40,41");
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(f->SilentMode);
}

TEST_P(ConsignmentProtocolOrders, EmptyNumberAsksAgain) {
    StoreOrder("40", 2, "2019-05-20");
    auto f = Open<TOtsProt>();
    Prompt("", "OkBtn");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Prompt("40", "OkBtn");
    driver_.Click(f->Pozaiavka);
    EXPECT_TRUE(Shown("Не е въведен номер заявка"));
    EXPECT_EQ(f->LPoProfN.Caption(), "40");
    EXPECT_EQ(f->LineCount(), 2);
}

TEST_P(ConsignmentProtocolOrders, OrderNumberBecomesTheProtocolNumberBySetting) {
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (1, 703, 789, "
         "3020, 'True'), (1, 703, 789, 3035, 'Заявка №')");
    StoreOrder("40", 2, "2019-05-20");
    auto f = Open<TOtsProt>();
    Prompt("40", "OkBtn");
    driver_.Click(f->Pozaiavka);
    EXPECT_EQ(f->ENDoc.Text(), "40");
    EXPECT_EQ(Lines(*f).back(), "24 0 Заявка №40 От 20.05.2019");
}

TEST_P(ConsignmentProtocolOrders, FulfilledAfterRoundingAsksAndNoPullsNothing) {
    StoreOrder("40", 2, "2019-05-20");
    // Unrounded the quantities differ; with the quantity mask both are 2.001.
    Exec("UPDATE DBSys.ZaiaveniKol SET ZKol = 2.0004, DKol = 2.0001 WHERE NDoc = '40'");
    auto f = Open<TOtsProt>();
    Prompt("40", "OkBtn");
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f->Pozaiavka);
    EXPECT_TRUE(Shown("Тази заявка вече е изпълнена !!!"));
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_EQ(f->LPoProfN.Caption(), "");
    EXPECT_EQ(f->ZGod, 2019);
    EXPECT_EQ(f->ZMes, 5);

    // Short of the order the pull goes on.
    Exec("UPDATE DBSys.ZaiaveniKol SET DKol = 1 WHERE NDoc = '40'");
    Prompt("40", "OkBtn");
    driver_.Click(f->Pozaiavka);
    EXPECT_EQ(f->LPoProfN.Caption(), "40");
}

TEST_P(ConsignmentProtocolOrders, OldCurrencyOrderIsTurnedIntoLevaAtTheRateAsked) {
    clock_.Set(core::EncodeDate(2006, 6, 5));
    auto& s = common::CurrentSession();
    s.WorkYear = 2006;
    s.WorkPeriodStart = core::EncodeDate(2006, 1, 1);
    s.WorkPeriodEnd = core::EncodeDate(2006, 12, 31);
    Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
         " (2006, 6, '2006-06-01', '2006-06-30');");
    StoreOrder("40", 2, "2006-05-20", "2");
    auto f = Open<TOtsProt>();
    Prompt("40", "OkBtn");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    std::vector<std::string> prompts;
    // A rate of 0 or a text that is no number is asked again.
    for (const char* answer : {"0", "abc", "1.95583"})
        driver_.OnModal("InputForm", [this, answer, &prompts](ui::Form& box) {
            prompts.push_back(dynamic_cast<ui::TInputForm&>(box).Prompt.Caption());
            driver_.SetText(*box.FindControl("Value"), answer);
            driver_.Click(*box.FindControl("OKBtn"));
        });
    driver_.Click(f->Pozaiavka);
    EXPECT_TRUE(Shown("Проформа-фактурата е издадена във валута, а фактурата ще е в лева!"));
    EXPECT_EQ(prompts, std::vector<std::string>(3, "на валута: 2 - евро"));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    data::DataSet& t = *f->TempCDS;
    t.First();
    EXPECT_DOUBLE_EQ(t.FieldByName("EdCena").AsFloat(), 5.87); // 3 x 1.95583
    EXPECT_DOUBLE_EQ(t.FieldByName("Suma").AsFloat(), 11.74);
    EXPECT_DOUBLE_EQ(t.FieldByName("DDS").AsFloat(), 2.35);
    EXPECT_DOUBLE_EQ(t.FieldByName("SumaDDS").AsFloat(), 14.09);
    EXPECT_EQ(t.FieldByName("Sign").AsInteger(), pr::kGoods);
}

TEST(ConsignmentProtocolTexts, OrderReferenceAndNumberRefusal) {
    EXPECT_EQ(OrderReferenceText("", "41", "22.05.2019"), "По Заявка №:41 От 22.05.2019");
    EXPECT_EQ(OrderReferenceText("  ", "41", "22.05.2019"), "По Заявка №:41 От 22.05.2019");
    EXPECT_EQ(OrderReferenceText("Заявка ", "41", "22.05.2019"), "Заявка 41 От 22.05.2019");
    EXPECT_EQ(ProtocolNumberRefusal("120"), "");
    EXPECT_NE(ProtocolNumberRefusal("12*"), "");
    EXPECT_NE(ProtocolNumberRefusal("12,3"), "");
}

PELVA_BOTH_MODES(ConsignmentProtocol);
PELVA_BOTH_MODES(ConsignmentProtocolOrders);

} // namespace consignment_protocol_test
} // namespace sales
