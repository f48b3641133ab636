// The workstation's end of the transport on gRPC: the channel, the session token sent with
// every call, and the callback stream read on its own thread.
#include "platform/net/RpcClient.h"

#include <atomic>

#include <chrono>
#include <exception>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <grpcpp/grpcpp.h>

#include "pelva.grpc.pb.h"
#include "platform/net/CallParts.h"
#include "platform/net/GrpcSetup.h"
#include "platform/net/LocalServer.h"
#include "platform/net/WireProto.h"

namespace net {

namespace {

std::string Target(const std::string& host, int port) {
    if (host.find(':') != std::string::npos && host.front() != '[')
        return "[" + host + "]:" + std::to_string(port);
    return host + ":" + std::to_string(port);
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The error of a failed Connect, worded so that the login can tell its kind: the causes the
// login looks for stand after the first character, a time-out begins "Connection timeout".
[[noreturn]] void ThrowConnectError(const grpc::Status& st, const std::string& target) {
    const std::string& msg = st.error_message();
    switch (st.error_code()) {
    case grpc::StatusCode::UNAUTHENTICATED:
        throw AuthenticationError("Remote error: " + msg);
    case grpc::StatusCode::DEADLINE_EXCEEDED:
        throw ConnectionError("Connection timeout: " + target);
    case grpc::StatusCode::RESOURCE_EXHAUSTED:
        // The server's own refusal is Bulgarian; the transport's (metadata beyond its bound) is
        // said here.
        if (Contains(msg, "байта"))
            throw ConnectionError("Unable to connect to " + target + ": " + msg);
        throw ConnectionError("Unable to connect to " + target +
                              ": Заявката за връзка е твърде голяма");
    case grpc::StatusCode::UNAVAILABLE:
        if (Contains(msg, "refused"))
            throw ConnectionError("Unable to connect to " + target + ": Connection refused");
        if (Contains(msg, "reset"))
            throw ConnectionError("Unable to connect to " + target + ": Connection reset by peer");
        throw ConnectionError("Unable to connect to " + target + ": " + msg);
    default:
        throw ConnectionError("Unable to connect to " + target + ": " + msg);
    }
}

} // namespace

struct RpcClient::Impl {
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<pelva::net::Pelva::Stub> stub;
    std::string token;
    std::string target;
    std::shared_ptr<LocalServer> local; // set instead of the stub in local mode
    std::atomic<std::uint64_t> calls{0};

    std::mutex cbMu;
    std::unique_ptr<grpc::ClientContext> cbContext;
    std::thread cbThread;
    bool cbStopping = false;
};

RpcClient::RpcClient() : impl_(std::make_unique<Impl>()) {
    PrepareTransport();
}

RpcClient::~RpcClient() {
    Close();
}

void RpcClient::Connect(const std::string& host, int port, const std::string& user,
                        const std::string& password, int timeoutMs, const ClientTls& tls) {
    Close();
    std::string target = Target(host, port);
    grpc::ChannelArguments args;
    args.SetMaxReceiveMessageSize(static_cast<int>(kMaxMessageBytes));
    args.SetMaxSendMessageSize(kMaxPartMessageBytes);
    // A connection of its own: gRPC would otherwise share one among the clients of a process
    // that talk to the same server, and a connection the server ends (for an oversized header)
    // would end the others' calls with it.
    args.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    std::shared_ptr<grpc::ChannelCredentials> creds;
    if (tls.Enabled) {
        grpc::SslCredentialsOptions options;
        if (!tls.RootCertFile.empty()) {
            std::ifstream in(tls.RootCertFile, std::ios::binary);
            if (!in)
                throw ConnectionError("Сертификатът не може да бъде прочетен: " + tls.RootCertFile);
            std::ostringstream s;
            s << in.rdbuf();
            options.pem_root_certs = s.str();
        }
        if (!tls.ServerNameOverride.empty())
            args.SetSslTargetNameOverride(tls.ServerNameOverride);
        creds = grpc::SslCredentials(options);
    } else {
        creds = grpc::InsecureChannelCredentials();
    }
    auto channel = grpc::CreateCustomChannel(target, creds, args);
    auto stub = pelva::net::Pelva::NewStub(channel);

    grpc::ClientContext ctx;
    ctx.set_deadline(std::chrono::system_clock::now() +
                     std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 15000));
    ctx.AddMetadata(kUserKey, user);
    ctx.AddMetadata(kPasswordKey, password);
    pelva::net::ConnectReply reply;
    auto writer = stub->Connect(&ctx, &reply);
    writer->WritesDone();
    grpc::Status st = writer->Finish();
    if (!st.ok())
        ThrowConnectError(st, target);
    impl_->channel = std::move(channel);
    impl_->stub = std::move(stub);
    impl_->token = reply.session_token();
    impl_->target = target;
}

void RpcClient::ConnectLocal(std::shared_ptr<LocalServer> server, const std::string& user,
                             const std::string& password) {
    Close();
    if (!server)
        throw ConnectionError("Няма връзка със сървъра");
    impl_->token = server->Connect(user, password);
    impl_->local = std::move(server);
    impl_->target = "local";
}

bool RpcClient::Connected() const {
    return impl_->stub != nullptr || impl_->local != nullptr;
}

bool RpcClient::IsLocal() const {
    return impl_->local != nullptr;
}

void RpcClient::Close() {
    StopCallbacks();
    if (impl_->local) {
        auto local = std::move(impl_->local);
        impl_->local.reset();
        local->Disconnect(impl_->token);
        impl_->token.clear();
        impl_->target.clear();
        return;
    }
    if (!impl_->stub)
        return;
    try {
        grpc::ClientContext ctx;
        ctx.AddMetadata(kSessionKey, impl_->token);
        ctx.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(2));
        pelva::net::DisconnectReply reply;
        auto writer = impl_->stub->Disconnect(&ctx, &reply);
        writer->WritesDone();
        writer->Finish();
    } catch (...) {
    }
    impl_->stub.reset();
    impl_->channel.reset();
    impl_->token.clear();
    impl_->target.clear();
}

void RpcClient::Abandon() {
    StopCallbacks();
    impl_->local.reset();
    impl_->stub.reset();
    impl_->channel.reset();
    impl_->token.clear();
    impl_->target.clear();
}

namespace {

std::string RequestBody(const std::string& className, const std::string& operation,
                        const std::vector<WireValue>& args) {
    std::string body;
    pelva::net::CallRequest req;
    req.set_class_name(className);
    req.set_operation(operation);
    ToProto(args, *req.mutable_args());
    req.SerializeToString(&body);
    return body;
}

[[noreturn]] void ThrowCallError(const grpc::Status& st) {
    switch (st.error_code()) {
    case grpc::StatusCode::UNAUTHENTICATED:
        throw SessionError(st.error_message());
    case grpc::StatusCode::UNAVAILABLE:
        throw ConnectionError(st.error_message());
    case grpc::StatusCode::FAILED_PRECONDITION:
        throw RefusedError(st.error_message());
    default:
        throw RemoteError(st.error_message());
    }
}

} // namespace

std::vector<WireValue> RpcClient::Call(const std::string& className, const std::string& operation,
                                       const std::vector<WireValue>& args) {
    ++impl_->calls;
    if (impl_->local)
        return impl_->local->Call(impl_->token, className, operation, args);
    if (!impl_->stub)
        throw ConnectionError("Няма връзка със сървъра");
    std::string body = RequestBody(className, operation, args);
    grpc::ClientContext ctx;
    ctx.AddMetadata(kSessionKey, impl_->token);
    pelva::net::CallReply reply;
    auto stream = impl_->stub->Call(&ctx, &reply);
    // A refused call ends its stream at once: what is left unwritten is dropped and the
    // server's status tells why.
    WriteParts(*stream, body, [&stream](const pelva::net::CallPart& last) {
        return stream->Write(last, grpc::WriteOptions().set_last_message());
    });
    std::string().swap(body);
    grpc::Status st = stream->Finish();
    if (!st.ok())
        ThrowCallError(st);
    return FromProto(*reply.mutable_values());
}

std::vector<WireValue> RpcClient::CallInParts(const std::string& className,
                                              const std::string& operation,
                                              const std::vector<WireValue>& args,
                                              const CallPartReader& onPart) {
    ++impl_->calls;
    if (impl_->local)
        return impl_->local->CallInParts(impl_->token, className, operation, args, onPart);
    if (!impl_->stub)
        throw ConnectionError("Няма връзка със сървъра");
    std::string body = RequestBody(className, operation, args);
    grpc::ClientContext ctx;
    ctx.AddMetadata(kSessionKey, impl_->token);
    auto stream = impl_->stub->CallInParts(&ctx);
    WriteParts(*stream, body, [&stream](const pelva::net::CallPart& last) {
        return stream->Write(last, grpc::WriteOptions().set_last_message());
    });
    std::string().swap(body);
    pelva::net::ReplyPart msg;
    std::exception_ptr refused;
    bool last = false;
    while (!last && stream->Read(&msg)) {
        if (msg.has_reply()) {
            last = true;
            break;
        }
        try {
            const std::string& part = msg.part();
            onPart(reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
        } catch (...) {
            refused = std::current_exception();
            ctx.TryCancel();
            break;
        }
    }
    grpc::Status st = stream->Finish();
    if (refused)
        std::rethrow_exception(refused);
    if (!st.ok())
        ThrowCallError(st);
    if (!last)
        throw ConnectionError("Отговорът на сървъра е непълен");
    return FromProto(*msg.mutable_reply()->mutable_values());
}

std::uint64_t RpcClient::CallCount() const {
    return impl_->calls;
}

void RpcClient::StartCallbacks(std::function<void(const std::string&)> handler,
                               std::function<void()> onEnd) {
    StopCallbacks();
    if (impl_->local) {
        impl_->local->OpenChannel(impl_->token, std::move(handler), std::move(onEnd));
        return;
    }
    if (!impl_->stub)
        throw ConnectionError("Няма връзка със сървъра");
    std::lock_guard lock(impl_->cbMu);
    impl_->cbStopping = false;
    impl_->cbContext = std::make_unique<grpc::ClientContext>();
    impl_->cbContext->AddMetadata(kSessionKey, impl_->token);
    grpc::ClientContext* ctx = impl_->cbContext.get();
    pelva::net::Pelva::Stub* stub = impl_->stub.get();
    Impl* impl = impl_.get();
    impl_->cbThread =
        std::thread([ctx, stub, impl, handler = std::move(handler), onEnd = std::move(onEnd)] {
            auto reader = stub->Callbacks(ctx);
            reader->WritesDone();
            pelva::net::CallbackMessage msg;
            while (reader->Read(&msg)) {
                try {
                    handler(msg.text());
                } catch (...) {
                }
            }
            reader->Finish();
            bool stopped;
            {
                std::lock_guard lock(impl->cbMu);
                stopped = impl->cbStopping;
            }
            if (!stopped && onEnd) {
                try {
                    onEnd();
                } catch (...) {
                }
            }
        });
}

void RpcClient::StopCallbacks() {
    if (impl_->local) {
        impl_->local->CloseChannel(impl_->token);
        return;
    }
    std::thread t;
    {
        std::lock_guard lock(impl_->cbMu);
        if (!impl_->cbThread.joinable())
            return;
        impl_->cbStopping = true;
        impl_->cbContext->TryCancel();
        t = std::move(impl_->cbThread);
    }
    t.join();
    std::lock_guard lock(impl_->cbMu);
    impl_->cbContext.reset();
}

const std::string& RpcClient::SessionToken() const {
    return impl_->token;
}

} // namespace net
