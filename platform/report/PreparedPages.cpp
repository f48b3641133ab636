// The page model of a run: pages, their items, lookup by component and page pictures.
#include "platform/report/PreparedPages.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/report/PageRenderer.h"

namespace report {

const PreparedPage& PreparedPages::Page(int index) const {
    if (index < 0 || index >= PageCount())
        throw core::Error("Няма страница " + std::to_string(index + 1) + " (страниците са " +
                          std::to_string(PageCount()) + ")");
    return pages_[static_cast<std::size_t>(index)];
}

PreparedPage& PreparedPages::Page(int index) {
    return const_cast<PreparedPage&>(static_cast<const PreparedPages&>(*this).Page(index));
}

void PreparedPages::SetPageFinished(std::function<void(const PreparedPage&)> finished) {
    finished_ = std::move(finished);
    handedOver_ = pages_.size();
}

void PreparedPages::Finish(PreparedPage& page) {
    finished_(page);
    std::vector<PageItem>().swap(page.Items);
}

void PreparedPages::FinishPages() {
    if (!finished_)
        return;
    for (; handedOver_ < pages_.size(); ++handedOver_)
        Finish(pages_[handedOver_]);
}

PreparedPage& PreparedPages::AddPage(double widthMm, double heightMm) {
    if (finished_)
        FinishPages();
    PreparedPage& p = pages_.emplace_back();
    p.WidthMm = widthMm;
    p.HeightMm = heightMm;
    return p;
}

std::vector<const PageItem*> PreparedPages::FindItems(int index, std::string_view name) const {
    std::vector<const PageItem*> out;
    for (const PageItem& it : Page(index).Items)
        if (core::SameText(it.Name, name))
            out.push_back(&it);
    return out;
}

std::string PreparedPages::PageText(int index) const {
    std::vector<const PageItem*> texts;
    for (const PageItem& it : Page(index).Items)
        if ((it.Kind == ItemKind::Text || it.Kind == ItemKind::Barcode) && !it.Text.empty())
            texts.push_back(&it);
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
    if (!(zoom > 0))
        throw core::Error("Невалидно увеличение");
    return RenderPagePng(Page(index), zoom * kPixelsPerInch);
}

std::vector<std::uint8_t> PreparedPages::RenderPngPart(int index, double zoom, int x, int y,
                                                       int width, int height) const {
    if (!(zoom > 0))
        throw core::Error("Невалидно увеличение");
    return RenderPagePartPng(Page(index), zoom * kPixelsPerInch, x, y, width, height);
}

} // namespace report
