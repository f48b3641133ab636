// The users of the local-mode store (SPOTR of alias DBPelva): lookup, language and password
// hash. The login form calls these; they know nothing of forms.
#pragma once
#include <optional>
#include <string>

namespace data {
class Session;
}

namespace app {

struct LocalUser {
    std::string Name;
    std::string PassHash; // argon2id; never a clear password
    int Lang = 0;
};

std::optional<LocalUser> FindLocalUser(data::Session& session, int userNo);
void SaveLocalUserLang(data::Session& session, int userNo, int lang);
void SaveLocalUserPassHash(data::Session& session, int userNo, const std::string& hash);

} // namespace app
