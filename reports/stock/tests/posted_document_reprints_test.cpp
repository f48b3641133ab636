// The reprints of posted documents by number on both roads: the register row found by its bound
// number and handed to the document's print, each kind's message for a number its register
// lacks, the branch transfer printed with its posted document's accounting date, the purchase
// protocol of one supplier only, and the goods movement by supplier accounts that has no data.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Keys.h"
#include "printing/WarehouseReceiptPrints.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/PostedDocumentReprints.h"
#include "sales/posting/SecondInvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/PreviewPages.h"
#include "testing/SavedDocuments.h"

namespace stock {
namespace posted_document_reprints_test {

class PostedDocumentReprints : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_); // the number step checks its number
        reporting::InstallReportSteps();
        reporting::InstallPreviewWindow();
    }
    void TearDown() override {
        printing::SetVopProtocolPrint(nullptr);
        report::SetPreviewWindowFactory(nullptr);
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // A posted document of the daily array with its rows ("@@"-joined values by kind).
    void Store(int ned, int year, int month, std::int64_t sar1, std::int64_t sar2,
               const std::string& dataSch, const std::vector<std::pair<int, std::string>>& rows) {
        auto firm = Server().OpenFirm();
        firm->Db().Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, "
                           "DataDoc, DataSch, SPOT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)",
                           {year, month, ned, sar1, sar2, std::to_string(sar2), dataSch, dataSch});
        std::int64_t n = 0;
        for (const auto& [kind, sud] : rows)
            firm->Db().Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, "
                               "BelR, SUD) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                               {year, month, ned, sar1, sar2, ++n, kind, sud});
    }
    static std::string Values(int n, const std::vector<std::pair<int, std::string>>& set) {
        std::vector<std::string> v(static_cast<std::size_t>(n));
        for (const auto& [i, text] : set)
            v[static_cast<std::size_t>(i)] = text;
        std::string s;
        for (int i = 0; i < n; ++i)
            s += (i ? "@@" : "") + v[static_cast<std::size_t>(i)];
        return s;
    }
    // The number typed into the number step and confirmed.
    void Number(const std::string& number, const char* label = nullptr) {
        driver_.OnModal("TUniABoxForm", [this, number, label](ui::Form& f) {
            if (label) {
                EXPECT_EQ(f.FindControl("KindL")->Caption(), label);
            }
            driver_.SetText(*f.FindControl("Edit1"), number);
            driver_.Click(*f.FindControl("OkBtn"));
        });
    }
    void Cancel() {
        driver_.OnModal("TUniABoxForm",
                        [this](ui::Form& f) { driver_.Click(*f.FindControl("ExitBtn")); });
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    common::CatalogLookupImpl lookup_;
};

// 380 by its number: the advance report prints with its register row's year, month and archive
// numbers; a number the register lacks names itself; a number that is not whole is refused.
TEST_P(PostedDocumentReprints, TheAdvanceReportByItsRegisterRow) {
    Exec("INSERT INTO DBSys.MAvOtchet (NoIsk, Godina, Mesec, Sar1, Sar2, Mol, Suma) VALUES "
         "('15', 2026, 12, 12, 3, '12', 750)");
    Store(7079, 2026, 12, 12, 3, "2026-12-10",
          {{70791, Values(13, {{1, "15"}, {2, "10.12.2026"}, {3, "12"}, {4, "Иван Подотчетов"}})}});
    const auto keys = FindReprintKeys(ReprintKind::AdvanceReport, " 15 ");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->Year, 2026);
    EXPECT_EQ(keys->Month, 12);
    EXPECT_EQ(keys->Sar1, 12);
    EXPECT_EQ(keys->Sar2, 3);

    testkit::PreviewPages pages;
    Number("15", "Авансов отчет №");
    testkit::CatchPreviewPages(driver_, pages);
    ReprintDocument(ReprintKind::AdvanceReport);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_TRUE(pages) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages, "ARHNL"), std::vector<std::string>{"Арх.№12-3"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRLabel26"), std::vector<std::string>{"15"});

    Ok();
    EXPECT_FALSE(ReprintByNumber(ReprintKind::AdvanceReport, "123"));
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ с номер 123");

    // Not a whole number: refused, and the step asked again; Cancel then prints nothing.
    Exec("INSERT INTO DBSys.MAvOtchet (NoIsk, Godina, Mesec, Sar1, Sar2) VALUES ('1a', 2026, 12, "
         "12, 3)");
    Number("1a");
    Ok();
    Cancel();
    const std::size_t shown = driver_.Messages().size();
    ReprintDocument(ReprintKind::AdvanceReport);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(driver_.Messages().size(), shown + 1);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден номер на документ!");
}

// Each kind's message for a number its register lacks; 771, 773 and 774 name their own
// document.
TEST_P(PostedDocumentReprints, EachKindSaysItsOwnMissingNumber) {
    struct Case {
        ReprintKind Kind;
        const char* Message;
    };
    const Case cases[] = {
        {ReprintKind::IssueRequest, "Няма такъв номер искане"},
        {ReprintKind::WarehouseReceipt, "Няма такъв номер разписка"},
        {ReprintKind::WarehouseTransfer, "Не съществува документ с номер 77"},
        {ReprintKind::CodeTransfer, "Няма такъв номер протокол"},
        {ReprintKind::BranchTransfer, "Няма такъв номер протокол"},
        {ReprintKind::InventoryComparison, "Няма такъв номер Инв.  опис"},
        {ReprintKind::AdvanceReport, "Не съществува документ с номер 77"},
        {ReprintKind::CurrencyAdvanceReport, "Не съществува документ с номер 77"},
        {ReprintKind::WarrantyCard, "Не съществува документ с номер 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        Ok();
        EXPECT_FALSE(ReprintByNumber(c.Kind, "77"));
        EXPECT_EQ(driver_.LastMessage(), c.Message);
    }
    // Cancel on the step: nothing printed, nothing said.
    Cancel();
    const std::size_t shown = driver_.Messages().size();
    ReprintDocument(ReprintKind::WarehouseReceipt);
    EXPECT_EQ(driver_.Messages().size(), shown);
}

// 803/805: the warranty card found in the register the sales invoice's save writes, with the
// document type the card prints from.
TEST_P(PostedDocumentReprints, TheWarrantyCardByItsRegisterRow) {
    Exec("INSERT INTO DBSys.MGarKarti (NoIsk, Klient, NFakt, Year, Month, ArhNo1, ArhNo2, NED) "
         "VALUES ('31', '15', '0000000101', 2024, 3, 44, 2, 789)");
    const auto keys = FindReprintKeys(ReprintKind::WarrantyCard, "31");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->Year, 2024);
    EXPECT_EQ(keys->Month, 3);
    EXPECT_EQ(keys->Sar1, 44);
    EXPECT_EQ(keys->Sar2, 2);
    EXPECT_EQ(keys->Ned, 789);
}

// 740: the print kind, and without batches the sort kind; Cancel on the sort prints nothing.
TEST_P(PostedDocumentReprints, TheInventoryAsksItsPrintAndSortKinds) {
    Exec("INSERT INTO DBSys.MOpis (NoIsk, Godina, Mesec, Sar1, Sar2) VALUES ('9', 2026, 12, 51, "
         "1)");
    std::vector<std::string> titles;
    const auto choose = [this, &titles](int item, const char* button) {
        driver_.OnModal("TWidDnevnikForm", [this, &titles, item, button](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            titles.push_back(r.Group.Caption());
            driver_.Select(r.Group, item);
            driver_.Click(*f.FindControl(button));
        });
    };
    choose(1, "BitBtn1"); // "Без партиди"
    choose(0, "BitBtn2");
    const std::size_t shown = driver_.Messages().size();
    EXPECT_FALSE(ReprintByNumber(ReprintKind::InventoryComparison, "9"));
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(titles, (std::vector<std::string>{"Вид разпечатка", "Вид сортиране"}));
    EXPECT_EQ(driver_.Messages().size(), shown);
}

// 774: the transfer between branches prints with the accounting date of its posted document,
// found by the register's year, month and archive numbers; without the document it says so.
TEST_P(PostedDocumentReprints, TheBranchTransferTakesThePostedDocumentsDate) {
    Exec("INSERT INTO DBSys.MPreKlon (NoIsk, Year, Month, ArhNo1, ArhNo2) VALUES ('4', 2026, 12, "
         "21, 5), ('5', 2026, 12, 21, 6)");
    Store(305, 2026, 12, 21, 5, "2026-12-17", {{3051, Values(6, {{1, "4"}})}});
    testkit::PreviewPages pages;
    std::string caption;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    // The print finds the document by this date: the register keeps none.
    EXPECT_TRUE(ReprintByNumber(ReprintKind::BranchTransfer, "4"));
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(pages) << driver_.LastMessage();

    Ok();
    EXPECT_FALSE(ReprintByNumber(ReprintKind::BranchTransfer, "5"));
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ, извикан за отпечатване.");
}

// 778: the goods receipt the 3039 save entered in its register is found by its number and
// printed with the stored document's archive numbers; a number never saved names itself.
TEST_P(PostedDocumentReprints, TheGoodsReceiptSavedByItsWindowIsFoundByItsNumber) {
    namespace sr = sales::second_invoice_rows;
    sr::ReceiptHeaderWriter h;
    h.SetSchDate("10.12.2026").SetSdel("1").SetWidDoc("1").SetENDoc("0000000031");
    h.SetDocDate("10.12.2026").SetGSmetka("411").SetGAn1("15").SetCustId("15");
    h.SetCustName("Алфа ООД").SetDescription("Стокова разписка");
    sr::BillaGoodsWriter g(sr::kReceiptGoods);
    g.SetSkld("1").SetMat_Usl("100").SetSumaText("48").SetSmetka("304").SetAn1("1");
    g.SetAn2("100").SetSmetka_Pr("702").SetAn1_Pr("1").SetAn2_Pr("100").SetCenaSchText("2");
    g.SetOrdinal("1").SetFirstKolText("24").SetPE_DEText("12").SetDEText("2");
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(testkit::SaveThroughSobra(
        Ws().Proxy(), 3039,
        testkit::DocumentStream({{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}}), sar1, sar2,
        &why))
        << why;
    const auto keys = FindReprintKeys(ReprintKind::GoodsReceiptNote, "0000000031");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->Year, 2026);
    EXPECT_EQ(keys->Month, 12);
    EXPECT_EQ(keys->Sar1, sar1);
    EXPECT_EQ(keys->Sar2, sar2);

    testkit::PreviewPages pages;
    Number("0000000031", "Стокова разписка №");
    driver_.OnModal("FmPrnForMetroFk", driver_.PressButton("ExitBtn"));
    testkit::CatchPreviewPages(driver_, pages);
    ReprintDocument(ReprintKind::GoodsReceiptNote);
    ASSERT_TRUE(pages) << driver_.LastMessage();

    Ok();
    EXPECT_FALSE(ReprintByNumber(ReprintKind::GoodsReceiptNote, "32"));
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ с номер 32");
}

// 406: the VAT protocol of the supplier's protocol, by its archive numbers and date; the same
// number of another supplier is not taken.
TEST_P(PostedDocumentReprints, ThePurchaseProtocolOfOneSupplier) {
    Exec("INSERT INTO DBSys.PrtDost (NDost, NDoc, DataDoc, Godina, Mesec, Sar1, Sar2) VALUES "
         "('7', '12', '2026-12-08', 2026, 12, 41, 2), ('9', '12', '2026-12-09', 2026, 12, 42, 1)");
    std::vector<documents::PostedDocument> printed;
    printing::SetVopProtocolPrint(
        [&printed](const documents::PostedDocument& d) { printed.push_back(d); });
    EXPECT_TRUE(ReprintPurchaseProtocolNumber(1, "7", "12"));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].Sar1, 41);
    EXPECT_EQ(printed[0].Sar2, 2);
    EXPECT_EQ(printed[0].DateText, "08.12.2026");

    Ok();
    EXPECT_FALSE(ReprintPurchaseProtocolNumber(1, "8", "12"));
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв протокол");
    EXPECT_EQ(printed.size(), 1u);
}

// 406 through its windows: the supplier, then a pick list of that supplier's protocols only.
TEST_P(PostedDocumentReprints, ThePurchaseProtocolStepListsTheSuppliersProtocols) {
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('7', 'Доставчик Седем'), "
         "('9', 'Доставчик Девет')");
    Exec("INSERT INTO DBSys.PrtDost (NDost, NDoc, DataDoc, Godina, Mesec, Sar1, Sar2) VALUES "
         "('7', '12', '2026-12-08', 2026, 12, 41, 2), ('9', '13', '2026-12-09', 2026, 12, 42, 1)");
    std::vector<documents::PostedDocument> printed;
    printing::SetVopProtocolPrint(
        [&printed](const documents::PostedDocument& d) { printed.push_back(d); });
    Number("7", "Доставчик №");
    std::vector<std::string> offered;
    driver_.OnModal("TUniABoxForm", [this, &offered](ui::Form& box) {
        EXPECT_EQ(box.FindControl("KindL")->Caption(), "Протокол №");
        driver_.Focus(*box.FindControl("Edit1"));
        testkit::AnswerPickList(driver_, "NDoc", offered, data::Value(std::string("12")));
        driver_.PressKey(box, ui::VK_F10);
        driver_.Click(*box.FindControl("OkBtn"));
    });
    ReprintPurchaseProtocol(1);
    ASSERT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(offered, std::vector<std::string>{"12"});
    ASSERT_EQ(printed.size(), 1u) << driver_.LastMessage();
    EXPECT_EQ(printed[0].Sar1, 41);
}

// A supplier's code with an apostrophe goes into the protocols' filter as one text.
TEST_P(PostedDocumentReprints, ASupplierCodeWithAnApostropheListsItsProtocols) {
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('О''7', 'Доставчик О'), "
         "('О', 'Доставчик Друг')");
    Exec("INSERT INTO DBSys.PrtDost (NDost, NDoc, DataDoc, Godina, Mesec, Sar1, Sar2) VALUES "
         "('О''7', '12', '2026-12-08', 2026, 12, 41, 2), ('О', '13', '2026-12-09', 2026, 12, 42, "
         "1)");
    std::vector<documents::PostedDocument> printed;
    printing::SetVopProtocolPrint(
        [&printed](const documents::PostedDocument& d) { printed.push_back(d); });
    Number("О'7", "Доставчик №");
    std::vector<std::string> offered;
    driver_.OnModal("TUniABoxForm", [this, &offered](ui::Form& box) {
        driver_.Focus(*box.FindControl("Edit1"));
        testkit::AnswerPickList(driver_, "NDoc", offered, data::Value(std::string("12")));
        driver_.PressKey(box, ui::VK_F10);
        driver_.Click(*box.FindControl("OkBtn"));
    });
    ReprintPurchaseProtocol(1);
    ASSERT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(offered, std::vector<std::string>{"12"});
    ASSERT_EQ(printed.size(), 1u) << driver_.LastMessage();
    EXPECT_EQ(printed[0].Sar1, 41);
}

// 5072 confirmed: the report is not built, it says so and leaves no window open.
TEST_P(PostedDocumentReprints, TheGoodsMovementBySupplierAccountsBuildsNothing) {
    std::vector<std::string> summary;
    const auto ok = [this](const char* form, const char* button) {
        driver_.OnModal(form,
                        [this, button](ui::Form& f) { driver_.Click(*f.FindControl(button)); });
    };
    const auto radio = [this](const char* form) {
        driver_.OnModal(form, [this](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, 0);
            driver_.Click(r.BitBtn1);
        });
    };
    const auto typed = [this](const char* form, const char* field, const char* text) {
        driver_.OnModal(form, [this, field, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl("OkBtn"));
        });
    };
    typed("TFormGod", "GodCB", "2026");
    typed("TFormMes", "MesCB", "12");
    radio("TMatOrStokaForm");
    ok("TNDostForm", "BitBtn1");
    radio("TVsSaldaForm");
    driver_.OnModal("TFormSprCr", [this, &summary](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    Ok();
    ReportGoodsMovementBySupplier("Движение на стоки по разчети с доставчици");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Справката не се изготвя: липсва описание на данните ѝ.");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    ASSERT_GE(summary.size(), 5u);
    EXPECT_EQ(summary[3], "Доставчик=Общо за всички доставчици");
}

PELVA_BOTH_MODES(PostedDocumentReprints);

} // namespace posted_document_reprints_test
} // namespace stock
