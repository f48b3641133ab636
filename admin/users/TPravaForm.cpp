// The rights editor window.
#include "admin/users/TPravaForm.h"

#include <vector>

#include "admin/UserAccess.h"
#include "admin/users/UserWindowTexts.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ShellHooks.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/FixedCodeAsks.h"
#include "reports/trade/UserRightsPrint.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"

namespace admin {

namespace {

constexpr const char* kNoUser = "Не е избран № потребител ";
constexpr const char* kUnknownUser = "Несъществуващ номер потребител!";

std::string NodeText(data::MemTable& rows, int level) {
    const std::string n = "SVIRAL" + std::to_string(level);
    return rows.FieldByName(n + "_id").AsString() + ". " + rows.FieldByName(n + "_text").AsString();
}

// The three "*" parts of a path.
std::vector<std::string> Parts(const std::string& path) {
    return core::Split(path, '*');
}

void Message(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, kPelvaCaption, {ui::mbOK});
}

} // namespace

TPravaForm::TPravaForm(ui::Component* owner) : ui::Form(owner, "PravaForm") {
    SetUpUserDialog(*this, kPelvaCaption);
    ui::RowLayout rows(*this);
    constexpr int kTreeRows = 16;
    rows.Place(Label1, "№ потребител", {{&edPotr, 8}, {&NmL, 36}}, 0);
    rows.PlaceFree({{&TreeView1, 44}, {&POTRTree, 44}}, 1, 0, kTreeRows);
    AddBtn.SetCaption("Добавяне");
    DelBtn.SetCaption("Изтриване");
    PrintBtn.SetCaption("Печат");
    CopyPrava.SetCaption("Копиране на права м/у потребители");
    RecBtn.SetCaption("Запис");
    QuitBtn.SetModalResult(ui::mrCancel);
    FinishUserDialog(*this, rows, QuitBtn, "Изход",
                     {&AddBtn, &DelBtn, &CopyPrava, &PrintBtn, &RecBtn, &QuitBtn}, kTreeRows + 1,
                     {&edPotr, &TreeView1, &AddBtn, &POTRTree, &DelBtn, &CopyPrava, &PrintBtn,
                      &RecBtn, &QuitBtn});
    OnShow = [this](ui::Component&) { FormShow(); };
    BindUserField(
        edPotr, [this] { edPotrDblClick(); }, [this] { edPotrExit(); });
    AddBtn.OnClick = [this](ui::Component&) { AddBtnClick(); };
    DelBtn.OnClick = [this](ui::Component&) { DelBtnClick(); };
    RecBtn.OnClick = [this](ui::Component&) { RecBtnClick(); };
    CopyPrava.OnClick = [this](ui::Component&) { CopyPravaClick(); };
    PrintBtn.OnClick = [this](ui::Component&) { PrintBtnClick(); };
}

void TPravaForm::FormShow() {
    titleAll_ = CompanyTextOr(3000, "Всички права");
    titleUser_ = CompanyTextOr(3010, "Права на потребителя");
    QuitBtn.SetCaption(CompanyTextOr(100, "Изход"));
    RecBtn.SetCaption(CompanyTextOr(140, "Запис"));
    std::string msg;
    all_ = FetchMenuLeaves(msg);
    if (!all_)
        ui::ShowPlainMessage(msg);
    TreeSVIRA(TreeView1);
    if (core::Trim(edPotr.Text()).empty())
        ResetUser();
    else
        edPotrExit();
    SetActiveControl(&edPotr);
}

void TPravaForm::TreeSVIRA(ui::TreeView& tree) {
    tree.Clear();
    tree.AddChild(nullptr, titleAll_);
    if (!all_)
        return;
    ui::TreeNode* level1 = nullptr;
    ui::TreeNode* level2 = nullptr;
    std::int64_t last1 = -1, last2 = -1;
    for (all_->First(); !all_->Eof(); all_->Next()) {
        const auto id1 = all_->FieldByName("SVIRAL1_id").AsInteger();
        const auto id2 = all_->FieldByName("SVIRAL2_id").AsInteger();
        if (level1 == nullptr || id1 != last1) {
            level1 = tree.AddChild(nullptr, NodeText(*all_, 1));
            last1 = id1;
            last2 = -1;
        }
        if (level2 == nullptr || id2 != last2) {
            level2 = tree.AddChild(level1, NodeText(*all_, 2));
            last2 = id2;
        }
        if (all_->FieldByName("SVIRAL3_id").AsInteger() != 0)
            tree.AddChild(level2, NodeText(*all_, 3));
    }
}

void TPravaForm::ResetUser() {
    NmL.SetCaption({});
    Rights.clear();
    ShowRights();
}

void TPravaForm::PravaProc(int userId) {
    Rights.clear();
    std::string msg;
    const auto rows = FetchUserRights(userId, msg);
    if (!rows) {
        ui::ShowPlainMessage(msg);
    } else {
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName("SVIRAL3_id").AsInteger() != 0)
                Rights.insert(NodeText(*rows, 1) + "*" + NodeText(*rows, 2) + "*" +
                              NodeText(*rows, 3));
    }
    ShowRights();
}

void TPravaForm::ShowRights() {
    POTRTree.Clear();
    POTRTree.AddChild(nullptr, titleUser_);
    ui::TreeNode* level1 = nullptr;
    ui::TreeNode* level2 = nullptr;
    for (const std::string& path : Rights) {
        const auto p = Parts(path);
        if (p.size() != 3)
            continue;
        if (level1 == nullptr || level1->Text() != p[0]) {
            level1 = POTRTree.AddChild(nullptr, p[0]);
            level2 = nullptr;
        }
        if (level2 == nullptr || level2->Text() != p[1])
            level2 = POTRTree.AddChild(level1, p[1]);
        POTRTree.AddChild(level2, p[2]);
    }
}

void TPravaForm::edPotrDblClick() {
    std::string chosen;
    common::ShowHelpList(edPotr.Text(), "DBPelva", "SPOTR", "SPOtr_Id", "SPOtrNm_Text", "", "", "",
                         6, 60, 650, Caption(), "", 320, chosen);
    if (chosen.empty())
        return;
    edPotr.SetText(chosen);
    edPotrExit();
}

void TPravaForm::edPotrExit() {
    const std::string typed = core::Trim(edPotr.Text());
    if (typed.empty()) {
        ResetUser();
        return;
    }
    if (common::CheckValueType(typed, 'I', true)) {
        edPotr.Clear();
        ResetUser();
        return;
    }
    std::string name;
    const int user = TypedUserId(typed);
    if (user == 0 || !UserName(user, name)) {
        ui::ShowPlainMessage(user == 0 ? "Невалиден номер потребител!" : kUnknownUser);
        edPotr.Clear();
        ResetUser();
        SetActiveControl(&edPotr);
        return;
    }
    NmL.SetCaption(name);
    PravaProc(user);
}

int TPravaForm::ChosenUser() {
    const int user = TypedUserId(edPotr.Text());
    if (user == 0)
        ui::ShowPlainMessage(kNoUser);
    return user;
}

std::string TPravaForm::NodePath(const ui::TreeNode& node) const {
    std::vector<const ui::TreeNode*> chain;
    for (const ui::TreeNode* n = &node; n != nullptr; n = n->Parent())
        chain.insert(chain.begin(), n);
    std::string path;
    for (const ui::TreeNode* n : chain)
        path += (path.empty() ? "" : "*") + n->Text();
    return path;
}

void TPravaForm::AddLeaves(const ui::TreeNode& node) {
    if (node.Level() == 2) {
        Rights.insert(NodePath(node));
        return;
    }
    for (int i = 0; i < node.Count(); ++i)
        AddLeaves(*node.Item(i));
}

void TPravaForm::AddBtnClick() {
    if (ChosenUser() == 0)
        return;
    const ui::TreeNode* node = TreeView1.Selected();
    if (node == nullptr)
        return;
    if (node->Level() == 0 && node->Index() == 0) {
        Rights.clear();
        for (int i = 1; i < TreeView1.TopCount(); ++i)
            AddLeaves(*TreeView1.Top(i));
    } else if (node->Level() == 2) {
        if (Rights.count(NodePath(*node))) {
            ui::ShowPlainMessage("Потребителят вече притежава това право!");
            return;
        }
        Rights.insert(NodePath(*node));
    } else {
        if (node->Level() == 0) {
            // The whole group replaces the user's partial copy of it.
            const std::string prefix = node->Text() + "*";
            std::erase_if(Rights, [&](const std::string& p) { return p.starts_with(prefix); });
        }
        AddLeaves(*node);
    }
    ShowRights();
}

void TPravaForm::DelBtnClick() {
    const ui::TreeNode* node = POTRTree.Selected();
    if (node == nullptr || (node->Level() == 0 && node->Index() == 0)) {
        ui::ShowPlainMessage("Изтриването невъзможно!");
        return;
    }
    const std::string path = NodePath(*node);
    if (node->Level() == 2)
        Rights.erase(path);
    else
        std::erase_if(Rights, [&](const std::string& p) { return p.starts_with(path + "*"); });
    ShowRights();
}

std::optional<MenuRight> TPravaForm::ParseRightPath(const std::string& path) {
    const auto p = Parts(path);
    if (p.size() != 3)
        return std::nullopt;
    int ids[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto dot = p[static_cast<std::size_t>(i)].find('.');
        const auto id =
            core::TryStrToInt(core::Trim(p[static_cast<std::size_t>(i)].substr(0, dot)));
        if (!id)
            return std::nullopt;
        ids[i] = *id;
    }
    return MenuRight{ids[0], ids[1], ids[2]};
}

void TPravaForm::RecBtnClick() {
    const int user = ChosenUser();
    if (user == 0)
        return;
    std::vector<MenuRight> rights;
    for (const std::string& path : Rights)
        if (const auto r = ParseRightPath(path))
            rights.push_back(*r);
    std::string msg;
    std::unique_ptr<data::MemTable> ownMenu;
    if (!SaveRightsOf(user, rights, msg, &ownMenu)) {
        Message(msg);
        return;
    }
    common::ShowCodedError(1000, "");
    if (user != common::CurrentSession().CurrentUserNo)
        return;
    if (TDataSnapClient_Frm* module = DataModule(); ownMenu && module != nullptr)
        module->CDSPrava = std::move(ownMenu);
    common::RebuildMainMenu();
    SetModalResult(ui::mrOk);
}

void TPravaForm::CopyPravaClick() {
    const int from = ChosenUser();
    if (from == 0)
        return;
    std::string code;
    if (!reporting::AskUser(code))
        return;
    const int to = TypedUserId(code);
    if (to == from)
        return;
    std::string msg;
    if (!CopyRights(from, to, msg)) {
        Message(msg);
        return;
    }
    Message("Копирането завърши успешно!");
}

void TPravaForm::PrintBtnClick() {
    const int user = ChosenUser();
    if (user != 0)
        trade::PrintUserRights(std::to_string(user));
}

} // namespace admin
