// The row commands of the account analyses' documents level (level 3): the posted document a
// row stands for, and its print, entries, reversal and extraction.
#pragma once
#include "analysis/trade/AnalysisDocumentCommands.h"

namespace data {
class DataSet;
}

namespace analysis {

// The row's document; false off level 3, on an empty level or on a row without its date and
// document type.
bool AccountRowDocument(int level, data::DataSet* rows, AnalysisDocument& doc);

// The command on the current row's document (the extraction in the document's year and month);
// nothing without one; a failing service shows its message and the window stays as it was.
void RunAccountRowCommand(DocumentAction action, int level, data::DataSet* rows,
                          const DocumentCommandServices& s);

} // namespace analysis
