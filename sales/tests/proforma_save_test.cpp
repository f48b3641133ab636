// "Запис" of the proforma window on both roads: the rows an order and a supplier order send, the
// orders' special counter, the checks that keep the window, the source proforma marked once
// the document is stored, and the next window opened from the same menu row.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/ExtractedDocuments.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "sales/ProformaSave.h"
#include "sales/SalesFeatures.h"
#include "sales/TProforma.h"
#include "sales/posting/ProformaRowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace proforma_save_test {

namespace pr = proforma_rows;

using TMainWindow = testkit::RecordingMainWindow;

class ProformaSave : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = salestest::InvoiceSession("BGN");
        s.Nastr_1_703_789_723 = false;
        salestest::SetWorkYear(s, 2012);
        RegisterSalesFeatures();
        Exec("DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура');"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('S', 'По сметка', '411', '10U', 'False'),"
             " ('C', 'В брой', '411', '20501', 'False');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('2', 'По сметка', '', 2);");
        Exec(salestest::kCustomer15);
        Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 3, '2012-03-01', '2012-03-31');");
        OpenMainWindow();
    }
    // A document of the kind ready to save: customer 15 on 15.03.2012, two goods lines and a
    // text line, the direction given.
    ui::Owned<TProforma> Ready(int kind, const std::string& direction = "S") {
        auto f = ui::MakeForm<TProforma>(kind);
        f->Show();
        salestest::FillCustomer15(*f);
        f->SchDate.SetText("15.03.2012");
        f->Sdel.SetText("1");
        f->WidDoc.SetText("1");
        f->MaskEditd.SetText("15.03.2012");
        f->SrokPL.SetText("25.03.2012");
        f->DataDanS.SetText("30.03.2012");
        f->edValuta.SetText("BGN");
        f->LVal.SetText("1");
        f->NachPl.SetText("2");
        f->Napr.SetText(direction);
        f->NaprExit();
        Goods(*f, "100", 2, 50, "K-1");
        Goods(*f, "200", 3, 10, "K-2");
        salestest::AppendLine(*f->TempCDS,
                              {{"Sign", 24}, {"Wath", 400}, {"Text", "Благодарим ви!"}});
        f->Sum = core::Currency::FromDouble(130);
        f->DDS = core::Currency::FromDouble(26);
        f->SumDDS = core::Currency::FromDouble(156);
        return f;
    }
    static void Goods(TProforma& f, const std::string& article, double qty, double price,
                      const std::string& d5) {
        salestest::AppendGoodsLine(
            *f.TempCDS, 22, 210, article, qty, price,
            {{"Text", "Стока " + article}, {"DanOsnova", qty * price}, {"D5", d5}});
    }
    // The answers after a stored document: the archive number, no print.
    std::int64_t StoredCount(int ned) {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = ?", {ned}).AsLargeInt();
    }
    // The rows of the document of the type stored last.
    std::vector<ledger::DocumentRow> LastStored(int ned) {
        return testkit::LastStoredRows(*Server().OpenFirm(), ned);
    }
    static std::vector<std::int64_t> Kinds(const std::vector<ledger::DocumentRow>& rows) {
        std::vector<std::int64_t> out;
        for (const auto& r : rows)
            out.push_back(r.TipRec);
        return out;
    }
};

TEST_P(ProformaSave, AnOrderSendsItsRowsWithoutTheCashRow) {
    auto f = Ready(kCustomerOrderDoc, "C");
    ASSERT_TRUE(f->fl501);
    f->ENDoc.SetText("700");
    AfterSave();
    ASSERT_TRUE(SaveProforma(*f));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    const auto rows = LastStored(610);
    ASSERT_EQ(Kinds(rows), (std::vector<std::int64_t>{20, 22, 22, 24, 3}));
    const auto at = [&rows](std::size_t row, data::RowField value) {
        return ledger::ValueAt(rows.at(row), value.Pos - 1);
    };
    using H = pr::HeaderRow::Field;
    EXPECT_EQ(at(0, H::SchDate), "15.03.2012");
    EXPECT_EQ(at(0, H::ENDoc), "700");
    EXPECT_EQ(at(0, H::CustId), "15");
    EXPECT_EQ(at(0, H::CustMol), "Иван");
    EXPECT_EQ(at(0, H::Empty22), "");
    EXPECT_EQ(at(0, H::Sum), "130");
    EXPECT_EQ(at(0, H::SumDDS), "156");
    EXPECT_EQ(at(0, H::FirstLineText), "Стока 100");
    EXPECT_EQ(at(0, H::RoundingDiff), "0");
    EXPECT_EQ(at(0, H::Hash53), "#");
    EXPECT_EQ(at(0, H::NetWeight), "0");
    EXPECT_EQ(at(1, pr::GoodsRow::Field::Kol1), "2");
    EXPECT_EQ(at(1, pr::GoodsRow::Field::Ordinal), "1");
    EXPECT_EQ(at(1, pr::GoodsRow::Field::D5), "K-1");
    EXPECT_EQ(at(1, pr::GoodsRow::Field::Wath), "210");
    EXPECT_EQ(at(2, pr::GoodsRow::Field::D5), "K-2");
    EXPECT_EQ(at(3, pr::TextRow::Field::Text), "Благодарим ви!");
    EXPECT_EQ(at(3, pr::TextRow::Field::Ordinal), "3");
    EXPECT_EQ(at(4, pr::ClosingRow::Field::Description), "Продажба - Благодарим ви!");
    EXPECT_EQ(at(4, pr::ClosingRow::Field::AccountPath), "4532");
    EXPECT_EQ(at(4, pr::ClosingRow::Field::Total), "156");
    // The order is in its register, its goods lines in the order lines.
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '700'").AsLargeInt(), 1);
    EXPECT_EQ(Value("SELECT group_concat(Perfo, ',') FROM (SELECT Perfo FROM DBSys.ZaiaveniKol "
                    "WHERE NDoc = '700' ORDER BY St)")
                  .AsString(),
              "K-1,K-2");
    // The window closed and its feature opens again.
    EXPECT_FALSE(f->Visible());
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 703, 610}}));
}

TEST_P(ProformaSave, CashRowAndFreeCodeByKind) {
    const struct {
        int kind;
        bool cashRow;
        const char* d5; // the first goods row's value 40
        int group;
    } cases[] = {{kSupplierOrderDoc, true, "", 704},
                 {kProformaDoc, false, "K-1", 703},
                 {kOfferDoc, true, "", 703}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        main_->Opened.clear();
        auto f = Ready(c.kind, "C");
        f->ENDoc.SetText("800");
        AfterSave();
        ASSERT_TRUE(SaveProforma(*f));
        const auto rows = LastStored(c.kind);
        ASSERT_GE(rows.size(), 5u);
        EXPECT_EQ(pr::GoodsRow(rows[1]).D5(), c.d5);
        EXPECT_EQ(rows.back().TipRec == pr::kCash, c.cashRow);
        if (c.cashRow) {
            EXPECT_EQ(rows.back().Values.size(), pr::CashRow::kSize);
            EXPECT_EQ(pr::CashRow(rows.back()).CashSmetka(), "501");
            EXPECT_EQ(pr::CashRow(rows.back()).Smetka(), "411");
            EXPECT_EQ(pr::CashRow(rows.back()).AmountText(), "156");
        }
        driver_.ProcessMessages();
        EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, c.group, c.kind}}));
    }
}

TEST_P(ProformaSave, OrdersSpecialCounterStartsTheMonthFromItsBase) {
    Setting(1, 703, 789, 3043, "1");
    const struct {
        const char* counter;
        const char* number;
    } cases[] = {{"201202015", "201203001"}, {"201203004", "201203005"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        Exec(std::string("UPDATE DBSys.Num_Zaiavki SET NUMFakt = ") + c.counter);
        auto f = Ready(kCustomerOrderDoc);
        AfterSave();
        ASSERT_TRUE(SaveProforma(*f));
        EXPECT_EQ(pr::HeaderRow(LastStored(610).at(0)).ENDoc(), c.number);
        EXPECT_EQ(Value("SELECT NUMFakt FROM DBSys.Num_Zaiavki").AsString(), c.number);
    }
    // Other kinds draw from their own counter as they stand.
    Exec("UPDATE DBSys.num_oferti SET NUMFakt = 41");
    auto f = Ready(kOfferDoc);
    AfterSave();
    ASSERT_TRUE(SaveProforma(*f));
    EXPECT_EQ(pr::HeaderRow(LastStored(609).at(0)).ENDoc(), "42");
}

TEST(ProformaSaveCounter, RaisedOnlyBelowTheMonthsBase) {
    EXPECT_EQ(OrderCounterBase(core::EncodeDate(2012, 3, 15)), "201203000");
    const struct {
        const char* counter;
        std::optional<std::string> raised;
    } cases[] = {{"201202015", "201203000"},  {"201203004", std::nullopt},
                 {"201203000", std::nullopt}, {"0", "201203000"},
                 {"201204001", std::nullopt}, {"", "201203000"}};
    for (const auto& c : cases)
        EXPECT_EQ(RaisedOrderCounter(c.counter, "201203000"), c.raised) << c.counter;
}

// The number drawn from the counter passes over the register's numbers.
TEST_P(ProformaSave, DrawnNumberPassesOverTheRegister) {
    Exec("UPDATE DBSys.numfakt_proformi SET NUMFakt = 10;"
         "INSERT INTO DBSys.F_Proformi (NDoc) VALUES ('11'), ('12');");
    auto f = Ready(kProformaDoc);
    AfterSave();
    ASSERT_TRUE(SaveProforma(*f));
    EXPECT_EQ(pr::HeaderRow(LastStored(628).at(0)).ENDoc(), "13");
}

TEST_P(ProformaSave, ChecksKeepTheWindow) {
    Setting(1, 703, 789, 4036, "1");
    const struct {
        const char* what;
        void (*change)(TProforma&);
        const char* message;
    } cases[] = {
        {"no direction", [](TProforma& f) { f.Napr.Clear(); },
         "Не е зададено счетоводно направление!"},
        {"no second date",
         [](TProforma& f) {
             f.DataDanS.Clear();
             f.DanL.SetCaption("Дата:");
         },
         "Не сте попълнили полето: Дата:"},
        {"no lines", [](TProforma& f) { f.TempCDS->EmptyTable(); }, "Няма въведени продажби!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Ready(kOfferDoc);
        c.change(*f);
        const int lines = f->LineCount();
        const std::size_t before = driver_.Messages().size();
        Ok();
        EXPECT_FALSE(SaveProforma(*f));
        ASSERT_EQ(driver_.Messages().size(), before + 1);
        EXPECT_EQ(driver_.Messages()[before].Text, c.message);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(f->ENDoc.Text(), "");
        EXPECT_EQ(f->LineCount(), lines);
        EXPECT_FALSE(f->ZapisPressed);
        EXPECT_EQ(StoredCount(609), 0);
    }
    // A second date before the due date is reported and the document saved all the same.
    auto f = Ready(kOfferDoc);
    f->DataDanS.SetText("10.03.2012");
    Ok();
    AfterSave();
    EXPECT_TRUE(SaveProforma(*f));
    EXPECT_EQ(StoredCount(609), 1);
    EXPECT_TRUE(Shown("Некоректно въведена дата"));
}

// The offer made from proforma 12: the proforma is marked only once the offer is stored, and a
// proforma made from order 12 marks nothing.
TEST_P(ProformaSave, SourceProformaMarkedOnceTheDocumentIsStored) {
    Exec("INSERT INTO DBSys.F_Proformi (NDoc, NCust, Used) VALUES ('12', '15', 0);"
         "INSERT INTO DBSys.F_Oferti (NDoc) VALUES ('900');");
    auto f = Ready(kOfferDoc);
    f->BtnTAG = 200;
    f->LPoProfN.SetCaption("12");
    // A number the register holds: the server refuses the offer.
    f->ENDoc.SetText("900");
    std::string shown;
    testkit::AnswerRefusal(driver_, shown);
    EXPECT_FALSE(SaveProforma(*f));
    EXPECT_TRUE(shown.ends_with("Съществуващ номер на документ 900!")) << shown;
    EXPECT_EQ(ProformaUse("12"), "0/");
    EXPECT_TRUE(f->ZapisPressed);
    EXPECT_FALSE(f->OkBtn.Enabled());
    EXPECT_EQ(f->LineCount(), 3);

    // Corrected and saved again (the second press asks first): marked once.
    f->ENDoc.SetText("901");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    AfterSave();
    EXPECT_TRUE(SaveProforma(*f));
    EXPECT_EQ(ProformaUse("12"), "1/901");

    // A proforma made from order 12 leaves proforma 12 alone.
    auto g = Ready(kProformaDoc);
    g->BtnTAG = 200;
    g->LPoProfN.SetCaption("12");
    AfterSave();
    EXPECT_TRUE(SaveProforma(*g));
    EXPECT_EQ(ProformaUse("12"), "1/901");
    // An offer made from another offer (button 100) marks nothing either.
    auto h = Ready(kOfferDoc);
    h->BtnTAG = 100;
    h->LPoProfN.SetCaption("12");
    AfterSave();
    EXPECT_TRUE(SaveProforma(*h));
    EXPECT_EQ(ProformaUse("12"), "1/901");
}

// A proforma that is not in the register: the document stays saved and "Post Error" is shown.
TEST_P(ProformaSave, UnknownSourceProformaShowsPostError) {
    auto f = Ready(kCustomerOrderDoc);
    f->BtnTAG = 200;
    f->LPoProfN.SetCaption("77");
    AfterSave();
    Ok();
    EXPECT_TRUE(SaveProforma(*f));
    EXPECT_TRUE(Shown("Post Error"));
    EXPECT_EQ(StoredCount(610), 1);
    EXPECT_EQ(ProformaUse("77"), "missing");
}

// A line value that is no number: nothing is sent and the window stays as it was.
TEST_P(ProformaSave, UnreadableLineSendsNothing) {
    auto f = Ready(kProformaDoc);
    ASSERT_TRUE(f->TempCDS->Locate("Mat_Usl", {std::string("200")}));
    f->TempCDS->Edit();
    f->TempCDS->FieldByName("Kol1").SetAsFloat(999999999);
    f->TempCDS->Post();
    Ok();
    EXPECT_FALSE(SaveProforma(*f));
    EXPECT_EQ(driver_.LastMessage().rfind("Невалиден тип на данните!", 0), 0u);
    EXPECT_EQ(StoredCount(628), 0);
    EXPECT_FALSE(f->ZapisPressed);
    EXPECT_TRUE(f->Visible());
}

// A stored proforma loaded back by its archive numbers: the window of its kind with its header
// and lines, no message shown, its register row and its stored rows as sent, and no postings.
TEST_P(ProformaSave, ExtractedProformaOpensFilled) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('100', 'Хладилник');");
    auto f = Ready(kProformaDoc);
    f->ENDoc.SetText("555");
    f->CustOrder.SetText("");
    AfterSave();
    ASSERT_TRUE(SaveProforma(*f));
    const auto sar1 = Value("SELECT Sar1 FROM DBSys.F_Proformi WHERE NDoc = '555'").AsLargeInt();
    const auto sar2 = Value("SELECT Sar2 FROM DBSys.F_Proformi WHERE NDoc = '555'").AsLargeInt();
    EXPECT_EQ(Value("SELECT NCust || '/' || Godina || '/' || Mesec || '/' || Used || '/' || Suma "
                    "|| '/' || VidVal || '/' || Data FROM DBSys.F_Proformi WHERE NDoc = '555'")
                  .AsString(),
              "15/2012/3/0/156.0/BGN/2012-03-15");
    EXPECT_EQ(Kinds(LastStored(628)), (std::vector<std::int64_t>{20, 22, 22, 24, 3}));
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE SAR1 = ?", {sar1}).AsLargeInt(), 0);

    const std::size_t shown = driver_.Messages().size();
    ASSERT_TRUE(documents::LoadExtractedDocument(628, 2012, 3, std::to_string(sar1),
                                                 std::to_string(sar2), ""));
    EXPECT_EQ(driver_.Messages().size(), shown);
    TProforma* g = nullptr;
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* p = dynamic_cast<TProforma*>(child))
            g = p;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Tag(), 628);
    EXPECT_TRUE(g->Visible());
    EXPECT_FALSE(g->SilentMode);
    EXPECT_EQ(g->ENDoc.Text(), "555");
    EXPECT_EQ(g->edID.Text(), "15");
    EXPECT_EQ(g->edNm.Text(), "Алфа ООД");
    EXPECT_EQ(g->SchDate.Text(), "15.03.2012");
    EXPECT_EQ(g->Napr.Text(), "");
    EXPECT_EQ(g->GSmetka, f->GSmetka);
    EXPECT_EQ(g->SumDDS.ToDouble(), 156.0);
    ASSERT_EQ(g->LineCount(), 3);
    auto& t = *g->TempCDS;
    ASSERT_TRUE(t.Locate("Mat_Usl", {std::string("100")}));
    EXPECT_EQ(t.FieldByName("Kol1").AsFloat(), 2.0);
    EXPECT_EQ(t.FieldByName("Suma").AsFloat(), 100.0);
    EXPECT_EQ(t.FieldByName("D5").AsString(), "K-1");
    EXPECT_EQ(t.FieldByName("Text").AsString(), "Хладилник");
    ASSERT_TRUE(t.Locate("Sign", {24}));
    EXPECT_EQ(t.FieldByName("Text").AsString(), "Благодарим ви!");

    // The archive numbers under another kind find nothing.
    Ok();
    EXPECT_FALSE(documents::LoadExtractedDocument(610, 2012, 3, std::to_string(sar1),
                                                  std::to_string(sar2), ""));
    EXPECT_TRUE(driver_.LastMessage().starts_with("Не съществува документ"))
        << driver_.LastMessage();
    // Its lines are not the user's to lose without a word.
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    g->Close();
    EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изход?");
}

// The stated totals of the override row: the header carries them and the difference goes into
// the largest line of the rows sent, while the window's own lines stay as they were, so that a
// refused save spreads nothing twice.
TEST_P(ProformaSave, StatedTotalsGoIntoTheRowsNotTheWindow) {
    Exec("INSERT INTO DBSys.F_Proformi (NDoc) VALUES ('640');");
    auto f = Ready(kProformaDoc);
    f->RazlikaFlag = true;
    f->StojnEx.SetText("130.05");
    f->DDSEx.SetText("26.01");
    f->StojniDDSEx.SetText("156.06");
    f->ENDoc.SetText("640");
    testkit::AnswerRefusal(driver_);
    EXPECT_FALSE(SaveProforma(*f));
    ASSERT_TRUE(f->TempCDS->Locate("Mat_Usl", {std::string("100")}));
    EXPECT_EQ(f->TempCDS->FieldByName("Suma").AsFloat(), 100.0);

    f->ENDoc.SetText("641");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    AfterSave();
    ASSERT_TRUE(SaveProforma(*f));
    const auto rows = LastStored(628);
    ASSERT_EQ(Kinds(rows), (std::vector<std::int64_t>{20, 22, 22, 24, 3}));
    EXPECT_EQ(pr::HeaderRow(rows[0]).SumText(), "130.05");
    EXPECT_EQ(pr::HeaderRow(rows[0]).DDSText(), "26.01");
    EXPECT_EQ(pr::HeaderRow(rows[0]).SumDDSText(), "156.06");
    EXPECT_EQ(pr::GoodsRow(rows[1]).SumaText(), "100.05");
    EXPECT_EQ(pr::GoodsRow(rows[2]).SumaText(), "30");
    EXPECT_EQ(pr::ClosingRow(rows[4]).BaseText(), "130.05");
}

PELVA_BOTH_MODES(ProformaSave);

} // namespace proforma_save_test
} // namespace sales
