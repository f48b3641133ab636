// Reading and writing the repayment plan's text.
#include "contracts/LeasingPlan.h"

#include "contracts/TypedNumbers.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"

namespace contracts {

namespace {

// Converts a repayment plan between its single text and its rows, and checks cells as they are
// typed. Reading is lenient: missing cells become empty and unreadable amounts become zero.
// PlanCellError is the strict side and returns a message for the user.
constexpr const char* kLeasingBadDate = "Некоректно въведена дата";
constexpr const char* kLeasingBadNumber = "Невалидни данни за числово поле!";

// Text that is no number counts as 0, so one bad cell does not lose the installment.
double LeasingNumber(const std::string& text) {
    const double v = core::ParseAmount(core::Trim(text));
    return v == core::kNotANumber ? 0.0 : v;
}

// Empty parts are kept because position gives a cell its meaning: "1@5@" gives "1", "5" and "".
std::vector<std::string> LeasingParts(const std::string& installment) {
    std::vector<std::string> parts;
    std::string::size_type from = 0;
    for (;;) {
        const auto at = installment.find('@', from);
        parts.push_back(installment.substr(from, at == std::string::npos ? at : at - from));
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    return parts;
}

} // namespace

std::vector<PlanInstallment> ReadPlan(const std::string& text, bool newLayout) {
    std::vector<PlanInstallment> out;
    std::string::size_type from = 0;
    // The limit counts installments kept, not blank pieces skipped; text after the 200th is not
    // read.
    while (from < text.size() && static_cast<int>(out.size()) < kMaxPlanRows) {
        const auto end = text.find(';', from);
        const std::string one = text.substr(from, end == std::string::npos ? end : end - from);
        from = end == std::string::npos ? text.size() : end + 1;
        if (core::Trim(one).empty())
            continue;
        const auto p = LeasingParts(one);
        const auto at = [&p](std::size_t i) { return i < p.size() ? p[i] : std::string(); };
        PlanInstallment r;
        if (newLayout) {
            // Cell 0 is the row number and is not read back.
            r.Date = core::Trim(at(1));
            r.Amount = LeasingNumber(at(2));
            r.Principal = LeasingNumber(at(3));
            r.Interest = LeasingNumber(at(4));
        } else {
            if (core::Trim(one) == "@@")
                continue;
            r.Principal = LeasingNumber(at(0));
            r.Interest = LeasingNumber(at(1));
            // The old text has no total of its own: "100@20@" gives 120.
            r.Amount = r.Principal + r.Interest;
            r.Date = core::Trim(at(2));
        }
        out.push_back(r);
    }
    return out;
}

std::string WritePlan(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        // Each cell is closed by "@", the last one too, so "1", "" and "5" give "1@@5@;". Empty
        // cells thus keep their place.
        for (const auto& cell : row)
            text += cell + "@";
        text += ";";
    }
    return text;
}

std::optional<std::string> PlanCellError(int column, const std::string& text) {
    const std::string t = core::Trim(text);
    // Column 0, the row number, is not checked.
    if (t.empty() || column < 1)
        return std::nullopt;
    if (column == 1)
        return ledger::ParseDocumentDate(t) ? std::nullopt
                                            : std::optional<std::string>(kLeasingBadDate);
    // Typed, or as the amount mask shows it (with its group separators).
    const bool shown = t.find_first_of("0123456789") != std::string::npos &&
                       t.find_first_not_of("0123456789 .,-\xC2\xA0") == std::string::npos &&
                       core::ParseAmount(t) != core::kNotANumber;
    // Refused only if both readings fail. The masked form needs at least one digit, so a lone "-"
    // cannot pass by it.
    return TypedNumber(t) || shown ? std::nullopt : std::optional<std::string>(kLeasingBadNumber);
}

} // namespace contracts
