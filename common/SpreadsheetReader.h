// The first sheet of a spreadsheet file (Excel 97 ".xls", or ".xlsx") read as rows of texts for
// the imports, with the file's size, its rows, columns and cells bounded before they are held.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Error.h"

namespace common {

using SheetRows = std::vector<std::vector<std::string>>;

struct SheetLimits {
    std::uintmax_t MaxFileBytes = 32u * 1024 * 1024;
    // The unpacked size of one part of an ".xlsx" file.
    std::uintmax_t MaxPartBytes = 64u * 1024 * 1024;
    std::size_t MaxRows = 100000;
    std::size_t MaxColumns = 256;
    std::size_t MaxCells = 2000000;
};

// A file over one of the limits; the message names the file and the limit.
class SheetTooLarge : public core::Error {
public:
    using core::Error::Error;
};

// The rows of the first sheet up to its last row that holds a value, each as wide as the widest;
// empty rows between keep their place. Numbers come as the plain float text ("12.5"), dates of
// ".xls" files as "dd.MM.yyyy", booleans as "1"/"0". Throws SheetTooLarge over a limit and
// core::Error (naming the file) when it cannot be read.
SheetRows ReadXlsSheet(const std::string& path, const SheetLimits& limits = {});
SheetRows ReadXlsxSheet(const std::string& path, const SheetLimits& limits = {});

// The layout of an ".xlsx" file's first sheet: merged ranges, column widths and row heights in
// pixels (0-based rows and columns), as many as the limits let through (MaxCells merges, MaxRows
// heights, MaxColumns widths); what lies beyond them is left out. core::Error as ReadXlsxSheet.
struct SheetMerge {
    std::size_t Row = 0, Col = 0, Rows = 1, Cols = 1;
};
struct SheetLayout {
    std::vector<SheetMerge> Merges;
    std::map<std::size_t, int> ColWidth, RowHeight;
};
SheetLayout ReadXlsxLayout(const std::string& path, const SheetLimits& limits = {});

// By the extension, compared without case: ".xls" or ".xlsx"; core::Error for any other.
SheetRows ReadSpreadsheet(const std::string& path, const SheetLimits& limits = {});

} // namespace common
