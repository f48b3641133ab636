// The list of steps run for documents of every type.
#include "ledger/posting/DocumentSteps.h"

#include <mutex>

namespace ledger {

namespace {

struct StepList {
    std::mutex m;
    std::vector<DocumentSteps> steps;
};

StepList& Steps() {
    // Built on first use, so static initializers in other source files can register steps whatever
    // their order.
    static StepList list;
    return list;
}

} // namespace

void RegisterDocumentSteps(DocumentSteps steps) {
    StepList& l = Steps();
    std::lock_guard<std::mutex> lock(l.m);
    for (auto& s : l.steps)
        if (s.Name == steps.Name) {
            s = std::move(steps);
            return;
        }
    l.steps.push_back(std::move(steps));
}

std::vector<DocumentSteps> RegisteredDocumentSteps() {
    StepList& l = Steps();
    std::lock_guard<std::mutex> lock(l.m);
    // Returns a copy made under the lock; callers run the steps without holding the mutex.
    return l.steps;
}

} // namespace ledger
