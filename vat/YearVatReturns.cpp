// The year's returns from DDSDeklar, read through the server with the year bound, turned into one
// row per cell on TCheckDDS_Frm.
#include "vat/YearVatReturns.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Currency.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "vat/TCheckDDS_Frm.h"

namespace vat {

namespace {

// The return of a whole year, not of a month.
constexpr int kYearReturn = -999;

} // namespace

bool BuildYearVatReturns(int Year) {
    std::unique_ptr<data::MemTable> returns;
    try {
        if (!common::ServerSqlTable("SELECT * FROM DBSys.DDSDeklar WHERE Godina = :y",
                                    {{"y", Year}}, 1, returns) ||
            !returns)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    auto f = ui::MakeForm<TCheckDDS_Frm>();
    f->QRL.SetCaption(f->QRL.Caption() + " " + std::to_string(Year));
    for (int i = 0; i < returns->FieldCount(); ++i) {
        const std::string name = returns->Fields(i).FieldName();
        const auto bar = name.find('_');
        if (core::SameText(name, "Godina") || core::SameText(name, "Period") ||
            bar == std::string::npos)
            continue;
        std::vector<data::Value> row(14);
        row[0] = data::Value(name.substr(bar + 1, 2));
        double sum = 0;
        for (returns->First(); !returns->Eof(); returns->Next()) {
            const int month = static_cast<int>(returns->FieldByName("Period").AsInteger());
            if (month == kYearReturn || month < 1 || month > 12 || returns->Fields(i).IsNull())
                continue;
            const double v = returns->Fields(i).AsFloat();
            row[static_cast<std::size_t>(month)] = data::Value(v);
            sum += v;
        }
        if (core::Currency::FromDouble(sum).Round(2).Raw() == 0)
            continue;
        row[13] = data::Value(sum);
        f->TmpCDS.AppendRecord(row);
    }
    f->TmpCDS.First();
    f->R833.Preview();
    return true;
}

void ReportYearVatReturns() {
    int year = common::CurrentSession().WorkYear;
    if (reporting::AskYearStep(year, false) == reporting::kStepOk)
        BuildYearVatReturns(year);
}

} // namespace vat
