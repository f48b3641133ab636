// The turnover reports of the VAT return: the periods of DDS_Period inside the range with the
// sales ledger's sums (DDSPROD_EURO from 2007, S_DDDS before) and the export invoices of F_PROD,
// read through the server with every date bound.
#include "vat/VatTurnoverReports.h"

#include <exception>
#include <map>
#include <memory>
#include <utility>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "vat/TPrnDDSOboroti92_Frm.h"
#include "vat/TPrnDDSOboroti_Frm.h"

namespace vat {

namespace {

constexpr const char* kNoData = "Няма  данни";
constexpr const char* kBefore2007 = "Опитвате се да пуснета справката за период преди 2007г.";

// A date column of a server result as a date: ISO text or a date value.
core::DateTime DateOf(const data::Field& f) {
    if (f.DataType() == data::FieldType::Date || f.DataType() == data::FieldType::DateTime)
        return f.AsDateTime();
    return core::FromIso(core::Trim(f.AsString())).value_or(core::DateTime{});
}

std::unique_ptr<data::MemTable> Read(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Грешка при четене на данните от сървъра!");
    return rows;
}

bool AskRange(core::DateTime& From, core::DateTime& To) {
    return reporting::AskPeriodStep(From, To, false, false, "") == reporting::kStepOk;
}

std::string MonthsText(int rows) {
    return "За облагаемия оборот и стойност на износа за последните " + std::to_string(rows) +
           " месеца";
}

} // namespace

core::DateTime VatBasesStart() {
    return core::EncodeDate(2007, 1, 1);
}

bool BuildVatTurnoverLastMonths(core::DateTime From, core::DateTime To,
                                const std::string& MenuCaption) {
    if (From < VatBasesStart()) {
        ui::ShowPlainMessage(kBefore2007);
        return false;
    }
    std::unique_ptr<data::MemTable> rows;
    try {
        rows = Read("SELECT Pr.PID, Pr.PYear, Pr.PStart, Pr.PFinish, SUM(dds.DanOsn20),"
                    " SUM(dds.DanOsn7), SUM(dds.DanOsn_Gl3), SUM(dds.DanOsnVod),"
                    " SUM(dds.DanOsn_Chl140), SUM(dds.DanOsn_Chl22), SUM(dds.DanOsn_Chl69),"
                    " SUM(dds.DanOsn_3Str) FROM DBSys.DDS_Period Pr LEFT JOIN DBSys.DDSPROD_EURO"
                    " dds ON dds.Godina = Pr.PYear AND dds.Period = Pr.PID AND dds.Vid = 1"
                    " WHERE Pr.PStart >= :d1 AND Pr.PFinish <= :d2"
                    " GROUP BY Pr.PID, Pr.PYear, Pr.PStart, Pr.PFinish ORDER BY Pr.PYear, Pr.PID",
                    {{"d1", core::ToIsoDate(From)}, {"d2", core::ToIsoDate(To)}});
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    auto f = ui::MakeForm<TPrnDDSOboroti92_Frm>();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        TPrnDDSOboroti92_Frm::Boxes b;
        for (int i = 0; i < 8; ++i)
            b.Kl[i] = rows->Fields(4 + i).IsNull() ? 0 : rows->Fields(4 + i).AsFloat();
        f->AddPeriod(static_cast<int>(rows->Fields(0).AsInteger()),
                     static_cast<int>(rows->Fields(1).AsInteger()), DateOf(rows->Fields(2)),
                     DateOf(rows->Fields(3)), b);
    }
    f->PathL.SetCaption("(3-308)№" + MenuCaption);
    f->DDSData.SetCaption("към справка декларация за ДДС от " + core::DateToStr(To) + " г.");
    f->Months.SetCaption(MonthsText(f->CDS.RecordCount()));
    if (f->CDS.RecordCount() == 0) {
        ui::ShowPlainMessage(kNoData);
        return false;
    }
    f->CDS.First();
    f->R833.Preview();
    return true;
}

bool BuildVatTaxableTurnover(core::DateTime From, core::DateTime To,
                             const std::string& MenuCaption) {
    const bool newLedger = From >= VatBasesStart();
    if (!newLedger && To >= VatBasesStart()) {
        ui::ShowPlainMessage(kBefore2007);
        return false;
    }
    const common::SqlValues range{{"d1", core::ToIsoDate(From)}, {"d2", core::ToIsoDate(To)}};
    // The periods with their turnover; the exports are added by year and period. Before 2007
    // the kinds of supply :wlo to :whi of the old ledger (1 to 3 all, 2 the exports).
    const std::string newPeriods =
        "SELECT Pr.PID, Pr.PYear, Pr.PStart, Pr.PFinish, SUM(l.PazSum) FROM DBSys.DDS_Period Pr"
        " LEFT JOIN (SELECT Godina, Period, ObDanOsn AS PazSum FROM DBSys.DDSPROD_EURO WHERE"
        " Vid = 1 AND Sar1 NOT IN (SELECT Sar1 FROM DBSys.PrtDost)) l ON l.Godina = Pr.PYear AND"
        " l.Period = Pr.PID WHERE Pr.PStart >= :d1 AND Pr.PFinish <= :d2 GROUP BY Pr.PID,"
        " Pr.PYear, Pr.PStart, Pr.PFinish ORDER BY Pr.PYear, Pr.PID";
    const std::string oldPeriods =
        "SELECT Pr.PID, Pr.PYear, Pr.PStart, Pr.PFinish, SUM(l.PazSum) FROM DBSys.DDS_Period Pr"
        " LEFT JOIN (SELECT Godina, NPeriod, PazSum FROM DBSys.S_DDDS WHERE WReg = 1 AND Wsd >="
        " :wlo AND Wsd <= :whi) l ON l.Godina = Pr.PYear AND l.NPeriod = Pr.PID WHERE"
        " Pr.PStart >= :d1 AND Pr.PFinish <= :d2 GROUP BY Pr.PID, Pr.PYear, Pr.PStart,"
        " Pr.PFinish ORDER BY Pr.PYear, Pr.PID";
    const auto oldKinds = [&range](int lo, int hi) {
        common::SqlValues v = range;
        v.emplace_back("wlo", lo);
        v.emplace_back("whi", hi);
        return v;
    };
    auto f = ui::MakeForm<TPrnDDSOboroti_Frm>();
    try {
        const auto periods = newLedger ? Read(newPeriods, range) : Read(oldPeriods, oldKinds(1, 3));
        std::map<std::pair<std::int64_t, std::int64_t>, double> exports;
        for (periods->First(); !periods->Eof(); periods->Next())
            exports[{periods->Fields(1).AsInteger(), periods->Fields(0).AsInteger()}] = 0;
        if (newLedger) {
            const auto invoices = Read("SELECT OtData, ObSuma - DDS FROM DBSys.F_PROD WHERE"
                                       " VidSd = '2' AND OtData >= :d1 AND OtData <= :d2",
                                       range);
            for (invoices->First(); !invoices->Eof(); invoices->Next()) {
                const auto d = core::DecodeDate(DateOf(invoices->Fields(0)));
                const auto it = exports.find({d.year, d.month});
                if (it != exports.end())
                    it->second += invoices->Fields(1).AsFloat();
            }
        } else {
            const auto old = Read(oldPeriods, oldKinds(2, 2));
            for (old->First(); !old->Eof(); old->Next())
                exports[{old->Fields(1).AsInteger(), old->Fields(0).AsInteger()}] +=
                    old->Fields(4).IsNull() ? 0 : old->Fields(4).AsFloat();
        }
        for (periods->First(); !periods->Eof(); periods->Next()) {
            const std::int64_t id = periods->Fields(0).AsInteger(),
                               year = periods->Fields(1).AsInteger();
            const double turnover = periods->Fields(4).IsNull() ? 0 : periods->Fields(4).AsFloat();
            f->CDS.AppendRecord({data::Value(id), data::Value(year),
                                 data::Value(core::DateToStr(DateOf(periods->Fields(2)))),
                                 data::Value(core::DateToStr(DateOf(periods->Fields(3)))),
                                 data::Value(turnover), data::Value(exports[{year, id}])});
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    f->PathL.SetCaption("(3-308)№" + MenuCaption);
    f->DDSData.SetCaption("към справка декларация за ДДС от " + core::DateToStr(To) + " г.");
    f->Months.SetCaption(MonthsText(f->CDS.RecordCount()));
    if (f->CDS.RecordCount() == 0) {
        ui::ShowPlainMessage(kNoData);
        return false;
    }
    f->CDS.First();
    f->R833.Preview();
    return true;
}

void ReportVatTurnoverLastMonths(const std::string& MenuCaption) {
    core::DateTime from{}, to{};
    if (AskRange(from, to))
        BuildVatTurnoverLastMonths(from, to, MenuCaption);
}

void ReportVatTaxableTurnover(const std::string& MenuCaption) {
    core::DateTime from{}, to{};
    if (AskRange(from, to))
        BuildVatTaxableTurnover(from, to, MenuCaption);
}

} // namespace vat
