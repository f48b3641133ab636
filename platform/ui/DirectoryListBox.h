// A list of folders: the folders from the root down to the current one, then the current one's
// subfolders; opening an item (a double click) moves there. Every move fires OnChange.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"

namespace ui {

class DirectoryListBox : public ListBox {
public:
    // Starts at the process's current folder.
    DirectoryListBox(Component* owner, std::string name, Control* parent = nullptr);

    const std::string& Directory() const { return directory_; }
    // Moves to an existing folder and lists it (OnChange); false, and nothing changes, for a
    // path that is not a folder.
    bool SetDirectory(const std::string& path);
    // The folder an item stands for; empty outside the list.
    std::string ItemPath(int index) const;
    // A user's opening of an item: moves to its folder.
    void OpenItem(int index);

private:
    void Fill();

    std::string directory_;
    std::vector<std::string> paths_; // by item
};

} // namespace ui
