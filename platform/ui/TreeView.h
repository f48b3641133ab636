// A tree of nodes, each with a text and a number of the program's own: nodes are added under a
// parent (none: at the top), expanded and collapsed, and one is selected; a change of the
// selection (by the program too, as on the platform) fires OnChange.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace ui {

class TreeView;

class TreeNode {
public:
    const std::string& Text() const { return text_; }
    std::int64_t Data() const { return data_; }
    void SetData(std::int64_t d) { data_ = d; }
    TreeNode* Parent() const { return parent_; }
    // 0 for a node at the top.
    int Level() const;
    // The position among its parent's children (or the top nodes), from 0.
    int Index() const;
    int Count() const { return static_cast<int>(children_.size()); }
    TreeNode* Item(int i) const { return children_.at(static_cast<std::size_t>(i)).get(); }
    bool Expanded() const { return expanded_; }
    void SetExpanded(bool v);

private:
    friend class TreeView;
    TreeNode(TreeView& tree, TreeNode* parent, std::string text)
        : tree_(tree), parent_(parent), text_(std::move(text)) {}

    TreeView& tree_;
    TreeNode* parent_;
    std::string text_;
    std::int64_t data_ = 0;
    bool expanded_ = false;
    std::vector<std::unique_ptr<TreeNode>> children_;
};

class TreeView : public Control {
public:
    using Control::Control;
    ~TreeView() override;
    bool AcceptsFocus() const override { return true; }

    // Adds a node as the last child of parent (nullptr: at the top).
    TreeNode* AddChild(TreeNode* parent, std::string text);
    // Removes every node; a selection is dropped and fires OnChange.
    void Clear();
    int TopCount() const { return static_cast<int>(top_.size()); }
    TreeNode* Top(int i) const { return top_.at(static_cast<std::size_t>(i)).get(); }
    // Every node, each before its children.
    std::vector<TreeNode*> Nodes() const;
    // The node at a position of Nodes(); nullptr outside.
    TreeNode* NodeAt(int position) const;
    int PositionOf(const TreeNode* node) const;

    TreeNode* Selected() const { return selected_; }
    // Selects the node (nullptr: none), its ancestors expanded, and fires OnChange when it
    // changed.
    void SetSelected(TreeNode* node);
    // A user's choice: as SetSelected.
    void UserSelect(TreeNode* node) { SetSelected(node); }

private:
    friend class TreeNode;
    void StructureChanged();

    std::vector<std::unique_ptr<TreeNode>> top_;
    TreeNode* selected_ = nullptr;
};

} // namespace ui
