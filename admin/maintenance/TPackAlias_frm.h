// The maintenance of the firm's databases (2/850/860): the databases of the firm's store with a
// check box each, the steps " Да се извърши ... " (re-index, compress, rebuild or merge one
// table) and the log "Мониторинг", errors in red. The work is the server's (MaintainStore).
#pragma once
#include <string>
#include <vector>

#include "admin/maintenance/AliasGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/RichGrid.h"

namespace admin {

struct MaintenanceLine;

class TPackAlias_frm : public ui::Form {
public:
    explicit TPackAlias_frm(ui::Component* owner);

    ui::RichGrid Grd{this, "Grd"};
    ui::GroupBox GroupBox1{this, "GroupBox1", this};
    ui::CheckBox Idx{this, "Idx", &GroupBox1};
    ui::CheckBox Pack{this, "Pack", &GroupBox1};
    ui::CheckBox ReFill{this, "ReFill", &GroupBox1};
    ui::CheckBox MergeTables{this, "MergeTables", &GroupBox1};
    ui::PageControl PageControl1{this, "PageControl1", this};
    ui::TabSheet TabSheet1{this, "TabSheet1", PageControl1};
    ui::RichEdit LogLst{this, "LogLst", &TabSheet1};
    ui::Panel Panel1{this, "Panel1", this};
    ui::Button StartBtn{this, "StartBtn", &Panel1};
    ui::Button ExitBtn{this, "ExitBtn", &Panel1};

    // The databases from the firm's store, each row unticked.
    void FormShow();
    void GrdClick();
    void StartBtnClick();

    bool Ticked(int row) const;
    void SetTicked(int row, bool on);
    // The aliases of the ticked rows, in their order.
    std::vector<std::string> TickedAliases() const;
    // The log's lines as shown, and whether each is red.
    const std::vector<std::string>& LogLines() const { return lines_; }
    const std::vector<bool>& LogErrors() const { return errors_; }

private:
    void AddLog(const std::string& text, bool error);
    void AddLog(const std::vector<MaintenanceLine>& lines);
    // One table rebuilt, or merged into another (nothing when the user leaves a choice).
    void RunTableStep();
    // The table of an alias chosen from the rebuild's list ("" when left).
    std::string ChooseTable(const std::string& aliasCaption, const std::string& aliasLabel,
                            const std::string& defaultAlias, const std::string& tableCaption);

    AliasGrid aliases_{Grd};
    std::vector<std::string> tables_; // "Alias.Table" that a rebuild may take
    std::vector<std::string> lines_;
    std::vector<bool> errors_;
};

} // namespace admin
