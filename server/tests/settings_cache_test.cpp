// The kept settings: what a notice does to them, and a read that a notice overtakes.
#include <gtest/gtest.h>

#include "server/SettingsCache.h"

namespace settings_cache_test {

// Checks a cache that keeps server settings and catalogue names and is kept current by text
// notices. The first test covers the notice text alone; the others feed notices to a fresh
// SettingsCache and count or label the reads, to tell a kept value from one fetched again. A cache
// starts inactive, so a test that expects something to be kept calls SetActive(true) first.
const SettingsCache::Key kKey{1, 703, 789, 3013};
const SettingsCache::Key kOther{4, 802, 700, 15};

TEST(SettingNotices, TextsReadBack) {
    struct Case {
        std::string text;
        bool notice;
        std::optional<server::NoticeKey> key;
        // nullopt means the notice carries no value, which differs from "", a setting whose new
        // value is empty.
        std::optional<std::string> value;
    } cases[] = {
        {server::SettingNotice(kKey, "a=b\r\nв"), true, kKey, "a=b\r\nв"},
        {server::SettingNotice(kKey, ""), true, kKey, ""},
        {server::SettingNotice({-1, 0, 2147483647, 5}), true,
         server::NoticeKey{-1, 0, 2147483647, 5}, std::nullopt},
        {"#SysMsg_NastrChanged:1.2.3=x", true, std::nullopt, "x"},
        {"#SysMsg_NastrChanged:1.2.3.4.5", true, std::nullopt, std::nullopt},
        {"#SysMsg_NastrChanged:1.2.3.99999999999", true, std::nullopt, std::nullopt},
        {"#SysMsg_RemoteShutDown", false, std::nullopt, std::nullopt},
        {"#AdminMsg_#SysMsg_NastrChanged:1.2.3.4=x", false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = server::ParseSettingNotice(c.text);
        ASSERT_EQ(parsed.has_value(), c.notice);
        // An unreadable key still leaves a notice: "1.2.3=x" has three numbers, so Key is empty
        // while Value is "x". Only a text that does not begin with the notice prefix ends here.
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->Key, c.key);
        EXPECT_EQ(parsed->Value, c.value);
    }
}

TEST(SettingsCache, NoticesSetDropOrClearWhatIsKept) {
    SettingsCache cache;
    cache.SetActive(true);
    int reads = 0;
    auto read = [&] {
        ++reads;
        return std::string("server");
    };
    EXPECT_EQ(cache.Get(kKey, read), "server");
    EXPECT_EQ(cache.Get(kOther, read), "server");
    EXPECT_EQ(reads, 2);

    // A notice with a value replaces the kept one without a read; one without a value drops it, so
    // the next Get makes the third read.
    EXPECT_TRUE(cache.ApplyNotice(server::SettingNotice(kKey, "new")));
    EXPECT_EQ(cache.Get(kKey, read), "new");
    EXPECT_TRUE(cache.ApplyNotice(server::SettingNotice(kKey)));
    EXPECT_EQ(cache.Get(kKey, read), "server");
    EXPECT_EQ(reads, 3);
    // A notice whose key cannot be read: nothing kept is trusted.
    EXPECT_TRUE(cache.ApplyNotice("#SysMsg_NastrChanged:x"));
    // kOther goes too, although the notice named no readable key.
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_FALSE(cache.ApplyNotice("#AdminMsg_здравейте"));
}

// A catalogue's notice drops the names kept from that table only (its name in any case), not the
// settings; a name read while a notice came is not kept.
TEST(SettingsCache, ACatalogueNoticeDropsTheNamesOfItsTable) {
    SettingsCache cache;
    cache.SetActive(true);
    const SettingsCache::NameKey lev{"Wid_Valuta", "Text_Text", "1"};
    const SettingsCache::NameKey unknown{"Wid_Valuta", "Text_Text", "77"};
    const SettingsCache::NameKey way{"NachPl", "Text_Text", "2"};
    cache.OfferName(lev, {true, "Лев"}, cache.Mark());
    // A failed lookup is kept as well: Name then returns an entry with Found false, not nullopt.
    cache.OfferName(unknown, {false, ""}, cache.Mark());
    cache.OfferName(way, {true, "По сметка"}, cache.Mark());
    cache.Get(kKey, [] { return std::string("1"); });
    ASSERT_TRUE(cache.Name(lev));
    EXPECT_EQ(cache.Name(lev)->Text, "Лев");
    ASSERT_TRUE(cache.Name(unknown));
    EXPECT_FALSE(cache.Name(unknown)->Found);

    EXPECT_EQ(server::ParseCatalogueNotice(server::CatalogueNotice("WID_VALUTA")), "WID_VALUTA");
    EXPECT_FALSE(server::ParseSettingNotice(server::CatalogueNotice("Wid_Valuta")));
    EXPECT_TRUE(cache.ApplyNotice(server::CatalogueNotice("WID_VALUTA")));
    EXPECT_FALSE(cache.Name(lev));
    EXPECT_FALSE(cache.Name(unknown));
    EXPECT_TRUE(cache.Name(way));
    EXPECT_TRUE(cache.Has(kKey));

    const std::uint64_t mark = cache.Mark();
    // The notice names another table than lev's, yet the offer with the earlier mark is still
    // refused.
    EXPECT_TRUE(cache.ApplyNotice(server::CatalogueNotice("Klienty")));
    cache.OfferName(lev, {true, "Лев"}, mark);
    EXPECT_FALSE(cache.Name(lev));
    cache.SetActive(false);
    EXPECT_FALSE(cache.Name(way));
}

TEST(SettingsCache, AReadOvertakenByANoticeIsNotKept) {
    SettingsCache cache;
    cache.SetActive(true);
    // The server answered the old value, but the notice of a newer one arrived meanwhile.
    EXPECT_EQ(cache.Get(kKey,
                        [&] {
                            // The notice arrives inside the reader, so Get must allow ApplyNotice
                            // to run before its own read has returned.
                            cache.ApplyNotice(server::SettingNotice(kKey, "new"));
                            return std::string("old");
                        }),
              "old");
    // The notice's value was kept over the "old" one, so this reader is not called until Forget
    // drops the entry.
    EXPECT_EQ(cache.Get(kKey, [] { return std::string("read again"); }), "new");
    cache.Forget(kKey);
    EXPECT_EQ(cache.Get(kKey, [] { return std::string("after own write"); }), "after own write");
}

TEST(SettingsCache, InactiveKeepsNothing) {
    SettingsCache cache;
    int reads = 0;
    auto read = [&] { return std::to_string(++reads); };
    EXPECT_EQ(cache.Get(kKey, read), "1");
    // The notice is recognised even while inactive, but "x" is not kept: the next Get returns read
    // number 2.
    EXPECT_TRUE(cache.ApplyNotice(server::SettingNotice(kKey, "x")));
    EXPECT_EQ(cache.Get(kKey, read), "2");
    cache.SetActive(true);
    EXPECT_EQ(cache.Get(kKey, read), "3");
    cache.SetActive(false);
    EXPECT_EQ(cache.Get(kKey, read), "4");
}

} // namespace settings_cache_test
