// The bank and statement trees of the statement windows.
#include "bank/BankTree.h"

#include <memory>

#include "bank/BankMessages.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace bank {

bool BuildBankTree(ui::TreeView& tree, std::vector<BankCatalogRow>& banks) {
    std::unique_ptr<data::MemTable> bankRows, accounts;
    if (!common::ServerSqlTable("SELECT ID, Text_text FROM DBKart.Banks ORDER BY ID", {}, 0,
                                bankRows) ||
        !bankRows ||
        !common::ServerSqlTable("SELECT Id, Text_text FROM DBKart.BankSSm ORDER BY Id", {}, 0,
                                accounts) ||
        !accounts) {
        Fail(kServerReadError);
        return false;
    }
    if (bankRows->IsEmpty()) {
        Fail("Не са въведени банки в номенклатурата!");
        return false;
    }
    if (accounts->IsEmpty()) {
        Fail("Не са въведени банкови сметки в номенклатурата!");
        return false;
    }
    ui::TreeNode* root = tree.AddChild(nullptr, "Банки");
    for (bankRows->First(); !bankRows->Eof(); bankRows->Next()) {
        banks.push_back({bankRows->FieldByName("ID").AsString(),
                         bankRows->FieldByName("Text_text").AsString()});
        tree.AddChild(root, banks.back().Name);
    }
    for (accounts->First(); !accounts->Eof(); accounts->Next()) {
        const std::string bankId = accounts->FieldByName("Text_text").AsString();
        for (const BankCatalogRow& b : banks)
            if (b.Id == bankId) {
                if (ui::TreeNode* node = FindBankNode(tree, b.Name))
                    tree.AddChild(node, accounts->FieldByName("Id").AsString());
                break;
            }
    }
    return true;
}

ui::TreeNode* FindBankNode(const ui::TreeView& tree, const std::string& name) {
    if (tree.TopCount() == 0)
        return nullptr;
    ui::TreeNode* root = tree.Top(0);
    for (int i = 0; i < root->Count(); ++i)
        if (root->Item(i)->Text() == name)
            return root->Item(i);
    return nullptr;
}

ui::TreeNode* FindTreeNode(const ui::TreeView& tree, int level, const std::string& text) {
    for (ui::TreeNode* n : tree.Nodes())
        if (n->Level() == level && core::UpperCase(n->Text()) == core::UpperCase(text))
            return n;
    return nullptr;
}

std::string BankIdOf(const std::vector<BankCatalogRow>& banks, const std::string& name) {
    for (const BankCatalogRow& b : banks)
        if (b.Name == name)
            return b.Id;
    return {};
}

void AddStatementsToTree(ui::TreeView& tree, const std::vector<StatementListItem>& list) {
    ui::TreeNode* root = tree.TopCount() > 0 ? tree.Top(0) : tree.AddChild(nullptr, "Извлечения");
    for (const StatementListItem& item : list) {
        ui::TreeNode* date = FindTreeNode(tree, 1, item.DataIzv);
        if (date == nullptr)
            date = tree.AddChild(root, item.DataIzv);
        tree.AddChild(date, item.Num);
    }
    root->SetExpanded(true);
}

} // namespace bank
