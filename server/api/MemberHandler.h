// Handlers that call a member function of one object which the firm session carries, for servers
// made of a single object whose methods are the operations (test servers, benchmarks):
//   registry.Register<op::GetServerVersion>(&MemberHandler<&Impl::GetServerVersion>::Call);
// and each call dispatched with an ObjectSession<Impl> over that object. The methods take the
// call context and then the operation's parameters, as the handler types give them.
#pragma once
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace server {

template <class T> class ObjectSession : public FirmSession {
public:
    explicit ObjectSession(T& object) : Object(object) {}
    T& Object;
};

template <auto Method> struct MemberHandler;

template <class C, class R, class... A, R (C::*Method)(const CallContext&, A...)>
struct MemberHandler<Method> {
    static R Call(const CallContext& ctx, FirmSession& firm, A... args) {
        return (static_cast<ObjectSession<C>&>(firm).Object.*Method)(ctx, args...);
    }
};

} // namespace server
