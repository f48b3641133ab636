// The page model of a run: pages, their items, lookup by component and page pictures; pages
// beyond a window kept in a private spool file and read back when asked for.
#include "platform/report/PreparedPages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/report/PageEncoding.h"
#include "platform/report/PageRenderer.h"

namespace report {

namespace {

std::function<std::optional<PageSpool>()>& SpoolProvider() {
    static std::function<std::optional<PageSpool>()> provider;
    return provider;
}

// Rounds up to whole megabytes of 2^20 bytes: 1 byte gives "1 MB", 1048577 bytes give "2 MB".
std::string MegabytesText(std::uint64_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

} // namespace

void SetPageSpool(std::function<std::optional<PageSpool>()> spool) {
    SpoolProvider() = std::move(spool);
}

std::optional<PageSpool> CurrentPageSpool() {
    return SpoolProvider() ? SpoolProvider()() : std::nullopt;
}

// An unlinked temporary file, readable by its owner only, written at its end and read anywhere.
class PreparedPages::SpoolFile {
public:
    SpoolFile(const std::string& folder, std::uint64_t maxBytes) : maxBytes_(maxBytes) {
        std::string dir = folder.empty() ? core::TempRoot() : folder;
        while (dir.size() > 1 && dir.back() == '/')
            dir.pop_back();
        std::string name = dir + "/pelva-pages-XXXXXX";
        // mkostemp writes the chosen name over the X's in place, so the unlink below removes the
        // real file; from then on only fd_ keeps the data alive.
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0)
            throw core::Error(
                "Не може да бъде създаден временен файл за страниците на справката в " + dir);
        ::unlink(name.c_str());
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed by hand here.
        if (::fchmod(fd_, S_IRUSR | S_IWUSR) != 0) {
            ::close(fd_);
            throw core::Error(
                "Не може да бъде създаден временен файл за страниците на справката в " + dir);
        }
    }
    ~SpoolFile() { ::close(fd_); }
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    std::uint64_t Size() const { return size_; }

    // Appends the bytes; returns where they start.
    std::uint64_t Append(const std::string& bytes) {
        // The minimum keeps the unsigned subtraction from wrapping. With a limit of 100 and 90
        // bytes stored, 10 more fit and 11 are refused before anything is written.
        if (bytes.size() > maxBytes_ - std::min(maxBytes_, size_))
            throw core::Error("Справката е твърде голяма за преглед: страниците ѝ надхвърлят " +
                              MegabytesText(maxBytes_) + " във временния файл");
        const std::uint64_t at = size_;
        std::size_t done = 0;
        // pwrite may take only part of the bytes, so the loop goes on from done. size_ moves only
        // after the last byte, so the next append writes over what a failed one left.
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                       static_cast<off_t>(at + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw core::Error(
                    "Страниците на справката не могат да бъдат записани във временния файл");
            done += static_cast<std::size_t>(n);
        }
        size_ += bytes.size();
        return at;
    }

    std::string Read(std::uint64_t offset, std::uint64_t length, int page) const {
        std::string bytes(static_cast<std::size_t>(length), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                      static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            // 0 means the file ended before length bytes; unless it counts as a failure, the loop
            // would never finish.
            if (n <= 0)
                throw core::Error("Страница " + std::to_string(page + 1) +
                                  " на справката не може да бъде прочетена от временния файл");
            done += static_cast<std::size_t>(n);
        }
        return bytes;
    }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t maxBytes_;
};

PreparedPages::PreparedPages() = default;

// The window must be at least 1: Page puts the page it returns at the back of recent_ before Trim
// runs, and with 0 Trim would let that same page go.
PreparedPages::PreparedPages(const PageSpool& spool) : spool_(spool) {
    if (spool_->Window < 1)
        spool_->Window = 1;
}

PreparedPages::~PreparedPages() = default;

const PreparedPages::PageSlot& PreparedPages::Slot(int index) const {
    if (index < 0 || index >= PageCount())
        throw core::Error("Няма страница " + std::to_string(index + 1) + " (страниците са " +
                          std::to_string(PageCount()) + ")");
    return slots_[static_cast<std::size_t>(index)];
}

// Answers from memory, or decodes the stored bytes and keeps the result as the held copy. A const
// call can still write to the file: loading a page may push out another that Trim has to store
// first.
std::shared_ptr<const PreparedPage> PreparedPages::Page(int index) const {
    const PageSlot& s = Slot(index);
    if (s.Held) {
        Touch(index);
        return s.Held;
    }
    auto page = std::make_shared<PreparedPage>();
    page->WidthMm = s.WidthMm;
    page->HeightMm = s.HeightMm;
    if (!s.Stored)
        return page; // handed over and let go: the size only
    *page = DecodePage(file_->Read(s.Offset, s.Length, index),
                       "Страница " + std::to_string(index + 1) +
                           " на справката във временния файл е повредена");
    // The stored bytes are not updated, so later text changes are replayed in order and the last
    // one for an item wins.
    for (const auto& [item, text] : s.Patches)
        if (item < page->Items.size())
            page->Items[item].Text = text;
    slots_[static_cast<std::size_t>(index)].Held = page;
    Touch(index);
    return page;
}

// Moves the page to the newest end of recent_. The last page stays out, so Trim cannot store it
// while it is being laid out. With a window of 2 and recent_ {0, 1}, reading page 0 gives {1, 0};
// page 2 joining then evicts page 1.
void PreparedPages::Touch(int index) const {
    if (!spool_ || index == PageCount() - 1)
        return;
    const auto at = std::find(recent_.begin(), recent_.end(), index);
    if (at != recent_.end())
        recent_.erase(at);
    recent_.push_back(index);
    Trim();
}

void PreparedPages::Trim() const {
    while (recent_.size() > static_cast<std::size_t>(spool_->Window)) {
        PageSlot& s = slots_[static_cast<std::size_t>(recent_.front())];
        // A page read back earlier is just dropped, as its bytes and patches are still there.
        if (!s.Stored && s.Held) {
            if (!file_)
                file_ = std::make_unique<SpoolFile>(spool_->Folder, spool_->MaxBytes);
            const std::string bytes = EncodePage(*s.Held);
            s.Offset = file_->Append(bytes);
            s.Length = bytes.size();
            // Set only once the append succeeded, so a failed write leaves the page held and still
            // first in recent_.
            s.Stored = true;
        }
        s.Held.reset();
        recent_.erase(recent_.begin());
    }
}

// Throws also once FinishPages has let the last page go.
PreparedPage& PreparedPages::LastPage() {
    if (slots_.empty() || !slots_.back().Held)
        throw core::Error("Няма страница, която се подрежда");
    return *slots_.back().Held;
}

// A page not stored yet carries the new text into its encoding. A stored one needs a patch even
// while held, since the held copy may be dropped and decoded again. A page handed over and let go
// ignores the call.
void PreparedPages::SetItemText(int index, std::size_t item, std::string text) {
    Slot(index);
    PageSlot& s = slots_[static_cast<std::size_t>(index)];
    if (s.Held && item < s.Held->Items.size())
        s.Held->Items[item].Text = text;
    if (s.Stored)
        s.Patches.emplace_back(item, std::move(text));
}

// Pages that already exist count as handed over, so finished sees only pages added after this
// call.
void PreparedPages::SetPageFinished(std::function<void(const PreparedPage&)> finished) {
    finished_ = std::move(finished);
    handedOver_ = slots_.size();
}

void PreparedPages::Finish(PageSlot& slot) {
    if (slot.Held)
        finished_(*slot.Held);
    slot.Held.reset();
}

void PreparedPages::FinishPages() {
    if (!finished_)
        return;
    // The counter moves after Finish returns, so a page whose callback throws keeps its contents
    // and is offered again next time.
    for (; handedOver_ < slots_.size(); ++handedOver_)
        Finish(slots_[handedOver_]);
}

// Finished pages are handed over before the new slot exists, because FinishPages takes every slot
// not yet handed over, the last included.
PreparedPage& PreparedPages::AddPage(double widthMm, double heightMm) {
    if (finished_)
        FinishPages();
    PageSlot& s = slots_.emplace_back();
    s.WidthMm = widthMm;
    s.HeightMm = heightMm;
    s.Held = std::make_shared<PreparedPage>();
    s.Held->WidthMm = widthMm;
    s.Held->HeightMm = heightMm;
    if (spool_ && slots_.size() > 1 && slots_[slots_.size() - 2].Held) {
        // The page before is finished: it joins the window, the oldest beyond it is stored.
        recent_.push_back(PageCount() - 2);
        Trim();
    }
    return *slots_.back().Held;
}

int PreparedPages::HeldPages() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const PageSlot& s) { return !!s.Held; }));
}

std::uint64_t PreparedPages::SpoolBytes() const {
    return file_ ? file_->Size() : 0;
}

// The pointers aim into page->Items, so the result takes the shared pointer along and stays valid
// if the window drops the page.
PageItems PreparedPages::FindItems(int index, std::string_view name) const {
    std::shared_ptr<const PreparedPage> page = Page(index);
    std::vector<const PageItem*> out;
    for (const PageItem& it : page->Items)
        if (core::SameText(it.Name, name))
            out.push_back(&it);
    return PageItems(std::move(page), std::move(out));
}

std::string PreparedPages::PageText(int index) const {
    const std::shared_ptr<const PreparedPage> page = Page(index);
    std::vector<const PageItem*> texts;
    for (const PageItem& it : page->Items)
        if ((it.Kind == ItemKind::Text || it.Kind == ItemKind::Barcode) && !it.Text.empty())
            texts.push_back(&it);
    // Tops are compared exactly: an item at Top 10, Left 300 comes before one at Top 11, Left 0.
    // Items at the same place keep their page order.
    std::stable_sort(texts.begin(), texts.end(), [](const PageItem* a, const PageItem* b) {
        if (a->Top != b->Top)
            return a->Top < b->Top;
        return a->Left < b->Left;
    });
    std::string out;
    for (const PageItem* it : texts) {
        out += it->Text;
        out += '\n';
    }
    return out;
}

std::vector<std::uint8_t> PreparedPages::RenderPng(int index, double zoom) const {
    // Written as a negation so that NaN is refused too.
    if (!(zoom > 0))
        throw core::Error("Невалидно увеличение");
    return RenderPagePng(*Page(index), zoom * kPixelsPerInch);
}

std::vector<std::uint8_t> PreparedPages::RenderPngPart(int index, double zoom, int x, int y,
                                                       int width, int height) const {
    if (!(zoom > 0))
        throw core::Error("Невалидно увеличение");
    // The temporary shared pointer lives until the call ends, so the page outlasts the drawing.
    // Zoom 1.5 means 144 dots to the inch.
    return RenderPagePartPng(*Page(index), zoom * kPixelsPerInch, x, y, width, height);
}

} // namespace report
