// The users and their rights as the administration keeps them: the firm's SPOTR and Prava rows,
// written in one firm transaction, and the server's login of each user. The firm's rows and the
// login are two stores: each change orders its two writes so that a failure leaves no usable
// half, and undoes the first when the second fails.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "server/api/TServerMethods1Ops.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace admin {

struct MenuRight {
    int L1 = 0, L2 = 0, L3 = 0;
    bool operator<(const MenuRight& o) const;
    bool operator==(const MenuRight& o) const;
};

// The highest user number.
inline constexpr int kMaxUserId = 999999;
// The shortest password a new user gets.
inline constexpr int kMinPasswordChars = 8;

// The user's rights replaced by rights in one transaction: the user must be in SPOTR and every
// right a leaf of the menu tree. Throws core::Error with what to fix; then nothing changed.
void WriteUserRights(data::Session& db, int userId, const std::vector<MenuRight>& rights);
// The rights of a user as stored.
std::vector<MenuRight> StoredUserRights(data::Session& db, int userId);

// A new user's SPOTR row as the window enters it.
struct NewUser {
    int Id = 0;
    std::string Password;
    std::string NameBg, NameEn, NameAlt;
    std::string Plus; // the first structural level the user works for; may be empty
};
// Why the new user cannot be added ("" when he can), before anything is written: the number, the
// password, the names and the level, and the number free in the firm.
std::string NewUserRefusal(data::Session& db, const NewUser& user);

// The rights dataset of a stream sent by SaveUserRights (fields Spotr_L1, Spotr_L2, Spotr_L3).
std::vector<MenuRight> RightsOfStream(data::MemTable& rows);

// Registers ListMenuRights, UserMenuRights, SaveUserRights, CopyUserRights, AddUser, DeleteUser
// and SaveUserCard.
void RegisterUserOperations(server::TServerMethods1Registry& registry);

} // namespace admin
