// The orders analysis window on both roads, over orders stored as the order window stores them:
// the goods level with the stock at the end date, the state filter, the orders level's colours
// and print, and the closing of an order by hand (and its refusal to a user without the right).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/trade/TInteraktivZaiavka_frm.h"
#include "analysis/trade/TSetVuvProizv_Frm.h"
#include "analysis/trade/posting/OrdersAnalysisFill.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/report/LayoutFile.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TPreview_form.h"
#include "testing/CustomerOrders.h"
#include "testing/FirmSettings.h"
#include "testing/StockLedger.h"

namespace analysis {
namespace orders_analysis_window_test {

// Two orders serve most tests: 15 for customer K1 with nothing delivered, and 16 for K2 delivered
// in full. Tests that need more change or add rows before opening the window, because the window
// then groups a table it has filled once.
class OrdersAnalysisWindow : public testkit::StockLedgerModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // A user who may open every feature but the customers' orders analysis.
        server.AddUser(12, "Иван Петров", "x1234");
        // This removes exactly one right, 3/310/3104, the same three numbers that the refusal to
        // open the production quantities names.
        server.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = 3 AND "
                        "Spotr_L2 = 310 AND Spotr_L3 = 3104;");
    }
    void SetUp() override {
        testkit::StockLedgerModes::SetUp();
        // The opening balances give M1 a stock of 4 pieces worth 40 in warehouse 01, and M2 gets
        // none. The warehouse's colour 255 is what the coloured orders level is checked against.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент "
             "едно'), ('K2', 'Клиент две');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Стока едно'), "
             "('M2', 'Стока две');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, Color) VALUES ('01', 'Централен', "
             "'255');"
             "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES ('304', "
             "'Стоки', 3);"
             "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES (2024, "
             "'304', '01', 'M1', 4);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach) VALUES (2024, "
             "'304', '01', 'M1', 40);");
        testkit::StoreCustomerOrder(Server(), "15", "K1", core::EncodeDate(2024, 3, 5),
                                    {{"01", "M1", "304", 10, 2.5, "1"}});
        testkit::StoreCustomerOrder(Server(), "16", "K2", core::EncodeDate(2024, 3, 6),
                                    {{"01", "M2", "304", 3, 1, "1"}});
        // Order 16 is marked as delivered in full, 3 of 3 for an amount of 3, which puts it on the
        // other side of the state filter from order 15.
        Exec("UPDATE DBSys.ZaiaveniKol SET DKol = 3, DSt = 3 WHERE NDoc = '16'");
    }
    // The kind of orders is set before Show, since the window's title and groupings depend on it,
    // and the dates are typed into the shown window. March 2024 covers each order that the tests
    // store.
    ui::Owned<TInteraktivZaiavka_frm> Open(const std::string& kind) {
        auto f = ui::MakeForm<TInteraktivZaiavka_frm>();
        f->SetCaption("Анализ на Заявките");
        f->SetVidSpr(kind);
        f->Show();
        driver_.SetText(f->Bdate, "01.03.2024");
        driver_.SetText(f->EDate, "31.03.2024");
        return f;
    }
    // Choosing a grouping does not regroup anything yet; the level changes with the button.
    void Request(TInteraktivZaiavka_frm& f, int grouping) {
        driver_.Select(f.RGVid, grouping);
        driver_.Click(f.BitBtnSpr);
    }
    // The column's name is joined into the statement because names cannot be bound, while the
    // order's number is. One value is read, so this suits orders with a single line, as 15 and 16
    // are.
    std::string Line(const std::string& order, const char* column) {
        return Value(std::string("SELECT ") + column + " FROM DBSys.ZaiaveniKol WHERE NDoc = ?",
                     {order})
            .AsString();
    }
    // The closing mark in the order's header, as distinct from the marks on its lines that Line
    // reads.
    std::string Mark(const std::string& order) {
        return Value("SELECT UsedInFakt FROM DBSys.F_Zaiavki WHERE NDoc = ?", {order}).AsString();
    }
    static bool EndsWithMark(const std::string& s) {
        const std::string m = kManualClosingMark;
        // The length is compared first: for a shorter text the unsigned subtraction would wrap
        // round and compare would throw for a position past the end.
        return s.size() >= m.size() && s.compare(s.size() - m.size(), m.size(), m) == 0;
    }
    // Closes the order on the current row of the level, answering the question with Yes.
    void Close(TInteraktivZaiavka_frm& f) {
        // The answer is queued before the menu command, because the question is modal and
        // ClickMenu would otherwise have nothing to close it.
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        driver_.ClickMenu(f.N9);
    }
};

TEST_P(OrdersAnalysisWindow, GoodsLevelJoinsTheStockAtTheEndDate) {
    auto f = Open("Продажби");
    EXPECT_EQ(f->Label7.Caption(), "Анализ на Заявките Продажби");
    // The controls appear in steps: the goods grouping shows CB_Nal, and ticking that shows the
    // box for the warehouse. The order of these calls follows that.
    driver_.Select(f->RGVid, 3);
    EXPECT_TRUE(f->CB_Nal.Visible());
    driver_.Click(f->CB_Nal);
    EXPECT_TRUE(f->Edit_Skl.Visible());
    driver_.SetText(f->Edit_Skl, "01");
    driver_.Click(f->BitBtnSpr);
    ASSERT_EQ(f->Fills(), 1);
    EXPECT_EQ(f->Caption(), "Анализ на Заявките - Стоки");
    ASSERT_EQ(f->DBGrid1.RowCount(), 2);
    // M1: 10 ordered, none delivered, 4 in stock; M2: delivered, none in stock.
    struct {
        const char* Article;
        double Nal, Free, Prod;
    } const cases[] = {{"M1", 4, 0, 6}, {"M2", 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Article);
        // Locate also moves the level's cursor, and the fields below are read from that row. A
        // failed search therefore ends the test instead of checking another article's figures.
        ASSERT_TRUE(f->Level().Locate("ID_Mat", {data::Value(std::string(c.Article))}));
        EXPECT_DOUBLE_EQ(f->Level().FieldByName("Nalicnost").AsFloat(), c.Nal);
        EXPECT_DOUBLE_EQ(f->Level().FieldByName("Svobodno").AsFloat(), c.Free);
        EXPECT_DOUBLE_EQ(f->Level().FieldByName("ZaProizvodstvo").AsFloat(), c.Prod);
    }
    // The sums run over both articles: 10 + 3 ordered, 0 + 3 delivered and 13 - 3 outstanding.
    EXPECT_EQ(f->ZKol.Text(), "13");
    EXPECT_EQ(f->DKol.Text(), "3");
    EXPECT_EQ(f->Ostatyk.Text(), "10");
    EXPECT_TRUE(f->DTochki.Visible());

    // The protocol 9713 gets the shortage of M1 in the warehouse of the box.
    std::vector<documents::ProtocolOrderLine> sent;
    // The hook writes into a local vector through a reference, so it is emptied right after the
    // click, before that vector can go out of scope.
    documents::Services().OpenPurchaseProtocolFromOrders =
        [&](const std::string&, const std::vector<documents::ProtocolOrderLine>& lines) {
            sent = lines;
        };
    driver_.Click(f->SpeedButton4);
    documents::Services().OpenPurchaseProtocolFromOrders = nullptr;
    // Only M1 is sent. M2 has no shortage and makes no line.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Material, "M1");
    EXPECT_EQ(sent[0].Warehouse, "01");
    EXPECT_DOUBLE_EQ(sent[0].Quantity, 6);
}

// State 0 shows both orders, 1 the one still to be delivered and 2 the delivered one. The filter
// works on rows already loaded, so after three requests the table has been filled once.
TEST_P(OrdersAnalysisWindow, StateFilterRegroupsTheSameTable) {
    auto f = Open("Продажби");
    struct {
        int State;
        std::vector<std::string> Orders;
    } const cases[] = {{0, {"15", "16"}}, {1, {"15"}}, {2, {"16"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.State);
        driver_.Select(f->RGDoc, c.State);
        Request(*f, 0);
        std::vector<std::string> shown;
        for (int r = 0; r < f->DBGrid1.RowCount(); ++r)
            shown.push_back(f->DBGrid1.FieldTextAt(r, "NDoc"));
        // Sorted because the check is about which orders are shown, not about their order in the
        // grid.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.Orders);
    }
    EXPECT_EQ(f->Fills(), 1);
}

// Sales orders print as document type 610 and purchase orders as 710. The stored orders are
// customers' ones, so the purchases window opens on an empty level and only its type and groupings
// can be checked.
TEST_P(OrdersAnalysisWindow, OrdersLevelColoursAndPrintsItsDocumentType) {
    struct {
        const char* Kind;
        int Type;
    } const kinds[] = {{"Продажби", 610}, {"Покупки", 710}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Kind);
        auto f = Open(k.Kind);
        Request(*f, 0);
        EXPECT_EQ(f->RowColour(0), ui::clDefault);
        // Colours asked for after a fill without them fill the table again.
        driver_.Click(f->CBColor);
        Request(*f, 0);
        // The first fill was made without colours, so the second request cannot reuse it and the
        // count rises to 2.
        EXPECT_EQ(f->Fills(), 2);
        AnalysisDocument printed;
        f->Commands.PrintPostedDocument = [&](const AnalysisDocument& d) { printed = d; };
        if (k.Type == 610) {
            ASSERT_TRUE(f->Level().Locate("NDoc", {data::Value(std::string("15"))}));
            // RecNo counts records from 1 and RowColour counts rows from 0, hence the minus one.
            // The colour is that of warehouse 01.
            EXPECT_EQ(f->RowColour(f->Level().RecNo() - 1), ui::Color(255));
            driver_.ClickMenu(f->N1);
            EXPECT_EQ(printed.NED, 610);
            EXPECT_GT(printed.Sar2, 0);
        } else {
            EXPECT_EQ(f->DBGrid1.RowCount(), 0);
            EXPECT_EQ(f->DocumentType(), 710);
            // No "Доставчик" for the supplier orders.
            driver_.Select(f->RGVid, 5);
            // The choice is turned back to the first item and does not stay on 5.
            EXPECT_EQ(f->RGVid.ItemIndex(), 0);
        }
    }
}

// Closing by hand sets the delivered quantity to the ordered one, 10, and writes the mark on the
// line and in the header.
TEST_P(OrdersAnalysisWindow, ClosingByHandMarksTheOrderOnce) {
    auto f = Open("Продажби");
    Request(*f, 0);
    ASSERT_TRUE(f->Level().Locate("NDoc", {data::Value(std::string("15"))}));
    Close(*f);
    EXPECT_EQ(Line("15", "DKol"), "10");
    EXPECT_TRUE(EndsWithMark(Line("15", "PoFakt")));
    EXPECT_EQ(Mark("15"), kManualClosingMark);
    // A second closing changes no line and does not mark the header again.
    Close(*f);
    // An exact comparison, where the check after the first closing looked at the end of the text:
    // a second mark appended to the first would fail here.
    EXPECT_EQ(Line("15", "PoFakt"), kManualClosingMark);
    EXPECT_EQ(Mark("15"), kManualClosingMark);
    // The other order is untouched.
    EXPECT_EQ(Mark("16"), "");
}

// A goods row may gather lines of several orders, so closing from it is allowed only when the
// drill path contains an order. The first attempt has none and must leave the line at 0 delivered.
TEST_P(OrdersAnalysisWindow, ClosingAtTheGoodsLevelNeedsAnOrder) {
    auto f = Open("Продажби");
    Request(*f, 3);
    ASSERT_TRUE(f->Level().Locate("ID_Mat", {data::Value(std::string("M1"))}));
    driver_.ClickMenu(f->N9);
    EXPECT_EQ(driver_.LastMessage(), "Не е избрана заявка!");
    EXPECT_EQ(Line("15", "DKol"), "0");
    // From order 15 down to its goods: the closing stays within that order.
    Request(*f, 0);
    ASSERT_TRUE(f->Level().Locate("NDoc", {data::Value(std::string("15"))}));
    // Selecting the row is what makes the next request a drill down; moving the cursor with Locate
    // alone does not select it.
    f->DBGrid1.UserSelectRow(f->Level().RecNo());
    Request(*f, 3);
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    Close(*f);
    EXPECT_EQ(Line("15", "DKol"), "10");
    // Closing from the goods of an order completes its line but leaves the order's header without
    // a mark, unlike closing at the orders level.
    EXPECT_EQ(Mark("15"), "");
}

TEST_P(OrdersAnalysisWindow, ClosingIsRefusedToAUserWithoutTheRight) {
    // The login is changed before the window is opened, so that the window works under user 12
    // from the start.
    Relogin({12, "x1234"});
    auto f = Open("Продажби");
    Request(*f, 0);
    ASSERT_TRUE(f->Level().Locate("NDoc", {data::Value(std::string("15"))}));
    Close(*f);
    EXPECT_EQ(driver_.LastMessage(), "Нямате право да приключвате заявки!");
    // A refusal has to come before any write: quantity, line mark and header mark are all as they
    // were.
    EXPECT_EQ(Line("15", "DKol"), "0");
    EXPECT_EQ(Line("15", "PoFakt"), "");
    EXPECT_EQ(Mark("15"), "");
}

// The production quantities window opened last, if any.
TSetVuvProizv_Frm* ProductionWindow() {
    TSetVuvProizv_Frm* found = nullptr;
    // The menu command opens the window without returning it, so it is looked for among the
    // application's components. Later matches replace earlier ones, and the result is null when
    // there is none.
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        if (auto* f = dynamic_cast<TSetVuvProizv_Frm*>(ui::App().Components(i)))
            found = f;
    return found;
}

TEST_P(OrdersAnalysisWindow, ProductionQuantitiesOfTheOrderUnderTheCursor) {
    // Gives order 15 a quantity of 4 already in production, to tell it apart from the lines of
    // order 17, which have none.
    Exec("UPDATE DBSys.ZaiaveniKol SET ZaProizvodstvo = 4 WHERE NDoc = '15'");
    // Two lines in one order, the smaller quantity stored first, so that the order of rows in the
    // window can be told from the order of storing.
    testkit::StoreCustomerOrder(Server(), "17", "K1", core::EncodeDate(2024, 3, 7),
                                {{"01", "M1", "304", 1, 2.5, "1"}, {"01", "M2", "304", 5, 1, "1"}});
    auto f = Open("Продажби");
    Request(*f, 0);
    ASSERT_TRUE(f->Level().Locate("NDoc", {data::Value(std::string("15"))}));
    EXPECT_TRUE(f->N3.Enabled());
    driver_.ClickMenu(f->N3);
    TSetVuvProizv_Frm* w = ProductionWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Visible());
    ASSERT_EQ(w->DBGrid1.RowCount(), 1);
    EXPECT_EQ(w->DBGrid1.FieldTextAt(0, "St"), "M1");
    EXPECT_EQ(w->DBGrid1.FieldTextAt(0, "Mat_Name"), "Стока едно");
    EXPECT_DOUBLE_EQ(w->Rows.FieldByName("NdKol").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(w->Rows.FieldByName("ZaProizvodstvo").AsFloat(), 4);
    EXPECT_DOUBLE_EQ(w->Rows.FieldByName("NalKol").AsFloat(), 0);
    // Stock plus production less what is outstanding: 0 + 4 - 10 = -6. Here a shortage shows as a
    // negative number, where the goods level stops the free quantity at 0.
    EXPECT_DOUBLE_EQ(w->Rows.FieldByName("FreeKol").AsFloat(), -6);
    // Opening the window must not move the cursor of the level behind it.
    EXPECT_EQ(f->Level().FieldByName("NDoc").AsString(), "15");
    w->Close();
    // Order 17: its lines, the largest quantity left first; a line never sent to production
    // counts nothing in production.
    ASSERT_TRUE(f->Level().Locate("NDoc", {data::Value(std::string("17"))}));
    driver_.ClickMenu(f->N3);
    // The window is looked up again, because the pointer from before was to a window that has
    // since been closed.
    w = ProductionWindow();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->DBGrid1.RowCount(), 2);
    // M2 has 5 left and M1 has 1, so M2 comes first although it was stored second.
    EXPECT_EQ(w->DBGrid1.FieldTextAt(0, "St"), "M2");
    EXPECT_EQ(w->DBGrid1.FieldTextAt(1, "St"), "M1");
    w->Rows.First();
    EXPECT_DOUBLE_EQ(w->Rows.FieldByName("ZaProizvodstvo").AsFloat(), 0);
    // Nothing in stock and nothing in production against 5 outstanding gives -5.
    EXPECT_DOUBLE_EQ(w->Rows.FieldByName("FreeKol").AsFloat(), -5);
    w->Close();
}

TEST_P(OrdersAnalysisWindow, ProductionQuantitiesAreRefusedToAUserWithoutTheRight) {
    Relogin({12, "x1234"});
    auto f = Open("Продажби");
    Request(*f, 0);
    ASSERT_TRUE(f->Level().Locate("NDoc", {data::Value(std::string("15"))}));
    driver_.ClickMenu(f->N3);
    // The message is searched for the part that names the right, and the whole text is shown if it
    // is missing.
    EXPECT_NE(
        driver_.LastMessage().find("Нямате право на „Анализ на заявките от клиенти“ (3/310/3104)"),
        std::string::npos)
        << driver_.LastMessage();
    TSetVuvProizv_Frm* w = ProductionWindow();
    // Either outcome is a refusal: no such window at all, or one that exists but is not visible.
    EXPECT_TRUE(!w || !w->Visible());
}

TEST_P(OrdersAnalysisWindow, SupplierOrdersHaveNoProductionQuantities) {
    auto f = Open("Покупки");
    Request(*f, 0);
    // Production belongs to customers' orders, so its command is off for purchases while closing
    // by hand stays available.
    EXPECT_FALSE(f->N3.Enabled());
    EXPECT_TRUE(f->N9.Enabled());
}

// The path is customers, then the goods of the selected customer, and back. The caption grows with
// the path, and Back is disabled again once the starting level is reached. One fill serves all
// three levels, since each is only a regrouping.
TEST_P(OrdersAnalysisWindow, DrillIntoACustomersGoodsAndBack) {
    auto f = Open("Продажби");
    Request(*f, 1);
    ASSERT_EQ(f->DBGrid1.RowCount(), 2);
    ASSERT_TRUE(f->Level().Locate("ID_Klient", {data::Value(std::string("K1"))}));
    f->DBGrid1.UserSelectRow(f->Level().RecNo());
    EXPECT_EQ(f->LFil.Caption(), "Име клиент: Клиент едно");
    Request(*f, 3);
    EXPECT_EQ(f->Caption(), "Анализ на Заявките - Клиенти->Стоки");
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    // K1 ordered M1 alone; M2 belongs to K2 and is cut off by the condition.
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "ID_Mat"), "M1");
    EXPECT_TRUE(f->SBBack.Enabled());
    driver_.Click(f->SBBack);
    EXPECT_EQ(f->TekSp, 1);
    EXPECT_EQ(f->DBGrid1.RowCount(), 2);
    EXPECT_FALSE(f->SBBack.Enabled());
    EXPECT_EQ(f->Fills(), 1);
}

// The column order is written when a grouping is left, under that grouping's own number. So
// nothing is stored while grouping 0 is on screen, its order appears once grouping 1 is requested,
// and grouping 1 still has none.
TEST_P(OrdersAnalysisWindow, ColumnOrderIsSavedForTheGroupingOnScreen) {
    testkit::SetFirmSetting(Server(), 3, 310, 0, 100, "True");
    // The setting is kept for each user, so the number of the logged-in user is part of the key
    // that is read below.
    const int user = common::CurrentSession().CurrentUserNo;
    auto f = Open("Продажби");
    Request(*f, 0);
    EXPECT_EQ(common::GetNastr(600, 3104, user, 0), "");
    Request(*f, 1);
    const std::string orders = common::GetNastr(600, 3104, user, 0);
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    // Each caption is followed by "#".
    EXPECT_EQ(orders.rfind("No док.#Дата#", 0), 0u) << orders;
    EXPECT_EQ(common::GetNastr(600, 3104, user, 1), "");
}

// The line's article is the batch M1.B7, while the recipe is stored for M1. The panel has to look
// it up by the part before the dot, together with the recipe code R1 from the line.
TEST_P(OrdersAnalysisWindow, RecipePanelShowsTheRecipeOfTheBatchsArticle) {
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 122, "True");
    // The needs are inserted with number 2 before number 1. Finding N1 first later on shows that
    // they are sorted by NoRed and not shown as stored.
    Exec("UPDATE DBSys.ZaiaveniKol SET St = 'M1.B7', Perfo = 'R1' WHERE NDoc = '15';"
         "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_text, \"DESC\") VALUES ('M1', "
         "'R1', 'Дамаска синя', 'за диван');"
         "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_Text, "
         "Need_KolBrutto) VALUES ('M1', 'R1', 2, 'N2', 'Конец', 1), ('M1', 'R1', 1, 'N1', "
         "'Плат', 2.5);");
    auto f = Open("Продажби");
    Request(*f, 19);
    EXPECT_TRUE(f->RecipePanelShown());
    ASSERT_TRUE(f->Level().Locate("NDoc", {data::Value(std::string("15"))}));
    f->DBGrid1.UserSelectRow(f->Level().RecNo());
    EXPECT_EQ(f->RecNum.Caption(), "R1");
    EXPECT_EQ(f->RecName.Caption(), "Дамаска синя");
    EXPECT_EQ(f->RecDsc.Caption(), "за диван");
    // Stops here when there are no needs to read, because the lines below go through this pointer.
    ASSERT_NE(f->RecipeNeeds(), nullptr);
    ASSERT_EQ(f->RecipeNeeds()->RecordCount(), 2);
    f->RecipeNeeds()->First();
    EXPECT_EQ(f->RecipeNeeds()->FieldByName("NEEDID").AsString(), "N1");

    // "Вускел": the order's articles in the second grid, the recipe of the one selected there.
    Request(*f, 20);
    EXPECT_TRUE(f->Panel11.Visible());
    ASSERT_TRUE(f->Level().Locate("NDoc", {data::Value(std::string("15"))}));
    f->DBGrid1.UserSelectRow(f->Level().RecNo());
    // Selecting an order fills the second grid with its articles, and the recipe shown then comes
    // from the row selected in that grid.
    ASSERT_TRUE(f->SecondGrid().Active());
    ASSERT_EQ(f->SecondGrid().RecordCount(), 1);
    EXPECT_EQ(f->SecondGrid().FieldByName("ID_Mat").AsString(), "M1.B7");
    EXPECT_EQ(f->RecName.Caption(), "Дамаска синя");

    // Without recipes the goods level has no panel.
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 122, "False");
    Request(*f, 3);
    EXPECT_FALSE(f->RecipePanelShown());
}

TEST_P(OrdersAnalysisWindow, LevelPrintBarCodeFromTheDrillDown) {
    // Puts K1 into group 5 and subgroup 2, so that each step of the drill has one row to select.
    Exec("UPDATE DBKart.Klienty SET Grupa = '5', PodGrupa = '2' WHERE Id = 'K1'");
    auto f = Open("Продажби");
    // The bar code depends on the colours: with them off it is empty, as the last check shows.
    driver_.Click(f->CBColor);
    // Customer group, its subgroup, the warehouse, then the goods.
    const struct {
        int Grouping;
        const char* Field;
        const char* Value;
    } steps[] = {{2, "ID_Gr", "5"}, {9, "SGR_Klient", "2"}, {4, "ID_Sklad", "01"}};
    for (const auto& st : steps) {
        SCOPED_TRACE(st.Grouping);
        Request(*f, st.Grouping);
        // Before the goods level is reached the code stays empty, even when part of the path is
        // already chosen.
        EXPECT_EQ(f->PrintBarcode(), "");
        ASSERT_TRUE(f->Level().Locate(st.Field, {data::Value(std::string(st.Value))}));
        f->DBGrid1.UserSelectRow(f->Level().RecNo());
    }
    Request(*f, 3);
    EXPECT_EQ(f->Caption(), "Анализ на Заявките - Гр. клиенти->Подгр. клиенти:->Склад->Стоки");
    // The "до" date, the group in three digits, the subgroup and the warehouse in four.
    EXPECT_EQ(f->PrintBarcode(), "31032400520001");
    driver_.Click(f->CBColor);
    EXPECT_EQ(f->PrintBarcode(), "");
}

// Printing opens two modal windows in turn, first the choice of columns and then the preview. The
// first handler notes which columns are offered, and the second reads the captions and sums that
// were really laid out on the page.
TEST_P(OrdersAnalysisWindow, LevelPrintKeepsTheQuantitiesInTheirBlockWithTheLevelsSums) {
    auto f = Open("Продажби");
    Request(*f, 0);
    std::vector<std::string> offered;
    driver_.OnModal("InteraktivProd_ModalFrm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i)))
                offered.push_back(box->Caption());
        driver_.Click(d.Button1);
    });
    std::string caption;
    std::vector<std::string> blockCaptions, blockSums;
    driver_.OnModal("Preview_form", [&](ui::Form& form) {
        caption = form.Caption();
        const auto& pages =
            *dynamic_cast<reporting::TPreview_form&>(form).QRPreview1.Model().Pages();
        // The block follows the offered columns, every one of them left checked.
        for (std::size_t k = 1; k <= 5; ++k) {
            // Columns are numbered through, so the block starts right after the offered ones. With
            // 8 columns offered, its five would be ColCaption9 to ColCaption13.
            const std::string n = std::to_string(offered.size() + k);
            for (const report::PageItem* it : pages.FindItems(0, "ColCaption" + n))
                blockCaptions.push_back(it->Text);
            for (const report::PageItem* it : pages.FindItems(0, "ColSum" + n))
                blockSums.push_back(it->Text);
        }
        // Closing the preview lets the click on the print button below return.
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    driver_.Click(f->BitBtn1);
    // No answer left over means that both windows did open, so the lists filled in the handlers
    // are not empty by accident.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(caption, "Анализ на Заявките Продажби");
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    // Asserted earlier that the dialog offered the quantities and sums too, which it must not:
    // they always print, in their own block.
    const std::vector<std::string> block{"Кол. заявено", "Кол. доставено", "Остатък", "Сума заявки",
                                         "Сума доставки"};
    EXPECT_NE(std::find(offered.begin(), offered.end(), "No док."), offered.end());
    for (const std::string& column : block)
        EXPECT_EQ(std::find(offered.begin(), offered.end(), column), offered.end()) << column;
    EXPECT_EQ(blockCaptions, block);
    // Orders 15 (10 of 2.50, none delivered) and 16 (3 of 1, all delivered).
    EXPECT_EQ(blockSums, (std::vector<std::string>{"13.000", "3.000", "10.000", "28", "3"}));
}

// The same drill as for the code alone, but followed to the printed page, to show that the text
// reaches the layout and is drawn there.
TEST_P(OrdersAnalysisWindow, LevelPrintCarriesTheBarCodeOfTheDrillDown) {
    Exec("UPDATE DBKart.Klienty SET Grupa = '5', PodGrupa = '2' WHERE Id = 'K1'");
    auto f = Open("Продажби");
    driver_.Click(f->CBColor);
    const struct {
        int Grouping;
        const char* Field;
        const char* Value;
    } steps[] = {{2, "ID_Gr", "5"}, {9, "SGR_Klient", "2"}, {4, "ID_Sklad", "01"}};
    for (const auto& st : steps) {
        Request(*f, st.Grouping);
        ASSERT_TRUE(f->Level().Locate(st.Field, {data::Value(std::string(st.Value))}));
        f->DBGrid1.UserSelectRow(f->Level().RecNo());
    }
    Request(*f, 3);
    driver_.OnModal("InteraktivProd_ModalFrm", [&](ui::Form& form) {
        driver_.Click(dynamic_cast<TInteraktivProd_ModalFrm&>(form).Button1);
    });
    std::vector<std::string> codes;
    driver_.OnModal("Preview_form", [&](ui::Form& form) {
        // The reference points into the preview's own model, so it is used only while the handler
        // runs.
        const auto& pages =
            *dynamic_cast<reporting::TPreview_form&>(form).QRPreview1.Model().Pages();
        for (const report::PageItem* it : pages.FindItems(0, "BarCode"))
            if (it->Kind == report::ItemKind::Barcode && !it->Modules.empty())
                codes.push_back(it->Text);
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_EQ(codes, std::vector<std::string>{"31032400520001"});
}

// A level's key columns may not be switched off: their boxes are disabled but stay checked. The
// orders level locks the order's number, the goods level the article's, and grouping 15 locks
// nothing.
TEST_P(OrdersAnalysisWindow, ActiveColumnsKeepTheLevelsKeyColumns) {
    auto f = Open("Продажби");
    const struct {
        int Grouping;
        std::vector<std::string> Locked;
    } cases[] = {{0, {"No док."}}, {3, {"No мат."}}, {15, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Grouping);
        Request(*f, c.Grouping);
        std::vector<std::string> locked;
        driver_.OnModal("InteraktivProd_ModalFrm", [&](ui::Form& form) {
            auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
            for (int i = 0; i < d.ComponentCount(); ++i)
                if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i));
                    box && !box->Enabled()) {
                    EXPECT_TRUE(box->Checked()) << box->Caption();
                    locked.push_back(box->Caption());
                }
            driver_.Click(d.Button1);
        });
        driver_.ClickMenu(f->N4);
        // Shows that the dialog opened. For grouping 15 this matters most, as an empty list is
        // also what a handler that did not run would leave.
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(locked, c.Locked);
    }
}

// This level prints through a stored layout and another preview window, fed with the rows of the
// level on screen.
TEST_P(OrdersAnalysisWindow, PlanningLevelPrintsTheStoredReportOverTheLevelsRows) {
    auto f = Open("Продажби");
    Request(*f, kOrdersPlanning);
    ASSERT_TRUE(f->Level().Active());
    ASSERT_EQ(f->Level().RecordCount(), 2); // K1 and K2, each with one goods subgroup
    // A new firm prints on the template it was given for the feature.
    int rows = -1;
    std::string name, period;
    driver_.OnModal("PreviewFR_form", [&](ui::Form& form) {
        // A cast to a reference throws when the form is of another type, where a pointer would
        // have to be checked.
        auto& w = dynamic_cast<reporting::TPreviewFR_form&>(form);
        rows = w.DataSource1->RecordCount();
        name = w.Layout()->Variable("Spr_Name");
        for (const report::PageItem* it : w.frxPreview1.Model().Pages()->FindItems(0, "PeriodText"))
            period = it->Text;
        // PressButton returns a handler and does not press by itself; it is called here at once
        // with the open preview.
        driver_.PressButton("BitBtn1")(form);
    });
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(name, "Планиране");
    EXPECT_EQ(period, "от: 01.03.2024 до: 31.03.2024");
    // Printing walks over the level's own rows, and afterwards they must still be there for the
    // window.
    EXPECT_EQ(f->Level().RecordCount(), 2);
}

// Runs each test above once for every mode, with the data stored anew by SetUp.
PELVA_BOTH_MODES(OrdersAnalysisWindow);

} // namespace orders_analysis_window_test
} // namespace analysis
