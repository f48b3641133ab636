// Document outputs of prepared pages: HTML and RTF with every text at its place on its page.
// Outputs render the pages as prepared; they never run the report again.
#pragma once
#include <string>
#include <string_view>

#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"

namespace report {

// One block a page, each text, shape, fill and picture positioned within it; info gives the
// title, author and creator. Throws core::Error when the file cannot be written.
std::string ExportHtml(const PreparedPages& pages, const PdfInfo& info = {});
void SaveHtml(const PreparedPages& pages, const std::string& path, const PdfInfo& info = {});
// Text as HTML shows it: & < > " escaped, line breaks as <br>, carriage returns dropped.
std::string HtmlText(std::string_view s);

// Each text in a frame at its place on the page (Cyrillic as Unicode), pages separated by page
// breaks; info gives the title, author and creator. Throws core::Error when the file cannot be
// written.
std::string ExportRtf(const PreparedPages& pages, const PdfInfo& info = {});
void SaveRtf(const PreparedPages& pages, const std::string& path, const PdfInfo& info = {});

} // namespace report
