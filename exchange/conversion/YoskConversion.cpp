// The invoice file conversion: the file's columns copied behind twenty built fields, each line
// completed as the sales import reads it.
#include "exchange/conversion/YoskConversion.h"

#include <algorithm>
#include <cmath>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "exchange/textimport/SalesImportLines.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace exchange {

namespace yosk_conversion {

std::string Column(const std::vector<std::string>& row, std::size_t c) {
    // A column beyond the end of a short row reads as blank, so the callers need no length checks.
    return c < row.size() ? row[c] : std::string();
}

bool InGroups(const YoskSettings& s, const std::string& group) {
    // Only the group is trimmed here; ReadYoskSettings has already trimmed the listed ones.
    return std::find(s.Groups.begin(), s.Groups.end(), core::Trim(group)) != s.Groups.end();
}

std::string ModeLetter(int mode) {
    return mode == 1 ? "M" : mode == 2 ? "P" : "S";
}

std::string LineType(const YoskSettings& s, const std::vector<std::string>& file,
                     const std::optional<std::string>& group) {
    const bool byGroup = !s.Groups.empty() && group.has_value();
    // Outside mode 3 a listed group forces "S" and the mode's letter covers the rest. In mode 2 an
    // article of a listed group gives "S", and any other gives "P".
    if (s.LineTypeMode != 3)
        return byGroup && InGroups(s, *group) ? "S" : ModeLetter(s.LineTypeMode);
    const std::string typed = core::Trim(Column(file, 6));
    // In mode 3 the type written in the file wins. A blank one is decided by the group, and
    // without listed groups or a known group it stays blank.
    if (!typed.empty() || !byGroup)
        return typed;
    return InGroups(s, *group) ? "S" : "P";
}

// Fields 11 (document kind) and 17 (counter).
void KindAndCounter(const YoskSettings& s, const std::vector<std::string>& file,
                    std::vector<std::string>& f) {
    // PerDocument takes precedence, and CounterColumn33 is looked at only when it is off.
    if (s.PerDocument) {
        const std::string kind = core::Trim(Column(file, 4));
        const auto n = core::TryStrToInt(kind);
        if (n && *n < 91) {
            f[11] = kind;
            f[17] = "0";
        } else {
            // From 91 up, 90 is subtracted, so "93" becomes kind "3" with counter "1". "99" is the
            // exception and gives "610", while text that is no number gives "0".
            f[11] = kind == "99" ? "610" : std::to_string(n.value_or(90) - 90);
            f[17] = "1";
        }
        return;
    }
    if (s.CounterColumn33) {
        const std::string c = core::Trim(Column(file, 33));
        if (core::Copy(c, 1, 1) == "#") {
            f[17] = c;
            return;
        }
        const auto n = core::TryStrToInt(c);
        // The file counts from 1 and the field from 0, so "1" to "3" become "0" to "2". Anything
        // else gives "0", except text starting with "#", which was copied whole above.
        f[17] = n && *n >= 1 && *n <= 3 ? std::to_string(*n - 1) : "0";
        return;
    }
    f[17] = "0";
}

} // namespace yosk_conversion

using namespace yosk_conversion;

void FinishConvertedLine(const YoskSettings& s, std::vector<std::string>& line) {
    // Cells are emptied but not removed, so the line keeps its width. The line must already reach
    // past field 23, since the fields below are written without a length check.
    const auto clearFrom = [&line](std::size_t c) {
        for (std::size_t i = c; i < line.size(); ++i)
            line[i].clear();
    };
    if (s.Field22)
        line[22] = Column(line, kBuiltFields + 5);
    // The source column is copied before the clearing, which would otherwise wipe it along with
    // the rest of the file's own columns.
    if (s.Field23) {
        line[23] = Column(line, kBuiltFields + 13);
        clearFrom(24);
    } else if (s.Field22) {
        clearFrom(23);
    }
    if (s.Field22 || s.Field23)
        line[21].clear();
    else
        clearFrom(21);
}

YoskSettings ReadYoskSettings() {
    YoskSettings s;
    s.DiscountColumn19 = common::ReadBoolSetting(262, 0, 3, 2);
    s.NoDiscounts = common::ReadBoolSetting(262, 0, 3, 3);
    s.DateColumn3 = common::ReadBoolSetting(262, 0, 3, 7);
    s.CounterColumn33 = common::ReadBoolSetting(262, 0, 3, 10);
    s.PerDocument = common::ReadBoolSetting(262, 0, 1, 16);
    s.Field22 = common::ReadBoolSetting(262, 0, 1, 21);
    s.Field23 = common::ReadBoolSetting(262, 0, 1, 23);
    const auto mode = core::TryStrToFloat(core::Trim(common::GetNastr(262, 0, 3, 8)));
    // The mode is read as a number and cut to a whole one, so "2.7" gives 2. Blank, unreadable or
    // infinite values give 0, for which ModeLetter returns "S".
    s.LineTypeMode = mode && std::isfinite(*mode) ? static_cast<int>(std::trunc(*mode)) : 0;
    const std::string mask = common::CurrentSession().AmountMask;
    if (!mask.empty())
        s.AmountMask = mask;
    // Blank entries are skipped, so "5, 7,,9" gives the three groups 5, 7 and 9. An empty list
    // turns the choice by group off.
    for (const std::string& g : core::Split(common::GetNastr(262, 0, 3, 11), ','))
        if (!core::Trim(g).empty())
            s.Groups.push_back(core::Trim(g));
    return s;
}

GridRows
ConvertYoskRows(const GridRows& rows, const YoskSettings& s,
                const std::function<std::optional<std::string>(const std::string&)>& groupOf) {
    GridRows out;
    for (const auto& file : rows) {
        std::vector<std::string> line(kBuiltFields);
        line.insert(line.end(), file.begin(), file.end());
        // File column c now sits at kBuiltFields + c. Padding to 34 file columns covers column 33
        // and lets FinishConvertedLine index without checks.
        line.resize(std::max<std::size_t>(line.size(), kBuiltFields + 34));
        auto& f = line;
        f[0] = Column(file, 0);
        f[2] = Column(file, 25);
        f[3] = Column(file, s.DateColumn3 ? 3 : 2);
        f[4] = Column(file, 23);
        f[5] = Column(file, 16);
        f[7] = Column(file, 18);
        f[8] = Column(file, 17);
        f[9] = Column(file, s.DiscountColumn19 ? 19 : 21);
        f[12] = Column(file, 1);
        f[13] = Column(file, 9);
        f[14] = Column(file, 11);
        f[15] = Column(file, 24);
        f[16] = Column(file, 10);
        f[18] = Column(file, 7);
        // Field 4 must be filled before this, because its article code is what the group is looked
        // up by. Without a groupOf function no group is known.
        f[1] = LineType(s, file, groupOf ? groupOf(core::Trim(f[4])) : std::nullopt);
        f[6] = "20";
        const double percent = core::ParseAmountDef(core::Trim(f[9]), 0);
        // Field 10 stays blank without a positive percentage, and unreadable text counts as 0.
        // With 3 in field 7, 12.50 in field 8 and 10 percent it becomes "3.75".
        if (percent > 0) {
            const double amount = core::ParseAmountDef(core::Trim(f[7]), 0) *
                                  core::ParseAmountDef(core::Trim(f[8]), 0) / 100.0 * percent;
            f[10] = core::FormatFloat("#0.00", amount);
        }
        KindAndCounter(s, file, f);
        f[19] = "1";
        f[20] = "1";
        // This comes last because it clears the copied file columns. Everything above reads from
        // the untouched file row.
        FinishConvertedLine(s, line);
        out.push_back(std::move(line));
    }
    return out;
}

std::vector<YoskPreviewLine> YoskPreview(const GridRows& converted, const YoskSettings& s) {
    std::vector<YoskPreviewLine> out;
    for (const auto& line : converted) {
        const std::string number = core::Trim(Column(line, 0));
        // Only neighbouring lines with the same number are joined, and a number that returns after
        // another one opens a new entry. The date, customer and payment come from the first line
        // of each entry.
        if (out.empty() || out.back().Number != number) {
            YoskPreviewLine p;
            p.No = static_cast<int>(out.size()) + 1;
            p.Number = number;
            p.Date = Column(line, 3);
            p.Customer = Column(line, 14);
            p.CustomerName = Column(line, 12);
            p.Payment = core::Trim(Column(line, 18));
            out.push_back(std::move(p));
        }
        const double amount = core::ParseAmountDef(core::Trim(Column(line, 7)), 0) *
                              core::ParseAmountDef(core::Trim(Column(line, 8)), 0);
        // Each line is rounded before it is added, so the invoice sum is a sum of rounded amounts.
        // Lines that round to 0 are not counted in Lines, on which the scheme's count discount
        // depends.
        const double rounded = common::RoundUpByMask(s.AmountMask, amount);
        out.back().Amount += rounded;
        if (rounded != 0)
            ++out.back().Lines;
    }
    return out;
}

void ApplyYoskScheme(std::vector<YoskPreviewLine>& preview, const YoskSettings& s) {
    constexpr double kRate = 20;
    const auto vatOf = [&s](double net) {
        return common::RoundUpByMask(s.AmountMask, net * kRate / 100.0);
    };
    const auto money = [&s](double v) { return core::FormatFloat(s.AmountMask, v); };
    for (YoskPreviewLine& p : preview) {
        p.CashText = p.CountText = p.TurnoverText = "";
        p.Net = common::RoundUpByMask(s.AmountMask, p.Amount);
        // Each discount's VAT rounded on its own, as the import's discount rows take it.
        p.Vat = vatOf(p.Net);
        // Payment was trimmed in YoskPreview, so a plain comparison is enough. Other payments, or
        // NoDiscounts, keep the full net and its VAT.
        if (p.Payment == "1" && !s.NoDiscounts) {
            const sales_import::SchemeDiscounts d =
                sales_import::ComputeSchemeDiscounts(p.Net, p.Lines, vatOf, s.AmountMask);
            if (d.Cash > 0)
                p.CashText = money(d.Cash) + "  (2%)";
            if (d.Count > 0)
                p.CountText = money(d.Count) + "  (" + std::to_string(d.LinePercent) +
                              "% - бр.р. " + std::to_string(p.Lines) + ")";
            if (d.Turnover > 0)
                p.TurnoverText =
                    money(d.Turnover) + "  (" + std::to_string(d.TurnoverPercent) + "%)";
            p.Net = common::RoundUpByMask(s.AmountMask, p.Net - d.Cash - d.Count - d.Turnover);
            // With a net of 100, a cash discount of 2 and a mask of two decimals, the net becomes
            // 98 and the VAT 20 - 0.40 = 19.60, for a total of 117.60.
            p.Vat -= vatOf(d.Cash) + vatOf(d.Count) + vatOf(d.Turnover);
        }
        p.Total = p.Net + p.Vat;
    }
}

} // namespace exchange
