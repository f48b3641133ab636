// The parts both XML import files share: the separator, the row texts, the tabular documents.
#include "exchange/xmlimport/ImportFileReader.h"

#include "common/Settings.h"
#include "common/Tokens.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace exchange {

// Checks that a parsed file has the expected root and parts, and cuts its row texts into values.
// The separator is fixed when the reader is built, so card rows, "doc_fields", headers and lines
// are all cut alike. Header values match the names in "doc_fields" by position.
std::string ImportSeparator() {
    const std::string raw = common::GetNastr(262, 0, 1, 8);
    // The raw value decides whether the setting is empty and the trimmed one whether it is usable:
    // " ; " gives ";", while blanks alone throw.
    const std::string sep = core::Trim(raw);
    if (raw.empty())
        return ",";
    if (sep.empty())
        throw core::Error("Разделителят на стойностите (настройка 262/0/1/8) е само от "
                          "интервали: въведете разделител или оставете настройката празна.");
    return sep;
}

std::vector<std::string> SplitImportRow(const std::string& text, const std::string& sep) {
    std::vector<std::string> out;
    const int n = common::SplitItemCount(text, sep);
    out.reserve(static_cast<std::size_t>(n));
    // The values SplitItem gives, taken in one pass.
    std::size_t from = 0;
    // The count from SplitItemCount rules the loop, so the rest after a final separator is never
    // taken. In "5,,7" the searches start at 0, 2 and 3 and give "5", "" and "7".
    for (int i = 0; i < n; ++i) {
        const std::size_t at = text.find(sep, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        from = at == std::string::npos ? text.size() : at + sep.size();
    }
    return out;
}

ImportFileReader::ImportFileReader(XmlFile file, std::string separator)
    : file_(std::move(file)), sep_(std::move(separator)) {
    // The file has been moved into file_ by now, so the root must be taken from the member and not
    // from the parameter.
    const XmlNode root = file_.Root();
    if (root.Name() != kImportXmlRoot)
        throw core::Error("Файлът не е файл за импорт: кореновият елемент е \"" + root.Name() +
                          "\" вместо \"" + kImportXmlRoot + "\".");
    for (const char* part : {"masterdatatables", "documents"})
        if (!root.Child(part).Exists())
            throw core::Error(std::string("Файлът не е файл за импорт: липсва елемент \"") + part +
                              "\".");
}

std::vector<std::string> ImportFileReader::Split(const std::string& text) const {
    return SplitImportRow(text, sep_);
}

std::vector<std::string> ImportFileReader::DocFields(const XmlNode& kind) const {
    return Split(kind.Child("doc_fields").Text());
}

std::vector<XmlNode> ImportFileReader::TabularDocuments(const XmlNode& kind) const {
    std::vector<XmlNode> out;
    // Only the start of the name is compared, so "docnumber1" and "docnumber2" are both documents
    // while "doc_fields" is passed over.
    for (const XmlNode& n : kind.Items())
        if (n.Name().rfind("docnumber", 0) == 0)
            out.push_back(n);
    return out;
}

std::vector<std::string> ImportFileReader::TabularHead(const XmlNode& doc) const {
    return Split(doc.Child("dochead").Child("row").Text());
}

std::vector<std::vector<std::string>> ImportFileReader::TabularRows(const XmlNode& doc) const {
    std::vector<std::vector<std::string>> out;
    const std::vector<XmlNode> items = doc.Child("docbody").Child("records").Items();
    out.reserve(items.size());
    for (const XmlNode& row : items)
        out.push_back(Split(row.Text()));
    return out;
}

std::size_t ImportFileReader::TabularRowCount(const XmlNode& doc) const {
    // Counts the same elements that TabularRows returns, without copying or splitting their texts,
    // so a limit can be tested first.
    return doc.Child("docbody").Child("records").Items().size();
}

} // namespace exchange
