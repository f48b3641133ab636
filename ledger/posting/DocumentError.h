// The refusal of a document by the store: its text says what is wrong, for the user. It reaches
// the workstation as a refusal, apart from the failures of the store.
#pragma once
#include "platform/core/Refusal.h"

namespace ledger {

class DocumentError : public core::RefusalError {
public:
    using core::RefusalError::RefusalError;
};

// A value of a row that the stored "@@" form cannot keep whole.
class UnstorableValueError : public DocumentError {
public:
    using DocumentError::DocumentError;
};

} // namespace ledger
