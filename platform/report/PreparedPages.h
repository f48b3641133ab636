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

#include "platform/report/Printables.h"
#include "platform/report/ReportTypes.h"
#include "platform/ui/Graphics.h"

namespace report {

class Picture;

enum class ItemKind { Text, Shape, Image, Barcode, Fill };

struct PageItem {
    ItemKind Kind = ItemKind::Text;
    PrintableKind Source = PrintableKind::Label; // the kind of component it came from
    std::string Name;                            // the component (or band) name
    double Left = 0, Top = 0, Width = 0, Height = 0;

    // Text
    std::string Text;
    ui::Font Font;
    ui::TextAlignment Alignment = ui::TextAlignment::Left;
    bool WordWrap = false;
    bool Clip = true;                     // cut at the bounds (not for auto-sized texts)
    ui::Color Background = ui::clDefault; // also the colour of a Fill
    std::optional<double> Number;         // the value when the text shows a number
    std::string Mask;                     // the number mask it was printed with

    // Shape
    ShapeKind Shape = ShapeKind::Rectangle;
    int PenWidth = 1;
    ui::Color PenColor = ui::clBlack;
    ui::Color BrushColor = ui::clDefault;

    // Image
    std::shared_ptr<const Picture> Image;
    bool Stretch = false;
    bool Center = false;
    bool KeepProportions = false;

    // Barcode (Text holds the human-readable text when shown)
    std::vector<bool> Modules;
};

struct PreparedPage {
    double WidthMm = 210;
    double HeightMm = 297;
    std::vector<PageItem> Items;
};

class PreparedPages {
public:
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // 0-based; throws core::Error for a page that does not exist.
    const PreparedPage& Page(int index) const;
    PreparedPage& Page(int index);
    double PageWidthMm(int index = 0) const { return Page(index).WidthMm; }
    double PageHeightMm(int index = 0) const { return Page(index).HeightMm; }

    PreparedPage& AddPage(double widthMm, double heightMm);

    // When set, each page is handed to `finished` once the next one starts (the last one at
    // FinishPages) and its items are then let go: the page keeps its size, not its contents.
    void SetPageFinished(std::function<void(const PreparedPage&)> finished);
    void FinishPages();
    // The pages whose contents are still held.
    int HeldPages() const { return PageCount() - (finished_ ? static_cast<int>(handedOver_) : 0); }

    // The items of a page that came from the named component, in page order.
    std::vector<const PageItem*> FindItems(int index, std::string_view name) const;
    // The text of every text item of a page, top to bottom, one per line.
    std::string PageText(int index) const;

    // The page as PNG bytes; zoom 1 is 96 dots to the inch (100 %).
    std::vector<std::uint8_t> RenderPng(int index, double zoom = 1.0) const;
    // The part of that picture from pixel (x, y), at most width x height, cut to the page.
    std::vector<std::uint8_t> RenderPngPart(int index, double zoom, int x, int y, int width,
                                            int height) const;

private:
    void Finish(PreparedPage& page);

    std::vector<PreparedPage> pages_;
    std::function<void(const PreparedPage&)> finished_;
    std::size_t handedOver_ = 0; // pages before this one went to finished_
};

} // namespace report
