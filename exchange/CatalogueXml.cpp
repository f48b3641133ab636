// The catalogue XML file, built with pugixml.
#include "exchange/CatalogueXml.h"

#include <pugixml.hpp>

#include <sstream>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"

namespace exchange {

namespace {

// The type names by the data-access library's type numbers.
const char* const kTypeNames[] = {
    "ftUnknown",      "ftString",      "ftSmallint", "ftInteger",       "ftWord",
    "ftBoolean",      "ftFloat",       "ftCurrency", "ftBCD",           "ftDate",
    "ftTime",         "ftDateTime",    "ftBytes",    "ftVarBytes",      "ftAutoInc",
    "ftBlob",         "ftMemo",        "ftGraphic",  "ftFmtMemo",       "ftParadoxOle",
    "ftDBaseOle",     "ftTypedBinary", "ftCursor",   "ftFixedChar",     "ftWideString",
    "ftLargeint",     "ftADT",         "ftArray",    "ftReference",     "ftDataSet",
    "ftOraBlob",      "ftOraClob",     "ftVariant",  "ftInterface",     "ftIDispatch",
    "ftGuid",         "ftTimeStamp",   "ftFMTBcd",   "ftFixedWideChar", "ftWideMemo",
    "ftOraTimeStamp", "ftOraInterval", "ftLongWord", "ftShortint",      "ftByte",
    "ftExtended",     "ftConnection",  "ftParams",   "ftStream"};

int TypeNumber(data::FieldType type) {
    using T = data::FieldType;
    switch (type) {
    case T::Unknown:
        return 0;
    case T::String:
        return 1;
    case T::SmallInt:
        return 2;
    case T::Integer:
        return 3;
    case T::Word:
        return 4;
    case T::Boolean:
        return 5;
    case T::Float:
        return 6;
    case T::Currency:
        return 7;
    case T::Date:
        return 9;
    case T::Time:
        return 10;
    case T::DateTime:
        return 11;
    case T::AutoInc:
        return 14;
    case T::Blob:
        return 15;
    case T::Memo:
        return 16;
    case T::Graphic:
        return 17;
    case T::LargeInt:
        return 25;
    }
    return 0;
}

// A date or time text, or the error text when the value does not convert.
std::string DateText(const data::Field& field, const char* pattern, const char* error) {
    try {
        return core::FormatDateTime(pattern, field.AsDateTime());
    } catch (const std::exception&) {
        return error;
    }
}

std::string Quoted(const std::string& value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string out = "\"";
    for (char c : value) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

pugi::xml_document BuildDocument(data::DataSet& rows, const std::string& table) {
    data::CheckIdentifier(table);
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(("tablename_" + table).c_str());
    std::string names, types;
    for (int i = 0; i < rows.FieldCount(); ++i) {
        const data::Field& f = rows.Fields(i);
        names += (i ? "," : "") + f.FieldName();
        types += (i ? "," : "") + CatalogueFieldTypeName(f.DataType());
    }
    root.append_child("fields").text().set(names.c_str());
    root.append_child("type").text().set(types.c_str());
    pugi::xml_node records = root.append_child("records");
    for (rows.First(); !rows.Eof(); rows.Next())
        records.append_child("row").text().set(CatalogueRowText(rows).c_str());
    return doc;
}

constexpr unsigned kFormat = pugi::format_raw | pugi::format_no_declaration;

} // namespace

std::string CatalogueFieldTypeName(data::FieldType type) {
    return kTypeNames[TypeNumber(type)];
}

std::string CatalogueValueText(const data::Field& field) {
    if (field.IsNull())
        return {};
    using T = data::FieldType;
    switch (field.DataType()) {
    case T::String:
    case T::Memo:
        return field.AsString();
    case T::SmallInt:
    case T::Integer:
    case T::Word:
    case T::LargeInt:
    case T::AutoInc:
        return std::to_string(field.AsLargeInt());
    case T::Boolean:
        return field.AsBoolean() ? "True" : "False";
    case T::Float:
    case T::Currency:
        return core::FloatToStr(field.AsFloat());
    case T::Date:
        return DateText(field, "dd.mm.yyyy", "ERRR");
    case T::Time:
        return DateText(field, "hh:nn:ss", "ERR");
    case T::DateTime:
        return DateText(field, "dd.mm.yyyy hh:nn:ss", "ERR");
    case T::Unknown:
    case T::Blob:
    case T::Graphic:
        return {};
    }
    return {};
}

std::string CatalogueRowText(data::DataSet& rows) {
    std::string text;
    for (int i = 0; i < rows.FieldCount(); ++i) {
        if (i)
            text += ',';
        text += Quoted(CatalogueValueText(rows.Fields(i)));
    }
    return text;
}

std::string CatalogueXmlText(data::DataSet& rows, const std::string& table) {
    const pugi::xml_document doc = BuildDocument(rows, table);
    std::ostringstream out;
    doc.save(out, "", kFormat, pugi::encoding_utf8);
    return out.str();
}

void WriteCatalogueXml(data::DataSet& rows, const std::string& table, const std::string& fileName) {
    core::WriteFileAtomically(fileName, CatalogueXmlText(rows, table));
}

} // namespace exchange
