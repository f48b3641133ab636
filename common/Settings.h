// Settings by four-integer key (table ASYS of the firm, through the application server), the
// boolean and fixed-key readers on top, and the program's per-user registry values.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/WireBatch.h"

namespace core {
class SettingsStore;
}
namespace data {
class Session;
}

namespace common {

// GetNastrX: the row's Nastr; "" when the key has no row.
std::string GetNastr(int VidRab, int SubRab, int Nomer, int VidNastr);
// SetNastrX: the row is replaced or added. Errors propagate.
void SetNastr(int VidRab, int SubRab, int Nomer, int VidNastr, const std::string& Value);
// Settings the caller is about to read, asked in one call: where the callback channel keeps the
// settings, those not kept yet are read together and kept from there on (the channel's notices
// keep them current). Without the channel, or inside a read-ahead run, nothing is asked; a key
// the server refuses is left to its own read.
// Other reads the caller is about to make go with them (each answer to its Take, with the mark
// taken before the batch, as SettingsCache::Offer wants it); none goes without the channel.
struct AheadRead {
    net::BatchedCall Call;
    std::function<void(const std::vector<net::WireValue>& values, std::uint64_t mark)> Take;
};
void ReadSettingsAhead(const std::vector<std::array<std::int32_t, 4>>& keys,
                       std::vector<AheadRead> with = {});
// KartNoToName (a blank code gives False) of a name the workstation keeps while the callback
// channel runs: read once, then answered without a call until a notice says its catalogue
// changed. Without the channel it is read each time.
bool KeptKartName(const std::string& alias, const std::string& table, const std::string& field,
                  const std::string& code, std::string& name);
// The read of such a name not kept yet, to go with ReadSettingsAhead; none when it is kept or
// nothing is kept.
std::optional<AheadRead> KeptKartNameAhead(const std::string& alias, const std::string& table,
                                           const std::string& field, const std::string& code);
// A key an operation other than SetNastrX has just written: read again at its next use.
void ForgetSetting(int VidRab, int SubRab, int Nomer, int VidNastr);
// As GetNastr, but a failed read shows the access error and gives "".
std::string GetNastrLocal(int VidRab, int SubRab, int Nomer, int VidNastr);
// As SetNastr (its own table object on the old platform; the same write here).
void SetNastrLocalTable(int VidRab, int SubRab, int Nomer, int VidNastr, const std::string& Value);
// No table object is kept open between calls: nothing to reopen or close.
void ReopenNastrTable();
void CloseNastrTable();

// "" is False; a number is True unless 0; "True"/"False" in any case; anything else throws
// core::ConversionError. TextForm has no effect on reading.
bool ReadBoolSetting(int VidRab, int SubRab, int Nomer, int VidNastr, std::uint8_t TextForm = 0);
// Form 0 writes "True"/"False", form 1 "1"/"0", any other form "".
void WriteBoolSetting(int VidRab, int SubRab, int Nomer, int VidNastr, bool Value,
                      std::uint8_t TextForm = 0);
// The conversion of ReadBoolSetting on a text.
bool SettingTextToBool(const std::string& text);
// Whether KLON in account expressions stands for the branch number (key 4, 802, 700, 15).
bool IsBranchExprOn();

// The currency cash settings (key 1, 707, 7072, item 0..3). The modes read 1 for "" or a number
// out of range (1..4, 1..2); a text that is no number throws core::ConversionError.
int GetNastr7072Mode();
std::string GetNastr7072Account();
int GetNastr7072Mode2();
std::string GetNastr7072Account2();
void SetNastr7072Mode(int Mode); // 1..4, else "1"
// Stores the account, then puts its first six characters into Smetka of every row of
// DBKart.PKOValNpr502 (WriteTableFields without a key).
void SetNastr7072Account(const std::string& Account);
// Stores the account, then puts its first six characters into Smetka of every row of
// DBKart.PKOValNprKt and of rows 1 and 2 of DBKart.NprVPKO (a missing row is skipped).
void SetNastr7072Account2(const std::string& Account);
void SetNastr7072Mode2(int Mode); // 1..2, else "1"
// Asks the name of a new statement setup (initial text Name; cancel keeps it) and stores it
// under item 1 of key 4/802/822 for Kind 1 or 4/307/(3069 + Kind) for Kind 2..10; other kinds
// store nothing. Name receives the text; the success message is shown in every case.
void AskStatementSetupName(std::string& Name, int Kind);

// The program's registry key "Pelva" (plus SubKey, with or without a leading backslash) of
// the per-user store; the key is made when missing. Mode 0: the value or ""; mode 1: "True"
// when the value exists, else "False"; any other mode: "" when it exists, else "False".
std::string ReadRegSetting(const std::string& ValueName, const std::string& SubKey = "",
                           std::uint8_t Mode = 0);
void WriteRegSetting(const std::string& ValueName, const std::string& Value,
                     const std::string& SubKey = "");
// The store both use; core::SettingsStore::User() unless replaced (tests). Not owned.
void SetRegSettingsStore(core::SettingsStore* store);

} // namespace common
