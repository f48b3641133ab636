// Whether the texts of prepared pages fit: a text cut at its box (wider than the box on one line,
// or taller than it when wrapped) and texts that print over one another, or over a picture or
// barcode, are faults. Layout tests walk their pages with long values through it.
#pragma once
#include <string>
#include <vector>

#include "platform/report/PreparedPages.h"

namespace report {

struct TextFault {
    int Page = 0; // 0-based
    std::string Name;
    std::string Text;
    std::string Other; // the item it runs into; empty when it is cut at its own box
};

std::vector<TextFault> FindTextFaults(const PreparedPage& page, int index = 0);
std::vector<TextFault> FindTextFaults(const PreparedPages& pages);

// One line per fault: page, component, text and what went wrong.
std::string DescribeFaults(const std::vector<TextFault>& faults);

} // namespace report
