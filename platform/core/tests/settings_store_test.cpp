// The per-user settings store: values survive a reload, keys and names ignore case, writers merge.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"

namespace core {
namespace settings_store_test {

// Each test gets its own folder, so the real user's settings are not touched and no test sees
// another's values.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = IncludeTrailingPathDelimiter(TempRoot()) + "pelva-settings-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = dir_ + "/sub/registry.ini"; // the folder is created on the first write
    }
    void TearDown() override {
        // The lock file lies beside the store and must go as well, or the folder would not be
        // empty for rmdir. Where a test never made these files, unlink just fails and the result
        // is ignored.
        for (const char* f : {"/sub/registry.ini", "/sub/registry.ini.lock"})
            unlink((dir_ + f).c_str());
        rmdir((dir_ + "/sub").c_str());
        rmdir(dir_.c_str());
    }
    std::string dir_, path_;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReload) {
    // Beside a plain number, these hold what a line-based ini file could lose or misread: line
    // breaks, "=", brackets, a leading semicolon, outer spaces and an empty name. "%41" would come
    // back as "A" if a percent sign were decoded without having been escaped.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"MachineID", "1234567"},
        {"Multi", "ред 1\nред 2\r\nред 3\r"},
        {"Eq", "a=b==c"},
        {"Percent", "100% %41 %"},
        {"Spaces", "  лице  "},
        {"Brackets", "[Pelva]"},
        {"Comment", "; not a comment"},
        {"Backslash", "C:\\Prog\\Pelva.exe\\"},
        {"Empty", ""},
        {"Име=с\nзнаци[;]", "стойност"},
        {"", "default value"},
    };
    {
        SettingsStore store(path_);
        for (const auto& [name, value] : values)
            store.WriteString("Pelva", name, value);
        store.WriteString("Pelva\\Devices", "Port", "/dev/ttyS0");
        // The key itself holds a closing bracket and a line break, which would end a section
        // header early if written as they are.
        store.WriteString("Ключ]\n[x", "a", "b");
        EXPECT_EQ(store.ReadString("Pelva", "Multi"), "ред 1\nред 2\r\nред 3\r");
    }
    // A second store on the same path can know these values only from the file, so this checks
    // what was really written.
    SettingsStore reloaded(path_);
    for (const auto& [name, value] : values)
        EXPECT_EQ(reloaded.ReadString("Pelva", name), value) << name;
    EXPECT_EQ(reloaded.ReadString("Pelva\\Devices", "Port"), "/dev/ttyS0");
    // Port was written under Pelva\Devices; a parent key does not show the values of its subkeys.
    EXPECT_EQ(reloaded.ReadString("Pelva", "Port"), std::nullopt);
    EXPECT_EQ(reloaded.ReadString("Ключ]\n[x", "a"), "b");
    // An empty value still exists, unlike one that was never written.
    EXPECT_TRUE(reloaded.ValueExists("Pelva", "Empty"));
    EXPECT_FALSE(reloaded.ValueExists("Pelva", "Missing"));
}

TEST_F(SettingsStoreTest, KeysAndNamesIgnoreCase) {
    SettingsStore store(path_);
    store.WriteString("Pelva\\Devices", "ComPort", "1");
    EXPECT_EQ(store.ReadString("PELVA\\devices", "comport"), "1");
    // Backslashes at either end of a key are ignored.
    EXPECT_EQ(store.ReadString("\\Pelva\\Devices\\", "COMPORT"), "1");
    store.WriteString("pelva\\DEVICES", "COMPORT", "2"); // same value, not a second one
    SettingsStore reloaded(path_);
    EXPECT_EQ(reloaded.ReadString("Pelva\\Devices", "ComPort"), "2");
    store.WriteString("Pelva", "Език", "bg");
    // Case is ignored for Cyrillic too, so comparing with ASCII folding alone would not do.
    EXPECT_EQ(store.ReadString("pelva", "ЕЗИК"), "bg");
}

TEST_F(SettingsStoreTest, IntegersAndBooleans) {
    SettingsStore store(path_);
    store.WriteInteger("Pelva", "Lang", 1);
    store.WriteInteger("Pelva", "Neg", -42);
    store.WriteBool("Pelva", "On", true);
    store.WriteBool("Pelva", "Off", false);
    store.WriteString("Pelva", "Text", "12a");
    store.WriteString("Pelva", "ApplyVerssion", "1");
    EXPECT_EQ(store.ReadInteger("Pelva", "Lang"), 1);
    EXPECT_EQ(store.ReadInteger("Pelva", "Neg"), -42);
    // "12a" is not read as 12: text that is not wholly a number gives the default.
    EXPECT_EQ(store.ReadInteger("Pelva", "Text", 5), 5);
    EXPECT_EQ(store.ReadInteger("Pelva", "Missing", 9), 9);
    EXPECT_TRUE(store.ReadBool("Pelva", "On"));
    // The default is the opposite of the stored value, so a true here would mean that the stored
    // false was not found.
    EXPECT_FALSE(store.ReadBool("Pelva", "Off", true));
    EXPECT_TRUE(store.ReadBool("Pelva", "Missing", true));
    EXPECT_TRUE(store.ReadBool("Pelva", "Text", true));
    EXPECT_EQ(store.ReadString("Pelva", "ApplyVerssion"), "1");
}

TEST_F(SettingsStoreTest, DeleteValue) {
    SettingsStore store(path_);
    store.WriteString("Pelva", "A", "1");
    store.WriteString("Pelva", "B", "2");
    EXPECT_TRUE(store.DeleteValue("pelva", "a"));
    // The result tells whether something was removed, so the second delete of the same value
    // returns false, as does an unknown key.
    EXPECT_FALSE(store.DeleteValue("Pelva", "A"));
    EXPECT_FALSE(store.DeleteValue("Other", "A"));
    SettingsStore reloaded(path_);
    EXPECT_FALSE(reloaded.ValueExists("Pelva", "A"));
    EXPECT_EQ(reloaded.ReadString("Pelva", "B"), "2");
}

TEST_F(SettingsStoreTest, TwoStoresOnOneFileDoNotLoseEachOthersWrites) {
    SettingsStore first(path_);
    // Both stores are opened before either writes, so neither has seen the other's values. Each
    // write must take up what is in the file by then: if second wrote only what it knew, A would
    // be lost, and first would likewise drop B when writing C.
    SettingsStore second(path_);
    first.WriteString("Pelva", "A", "1");
    second.WriteString("Pelva", "B", "2");
    first.WriteString("Pelva", "C", "3");
    SettingsStore reloaded(path_);
    EXPECT_EQ(reloaded.ReadString("Pelva", "A"), "1");
    EXPECT_EQ(reloaded.ReadString("Pelva", "B"), "2");
    EXPECT_EQ(reloaded.ReadString("Pelva", "C"), "3");
}

TEST_F(SettingsStoreTest, ConcurrentWritersAllLand) {
    SettingsStore store(path_);
    std::vector<std::thread> threads;
    // Four threads share one store and write 20 values each, every thread under its own key, so
    // all 80 must be in the file.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 20; ++i)
                store.WriteInteger("Pelva\\T" + std::to_string(t), "V" + std::to_string(i), i);
        });
    for (auto& th : threads)
        th.join();
    SettingsStore reloaded(path_);
    // The default -1 is never written, so a lost value cannot pass for the 0 stored in V0.
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(
                reloaded.ReadInteger("Pelva\\T" + std::to_string(t), "V" + std::to_string(i), -1),
                i);
}

TEST_F(SettingsStoreTest, WriteToAnUnwritablePlaceThrows) {
    const std::string blocker = dir_ + "/file";
    WriteFileAtomically(blocker, "x");
    // Opening the store here does not throw; the error comes with the first write.
    SettingsStore store(blocker + "/registry.ini"); // its folder would be a file
    EXPECT_THROW(store.WriteString("Pelva", "A", "1"), Error);
    // The refused write must not linger in memory either, or the store would show a value that the
    // file lacks.
    EXPECT_FALSE(store.ValueExists("Pelva", "A"));
    // TearDown does not know this file, and its rmdir would fail with it still there.
    unlink(blocker.c_str());
}

TEST(SettingsStoreUserTest, UserFileIsInTheConfigFolder) {
    const char* old = getenv("PELVA_CONFIG_DIR");
    // Copied before setenv, which may invalidate the pointer; old then serves only to tell set
    // from unset.
    const std::string saved = old ? old : "";
    setenv("PELVA_CONFIG_DIR", "/tmp/pelva-cfg-test", 1);
    EXPECT_EQ(SettingsStore::UserFilePath(), "/tmp/pelva-cfg-test/registry.ini");
    if (old)
        setenv("PELVA_CONFIG_DIR", saved.c_str(), 1);
    else
        unsetenv("PELVA_CONFIG_DIR");
}

} // namespace settings_store_test
} // namespace core
