// Errors of the operations interface: an operation the server does not implement, a call whose
// arguments do not fit the operation, and a reply that does not fit it.
#pragma once
#include <string>

#include "platform/core/Error.h"

namespace server {

// "Операцията <Name> не е реализирана на сървъра".
class NotImplementedError : public core::Error {
public:
    explicit NotImplementedError(const std::string& operation);
    const std::string& Operation() const { return operation_; }

private:
    std::string operation_;
};

// A call of an unknown operation or with arguments of the wrong number or types.
class BadCallError : public core::Error {
public:
    using core::Error::Error;
};

// A server reply with the wrong number or types of values.
class ProtocolError : public core::Error {
public:
    using core::Error::Error;
};

} // namespace server
