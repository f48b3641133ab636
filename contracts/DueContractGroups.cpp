// The grouping of due contracts into invoices, in memory.
#include "contracts/DueContractGroups.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace contracts {

namespace {

// Turns the flat rows of due contracts into invoice groups held in memory, where the user's marks
// live. Load reads the rows through small readers that put an empty value for a missing or null
// field, then gathers and sorts them. Marks are kept on the contracts alone; a group's mark, its
// sum and the overall totals are worked out from them at each request. The Fill methods write a
// snapshot into a table, so they must be called again after marks change. Group numbers are
// positions in the sorted list and hold until the next Load or Clear.
std::string DueText(data::DataSet& ds, const char* name) {
    data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// The value is read as a 64-bit number and narrowed to int. A missing field gives 0, which also
// overrides defaults such as Period = 1.
int DueWhole(data::DataSet& ds, const char* name) {
    data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : static_cast<int>(f->AsLargeInt());
}

double DueNumber(data::DataSet& ds, const char* name) {
    data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

core::DateTime DueDay(data::DataSet& ds, const char* name) {
    data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? core::DateTime() : f->AsDateTime();
}

// All fields must be defined before CreateDataSet. Their order is also the order in which
// AppendRecord expects its values.
void AddFields(data::MemTable& out,
               std::initializer_list<std::tuple<const char*, data::FieldType, int>> fields) {
    for (const auto& [name, type, size] : fields)
        out.AddFieldDef(name, type, size);
    out.CreateDataSet();
}

} // namespace

void DueContractGroups::Clear() {
    groups_.clear();
}

// Starts afresh: earlier groups and their marks are lost. Rows may come in any order, since the
// map finds the group of each one.
void DueContractGroups::Load(data::DataSet& due) {
    groups_.clear();
    using Key = std::tuple<int, std::string, std::string, std::string, double, int, std::string,
                           std::string, std::string, std::string, double>;
    // Holds positions rather than pointers, because groups_ may move its elements as it grows.
    std::map<Key, std::size_t> index;
    for (due.First(); !due.Eof(); due.Next()) {
        Group g;
        g.FaktKl = DueText(due, "FAKTKL");
        g.FaktPod = DueText(due, "FAKTPOD");
        g.ImeKlient = DueText(due, "ImeKlient");
        g.BData = DueDay(due, "BData");
        g.Meseci = DueWhole(due, "meseci");
        g.NachPl = DueText(due, "NACHPL");
        g.ImeNachPl = DueText(due, "Ime_NachPl");
        g.SchetNapr = DueText(due, "SCHETNAPR");
        g.ImeNapr = DueText(due, "Ime_Napr");
        g.Broqch = DueWhole(due, "Broqch");
        g.EData = DueDay(due, "EData");
        // Rows share an invoice only if all eleven values are equal. REData, SvText and Calc_Suma
        // are left out, so rows that differ just in those fall together.
        const Key key{g.Broqch, g.FaktKl,    g.FaktPod,   g.ImeKlient, g.BData.value, g.Meseci,
                      g.NachPl, g.ImeNachPl, g.SchetNapr, g.ImeNapr,   g.EData.value};
        // emplace adds nothing when the key is known and returns the existing position. For a new
        // key the size is the position the group is about to take: the third distinct key gets 2.
        auto [it, added] = index.emplace(key, groups_.size());
        if (added) {
            // Taken from the first row of the group; the value in later rows is not looked at.
            g.REData = DueDay(due, "REData");
            groups_.push_back(std::move(g));
        }
        // Fetched after the push_back, which could have left an earlier reference dangling. g may
        // have been moved from and is not read again.
        Group& group = groups_[it->second];
        // The greatest text in byte order wins, so one filled row is enough to replace empty ones.
        // Calc_Suma starts from 0, so a negative value does not show.
        group.SvText = std::max(group.SvText, DueText(due, "SvText"));
        group.CalcSuma = std::max(group.CalcSuma, DueWhole(due, "Calc_Suma"));
        Contract c;
        // A missing or null BRed leaves the contract unmarked, although the member's own default
        // is marked.
        c.Marked = DueWhole(due, "BRed") != 0;
        c.Id = DueText(due, "ID");
        c.ImeDog = DueText(due, "ImeDog");
        c.IdZveno = DueText(due, "IdZveno");
        c.Period = DueWhole(due, "PERIOD");
        c.OtstMes = DueWhole(due, "OTST_MES");
        c.Suma = DueNumber(due, "Suma");
        group.Contracts.push_back(std::move(c));
    }
    // Sorting makes the positions in index stale, so it has to wait until all rows are read. Being
    // stable, it keeps groups equal in these three values in the order they were first met.
    std::stable_sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
        return std::tie(a.Broqch, a.FaktKl, a.FaktPod) < std::tie(b.Broqch, b.FaktKl, b.FaktPod);
    });
    // Numbers compare as text, so "10" comes before "9".
    for (Group& g : groups_)
        std::sort(g.Contracts.begin(), g.Contracts.end(),
                  [](const Contract& a, const Contract& b) { return a.Id < b.Id; });
}

// One marked contract is enough. As in the other methods that use at(), a group number out of
// range, negative ones included, throws std::out_of_range.
bool DueContractGroups::GroupMarked(int g) const {
    const auto& cs = groups_.at(static_cast<std::size_t>(g)).Contracts;
    return std::any_of(cs.begin(), cs.end(), [](const Contract& c) { return c.Marked; });
}

// With 100 marked and 50 unmarked the sum is 100; with nothing marked it is 0.
double DueContractGroups::GroupSum(int g) const {
    double sum = 0;
    for (const Contract& c : groups_.at(static_cast<std::size_t>(g)).Contracts)
        if (c.Marked)
            sum += c.Suma;
    return sum;
}

void DueContractGroups::MarkGroup(int g, bool on) {
    for (Contract& c : groups_.at(static_cast<std::size_t>(g)).Contracts)
        c.Marked = on;
}

// Does not stop at the first match: a contract that occurs in several groups is changed in each.
// An unknown number changes nothing.
void DueContractGroups::MarkContract(const std::string& id, bool on) {
    for (Group& g : groups_)
        for (Contract& c : g.Contracts)
            if (c.Id == id)
                c.Marked = on;
}

void DueContractGroups::MarkAll(bool on) {
    for (Group& g : groups_)
        for (Contract& c : g.Contracts)
            c.Marked = on;
}

std::vector<std::string> DueContractGroups::MarkedContracts(int g) const {
    std::vector<std::string> ids;
    for (const Contract& c : groups_.at(static_cast<std::size_t>(g)).Contracts)
        if (c.Marked)
            ids.push_back(c.Id);
    return ids;
}

// The reference points into groups_ and must not be kept across Load or Clear.
const std::string& DueContractGroups::GroupCustomer(int g) const {
    return groups_.at(static_cast<std::size_t>(g)).ImeKlient;
}

const std::string& DueContractGroups::GroupDirection(int g) const {
    return groups_.at(static_cast<std::size_t>(g)).SchetNapr;
}

int DueContractGroups::MarkedInvoices() const {
    int n = 0;
    for (int g = 0; g < GroupCount(); ++g)
        n += GroupMarked(g) ? 1 : 0;
    return n;
}

// Groups with nothing marked add 0, so the total agrees with the invoices that MarkedInvoices
// counts.
double DueContractGroups::MarkedSum() const {
    double sum = 0;
    for (int g = 0; g < GroupCount(); ++g)
        sum += GroupSum(g);
    return sum;
}

void DueContractGroups::FillGroups(data::MemTable& out) const {
    using T = data::FieldType;
    AddFields(out, {{"BRed", T::Boolean, 0},
                    {"FAKTKL", T::String, 20},
                    {"NevFaktPod", T::String, 20},
                    {"ImeKlient", T::String, 250},
                    {"BData", T::Date, 0},
                    {"meseci", T::Integer, 0},
                    {"Suma", T::Float, 0},
                    {"NevNachPl", T::String, 10},
                    {"Ime_NachPl", T::String, 80},
                    {"Ime_Napr", T::String, 80},
                    {"NevSchetNapr", T::String, 10},
                    {"Broqch", T::Integer, 0},
                    {"NevEData", T::Date, 0},
                    {"NevREData", T::Date, 0},
                    {"NevSvText", T::String, 120},
                    {"NevCalc_Suma", T::Integer, 0}});
    for (int i = 0; i < GroupCount(); ++i) {
        const Group& g = groups_[static_cast<std::size_t>(i)];
        // Values go by position, not by name: here the direction's name comes before its account,
        // the reverse of their order in Group.
        out.AppendRecord({GroupMarked(i), g.FaktKl, g.FaktPod, g.ImeKlient, g.BData, g.Meseci,
                          GroupSum(i), g.NachPl, g.ImeNachPl, g.ImeNapr, g.SchetNapr, g.Broqch,
                          g.EData, g.REData, g.SvText, g.CalcSuma});
    }
    out.First();
}

void DueContractGroups::FillContracts(int g, data::MemTable& out) const {
    using T = data::FieldType;
    AddFields(out, {{"BRed", T::Boolean, 0},
                    {"ID", T::String, 20},
                    {"FAKTKL", T::String, 20},
                    {"ImeDog", T::String, 250},
                    {"BData", T::Date, 0},
                    {"meseci", T::Integer, 0},
                    {"Suma", T::Float, 0},
                    {"Ime_NachPl", T::String, 80},
                    {"Ime_Napr", T::String, 80},
                    {"NevIdZveno", T::String, 20},
                    {"NevPeriod", T::Integer, 0},
                    {"NevOtst_Mes", T::Integer, 0}});
    // A group number out of range leaves an empty table with its fields defined, instead of
    // throwing, so a view without a current group can still be filled.
    if (g >= 0 && g < GroupCount()) {
        const Group& group = groups_[static_cast<std::size_t>(g)];
        for (const Contract& c : group.Contracts)
            out.AppendRecord({c.Marked, c.Id, group.FaktKl, c.ImeDog, group.BData, group.Meseci,
                              c.Suma, group.ImeNachPl, group.ImeNapr, c.IdZveno, c.Period,
                              c.OtstMes});
    }
    out.First();
}

} // namespace contracts
