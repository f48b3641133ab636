// The stock by levels: its steps, the server's FULL_NALICHNOST with the levels as names and the
// filter as codes, and the print on TS9SForm717FULL.
#include "reports/stock/StockByLevels.h"

#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TS9SForm717FULL.h"
#include "server/TServerMethods1Client.h"

namespace stock {

namespace stock_by_levels {

struct LevelParams {
    int Year = 0, Month = 0, Subject = 1;
    std::string SubjectText, Warehouse, ExpiryDate, Group, Subgroup, Kind, NamePart, CodePart;
    bool GroupLevel = false, SubgroupLevel = false, KindLevel = false, LocationLevel = false,
         ExpiryLevel = false;
};

// The summary window for the life of the steps.
struct Info {
    explicit Info(const std::string& title) { reporting::ReportInfoOpen(title); }
    ~Info() { reporting::ReportInfoClose(); }
    Info(const Info&) = delete;
    Info& operator=(const Info&) = delete;
};

bool AskLevels(const std::string& title, bool expiryStep, LevelParams& p) {
    Info info(title);
    const auto& s = common::CurrentSession();
    p.Year = s.WorkYear;
    p.Month = s.WorkMonth;
    if (!reporting::AskYear(p.Year))
        return false;
    reporting::ReportInfoAdd("Година", std::to_string(p.Year));
    if (!reporting::AskMonth(p.Month))
        return false;
    reporting::ReportInfoAdd("Месец", std::to_string(p.Month));
    int choice = StockSubjectPreset();
    if (!reporting::AskReportSubject(choice, p.SubjectText))
        return false;
    p.Subject = choice;
    reporting::ReportInfoAdd("Справката е за", core::LowerCase(p.SubjectText));
    for (;;) {
        std::string code = p.Warehouse;
        if (!reporting::AskWarehouse(code, ""))
            return false;
        p.Warehouse = core::Trim(code);
        if (KnownStockCode("Skld", p.Warehouse))
            break;
        ShowStockError("Няма такъв склад в картотеката!");
    }
    reporting::ReportInfoAdd("Склад",
                             p.Warehouse.empty() ? "Общо - за всички складове" : p.Warehouse);
    if (expiryStep && !reporting::AskDateTextLabeled(p.ExpiryDate, "Годност към:"))
        return false;
    std::vector<std::string> chosen{"Група"};
    if (!reporting::AskListSelection("Изберете начин на групиране",
                                     {"Подгрупа", "Вид", "Местоположение", "Част от наименование",
                                      "Код или част от кода", "Срок на годност"},
                                     chosen, "", ""))
        return false;
    bool namePart = false, codePart = false;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const std::string& c = chosen[i];
        if (c == "Група")
            p.GroupLevel = true;
        else if (c == "Подгрупа")
            p.SubgroupLevel = true;
        else if (c == "Вид")
            p.KindLevel = true;
        else if (c == "Местоположение")
            p.LocationLevel = true;
        else if (c == "Част от наименование")
            namePart = true;
        else if (c == "Код или част от кода")
            codePart = true;
        else if (c == "Срок на годност") {
            // The expiry takes the place of the grouping levels chosen before it; the name and
            // code filters stay, the chooser giving back whatever follows it.
            p.ExpiryLevel = true;
            p.GroupLevel = p.SubgroupLevel = p.KindLevel = p.LocationLevel = false;
        }
        reporting::ReportInfoAdd("Ниво " + std::to_string(i + 1), c);
    }
    if (p.GroupLevel) {
        if (!reporting::AskGroup("Група материал (стока)", p.Group, "mat"))
            return false;
        p.Group = core::Trim(p.Group);
        reporting::ReportInfoAdd("Група", p.Group.empty() ? "За всички групи" : p.Group);
    }
    if (p.SubgroupLevel) {
        if (!reporting::AskSubgroup("Подгрупа материал (стока)", p.Group, p.Subgroup, "mat"))
            return false;
        p.Subgroup = core::Trim(p.Subgroup);
        reporting::ReportInfoAdd("Подгрупа",
                                 p.Subgroup.empty() ? "За всички подгрупи" : p.Subgroup);
    }
    if (p.KindLevel) {
        if (reporting::AskSubgroupKindStep("Вид материал (стока)", p.Group, p.Subgroup, p.Kind,
                                           false, "mat") != reporting::kStepOk)
            return false;
        p.Kind = core::Trim(p.Kind);
        reporting::ReportInfoAdd("Вид", p.Kind.empty() ? "За всички видове" : p.Kind);
    }
    if (p.ExpiryLevel)
        reporting::ReportInfoAdd("Групиране", "Срок на годност");
    if (namePart &&
        !reporting::AskProtocolNumber("Филтриране \r\r\nпо част от наименование", p.NamePart))
        return false;
    if (codePart && !reporting::AskMaterialEx(p.CodePart, "Материал", false))
        return false;
    p.NamePart = core::Trim(p.NamePart);
    p.CodePart = core::Trim(p.CodePart);
    return reporting::ConfirmReportCreation();
}

} // namespace stock_by_levels

void ReportStockByLevels(const std::string& Title, bool MergeLots, bool ExpiryDate) {
    using namespace stock_by_levels;
    LevelParams p;
    if (!AskLevels(Title, ExpiryDate, p))
        return;
    SaveStockSubject(p.Subject);
    // The order by the levels' names and the filter by codes; the server checks both.
    std::string index = "Sklad";
    if (p.ExpiryLevel)
        index += ",Godnost";
    if (p.GroupLevel)
        index += ",Grupa";
    if (p.SubgroupLevel)
        index += ",PodGrupa";
    if (p.KindLevel)
        index += ",PodPodGrupa";
    if (p.LocationLevel)
        index += ",Miasto";
    index += ",Nomat";
    std::string filter;
    const auto add = [&](bool level, const char* name, const std::string& code) {
        if (level && !code.empty())
            filter += std::string(filter.empty() ? "" : "\n") + name + "=" + code;
    };
    add(p.GroupLevel, "Grupa", p.Group);
    add(p.SubgroupLevel, "PodGrupa", p.Subgroup);
    add(p.KindLevel, "PodPodGrupa", p.Kind);
    std::string sid;
    common::NewSessionId("", sid);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!common::ConnectedServer().FULL_NALICHNOST(
                p.Year, p.Month, p.Subject, p.Warehouse, StockSubjectCode(p.Subject, false), filter,
                index, sid, MergeLots, p.ExpiryDate, p.NamePart, p.CodePart, stream, size, idx)) {
            ui::ShowPlainMessage(kNoData);
            return;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows) {
        ShowStockMessageBox(kStreamLoadFailed);
        return;
    }
    auto f = ui::MakeForm<TS9SForm717FULL>();
    data::MemTable& t = f->CDS_Qr;
    t.CopyDataSet(*rows, false);
    t.Open();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // By expiry only what is in stock.
        if (p.ExpiryLevel && rows->FieldByName("Amount").AsFloat() <= 0)
            continue;
        std::vector<data::Value> values;
        for (int i = 0; i < rows->FieldCount(); ++i)
            values.push_back(rows->Fields(i).AsValue());
        t.AppendRecord(values);
    }
    if (t.IsEmpty()) {
        ShowStockMessageBox(NoDataForMonth(p.Year, p.Month));
        return;
    }
    t.First();
    const bool groupBand = p.GroupLevel || p.ExpiryLevel;
    if (!groupBand)
        TS9SForm717FULL::RemoveGroup(f->Grupa, f->FGrupa);
    if (!p.SubgroupLevel)
        TS9SForm717FULL::RemoveGroup(f->PodGrupa, f->FPodGrupa);
    if (!p.KindLevel)
        TS9SForm717FULL::RemoveGroup(f->Vid, f->FVid);
    if (!p.LocationLevel)
        TS9SForm717FULL::RemoveGroup(f->QRGroup2, f->QRBand8);
    TS9SForm717FULL::RemoveGroup(f->QRGroup1, f->QRBand6);
    // With an expiry date the price column shows the expiry.
    if (!p.ExpiryDate.empty()) {
        for (report::QRLabel* caption : f->PriceCaptions)
            caption->SetCaption("Годност ");
        f->PriceExpr.SetExpression("CDS_Qr.Godnost");
    }
    if (p.ExpiryLevel) {
        f->Grupa.SetExpression("CDS_Qr.Godnost");
        f->GrupaL.SetCaption("Годност ");
        f->GrupaExpr.SetExpression("CDS_Qr.Godnost");
        f->FGrupa.Caption->SetExpression("'Общо ' + CDS_Qr.Godnost ");
    }
    const std::string subject = core::LowerCase(p.SubjectText);
    f->QRLabel3.SetCaption(std::to_string(p.Year));
    f->QRLabel5.SetCaption(std::to_string(p.Month));
    f->QRLabel1.SetCaption("Наличност на " + subject);
    if (common::CurrentSession().Nastr_4_702_800_10)
        for (report::QRPrintable* v :
             std::initializer_list<report::QRPrintable*>{&f->Value, &f->PriceExpr, &f->SumSt})
            v->SetEnabled(false);
    ApplyStockMasks(*f);
    if (!p.Warehouse.empty())
        f->QRBand5.Band->SetEnabled(false);
    PreviewStockReport(f->QuickRep1, "НАЛИЧНОСТ НА " + core::UpperCase(p.SubjectText));
}

} // namespace stock
