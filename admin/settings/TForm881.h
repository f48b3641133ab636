// The settings dialog (4/802/881): the tree of setting groups on the left, one page per group on
// the right, each loaded when shown and saved by its "Запис"; at close the settings this opening
// wrote that differ from the snapshot taken at opening go into a change protocol (881).
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "admin/posting/SettingsTable.h"
#include "admin/settings/SettingsPageView.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StringList.h"
#include "platform/ui/TreeView.h"

namespace ui {
class RowLayout;
}

namespace admin {

class TForm881 : public ui::Form {
public:
    explicit TForm881(ui::Component* owner);
    ~TForm881() override;

    ui::TreeView TreeView1{this, "TreeView1"};
    ui::PageControl PageControl1{this, "PageControl1"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    // "Инициализация" on the page "За ДДС и акцизи".
    ui::BitBtn InitDDS{this, "InitDDS"};

    // The settings at opening, "VidRab.SubRab.Nomer.VidNastr" to the text; none when the
    // snapshot could not be taken.
    std::optional<std::map<std::string, std::string>> InitialState;
    // Every key a saver of this opening wrote.
    std::set<SettingKey> WrittenKeys;
    ui::StringList TSS;
    // Enter keeps its meaning in the focused control (the multi-line texts).
    bool ExitFl = false;

    void FormCreate();
    // Only the page of this index is visible, and it is loaded.
    void ASelectPage(int index);
    // The first page whose caption equals caption, both upper-cased; 0 when none.
    int AFindPage(const std::string& caption) const;
    void TreeView1Change();
    void FormKeyPress(char32_t& key);
    // A key typed on "Изход": the service code is asked (starting with that key) for "SASys".
    void BitBtn1KeyPress(char32_t& key);
    // "Настройките "<caption>"  са записани!".
    void Saved();
    // The change protocol; run once, when the dialog goes.
    void FormDestroy();

    int PageCount() const { return static_cast<int>(pages_.size()); }
    SettingsPageView& Page(int index) { return *pages_.at(static_cast<std::size_t>(index)); }
    SettingsPageView* PageByCaption(const std::string& caption);

private:
    void BuildTree();
    // The page control beside the tree, as wide as the widest page.
    void PlacePages(ui::RowLayout& rows);
    bool Guarded(const std::string& node) const;

    std::vector<std::unique_ptr<SettingsPageView>> pages_;
    int shown_ = 0;
    bool destroyed_ = false;
};

// The nodes of the tree in their order: a level (0 at the top) and a text.
struct SettingsTreeNode {
    int Level = 0;
    const char* Text = "";
};
const std::vector<SettingsTreeNode>& SettingsTreeNodes();

// The tree's width in characters: its widest node with the node's indentation, and the scroll bar.
int SettingsTreeChars(const ui::Control& tree);
// How many rows the dialog's height holds.
int SettingsDialogRows(const ui::RowLayout& rows);
// The tree and "Изход" under it in the first column of the dialog's rows; the room they leave
// each page beside them within an 800-pixel screen and the dialog's height.
SettingsPageRoom PlaceSettingsTree(ui::RowLayout& rows, ui::Control& tree, ui::Control& exit);

} // namespace admin
