// The issue request (document type 302) and the samples protocol for a customer (3021): the
// issue request window in one measure.
#pragma once
#include "warehouse/requests/IssueRequestForm.h"

namespace warehouse {

class TIskaneForm : public IssueRequestForm {
public:
    explicit TIskaneForm(ui::Component* owner) : IssueRequestForm(owner, IssueMeasures::One) {}
};

} // namespace warehouse
