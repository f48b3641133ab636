// The fiscal printer of a workstation as its callers see it: receipts, reports and the device's
// state, whatever device or program stands behind it.
#pragma once

#include <memory>
#include <string>

namespace device {

// State of the current or last receipt as the device reports it.
struct FiscalReceiptStatus {
    int Open = 0; // 1 fiscal receipt open, -1 non-fiscal receipt open, other values none
    int Items = 0;
    double Amount = 0.0;
    double Tender = 0.0;
};

// Totals of a daily financial report.
struct DailyReportResult {
    int Closure = 0;
    double FiscalMemoryTotal = 0.0;
    double TaxA = 0.0, TaxB = 0.0, TaxC = 0.0, TaxD = 0.0;
};

// The device's tax groups А, Б, В, Г travel as 'A' to 'D'.
inline constexpr int kTaxGroupCount = 4;
char TaxGroupCode(int group);        // 0..3; throws core::Error outside
std::string TaxGroupName(int group); // "А".."Г"
// The group of a name "А".."Г" (either case); -1 for any other text.
int TaxGroupOfName(const std::string& name);

// The device's payment types 0..7 travel as P (cash), N, C, D, I, J, K, L.
inline constexpr int kPaymentTypeCount = 8;
char PaymentTypeCode(int type); // throws core::Error outside 0..7

// The causes of a refusal that the workstation acts on.
enum class FiscalFault {
    None,
    Other,
    WrongPassword, // the operator's password does not open a receipt
    PaperOut,
    ReceiptOpen, // a fiscal receipt is already open
};

// A fiscal printer of the workstation. Every operation answers whether the device accepted it;
// after a refusal GetLastErrorMessage() says why, in Bulgarian, and LastFault() names the cause.
class FiscalPrinter {
public:
    virtual ~FiscalPrinter() = default;

    virtual bool OpenFiscalCheck(int OperatorCode, const std::string& OperatorPassword,
                                 int TillNumber) = 0;
    virtual bool Sell(const std::string& Line1, const std::string& Line2, char TaxCode,
                      double Price, double Percent) = 0;
    virtual bool SellQ(const std::string& Line1, const std::string& Line2, char TaxCode,
                       double Price, double Quantity, double Percent) = 0;
    virtual bool PrintFiscalText(const std::string& Text) = 0;
    virtual bool Total(const std::string& Line1, const std::string& Line2, char PayMode,
                       double Amount) = 0;
    virtual bool CloseFiscalCheck() = 0;
    // Cancels an open receipt before its total.
    virtual bool CancelFiscalCheck() = 0;
    // ReportKind 0 with zeroing, 2 without.
    virtual bool DayliReportExp(int ReportKind, DailyReportResult& Result) = 0;
    virtual bool PrintFiscMemByDatesShort(const std::string& FromDate,
                                          const std::string& ToDate) = 0;
    virtual bool CheckFiscalCloseStatus(bool AskForCurrentAmount, FiscalReceiptStatus& Status) = 0;
    virtual std::string GetLastErrorMessage() const = 0;
    virtual FiscalFault LastFault() const {
        return GetLastErrorMessage().empty() ? FiscalFault::None : FiscalFault::Other;
    }
};

// The workstation's device, made at start-up when the settings ask for one; null otherwise.
FiscalPrinter* CurrentFiscalPrinter();
void SetCurrentFiscalPrinter(std::unique_ptr<FiscalPrinter> Printer);

} // namespace device
