// The dispatcher's feature table: one row per feature triple (menu1, menu2, feature) with the way
// it opens (window, owned window, dialog, procedure), its target (a form class or a procedure),
// the arguments passed and what differs from the defaults. The rows are data (features/*.tbl,
// embedded at build time), read and checked once.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace features {

enum class FeatureWay { Window, OwnedWindow, Dialog, Procedure };

// One argument or property value of a row.
struct FeatureArg {
    enum class Kind { Caption, Menu1, Menu2, Feature, Int, Real, Bool, Text, Program };
    Kind kind = Kind::Int;
    std::int64_t Int = 0;
    double Real = 0;
    bool Bool = false;
    std::string Text; // Text: the text; Program: the name after "@"
};

struct FeatureRow {
    int Menu1 = 0, Menu2 = 0, Feature = 0;
    FeatureWay Way = FeatureWay::Window;
    std::string Target;
    std::vector<FeatureArg> Args;
    // Tag: the feature unless Tag says another number; none when NoTag.
    std::optional<int> Tag;
    bool NoTag = false;
    bool TagIsFeature = false; // a dialog that gets the feature as its Tag
    bool NoCaption = false;
    std::vector<std::pair<std::string, FeatureArg>> Sets; // form properties set by the dispatcher
    std::string Call;                                     // a method called after creation
    std::vector<std::string> Visible;                     // controls made visible
    std::string Owner;                                    // app, main, owner, none; empty: default
    bool ShowsItself = false;
    bool NotFreed = false;
    std::string Handler; // named logic of the row
    std::string Subsystem;
    std::string Text;   // the menu text
    std::string Source; // "g1_documents.tbl:12"
};

struct SubMenuText {
    int Menu1 = 0, Menu2 = 0;
    std::string Text;
};

class FeatureTable {
public:
    // Reads the table text; throws core::Error naming the fragment and line of a faulty row
    // (unknown way, argument or property; a triple given twice; a wrong field count).
    static FeatureTable Parse(std::string_view text);
    // The table built into the program (parsed once).
    static const FeatureTable& Builtin();

    const FeatureRow* Find(int menu1, int menu2, int feature) const;
    const std::vector<FeatureRow>& Rows() const { return rows_; }
    const std::vector<SubMenuText>& SubMenus() const { return subMenus_; }

private:
    std::vector<FeatureRow> rows_;
    std::vector<SubMenuText> subMenus_;
    std::map<std::tuple<int, int, int>, std::size_t> index_;
};

// The program values an argument may name ("@unused", "@logfile", ...).
const std::vector<std::string>& KnownProgramValues();

} // namespace features
