// The installed print procedures.
#include "printing/DocumentPrints.h"

namespace printing {

namespace {
DocumentPrintHooks g_hooks;
}

void SetDocumentPrintHooks(DocumentPrintHooks hooks) {
    g_hooks = std::move(hooks);
}

const DocumentPrintHooks& GetDocumentPrintHooks() {
    return g_hooks;
}

} // namespace printing
