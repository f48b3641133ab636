// The folder list: the path's chain and the subfolders, read from the file system.
#include "platform/ui/DirectoryListBox.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ui {

namespace fs = std::filesystem;

DirectoryListBox::DirectoryListBox(Component* owner, std::string name, Control* parent)
    : ListBox(owner, std::move(name), parent) {
    // The error_code overload reports a failure instead of throwing, and the list then starts at
    // "/".
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    directory_ = ec ? std::string("/") : current.string();
    // Called directly rather than through SetDirectory, so construction fires no OnChange.
    Fill();
    OnDblClick = [this](Component&) { OpenItem(ItemIndex()); };
}

bool DirectoryListBox::SetDirectory(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec))
        return false;
    const fs::path absolute = fs::absolute(path, ec).lexically_normal();
    if (ec)
        return false;
    // Normalizing "/a/b/../c/" gives "/a/c/"; the final slash would make Fill list an extra blank
    // item. The size test keeps the root "/" whole.
    std::string text = absolute.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    directory_ = std::move(text);
    Fill();
    FireChange();
    return true;
}

std::string DirectoryListBox::ItemPath(int index) const {
    if (index < 0 || index >= static_cast<int>(paths_.size()))
        return {};
    return paths_[static_cast<std::size_t>(index)];
}

void DirectoryListBox::OpenItem(int index) {
    const std::string path = ItemPath(index);
    if (!path.empty())
        SetDirectory(path);
}

// Fills paths_ and the texts in step, so one index means the same folder in both. For "/home/x"
// the chain is "/", "home" and "x", and the subfolders follow one level deeper.
void DirectoryListBox::Fill() {
    std::vector<std::string> texts;
    paths_.clear();
    // The chain from the root: "/", then one item per folder, indented by its depth.
    std::string indent;
    fs::path chain;
    for (const fs::path& part : fs::path(directory_)) {
        chain /= part;
        paths_.push_back(chain.string());
        texts.push_back(indent + part.string());
        indent += "  ";
    }
    std::vector<std::string> subfolders;
    std::error_code ec;
    for (fs::directory_iterator it(directory_, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        // A separate error code per entry: one that cannot be examined is skipped without ending
        // the loop.
        std::error_code kind;
        if (it->is_directory(kind))
            subfolders.push_back(it->path().filename().string());
    }
    std::sort(subfolders.begin(), subfolders.end());
    for (const std::string& name : subfolders) {
        paths_.push_back((fs::path(directory_) / name).string());
        texts.push_back(indent + name);
    }
    // Selects the chain's last item: with 3 chain items and 2 subfolders, 5 - 2 - 1 = 2.
    const int current = static_cast<int>(paths_.size() - subfolders.size()) - 1;
    Items().Assign(std::move(texts));
    SetItemIndex(current);
}

} // namespace ui
