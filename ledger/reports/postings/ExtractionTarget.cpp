// The marked extraction window: one at a time, restored when the mark goes.
#include "ledger/reports/postings/ExtractionTarget.h"

namespace ledger {

namespace {

Tform888*& Target() {
    static Tform888* target = nullptr;
    return target;
}

} // namespace

ExtractionTarget::ExtractionTarget(Tform888& form) : previous_(Target()) {
    Target() = &form;
}

ExtractionTarget::~ExtractionTarget() {
    Target() = previous_;
}

Tform888* ExtractionTarget::Current() {
    return Target();
}

} // namespace ledger
