// What the step chains of the payables and receivables reports share: the chain with its
// summary window (Back returns and removes the rows of the steps left), the contragent list
// step and the amount filter step.
#pragma once
#include <string>
#include <vector>

namespace ledger {

class DebtReportSteps {
public:
    // Opens the summary window with the title; the chain starts at step 0.
    explicit DebtReportSteps(const std::string& title);
    ~DebtReportSteps();
    DebtReportSteps(const DebtReportSteps&) = delete;
    DebtReportSteps& operator=(const DebtReportSteps&) = delete;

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

// The contragent step: a number or a list of numbers ("15,16"); a list with a value that is not
// a whole number is refused with "Невалиден номер на контрагент!" and asked again.
int AskContragentListStep(const std::string& label, std::string& code, const std::string& filter,
                          bool restrict);
// The amount filter "Филтър за сума ( 0 - без филтър )" with its label, preset "0.00": a text
// that is not a number is refused with "Невалидна сума!" and asked again.
int AskAmountFilterStep(const std::string& label, double& amount, std::string& text);

// The currency without rate ("Вид валута"): a code the currency catalogue lacks is refused with
// "Липсва такава валута!" and asked again; an empty code is all currencies. Name receives the
// currency's name.
int AskKnownCurrencyStep(std::string& code, std::string& name, bool allowBack);

} // namespace ledger
