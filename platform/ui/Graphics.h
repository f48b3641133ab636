// Colours, fonts and alignment of controls, as plain values that the front end draws.
#pragma once
#include <cstdint>
#include <string>

namespace ui {

// Colours in the platform's numbering: 0x00BBGGRR for plain colours; clDefault lets the front
// end choose; values with the high bit set are system colours.
using Color = std::uint32_t;
constexpr Color clBlack = 0x000000;
constexpr Color clMaroon = 0x000080;
constexpr Color clGreen = 0x008000;
constexpr Color clNavy = 0x800000;
constexpr Color clGray = 0x808080;
constexpr Color clSilver = 0xC0C0C0;
constexpr Color clRed = 0x0000FF;
constexpr Color clLime = 0x00FF00;
constexpr Color clYellow = 0x00FFFF;
constexpr Color clBlue = 0xFF0000;
constexpr Color clAqua = 0xFFFF00;
constexpr Color clWhite = 0xFFFFFF;
constexpr Color clSkyBlue = 0xF0CAA6;
constexpr Color clMoneyGreen = 0xC0DCC0;
constexpr Color clBtnFace = 0x8000000F;
constexpr Color clGradientActiveCaption = 0x8000001B;
constexpr Color clWindow = 0x80000005;
constexpr Color clDefault = 0x20000000;

struct Font {
    std::string Name = "DejaVu Sans";
    int Size = 9; // points
    bool Bold = false;
    bool Italic = false;
    Color FontColor = clBlack;
    // Character height in pixels; when above 0 it takes the place of Size.
    int Height = 0;
    // Heavier than Bold.
    bool ExtraBold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Align { None, Top, Bottom, Left, Right, Client };
enum class TextAlignment { Left, Right, Center };
enum class Cursor { Default, HourGlass };

} // namespace ui
