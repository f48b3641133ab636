// The heading rows, hidden columns and alignments of a level's grid.
#include "analysis/accounts/TurnoverGridLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace analysis {

namespace {

// Turns the open rows of a level into grid column descriptions. TurnoverGridColumns walks the
// fields in order, drops the hidden ones and gives each remaining field its caption, width, mask
// and alignment. The account lists then take fixed headings from AccountListHeadings, while level
// 12 asks AnalyticHeading, whose answer depends on the account's kind and on whether quantities
// are shown. FitFigures runs last, because it measures the figures with the masks chosen before
// it. It walks the rows, so the data set's cursor moves whenever there are amount columns.
struct Heading {
    const char* Title;
    const char* Band; // "" spans both heading rows
    bool Right;
};

// Levels 1, 20 and 21.
const std::map<std::string, Heading>& AccountListHeadings() {
    // Keys are in lower case because the caller lowers the field name before the lookup; a key
    // with capitals would not match.
    static const std::map<std::string, Heading> h = {
        {"smetka", {"Сметка", "", false}},
        {"ms_text", {"Наименование на сметката", "", false}},
        {"gr", {"Група", "", false}},
        {"imegr", {"Наименование на групата", "", false}},
        {"razdel", {"Раздел", "", false}},
        {"imeraz", {"Наименование на раздела", "", false}},
        {"np_dt_st", {"Дебит", "Салдо в началото на периода", true}},
        {"np_kt_st", {"Кредит", "Салдо в началото на периода", true}},
        {"dv_dt_st", {"Дебит", "Обороти за периода", true}},
        {"dv_kt_st", {"Кредит", "Обороти за периода", true}},
        {"kp_dt_st", {"Дебит", "Салдо в края на периода", true}},
        {"kp_kt_st", {"Кредит", "Салдо в края на периода", true}},
    };
    return h;
}

// Level 12 by the account's kind and quantities; a pair's two columns share a band.
bool AnalyticHeading(const std::string& name, bool kolFL, int vidSm, Heading& out,
                     std::string& band) {
    // Without quantities, a one-sided account needs no debit/credit pair for its balances, so only
    // the turnovers keep a band. For kind 1, "sumdt" becomes "Сум.Дебит" under "Обороти за
    // периода", while "dtnach" keeps its own caption and gets no band.
    const bool oneSide = vidSm == 1 || vidSm == 2;
    if (kolFL) {
        static const std::map<std::string, std::pair<const char*, const char*>> pairs = {
            {"dtnachk", {"Начално салдо Dt", "Количество"}},
            {"dtnach", {"Начално салдо Dt", "Сума"}},
            {"ktnachk", {"Начално салдо Kt", "Количество"}},
            {"ktnach", {"Начално салдо Kt", "Сума"}},
            {"sumdtk", {"Обороти Dt", "Количество"}},
            {"sumdt", {"Обороти Dt", "Сума"}},
            {"sumktk", {"Обороти Kt", "Количество"}},
            {"sumkt", {"Обороти Kt", "Сума"}},
            {"dtendk", {"Крайно салдо Dt", "Количество"}},
            {"dtend", {"Крайно салдо Dt", "Сума"}},
            {"ktendk", {"Крайно салдо Kt", "Количество"}},
            {"ktend", {"Крайно салдо Kt", "Сума"}},
        };
        const auto it = pairs.find(name);
        if (it == pairs.end())
            return false;
        // The band goes back through its own argument; the Band inside the returned Heading stays
        // empty, and the caller does not read it.
        band = it->second.first;
        out = {it->second.second, "", true};
        return true;
    }
    const bool turnover = name == "sumdt" || name == "sumkt";
    const bool opening = name == "dtnach" || name == "ktnach";
    const bool closing = name == "dtend" || name == "ktend";
    if (!turnover && !opening && !closing)
        return false;
    const bool debit = name == "sumdt" || name == "dtnach" || name == "dtend";
    if (turnover || !oneSide) {
        band = turnover  ? "Обороти за периода"
               : opening ? "Салдо в началото на периода"
                         : "Салдо в края на периода";
        out = {debit ? "Сум.Дебит" : "Сум.Кредит", "", true};
    } else {
        band.clear();
        out = {"", "", true}; // the field's caption over both rows
    }
    return true;
}

// Fields of other types align left by default, and FitFigures leaves their widths alone.
bool Amount(data::FieldType t) {
    return t == data::FieldType::Float || t == data::FieldType::Currency;
}

// Amount columns as wide as their widest figure as shown, so that no figure is cut.
void FitFigures(data::DataSet& rows, std::vector<ui::DBGridColumn>& columns) {
    constexpr int kFigureCharWidth = 7;
    // Holds pointers into the column vector, so nothing may be added to it or removed from it
    // while this function runs.
    std::vector<std::pair<data::Field*, ui::DBGridColumn*>> amounts;
    for (auto& c : columns)
        if (data::Field* f = rows.FindField(c.FieldName); f && Amount(f->DataType()))
            amounts.emplace_back(f, &c);
    if (amounts.empty())
        return;
    // The figure of largest magnitude stands for the longest text, so formatting is done once per
    // column and not once per row. With no rows it stays 0 and the column is measured for a zero.
    std::vector<double> widest(amounts.size(), 0);
    for (rows.First(); !rows.Eof(); rows.Next())
        for (std::size_t i = 0; i < amounts.size(); ++i)
            if (const double v = amounts[i].first->AsFloat(); std::abs(v) > std::abs(widest[i]))
                widest[i] = v;
    // The scan leaves the cursor past the last row; this puts it back on the first.
    rows.First();
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        ui::DBGridColumn& c = *amounts[i].second;
        const int chars = core::Length(core::FormatFloat(c.DisplayFormat, widest[i]));
        // A column without a width of its own keeps the grid's 64 pixels while the figure fits.
        const int fitted = (chars + 2) * kFigureCharWidth;
        // A figure of 12 characters needs (12 + 2) * 7 = 98 pixels and widens a 64-pixel column.
        // One of 7 characters needs 63, so a column without a width stays at 0.
        if (fitted > (c.Width > 0 ? c.Width : 64))
            c.Width = fitted;
    }
}

} // namespace

std::vector<ui::DBGridColumn> TurnoverGridColumns(data::DataSet& rows, int level, bool kolFL,
                                                  int vidSm, const std::string& amountMask) {
    std::vector<ui::DBGridColumn> out;
    // A closed data set gives an empty list before its fields are touched.
    if (!rows.Active())
        return out;
    const bool list = level == 1 || level == 20 || level == 21;
    for (int i = 0; i < rows.FieldCount(); ++i) {
        const data::FieldDef& def = rows.FieldDefs()[static_cast<std::size_t>(i)];
        const std::string name = core::LowerCase(def.Name);
        // Level 12 hides only "nevvid" and names containing "nevran". The other levels hide every
        // name containing "nev", except the account lists, which hide nothing.
        const bool hidden = level == 12
                                ? (name == "nevvid" || name.find("nevran") != std::string::npos)
                                : (!list && name.find("nev") != std::string::npos);
        if (hidden)
            continue;
        ui::DBGridColumn c;
        c.FieldName = def.Name;
        c.Title = def.DisplayLabel.empty() ? def.Name : def.DisplayLabel;
        c.Width = def.DisplayWidth;
        c.DisplayFormat = def.DisplayFormat;
        c.TitleBold = true;
        c.Alignment = c.TitleAlignment =
            Amount(def.Type) ? ui::TextAlignment::Right : ui::TextAlignment::Left;
        if (list) {
            const auto& h = AccountListHeadings();
            if (const auto it = h.find(name); it != h.end()) {
                c.Title = it->second.Title;
                c.Band = it->second.Band;
                if (it->second.Right) {
                    c.Width = std::max(c.Width, 110); // the pair's heading fits over both
                    c.Alignment = c.TitleAlignment = ui::TextAlignment::Right;
                    c.DisplayFormat = amountMask;
                }
            }
        } else if (level == 12) {
            Heading h{};
            std::string band;
            if (AnalyticHeading(name, kolFL, vidSm, h, band)) {
                // An empty title marks a one-sided balance, whose caption set above stays. Title
                // starts as null here and may be read only because AnalyticHeading fills it
                // whenever it returns true.
                if (*h.Title)
                    c.Title = h.Title;
                c.Band = band;
                c.Alignment = c.TitleAlignment = ui::TextAlignment::Right;
            } else if (name == "smetka") {
                c.Title = "Сметка";
            } else if (name == "ms_text") {
                c.Title = "Наименование на сметката";
            }
        }
        out.push_back(std::move(c));
    }
    // Has to follow the loop: the account list's mask and its minimum width of 110 are set there,
    // and the vector no longer grows.
    FitFigures(rows, out);
    return out;
}

} // namespace analysis
