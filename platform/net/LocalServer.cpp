// The in-process transport: sessions by token, calls handed straight to the server's hook, and
// callback texts delivered to the client's handler.
#include "platform/net/LocalServer.h"

#include <exception>

#include <sodium.h>

#include "platform/core/Refusal.h"
#include "platform/net/CallControl.h"
#include "platform/net/ErrorText.h"
#include "platform/net/NetErrors.h"

namespace net {

namespace {

std::string LocalToken() {
    if (sodium_init() < 0)
        throw core::Error("libsodium не може да бъде инициализирана");
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    char hex[sizeof raw * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
    return hex;
}

constexpr const char* kLocalPeer = "local";

} // namespace

void LocalServer::SetAuthenticator(RpcServer::Authenticator a) {
    std::lock_guard lock(m_);
    authenticator_ = std::move(a);
}

void LocalServer::SetCallHandler(RpcServer::CallHandler h) {
    std::lock_guard lock(m_);
    callHandler_ = std::move(h);
}

void LocalServer::SetSessionClosedHandler(RpcServer::SessionHandler h) {
    std::lock_guard lock(m_);
    closedHandler_ = std::move(h);
}

std::string LocalServer::Connect(const std::string& user, const std::string& password) {
    RpcServer::Authenticator auth;
    {
        std::lock_guard lock(m_);
        auth = authenticator_;
    }
    bool ok = false;
    try {
        ok = auth && auth(ConnectRequest{user, password, kLocalPeer});
    } catch (const AuthenticationError& e) {
        throw AuthenticationError(std::string("Remote error: ") + BoundedErrorText(e.what()));
    } catch (...) {
        ok = false;
    }
    if (!ok)
        throw AuthenticationError(std::string("Remote error: ") + kRejectedCredentials);
    Entry e;
    e.Info = SessionInfo{LocalToken(), user, kLocalPeer};
    const std::string token = e.Info.Token;
    std::lock_guard lock(m_);
    sessions_.emplace(token, std::move(e));
    return token;
}

std::vector<WireValue> LocalServer::Call(const std::string& token, const std::string& className,
                                         const std::string& operation,
                                         const std::vector<WireValue>& args) {
    return CallInParts(token, className, operation, args, {});
}

std::vector<WireValue> LocalServer::CallInParts(const std::string& token,
                                                const std::string& className,
                                                const std::string& operation,
                                                const std::vector<WireValue>& args,
                                                const CallPartReader& onPart) {
    SessionInfo info;
    RpcServer::CallHandler handler;
    {
        std::lock_guard lock(m_);
        auto it = sessions_.find(token);
        if (it == sessions_.end())
            throw SessionError("Няма валидна сесия със сървъра; влезте отново.");
        info = it->second.Info;
        handler = callHandler_;
    }
    if (!handler)
        throw RemoteError("Сървърът не изпълнява операции");
    // The parts go straight to the caller on this thread; a caller's refusal stops the handler
    // and is the call's error. A plain call takes no parts, even inside another's.
    std::exception_ptr refused;
    CallPartScope parts(onPart ? CallPartSink([&](WireBytes& part) {
        try {
            onPart(part.data(), part.size());
        } catch (...) {
            refused = std::current_exception();
            throw core::Error("Работното място не прие отговора");
        }
    })
                               : CallPartSink());
    try {
        auto out = handler(info, className, operation, args);
        if (refused)
            std::rethrow_exception(refused);
        return out;
    } catch (const core::RefusalError& e) {
        if (refused)
            std::rethrow_exception(refused);
        throw RefusedError(e.what());
    } catch (const std::exception& e) {
        if (refused)
            std::rethrow_exception(refused);
        throw RemoteError(BoundedErrorText(e.what()));
    } catch (...) {
        if (refused)
            std::rethrow_exception(refused);
        throw RemoteError("Неочаквана грешка на сървъра");
    }
}

void LocalServer::Disconnect(const std::string& token) {
    Close(token, false);
}

void LocalServer::OpenChannel(const std::string& token, PushHandler handler, EndHandler onEnd) {
    std::lock_guard lock(m_);
    auto it = sessions_.find(token);
    if (it == sessions_.end())
        throw SessionError("Няма валидна сесия със сървъра; влезте отново.");
    it->second.Push = std::make_shared<PushHandler>(std::move(handler));
    it->second.End = onEnd ? std::make_shared<EndHandler>(std::move(onEnd)) : nullptr;
}

void LocalServer::CloseChannel(const std::string& token) {
    std::lock_guard lock(m_);
    auto it = sessions_.find(token);
    if (it != sessions_.end()) {
        it->second.Push.reset();
        it->second.End.reset();
    }
}

bool LocalServer::Push(const std::string& token, const std::string& text) {
    std::shared_ptr<PushHandler> push;
    {
        std::lock_guard lock(m_);
        auto it = sessions_.find(token);
        if (it == sessions_.end())
            return false;
        push = it->second.Push;
    }
    if (push) {
        try {
            (*push)(text);
        } catch (...) {
        }
    }
    return true;
}

int LocalServer::PushAll(const std::string& text) {
    std::vector<std::string> tokens;
    {
        std::lock_guard lock(m_);
        for (const auto& [token, e] : sessions_)
            tokens.push_back(token);
    }
    int n = 0;
    for (const auto& t : tokens)
        n += Push(t, text) ? 1 : 0;
    return n;
}

void LocalServer::CloseSession(const std::string& token) {
    Close(token, true);
}

std::vector<SessionInfo> LocalServer::Sessions() const {
    std::lock_guard lock(m_);
    std::vector<SessionInfo> out;
    for (const auto& [token, e] : sessions_)
        out.push_back(e.Info);
    return out;
}

void LocalServer::Detach() {
    std::lock_guard lock(m_);
    authenticator_ = nullptr;
    callHandler_ = nullptr;
    closedHandler_ = nullptr;
    sessions_.clear();
}

void LocalServer::Close(const std::string& token, bool fromServer) {
    Entry e;
    RpcServer::SessionHandler closed;
    {
        std::lock_guard lock(m_);
        auto it = sessions_.find(token);
        if (it == sessions_.end())
            return;
        e = std::move(it->second);
        sessions_.erase(it);
        closed = closedHandler_;
    }
    if (closed) {
        try {
            closed(e.Info);
        } catch (...) {
        }
    }
    if (fromServer && e.End) {
        try {
            (*e.End)();
        } catch (...) {
        }
    }
}

bool LocalServer::ChannelOpen(const std::string& token) const {
    std::lock_guard lock(m_);
    auto it = sessions_.find(token);
    return it != sessions_.end() && it->second.Push != nullptr;
}

} // namespace net
