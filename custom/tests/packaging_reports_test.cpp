// The packaging customer's reports on both roads, from their steps to the preview: the packing
// lists by kind and invoice (the period ignored for one invoice, a second kind replacing the
// first), a fresh firm's empty report, the production reports that say they are not available,
// and the printing cylinders of the limit cards.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "custom/packaging/PackagingReports.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/FrontEnd.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreviewFR_form.h"
#include "testing/FirmModes.h"

namespace custom {
namespace packaging_reports_test {

using Texts = std::vector<std::string>;

class PackagingReports : public testkit::FirmModes {
protected:
    void AddPackingLists() {
        Exec("INSERT OR IGNORE INTO DBKart.Klienty (Id, Text_Text) VALUES ('P9', 'Пакетаж ООД')");
        Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST, OtData) VALUES ('4512', 'P9', '2026-07-12')");
        Exec("INSERT INTO DBSys.F_PackList (NDoc, Cust, DData, ZNum, InvoiceNum) VALUES"
             " ('101', 'P9', '2026-07-10', '0010001', '4512'),"
             " ('102', 'P9', '2026-07-10', '0020002', NULL),"
             " ('103', 'P9', '2026-01-05', '0030003', '4512'),"
             " ('104', 'P9', '2026-07-11', '0010004', NULL)");
    }
    void Period() {
        driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.07.2026");
            driver_.SetText(*f.FindControl("Fin"), "31.07.2026");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // A radio step: the item (from 0) and the button pressed.
    void Choose(const char* form, int item, const char* button = "BitBtn1") {
        driver_.OnModal(form, [this, item, button](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item);
            driver_.Click(*f.FindControl(button));
        });
    }
    void Type(const char* form, const char* field, const std::string& text) {
        driver_.OnModal(form, [this, field, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The next template preview: the packing lists' numbers and the title line.
    void CatchPreview() {
        printed_.clear();
        title_.clear();
        driver_.OnModal("PreviewFR_form", [this](ui::Form& f) {
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
            if (w.Layout())
                if (auto pages = w.Layout()->GetReport().Prepared())
                    for (int p = 0; p < pages->PageCount(); ++p) {
                        for (const report::PageItem* it : pages->FindItems(p, "NDoc"))
                            printed_.push_back(it->Text);
                        for (const report::PageItem* it : pages->FindItems(p, "Period"))
                            title_ = it->Text;
                    }
            driver_.PressButton("BitBtn1")(f);
        });
    }
    Texts printed_;
    std::string title_;
};

TEST_P(PackagingReports, AFreshFirmHasNoPackingLists) {
    Period();
    Choose("TWidDnevnikForm", 0);
    Choose("TStojnKolForm", 2);
    RunPackingListsReport();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
}

TEST_P(PackagingReports, ThePackingListsByKindAndInvoice) {
    AddPackingLists();
    // "Коркофан", invoiced in 4512: the period does not count.
    Period();
    Choose("TWidDnevnikForm", 0);
    Choose("TStojnKolForm", 1);
    Type("TFormNomFakt", "NomT", "4512");
    CatchPreview();
    RunPackingListsReport();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(printed_, (Texts{"101", "103"}));
    EXPECT_EQ(title_, "За периода: 01.07.2026 г. / 31.07.2026 г. Коркофан  Фактурирани във "
                      "фактура: 4512");

    // All of the period's "Коркофан" lists, of every order.
    Period();
    Choose("TWidDnevnikForm", 0);
    Choose("TStojnKolForm", 0);
    Type("TZaiavkaForm", "NZaiavkaE", "");
    CatchPreview();
    RunPackingListsReport();
    EXPECT_EQ(printed_, (Texts{"101", "104"}));

    // Back from the invoice step to the kind: "Гъвкави" replaces "Коркофан".
    Period();
    Choose("TWidDnevnikForm", 0);
    Choose("TStojnKolForm", 2, "BackBtn");
    Choose("TWidDnevnikForm", 1);
    Choose("TStojnKolForm", 2);
    CatchPreview();
    RunPackingListsReport();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(printed_, (Texts{"102"}));
    EXPECT_EQ(title_, "За периода: 01.07.2026 г. / 31.07.2026 г. Гъвкави  (само не фактурирани)");
}

// What the production operations compute is not on the server: the report says so.
TEST_P(PackagingReports, TheProductionOperationsAreNotAvailable) {
    Period();
    Choose("TStojnKolForm", 2); // "Пренавиване": no production order asked
    Choose("TWidDnevnikForm", 0);
    Choose("TWidDnevnikForm", 1);
    RunProductionOperationsReport();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Справката не е налична.");
}

// The buyer's period data are not computed on the server either: after the period and the file
// name the export says so and writes nothing.
TEST_P(PackagingReports, TheBuyersPeriodDataAreNotAvailable) {
    const std::string path = testing::TempDir() + "packaging-buyer.xlsx";
    Period();
    driver_.OnSaveFile([path](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    ExportBuyerPeriodDataToXls();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Справката не е налична.");
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A blank cylinder and a cancelled group list the six cylinder groups' use in the limit cards,
// reversed lines and other accounts left out; a group lists only its own.
TEST_P(PackagingReports, ThePrintingCylindersOfTheLimitCards) {
    Exec("INSERT OR IGNORE INTO DBKart.Mat (Id, Text_Text) VALUES ('CT01', 'Цилиндър 1')");
    Exec("INSERT OR IGNORE INTO DBKart.MatGr (Id, Text_Text) VALUES ('CT', 'Цилиндри CT')");
    int n = 0;
    const auto line = [&](const char* an2, const char* day, double metres, int storno,
                          const char* account) {
        const std::string no = std::to_string(++n);
        Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An2, Godina, Mesec, \"No\", NED, SAR1, SAR2,"
             " SARN, NStat, DataSch, KolDt, Storno) VALUES ('" +
             std::string(account) + "', '" + an2 + "', 2026, 7, " + no + ", 3911, 7, 90, " + no +
             ", 0, '" + day + "', " + std::to_string(metres) + ", " + std::to_string(storno) + ")");
    };
    line("CT01", "2026-07-01", 100, 0, "611");
    line("CT01", "2026-07-09", 50, 0, "611");
    line("CF02", "2026-07-03", 10, 0, "611");
    line("CT01", "2026-07-04", 999, 1, "611");
    line("XX01", "2026-07-04", 5, 0, "611");
    line("CC03", "2026-07-04", 5, 0, "601");
    const auto answer = [this](const char* group, bool cancel) {
        driver_.OnModal("TMaterialForm", driver_.PressButton("BitBtn1"));
        driver_.OnModal("TFGrupa1", [this, group, cancel](ui::Form& f) {
            driver_.SetText(*f.FindControl("NIzpE"), group);
            driver_.Click(*f.FindControl(cancel ? "BitBtn2" : "BitBtn1"));
        });
    };
    std::vector<std::string> rows;
    const auto catchRows = [this, &rows] {
        rows.clear();
        driver_.OnModal("PreviewFR_form", [this, &rows](ui::Form& f) {
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
            if (w.Layout())
                if (auto pages = w.Layout()->GetReport().Prepared())
                    for (const report::PageItem* it : pages->FindItems(0, "CylID")) {
                        std::string row = it->Text;
                        for (const char* col : {"FDate", "LDate", "TotalM"})
                            for (const report::PageItem* c : pages->FindItems(0, col))
                                if (c->Top == it->Top)
                                    row += "|" + c->Text;
                        rows.push_back(row);
                    }
            driver_.PressButton("BitBtn1")(f);
        });
    };
    answer("", true);
    catchRows();
    RunPrintingCylindersReport();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(rows,
              (Texts{"CF02|03.07.2026|03.07.2026|10.00", "CT01|01.07.2026|09.07.2026|150.00"}));

    answer("CT", false);
    catchRows();
    RunPrintingCylindersReport();
    EXPECT_EQ(rows, (Texts{"CT01|01.07.2026|09.07.2026|150.00"}));
}

PELVA_BOTH_MODES(PackagingReports);

} // namespace packaging_reports_test
} // namespace custom
