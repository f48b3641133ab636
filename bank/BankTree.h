// The bank and statement trees the two-step statement windows share: the banks with their bank
// accounts from the catalogues, and a bank account's statements by value date.
#pragma once
#include <string>
#include <vector>

#include "bank/StatementRecords.h"
#include "platform/ui/TreeView.h"

namespace bank {

struct BankCatalogRow {
    std::string Id, Name;
};

// The root "Банки", a node per bank in the catalogue's order and under it its bank accounts; a
// bank account whose bank is missing is left out. False (the error shown) when the catalogues
// cannot be read or hold no bank or no bank account.
bool BuildBankTree(ui::TreeView& tree, std::vector<BankCatalogRow>& banks);

// The bank's node under the root; nullptr when none.
ui::TreeNode* FindBankNode(const ui::TreeView& tree, const std::string& name);
// The first node of the level whose text is `text` without regard to case; nullptr when none.
ui::TreeNode* FindTreeNode(const ui::TreeView& tree, int level, const std::string& text);
// The bank's code by its name; "" when none.
std::string BankIdOf(const std::vector<BankCatalogRow>& banks, const std::string& name);

// The statements under the root "Извлечения" (added when missing), one node per value date.
void AddStatementsToTree(ui::TreeView& tree, const std::vector<StatementListItem>& list);

} // namespace bank
