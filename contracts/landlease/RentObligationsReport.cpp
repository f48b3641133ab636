// The rent obligations report.
#include "contracts/landlease/RentObligationsReport.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "contracts/landlease/LandLeaseSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/TradeLayoutHeader.h"
#include "server/TServerMethods1Client.h"

namespace contracts {

namespace {

constexpr const char* kSummaryTitle = "Задължения по аренда (обобщена)";
constexpr const char* kDetailedTitle = "Задължения по аренда (подробна)";
constexpr const char* kRentWindowCaption = "Задължения  клиенти ";

std::string RentMasked(const std::string& mask, double v) {
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}
std::string RentQuantity(double v) {
    return RentMasked(common::CurrentSession().QuantityMask, v);
}
std::string RentAmount(double v) {
    return RentMasked(common::CurrentSession().AmountMask, v);
}

std::string RentText(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : core::Trim(f.AsString());
}

struct RentSummaryWindow {
    explicit RentSummaryWindow(const std::string& title) { reporting::ReportInfoOpen(title); }
    ~RentSummaryWindow() { reporting::ReportInfoClose(); }
};

} // namespace

TPoArenda::TPoArenda(ui::Component* owner, const std::string& part1, const std::string& part2)
    : report::TFormR_M(owner, "PoArenda") {
    Rows.Name = "Rows";
    R833.SetDataSet(&Rows);
    trade::PlaceReportTitle(*this, 10, Title, kSummaryTitle, GodCap);
    cells_ = trade::PlaceColumns(*this, ColumnHeader, Detail,
                                 {{"Наследник  №", 70},
                                  {"Име на наследника", 0},
                                  {"Площ", 80, true},
                                  {"Рента общо", 90, true},
                                  {part1, 90, true},
                                  {part2, 90, true},
                                  {"Подпис", 110}});
    const int width = R833.PrintableWidth();
    Group.SetExpression("Rows.NDog");
    Group.SetHeight(20);
    GroupText.SetBounds(4, 2, width - 8, 16);
    Group.SetFooterBand(&GroupFooter);
    GroupFooter.SetHeight(20);
    GroupTotal.SetBounds(4, 2, width - 8, 16);
    Summary.SetHeight(20);
    Total.SetBounds(4, 2, width - 8, 16);
    Group.BeforePrint = [this](report::QRBand&, bool&) {
        GroupText.SetCaption("Собственик № " + RentText(Rows, "Own") + " " + RentText(Rows, "Ime") +
                             "   Договор № " + RentText(Rows, "NDog"));
        groupDk_ = groupRenta_ = 0;
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const double dk = Rows.FieldByName("DK").AsFloat();
        const double renta = Rows.FieldByName("Renta").AsFloat();
        groupDk_ += dk;
        groupRenta_ += renta;
        const std::string values[] = {
            RentText(Rows, "Nasl"), RentText(Rows, "Name"),         RentQuantity(dk),
            RentQuantity(renta),    RentQuantity(renta / 100 * P1), RentQuantity(renta / 100 * P2),
            std::string()};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(values[i]);
    };
    GroupFooter.BeforePrint = [this](report::QRBand&, bool&) {
        GroupTotal.SetCaption("Общо  " + RentQuantity(groupDk_) + "   " + RentAmount(groupRenta_) +
                              "   " + RentQuantity(groupRenta_ / 100 * P1) + "   " +
                              RentQuantity(groupRenta_ / 100 * P2));
    };
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        double dk = 0, renta = 0;
        const auto mark = Rows.GetBookmark();
        for (Rows.First(); !Rows.Eof(); Rows.Next()) {
            dk += Rows.FieldByName("DK").AsFloat();
            renta += Rows.FieldByName("Renta").AsFloat();
        }
        Rows.GotoBookmark(mark);
        Total.SetCaption("Общо  " + RentQuantity(dk) + "   " + RentQuantity(renta) + "   " +
                         RentQuantity(renta / 100 * P1) + "   " + RentQuantity(renta / 100 * P2));
    };
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, kRentWindowCaption); };
}

TPodrobnaArenda::TPodrobnaArenda(ui::Component* owner) : report::TFormR_M(owner, "PodrobnaArenda") {
    Rows.Name = "Rows";
    R833.SetDataSet(&Rows);
    trade::PlaceReportTitle(*this, 10, Title, kDetailedTitle, GodCap);
    cells_ = trade::PlaceColumns(*this, ColumnHeader, Detail,
                                 {{"Община №", 55},
                                  {"Местност №", 60},
                                  {"Наименование на местността", 0},
                                  {"Масив №", 55},
                                  {"Наименование на масива", 0},
                                  {"Парцел №", 55},
                                  {"Площ", 70, true},
                                  {"Рента", 80, true}});
    const int width = R833.PrintableWidth();
    Group.SetExpression("Rows.NDog");
    Group.SetHeight(20);
    GroupText.SetBounds(4, 2, width - 8, 16);
    Group.SetFooterBand(&GroupFooter);
    HeirGroup.SetExpression("Rows.Nasl");
    HeirGroup.SetHeight(20);
    HeirText.SetBounds(4, 2, width - 8, 16);
    GroupFooter.SetHeight(20);
    GroupTotal.SetBounds(4, 2, width - 8, 16);
    Summary.SetHeight(20);
    Total.SetBounds(4, 2, width - 8, 16);
    Group.BeforePrint = [this](report::QRBand&, bool&) {
        GroupText.SetCaption("Собственик " + RentText(Rows, "Ime") + "   Договор № " +
                             RentText(Rows, "NDog"));
        groupDk_ = groupRenta_ = 0;
    };
    HeirGroup.BeforePrint = [this](report::QRBand&, bool&) {
        HeirText.SetCaption("Наследник № " + RentText(Rows, "Nasl") + "  " +
                            RentText(Rows, "Name") + "   ЕГН " + RentText(Rows, "EGN") + "   " +
                            RentText(Rows, "Adress"));
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const double dk = Rows.FieldByName("DK").AsFloat();
        const double renta = Rows.FieldByName("Renta").AsFloat();
        groupDk_ += dk;
        groupRenta_ += renta;
        const std::string values[] = {RentText(Rows, "ObNum"),    RentText(Rows, "Area"),
                                      RentText(Rows, "AreaName"), RentText(Rows, "Masiv"),
                                      RentText(Rows, "MasName"),  RentText(Rows, "Parcel"),
                                      RentQuantity(dk),           RentAmount(renta)};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(values[i]);
    };
    GroupFooter.BeforePrint = [this](report::QRBand&, bool&) {
        GroupTotal.SetCaption("Общо за договор № " + RentText(Rows, "NDog") + "  " +
                              RentQuantity(groupDk_) + "   " + RentAmount(groupRenta_));
    };
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        double dk = 0, renta = 0;
        const auto mark = Rows.GetBookmark();
        for (Rows.First(); !Rows.Eof(); Rows.Next()) {
            dk += Rows.FieldByName("DK").AsFloat();
            renta += Rows.FieldByName("Renta").AsFloat();
        }
        Rows.GotoBookmark(mark);
        Total.SetCaption("Общо  за годината  " + RentQuantity(dk) + "   " + RentAmount(renta));
    };
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, kRentWindowCaption); };
}

RentResult ReadRentObligations(RentQuery query) {
    const common::ClientSession& s = common::CurrentSession();
    RentResult r;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::string missing;
    if (common::ConnectedServer().LandLeaseRentObligations(
            query.Year, query.Municipality, query.Owner, query.Heir,
            static_cast<std::int32_t>(query.Kind), query.Detailed, s.QuantityDecimals,
            s.AmountDecimals, stream, size, missing) &&
        stream)
        data::StreamToClientDataSet(stream, r.Rows, size, idx, true);
    if (!r.Rows)
        r.Rows = std::make_unique<data::MemTable>();
    for (const std::string& line : core::SplitLines(missing))
        if (!line.empty())
            r.Missing.push_back(line);
    return r;
}

void ReportRentObligations(const std::string& caption, bool detailed, bool file) {
    if (file) {
        ui::ShowPlainMessage("Функцията \"" + caption + "\" все още не е изградена.");
        return;
    }
    RentQuery query;
    query.Detailed = detailed;
    {
        RentSummaryWindow summary(caption);
        if (!reporting::AskYear(query.Year))
            return;
        reporting::ReportInfoAdd("Година", std::to_string(query.Year));
        do {
            if (!reporting::AskCatalogCodeEx(query.Municipality, "Община", "DBKart", "ob6tini",
                                             "num", "name", "", "Номер@Име ", "", 0, 0, 0))
                return;
        } while (core::Trim(query.Municipality).empty());
        reporting::ReportInfoAdd("Община", query.Municipality);
        if (!reporting::AskCatalogCodeEx(query.Owner, "Собственик", "DBKart", "Owners", "num",
                                         "ime", "", "Номер@Име ", "", 0, 0, 0))
            return;
        reporting::ReportInfoAdd("Собственик", query.Owner);
        int kind = 0; // the first option preset
        if (!reporting::AskTwoOptions("Вид на арендата", "По сключен договор", "По картотека",
                                      kind))
            return;
        query.Kind = kind == 2 ? RentKind::Catalogue : RentKind::Contract;
        reporting::ReportInfoAdd("Вид на рентата",
                                 kind == 2 ? "По картотека" : "По сключен договор");
        if (!reporting::ConfirmReportCreation())
            return;
    }
    const RentResult rows = ReadRentObligations(query);
    for (const std::string& m : rows.Missing) {
        const auto parts = core::Split(m, '|');
        ui::ShowPlainMessage("Внимание!Внимание!Внимание!Внимание!\nНе са открити данни (рента) за "
                             "\nОбщина №: " +
                             (parts.size() > 0 ? parts[0] : "") +
                             "\nМасив №: " + (parts.size() > 1 ? parts[1] : "") +
                             "\nМестност №: " + (parts.size() > 2 ? parts[2] : ""));
    }
    std::unique_ptr<data::MemTable> name;
    std::string municipalityName;
    if (common::ServerSqlTable("SELECT name FROM DBKart.ob6tini WHERE num = :n",
                               {{"n", data::Value(query.Municipality)}}, 1, name) &&
        name && !name->IsEmpty()) {
        name->First();
        municipalityName = RentText(*name, "name");
    }
    if (detailed && query.Kind == RentKind::Contract) {
        ui::Owned<TPodrobnaArenda> layout(new TPodrobnaArenda(nullptr));
        layout->GodCap.SetCaption("За община " + municipalityName + " " +
                                  std::to_string(query.Year) + " г.");
        layout->Rows.CopyDataSet(*rows.Rows, true);
        layout->Rows.First();
        layout->R833.Preview();
        return;
    }
    const std::vector<LandLeaseSetting> settings = ReadLandLeaseSettings();
    const auto setting = [&](int kod) -> const LandLeaseSetting* {
        for (const LandLeaseSetting& s : settings)
            if (s.Kod == kod)
                return &s;
        return nullptr;
    };
    const LandLeaseSetting* s4 = setting(4);
    const LandLeaseSetting* s5 = setting(5);
    ui::Owned<TPoArenda> layout(
        new TPoArenda(nullptr, s4 ? s4->Smetka : std::string(), s5 ? s5->Smetka : std::string()));
    layout->P1 = s4 && s4->Procent ? *s4->Procent : 0;
    layout->P2 = s5 && s5->Procent ? *s5->Procent : 0;
    layout->GodCap.SetCaption(
        "За община " + municipalityName + " " + std::to_string(query.Year) + "г. " +
        (query.Kind == RentKind::Catalogue ? "(по картотека)" : "(по договори)"));
    layout->Rows.CopyDataSet(*rows.Rows, true);
    layout->Rows.First();
    layout->R833.Preview();
}

} // namespace contracts
