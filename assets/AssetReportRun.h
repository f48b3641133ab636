// The common frame of the fixed-asset reports: the summary window titled with the menu caption
// for the whole run, the steps most reports ask, and the rows of a report operation's result
// stream loaded into its layout.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace assets {

class AssetReportLayout;

void AssetReportWarning(const std::string& text);

// The common frame of a run: the summary window titled with the caption, closed on every way
// out, and the steps every report asks.
class AssetReportRun {
public:
    // Without the window when not shown (a caller that wants only the rows).
    explicit AssetReportRun(const std::string& caption, bool shown = true) : shown_(shown) {
        if (shown_)
            reporting::ReportInfoOpen(caption);
    }
    ~AssetReportRun() {
        if (shown_)
            reporting::ReportInfoClose();
    }
    AssetReportRun(const AssetReportRun&) = delete;
    AssetReportRun& operator=(const AssetReportRun&) = delete;

    void Add(const std::string& caption, const std::string& value) {
        if (shown_)
            reporting::ReportInfoAdd(caption, value);
    }
    // A year from 1990 to 2100; another is refused and asked again.
    bool Year(int& year) {
        for (;;) {
            if (!reporting::AskYear(year))
                return false;
            if (year >= 1990 && year <= 2100)
                break;
            AssetReportWarning("Невалидна година!");
        }
        Add("Година", std::to_string(year));
        return true;
    }
    // A month from 1 to 12; another is asked again.
    bool Month(int& month) {
        for (;;) {
            if (!reporting::AskMonth(month))
                return false;
            if (month >= 1 && month <= 12)
                break;
        }
        Add("Месец", std::to_string(month));
        return true;
    }
    bool Account(std::string& account, const std::string& row, const char* all) {
        if (!reporting::AskAccount("Сметка", account))
            return false;
        account = core::Trim(account);
        if (!account.empty())
            Add(row, account);
        else if (all)
            Add(row, all);
        return true;
    }
    bool Unit(std::string& unit) {
        if (!reporting::AskZveno(unit))
            return false;
        unit = core::Trim(unit);
        Add("Звено", unit.empty() ? "за всички звена" : unit);
        return true;
    }
    bool Person(std::string& person) {
        if (!reporting::AskMol(person))
            return false;
        person = core::Trim(person);
        Add("МОЛ", person.empty() ? "за всички лица" : person);
        return true;
    }
    bool Confirm() { return reporting::ConfirmReportCreation(); }

private:
    bool shown_ = true;
};

// The rows of an operation's result stream into the layout's dataset; false when the operation
// found none (a refusal is shown with the icon).
bool LoadAssetRows(
    AssetReportLayout& layout,
    const std::function<bool(std::unique_ptr<data::Stream>&, std::int64_t&, std::int64_t&)>& call,
    ui::MsgDlgType refusalIcon = ui::mtWarning);

} // namespace assets
