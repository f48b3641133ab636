// What one prepared page holds: its size and its items (texts, shapes, pictures, barcodes) at
// their places, in layout pixels from the page's top-left corner.
#pragma once
#include <memory>
#include <optional>
#include <string>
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

} // namespace report
