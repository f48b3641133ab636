// The one engine of both XML import files' documents: the kinds of "documents" walked in file
// order, each document numbered, checked, built into a fresh record set and saved through the
// server as its own unit, marked as imported; what is not saved is reported and logged.
#pragma once

#include "exchange/xmlimport/ImportFileReader.h"
#include "exchange/xmlimport/XmlDocumentRun.h"
#include "exchange/xmlimport/XmlImportRun.h"

namespace exchange {

// A tabular kind: its element and the import of one of its documents.
struct XmlDocumentKind {
    const char* Element;
    void (*Import)(XmlDocumentRun& run, const XmlTabularDocument& doc);
};

// The documents of the file, after its card tables. Kinds the reader does not name, or that no
// import is built for, are skipped. A fault that makes the file unreadable ends the run
// (core::Error).
void ImportXmlDocuments(XmlImportRun& run, const ImportFileReader& reader);

} // namespace exchange
