// The refusal of what the user gave, apart from the failures of the store or the connection.
#pragma once
#include "platform/core/Error.h"

namespace core {

// A refusal of what the user gave (a document's content, a value out of its range): the text
// says what to fix and where, and nothing was changed. The server's transport carries it to the
// workstation as a refusal, apart from the failures of the store or the connection.
class RefusalError : public Error {
public:
    using Error::Error;
};

} // namespace core
