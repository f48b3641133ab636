// The rights editor (6/60/650): every right of the menu on the left, the chosen user's on the
// right; rights are moved over by level, deleted, copied from one user to another, printed and
// saved. The sorted path list Rights is what is saved; the right tree is its picture.
#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "admin/posting/UserAdministration.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

namespace admin {

class TPravaForm : public ui::Form {
public:
    explicit TPravaForm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit edPotr{this, "edPotr"};
    ui::Label NmL{this, "NmL"};
    ui::TreeView TreeView1{this, "TreeView1"};
    ui::TreeView POTRTree{this, "POTRTree"};
    ui::Button AddBtn{this, "AddBtn"};
    ui::Button DelBtn{this, "DelBtn"};
    ui::Button PrintBtn{this, "PrintBtn"};
    ui::Button CopyPrava{this, "CopyPrava"};
    ui::Button RecBtn{this, "RecBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    // "L1 text*L2 text*L3 text" of every right of the edited user, sorted.
    std::set<std::string> Rights;

    void FormShow();
    void edPotrExit();
    void edPotrDblClick();
    // Every right of the menu into the tree, after its title node.
    void TreeSVIRA(ui::TreeView& tree);
    // The rights of the user into Rights and POTRTree.
    void PravaProc(int userId);
    void AddBtnClick();
    void DelBtnClick();
    void RecBtnClick();
    void CopyPravaClick();
    void PrintBtnClick();

    // The three ids of a path: the digits before the first "." of each "*" part.
    static std::optional<MenuRight> ParseRightPath(const std::string& path);

private:
    // The user number of edPotr; 0 (with the message) when none is chosen.
    int ChosenUser();
    // POTRTree drawn again from Rights, under its title node.
    void ShowRights();
    void ResetUser();
    std::string NodePath(const ui::TreeNode& node) const;
    void AddLeaves(const ui::TreeNode& node);

    std::unique_ptr<data::MemTable> all_;
    std::string titleAll_, titleUser_;
};

} // namespace admin
