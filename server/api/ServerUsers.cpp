// The refusing defaults of the server's users.
#include "server/api/ServerUsers.h"

#include "platform/core/Error.h"

namespace server {

namespace {

// Gives each operation of the base class a body that throws the same core::Error, so whatever an
// implementation does not override fails loudly instead of returning a made-up answer. Being
// noreturn, it lets functions with a result end without a return.
[[noreturn]] void Refuse() {
    throw core::Error("Сървърът не управлява потребители");
}

} // namespace

std::optional<ServerUser> ServerUsers::Find(int) {
    Refuse();
}

std::string ServerUsers::HashPassword(const std::string&) {
    Refuse();
}

void ServerUsers::Add(const ServerUser&) {
    Refuse();
}

bool ServerUsers::Remove(int) {
    Refuse();
}

bool ServerUsers::SetPasswordHash(int, const std::string&) {
    Refuse();
}

bool ServerUsers::InFirm(int) {
    Refuse();
}

void ServerUsers::AddToFirm(int) {
    Refuse();
}

void ServerUsers::RemoveFromFirm(int) {
    Refuse();
}

bool ServerUsers::InOtherFirms(int) {
    Refuse();
}

} // namespace server
