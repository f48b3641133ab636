// A production report on the firm a new installation seeds, through windows only: the production
// settings with account 611, a workshop, a recipe of the seed's goods made of the seed's
// material, the material brought into warehouse 1 by a warehouse receipt, then the report of
// the goods saved with the material taken off the stock.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "appserver/ServerOptions.h"
#include "catalogs/CodeListCards.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/PostingSchemes.h"
#include "common/ReportSteps.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TStornoForm.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/reports/ProductionReportReprint.h"
#include "ledger/reports/closing/TfmChangeSmetki.h"
#include "ledger/reports/postings/Tform888.h"
#include "ledger/reports/registers/TForm804a.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "printing/PostedDocumentRouter.h"
#include "production/ProductionCards.h"
#include "production/costs/MonthlyPostingRuns.h"
#include "production/costs/ProductCostRuns.h"
#include "production/costs/TCS1RUF.h"
#include "production/costs/TMesRUF.h"
#include "production/costs/TProNasForm.h"
#include "production/costs/TSmetkaForm.h"
#include "production/norms/LedgerNormRuns.h"
#include "production/norms/TDopRazhFrm.h"
#include "production/papers/FinishedGoodsReceipt.h"
#include "production/papers/LimitCardPrint.h"
#include "production/papers/TMatForm.h"
#include "production/papers/TOPLForm.h"
#include "production/papers/TOPLIzdKForm.h"
#include "production/papers/TOVloMLForm.h"
#include "production/papers/TZGPForm.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TResourcesForm.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TFormAccount.h"
#include "reporting/TFormData.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/stock/PostedDocumentReprints.h"
#include "reports/stock/ProductMaterials.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/PreviewPages.h"
#include "testing/ReversalAnswers.h"
#include "testing/YearMonthAnswers.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/receipts/TZaprihFormRed.h"

namespace production {
namespace report_first_day_test {

// The fixture turns the accountant's work into helpers, and each test chains them: settings,
// workshop, recipe, receipt of material, production report, then the run or print under test. The
// helpers share the driver and the session, and pass data on through the firm's database, so their
// order matters. Answers to modal windows are set before the click or call that opens them. The
// figures follow from one another: 20 of material for 40.00 come in, 3 pieces take 12 of it for
// 24.00, and 8 remain.
class ReportFirstDay : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    // The account questions of the documents as the program installs them at its start.
    void SetUp() override {
        // The base class comes first because the session below is filled from the firm's database.
        // The report hooks are copied before InstallReportSteps replaces them, so that TearDown
        // can put the earlier ones back.
        testkit::FirmModes::SetUp();
        savedSteps_ = common::GetReportStepHooks();
        reporting::InstallReportSteps();
        documents::InstallMaterialAccountLookup();
        // The session as the login leaves it: the firm's allowed period and its masks.
        auto& s = common::CurrentSession();
        // Both dates are dereferenced without a check, so SchPer must hold a valid ISO date in
        // each field. The tests take their working day, year and month from this start date, which
        // keeps them independent of the calendar.
        s.WorkPeriodStart = *core::FromIso(Value("SELECT FDate FROM DBSys.SchPer").AsString());
        s.WorkPeriodEnd = *core::FromIso(Value("SELECT LDate FROM DBSys.SchPer").AsString());
        s.WorkYear = core::DecodeDate(s.WorkPeriodStart).year;
        // The analytic levels balances are read by: the login's default without the setting.
        s.Nastr_1_703_788_788 = 2;
        // The texts compared in the tests carry these decimals, such as 20.000 for a quantity and
        // 24.00 for an amount.
        s.QuantityMask = "0.000";
        s.AmountMask = s.PriceMask = "0.00";
    }
    void TearDown() override {
        // The targets live in a registry shared by the whole process, so those registered by a
        // test are taken out here. The loop runs after each test, including those that registered
        // none of them.
        for (const char* target : {"RunProductCostCalculationLocal", "RunProductCostCalculation",
                                   "CalcSemiProductCostCorrection", "TransferStandardTimesToNorms",
                                   "PostMonthlyPostingData", "RunMonthlyPostingDataReport",
                                   "RunCostPriceCalculationReport"})
            features::UnregisterFeatureTarget(target);
        ledger::SetMonthlyPostingPrint({});
        reporting::ReportInfoClose();
        // The hooks saved in SetUp go back before the base class closes the firm.
        common::SetReportStepHooks(savedSteps_);
        common::SetPostingAccountDialog(nullptr);
        testkit::FirmModes::TearDown();
    }
    common::ReportStepHooks savedSteps_;
    // The production settings as the accountant enters them in 6/30/311: materials issued from
    // 302, production account 611, products received on `receipt`; `wip` the account of the
    // work in progress and `finished` those of the finished goods when given.
    void EnterProductionSettings(const std::string& receipt, const std::string& wip,
                                 const std::string& finished = "") {
        auto f = ui::MakeForm<TProNasForm>();
        // The new production account is asked for in a modal window opened by BtnNewOsn, so the
        // answer is set before the click.
        driver_.OnModal("SmetkaForm", [](ui::Form& form) {
            auto& d = dynamic_cast<TSmetkaForm&>(form);
            d.SmetkaE.SetText("611");
            d.OKBtnClick();
        });
        driver_.Click(f->BtnNewOsn);
        f->Show();
        driver_.Select(f->RGIzp, 1);
        driver_.Focus(f->EdIzp);
        driver_.SetText(f->EdIzp, "302");
        driver_.Focus(f->EdPro);
        driver_.SetText(f->EdPro, "611");
        driver_.Select(f->RGZapr, 1);
        driver_.Focus(f->EdZapr);
        driver_.SetText(f->EdZapr, receipt);
        // An empty account leaves its field untouched, which is how a test says that the setting
        // is not used. ProduceOnTheFirstDay("304", "", "304"), for example, fills EdGP but not
        // EdNP.
        if (!wip.empty()) {
            driver_.Focus(f->EdNP);
            driver_.SetText(f->EdNP, wip);
        }
        if (!finished.empty()) {
            driver_.Focus(f->EdGP);
            driver_.SetText(f->EdGP, finished);
        }
        // The last account typed may be in EdZapr, EdNP or EdGP, depending on the arguments. Going
        // back to EdPro leaves whichever it was, so its exit handling has run before Zapis reads
        // the form.
        driver_.Focus(f->EdPro);
        ASSERT_TRUE(f->Zapis()) << Shown();
    }
    // A calculation item entered in its card file (4/330/361).
    void EnterCalcItem(const std::string& text, const std::string& kind, const std::string& from,
                       const std::string& base = "") {
        auto card = ui::MakeForm<TFmKart_StatCalc>();
        card->Show();
        // The item's number is left as the card gives it. Tests that refer to an item by number,
        // as the base "1" or the sum "1,2" do, therefore depend on the order in which the items
        // are entered.
        driver_.Click(card->btnNew);
        driver_.SetText(card->TextE, text);
        driver_.SetText(card->KodPolE, kind);
        driver_.SetText(card->VzemaSeOtE, from);
        if (!base.empty())
            driver_.SetText(card->RazpredBazaE, base);
        driver_.Click(card->btnOK);
    }
    // The procedure of a menu row, as the main menu runs it.
    void StartFromMenu(int menu1, int menu2, int menu3) {
        // The row is found by the three menu numbers and the procedure by the row's target name. A
        // target is found only after its Register function has run, so tests call that first. The
        // call carries no arguments; a procedure that needs one is called directly, as for 3850.
        const features::FeatureRow* row =
            features::FeatureTable::Builtin().Find(menu1, menu2, menu3);
        ASSERT_NE(row, nullptr);
        features::FeatureCall call;
        call.Row = row;
        const auto* run = features::FindFeatureProcedure(row->Target);
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
    // The production of the firm's first day: the settings, a workshop, the recipe, the
    // material received and the report of 3 pieces saved; the workshop's number.
    std::string ProduceOnTheFirstDay(const std::string& receipt, const std::string& wip,
                                     const std::string& finished) {
        // The order is fixed: the report needs the settings, the workshop number, a recipe to
        // break the goods down by and material in stock. A fatal assert in a helper leaves only
        // that helper, and this method still returns a number, so callers check HasFatalFailure
        // next.
        const std::string day = core::DateToStr(common::CurrentSession().WorkPeriodStart);
        EnterProductionSettings(receipt, wip, finished);
        const std::string unit = EnterWorkshop();
        EnterRecipe();
        ReceiveMaterial(day);
        SaveReport(day, unit);
        return unit;
    }
    // The 3 pieces of the work in progress received into 304 by a 3818 (4/330/3818) of `day`.
    void ReceiveFinishedGoods(const std::string& day) {
        // The document fields are filled in one place, with the giving and the receiving side both
        // set to unit 1 and person 1. The accounting date is entered first and the focus moved to
        // NDocE before the document's own date.
        const auto header = [this, &day](TZGPForm& f) {
            driver_.SetText(f.SchDataE, day);
            driver_.Focus(f.NDocE);
            driver_.SetText(f.DataE, day);
            driver_.SetText(f.NZvenoE1, "1");
            driver_.SetText(f.MOLE1, "1");
            driver_.SetText(f.NZvenoE2, "1");
            driver_.SetText(f.MOLE2, "1");
        };
        {
            auto f = ui::MakeForm<TZGPForm>();
            ASSERT_TRUE(f->FormInit()) << Shown();
            f->Show();
            header(*f);
            driver_.OnModal("MatForm", [this](ui::Form& form) {
                auto& d = dynamic_cast<TMatForm&>(form);
                // The seed's goods have no finished-goods account on their card: the posting is
                // asked, and the goods account they are kept on is typed with its levels.
                const auto goodsAccount = [this](ui::Form& f) {
                    auto& a = dynamic_cast<reporting::TFormAccount&>(f);
                    driver_.SetText(a.Sm, "304");
                    for (int i = 1; i <= 2; ++i)
                        if (a.Zip(i).Showing() && a.Zip(i).Enabled())
                            driver_.SetText(a.Zip(i), "1");
                    driver_.Click(a.BitBtn1);
                };
                // Asked when the product is entered and again when the row is taken.
                driver_.OnModal("FormAccount", goodsAccount);
                driver_.OnModal("FormAccount", goodsAccount);
                driver_.SetText(d.NMatE, "1");
                driver_.SetText(d.KolE, "3");
                driver_.Click(d.OKBitBtn);
            });
            // MatForm comes up a second time once a row has been taken. BitBtn1 ends the entry
            // there without another row, which is why Redove must hold exactly one.
            driver_.OnModal("MatForm", driver_.PressButton("BitBtn1"));
            driver_.Click(f->MatBtn);
            ASSERT_EQ(f->Redove.size(), 1u) << Shown();
            // The row is valued at what the work in progress holds: 3 pieces of 4 materials at
            // 2.00 make 24.00.
            EXPECT_EQ(f->RedSG.Cells(6, 1), "24.00");
            testkit::AnswerAfterSave(driver_);
            driver_.Click(f->OkBtn);
            driver_.ProcessMessages();
        }
    }
    // 2/360/363 for the month of the firm's first day, its summary started.
    void CalculateCosts() {
        // The run opens its windows inside StartFromMenu, so the month, the summary and the
        // closing message are all answered beforehand. The month has to be that of the report, as
        // the session's period start is also the day the documents are saved on.
        const auto period = core::DecodeDate(common::CurrentSession().WorkPeriodStart);
        RegisterProductCostRuns();
        testkit::AnswerYearAndMonth(driver_, std::to_string(period.year),
                                    std::to_string(period.month));
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        StartFromMenu(2, 360, 363);
    }
    // A workshop entered in its card file; its number.
    std::string EnterWorkshop() {
        auto card = ui::MakeForm<catalogs::TFmKart_Zvena>();
        card->Show();
        driver_.Click(card->btnNew);
        // The number is taken while the new card is still open. Tests put it into the expected
        // texts instead of a fixed number, since the seed decides which one is free.
        const std::string unit = card->Num.Text();
        driver_.SetText(card->edName, "Цех");
        driver_.Click(card->btnOK);
        EXPECT_FALSE(unit.empty());
        return unit;
    }
    // Recipe 1 of the goods "1": 4 of the material "2" for one piece.
    void EnterRecipe() {
        auto f = ui::MakeForm<TRecepForm>();
        f->Show();
        // This answers the message that comes up while the recipe's key is typed, for a recipe
        // that does not exist yet.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(f->NMatE);
        driver_.SetText(f->NMatE, "1");
        driver_.Focus(f->NRecE);
        driver_.SetText(f->NRecE, "1");
        driver_.Focus(f->RecTextE);
        driver_.SetText(f->RecTextE, "Стока от материал");
        driver_.SetText(f->KolE, "1");
        // The recipe is for a quantity of 1, so the 4 typed here is the need of one piece. A
        // report of 3 pieces therefore takes 3 x 4 = 12.
        driver_.OnModal("ResourcesForm", [this](ui::Form& form) {
            auto& d = dynamic_cast<TResourcesForm&>(form);
            driver_.SetText(d.NeedIDE, "1");
            driver_.Focus(d.NResE);
            driver_.SetText(d.NResE, "2");
            driver_.Focus(d.KolE);
            driver_.SetText(d.KolE, "4");
            driver_.Click(d.OKBtn);
        });
        driver_.Click(f->ResBtn);
        testkit::AnswerAfterSave(driver_);
        // The save is called directly for its result, and a refusal shows the driver's messages in
        // the failure text.
        ASSERT_TRUE(f->Zapis()) << Shown();
    }
    // 20 of the material into warehouse 1 from the demo partner at 2.00.
    void ReceiveMaterial(const std::string& day) {
        auto r = ui::MakeForm<warehouse::TZaprihForm>();
        // The tag is set before Show, so the form already knows its kind of document when it
        // opens.
        r->SetTag(303);
        r->Show();
        driver_.SetText(r->MaskEdit2, day);
        driver_.SetText(r->MaskEdit1, day);
        driver_.SetText(r->Edit8, "1");
        driver_.SetText(r->Edit10, "1");
        // The partner's account is asked for after Edit5 is filled and left, so this answer has to
        // be in place before both steps. It gives the two levels of the demo partner.
        driver_.OnModal("FormAccount", [this](ui::Form& f) {
            auto& d = dynamic_cast<reporting::TFormAccount&>(f);
            driver_.SetText(d.Zip(1), "1");
            driver_.SetText(d.Zip(2), "0000000102");
            driver_.Click(d.BitBtn1);
        });
        driver_.SetText(r->Edit5, "1");
        driver_.Focus(r->BitBtn3);
        driver_.Select(r->matOrStok, 0);
        driver_.OnModal("ZaprihFormRed", [this](ui::Form& form) {
            auto& d = dynamic_cast<warehouse::TZaprihFormRed&>(form);
            // The stock account's levels: the warehouse and the material.
            driver_.OnModal("FormAccount", [this](ui::Form& f) {
                auto& a = dynamic_cast<reporting::TFormAccount&>(f);
                for (int i = 1; i <= 2; ++i)
                    if (a.Zip(i).Showing() && a.Zip(i).Enabled())
                        driver_.SetText(a.Zip(i), i == 1 ? "1" : "2");
                driver_.Click(a.BitBtn1);
            });
            driver_.SetText(d.EdMat, "2");
            // The row takes a quantity and a total: 20 for 40, which makes the price 2.00. The
            // amounts in the tests below rest on this price.
            driver_.SetText(d.Edit2, "20");
            driver_.SetText(d.Edit3, "40");
            driver_.Click(d.BitBtn1);
        });
        driver_.Click(r->BitBtn3);
        testkit::AnswerAfterSave(driver_);
        driver_.Click(r->BitBtn1);
        // What the save left in the message queue is handled before the form goes away and the
        // callers read the stock.
        driver_.ProcessMessages();
    }
    // The report 3712 of 3 pieces of the goods in the workshop, all warehouses 1, saved.
    void SaveReport(const std::string& day, const std::string& unit, int ned = 3712,
                    bool printed = false) {
        auto f = ui::MakeForm<TOPLForm>();
        // The tag selects the document, 3712 by default or 3912 for the limit card, and is set
        // together with OPIPF before FormInit prepares the form.
        f->SetTag(ned);
        f->OPIPF = 1;
        f->FormInit();
        f->Show();
        driver_.SetText(f->DataE, day);
        driver_.SetText(f->NZvenoE1, "1");
        driver_.SetText(f->MOLE1, "1");
        // The second unit is the workshop from EnterWorkshop; the first and third are the
        // warehouse 1, which holds the received material.
        driver_.SetText(f->NZvenoE2, unit);
        driver_.SetText(f->MOLE2, "1");
        driver_.SetText(f->NZvenoE3, "1");
        driver_.SetText(f->MOLE3, "1");
        driver_.Focus(f->IzdBtn);
        // The product window opens further windows of its own, so their answers are set inside
        // this handler, just before its OK button sets them off.
        driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
            auto& d = dynamic_cast<TOPLIzdKForm&>(form);
            driver_.SetText(d.NMatE, "1");
            driver_.SetText(d.NRecE, "1");
            driver_.SetText(d.KolE, "3");
            // The seed's material has no group: its expense kind is the default one.
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            driver_.OnModal("OVloMLForm", [this](ui::Form& m) {
                auto& v = dynamic_cast<TOVloMLForm&>(m);
                // The stock offered is still the full 20.000 of the receipt, because the report
                // has not been saved at this point. A test that received a different quantity
                // would fail here.
                EXPECT_EQ(v.NalKolL.Caption(), "20.000");
                driver_.Click(v.OKBitBtn);
            });
            driver_.Click(d.OKBitBtn);
        });
        driver_.Click(f->IzdBtn);
        // The recipe has one material, so the document must have one material row before it is
        // saved.
        ASSERT_EQ(f->Doc.Materiali.size(), 1u) << Shown();
        if (printed) {
            // The print offered after the save is taken.
            driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
            driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
        } else {
            // Without printing, the usual answers after a save are given; the printed branch
            // presses YesBtn in their place.
            testkit::AnswerAfterSave(driver_);
        }
        driver_.Click(f->OkBtn);
        driver_.ProcessMessages();
        EXPECT_FALSE(Value("SELECT NDoc FROM DBProd.OP WHERE Smetka = '611'").IsNull()) << Shown();
        // 20 received less 3 x 4 used leaves 8. The check is built into the helper, so it suits
        // only a stock that began empty and got one ReceiveMaterial. An2 limits the sum to
        // material 2.
        EXPECT_EQ(
            Number("SELECT COALESCE(SUM(KolDt - KolKt), 0) FROM DbSysD.S_MST_D WHERE Smetka = "
                   "'302' AND An2 = '2'"),
            8);
    }
    // 3/333/3370 for the month of the firm's first day: the document picked by its number from
    // the month's list, printed at cost; the numbers the list offered.
    std::vector<std::string> ReprintAtCost(const std::string& number) {
        const auto period = core::DecodeDate(common::CurrentSession().WorkPeriodStart);
        // The month is asked for first, then the document, then the kind of print. Each answer is
        // ready before ReprintProductionReport is called, since that call runs through all of
        // them.
        testkit::AnswerYearAndMonth(driver_, std::to_string(period.year),
                                    std::to_string(period.month));
        std::vector<std::string> offered;
        // The handler fills the local list by reference, which holds because the window opens and
        // closes inside the call below. The pick is prepared before F10 opens the list, and only
        // then is the box confirmed.
        driver_.OnModal("UniBoxForm", [&](ui::Form& box) {
            driver_.Focus(*box.FindControl("Edit1"));
            testkit::AnswerPickList(driver_, "NDoc", offered, data::Value(number));
            driver_.PressKey(box, ui::VK_F10);
            driver_.Click(*box.FindControl("BitBtn1"));
        });
        driver_.OnModal("WidDnevnikForm", [this](ui::Form& f) {
            driver_.Select(dynamic_cast<reporting::RadioChoiceForm&>(f).Group, 0); // at cost
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        ledger::ReprintProductionReport("Повторен печат на отчет за производство");
        return offered;
    }
    std::string Shown() {
        // The driver's messages are joined into one line for the failure texts, so that a refused
        // save tells its reason in the test output.
        std::string all;
        for (const auto& m : driver_.Messages())
            all += m.Text + " | ";
        return all;
    }
};

TEST_P(ReportFirstDay, TheSeedsGoodsAreMadeOfItsMaterialAndTheStockFalls) {
    // A day of the firm's allowed period.
    const std::string day = core::DateToStr(common::CurrentSession().WorkPeriodStart);
    // The products are received on the goods account the seed's article is kept on.
    EnterProductionSettings("304", "");
    const std::string unit = EnterWorkshop();
    EnterRecipe();
    ReceiveMaterial(day);
    ASSERT_FALSE(HasFatalFailure());
    // The stock is checked before the report too, so a receipt that failed is not taken for a
    // fault of the production. The failure text lists every stock row with its account, levels and
    // quantities.
    ASSERT_EQ(Number("SELECT COALESCE(SUM(KolDt - KolKt), 0) FROM DbSysD.S_MST_D WHERE Smetka = "
                     "'302' AND An2 = '2'"),
              20)
        << Shown()
        << Value("SELECT group_concat(Smetka || '/' || An1 || '/' || An2 || '/' || An3 || ':' || "
                 "KolDt || '-' || KolKt, ' ') FROM DbSysD.S_MST_D")
               .AsString();
    SaveReport(day, unit);
    ASSERT_FALSE(HasFatalFailure());

    // The month's reprint (3/333/3370) lists the report and prints it as a production report.
    const std::string number = Value("SELECT NDoc FROM DBProd.OP WHERE Smetka = '611'").AsString();
    int printedNed = 0;
    ledger::SetProductionReportPrint(
        [&](int ned, core::DateTime, std::int64_t, std::int64_t, const std::string&, bool) {
            printedNed = ned;
            return ned == 3712;
        });
    const std::vector<std::string> offered = ReprintAtCost(number);
    ledger::SetProductionReportPrint(nullptr);
    // The month's list must offer the saved report and nothing else.
    EXPECT_EQ(offered, std::vector<std::string>{number});
    EXPECT_EQ(printedNed, 3712) << Shown();
}

TEST_P(ReportFirstDay, ASavedLimitCardPrintsAtOnceAndAgainFromTheMonthsReprint) {
    const std::string day = core::DateToStr(common::CurrentSession().WorkPeriodStart);
    EnterProductionSettings("304", "");
    const std::string unit = EnterWorkshop();
    EnterRecipe();
    ReceiveMaterial(day);
    ASSERT_FALSE(HasFatalFailure());
    // The prints as the program installs them.
    const documents::DocumentServices services = documents::Services();
    printing::InstallPostedDocumentRouter();
    RegisterLimitCardPrints();
    reporting::InstallPreviewWindow();
    testkit::PreviewPages saved, reprinted;
    // The limit card is printed while SaveReport is still running, so the page catcher must be
    // waiting before the call.
    testkit::CatchPreviewPages(driver_, saved);
    SaveReport(day, unit, 3912, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(saved) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(saved, "TitleL"),
              std::vector<std::string>{"Лимитна карта на изделие"});
    // 3 pieces with 4 of material 2 each give 12.000, and at 2.00 that is 24.00.
    EXPECT_EQ(testkit::PrintedRows(saved, {"NMat", "KolVloj", "MStojn"}),
              std::vector<std::string>{"2|12.000|24.00"});
    const std::string number = Value("SELECT NDoc FROM DBProd.OP WHERE Smetka = '611'").AsString();
    // The second print has a holder of its own, so the two sets of pages can be compared
    // afterwards.
    testkit::CatchPreviewPages(driver_, reprinted);
    EXPECT_EQ(ReprintAtCost(number), std::vector<std::string>{number});
    documents::Services() = services;
    ledger::SetProductionReportPrint(nullptr);
    ASSERT_TRUE(reprinted) << Shown();
    // The product line is compared with the first print, not with a fixed text, as the reprint has
    // to show the same product.
    EXPECT_EQ(testkit::PrintedTexts(reprinted, "IzdelieE"),
              testkit::PrintedTexts(saved, "IzdelieE"));
    EXPECT_EQ(testkit::PrintedTexts(reprinted, "MStojn"), std::vector<std::string>{"24.00"});
    // An answer left over would mean that an expected window never opened.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
}

TEST_P(ReportFirstDay, TheWorkInProgressOfAReportIsReceivedIntoTheWarehouseAndReversed) {
    const std::string day = core::DateToStr(common::CurrentSession().WorkPeriodStart);
    const auto end = common::CurrentSession().WorkPeriodEnd;
    // The products stay in the work in progress of the production account.
    ProduceOnTheFirstDay("611", "611", "");
    ASSERT_FALSE(HasFatalFailure());
    // The same stock key is read three times: after the report, after the 3818 and after its
    // reversal. The quantity goes from 3 to 0 and back to 3.
    const std::string wip = "611/1/1/0";
    ASSERT_EQ(ReadReceiptStock(wip, end).Qty, 3) << Shown();
    const double value = ReadReceiptStock(wip, end).Value;
    // 12 of material at 2.00; the value is kept to be compared with the one after the reversal.
    EXPECT_EQ(value, 24);

    ReceiveFinishedGoods(day);
    ASSERT_FALSE(HasFatalFailure());
    // The two archive numbers identify the posted 3818, and the reversal window asks for them. The
    // query has no other condition because the test posts a single document of this kind.
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 3818").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 3818").AsLargeInt();
    ASSERT_GT(sar1, 0) << Shown();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Quantity and value must both reach zero; a remainder in the value would mean the goods left
    // at another price than they came in at.
    EXPECT_EQ(ReadReceiptStock(wip, end).Qty, 0);
    EXPECT_EQ(ReadReceiptStock(wip, end).Value, 0);
    // The goods are received on the account of their card in the receiving warehouse.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(KolDt - KolKt), 0) FROM DbSysD.S_MST_D WHERE Smetka = "
                     "'304' AND An1 = '1' AND An2 = '1'"),
              3);

    // The reversal gives the work in progress back.
    auto f = ui::MakeForm<TZGPForm>();
    ASSERT_TRUE(f->FormInit());
    f->Show();
    driver_.SetText(f->SchDataE, day);
    testkit::AnswerAfterSave(driver_);
    const auto period = core::DecodeDate(common::CurrentSession().WorkPeriodStart);
    // Two digits and the terminating zero fill the buffer: month 1 becomes "01". The reversal
    // window is given the month in this padded form, while the month questions elsewhere take it
    // without the zero.
    char month[3];
    std::snprintf(month, sizeof month, "%02d", period.month);
    // The handler refers to locals of the test, which is sound because the window opens and closes
    // during the click below.
    driver_.OnModal("TStornoForm", [&](ui::Form& form) {
        testkit::FillReversal(driver_, dynamic_cast<documents::TStornoForm&>(form),
                              {day, std::to_string(period.year), month, std::to_string(sar1),
                               std::to_string(sar2), "Грешка"});
    });
    driver_.Click(f->btnStorno);
    EXPECT_EQ(ReadReceiptStock(wip, end).Qty, 3) << Shown();
    EXPECT_EQ(ReadReceiptStock(wip, end).Value, value);
}

TEST_P(ReportFirstDay, TheMonthsCostPriceIsCalculatedAfterTheReport) {
    const auto period = core::DecodeDate(common::CurrentSession().WorkPeriodStart);
    const std::string unit = ProduceOnTheFirstDay("304", "", "304");
    ASSERT_FALSE(HasFatalFailure());
    // The seed has no calculation item: the materials of the seed's default expense kind.
    EnterCalcItem("Материали", "0", "D611/2");
    // One item in the table shows that the seed brought none, so the cost below can come only from
    // the item just entered.
    ASSERT_EQ(Value("SELECT count(*) FROM DBKart.StatCalc").AsLargeInt(), 1) << Shown();

    CalculateCosts();
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши!") << Shown();
    // The three pieces of the goods cost the 24.00 of their material: 8.00 a piece.
    EXPECT_EQ(Value("SELECT IzdelieID || ' ' || ZvenoID || ' ' || printf('%.2f', Obshto) || ' ' "
                    "|| printf('%.2f', Edenica) FROM DBProd.SebStC WHERE Godina = ? AND Mesec = ?",
                    {period.year, period.month})
                  .AsString(),
              "1 " + unit + " 24.00 8.00");
}

TEST_P(ReportFirstDay, TheAccountsCostPriceIsCalculatedAndShown) {
    const std::string day = core::DateToStr(common::CurrentSession().WorkPeriodStart);
    const auto period = core::DecodeDate(common::CurrentSession().WorkPeriodStart);
    // A 3712 leaves the goods in the work in progress of 611, a 3818 takes them to 304.
    const std::string unit = ProduceOnTheFirstDay("611", "611", "304");
    ASSERT_FALSE(HasFatalFailure());
    // The receipt comes before the calculation, so the account's cost is worked out with the goods
    // already moved from 611 to 304.
    ReceiveFinishedGoods(day);
    ASSERT_FALSE(HasFatalFailure());
    EnterCalcItem("Материали", "0", "D611/2");
    // The calculation and its report ask the same questions: the account, the month and the
    // summary. The closing message belongs to the calculation alone and is answered outside this
    // lambda.
    const auto answer = [&] {
        driver_.OnModal("TUniBoxForm", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), "611");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        testkit::AnswerYearAndMonth(driver_, std::to_string(period.year),
                                    std::to_string(period.month));
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    };
    RegisterProductCostRuns();
    answer();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(2, 360, 366);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!") << Shown();
    // This calculation is stored by account in SebStCs, so the account is part of the condition.
    // The total is the same 24.00 of material.
    EXPECT_EQ(Value("SELECT IzdelieID || ' ' || ZvenoID || ' ' || printf('%.2f', Obshto) FROM"
                    " DBProd.SebStCs WHERE Godina = ? AND Mesec = ? AND Smetka = '611'",
                    {period.year, period.month})
                  .AsString(),
              "1 " + unit + " 24.00");

    // 3/338/3850 shows the products of the account's calculation.
    RegisterCostCalculationReport();
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    answer();
    const features::FeatureRow* row = features::FeatureTable::Builtin().Find(3, 338, 3850);
    ASSERT_NE(row, nullptr);
    features::FeatureCall call;
    call.Row = row;
    // This procedure takes an argument, which StartFromMenu does not pass, so the row is looked up
    // and the call built here.
    call.Args = {data::Value(0)};
    (*features::FindFeatureProcedure(row->Target))(call);
    ASSERT_TRUE(pages) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages, "IzdelieID"), std::vector<std::string>{"1"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "S1S"), std::vector<std::string>{"24.00"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ReportFirstDay, TheMonthsCostCorrectionIsPrintedAndPosted) {
    const std::string day = core::DateToStr(common::CurrentSession().WorkPeriodStart);
    const auto period = core::DecodeDate(common::CurrentSession().WorkPeriodStart);
    const std::string unit = ProduceOnTheFirstDay("304", "", "304");
    ASSERT_FALSE(HasFatalFailure());
    // The materials, and an overhead of the month's supplies spread over the products by them.
    EnterCalcItem("Материали", "0", "D611/2");
    // The last argument names item 1 as the base, which the materials have because they were
    // entered just before. With one product in the month, the whole overhead falls on it.
    EnterCalcItem("Общи разходи", "20", "K401", "1");
    {
        // Item 50, the cost the corrections take: the sum of the two.
        auto card = ui::MakeForm<TFmKart_StatCalc>();
        card->Show();
        driver_.Click(card->btnNew);
        // The number is typed over the one offered by the card, since the corrections look for
        // item 50.
        driver_.SetText(card->Num, "50");
        driver_.SetText(card->TextE, "Себестойност");
        driver_.SetText(card->KodPolE, "50");
        // Items 1 and 2 are the materials and the overhead, in the order of the two calls above.
        driver_.SetText(card->SborOtStatE, "1,2");
        driver_.Click(card->btnOK);
    }
    {
        // The seed has no kind of monthly information 1333: it is entered in 4/801/833.
        auto card = ui::MakeForm<TFmKart_MesO>();
        card->Show();
        driver_.Click(card->btnNew);
        // The kind must exist under exactly this number, as the calculation stores its corrections
        // under 1333 and the report and posting ask for it.
        driver_.SetText(card->Num, "1333");
        driver_.SetText(card->edName, "Себестойност");
        driver_.Click(card->btnOK);
    }
    // The card's save is checked in the table first, so a missing kind is not blamed on the
    // calculation.
    ASSERT_EQ(Value("SELECT Text_Text FROM DBKart.MesOKart WHERE ID = 1333").AsString(),
              "Себестойност")
        << Shown();
    CalculateCosts();
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши!") << Shown();
    // The goods cost 24.00 of material and 40.00 of overhead; they were received at 24.00.
    EXPECT_EQ(
        Value("SELECT printf('%.2f', Obshto) FROM DBProd.SebStC WHERE StatID = 50").AsString(),
        "64.00");
    // The correction is the difference between cost and receipt value: 64.00 less 24.00 gives
    // 40.00, debited to the goods on 304 in warehouse 1 and credited to 611.
    const std::string rows =
        Value("SELECT group_concat(SmDt || '/' || DtAn1 || '/' || DtAn2 || ' ' || SmKt || ' ' || "
              "printf('%.2f', SumDt), ', ') FROM DBSys.MesO WHERE NInf = '1333'")
            .AsString();
    EXPECT_EQ(rows, "304/1/1 611 40.00") << Shown();

    // 3/305/630 prints the month's rows.
    RegisterMonthlyPostingReport();
    // The print and the posting both ask for the month, the kind of information and the summary,
    // so the answers are given anew before each of them.
    const auto answerMonth = [this, &period] {
        testkit::AnswerYearAndMonth(driver_, std::to_string(period.year),
                                    std::to_string(period.month));
        driver_.OnModal("TUniBoxForm", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), "1333");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    };
    answerMonth();
    reporting::InstallPreviewWindow();
    {
        // The pages live in a block of their own, apart from those of the posted document at the
        // end.
        testkit::PreviewPages pages;
        testkit::CatchPreviewPages(driver_, pages);
        StartFromMenu(3, 305, 630);
        ASSERT_TRUE(pages) << Shown();
        EXPECT_EQ(testkit::PrintedTexts(pages, "NInfFld"), std::vector<std::string>{"1333"});
        EXPECT_EQ(testkit::PrintedTexts(pages, "GroupTotal"), std::vector<std::string>{"40.00"});
    }

    {
        // The balance transfer window's report is the same print, of its own information
        // 2025, which the month has none of.
        auto f = ui::MakeForm<ledger::TfmChangeSmetki>();
        driver_.SetText(f->GodinaE, std::to_string(period.year));
        driver_.SetText(f->MesecE, std::to_string(period.month));
        driver_.Click(f->ReportBtn);
        // The message has two spaces between its words, and the comparison is exact.
        EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    }

    // 1/805/838 posts them.
    RegisterMonthlyPostingRuns();
    // The posting asks for a date, and the working day keeps the document inside the firm's
    // allowed period.
    driver_.OnModal("TFormData", [this, &day](ui::Form& f) {
        auto& d = static_cast<reporting::TFormData&>(f);
        driver_.SetText(d.kasData, day);
        driver_.Click(d.BitBtn1);
    });
    answerMonth();
    testkit::AnswerAfterSave(driver_);
    StartFromMenu(1, 805, 838);
    // The condition on NED leaves out the 24.00 that the production report had already put on 304,
    // so only the correction of 40 is summed.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(SumDt), 0) FROM DbSysD.S_MST_D WHERE NED = 838 AND "
                     "Smetka = '304'"),
              40)
        << Shown();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();

    // The posted document prints the data it posted.
    const auto* kind = documents::FindDocumentKind(838);
    // Both the kind and its print function are checked, because the function is called directly
    // further down.
    ASSERT_TRUE(kind != nullptr && kind->Print);
    documents::PostedDocument posted;
    posted.Ned = 838;
    // A posted document is named by its kind and two archive numbers, here read back from the
    // register for the only 838 of the test.
    posted.Sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 838").AsLargeInt();
    posted.Sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 838").AsLargeInt();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    kind->Print(posted);
    ASSERT_TRUE(pages) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupTotal"), std::vector<std::string>{"40.00"});
}

// 3/312/727 after the day's production: the seed's material put into the seed's goods, with
// the goods' output beside them, through the report's windows.
TEST_P(ReportFirstDay, TheMaterialsPutIntoTheDaysProduct) {
    const std::string day = core::DateToStr(common::CurrentSession().WorkPeriodStart);
    ProduceOnTheFirstDay("304", "", "");
    ASSERT_FALSE(HasFatalFailure());
    // Start and end are the same day, so the report covers just the day on which the material came
    // in and was used.
    driver_.OnModal("TFormPeriodi", [this, &day](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), day);
        driver_.SetText(*f.FindControl("Fin"), day);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TMaterialForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "1");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    // Both choice windows derive from the same class and take the same answer, so one handler is
    // set for each name. The cast is to a reference and throws if a window is of another type.
    for (const char* form : {"TStojnKolForm", "TWidDnevnikForm"})
        driver_.OnModal(form, [this](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, 0); // all products, by product
            driver_.Click(r.BitBtn1);
        });
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    stock::ReportMaterialsPutIntoProduct("(3-312-727). Вложени материали за изделие");
    // This is checked before the pages, so that a question that never came up is reported as such
    // and not as an empty report.
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    ASSERT_TRUE(pages) << Shown();
    // The product row has the output beside the cost: 3 pieces and 24.00. The material row below
    // it has the 12.000 used, for the same amount.
    EXPECT_EQ(testkit::PrintedRows(pages, {"Izdelie", "QRDBText10", "QRDBText6"}),
              std::vector<std::string>{"1|3.000|24.00"});
    EXPECT_EQ(testkit::PrintedRows(pages, {"An2", "KKt", "SKt"}),
              std::vector<std::string>{"2|12.000|24.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "TotalSKt"), std::vector<std::string>{"24.00"});
}

// 3/312/771 after the day's receipt: its number offered by the receipts' register and the
// receipt printed again.
TEST_P(ReportFirstDay, TheDaysReceiptIsPrintedAgainByItsNumber) {
    const std::string day = core::DateToStr(common::CurrentSession().WorkPeriodStart);
    // Only the receipt is needed here, so the test does without settings, workshop and recipe.
    ReceiveMaterial(day);
    ASSERT_FALSE(HasFatalFailure());
    // The catalogue lookups as the program installs them at its start.
    common::CatalogLookupImpl lookup;
    common::SetCatalogLookup(&lookup);
    reporting::InstallPreviewWindow();
    // The lookup is a local object handed out by address. The guard is declared after it and so is
    // destroyed first, which clears the pointer while the object still exists, also when an assert
    // leaves the test early.
    struct Uninstall {
        ~Uninstall() {
            common::SetCatalogLookup(nullptr);
            report::SetPreviewWindowFactory(nullptr);
        }
    } uninstall;
    // Without a choice the list is only read and the window left by ExitBtn; with one the number
    // is picked and OkBtn pressed. The list is filled through a reference, so the caller's vector
    // must outlive the window.
    const auto ask = [this](std::vector<std::string>& offered, std::optional<data::Value> choose) {
        driver_.OnModal("TUniABoxForm", [this, &offered, choose](ui::Form& box) {
            EXPECT_EQ(box.FindControl("KindL")->Caption(), "Разписка №");
            driver_.Focus(*box.FindControl("Edit1"));
            testkit::AnswerPickList(driver_, "NoIsk", offered, choose);
            driver_.PressKey(box, ui::VK_F10);
            driver_.Click(*box.FindControl(choose ? "OkBtn" : "ExitBtn"));
        });
    };
    std::vector<std::string> offered;
    ask(offered, std::nullopt);
    // The first pass prints nothing. It learns the receipt's number from the register, and the
    // second pass then picks that number.
    stock::ReprintDocument(stock::ReprintKind::WarehouseReceipt);
    ASSERT_EQ(offered.size(), 1u) << Shown();
    std::vector<std::string> again;
    ask(again, data::Value(offered[0]));
    testkit::PreviewPages pages;
    std::string caption;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    stock::ReprintDocument(stock::ReprintKind::WarehouseReceipt);
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    ASSERT_TRUE(pages) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages, "NDoc"), std::vector<std::string>{offered[0]});
    // The reprint carries the one material row of the receipt, material 2.
    EXPECT_EQ(testkit::PrintedTexts(pages, "NoMat"), std::vector<std::string>{"2"});
}

// The additional costs of the first month: 609 given its levels by cost kind, warehouse and
// product in the chart (4/802/804), set as the cost account of 4/550/551 with 303 for the
// products, a cost of the products' warehouse posted by 888, and 2/360/555 sharing it over the
// day's products of the 3712.
TEST_P(ReportFirstDay, TheMonthsAdditionalCostsGoToTheDaysProducts) {
    const auto period = core::DecodeDate(common::CurrentSession().WorkPeriodStart);
    const std::string day = core::DateToStr(common::CurrentSession().WorkPeriodStart);
    // The goods are received on 303 in this test, the account later set as the one that takes the
    // additional costs.
    ProduceOnTheFirstDay("303", "", "303");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Number("SELECT COALESCE(SUM(KolDt - KolKt), 0) FROM DbSysD.S_MST_D WHERE Smetka ="
                     " '303'"),
              3)
        << Shown();
    {
        auto chart = ui::MakeForm<ledger::TForm804a>();
        chart->Show();
        ui::TreeNode* root = chart->AccountTree.Top(0);
        for (int i = 0; i < root->Count(); ++i)
            if (root->Item(i)->Text().rfind("609. ", 0) == 0)
                chart->AccountTree.SetSelected(root->Item(i));
        driver_.Click(chart->BitBtn1);
        // The levels are added one at a time and in this order, as the codes of the posting below
        // are typed by position. Each pick is prepared before btnAn opens the list.
        for (const char* level : {"KOD", "SKL", "KOD"}) {
            std::vector<std::string> offered;
            testkit::AnswerPickList(driver_, "MA_Id", offered, data::Value(level));
            driver_.Click(chart->btnAn);
        }
        driver_.Click(chart->btnRec);
        // Three levels, the second of them the warehouse, show that all the picks were taken in
        // order.
        ASSERT_EQ(Value("SELECT MS_Levels || '/' || MS_L2 FROM DBPelva.MS WHERE Ms_id = '609'")
                      .AsString(),
                  "3/SKL")
            << Shown();
    }
    RegisterLedgerNormRuns();
    {
        auto f = ui::MakeForm<TDopRazhFrm>();
        f->Show();
        driver_.OnModal("TInputForm", [this](ui::Form& b) {
            driver_.SetText(*b.FindControl("Value"), "KOD/SKL/KOD");
            driver_.Click(*b.FindControl("OKBtn"));
        });
        driver_.Focus(f->RSM);
        // The shortcut opens the window for the levels, and the focus must be in RSM when it is
        // pressed, as each account field is set up from its own place.
        driver_.PressKey(*f, 'N', ui::ssAlt);
        driver_.SetText(f->RSM, "609");
        driver_.Focus(f->GPSM);
        driver_.SetText(f->GPSM, "303");
        driver_.Click(f->BitBtn1);
        // Both accounts are read back, since the monthly run depends on these two tables.
        ASSERT_EQ(Value("SELECT Smetka FROM DBSys.DopRazhSM").AsString(), "609") << Shown();
        ASSERT_EQ(Value("SELECT Smetka FROM DBSys.GPSmetki").AsString(), "303") << Shown();
    }
    {
        auto posting = ui::MakeForm<ledger::Tform888>();
        posting->Show();
        driver_.SetText(posting->AMEdit, day);
        driver_.SetText(posting->Etext, "Допълнителни разходи");
        driver_.SetText(posting->WidDoc, "1");
        driver_.SetText(posting->ENDoc, "79");
        driver_.SetText(posting->MaskEditd, day);
        driver_.Click(posting->newBtn);
        driver_.Click(posting->DK);
        // The debit of 609 has three codes, one for each level chosen in the chart. The credit of
        // 601 has none, so its pass skips the loop over the levels.
        const std::vector<std::string> debit{"1", "1", "0"}, credit;
        for (const auto& [account, codes] :
             {std::pair{std::string("609"), debit}, std::pair{std::string("601"), credit}}) {
            driver_.SetText(posting->Accnt, account);
            driver_.Focus(posting->VEdit);
            // The fields are addressed by position, so a list of codes may have at most three
            // entries.
            ui::Edit* const levels[] = {&posting->EditL1, &posting->EditL2, &posting->EditL3};
            for (std::size_t i = 0; i < codes.size(); ++i) {
                driver_.Focus(*levels[i]);
                driver_.SetText(*levels[i], codes[i]);
            }
            driver_.Focus(posting->VEdit);
            driver_.SetText(posting->VEdit, "12");
            // Leaving VEdit completes the amount before the row is closed. Both rows carry 12, so
            // debit and credit balance.
            driver_.Focus(posting->Accnt);
            posting->BtnEndKClick();
        }
        // The button is enabled only for an entry that can be posted, so this catches a row that
        // was not accepted.
        ASSERT_TRUE(posting->OkBtn.Enabled()) << Shown();
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        // The print offered after the save is declined, since only the posting matters here.
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(posting->OkBtn);
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        driver_.ProcessMessages();
    }
    testkit::AnswerYearAndMonth(driver_, std::to_string(period.year), std::to_string(period.month));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(2, 360, 555);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!") << Shown();
    // The day has one product, so the whole 12.00 goes to 303 in warehouse 1 for goods 1. The
    // credit side repeats the codes 1, 1 and 0 that were typed for the debit of 609.
    EXPECT_EQ(Value("SELECT group_concat(NStat || ' ' || SmDt || '/' || DtAn1 || '/' || DtAn2 ||"
                    " ' ' || printf('%.2f', SumDt) || ' ' || SmKt || '/' || KtAn1 || '/' ||"
                    " KtAn2 || '/' || KtAn3, ', ') FROM DBSys.MesO WHERE NInf = '5555'")
                  .AsString(),
              "2 303/1/1 12.00 609/1/1/0")
        << Shown();
    // These two targets are not in the list that TearDown goes through, so the test takes them out
    // itself.
    features::UnregisterFeatureTarget("RunNormsForMonth");
    features::UnregisterFeatureTarget("TDopRazhFrm");
}

PELVA_BOTH_MODES(ReportFirstDay);

} // namespace report_first_day_test
} // namespace production
