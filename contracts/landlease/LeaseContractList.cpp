// The list of concluded lease contracts and its layout (landscape).
#include "contracts/landlease/LeaseContractList.h"

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/TradeLayoutHeader.h"
#include "server/TServerMethods1Client.h"

namespace contracts {

namespace {

constexpr const char* kTitle = "Сключени договори за аренда";

std::string ContractText(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : core::Trim(f.AsString());
}

// A stored date as "dd.MM.yyyy".
std::string DateText(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    if (f.IsNull() || core::Trim(f.AsString()).empty())
        return {};
    try {
        return core::DateToStr(f.AsDateTime());
    } catch (const core::Error&) {
        return ContractText(ds, field);
    }
}

// Closes the summary window however the questions end.
struct SummaryWindow {
    SummaryWindow() { reporting::ReportInfoOpen("Справка по сключени договори"); }
    ~SummaryWindow() { reporting::ReportInfoClose(); }
};

} // namespace

TSprAgroDog::TSprAgroDog(ui::Component* owner) : report::TFormR_M(owner, "SprAgroDog") {
    Dog.Name = "Dog";
    R833.SetDataSet(&Dog);
    trade::PlaceReportTitle(*this, 10, Title, kTitle, Subtitle);
    cells_ = trade::PlaceColumns(*this, ColumnHeader, Detail,
                                 {{"С-к. №", 50},
                                  {"Собственик: Име и фамилия", 0},
                                  {"ЕГН", 80},
                                  {"Договор №", 60},
                                  {"Сключен на", 70},
                                  {"В сила за периода", 140},
                                  {"Ар. Вноска", 90},
                                  {" Срокове за плащане", 190}});
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string values[] = {ContractText(Dog, "Owner"),
                                      ContractText(Dog, "Ime"),
                                      ContractText(Dog, "EGN"),
                                      ContractText(Dog, "DogN"),
                                      DateText(Dog, "Data"),
                                      DateText(Dog, "DogB") + " - " + DateText(Dog, "DogE"),
                                      ContractText(Dog, "VName"),
                                      DateText(Dog, "Pay1") + "," + DateText(Dog, "PAy2") + "," +
                                          DateText(Dog, "PayAll")};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(values[i]);
    };
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, kTitle); };
}

std::unique_ptr<data::MemTable> ReadLeaseContracts(LeaseFilter filter, core::DateTime from,
                                                   core::DateTime to, LeaseOrder order) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ConnectedServer().LeaseContracts(static_cast<std::int32_t>(filter), from, to,
                                                  static_cast<std::int32_t>(order), stream, size) ||
        !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
        return std::make_unique<data::MemTable>();
    return rows;
}

void ReportLeaseContracts() {
    std::unique_ptr<data::MemTable> rows;
    {
        SummaryWindow summary;
        int filter = 1;
        if (!reporting::AskRadioChoice("Филтриране по ...", "Дата на сключване на договора",
                                       "Дата на изтичане на договора",
                                       "Период на валидност на договора", filter, ""))
            return;
        const char* filterTexts[] = {"Дата на скл. на договора", "Дата на изтичане на договора",
                                     "Период на валидност на договора"};
        reporting::ReportInfoAdd("Филтриране по",
                                 filterTexts[filter >= 1 && filter <= 3 ? filter - 1 : 0]);
        core::DateTime from, to;
        if (!reporting::AskPeriod(from, to, false, ""))
            return;
        reporting::ReportInfoAdd("Справка за периода",
                                 core::DateToStr(from) + " - " + core::DateToStr(to));
        int order = 0; // the first option preset; the answer counts from 1
        if (!reporting::AskTwoOptions("Сортиране по ...", "Име на собственик", "Дата на договора",
                                      order))
            return;
        reporting::ReportInfoAdd("Сортиране по",
                                 order == 2 ? "Дата на договора" : "Име на собственик");
        if (!reporting::ConfirmReportCreation())
            return;
        rows = ReadLeaseContracts(static_cast<LeaseFilter>(filter >= 1 && filter <= 3 ? filter : 1),
                                  from, to,
                                  order == 2 ? LeaseOrder::ContractDate : LeaseOrder::OwnerName);
    }
    ui::Owned<TSprAgroDog> layout(new TSprAgroDog(nullptr));
    layout->Dog.CopyDataSet(*rows, true);
    layout->Dog.First();
    layout->R833.Preview();
}

} // namespace contracts
