// The used services of a period: the service rows of the posted purchase invoices of both
// arrays filtered by group, supplier and account, in the sales-by-groups layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "production/reports/UsedServicesReport.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/WorkYear.h"

namespace production {
namespace used_services_test {

namespace ir = purchases::invoice_rows;

class UsedServices : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        reporting::InstallPreviewWindow();
        Exec("INSERT INTO DBKart.USL_Grp (Id, Text_Text) VALUES ('7', 'Транспорт'), ('8',"
             " 'Ремонти')");
        Exec("INSERT INTO DBKart.USL_SUBGr (Id, Id1, Text_Text) VALUES ('7', '1', 'Вътрешен')");
        Exec("INSERT INTO DBKart.Usl (Id, Text_Text, Gr, GrCh) VALUES ('S-7', 'Превоз', '7', '1'),"
             " ('S-8', 'Ремонт', '8', '')");
    }
    // A purchase invoice of the supplier dated day (ISO) with its service rows (service, amount,
    // VAT, account); reversed when storno.
    void Invoice(const char* table, int sar1, const std::string& day, const std::string& supplier,
                 const std::vector<std::tuple<std::string, double, double, std::string>>& lines,
                 int storno = 0) {
        const std::string suffix = table;
        const std::string alias = suffix == "A" ? "DbSysA" : "DbSysD";
        Exec("INSERT INTO " + alias + ".SYS_VD_" + suffix +
             " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, BelStorno) VALUES (2024, 5, 725, " +
             std::to_string(sar1) + ", " + std::to_string(sar1) + ", 'F" + std::to_string(sar1) +
             "', '" + day + "', " + std::to_string(storno) + ")");
        ir::HeaderWriter h;
        h.SetNDost(supplier).SetDostName("Доставчик " + supplier);
        Row(alias, suffix, sar1, sar1, 10, h.Sud());
        std::int64_t n = sar1;
        for (const auto& [service, amount, vat, account] : lines) {
            ir::ServiceWriter s;
            s.SetMat_Usl(service).SetKol1Text("1").SetSumaText(core::FloatToStr(amount));
            s.SetDDSText(core::FloatToStr(vat)).SetSmetka(account);
            Row(alias, suffix, sar1, ++n, 12, s.Sud());
        }
    }
    void Row(const std::string& alias, const std::string& suffix, int sar1, std::int64_t sarn,
             int kind, const std::string& sud) {
        Exec("INSERT INTO " + alias + ".SYS_VR_" + suffix +
             " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES (2024, 5, 725, " +
             std::to_string(sar1) + ", " + std::to_string(sar1) + ", " + std::to_string(sarn) +
             ", " + std::to_string(kind) + ", '" + sud + "')");
    }
    std::vector<std::string> Printed(const UsedServicesParams& p, const std::string& name) {
        testkit::PreviewPages pages;
        testkit::CatchPreviewPages(driver_, pages);
        EXPECT_TRUE(PrintUsedServices(p));
        return testkit::PrintedTexts(pages, name);
    }
};

TEST_P(UsedServices, OnlyTheServicesOfTheFiltersWithTheirTotals) {
    Invoice("A", 100, "2024-05-03", "17", {{"S-7", 100, 20, "602"}, {"S-8", 50, 10, "602"}});
    Invoice("D", 200, "2024-05-31", "18", {{"S-7", 40, 8, "609"}});
    Invoice("D", 300, "2024-05-20", "18", {{"S-7", 70, 14, "602"}}, 1);
    Invoice("D", 400, "2024-06-01", "18", {{"S-7", 90, 18, "602"}});
    UsedServicesParams p;
    p.From = *core::TryStrToDate("01.05.2024");
    p.To = *core::TryStrToDate("31.05.2024");
    p.Group = "7";
    EXPECT_EQ(Printed(p, "MatExpr"), (std::vector<std::string>{"S-7 - Превоз", "S-7 - Превоз"}));
    EXPECT_EQ(Printed(p, "GrSum"), std::vector<std::string>{"140.00"});
    EXPECT_EQ(Printed(p, "AllSumDDS"), std::vector<std::string>{"168.00"});

    struct Case {
        const char *Supplier, *Account, *Service;
        std::vector<std::string> Sums;
    };
    for (const Case& c : {Case{"17", "", "", {"100.00"}}, Case{"", "609", "", {"40.00"}},
                          Case{"", "", "S-8", {}}}) {
        p.Supplier = c.Supplier;
        p.Account = c.Account;
        p.Service = c.Service;
        if (c.Sums.empty()) {
            EXPECT_FALSE(PrintUsedServices(p));
            EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
        } else {
            EXPECT_EQ(Printed(p, "DetSum"), c.Sums) << c.Supplier << c.Account;
        }
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Through its steps: a group chosen asks its subgroup; "Обобщена" prints the totals only.
TEST_P(UsedServices, TheStepsOfAGroupAndTheSummary) {
    Invoice("A", 100, "2024-05-03", "17", {{"S-7", 100, 20, "602"}, {"S-8", 50, 10, "602"}});
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.05.2024");
        driver_.SetText(*f.FindControl("Fin"), "31.05.2024");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    const auto code = [this](const std::string& label, const std::string& value) {
        driver_.OnModal("TUniBoxForm", [this, label, value](ui::Form& f) {
            EXPECT_EQ(f.FindControl("KindL")->Caption(), label);
            driver_.SetText(*f.FindControl("Edit1"), value);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    };
    code("Доставчик №", "");
    driver_.OnModal("TFormAcc", [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    code("Група услуги ", "7");
    code("Подгрупа услуги ", "");
    code("Услуга №", "");
    driver_.OnModal("TWidDnevnikForm", [this](ui::Form& f) {
        auto& rg = *f.FindControlAs<ui::RadioGroup>("RedRG");
        EXPECT_EQ(rg.ItemIndex(), 0);
        driver_.Select(rg, 1);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    RunUsedServicesReport("Ползвани услуги за период (по групи и подгрупи)");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages, "MatExpr"), std::vector<std::string>{});
    EXPECT_EQ(testkit::PrintedTexts(pages, "GrSum"), std::vector<std::string>{"100.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "peri"),
              std::vector<std::string>{"За периода: 01.05.2024 - 31.05.2024"});
}

PELVA_BOTH_MODES(UsedServices);

} // namespace used_services_test
} // namespace production
