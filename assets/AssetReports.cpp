// The fixed-asset reports: their parameter steps, the operation each reads its rows from, and
// the layouts they fill.
#include "assets/AssetReports.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "assets/AssetReportLayout.h"
#include "assets/AssetReportRun.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentRegister.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"

namespace assets {

void AssetReportWarning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

bool LoadAssetRows(
    AssetReportLayout& layout,
    const std::function<bool(std::unique_ptr<data::Stream>&, std::int64_t&, std::int64_t&)>& call,
    ui::MsgDlgType refusalIcon) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    try {
        if (!call(stream, size, idx))
            return false;
        std::unique_ptr<data::MemTable> rows;
        if (!data::StreamToMemTable(stream, rows, size, true) || !rows)
            return false;
        layout.Data.CopyDataSet(*rows, true);
        layout.Data.First();
        return true;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), refusalIcon, "PELVA '98", {ui::mbOK});
        return false;
    }
}

namespace {

const char* const kAssetMonthNames[] = {"Януари",    "Февруари", "Март",    "Април",
                                        "Май",       "Юни",      "Юли",     "Август",
                                        "Септември", "Октомври", "Ноември", "Декември"};

std::string AssetMonthName(int m) {
    return m >= 1 && m <= 12 ? kAssetMonthNames[m - 1] : std::string();
}

// The inventory book's layout.
AssetLayoutDesc InvertKnigaDesc() {
    AssetLayoutDesc s;
    s.FormName = "fmInvertKniga";
    s.DataSetName = "IKCDS";
    s.Landscape = true;
    s.Path = "(3-370-371) Инвентарна книга на ДА";
    s.Title = "ИНВЕНТАРНА КНИГА НА ДЪЛГОТРАЙНИТЕ АКТИВИ";
    s.TitleLabels = {
        {"YearCapL", "Година:"}, {"YearL", ""}, {"MonthCapL", "Месец:"}, {"MonthL", ""}};
    const std::string quota = "IKCDS.Norma * IKCDS.PStoin / 100";
    s.Columns = {{"Инв №", "INV_N", "", 8},
                 {"Наименование", "Ime", "", 20},
                 {"Фабр. №", "Fabr_N", "", 8},
                 {"Дата на ПВ", "Data_pv", "", 8},
                 {"Срок на годност", "srok", "", 6},
                 {"код ЕКОС", "EKOS", "", 6},
                 {"Амортизац. норма", "Norma", "", 6},
                 {"Амортиз. квота", "", quota, 9, true, "Sum(" + quota + ")", true},
                 {"Първоначална стойност", "PStoin", "", 10, true},
                 {"Начислени амортизации", "Nabr_amort", "", 10, true},
                 {"Остатъчна стойност", "Ostat", "", 10, true}};
    s.Groups = {
        {"IKCDS.Bal_Smetka", "'СМЕТКА: '+IKCDS.Bal_Smetka+' - '+IKCDS.Bal_SmName",
         "'ОБЩО ЗА СМЕТКА : '+IKCDS.Bal_Smetka+' - '+IKCDS.Bal_SmName"},
        {"IKCDS.Gr", "'ГРУПА: '+IKCDS.Gr + ' - ' + IKCDS.GRName", "'ОБЩО ЗА ГРУПА: '+IKCDS.Gr"},
        {"IKCDS.GrGr", "'ПОДГРУПА: '+IKCDS.GrGr + ' - ' + IKCDS.podGrName",
         "'ОБЩО ЗА ПОДГРУПА: '+IKCDS.GrGr"},
        {"IKCDS.GrGrGr", "'ВИД: '+IKCDS.GrGrGr", "'ОБЩО ЗА ВИД: '+IKCDS.GrGrGr"},
        {"IKCDS.Zveno", "'ЗВЕНО: '+IKCDS.Zveno+'  -  '+IKCDS.ZvName",
         "'ОБЩО ЗА ЗВЕНО: '+IKCDS.Zveno+' - '+IKCDS.ZvName"},
        {"IKCDS.Mol", "'МОЛ: '+IKCDS.Mol+' - '+IKCDS.MolName",
         "'ОБЩО ЗА МОЛ: '+IKCDS.Mol+' - '+IKCDS.MolName"},
        {"IKCDS.Data_PV", "'ДАТА НА ПВ: '+IKCDS.Data_PV", "'ОБЩО ЗА ДАТА: '+IKCDS.Data_PV"},
        {"IKCDS.Norma", "'НОРМА: '+STR(IKCDS.Norma)", "'ОБЩО НОРМА: '+STR(IKCDS.Norma)"}};
    return s;
}

// The grouping levels of the book in their fixed nesting order, with the field each sorts on.
struct BookLevel {
    const char* Caption;
    const char* Field;
};
const BookLevel kBookLevels[] = {{"Балансова сметка", "Bal_Smetka"},
                                 {"Група", "Gr"},
                                 {"Подгрупа", "GrGr"},
                                 {"Вид", "GrGrGr"},
                                 {"Местонахождение", "Zveno"},
                                 {"МОЛ", "Mol"},
                                 {"Дата на ПВ", "Data_PV"},
                                 {"Норма", "Norma"}};

} // namespace

void RunAssetInventoryBookReport(const std::string& Caption) {
    AssetReportRun run(Caption);
    const auto& session = common::CurrentSession();
    const bool atService = common::ReadBoolSetting(4, 901, 779, 101, 0);
    int year = 0, month = 0, filter = 0, kind = 0; // the two-choice dialogs preset 0-based
    if (!atService) {
        year = session.WorkYear;
        month = session.WorkMonth;
        if (!run.Year(year) || !run.Month(month))
            return;
        if (!reporting::AskTwoOptions("Филтриране", "Всички", "Само изхабени", filter))
            return;
        run.Add("Филтриране", filter == 2 ? "Само изхабени" : "Всички");
    }
    std::vector<std::string> available = {"Група", "Подгрупа",   "Вид",  "Местонахождение",
                                          "МОЛ",   "Дата на ПВ", "Норма"};
    std::vector<std::string> chosen = {"Балансова сметка", "Инвентарен №"};
    if (!reporting::AskListSelection("Изберете начин на групиране", available, chosen, "", ""))
        return;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        run.Add("Ниво " + std::to_string(i + 1), chosen[i]);
    const auto isChosen = [&chosen](const std::string& level) {
        return std::find(chosen.begin(), chosen.end(), level) != chosen.end();
    };
    std::string account, group, subgroup, norma, unit, person, dateFrom, dateTo, subtitle;
    if (isChosen("Балансова сметка")) {
        if (!reporting::AskAccount("Сметка", account))
            return;
        account = core::Trim(account);
        run.Add("Сметка", account.empty() ? "за всички сметки" : account);
    }
    if (isChosen("Група")) {
        if (!reporting::AskCatalogCodeEx(group, "Група", "DBKart", "DA_Gr", "Id", "Text_Text", "",
                                         "№@Наименование", "", 0, 0, 0))
            return;
        group = core::Trim(group);
        run.Add("Група", group.empty() ? "за всички" : group);
    }
    if (isChosen("Подгрупа")) {
        if (!reporting::AskCatalogCodeEx(subgroup, "Подгрупа", "DBKart", "DA_GrGr", "Id1",
                                         "Text_Text", "", "№@Наименование",
                                         "Id = \"" + group + "\"", 0, 0, 0))
            return;
        subgroup = core::Trim(subgroup);
        run.Add("Подгрупа", subgroup.empty() ? "за всички" : subgroup);
    }
    if (isChosen("Норма")) {
        if (!reporting::AskCatalogCodeEx(norma, "Норма", "DBKart", "DA_DanNormi", "Id", "Text_Text",
                                         "", "№@Наименование", "", 0, 0, 0))
            return;
        norma = core::Trim(norma);
        run.Add("Норма", norma.empty() ? "за всички" : norma);
    }
    if (isChosen("Дата на ПВ")) {
        core::DateTime from{}, to{};
        if (reporting::AskPeriod(from, to, false, "")) {
            dateFrom = core::DateToStr(from);
            dateTo = core::DateToStr(to);
            run.Add("Период", "От " + dateFrom + " до " + dateTo);
        }
    }
    if (isChosen("Местонахождение") && !run.Unit(unit))
        return;
    if (isChosen("МОЛ") && !run.Person(person))
        return;
    for (const auto& [label, code] : {std::pair{" Сметка ", &account},
                                      {" Група ", &group},
                                      {" Подгрупа ", &subgroup},
                                      {" Норма ", &norma},
                                      {" Звено ", &unit},
                                      {" Мол ", &person}})
        if (!code->empty())
            subtitle += label + *code;
    if (!atService) {
        if (!reporting::AskTwoOptions("Вид на справката", "Всички данни", "Само суми", kind))
            return;
        run.Add("Вид на справката", kind == 2 ? "Само суми" : "Всички данни");
    }
    if (!run.Confirm())
        return;
    auto layout = ui::MakeForm<AssetReportLayout>(InvertKnigaDesc());
    const bool found = LoadAssetRows(*layout, [&](auto& stream, auto& size, auto& idx) {
        return common::ConnectedServer().InventarnaKniga(year, month, filter, kind, account, group,
                                                         subgroup, norma, dateFrom, dateTo, unit,
                                                         person, stream, size, idx);
    });
    if (!found) {
        reporting::ReportInfoClose();
        ui::ShowPlainMessage(kAssetNoReportData);
        return;
    }
    layout->Label("YearL").SetCaption(std::to_string(year));
    layout->Label("MonthL").SetCaption(std::to_string(month));
    std::string fields;
    for (std::size_t i = 0; i < std::size(kBookLevels); ++i) {
        if (isChosen(kBookLevels[i].Caption)) {
            fields += std::string(kBookLevels[i].Field) + ";";
        } else {
            layout->DropGroup(i);
        }
    }
    layout->Data.AddIndex({"MyIndex", fields + "Inv_N", false, false, true});
    layout->Data.SetIndexName("MyIndex");
    if (kind == 2) {
        layout->Detail().SetEnabled(false);
        layout->ColumnHeader().SetEnabled(false);
    }
    layout->Label("SubTitleL").SetCaption(subtitle);
    PreviewAssetReport(*layout, "ИНВЕНТАРНА КНИГА НА ДЪЛГОТРАЙНИТЕ АКТИВИ", kAssetNoData);
}

namespace {

// The summary plans' layouts: 372 with the months, 373 with the year at its start and end.
AssetLayoutDesc AmortPlanStandartDesc() {
    AssetLayoutDesc s;
    s.FormName = "fmAmortPlanStandart";
    s.DataSetName = "tempCDS";
    s.Landscape = true;
    s.Path = "3-370(372) Обобщен амортизационен план";
    s.Title = "ОБОБЩЕН СЧЕТОВОДЕН АМОРТИЗАЦИОНЕН ПЛАН";
    s.Columns = {{"Инв. №", "Inv_N", "", 7},
                 {"Наименование на актива", "Ime", "", 14},
                 {"Ам. норма %", "Norma", "", 5},
                 {"Отчетна стойност", "Otc_st", "", 8, true}};
    const char* roman[] = {"I",   "II",   "III", "IV", "V",  "VI",
                           "VII", "VIII", "IX",  "X",  "XI", "XII"};
    for (int m = 0; m < 12; ++m)
        s.Columns.push_back({roman[m], "m" + std::to_string(m + 1), "", 5});
    s.Columns.push_back({"Общо", "Gobst_st", "", 7, true});
    s.Columns.push_back({"Начислена амортизация", "KG_am_st", "", 8, true});
    s.Columns.push_back({"Балансова стойност в края на год.", "KG_bal_st", "", 8, true});
    s.TitleLabels = {{"YearL", ""}};
    s.Groups = {{"tempCDS.BSmetka", "'Сметка: '+tempCDS.BSmetka+' - '+tempCDS.smtxt",
                 "'Общо за сметка:'+tempCDS.Bsmetka+' - '+tempCDS.smtxt"}};
    return s;
}

AssetLayoutDesc AmortPlanObobDesc() {
    AssetLayoutDesc s;
    s.FormName = "fmAmortPlanObob";
    s.DataSetName = "tempT";
    s.Landscape = true;
    s.Path = "3-370(373) Обобщен амортизационен план - друг вид";
    s.Title = "ОБОБЩЕН АМОРТИЗАЦИОНЕН ПЛАН - друг вид";
    s.TitleLabels = {{"YearL", ""}};
    s.Columns = {{"Инв. №", "INV_N", "", 8},
                 {"Наименование", "Ime", "", 18},
                 {"Отчетна стойност", "Otc_st", "", 9, true},
                 {"В началото на годината\nНатрупана амортизация", "NG_am_st", "", 9, true},
                 {"В началото на годината\nБалансова стойност", "NG_bal_st", "", 9, true},
                 {"Годишна амортизационна квота\nза един месец", "Gmes_st", "", 9, true},
                 {"Годишна амортизационна квота\nОбщо", "Gobst_st", "", 9, true},
                 {"В края на годината\nНатрупана амортизация", "KG_am_st", "", 9, true},
                 {"В края на годината\nБалансова стойност", "KG_bal_st", "", 9, true}};
    return s;
}

void RunSummaryPlan(const std::string& caption, int kind) {
    AssetReportRun run(caption);
    int year = common::CurrentSession().WorkYear;
    if (!run.Year(year) || !run.Confirm())
        return;
    auto layout = ui::MakeForm<AssetReportLayout>(kind == 372 ? AmortPlanStandartDesc()
                                                              : AmortPlanObobDesc());
    if (kind == 372)
        layout->DropGroup(0);
    LoadAssetRows(*layout, [&](auto& stream, auto& size, auto& idx) {
        return common::ConnectedServer().SummaryDepreciationPlan(year, kind, stream, size, idx);
    });
    for (layout->Data.First(); !layout->Data.Eof(); layout->Data.Next())
        if (layout->Data.FieldByName("Greshka").AsInteger() != 0)
            ui::ShowPlainMessage(layout->Data.FieldByName("INV_N").AsString());
    layout->Label("YearL").SetCaption("за " + std::to_string(year) + " г.");
    PreviewAssetReport(*layout, "Обобщен амортизационен план",
                       kind == 372 ? kAssetNoReportData : kAssetNoData);
}

// Assets whose depreciation ends in the month.
AssetLayoutDesc EndAmorDesc() {
    AssetLayoutDesc s;
    s.FormName = "fmEndAmor";
    s.DataSetName = "DA_Obrab";
    s.Path = "";
    s.Title = "ИЗХАБЯВАЩИ СЕ ДЪЛГОТРАЙНИ АКТИВИ";
    s.Columns = {{"Инв №", "I_N", "", 10},
                 {"Наименование", "Ime", "", 22},
                 {"Дата на ПВ", "AmVari", "", 9},
                 {"Първоначална стойност", "Otch", "", 10, true},
                 {"Начислена амортизация за посл. месец", "Mes_st", "", 10, true},
                 {"Остатъчна стойност", "Obsto", "", 10, true}};
    s.Groups = {
        {"DA_Obrab.Smetka", "'СМЕТКА: '+DA_Obrab.Smetka", "'Общо за сметка: '+DA_Obrab.Smetka"},
        {"DA_Obrab.Zveno", "'ЗВЕНО: '+DA_Obrab.Zveno", "'Общо за звено: '+DA_Obrab.Zveno"}};
    return s;
}

// The inventory list with the commission's columns.
AssetLayoutDesc InvOpisDesc() {
    AssetLayoutDesc s;
    s.FormName = "fmInvOpis";
    s.DataSetName = "CDS";
    s.Path = "(3-373-375) Инвентаризационен опис";
    s.Title = "ИНВЕНТАРИЗАЦИОНЕН ОПИС";
    s.TitleLabels = {{"MonthL", ""}};
    s.Columns = {{"Инвентарен №", "INV_N", "", 10},
                 {"Наименование", "Ime", "", 22},
                 {"Мярка", "MiarkaName", "", 6},
                 {"Стойност", "PStoin", "", 10, true},
                 {"Брой", "", "IF(CDS.OSTAT = 0.0, 1.0, CDS.OSTAT)", 6, true},
                 {"Намерено", "", "''", 7},
                 {"Липси", "", "''", 7},
                 {"Излишъци", "", "''", 7}};
    s.Groups = {{"CDS.Mol", "'МОЛ: '+CDS.Mol+' - '+CDS.MolName",
                 "'ОБЩО ЗА МОЛ: '+CDS.Mol+' - '+CDS.MolName", true,
                 "'ПОДПИС:.......................................................'"},
                {"CDS.Bal_Smetka", "'СМЕТКА: '+CDS.Bal_Smetka+' - '+CDS.SmName", "", false}};
    s.SummaryLines = {"КОМИСИЯ", "1. ...................................",
                      "2. ...................................",
                      "3. ..................................."};
    return s;
}

} // namespace

void RunSummaryDepreciationPlan(const std::string& Caption) {
    RunSummaryPlan(Caption, 372);
}

void RunSummaryDepreciationPlanAlt(const std::string& Caption) {
    RunSummaryPlan(Caption, 373);
}

void RunMonthlyDepreciationReport(const std::string& Caption) {
    AssetReportRun run(Caption);
    const auto& session = common::CurrentSession();
    int year = session.WorkYear, month = session.WorkMonth;
    if (!run.Year(year) || !run.Month(month) || !run.Confirm())
        return;
    auto layout = ui::MakeForm<AssetReportLayout>(EndAmorDesc());
    LoadAssetRows(*layout, [&](auto& stream, auto& size, auto& idx) {
        return common::ConnectedServer().DepreciationEndingRows(year, month, stream, size, idx);
    });
    layout->Data.AddIndex({"Zvena", "Smetka;Zveno;I_N", false, false, true});
    layout->Data.SetIndexName("Zvena");
    const auto& names = core::ProcessFormatSettings().LongMonthNames;
    layout->Label("SubTitleL")
        .SetCaption("през месец " + names[static_cast<std::size_t>(month - 1)] + "  " +
                    std::to_string(year) + "г.");
    PreviewAssetReport(*layout, "Изхабяващи се Дълготрайни активи", kAssetNoData);
}

void RunAssetInventoryListReport(const std::string& Caption) {
    AssetReportRun run(Caption);
    const auto& session = common::CurrentSession();
    int year = session.WorkYear, month = session.WorkMonth;
    std::string account, unit, person;
    if (!run.Year(year) || !run.Month(month) ||
        !run.Account(account, "Сметка", "за всички сметки") || !run.Unit(unit) ||
        !run.Person(person) || !run.Confirm())
        return;
    auto layout = ui::MakeForm<AssetReportLayout>(InvOpisDesc());
    std::string subtitle;
    if (!account.empty())
        subtitle += " Сметка " + account;
    if (!unit.empty())
        subtitle += " Звено " + unit;
    if (!person.empty()) {
        std::string name;
        common::KartNoToName("FBDATA", "MOL", "Text_Text", person, name, true);
        subtitle += " Мол " + person + " - " + name;
    }
    if (!subtitle.empty())
        subtitle = "( " + subtitle + " )";
    layout->Label("SubTitleL").SetCaption(subtitle);
    layout->Label("MonthL").SetCaption("Към " + AssetMonthName(month) + " " + std::to_string(year) +
                                       " г.");
    LoadAssetRows(*layout, [&](auto& stream, auto& size, auto& idx) {
        return common::ConnectedServer().DAOpis(year, month, account, unit, person, stream, size,
                                                idx);
    });
    if (layout->Data.RecordCount() > 0) {
        // The names of the persons and accounts the group headings print.
        data::MemTable& d = layout->Data;
        data::MemTable named;
        named.CopyStructure(d);
        named.AddFieldDef("MolName", data::FieldType::String, 120);
        named.AddFieldDef("SmName", data::FieldType::String, 120);
        named.CreateDataSet();
        for (d.First(); !d.Eof(); d.Next()) {
            std::vector<data::Value> v;
            for (int i = 0; i < d.FieldCount(); ++i)
                v.push_back(d.Fields(i).AsValue());
            std::string molName, smName;
            common::KartNoToName("FBDATA", "MOL", "Text_Text", d.FieldByName("Mol").AsString(),
                                 molName, true);
            common::KartNoToName("FBDATA", "MS", "MS_Text", d.FieldByName("Bal_Smetka").AsString(),
                                 smName, true);
            v.emplace_back(molName);
            v.emplace_back(smName);
            named.AppendRecord(v);
        }
        d.CopyDataSet(named, true);
        d.AddIndex({"ByMol", "MOL;Bal_Smetka;Inv_n", false, false, true});
        d.SetIndexName("ByMol");
    }
    PreviewAssetReport(*layout, "ИНВЕНТАРИЗАЦИОНЕН ОПИС НА ДЪЛГОТРАЙНИТЕ АКТИВИ", kAssetNoData);
}

void BuildAssetTransferPostingData(const std::string& /*Caption*/) {
    AssetReportRun run("");
    const auto& session = common::CurrentSession();
    int year = session.WorkYear, month = session.WorkMonth;
    std::string account, unit;
    if (!run.Year(year) || !run.Month(month))
        return;
    for (;;) {
        if (!reporting::AskAccount("Сметка", account))
            return;
        account = core::Trim(account);
        if (!account.empty())
            break;
        AssetReportWarning("Изберете сметка!");
    }
    run.Add("Сметка", account);
    if (!run.Unit(unit) || !run.Confirm())
        return;
    if (!documents::AskMonthPostingReplacement(year, month, "1234"))
        return;
    std::int32_t written = 0;
    std::string why;
    bool done = false;
    try {
        done = common::ConnectedServer().BuildAssetBalanceEntries(year, month, account, unit,
                                                                  written, why);
    } catch (const std::exception& e) {
        why = e.what();
    }
    reporting::ReportInfoClose();
    if (!done) {
        ui::ShowMessageDialog(why, ui::mtError, "PELVA '98", {ui::mbOK});
        return;
    }
    ui::ShowPlainMessage("Обработката завърши успешно!");
}

namespace {

// The acquired and written-off assets, by kind and account.
AssetLayoutDesc DaByeDesc() {
    AssetLayoutDesc s;
    s.FormName = "fmDA_Bye";
    s.DataSetName = "RepCDS";
    s.Landscape = true;
    s.Path = "(3-370-376) Заприходени и отписани ДА";
    s.Title = "ЗАПРИХОДЕНИ И ОТПИСАНИ ДЪЛГОТРАЙНИ АКТИВИ";
    s.TitleLabels = {{"PeriodL", ""}};
    s.Columns = {{"Инв №", "INV", "", 8},
                 {"Наименование", "Ime", "", 20},
                 {"Дата", "Data", "", 8},
                 {"Начин", "Nachin", "", 14},
                 {"Звено", "Zveno", "", 6},
                 {"МОЛ", "Mol", "", 6},
                 {"Първоначална стойност", "PStoin", "", 10, true},
                 {"Начислени амортизации", "Amortiz", "", 10, true},
                 {"Остатъчна стойност", "", "RepCDS.PStoin - RepCDS.Amortiz", 10, true,
                  "Sum(RepCDS.PStoin)-Sum(RepCDS.Amortiz)"}};
    s.Groups = {{"RepCDS.Vid", "IF(RepCDS.Vid = 2,'Отписани','Заприходени' )",
                 "IF(RepCDS.Vid = 2,'Общо отписани:','Общо заприходени:' )", true,
                 "COUNT+IF(COUNT>1 , ' актива', ' актив')"},
                {"RepCDS.Smetka", "'Сметка: '+RepCDS.Smetka+' - '+RepCDS.SmCap",
                 "'Общо за сметка: '+RepCDS.Smetka"}};
    return s;
}

} // namespace

void RunAcquiredWrittenOffAssetsReport(const std::string& Caption) {
    AssetReportRun run(Caption);
    int kind = 3, year = common::CurrentSession().WorkYear, from = 1, to = 12;
    const char* kinds[] = {"Заприходени", "Отписани", "Заприходени и отписани"};
    if (!reporting::AskRadioChoice("Вид на справката", kinds[0], kinds[1], kinds[2], kind, ""))
        return;
    kind = kind >= 1 && kind <= 3 ? kind : 3;
    run.Add("Вид", kinds[kind - 1]);
    if (!run.Year(year))
        return;
    for (;;) {
        if (!reporting::AskMonthFrom(from) || !reporting::AskMonthTo(to))
            return;
        if (common::CheckMonthOrder(from, to) && from >= 1 && to <= 12)
            break;
    }
    run.Add("От месец", std::to_string(from));
    run.Add("До месец", std::to_string(to));
    std::string account, unit, person;
    if (!reporting::AskAccount("Сметка", account))
        return;
    account = core::Trim(account);
    if (!run.Unit(unit) || !run.Person(person) || !run.Confirm())
        return;
    std::string subtitle;
    if (!unit.empty()) {
        std::string name;
        common::KartNoToName("FBDATA", "Zvena", "Text_Text", unit, name, true);
        subtitle += " Звено " + unit + "-" + name + " ";
    }
    if (!person.empty()) {
        std::string name;
        common::KartNoToName("FBDATA", "MOL", "Text_Text", person, name, true);
        subtitle += " Мол " + person + "-" + name + " ";
    }
    if (!subtitle.empty())
        subtitle = "( " + subtitle + " )";
    auto layout = ui::MakeForm<AssetReportLayout>(DaByeDesc());
    layout->Label("PeriodL").SetCaption("За периода " + AssetMonthName(from) + " - " +
                                        AssetMonthName(to) + " " + std::to_string(year) + " г.");
    layout->Label("SubTitleL").SetCaption(subtitle);
    LoadAssetRows(*layout, [&](auto& stream, auto& size, auto& idx) {
        return common::ConnectedServer().DAZaprih_Otpisani(kind, year, from, to, account, unit,
                                                           person, stream, size, idx);
    });
    PreviewAssetReport(*layout, "ЗАПРИХОДЕНИ И ОТПИСАНИ ДЪЛГОТРАЙНИ АКТИВИ", kAssetNoData);
}

void RunAccountingDepreciationPlanReport(const std::string& Caption) {
    AssetReportRun run(Caption);
    int year = common::CurrentSession().WorkYear, filter = 0, kind = 0;
    std::string account;
    if (!run.Year(year) || !run.Account(account, "За сметка", nullptr))
        return;
    if (!reporting::AskTwoOptions("Филтър", "Без нулеви стойности", "Всички", filter))
        return;
    run.Add("Филтър", filter == 2 ? "Всички" : "Без нулеви стойности");
    if (!reporting::AskTwoOptions("Вид печат ", "Подробен - по активи", "Обобщен - само по сметки",
                                  kind))
        return;
    run.Add("Вид печат", kind == 2 ? "Обобщен - само по сметки" : "Подробен - по активи");
    if (!run.Confirm())
        return;
    AssetLayoutDesc desc = AmortPlanStandartDesc();
    desc.Path = "3-370(377).СЧЕТОВОДЕН АМОРТИЗАЦИОНЕН ПЛАН";
    desc.Title = "СЧЕТОВОДЕН АМОРТИЗАЦИОНЕН ПЛАН";
    auto layout = ui::MakeForm<AssetReportLayout>(desc);
    LoadAssetRows(*layout, [&](auto& stream, auto& size, auto& idx) {
        return common::ConnectedServer().DASchetAmortizPlan(year, filter != 2, kind == 2, account,
                                                            stream, size, idx);
    });
    layout->Label("YearL").SetCaption("за " + std::to_string(year) + " г.");
    if (kind == 2)
        layout->Detail().SetEnabled(false);
    PreviewAssetReport(*layout, "СЧЕТОВОДЕН АМОРТИЗАЦИОНЕН ПЛАН", kAssetNoReportData);
}

void RegisterAssetReportFeatures() {
    const auto caption = [](void (*run)(const std::string&)) {
        return [run](features::FeatureCall& call) { run(features::TextArg(call, 0)); };
    };
    features::RegisterFeatureProcedure("RunAssetInventoryBookReport",
                                       caption(&RunAssetInventoryBookReport));
    features::RegisterFeatureProcedure("RunSummaryDepreciationPlan",
                                       caption(&RunSummaryDepreciationPlan));
    features::RegisterFeatureProcedure("RunSummaryDepreciationPlanAlt",
                                       caption(&RunSummaryDepreciationPlanAlt));
    features::RegisterFeatureProcedure("RunMonthlyDepreciationReport",
                                       caption(&RunMonthlyDepreciationReport));
    features::RegisterFeatureProcedure("RunAssetInventoryListReport",
                                       caption(&RunAssetInventoryListReport));
    features::RegisterFeatureProcedure("RunAcquiredWrittenOffAssetsReport",
                                       caption(&RunAcquiredWrittenOffAssetsReport));
    features::RegisterFeatureProcedure("RunAccountingDepreciationPlanReport",
                                       caption(&RunAccountingDepreciationPlanReport));
    features::RegisterFeatureProcedure("BuildAssetTransferPostingData",
                                       caption(&BuildAssetTransferPostingData));
}

} // namespace assets
