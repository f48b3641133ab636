// The log document of the fiscal printer's reports.
#include "ledger/posting/FiscalReportLog.h"

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"

namespace ledger {

DocumentType FiscalReportLogType() {
    DocumentType type;
    type.Ned = kFiscalReportNed;
    type.Build = &BuildFiscalReportLog;
    return type;
}

BuiltDocument BuildFiscalReportLog(data::Session&, const std::vector<DocumentRow>& rows) {
    if (rows.size() != 1 || rows[0].TipRec != kFiscalReportRow || rows[0].Values.size() < 3)
        throw DocumentError("Записът на фискален отчет трябва да е един ред от вид 8761");
    BuiltDocument doc;
    doc.Head.DataSch = ParseDocumentDate(rows[0].Values[0]);
    if (!doc.Head.DataSch)
        throw DocumentError("Невалидна дата на фискален отчет \"" + rows[0].Values[0] + "\"");
    doc.Head.DataDoc = doc.Head.DataSch;
    doc.Head.StopOp = rows[0].Values[2];
    return doc;
}

} // namespace ledger
