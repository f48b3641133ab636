// Sessions by transport token, the firm-login rules between sessions, and idle expiry.
#include "appserver/Sessions.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace appserver {

std::optional<ConnectionUser> ParseConnectionUser(const std::string& userName) {
    ConnectionUser u;
    const auto nul = userName.find('\0');
    if (nul == std::string::npos) {
        if (userName != kUpdateAccount)
            return std::nullopt;
        u.UserText = userName;
        u.UpdateOnly = true;
        return u;
    }
    u.MachineId = userName.substr(0, nul);
    u.UserText = core::Trim(userName.substr(nul + 1));
    if (u.MachineId.empty() || u.MachineId.size() > 40 ||
        u.MachineId.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"
                                      "ABCDEFGHIJKLMNOPQRSTUVWXYZ_-") != std::string::npos)
        return std::nullopt;
    if (u.UserText.empty() || u.UserText.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto id = core::TryStrToInt(u.UserText);
    if (!id || *id <= 0)
        return std::nullopt;
    u.UserId = *id;
    return u;
}

SessionManager::SessionManager(int idleSeconds)
    : idleMs_(static_cast<std::int64_t>(idleSeconds) * 1000) {}

Session SessionManager::Entry::Copy() const {
    Session s = S;
    s.LastActiveMs = LastActiveMs.load(std::memory_order_relaxed);
    return s;
}

std::optional<Session> SessionManager::Touch(const std::string& token, const std::string& userName,
                                             const std::string& peer) {
    const std::int64_t now = core::GetClock().TickMs();
    {
        std::shared_lock lock(m_);
        const auto it = sessions_.find(token);
        if (it != sessions_.end()) {
            it->second.LastActiveMs.store(now, std::memory_order_relaxed);
            return it->second.Copy();
        }
    }
    auto user = ParseConnectionUser(userName);
    if (!user)
        return std::nullopt;
    std::unique_lock lock(m_);
    auto [it, made] = sessions_.try_emplace(token);
    if (made) {
        count_.fetch_add(1, std::memory_order_relaxed);
        Session& s = it->second.S;
        s.Token = token;
        s.Identity =
            (user->UpdateOnly ? std::string("U") : user->MachineId) + "_" + std::to_string(next_++);
        s.User = std::move(*user);
        s.Peer = peer;
    }
    it->second.LastActiveMs.store(now, std::memory_order_relaxed);
    return it->second.Copy();
}

std::optional<Session> SessionManager::Find(const std::string& token) const {
    std::shared_lock lock(m_);
    const auto it = sessions_.find(token);
    if (it == sessions_.end())
        return std::nullopt;
    return it->second.Copy();
}

std::optional<std::string> SessionManager::TokenOf(const std::string& identity) const {
    std::shared_lock lock(m_);
    for (const auto& [token, e] : sessions_)
        if (e.S.Identity == identity)
            return token;
    return std::nullopt;
}

bool SessionManager::Update(const std::string& token, const std::function<void(Session&)>& change) {
    std::unique_lock lock(m_);
    const auto it = sessions_.find(token);
    if (it == sessions_.end())
        return false;
    change(it->second.S);
    return true;
}

void SessionManager::Remove(const std::string& token) {
    std::unique_lock lock(m_);
    count_.fetch_sub(static_cast<int>(sessions_.erase(token)), std::memory_order_relaxed);
}

std::vector<Session> SessionManager::List() const {
    std::shared_lock lock(m_);
    std::vector<Session> out;
    for (const auto& [token, e] : sessions_)
        out.push_back(e.Copy());
    return out;
}

int SessionManager::EnterFirm(const std::string& token, int firmId) {
    std::unique_lock lock(m_);
    const auto self = sessions_.find(token);
    if (self == sessions_.end())
        return kFirmNotFound;
    const ConnectionUser& me = self->second.S.User;
    int firmSessions = 0;
    bool otherWorkstation = false;
    for (const auto& [t, e] : sessions_) {
        const Session& s = e.S;
        if (t == token || s.FirmId == 0 || s.User.UpdateOnly || s.User.UserId != me.UserId)
            continue;
        if (s.User.MachineId != me.MachineId)
            otherWorkstation = true;
        else if (s.FirmId == firmId)
            return kFirmDuplicateSession;
        ++firmSessions;
    }
    if (otherWorkstation)
        return kFirmOtherWorkstation;
    if (firmSessions >= kMaxFirmSessions)
        return kFirmTooManySessions;
    self->second.S.FirmId = firmId;
    return 0;
}

std::vector<Session> SessionManager::ExpireIdle() {
    return ExpireIdle({}, idleMs_);
}

std::vector<Session>
SessionManager::ExpireIdle(const std::function<bool(const Session&)>& channelOpen,
                           std::int64_t noChannelIdleMs) {
    const std::int64_t now = core::GetClock().TickMs();
    std::unique_lock lock(m_);
    std::vector<Session> out;
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        const std::int64_t limit = (channelOpen && !channelOpen(it->second.S))
                                       ? std::min(idleMs_, noChannelIdleMs)
                                       : idleMs_;
        if (now - it->second.LastActiveMs.load(std::memory_order_relaxed) > limit) {
            out.push_back(it->second.Copy());
            it = sessions_.erase(it);
            count_.fetch_sub(1, std::memory_order_relaxed);
        } else {
            ++it;
        }
    }
    return out;
}

SessionCalls::SessionCalls(int running, std::chrono::milliseconds wait)
    : running_(std::max(1, running)), wait_(wait) {}

SessionCalls::Turn::~Turn() {
    if (owner_)
        owner_->End(token_);
}

std::string SessionCalls::BusyText() const {
    return "Работното място изпраща твърде много заявки едновременно (до " +
           std::to_string(running_) +
           " на сесия, MaxSessionCalls): изчакайте текущите да завършат и опитайте отново.";
}

SessionCalls::Turn SessionCalls::Take(const std::string& token,
                                      const std::function<bool()>& cancelled) {
    std::unique_lock lock(m_);
    Count& c = calls_[token];
    if (c.Running < running_) {
        ++c.Running;
        return Turn(this, token);
    }
    if (c.Waiting >= running_)
        throw core::Error(BusyText());
    ++c.Waiting;
    const auto until = std::chrono::steady_clock::now() + wait_;
    bool turn = false;
    // In slices, so that a caller who gave up stops waiting.
    while (!(turn = c.Running < running_) && std::chrono::steady_clock::now() < until &&
           !(cancelled && cancelled()))
        ended_.wait_until(lock, std::min(until, std::chrono::steady_clock::now() +
                                                    std::chrono::milliseconds(100)));
    --c.Waiting;
    if (!turn)
        throw core::Error(BusyText());
    ++c.Running;
    return Turn(this, token);
}

int SessionCalls::Running(const std::string& token) const {
    std::lock_guard lock(m_);
    const auto it = calls_.find(token);
    return it == calls_.end() ? 0 : it->second.Running;
}

void SessionCalls::End(const std::string& token) {
    {
        std::lock_guard lock(m_);
        const auto it = calls_.find(token);
        if (it == calls_.end())
            return;
        --it->second.Running;
        if (it->second.Running == 0 && it->second.Waiting == 0)
            calls_.erase(it);
    }
    ended_.notify_all();
}

} // namespace appserver
