// The prepared pages of a run: what every page holds (texts, shapes, pictures, barcodes) at its
// place, in layout pixels from the page's top-left corner. Outputs and the preview read it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/PageContent.h"

namespace report {

// Where the pages of a run go when only a window of them is kept in memory: a private
// temporary file in Folder (0600, unlinked at once, so it is gone with the pages, also after an
// exception or a crash), at most MaxBytes long.
struct PageSpool {
    std::string Folder;
    std::uint64_t MaxBytes = std::uint64_t{1} << 30;
    int Window = 8; // pages held in memory besides the last one
};

// The spool of the runs of Report::Prepare and QRCompositeReport::Prepare (the program's preview
// sets it to the session's temporary folder); without one, or when it answers nullopt, a run
// keeps every page in memory.
void SetPageSpool(std::function<std::optional<PageSpool>()> spool);
std::optional<PageSpool> CurrentPageSpool();

// Items of one page found by name; the page stays in memory while this lives.
class PageItems {
public:
    PageItems() = default;
    PageItems(std::shared_ptr<const PreparedPage> page, std::vector<const PageItem*> items)
        : page_(std::move(page)), items_(std::move(items)) {}
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const PageItem* operator[](std::size_t i) const { return items_[i]; }
    const PageItem* at(std::size_t i) const { return items_.at(i); }
    const PageItem* front() const { return items_.front(); }
    const PageItem* back() const { return items_.back(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::shared_ptr<const PreparedPage> page_;
    std::vector<const PageItem*> items_;
};

// Not safe for use from several threads at once: reading a spooled page loads it.
class PreparedPages {
public:
    // Every page in memory.
    PreparedPages();
    // Only the last page and up to spool.Window others in memory; the rest in the spool file.
    explicit PreparedPages(const PageSpool& spool);
    ~PreparedPages();
    PreparedPages(const PreparedPages&) = delete;
    PreparedPages& operator=(const PreparedPages&) = delete;

    int PageCount() const { return static_cast<int>(slots_.size()); }
    // 0-based; throws core::Error for a page that does not exist, or one that cannot be read
    // back. The page stays valid while the pointer is held, whatever is loaded meanwhile.
    std::shared_ptr<const PreparedPage> Page(int index) const;
    double PageWidthMm(int index = 0) const { return Slot(index).WidthMm; }
    double PageHeightMm(int index = 0) const { return Slot(index).HeightMm; }

    // The new last page; the reference is good until the next AddPage.
    PreparedPage& AddPage(double widthMm, double heightMm);
    // The page being laid out (the last one); throws core::Error when there is none.
    PreparedPage& LastPage();
    // Replaces the text of an item placed earlier (page-count texts once the count is known).
    void SetItemText(int index, std::size_t item, std::string text);

    // When set, each page is handed to `finished` once the next one starts (the last one at
    // FinishPages) and its items are then let go: the page keeps its size, not its contents.
    void SetPageFinished(std::function<void(const PreparedPage&)> finished);
    void FinishPages();
    // The pages whose contents are in memory.
    int HeldPages() const;
    // Whether pages go to a spool file, and how many bytes it holds.
    bool Spooled() const { return spool_.has_value(); }
    std::uint64_t SpoolBytes() const;

    // The items of a page that came from the named component, in page order.
    PageItems FindItems(int index, std::string_view name) const;
    // The text of every text item of a page, top to bottom, one per line.
    std::string PageText(int index) const;

    // The page as PNG bytes; zoom 1 is 96 dots to the inch (100 %).
    std::vector<std::uint8_t> RenderPng(int index, double zoom = 1.0) const;
    // The part of that picture from pixel (x, y), at most width x height, cut to the page.
    std::vector<std::uint8_t> RenderPngPart(int index, double zoom, int x, int y, int width,
                                            int height) const;

private:
    struct PageSlot {
        double WidthMm = 210, HeightMm = 297;
        std::shared_ptr<PreparedPage> Held; // null: spooled or let go
        bool Stored = false;                // in the spool file
        std::uint64_t Offset = 0;
        std::uint64_t Length = 0;
        // Texts replaced after the page was stored: item index, text.
        std::vector<std::pair<std::size_t, std::string>> Patches;
    };
    class SpoolFile;

    const PageSlot& Slot(int index) const;
    void Finish(PageSlot& slot);
    // Spooled: remembers the page as recently used and stores the oldest beyond the window.
    void Touch(int index) const;
    void Trim() const;

    mutable std::vector<PageSlot> slots_;
    std::optional<PageSpool> spool_;
    mutable std::unique_ptr<SpoolFile> file_; // created with the first page stored
    mutable std::vector<int> recent_;         // spooled: held pages but the last, oldest first
    std::function<void(const PreparedPage&)> finished_;
    std::size_t handedOver_ = 0; // pages before this one went to finished_
};

} // namespace report
