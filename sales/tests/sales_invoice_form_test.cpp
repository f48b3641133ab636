// The sales invoice window on both roads: its registration for the feature table's rows, the
// entry-order check, the document kind against the deal type and the total, the hand-typed
// number and its right, the accounting direction with its cash side, and the line loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/LineKindMenu.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFmUslug.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "sales/InvoiceDirection.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/posting/ConsigneeAnalytic.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace sales {
namespace sales_invoice_form_test {

class SalesInvoiceForm : public salestest::SalesFirm {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = salestest::InvoiceSession("");
        s.Nastr_1_703_789_919 = false;
        s.FixedWarehouse.clear();
        s.FixedMol.clear();
        s.WorkPeriodStart = core::EncodeDate(2012, 3, 1);
        s.WorkPeriodEnd = core::EncodeDate(2012, 3, 31);
        RegisterSalesFeatures();
        // An invoice of customer 0 that a note may refer to.
        Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc) VALUES ('9000001', '0', 1);");
        Exec("DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False'), (1, 3, 'True', 'False'), (1, 5, 'True', 'False'),"
             " (2, 1, 'False', 'True'), (3, 12, 'True', 'False');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура'),"
             " (3, 'Кредитно известие'), (4, 'Протокол'), (5, 'Известие'),"
             " (12, 'Фактура по чл. 163а');"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('K', 'В брой в каса', '702', '20501K/A/B', 'False'),"
             " ('S', 'По сметка', '702', '', 'False');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('1', 'В брой', '', 1);");
    }
    void TearDown() override {
        common::SetLineKindMenuFactory({});
        documents::Services() = documents::DocumentServices();
        FirmModes::TearDown();
    }
    ui::Owned<TNewOtsFAFakt> Open() {
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        f->edID.SetText("0");
        return f;
    }
    static void FillCustomer(TNewOtsFAFakt& f) {
        f.edID.SetText("0"); // left alone when the focus leaves it
        f.edNm.SetText("Клиент");
        f.edCity.SetText("София");
        f.edAddr.SetText("ул. Шипка 5");
        f.edBULStat.SetText("123456789");
        f.edMOL.SetText("Иван");
        f.edpolu.SetText("Петър");
        f.edpoluPass.SetText("123");
    }
    // A date of March 2012, the open accounting period of these tests.
    static std::string Day(int day) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d.03.2012", day);
        return text;
    }
    // Every value of the header filled, so that moving the focus passes the entry-order check.
    static void FillHeader(TNewOtsFAFakt& f) {
        FillCustomer(f);
        f.SchDate.SetText(Day(5));
        f.Sdel.SetText("1");
        f.WidDoc.SetText("1");
        f.MaskEditd.SetText(Day(5));
        f.SrokPL.SetText(Day(25));
        f.edValuta.SetText("BGN");
        f.NachPl.SetText("1");
    }
    static void AddLine(TNewOtsFAFakt& f, double suma, double dds) {
        salestest::AppendLine(*f.TempCDS, {{"Sign", 22},
                                           {"Wath", 205},
                                           {"Mat_Usl", "M1"},
                                           {"Suma", suma},
                                           {"DDS", dds},
                                           {"SumaDDS", suma + dds}});
    }
};

TEST_P(SalesInvoiceForm, TheMenuRowsOpenTheInvoiceWindow) {
    for (const auto& [m2, f] : std::vector<std::pair<int, int>>{{703, 789}, {975, 789}}) {
        const features::FeatureRow* row = nullptr;
        for (const auto& r : features::FeatureTable::Builtin().Rows())
            if (r.Menu1 == 1 && r.Menu2 == m2 && r.Feature == f)
                row = &r;
        ASSERT_NE(row, nullptr) << m2;
        EXPECT_TRUE(features::FeatureTargetBuilt(*row)) << m2;
    }
    const auto* factory = features::FindFeatureForm("TNewOtsFAFakt");
    ASSERT_NE(factory, nullptr);
    ui::Form owner(nullptr, "Owner");
    features::FeatureCall call;
    ui::Form& w = (*factory)(&owner, call);
    auto* invoice = dynamic_cast<TNewOtsFAFakt*>(&w);
    ASSERT_NE(invoice, nullptr);
    EXPECT_EQ(invoice->GetFormStyle(), ui::FormStyle::MDIChild);
    EXPECT_EQ(invoice->NEkrDoc, 789);
    ASSERT_TRUE(invoice->TempCDS);
    const std::pair<ui::Control*, int> tags[] = {
        {&invoice->edID, 101},   {&invoice->SchDate, 106},  {&invoice->Sdel, 107},
        {&invoice->WidDoc, 108}, {&invoice->ENDoc, 109},    {&invoice->MaskEditd, 110},
        {&invoice->SrokPL, 112}, {&invoice->DataDanS, 112}, {&invoice->edValuta, 113},
        {&invoice->NachPl, 115}, {&invoice->Napr, 116},     {&invoice->btnnew, 117}};
    for (const auto& [c, tag] : tags)
        EXPECT_EQ(c->Tag(), tag) << c->Name();
    EXPECT_FALSE(invoice->PoFakt.Visible());
}

// The window's customer and country fields run the invoice's own handlers.
TEST_P(SalesInvoiceForm, TheCustomerIsLoadedThroughTheInvoicesHandlers) {
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Strana, Barcode, BlockFl) VALUES"
         " ('15', 'Алфа ООД', 'София', 'DE', '3800001', 0), ('16', 'Блок ЕООД', 'Русе', 'BG',"
         " NULL, 1);"
         "INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text, Euro) VALUES"
         " ('DE', 'Германия', 1);");
    auto f = Open();
    f->edID.SetText("3800001");
    driver_.Focus(f->edID);
    driver_.Focus(f->edNm);
    EXPECT_EQ(f->edID.Text(), "15");
    EXPECT_EQ(f->edNm.Text(), "Алфа ООД");
    EXPECT_EQ(f->Strana.Text(), "DE");
    EXPECT_EQ(f->StranaCap.Caption(), "Германия");

    f->edID.SetText("16");
    driver_.Focus(f->edID);
    Ok();
    driver_.Focus(f->edNm);
    EXPECT_EQ(driver_.LastMessage(), "Този клиент е БЛОКИРАН!");
    EXPECT_EQ(f->edID.Text(), "");
}

TEST_P(SalesInvoiceForm, EntryOrderStopsAtTheFirstMissingValue) {
    auto f = Open();
    FillCustomer(*f);
    f->edpoluPass.Clear();
    driver_.Focus(f->Sdel);
    EXPECT_TRUE(f->StopFL);
    EXPECT_EQ(driver_.LastMessage(), "Липсват данни за паспорт на получател!");
    EXPECT_TRUE(driver_.Messages().back().Plain);
    EXPECT_TRUE(f->edpoluPass.Focused());

    f->edpoluPass.SetText("123");
    const struct {
        ui::Control& Entered;
        const char* Message; // "" when nothing is missing
        ui::Control* Focus;
    } cases[] = {{f->Sdel, "Липсва счетоводна дата!", &f->SchDate},
                 {f->ENDoc, "Липсва счетоводна дата!", &f->SchDate},
                 {f->edID, "", nullptr}};
    for (const auto& c : cases) {
        const auto before = driver_.Messages().size();
        if (*c.Message)
            Ok();
        f->globalenter(&c.Entered);
        if (*c.Message) {
            EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Entered.Name();
            EXPECT_TRUE(c.Focus->Focused()) << c.Entered.Name();
        } else {
            EXPECT_EQ(driver_.Messages().size(), before) << c.Entered.Name();
            EXPECT_FALSE(f->StopFL);
        }
    }
    driver_.Focus(f->edNm); // leaves the empty date before it is filled
    f->SchDate.SetText(Day(5));
    f->Sdel.SetText("1");
    f->WidDoc.SetText("1");
    f->MaskEditd.SetText(Day(5));
    f->SrokPL.SetText(Day(25));
    f->edValuta.SetText("BGN");
    Ok();
    f->globalenter(&f->Napr);
    EXPECT_EQ(driver_.LastMessage(), "Липсва начин на плащане!");
    f->NachPl.SetText("1");
    Ok();
    f->globalenter(&f->btnnew);
    EXPECT_EQ(driver_.LastMessage(), "Не е зададено счетоводно направление!");
    EXPECT_TRUE(f->Napr.Focused());
    // In silent mode nothing is checked.
    f->SilentMode = true;
    f->Napr.Clear();
    f->globalenter(&f->btnnew);
    EXPECT_FALSE(f->StopFL);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(SalesInvoiceForm, KindAgainstTheDealType) {
    auto f = Open();
    FillHeader(*f);
    f->WidDoc.SetText("4");
    f->Sdel.SetText("2");
    Ok();
    f->SdelExit();
    EXPECT_EQ(driver_.LastMessage(), "Невалидна комбинацията - Вид сделка: 2, Вид документ:4");
    EXPECT_EQ(f->WidDoc.Text(), "");
    EXPECT_TRUE(f->StopFL);

    f->WidDoc.SetText("1");
    f->SdelExit();
    EXPECT_FALSE(f->Fl_DDS);
    EXPECT_TRUE(f->edValuta.Enabled());
    // Before 2007 a sale in the country is in the local currency.
    f->Sdel.SetText("1");
    f->SchDate.SetText("29.12.2006");
    f->SdelExit();
    EXPECT_TRUE(f->Fl_DDS);
    EXPECT_FALSE(f->edValuta.Enabled());
    EXPECT_FALSE(f->LVal.Enabled());
    f->SchDate.SetText(Day(5));
    f->SdelExit();
    EXPECT_TRUE(f->edValuta.Enabled());

    const struct {
        const char* Deal;
        const char* Kind;
        const char* Regime; // "" hides the VAT regime
        const char* Message;
        const char* Name;
    } cases[] = {
        {"1", "1", "", "", "Фактура"},
        {"2", "4", "", "Избрания вид документ е несъвместим с вида сделка!", ""},
        {"1", "99", "", "Не е намерен въведения вид документ!", ""},
        {"1", "1", "2", "Избрания вид документ е несъвместим с вида сделка!", ""},
        {"3", "12", "2", "", "Фактура по чл. 163а"},
    };
    for (const auto& c : cases) {
        f->Sdel.SetText(c.Deal);
        f->WidDoc.SetText(c.Kind);
        f->DDSRejimEd.SetVisible(*c.Regime != 0);
        f->DDSRejimEd.SetText(c.Regime);
        const auto before = driver_.Messages().size();
        if (*c.Message)
            Ok();
        f->WidDocExit();
        if (*c.Message) {
            EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Deal << "/" << c.Kind;
            EXPECT_EQ(f->WidDoc.Text(), "") << c.Deal << "/" << c.Kind;
        } else {
            EXPECT_EQ(driver_.Messages().size(), before) << c.Deal << "/" << c.Kind;
            EXPECT_EQ(f->WidDoc.Text(), c.Kind);
        }
        EXPECT_EQ(f->VidDL.Caption(), c.Name) << c.Deal << "/" << c.Kind;
    }
    Ok();
    Ok(); // the reference field of the note left empty
    f->WidDoc.Clear();
    f->WidDocExit();
    ASSERT_GE(driver_.Messages().size(), 2u);
    EXPECT_EQ(driver_.Messages()[driver_.Messages().size() - 2].Text,
              "Полето \"Вид документ\" не е попълнено!\r\nМоля, "
              "попълнете полето за да продължите!");
    EXPECT_EQ(driver_.LastMessage(),
              "Няма фактура с този номер (или не е издадена на този клиент)");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The kind's pick list offers the kinds of the VAT regime typed, whatever the deal type allows;
// the kind chosen goes through the kind's exit.
TEST_P(SalesInvoiceForm, KindPickListFollowsTheVatRegime) {
    Exec("UPDATE DBKart.MD SET DDSRejim = '2' WHERE MD_id IN (1, 12);");
    auto f = Open();
    f->Sdel.SetText("3");
    f->DDSRejimEd.SetVisible(true);
    f->DDSRejimEd.SetText("2");
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "MD_id", offered, data::Value(12));
    f->WidDocDblClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "12"}));
    EXPECT_EQ(f->WidDoc.Text(), "12");
    EXPECT_EQ(f->VidDL.Caption(), "Фактура по чл. 163а");
}

TEST_P(SalesInvoiceForm, NotesAndIntrastatFollowTheKind) {
    const struct {
        const char* Deal;
        const char* Kind;
        bool NoIntrastat;  // setting 4/802/880/817
        bool KeepDiscount; // setting 1/703/789/3039
        bool Note;
        bool Intrastat;
        bool Discount;
    } cases[] = {{"2", "1", false, false, false, true, true},
                 {"2", "1", true, false, false, false, true},
                 {"1", "5", false, false, true, false, false},
                 {"1", "5", false, true, true, false, true}};
    int dialogs = 0;
    documents::Services().EditIntrastatData = [&dialogs](documents::IntrastatData&) { ++dialogs; };
    for (const auto& c : cases) {
        Setting(4, 802, 880, 817, c.NoIntrastat ? "True" : "False");
        Setting(1, 703, 789, 3039, c.KeepDiscount ? "True" : "False");
        dialogs = 0;
        auto f = Open();
        FillHeader(*f);
        f->Sdel.SetText(c.Deal);
        f->WidDoc.SetText(c.Kind);
        f->intrastatfl = true;
        f->DiscountFlg = true;
        f->Discount = 5;
        f->WidDocExit();
        EXPECT_EQ(f->PoFakt.Visible(), c.Note) << c.Deal << "/" << c.Kind;
        EXPECT_EQ(f->PoFakt.Focused(), c.Note) << c.Deal << "/" << c.Kind;
        EXPECT_EQ(f->intrastatfl && f->IntraBtn.Visible(), c.Intrastat)
            << c.Deal << "/" << c.Kind << " " << c.NoIntrastat;
        EXPECT_EQ(dialogs, c.Intrastat ? 1 : 0) << "the Intrastat dialog opens with the button";
        EXPECT_EQ(f->DiscountFlg, c.Discount) << c.Deal << "/" << c.Kind;
        EXPECT_DOUBLE_EQ(f->Discount, c.Discount ? 5 : 0);
    }
}

TEST_P(SalesInvoiceForm, KindAgainstTheSignOfTheTotal) {
    const struct {
        double Suma;
        const char* Kind;
        bool Refused;
    } cases[] = {{100, "3", true}, {100, "1", false}, {-100, "1", true}, {-100, "3", false}};
    for (const auto& c : cases) {
        auto f = Open();
        FillHeader(*f);
        AddLine(*f, c.Suma, c.Suma / 5);
        f->WidDoc.SetText(c.Kind);
        f->WidDocExit();
        if (c.Refused) {
            EXPECT_EQ(driver_.LastMessage(),
                      "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n\r\nОткрито е "
                      "несъответствие м/у вида на документа и стойността!")
                << c.Suma << " " << c.Kind;
            EXPECT_TRUE(driver_.Messages().back().Plain);
            EXPECT_EQ(f->WidDoc.Text(), "");
        } else {
            EXPECT_EQ(f->WidDoc.Text(), c.Kind) << c.Suma << " " << c.Kind;
            // A note shows the number of the invoice it refers to.
            EXPECT_EQ(f->PoFakt.Visible(), std::string(c.Kind) == "3");
        }
    }
}

TEST_P(SalesInvoiceForm, TypedNumber) {
    Exec("INSERT INTO DBSys.F_PROD (NDoc, WidDoc) VALUES ('777', 1);");
    const int user = common::CurrentSession().CurrentUserNo;
    const struct {
        const char* Number;
        const char* Right;  // setting 55/55/55/57
        std::string Listed; // setting 55/55/55/58
        const char* Message;
        const char* Left;
    } cases[] = {
        {"12/3", "False", "", "Невалиден тип на данните!\n\rЗабранени символи \"-\" и \"*\"", ""},
        {"1*2", "False", "", "Невалиден тип на данните!\n\rЗабранени символи \"-\" и \"*\"", ""},
        {"1234", "False", "", "", "1234"},
        {"777", "False", "", "Съществуващ номер фактура за продажба!", "777"},
        {"1234", "True", "", "Нямате необходимите права за ръчно въвеждане !!!", ""},
        {"1234", "True", "998," + std::to_string(user + 1),
         "Нямате необходимите права за ръчно въвеждане !!!", ""},
        {"1234", "True", "998, " + std::to_string(user), "", "1234"},
    };
    for (const auto& c : cases) {
        Setting(55, 55, 55, 57, c.Right);
        Setting(55, 55, 55, 58, c.Listed);
        auto f = Open();
        FillHeader(*f);
        f->ENDoc.SetText(c.Number);
        const auto before = driver_.Messages().size();
        if (*c.Message)
            Ok();
        f->ENDocExit();
        if (*c.Message)
            EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Number << " " << c.Listed;
        else
            EXPECT_EQ(driver_.Messages().size(), before) << c.Number << " " << c.Listed;
        EXPECT_EQ(f->ENDoc.Text(), c.Left) << c.Number << " " << c.Listed;
        // The save asks the same right of the number it is given.
        f->ENDoc.SetText(c.Number);
        EXPECT_EQ(f->ManualNumberAllowed(),
                  std::string(c.Message) != "Нямате необходимите права за ръчно въвеждане !!!")
            << c.Number << " " << c.Listed;
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(SalesInvoiceForm, TwoCountersStartWithTheStoredOne) {
    common::CurrentSession().Nastr_1_703_789_723 = true;
    Setting(1, 703, 789, 77, "1");
    {
        auto f = Open();
        EXPECT_TRUE(f->ColPn.Visible());
        EXPECT_TRUE(f->Cnt2.Checked());
        EXPECT_FALSE(f->Cnt1.Checked());
        f->Cnt2.SetChecked(false);
        f->Cnt1.SetChecked(true);
        f->Close();
    }
    EXPECT_EQ(Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 703 AND Nomer = "
                    "789 AND VidNastr = 77")
                  .AsString(),
              "0")
        << "the next window starts with the counter used last";
    Setting(1, 703, 789, 77, "");
    auto f = Open();
    EXPECT_FALSE(f->Cnt1.Checked() || f->Cnt2.Checked());
    FillHeader(*f);
    Ok();
    f->ENDocExit();
    EXPECT_EQ(driver_.LastMessage(), "Изберете активен брояч!!!");
    common::CurrentSession().Nastr_1_703_789_723 = false;
}

// A number the server cannot check is not taken as free.
TEST_P(SalesInvoiceForm, UncheckedNumberKeepsTheFocus) {
    Exec("ALTER TABLE DBSys.F_PROD RENAME TO F_PROD_Away;");
    auto f = Open();
    FillHeader(*f);
    f->ENDoc.SetText("1234");
    Ok();
    f->ENDocExit();
    EXPECT_NE(driver_.LastMessage(), "");
    EXPECT_TRUE(f->ENDoc.Focused());
    EXPECT_EQ(f->ENDoc.Text(), "1234");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    Exec("ALTER TABLE DBSys.F_PROD_Away RENAME TO F_PROD;");
}

TEST_P(SalesInvoiceForm, ReversalOfASalesInvoice) {
    Setting(55, 55, 55, 55, "");
    auto f = Open();
    std::string type;
    driver_.OnModal("StornoForm", [&](ui::Form& form) {
        type = form.FindControl("NEDL")->Text();
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    driver_.Click(f->btnStorno);
    EXPECT_EQ(type, "789");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(SalesInvoiceForm, CashDirectionFillsTheCashSide) {
    for (const char* account : {"5011", ""}) {
        Setting(1, 707, 7073, 0, account);
        auto f = Open();
        FillHeader(*f);
        f->ENDoc.SetText("100");
        f->Napr.SetText("K");
        f->NaprExit();
        EXPECT_EQ(f->NaprL.Caption(), "В брой в каса");
        EXPECT_EQ(f->GVari, "310");
        EXPECT_TRUE(f->fl501);
        EXPECT_EQ(f->GVari_501, "20501K/A/B");
        EXPECT_EQ(f->GSmetka_501, *account ? account : "501");
        EXPECT_EQ(f->GAn1_501, "A");
        EXPECT_EQ(f->GAn2_501, "B");
        EXPECT_EQ(f->GAn3_501, "");
        EXPECT_EQ(f->GSmetka, "702");
        EXPECT_EQ(f->GAn1, "0");
        EXPECT_EQ(f->GAn2, "100");
        // The save resolves the same sale again and keeps the cash side.
        EXPECT_TRUE(f->ResolveAgainAtSave());
        EXPECT_EQ(f->GVari, "310");
        EXPECT_EQ(f->GAn1_501, "A");

        f->Napr.Clear();
        f->NaprExit();
        EXPECT_EQ(f->NaprL.Caption(), "");
        EXPECT_FALSE(f->fl501);
    }
    auto f = Open();
    FillHeader(*f);
    f->Napr.SetText("Z");
    Ok();
    f->NaprExit();
    EXPECT_EQ(driver_.LastMessage(), "Не е намерено счетоводно направление!");
    EXPECT_EQ(f->Napr.Text(), "");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A length setting of "9.6" is 10 for the invoice as for the proforma: a ten-character customer
// number is doubled by both, so both look up the goods the protocol posted.
TEST_P(SalesInvoiceForm, TheConsigneeAnalyticIsTheProformas) {
    Setting(1, 971, 9723, 100, "9.6");
    auto f = Open();
    f->edID.SetText("1234567890");
    EXPECT_EQ(ConsigneeAnalytic(*f), "1234567890-1234567890");
    EXPECT_EQ(ConsigneeAnalyticOf("1234567890"), ConsigneeAnalytic(*f));
    Setting(1, 971, 9723, 100, "9.4");
    EXPECT_EQ(ConsigneeAnalytic(*f), "1234567890");
}

// Tabbing out of the number with the customer's direction already there resolves the direction
// and goes on to the document date.
TEST_P(SalesInvoiceForm, LeavingTheNumberGoesOnToTheDocumentDate) {
    auto f = Open();
    FillHeader(*f);
    f->MaskEditd.SetText("__.__.____");
    f->Napr.SetText("K");
    driver_.Focus(f->ENDoc);
    f->SelectNext(true);
    EXPECT_EQ(f->ActiveControl(), &f->MaskEditd);
    EXPECT_EQ(f->NaprL.Caption(), "В брой в каса");
    EXPECT_EQ(driver_.LastMessage(), "");
}

// The loop of "Въвеждане": a service line at a time until the dialog is left, then the menu's
// "Изход"; the totals follow the lines.
TEST_P(SalesInvoiceForm, ServicesFromTheLineMenuUntilTheDialogIsLeft) {
    Exec("INSERT INTO DBKart.Usl (Id, Text_Text, Kol, FirstMr, prDDS, Smetka_pr, MSmetka_pr,"
         " Vari_pr) VALUES ('8', 'Абонамент', 0, '', 20, '703', '411', 'X1');"
         "INSERT OR REPLACE INTO DBKart.DDSOsnovanie (Id, Text_Text, prc) VALUES"
         " ('0', 'Облагаеми', 20);");
    documents::Services().ResolvePostingScheme = [](const std::string&, std::string& res) {
        res = "path";
    };
    for (const int menu2 : {703, 975}) {
        auto window = salestest::WindowOfRow(1, menu2, 789);
        auto* f = dynamic_cast<TNewOtsFAFakt*>(window.get());
        ASSERT_NE(f, nullptr);
        f->SetTag(789);
        f->Show();
        f->edID.SetText("0");
        f->Sdel.SetText("1");
        f->Fl_DDS = true;
        std::vector<std::string> captions;
        auto menu = [&](const char* button) {
            driver_.OnModal("FmMenuForFakt", [&, button](ui::Form& form) {
                captions.push_back(form.Caption());
                driver_.Click(*form.FindControl(button));
            });
        };
        auto service = [this](const char* amount) {
            driver_.OnModal("FmUslug", [this, amount](ui::Form& form) {
                auto& d = dynamic_cast<documents::TFmUslug&>(form);
                driver_.SetText(d.edUsl, "8");
                driver_.Focus(d.mSum);
                driver_.SetText(d.mSum, amount);
                driver_.Focus(d.DanOsn);
                driver_.Click(d.OkBtn);
            });
        };
        menu("btnUsl");
        service("100");
        service("50");
        driver_.OnModal("FmUslug", driver_.PressKey(ui::VK_ESCAPE));
        menu("btnExit");
        f->btnnewClick();
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(f->LineCount(), 2);
        EXPECT_EQ(f->Edit1.Text(), "150.00");
        EXPECT_EQ(f->edit2.Text(), "30.00");
        EXPECT_EQ(f->Edit3.Text(), "180.00");
        ASSERT_FALSE(captions.empty());
        EXPECT_EQ(captions.front(), "Продажба ...");

        // An advance invoice ends the loop after its first service line.
        f->AvansUser = true;
        menu("btnUsl");
        service("10");
        f->btnnewClick();
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(f->LineCount(), 3);
        EXPECT_EQ(f->Edit3.Text(), "192.00");
    }
}

// Each kind of the menu reaches its dialog; a consignment line is entered with the program's
// consignment flag raised, and a line by protocol ends the loop.
TEST_P(SalesInvoiceForm, LineKindsReachTheirDialogs) {
    const struct {
        const char* Button;
        const char* Dialog;
        bool Consignment;
        bool EndsLoop;
    } cases[] = {
        {"btnStok", "AFOtsStoki", false, false},     {"btnMat", "AFOtsStoki", false, false},
        {"btnDMA", "FmStoki_DA", false, false},      {"btnProt", "FOtsStokiProto", false, true},
        {"BtnConsi", "FOtsStokiProto", true, false}, {"btnFreetext", "Fmtext", false, false}};
    auto f = Open();
    FillHeader(*f);
    for (const auto& c : cases) {
        bool reached = false, flag = false;
        driver_.OnModal("FmMenuForFakt", driver_.PressButton(c.Button));
        driver_.OnModal(c.Dialog, [&](ui::Form& form) {
            reached = true;
            flag = common::CurrentSession().ConsiEntryFL;
            driver_.PressKey(form, ui::VK_ESCAPE);
        });
        if (!c.EndsLoop)
            driver_.OnModal("FmMenuForFakt", driver_.PressButton("btnExit"));
        f->btnnewClick();
        EXPECT_TRUE(reached) << c.Button;
        EXPECT_EQ(flag, c.Consignment) << c.Button;
        EXPECT_FALSE(common::CurrentSession().ConsiEntryFL) << c.Button;
        EXPECT_EQ(driver_.PendingAnswers(), 0) << c.Button;
        EXPECT_EQ(f->LineCount(), 0) << c.Button;
    }
    EXPECT_TRUE(f->Prot_Fl);
}

// Goods lines repeat until the dialog is left; the next line takes the warehouse and the VAT of
// the last one.
TEST_P(SalesInvoiceForm, GoodsLinesTakeTheLastLinesDefaults) {
    Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('7', 'Централен');"
         "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, GrCh, FirstMr, PrDDS, Smetka304,"
         " Smetka304_pr) VALUES ('100', 'Болт', '5', '2', 'бр', 20, '304', '702');"
         "INSERT INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Дребно', '1');"
         "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('100', '1', 10);"
         "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES"
         " ('304', 'M', 1, 2), ('702', 'M', 1, 2);");
    documents::InstallMaterialAccountLookup();
    ledger::SetAccountStockAtDate([](const std::string&, core::DateTime, double& q, double& v) {
        q = 50;
        v = 200;
    });
    auto f = Open();
    FillHeader(*f);
    f->edprice.SetText("1");
    f->edValuta.Clear(); // the local currency
    f->Fl_DDS = true;
    std::string secondWarehouse = "?";
    driver_.OnModal("FmMenuForFakt", driver_.PressButton("btnStok"));
    driver_.OnModal("AFOtsStoki", [this](ui::Form& form) {
        auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
        driver_.SetText(d.edSklad, "7");
        driver_.Focus(d.edMat);
        driver_.SetText(d.edMat, "100");
        driver_.Focus(d.mKol);
        driver_.SetText(d.mKol, "3");
        driver_.Focus(d.mSum);
        driver_.Click(d.OkBtn);
    });
    driver_.OnModal("AFOtsStoki", [&](ui::Form& form) {
        secondWarehouse = dynamic_cast<documents::TAFOtsStoki&>(form).edSklad.Text();
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    driver_.OnModal("FmMenuForFakt", driver_.PressButton("btnExit"));
    f->btnnewClick();
    ledger::SetAccountStockAtDate(nullptr);
    ledger::SetMaterialAccountLookup(nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(f->LineCount(), 1);
    EXPECT_EQ(f->TempCDS->FieldByName("Skld").AsString(), "7");
    EXPECT_EQ(secondWarehouse, "7");
    EXPECT_EQ(f->Edit3.Text(), "36.00");
}

// A goods line entered on a day without stock has no book value; when the accounting date moves
// to the day the goods came in, the line takes that day's value.
TEST_P(SalesInvoiceForm, GoodsLinesFollowTheAccountingDate) {
    Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('7', 'Централен');"
         "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, GrCh, FirstMr, PrDDS, Smetka304,"
         " Smetka304_pr) VALUES ('100', 'Болт', '5', '2', 'бр', 20, '304', '702');"
         "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES"
         " ('304', 'M', 1, 2), ('702', 'M', 1, 2);"
         "INSERT OR IGNORE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
         " (2012, 3, '2012-03-01', '2012-03-31');");
    documents::InstallMaterialAccountLookup();
    const core::DateTime arrival = core::EncodeDate(2012, 3, 6);
    ledger::SetAccountStockAtDate(
        [arrival](const std::string&, core::DateTime d, double& q, double& v) {
            q = d.value >= arrival.value ? 10 : 0;
            v = d.value >= arrival.value ? 40 : 0;
        });
    auto f = Open();
    FillHeader(*f);
    f->SchDateExit();
    salestest::AppendLine(*f->TempCDS, {{"Sign", 22},
                                        {"Wath", 205},
                                        {"Skld", "7"},
                                        {"Mat_Usl", "100"},
                                        {"Kol1", 3},
                                        {"CenaSch", 0}});
    salestest::AppendLine(*f->TempCDS, {{"Sign", 23}, {"Mat_Usl", "U1"}, {"Kol1", 1}});
    f->SchDate.SetText(Day(6));
    f->SchDateExit();
    ledger::SetAccountStockAtDate(nullptr);
    ledger::SetMaterialAccountLookup(nullptr);
    f->TempCDS->First();
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("CenaSch").AsFloat(), 12); // 3 at 4.00
    f->TempCDS->Next();
    EXPECT_TRUE(f->TempCDS->FieldByName("CenaSch").IsNull()); // a service keeps none
}

// A line is corrected by the dialog it was entered with; other kinds open nothing.
TEST_P(SalesInvoiceForm, CorrectionByTheWayTheLineWasEntered) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Болт');");
    auto f = Open();
    FillHeader(*f);
    const struct {
        int Wath;
        const char* Dialog; // "" opens nothing
    } cases[] = {{205, "AFOtsStoki"}, {400, "Fmtext"}, {77, ""}};
    for (const auto& c : cases) {
        f->TempCDS->EmptyDataSet();
        AddLine(*f, 10, 2);
        f->TempCDS->Edit();
        f->TempCDS->FieldByName("Wath").SetAsInteger(c.Wath);
        f->TempCDS->Post();
        const auto shown = driver_.ShownForms().size();
        if (*c.Dialog)
            driver_.OnModal(c.Dialog, driver_.PressKey(ui::VK_ESCAPE));
        f->EdBtnClick();
        EXPECT_EQ(driver_.PendingAnswers(), 0) << c.Wath;
        if (!*c.Dialog) {
            EXPECT_EQ(driver_.ShownForms().size(), shown) << c.Wath;
        }
        EXPECT_EQ(f->LineCount(), 1) << c.Wath;
    }
}

TEST_P(SalesInvoiceForm, AdvanceInvoiceMenuOffersServicesAndTextOnly) {
    auto f = Open();
    f->AvansUser = true;
    std::vector<std::string> shown;
    driver_.OnModal("FmMenuForFakt", [&](ui::Form& form) {
        for (const char* b : {"btnMat", "btnStok", "btnGP", "btnDMA", "btnProt", "BtnConsi",
                              "btnUsl", "btnFreetext"})
            if (form.FindControl(b)->Visible())
                shown.push_back(b);
        driver_.Click(*form.FindControl("btnExit"));
    });
    f->btnnewClick();
    EXPECT_EQ(shown, (std::vector<std::string>{"btnUsl", "btnFreetext"}));
}

TEST_P(SalesInvoiceForm, ClockScrollsTheFirmOrKeepsTheDisplayCurrent) {
    {
        auto f = Open();
        ASSERT_TRUE(f->Timer1.Enabled()) << "no customer display";
        const int left = f->TopLabel.Left();
        driver_.AdvanceClock(1000);
        EXPECT_EQ(f->Timer1.Interval(), 90);
        EXPECT_LT(f->TopLabel.Left(), left);
    }
    Setting(1, 703, 800, 14, "True");
    Setting(1, 703, 800, 28, "True");
    std::vector<std::string> lower;
    documents::Services().CustomerDisplayText = [&lower](bool upper, const std::string& text) {
        if (!upper)
            lower.push_back(text);
    };
    auto f = Open();
    ASSERT_TRUE(f->Timer1.Enabled()) << "the display's running text";
    f->AutoUpdateDocDates = true;
    f->LoopString = "абв";
    f->SchDate.SetText("01.06.2019");
    driver_.AdvanceClock(100);
    // Today by the program's clock: the dates of an open document follow it.
    EXPECT_EQ(f->SchDate.Text(), "05.06.2019");
    EXPECT_EQ(f->MaskEditd.Text(), "05.06.2019");
    EXPECT_EQ(f->DataDanS.Text(), "05.06.2019");
    ASSERT_FALSE(lower.empty());
    EXPECT_EQ(lower.front(), "бва");
    common::CurrentSession().CustomerDisplayFlag = false;
}

PELVA_BOTH_MODES(SalesInvoiceForm);

TEST(InvoiceDirectionText, WorkstationMarkers) {
    const struct {
        const char* Scheme;
        const char* Warehouse;
        const char* Mol;
        const char* Result;
    } cases[] = {
        {"7/REG_SKL", "3", "", "7/3"},
        {"7/REG_SKL", "", "", "7"},
        {"REG_SKL/7", "", "", "REG_SKL/7"},
        {"7/REG_MOL/REG_MOL", "", "", "7"},
        {"7/REG_MOL/9/REG_MOL", "", "M", "7/M/9/M"},
        {"7/REG_MOL/9/REG_MOL", "", "", "7/9"},
        {"7/REG_SKL/REG_MOL", "3", "", "7/3"},
        {"20501", "3", "M", "20501"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyWorkstationMarkers(c.Scheme, c.Warehouse, c.Mol), c.Result) << c.Scheme;
}

TEST(InvoiceDirectionText, CashSchemes) {
    const struct {
        const char* Scheme;
        bool Cash;
        const char* Sale;
    } cases[] = {
        {"20501", true, "20"},
        {"205019", true, "20"},
        {"20501USR", true, "310"},
        {"20501USR1", true, "310"},
        {"20501/7", true, "20"},
        {"21501", true, "21"},
        {"21501/4", true, "21"},
        {"20501K/A", true, "310"},
        {"20-5012", true, "20"},
        {"21-5012", true, "20"},
        {"FIX_20501/1", true, "FIX_20501/1"},
        {"401A", false, ""},
        {"20", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsCashScheme(c.Scheme), c.Cash) << c.Scheme;
        if (c.Cash) {
            EXPECT_EQ(CashSaleScheme(c.Scheme), c.Sale) << c.Scheme;
        }
    }
}

TEST(InvoiceDirectionText, CashSide) {
    const struct {
        const char* Scheme;
        const char* Receipt;
        const char* Account;
        std::vector<std::string> Levels;
        bool Ask;
    } cases[] = {
        {"20501K/A/B", "", "501", {"A", "B", "", "", ""}, false},
        {"20501K/1/2/3/4/5/6", "5011", "5011", {"1", "2", "3", "4", "5"}, false},
        {"20501USR", "5011", "5011", {"7", "2", "", "", ""}, false},
        {"20501USR1", "5011", "5011", {"2", "7", "", "", ""}, false},
        {"20501/44", "", "501", {"44", "", "", "", ""}, false},
        {"20-5015", "5011", "5015", {"", "", "", "", ""}, true},
        {"20501", "", "501", {"", "", "", "", ""}, true},
    };
    for (const auto& c : cases) {
        const CashSide s = CashSideOf(c.Scheme, c.Receipt, "7", "2");
        EXPECT_EQ(s.Account, c.Account) << c.Scheme;
        EXPECT_EQ(std::vector<std::string>(s.Levels.begin(), s.Levels.end()), c.Levels) << c.Scheme;
        EXPECT_EQ(s.Ask, c.Ask) << c.Scheme;
    }
    EXPECT_EQ(MakeConsigneeAnalytic("15", 9), "15-15");
    EXPECT_EQ(MakeConsigneeAnalytic("1234567890", 9), "1234567890");
}

} // namespace sales_invoice_form_test
} // namespace sales
