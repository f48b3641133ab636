// The firm's settings (GetNastrX), and names from its catalogues, as this workstation has read
// them, kept current by the server's notices on the callback channel, so that reading a setting
// again makes no call. Only used while the channel runs; without it every read goes to the server.
// Thread-safe.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/api/SettingNotices.h"

class SettingsCache {
public:
    using Key = server::NoticeKey;

    // Whether values are kept; turning it off or on drops what was kept.
    void SetActive(bool on);
    bool Active() const;
    // The kept value of key, else read(); what read gives is kept unless a notice came while it
    // ran (the notice may carry a newer value). Errors of read propagate and keep nothing.
    std::string Get(const Key& key, const std::function<std::string()>& read);
    // A key this workstation has just written: read again at its next use (the server may keep
    // it apart or refuse it to this user).
    void Forget(const Key& key);
    // Applies a notice; false when text is none (it is left for the other handlers).
    bool ApplyNotice(const std::string& text);
    std::size_t Size() const;
    // Whether the value of key is kept now.
    bool Has(const Key& key) const;
    // A value read ahead by other means: Mark() before the read, Offer() after it; kept unless a
    // notice came in between.
    std::uint64_t Mark() const;
    void Offer(const Key& key, std::string value, std::uint64_t mark);

    // Names read from catalogues, kept the same way: the catalogue notice of their table drops
    // them.
    struct NameKey {
        std::string Table; // as the catalogue notice names it, in any case
        std::string Field;
        std::string Code;
        auto operator<=>(const NameKey&) const = default;
    };
    // A kept answer: the name, or that the catalogue has no such code.
    struct KeptName {
        bool Found = false;
        std::string Text;
    };
    // The kept answer; nullopt when none is kept (or nothing is kept while inactive).
    std::optional<KeptName> Name(const NameKey& key) const;
    void OfferName(const NameKey& key, KeptName name, std::uint64_t mark);
    // A catalogue this workstation has just written: its names are read again.
    void ForgetNames(const std::string& table);

private:
    void DropNames(const std::string& table); // m_ held
    mutable std::mutex m_;
    bool active_ = false;
    std::uint64_t notices_ = 0;
    std::map<Key, std::string> values_;
    std::map<NameKey, KeptName> names_;
};
