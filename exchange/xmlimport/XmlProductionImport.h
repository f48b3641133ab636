// The production reports of both XML import files (3911 or 3912 by the kind flag) written
// through the production report's views: each material valued at the book price of its account,
// warehouse and material at the document's date, the product's amount the sum of the materials'
// amounts to the stotinka.
#pragma once

#include "exchange/xmlimport/XmlDocumentRun.h"

namespace exchange {

// One document of the first file's "doctype_production" (the kind flag in the header column
// "KIND_FLAG", "0" when it is not named).
void ImportXmlProductionA(XmlDocumentRun& run, const XmlTabularDocument& doc);

// One document of the second file's "doctype_production" (the kind flag in "VID_DOC").
void ImportXmlProductionB(XmlDocumentRun& run, const XmlTabularDocument& doc);

} // namespace exchange
