// The rules of the proforma, offer and order window that do not need the window.
#include "sales/ProformaRules.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "sales/InvoiceDirection.h"

namespace sales {

std::string NewLineVatBasis(const std::string& deal, bool firmVatRegistered, bool euCustomer) {
    const std::string d = core::Trim(deal);
    std::string basis;
    if (d == "1" && !firmVatRegistered)
        basis = "13";
    if (euCustomer)
        basis = "6";
    if (d == "2" && basis != "6")
        basis = "5";
    return basis;
}

bool OpenOrderAmount(const std::string& customer, double& amount) {
    amount = 0;
    std::string res;
    try {
        if (!common::ServerSqlFields("SELECT SUM(Zst) - SUM(DSt) AS Rest FROM DBSys.ZaiaveniKol"
                                     " WHERE Cust = :cu AND ZKol > Dkol",
                                     {{"cu", data::Value(core::Trim(customer))}}, "Rest", res))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    amount = core::ParseAmountDef(core::Trim(res), 0);
    return true;
}

bool CustomerBranchName(const std::string& customer, const std::string& branch, std::string& name) {
    name.clear();
    std::string res;
    try {
        if (!common::ServerSqlFields(
                "SELECT Text_Text, Id FROM DBKart.Podelenia WHERE CuId = :cu AND Id = :id",
                {{"cu", data::Value(core::Trim(customer))},
                 {"id", data::Value(core::Trim(branch))}},
                "Text_Text,Id", res))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    // No row answers an empty text; a found row always carries its key after the name.
    const auto zero = res.find('\0');
    if (zero == std::string::npos)
        return false;
    name = res.substr(0, zero);
    return true;
}

std::unique_ptr<data::MemTable> QuickPrintTable(data::DataSet& lines, bool altNumbers) {
    // A copy of the lines, so that the window's cursor and its scroll handlers stay put.
    data::MemTable copy;
    copy.CopyDataSet(lines, true);
    auto print = std::make_unique<data::MemTable>();
    print->Name = "TMPPrint";
    print->CopyStructure(lines);
    auto has = [&print](const char* name) {
        return std::any_of(
            print->FieldDefs().begin(), print->FieldDefs().end(),
            [name](const data::FieldDef& d) { return core::SameText(d.Name, name); });
    };
    for (const char* name : {"NSum", "OldSum", "NO", "ObSuma"})
        if (!has(name))
            print->AddFieldDef(name, data::FieldType::Float);
    if (!has("Title"))
        print->AddFieldDef("Title", data::FieldType::String, 50);
    print->CreateDataSet();
    auto number = [&copy](const char* field) {
        const data::Field* f = copy.FindField(field);
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    int row = 0;
    for (copy.First(); !copy.Eof(); copy.Next()) {
        print->Append();
        for (int i = 0; i < copy.FieldCount(); ++i)
            print->Fields(i).SetValue(copy.Fields(i).AsValue());
        if (data::Field* article = print->FindField("Mat_Usl"); altNumbers && article) {
            std::string alt;
            if (common::KartNoToName("FBDATA", "MAt", "AltNum", core::Trim(article->AsString()),
                                     alt, true) &&
                !core::Trim(alt).empty())
                article->SetAsString(alt);
        }
        const double sum = number("Suma");
        print->FieldByName("NSum").SetAsFloat(sum - number("OtsStoinost"));
        print->FieldByName("OldSum").SetAsFloat(sum);
        print->FieldByName("NO").SetAsFloat(++row);
        print->FieldByName("Title").SetAsString(kQuickPrintTitle);
        print->FieldByName("ObSuma").SetAsFloat(number("SumaDDS"));
        print->Post();
    }
    print->First();
    return print;
}

} // namespace sales
