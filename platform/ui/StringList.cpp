// The notifying text list.
#include "platform/ui/StringList.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ui {

// Edits a vector of texts and reports changes through Changed, which calls the callback at once
// or, between BeginUpdate and EndUpdate, just notes that one is due. Indexed access passes
// CheckIndex first, so a bad index throws before anything is altered or reported. Set, Move, Clear
// and Assign return silently when the content would stay the same.
void StringList::CheckIndex(int i, bool allowEnd) const {
    int limit = Count() + (allowEnd ? 1 : 0);
    if (i < 0 || i >= limit)
        throw core::Error("Индексът на списъка е извън границите (" + std::to_string(i) + ")");
}

const std::string& StringList::operator[](int i) const {
    CheckIndex(i, false);
    return items_[static_cast<size_t>(i)];
}

void StringList::Set(int i, std::string s) {
    CheckIndex(i, false);
    if (items_[static_cast<size_t>(i)] == s)
        return;
    items_[static_cast<size_t>(i)] = std::move(s);
    Changed();
}

int StringList::Add(std::string s) {
    items_.push_back(std::move(s));
    Changed();
    return Count() - 1;
}

void StringList::Insert(int i, std::string s) {
    // The end is a valid place here: with 3 items, Insert accepts 0 to 3, while Delete accepts 0
    // to 2.
    CheckIndex(i, true);
    items_.insert(items_.begin() + i, std::move(s));
    Changed();
}

void StringList::Delete(int i) {
    CheckIndex(i, false);
    items_.erase(items_.begin() + i);
    Changed();
}

void StringList::Move(int from, int to) {
    CheckIndex(from, false);
    CheckIndex(to, false);
    if (from == to)
        return;
    std::string s = std::move(items_[static_cast<size_t>(from)]);
    items_.erase(items_.begin() + from);
    // The target counts after the removal: moving 0 to 2 in A, B, C leaves B, C and then gives B,
    // C, A.
    items_.insert(items_.begin() + to, std::move(s));
    Changed();
}

void StringList::Clear() {
    if (items_.empty())
        return;
    items_.clear();
    Changed();
}

int StringList::IndexOf(std::string_view s) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (core::SameText(items_[i], s))
            return static_cast<int>(i);
    return -1;
}

std::string StringList::Text() const {
    return core::JoinLines(items_);
}

void StringList::SetText(std::string_view text) {
    Assign(core::SplitLines(text));
}

void StringList::Assign(std::vector<std::string> items) {
    if (items == items_)
        return;
    items_ = std::move(items);
    Changed();
}

void StringList::EndUpdate() {
    // Nested updates notify at the outermost end, and a surplus EndUpdate does nothing.
    if (updating_ > 0 && --updating_ == 0 && pending_) {
        pending_ = false;
        if (onChange_)
            onChange_();
    }
}

void StringList::Changed() {
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    if (onChange_)
        onChange_();
}

} // namespace ui
