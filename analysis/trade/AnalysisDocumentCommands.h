// What the sales and purchases analysis does with the document, partner, warehouse or article
// of a level's row: print the document (and its production labels), its entries, its reversal
// and extraction, the catalogue on the row's code, the file of codes and quantities, and the
// incoming-control journal. The services of the other subsystems are reached through
// DocumentCommandServices, the real ones unless a caller gives others.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "production/orders/ControlLabels.h"

namespace data {
class DataSet;
}

namespace analysis {

// The document a level row of grouping 0 stands for, read from the row's values.
struct AnalysisDocument {
    int NED = 0;
    std::string No_Dok;
    std::int64_t Sar1 = 0, Sar2 = 0;
    core::DateTime Data{};
    int BelStorno = 0;
    int Year() const;
    int Month() const;
};

// The current row's document, its date from `dateField`; false when the level has no such
// columns or no row.
bool CurrentDocument(data::DataSet& level, AnalysisDocument& out,
                     const std::string& dateField = "Data");

struct DocumentCommandServices {
    // Original (true) or copy; the answer is used whatever button closed the question.
    std::function<bool()> AskOriginal;
    std::function<void(const AnalysisDocument&, bool original)> PrintSalesDocument;
    std::function<void(const AnalysisDocument&, bool original)> PrintProforma;
    std::function<void(const AnalysisDocument&, bool original)> PrintSecondInvoice;
    std::function<void(const AnalysisDocument&)> PrintPostedDocument;
    std::function<void(const AnalysisDocument&)> PrintProductionLabels;
    std::function<void(const AnalysisDocument&)> ShowEntries;
    std::function<void(const AnalysisDocument&)> Reverse;
    std::function<void(const AnalysisDocument&)> Extract;
    // The catalogue 777, 756, 755 or 711 (currencies) on a code.
    std::function<void(int catalogue, const std::string& code)> ShowCatalogue;
};

// The row commands on a level row's document.
enum class DocumentAction { Print, Entries, Reverse, Extract };
// One of them on the document when the row has one (`found`): the print by type, the entries,
// the reversal of a document not reversed yet, the extraction; a failing service shows its
// message.
void RunDocumentAction(DocumentAction action, bool found, const AnalysisDocument& doc,
                       const DocumentCommandServices& s);

// A grouping whose rows open a catalogue on one of their fields.
struct RowCatalogue {
    int Grouping;
    int Catalogue;
    const char* Field;
};
// "Картотека": the catalogue of the shown grouping on the current row's code; nothing for a
// grouping not listed, an empty level or a level without the field.
void ShowRowCatalogue(data::DataSet& level, int grouping, std::initializer_list<RowCatalogue> cards,
                      const DocumentCommandServices& s);

// The services of the program: the sales print router, the print of posted documents, the
// production labels of the records that `table` gives (the window's analysis table; without
// one nothing is printed), the entries report, the reversal, the extraction and the catalogue
// cards.
DocumentCommandServices ProgramDocumentServices(std::function<data::DataSet*()> table = nullptr);

// The document's incoming-control records of an analysis table, in table order: the rows of
// ID_Dilar "-100" with its archive numbers, each the article, its name, "DataW TimeW", the
// quantity rounded up to the quantity mask in its shortest form with its unit, and the user
// (ImePot). None when the table lacks those fields.
std::vector<production::ControlLabel> DocumentLabelRecords(data::DataSet& table,
                                                           const AnalysisDocument& doc);

// "Отпечатване на документа": by type, the sales print after the original-or-copy question or
// the print of posted documents; after the latter the production labels when (3, 310, 3103,
// 100) is on.
void PrintAnalysisDocument(const AnalysisDocument& doc, const DocumentCommandServices& s);
// "Сторниране на документа": only a document not reversed yet (BelStorno 0 or 9).
void ReverseAnalysisDocument(const AnalysisDocument& doc, const DocumentCommandServices& s);

// "Изход във файл": one line "ID_Mat;RKol" a row of the level, UTF-8 with CRLF, the quantity as
// a plain number; the file appears whole or not at all. Throws core::Error naming the file.
void WriteCodesAndQuantities(data::DataSet& level, const std::string& path);

// "Дневник входящ контрол": the level's rows in the journal's template, with "ISO" from
// (900, 3103, 1, 1).
void PrintIncomingControlJournal(data::DataSet& level);

} // namespace analysis
