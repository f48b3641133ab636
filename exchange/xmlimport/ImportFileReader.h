// What both XML import files share: the root and its two parts, the separator of the row texts
// and the tabular layout of their documents ("doc_fields", "docnumber…" elements with
// "dochead"/"row" and "docbody"/"records"/"row"). Each file's reader adds its own kinds.
#pragma once
#include <string>
#include <vector>

#include "exchange/xmlimport/XmlBinding.h"

namespace exchange {

// The root element both files bear.
inline constexpr const char* kImportXmlRoot = "index-6_export_to_Pelva";

// The separator of the row texts: setting 262/0/1 kind 8 without surrounding blanks, "," when
// the setting is empty. A setting of blanks only throws core::Error (it cannot cut a row).
std::string ImportSeparator();
// The values of a row text cut at every separator, numbered from 0: two separators in a row
// give an empty value, a separator at the very end adds none ("5,,7" three, "5,7," two).
std::vector<std::string> SplitImportRow(const std::string& text, const std::string& sep);

class ImportFileReader {
public:
    // Throws core::Error for a file whose root is not kImportXmlRoot or that lacks
    // "masterdatatables" or "documents".
    ImportFileReader(XmlFile file, std::string separator);
    virtual ~ImportFileReader() = default;
    ImportFileReader(const ImportFileReader&) = delete;
    ImportFileReader& operator=(const ImportFileReader&) = delete;

    XmlNode Root() const { return file_.Root(); }
    XmlNode MasterTables() const { return Root().Child("masterdatatables"); }
    XmlNode Documents() const { return Root().Child("documents"); }
    const std::string& Separator() const { return sep_; }
    std::vector<std::string> Split(const std::string& text) const;

    // The tabular kind's header column names ("doc_fields").
    std::vector<std::string> DocFields(const XmlNode& kind) const;
    // Its documents: the elements whose names begin with "docnumber", in file order.
    std::vector<XmlNode> TabularDocuments(const XmlNode& kind) const;
    // A document's header values ("dochead"/"row") and its lines ("docbody"/"records"/"row").
    std::vector<std::string> TabularHead(const XmlNode& doc) const;
    std::vector<std::vector<std::string>> TabularRows(const XmlNode& doc) const;
    // How many lines the document has, counted before they are read.
    std::size_t TabularRowCount(const XmlNode& doc) const;

    // The names of the file's tabular document kinds.
    virtual std::vector<std::string> TabularKinds() const = 0;
    // The item names of a structured document kind; none for a kind that is not one.
    virtual std::vector<std::string> StructuredKindItems(const std::string&) const { return {}; }
    // Whether the file is the second one (its tabular kinds read by their own rules).
    virtual bool SecondFile() const { return false; }

private:
    XmlFile file_;
    std::string sep_;
};

} // namespace exchange
