// The one set of installed local-store operations.
#include "documents/LocalDocumentStore.h"

namespace documents {

LocalDocumentStore& LocalStore() {
    static LocalDocumentStore store;
    return store;
}

} // namespace documents
