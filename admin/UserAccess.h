// The workstation's calls of the users and rights operations, one road in both modes: the rights
// datasets read, a user's rights saved and copied, a user added, deleted or his extended data
// saved. Each write returns false with the server's refusal in msg.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "admin/posting/UserAdministration.h"

namespace data {
class MemTable;
}

namespace admin {

// Every leaf of the menu tree, or the rights of a user, as the login's rights dataset
// (SVIRALn_id, SVIRALn_text); nullptr when the server refuses (msg says why).
std::unique_ptr<data::MemTable> FetchMenuLeaves(std::string& msg);
std::unique_ptr<data::MemTable> FetchUserRights(int userId, std::string& msg);

// The user's rights replaced; when the user is the logged-in one, ownMenu gets his new rights
// dataset.
bool SaveRightsOf(int userId, const std::vector<MenuRight>& rights, std::string& msg,
                  std::unique_ptr<data::MemTable>* ownMenu = nullptr);
bool CopyRights(int fromUser, int toUser, std::string& msg);
bool AddNewUser(const NewUser& user, std::string& msg);
bool DeleteUserById(int userId, std::string& msg);

// The extended data of a user as the card edits them.
struct UserCard {
    int Id = 0;
    std::string Name, NameEn, Email, Gsm;
    bool Dealer = false;
};
bool SaveCardOf(const UserCard& card, std::string& msg);

} // namespace admin
