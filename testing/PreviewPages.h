// The pages of a report as its preview window shows them: caught when the window opens (the
// window then closed with Esc), and the texts of their items read by item name.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "reporting/TPreview_form.h"

namespace testkit {

using PreviewPages = std::shared_ptr<report::PreparedPages>;

// The next preview window's pages into pages (none when it shows no report), its caption into
// caption where one is asked for.
inline void CatchPreviewPages(ui::TestDriver& driver, PreviewPages& pages,
                              std::string* caption = nullptr) {
    driver.OnModal("Preview_form", [&driver, &pages, caption](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(f);
        pages = p.QR ? p.QR->Prepared() : nullptr;
        if (caption)
            *caption = f.Caption();
        driver.PressKey(f, ui::VK_ESCAPE);
    });
}

// The texts of the items of that name over all pages, in page order.
inline std::vector<std::string> PrintedTexts(const report::PreparedPages& pages,
                                             const std::string& name) {
    std::vector<std::string> out;
    for (int p = 0; p < pages.PageCount(); ++p) {
        const report::PageItems items = pages.FindItems(p, name); // keeps the page in memory
        for (const report::PageItem* it : items)
            out.push_back(it->Text);
    }
    return out;
}

// The same of caught pages; none when there are none.
inline std::vector<std::string> PrintedTexts(const PreviewPages& pages, const std::string& name) {
    return pages ? PrintedTexts(*pages, name) : std::vector<std::string>{};
}

// The texts of the named items row by row, joined by "|" ("?" where a column runs short).
inline std::vector<std::string> PrintedRows(const PreviewPages& pages,
                                            const std::vector<std::string>& names) {
    std::vector<std::string> out;
    if (!pages)
        return out;
    std::vector<std::vector<std::string>> columns;
    for (const auto& n : names)
        columns.push_back(PrintedTexts(pages, n));
    for (std::size_t r = 0; r < columns[0].size(); ++r) {
        std::string row;
        for (std::size_t c = 0; c < columns.size(); ++c)
            row += (c ? "|" : "") + (r < columns[c].size() ? columns[c][r] : "?");
        out.push_back(row);
    }
    return out;
}

} // namespace testkit
