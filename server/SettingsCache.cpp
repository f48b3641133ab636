// The workstation's kept settings and the notices that change them.
#include "server/SettingsCache.h"

#include <iterator>

#include "platform/core/Text.h"

// Keeps setting values and catalogue names in two maps under one mutex, together with a counter
// that recognised notices, local writes and switching on or off all raise. A reader notes the
// counter before going to the server, and its result is kept only if the counter has not moved
// since. The counter is common to both maps, so a notice about one key also keeps out an unrelated
// read still under way.
void SettingsCache::SetActive(bool on) {
    std::lock_guard lock(m_);
    active_ = on;
    values_.clear();
    names_.clear();
    ++notices_;
}

bool SettingsCache::Active() const {
    std::lock_guard lock(m_);
    return active_;
}

std::string SettingsCache::Get(const Key& key, const std::function<std::string()>& read) {
    std::uint64_t seen;
    {
        std::lock_guard lock(m_);
        if (!active_)
            return read();
        if (auto it = values_.find(key); it != values_.end())
            return it->second;
        seen = notices_;
    }
    // The mutex is free here, so a notice can be applied while the read runs. With seen at 5 and a
    // notice raising the counter to 6, the caller still gets the value but it is not kept.
    std::string value = read();
    std::lock_guard lock(m_);
    if (active_ && notices_ == seen)
        values_.emplace(key, value);
    return value;
}

void SettingsCache::Forget(const Key& key) {
    std::lock_guard lock(m_);
    ++notices_;
    values_.erase(key);
}

bool SettingsCache::ApplyNotice(const std::string& text) {
    if (const auto table = server::ParseCatalogueNotice(text)) {
        std::lock_guard lock(m_);
        ++notices_;
        DropNames(*table);
        return true;
    }
    const auto notice = server::ParseSettingNotice(text);
    if (!notice)
        return false;
    std::lock_guard lock(m_);
    // Raised before the notice is looked at further, so that a read under way is not kept even
    // when the notice cannot be read.
    ++notices_;
    if (!active_)
        return true;
    if (!notice->Key)
        values_.clear(); // a notice this workstation cannot read: nothing kept is sure any more
    else if (!notice->Value)
        values_.erase(*notice->Key);
    else
        values_[*notice->Key] = *notice->Value;
    return true;
}

std::size_t SettingsCache::Size() const {
    std::lock_guard lock(m_);
    return values_.size();
}

bool SettingsCache::Has(const Key& key) const {
    std::lock_guard lock(m_);
    return active_ && values_.count(key) != 0;
}

std::uint64_t SettingsCache::Mark() const {
    std::lock_guard lock(m_);
    return notices_;
}

void SettingsCache::Offer(const Key& key, std::string value, std::uint64_t mark) {
    std::lock_guard lock(m_);
    if (active_ && notices_ == mark)
        values_.emplace(key, std::move(value));
}

std::optional<SettingsCache::KeptName> SettingsCache::Name(const NameKey& key) const {
    std::lock_guard lock(m_);
    if (!active_)
        return std::nullopt;
    const auto it = names_.find(key);
    if (it == names_.end())
        return std::nullopt;
    return it->second;
}

void SettingsCache::OfferName(const NameKey& key, KeptName name, std::uint64_t mark) {
    std::lock_guard lock(m_);
    if (active_ && notices_ == mark)
        names_.insert_or_assign(key, std::move(name));
}

void SettingsCache::ForgetNames(const std::string& table) {
    std::lock_guard lock(m_);
    ++notices_;
    DropNames(table);
}

void SettingsCache::DropNames(const std::string& table) {
    // Table names match in any case while the map orders them by exact text, so the whole map is
    // scanned.
    for (auto it = names_.begin(); it != names_.end();)
        it = core::SameText(it->first.Table, table) ? names_.erase(it) : std::next(it);
}
