// The document report tables of the user's Temp: FVD the stored documents of given kinds in a
// period, FGRep one row per purchase or sales invoice, FTRep one row per invoice line, read from
// the documents' stored rows through their row views.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace trade {

// The filters of a build; an empty one does not filter.
struct DocumentReportFilters {
    std::string Counterparty;
    std::string DocumentNumber;
    std::string Article;
    std::string Warehouse;
    bool WithLines = false;
};

// Recreates Temp.FVD with the unreversed documents of DocumentTypes (numbers joined by ",")
// dated From to To in both arrays; the number of documents. A type that is no number throws.
int CollectDocumentsOfKinds(const std::string& DocumentTypes, core::DateTime To,
                            core::DateTime From);

// Whether a row passes the filters: Article "**" is a head row; a line with no warehouse (a
// service) fails a warehouse filter.
bool DocumentRowPassesFilters(const DocumentReportFilters& Filters, const std::string& Counterparty,
                              const std::string& DocumentNumber, const std::string& Article,
                              const std::string& Warehouse);

// Recreates Temp.FGRep and Temp.FTRep from the documents of Temp.FVD. A value that is no
// number or date throws core::Error naming the document.
void BuildDocumentReportTables(const DocumentReportFilters& Filters);

// The catalogue rows of the codes the reports print, read in bound batches: Select names the
// key first, then the values ("SELECT a.Id, a.Text_Text FROM DBKart.Mat a WHERE a.Id"); the
// values of each code found. A failed read throws core::Error.
std::map<std::string, std::vector<std::string>>
CatalogRowsOfCodes(const std::string& Select, const std::set<std::string>& Codes);

} // namespace trade
