/*
 * Gives the analysis windows their common parts: the period and filter boxes, the function keys,
 * the sort order as text, and wrappers around requests and commands. The functions keep no state
 * of their own; they work on the controls, the filter history and the callbacks the window passes
 * in. Period fields are filled by typing, by the calendar or by F1 and F2, and these two keys then
 * call the window's request. Sorting goes the other way: the grid's indicators are changed first,
 * then the window rebuilds its level and reports whether that worked.
 */
#include "analysis/trade/AnalysisWindowParts.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/TCalendar_Frm.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace analysis {

void BuildPeriodBox(ui::GroupBox& box, ui::Label& fromLabel, ui::MaskEdit& from, ui::Label& toLabel,
                    ui::MaskEdit& to) {
    box.SetCaption(" За периода ");
    ui::RowLayout period(box, 20);
    from.SetEditMask("!99/99/0000;1;_");
    to.SetEditMask("!99/99/0000;1;_");
    period.Place(fromLabel, "От", from, 11, 0);
    period.Place(toLabel, "До", to, 11, 1);
    box.SetBounds(0, 0, period.Width(), period.Height());
}

// '+' writes today's date and then turns into Enter, so EnterAsTab handles it like a finished
// entry. `key` is a reference, so the caller sees the replaced key too.
void PeriodFieldKeyPress(ui::Component& sender, char32_t& key) {
    if (key == U'+') {
        if (auto* field = dynamic_cast<ui::MaskEdit*>(&sender))
            field->SetText(core::DateToStr(core::Date()));
        key = U'\r';
    }
    common::EnterAsTab(sender, key);
}

void PeriodFieldDblClick(ui::Component& sender) {
    if (auto* field = dynamic_cast<ui::MaskEdit*>(&sender))
        common::PickDate(*field);
}

// Each handler holds its own copy of `changed`, which must not be empty because it is called
// unchecked. Handlers set earlier on these three events are replaced.
void BindPeriodFields(ui::MaskEdit& from, ui::MaskEdit& to, const std::function<void()>& changed) {
    for (ui::MaskEdit* d : {&from, &to}) {
        d->OnKeyPress = [](ui::Component& s, char32_t& k) { PeriodFieldKeyPress(s, k); };
        d->OnDblClick = [](ui::Component& s) { PeriodFieldDblClick(s); };
        d->OnChange = [changed](ui::Component&) { changed(); };
    }
}

void BuildFilterBox(ui::GroupBox& box, ui::Label& words) {
    box.SetCaption("Филтър по:");
    words.SetCaption("Всичко");
    ui::RowLayout filter(box, 20);
    filter.PlaceFree({{&words, 30}}, 0);
    box.SetBounds(0, 0, filter.Width(), filter.Height());
}

void SetWorkYearPeriod(ui::MaskEdit& from, ui::MaskEdit& to) {
    const common::ClientSession& s = common::CurrentSession();
    from.SetText(core::DateToStr(core::EncodeDate(s.WorkYear, 1, 1)));
    to.SetText(core::DateToStr(core::EncodeDate(s.WorkYear, 12, 31)));
}

bool SetWorkMonthPeriod(ui::MaskEdit& from, ui::MaskEdit& to) {
    const common::ClientSession& s = common::CurrentSession();
    // A work month that makes no date, such as 0, returns false with both fields untouched. For
    // February 2024 the fields get the 1st and the 29th.
    const auto first = core::TryEncodeDate(s.WorkYear, s.WorkMonth, 1);
    if (!first)
        return false;
    from.SetText(core::DateToStr(*first));
    to.SetText(core::DateToStr(
        core::EncodeDate(s.WorkYear, s.WorkMonth, core::DaysInMonth(s.WorkYear, s.WorkMonth))));
    return true;
}

// True means the key was one of these four, not that a request ran: F2 without a valid month and
// F12 with `canRequest` false still return true. `canRequest` holds back F12 only.
bool AnalysisWindowKey(ui::Form& form, int key, ui::MaskEdit& from, ui::MaskEdit& to,
                       bool canRequest, const std::function<void()>& request) {
    if (key == ui::VK_F1) {
        SetWorkYearPeriod(from, to);
        request();
    } else if (key == ui::VK_F2) {
        if (SetWorkMonthPeriod(from, to))
            request();
    } else if (key == ui::VK_F5) {
        form.SetWindowState(form.GetWindowState() == ui::WindowState::Maximized
                                ? ui::WindowState::Normal
                                : ui::WindowState::Maximized);
    } else if (key == ui::VK_F12) {
        if (canRequest)
            request();
    } else {
        return false;
    }
    return true;
}

// Sorting by A descending, then B, with separator ", " gives "A DESC, B"; without sorting the text
// is empty. `column` may translate a field name and may be left empty.
std::string GridSortList(const ui::DBGrid& grid, const std::string& separator,
                         const std::function<std::string(const std::string&)>& column) {
    std::string order;
    for (const ui::DBGridSort& s : grid.SortIndicators())
        order += (order.empty() ? "" : separator) + (column ? column(s.FieldName) : s.FieldName) +
                 (s.Descending ? " DESC" : "");
    return order;
}

// "Order By Name desc, Code" gives Name descending and Code ascending. The prefix is optional and
// case does not matter for either keyword. Each comma separates, so an expression containing one
// would be cut in two.
std::vector<OrderColumn> ParseOrderText(const std::string& text) {
    std::vector<OrderColumn> out;
    std::string rest = core::Trim(text);
    if (rest.size() >= 9 && core::SameText(rest.substr(0, 9), "Order By "))
        rest = rest.substr(9);
    for (const std::string& raw : core::Split(rest, ',')) {
        std::string item = core::Trim(raw);
        bool desc = false;
        if (item.size() > 5 && core::SameText(item.substr(item.size() - 5), " DESC")) {
            desc = true;
            item = core::Trim(item.substr(0, item.size() - 5));
        }
        if (!item.empty())
            out.push_back({item, desc});
    }
    return out;
}

void ClearAllFilters(DrillHistory& history, ui::Label& words) {
    words.SetCaption("Всичко");
    history.ClearAll();
}

void ClearCurrentFilter(DrillHistory& history, ui::Label& words, const ui::Label& levelWords) {
    // The history has to drop the filter first, because the label below shows the text that is
    // left in it.
    history.ClearCurrent(levelWords.Caption());
    words.SetCaption(history.Filtar2);
}

void RefreshKeepingSort(ui::DBGrid& grid, std::string& from, std::string& to,
                        const std::function<void()>& request) {
    const std::string sort = grid.SortIndicatorsText();
    // From lies after to, a reversed range that no ordinary period equals, so a request comparing
    // these strings with the fields sees a change. The sorting is read before the request and put
    // back after it.
    from = "01.01.2000";
    to = "31.12.1999";
    request();
    grid.SetSortIndicatorsText(sort);
}

void SortByTitle(ui::DBGrid& grid, int col, const std::function<bool()>& rebuild) {
    const std::vector<ui::DBGridSort> before = grid.SortIndicators();
    // The new indicators are set before `rebuild`, so it can build its order from the grid; when
    // it returns false the former ones come back.
    grid.SetSortIndicators(grid.SortAfterTitleClick(col, grid.TitleClickShift()));
    if (!rebuild())
        grid.SetSortIndicators(before);
}

// Without selected rows the current row is meant, so the result is never empty.
std::vector<data::DataSet::Bookmark> RowsMeant(const ui::DBGrid& grid, data::DataSet& level) {
    std::vector<data::DataSet::Bookmark> rows = grid.SelectedRows();
    if (rows.empty())
        rows.push_back(level.GetBookmark());
    return rows;
}

void RunAnalysisCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
}

} // namespace analysis
