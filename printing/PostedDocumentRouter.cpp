// The print router of posted documents: the table from document type to print procedure, the
// lookups of the transfer (301) and the purchase (9713) with bound values, the recipe (333) from
// the document's records, and the warranty-card offer.
#include "printing/PostedDocumentRouter.h"

#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "printing/DocumentPrints.h"

namespace printing {

namespace posted_router {

constexpr const char* kRouterCaption = "PELVA '98";

PostedDocumentPrints g_prints;

// The document types of the table with the names the router shows.
const std::map<int, const char*>& DocumentNames() {
    static const std::map<int, const char*> names = {
        {301, "прехвърляне между складове"},
        {302, "искане за отпускане на материали"},
        {303, "складова разписка"},
        {304, "прехвърляне от код в код"},
        {305, "прехвърляне между складове"},
        {306, "стоково-паричен отчет на магазин"},
        {307, "фактура на магазин"},
        {313, "сравнителна ведомост от инвентаризация"},
        {314, "документ за разкомплектоване"},
        {315, "документ за разкомплектоване"},
        {316, "документ за комплектоване"},
        {317, "етикети на материали"},
        {333, "рецепта"},
        {344, "лист за производствена поръчка"},
        {346, "поръчка за опаковане"},
        {347, "документ за измервания"},
        {362, "искане на материали за производство"},
        {381, "заприхождаване на готова продукция"},
        {391, "искане към производствен склад"},
        {609, "оферта към клиент"},
        {610, "поръчка от клиент"},
        {615, "пакетажен лист"},
        {628, "проформа фактура"},
        {701, "нареждане за товарене"},
        {709, "запитване за оферта към доставчик"},
        {710, "поръчка към доставчик"},
        {713, "акт за въвеждане в експлоатация"},
        {715, "протокол за бракуване на дълготраен актив"},
        {717, "протокол за прехвърляне на дълготраен актив"},
        {725, "стокова разписка на покупка"},
        {727, "фактура за продажба"},
        {728, "проформа фактура"},
        {787, "фактура за продажба"},
        {788, "фактура за продажба"},
        {789, "фактура за продажба"},
        {799, "фактура за продажба на Билла"},
        {800, "касова бележка"},
        {881, "протокол за промяна на настройки"},
        {888, "мемориален ордер"},
        {999, "мемориален ордер"},
        {3021, "протокол за предадени мостри"},
        {3039, "стокова разписка на Билла"},
        {3061, "баркод етикети на документ"},
        {3063, "документ за знак за качество"},
        {3064, "нареждане за товарене"},
        {3711, "лимитна карта или отчет за производство"},
        {3712, "лимитна карта или отчет за производство"},
        {3811, "отчет за производство"},
        {3812, "отчет за производство"},
        {3818, "приемателна разписка на готова продукция"},
        {3911, "лимитна карта или отчет за производство"},
        {3912, "лимитна карта или отчет за производство"},
        {5567, "протокол за експорт на електронни фактури"},
        {7072, "валутен приходен касов ордер"},
        {7073, "приходен касов ордер"},
        {7075, "разходен касов ордер"},
        {7076, "валутен разходен касов ордер"},
        {7077, "разходен касов ордер"},
        {7078, "валутен авансов отчет"},
        {7079, "авансов отчет"},
        {9101, "протокол за сервиз на автомобил"},
        {9711, "валутен протокол"},
        {9712, "фактура за продажба"},
        {9713, "покупка"},
        {9716, "протокол за продажба"},
        {9719, "протокол за върнати стоки"},
        {9721, "фактура за продажба"},
        {9723, "протокол за предаване на стоки"},
        {9750, "складова разписка на консигнация"},
        {9755, "протокол за върнати стоки"},
    };
    return names;
}

// The low 32 bits of an archive number, for the procedures that take 32-bit numbers.
std::int32_t Low32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

void NotAvailable(int ned) {
    ui::ShowMessageDialog("Печатът на документ тип " + std::to_string(ned) + " (" +
                              PostedDocumentName(ned) + ") все още не е достъпен.",
                          ui::mtInformation, kRouterCaption, {ui::mbOK});
}

// Calls the procedure, or says that the type's print is not available yet.
template <class F, class... A> void Run(const F& procedure, int ned, A&&... args) {
    if (!procedure) {
        NotAvailable(ned);
        return;
    }
    procedure(std::forward<A>(args)...);
}

// The first row's fields of a read through the server, values bound; "" when the call fails,
// the table is missing or there is no row.
std::string LookUp(const std::string& sql, const common::SqlValues& values,
                   const std::string& fields) {
    std::string res;
    try {
        if (!common::ServerSqlFields(sql, values, fields, res))
            return {};
    } catch (const std::exception&) {
        return {}; // no server to ask: as a failed lookup
    }
    return res;
}

std::string Token(const std::string& values, int i) {
    return common::TokenCount(values, U'\0') > i ? common::Qstr(values, i, U'\0') : std::string();
}

bool TextIsTrue(const std::string& text) {
    const std::string t = core::UpperCase(core::Trim(text));
    if (t == "TRUE")
        return true;
    if (t == "FALSE" || t.empty())
        return false;
    if (const auto n = core::TryStrToInt64(t))
        return *n != 0;
    return false;
}

struct Key {
    int ned;
    std::uint8_t mode;
    const std::string& number;
    core::DateTime date;
    std::int64_t sar1, sar2;
    int y, m;
    std::int32_t s1, s2;
    std::string dateText;
};

void PrintTransfer(const Key& k) {
    const PostedDocumentPrints& p = g_prints;
    const std::string docType =
        LookUp("Select * from PREM_SKL Where (Sar1 = :Sar1) And (Sar2 = :Sar2) And (Data = :Data)",
               {{"Sar1", data::Value(k.sar1)},
                {"Sar2", data::Value(k.sar2)},
                {"Data", data::Value(core::ToIsoDate(k.date))}},
               "DocType");
    if (docType == "1")
        Run(p.PrintWeighbridgeNote, k.ned, 301, k.date, k.sar1, k.sar2);
    else
        Run(p.PrintWarehouseTransfer, k.ned, k.s1, k.s2, false, k.date, k.number);
}

void PrintRecipe(const Key& k) {
    std::unique_ptr<data::MemTable> records;
    const int r = data::ExtractDocumentRecords(&documents::PostedDocumentExtractor(), k.y, k.m, 333,
                                               k.sar1, k.sar2, true, &records, "", "",
                                               common::CurrentSession().CurrentUserNo, {});
    if (r <= 0 || !records)
        return;
    records->First();
    if (records->Eof())
        return;
    std::string sud = records->FieldByName("SUD").AsString();
    data::ReplaceAtAtWithCRLF(sud);
    const std::vector<std::string> lines = core::SplitLines(sud);
    const auto line = [&lines](std::size_t i) {
        return i < lines.size() ? lines[i] : std::string();
    };
    Run(g_prints.PrintRecipes, k.ned, line(0), line(2), false);
}

void PrintPurchase(const Key& k) {
    const PostedDocumentPrints& p = g_prints;
    const std::string answer = LookUp(
        "Select * from PRTDOST Where (Sar1 = :Sar1) And (Sar2 = :Sar2) And (DataDoc = :DataDoc)",
        {{"Sar1", data::Value(k.sar1)},
         {"Sar2", data::Value(k.sar2)},
         {"DataDoc", data::Value(core::ToIsoDate(k.date))}},
        "VOP,VidDoc");
    const bool vop = TextIsTrue(Token(answer, 0));
    const int vidDoc = core::TryStrToInt(core::Trim(Token(answer, 1))).value_or(0);
    const bool acquisition = !answer.empty() && (vop || vidDoc == 21 || vidDoc == 22);
    const bool weighbridge = common::ReadBoolSetting(1, 707, 7077, 15);
    if (acquisition) {
        if (!weighbridge || common::ReadRegSetting("KantarNom", "", 1) == "False")
            Run(p.PrintVopProtocol, k.ned, k.s1, k.s2, k.date);
        if (weighbridge && vidDoc == 21)
            Run(p.PrintWeighbridgeNote, k.ned, 9713, k.date, k.sar1, k.sar2);
        return;
    }
    if (weighbridge && (vidDoc == 11 || vidDoc == 19)) {
        Run(p.PrintWeighbridgeNote, k.ned, 9713, k.date, k.sar1, k.sar2);
        return;
    }
    if (common::ReadBoolSetting(1, 703, 789, 3009) || common::ReadBoolSetting(1, 973, 9713, 62))
        Run(p.PrintPurchaseWarehouseReceipt, k.ned, k.s1, k.s2, k.date);
    else
        Run(p.PrintVopProtocol, k.ned, k.s1, k.s2, k.date);
}

// The sales-document router with the print mode as PrnType, print history on, the rest zero.
void PrintSales(const Key& k, int prnType) {
    const auto& sales = GetDocumentPrintHooks().PrintSalesDocument;
    if (!sales) {
        NotAvailable(k.ned);
        return;
    }
    sales(k.s1, k.s2, prnType, k.date, 1, 0, 0, 0, false, std::string(), 0);
}

void Dispatch(const Key& k) {
    const PostedDocumentPrints& p = g_prints;
    const DocumentPrintHooks& h = GetDocumentPrintHooks();
    const int n = k.ned;
    switch (n) {
    case 301:
        PrintTransfer(k);
        break;
    case 302:
    case 3021:
        Run(p.PrintIssueRequest, n, k.y, k.m, n, k.s1, k.s2, k.dateText);
        break;
    case 303:
        Run(p.PrintWarehouseReceipt, n, k.y, k.m, k.s1, k.s2);
        break;
    case 304:
        Run(p.PrintCodeToCodeTransfer, n, k.y, k.m, k.s1, k.s2, k.dateText);
        break;
    case 305:
        Run(p.PrintWarehouseTransfer, n, k.s1, k.s2, true, k.date, std::string());
        break;
    case 306:
        Run(p.PrintShopGoodsMoneyReport, n, k.y, k.m, k.s1, k.s2);
        break;
    case 307:
        Run(p.PrintShopSalesInvoice, n, k.y, k.m, k.s1, k.s2);
        break;
    case 313:
        Run(p.PrintInventoryComparisonSheet, n, k.y, k.m, k.s1, k.s2, 0, 0);
        break;
    case 314:
    case 315:
        Run(p.PrintBreakdownDocument, n, k.y, k.m, n, k.s1, k.s2, k.date);
        break;
    case 316:
        Run(p.PrintKitAssemblyDocument, n, k.s1, k.s2, k.date);
        break;
    case 317:
        Run(p.PrintMaterialLabels, n, k.date, k.sar1, k.sar2);
        break;
    case 333:
        PrintRecipe(k);
        break;
    case 344:
        Run(p.PrintProductionOrderSheet, n, k.s1, k.s2, k.date);
        break;
    case 346:
        Run(p.PrintPackingOrder, n, k.date, k.sar1, k.sar2);
        break;
    case 347:
        Run(p.PrintMeasurementsDocument, n, k.date, k.sar1, k.sar2);
        break;
    case 362:
        Run(p.PrintProductionMaterialRequest, n, k.y, k.m, n, k.s1, k.s2);
        Run(p.PrintWarehousingWithProductionReport, n, k.y, k.m, n, k.s1, k.s2);
        break;
    case 381:
        Run(p.PrintFinishedGoodsWarehousing, n, k.y, k.m, n, k.s1, k.s2);
        break;
    case 391:
        Run(p.PrintProductionWarehouseRequest, n, k.y, k.m, n, k.s1, k.s2);
        break;
    case 609:
    case 610:
    case 628:
    case 709:
    case 710:
        PrintSales(k, k.mode);
        break;
    case 615:
        if (common::ReadBoolSetting(1, 703, 615, 100))
            Run(p.PrintPackingListAndLabels, n, k.s1, k.s2, true, k.date);
        else
            PrintSales(k, k.mode);
        break;
    case 701:
    case 3064:
        if (!k.number.empty())
            Run(p.PrintLoadingOrder, n, n, k.number);
        break;
    case 713:
        Run(p.PrintAssetCommissioningAct, n, k.y, k.m, k.s1, k.s2);
        break;
    case 715:
        Run(p.PrintAssetWriteOffProtocol, n, k.y, k.m, k.s1, k.s2);
        break;
    case 717:
        Run(p.PrintAssetTransferProtocol, n, k.y, k.m, k.s1, k.s2, k.date);
        break;
    case 725:
        Run(p.PrintPurchaseGoodsReceipt, n, n, k.s1, k.s2, k.date);
        break;
    case 727:
    case 787:
    case 788:
        Run(h.PrintSalesInvoiceFromEd, n, std::int64_t{k.s1}, std::int64_t{k.s2}, true, k.date, 1);
        break;
    case 728:
        Run(p.PrintProformaFromEd, n, k.y, k.m, k.s1, k.s2, true, true);
        break;
    case 789:
        PrintSales(k, 2);
        break;
    case 799:
        Run(p.PrintBillaSalesInvoice, n, k.s1, k.s2, true, k.date);
        break;
    case 800:
        Run(p.PrintCashReceiptSlip, n, k.y, k.m, k.s1, k.s2);
        break;
    case 881:
        Run(p.PrintSettingsChangeProtocol, n, k.y, k.m, k.s1, k.s2, n);
        break;
    case 888:
    case 999:
        Run(p.PrintMemorialOrder, n, k.y, k.m, k.s1, k.s2, n);
        break;
    case 3039:
        Run(p.PrintBillaGoodsReceipt, n, k.s1, k.s2, false, k.date, 3039);
        break;
    case 3061:
        Run(p.PrintDocumentBarcodeLabels, n, k.y, k.m, k.s1, k.s2);
        break;
    case 3063:
        Run(p.PrintQualityMarkDocument, n, k.date, k.sar1, k.sar2);
        break;
    case 3711:
    case 3712:
    case 3911:
    case 3912:
        Run(p.PrintLimitCardOrProductionReport, n, n, k.s1, k.s2, k.date, int{k.mode});
        break;
    case 3811:
    case 3812:
        Run(p.PrintProductionReportOPSP, n, k.y, k.m, n, k.s1, k.s2);
        break;
    case 3818:
        Run(p.PrintFinishedGoodsReceiptNote, n, n, k.s1, k.s2, k.date);
        break;
    case 5567:
        Run(p.PrintEInvoiceExportProtocol, n, k.y, k.m, k.s1, k.s2);
        break;
    case 7072:
        Run(p.PrintCurrencyCashReceiptOrder, n, k.s1, k.s2, k.date);
        break;
    case 7073:
        Run(p.PrintCashReceiptOrder, n, k.y, k.m, k.s1, k.s2, k.date);
        break;
    case 7075:
        Run(h.PrintCashPaymentOrderLocal, n, k.y, k.m, std::int64_t{k.s1}, std::int64_t{k.s2});
        break;
    case 7076:
        Run(p.PrintCurrencyCashPaymentOrder, n, k.s1, k.s2, k.date);
        break;
    case 7077:
        Run(p.PrintCashPaymentOrder, n, k.y, k.m, k.s1, k.s2, k.date);
        break;
    case 7078:
        Run(p.PrintCurrencyAdvanceReport, n, k.y, k.m, k.s1, k.s2);
        break;
    case 7079:
        Run(p.PrintAdvanceReport, n, k.y, k.m, k.s1, k.s2);
        break;
    case 9101:
        Run(p.PrintVehicleServiceProtocol, n, k.s1, k.s2);
        break;
    case 9711:
        Run(p.PrintCurrencyProtocol, n, k.y, k.m, k.s1, k.s2);
        break;
    case 9712:
    case 9721:
        Run(p.PrintInvoiceFromLocalEd, n, k.y, k.m, k.s1, k.s2, true, true);
        break;
    case 9713:
        PrintPurchase(k);
        break;
    case 9716:
        Run(h.PrintConsignmentProtocol, n, std::int64_t{k.s1}, std::int64_t{k.s2}, 0, k.date);
        break;
    case 9719:
    case 9755:
        Run(h.PrintReturnedGoodsProtocol, n, k.y, k.m, std::int64_t{k.s1}, std::int64_t{k.s2}, 0,
            n);
        break;
    case 9723:
        Run(h.PrintGoodsHandoverProtocol, n, k.y, k.m, std::int64_t{k.s1}, std::int64_t{k.s2});
        break;
    case 9750:
        Run(h.PrintConsignmentReceipt, n, k.y, k.m, std::int64_t{k.s1}, std::int64_t{k.s2},
            k.dateText);
        break;
    default:
        break; // not a printed type
    }
}

} // namespace posted_router

void SetPostedDocumentPrints(PostedDocumentPrints prints) {
    posted_router::g_prints = std::move(prints);
}

const PostedDocumentPrints& GetPostedDocumentPrints() {
    return posted_router::g_prints;
}

std::string PostedDocumentName(int NED) {
    const auto& names = posted_router::DocumentNames();
    const auto it = names.find(NED);
    return it == names.end() ? std::string() : std::string(it->second);
}

void AskPrintWarrantyCard(int Godina, int Mesec, int NED, std::int32_t Sar1, std::int32_t Sar2) {
    if (!common::ReadBoolSetting(4, 802, 880, 853))
        return;
    if (ui::ShowMessageDialog("Желаете ли разпечатване на Гаранцинна карта?", ui::mtConfirmation,
                              posted_router::kRouterCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    const auto& card = posted_router::g_prints.PrintWarrantyCard;
    if (!card) {
        ui::ShowMessageDialog("Печатът на гаранционни карти все още не е достъпен.",
                              ui::mtInformation, posted_router::kRouterCaption, {ui::mbOK});
        return;
    }
    card(Godina, Mesec, NED, Sar1, Sar2);
}

void PrintPostedDocument(int NED, std::uint8_t PrintMode, const std::string& DocNumberText,
                         core::DateTime DocDate, std::int64_t Sar1, std::int64_t Sar2) {
    const core::DateParts d = core::DecodeDate(DocDate);
    const posted_router::Key key{NED,
                                 PrintMode,
                                 DocNumberText,
                                 DocDate,
                                 Sar1,
                                 Sar2,
                                 d.year,
                                 d.month,
                                 posted_router::Low32(Sar1),
                                 posted_router::Low32(Sar2),
                                 core::DateToStr(DocDate)};
    posted_router::Dispatch(key);
    if (NED == 788 || NED == 789 || NED == 9711 || NED == 9716)
        AskPrintWarrantyCard(key.y, key.m, NED, key.s1, key.s2);
}

void InstallPostedDocumentRouter() {
    documents::Services().PrintPostedDocument = [](std::int64_t ned, bool fromSave,
                                                   const std::string& info, core::DateTime date,
                                                   std::int64_t sar1, std::int64_t sar2) {
        if (ned < std::numeric_limits<int>::min() || ned > std::numeric_limits<int>::max())
            return; // no such type in the table
        PrintPostedDocument(static_cast<int>(ned), fromSave ? 1 : 0, info, date, sar1, sar2);
    };
}

} // namespace printing
