// One print job of a sales document once its print data is loaded: the job's tables, the
// fiscal receipt, the main layout prepared and output, the follow-up prints. Used by
// PrintSalesDocument.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/DateTime.h"
#include "printing/SalesPrintCommon.h"

namespace report {
class Report;
}

namespace printing {

class PrintJobTables;
class TSingleRowInvoice;

struct SalesPrintArgs {
    std::int64_t Arh1 = 0, Arh2 = 0;
    int PrnType = 0;
    core::DateTime DocDate;
    bool WriteHistory = true;
    int RowOrder = 0;
    int PrnKnd = 0;
    int OutputMode = 0;
};

class SalesPrintJob {
public:
    SalesPrintJob(const SalesPrintArgs& args, SalesPrintData& data);
    ~SalesPrintJob();
    SalesPrintJob(const SalesPrintJob&) = delete;
    SalesPrintJob& operator=(const SalesPrintJob&) = delete;

    // True when the print tables were made (whatever printed after).
    bool Run();

private:
    bool MakeTables();
    void FiscalReceipt();
    void DotMatrixAndTextExport();
    void FollowUps();
    bool Ask(const std::string& question);
    bool EnglishInvoiceWanted() const;
    void EnglishInvoice();
    // A row appended to the print history (when asked) and its history text.
    std::string HistoryLine();

    void OrderLayouts();
    void PackList();
    void ExciseInvoice();
    void CustomerInvoice(SalesLayout layout);
    void OldSingleRow(bool barcode);
    void Row2007(bool is2014);
    void AcceptanceProtocol(int choice);
    void RouteCard();
    // The currency block of a foreign-currency document.
    void CurrencyBlock(report::Report& rep);
    void OldDebtLine(TSingleRowInvoice& layout);
    void CreditBand(report::Report& rep);
    // The output mode on a single-row layout; false when the job ends after it.
    bool Output(TSingleRowInvoice& layout, std::string& historyField);
    void SetHeadField(const char* field, const std::string& value);

    const SalesPrintArgs& args_;
    SalesPrintData& data_;
    SalesPrintHeader& h_;
    std::unique_ptr<PrintJobTables> tables_;
    std::string noDoc_;
    // The head's tax base and VAT in leva, when the print data carries them.
    std::optional<std::pair<double, double>> leva_;
    double oldDebt_ = 0;
    bool creditRef_ = false;
    int fiscalKind_ = 0;
    bool englishRan_ = false;
    bool ended_ = false;
};

} // namespace printing
