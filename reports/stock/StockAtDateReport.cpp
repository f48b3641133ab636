// The stock-at-date table, the report's steps over the summary window, and its two prints.
#include "reports/stock/StockAtDateReport.h"

#include <memory>
#include <regex>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TNalKumDataFrm.h"
#include "reports/stock/TfmOpisMat.h"
#include "server/TServerMethods1Client.h"

namespace stock {

namespace stock_at_date {

constexpr const char* kAll = "Всички";

bool IsKindCode(const std::string& subject) {
    for (const char* k : {"M", "S", "GP", "NZP"})
        if (core::SameText(subject, k))
            return true;
    return false;
}

// A kind without an account in the stock accounts' description, or no account at all, is said
// (also when the caller asked for silence) and refused.
bool SubjectHasAccount(const std::string& subject) {
    const std::string code = core::Trim(subject);
    const auto colon = code.find(':');
    const std::string kind = core::Trim(code.substr(0, colon));
    bool has = !kind.empty();
    if (has && colon != std::string::npos)
        has = !core::Trim(code.substr(colon + 1)).empty();
    else if (has && IsKindCode(kind)) {
        std::unique_ptr<data::MemTable> rows;
        has = common::ServerSqlTable("SELECT Smetka FROM DBKont.ForGroup30 WHERE Kind = :kind",
                                     {{"kind", kind}}, 1, rows) &&
              rows && rows->RecordCount() > 0;
    }
    if (!has)
        ShowStockMessageBox("Не е зададена сметка за " + code + " в 6.75.730");
    return has;
}

bool IsTableSuffix(const std::string& suffix) {
    static const std::regex pattern("[A-Za-z0-9_]{0,60}");
    return std::regex_match(suffix, pattern);
}

struct Column {
    const char* Name;
    data::FieldType Type;
    int Size;
};

// The table's columns in their order; rows are moved between work tables by position.
std::vector<Column> NalKumDenColumns(bool mergeLots, bool fillNames) {
    using T = data::FieldType;
    std::vector<Column> cols = {
        {"Smetka", T::String, 20}, {"An1", T::String, 30}, {"An2", T::String, 30},
        {"Sng", T::Float, 0},      {"Kng", T::Float, 0},   {"Sdt", T::Float, 0},
        {"Skt", T::Float, 0},      {"Kdt", T::Float, 0},   {"KKt", T::Float, 0},
        {"NalKol", T::Float, 0},   {"NalSum", T::Float, 0}};
    if (mergeLots)
        cols.push_back({"Cod", T::String, 19});
    if (fillNames)
        for (const Column& c : {Column{"Gr", T::String, 20}, Column{"GrCh", T::String, 20},
                                Column{"Mat", T::String, 50}, Column{"Skld", T::String, 50},
                                Column{"Mrka", T::String, 50}, Column{"Ime_Gr", T::String, 50},
                                Column{"Ime_GrCh", T::String, 50}, Column{"AltNum", T::String, 30}})
            cols.push_back(c);
    return cols;
}

} // namespace stock_at_date

bool StockSubjectHasAccount(const std::string& subject) {
    return stock_at_date::SubjectHasAccount(subject);
}

bool BuildStockAtDate(const std::string& subject, const std::string& warehouse,
                      const std::string& material, core::DateTime date, bool showProgress,
                      bool mergeLots, const std::string& suffix, bool fillNames, bool silent) {
    if (!stock_at_date::IsTableSuffix(suffix)) {
        ShowStockMessageBox("Невалидно име на работна таблица: NalKumDen" + suffix);
        return false;
    }
    data::Session& work = common::WorkSession();
    data::Table table(work, "Temp", "NalKumDen" + suffix);
    const auto columns = stock_at_date::NalKumDenColumns(mergeLots, fillNames);
    for (const stock_at_date::Column& c : columns)
        table.AddFieldDef(c.Name, c.Type, c.Size);
    table.CreateTable();
    if (!stock_at_date::SubjectHasAccount(subject))
        return false;

    // The progress window steps once when the stock is read and once when the table is written.
    struct Progress {
        explicit Progress(bool on) : On(on) {
            if (On)
                ui::ShowProgress("Подготовка на данните", 2);
        }
        ~Progress() {
            if (On)
                ui::CloseProgress();
        }
        void Step() const {
            if (On)
                ui::StepProgress(2, 1);
        }
        bool On;
    } progress(showProgress);
    ledger::StockAtDateQuery q;
    q.Subject = core::Trim(subject);
    q.Warehouse = core::Trim(warehouse);
    q.Article = core::Trim(material);
    q.Date = date;
    q.ByBatches = !mergeLots;
    q.WithNames = fillNames;
    data::MemTable rows;
    const auto loaded = ledger::ReadStockAtDate(q, rows);
    if (loaded == ledger::StockAtDateLoad::Failed)
        return false;
    if (loaded == ledger::StockAtDateLoad::NoRows) {
        if (!silent)
            ShowStockMessageBox(kNoReportData);
        return false;
    }
    progress.Step();
    // The loaded columns by name: NalKumDen's Mat and Mrka are the article's name and unit.
    const auto source = [](const char* name) -> std::string {
        const std::string n = name;
        if (n == "Mat")
            return "Text_Text";
        if (n == "Mrka")
            return "TextS_Text";
        return n;
    };
    table.Open();
    data::Transaction tx(work.Db());
    for (rows.First(); !rows.Eof(); rows.Next()) {
        std::vector<data::Value> values;
        values.reserve(columns.size());
        for (const stock_at_date::Column& c : columns) {
            const data::Field* f = rows.FindField(source(c.Name));
            values.push_back(f ? f->AsValue() : data::Value());
        }
        table.AppendRecord(values);
    }
    tx.Commit();
    table.Close();
    progress.Step();
    return true;
}

namespace stock_at_date {

enum Step {
    kDate,
    kSubject,
    kWarehouse,
    kMaterial,
    kOrder,
    kGroup,
    kSubgroup,
    kKind,
    kPriceChoice,
    kPriceList,
    kGrouping,
    kPrintKind,
    kStatus,
    kLanguage,
    kConfirm
};

struct StockAtDateParams {
    core::DateTime Date;
    int Subject = 1;
    std::string SubjectText, Warehouse, Material, OrderNo, Group, Subgroup, Kind, PriceList;
    bool ByPriceList = true, ByLocation = false, QuantityOnly = false;
    int Status = 1;   // 1 every article, 2 the free ones, 3 the blocked ones
    int Language = 1; // the article's name printed: 1 Bulgarian, 2 English, 3 the alternative
};

// The warehouses of a comma-separated list, each in its catalogue.
bool KnownWarehouses(const std::string& list) {
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto comma = list.find(',', start);
        const std::string code =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!KnownStockCode("Skld", code))
            return false;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return true;
}

namespace at_date {

// The steps' shared state: the chain, the answers, the report's mode, whether orders filter the
// list, the date as last typed, and whether the language of the names is asked.
struct StockAtDateSteps {
    reporting::ReportStepChain& Chain;
    StockAtDateParams& P;
    int Mode;
    bool OrderFilter;
    std::string DateText;
    bool AsksLanguage;
};

void AskDate(StockAtDateSteps& s) {
    std::string typed = s.DateText;
    const int r = reporting::AskDateTextStep(typed, false, 0);
    const auto date = reporting::FieldDate(typed);
    if (r == reporting::kStepOk && !date) {
        ShowStockError("Невалидна дата!");
        return;
    }
    if (s.Chain.Answer(r, kSubject)) {
        s.P.Date = *date;
        s.DateText = core::DateToStr(s.P.Date);
        s.Chain.Add("Към Дата", s.DateText);
    }
}

void AskSubject(StockAtDateSteps& s) {
    int choice = s.P.Subject;
    if (s.Chain.Answer(reporting::AskReportSubjectStep(choice, s.P.SubjectText, true),
                       kWarehouse)) {
        s.P.Subject = choice;
        SaveStockSubject(choice);
        s.Chain.Add("Справката е за", s.P.SubjectText);
    }
}

void AskWarehouse(StockAtDateSteps& s) {
    std::string code = s.P.Warehouse;
    const int r = reporting::AskWarehouseStep(code, true, "");
    code = core::Trim(code);
    if (r == reporting::kStepOk && !KnownWarehouses(code)) {
        ShowStockError("Няма такъв склад в картотеката!");
        return;
    }
    if (s.Chain.Answer(r, s.Mode == 1 ? kPriceChoice : kMaterial)) {
        s.P.Warehouse = code;
        s.Chain.Add("Склад", code.empty() ? kAll : code);
    }
}

void AskMaterial(StockAtDateSteps& s) {
    std::string code = s.P.Material;
    const int r = reporting::AskMaterialStep(code, true, s.P.SubjectText);
    code = core::Trim(code);
    if (r == reporting::kStepOk && !KnownStockCode("Mat", code)) {
        ShowStockError("Материал №" + code + " го няма в картотеката!");
        return;
    }
    const int next = !code.empty() ? kStatus : s.OrderFilter ? kOrder : kGroup;
    if (s.Chain.Answer(r, next)) {
        s.P.Material = code;
        if (code.empty())
            s.Chain.Add("Код " + s.P.SubjectText, "всички");
        else
            s.Chain.Add(s.P.SubjectText, code);
    }
}

void AskOrder(StockAtDateSteps& s) {
    std::string code = s.P.OrderNo;
    const int r = reporting::AskZaiavkaStep(code, true, "Филтриране по заявка:");
    code = core::Trim(code);
    if (s.Chain.Answer(r, code.empty() ? kGroup : kStatus)) {
        s.P.OrderNo = code;
        if (code.empty())
            s.Chain.Add("По заявка", kAll);
        else
            s.Chain.Add("По заявка №", code);
    }
}

void AskGroup(StockAtDateSteps& s) {
    std::string code = s.P.Group;
    const int r = reporting::AskGroupStep("Група материали/стоки", code, true, "mat");
    code = core::Trim(code);
    if (r == reporting::kStepOk && !KnownStockCode("MatGr", code)) {
        ShowStockError("Няма такава група в картотеката!");
        return;
    }
    if (s.Chain.Answer(r, code.empty() ? kStatus : kSubgroup)) {
        s.P.Group = code;
        s.P.Subgroup.clear();
        s.P.Kind.clear();
        s.Chain.Add("Група м-ли/стоки", code.empty() ? kAll : code);
    }
}

void AskSubgroup(StockAtDateSteps& s) {
    std::string code = s.P.Subgroup;
    const int r =
        reporting::AskSubgroupStep("Подгрупа материали/стоки", s.P.Group, code, true, "mat");
    code = core::Trim(code);
    if (s.Chain.Answer(r, code.empty() ? kStatus : kKind)) {
        s.P.Subgroup = code;
        s.P.Kind.clear();
        s.Chain.Add("Подгрупа м-ли/стоки", code.empty() ? kAll : code);
    }
}

void AskKind(StockAtDateSteps& s) {
    std::string code = s.P.Kind;
    const int r = reporting::AskSubgroupKindStep("Вид материали/стоки", s.P.Group, s.P.Subgroup,
                                                 code, true, "mat");
    code = core::Trim(code);
    if (s.Chain.Answer(r, kStatus)) {
        s.P.Kind = code;
        s.Chain.Add("Вид м-ли/стоки", code.empty() ? kAll : code);
    }
}

void AskPriceChoice(StockAtDateSteps& s) {
    int choice = s.P.ByPriceList ? 0 : 1; // preset by position, answered from 1
    const int r = reporting::AskTwoOptionsStep("Избор на цени", "По ценова листа",
                                               "По счетоводна стойност", choice, true);
    if (s.Chain.Answer(r, choice == 2 ? kGrouping : kPriceList)) {
        s.P.ByPriceList = choice != 2;
        s.Chain.Add("По ...", s.P.ByPriceList ? "Ценова листа" : "Отчетна стойност");
    }
}

void AskPriceList(StockAtDateSteps& s) {
    std::string code = s.P.PriceList;
    if (!reporting::AskPriceKind("Ценова листа", code)) {
        s.Chain.Answer(reporting::kStepBack, kGrouping, kPriceChoice);
        return;
    }
    code = core::Trim(code);
    if (code.empty() || !KnownStockCode("Prices", code)) {
        ShowStockError("Няма такава ценова листа!");
        return;
    }
    if (s.Chain.Answer(reporting::kStepOk, kGrouping)) {
        s.P.PriceList = code;
        s.Chain.Add("По ценова листа", "№ " + code);
    }
}

void AskGrouping(StockAtDateSteps& s) {
    int choice = s.P.ByLocation ? 1 : 0;
    const int r =
        reporting::AskTwoOptionsStep("Групиране по:", "Група", "Местонахождение", choice, true);
    if (s.Chain.Answer(r, kPrintKind)) {
        s.P.ByLocation = choice == 2;
        s.Chain.Add("Групиране по:", s.P.ByLocation ? "Местонахождение" : "Група");
    }
}

void AskPrintKind(StockAtDateSteps& s) {
    int choice = s.P.QuantityOnly ? 1 : 0;
    const int r = reporting::AskTwoOptionsStep("Разпечатка ", "Количество и стойност",
                                               "Само количество", choice, true);
    if (s.Chain.Answer(r, kStatus)) {
        s.P.QuantityOnly = choice == 2;
        s.Chain.Add("Разпечатка:", s.P.QuantityOnly ? "Само количество" : "Количество и стойност");
    }
}

void AskStatus(StockAtDateSteps& s) {
    int choice = s.P.Status;
    const int r =
        reporting::AskRadioChoiceStep(" Филтриране по статус ", "Всички (без филтър)",
                                      "Само свободни", "Само блокирани", choice, true, "");
    if (s.Chain.Answer(r, s.AsksLanguage ? kLanguage : kConfirm))
        s.P.Status = choice >= 1 && choice <= 3 ? choice : 1;
}

// Asked without "Назад"; "Изход" ends the report.
void AskLanguage(StockAtDateSteps& s) {
    int choice = s.P.Language;
    const int r = reporting::AskRadioChoiceStep(" Отпечатване на ", "Български", "Английски",
                                                "Алтернативен", choice, false, "");
    if (s.Chain.Answer(r, kConfirm))
        s.P.Language = choice >= 1 && choice <= 3 ? choice : 1;
}

} // namespace at_date

// The stock read's blocked filter for the status chosen: 1 the blocked articles only, 2 the free
// ones only.
int BlockedFilterOf(int status) {
    return status == 2 ? 2 : status == 3 ? 1 : 0;
}

bool AskStockAtDateParams(const std::string& caption, int mode, StockAtDateParams& p) {
    const bool orderFilter = common::ReadBoolSetting(1, 703, 615, 100);
    std::string dateText = core::DateToStr(core::Date());
    p.Subject = StockSubjectPreset();
    reporting::ReportStepChain chain(caption);
    at_date::StockAtDateSteps s{chain,       p,        mode,
                                orderFilter, dateText, common::ReadBoolSetting(1, 705, 301, 322)};
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kDate:
            at_date::AskDate(s);
            break;
        case kSubject:
            at_date::AskSubject(s);
            break;
        case kWarehouse:
            at_date::AskWarehouse(s);
            break;
        case kMaterial:
            at_date::AskMaterial(s);
            break;
        case kOrder:
            at_date::AskOrder(s);
            break;
        case kGroup:
            at_date::AskGroup(s);
            break;
        case kSubgroup:
            at_date::AskSubgroup(s);
            break;
        case kKind:
            at_date::AskKind(s);
            break;
        case kPriceChoice:
            at_date::AskPriceChoice(s);
            break;
        case kPriceList:
            at_date::AskPriceList(s);
            break;
        case kGrouping:
            at_date::AskGrouping(s);
            break;
        case kPrintKind:
            at_date::AskPrintKind(s);
            break;
        case kStatus:
            at_date::AskStatus(s);
            break;
        case kLanguage:
            at_date::AskLanguage(s);
            break;
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1))
                return true;
            break;
        default:
            return false;
        }
    }
    return false;
}

std::string WarehouseName(const std::string& code) {
    std::string name;
    common::KartNoToName("FBDATA", "Skld", "Text_Text", code, name, true);
    return name;
}

void PrintStockAtDate(const std::string& caption, const StockAtDateParams& p,
                      const data::MemTable& rows) {
    const auto& s = common::CurrentSession();
    auto f = ui::MakeForm<TNalKumDataFrm>();
    f->CDS_Qr.CopyDataSet(rows, true);
    f->CDS_Qr.SetIndexFieldNames("An1;Gr;GrCh;GrChCh;An2");
    f->CDS_Qr.First();
    if (p.Language == 2)
        f->MatNameField.SetDataField("Text_EngText");
    else if (p.Language == 3)
        f->MatNameField.SetDataField("Text_AltText");
    f->Cap.SetCaption(caption + " " + p.SubjectText);
    std::string period;
    if (!p.Warehouse.empty())
        period = " За Склад № " + p.Warehouse + " " + WarehouseName(p.Warehouse);
    f->period.SetCaption(period + "    Към Дата " + core::DateToStr(p.Date));
    if (s.Nastr_4_702_800_10)
        f->HideValues();
    ApplyStockMasks(*f);
    PreviewStockReport(f->QRep, caption);
}

// The inventory list's rows: the stock with the chosen price (the list price at the date,
// 0 without one) or its accounting value.
void PrintInventoryAtDate(const std::string& caption, const StockAtDateParams& p,
                          data::MemTable& rows) {
    const auto& s = common::CurrentSession();
    auto f = ui::MakeForm<TfmOpisMat>();
    f->Arrange(0, p.Subject, p.ByLocation);
    data::MemTable& t = f->CDS_SQr;
    using T = data::FieldType;
    for (const char* name :
         {"Sklad", "SKLD_NAME", "Grupa", "grName", "Miasto", "NoMat", "MatName", "Measure_name"})
        t.AddFieldDef(name, T::String, 120);
    t.AddFieldDef("Amount", T::Float);
    t.AddFieldDef("Value", T::Float);
    t.CreateDataSet();
    const std::string day = core::DateToStr(p.Date);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const auto text = [&](const char* n) { return rows.FieldByName(n).AsString(); };
        const double qty = rows.FieldByName("NalKol").AsFloat();
        double value = rows.FieldByName("NalSum").AsFloat();
        if (p.ByPriceList) {
            bool promo = false;
            double discount = 0;
            value = qty * common::ConnectedServer().GetPrice_Stoka(day, text("An2"), p.PriceList,
                                                                   promo, discount, "", "", "", "");
        }
        t.AppendRecord({data::Value(text("An1")), data::Value(text("Skld")),
                        data::Value(text("Gr")), data::Value(text("Ime_Gr")),
                        data::Value(text("Miasto")), data::Value(text("An2")),
                        data::Value(text("Mat")), data::Value(text("Mrka")), data::Value(qty),
                        data::Value(value)});
    }
    t.SetIndexFieldNames(p.ByLocation ? "Sklad;Miasto;NoMat" : "Sklad;Grupa;NoMat");
    t.First();
    f->QRLabel2.SetCaption("Към дата:" + day);
    for (report::QRLabel* l : {&f->QRLabel3, &f->QRLabel4, &f->QRLabel5})
        l->SetEnabled(false);
    if (p.ByPriceList) {
        f->PrcCap.SetCaption("По ценова листа:" + p.PriceList);
        std::string name;
        if (common::KartNoToName("FBDATA", "Prices", "Text_Text", p.PriceList, name, true))
            f->PrcCap.SetCaption("По ценова листа:" + p.PriceList + " - " + name);
        f->PrcCap.SetEnabled(true);
    }
    if (p.QuantityOnly || s.Nastr_4_702_800_10)
        f->HideValues();
    ApplyStockMasks(*f);
    if (!p.Warehouse.empty())
        f->QRBand5.SetEnabled(false);
    f->SprCap = caption;
    PreviewStockReport(f->QRep, caption);
}

} // namespace stock_at_date

void ReportStockAtDate(const std::string& caption, bool mergeLots, int mode) {
    stock_at_date::StockAtDateParams p;
    if (!stock_at_date::AskStockAtDateParams(caption, mode, p))
        return;
    const std::string subject = StockSubjectCode(p.Subject, false);
    if (!stock_at_date::SubjectHasAccount(subject))
        return;
    ledger::StockAtDateQuery q;
    q.Subject = subject;
    q.Warehouse = p.Warehouse;
    q.Article = p.Material;
    q.Date = p.Date;
    q.ByBatches = !mergeLots;
    q.WithNames = true;
    q.Group = p.Group;
    q.SubGroup = p.Subgroup;
    q.Kind = p.Kind;
    q.OrderNo = p.OrderNo;
    q.Blocked = stock_at_date::BlockedFilterOf(p.Status);
    data::MemTable rows;
    const auto loaded = ledger::ReadStockAtDate(q, rows);
    if (loaded == ledger::StockAtDateLoad::Failed)
        return;
    if (loaded == ledger::StockAtDateLoad::NoRows) {
        ShowStockMessageBox(kNoReportData);
        return;
    }
    if (mode == 1)
        stock_at_date::PrintInventoryAtDate(caption, p, rows);
    else
        stock_at_date::PrintStockAtDate(caption, p, rows);
}

} // namespace stock
