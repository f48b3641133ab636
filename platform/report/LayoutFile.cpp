// Reading and writing report layouts as XML: pugixml for the text, the report's own classes
// for what it describes.
#include "platform/report/LayoutFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/report/Expression.h"
#include "platform/report/Printables.h"

namespace report {

namespace {

// Why a layout does not load; LoadLayout puts the template's name before it.
[[noreturn]] void Refuse(const std::string& why) {
    // Loader's checks all end here, and LoadLayout catches the error to add the template's name.
    // Because the function is marked noreturn, value-returning helpers such as Flag and Choice can
    // end with a call to it and need no return after it.
    throw core::Error(why);
}

std::string RefusalOf(std::string_view name, const std::string& why) {
    // Without a name the message leaves out the quoted part, so no empty pair of quotes appears in
    // it.
    if (name.empty())
        return "Шаблонът на справката не може да се зареди: " + why;
    return "Шаблонът на справката \"" + std::string(name) + "\" не може да се зареди: " + why;
}

// A text with "[expression]" parts.
struct TemplateText {
    // A part is either plain text or an expression. A null Expr means Literal is printed;
    // otherwise Literal stays empty and is ignored.
    struct Part {
        std::string Literal;
        std::unique_ptr<Expression> Expr;
    };
    std::vector<Part> Parts;
    // The text with each expression's value in its place.
    void Fill(std::string& value) const {
        // The string passed in belongs to the print handler and may already hold text, so it is
        // emptied before the parts are appended. A template with no parts therefore prints as
        // empty text.
        value.clear();
        for (const auto& part : Parts)
            value += part.Expr ? part.Expr->Evaluate().ToText() : part.Literal;
    }
};

// The fields of a dataset as columns, laid out at the start of each run over what the dataset
// then has: one a slot at most, as many as fit kMinWidth each, widths by their kind and size,
// shrunk to fit the area. Titles prints the fields' titles, otherwise their values of the
// current record.
struct FieldColumns {
    static constexpr int kMinWidth = 60;
    static constexpr int kGap = 6;
    static constexpr int kCharWidth = 8; // an average character of the default font, bold

    data::DataSet* DataSet = nullptr; // nullptr: the report's dataset
    bool Titles = false;
    int Left = 0, Width = 0; // Width 0: to the right margin
    ui::TextAlignment Align = ui::TextAlignment::Left;
    std::vector<QRLabel*> Slots;
    // Filled by Arrange and read by Text. Slots at or past its size have no field in this run.
    std::vector<int> Columns; // field index per printed slot
    // The run for which Columns was last worked out. Arrange compares it with the report's
    // Generation() and does nothing while they match.
    int Generation = -1;

    // Looked up at each use and not stored, because the report's dataset may be set by a band that
    // stands later in the layout than the fields element.
    data::DataSet* Source(const Report& r) const { return DataSet ? DataSet : r.DataSet(); }

    // Width a field would like, in the units of the labels: a character count by type, raised to
    // the title's length but by no more than 40 for that, times kCharWidth plus the gap. A Date
    // with a four-letter title gives max(10, 4) = 10 characters, so 10 * 8 + 6 = 86. A String of
    // size 100 is clamped to 40 characters and gives 326.
    static int NaturalWidth(const data::FieldDef& f) {
        int chars = 12;
        switch (f.Type) {
        case data::FieldType::String:
            chars = std::clamp(f.Size, 6, 40);
            break;
        case data::FieldType::Memo:
            chars = 30;
            break;
        case data::FieldType::Boolean:
            chars = 6;
            break;
        case data::FieldType::Date:
            chars = 10;
            break;
        case data::FieldType::Time:
            chars = 8;
            break;
        case data::FieldType::DateTime:
            chars = 19;
            break;
        default:
            break;
        }
        const std::string& title = f.DisplayLabel.empty() ? f.Name : f.DisplayLabel;
        // The title can widen a narrow type: a Boolean under a title of 25 characters takes 25 and
        // not 6. Both bounds on String are applied before this step, so a short field with a long
        // title also grows.
        chars = std::max(chars, std::min(40, core::Length(title)));
        return chars * kCharWidth + kGap;
    }

    // Once a run: which fields print, where and how wide.
    void Arrange(const Report& r) {
        if (Generation == r.Generation())
            return;
        // Noted before the work is done, so later prints of the same run return at the test above
        // and keep the columns as they are, even if the dataset changes meanwhile.
        Generation = r.Generation();
        Columns.clear();
        const data::DataSet* ds = Source(r);
        // A left edge beyond the printable width would make the area negative, so it is held at 0.
        const int area = Width > 0 ? Width : std::max(0, r.PrintableWidth() - Left);
        std::vector<int> widths;
        if (ds) {
            const auto& defs = ds->FieldDefs();
            // At least one column is always allowed, even in an area narrower than kMinWidth. An
            // area of 700 allows 700 / 60 = 11 columns.
            const int fit = std::max(1, area / kMinWidth);
            // The smallest of three limits wins: the fields there are, the labels made at load
            // time and the columns that fit. Fields are taken from the start of the definitions,
            // so those past the limit are not printed.
            const int n =
                std::min({static_cast<int>(defs.size()), static_cast<int>(Slots.size()), fit});
            for (int i = 0; i < n; ++i) {
                Columns.push_back(i);
                widths.push_back(NaturalWidth(defs[static_cast<std::size_t>(i)]));
            }
        }
        long total = 0;
        for (int w : widths)
            total += w;
        // Widths are only ever shrunk, in proportion, and never stretched to fill the area. With
        // 326, 86 and 326 the total is 738; an area of 700 turns them into 309, 81 and 309.
        // Division rounds down, so their sum of 699 cannot pass the area. The total is above zero
        // whenever this branch is taken, since the area is not negative.
        if (total > area)
            for (int& w : widths)
                w = static_cast<int>(static_cast<long>(w) * area / total);
        int x = Left;
        for (std::size_t i = 0; i < Slots.size(); ++i) {
            QRLabel* l = Slots[i];
            if (i >= Columns.size()) {
                // A slot that had a field in an earlier run may have none in this one, so it is
                // switched off explicitly and does not rely on its starting state.
                l->SetEnabled(false);
                continue;
            }
            const data::FieldDef& f = ds->FieldDefs()[static_cast<std::size_t>(Columns[i])];
            l->SetEnabled(true);
            l->SetLeft(x);
            // The gap is taken from the label but not from the step to the next one, which leaves
            // kGap free between neighbours. The lower bound of 1 matters when shrinking left a
            // column no wider than the gap.
            l->SetWidth(std::max(1, widths[i] - kGap));
            // Numeric fields go to the right whatever the align attribute says; it applies to the
            // other types only. Titles follow the same rule and so line up with their values.
            l->SetAlignment(data::IsNumericFieldType(f.Type) ? ui::TextAlignment::Right : Align);
            x += widths[i];
        }
    }

    // Called by the OnPrint handler of each slot, with the slot's own number. It relies on Arrange
    // having run for the band, since Columns maps the slot to a field. Whatever cannot be read
    // gives empty text and not an error.
    std::string Text(const Report& r, std::size_t slot, const std::string& mask) const {
        data::DataSet* ds = Source(r);
        if (!ds || slot >= Columns.size())
            return {};
        const auto& defs = ds->FieldDefs();
        const auto index = static_cast<std::size_t>(Columns[slot]);
        // Columns was fixed at the start of the run, while the definitions are read again here, so
        // an index that no longer exists is caught before it is used.
        if (index >= defs.size())
            return {};
        // Titles come from the definitions alone, so this is answered before the tests below:
        // headings print even when the dataset is closed or has no current record.
        if (Titles)
            return defs[index].DisplayLabel.empty() ? defs[index].Name : defs[index].DisplayLabel;
        if (!ds->Active() || ds->Eof() || index >= static_cast<std::size_t>(ds->FieldCount()))
            return {};
        data::Field& f = ds->Fields(static_cast<int>(index));
        if (f.IsNull())
            return {};
        // The mask applies to numeric fields only. Text, dates and the rest print as AsString
        // gives them, so one mask can be set for a whole row of mixed columns.
        if (!mask.empty() && data::IsNumericFieldType(f.DataType()))
            return core::FormatFloat(mask, f.AsFloat());
        return f.AsString();
    }
};

// A picture read from a dataset field at each print of its band: the bytes of the record the
// dataset stands on, decoded when they change. A null field, bytes beyond kMaxFieldPictureBytes or
// bytes that are no picture this program reads print nothing.
struct FieldPicture {
    static constexpr std::size_t kMaxFieldPictureBytes = 16 * 1024 * 1024;

    QRImage* Image = nullptr;
    data::DataSet* DataSet = nullptr;
    std::string Field;

    // Run from the band's BeforePrint, so the picture is in place before the band's contents
    // print. DataSet is not tested for null because DataSetElement refuses a null one, and only
    // datasets accepted there can get here.
    void Load() const {
        // The field is looked up by name at each print. A closed or empty dataset, one past its
        // end or an unknown field name leaves the pointer null, which ends in a cleared picture
        // below.
        data::Field* f = DataSet->Active() && !DataSet->IsEmpty() && !DataSet->Eof()
                             ? DataSet->FindField(Field)
                             : nullptr;
        std::vector<std::uint8_t> bytes;
        if (f && !f->IsNull()) {
            const data::Value v = f->AsValue();
            // A value of another kind, such as a number, leaves the bytes empty and is handled
            // like a null field.
            if (v.kind() == data::Value::Kind::Bytes || v.kind() == data::Value::Kind::Text)
                bytes = v.AsBytes();
        }
        // The image must be cleared here, or the picture of the previous record would print again
        // for this one. A size of exactly the limit still passes.
        if (bytes.empty() || bytes.size() > kMaxFieldPictureBytes) {
            Image->Clear();
            return;
        }
        // Comparing with the bytes already held spares the decoding when the band prints again for
        // the same record, or when neighbouring records share one picture.
        if (!Image->Empty() && Image->GetPicture()->Bytes() == bytes)
            return;
        try {
            Image->LoadFromBytes(std::move(bytes));
        } catch (const core::Error&) {
            // Bytes that do not decode must not stop the report. The image is left empty, so the
            // comparison above does not apply to it and the next print tries to decode again.
            Image->Clear();
        }
    }
};

} // namespace

// What the loaded bands need after the Loader is gone. Print handlers and getters keep pointers
// into this object, so it must stay at one address and live as long as the report can print.
struct LoadedLayout::Impl {
    std::map<std::string, std::string, std::less<>> variables;
    std::map<std::string, std::function<std::string()>, std::less<>> computed;
    ExprScope scope;
    // This and the next three are deques because appending to a deque leaves references to its
    // elements valid. Handlers already hold pointers to earlier elements while later ones are
    // added; a vector would move them when it grows.
    std::deque<TemplateText> texts;
    std::deque<Expression> conditions;
    std::deque<FieldColumns> fieldColumns;
    std::deque<FieldPicture> fieldPictures;
    std::vector<QRGroup*> drillDown;

    // Finds a variable by SameText and not by the map's own order, hence the walk through the
    // entries. Computed variables are searched first, so one of them hides a plain variable of the
    // same name. A name that was never set gives empty text.
    std::string Var(std::string_view name) const {
        for (const auto& [n, f] : computed)
            if (core::SameText(n, name))
                return f();
        for (const auto& [n, v] : variables)
            if (core::SameText(n, name))
                return v;
        return {};
    }
};

LoadedLayout::LoadedLayout()
    : root_(std::make_unique<ui::Component>(nullptr, "Layout")), impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type, as the unique_ptr holding it needs that in order to
// delete it.
LoadedLayout::~LoadedLayout() = default;

// An entry whose name matches under SameText is overwritten and keeps its first spelling, so two
// spellings that SameText treats as equal cannot become two entries. Expressions ask for the value
// when they are evaluated, so a change made after loading shows in what is printed next.
void LoadedLayout::SetVariable(const std::string& name, std::string value) {
    for (auto& [n, v] : impl_->variables)
        if (core::SameText(n, name)) {
            v = std::move(value);
            return;
        }
    impl_->variables.emplace(name, std::move(value));
}

// The function is stored and called at each evaluation, not once here, so whatever it captures
// must live as long as the layout is used.
void LoadedLayout::SetComputedVariable(const std::string& name,
                                       std::function<std::string()> value) {
    for (auto& [n, f] : impl_->computed)
        if (core::SameText(n, name)) {
            f = std::move(value);
            return;
        }
    impl_->computed.emplace(name, std::move(value));
}

std::string LoadedLayout::Variable(std::string_view name) const {
    return impl_->Var(name);
}

std::vector<QRGroup*> LoadedLayout::DrillDownGroups() const {
    return impl_->drillDown;
}

// Reaches only the groups that had drilldown on when their band was loaded; other groups are left
// as they are.
void LoadedLayout::SetAllCollapsed(bool collapsed) {
    for (QRGroup* g : impl_->drillDown)
        g->SetCollapsed(collapsed);
}

namespace {

// Walks the XML once and builds the report from it. It lives only for the duration of the load, so
// nothing it leaves behind may point to it: handlers capture pointers to the Impl, its elements or
// the report. The first thing that does not fit ends the load through Refuse.
class Loader {
public:
    Loader(LoadedLayout::Impl& impl, ui::Component& root, Report& report,
           const LayoutDataSets& dataSets)
        : impl_(impl), root_(root), report_(report), given_(dataSets) {}

    // The steps depend on their order: names first, then page and bands, then the links between
    // bands. An empty document gives a node with no name and is refused by the first test.
    void Load(const pugi::xml_node layout) {
        if (std::string_view(layout.name()) != "layout")
            Refuse("очаква се елемент layout");
        for (pugi::xml_attribute a : layout.attributes())
            if (std::string_view(a.name()) == "title")
                report_.ReportTitle = a.value();
            else
                UnknownAttribute(layout, a);
        // Datasets and variables first: bands and texts name them.
        Report* rep = &report_;
        // Goes into the scope before the layout's own variables and before any expression is
        // bound. The page number is asked for at evaluation, so it follows the page being printed.
        impl_.scope.SetVariable("PAGENUMBER",
                                [rep] { return ExprValue::Number(rep->PageNumber()); });
        // This pass skips everything else without complaint; unknown elements are refused by the
        // second pass. It lets a dataset or variable stand after the bands that use it.
        for (pugi::xml_node n : layout.children())
            if (n.type() == pugi::node_element && std::string_view(n.name()) == "dataset")
                DataSetElement(n);
            else if (n.type() == pugi::node_element && std::string_view(n.name()) == "variable")
                VariableElement(n);
        for (pugi::xml_node n : layout.children()) {
            if (n.type() != pugi::node_element)
                continue;
            const std::string_view name = n.name();
            if (name == "page")
                PageElement(n);
            else if (name == "band")
                BandElement(n);
            else if (name != "dataset" && name != "variable")
                Refuse("непознат елемент \"" + std::string(name) + "\"");
        }
        // Links are made only now because a group may name a footer that stands after it in the
        // file. A name that finds nothing, something other than a band or a band of another type
        // is refused.
        for (auto& [band, footer] : footers_) {
            auto* f = dynamic_cast<QRBand*>(report_.Find(footer));
            if (!f || f->Type() != BandType::GroupFooter)
                Refuse("няма лента за край на група \"" + footer + "\"");
            band->SetFooterBand(f);
        }
        for (auto& [band, parent] : parents_) {
            auto* p = dynamic_cast<QRBand*>(report_.Find(parent));
            // A child band may name a parent that comes later, so it too is resolved here. Naming
            // itself as parent is refused.
            if (!p || p == band)
                Refuse("няма лента \"" + parent + "\"");
            band->SetParentBand(p);
        }
    }

private:
    static void UnknownAttribute(pugi::xml_node n, pugi::xml_attribute a) {
        Refuse("непознат атрибут \"" + std::string(a.name()) + "\" на \"" + n.name() + "\"");
    }

    // Called before an element's objects are made, so the limit also bounds the work done. A
    // fields element counts itself and each of its labels: with max="50" it adds 51. Reaching the
    // limit exactly is allowed.
    void Count() {
        if (++elements_ > kMaxLayoutElements)
            Refuse("твърде много елементи");
    }

    // Reads a whole number and accepts it only if the text was used up to its end: "12px" stops at
    // "p" and is refused.
    static int Int(pugi::xml_node n, pugi::xml_attribute a, int lo, int hi) {
        const std::string v = a.value();
        char* end = nullptr;
        const long x = std::strtol(v.c_str(), &end, 10);
        // Empty text needs its own test, since strtol would return 0 for it with nothing left
        // over. A number too large for long comes back as the largest or smallest long and fails
        // the range test, so overflow needs no separate check.
        if (v.empty() || *end != '\0' || x < lo || x > hi)
            Refuse("невалидна стойност \"" + v + "\" на \"" + a.name() + "\" в \"" + n.name() +
                   "\"");
        return static_cast<int>(x);
    }

    static double Number(pugi::xml_node n, pugi::xml_attribute a, double lo, double hi) {
        const std::string v = a.value();
        char* end = nullptr;
        const double x = std::strtod(v.c_str(), &end);
        // The range is written as a negated "inside" test on purpose: every comparison with NaN is
        // false, so the text "nan", which strtod accepts, is refused here. With x < lo || x > hi
        // it would pass.
        if (v.empty() || *end != '\0' || !(x >= lo && x <= hi))
            Refuse("невалидна стойност \"" + v + "\" на \"" + a.name() + "\" в \"" + n.name() +
                   "\"");
        return x;
    }

    // Only these four spellings count, in lower case; an empty value or "yes" is refused and not
    // taken as false.
    static bool Flag(pugi::xml_node n, pugi::xml_attribute a) {
        const std::string_view v = a.value();
        if (v == "1" || v == "true")
            return true;
        if (v == "0" || v == "false")
            return false;
        Refuse("невалидна стойност \"" + std::string(v) + "\" на \"" + a.name() + "\" в \"" +
               n.name() + "\"");
    }

    template <class E>
    static E Choice(pugi::xml_node n, pugi::xml_attribute a,
                    std::initializer_list<std::pair<const char*, E>> options) {
        // The match is exact, including case, so "Left" is not "left".
        for (const auto& [text, value] : options)
            if (std::string_view(a.value()) == text)
                return value;
        Refuse("невалидна стойност \"" + std::string(a.value()) + "\" на \"" + a.name() +
               "\" в \"" + n.name() + "\"");
    }

    // Gives the element's name or makes one up. The counter is shared by all prefixes and grows
    // only for unnamed elements: an unnamed band followed by an unnamed text gives "Band1" and
    // "Text2". Made-up names go through the same checks as given ones.
    std::string Name(pugi::xml_node n, const char* prefix) {
        std::string name = n.attribute("name").value();
        if (name.empty())
            name = prefix + std::to_string(++unnamed_);
        // The size is in bytes of UTF-8, so a name in Cyrillic reaches the limit after 32 letters.
        if (name.size() > 64)
            Refuse("твърде дълго име \"" + name.substr(0, 64) + "\"");
        // Names must be unique across the whole root and not just within a band, because footers
        // and parents are later found by name alone.
        if (root_.FindComponent(name))
            Refuse("името \"" + name + "\" се повтаря");
        return name;
    }

    // The reference returned stays valid while further conditions are added, so the band's handler
    // can keep its address. Binding happens at once, which works because the first pass has
    // already filled the scope.
    Expression& Condition(const std::string& text) {
        Expression& e = impl_.conditions.emplace_back(text);
        e.Bind(impl_.scope);
        return e;
    }

    data::DataSet* NamedDataSet(pugi::xml_node n, const std::string& name) {
        // Looks only among datasets the layout declares with a dataset element. One that the
        // caller supplied but the layout does not declare is refused as well.
        for (const auto& [alias, ds] : used_)
            if (core::SameText(alias, name))
                return ds;
        Refuse("наборът от данни \"" + name + "\" в \"" + n.name() + "\" не е описан");
    }

    void DataSetElement(pugi::xml_node n) {
        Count();
        for (pugi::xml_attribute a : n.attributes())
            if (std::string_view(a.name()) != "name")
                UnknownAttribute(n, a);
        const std::string name = n.attribute("name").value();
        auto it = given_.find(name);
        // A null pointer is refused together with a missing entry, so the pointers in used_ are
        // never null and their users do not test them.
        if (it == given_.end() || !it->second)
            Refuse("наборът от данни \"" + name + "\" не е подаден");
        // The dataset is registered in three places with different readers: used_ serves
        // attributes that name a dataset, the report gets it under the same name, and the scope
        // serves expressions.
        used_.emplace_back(name, it->second);
        report_.AddDataSet(it->second, name);
        impl_.scope.AddDataSet(name, it->second);
    }

    void VariableElement(pugi::xml_node n) {
        Count();
        for (pugi::xml_attribute a : n.attributes())
            if (std::string_view(a.name()) != "name")
                UnknownAttribute(n, a);
        const std::string name = n.attribute("name").value();
        if (name.empty() || name.size() > 64)
            Refuse("невалидно име на променлива");
        // The getter captures the Impl and a copy of the name, not this Loader, which is gone by
        // the time the report prints. The layout only declares the name; the value comes from
        // SetVariable or SetComputedVariable and is empty text until one of them is called.
        const LoadedLayout::Impl* impl = &impl_;
        ExprGetter getter = [impl, name] { return ExprValue::Text(impl->Var(name)); };
        impl_.scope.SetVariable(name, getter);
        report_.SetVariable(name, getter);
    }

    void PageElement(pugi::xml_node n) {
        Count();
        for (pugi::xml_attribute a : n.attributes()) {
            const std::string_view k = a.name();
            if (k == "paper")
                Paper(n, a);
            else if (k == "orientation")
                report_.Page.PageOrientation = Choice<Orientation>(
                    n, a,
                    {{"portrait", Orientation::Portrait}, {"landscape", Orientation::Landscape}});
            else if (k == "top")
                report_.Page.TopMargin = Number(n, a, 0, 100);
            else if (k == "bottom")
                report_.Page.BottomMargin = Number(n, a, 0, 100);
            else if (k == "left")
                report_.Page.LeftMargin = Number(n, a, 0, 100);
            else if (k == "right")
                report_.Page.RightMargin = Number(n, a, 0, 100);
            else if (k == "printIfEmpty")
                report_.PrintIfEmpty = Flag(n, a);
            else if (k == "lastPageFooter")
                report_.Options.LastPageFooter = Flag(n, a);
            else
                UnknownAttribute(n, a);
        }
        // Set once for the page as a whole, after its attributes and whichever of them are given.
        // A layout without a page element leaves the report's units as they were.
        report_.ReportUnits = Units::MM;
    }

    // "A4", "Letter" or a label's "width x height" in millimetres ("110x43").
    void Paper(pugi::xml_node n, pugi::xml_attribute a) {
        const std::string v = a.value();
        if (v == "A4" || v == "Letter") {
            report_.Page.Paper = v == "A4" ? PaperSize::A4 : PaperSize::Letter;
            return;
        }
        const std::size_t x = v.find('x');
        char* end = nullptr;
        // For "110x43" the "x" is at index 3: strtod reads 110 and must stop exactly there, then
        // the second call reads 43 to the end of the text. "110 x43" stops at the space and is
        // refused, and so is "0x10", which strtod takes as one hexadecimal number and reads past
        // the "x".
        const double w = x == std::string::npos ? 0 : std::strtod(v.c_str(), &end);
        const bool wOk = x != std::string::npos && end == v.c_str() + x;
        const double h = wOk ? std::strtod(v.c_str() + x + 1, &end) : 0;
        // wOk has to be tested first. Without an "x" no number is parsed and end is still null, so
        // reading *end would fail. The ranges are negated tests so that NaN is refused too.
        if (!wOk || x + 1 >= v.size() || *end != '\0' || !(w >= 10 && w <= 1000) ||
            !(h >= 10 && h <= 1000))
            Refuse("невалидна стойност \"" + v + "\" на \"paper\" в \"" + n.name() + "\"");
        report_.Page.Paper = PaperSize::Custom;
        report_.Page.PaperWidth = w;
        report_.Page.PaperHeight = h;
    }

    void BandElement(pugi::xml_node n) {
        Count();
        const pugi::xml_attribute typeAttr = n.attribute("type");
        if (!typeAttr)
            Refuse("лентата няма тип (type)");
        const std::string_view type = typeAttr.value();
        const std::string name = Name(n, "Band");
        QRBand* band = nullptr;
        // The type is read ahead of the other attributes because it decides which class is made
        // and which attributes the loop below accepts.
        if (type == "groupheader") {
            auto& g = root_.Make<QRGroup>(name, &report_);
            g.SetType(BandType::GroupHeader);
            band = &g;
        } else if (type == "child") {
            auto& c = root_.Make<QRChildBand>(name, &report_);
            c.SetType(BandType::Child);
            band = &c;
        } else {
            const BandType t = Choice<BandType>(n, typeAttr,
                                                {{"title", BandType::Title},
                                                 {"pageheader", BandType::PageHeader},
                                                 {"columnheader", BandType::ColumnHeader},
                                                 {"masterdata", BandType::Detail},
                                                 {"groupfooter", BandType::GroupFooter},
                                                 {"summary", BandType::Summary},
                                                 {"pagefooter", BandType::PageFooter}});
            band = &root_.Make<QRBand>(name, &report_, t);
        }
        // Collected during the loop and acted on after it, since attributes can come in any order
        // and "first" changes what "dataset" means.
        Expression* visible = nullptr;
        std::string dataSet;
        bool listFirst = false;
        // Attributes that belong to one type are matched together with that type, so "condition"
        // on a title band falls through to the refusal. The same test is what makes the
        // static_casts to QRGroup and QRChildBand valid.
        for (pugi::xml_attribute a : n.attributes()) {
            const std::string_view k = a.name();
            if (k == "type" || k == "name")
                continue;
            if (k == "height")
                band->SetHeight(Int(n, a, 0, 2000));
            else if (k == "newPage")
                band->SetForceNewPage(Flag(n, a));
            else if (k == "visible")
                visible = &Condition(a.value());
            else if (k == "dataset" && type == "masterdata")
                dataSet = a.value();
            else if (k == "first" && type == "masterdata")
                listFirst = Flag(n, a);
            else if (k == "condition" && type == "groupheader")
                static_cast<QRGroup*>(band)->SetExpression(a.value());
            else if (k == "drilldown" && type == "groupheader")
                static_cast<QRGroup*>(band)->SetDrillDown(Flag(n, a));
            else if (k == "footer" && type == "groupheader")
                footers_.emplace_back(static_cast<QRGroup*>(band), a.value());
            else if (k == "parent" && type == "child")
                parents_.emplace_back(static_cast<QRChildBand*>(band), a.value());
            else
                UnknownAttribute(n, a);
        }
        // first="1": a list of its own dataset printed before the report's records.
        if (listFirst && dataSet.empty())
            Refuse("лентата \"" + name + "\" няма набор от данни (dataset)");
        // Such a band does not go through MasterDataSet, so its dataset does not become the
        // report's even when this is the first data band in the layout.
        if (listFirst) {
            band->SetListDataSet(NamedDataSet(n, dataSet));
            band->SetListFirst(true);
        } else if (!dataSet.empty()) {
            MasterDataSet(n, *band, dataSet);
        }
        if (auto* g = dynamic_cast<QRGroup*>(band)) {
            if (g->Expression().empty())
                Refuse("групата \"" + name + "\" няма условие (condition)");
            // A trial copy, dropped at the end of the block. An error raised while building or
            // binding the condition comes out during the load, with the template's name, and not
            // in the middle of a print.
            Expression check(g->Expression());
            check.Bind(impl_.scope);
            if (g->DrillDown())
                impl_.drillDown.push_back(g);
        }
        // Only the presence of the attribute is checked here; the band it names is looked up at
        // the end of Load.
        if (type == "child" && !n.attribute("parent"))
            Refuse("лентата \"" + name + "\" няма родител (parent)");

        std::vector<std::pair<QRPrintable*, Expression*>> conditional;
        std::vector<FieldColumns*> columns;
        // Component adds field pictures straight to the Impl and does not return them. Remembering
        // the size beforehand tells which are this band's: if earlier bands added two, this one's
        // start at index 2.
        const std::size_t firstPicture = impl_.fieldPictures.size();
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element)
                continue;
            // Handled apart from the other elements because it makes a whole row of labels and has
            // no condition of its own to return.
            if (std::string_view(c.name()) == "fields") {
                columns.push_back(&FieldsElement(c, band));
                continue;
            }
            auto [p, cond] = Component(c, band);
            if (cond)
                conditional.emplace_back(p, cond);
        }
        std::vector<const FieldPicture*> pictures;
        for (std::size_t i = firstPicture; i < impl_.fieldPictures.size(); ++i)
            pictures.push_back(&impl_.fieldPictures[i]);
        const Report* rep = &report_;
        // A band with nothing to decide gets no handler. The lists are copied into the handler,
        // while the objects they point to stay in the Impl or belong to the layout.
        if (visible || !conditional.empty() || !columns.empty() || !pictures.empty())
            band->BeforePrint = [visible, conditional, columns, pictures, rep](QRBand&,
                                                                               bool& print) {
                // A hidden band returns before anything else, so its columns are not arranged, its
                // conditions not evaluated and its pictures not read.
                if (visible && !visible->Evaluate().BoolValue()) {
                    print = false;
                    return;
                }
                // Called at each print of the band but does its work once a run. It comes before
                // printing because the labels ask Text for their values, and that needs the
                // columns.
                for (FieldColumns* f : columns)
                    f->Arrange(*rep);
                for (const auto& [p, cond] : conditional)
                    p->SetEnabled(cond->Evaluate().BoolValue());
                for (const FieldPicture* f : pictures)
                    f->Load();
            };
    }

    // The first dataset a data band names is the report's; a band over another one is a list
    // printed after the report's records.
    void MasterDataSet(pugi::xml_node n, QRBand& band, const std::string& name) {
        data::DataSet* ds = NamedDataSet(n, name);
        // A second band over the report's own dataset does not become a list. With bands over A, B
        // and A, the first makes A the report's dataset, the second becomes a list over B and the
        // third goes with the report's records.
        if (report_.DataSet() && report_.DataSet() != ds)
            band.SetListDataSet(ds);
        else
            report_.SetDataSet(ds);
    }

    // Shared by the text, expr and sysdata elements. Component calls it as its last choice for
    // them, so an attribute unknown here is unknown altogether.
    void TextAttributes(pugi::xml_node n, pugi::xml_attribute a, QRCustomLabel& l) {
        const std::string_view k = a.name();
        if (k == "align")
            l.SetAlignment(Choice<ui::TextAlignment>(n, a,
                                                     {{"left", ui::TextAlignment::Left},
                                                      {"center", ui::TextAlignment::Center},
                                                      {"right", ui::TextAlignment::Right}}));
        else if (k == "font")
            l.FontRef().Name = a.value();
        else if (k == "size")
            l.FontRef().Size = Int(n, a, 4, 72);
        else if (k == "bold")
            l.FontRef().Bold = Flag(n, a);
        else if (k == "italic")
            l.FontRef().Italic = Flag(n, a);
        else if (k == "color")
            l.FontRef().FontColor = Choice<ui::Color>(
                n, a, {{"black", ui::clBlack}, {"red", ui::clRed}, {"navy", ui::clNavy}});
        else if (k == "wrap")
            l.SetWordWrap(Flag(n, a));
        else if (k == "stretch")
            l.SetAutoStretch(Flag(n, a));
        else if (k == "mask")
            l.SetMask(a.value());
        else
            UnknownAttribute(n, a);
    }

    // <barcode type="gs1-128|code128|ean13" showtext="0|1" font size bold>text</barcode>
    void BarcodeAttributes(pugi::xml_node n, pugi::xml_attribute a, QRBarcode& b) {
        const std::string_view k = a.name();
        if (k == "type") {
            b.SetType(Choice<BarcodeType>(n, a,
                                          {{"code128", BarcodeType::Code128},
                                           {"gs1-128", BarcodeType::GS1_128},
                                           {"ean13", BarcodeType::EAN13}}));
        } else if (k == "showtext") {
            b.SetShowText(Flag(n, a));
        } else {
            // Each attribute starts from the barcode's present font and changes one property, so
            // font, size and bold add up whatever their order. An unknown name throws before the
            // font is set.
            ui::Font f = b.GetFont();
            if (k == "font")
                f.Name = a.value();
            else if (k == "size")
                f.Size = Int(n, a, 4, 72);
            else if (k == "bold")
                f.Bold = Flag(n, a);
            else
                UnknownAttribute(n, a);
            b.SetFont(f);
        }
    }

    // Splits "Стр. [PAGENUMBER] от [Spr_Name]" into texts and bound expressions.
    TemplateText& ParseText(pugi::xml_node n, const std::string& text) {
        TemplateText& t = impl_.texts.emplace_back();
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t open = text.find('[', pos);
            if (open == std::string::npos) {
                t.Parts.push_back({text.substr(pos), nullptr});
                break;
            }
            // The first closing bracket ends the expression, so an expression cannot contain one
            // itself. A closing bracket with no opening one before it stays as plain text.
            const std::size_t close = text.find(']', open);
            if (close == std::string::npos)
                Refuse("незатворена \"[\" в \"" + std::string(n.attribute("name").value()) + "\"");
            // Skips the empty literal that would otherwise arise when the text starts with an
            // expression or two of them touch.
            if (open > pos)
                t.Parts.push_back({text.substr(pos, open - pos), nullptr});
            auto e = std::make_unique<Expression>(text.substr(open + 1, close - open - 1));
            e->Bind(impl_.scope);
            t.Parts.push_back({{}, std::move(e)});
            pos = close + 1;
        }
        return t;
    }

    // <fields>: the columns of a dataset's fields (the band's, or the one named), their titles
    // with titles="1"; max columns (1..50, 20 when not given) over the area from left to width.
    FieldColumns& FieldsElement(pugi::xml_node c, QRBand* band) {
        Count();
        const std::string name = Name(c, "Fields");
        // Created before the attributes are read, because they are written straight into it. The
        // labels' handlers and the band's handler keep its address.
        FieldColumns& f = impl_.fieldColumns.emplace_back();
        int max = 20, top = 0, height = 17;
        ui::Font font;
        std::string mask;
        for (pugi::xml_attribute a : c.attributes()) {
            const std::string_view k = a.name();
            if (k == "name")
                continue;
            if (k == "left")
                f.Left = Int(c, a, 0, 5000);
            else if (k == "top")
                top = Int(c, a, -2000, 5000);
            else if (k == "width")
                f.Width = Int(c, a, 0, 5000);
            else if (k == "height")
                height = Int(c, a, 0, 5000);
            else if (k == "dataset")
                f.DataSet = NamedDataSet(c, a.value());
            else if (k == "titles")
                f.Titles = Flag(c, a);
            else if (k == "max")
                max = Int(c, a, 1, 50);
            else if (k == "align")
                f.Align = Choice<ui::TextAlignment>(c, a,
                                                    {{"left", ui::TextAlignment::Left},
                                                     {"center", ui::TextAlignment::Center},
                                                     {"right", ui::TextAlignment::Right}});
            else if (k == "font")
                font.Name = a.value();
            else if (k == "size")
                font.Size = Int(c, a, 4, 72);
            else if (k == "bold")
                font.Bold = Flag(c, a);
            else if (k == "italic")
                font.Italic = Flag(c, a);
            else if (k == "mask")
                mask = a.value();
            else
                UnknownAttribute(c, a);
        }
        for (pugi::xml_node inner : c.children())
            if (inner.type() == pugi::node_element)
                Refuse("непознат елемент \"" + std::string(inner.name()) + "\" в \"fields\"");
        const FieldColumns* cols = &f;
        const Report* rep = &report_;
        // How many fields the dataset has is known only when a run starts, so the labels are made
        // now, up to max, and Arrange decides later which are used. They start disabled and with
        // no width.
        for (int i = 0; i < max; ++i) {
            Count();
            // With the name "Cols" the labels are "Cols_1", "Cols_2" and so on. Name checked only
            // "Cols" itself, so each derived name needs its own check against the rest of the
            // layout.
            const std::string slot = name + "_" + std::to_string(i + 1);
            if (root_.FindComponent(slot))
                Refuse("името \"" + slot + "\" се повтаря");
            auto& l = root_.Make<QRLabel>(slot, band);
            l.SetBounds(f.Left, top, 0, height);
            l.SetFont(font);
            l.SetEnabled(false);
            const auto index = static_cast<std::size_t>(i);
            // Index and mask are captured by value since they are local to this call; cols and rep
            // are pointers to objects that outlive the Loader.
            l.OnPrint = [cols, rep, index, mask](QRPrintable&, std::string& value) {
                value = cols->Text(*rep, index, mask);
            };
            f.Slots.push_back(&l);
        }
        return f;
    }

    // Makes one printable from its element and returns it with its visible condition, or null if
    // it has none. The condition is not evaluated here: BandElement collects it and the band's
    // handler applies it at each print.
    std::pair<QRPrintable*, Expression*> Component(pugi::xml_node c, QRBand* band) {
        Count();
        const std::string_view kind = c.name();
        QRPrintable* p = nullptr;
        QRCustomLabel* label = nullptr;
        if (kind == "text") {
            auto& l = root_.Make<QRLabel>(Name(c, "Text"), band);
            TemplateText& t = ParseText(c, c.text().get());
            // Capturing t by reference is sound only because the Impl's deque keeps the element in
            // place after this function returns.
            l.OnPrint = [&t](QRPrintable&, std::string& value) { t.Fill(value); };
            // Setting label marks the kinds that accept the text attributes. For shapes, barcodes
            // and pictures it stays null, and an attribute they do not know is refused.
            p = label = &l;
        } else if (kind == "expr") {
            auto& e = root_.Make<QRExpr>(Name(c, "Expr"), band);
            e.SetExpression(c.text().get());
            p = label = &e;
        } else if (kind == "sysdata") {
            auto& s = root_.Make<QRSysData>(Name(c, "SysData"), band);
            p = label = &s;
        } else if (kind == "shape") {
            p = &root_.Make<QRShape>(Name(c, "Shape"), band);
        } else if (kind == "barcode") {
            auto& b = root_.Make<QRBarcode>(Name(c, "Barcode"), band);
            TemplateText& t = ParseText(c, c.text().get());
            b.OnPrint = [&t](QRPrintable&, std::string& value) { t.Fill(value); };
            p = &b;
        } else if (kind == "picture") {
            auto& img = root_.Make<QRImage>(Name(c, "Picture"), band);
            // A picture has one source: a dataset field read at print time, or hex digits in the
            // element that are decoded now, so that bad data stops the load.
            if (pugi::xml_attribute field = c.attribute("field"))
                FieldPictureOf(c, field, img);
            else
                img.LoadFromBytes(HexBytes(c, c.text().get()));
            p = &img;
        } else {
            Refuse("непознат елемент \"" + std::string(kind) + "\"");
        }
        Expression* visible = nullptr;
        // The order of the branches matters. Position, size and visible are common to all kinds;
        // then come attributes tied to one kind; barcodes take all that remains for them, and text
        // attributes come last.
        for (pugi::xml_attribute a : c.attributes()) {
            const std::string_view k = a.name();
            if (k == "name" || (kind == "picture" && k == "field"))
                continue;
            if (k == "left")
                p->SetLeft(Int(c, a, -2000, 5000));
            else if (k == "top")
                p->SetTop(Int(c, a, -2000, 5000));
            else if (k == "width")
                p->SetWidth(Int(c, a, 0, 5000));
            else if (k == "height")
                p->SetHeight(Int(c, a, 0, 5000));
            else if (k == "visible")
                visible = &Condition(a.value());
            else if (kind == "expr" && k == "reset")
                static_cast<QRExpr*>(p)->SetResetAfterPrint(Flag(c, a));
            else if (kind == "sysdata" && k == "kind")
                static_cast<QRSysData*>(p)->SetData(
                    Choice<SysDataKind>(c, a,
                                        {{"pagenumber", SysDataKind::PageNumber},
                                         {"pagecount", SysDataKind::PageCount},
                                         {"pageofpages", SysDataKind::PageOfPages},
                                         {"date", SysDataKind::Date},
                                         {"time", SysDataKind::Time},
                                         {"datetime", SysDataKind::DateTime},
                                         {"title", SysDataKind::ReportTitle}}));
            else if (kind == "sysdata" && k == "text")
                static_cast<QRSysData*>(p)->SetText(a.value());
            else if (kind == "shape" && k == "kind")
                static_cast<QRShape*>(p)->SetShape(
                    Choice<ShapeKind>(c, a,
                                      {{"rectangle", ShapeKind::Rectangle},
                                       {"hline", ShapeKind::HorLine},
                                       {"vline", ShapeKind::VertLine},
                                       {"circle", ShapeKind::Circle}}));
            else if (kind == "shape" && k == "pen")
                static_cast<QRShape*>(p)->SetPenWidth(Int(c, a, 0, 20));
            else if (kind == "barcode")
                BarcodeAttributes(c, a, *static_cast<QRBarcode*>(p));
            else if (kind == "picture" && k == "stretch")
                static_cast<QRImage*>(p)->SetStretch(Flag(c, a));
            else if (label)
                TextAttributes(c, a, *label);
            else
                UnknownAttribute(c, a);
        }
        for (pugi::xml_node inner : c.children())
            if (inner.type() == pugi::node_element)
                Refuse("непознат елемент \"" + std::string(inner.name()) + "\" в \"" +
                       std::string(kind) + "\"");
        return {p, visible};
    }

    // "DataSet.Field": the picture is the field's bytes, read when its band prints.
    void FieldPictureOf(pugi::xml_node c, pugi::xml_attribute a, QRImage& img) {
        const std::string value = a.value();
        // Split at the first dot: "Art.Photo" means the field Photo of the dataset Art, and
        // "Art.A.B" means the field "A.B". Both sides must be non-empty. The dataset must be
        // declared, but the field name is looked up only at print time.
        const std::size_t dot = value.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == value.size())
            Refuse("невалидна стойност \"" + value + "\" на \"field\" в \"picture\"");
        // White space from indenting the XML is allowed next to a field; any other character
        // counts as picture data, and an element may not have both.
        for (char ch : std::string_view(c.text().get()))
            if (ch != ' ' && ch != '\n' && ch != '\r' && ch != '\t')
                Refuse("картината \"" + img.Name() + "\" има и поле, и данни");
        impl_.fieldPictures.push_back(
            {&img, NamedDataSet(c, value.substr(0, dot)), value.substr(dot + 1)});
    }

    // Turns pairs of hex digits into bytes, skipping white space anywhere, even between the two
    // digits of a pair. "4D 5a" gives 4 * 16 + 13 = 77 and 5 * 16 + 10 = 90.
    static std::vector<std::uint8_t> HexBytes(pugi::xml_node n, std::string_view text) {
        std::vector<std::uint8_t> out;
        // The first digit of a pair waiting for its second, or -1 when the next digit starts a new
        // pair. Zero could not serve as the marker, as it is a valid digit.
        int high = -1;
        for (char ch : text) {
            int v;
            if (ch >= '0' && ch <= '9')
                v = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                v = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                v = ch - 'A' + 10;
            else if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t')
                continue;
            else
                Refuse("невалидна картина в \"" + std::string(n.attribute("name").value()) + "\"");
            if (high < 0) {
                high = v;
            } else {
                out.push_back(static_cast<std::uint8_t>(high * 16 + v));
                high = -1;
            }
        }
        // A digit left over means an odd count, and no bytes at all means an empty picture; both
        // are refused.
        if (high >= 0 || out.empty())
            Refuse("невалидна картина в \"" + std::string(n.attribute("name").value()) + "\"");
        return out;
    }

    LoadedLayout::Impl& impl_;
    ui::Component& root_;
    Report& report_;
    const LayoutDataSets& given_;
    std::vector<std::pair<std::string, data::DataSet*>> used_;
    // Links by name, gathered while the bands are read and resolved at the end of Load, when all
    // bands exist.
    std::vector<std::pair<QRGroup*, std::string>> footers_;
    std::vector<std::pair<QRChildBand*, std::string>> parents_;
    int elements_ = 0;
    int unnamed_ = 0;
};

} // namespace

// The map is used only during the call, but the report and the scope are given the datasets as
// pointers, so the datasets must outlive the returned layout. Failures come out as core::Error
// with the template's name in front; a partly built layout is destroyed on the way.
std::unique_ptr<LoadedLayout> LoadLayout(std::string_view text, const LayoutDataSets& dataSets,
                                         std::string_view name) {
    // Tested before parsing, so an oversized text costs no parsing work. A text of exactly the
    // limit is accepted.
    if (text.size() > kMaxLayoutBytes)
        throw core::Error(RefusalOf(name, "текстът е по-голям от " +
                                              std::to_string(kMaxLayoutBytes / (1024 * 1024)) +
                                              " MB"));
    pugi::xml_document doc;
    // The length is passed because a string_view need not end in a zero byte. Stating UTF-8 turns
    // off pugixml's own guessing of the encoding.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw core::Error(RefusalOf(name, std::string("текстът не е валиден XML (") +
                                              parsed.description() + ")"));
    auto layout = std::make_unique<LoadedLayout>();
    // Made before the Loader runs, which needs it as the owner of the bands and as the place where
    // datasets and variables are registered.
    layout->report_ = &layout->root_->Make<Report>("frxReport1");
    try {
        Loader(*layout->impl_, *layout->root_, *layout->report_, dataSets)
            .Load(doc.document_element());
    } catch (const core::Error& e) {
        // The checks inside the Loader know nothing of the template, so its name is added here,
        // once, for all of them.
        throw core::Error(RefusalOf(name, e.what()));
    }
    return layout;
}

} // namespace report
