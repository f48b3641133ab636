// The program's posting context.
#include "common/PostingContext.h"

namespace common {

PostingContext& CurrentPostingContext() {
    static PostingContext context;
    return context;
}

PostingContext& Posting = CurrentPostingContext();

} // namespace common
