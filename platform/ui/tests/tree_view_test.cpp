// The tree control: levels and positions of its nodes, the selection and its change event.
#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

namespace ui {
namespace tree_view_test {

TEST(TreeView, NodesLevelsAndTheSelectionsChangeEvent) {
    Form f(nullptr, "F");
    TreeView tree(&f, "Tree");
    int changes = 0;
    tree.OnChange = [&](Component&) { ++changes; };
    TreeNode* root = tree.AddChild(nullptr, "Банки");
    TreeNode* bank = tree.AddChild(root, "Банка Пример");
    TreeNode* other = tree.AddChild(root, "Друга");
    TreeNode* acc = tree.AddChild(bank, "ACC1");
    acc->SetData(7);
    EXPECT_EQ(root->Level(), 0);
    EXPECT_EQ(acc->Level(), 2);
    EXPECT_EQ(other->Index(), 1);
    EXPECT_EQ(acc->Parent(), bank);
    // Each node before its children.
    ASSERT_EQ(tree.Nodes().size(), 4u);
    EXPECT_EQ(tree.NodeAt(2), acc);
    EXPECT_EQ(tree.PositionOf(other), 3);
    EXPECT_EQ(tree.NodeAt(4), nullptr);

    tree.SetSelected(acc);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(bank->Expanded());
    EXPECT_TRUE(root->Expanded());
    tree.SetSelected(acc); // no change, no event
    EXPECT_EQ(changes, 1);
    tree.UserSelect(other);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(tree.Selected()->Text(), "Друга");
    tree.Clear();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(tree.Selected(), nullptr);
    EXPECT_EQ(tree.TopCount(), 0);
}

} // namespace tree_view_test
} // namespace ui
