// TZadaljKlRF: the layout of payables and receivables by document: per contragent its open
// documents with the amount, the paid in total and in the month and the remainder, the
// contragent's totals, an optional customer-group band and the report's total. Designed for
// customers; with Supplier the debit and credit sides swap.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TZadaljKlRF : public report::TFormR_M {
public:
    explicit TZadaljKlRF(ui::Component* owner);

    // An1, An2, Text_Text, OtData, SrokPL, SumDt, SumKt, PMDt, PMKt, Grupa, IntDoc, PaymentType.
    data::MemTable ZadaljTb;

    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};
    report::QRLabel GrupiraneLabel{this, "GrupiraneLabel", &QRBand1};
    report::QRLabel PlateniLabel{this, "PlateniLabel", &QRBand1};
    // The column captions and numbers: in the title band, and repeated from page 2 on.
    report::QRChildBand ChildBand1{this, "ChildBand1", &R833, &QRBand2};

    report::QRGroup CGRBand{this, "CGRBand", &R833};
    report::QRLabel GrCap{this, "GrCap", &CGRBand};
    report::QRGroup CustBand{this, "CustBand", &R833};
    report::QRLabel ContragentL{this, "ContragentL", &CustBand};
    report::QRLabel ContragentName{this, "ContragentName", &CustBand};

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText An2{this, "An2", &Detail};
    report::QRLabel OtDataL{this, "OtDataL", &Detail};
    report::QRLabel SrokPLL{this, "SrokPLL", &Detail};
    report::QRLabel AmountL{this, "AmountL", &Detail};
    report::QRLabel PaidL{this, "PaidL", &Detail};
    report::QRLabel MonthPaidL{this, "MonthPaidL", &Detail};
    report::QRLabel RestL{this, "RestL", &Detail};
    report::QRLabel DescrExpr{this, "DescrExpr", &Detail};

    report::QRBand CustFooter{this, "CustFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel CustTotalL{this, "CustTotalL", &CustFooter};
    std::array<std::unique_ptr<report::QRLabel>, 4> CustSums;
    report::QRBand FTBND{this, "FTBND", &R833, report::BandType::GroupFooter};
    report::QRLabel GrFooterCap{this, "GrFooterCap", &FTBND};
    std::array<std::unique_ptr<report::QRLabel>, 4> GroupSums;
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};
    std::array<std::unique_ptr<report::QRLabel>, 4> TotalSums;
    report::QRLabel AccountantL{this, "AccountantL", &Summary};

    // The supplier's sides: the amount is the credit, the paid the debit (SumKt, SumDt, PMDt).
    bool Supplier = false;
    // The description column: "" (empty), " Издадена: " (customers' payment kind) or the
    // supplier's PaymentType as it comes.
    std::string DescriptionPrefix;
    bool ShowDescription = false;
    std::string PreviewCaption;

    // Takes the rows in the given order ("An1;IntDoc"); an empty order keeps theirs.
    void SetRows(const data::DataSet& rows, const std::string& order);
    // The customer-group bands on or off (grouping by customer group).
    void ShowGroupBands(bool show);
    // The caption of the last column (and of its repeat from page 2).
    void SetDescriptionCaption(const std::string& caption);
    // The layout as the supplier report changes it.
    void MakeSupplierLayout();

private:
    using Sums = std::array<double, 4>; // amount, paid, paid in the month, remainder
    Sums cust_{}, group_{}, total_{};
    std::array<report::QRLabel*, 2> descriptionCaps_{};
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
    Sums RowSums();
    void PlaceCaptions(report::QRBand& band, int top, const std::string& prefix, int slot);
};

} // namespace trade
