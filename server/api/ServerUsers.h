// The server's own users as the operations that add and remove users reach them: the logins
// (number, name, password hash, administrator flag, language) and their work in the session's
// firm. The application server implements it over its user store; the default refuses.
#pragma once
#include <optional>
#include <string>

namespace server {

struct ServerUser {
    int Id = 0;
    std::string Name;
    std::string PassHash; // argon2id
    bool IsAdmin = false;
    int Lang = 0; // 0 Bulgarian, 1 English
    bool Active = true;
};

class ServerUsers {
public:
    virtual ~ServerUsers() = default;

    virtual std::optional<ServerUser> Find(int id);
    // A new argon2id hash of the password at the server's cost.
    virtual std::string HashPassword(const std::string& password);
    // Throws core::Error when the number is taken or the hash is not an argon2id hash.
    virtual void Add(const ServerUser& user);
    // Removes the login; false when there was none.
    virtual bool Remove(int id);
    virtual bool SetPasswordHash(int id, const std::string& hash);
    // The user's work in the session's firm.
    virtual bool InFirm(int id);
    virtual void AddToFirm(int id);
    virtual void RemoveFromFirm(int id);
    // Whether the user works in a firm other than the session's.
    virtual bool InOtherFirms(int id);
};

} // namespace server
