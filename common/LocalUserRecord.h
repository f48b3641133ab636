// The record of a user in the local store (SPOTR of DBPelva): read, or its password and
// language changed. Passwords are kept only as argon2id hashes.
#pragma once
#include <string>

namespace common {

// False when there is no user UserNo. Reading (Update off): Name, Password and Lang receive the
// user's name, the stored password hash (never a clear password) and language number.
// Update on: a Password that is not blank is stored as a new hash of it, and a Lang of 0 or
// more is stored; Name is not used. Errors of the local store propagate.
bool FindLocalUser(int& UserNo, std::string& Name, std::string& Password, bool Update, int& Lang);

} // namespace common
