// The rights of an operation taken from the feature table, and the check of the caller's.
#include "server/api/OperationRights.h"

#include <algorithm>

#include "features/FeatureTable.h"
#include "server/api/FirmSession.h"

namespace server {

namespace {

bool Same(const OperationRight& a, const OperationRight& b) {
    return a.L1 == b.L1 && a.L2 == b.L2 && a.L3 == b.L3;
}

void AddOnce(std::vector<OperationRight>& to, const OperationRight& r) {
    if (std::none_of(to.begin(), to.end(), [&](const OperationRight& o) { return Same(o, r); }))
        to.push_back(r);
}

std::string Leaf(const OperationRight& r) {
    return std::to_string(r.L1) + "/" + std::to_string(r.L2) + "/" + std::to_string(r.L3);
}

} // namespace

std::vector<OperationRight> RightsOfFeatures(std::initializer_list<std::string_view> targets) {
    std::vector<OperationRight> out;
    for (const std::string_view target : targets) {
        bool found = false;
        for (const features::FeatureRow& row : features::FeatureTable::Builtin().Rows()) {
            if (row.Target != target)
                continue;
            AddOnce(out, {row.Menu1, row.Menu2, row.Feature});
            found = true;
        }
        if (!found)
            throw core::Error("Няма функция в менюто, която отваря " + std::string(target));
    }
    return out;
}

std::vector<OperationRight> RightsOfFeatureRows(std::string_view target,
                                                std::initializer_list<int> features) {
    std::vector<OperationRight> out;
    for (const int feature : features) {
        bool found = false;
        for (const features::FeatureRow& row : features::FeatureTable::Builtin().Rows()) {
            if (row.Target != target || row.Feature != feature)
                continue;
            AddOnce(out, {row.Menu1, row.Menu2, row.Feature});
            found = true;
        }
        if (!found)
            throw core::Error("Няма функция " + std::to_string(feature) +
                              " в менюто, която отваря " + std::string(target));
    }
    return out;
}

std::vector<OperationRight> RightsOfMenuGroup(int menu1) {
    std::vector<OperationRight> out;
    for (const features::FeatureRow& row : features::FeatureTable::Builtin().Rows())
        if (row.Menu1 == menu1)
            AddOnce(out, {row.Menu1, row.Menu2, row.Feature});
    if (out.empty())
        throw core::Error("Няма функции в група " + std::to_string(menu1) + " на менюто");
    return out;
}

std::vector<OperationRight> JoinRights(std::vector<OperationRight> a,
                                       const std::vector<OperationRight>& b) {
    for (const OperationRight& r : b)
        AddOnce(a, r);
    return a;
}

void CheckOperationRights(FirmSession& firm, const std::string& operation,
                          const std::vector<OperationRight>& rights) {
    if (rights.empty() || firm.IsAdmin())
        return;
    for (const OperationRight& r : rights)
        if (firm.HasRight(r.L1, r.L2, r.L3))
            return;
    const OperationRight& first = rights.front();
    const features::FeatureRow* row =
        features::FeatureTable::Builtin().Find(first.L1, first.L2, first.L3);
    const std::string name = row && !row->Text.empty() ? "„" + row->Text + "“ (" + Leaf(first) + ")"
                                                       : "функция " + Leaf(first);
    std::string text = "Нямате право на " + name;
    if (rights.size() > 1)
        text += " или на друга от функциите, които ползват тези данни";
    firm.Log("rights", operation + ": потребителят няма право на " + Leaf(first) + " и " +
                           std::to_string(rights.size() - 1) + " други");
    throw RightError(text + ". Администраторът дава правото от правата на потребителите.");
}

} // namespace server
