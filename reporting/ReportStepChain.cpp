// The chain of report steps under the summary window.
#include "reporting/ReportStepChain.h"

#include "reporting/StepDialog.h"
#include "reporting/TSpravkaInfoForm.h"

namespace reporting {

ReportStepChain::ReportStepChain(const std::string& title) {
    ReportInfoOpen(title);
}

ReportStepChain::~ReportStepChain() {
    Close();
}

bool ReportStepChain::Answer(int result, int next, int back) {
    if (result == kStepOk) {
        history_.push_back({current_, 0});
        if (next < 0)
            done_ = true;
        else
            current_ = next;
        return true;
    }
    if (result == kStepBack && !history_.empty()) {
        while (!history_.empty()) {
            const Answered a = history_.back();
            history_.pop_back();
            if (a.Rows > 0)
                ReportInfoRemoveRows(a.Rows);
            current_ = a.Step;
            if (back < 0 || a.Step == back)
                break;
        }
        return false;
    }
    done_ = true; // Exit
    Close();
    return false;
}

void ReportStepChain::Add(const std::string& caption, const std::string& value) {
    ReportInfoAdd(caption, value);
    if (!history_.empty())
        ++history_.back().Rows;
}

void ReportStepChain::Close() {
    if (closed_)
        return;
    closed_ = true;
    ReportInfoClose();
}

} // namespace reporting
