// The rent obligations report.
#include "contracts/landlease/RentObligationsReport.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "contracts/landlease/LandLeaseSettings.h"
#include "contracts/landlease/RentPaymentFile.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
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

} // namespace

TPoArenda::TPoArenda(ui::Component* owner, std::vector<RentPart> parts)
    : report::TFormR_M(owner, "PoArenda"), parts_(std::move(parts)) {
    Rows.Name = "Rows";
    R833.SetDataSet(&Rows);
    trade::PlaceReportTitle(*this, 10, Title, kSummaryTitle, GodCap);
    std::vector<trade::LayoutColumn> columns = {{"Наследник  №", 70},
                                                {"Име на наследника", 0},
                                                {"Площ", 80, true},
                                                {"Рента общо", 90, true}};
    for (const RentPart& part : parts_)
        columns.push_back({part.Caption, 90, true});
    columns.push_back({"Подпис", 110});
    cells_ = trade::PlaceColumns(*this, ColumnHeader, Detail, columns);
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
        std::vector<std::string> values = {RentText(Rows, "Nasl"), RentText(Rows, "Name"),
                                           RentQuantity(dk), RentQuantity(renta)};
        for (const RentPart& part : parts_)
            values.push_back(RentQuantity(renta / 100 * part.Percent));
        values.emplace_back();
        for (std::size_t i = 0; i < cells_.size() && i < values.size(); ++i)
            cells_[i]->SetCaption(values[i]);
    };
    GroupFooter.BeforePrint = [this](report::QRBand&, bool&) {
        GroupTotal.SetCaption("Общо  " + RentQuantity(groupDk_) + "   " + RentAmount(groupRenta_) +
                              PartsText(groupRenta_));
    };
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        double dk = 0, renta = 0;
        const auto mark = Rows.GetBookmark();
        for (Rows.First(); !Rows.Eof(); Rows.Next()) {
            dk += Rows.FieldByName("DK").AsFloat();
            renta += Rows.FieldByName("Renta").AsFloat();
        }
        Rows.GotoBookmark(mark);
        Total.SetCaption("Общо  " + RentQuantity(dk) + "   " + RentQuantity(renta) +
                         PartsText(renta));
    };
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, kRentWindowCaption); };
}

std::string TPoArenda::PartsText(double renta) const {
    std::string text;
    for (const RentPart& part : parts_)
        text += "   " + RentQuantity(renta / 100 * part.Percent);
    return text;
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

namespace {

enum RentStep { kYear, kMunicipality, kSearchBy, kOwner, kHeir, kHeirList, kKind, kConfirm };

// "Наследници": every heir with its owner (of the municipality when one was given); the chosen
// row gives the owner and the heir, nothing chosen means all.
void PickHeirFromList(RentQuery& query) {
    std::unique_ptr<data::MemTable> rows;
    const std::string municipality = core::Trim(query.Municipality);
    if (!common::ServerSqlTable(
            "SELECT CAST(o.Num AS TEXT) || '-' || CAST(n.Num AS TEXT) AS UID, n.Name, n.EGN AS "
            "Egn, "
            "o.Num AS Num_1, o.Ime, o.EGN AS Egn_1 FROM DBKart.Naslednici n JOIN DBKart.Owners o "
            "ON CAST(o.Num AS TEXT) = CAST(n.Owner AS TEXT) WHERE (:m = '' OR "
            "CAST(o.ObsId AS TEXT) = :m) ORDER BY o.Ime, o.Num, n.Num",
            {{"m", data::Value(municipality)}}, 1, rows) ||
        !rows)
        return;
    std::string extra, result;
    common::ShowHelpListEx("", "LocalCDS", "OwHelp", "UID", "Name,Egn,Num_1,Ime,Egn_1", "", "",
                           extra, 0, 0, 0, "Наследници", -1, -1, -1, -1, true,
                           "Код@Име на наследника@ЕГН на наследника@Номер на собственик@Име на "
                           "собственика@ЕГН на собственика",
                           "", "", "", false, "", "", rows.get(), result);
    const auto dash = result.find('-');
    if (result.empty() || dash == std::string::npos)
        return;
    query.Owner = result.substr(0, dash);
    query.Heir = result.substr(dash + 1);
}

bool AllDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// "Избор на цена": asked until the price is above 0; false when the user leaves.
bool AskKilogramPrice(double& price) {
    std::string text = "0.25";
    for (;;) {
        if (!ui::InputQuery("Избор на цена", "Посочете ед.цена за килограм", text))
            return false;
        const double v = core::ParseAmount(text);
        if (v != core::kNotANumber && v > 0) {
            price = v;
            return true;
        }
    }
}

const LandLeaseSetting* SettingOf(const std::vector<LandLeaseSetting>& settings, int kod) {
    for (const LandLeaseSetting& s : settings)
        if (s.Kod == kod)
            return &s;
    return nullptr;
}

RentPart PartOf(const LandLeaseSetting* s) {
    return s ? RentPart{s->Smetka, s->Procent.value_or(0)} : RentPart{};
}

bool PaidInGrapes(const std::string& municipality) {
    std::string grozde;
    return !core::Trim(municipality).empty() &&
           common::ServerSqlFields("SELECT Grozde FROM DBKart.ob6tini WHERE num = :n",
                                   {{"n", data::Value(core::Trim(municipality))}}, "Grozde",
                                   grozde) &&
           (core::Trim(grozde) == "1" || core::SameText(core::Trim(grozde), "true"));
}

void WritePaymentFile(const RentResult& rows, const RentQuery& query, double price,
                      const std::string& folder) {
    std::vector<RentPayee> payees;
    data::MemTable& r = *rows.Rows;
    for (r.First(); !r.Eof(); r.Next())
        payees.push_back(
            {RentText(r, "EGN"), RentText(r, "Name"), r.FieldByName("Renta").AsFloat()});
    payees = SumRentByHeir(payees);
    if (payees.empty()) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    const common::ClientSession& s = common::CurrentSession();
    const RentFirm firm{s.FirmText("f_bulstat"), s.FirmText("f_text"), s.FirmText("city"),
                        s.FirmText("faddr_text")};
    const RentPaymentOutcome out =
        WriteRentPaymentFile(folder, firm, query.Year, price, payees, s.AmountMask, [] {
            return ui::ShowMessageDialog(
                       "Ако желаете данните да бъдат добавени към вече съществуващия файл "
                       "изберете YES\nАко желаете съществуващия файл да бъде препокрит изберете NO",
                       ui::mtConfirmation, "", {ui::mbYes, ui::mbNo}) == ui::mrYes;
        });
    if (!out.Written) {
        ui::ShowPlainMessage(out.Error);
        return;
    }
    ui::ShowMessageDialog("Данните за записани успешно! (" + std::to_string(out.LastNumber) +
                              " реда)\nОткрити са " + std::to_string(out.InvalidEgn) +
                              " лица с неваилдно ЕГН!",
                          ui::mtInformation, "PELVA '98", {ui::mbOK});
}

} // namespace

void ReportRentObligations(const std::string& caption, bool detailed, bool file) {
    RentQuery query;
    query.Detailed = detailed;
    double price = 0;
    std::string folder;
    {
        reporting::ReportStepChain chain(caption);
        int searchBy = 0, kind = 0; // the first options preset
        bool confirmed = false;
        while (!chain.Done()) {
            switch (chain.Current()) {
            case kYear:
                if (chain.Answer(reporting::AskYearStep(query.Year, false), kMunicipality))
                    chain.Add("Година", std::to_string(query.Year));
                break;
            case kMunicipality: {
                int r = reporting::kStepExit;
                do {
                    query.Municipality.clear();
                    r = reporting::AskCatalogCodeExStep(query.Municipality, "Община", "DBKart",
                                                        "ob6tini", "num", "name", "", true,
                                                        "Номер@Име ", "", 0, 0, 0);
                } while (r == reporting::kStepOk && !file &&
                         core::Trim(query.Municipality).empty());
                if (chain.Answer(r, kSearchBy, kYear))
                    chain.Add("Община", query.Municipality);
                break;
            }
            case kSearchBy: {
                query.Owner.clear();
                query.Heir.clear();
                const int r = reporting::AskTwoOptionsStep("Търсене по ... ", "Собственик",
                                                           "Наследници", searchBy, true);
                chain.Answer(r, searchBy == 2 ? kHeirList : kOwner, kMunicipality);
                break;
            }
            case kOwner: {
                query.Owner.clear();
                query.Heir.clear();
                const int r = reporting::AskCatalogCodeExStep(query.Owner, "Собственик", "DBKart",
                                                              "Owners", "num", "ime", "", true,
                                                              "Номер@Име ", "", 0, 0, 0);
                query.Owner = core::Trim(query.Owner);
                if (chain.Answer(r, AllDigits(query.Owner) ? kHeir : kKind, kSearchBy))
                    chain.Add("Собственик", query.Owner);
                break;
            }
            case kHeir: {
                query.Heir.clear();
                const int r = reporting::AskCatalogCodeExStep(
                    query.Heir, "Наследник", "DBKart", "Naslednici", "num", "Name", "", true,
                    "Номер@Име ", "D.Owner = " + data::FilterLiteral(query.Owner), 0, 0, 0);
                query.Heir = core::Trim(query.Heir);
                if (chain.Answer(r, kKind, kOwner))
                    chain.Add("Наследник", query.Heir);
                break;
            }
            case kHeirList:
                PickHeirFromList(query);
                chain.Answer(reporting::kStepOk, kKind);
                if (!query.Heir.empty())
                    chain.Add("Наследник", query.Owner + "-" + query.Heir);
                break;
            case kKind: {
                const int back = searchBy == 2          ? kSearchBy
                                 : !query.Heir.empty()  ? kHeir
                                 : !query.Owner.empty() ? kOwner
                                                        : kMunicipality;
                const int r = reporting::AskTwoOptionsStep("Вид на арендата", "По сключен договор",
                                                           "По картотека", kind, true);
                if (chain.Answer(r, kConfirm, back)) {
                    query.Kind = kind == 2 ? RentKind::Catalogue : RentKind::Contract;
                    if (query.Kind == RentKind::Catalogue)
                        query.Detailed = true;
                    chain.Add("Вид на рентата", kind == 2 ? "По картотека" : "По сключен договор");
                    if (file) {
                        if (!AskKilogramPrice(price))
                            return;
                        folder = ui::SelectDirectoryDialog("");
                        if (folder.empty()) {
                            ui::ShowPlainMessage("Не е избрана папка!");
                            return;
                        }
                    }
                }
                break;
            }
            case kConfirm:
                confirmed = chain.Answer(reporting::ConfirmReportCreationStep(true), -1, kKind);
                break;
            default:
                return;
            }
        }
        if (!confirmed)
            return;
        chain.Close();
    }
    const RentResult rows = ReadRentObligations(query);
    if (!file)
        for (const std::string& m : rows.Missing) {
            const auto parts = core::Split(m, '|');
            ui::ShowPlainMessage(
                "Внимание!Внимание!Внимание!Внимание!\nНе са открити данни (рента) за "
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
    if (query.Detailed && query.Kind == RentKind::Contract) {
        ui::Owned<TPodrobnaArenda> layout(new TPodrobnaArenda(nullptr));
        layout->GodCap.SetCaption("За община " + municipalityName + " " +
                                  std::to_string(query.Year) + " г.");
        layout->Rows.CopyDataSet(*rows.Rows, true);
        layout->Rows.First();
        layout->R833.Preview();
        return;
    }
    if (file) {
        WritePaymentFile(rows, query, price, folder);
        return;
    }
    const std::vector<LandLeaseSetting> settings = ReadLandLeaseSettings();
    std::vector<RentPart> parts;
    if (PaidInGrapes(query.Municipality))
        parts = {PartOf(SettingOf(settings, 6))};
    else
        parts = {PartOf(SettingOf(settings, 4)), PartOf(SettingOf(settings, 5))};
    ui::Owned<TPoArenda> layout(new TPoArenda(nullptr, parts));
    layout->GodCap.SetCaption(
        "За община " + municipalityName + " " + std::to_string(query.Year) + "г. " +
        (query.Kind == RentKind::Catalogue ? "(по картотека)" : "(по договори)"));
    layout->Rows.CopyDataSet(*rows.Rows, true);
    layout->Rows.First();
    layout->R833.Preview();
}

} // namespace contracts
