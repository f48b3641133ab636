// TPrnBadDocs_Frm: the print of the unbalanced-documents check: per listed document its type,
// year, month, date, archive and document number, the journal's debit, credit and difference,
// then the postings' totals, with the sums of both differences.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TPrnBadDocs_Frm : public report::TFormR_M {
public:
    explicit TPrnBadDocs_Frm(ui::Component* owner);

    // The rows of BadDocs with a difference or an odd line count, with Arh "Sar1 - sar2".
    data::MemTable Qr;
    report::QRLabel PerCap{this, "PerCap", &QRBand1};
    report::QRLabel Arh{this, "Arh", &QRBand2};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRExpr SumDif{this, "SumDif", &Summary};
    report::QRExpr SumVdif{this, "SumVdif", &Summary};

    // Reads Temp's BadDocs; the number of rows listed.
    int Open(data::Session& Temp);

private:
    std::vector<std::unique_ptr<report::QRPrintable>> items_;
};

// Previews the print with its title lines; false (nothing shown) when it lists no document.
bool PreviewBadDocs(data::Session& Temp, const std::string& Title, const std::string& Caption);

} // namespace ledger
