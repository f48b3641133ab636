// Output of prepared pages: PDF (fonts embedded), PNG per page, plain text on a character grid,
// CSV and XLSX on a grid of cells derived from the positions, and printing of a PDF on a CUPS
// queue. Outputs render the pages as prepared; they never run the report again.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/PreparedPages.h"

namespace report {

class PageSource;

struct PdfInfo {
    std::string Title;
    std::string Author;
    std::string Creator;
};

// Where pages go one by one as a run lays them out (Report::WriteTo): nothing of a page is
// kept once it is written.
class PageWriter {
public:
    virtual ~PageWriter() = default;
    // Starts the output empty; called again when a run has to write it once more.
    virtual void Begin() = 0;
    virtual void Write(const PreparedPage& page) = 0;
    // Completes the output; throws core::Error when it cannot be written.
    virtual void End() = 0;
};

// A PDF file written page by page (a file left unfinished is removed).
std::unique_ptr<PageWriter> PdfPageWriter(const std::string& path, const PdfInfo& info = {});
// One PNG file a page; pathOf gives the file of each page (0-based).
std::unique_ptr<PageWriter> PngPageWriter(std::function<std::string(int page)> pathOf,
                                          double dpi = 96);
// The text export (as SaveText) of the pages; only their texts are kept until End.
std::unique_ptr<PageWriter> TextPageWriter(const std::string& path, bool crlf = true);

// Writes every page; throws core::Error when the file cannot be written.
void SavePdf(const PreparedPages& pages, const std::string& path, const PdfInfo& info = {});

// One page (0-based) as a PNG file at the given dots per inch.
void SavePagePng(const PreparedPages& pages, int index, const std::string& path, double dpi = 96);

// Page by page, each text on a grid of 10 characters and 6 lines to the inch; pages are
// separated by a form feed. Lines end with "\r\n" when crlf is set.
std::string ExportText(const PreparedPages& pages, bool crlf = false);
void SaveText(const PreparedPages& pages, const std::string& path, bool crlf = true);

// The texts on a grid of cells: a column for each distinct left edge, a row for each line of
// texts, pages one after another. Fields are separated by sep and quoted when needed.
std::string ExportCsv(const PreparedPages& pages, char sep = ';');
void SaveCsv(const PreparedPages& pages, const std::string& path, char sep = ';');

struct XlsxOptions {
    std::string SheetName = "Pelva";
    bool BoldCaptions = true; // fixed captions (labels) in bold
    // Dots per inch the positions are read at: column widths are the positions' widths scaled
    // by 96 / InputResolutionX (above 96 narrower columns); rows keep the sheet's height.
    int InputResolutionX = 96;
    int InputResolutionY = 96;
    bool Landscape = false; // the sheet's page set-up
};

// The same grid as CSV in one sheet: numbers as numbers with their masks, column widths from
// the positions. Throws core::Error when the file cannot be written or a resolution is not
// between 10 and 2400.
void SaveXlsx(const PreparedPages& pages, const std::string& path, const XlsxOptions& options = {});

// Printing through CUPS: `lp -d QUEUE FILE`, run from an argument vector without a shell, with
// `-n COPIES` for more than one copy, `-P FIRST-LAST` for a page range, `-o
// sides=two-sided-long-edge` for two-sided printing and `-t TITLE` for the job title.
enum class PrintStatus { Sent, NoPrinter };

struct PrintOptions {
    std::string Queue; // empty: no printer is set
    int Copies = 1;
    int FirstPage = 0; // 0: from the first page
    int LastPage = 0;  // 0: to the last page
    bool TwoSided = false;
    std::string Title;          // the job's title; control characters dropped, cut at 255 bytes
    std::string Program = "lp"; // looked up in PATH
};

// The CUPS queues (`lpstat -e`), in the order CUPS lists them; none when lpstat is missing or
// fails.
std::vector<std::string> ListPrinterQueues();
// The queues with their descriptions (`lpstat -l -p`), in the order CUPS lists them; none when
// lpstat is missing or fails.
struct PrinterQueue {
    std::string Name, Description;
};
std::vector<PrinterQueue> ListPrinterQueueDescriptions();
// The user's default queue: LPDEST, else PRINTER, else CUPS's default (`lpstat -d`); "" when
// none is set.
std::string DefaultPrinterQueue();
// Whether the queue offers two-sided printing (`lpoptions -p QUEUE -l` lists a duplex or sides
// choice); false for an invalid name and on any failure, never throws.
bool PrinterSupportsDuplex(const std::string& queue);

// True for a name CUPS accepts as a queue: letters, digits, "_", "-", "." and "@", not starting
// with "-", at most 127 characters.
bool IsValidQueueName(const std::string& queue);
// NoPrinter when no queue is set; throws core::Error for an invalid queue name, a missing file,
// or when lp cannot be run or reports a failure.
PrintStatus PrintPdfFile(const std::string& pdfPath, const PrintOptions& options);
// Writes the pages to a temporary PDF, prints it and removes it.
PrintStatus PrintPages(const PreparedPages& pages, const PrintOptions& options,
                       const PdfInfo& info = {});
// A new run of the source written to a temporary PDF page by page as it is laid out (no page
// kept once written), printed and removed.
// Two-sided also when the source asks it (PageSource::TwoSided).
PrintStatus PrintRun(PageSource& source, const PrintOptions& options, const PdfInfo& info = {});

} // namespace report
