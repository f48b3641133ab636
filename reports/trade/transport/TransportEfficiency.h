// The transport efficiency report (3/960/9601 by month, 9602 summary): the settings of
// TransportNastr, the expense and revenue postings of each chosen setting's own accounts and
// levels, and the result in long form (one row per value) that TTesborSpr1_Frm shows pivoted.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"

namespace trade {

struct TransportSetting {
    std::string Id, Name;
    std::string RSmetka;        // expense account
    int RTrAn = 0, RDataAn = 0; // its levels of the vehicle and the element
    std::string PrSmetka;       // revenue account
    int PRTrAn = 0, PRDataAn = 0, PRKlientAn = 0, PRIzpAn = 0;
    std::vector<std::string> Vehicles;     // to take; none: all
    std::vector<std::string> SkipElements; // to leave out
    std::vector<std::string> Executors;    // to take; none: all
};

// The codes of a comma-separated list, trimmed, blanks left out.
std::vector<std::string> TransportCodeList(const std::string& text);

// The settings of TransportNastr in code order; a level outside 1..5 is refused with the
// setting named.
std::vector<TransportSetting> ReadTransportSettings();

struct TransportExpense {
    int Mesec = 0;
    std::string TrAn, DataAn;
    double SumDt = 0, SumKt = 0;
};

struct TransportRevenue {
    int Mesec = 0;
    std::string TrAn, DataAn, KlAn, IzpAn;
    double SumDt = 0, SumKt = 0, KolDt = 0, KolKt = 0;
};

// One setting's postings of a year's month range from both arrays, summed per key (archive and
// daily lines of one key add up) and filtered by the setting's lists.
struct TransportPostings {
    std::vector<TransportExpense> Razh;
    std::vector<TransportRevenue> Prih;
};

TransportPostings CollectTransportPostings(const TransportSetting& s, int year, int fromMonth,
                                           int toMonth);

// The names of analytic values: the catalogue of an account's level (MS_L<level>) and the
// Man_Text of a value in it, read once each.
class TransportNames {
public:
    std::string LevelCatalogue(const std::string& account, int level);
    std::string Name(const std::string& catalogue, const std::string& code);

private:
    std::map<std::string, std::string> catalogues_;
    std::map<std::string, std::map<std::string, std::string>> names_;
};

// The long-form result: Row (the shown row, from 1), Godina, Mnt (month number), RTP (0 detail,
// 1 month or client total, 2 period total, 3 client or setting comparison), Nstr (setting or
// total marker), Cust, Data (element), ANum (vehicle), ANText (name or caption), NumPer,
// NumMnt, then the value's Izp (executor), Kl (client), Measure ("Kol", "Prih", "SrCen",
// "Razhodi", "Efect") and Value. Every shown row carries all its value columns.
std::unique_ptr<data::MemTable> NewTransportResult();

// By month (kind 0): rows per month, element and vehicle in number order of the months, the
// month totals "Общо за месец …" and the period total "Общо за периода".
std::unique_ptr<data::MemTable> BuildTransportEfficiencyByMonth(const TransportSetting& s,
                                                                const TransportPostings& p,
                                                                int year, TransportNames& names);

// Summary (kind 1) of the chosen settings (codes in the order asked): client rows per setting,
// "ОБЩО", totals per client and the comparison of revenue, expense and result per setting.
// A vehicle listed by two settings: "Повтарящ се код автомобил!" and no result (null).
std::unique_ptr<data::MemTable> BuildTransportEfficiencySummary(
    const std::vector<TransportSetting>& all, const std::vector<std::string>& chosen,
    const std::map<std::string, TransportPostings>& postings, int year, TransportNames& names);

// The twelve month names, 1-based; empty outside.
std::string TransportMonthName(int month);

// Kind 0 by month, 1 summary: the steps, the build and the grid window.
void ReportTransportEfficiency(const std::string& Title, int Kind);

} // namespace trade
