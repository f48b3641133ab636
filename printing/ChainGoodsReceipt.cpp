// The chain goods receipt on TPrnSklKaufland_Frm.
#include "printing/ChainGoodsReceipt.h"

#include <memory>
#include <utility>
#include <vector>

#include "common/ChoiceDialog.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "printing/ChainPrints.h"
#include "printing/DeliveryAndExportNotes.h"
#include "printing/LayoutPatterns.h"
#include "printing/SalesPrintCommon.h"

namespace printing {

namespace {

// Turns the print tables of a sales document into a chain's goods receipt and previews it.
// PrintChainGoodsReceipt opens both tables on the form, asks for the chain's order data, and then
// has the head, the bands and the rows rewritten in place before the preview. The kind number
// steers the whole path: it picks the order table, the captions, the parties and the column with
// the chain's article numbers. The tables must be open before the prepare steps run, and leaving
// the dialog ends the print before either step has changed a record. Unit conversion and the
// dialog itself come from ChainPrints.
struct ChainTable {
    const char* Caption;
    const char* Table;
};

// Kinds without a case of their own, 2, 4 and 5 among them, share the default table. Caption ends
// up appended to the title of the order-data dialog.
ChainTable ChainTableOf(int prnKnd) {
    switch (prnKnd) {
    case 3:
        return {"Аванти", "TbAvanti"};
    case 6:
        return {"Карфур", "TbKarfur"};
    case 7:
        return {"CBA", "TbCBA"};
    case 8:
        return {"Plus", "TbPlus"};
    case 9:
        return {"Merkator", "TbMerkator"};
    case 10:
        return {"TBDAR", "TbDAR"};
    default:
        return {"Кауфланд", "TbKaufland"};
    }
}

// A missing field and a null both read as "", so callers can't tell them apart and need no check
// of their own.
std::string ReceiptText(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// A field the table lacks is skipped silently. The dataset must already be in edit mode, which is
// why callers wrap their writes in Edit and Post.
void SetReceiptText(data::DataSet& ds, const char* field, const std::string& v) {
    if (data::Field* f = ds.FindField(field))
        f->SetValue(v);
}

// Besides a missing field or a null, text that can't be converted also counts as 0, so one bad
// quantity doesn't stop the print.
double ReceiptNumber(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    try {
        return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
    } catch (const std::exception&) {
        return 0;
    }
}

void SetReceiptNumber(data::DataSet& ds, const char* field, double v) {
    if (data::Field* f = ds.FindField(field))
        f->SetValue(v);
}

// The zip value of row n (1-based) of the order data; "" past its end.
std::string OrderValue(data::MemTable& rows, int n) {
    // The check comes before the move because SetRecNo needs an existing record. With two rows,
    // asking for row 3 gives "".
    if (n > rows.RecordCount())
        return {};
    rows.SetRecNo(n);
    return ReceiptText(rows, "Zip");
}

// Switches only the texts shown for kind 8; its order table stays the same either way.
bool IsPennyMarket() {
    return common::ReadBoolSetting(1, 703, 789, 4029);
}

// One value of a #0-joined catalogue answer.
std::string PartOf(const std::string& values, int i) {
    // The count is checked first, so an answer with fewer parts than expected gives "" for the
    // rest.
    return common::TokenCount(values, U'\0') > i ? common::Qstr(values, i, U'\0') : std::string();
}

// Splits ARH at its first dash. With ned 610, ARH "15-3" and user 7 the line starts
// "610,15,3,7,0," and goes on with the current time and NoDoc. Without a dash the whole ARH is the
// first part and the second stays empty, so the number of commas doesn't change.
std::string HistoryLine(data::DataSet& head, int ned) {
    const std::string arh = ReceiptText(head, "ARH");
    const auto dash = arh.find('-');
    const std::string a1 = dash == std::string::npos ? arh : arh.substr(0, dash);
    const std::string a2 = dash == std::string::npos ? std::string() : arh.substr(dash + 1);
    return std::to_string(ned) + "," + a1 + "," + a2 + "," +
           std::to_string(common::CurrentSession().CurrentUserNo) + ",0," +
           core::DateTimeToStr(core::Now()) + "," + ReceiptText(head, "NoDoc") + ",,";
}

} // namespace

// Only a trimmed text of exactly 7 characters is taken as a month: "02.2024" becomes "29.02.2024".
// A text of any other length, the empty one included, comes back as it was given, untrimmed.
std::optional<std::string> ChainShelfLife(const std::string& fixGodnost) {
    const std::string t = core::Trim(fixGodnost);
    if (core::Length(t) != 7)
        return fixGodnost;
    const auto month = core::TryStrToInt(t.substr(0, 2));
    const auto year = core::TryStrToInt(t.substr(3, 4));
    // Any 7-character text that fails here gives nothing, not the original text: "13.2024" and
    // "02/2024" both end this way, and the caller then warns the user. The month is checked before
    // DaysInMonth is asked.
    if (t[2] != '.' || !month || !year || *month < 1 || *month > 12 || *year < 1 || *year > 9999)
        return std::nullopt;
    const int day = core::DaysInMonth(*year, *month);
    if (!core::TryEncodeDate(*year, *month, day))
        return std::nullopt;
    return std::to_string(day) + "." + t.substr(0, 2) + "." + t.substr(3, 4);
}

void PrepareChainReceiptHead(TPrnSklKaufland_Frm& r, int prnKnd, const std::string& supplierNumber,
                             const std::string& orderNumber, const std::string& deliveryAddress) {
    data::DataSet& head = r.HeadTb;
    head.First();
    // Kind 6 differs in three places: the title of the document, the field of the address text and
    // its own set of bands.
    const bool carrefour = prnKnd == 6;
    // With an empty head there is no record to edit, yet the captions and bands below are still
    // set.
    if (!head.IsEmpty()) {
        head.Edit();
        SetReceiptText(head, "WidDoc", carrefour ? "СТОКОВА РАЗПИСКА" : "СКЛАДОВА РАЗПИСКА");
        if ((prnKnd == 3 || prnKnd == 4 || prnKnd == 8) &&
            common::ReadBoolSetting(1, 703, 789, 4054)) {
            // The present first party moves to the second place before the chain's data overwrites
            // it. In the other order both sides would show the chain.
            for (const auto& [from, to] : {std::pair{"NM1", "NM2"},
                                           {"Addr1", "Addr2"},
                                           {"Bulstat1", "Bulstat2"},
                                           {"DanN1", "DanN2"},
                                           {"MOL1", "MOL2"}})
                SetReceiptText(head, to, ReceiptText(head, from));
            struct Party {
                const char *Nm, *Addr, *Bulstat, *DanN;
            };
            const Party p =
                prnKnd == 3 ? Party{"АВАНТИ-777 ЕООД", "София, бул. Никола Мушанов №120",
                                    "105568755", "BG105568755"}
                : prnKnd == 4 ? Party{"КАУФЛАНД БЪЛГАРИЯ ЕООД ЕНД КО КД", "ЦС КАУФЛАНД с.СТРЯМА",
                                      "131129282", "BG131129282"}
                              : Party{"ФАНТАСТИКО", "", "", ""};
            SetReceiptText(head, "NM1", p.Nm);
            SetReceiptText(head, "Addr1", p.Addr);
            SetReceiptText(head, "Bulstat1", p.Bulstat);
            SetReceiptText(head, "DanN1", p.DanN);
            SetReceiptText(head, "MOL1", "");
        }
        // The delivery address of the order data (after the parties: it is the chain's branch).
        SetReceiptText(head, "Addr1", deliveryAddress);
        head.Post();
    }
    if (carrefour)
        r.Address_Text.SetDataField("PoluchilAddr");
    r.KrIzvBnd.SetEnabled(true);
    r.NormalSummary.SetEnabled(true);
    r.UseCarrefourBands(carrefour);
    switch (prnKnd) {
    case 3:
        r.ArtNomKauf.SetCaption("Арт.№");
        break;
    case 2:
    // Kinds 2 and 5 print without the second unit and quantity, so those columns and the totals go
    // off together.
    case 5:
        r.ArtNomKauf.SetCaption("SAP\r\nкод");
        r.Mrka1.SetEnabled(false);
        r.Kol2.SetEnabled(false);
        r.Mrka2.SetEnabled(false);
        r.KolSum.SetEnabled(false);
        r.Kol1Sum.SetEnabled(false);
        break;
    case 7:
        r.ArtNomKauf.SetCaption("Арт.№");
        // For this kind the article column reads DostKod, which the row step fills with the code,
        // or code and batch.
        r.IDKauf.SetDataField("DostKod");
        break;
    case 8:
        r.ArtNomKauf.SetCaption(IsPennyMarket() ? "Арт.№ Пени маркет" : "Арт.№ Фантас тико");
        break;
    case 9:
        r.ArtNomKauf.SetCaption("Арт.№ Меркатор");
        break;
    case 10:
        r.ArtNomKauf.SetCaption("Арт.№ ДАР");
        break;
    default:
        break;
    }
    // Stays null for kinds without a caption, such as 2, 5 and 10. DostNum is then left untouched
    // and supplierNumber isn't used.
    const char* numberCaption = nullptr;
    switch (prnKnd) {
    case 3:
        numberCaption = "Номер в Аванти: ";
        break;
    case 4:
        numberCaption = "Номер в Kaufland: ";
        break;
    case 6:
        numberCaption = "Номер в Карфур: ";
        break;
    case 7:
        numberCaption = "Номер в ЦБА: ";
        break;
    case 8:
        numberCaption = IsPennyMarket() ? "Номер в Пени маркет: " : "Номер във Фантастико: ";
        break;
    case 9:
        numberCaption = "Номер в Меркатор: ";
        break;
    default:
        break;
    }
    if (numberCaption != nullptr) {
        r.DostNum.SetCaption(numberCaption + supplierNumber);
        r.DostNum.SetEnabled(true);
    }
    if (prnKnd == 5 && !common::ReadBoolSetting(1, 703, 789, 4030))
        r.QRMemo1.SetEnabled(true);
    r.KrCap.SetCaption("По поръчка номер: " + orderNumber);
}

void PrepareChainReceiptRows(TPrnSklKaufland_Frm& r, int prnKnd, int ned) {
    data::DataSet& rows = r.RPrn;
    const std::string qtyMask = SessionMask(MaskKind::Quantity);
    // Text between article code and batch; "." when the setting is empty, since a search for an
    // empty separator would match at the end of any code.
    const std::string separator = [] {
        const std::string s = common::GetNastr(1, 703, 789, 1000);
        return s.empty() ? std::string(".") : s;
    }();
    const bool stekMr = common::ReadBoolSetting(1, 703, 789, 4053);
    rows.First();
    while (!rows.Eof()) {
        if (core::Trim(ReceiptText(rows, "RowType")) == "24") {
            // Delete leaves the cursor on the following record, so the loop continues without
            // Next; calling it would skip a row.
            rows.Delete();
            continue;
        }
        rows.Edit();
        std::string dostKod = ReceiptText(rows, "DostKod");
        std::string partida = ReceiptText(rows, "Partida");
        bool batch = false;
        // For these orders Id holds our own article. It moves to DostKod and the chain's number
        // takes its place, read from column "E" plus kind + 5, so kind 6 reads E11. A second pass
        // over the same rows would therefore look up the chain's number as if it were our article.
        if (ned == 610 && prnKnd > 0) {
            const std::string id = ReceiptText(rows, "Id");
            std::unique_ptr<data::MemTable> ext;
            std::string chainNumber;
            const std::string column = "E" + std::to_string(prnKnd + 5);
            // The table is opened inside the condition because IsEmpty is asked right after. If
            // the query fails or finds no row, chainNumber stays empty and Id is blanked.
            if (common::ServerSqlTable("SELECT " + column + " FROM DBKart.ExtendMat WHERE ID = :Id",
                                       {{"Id", id}}, 1, ext) &&
                ext && (ext->Open(), !ext->IsEmpty())) {
                ext->First();
                chainNumber = ReceiptText(*ext, column.c_str());
            }
            dostKod = id;
            SetReceiptText(rows, "DostKod", id);
            SetReceiptText(rows, "Id", chainNumber);
        } else if (!core::Trim(partida).empty()) {
            batch = true;
        } else {
            // The last separator counts: with ".", "12.34.5" splits into code "12.34" and batch
            // "5". A separator at the very start doesn't split, as no code would be left.
            const auto at = dostKod.rfind(separator);
            if (at != std::string::npos && at > 0) {
                partida = dostKod.substr(at + separator.size());
                dostKod = dostKod.substr(0, at);
                SetReceiptText(rows, "Partida", partida);
                batch = true;
            }
        }
        std::string card;
        // The answer holds the five fields in the order listed, and the indexes below depend on
        // it. Without a card the row keeps its units, quantities and DostKod.
        if (common::KartNoToName("FBDATA", "Mat", "FirstMr,StekMr,Plus2,GodnostTP,FixGodnost",
                                 dostKod, card, true)) {
            const std::string unit1 = core::Trim(PartOf(card, 0));
            // The setting decides whether the second unit comes from StekMr or from Plus2.
            const std::string unit2 = core::Trim(PartOf(card, stekMr ? 1 : 2));
            const std::string kind = core::Trim(PartOf(card, 3));
            const std::string fix = PartOf(card, 4);
            // Order 610 and kind 6 keep whatever OtsGrp already holds. Elsewhere it is cleared
            // first, so a card of another GodnostTP, or with a bad date, leaves it blank.
            if (ned != 610 && prnKnd != 6) {
                SetReceiptText(rows, "OtsGrp", "");
                if (kind == "2") {
                    if (const auto life = ChainShelfLife(fix))
                        SetReceiptText(rows, "OtsGrp", *life);
                    else
                        ui::ShowPlainMessage("Некоректна стойност в поле \"Годност\" (в "
                                             "картотека материали/стоки)\r\nза артикул: " +
                                             dostKod + "  гар.период:" + fix);
                }
            }
            std::string unitName;
            if (!unit2.empty())
                common::KartNoToName("FBDATA", "Mrka", "text_text", unit2, unitName, true);
            SetReceiptText(rows, "Mrka2", unitName);
            if (batch)
                SetReceiptText(rows, "DostKod", dostKod + "/" + partida);
            else
                SetReceiptText(rows, "DostKod", dostKod);
            double chainQty = 0, chainPrice = 0;
            const double k = ChainUnitFactor(unit1, unit2, ReceiptNumber(rows, "Kol1"),
                                             ReceiptNumber(rows, "EdCena"), chainQty, chainPrice);
            // Koef is the inverse of the factor. With k = 0.1 and Kol1 = 50, Kol2 is 5 and Koef is
            // 10; a zero factor gives 0 in place of a division by zero.
            SetReceiptNumber(rows, "Koef", k != 0 ? common::RoundUpByMask(qtyMask, 1 / k) : 0.0);
            SetReceiptNumber(rows, "Kol2", common::RoundUpByMask(qtyMask, chainQty));
        }
        rows.Post();
        rows.Next();
    }
    rows.First();
}

void PrintChainGoodsReceipt(const std::string& suffix, int prnKnd, const SalesPrintHeader& h) {
    if (h.NoEkrD == 610 && common::ReadBoolSetting(1, 703, 789, 3029)) {
        const std::string items =
            std::string("Стандартна разпечатка,Само Баркод (без код на клиента),Хит Маркет,Аванти,"
                        "Кауфланд,VP Маркет,Карфур,ЦБА,") +
            (IsPennyMarket() ? "Пени маркет" : "Фантастико") + ",Меркатор,ДАР,";
        // The position in the list is the kind number, counted from 0, so the items must keep
        // their order. The choice starts on the kind passed in.
        int index = prnKnd;
        common::ChooseFromList("Избор на разпечатка", " Разпечатка вид ", items, index, false, 0);
        prnKnd = index;
    }
    auto form = ui::MakeForm<TPrnSklKaufland_Frm>();
    form->OpenPrintTables("RPrintFakt" + suffix, "RPrintFaktP" + suffix);
    const ChainTable chain = ChainTableOf(prnKnd);
    std::unique_ptr<data::MemTable> order;
    if (!AskChainOrderData(order, chain.Table, chain.Caption))
        return;
    // The three calls may run in any order, since each one positions the table itself.
    PrepareChainReceiptHead(*form, prnKnd, OrderValue(*order, 1), OrderValue(*order, 2),
                            OrderValue(*order, 3));
    // The order values are already copied into strings, so the table can go before the rows are
    // prepared.
    order.reset();
    PrepareChainReceiptRows(*form, prnKnd, h.NoEkrD);
    form->HStr = HistoryLine(form->HeadTb, h.NoEkrD);
    form->PreviewDocument();
}

} // namespace printing
