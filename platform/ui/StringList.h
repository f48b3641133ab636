// A list of texts that tells its control when it changes: the Items of combo boxes, list boxes
// and radio groups and the Lines of memos.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class StringList {
public:
    StringList() = default;
    explicit StringList(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
    StringList(const StringList&) = delete;
    StringList& operator=(const StringList&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    // Index checked: throws core::Error naming the index.
    const std::string& operator[](int i) const;
    const std::string& Get(int i) const { return (*this)[i]; }
    void Set(int i, std::string s);
    int Add(std::string s); // returns the new index
    void Insert(int i, std::string s);
    void Delete(int i);
    void Move(int from, int to);
    void Clear();
    // Index of the first text equal to s without regard to case (as the platform's lists
    // compare), -1 when none.
    int IndexOf(std::string_view s) const;

    // Every text followed by CRLF; SetText splits on CRLF, LF or CR.
    std::string Text() const;
    void SetText(std::string_view text);
    void Assign(std::vector<std::string> items);
    const std::vector<std::string>& Strings() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Several edits notify once at EndUpdate.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

private:
    void Changed();
    void CheckIndex(int i, bool allowEnd) const;

    std::vector<std::string> items_;
    std::function<void()> onChange_;
    int updating_ = 0;
    bool pending_ = false;
};

} // namespace ui
