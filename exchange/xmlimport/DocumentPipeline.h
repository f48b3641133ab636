// The one engine of both XML import files' documents: the kinds of "documents" walked in file
// order, each document numbered, checked, built into a fresh record set and saved through the
// server as its own unit, marked as imported; what is not saved is reported and logged.
#pragma once

#include "exchange/xmlimport/ImportFileReader.h"
#include "exchange/xmlimport/XmlDocumentRun.h"
#include "exchange/xmlimport/XmlImportRun.h"

namespace exchange {

// Which file a kind's rules are of.
enum class XmlKindFile { Both, First, Second };

// A tabular kind: its element, the file whose rules it is, and the import of one of its
// documents.
struct XmlDocumentKind {
    const char* Element;
    XmlKindFile File;
    void (*Import)(XmlDocumentRun& run, const XmlTabularDocument& doc);
};

// A structured kind of the first file: its element and the import of one of its items (false
// when the rest of the kind element is not to be imported).
struct XmlStructuredKind {
    const char* Element;
    bool (*Import)(XmlDocumentRun& run, const XmlNode& item);
};

// The documents of the file, after its card tables. Kinds the reader does not name, or that no
// import is built for, are skipped. A fault that makes the file unreadable ends the run
// (core::Error).
void ImportXmlDocuments(XmlImportRun& run, const ImportFileReader& reader);

} // namespace exchange
