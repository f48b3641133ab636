// The report-parameter prompts and the summary window of the report framework as the shared
// helpers call them; the program installs the framework's own. Step prompts return 1 OK,
// 2 Exit, 4 Back.
#pragma once
#include <functional>
#include <string>

namespace common {

enum StepResult { srOk = 1, srExit = 2, srBack = 4 };

// A code prompt over a catalogue with its pick-list: the prompt's label, the table of an alias,
// the key field, the shown field(s) and further fields, the pick-list's column titles
// ("title#width@..."), and a condition on the rows.
struct CatalogCodeQuery {
    std::string Label;
    std::string Alias;
    std::string Table;
    std::string IdField;
    std::string TextField;
    std::string ExtraFields;
    std::string Titles;
    std::string Filter;
};

struct ReportStepHooks {
    // The summary window: opened with a title, rows added and removed, closed.
    std::function<void(const std::string& title)> ReportInfoOpen;
    std::function<void(const std::string& caption, const std::string& value)> ReportInfoAdd;
    std::function<void(int count)> ReportInfoRemoveRows;
    std::function<void()> ReportInfoClose;
    // "Създаване на справката": true on OK; the step form returns 1, 2 or 4.
    std::function<bool()> ConfirmReportCreation;
    std::function<int(bool backAllowed)> ConfirmReportCreationStep;
    // A document number with a look-up over the table; with required an empty number is asked
    // again. True on OK.
    std::function<bool(const std::string& table, const std::string& title, std::string& number,
                       bool required)>
        AskDocumentNumber;
    std::function<bool(std::string& code, const CatalogCodeQuery& query)> AskCatalogCode;
    std::function<bool(std::string& code, const CatalogCodeQuery& query)> AskCatalogCodeEx;
    std::function<int(std::string& code, const CatalogCodeQuery& query, bool backAllowed)>
        AskCatalogCodeExStep;
    // A warehouse code under the caption (empty: the dialog's own); the step result.
    std::function<int(std::string& code, bool backAllowed, const std::string& caption)>
        AskWarehouseStep;
    // A contractor number under the label; true on OK.
    std::function<bool(const std::string& label, std::string& code)> AskContragent;
    std::function<bool(int& year)> AskYear;
    std::function<bool(int& month)> AskMonth;
    // A radio choice of two or three items (the third when not empty), index from 1.
    std::function<int(const std::string& question, const std::string& choice1,
                      const std::string& choice2, const std::string& choice3, int& index,
                      bool backAllowed)>
        AskRadioChoiceStep;
    // 1 original, 2 copy, 3 neither.
    std::function<int(int& choice, bool backAllowed)> AskOriginalCopyOrNoneStep;
    // mode: 1 original only, 2 original and copy, 0 copy only.
    std::function<int(int& mode, bool backAllowed)> AskOriginalAndCopyStep;
};

void SetReportStepHooks(ReportStepHooks hooks);
const ReportStepHooks& GetReportStepHooks();

// The summary window for the life of a procedure: opened with the title, closed however the
// procedure ends. A missing hook throws naming it.
class ReportSummary {
public:
    explicit ReportSummary(const std::string& title);
    ~ReportSummary();
    ReportSummary(const ReportSummary&) = delete;
    ReportSummary& operator=(const ReportSummary&) = delete;
    void Add(const std::string& caption, const std::string& value);
    void RemoveLast();
};

} // namespace common
