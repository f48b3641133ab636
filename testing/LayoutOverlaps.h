// The text items of prepared pages whose boxes cross, for the layout tests that fill a layout
// with long values and expect every text to stay in its own box.
#pragma once
#include <string>
#include <vector>

#include "platform/report/PreparedPages.h"

namespace testkit {

// "a / b" for every pair of non-empty text items of a page whose boxes cross.
inline std::vector<std::string> LayoutOverlaps(const report::PreparedPages& pages) {
    std::vector<std::string> out;
    for (int p = 0; p < pages.PageCount(); ++p) {
        const auto page = pages.Page(p);
        std::vector<const report::PageItem*> texts;
        for (const auto& it : page->Items)
            if (it.Kind == report::ItemKind::Text && !it.Text.empty())
                texts.push_back(&it);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const auto& a = *texts[i];
                const auto& b = *texts[j];
                const double eps = 0.01;
                if (a.Left + a.Width > b.Left + eps && b.Left + b.Width > a.Left + eps &&
                    a.Top + a.Height > b.Top + eps && b.Top + b.Height > a.Top + eps)
                    out.push_back(a.Name + " / " + b.Name);
            }
    }
    return out;
}

} // namespace testkit
