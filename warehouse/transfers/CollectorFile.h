// The files of a barcode data collector as the transfer reads them: the ordinary file (a code, or
// a code, ";" and a quantity, on each line) and the printed stock list sorted by article, batch
// and date (the site format), taken apart into scans before any catalogue is asked.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace warehouse {

// Bounds of a file from outside.
inline constexpr std::size_t kMaxCollectorFileBytes = 8 * 1024 * 1024;
inline constexpr std::size_t kMaxCollectorLines = 100000;

// One line of the ordinary file: the code, the quantity (1 when none is given) and the 1-based
// line number. A quantity that does not read leaves BadQty set.
struct CollectorScan {
    std::string Code;
    double Qty = 1;
    int LineNo = 0;
    bool BadQty = false;
    // The line held ";" (a code and a quantity).
    bool Separated = false;
};

// The ordinary file's lines; blank lines are left out.
std::vector<CollectorScan> ReadCollectorScans(const std::string& text);
// The fixed-column file: from the second character when the line starts with "0", else from the
// first, ten characters of code written back as "XXXX.XXXXXX" and ten of quantity. Blank lines
// are left out but counted.
std::vector<CollectorScan> ReadFixedColumnScans(const std::string& text);

// The file's text within the bounds above, decoded; nothing after a plain message saying why.
std::optional<std::string> ReadCollectorFileText(const std::string& path);
// A regular file this user may run.
bool IsExecutableFile(const std::string& path);
// Runs the collector's own transfer program when one is set and runnable; its failures are
// ignored.
void RunCollectorProgram();
// Offers to write the codes an import left out ("code;line", one a line) to a file the user
// names.
void OfferRejectedCodesFile(const std::vector<std::string>& rejected);

// The heading line of the site format.
inline constexpr const char* kSiteHeading =
    "Свойства на записите : сортиране по артикул-партида-дата";

// A data line of the site format: the article's short text and code, the batch, the quantity
// (BadQty when there is none that reads), and its 0-based index among the data lines.
struct SiteScan {
    std::string ShortText, Code, Batch;
    double Qty = 0;
    bool BadQty = false;
    int Index = 0;
};

// Whether the text holds the site format's heading line.
bool IsSiteFormat(const std::string& text);
// The data lines after the heading (and the two lines after it), without rules, signature
// lines and blank lines. A line whose first 36 characters hold no "/" has an empty code.
std::vector<SiteScan> ReadSiteScans(const std::string& text);

} // namespace warehouse
