// The direction-based invoice window (727), its proforma (728) and the invoice of consigned
// goods (9712) on both roads: the windows of the feature rows, the cash side of the direction
// chosen now, the rows the save sends and what the server keeps of them, the checks that keep
// the window, the entry order, the document kind against the deal type and the line menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "sales/DirectionRecordSet.h"
#include "sales/SalesFeatures.h"
#include "sales/TFmCust_Fakt.h"
#include "sales/TradeHooks.h"
#include "sales/posting/DirectionInvoiceRowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"
#include "testing/PickLists.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace direction_invoice_test {

namespace dr = direction_invoice_rows;

using TMainWindow = testkit::RecordingMainWindow;

class DirectionInvoice : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = salestest::InvoiceSession("975");
        salestest::SetWorkYear(s, 2012);
        s.FirmData = salestest::FirmWithBank();
        RegisterSalesFeatures();
        Exec("DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False'), (2, 1, 'False', 'True');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура'),"
             " (3, 'Кредитно известие');"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (975, 'Лев');"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('S', 'По сметка', '411', '20', 'False'),"
             " ('C', 'В брой', '411', '20501', 'False'),"
             " ('K', 'В брой валута', '411', '205019', 'False');");
        Exec(salestest::kCustomer15);
        Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('502', 'Каса валута');"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532'), (50, '502');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 3, '2012-03-01', '2012-03-31');");
        OpenMainWindow();
    }
    void TearDown() override {
        SetTradeHooks({});
        MainWindowFirm::TearDown();
    }
    ui::Owned<TFmCust_Fakt> Open(int tag) {
        auto f = ui::MakeForm<TFmCust_Fakt>();
        f->SetTag(tag);
        f->Show();
        driver_.Focus(f->edNm); // away from the empty customer number
        return f;
    }
    static void FillHeader(TFmCust_Fakt& f) {
        salestest::FillCustomer15(f);
        f.SchDate.SetText("15.03.2012");
        f.Sdel.SetText("1");
        f.WidDoc.SetText("1");
        f.MaskEditd.SetText("15.03.2012");
        f.SrokPL.SetText("25.03.2012");
        f.edValuta.SetText("975");
        f.LVal.SetText("1");
        f.NachPl.SetText("2");
    }
    // A document ready to save: the header, the direction and one service line of 100.00 with
    // VAT 20.00.
    ui::Owned<TFmCust_Fakt> Ready(int tag, const std::string& direction) {
        auto f = Open(tag);
        FillHeader(*f);
        f->Napr.SetText(direction);
        f->NaprExit();
        salestest::AppendLine(*f->TempCDS, {{"Sign", 23},
                                            {"Wath", 300},
                                            {"Mat_Usl", "8"},
                                            {"Text", "Абонамент"},
                                            {"Kol1", 1.0},
                                            {"EdCena", 100.0},
                                            {"Suma", 100.0},
                                            {"DDS", 20.0},
                                            {"Smetka", "703"}});
        f->Sum = core::Currency::FromDouble(100);
        f->DDS = core::Currency::FromDouble(20);
        f->SumDDS = core::Currency::FromDouble(120);
        return f;
    }
    // The answers after a stored document: the archive number, no print.
    std::int64_t Count(const std::string& sql, const std::vector<data::Value>& params = {}) {
        return Value(sql, params).AsLargeInt();
    }
    // The rows of the document of the type stored last.
    std::vector<ledger::DocumentRow> LastStored(int ned) {
        return testkit::LastStoredRows(*Server().OpenFirm(), ned);
    }
    // The postings of the document of the type stored last: "Dt path Kt path amount".
    std::vector<std::string> LastPostings(int ned) {
        std::vector<std::string> out;
        for (const auto& p : testkit::LastStoredPostings(*Server().OpenFirm(), ned))
            out.push_back("Dt " + testkit::AccountPath(p.Debit, 3) + " Kt " +
                          testkit::AccountPath(p.Credit, 3) + " " +
                          core::FormatFloat("0.00", p.SumDt));
        return out;
    }
};

TEST_P(DirectionInvoice, EachFeatureRowOpensTheWindowWithItsNumber) {
    const struct {
        int menu2, feature;
        const char* num;
        bool freeText;
    } rows[] = {{703, 727, "727", false}, {703, 728, "728", true}, {971, 9712, "727", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.feature);
        auto window = salestest::WindowOfRow(1, r.menu2, r.feature);
        auto* f = dynamic_cast<TFmCust_Fakt*>(window.get());
        ASSERT_NE(f, nullptr);
        f->SetTag(r.feature);
        f->Show();
        EXPECT_EQ(f->num, r.num);
        EXPECT_EQ(f->NEkrDoc, std::stoi(r.num));
        EXPECT_EQ(f->BtnFreeTxt.Visible(), r.freeText);
        EXPECT_EQ(f->Dost_bank, "Банка ДСК");
        EXPECT_EQ(f->Dost_Mol, "Иван Петров");
        EXPECT_EQ(f->TopLabel.Caption(), "Пелва ООД");
        EXPECT_FALSE(f->fl501);
    }
}

// The cash side belongs to the direction chosen now: "205019" takes the cash account of
// parameter 50, "20501" the account 501, and a direction without a cash scheme chosen after a
// cash one writes no cash row.
TEST_P(DirectionInvoice, CashRowFollowsTheCurrentDirection) {
    const struct {
        const char* directions; // chosen in turn
        bool cash;
        const char* cashAccount;
        std::vector<std::string> postings;
    } cases[] = {
        {"K",
         true,
         "502",
         {"Dt 411/15/1 Kt 703 100.00", "Dt 411/15/1 Kt 4532 20.00", "Dt 502 Kt 411/15/1 120.00"}},
        {"C",
         true,
         "501",
         {"Dt 411/15/2 Kt 703 100.00", "Dt 411/15/2 Kt 4532 20.00", "Dt 501 Kt 411/15/2 120.00"}},
        {"CS", false, "", {"Dt 411/15/3 Kt 703 100.00", "Dt 411/15/3 Kt 4532 20.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directions);
        std::string chosen = c.directions;
        auto f = Ready(727, std::string(1, chosen[0]));
        for (std::size_t i = 1; i < chosen.size(); ++i) {
            f->Napr.SetText(std::string(1, chosen[i]));
            f->NaprExit();
        }
        EXPECT_EQ(f->fl501, c.cash);
        EXPECT_EQ(f->GVari, "20");
        EXPECT_EQ(f->GSmetka_501, c.cashAccount);
        AfterSave();
        f->OkBtnClick();
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        const auto rows = LastStored(727);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().TipRec == dr::kCash, c.cash);
        EXPECT_EQ(rows.size(), c.cash ? 4u : 3u);
        if (c.cash) {
            const dr::CashRow cash(rows.back());
            EXPECT_EQ(cash.Values().size(), dr::CashRow::kSize);
            EXPECT_EQ(cash.CashSmetka(), c.cashAccount);
            EXPECT_EQ(cash.Smetka(), "411");
            EXPECT_EQ(cash.SumDDSText(), "120");
        }
        EXPECT_EQ(LastPostings(727), c.postings);
    }
}

// The header, the line and the VAT-ledger row the save sends; the number comes from the type's
// counter; the type's register keeps the document and the same feature opens again.
TEST_P(DirectionInvoice, SaveSendsTheRowsAndReopensTheFeature) {
    const struct {
        int tag;
        const char* reg;
        int group;
        bool postings;
    } cases[] = {
        {727, "F_PROD", 703, true}, {728, "F_Proformi", 703, false}, {9712, "F_PROD", 971, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        main_->Opened.clear();
        auto f = Ready(c.tag, "S");
        f->SvobText = "Свободен";
        AfterSave();
        f->OkBtnClick();
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_FALSE(f->Visible());
        const std::string number = f->ENDoc.Text();
        EXPECT_FALSE(number.empty());
        const auto rows = LastStored(c.tag);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].TipRec, dr::kHeader);
        const dr::HeaderRow h(rows[0]);
        EXPECT_EQ(h.Values().size(), dr::HeaderRow::kSize);
        EXPECT_EQ(h.ENDoc(), number);
        EXPECT_EQ(h.GSmetka(), "411");
        EXPECT_EQ(h.GAn2(), number);
        EXPECT_EQ(h.SumText(), "100");
        EXPECT_EQ(h.SumDDSText(), "120");
        EXPECT_EQ(h.Description(), "Продажба - Абонамент");
        EXPECT_EQ(h.SvobText(), "Свободен");
        EXPECT_EQ(rows[1].TipRec, dr::kService);
        const dr::ServiceRow sv(rows[1]);
        EXPECT_EQ(sv.Values().size(), dr::ServiceRow::kSize);
        EXPECT_EQ(sv.SumaText(), "100");
        EXPECT_EQ(sv.Ordinal(), "1");
        EXPECT_EQ(rows[2].TipRec, dr::kVatLedger);
        const dr::VatLedgerRow v(rows[2]);
        EXPECT_EQ(v.Values().size(), dr::VatLedgerRow::kSize);
        EXPECT_EQ(v.DDSRejim(), "999");
        EXPECT_EQ(v.CustTownAddr(), "София,ул. Шипка 5");
        EXPECT_EQ(v.VatAccount(), "");
        EXPECT_EQ(v.Zero24(), "0");
        EXPECT_EQ(
            Count(std::string("SELECT count(*) FROM DBSys.") + c.reg + " WHERE NDoc = ?", {number}),
            1);
        EXPECT_EQ(LastPostings(c.tag).empty(), !c.postings);
        driver_.ProcessMessages();
        EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, c.group, c.tag}}));
    }
}

// A check or a refused send keeps the window and its lines, and stores nothing.
TEST_P(DirectionInvoice, RefusedSaveKeepsTheWindow) {
    auto f = Ready(727, "S");
    f->Napr.Clear();
    Ok();
    f->OkBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Не е зададено счетоводно направление!");
    EXPECT_TRUE(f->Napr.Focused());

    f->Napr.SetText("S");
    f->NaprExit();
    f->ENDoc.SetText("55");
    Exec("DELETE FROM DBSys.ParamAcc WHERE No = 1");
    std::string shown;
    testkit::AnswerRefusal(driver_, shown);
    f->OkBtnClick();
    EXPECT_TRUE(shown.ends_with("Липсва сметка на ред 3")) << shown;
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->LineCount(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 727"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD"), 0);

    auto g = Open(727);
    FillHeader(*g);
    g->Napr.SetText("S");
    g->NaprExit();
    Ok();
    g->OkBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени продажби!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(DirectionInvoice, EntryOrderStopsAtTheFirstMissingValue) {
    auto f = Open(727);
    FillHeader(*f);
    const struct {
        const char* what;
        ui::Edit* Clear;
        ui::Control* Entered;
        const char* Message; // "" when nothing is missing
    } cases[] = {
        {"payment way before the direction", &f->NachPl, &f->Napr, "Липсва начин на плащане!"},
        {"the number needs no document date", &f->MaskEditd, &f->ENDoc, ""},
        {"the kind before the number", &f->WidDoc, &f->ENDoc, "Липсва вид документ!"},
        {"the direction before the lines", &f->Napr, &f->btnnew, "Липсва  счетоводно направление!"},
        {"the customer first", &f->edID, &f->SchDate, "Липсва код на клиента!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FillHeader(*f);
        f->Napr.SetText("S");
        const std::string kept = c.Clear->Text();
        c.Clear->Clear();
        const auto before = driver_.Messages().size();
        if (*c.Message)
            Ok();
        f->globalenter(c.Entered);
        if (*c.Message) {
            EXPECT_EQ(driver_.LastMessage(), c.Message);
            EXPECT_TRUE(c.Clear->Focused());
            EXPECT_TRUE(f->StopFL);
        } else {
            EXPECT_EQ(driver_.Messages().size(), before);
            EXPECT_FALSE(f->StopFL);
        }
        c.Clear->SetText(kept);
        driver_.Focus(f->edNm); // leaving a field may move the focus on
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(DirectionInvoice, DocumentKindMustFitTheDealTypeAndNumberBeNew) {
    auto f = Open(727);
    FillHeader(*f);
    f->Sdel.SetText("2");
    f->WidDoc.SetText("3");
    Ok();
    f->WidDocExit();
    EXPECT_EQ(driver_.LastMessage(), "Избрания вид документ е несъвместим с вида сделка!");
    EXPECT_EQ(f->WidDoc.Text(), "");
    EXPECT_EQ(f->VidDL.Caption(), "");

    Exec("INSERT INTO DBSys.F_PROD (NDoc) VALUES ('77');"
         "INSERT INTO DBSys.F_Proformi (NDoc) VALUES ('78')");
    const struct {
        int tag;
        const char* number;
        const char* message;
    } cases[] = {{727, "77", "Съществуващ номер фактура за продажба!"},
                 {9712, "77", "Съществуващ номер фактура за продажба!"},
                 {728, "78", "Съществуващ номер проформа-фактура!"},
                 {728, "77", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto g = Open(c.tag);
        FillHeader(*g);
        g->ENDoc.SetText(c.number);
        const auto before = driver_.Messages().size();
        if (*c.message)
            Ok();
        g->ENDocExit();
        if (*c.message) {
            EXPECT_EQ(driver_.LastMessage(), c.message);
            EXPECT_EQ(g->ENDoc.Text(), "");
        } else {
            EXPECT_EQ(driver_.Messages().size(), before);
            EXPECT_EQ(g->ENDoc.Text(), c.number);
        }
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// An unknown kind is said plainly. The kind's pick list offers every kind, whatever the deal type
// allows; leaving it without a choice empties the kind and its name.
TEST_P(DirectionInvoice, UnknownKindAndTheKindsPickList) {
    auto f = Open(727);
    FillHeader(*f);
    f->Sdel.SetText("2");
    f->WidDoc.SetText("99");
    f->WidDocExit();
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().back().Text, "Липсва ");
    EXPECT_TRUE(driver_.Messages().back().Plain);
    EXPECT_EQ(f->WidDoc.Text(), "");
    EXPECT_TRUE(f->WidDoc.Focused());

    f->WidDoc.SetText("1");
    f->WidDocExit();
    ASSERT_EQ(f->VidDL.Caption(), "Фактура");
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "MD_id", offered);
    f->WidDocDblClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "3"), offered.end());
    EXPECT_EQ(f->WidDoc.Text(), "");
    EXPECT_EQ(f->VidDL.Caption(), "");
}

// Deal type 1 puts the local currency; the invoice locks it, the proforma leaves it editable.
TEST_P(DirectionInvoice, DealTypeSetsTheCurrency) {
    for (const int tag : {727, 728}) {
        SCOPED_TRACE(tag);
        auto f = Open(tag);
        f->SchDate.SetText("15.03.2012");
        f->Sdel.SetText("1");
        f->SdelExit();
        EXPECT_EQ(f->edValuta.Text(), "975");
        EXPECT_EQ(f->edValuta.Enabled(), tag == 728);
        EXPECT_EQ(f->LVal.Enabled(), tag == 728);
        f->Sdel.SetText("2");
        f->SdelExit();
        EXPECT_EQ(f->edValuta.Text(), "");
        EXPECT_TRUE(f->edValuta.Enabled());
    }
}

// The consigned-goods invoice offers the protocol goods; without the trade services their
// choice says so and adds nothing. A window of another feature number offers no lines.
TEST_P(DirectionInvoice, ProtocolGoodsNeedTheTradeServices) {
    auto f = Open(9712);
    FillHeader(*f);
    bool protocolShown = false, goodsShown = true;
    driver_.OnModal("FmMenuForFakt", [&](ui::Form& form) {
        protocolShown = form.FindControl("btnProt")->Visible();
        goodsShown = form.FindControl("btnStok")->Visible();
        driver_.Click(*form.FindControl("btnProt"));
    });
    Ok();
    f->btnnewClick();
    EXPECT_TRUE(protocolShown);
    EXPECT_FALSE(goodsShown);
    EXPECT_EQ(driver_.LastMessage(), "Не е налично: справката за стоки на консигнация");
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_FALSE(f->Prot_Fl);

    // With the services the balances are built once per client and the chooser adds lines.
    int fills = 0, chooses = 0;
    TradeHooks hooks;
    hooks.FillConsignedGoodsTable = [&](int year, int month, const std::string& customer,
                                        const std::string&, const std::string&) {
        ++fills;
        EXPECT_EQ(year, 2012);
        EXPECT_EQ(month, 3);
        EXPECT_EQ(customer, "15");
    };
    hooks.ChooseConsignedGoodsForInvoice = [&](int feature, const std::string& name, data::DataSet&,
                                               bool resolve, bool, core::DateTime) {
        ++chooses;
        EXPECT_EQ(feature, 9712);
        EXPECT_EQ(name, "Алфа ООД");
        EXPECT_TRUE(resolve);
        return false;
    };
    SetTradeHooks(hooks);
    for (int i = 0; i < 2; ++i) {
        driver_.OnModal("FmMenuForFakt",
                        [&](ui::Form& form) { driver_.Click(*form.FindControl("btnProt")); });
        f->btnnewClick();
    }
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(chooses, 2);
    EXPECT_TRUE(f->Prot_Fl);

    // Another client once protocol lines are in: a warning, and the lines stay.
    auto& t = *f->TempCDS;
    t.Append();
    t.FieldByName("Sign").SetAsInteger(25);
    t.FieldByName("Wath").SetAsInteger(900);
    t.Post();
    Ok();
    f->edIDExit();
    EXPECT_EQ(driver_.LastMessage(),
              "Внимание: Въвели сте редове от фактурата, а променяте клиента ?!?");
    EXPECT_EQ(f->LineCount(), 1);
    EXPECT_TRUE(f->Prot_Fl);
    t.Delete();
    f->edIDExit();
    EXPECT_FALSE(f->Prot_Fl);

    auto g = Open(729);
    Ok();
    g->btnnewClick();
    EXPECT_EQ(driver_.LastMessage(), "Невалиден номер Екранен документ");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(DirectionInvoice);

} // namespace direction_invoice_test
} // namespace sales

namespace sales {
namespace direction_invoice_test {

// The lines of a document: the fields the rows are written from.
std::unique_ptr<data::MemTable> Lines() {
    auto t = std::make_unique<data::MemTable>();
    for (const char* f :
         {"Skld",   "Mat_Usl", "NoPart", "mrka1",  "mrka2",      "Smetka",    "An1",
          "An2",    "An3",     "An4",    "An5",    "MSmetka",    "Smetka_Pr", "An1_Pr",
          "An2_Pr", "An3_Pr",  "An4_Pr", "An5_Pr", "MSmetka_Pr", "CenaSch",   "Text"})
        t->AddFieldDef(f, data::FieldType::String, 40);
    for (const char* f : {"Kol1", "Kol2", "EdCena", "Suma", "DDS"})
        t->AddFieldDef(f, data::FieldType::String, 20);
    t->AddFieldDef("Sign", data::FieldType::Integer);
    t->AddFieldDef("Wath", data::FieldType::Integer);
    t->CreateDataSet();
    return t;
}

std::unique_ptr<data::MemTable> Records() {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> unused;
    EXPECT_TRUE(data::CreateDocumentRecordSet(rs, unused));
    return rs;
}

std::vector<std::pair<int, std::size_t>> KindsAndSizes(data::MemTable& records) {
    std::vector<std::pair<int, std::size_t>> out;
    for (records.First(); !records.Eof(); records.Next())
        out.emplace_back(records.FieldByName("TipRec").AsInteger(),
                         core::Split(records.FieldByName("SUD").AsString(), '\n').size() - 1);
    return out;
}

TEST(DirectionRecords, FreeTextAloneNamesTheDocument) {
    auto lines = Lines();
    lines->AppendRecord({});
    lines->Edit();
    lines->FieldByName("Sign").SetAsInteger(24);
    lines->FieldByName("Text").SetAsString("Консултация");
    lines->Post();
    DirectionRecordInput in;
    auto records = Records();
    ASSERT_TRUE(BuildDirectionRecords(in, *lines, *records).Ok);
    EXPECT_EQ(KindsAndSizes(*records),
              (std::vector<std::pair<int, std::size_t>>{{20, 39}, {24, 2}, {3, 24}}));
    records->First();
    const auto header = dr::HeaderRow::FromSud(20, 1, records->FieldByName("SUD").AsString());
    EXPECT_EQ(header.Description(), "Продажба - Консултация");
}

// Protocol goods are written as goods rows of their own kind; a quantity that is no number
// refuses the rows.
TEST(DirectionRecords, ProtocolGoodsAndRefusedNumbers) {
    auto lines = Lines();
    lines->AppendRecord({});
    lines->Edit();
    lines->FieldByName("Sign").SetAsInteger(25);
    lines->FieldByName("Kol1").SetAsString("2");
    lines->FieldByName("Suma").SetAsString("100");
    lines->FieldByName("Smetka").SetAsString("304");
    lines->FieldByName("Smetka_Pr").SetAsString("702");
    lines->FieldByName("Wath").SetAsInteger(900);
    lines->Post();
    DirectionRecordInput in;
    in.Cash = true;
    in.CashPath = {"501", "", "", "", "", ""};
    in.SalePath = {"411", "15", "", "", "", ""};
    auto records = Records();
    ASSERT_TRUE(BuildDirectionRecords(in, *lines, *records).Ok);
    EXPECT_EQ(KindsAndSizes(*records),
              (std::vector<std::pair<int, std::size_t>>{{20, 39}, {25, 27}, {3, 24}, {29, 15}}));

    lines->First();
    lines->Edit();
    lines->FieldByName("Kol1").SetAsString("2..");
    lines->Post();
    auto refused = Records();
    const auto r = BuildDirectionRecords(in, *lines, *refused);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.LineMessage, "Невалиден тип на данните!\r\nРед 1");
}

} // namespace direction_invoice_test
} // namespace sales
