// The material movement card's steps, build and print.
#include "reports/stock/MaterialCard.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "documents/DocumentProcedures.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/stock/MaterialCardByTransactions.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TS9SForm710.h"
#include "reports/stock/TS9SForm710Tranz.h"

namespace stock {

namespace {

constexpr const char* kSubjects[] = {"", "Материали", "Стоки", "Готова продукция"};
constexpr const char* kAccountFields[] = {"", "Smetka", "Smetka304", "Smetka303"};

struct CardInfo {
    explicit CardInfo(const std::string& title) { reporting::ReportInfoOpen(title); }
    ~CardInfo() { reporting::ReportInfoClose(); }
    CardInfo(const CardInfo&) = delete;
    CardInfo& operator=(const CardInfo&) = delete;
};

// The card's progress window while it is built; closed before a message or the preview.
class CardProgress {
public:
    CardProgress() { ui::ShowProgress("Изготвя се Картон за движение на материал ", kSteps); }
    ~CardProgress() { Close(); }
    CardProgress(const CardProgress&) = delete;
    CardProgress& operator=(const CardProgress&) = delete;
    void Step() {
        if (open_)
            ui::StepProgress(kSteps, 1);
    }
    void Close() {
        if (open_)
            ui::CloseProgress();
        open_ = false;
    }

private:
    static constexpr int kSteps = 6;
    bool open_ = true;
};

enum class CardStep { Period, Subject, Warehouse, Material, Storno, Lots, Confirm };

// The card's steps in their order; Back returns to the step before and takes its rows away.
// byTransactions: the report subjects, and "Партиди" when the firm keeps lots.
bool AskCardParams(MaterialCardParams& p, bool byTransactions) {
    const bool lots = byTransactions && (common::ReadBoolSetting(1, 380, 3712, 14) ||
                                         common::ReadBoolSetting(4, 802, 880, 769));
    std::string subjectText = kSubjects[p.Subject];
    CardStep step = CardStep::Period;
    std::vector<int> rowsOf; // the summary rows each accepted step added
    const auto answer = [&](int r, const std::vector<std::pair<std::string, std::string>>& rows) {
        if (r == reporting::kStepOk) {
            for (const auto& [caption, value] : rows)
                reporting::ReportInfoAdd(caption, value);
            rowsOf.push_back(static_cast<int>(rows.size()));
            step = static_cast<CardStep>(static_cast<int>(step) + 1);
            if (step == CardStep::Lots && !lots)
                step = CardStep::Confirm;
            return true;
        }
        if (r == reporting::kStepBack && !rowsOf.empty()) {
            if (rowsOf.back() > 0)
                reporting::ReportInfoRemoveRows(rowsOf.back());
            rowsOf.pop_back();
            step = static_cast<CardStep>(static_cast<int>(step) - 1);
            if (step == CardStep::Lots && !lots)
                step = CardStep::Storno;
            return true;
        }
        return false;
    };
    int subject = p.Subject - 1, storno = 0;
    for (;;) {
        int r = reporting::kStepOk;
        switch (step) {
        case CardStep::Period:
            r = reporting::AskPeriodStep(p.From, p.To, false, false, "");
            if (!answer(r, {{"От", core::DateToStr(p.From)}, {"До", core::DateToStr(p.To)}}))
                return false;
            break;
        case CardStep::Subject: {
            if (byTransactions) {
                r = reporting::AskReportSubjectStep(subject, subjectText, true);
                if (r == reporting::kStepOk) {
                    p.Subject = subject >= 1 && subject <= 5 ? subject : 1;
                    subject = p.Subject - 1;
                }
            } else {
                r = reporting::AskRadioChoiceStep("Справката е за", kSubjects[1], kSubjects[2],
                                                  kSubjects[3], subject, true, "");
                if (r == reporting::kStepOk) {
                    p.Subject = subject >= 1 && subject <= 3 ? subject : 1;
                    subject = p.Subject - 1;
                    subjectText = kSubjects[p.Subject];
                }
            }
            if (!answer(r, {{"Справката е за", subjectText}}))
                return false;
            break;
        }
        case CardStep::Warehouse:
            r = reporting::AskWarehouseStep(p.Warehouse, true, "");
            p.Warehouse = core::Trim(p.Warehouse);
            if (r == reporting::kStepOk && p.Warehouse.empty())
                break;
            if (!answer(r, {{"Склад", p.Warehouse}}))
                return false;
            break;
        case CardStep::Material: {
            // "Материали" loses its last letter, "Стоки" ends in "а".
            std::string label = p.Subject <= 3 ? kSubjects[p.Subject] : "Материали";
            if (p.Subject == 1)
                label = core::Copy(label, 1, core::Length(label) - 1);
            else if (p.Subject == 2)
                label = core::Copy(label, 1, core::Length(label) - 1) + "а";
            r = reporting::AskMaterialStep(p.Material, true, label);
            p.Material = core::Trim(p.Material);
            if (r == reporting::kStepOk && p.Material.empty())
                break;
            if (!answer(r, {{"Материал", p.Material}}))
                return false;
            break;
        }
        case CardStep::Storno:
            r = reporting::AskTwoOptionsStep("Филтър сторно ...", "Без сторна", "Всички", storno,
                                             true);
            if (r == reporting::kStepOk) {
                p.StornoFilter = storno == 2 ? 2 : 1;
                storno = p.StornoFilter - 1;
            }
            if (!answer(r, {{"Филтър", p.StornoFilter == 2 ? "Всички" : "Без сторна"}}))
                return false;
            break;
        case CardStep::Lots: {
            int choice = -1;
            r = reporting::AskTwoOptionsStep("Партиди", "Без партиди", "По партида", choice, true);
            if (r == reporting::kStepOk) {
                p.WithoutLots = choice == 1;
                // Without lots: the code up to its last ".", all its lots then count.
                const auto dot = p.Material.rfind('.');
                if (p.WithoutLots && dot != std::string::npos)
                    p.Material = p.Material.substr(0, dot);
            }
            if (!answer(r, {{"Партиди", p.WithoutLots ? "Без партиди" : "По партида"}}))
                return false;
            break;
        }
        case CardStep::Confirm:
            r = reporting::ConfirmReportCreationStep(true);
            if (r == reporting::kStepOk)
                return true;
            if (!answer(r, {}))
                return false;
            break;
        }
    }
}

std::string Name(const char* table, const char* field, const std::string& code) {
    std::string name;
    common::KartNoToName("FBDATA", table, field, code, name, true);
    return name;
}

// The card's checks; an empty text when they pass, else the message that stops it.
std::string CardRefusal(const MaterialCardParams& p, std::string& warehouseName,
                        std::string& materialName) {
    if (!common::KartNoToName("FBDATA", "Skld", "Text_Text", p.Warehouse, warehouseName, true))
        return "Склад №" + p.Warehouse + " го няма в картотеката!";
    if (p.AllLots && core::Pos("..", p.Material + ".") > 0)
        return "Невалиден формат \"..\" в " + p.Material + ". " +
               "\n\r Pelva автоматично добавя \".\" ";
    if (!common::KartNoToName("FBDATA", "Mat", "Text_Text", p.Material, materialName, true))
        return "Материал №" + p.Material + " го няма в картотеката!";
    const std::string account = core::Trim(Name("Mat", kAccountFields[p.Subject], p.Material));
    if (account.empty())
        return "Липсва зададена сметка за материал №" + p.Material + "!";
    int warehouseLevel = 0, materialLevel = 0;
    if (!documents::LookupMaterialAccount(account, warehouseLevel, materialLevel))
        return "Сметка " + account + " липсва в описанието на материалните сметки!";
    return {};
}

struct CardRow {
    std::int64_t Sar1 = 0, Sar2 = 0;
    int Ned = 0, Potr = 0, KVidDoc = 0;
    std::string Ndoc;
    data::Value DataSch, DataW;
    double PriKol = 0, PriSto = 0, RazKol = 0, RazSto = 0;
};

} // namespace

ui::Owned<TS9SForm710> MakeMaterialCard(const MaterialCardParams& p) {
    CardProgress progress;
    std::string warehouseName, materialName;
    const std::string refusal = CardRefusal(p, warehouseName, materialName);
    progress.Step();
    if (!refusal.empty()) {
        progress.Close();
        ui::ShowPlainMessage(refusal);
        return nullptr;
    }
    data::MemTable lines;
    if (!BuildMaterialCardByTransactions(p.Material, p.Warehouse, p.Subject, p.From, p.To,
                                         p.StornoFilter == 1, 0, "", lines, p.AllLots))
        return nullptr;
    progress.Step();
    // The lines of each document summed into one row, in the order of the archive numbers.
    std::map<std::pair<std::int64_t, std::int64_t>, CardRow> rows;
    double openQty = 0, openSum = 0, qty = 0, sum = 0;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const auto f = [&lines](const char* n) -> const data::Field& {
            return lines.FieldByName(n);
        };
        if (f("NED").AsInteger() == -1) {
            openQty = f("PriKol").AsFloat();
            openSum = f("PriSto").AsFloat();
            continue;
        }
        CardRow& r = rows[{f("Sar1").AsLargeInt(), f("Sar2").AsLargeInt()}];
        r.Sar1 = f("Sar1").AsLargeInt();
        r.Sar2 = f("Sar2").AsLargeInt();
        r.Ned = f("NED").AsInteger();
        r.Potr = f("Spot").AsInteger();
        r.KVidDoc = f("KVidDoc").AsInteger();
        r.Ndoc = f("NDoc").AsString();
        r.DataSch = f("DataSch").IsNull() ? data::Value() : data::Value(f("DataSch").AsDateTime());
        r.DataW = f("DataW").IsNull() ? data::Value() : data::Value(f("DataW").AsDateTime());
        r.PriKol += f("PriKol").AsFloat();
        r.PriSto += f("PriSto").AsFloat();
        r.RazKol += f("RazKol").AsFloat();
        r.RazSto += f("RazSto").AsFloat();
        qty += f("PriKol").AsFloat() - f("RazKol").AsFloat();
        sum += f("PriSto").AsFloat() - f("RazSto").AsFloat();
    }

    auto card = ui::MakeForm<TS9SForm710>();
    using data::FieldType;
    card->Table2.FieldDefs() = {{"ArhNo", FieldType::LargeInt},  {"NED", FieldType::Integer},
                                {"Sar1", FieldType::LargeInt},   {"Sar2", FieldType::LargeInt},
                                {"Potr", FieldType::Integer},    {"KVidDoc", FieldType::Integer},
                                {"Ndoc", FieldType::String, 40}, {"DataDoc", FieldType::Date},
                                {"DataSch", FieldType::Date},    {"DataW", FieldType::Date},
                                {"Sarh", FieldType::String, 40}, {"PriKol", FieldType::Float},
                                {"PriSto", FieldType::Float},    {"RazKol", FieldType::Float},
                                {"RazSto", FieldType::Float}};
    card->Table2.CreateDataSet();
    for (const auto& [key, r] : rows)
        card->Table2.AppendRecord({r.Sar1, r.Ned, r.Sar1, r.Sar2, r.Potr, r.KVidDoc, r.Ndoc,
                                   r.DataSch, r.DataSch, r.DataW,
                                   std::to_string(r.Sar1) + "-" + std::to_string(r.Sar2), r.PriKol,
                                   r.PriSto, r.RazKol, r.RazSto});
    if (rows.empty())
        card->ShowNoMovement();
    card->Table2.First();
    progress.Step();

    const auto& s = common::CurrentSession();
    const char* titles[] = {"", "КАРТОН ЗА МАТЕРИАЛ №", "КАРТОН ЗА СТОКА №",
                            "КАРТОН ЗА ГОТОВА ПРОДУКЦИЯ №"};
    card->QRLabel1.SetCaption(titles[p.Subject]);
    card->SKL.SetCaption(p.Warehouse + "  " + warehouseName);
    card->MatN.SetCaption(p.Material + " - " + materialName);
    card->OTData.SetCaption(core::DateToStr(p.From));
    card->DoData.SetCaption(core::DateToStr(p.To));
    card->KOlBeg.SetCaption(core::FormatFloat(s.QuantityMask, openQty));
    card->StoBeg.SetCaption(core::FormatFloat(s.AmountMask, openSum));
    card->KolEnd.SetCaption(core::FormatFloat(s.QuantityMask, openQty + qty));
    card->StoEnd.SetCaption(core::FormatFloat(s.AmountMask, openSum + sum));
    ApplyStockMasks(*card);
    return card;
}

bool BuildMaterialCard(const MaterialCardParams& p) {
    auto card = MakeMaterialCard(p);
    if (!card)
        return false;
    PreviewStockReport(card->QuickRep1, "КАРТОН ЗА ДВИЖЕНИЕ НА МАТЕРИАЛИТЕ");
    return true;
}

void ReportMaterialCard(const std::string& Caption, bool AllLots) {
    MaterialCardParams p;
    p.AllLots = AllLots;
    {
        CardInfo info(Caption);
        p.From = p.To = core::DateOf(core::Now());
        if (!AskCardParams(p, false))
            return;
    }
    BuildMaterialCard(p);
}

ui::Owned<TS9SForm710Tranz> MakeMaterialCardByTransactions(const MaterialCardParams& p) {
    data::MemTable rows;
    if (!BuildMaterialCardByTransactions(p.Material, p.Warehouse, p.Subject, p.From, p.To,
                                         p.StornoFilter == 1, 0, "", rows, p.WithoutLots)) {
        ShowStockMessageBox("Няма  данни");
        return nullptr;
    }
    double openQty = 0, openSum = 0, inQty = 0, inSum = 0, outQty = 0, outSum = 0;
    // The totals row comes last.
    rows.Last();
    if (rows.RecordCount() > 0 && rows.FieldByName("NED").AsInteger() == -1) {
        openQty = rows.FieldByName("PriKol").AsFloat();
        openSum = rows.FieldByName("PriSto").AsFloat();
        rows.Delete();
    }
    for (rows.First(); !rows.Eof(); rows.Next()) {
        inQty += rows.FieldByName("PriKol").AsFloat();
        inSum += rows.FieldByName("PriSto").AsFloat();
        outQty += rows.FieldByName("RazKol").AsFloat();
        outSum += rows.FieldByName("RazSto").AsFloat();
    }
    static const char* const titles[] = {"КАРТОН ЗА МАТЕРИАЛ №", "КАРТОН ЗА СТОКА №",
                                         "КАРТОН ЗА ГОТОВА ПРОДУКЦИЯ №", "КАРТОН ЗА ПОЛУФАБРИКАТ №",
                                         "КАРТОН ЗА ПОЛУФАБРИКАТ №"};
    const auto& s = common::CurrentSession();
    auto layout = ui::MakeForm<TS9SForm710Tranz>();
    layout->RepCDS.CopyDataSet(rows, true);
    layout->RepCDS.SetIndexFieldNames("DataSch");
    layout->RepCDS.First();
    const bool empty = layout->RepCDS.RecordCount() == 0;
    layout->DataBand.SetEnabled(!empty);
    layout->NoMoveBand = empty;
    layout->QRLabel1.SetCaption(std::string(titles[std::clamp(p.Subject, 1, 5) - 1]) + " " +
                                p.Material);
    layout->SKL.SetCaption(p.Warehouse + "  " + Name("Skld", "Text_Text", p.Warehouse));
    layout->MatN.SetCaption(p.Material + " - " + Name("Mat", "Text_Text", p.Material));
    layout->OTData.SetCaption(core::DateToStr(p.From));
    layout->DoData.SetCaption(core::DateToStr(p.To));
    const auto price = [&s](double sum, double qty) {
        return core::FormatFloat(s.PriceMask, sum == 0 || qty == 0 ? 0 : sum / qty);
    };
    const double closeQty = openQty + inQty - outQty, closeSum = openSum + inSum - outSum;
    layout->KOlBeg.SetCaption(core::FormatFloat(s.QuantityMask, openQty));
    layout->KolEnd.SetCaption(core::FormatFloat(s.QuantityMask, closeQty));
    layout->StoBeg.SetCaption(core::FormatFloat(s.AmountMask, openSum));
    layout->EdCenaNach.SetCaption(price(openSum, openQty));
    layout->StoEnd.SetCaption(core::FormatFloat(s.AmountMask, closeSum));
    layout->EdCenaKrai.SetCaption(price(closeSum, closeQty));
    return layout;
}

void ReportMaterialCardByTransactions(const std::string& Caption) {
    MaterialCardParams p;
    {
        CardInfo info(Caption);
        p.From = p.To = core::DateOf(core::Now());
        if (!AskCardParams(p, true))
            return;
    }
    auto layout = MakeMaterialCardByTransactions(p);
    if (layout)
        PreviewStockReport(layout->QuickRep1, "КАРТОН ЗА ДВИЖЕНИЕ НА МАТЕРИАЛИТЕ");
}

} // namespace stock
