// The desktop of an MDI main form: what the front end paints in the MDI client area behind the
// child windows (a background colour, a picture and texts).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Graphics.h"

namespace ui {

// A text drawn with its top-left corner at (X, Y) of the desktop, on one line.
struct DesktopText {
    int X = 0;
    int Y = 0;
    std::string Text;
    ui::Font Font;
    // Without it the text's box is first filled with BackColor (the platform's default).
    bool Transparent = false;
    Color BackColor = clWhite;
    friend bool operator==(const DesktopText&, const DesktopText&) = default;
};

struct Desktop {
    // clDefault leaves the front end's usual MDI background.
    Color Background = clDefault;
    // A BMP or JPEG file's contents, drawn at (0, 0) in its own size; empty for none.
    std::vector<std::uint8_t> Picture;
    // Drawn in order, over the picture.
    std::vector<DesktopText> Texts;
    friend bool operator==(const Desktop&, const Desktop&) = default;
};

struct DesktopExtent {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const DesktopExtent&, const DesktopExtent&) = default;
};

} // namespace ui
