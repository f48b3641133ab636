// The receipt printer's text of a sales document: an optional head, the article lines or one
// value line, cash and change, or one of the null-receipt commands, written to this run's work
// file and copied to the receipt printer's device when that is allowed.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace trade {

// The settings and session values the text is built from.
struct CashReceiptSettings {
    std::string Target;          // 1/703/800/25
    int Width = 10;              // 1/703/800/7; 0 gives 10
    int FeedLines = -1;          // 1/703/800/26
    bool Mik = false;            // 1/703/788/85
    std::string NullLine;        // 1/703/788/86
    std::string MonthNullLine;   // 1/703/788/87
    bool RowsFlag = false;       // 1/703/788/888
    bool UseTemplate = false;    // 1/703/788/83
    std::string Template;        // 1/703/788/84
    std::string OperatorLabel;   // 1/703/800/17
    std::string SecondLabel;     // 1/703/800/18
    std::string VatRateText;     // 1/703/800/15
    bool TransferPrice2 = false; // 1/703/800/10
    std::string CutText;         // 1/703/789/445
    bool CashAndChange = false;  // 1/703/789/887
    bool FirmVat = false;        // 4/802/700/3
    std::string AmountMask = "0.00";
    std::string UserName;
    double Tendered = 0;
};
CashReceiptSettings ReadCashReceiptSettings();

struct CashReceiptArgs {
    std::string Sign, DocNo;
    int Kind = 0; // 0 receipt, 1 "CASHNULL", 2 "CASHMNTNULL"
    double Total = 0;
    int DocType = 0, HeadMode = 0, PayCode = 0;
};

// One article line's data as the row table gives it.
struct CashReceiptRow {
    std::string Name, QuantityText;
    double Quantity = 0, Value = 0;
    double Price2 = 0;   // transfers: the row's second price
    double VatRate = -1; // the row's VAT rate; below 0 when it has none
};

// The text lines (UTF-8) of the receipt; Head is the head table's row (or nullptr).
std::vector<std::string> CashReceiptLines(const CashReceiptSettings& S, const CashReceiptArgs& A,
                                          data::DataSet* Head,
                                          const std::vector<CashReceiptRow>& Rows);

// The lines as the file's bytes: Windows-1251, MIK when the setting says so (the null-receipt
// commands as they stand), CR LF after each.
std::string CashReceiptBytes(const CashReceiptSettings& S, const CashReceiptArgs& A,
                             const std::vector<std::string>& Lines);

// The print router's receipt-printer print; 1 when the file went to the printer, 0 otherwise
// (the user has been told why).
int PrintCashInvoiceReceipt(const std::string& Sign, const std::string& DocNo, int Kind,
                            double Total, bool ReprintOnly, int DocType,
                            const std::string& RowSuffix, int HeadMode,
                            const std::string& HeadTable, int PayCode);

// Installs PrintCashInvoiceReceipt as the print router's receipt printer.
void InstallCashReceiptPrint();

} // namespace trade
