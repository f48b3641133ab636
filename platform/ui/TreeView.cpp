// The tree control's nodes, their expansion and the selection.
#include "platform/ui/TreeView.h"

#include "platform/ui/Property.h"

namespace ui {

int TreeNode::Level() const {
    int level = 0;
    for (const TreeNode* p = parent_; p != nullptr; p = p->parent_)
        ++level;
    return level;
}

int TreeNode::Index() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : tree_.top_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void TreeNode::SetExpanded(bool v) {
    if (v == expanded_)
        return;
    expanded_ = v;
    tree_.StructureChanged();
}

TreeView::~TreeView() = default;

TreeNode* TreeView::AddChild(TreeNode* parent, std::string text) {
    auto& list = parent != nullptr ? parent->children_ : top_;
    list.push_back(std::unique_ptr<TreeNode>(new TreeNode(*this, parent, std::move(text))));
    TreeNode* node = list.back().get();
    StructureChanged();
    return node;
}

void TreeView::Clear() {
    const bool hadSelection = selected_ != nullptr;
    selected_ = nullptr;
    top_.clear();
    StructureChanged();
    if (hadSelection) {
        Changed(Property::ItemIndex);
        FireChange();
    }
}

std::vector<TreeNode*> TreeView::Nodes() const {
    std::vector<TreeNode*> out;
    std::vector<TreeNode*> stack;
    for (auto it = top_.rbegin(); it != top_.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        TreeNode* n = stack.back();
        stack.pop_back();
        out.push_back(n);
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    return out;
}

TreeNode* TreeView::NodeAt(int position) const {
    const auto nodes = Nodes();
    if (position < 0 || position >= static_cast<int>(nodes.size()))
        return nullptr;
    return nodes[static_cast<std::size_t>(position)];
}

int TreeView::PositionOf(const TreeNode* node) const {
    const auto nodes = Nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] == node)
            return static_cast<int>(i);
    return -1;
}

void TreeView::SetSelected(TreeNode* node) {
    if (node == selected_)
        return;
    selected_ = node;
    for (TreeNode* p = node != nullptr ? node->parent_ : nullptr; p != nullptr; p = p->parent_)
        p->expanded_ = true;
    Changed(Property::Items);
    Changed(Property::ItemIndex);
    FireChange();
}

void TreeView::StructureChanged() {
    Changed(Property::Items);
}

} // namespace ui
