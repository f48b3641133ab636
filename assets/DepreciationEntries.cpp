// The month's depreciation entries for the run's window and their print.
#include "assets/DepreciationEntries.h"

#include "assets/AssetReportLayout.h"
#include "assets/DepreciationProcessing.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentRegister.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace assets {

namespace {

std::string FieldText(data::DataSet& ds, const std::string& name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// "603/5/1/21": the account and its levels up to the last one in use.
std::string EntryPath(data::DataSet& ds, const std::string& account, const std::string& level) {
    std::string levels[5];
    int used = 0;
    for (int i = 0; i < 5; ++i) {
        levels[i] = FieldText(ds, level + std::to_string(i + 1));
        if (!levels[i].empty() && levels[i] != "0")
            used = i + 1;
    }
    std::string out = FieldText(ds, account);
    for (int i = 0; i < used; ++i)
        out += "/" + (levels[i].empty() ? std::string("0") : levels[i]);
    return out;
}

AssetLayoutDesc EntriesDesc() {
    AssetLayoutDesc s;
    s.FormName = "fmAmortStatii";
    s.DataSetName = "ST";
    s.Path = "(2-893-894) Начисляване на амортизации";
    s.Title = "СТАТИИ ЗА НАЧИСЛЕНАТА АМОРТИЗАЦИЯ";
    s.TitleLabels = {
        {"YearCapL", "Година:"}, {"YearL", ""}, {"MonthCapL", "Месец:"}, {"MonthL", ""}};
    s.Columns = {{"№", "NStat", "", 5},
                 {"Статия", "TextGroup", "", 12},
                 {"Дебит", "Debit", "", 20},
                 {"Кредит", "Credit", "", 20},
                 {"Сума", "Suma", "", 10}};
    s.Landscape = true;
    s.SummaryLines = {kFirstEntryNote, kSecondEntryNote};
    return s;
}

} // namespace

std::unique_ptr<data::MemTable> DepreciationEntryRows(data::DataSet& records,
                                                      const std::string& amountMask) {
    auto out = std::make_unique<data::MemTable>();
    out->AddFieldDef("NStat", data::FieldType::Integer);
    out->AddFieldDef("TextGroup", data::FieldType::String, 30);
    out->AddFieldDef("Debit", data::FieldType::String, 80);
    out->AddFieldDef("Credit", data::FieldType::String, 80);
    out->AddFieldDef("Suma", data::FieldType::String, 30);
    out->CreateDataSet();
    if (!records.Active())
        return out;
    for (records.First(); !records.Eof(); records.Next()) {
        const data::Field* sum = records.FindField("SumDt");
        out->AppendRecord(
            {data::Value(static_cast<std::int64_t>(
                 core::TryStrToInt(FieldText(records, "NStat")).value_or(0))),
             data::Value(FieldText(records, "TextGroup")),
             data::Value(EntryPath(records, "SmDt", "DtAn")),
             data::Value(EntryPath(records, "SmKt", "KtAn")),
             data::Value(core::FormatFloat(
                 amountMask, sum == nullptr || sum->IsNull() ? 0.0 : sum->AsFloat()))});
    }
    out->First();
    return out;
}

std::unique_ptr<data::MemTable> ReadDepreciationEntries(int year, int month) {
    std::unique_ptr<data::MemTable> records;
    const std::string mask = common::CurrentSession().AmountMask;
    if (!common::ServerSqlTable(
            "SELECT NStat, TextGroup, SmDt, DtAn1, DtAn2, DtAn3, DtAn4, DtAn5, SumDt, SmKt, KtAn1, "
            "KtAn2, KtAn3, KtAn4, KtAn5 FROM DBSys.MesO WHERE Godina = :g AND Mesec = :m AND "
            "NInf = :k ORDER BY NStat",
            {{"g", data::Value(static_cast<std::int64_t>(year))},
             {"m", data::Value(static_cast<std::int64_t>(month))},
             {"k", data::Value(std::string(kDepreciationKind))}},
            1, records) ||
        !records) {
        data::MemTable none;
        return DepreciationEntryRows(none, mask);
    }
    return DepreciationEntryRows(*records, mask);
}

void PrintDepreciationEntries(data::DataSet& rows, int year, int month) {
    auto layout = ui::MakeForm<AssetReportLayout>(EntriesDesc());
    layout->Data.CopyDataSet(rows, true);
    layout->Label("YearL").SetCaption(std::to_string(year));
    layout->Label("MonthL").SetCaption(documents::MonthName(month));
    PreviewAssetReport(*layout, "Статии за амортизация", kAssetNoData);
}

} // namespace assets
