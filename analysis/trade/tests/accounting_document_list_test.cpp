// The list of entered accounting documents on both roads: the steps, the documents of the period
// by accounting date with their kind and user, each invoice's customer and total from its head
// row, and the message when nothing is entered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/AccountingDocumentList.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/TestDriver.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/SavedDocuments.h"
#include "testing/Workstation.h"

namespace analysis {
namespace accounting_document_list_test {

using Texts = std::vector<std::string>;
namespace ir = sales::invoice_rows;

class AccountingDocumentList : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        reporting::InstallPreviewWindow();
        common::SetCatalogLookup(&lookup_);
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('1', 'Алфа ООД'),"
             " ('2', 'Бета ЕТ');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура'), (2, "
             "'Протокол');"
             "INSERT OR REPLACE INTO DBPelva.SPOTR (SPOTR_Id, SPOTRNm_Text) VALUES (77, 'Друг')");
    }

    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    // A service invoice of `base` plus 20% VAT to the customer on the date.
    void SaveInvoice(const std::string& number, const std::string& customer,
                     const std::string& date, int base) {
        const std::string vat = std::to_string(base / 5), total = std::to_string(base + base / 5);
        ir::HeaderWriter h;
        h.SetSchDate(date).SetSdel("1").SetWidDoc("1").SetENDoc(number).SetDocDate(date);
        h.SetNachPl("2").SetGSmetka("411").SetGAn1(customer).SetCustId(customer);
        h.SetCustName(customer == "1" ? "Алфа ООД" : "Бета ЕТ");
        h.SetSumText(std::to_string(base)).SetDDSText(vat).SetSumDDSText(total);
        h.SetTaxEventDate(date);
        ir::ServiceWriter s;
        s.SetMat_Usl("1").SetKol1Text("1").SetEdCenaText(std::to_string(base));
        s.SetSumaText(std::to_string(base)).SetDDSText(vat).SetSmetka("703").SetOrdinal("1");
        ir::VatLedgerWriter v;
        v.SetSchDate(date).SetOne("1").SetENDoc(number).SetBaseText(std::to_string(base));
        v.SetVATText(vat).SetTotalText(total).SetVatAccount("4532");
        v.AddVatGroup("5#" + std::to_string(base) + "#" + vat);
        const data::Bytes stream = testkit::DocumentStream(std::vector<testkit::ScreenRow>{
            {1, ir::kHeader, h.Sud()}, {2, ir::kService, s.Sud()}, {3, ir::kVatLedger, v.Sud()}});
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), 789, stream, sar1, sar2, &why)) << why;
    }

    void Ok(ui::Form& f) {
        ui::Control* b = f.FindControl("BitBtn1");
        driver_.Click(b ? *b : *f.FindControl("OkBtn"));
    }
    // The steps for March 2024 by accounting date with the kind and the user.
    void Steps(const std::string& kind, const std::string& user, Texts* asked = nullptr) {
        driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.03.2024");
            driver_.SetText(*f.FindControl("Fin"), "31.03.2024");
            Ok(f);
        });
        driver_.OnModal("TFormDateGrp", [this](ui::Form& f) {
            driver_.Click(*f.FindControl("DateS"));
            Ok(f);
        });
        driver_.OnModal("TUniABoxForm", [this, kind](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), kind);
            Ok(f);
        });
        driver_.OnModal("TUniABoxForm", [this, user](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), user);
            Ok(f);
        });
        driver_.OnModal("TFormSprCr", [this, asked](ui::Form& f) {
            if (asked) {
                const auto& grid = reporting::ReportInfoWindow()->InfoSG;
                for (int r = 0; r < grid.RowCount(); ++r)
                    asked->push_back(grid.Cells(0, r) + "=" + grid.Cells(1, r));
            }
            Ok(f);
        });
        pages_.reset();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }

    std::shared_ptr<report::PreparedPages> pages_;
    common::CatalogLookupImpl lookup_;
};

TEST_P(AccountingDocumentList, TheMonthsInvoicesWithCustomerAndTotal) {
    SaveInvoice("0000000011", "1", "05.03.2024", 100);
    SaveInvoice("0000000012", "2", "20.03.2024", 50);
    SaveInvoice("0000000013", "1", "29.02.2024", 10); // before the period
    const std::string user = std::to_string(Ws().Session().CurrentUserNo);
    Texts asked;
    Steps("1", user, &asked);
    ReportAccountingDocumentList("Опис на въведените счетоводни документи");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(asked,
              (Texts{"от дата:=01.03.2024", "до дата:=31.03.2024", "Вид документ:=Фактура"}));
    ASSERT_TRUE(pages_) << driver_.LastMessage();
    const Texts rows = testkit::PrintedRows(pages_, {"ColText5", "ColText6", "Line2Text8"});
    EXPECT_EQ(rows, (Texts{"1|Алфа ООД|120.00", "2|Бета ЕТ|60.00"}));
    const double month =
        Number("SELECT SUM(ObSuma) FROM DBSys.F_PROD WHERE OtData BETWEEN '2024-03-01' AND "
               "'2024-03-31'");
    EXPECT_DOUBLE_EQ(month, 180.0);
    EXPECT_EQ(Printed("SumST"), Texts{"180.00"});
    EXPECT_EQ(Printed("Cnt"), Texts{"2"});
    EXPECT_EQ(Printed("Period"), Texts{"За периода 01.03.2024 - 31.03.2024"});
    EXPECT_EQ(Printed("DocCap"), Texts{"Вид документ 1 - Фактура"});
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(AccountingDocumentList, AnotherUsersOrKindsDocumentsAreNotListed) {
    SaveInvoice("0000000011", "1", "05.03.2024", 100);
    Steps("", "77");
    ReportAccountingDocumentList("Опис");
    EXPECT_FALSE(pages_);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    Steps("2", "");
    ReportAccountingDocumentList("Опис");
    EXPECT_FALSE(pages_);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

PELVA_BOTH_MODES(AccountingDocumentList);

} // namespace accounting_document_list_test
} // namespace analysis
