// The rows a pick list shows written as an XLSX sheet through the report layer.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphics.h"

namespace data {
class MemTable;
}

namespace common {

// A column the list shows: its field, its title (empty: the field name), its width in pixels
// and the alignment of its values.
struct PickListSheetColumn {
    std::string FieldName;
    std::string Title;
    int Width = 0;
    ui::TextAlignment Alignment = ui::TextAlignment::Left;
};

// Sheet "Pelva Help": a row of the column titles in bold, then one row per row of Rows, each
// column's field in its column; numbers as numbers (amounts with AmountMask). Throws
// core::Error when the file cannot be written.
void SavePickListXlsx(const std::vector<PickListSheetColumn>& Columns, data::MemTable& Rows,
                      const std::string& FileName);

} // namespace common
