// The folder choice window: the drives from the mount table, the folder list linked to them.
#include "exchange/TDriveSelForm.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "common/KeyboardHelpers.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

namespace {

// File systems that hold no user folders.
bool PseudoFileSystem(const std::string& type) {
    static const std::set<std::string> kPseudo = {
        "proc",      "sysfs",   "devpts",      "devtmpfs",   "cgroup", "cgroup2",  "mqueue",
        "debugfs",   "tracefs", "securityfs",  "pstore",     "bpf",    "configfs", "fusectl",
        "hugetlbfs", "autofs",  "binfmt_misc", "rpc_pipefs", "nsfs",   "overlay",  "efivarfs"};
    return kPseudo.count(type) > 0;
}

// A mount table's path: "\040" stands for a space, and so on.
std::string UnescapeMountPath(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '3') {
            out +=
                static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

} // namespace

std::vector<std::string> DriveFolders() {
    std::vector<std::string> drives = {"/"};
    std::ifstream mounts("/proc/self/mounts");
    for (std::string line; std::getline(mounts, line);) {
        std::istringstream fields(line);
        std::string device, path, type;
        if (!(fields >> device >> path >> type) || PseudoFileSystem(type))
            continue;
        path = UnescapeMountPath(path);
        if (path.rfind("/proc", 0) == 0 || path.rfind("/sys", 0) == 0 ||
            path.rfind("/dev", 0) == 0 || path.rfind("/run", 0) == 0)
            continue;
        if (core::DirectoryExists(path) &&
            std::find(drives.begin(), drives.end(), path) == drives.end())
            drives.push_back(path);
    }
    if (const char* home = std::getenv("HOME");
        home && *home && core::DirectoryExists(home) &&
        std::find(drives.begin(), drives.end(), home) == drives.end())
        drives.push_back(home);
    return drives;
}

TDriveSelForm::TDriveSelForm(ui::Component* owner) : ui::Form(owner, "DriveSelForm") {
    SetCaption("PELVA '98");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    DirLabel.SetFont([&] {
        ui::Font f = DirLabel.GetFont();
        f.FontColor = ui::clRed;
        return f;
    }());
    BitBtn1.SetCaption("OK");
    BitBtn1.SetModalResult(ui::mrOk);
    QuitBtn.SetCaption("Изход");
    QuitBtn.SetModalResult(ui::mrCancel);
    QuitBtn.SetCancel(true);
    drives_ = DriveFolders();
    for (const std::string& drive : drives_)
        DriveCombo.Items().Add(core::UpperCase(drive));
    DriveCombo.SetStyle(ui::ComboStyle::DropDownList);

    ui::RowLayout top(P2, 4);
    top.Place(Label2, "Избрана директория:", DirLabel, 64, 0);
    top.PlaceFree({{&DriveCombo, 40}}, 1);
    top.SizeToFit(P2);
    ui::RowLayout bottom(P1, 4);
    bottom.SetMinWidth(top.Width());
    bottom.PlaceButtons({&BitBtn1, &QuitBtn}, 0);
    bottom.SizeToFit(P1);
    ui::RowLayout rows(*this, 0);
    rows.PlaceFree({{&P2, ui::RowLayout::kOwnSize}}, 0, 0, rows.RowsFor(P2.Height()));
    const int listRow = rows.RowsFor(P2.Height());
    rows.PlaceFree({{&DirectoryListBoxEx1, 84}}, listRow, 0, 14);
    rows.PlaceFree({{&P1, ui::RowLayout::kOwnSize}}, listRow + 14, 0, rows.RowsFor(P1.Height()));
    rows.SizeToFit(*this);

    DirectoryListBoxEx1.OnChange = [this](ui::Component&) {
        DirLabel.SetCaption(DirectoryListBoxEx1.Directory());
        ShowDriveOfList();
    };
    DriveCombo.OnChange = [this](ui::Component&) { DriveComboChange(); };
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    OnShow = [this](ui::Component&) { FormShow(); };
}

void TDriveSelForm::FormShow() {
    // A start folder that does not exist leaves the list where it was; DirLabel keeps it.
    DirectoryListBoxEx1.SetDirectory(DFDir);
    ShowDriveOfList();
    SetActiveControl(&DriveCombo);
}

void TDriveSelForm::ShowDriveOfList() {
    // The drive that holds the list's folder: the longest one that starts its path.
    const std::string& folder = DirectoryListBoxEx1.Directory();
    int best = -1;
    std::size_t length = 0;
    for (std::size_t i = 0; i < drives_.size(); ++i) {
        const std::string& d = drives_[i];
        const bool holds = folder == d || (folder.rfind(d, 0) == 0 &&
                                           (d.back() == '/' || folder[d.size()] == '/'));
        if (holds && d.size() >= length) {
            best = static_cast<int>(i);
            length = d.size();
        }
    }
    DriveCombo.SetItemIndex(best);
}

void TDriveSelForm::DriveComboChange() {
    const int index = DriveCombo.ItemIndex();
    if (index >= 0 && index < static_cast<int>(drives_.size()))
        DirectoryListBoxEx1.SetDirectory(drives_[static_cast<std::size_t>(index)]);
}

std::string SelectDirectoryDialog(const std::string& StartFolder) {
    ui::Owned<TDriveSelForm> form = ui::MakeForm<TDriveSelForm>();
    form->DirLabel.SetCaption(StartFolder);
    form->DFDir = StartFolder;
    if (form->ShowModal() != ui::mrOk)
        return {};
    return form->DirectoryListBoxEx1.Directory();
}

void InstallDirectoryDialog() {
    ui::SetDirectoryDialog(&SelectDirectoryDialog);
}

} // namespace exchange
