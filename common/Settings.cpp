// Settings by four-integer key through the server, the boolean and fixed-key readers, registry
// values.
#include "common/Settings.h"

#include <algorithm>

#include "common/KartLookup.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "platform/net/NetErrors.h"
#include "platform/net/RpcClient.h"
#include "platform/net/WireBatch.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "server/ReadAhead.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace common {

namespace {

// Reads and writes settings kept on the server under four integers, and workstation values kept in
// a settings store. The typed readers end in GetNastr and the typed writers in SetNastr; both work
// with the cache that KeptSettings finds, GetNastr filling it and SetNastr dropping the entry it
// wrote. ReadSettingsAhead fills the same cache in one batch, and the Kart name functions keep
// their answers there too. Without a cache, reads go to the server one by one and the read-ahead
// functions do nothing.
core::SettingsStore* g_regStore = nullptr;

constexpr const char* kRegKey = "Pelva";

// Blank text and numbers outside 1 to maxMode give mode 1: with maxMode 4, " 3 " gives 3, while
// "0" and "5" give 1.
int ModeOf(const std::string& text, int maxMode) {
    const std::string t = core::Trim(text);
    if (t.empty())
        return 1;
    const int mode = core::StrToInt(t);
    return mode >= 1 && mode <= maxMode ? mode : 1;
}

// A sub key may come with or without its leading backslash: A and \A both give the root key, one
// backslash and A.
std::string RegKeyPath(const std::string& subKey) {
    if (subKey.empty())
        return kRegKey;
    return std::string(kRegKey) + (subKey[0] == '\\' ? "" : "\\") + subKey;
}

// The settings the connection's callback channel keeps current; nullptr without one.
SettingsCache* KeptSettings() {
    TDataSnapClient_Frm* dm = ::DataModule();
    return dm ? dm->DSCCBManager.LiveSettings() : nullptr;
}

core::SettingsStore& RegStore() {
    return g_regStore ? *g_regStore : core::SettingsStore::User();
}

} // namespace

std::string GetNastr(int VidRab, int SubRab, int Nomer, int VidNastr) {
    TServerMethods1Client& server = ConnectedServer();
    auto read = [&] { return server.GetNastrX(VidRab, SubRab, Nomer, VidNastr); };
    if (SettingsCache* kept = KeptSettings()) {
        const SettingsCache::Key key{VidRab, SubRab, Nomer, VidNastr};
        bool called = false;
        std::string value = kept->Get(key, [&] {
            called = true;
            return read();
        });
        if (!called) // a run that finds it not kept asks it ahead with its other reads
            server::ReadAhead::NoteKeptSetting(DataModule()->ClientSQLCon.DBXConnection(), key);
        return value;
    }
    return read();
}

// The batch holds the reads of with first, then the settings, and replies are matched back by
// position. It only fills the cache, so a caller must still be ready to read each value itself.
void ReadSettingsAhead(const std::vector<std::array<std::int32_t, 4>>& keys,
                       std::vector<AheadRead> with) {
    constexpr std::size_t kMaxCalls = 64; // the server's bound on a read batch
    SettingsCache* kept = KeptSettings();
    if (kept == nullptr)
        return;
    net::RpcClient& connection = DataModule()->ClientSQLCon.DBXConnection();
    if (server::ReadAhead::ActiveOn(connection))
        return; // the run asks what it reads itself
    // The reads in with have first claim on the batch: 60 of them leave room for 4 settings, and
    // those past 64 are dropped without their Take being run.
    if (with.size() > kMaxCalls)
        with.resize(kMaxCalls);
    std::vector<net::BatchedCall> calls;
    for (const AheadRead& r : with)
        calls.push_back(r.Call);
    std::vector<SettingsCache::Key> asked;
    for (const auto& key : keys) {
        // Skips keys already kept, keys past the bound and duplicates, so asked holds one key for
        // each setting call, in call order; the matching of replies below rests on that.
        if (kept->Has(key) || calls.size() >= kMaxCalls ||
            std::find(asked.begin(), asked.end(), key) != asked.end())
            continue;
        asked.push_back(key);
        calls.push_back({"GetNastrX",
                         {net::WireValue(key[0]), net::WireValue(key[1]), net::WireValue(key[2]),
                          net::WireValue(key[3])}});
    }
    if (calls.size() < 2)
        return; // one read alone costs the same
    // Taken before the call, so that the cache is told the state the answers were asked in, not
    // the one in which they arrived.
    const std::uint64_t mark = kept->Mark();
    std::vector<net::BatchedReply> replies;
    try {
        net::WireBytes bytes = net::EncodeCalls("TServerMethods1", calls);
        const auto size = static_cast<std::int64_t>(bytes.size());
        const std::vector<net::WireValue> reply =
            connection.Call("TServerMethods1", "ReadBatch",
                            {net::WireValue(std::move(bytes)), net::WireValue(size),
                             net::WireValue(), net::WireValue(std::int64_t{0})});
        const auto* answers = reply.empty() ? nullptr : reply.front().Get<net::WireBytes>();
        if (answers == nullptr)
            return;
        replies = net::DecodeReplies(*answers, calls.size());
    } catch (const net::ConnectionError&) {
        // A lost connection goes to the caller, since reading one by one would meet it too; other
        // errors only give up the batch.
        throw;
    } catch (const std::exception&) {
        return; // each setting is read by itself then
    }
    for (std::size_t i = 0; i < replies.size() && i < with.size(); ++i)
        if (!replies[i].Failed)
            with[i].Take(replies[i].Values, mark);
    // Setting replies start after those of with: given 2 reads there, reply 2 belongs to asked[0]
    // and reply 3 to asked[1].
    for (std::size_t i = with.size(); i < replies.size() && i - with.size() < asked.size(); ++i) {
        const net::BatchedReply& r = replies[i];
        const auto* text =
            r.Values.size() == 1 && !r.Failed ? r.Values.front().Get<std::string>() : nullptr;
        if (text != nullptr)
            kept->Offer(asked[i - with.size()], *text, mark);
    }
}

// Not found is an answer too and is offered to the cache with its flag, so an unknown code need
// not be asked again. If KartNoToName throws, nothing is kept.
bool KeptKartName(const std::string& alias, const std::string& table, const std::string& field,
                  const std::string& code, std::string& name) {
    name.clear();
    SettingsCache* kept = KeptSettings();
    if (kept == nullptr)
        return KartNoToName(alias, table, field, code, name, true);
    const SettingsCache::NameKey key{table, field, code};
    if (auto found = kept->Name(key)) {
        name = std::move(found->Text);
        return found->Found;
    }
    const std::uint64_t mark = kept->Mark();
    const bool found = KartNoToName(alias, table, field, code, name, true);
    kept->OfferName(key, {found, name}, mark);
    return found;
}

// No read is made for a blank code or a name already kept. The callback holds the bare cache
// pointer, so its Take must run while that cache exists.
std::optional<AheadRead> KeptKartNameAhead(const std::string& alias, const std::string& table,
                                           const std::string& field, const std::string& code) {
    SettingsCache* kept = KeptSettings();
    if (kept == nullptr || core::Trim(code).empty() || kept->Name({table, field, code}))
        return std::nullopt;
    return AheadRead{KartNoToNameRead(alias, table, field, code),
                     [kept, key = SettingsCache::NameKey{table, field, code}](
                         const std::vector<net::WireValue>& values, std::uint64_t mark) {
                         // The var name, then the answer.
                         const auto* name =
                             values.size() == 2 ? values[0].Get<std::string>() : nullptr;
                         const auto* found = values.size() == 2 ? values[1].Get<bool>() : nullptr;
                         if (name != nullptr && found != nullptr)
                             kept->OfferName(key, {*found, *found ? *name : std::string()}, mark);
                     }};
}

void SetNastr(int VidRab, int SubRab, int Nomer, int VidNastr, const std::string& Value) {
    // Read again at the next use, whether or not the write went through.
    struct ForgetKept {
        SettingsCache::Key key;
        // Runs after the write has ended. Forgetting before it would let a read in between bring
        // the old value back into the cache.
        ~ForgetKept() {
            if (SettingsCache* kept = KeptSettings())
                kept->Forget(key);
        }
    } forget{{VidRab, SubRab, Nomer, VidNastr}};
    ConnectedServer().SetNastrX(VidRab, SubRab, Nomer, VidNastr, Value);
}

void ForgetSetting(int VidRab, int SubRab, int Nomer, int VidNastr) {
    if (SettingsCache* kept = KeptSettings())
        kept->Forget({VidRab, SubRab, Nomer, VidNastr});
}

// A failed read shows a message and gives an empty text, which a caller cannot tell from an empty
// setting.
std::string GetNastrLocal(int VidRab, int SubRab, int Nomer, int VidNastr) {
    try {
        return GetNastr(VidRab, SubRab, Nomer, VidNastr);
    } catch (const std::exception&) {
        ui::ShowPlainMessage("Грешка при опит за достъп до таблицата ASys");
        return {};
    }
}

void SetNastrLocalTable(int VidRab, int SubRab, int Nomer, int VidNastr, const std::string& Value) {
    SetNastr(VidRab, SubRab, Nomer, VidNastr, Value);
}

void ReopenNastrTable() {}

void CloseNastrTable() {}

// Empty is false and the two words match in any case; after that a non-zero number is true, so
// "-1" and "0.5" give true and "0" gives false. Other text throws.
bool SettingTextToBool(const std::string& text) {
    if (text.empty())
        return false;
    if (core::SameText(text, "True"))
        return true;
    if (core::SameText(text, "False"))
        return false;
    if (const auto n = core::TryStrToInt64(text))
        return *n != 0;
    if (const auto f = core::TryStrToFloat(text))
        return *f != 0.0;
    throw core::ConversionError("'" + text + "' is not a valid boolean value");
}

bool ReadBoolSetting(int VidRab, int SubRab, int Nomer, int VidNastr, std::uint8_t) {
    return SettingTextToBool(GetNastr(VidRab, SubRab, Nomer, VidNastr));
}

// Both forms read back alike through ReadBoolSetting: form 0 writes True or False, form 1 writes 1
// or 0.
void WriteBoolSetting(int VidRab, int SubRab, int Nomer, int VidNastr, bool Value,
                      std::uint8_t TextForm) {
    std::string text;
    if (TextForm == 0)
        text = Value ? "True" : "False";
    else if (TextForm == 1)
        text = Value ? "1" : "0";
    SetNastr(VidRab, SubRab, Nomer, VidNastr, text);
}

bool IsBranchExprOn() {
    return ReadBoolSetting(4, 802, 700, 15, 0);
}

int GetNastr7072Mode() {
    return ModeOf(GetNastr(1, 707, 7072, 0), 4);
}
std::string GetNastr7072Account() {
    return GetNastr(1, 707, 7072, 1);
}
int GetNastr7072Mode2() {
    return ModeOf(GetNastr(1, 707, 7072, 2), 2);
}
std::string GetNastr7072Account2() {
    return GetNastr(1, 707, 7072, 3);
}
void SetNastr7072Mode(int Mode) {
    SetNastr(1, 707, 7072, 0, Mode >= 1 && Mode <= 4 ? std::to_string(Mode) : "1");
}
// The setting keeps the whole account, the table its first six characters: "5011234" is stored
// there as "501123".
void SetNastr7072Account(const std::string& Account) {
    SetNastr(1, 707, 7072, 1, Account);
    const std::string smetka = core::Copy(Account, 1, 6);
    WriteTableFields("DBKart", "PKOValNpr502", {}, "Smetka", smetka, false, ",", ",");
}

// As SetNastr7072Account, but the short account goes to PKOValNprKt and to rows 1 and 2 of
// NprVPKO.
void SetNastr7072Account2(const std::string& Account) {
    SetNastr(1, 707, 7072, 3, Account);
    const std::string smetka = core::Copy(Account, 1, 6);
    WriteTableFields("DBKart", "PKOValNprKt", {}, "Smetka", smetka, false, ",", ",");
    for (int id : {1, 2}) // a missing row is skipped
        WriteTableFields("DBKart", "NprVPKO", {KeyValue::Int(id)}, "Smetka", smetka, false, ",",
                         ",");
}

void SetNastr7072Mode2(int Mode) {
    SetNastr(1, 707, 7072, 2, Mode >= 1 && Mode <= 2 ? std::to_string(Mode) : "1");
}

// Name is the text offered and receives the text entered. Kind picks the setting: 1 is 4/802/822
// 1, and 2 to 10 are 4/307 with 3069 + Kind, so 2 gives 3071 and 10 gives 3079.
void AskStatementSetupName(std::string& Name, int Kind) {
    const std::string text = ui::InputBox("PELVA", "Въведете име на нова настройка:", Name);
    if (Kind == 1)
        SetNastr(4, 802, 822, 1, text);
    else if (Kind >= 2 && Kind <= 10)
        SetNastr(4, 307, 3069 + Kind, 1, text);
    Name = text;
    ui::ShowMessageDialog("Промяната е извършена успешно!", ui::mtWarning, "PELVA '98", {ui::mbOK},
                          0);
}

// Mode 0 gives the stored text, with a missing value read as empty. Mode 1 asks only whether the
// value exists, so a stored "0" still gives "True".
std::string ReadRegSetting(const std::string& ValueName, const std::string& SubKey,
                           std::uint8_t Mode) {
    core::SettingsStore& store = RegStore();
    const std::string key = RegKeyPath(SubKey);
    const auto value = store.ReadString(key, ValueName);
    if (Mode == 0)
        return value.value_or("");
    if (Mode == 1)
        return value ? "True" : "False";
    return value ? "" : "False";
}

void WriteRegSetting(const std::string& ValueName, const std::string& Value,
                     const std::string& SubKey) {
    RegStore().WriteString(RegKeyPath(SubKey), ValueName, Value);
}

// The store stays the caller's and must outlive its use here; nullptr goes back to the user's
// store.
void SetRegSettingsStore(core::SettingsStore* store) {
    g_regStore = store;
}

} // namespace common
