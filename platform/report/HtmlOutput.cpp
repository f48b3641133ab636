// HTML output: a page is a block of the page's size in which every item is placed absolutely,
// in layout pixels (which are CSS pixels: 96 to the inch).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/report/DocumentOutput.h"
#include "platform/report/Picture.h"

namespace report {

std::string HtmlText(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\r':
            break;
        case '\n':
            out += "<br>";
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace html_output {

// 0x00BBGGRR as "#RRGGBB"; empty for the default and the system colours.
std::string Css(ui::Color c) {
    if (c & 0xFF000000u)
        return {};
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buf;
}

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string Box(const PageItem& it) {
    return "left:" + Num(it.Left) + "px;top:" + Num(it.Top) + "px;width:" + Num(it.Width) +
           "px;height:" + Num(it.Height) + "px;";
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], k[v & 63]};
    }
    if (i + 1 == bytes.size()) {
        const unsigned v = bytes[i] << 16;
        out += {k[v >> 18], k[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const unsigned v = bytes[i] << 16 | bytes[i + 1] << 8;
        out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], '='};
    }
    return out;
}

std::string MimeOf(const std::vector<std::uint8_t>& b) {
    if (b.size() > 3 && b[0] == 0x89 && b[1] == 'P')
        return "image/png";
    if (b.size() > 2 && b[0] == 0xFF && b[1] == 0xD8)
        return "image/jpeg";
    return "image/bmp";
}

void Text(std::string& out, const PageItem& it) {
    std::string style = Box(it) + "font-family:'" + HtmlText(it.Font.Name) + "';";
    const double px = it.Font.Height > 0 ? it.Font.Height : it.Font.Size * 96.0 / 72.0;
    style += "font-size:" + Num(px) + "px;";
    if (it.Font.Bold || it.Font.ExtraBold)
        style += "font-weight:bold;";
    if (it.Font.Italic)
        style += "font-style:italic;";
    if (const std::string c = Css(it.Font.FontColor); !c.empty())
        style += "color:" + c + ";";
    if (const std::string c = Css(it.Background); !c.empty())
        style += "background:" + c + ";";
    if (it.Alignment == ui::TextAlignment::Right)
        style += "text-align:right;";
    else if (it.Alignment == ui::TextAlignment::Center)
        style += "text-align:center;";
    style += it.WordWrap ? "white-space:pre-wrap;" : "white-space:pre;";
    if (it.Clip)
        style += "overflow:hidden;";
    out += "<div style=\"" + style + "\">" + HtmlText(it.Text) + "</div>\n";
}

void Shape(std::string& out, const PageItem& it) {
    const std::string pen = std::to_string(it.PenWidth) + "px solid " +
                            (Css(it.PenColor).empty() ? "#000000" : Css(it.PenColor));
    std::string style = Box(it);
    switch (it.Shape) {
    case ShapeKind::HorLine:
        style += "height:0;border-top:" + pen + ";";
        break;
    case ShapeKind::VertLine:
        style += "width:0;border-left:" + pen + ";";
        break;
    case ShapeKind::TopAndBottom:
        style += "border-top:" + pen + ";border-bottom:" + pen + ";";
        break;
    case ShapeKind::RightAndLeft:
        style += "border-left:" + pen + ";border-right:" + pen + ";";
        break;
    case ShapeKind::Circle:
        style += "border:" + pen + ";border-radius:50%;";
        break;
    case ShapeKind::Rectangle:
        style += "border:" + pen + ";";
        break;
    }
    if (const std::string c = Css(it.BrushColor); !c.empty())
        style += "background:" + c + ";";
    out += "<div style=\"box-sizing:border-box;" + style + "\"></div>\n";
}

} // namespace html_output

std::string ExportHtml(const PreparedPages& pages, const PdfInfo& info) {
    using namespace html_output;
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<title>" + HtmlText(info.Title) + "</title>\n";
    if (!info.Author.empty())
        out += "<meta name=\"author\" content=\"" + HtmlText(info.Author) + "\">\n";
    if (!info.Creator.empty())
        out += "<meta name=\"creator\" content=\"" + HtmlText(info.Creator) + "\">\n";
    out += "<style>div.page{position:relative;margin:0 auto 8px auto;border:1px solid #ccc;"
           "background:#fff;overflow:hidden}div.page>div{position:absolute}</style>\n"
           "</head>\n<body>\n";
    for (int p = 0; p < pages.PageCount(); ++p) {
        const std::shared_ptr<const PreparedPage> held = pages.Page(p);
        const PreparedPage& page = *held;
        out += "<div class=\"page\" style=\"width:" + Num(page.WidthMm) +
               "mm;height:" + Num(page.HeightMm) + "mm\">\n";
        for (const PageItem& it : page.Items) {
            switch (it.Kind) {
            case ItemKind::Text:
                if (!it.Text.empty())
                    Text(out, it);
                break;
            case ItemKind::Shape:
                Shape(out, it);
                break;
            case ItemKind::Fill:
                if (const std::string c = Css(it.Background); !c.empty())
                    out += "<div style=\"" + Box(it) + "background:" + c + "\"></div>\n";
                break;
            case ItemKind::Image:
                if (it.Image)
                    out += "<img style=\"position:absolute;" + Box(it) +
                           "\" src=\"data:" + MimeOf(it.Image->Bytes()) + ";base64," +
                           Base64(it.Image->Bytes()) + "\" alt=\"\">\n";
                break;
            case ItemKind::Barcode:
                if (!it.Text.empty())
                    Text(out, it);
                break;
            }
        }
        out += "</div>\n";
    }
    return out + "</body>\n</html>\n";
}

void SaveHtml(const PreparedPages& pages, const std::string& path, const PdfInfo& info) {
    core::WriteFileAtomically(path, ExportHtml(pages, info));
}

} // namespace report
