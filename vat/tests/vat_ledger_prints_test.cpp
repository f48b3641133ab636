// The VAT ledger prints of menu 3/308 on both roads: the chain's steps, the renumbering in the
// print's order and the customer groups, the threshold, a closed period's filed numbers, the empty
// ledger, the 2014 column, the older listings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/YearMonthAnswers.h"
#include "vat/VatLedgerListings.h"
#include "vat/VatLedgerPrints.h"
#include "vat/posting/VatLedgerEditing.h"

namespace vat {
namespace vat_ledger_prints_test {

struct Item {
    std::string Name, Text;
    ui::Color Color;
};

class VatLedgerPrints : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Ws().Session().AmountMask = "0.00";
        Ws().Session().Nastr_4_802_700_3 = true;
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, DanN, BulStat) VALUES"
             " ('15', 'Първи ООД', 'BG111111111', '111111111'),"
             " ('16', 'Втори ЕООД', '123', '222222222');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2013, 5, '2013-05-01', '2013-05-31'), (2013, 6, '2013-06-01', '2013-06-30'),"
             " (2014, 6, '2014-06-01', '2014-06-30'), (2005, 3, '2005-03-01', '2005-03-31'),"
             " (2006, 5, '2006-05-01', '2006-05-31')");
    }
    // A ledger row; columns and values as SQL lists after the key.
    void Row(int year, int period, int vid, const std::string& ndoc, const std::string& cust,
             const std::string& date, const std::string& columns = "",
             const std::string& values = "") {
        Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, IdCust, CustName, DataDoc,"
             " Sar1, Sar2" +
             (columns.empty() ? "" : ", " + columns) + ") VALUES (" + std::to_string(year) + ", " +
             std::to_string(period) + ", " + std::to_string(vid) + ", '" + ndoc + "', '" + cust +
             "', 'Клиент " + cust + "', '" + date + "', " + std::to_string(++sar_) + ", 1" +
             (values.empty() ? "" : ", " + values) + ")");
    }
    std::vector<std::string> Numbers(int year, int period, int vid) {
        std::vector<std::string> out;
        const auto firm = Server().OpenFirm();
        auto st = firm->Db().Prepare(
            "SELECT NDoc || ':' || COALESCE(RNom, '-') FROM DBSys.DDSPROD_EURO WHERE Godina = ? AND"
            " Period = ? AND Vid = ? ORDER BY Sar1");
        st.Bind({year, period, vid});
        while (st.Step())
            out.push_back(st.ColumnText(0));
        return out;
    }
    // Answers the next preview: its items are kept in previewed_.
    void Preview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            previewed_.clear();
            previewCaption_ = f.Caption();
            const auto pages = p.QR->Prepared();
            for (int i = 0; i < pages->PageCount(); ++i)
                for (const report::PageItem& item : pages->Page(i)->Items)
                    previewed_.push_back({item.Name, item.Text, item.Font.FontColor});
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const Item& i : previewed_)
            if (i.Name == name)
                out.push_back(i.Text);
        return out;
    }
    bool Red(const std::string& name, const std::string& text) const {
        for (const Item& i : previewed_)
            if (i.Name == name && i.Text == text)
                return i.Color == ui::clRed;
        return false;
    }
    // The chain's answers: year, period, the sort option (1-based), the threshold, confirmation.
    void AnswerChain(int year, int period, int sort, const std::string& threshold) {
        testkit::AnswerYear(driver_, std::to_string(year));
        testkit::AnswerVatPeriod(driver_, std::to_string(period));
        driver_.OnModal("TStojnKolForm", [this, sort](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            sortOptions_.clear();
            for (int i = 0; i < r.Group.Items().Count(); ++i)
                sortOptions_.push_back(r.Group.Items()[i]);
            sortPreset_ = r.Group.ItemIndex();
            r.Group.SetItemIndex(sort - 1);
            driver_.Click(r.BitBtn1);
        });
        driver_.OnModal("TFormNumber", [this, threshold](ui::Form& f) {
            driver_.SetText(*f.FindControl("NomT"), threshold);
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            summary_.clear();
            if (auto* info = reporting::ReportInfoWindow())
                for (int r = 0; r < info->InfoSG.RowCount(); ++r)
                    summary_.push_back(info->InfoSG.Cells(0, r) + "=" + info->InfoSG.Cells(1, r));
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    std::string SummaryRows() const {
        std::string s;
        if (auto* info = reporting::ReportInfoWindow())
            for (int r = 0; r < info->InfoSG.RowCount(); ++r)
                s += info->InfoSG.Cells(0, r) + "=" + info->InfoSG.Cells(1, r) + ";";
        return s;
    }

    int sar_ = 100;
    std::vector<Item> previewed_;
    std::string previewCaption_;
    std::vector<std::string> sortOptions_, summary_;
    int sortPreset_ = -1;
};

// Sorted by customer: the ledger is renumbered in that order on the server, and the rows print
// under their customer's header with a total per customer.
TEST_P(VatLedgerPrints, SalesByCustomerRenumbersAndGroups) {
    Row(2013, 6, 1, "12", "16", "2013-06-01", "ObDanOsn, ObDDS", "10, 2");
    Row(2013, 6, 1, "11", "15", "2013-06-03", "ObDanOsn, ObDDS", "100, 20");
    Row(2013, 6, 1, "10", "15", "2013-06-05", "ObDanOsn, ObDDS, FlagStorno", "50, 10, 9");
    Preview();
    PrintSalesLedger2007(2013, 6, "01.06.2013", "30.06.2013", kSortByCustomer, 0, false);
    EXPECT_EQ(Numbers(2013, 6, 1), (std::vector<std::string>{"12:3", "11:2", "10:1"}));
    EXPECT_EQ(Texts("Q1"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Texts("GrpCap"), (std::vector<std::string>{"Контрагент №: 15 - Клиент 15",
                                                         "Контрагент №: 16 - Клиент 16"}));
    EXPECT_EQ(Texts("FootCap").size(), 2u);
    EXPECT_EQ(Texts("G9"), (std::vector<std::string>{"150.00", "10.00"}));
    EXPECT_EQ(Texts("S9"), (std::vector<std::string>{"160.00"}));
    // The identifier: the VAT number when longer than four characters, else the BULSTAT.
    EXPECT_EQ(Texts("IDCust"),
              (std::vector<std::string>{"BG111111111", "BG111111111", "222222222"}));
    EXPECT_TRUE(Red("Q4", "0000000010"));
    EXPECT_FALSE(Red("Q4", "0000000011"));
    EXPECT_EQ(Texts("QRLabel6"), std::vector<std::string>{"Данъчен период: 6/2013"});
    EXPECT_EQ(Texts("Mon"), std::vector<std::string>{"(01.06.2013 - 30.06.2013)"});
    EXPECT_EQ(previewCaption_, "Дневник на продажбите");
    // Its own menu row in the title, not the listing's.
    EXPECT_EQ(Texts("PathL"),
              std::vector<std::string>{"(3-308)№8971 Дневник на продажбите по ЗДДС     стр."});
    EXPECT_EQ(Texts("Cell11Cap_Up").size(), 1u);
    EXPECT_TRUE(Texts("Cell11Cap_Down").empty()); // the copy is for an empty ledger
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The numeric order: numbers of digits only by value (leading zeros aside), the others last.
TEST_P(VatLedgerPrints, SalesByDocumentNumberInNumericOrder) {
    Row(2013, 6, 1, "A7", "15", "2013-06-01");
    Row(2013, 6, 1, "0010", "15", "2013-06-02");
    Row(2013, 6, 1, "9", "15", "2013-06-03");
    Preview();
    PrintSalesLedger2007(2013, 6, "01.06.2013", "30.06.2013", kSortByDocument, 0, false);
    EXPECT_EQ(Texts("Q4"), (std::vector<std::string>{"0000000009", "0000000010", "00000000A7"}));
    EXPECT_EQ(Numbers(2013, 6, 1), (std::vector<std::string>{"A7:3", "0010:2", "9:1"}));
}

// From 2014 the column "8a" stands after the kind of goods, with its heading in both copies.
TEST_P(VatLedgerPrints, From2014TheColumn8a) {
    Row(2014, 6, 1, "1", "15", "2014-06-02", "ObDanOsn, Dost_163a", "100, '01'");
    Preview();
    PrintSalesLedger2007(2014, 6, "01.06.2014", "30.06.2014", kSortChronology, 0, false);
    EXPECT_EQ(Texts("Q8a"), std::vector<std::string>{"01"});
    EXPECT_EQ(Texts("Num8a_Up"), std::vector<std::string>{"8a"});
    EXPECT_EQ(
        Texts("Cell21Cap_Up"),
        std::vector<std::string>{"ДО на доста вки по чл. 140, 146 и чл. 173, ал. 1 и 4 ЗДДС"});
    // The 2013 layout has no such column.
    Row(2013, 6, 1, "2", "15", "2013-06-02", "ObDanOsn", "100");
    Preview();
    PrintSalesLedger2007(2013, 6, "01.06.2013", "30.06.2013", kSortChronology, 0, false);
    EXPECT_TRUE(Texts("Q8a").empty());
    EXPECT_EQ(Texts("Cell17Cap_Up"),
              std::vector<std::string>{"ДО на облага емите доста вки със ставка 9%"});
}

// The threshold is an amount bound to the statement: sales by base and VAT, purchases by the
// row's total, and only rows above it print.
TEST_P(VatLedgerPrints, ThresholdLeavesOutRowsNotAbove) {
    Row(2013, 6, 1, "1", "15", "2013-06-02", "ObDanOsn, ObDDS", "500, 100");
    Row(2013, 6, 1, "2", "15", "2013-06-03", "ObDanOsn, ObDDS", "400, 80");
    Row(2013, 6, 2, "3", "15", "2013-06-02", "Dost_20, Dost_DDS20", "450, 90");
    Row(2013, 6, 2, "4", "15", "2013-06-03", "Dost_20, Dost_DDS20", "300, 60");
    Row(2013, 6, 1, "5", "15", "2013-06-04", "ObDanOsn, ObDDS, Counter", "900, 180, 1");
    Preview();
    PrintSalesLedger2007(2013, 6, "01.06.2013", "30.06.2013", kSortChronology, 500, true);
    EXPECT_EQ(Texts("Q4"), std::vector<std::string>{"0000000001"});
    Preview();
    PrintSalesLedger2007(2013, 6, "01.06.2013", "30.06.2013", kSortChronology, 500, false);
    EXPECT_EQ(Texts("Q4"), (std::vector<std::string>{"0000000001", "0000000005"}));
    Preview();
    PrintPurchaseLedger2007(2013, 6, "01.06.2013", "30.06.2013", false, 500, kSortChronology);
    EXPECT_EQ(Texts("Q4"), std::vector<std::string>{"0000000003"});
    EXPECT_EQ(Texts("Q6"), std::vector<std::string>{"BG111111111"});
    // 0 adds no condition.
    Preview();
    PrintPurchaseLedger2007(2013, 6, "01.06.2013", "30.06.2013", false, 0, kSortChronology);
    EXPECT_EQ(Texts("Q4").size(), 2u);
}

// The purchase print's renumbering codes, and the imported ledger under its label.
TEST_P(VatLedgerPrints, PurchaseOrdersAndTheImportedLedger) {
    EXPECT_EQ(PurchaseRenumberingCode(kSortChronology), 1);
    EXPECT_EQ(PurchaseRenumberingCode(kSortByDate), 2);
    EXPECT_EQ(PurchaseRenumberingCode(kSortByCustomer), 3);
    EXPECT_EQ(PurchaseRenumberingCode(kSortByDateNumber), 2);
    Row(2013, 6, 2, "5", "16", "2013-06-01", "Dost_20", "10");
    Row(2013, 6, 2, "6", "15", "2013-06-09", "Dost_20", "10");
    Row(2013, 6, 2, "7", "15", "2013-06-04", "Dost_20", "10");
    Preview();
    PrintPurchaseLedger2007(2013, 6, "01.06.2013", "30.06.2013", false, 0, kSortByDate);
    EXPECT_EQ(Numbers(2013, 6, 2), (std::vector<std::string>{"5:1", "6:3", "7:2"}));
    EXPECT_EQ(Texts("Q4"), (std::vector<std::string>{"0000000005", "0000000007", "0000000006"}));
    // Each print is headed by its own menu row.
    EXPECT_EQ(Texts("PathL"),
              std::vector<std::string>{"(3-308)№8972 Дневник на покупките по ЗДДС     стр."});
    Row(2013, 6, 9, "8", "15", "2013-06-04", "Dost_20", "10");
    Preview();
    PrintPurchaseLedger2007(2013, 6, "01.06.2013", "30.06.2013", true, 0, kSortChronology);
    EXPECT_EQ(Texts("Q4"), std::vector<std::string>{"0000000008"});
    EXPECT_EQ(Texts("QRLabel11"), std::vector<std::string>{"Импортирани данни от НАП"});
    EXPECT_EQ(Texts("PathL"), std::vector<std::string>{
                                  "(3-308)№8973 Дневник на покупките, получен от НАП     стр."});
}

// A closed period keeps the numbers it was filed with while every row has one.
TEST_P(VatLedgerPrints, ClosedPeriodKeepsItsFiledNumbers) {
    Exec("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, NDoc, Sar1, Sar2) VALUES"
         " (2013, 5, '2013-06-14', '900', 40, 1)");
    Row(2013, 5, 1, "1", "16", "2013-05-02");
    Row(2013, 5, 1, "2", "15", "2013-05-03");
    Preview();
    PrintSalesLedger2007(2013, 5, "01.05.2013", "31.05.2013", kSortChronology, 0, false);
    EXPECT_EQ(Numbers(2013, 5, 1), (std::vector<std::string>{"1:1", "2:2"}));
    reporting::ReportInfoOpen("Дневник на продажбите");
    Preview();
    PrintSalesLedger2007(2013, 5, "01.05.2013", "31.05.2013", kSortByCustomer, 0, false);
    EXPECT_EQ(Numbers(2013, 5, 1), (std::vector<std::string>{"1:1", "2:2"}));
    EXPECT_EQ(Texts("Q1"), (std::vector<std::string>{"1", "2"}));
    EXPECT_NE(SummaryRows().find("Номерация=съхранена (приключен период)"), std::string::npos);
    reporting::ReportInfoClose();
    Row(2013, 5, 1, "3", "14", "2013-05-01");
    Preview();
    PrintSalesLedger2007(2013, 5, "01.05.2013", "31.05.2013", kSortByCustomer, 0, false);
    EXPECT_EQ(Numbers(2013, 5, 1), (std::vector<std::string>{"1:3", "2:2", "3:1"}));
}

// An empty purchase ledger prints its page with the copy of the column headings.
TEST_P(VatLedgerPrints, EmptyPurchaseLedgerPrintsTheHeadings) {
    Preview();
    PrintPurchaseLedger2007(2013, 6, "01.06.2013", "30.06.2013", false, 0, kSortChronology);
    EXPECT_EQ(Texts("Cell11Cap_Down"),
              std::vector<std::string>{"ДДС с право на пълен данъчен кредит"});
    EXPECT_EQ(Texts("Num15_Down"), std::vector<std::string>{"15"});
    EXPECT_TRUE(Texts("Cell11Cap_Up").empty()); // the headings print once
    EXPECT_TRUE(Texts("Q1").empty());
}

// The chain from the menu: the sort options with the second preselected, a threshold that is
// no amount asked again, the summary rows, the print.
TEST_P(VatLedgerPrints, ChainAsksAndPrints) {
    Row(2013, 6, 1, "1", "15", "2013-06-02", "ObDanOsn, ObDDS", "500, 100");
    testkit::AnswerYear(driver_, "2013");
    testkit::AnswerVatPeriod(driver_, "6");
    driver_.OnModal("TStojnKolForm", [this](ui::Form& f) {
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        for (int i = 0; i < r.Group.Items().Count(); ++i)
            sortOptions_.push_back(r.Group.Items()[i]);
        sortPreset_ = r.Group.ItemIndex();
        driver_.Click(r.BitBtn1);
    });
    driver_.OnModal("TFormNumber", [this](ui::Form& f) {
        EXPECT_EQ(f.FindControl("NomT")->Text(), "0.00");
        driver_.SetText(*f.FindControl("NomT"), "5оо");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormNumber", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NomT"), "100.50");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
        summary_.push_back(SummaryRows());
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    Preview();
    PrintSalesLedger();
    EXPECT_EQ(sortOptions_,
              (std::vector<std::string>{"Хронология", "№ на документа", "№ Контрагент"}));
    EXPECT_EQ(sortPreset_, 1);
    bool refused = false;
    for (const auto& m : driver_.Messages())
        refused |= m.Text == "Невалидна сума!";
    EXPECT_TRUE(refused);
    ASSERT_EQ(summary_.size(), 1u);
    EXPECT_EQ(summary_[0], "Година=2013;N период=6;  от дата=01.06.2013;  до дата=30.06.2013;"
                           "Сортиране по:=№ на документа;Суми над=100.50;");
    EXPECT_EQ(Texts("Q4"), std::vector<std::string>{"0000000001"});
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // The purchase chain offers its four orders; an unregistered firm is refused first.
    driver_.OnModal("TFormGod", [this](ui::Form& f) { driver_.Click(*f.FindControl("ExitBtn")); });
    PrintPurchaseLedger(8972);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    Ws().Session().Nastr_4_802_700_3 = false;
    PrintPurchaseLedger(8972);
    EXPECT_EQ(driver_.LastMessage(), "Фирмата не е регистрирана по ДДС!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A 2006 purchase ledger: feature 8972 prints the older one-line ledger, feature 8973 (the
// imported ledger) the current layout.
TEST_P(VatLedgerPrints, Year2006PurchasesByFeature) {
    Exec("INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, NOKL,"
         " Klient, WSd, OBSum, PazSum, DDSSum) VALUES"
         " (2006, 5, 2, 1, 1, '61', '2006-05-02', '15', 'Първи', 14, 120, 100, 20)");
    Row(2006, 5, 9, "62", "15", "2006-05-04", "Dost_20, Dost_DDS20", "100, 20");
    AnswerChain(2006, 5, 1, "0.00");
    Preview();
    PrintPurchaseLedger(8972);
    EXPECT_EQ(Texts("QNDoc"), std::vector<std::string>{"0000000061"});
    EXPECT_TRUE(Texts("QRLabel11").empty());
    AnswerChain(2006, 5, 1, "0.00");
    Preview();
    PrintPurchaseLedger(8973);
    EXPECT_EQ(Texts("Q4"), std::vector<std::string>{"0000000062"});
    EXPECT_EQ(Texts("QRLabel11"), std::vector<std::string>{"Импортирани данни от НАП"});
    EXPECT_EQ(sortOptions_,
              (std::vector<std::string>{"Хронология", "Дата", "Контрагент №", "Дата, № Документ"}));
    EXPECT_EQ(sortPreset_, 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The listing of the older ledger in the order of the document numbers; a month without rows.
TEST_P(VatLedgerPrints, OlderListingByDocumentNumber) {
    Exec("INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, NOKL,"
         " Klient, WSd, OBSum, PazSum, DDSSum) VALUES"
         " (2005, 3, 1, 1, 1, '30', '2005-03-02', '15', 'Първи', 1, 120, 100, 20),"
         " (2005, 3, 1, 2, 1, '10', '2005-03-03', '16', 'Втори', 1, 120, 100, 20),"
         " (2005, 3, 1, 3, 1, '20', '2005-03-04', '15', 'Първи', 1, 120, 100, 20)");
    Preview();
    PrintSalesLedgerListing(2005, 3, "01.03.2005", kSortByDocument, "31.03.2005");
    EXPECT_EQ(Texts("QNDoc"), (std::vector<std::string>{"0000000010", "0000000020", "0000000030"}));
    EXPECT_EQ(previewCaption_, "Дневник на продажбите");
    PrintSalesLedgerListing(2005, 4, "01.04.2005", kSortByDocument, "30.04.2005");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    // The older one-line ledger by customer, over the threshold.
    Preview();
    PrintSalesLedgerBefore2007(2005, 3, "01.03.2005", false, 0, kSortByCustomer, "31.03.2005");
    EXPECT_EQ(Texts("GrpCap"),
              (std::vector<std::string>{"Контрагент №: 15 - Първи", "Контрагент №: 16 - Втори"}));
    // The older purchase ledger over a threshold of 100: a row of exactly 100 is left out, one of
    // 100.01 prints; a month without rows prints its page with one empty row.
    Exec("INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, NOKL,"
         " Klient, WSd, OBSum, PazSum, DDSSum) VALUES"
         " (2005, 3, 2, 1, 1, '41', '2005-03-02', '15', 'Първи', 14, 100, 100, 0),"
         " (2005, 3, 2, 2, 1, '42', '2005-03-03', '15', 'Първи', 14, 100.01, 100.01, 0)");
    Preview();
    PrintPurchaseLedgerBefore2007(2005, 3, "01.03.2005", 100, kSortChronology, "31.03.2005");
    EXPECT_EQ(Texts("QNDoc"), std::vector<std::string>{"0000000042"});
    Preview();
    PrintPurchaseLedgerBefore2007(2005, 4, "01.04.2005", 0, kSortChronology, "30.04.2005");
    EXPECT_EQ(Texts("QNDoc"), std::vector<std::string>{""});
    // In BULSTAT mode the identifier's heading and the firm's numbers change.
    EXPECT_FALSE(Texts("QF_DN").empty());
    common::SetNastrLocalTable(4, 802, 880, 502, "1");
    Preview();
    PrintPurchaseLedgerBefore2007(2005, 3, "01.03.2005", 0, kSortChronology, "31.03.2005");
    EXPECT_EQ(Texts("HQDNo"), std::vector<std::string>{"Идентифика ционен код на доставчика"});
    EXPECT_EQ(Texts("QF_BULSTATL"), std::vector<std::string>{"Идентификационен код"});
    EXPECT_TRUE(Texts("QF_DN").empty());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(VatLedgerPrints);

// A clerk who prints the ledgers but may not manipulate them (2/850/820).
class VatLedgerPrintsByAClerk : public VatLedgerPrints {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.AddUser(41, "Счетоводител", "x1234", false);
        s.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 41 AND Spotr_L1 = 2 AND"
                   " Spotr_L2 = 850 AND Spotr_L3 = 820");
    }
    testkit::Login WhoLogsIn() const override { return {41, "x1234"}; }
};

// The print renumbers under the right of its own feature; renumbering on its own, another
// ledger than the feature's, or a feature that does not renumber are refused.
TEST_P(VatLedgerPrintsByAClerk, ThePrintsFeatureRenumbersItsLedger) {
    Row(2013, 6, 1, "12", "16", "2013-06-05");
    Row(2013, 6, 1, "11", "15", "2013-06-01");
    Row(2013, 6, 2, "7", "15", "2013-06-04");
    Preview();
    PrintSalesLedger2007(2013, 6, "01.06.2013", "30.06.2013", kSortChronology, 0, false);
    EXPECT_EQ(Numbers(2013, 6, 1), (std::vector<std::string>{"12:2", "11:1"}));
    Preview();
    PrintPurchaseLedger2007(2013, 6, "01.06.2013", "30.06.2013", false, 0, kSortChronology);
    EXPECT_EQ(Numbers(2013, 6, 2), std::vector<std::string>{"7:1"});
    for (const auto& m : driver_.Messages())
        EXPECT_EQ(m.Text.find("Грешка при преномериране"), std::string::npos) << m.Text;

    struct Case {
        int Vid;
        RenumberingFeature By;
        bool Renumbers;
    } cases[] = {
        {1, kRenumberBySalesPrint, true},    {2, kRenumberByPurchasePrint, true},
        {2, kRenumberByImportedPrint, true}, {1, kRenumberByVatFiles, true},
        {2, kRenumberByVatFiles, true},      {1, kRenumberByManipulation, false},
        {2, kRenumberBySalesPrint, false},   {1, kRenumberByPurchasePrint, false},
        {1, {1, 703, 789}, false}, // a right the clerk holds, of a feature that does not renumber
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ws().Proxy().ReNumDDS(2013, 6, c.Vid, c.Vid == 1 ? 2000 : 1, c.By.Menu1,
                                        c.By.Menu2, c.By.Feature),
                  c.Renumbers)
            << c.Vid << " " << c.By.Menu1 << "/" << c.By.Menu2 << "/" << c.By.Feature;
    // Without the print's own right its feature renumbers nothing.
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 41 AND Spotr_L1 = 3 AND Spotr_L2 = 308 AND"
         " Spotr_L3 = 8971");
    EXPECT_FALSE(Ws().Proxy().ReNumDDS(2013, 6, 1, 2000, 3, 308, 8971));
}

PELVA_BOTH_MODES(VatLedgerPrintsByAClerk);

} // namespace vat_ledger_prints_test
} // namespace vat
