// The due contracts of the invoicing window grouped in memory into the invoices they will give:
// one group per invoiced customer, subdivision, customer name, first day, months charged,
// payment method, direction, counter and last charged day; the marks of contracts and groups
// and the totals of what is marked.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"

namespace contracts {

class DueContractGroups {
public:
    // Takes the rows of the selection (the report table of DueServiceContracts).
    void Load(data::DataSet& due);
    void Clear();

    // The groups ordered by counter, invoiced customer and subdivision: BRed (any member
    // marked), FAKTKL, NevFaktPod, ImeKlient, BData, meseci, Suma (of the marked members),
    // NevNachPl, Ime_NachPl, Ime_Napr, NevSchetNapr, Broqch, NevEData, NevREData, NevSvText,
    // NevCalc_Suma.
    void FillGroups(data::MemTable& out) const;
    // The contracts of group g ordered by number: BRed, ID, FAKTKL, ImeDog, BData, meseci,
    // Suma, Ime_NachPl, Ime_Napr, NevIdZveno, NevPeriod, NevOtst_Mes.
    void FillContracts(int g, data::MemTable& out) const;

    int GroupCount() const { return static_cast<int>(groups_.size()); }
    bool GroupMarked(int g) const;
    double GroupSum(int g) const; // of its marked contracts
    void MarkGroup(int g, bool on);
    void MarkContract(const std::string& id, bool on);
    void MarkAll(bool on);
    // The marked contracts of group g, by number; the group's invoiced customer's name.
    std::vector<std::string> MarkedContracts(int g) const;
    const std::string& GroupCustomer(int g) const;
    // The direction (Napr_Prod) of group g.
    const std::string& GroupDirection(int g) const;
    // The number of invoices to issue (groups with a marked contract) and their total.
    int MarkedInvoices() const;
    double MarkedSum() const;

private:
    struct Contract {
        bool Marked = true;
        std::string Id, ImeDog, IdZveno;
        int Period = 1, OtstMes = 0;
        double Suma = 0;
    };
    struct Group {
        std::string FaktKl, FaktPod, ImeKlient, NachPl, ImeNachPl, SchetNapr, ImeNapr, SvText;
        int Meseci = 0, Broqch = 1, CalcSuma = 0;
        core::DateTime BData{}, EData{}, REData{};
        std::vector<Contract> Contracts;
    };
    std::vector<Group> groups_;
};

} // namespace contracts
