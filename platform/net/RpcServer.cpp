// The server's end of the transport on gRPC: sessions made by Connect, calls checked against
// them, and one callback stream per session fed from its queue.
#include "platform/net/RpcServer.h"

#include <arpa/inet.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include <grpcpp/grpcpp.h>
#include <grpcpp/server_posix.h>
#include <grpcpp/support/server_interceptor.h>

#include "pelva.grpc.pb.h"
#include "platform/core/MemoryBudget.h"
#include "platform/core/Refusal.h"
#include "platform/net/CallControl.h"
#include "platform/net/CallParts.h"
#include "platform/net/ErrorText.h"
#include "platform/net/FrameGate.h"
#include "platform/net/GrpcSetup.h"
#include "platform/net/WireProto.h"

namespace net {

namespace {

// Messages kept for a session whose channel is not reading; the oldest go first beyond it.
constexpr std::size_t kMaxQueued = 10000;

void CheckReadable(const std::string& path, const char* what) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ConfigError(std::string("Файлът на ") + what + " не може да бъде прочетен: " + path);
}

// The memory a reply's values take on the wire (and in each copy of it), or, with `held`, what
// the values hold: their texts' and streams' blocks, which may be larger than their bytes (a
// stream grows by half as it is written).
std::uint64_t WireBytesOf(const std::vector<WireValue>& values, bool held = false) {
    std::uint64_t n = 0;
    for (const WireValue& v : values) {
        n += 16;
        if (const auto* t = v.Get<std::string>())
            n += held ? t->capacity() : t->size();
        else if (const auto* b = v.Get<WireBytes>())
            n += held ? b->capacity() : b->size();
    }
    return n;
}

std::string NewToken() {
    if (sodium_init() < 0)
        throw core::Error("libsodium не може да бъде инициализирана");
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    char hex[sizeof raw * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
    return hex;
}

std::string HostPort(const std::string& host, int port) {
    if (host.find(':') != std::string::npos && host.front() != '[')
        return "[" + host + "]:" + std::to_string(port);
    return host + ":" + std::to_string(port);
}

struct Session {
    SessionInfo info;
    std::deque<std::string> queue;
    std::condition_variable cv;
    bool closed = false;
    int channel = 0;     // generation of the open callback stream
    int streams = 0;     // callback streams running
    bool broken = false; // the last stream ended because the peer went away
};

// The user text of a connection's user name (after the workstation id and NUL).
std::string UserKey(const std::string& user) {
    const auto nul = user.find('\0');
    return nul == std::string::npos ? user : user.substr(nul + 1);
}

// A metadata value of the call; empty when missing.
std::string Metadata(const grpc::ServerContext& ctx, const char* key) {
    const auto& md = ctx.client_metadata();
    const auto it = md.find(key);
    return it == md.end() ? std::string() : std::string(it->second.data(), it->second.size());
}

} // namespace

struct RpcServer::Impl final : public pelva::net::Pelva::Service {
    Authenticator authenticator;
    CallHandler callHandler;
    SessionHandler closedHandler;
    ServerTls tls;
    bool allowInsecure = false;
    ServerLimits limits;

    mutable std::mutex mu;
    std::map<std::string, std::shared_ptr<Session>> sessions;
    bool stopping = false;
    std::unique_ptr<grpc::Server> server;
    std::unique_ptr<FrameGate> gate;
    std::mutex handoverMu;
    bool handingOver = false; // the gate's connections go to gRPC
    int boundPort = 0;
    long refusedForHeaders = 0; // of the gates that stopped

    // The memory of replies being sent: held after the call's method has returned, until gRPC
    // is done with the call (its interceptor ends).
    std::mutex replyMu;
    std::map<const grpc::ServerContextBase*, std::unique_ptr<core::MemoryShare>> replies;

    void ReplySent(const grpc::ServerContextBase* ctx) {
        std::unique_ptr<core::MemoryShare> share;
        std::lock_guard lock(replyMu);
        const auto it = replies.find(ctx);
        if (it != replies.end()) {
            share = std::move(it->second);
            replies.erase(it);
        }
    }

    std::string PeerOf(const grpc::ServerContext& ctx) const {
        return gate ? gate->PeerOf(ctx.peer()) : ctx.peer();
    }

    std::shared_ptr<Session> Find(const grpc::ServerContext& ctx) const {
        const auto& md = ctx.client_metadata();
        auto it = md.find(kSessionKey);
        if (it == md.end())
            return nullptr;
        std::string token(it->second.data(), it->second.size());
        std::lock_guard lock(mu);
        auto s = sessions.find(token);
        return s == sessions.end() ? nullptr : s->second;
    }

    static grpc::Status NoSession() {
        return grpc::Status(grpc::StatusCode::UNAUTHENTICATED,
                            "Няма валидна сесия със сървъра; влезте отново.");
    }

    void Close(const std::string& token) {
        std::shared_ptr<Session> s;
        {
            std::lock_guard lock(mu);
            auto it = sessions.find(token);
            if (it == sessions.end())
                return;
            s = it->second;
            sessions.erase(it);
            s->closed = true;
        }
        s->cv.notify_all();
        if (closedHandler) {
            try {
                closedHandler(s->info);
            } catch (...) {
            }
        }
    }

    // The credentials come in the metadata, bounded by the transport; no message is read.
    grpc::Status Connect(grpc::ServerContext* ctx, grpc::ServerReader<pelva::net::ConnectRequest>*,
                         pelva::net::ConnectReply* reply) override {
        ConnectRequest r{Metadata(*ctx, kUserKey), Metadata(*ctx, kPasswordKey), PeerOf(*ctx)};
        if (limits.MaxConnectBytes > 0 &&
            r.User.size() + r.Password.size() > limits.MaxConnectBytes)
            return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED,
                                "Заявката за връзка е по-голяма от " +
                                    std::to_string(limits.MaxConnectBytes) + " байта");
        bool ok = false;
        // A login that waits for its password check stops waiting once its client gave up.
        CallCancelScope cancel([ctx] { return ctx->IsCancelled(); });
        try {
            ok = authenticator && authenticator(r);
        } catch (const AuthenticationError& e) {
            return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, BoundedErrorText(e.what()));
        } catch (...) {
            ok = false;
        }
        if (!ok)
            return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, kRejectedCredentials);
        auto s = std::make_shared<Session>();
        s->info = SessionInfo{NewToken(), r.User, r.Peer};
        {
            std::lock_guard lock(mu);
            if (stopping)
                return grpc::Status(grpc::StatusCode::UNAVAILABLE, "Сървърът спира работа");
            sessions.emplace(s->info.Token, s);
        }
        reply->set_session_token(s->info.Token);
        return grpc::Status::OK;
    }

    grpc::Status Disconnect(grpc::ServerContext* ctx,
                            grpc::ServerReader<pelva::net::DisconnectRequest>*,
                            pelva::net::DisconnectReply*) override {
        auto s = Find(*ctx);
        if (!s)
            return NoSession();
        Close(s->info.Token);
        return grpc::Status::OK;
    }

    // The session is checked before the request's first part is read; the request is taken
    // whole only up to the message limit, and so is the reply.
    grpc::Status Call(grpc::ServerContext* ctx, grpc::ServerReader<pelva::net::CallPart>* stream,
                      pelva::net::CallReply* reply) override {
        return Run(ctx, *stream, *reply, nullptr);
    }

    // The same call, its reply's stream sent in parts as the handler makes them; the values
    // come last.
    grpc::Status CallInParts(
        grpc::ServerContext* ctx,
        grpc::ServerReaderWriter<pelva::net::ReplyPart, pelva::net::CallPart>* stream) override {
        pelva::net::ReplyPart last;
        PartSender parts(*ctx, *stream, limits.PartSendSeconds);
        grpc::Status st = Run(ctx, *stream, *last.mutable_reply(), &parts);
        if (!st.ok())
            return st;
        if (!parts.Queue(std::move(last), 0) || !parts.Drain({}))
            return grpc::Status(grpc::StatusCode::CANCELLED, "Работното място не прие отговора");
        return grpc::Status::OK;
    }

    // Writes the parts of a reply on a thread of its own, in order, so that the call that makes
    // them never waits for its caller to take one: it reads on, gives back what it holds once
    // it is done, and then waits for the parts (Drain). A part the caller does not take within
    // its time cancels the call, which ends the write; the parts after it are dropped.
    class PartSender {
    public:
        PartSender(grpc::ServerContext& ctx,
                   grpc::ServerReaderWriter<pelva::net::ReplyPart, pelva::net::CallPart>& stream,
                   int seconds)
            : ctx_(ctx), stream_(stream), limit_(std::chrono::seconds(seconds > 0 ? seconds : 60)) {
        }
        // The parts not yet written are dropped; one being written ends within its time.
        ~PartSender() {
            {
                std::lock_guard lock(m_);
                stop_ = true;
                queued_ -= waitingBytes_;
                waitingBytes_ = 0;
                queue_.clear();
            }
            cv_.notify_all();
            if (sender_.joinable())
                sender_.join();
            if (watch_.joinable())
                watch_.join();
        }
        PartSender(const PartSender&) = delete;
        PartSender& operator=(const PartSender&) = delete;

        // Queues msg, which holds `bytes` of the call's memory until it is written; false once
        // a part could not be written.
        bool Queue(pelva::net::ReplyPart msg, std::uint64_t bytes) {
            {
                std::lock_guard lock(m_);
                if (failed_)
                    return false;
                queue_.emplace_back(std::move(msg), bytes);
                queued_ += bytes;
                waitingBytes_ += bytes;
                if (!sender_.joinable()) {
                    sender_ = std::thread([this] { Send(); });
                    watch_ = std::thread([this] { Watch(); });
                }
            }
            cv_.notify_all();
            return true;
        }

        // The memory the parts not yet written hold.
        std::uint64_t Queued() {
            std::lock_guard lock(m_);
            return queued_;
        }

        // Returns once every queued part is written (true) or one could not be (false); held
        // is told what the parts still hold as they go.
        bool Drain(const std::function<void(std::uint64_t)>& held) {
            std::unique_lock lock(m_);
            for (;;) {
                const std::uint64_t now = queued_;
                const bool done = failed_ || (queue_.empty() && !writing_);
                if (held) {
                    lock.unlock();
                    held(now);
                    lock.lock();
                }
                if (done)
                    return !failed_;
                cv_.wait_for(lock, std::chrono::milliseconds(200));
            }
        }

    private:
        void Send() {
            std::unique_lock lock(m_);
            for (;;) {
                cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
                if (queue_.empty())
                    return;
                auto [msg, bytes] = std::move(queue_.front());
                queue_.pop_front();
                waitingBytes_ -= bytes;
                due_ = std::chrono::steady_clock::now() + limit_;
                writing_ = true;
                lock.unlock();
                cv_.notify_all();
                const bool ok = stream_.Write(msg);
                msg.Clear();
                lock.lock();
                writing_ = false;
                queued_ -= bytes;
                if (!ok || expired_) {
                    failed_ = true;
                    queued_ -= waitingBytes_;
                    waitingBytes_ = 0;
                    queue_.clear();
                }
                cv_.notify_all();
                if (failed_)
                    return;
            }
        }

        void Watch() {
            std::unique_lock lock(m_);
            while (!stop_ && !failed_) {
                if (!writing_) {
                    cv_.wait(lock, [this] { return stop_ || failed_ || writing_; });
                    continue;
                }
                const auto due = due_;
                if (cv_.wait_until(lock, due, [this, due] {
                        return stop_ || failed_ || !writing_ || due_ != due;
                    }))
                    continue;
                expired_ = true;
                ctx_.TryCancel();
                return;
            }
        }

        grpc::ServerContext& ctx_;
        grpc::ServerReaderWriter<pelva::net::ReplyPart, pelva::net::CallPart>& stream_;
        std::chrono::steady_clock::duration limit_;
        std::mutex m_;
        std::condition_variable cv_;
        std::thread sender_, watch_;
        std::deque<std::pair<pelva::net::ReplyPart, std::uint64_t>> queue_;
        std::uint64_t queued_ = 0;       // bytes of the queue and of the part being written
        std::uint64_t waitingBytes_ = 0; // ...of the queue alone
        std::chrono::steady_clock::time_point due_{};
        bool writing_ = false, expired_ = false, failed_ = false, stop_ = false;
    };

    template <class Stream>
    grpc::Status Run(grpc::ServerContext* ctx, Stream& stream, pelva::net::CallReply& replyOut,
                     PartSender* parts) {
        pelva::net::CallReply* reply = &replyOut;
        auto s = Find(*ctx);
        if (!s)
            return NoSession();
        if (!callHandler)
            return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "Сървърът не изпълнява операции");
        const std::uint64_t maxBytes =
            limits.MaxMessageBytes > 0 ? static_cast<std::uint64_t>(limits.MaxMessageBytes) : 0;
        // The call's share of the server's memory: its request is taken before room is made
        // for it, what it decodes and builds while it runs (the handler charges it), its reply
        // until gRPC has sent it.
        auto share = std::make_unique<core::MemoryShare>(limits.Budget);
        core::MemoryShareScope inCall(share.get());
        pelva::net::CallRequest request;
        {
            // Twice the request, taken at once before any room is made for it, and held until
            // the handler returns: its bytes and the parsed message, then the message's values
            // and the operation's own copy of them.
            std::string body;
            grpc::Status read = ReadParts(stream, maxBytes, body, [&share](std::uint64_t total) {
                share->Charge(2 * total);
            });
            if (!read.ok())
                return read;
            if (!request.ParseFromString(body))
                return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "Невалидна заявка");
        }
        const auto deadline = ctx->deadline();
        CallCancelScope cancel([ctx, deadline] {
            return ctx->IsCancelled() || std::chrono::system_clock::now() > deadline;
        });
        // Parts are queued as they are made and go out while the call reads on, each bounded by
        // the message limit and the whole by the same limit. A queued part's message and gRPC's
        // bytes of it are charged to the call before they are made and given back as the parts
        // are written; the part itself is the handler's.
        std::uint64_t sent = 0;
        std::uint64_t partsHeld = 0; // what the queued parts are charged now
        const auto holdParts = [&share, &partsHeld](std::uint64_t bytes) {
            if (bytes > partsHeld)
                share->Charge(bytes - partsHeld);
            else
                share->Hold(share->Charged() - std::min(partsHeld - bytes, share->Charged()));
            partsHeld = bytes;
        };
        CallPartScope partSink(parts ? CallPartSink([&](WireBytes& part) {
                                   sent += part.size();
                                   if (maxBytes > 0 && sent > maxBytes)
                                       throw core::Error("Отговорът е повече от разрешените " +
                                                         MegabytesText(maxBytes));
                                   const std::uint64_t bytes = 2 * part.size();
                                   holdParts(parts->Queued() + bytes);
                                   pelva::net::ReplyPart msg;
                                   msg.set_part(part.data(), part.size());
                                   WireBytes().swap(part);
                                   if (!parts->Queue(std::move(msg), bytes))
                                       throw core::Error("Работното място не прие отговора");
                               })
                                     : CallPartSink(),
                               parts ? CallPartAwait([&] {
                                   if (!parts->Drain(holdParts))
                                       throw core::Error("Работното място не прие отговора");
                               })
                                     : CallPartAwait());
        std::uint64_t replyBytes = 0;
        try {
            const std::string className = request.class_name();
            const std::string operation = request.operation();
            std::vector<WireValue> args = FromProto(*request.mutable_args());
            request.Clear();
            std::vector<WireValue> out = callHandler(s->info, className, operation, args);
            args.clear();
            // The parts a handler left on their way go before the values.
            if (parts && !parts->Drain(holdParts))
                return grpc::Status(grpc::StatusCode::CANCELLED,
                                    "Работното място не прие отговора");
            // The values and their message; then the message and its bytes, which gRPC makes
            // after this method returns.
            replyBytes = WireBytesOf(out);
            if (maxBytes > 0 && replyBytes > maxBytes + 16 * out.size())
                return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED,
                                    "Отговорът е " + MegabytesText(replyBytes) +
                                        " и надвишава разрешените " + MegabytesText(maxBytes));
            // The values as they are held and their message, before it is made; once they are
            // gone, the message and gRPC's bytes of it.
            share->Hold(WireBytesOf(out, true) + replyBytes);
            ToProto(out, *reply->mutable_values());
        } catch (const core::RefusalError& e) {
            // What the user gave was refused: the workstation tells it from a failure.
            return grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, e.what());
        } catch (const std::exception& e) {
            // The handler logs the whole text; a text of megabytes would not reach the caller.
            return grpc::Status(grpc::StatusCode::UNKNOWN, BoundedErrorText(e.what()));
        } catch (...) {
            return grpc::Status(grpc::StatusCode::UNKNOWN, "Неочаквана грешка на сървъра");
        }
        const std::size_t size = reply->ByteSizeLong();
        if (maxBytes > 0 && size > maxBytes) {
            reply->Clear();
            return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED,
                                "Отговорът е " + MegabytesText(size) + " и надвишава разрешените " +
                                    MegabytesText(maxBytes));
        }
        if (limits.Budget && share->Charged() > 0) {
            std::lock_guard lock(replyMu);
            replies[ctx] = std::move(share);
        }
        return grpc::Status::OK;
    }

    grpc::Status Callbacks(grpc::ServerContext* ctx,
                           grpc::ServerReaderWriter<pelva::net::CallbackMessage,
                                                    pelva::net::CallbackRequest>* writer) override {
        auto s = Find(*ctx);
        if (!s)
            return NoSession();
        std::unique_lock lock(mu);
        if (limits.MaxCallbacks > 0 || limits.MaxCallbacksPerUser > 0) {
            int total = 0, mine = 0;
            const std::string me = UserKey(s->info.User);
            for (const auto& [token, other] : sessions) {
                if (other == s)
                    continue; // its own older stream ends below
                total += other->streams;
                if (UserKey(other->info.User) == me)
                    mine += other->streams;
            }
            if ((limits.MaxCallbacks > 0 && total >= limits.MaxCallbacks) ||
                (limits.MaxCallbacksPerUser > 0 && mine >= limits.MaxCallbacksPerUser))
                return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED,
                                    "Твърде много отворени канали за съобщения");
        }
        int generation = ++s->channel;
        ++s->streams;
        s->broken = false;
        s->cv.notify_all(); // an older stream of the session ends
        struct StreamCount {
            Session& s;
            ~StreamCount() { --s.streams; }
        } counted{*s};
        for (;;) {
            s->cv.wait_for(lock, std::chrono::milliseconds(200), [&] {
                return !s->queue.empty() || s->closed || stopping || s->channel != generation;
            });
            if (s->closed || stopping || s->channel != generation)
                break;
            if (ctx->IsCancelled()) {
                s->broken = true;
                break;
            }
            if (s->queue.empty())
                continue;
            pelva::net::CallbackMessage msg;
            msg.set_text(std::move(s->queue.front()));
            s->queue.pop_front();
            lock.unlock();
            bool written = writer->Write(msg);
            lock.lock();
            if (!written) {
                s->broken = s->channel == generation;
                break;
            }
        }
        return grpc::Status::OK;
    }
};

namespace {

// Ends with its call, once gRPC has sent the reply: the reply's memory goes back then.
class ReplyMemory final : public grpc::experimental::Interceptor {
public:
    ReplyMemory(RpcServer::Impl& impl, const grpc::ServerContextBase* ctx)
        : impl_(impl), ctx_(ctx) {}
    ~ReplyMemory() override { impl_.ReplySent(ctx_); }
    void Intercept(grpc::experimental::InterceptorBatchMethods* methods) override {
        methods->Proceed();
    }

private:
    RpcServer::Impl& impl_;
    const grpc::ServerContextBase* ctx_;
};

class ReplyMemoryFactory final : public grpc::experimental::ServerInterceptorFactoryInterface {
public:
    explicit ReplyMemoryFactory(RpcServer::Impl& impl) : impl_(impl) {}
    grpc::experimental::Interceptor*
    CreateServerInterceptor(grpc::experimental::ServerRpcInfo* info) override {
        return new ReplyMemory(impl_, info->server_context());
    }

private:
    RpcServer::Impl& impl_;
};

} // namespace

std::size_t HeaderLimitOf(const ServerLimits& limits) {
    // "-bin" metadata travel as base64; the path, the session token, the content type and the
    // rest take well under 2 KiB.
    return std::max(limits.MaxHeaderBytes, limits.MaxConnectBytes * 4 / 3 + 2048);
}

RpcServer::RpcServer() : impl_(std::make_unique<Impl>()) {
    PrepareTransport();
}

RpcServer::~RpcServer() {
    Stop();
}

void RpcServer::SetAuthenticator(Authenticator a) {
    impl_->authenticator = std::move(a);
}
void RpcServer::SetCallHandler(CallHandler h) {
    impl_->callHandler = std::move(h);
}
void RpcServer::SetSessionClosedHandler(SessionHandler h) {
    impl_->closedHandler = std::move(h);
}
void RpcServer::SetTls(ServerTls tls) {
    impl_->tls = std::move(tls);
}
void RpcServer::AllowInsecure(bool allow) {
    impl_->allowInsecure = allow;
}
void RpcServer::SetLimits(ServerLimits limits) {
    impl_->limits = limits;
}

void RpcServer::Listen(const std::string& host, int port) {
    if (impl_->server)
        throw core::Error("Сървърът вече слуша на порт " + std::to_string(impl_->boundPort));
    if (port < 0 || port > 65535)
        throw ConfigError("Невалиден порт " + std::to_string(port));
    // The connections are the gate's: it accepts them, ends TLS and reads each client's frame
    // headers before gRPC gets the bytes over a socket pair.
    GateLimits gateLimits;
    gateLimits.MaxHeaderBytes = HeaderLimitOf(impl_->limits);
    gateLimits.MaxConnections = impl_->limits.MaxConnections;
    auto gate = std::make_unique<FrameGate>(gateLimits, [impl = impl_.get()](int fd) {
        // A connection that comes while the server stops is closed instead.
        std::lock_guard lock(impl->handoverMu);
        if (impl->handingOver)
            grpc::AddInsecureChannelFromFd(impl->server.get(), fd);
        else
            ::close(fd);
    });
    if (impl_->tls.Enabled()) {
        if (impl_->tls.CertFile.empty() || impl_->tls.KeyFile.empty())
            throw ConfigError("За TLS са нужни и сертификат, и ключ");
        CheckReadable(impl_->tls.KeyFile, "ключа");
        CheckReadable(impl_->tls.CertFile, "сертификата");
        gate->UseTls(impl_->tls.CertFile, impl_->tls.KeyFile);
    } else if (!IsLoopbackHost(host) && !impl_->allowInsecure) {
        throw ConfigError("Слушане на " + host +
                          " без TLS е забранено; задайте сертификат и ключ или --insecure");
    }
    {
        std::lock_guard lock(impl_->mu);
        impl_->stopping = false;
    }
    grpc::ServerBuilder builder;
    builder.RegisterService(impl_.get());
    // Requests are parts: one larger than a part comes in several, checked against
    // MaxMessageBytes as a whole; so is a reply before it is sent. Credentials and the session
    // token travel in the metadata, bounded by the gate and again here.
    builder.SetMaxReceiveMessageSize(kMaxPartMessageBytes);
    builder.SetMaxSendMessageSize(static_cast<int>(kMaxMessageBytes));
    builder.AddChannelArgument(GRPC_ARG_MAX_METADATA_SIZE,
                               static_cast<int>(HeaderLimitOf(impl_->limits)) + 2048);
    // A reply's memory is held until gRPC has sent it.
    std::vector<std::unique_ptr<grpc::experimental::ServerInterceptorFactoryInterface>> creators;
    creators.push_back(std::make_unique<ReplyMemoryFactory>(*impl_));
    builder.experimental().SetInterceptorCreators(std::move(creators));
    // A peer that vanished (killed, unplugged) is noticed by pings and its streams end.
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIME_MS, 30000);
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, 10000);
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
    // A call's thread goes back to waiting for the next call only while fewer than MAX_POLLERS
    // wait; beyond that it ends and the next call starts a new one. gRPC's default of two made
    // every concurrent call create and join a thread, and the threads' stacks unmapped under
    // the process's memory lock stalled all the others.
    const int pollers =
        std::min(std::max(2 * static_cast<int>(std::thread::hardware_concurrency()), 4),
                 impl_->limits.MaxThreads > 0 ? impl_->limits.MaxThreads : 64);
    builder.SetSyncServerOption(grpc::ServerBuilder::SyncServerOption::MAX_POLLERS, pollers);
    grpc::ResourceQuota quota("pelva-server");
    if (impl_->limits.MaxThreads > 0) {
        quota.SetMaxThreads(impl_->limits.MaxThreads);
        builder.SetResourceQuota(quota);
    }
    std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
    if (!server)
        throw core::Error("Сървърът не може да слуша на " + HostPort(host, port));
    impl_->server = std::move(server);
    {
        std::lock_guard lock(impl_->handoverMu);
        impl_->handingOver = true;
    }
    try {
        gate->Listen(host, port);
    } catch (...) {
        {
            std::lock_guard lock(impl_->handoverMu);
            impl_->handingOver = false;
        }
        impl_->server->Shutdown();
        impl_->server->Wait();
        impl_->server.reset();
        throw;
    }
    impl_->boundPort = gate->Port();
    impl_->gate = std::move(gate);
}

int RpcServer::BoundPort() const {
    return impl_->boundPort;
}

void RpcServer::Stop() {
    if (!impl_->server)
        return;
    std::vector<std::shared_ptr<Session>> all;
    {
        std::lock_guard lock(impl_->mu);
        impl_->stopping = true;
        for (auto& [token, s] : impl_->sessions)
            all.push_back(s);
    }
    for (auto& s : all)
        s->cv.notify_all();
    // No new connections; the running calls end within the time, then the connections.
    impl_->gate->CloseListener();
    {
        std::lock_guard lock(impl_->handoverMu);
        impl_->handingOver = false;
    }
    impl_->server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(5));
    impl_->server->Wait();
    impl_->gate->Stop();
    impl_->refusedForHeaders += impl_->gate->Refused();
    impl_->gate.reset();
    impl_->server.reset();
    impl_->boundPort = 0;
}

long RpcServer::RefusedForHeaders() const {
    return impl_->refusedForHeaders + (impl_->gate ? impl_->gate->Refused() : 0);
}

bool RpcServer::Push(const std::string& sessionToken, const std::string& text) {
    std::shared_ptr<Session> s;
    {
        std::lock_guard lock(impl_->mu);
        auto it = impl_->sessions.find(sessionToken);
        if (it == impl_->sessions.end())
            return false;
        s = it->second;
        if (s->queue.size() >= kMaxQueued)
            s->queue.pop_front();
        s->queue.push_back(text);
    }
    s->cv.notify_all();
    return true;
}

int RpcServer::PushAll(const std::string& text) {
    std::vector<std::shared_ptr<Session>> all;
    {
        std::lock_guard lock(impl_->mu);
        for (auto& [token, s] : impl_->sessions) {
            if (s->queue.size() >= kMaxQueued)
                s->queue.pop_front();
            s->queue.push_back(text);
            all.push_back(s);
        }
    }
    for (auto& s : all)
        s->cv.notify_all();
    return static_cast<int>(all.size());
}

void RpcServer::CloseSession(const std::string& sessionToken) {
    impl_->Close(sessionToken);
}

std::vector<SessionInfo> RpcServer::Sessions() const {
    std::lock_guard lock(impl_->mu);
    std::vector<SessionInfo> out;
    for (auto& [token, s] : impl_->sessions)
        out.push_back(s->info);
    return out;
}

bool RpcServer::ChannelOpen(const std::string& sessionToken) const {
    std::lock_guard lock(impl_->mu);
    auto it = impl_->sessions.find(sessionToken);
    return it != impl_->sessions.end() && it->second->streams > 0;
}

bool RpcServer::ChannelBroken(const std::string& sessionToken) const {
    std::lock_guard lock(impl_->mu);
    auto it = impl_->sessions.find(sessionToken);
    return it != impl_->sessions.end() && it->second->streams == 0 && it->second->broken;
}

bool IsLoopbackHost(const std::string& host) {
    std::string h = host;
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']')
        h = h.substr(1, h.size() - 2);
    if (h == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

} // namespace net
