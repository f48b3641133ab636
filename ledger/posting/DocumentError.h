// The refusal of a document by the store: its text says what is wrong, for the user.
#pragma once
#include "platform/core/Error.h"

namespace ledger {

class DocumentError : public core::Error {
public:
    using core::Error::Error;
};

// A value of a row that the stored "@@" form cannot keep whole.
class UnstorableValueError : public DocumentError {
public:
    using DocumentError::DocumentError;
};

} // namespace ledger
