// The walk over the documents of an XML import file: the kinds by element name, each kind's
// named header columns, its documents in file order, bounded before they are read.
#include "exchange/xmlimport/DocumentPipeline.h"

#include <algorithm>

#include "exchange/xmlimport/XmlBreakdownImport.h"
#include "exchange/xmlimport/XmlInventoryImport.h"
#include "exchange/xmlimport/XmlProductionImport.h"
#include "exchange/xmlimport/XmlRecipeImport.h"
#include "exchange/xmlimport/XmlSupplyImport.h"
#include "exchange/xmlimport/XmlTransferImport.h"

namespace exchange {

namespace {

// Walks the children of "documents" in file order and hands each document to the import function
// of its kind. A child's name is looked up among the structured kinds first and then among the
// tabular ones; the reader says which names its file has, and the tables here say which function
// takes them. Tabular documents become XmlTabularDocument values, while structured items go on as
// nodes. Document and row counts are checked before the row texts are split. A kind needs both its
// name in the reader and an entry in a table here, or its element is skipped.
const XmlDocumentKind kKinds[] = {
    {"doctype_recipe", XmlKindFile::Both, &ImportXmlRecipe},
    {"doctype_inventory", XmlKindFile::Both, &ImportXmlInventory},
    {"doctype_supply", XmlKindFile::Second, &ImportXmlSupplyB},
    {"doctype_moving", XmlKindFile::Second, &ImportXmlMovingB},
    {"doctype_convert", XmlKindFile::Second, &ImportXmlConvertB},
    {"doctype_convert", XmlKindFile::First, &ImportXmlConvertA},
    {"doctype_production", XmlKindFile::First, &ImportXmlProductionA},
    {"doctype_production", XmlKindFile::Second, &ImportXmlProductionB},
    {"doctype_razpad", XmlKindFile::First, &ImportXmlBreakdownA},
    {"doctype_razpad", XmlKindFile::Second, &ImportXmlBreakdownB},
};

// Both supply elements lead to one function; the reader accepts the same two item names under
// either.
const XmlStructuredKind kStructuredKinds[] = {
    {"doctype_supply", &ImportXmlSupplyA},
    {"doctype_supply_koop", &ImportXmlSupplyA},
    {"doctype_movement", &ImportXmlMovementA},
};

// Two entries may bear one element name, so the file has to tell them apart: "doctype_convert"
// gives ImportXmlConvertB when SecondFile() is true and ImportXmlConvertA otherwise. An element
// the reader does not list gives nullptr even when the table has it.
const XmlDocumentKind* FindKind(const ImportFileReader& reader, const std::string& element) {
    const auto named = reader.TabularKinds();
    if (std::find(named.begin(), named.end(), element) == named.end())
        return nullptr;
    const XmlKindFile file = reader.SecondFile() ? XmlKindFile::Second : XmlKindFile::First;
    for (const XmlDocumentKind& k : kKinds)
        if (element == k.Element && (k.File == XmlKindFile::Both || k.File == file))
            return &k;
    return nullptr;
}

const XmlStructuredKind* FindStructuredKind(const ImportFileReader& reader,
                                            const std::string& element) {
    // An empty list has to stop here, because XmlNode::Items takes it as no filter and would
    // return every child element. The second file's reader keeps the base class's empty list, so
    // its "doctype_supply" goes on to the tabular kinds.
    if (reader.StructuredKindItems(element).empty())
        return nullptr;
    for (const XmlStructuredKind& k : kStructuredKinds)
        if (element == k.Element)
            return &k;
    return nullptr;
}

// A kind element of more documents than the import takes: reported, none of them read.
bool TooManyDocuments(XmlDocumentRun& docs, const char* element, std::size_t count) {
    // Exactly kMaxXmlDocuments is still accepted.
    if (count <= kMaxXmlDocuments)
        return false;
    const std::string why = std::string("Елементът ") + element + " съдържа " +
                            std::to_string(count) + " документа, повече от " +
                            std::to_string(kMaxXmlDocuments) +
                            ": разделете файла на по-малки части.";
    docs.Show(why);
    docs.Note(why);
    return true;
}

// The items of a structured kind, bounded as the tabular documents are.
void ImportStructuredKind(XmlDocumentRun& docs, const XmlStructuredKind& kind,
                          const XmlNode& element) {
    const std::vector<XmlNode> list =
        element.Items(docs.Reader().StructuredKindItems(kind.Element));
    if (TooManyDocuments(docs, kind.Element, list.size()))
        return;
    for (const XmlNode& item : list) {
        const std::size_t rows = item.Child("rows").Items().size();
        if (rows > kMaxXmlDocumentRows) {
            const std::string why = std::string("Документ в ") + kind.Element + " съдържа " +
                                    std::to_string(rows) + " реда, повече от " +
                                    std::to_string(kMaxXmlDocumentRows) +
                                    ": документът не е импортиран.";
            docs.Show(why);
            docs.Note(why);
            continue;
        }
        // A false result ends the items of this element only, and the walk goes on with the next
        // child of "documents". An item with too many rows costs just itself.
        if (!kind.Import(docs, item))
            return;
    }
}

// The position of a header column named in "doc_fields"; 0 when it is not named.
std::size_t NamedColumn(const std::vector<std::string>& fields, const std::string& name) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == name)
            return i;
    return 0;
}

// A header can be shorter than "doc_fields", since a separator at the end of a row text adds no
// value: "5,7," has two values, so column 2 gives an empty string here.
std::string ItemOrEmpty(const std::vector<std::string>& head, std::size_t i) {
    return i < head.size() ? head[i] : std::string();
}

void ImportKind(XmlDocumentRun& docs, const XmlDocumentKind& kind, const XmlNode& element) {
    const ImportFileReader& reader = docs.Reader();
    const auto fields = reader.DocFields(element);
    // The positions are found once per kind element and used for each of its documents: with the
    // fields "A,B,DOC_ID" the id is value 2 of every header row.
    const std::size_t storno = NamedColumn(fields, "STORNOFLAG");
    const std::size_t docId = NamedColumn(fields, "DOC_ID");
    const std::vector<XmlNode> list = reader.TabularDocuments(element);
    if (TooManyDocuments(docs, kind.Element, list.size()))
        return;
    std::size_t lines = 0;
    for (const XmlNode& node : list)
        lines += reader.TabularRowCount(node);
    // One decision serves the whole element, so the sum also counts documents rejected below for
    // their length. The read comes before the first import.
    if (lines > kXmlArticlesReadWhole)
        docs.ReadArticles();
    for (const XmlNode& node : list) {
        XmlTabularDocument doc;
        // The header is read before the row limit is tested, so that a rejected document still
        // carries its number, id and storno value to Reject.
        doc.Head = reader.TabularHead(node);
        doc.Number = ItemOrEmpty(doc.Head, 1);
        doc.DocId = ItemOrEmpty(doc.Head, docId);
        doc.Storno = ItemOrEmpty(doc.Head, storno);
        doc.Fields = fields;
        const std::size_t rows = reader.TabularRowCount(node);
        if (rows > kMaxXmlDocumentRows) {
            docs.Reject(doc, 300,
                        "Документ " + doc.Number + " съдържа " + std::to_string(rows) +
                            " реда, повече от " + std::to_string(kMaxXmlDocumentRows) +
                            ".\r\nДокумента няма да бъде импортиран!",
                        "(Твърде много редове: " + std::to_string(rows) + ")");
            continue;
        }
        doc.Rows = reader.TabularRows(node);
        kind.Import(docs, doc);
    }
}

} // namespace

void ImportXmlDocuments(XmlImportRun& run, const ImportFileReader& reader) {
    XmlDocumentRun docs(run, reader);
    for (const XmlNode& child : reader.Documents().Items()) {
        // Called before each kind element, skipped ones included; nothing in this loop calls it
        // between the documents of one element.
        run.KeepSessionAlive();
        if (const XmlStructuredKind* kind = FindStructuredKind(reader, child.Name()))
            ImportStructuredKind(docs, *kind, child);
        else if (const XmlDocumentKind* kind = FindKind(reader, child.Name()))
            ImportKind(docs, *kind, child);
    }
}

} // namespace exchange
