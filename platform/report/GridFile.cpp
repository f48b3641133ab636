// Reading and writing cell grids as XML with pugixml.
#include "platform/report/GridFile.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <sstream>

#include "platform/core/Error.h"

namespace report {

namespace grid_file {

[[noreturn]] void Refuse(const std::string& why) {
    throw core::Error("Таблицата на справката не може да се прочете: " + why);
}

class GridReader {
public:
    Grid Read(pugi::xml_node root) {
        Grid g;
        if (std::string_view(root.name()) != "gsgrid")
            Refuse("непознат елемент \"" + std::string(root.name()) + "\"");
        Count();
        for (pugi::xml_attribute a : root.attributes()) {
            const std::string_view n = a.name();
            if (n == "cols")
                g.Cols = Int(root, a, 0, kMaxGridCols);
            else if (n == "rows")
                g.Rows = Int(root, a, 0, kMaxGridRows);
            else
                UnknownAttribute(root, a);
        }
        if (static_cast<long long>(g.Cols) * g.Rows > kMaxGridCells)
            Refuse("повече от " + std::to_string(kMaxGridCells) + " клетки");
        for (pugi::xml_node n : root.children()) {
            if (n.type() == pugi::node_pcdata && IsBlank(n.value()))
                continue;
            if (n.type() != pugi::node_element)
                Refuse("непознато съдържание в \"gsgrid\"");
            Count();
            const std::string_view name = n.name();
            if (name == "col")
                Size(n, "c", "w", g.Cols, g.ColWidth);
            else if (name == "row")
                Size(n, "r", "h", g.Rows, g.RowHeight);
            else if (name == "cell")
                Cell(n, g);
            else
                Refuse("непознат елемент \"" + std::string(name) + "\"");
        }
        return g;
    }

private:
    static bool IsBlank(std::string_view s) {
        return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
    }

    void Count() {
        if (++elements_ > kMaxGridElements)
            Refuse("повече от " + std::to_string(kMaxGridElements) + " елемента");
    }

    [[noreturn]] static void UnknownAttribute(pugi::xml_node n, pugi::xml_attribute a) {
        Refuse("непознат атрибут \"" + std::string(a.name()) + "\" на \"" + n.name() + "\"");
    }

    [[noreturn]] static void BadValue(pugi::xml_node n, pugi::xml_attribute a) {
        Refuse("невалидна стойност \"" + std::string(a.value()) + "\" на \"" + a.name() +
               "\" в \"" + n.name() + "\"");
    }

    static int Int(pugi::xml_node n, pugi::xml_attribute a, int lo, int hi) {
        const std::string v = a.value();
        char* end = nullptr;
        const long x = std::strtol(v.c_str(), &end, 10);
        if (v.empty() || *end != '\0' || x < lo || x > hi)
            BadValue(n, a);
        return static_cast<int>(x);
    }

    static bool Flag(pugi::xml_node n, pugi::xml_attribute a) {
        const std::string_view v = a.value();
        if (v == "1")
            return true;
        if (v == "0")
            return false;
        BadValue(n, a);
    }

    static std::string Color(pugi::xml_node n, pugi::xml_attribute a) {
        const std::string_view v = a.value();
        if (v.size() != 7 || v[0] != '#' ||
            v.substr(1).find_first_not_of("0123456789ABCDEFabcdef") != std::string_view::npos)
            BadValue(n, a);
        return std::string(v);
    }

    static std::string Font(pugi::xml_node n, pugi::xml_attribute a) {
        const std::string v = a.value();
        if (v.size() > 64)
            BadValue(n, a);
        return v;
    }

    static void Size(pugi::xml_node n, const char* index, const char* size, int count,
                     std::map<int, int>& sizes) {
        int i = -1, s = -1;
        for (pugi::xml_attribute a : n.attributes()) {
            if (std::string_view(a.name()) == index)
                i = Int(n, a, 0, count - 1);
            else if (std::string_view(a.name()) == size)
                s = Int(n, a, 0, 10000);
            else
                UnknownAttribute(n, a);
        }
        if (i < 0 || s < 0)
            Refuse("\"" + std::string(n.name()) + "\" без \"" + index + "\" или \"" + size + "\"");
        sizes[i] = s;
    }

    void Cell(pugi::xml_node n, Grid& g) {
        GridFileCell cell;
        int c = -1, r = -1;
        for (pugi::xml_attribute a : n.attributes()) {
            const std::string_view k = a.name();
            if (k == "c")
                c = Int(n, a, 0, g.Cols - 1);
            else if (k == "r")
                r = Int(n, a, 0, g.Rows - 1);
            else if (k == "spanx")
                cell.SpanX = Int(n, a, 1, kMaxGridCols);
            else if (k == "spany")
                cell.SpanY = Int(n, a, 1, kMaxGridRows);
            else if (k == "font")
                cell.Font = Font(n, a);
            else if (k == "size")
                cell.Size = Int(n, a, 1, 400);
            else if (k == "bold")
                cell.Bold = Flag(n, a);
            else if (k == "italic")
                cell.Italic = Flag(n, a);
            else if (k == "color")
                cell.Color = Color(n, a);
            else if (k == "bg")
                cell.Bg = Color(n, a);
            else if (k == "align")
                cell.Align = Choice<GridAlign>(n, a,
                                               {{"left", GridAlign::Left},
                                                {"center", GridAlign::Center},
                                                {"right", GridAlign::Right}});
            else if (k == "valign")
                cell.VAlign = Choice<GridVAlign>(n, a,
                                                 {{"top", GridVAlign::Top},
                                                  {"center", GridVAlign::Center},
                                                  {"bottom", GridVAlign::Bottom}});
            else
                UnknownAttribute(n, a);
        }
        if (c < 0 || r < 0)
            Refuse("клетка без \"c\" или \"r\"");
        if (c + cell.SpanX > g.Cols || r + cell.SpanY > g.Rows)
            Refuse("клетка " + std::to_string(c) + ":" + std::to_string(r) +
                   " излиза извън таблицата");
        for (pugi::xml_node k : n.children()) {
            if (k.type() == pugi::node_pcdata || k.type() == pugi::node_cdata) {
                cell.Text += k.value();
            } else if (k.type() == pugi::node_element && std::string_view(k.name()) == "rtf") {
                Count();
                Runs(k, cell);
            } else if (k.type() == pugi::node_element) {
                Refuse("непознат елемент \"" + std::string(k.name()) + "\"");
            }
        }
        if (!cell.Runs.empty() && !IsBlank(cell.Text))
            Refuse("клетка " + std::to_string(c) + ":" + std::to_string(r) +
                   " с текст и форматиран текст");
        if (!cell.Runs.empty())
            cell.Text.clear();
        if (!g.Cells.emplace(std::make_pair(c, r), std::move(cell)).second)
            Refuse("клетка " + std::to_string(c) + ":" + std::to_string(r) + " е дадена два пъти");
    }

    void Runs(pugi::xml_node rtf, GridFileCell& cell) {
        if (rtf.first_attribute())
            UnknownAttribute(rtf, rtf.first_attribute());
        for (pugi::xml_node k : rtf.children()) {
            if (k.type() == pugi::node_pcdata && IsBlank(k.value()))
                continue;
            if (k.type() != pugi::node_element || std::string_view(k.name()) != "run")
                Refuse("непознат елемент \"" + std::string(k.name()) + "\" в \"rtf\"");
            Count();
            GridRun run;
            for (pugi::xml_attribute a : k.attributes()) {
                const std::string_view n = a.name();
                if (n == "font")
                    run.Font = Font(k, a);
                else if (n == "size")
                    run.Size = Int(k, a, 1, 400);
                else if (n == "bold")
                    run.Bold = Flag(k, a);
                else if (n == "italic")
                    run.Italic = Flag(k, a);
                else if (n == "color")
                    run.Color = Color(k, a);
                else
                    UnknownAttribute(k, a);
            }
            for (pugi::xml_node t : k.children()) {
                if (t.type() != pugi::node_pcdata && t.type() != pugi::node_cdata)
                    Refuse("непознат елемент \"" + std::string(t.name()) + "\" в \"run\"");
                run.Text += t.value();
            }
            cell.Runs.push_back(std::move(run));
        }
    }

    template <class E>
    static E Choice(pugi::xml_node n, pugi::xml_attribute a,
                    std::initializer_list<std::pair<const char*, E>> options) {
        for (const auto& [text, value] : options)
            if (std::string_view(a.value()) == text)
                return value;
        BadValue(n, a);
    }

    int elements_ = 0;
};

const char* AlignText(GridAlign a) {
    return a == GridAlign::Center ? "center" : a == GridAlign::Right ? "right" : "left";
}

const char* VAlignText(GridVAlign a) {
    return a == GridVAlign::Center ? "center" : a == GridVAlign::Bottom ? "bottom" : "top";
}

} // namespace grid_file

Grid ReadGrid(std::string_view text) {
    if (text.size() > kMaxGridBytes)
        grid_file::Refuse("текстът е по-голям от " + std::to_string(kMaxGridBytes / (1024 * 1024)) +
                          " MB");
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {};
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(),
                        pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed)
        grid_file::Refuse(std::string("текстът не е валиден XML (") + parsed.description() + ")");
    return grid_file::GridReader().Read(doc.document_element());
}

std::string WriteGrid(const Grid& grid) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("gsgrid");
    root.append_attribute("cols") = grid.Cols;
    root.append_attribute("rows") = grid.Rows;
    for (const auto& [c, w] : grid.ColWidth) {
        pugi::xml_node n = root.append_child("col");
        n.append_attribute("c") = c;
        n.append_attribute("w") = w;
    }
    for (const auto& [r, h] : grid.RowHeight) {
        pugi::xml_node n = root.append_child("row");
        n.append_attribute("r") = r;
        n.append_attribute("h") = h;
    }
    for (const auto& [at, cell] : grid.Cells) {
        pugi::xml_node n = root.append_child("cell");
        n.append_attribute("c") = at.first;
        n.append_attribute("r") = at.second;
        if (cell.SpanX != 1)
            n.append_attribute("spanx") = cell.SpanX;
        if (cell.SpanY != 1)
            n.append_attribute("spany") = cell.SpanY;
        if (!cell.Font.empty())
            n.append_attribute("font") = cell.Font.c_str();
        if (cell.Size != 0)
            n.append_attribute("size") = cell.Size;
        if (cell.Bold)
            n.append_attribute("bold") = "1";
        if (cell.Italic)
            n.append_attribute("italic") = "1";
        if (!cell.Color.empty())
            n.append_attribute("color") = cell.Color.c_str();
        if (!cell.Bg.empty())
            n.append_attribute("bg") = cell.Bg.c_str();
        if (cell.Align != GridAlign::Left)
            n.append_attribute("align") = grid_file::AlignText(cell.Align);
        if (cell.VAlign != GridVAlign::Top)
            n.append_attribute("valign") = grid_file::VAlignText(cell.VAlign);
        if (cell.Runs.empty()) {
            if (!cell.Text.empty())
                n.append_child(pugi::node_pcdata).set_value(cell.Text.c_str());
            continue;
        }
        pugi::xml_node rtf = n.append_child("rtf");
        for (const GridRun& run : cell.Runs) {
            pugi::xml_node k = rtf.append_child("run");
            if (!run.Font.empty())
                k.append_attribute("font") = run.Font.c_str();
            if (run.Size != 0)
                k.append_attribute("size") = run.Size;
            if (run.Bold)
                k.append_attribute("bold") = "1";
            if (run.Italic)
                k.append_attribute("italic") = "1";
            if (!run.Color.empty())
                k.append_attribute("color") = run.Color.c_str();
            if (!run.Text.empty())
                k.append_child(pugi::node_pcdata).set_value(run.Text.c_str());
        }
    }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

} // namespace report
