// Field and index definitions of datasets and tables: the field types, the conversion of a value
// to a field's type, and the definitions that datasets, filters and stores share.
#pragma once
#include <string>

#include "platform/data/Value.h"

namespace data {

enum class FieldType {
    Unknown,
    String,
    Memo,
    Blob,
    Graphic,
    SmallInt,
    Integer,
    Word,
    LargeInt,
    AutoInc,
    Boolean,
    Float,
    Currency,
    Date,
    Time,
    DateTime
};
const char* FieldTypeName(FieldType t);
// Integer, float and currency types (not dates).
bool IsNumericFieldType(FieldType t);
// A value as a field of the type stores it: a text becomes a number or a "dd.MM.yyyy" date, an
// empty text becomes null for fields that are not text, a Date keeps only the day, a Time only
// the time. Throws core::ConversionError when it does not convert or is out of the type's range.
Value ConvertToFieldType(FieldType type, const Value& v);

struct FieldDef {
    std::string Name;
    FieldType Type = FieldType::String;
    int Size = 0; // characters of a String field; 0 where the type fixes it
    bool Required = false;
    std::string DisplayLabel{}; // the column title that views show; empty: the name
    // How views show the field: width in pixels (0: from the size), shown or not, a number mask,
    // and a code the prints read (the number kind of the mask).
    int DisplayWidth{};
    bool Visible{true};
    std::string DisplayFormat{};
    int Tag{};
};

struct IndexDef {
    std::string Name;
    std::string Fields;           // "F1;F2;F3"
    bool Primary = false;         // "P"
    bool Unique = false;          // "U"
    bool CaseInsensitive = false; // "C"
    bool Descending = false;
};

} // namespace data
