// The repayment plan of a leasing contract as its one text field keeps it: installments apart
// by ";"; in the new layout every cell of the plan's row followed by "@" (number, date,
// installment, principal, interest), in the old one principal "@" interest "@" date.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace contracts {

inline constexpr int kMaxPlanRows = 200;
inline constexpr int kPlanColumns = 5;

struct PlanInstallment {
    std::string Date;
    double Amount = 0, Principal = 0, Interest = 0;
};

// The installments of the text, at most kMaxPlanRows; the old layout leaves out the bare "@@"
// and makes the installment the principal and the interest together.
std::vector<PlanInstallment> ReadPlan(const std::string& text, bool newLayout);

// The new layout of the plan's rows (their cells in order).
std::string WritePlan(const std::vector<std::vector<std::string>>& rows);

// What is wrong with a row's cells (date, then the three amounts), or nothing: "Некоректно
// въведена дата" for a date that is none, "Невалидни данни за числово поле!" for an amount that
// is no number. Empty cells pass.
std::optional<std::string> PlanCellError(int column, const std::string& text);

} // namespace contracts
