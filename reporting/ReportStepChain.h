// A chain of report steps under the summary window: each step's answer goes on to the next
// step, Back returns to the step before (or a named one) and removes the summary rows of the
// steps left, Exit ends the chain and closes the window.
#pragma once
#include <string>
#include <vector>

namespace reporting {

class ReportStepChain {
public:
    // Opens the summary window with the title; the chain starts at step 0.
    explicit ReportStepChain(const std::string& title);
    ~ReportStepChain();
    ReportStepChain(const ReportStepChain&) = delete;
    ReportStepChain& operator=(const ReportStepChain&) = delete;

    bool Done() const { return done_; }
    int Current() const { return current_; }
    // The current step's result: OK records the step and goes to `next` (-1 ends the chain),
    // Back returns to `back` (-1: the step answered before) and removes the summary rows of the
    // steps left, Exit ends the chain. True on OK.
    bool Answer(int result, int next, int back = -1);
    // A summary row of the step just answered.
    void Add(const std::string& caption, const std::string& value);
    // Closes the summary window (before the report is built).
    void Close();

private:
    struct Answered {
        int Step = 0, Rows = 0;
    };
    std::vector<Answered> history_;
    int current_ = 0;
    bool done_ = false, closed_ = false;
};

} // namespace reporting
