// The menu entries of cash, bank and print procedures that the feature table reaches through
// the document framework: each passes the menu caption and the feature triple to its target.
// The targets belong to their subsystems, which install them here; until then an entry says
// that the function is not available yet.
#pragma once
#include <functional>
#include <string>

namespace documents {

struct MenuEntryTargets {
    using Procedure =
        std::function<void(const std::string& caption, int menu1, int menu2, int feature)>;
    // Printing: caption only.
    std::function<void(const std::string& caption)> ReprintProformaByNumber;
    // Cash.
    Procedure ReprintCurrencyReceiptOrder;
    Procedure ReprintCurrencyPaymentOrder;
    Procedure ReprintReceiptOrderLv;
    // The flag selects the second kind of order (the preliminary payment order).
    std::function<void(const std::string& caption, int menu1, int menu2, int feature, bool flag)>
        ReprintPaymentOrderLv;
    Procedure AskCashBookDay;
    Procedure PrintCurrencyCashBook;
    Procedure ReportUnprocessedBankRowsLv;
    Procedure ReportUnprocessedBankRows;
    Procedure RunProvisionsReport;
    Procedure AskChronologicalRegister;
    Procedure AskPartialChronologicalRegister;
    // Bank.
    Procedure OpenBankSettings;
};

// The installed targets (all empty at start).
MenuEntryTargets& EntryTargets();

void CallReprintProformaByNumber(const std::string& caption);
void CallReprintCurrencyReceiptOrder(const std::string& caption, int menu1, int menu2, int feature);
void CallReprintCurrencyPaymentOrder(const std::string& caption, int menu1, int menu2, int feature);
void CallReprintReceiptOrderLv(const std::string& caption, int menu1, int menu2, int feature);
void CallReprintPaymentOrderLv(const std::string& caption, int menu1, int menu2, int feature,
                               bool flag);
void CallAskCashBookDay(const std::string& caption, int menu1, int menu2, int feature);
void CallPrintCurrencyCashBook(const std::string& caption, int menu1, int menu2, int feature);
void CallReportUnprocessedBankRowsLv(const std::string& caption, int menu1, int menu2, int feature);
void CallReportUnprocessedBankRows(const std::string& caption, int menu1, int menu2, int feature);
void CallOpenBankSettings(const std::string& caption, int menu1, int menu2, int feature);
void CallRunProvisionsReport(const std::string& caption, int menu1, int menu2, int feature);
void CallAskChronologicalRegister(const std::string& caption, int menu1, int menu2, int feature);
void CallAskPartialChronologicalRegister(const std::string& caption, int menu1, int menu2,
                                         int feature);

// Registers the entries above under their names in the feature table.
void RegisterEntryWrapperFeatures();

} // namespace documents
