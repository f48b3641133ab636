// The named templates of the budget payment order (table Plt_Budj: the name, and in SUD its
// values joined by "@@"), and how a value survives the joining whole.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bank {

// The number of values a template keeps.
constexpr int kTemplateValues = 24;

// The values joined by "@@", each escaped so that "@" and line breaks inside it ("\a", "\n",
// "\r", and "\\" for a backslash) never split it.
std::string EncodeTemplate(const std::vector<std::string>& values);
// The values of a stored text, as many as it holds, escapes undone.
std::vector<std::string> DecodeTemplate(const std::string& sud);

// The template table for one action: read through the server, each save written back at once.
class TemplateStore {
public:
    TemplateStore();
    ~TemplateStore();
    TemplateStore(const TemplateStore&) = delete;
    TemplateStore& operator=(const TemplateStore&) = delete;
    // False after TryOpenDataSet's message when the table cannot be opened.
    bool Open();
    // The stored text of the template named exactly so (case counts); nullopt when none.
    std::optional<std::string> Find(const std::string& name);
    // Replaces the values of the template of that name, or adds it.
    void Save(const std::string& name, const std::string& sud);

private:
    struct Rows;
    std::unique_ptr<Rows> rows_;
};

} // namespace bank
