// The conversion of the second customer's sales file (FileType 8) into the input lines of the
// sales import: the customer found or added, the document class, an article found by its name
// (added from the file when missing) or one of the file's service words, the warehouse by its
// letter and the unit price from the amount. A line whose service is missing stops it there.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exchange/conversion/YoskConversion.h"

namespace exchange {

// The catalogue steps of the conversion; the window gives the server's, the tests their own.
struct ZimmelhorfCatalog {
    // The customer's VAT number (DanN); nothing when the customer is not in the catalogue.
    std::function<std::optional<std::string>(const std::string& number)> CustomerVatNo;
    // The question whether to add the missing customer of a file line, and the card written;
    // false stops the conversion.
    std::function<bool(const std::string& number, const std::vector<std::string>& file,
                       const std::string& document)>
        AddCustomer;
    // The article (Mat) or service (Usl) whose name is the text; nothing when none.
    std::function<std::optional<std::string>(const std::string& name)> ArticleByName;
    std::function<std::optional<std::string>(const std::string& name)> ServiceByName;
    // Whether the article of a code is in the catalogue.
    std::function<bool(const std::string& code)> ArticleExists;
    // The missing article's card written from the file line (code file column 37).
    std::function<void(const std::vector<std::string>& file)> AddArticle;
    // A plain message.
    std::function<void(const std::string& text)> Message;
    // After each line, its 1-based count.
    std::function<void(int done)> Progress;
};

struct ZimmelhorfResult {
    GridRows Rows;      // every line with the built fields; those after a stop as copied
    int StoppedAt = -1; // the index of the line the conversion stopped at; -1 when none
};

// The file's rows (the title row left out) converted; the finish of the settings applied only
// when no line stopped it.
ZimmelhorfResult ConvertZimmelhorfRows(const GridRows& rows, const YoskSettings& s,
                                       const ZimmelhorfCatalog& c);

// The new article card's fields and values of a file line: name, VAT, first unit, group and
// subgroup, then the accounts and variants of the settings (4, 702, 1, k) that setting gives.
std::vector<std::pair<std::string, std::string>>
ZimmelhorfArticleFields(const std::vector<std::string>& file,
                        const std::function<std::string(int k)>& setting);

// The catalogue steps on the firm's cards through the server (both roads), the questions and
// messages through the program's dialogs.
ZimmelhorfCatalog ServerZimmelhorfCatalog();

} // namespace exchange
