// The posting context of the installed session.
#include "common/PostingContext.h"

#include "common/ClientSession.h"

namespace common {

PostingContext& CurrentPostingContext() {
    return CurrentSession().Posting;
}

} // namespace common
