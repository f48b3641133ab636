// Reading the first sheet of ".xls" files through freexl and of ".xlsx" files through libzip and
// pugixml, bounded.
#include "common/SpreadsheetReader.h"

#include <freexl.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <pugixml.hpp>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace common {

namespace {

namespace fs = std::filesystem;

// Reads the first sheet of a workbook into rows of texts, or its layout into pixel sizes, with
// limits checked on the way. ReadSpreadsheet picks the reader by extension. Both row readers check
// the file size, open the file through an owning handle, turn each cell into text and pass it to
// Sheet, whose Take gives the finished rows. For ".xlsx" the shared strings are loaded before the
// cells, because cells refer to them by index. Failures leave as exceptions, and the handles close
// the file while these unwind.
core::Error Unreadable(const std::string& path) {
    return core::Error("Файлът " + path + " не може да бъде прочетен");
}

// Runs before a library opens the file. A size that cannot be found, as for a missing file, is
// reported as unreadable; a size equal to the limit passes.
void CheckFileSize(const std::string& path, const SheetLimits& limits) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec)
        throw Unreadable(path);
    if (size > limits.MaxFileBytes)
        throw SheetTooLarge("Файлът " + path + " е твърде голям за импортиране (най-много " +
                            std::to_string(limits.MaxFileBytes / (1024 * 1024)) + " MB)");
}

// The rows as they are filled, with the limits checked on every new row, column and cell.
class Sheet {
public:
    // The limits are held by reference and must outlive the sheet; the path is copied.
    Sheet(const std::string& path, const SheetLimits& limits) : path_(path), limits_(limits) {}

    void Set(std::size_t row, std::size_t col, std::string text) {
        // Empty texts neither count as cells nor widen the sheet, so blank cells at the end add no
        // rows or columns.
        if (text.empty())
            return;
        // Positions are zero-based, so row 100000 is the first one refused under the default
        // limit. The position is tested before the resizing below, so a far cell reference cannot
        // make the sheet allocate up to it.
        if (row >= limits_.MaxRows)
            throw SheetTooLarge("Файлът " + path_ + " има повече от " +
                                std::to_string(limits_.MaxRows) + " реда");
        if (col >= limits_.MaxColumns)
            throw SheetTooLarge("Файлът " + path_ + " има повече от " +
                                std::to_string(limits_.MaxColumns) + " колони");
        // Every text stored counts, also a second one for the same position.
        if (++cells_ > limits_.MaxCells)
            throw SheetTooLarge("Файлът " + path_ + " има повече от " +
                                std::to_string(limits_.MaxCells) + " клетки");
        // Rows skipped over are made empty here, which keeps the later ones at their own index.
        if (rows_.size() <= row)
            rows_.resize(row + 1);
        auto& r = rows_[row];
        if (r.size() <= col)
            r.resize(col + 1);
        r[col] = std::move(text);
        width_ = std::max(width_, col + 1);
    }

    // Moves the rows out, so it is called once, at the end. The limit is divided by the width
    // instead of multiplying rows by width, which could overflow: with 256 columns 2000000 / 256
    // lets 7812 rows through, however few of their cells hold text. Width 0 means nothing was
    // stored and skips the division.
    SheetRows Take() {
        // The rows are filled out to one width: that many cells must fit too.
        if (width_ > 0 && rows_.size() > limits_.MaxCells / width_)
            throw SheetTooLarge("Файлът " + path_ + " има повече от " +
                                std::to_string(limits_.MaxCells) + " клетки");
        for (auto& r : rows_)
            r.resize(width_);
        return std::move(rows_);
    }

private:
    std::string path_;
    const SheetLimits& limits_;
    SheetRows rows_;
    std::size_t width_ = 0, cells_ = 0;
};

// ---- .xls ----

class XlsHandle {
public:
    explicit XlsHandle(const std::string& path) {
        // The destructor does not run when a constructor throws, so a handle left by a failed open
        // is closed here.
        if (freexl_open(path.c_str(), &handle_) != FREEXL_OK) {
            if (handle_ != nullptr)
                freexl_close(handle_);
            handle_ = nullptr;
            throw Unreadable(path);
        }
    }
    ~XlsHandle() {
        if (handle_ != nullptr)
            freexl_close(handle_);
    }
    // A copy would close the same handle a second time.
    XlsHandle(const XlsHandle&) = delete;
    XlsHandle& operator=(const XlsHandle&) = delete;
    const void* Get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

std::string XlsCellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return core::FloatToStr(cell.value.double_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
        // The library gives dates as ISO text: "2024-03-05" comes out as "05.03.2024". Text that
        // does not parse as a date is passed on as it stands.
        if (cell.value.text_value != nullptr)
            if (const auto d = core::FromIso(cell.value.text_value))
                return core::DateToStr(*d);
        return cell.value.text_value != nullptr ? cell.value.text_value : "";
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME:
        return cell.value.text_value != nullptr ? cell.value.text_value : "";
    // Empty cells and types not named above give "", which Sheet ignores.
    default:
        return {};
    }
}

// ---- .xlsx ----

class ZipArchive {
public:
    explicit ZipArchive(const std::string& path) : path_(path) {
        int err = 0;
        zip_ = zip_open(path.c_str(), ZIP_RDONLY, &err);
        if (zip_ == nullptr)
            throw Unreadable(path);
    }
    ~ZipArchive() {
        // The archive is only read, so it is closed by discarding, which writes nothing back.
        if (zip_ != nullptr)
            zip_discard(zip_);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool Has(const std::string& name) const { return zip_name_locate(zip_, name.c_str(), 0) >= 0; }

    // The part unpacked, its declared size checked before anything is allocated and the bytes
    // read never beyond it.
    std::string Read(const std::string& name, std::uintmax_t limit) const {
        zip_stat_t st;
        zip_stat_init(&st);
        // The size field has a meaning only when its valid bit is set, and both the limit test and
        // the buffer below rest on it.
        if (zip_stat(zip_, name.c_str(), 0, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0)
            throw Unreadable(path_);
        if (st.size > limit)
            throw SheetTooLarge("Файлът " + path_ + " е твърде голям за импортиране");
        zip_file_t* f = zip_fopen(zip_, name.c_str(), 0);
        if (f == nullptr)
            throw Unreadable(path_);
        std::string data(static_cast<std::size_t>(st.size), '\0');
        zip_uint64_t done = 0;
        bool ok = true;
        // One read may give fewer bytes than asked, so it is repeated until the declared size is
        // reached. An end or an error before that makes the part unreadable.
        while (done < st.size) {
            const zip_int64_t n = zip_fread(f, data.data() + done, st.size - done);
            if (n <= 0) {
                ok = false;
                break;
            }
            done += static_cast<zip_uint64_t>(n);
        }
        // One more byte is asked for: anything but a clean end, whether further data or a read
        // error, means that the part does not match its declared size.
        char extra = 0;
        if (ok && zip_fread(f, &extra, 1) != 0)
            ok = false;
        // Closed before the throw, since nothing else owns the open part.
        zip_fclose(f);
        if (!ok)
            throw Unreadable(path_);
        return data;
    }

private:
    std::string path_;
    zip_t* zip_ = nullptr;
};

void Parse(pugi::xml_document& doc, const std::string& text, const std::string& path) {
    // The parser copies the buffer, so callers may pass the temporary that Read returns. UTF-8 is
    // assumed whatever the XML declaration says.
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        throw Unreadable(path);
}

// The text of a string item: its <t> elements, runs included, phonetic runs left out.
std::string ItemText(const pugi::xml_node& si) {
    // Formatted runs are joined without a separator: runs holding "AB" and "12" give "AB12".
    std::string out;
    for (const pugi::xml_node& n : si.children()) {
        const std::string name = n.name();
        if (name == "t")
            out += n.text().get();
        else if (name == "r")
            out += n.child("t").text().get();
    }
    return out;
}

// The worksheet part of the first sheet, as the workbook's relations name it.
std::string FirstSheetPart(const ZipArchive& zip, const SheetLimits& limits,
                           const std::string& path) {
    // The usual name of the first sheet, returned when the relations are absent or lead nowhere.
    // The callers still test that the part exists.
    const std::string fallback = "xl/worksheets/sheet1.xml";
    if (!zip.Has("xl/workbook.xml") || !zip.Has("xl/_rels/workbook.xml.rels"))
        return fallback;
    pugi::xml_document wb, rels;
    Parse(wb, zip.Read("xl/workbook.xml", limits.MaxPartBytes), path);
    Parse(rels, zip.Read("xl/_rels/workbook.xml.rels", limits.MaxPartBytes), path);
    // First means first in the workbook's own list, which need not be the part numbered 1.
    const pugi::xml_node sheet = wb.child("workbook").child("sheets").child("sheet");
    const std::string id = sheet.attribute("r:id").value();
    for (const pugi::xml_node& r : rels.child("Relationships").children("Relationship")) {
        if (id.empty() || r.attribute("Id").value() != id)
            continue;
        std::string target = r.attribute("Target").value();
        // A target that climbs out of its folder is not followed, and the fallback name is used.
        if (target.empty() || target.find("..") != std::string::npos)
            break;
        // Targets are relative to the "xl" folder unless they start with a slash:
        // "worksheets/sheet2.xml" gets "xl/" in front, while "/xl/worksheets/sheet2.xml" only
        // loses its slash.
        return target.front() == '/' ? target.substr(1) : "xl/" + target;
    }
    return fallback;
}

// "BC12": the zero-based column (54) and row (11); false for anything else.
bool CellPosition(const std::string& ref, std::size_t& col, std::size_t& row) {
    // Letters count as digits 1 to 26 in base 26: for "BC" B gives 2, then 2 * 26 + 3 = 55, and
    // less one is column 54. The outputs are written only on success, so the caller's values
    // survive a failure.
    std::size_t i = 0, c = 0, r = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) {
        c = c * 26 + static_cast<std::size_t>(ref[i] - 'A' + 1);
        // Stops a long run of letters before the number can overflow; the row digits have a like
        // bound.
        if (c > 1000000)
            return false;
    }
    const std::size_t letters = i;
    for (; i < ref.size() && ref[i] >= '0' && ref[i] <= '9'; ++i) {
        r = r * 10 + static_cast<std::size_t>(ref[i] - '0');
        if (r > 100000000)
            return false;
    }
    // Both parts must be there with nothing after them. Row 0 is refused because r - 1 would wrap
    // round to a huge index.
    if (letters == 0 || i == letters || i != ref.size() || r == 0)
        return false;
    col = c - 1;
    row = r - 1;
    return true;
}

std::string NumberText(const std::string& v) {
    const std::string t = core::Trim(v);
    char* end = nullptr;
    const double d = std::strtod(t.c_str(), &end);
    // Only a text that is a number to its last character is reformatted, so "1.25E1" becomes
    // "12.5". A text such as "2024-03-05" stops at the first dash and is returned trimmed.
    if (t.empty() || end == nullptr || *end != '\0')
        return t;
    return core::FloatToStr(d);
}

std::string Extension(const std::string& path) {
    return core::LowerCase(fs::path(path).extension().string());
}

} // namespace

SheetRows ReadXlsSheet(const std::string& path, const SheetLimits& limits) {
    CheckFileSize(path, limits);
    XlsHandle file(path);
    unsigned int rowCount = 0;
    unsigned short colCount = 0;
    if (freexl_select_active_worksheet(file.Get(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(file.Get(), &rowCount, &colCount) != FREEXL_OK)
        throw Unreadable(path);
    Sheet sheet(path, limits);
    // The declared dimensions only steer the loop. The limits apply to cells with text, so a large
    // blank area does not fail.
    for (unsigned int r = 0; r < rowCount; ++r)
        for (unsigned short c = 0; c < colCount; ++c) {
            FreeXL_CellValue cell{};
            // A cell the library cannot give is left blank and the reading goes on.
            if (freexl_get_cell_value(file.Get(), r, c, &cell) == FREEXL_OK)
                sheet.Set(r, c, XlsCellText(cell));
        }
    return sheet.Take();
}

SheetRows ReadXlsxSheet(const std::string& path, const SheetLimits& limits) {
    CheckFileSize(path, limits);
    ZipArchive zip(path);
    std::vector<std::string> strings;
    if (zip.Has("xl/sharedStrings.xml")) {
        pugi::xml_document sst;
        Parse(sst, zip.Read("xl/sharedStrings.xml", limits.MaxPartBytes), path);
        for (const pugi::xml_node& si : sst.child("sst").children("si")) {
            // The string table is bounded by the cell limit too, as it is held in memory before
            // any cell is seen.
            if (strings.size() >= limits.MaxCells)
                throw SheetTooLarge("Файлът " + path + " има повече от " +
                                    std::to_string(limits.MaxCells) + " клетки");
            strings.push_back(ItemText(si));
        }
    }
    const std::string part = FirstSheetPart(zip, limits, path);
    if (!zip.Has(part))
        throw Unreadable(path);
    pugi::xml_document doc;
    Parse(doc, zip.Read(part, limits.MaxPartBytes), path);
    Sheet sheet(path, limits);
    std::size_t rowNo = 0;
    for (const pugi::xml_node& row : doc.child("worksheet").child("sheetData").children("row")) {
        // Row numbers are optional. Number 5 sets rowNo to 4; a row without one takes the place
        // after the previous row. The cap keeps a huge number within range until Sheet refuses it.
        const unsigned long long r = row.attribute("r").as_ullong(0);
        if (r > 0)
            rowNo = static_cast<std::size_t>(std::min<unsigned long long>(r - 1, 1ull << 40));
        std::size_t colNo = 0;
        for (const pugi::xml_node& c : row.children("c")) {
            // The running position is the default, and a cell reference replaces both column and
            // row. A reference that cannot be read fails the file, as its value would land in the
            // wrong place.
            std::size_t col = colNo, at = rowNo;
            const std::string ref = c.attribute("r").value();
            if (!ref.empty() && !CellPosition(ref, col, at))
                throw Unreadable(path);
            const std::string type = c.attribute("t").value();
            const std::string v = c.child("v").text().get();
            std::string text;
            if (type == "s" && v.empty()) {
                text.clear();
            } else if (type == "s") {
                char* end = nullptr;
                const unsigned long i = std::strtoul(v.c_str(), &end, 10);
                // The index must be a whole number inside the string table. With three strings 2
                // is the last valid index.
                if (*end != '\0' || i >= strings.size())
                    throw Unreadable(path);
                text = strings[i];
            } else if (type == "inlineStr") {
                text = ItemText(c.child("is"));
            } else if (type == "str" || type == "e") {
                text = v;
            } else if (type == "b") {
                text = v == "1" ? "1" : "0";
            } else {
                // Numbers, and cells with no type or another one, end here. Cell styles are not
                // read, so a date stored as a number stays its serial number.
                text = NumberText(v);
            }
            sheet.Set(ref.empty() ? rowNo : at, col, std::move(text));
            // Set even after a blank cell, so that a cell without a reference lands right of this
            // one: after C5 the next is column 3, that is D.
            colNo = col + 1;
        }
        ++rowNo;
    }
    return sheet.Take();
}

// Opens the file as ReadXlsxSheet does, but merges, columns and rows with unusable values are
// skipped instead of failing the whole file.
SheetLayout ReadXlsxLayout(const std::string& path, const SheetLimits& limits) {
    CheckFileSize(path, limits);
    ZipArchive zip(path);
    const std::string part = FirstSheetPart(zip, limits, path);
    if (!zip.Has(part))
        throw Unreadable(path);
    pugi::xml_document doc;
    Parse(doc, zip.Read(part, limits.MaxPartBytes), path);
    const pugi::xml_node ws = doc.child("worksheet");
    SheetLayout layout;
    for (const pugi::xml_node& m : ws.child("mergeCells").children("mergeCell")) {
        if (layout.Merges.size() >= limits.MaxCells)
            break;
        const std::string ref = m.attribute("ref").value();
        const std::size_t colon = ref.find(':');
        std::size_t c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        // A range without a colon, reversed, or starting outside the limits is dropped. The last
        // test also keeps the subtractions below from wrapping.
        if (colon == std::string::npos || !CellPosition(ref.substr(0, colon), c1, r1) ||
            !CellPosition(ref.substr(colon + 1), c2, r2) || c2 < c1 || r2 < r1 ||
            r1 >= limits.MaxRows || c1 >= limits.MaxColumns)
            continue;
        // Both ends belong to the range, hence the + 1: "B2:D4" gives row 1, column 1 and a size
        // of 3 by 3. A range reaching over a limit is cut at it.
        layout.Merges.push_back({r1, c1, std::min(r2 - r1 + 1, limits.MaxRows - r1),
                                 std::min(c2 - c1 + 1, limits.MaxColumns - c1)});
    }
    // Widths in characters of the default font (7 pixels, its padding included), as Excel
    // turns them into pixels.
    for (const pugi::xml_node& col : ws.child("cols").children("col")) {
        const unsigned long long first = col.attribute("min").as_ullong(0);
        const unsigned long long last = col.attribute("max").as_ullong(0);
        const double width = col.attribute("width").as_double(-1);
        // A missing width reads as -1 and is dropped here, as is a missing min or max, which reads
        // as 0.
        if (first == 0 || last < first || width < 0 || width > 255)
            continue;
        // One entry covers the columns min to max, and the second bound ends the loop when max is
        // very large. Width 10 gives (2560 + 18) / 256 * 7 = 70.49, cut to 70 pixels. Where
        // entries overlap, the later one wins.
        for (unsigned long long c = first; c <= last && c <= limits.MaxColumns; ++c)
            layout.ColWidth[static_cast<std::size_t>(c - 1)] =
                static_cast<int>((256 * width + 18) / 256 * 7);
    }
    // Heights in points, 3 to every 4 pixels.
    for (const pugi::xml_node& row : ws.child("sheetData").children("row")) {
        const unsigned long long r = row.attribute("r").as_ullong(0);
        const double ht = row.attribute("ht").as_double(-1);
        // Rows without their own number are skipped here, not counted on from the previous one.
        if (r == 0 || r > limits.MaxRows || ht < 0 || ht > 409.5 || !row.attribute("customHeight"))
            continue;
        // Rounded to the nearest pixel: 14.4 points give 19.2 and are stored as 19, 15 points as
        // 20.
        layout.RowHeight[static_cast<std::size_t>(r - 1)] = static_cast<int>(ht * 4 / 3 + 0.5);
    }
    return layout;
}

SheetRows ReadSpreadsheet(const std::string& path, const SheetLimits& limits) {
    // The extension alone decides, in lower case, so "A.XLS" is read as ".xls"; the content is not
    // looked at here.
    const std::string ext = Extension(path);
    if (ext == ".xls")
        return ReadXlsSheet(path, limits);
    if (ext == ".xlsx")
        return ReadXlsxSheet(path, limits);
    throw core::Error("Файлът " + path + " не е таблица на Excel");
}

} // namespace common
