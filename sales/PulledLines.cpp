// The lines of an offer, order or proforma appended to the line table of the window that pulls
// them.
#include "sales/PulledLines.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/posting/ProformaRowViews.h"

namespace sales {

namespace pulled_lines {

using source::Number;
using source::SetText;
namespace pr = proforma_rows;

void SetNumber(data::DataSet& ds, const char* field, const std::string& value) {
    // The stored values arrive as text, so they are converted before they go into a float field.
    source::SetFloat(ds, field, Number(value));
}
void SetInteger(data::DataSet& ds, const char* field, const std::string& value) {
    // The text is read as a number first and the fraction is then cut off, so "205.9" would be
    // stored as 205.
    source::SetInt(ds, field, static_cast<std::int64_t>(Number(value)));
}

// The name of an article (Mat) or service (Usl); "" for a blank code or none found.
std::string CatalogName(const char* table, const std::string& code) {
    std::string res;
    // A blank code is answered without asking the server. The table name is joined into the
    // statement and must therefore stay a fixed name from this code, while the article or service
    // code goes in as a parameter.
    if (core::Trim(code).empty() ||
        !common::ServerSqlFields(std::string("SELECT Text_Text FROM DBKart.") + table +
                                     " WHERE Id = :id",
                                 {{"id", data::Value(code)}}, "Text_Text", res))
        return "";
    return source::FieldOf(res, 0);
}

// The quantities and amounts a service and a goods row share, the VAT added up.
template <typename Row> void SetAmounts(data::DataSet& lines, const Row& r) {
    SetNumber(lines, "Kol1", r.Kol1Text());
    SetNumber(lines, "Kol2", r.Kol2Text());
    SetNumber(lines, "EdCena", r.EdCenaText());
    SetNumber(lines, "Suma", r.SumaText());
    SetNumber(lines, "DDS", r.DDSText());
    // The stored row's sum and VAT give the total with VAT: 100 and 20 are stored as 120.
    lines.FieldByName("SumaDDS").SetAsFloat(Number(r.SumaText()) + Number(r.DDSText()));
}

// The stock account path; with full lines also its MSmetka.
template <typename Row> void SetAccount(data::DataSet& lines, const Row& r, bool full) {
    const std::pair<const char*, const std::string&> path[] = {
        {"Smetka", r.Smetka()}, {"An1", r.An1()}, {"An2", r.An2()},
        {"An3", r.An3()},       {"An4", r.An4()}, {"An5", r.An5()}};
    for (const auto& [field, value] : path)
        SetText(lines, field, value);
    // Without full lines MSmetka is not written, and the path ends with the five analytic levels.
    if (full)
        SetText(lines, "MSmetka", r.MSmetka());
}

// The VAT values a full service or goods line ends with.
template <typename Row> void SetVat(data::DataSet& lines, const Row& r) {
    SetNumber(lines, "DanOsnova", r.DanOsnovaText());
    SetNumber(lines, "DDSPrc", r.DDSPrcText());
    SetText(lines, "DDSOsnovanie", r.DDSOsnovanie());
    SetText(lines, "DDSFull", r.DDSFull());
}

// Fills the row that AppendPulledLine has already opened and does not post it. Services have no
// discount to report, so nothing is returned.
void AppendService(data::DataSet& lines, const pr::ServiceRow& s, const PulledLineOptions& o) {
    SetText(lines, "Mat_Usl", s.Mat_Usl());
    // With ServiceName the text is looked up in the catalogue and is empty if nothing is found;
    // without it the service code itself serves as the text.
    SetText(lines, "Text", o.ServiceName ? CatalogName("Usl", s.Mat_Usl()) : s.Mat_Usl());
    SetText(lines, "mrka1", s.Mrka1());
    SetText(lines, "mrka2", s.Mrka2());
    SetAmounts(lines, s);
    SetAccount(lines, s, o.Full);
    if (o.Full) {
        SetText(lines, "RS", s.RS());
        SetVat(lines, s);
    }
    // Without ServiceKind the kind is not written here at all.
    if (o.ServiceKind)
        SetInteger(lines, "Wath", "300");
}

// The values of a full goods line after its cost; true when it carries a discount.
bool SetFullGoods(data::DataSet& lines, int tipRec, const pr::GoodsRow& g,
                  const PulledLineOptions& o) {
    // The stored flag is "1" or something else, while the line table takes the words "True" and
    // "False".
    SetText(lines, "SecMqrkaFlag", g.SecMqrkaFlagText() == "1" ? "True" : "False");
    SetNumber(lines, "Koef", g.KoefText());
    // These two values are taken for the goods-with-excise type only; on other types the fields
    // are not touched.
    if (tipRec == pr::kGoodsExcise) {
        SetNumber(lines, "PE_DE", g.PE_DEText());
        SetNumber(lines, "DE", g.DEText());
    }
    SetText(lines, "OtsGrp", g.OtsGrp());
    SetText(lines, "OtsSumPrc", g.OtsSumPrcText());
    SetNumber(lines, "OtsStoinost", g.OtsStoinostText());
    // One value other than zero is enough. On a full line a discount group counts by itself: group
    // 2 with both discount values at 0 still gives true.
    const bool discount = Number(g.OtsStoinostText()) != 0 || Number(g.OtsSumPrcText()) != 0 ||
                          Number(g.OtsGrp()) != 0;
    SetText(lines, "ConsiFL", g.ConsiFL());
    SetText(lines, "D5", g.D5());
    SetInteger(lines, "Wath", g.Wath());
    SetText(lines, "NZ", g.NZ());
    SetInteger(lines, "ZGod", g.ZGod());
    SetInteger(lines, "ZMes", g.ZMes());
    SetText(lines, "IntraReg", g.IntraReg());
    SetText(lines, "IntraStatPrc", g.IntraStatPrc());
    SetNumber(lines, "IntraStojn", g.IntraStojn());
    // A stored "0" stands for no code and is shown as blank.
    SetText(lines, "IntraCode", g.IntraCode() == "0" ? "" : g.IntraCode());
    SetVat(lines, g);
    SetText(lines, "D3", g.D3());
    SetText(lines, "D4", g.D4());
    // Has to follow the assignments above: the number, year and month of the given order replace
    // the NZ, ZGod and ZMes that came with the stored row.
    if (o.Order) {
        // The server counts what the invoice delivers against the order's line.
        SetText(lines, "NZ", o.Order->Number);
        lines.FieldByName("ZGod").SetAsInteger(o.Order->Year);
        lines.FieldByName("ZMes").SetAsInteger(o.Order->Month);
        SetText(lines, "Prof", "1");
    }
    return discount;
}

bool AppendGoods(data::DataSet& lines, int tipRec, const pr::GoodsRow& g,
                 const PulledLineOptions& o) {
    const std::pair<const char*, const std::string&> head[] = {{"Skld", g.Skld()},
                                                               {"Mat_Usl", g.Mat_Usl()},
                                                               {"NoPart", g.NoPart()},
                                                               {"mrka1", g.Mrka1()},
                                                               {"mrka2", g.Mrka2()}};
    for (const auto& [field, value] : head)
        SetText(lines, field, value);
    SetAmounts(lines, g);
    SetAccount(lines, g, o.Full);
    // The sales account path is copied only on full lines; the stock account path above is copied
    // on both forms.
    if (o.Full) {
        const std::pair<const char*, const std::string&> sales[] = {
            {"Smetka_Pr", g.Smetka_Pr()},  {"An1_Pr", g.An1_Pr()}, {"An2_Pr", g.An2_Pr()},
            {"An3_Pr", g.An3_Pr()},        {"An4_Pr", g.An4_Pr()}, {"An5_Pr", g.An5_Pr()},
            {"MSmetka_Pr", g.MSmetka_Pr()}};
        for (const auto& [field, value] : sales)
            SetText(lines, field, value);
    }
    SetNumber(lines, "CenaSch", g.CenaSchText());
    bool discount = false;
    // Tested before the full option, so these two types get kind 0 and no coefficient or discount
    // values even when full lines are asked for, and they report no discount.
    if (tipRec == pr::kExcise || tipRec == pr::kConsignment) {
        SetInteger(lines, "Wath", "0");
    } else if (o.Full) {
        discount = SetFullGoods(lines, tipRec, g, o);
    } else {
        SetNumber(lines, "Koef", g.KoefText());
        SetText(lines, "OtsGrp", g.OtsGrp());
        SetText(lines, "OtsSumPrc", g.OtsSumPrcText());
        SetNumber(lines, "OtsStoinost", g.OtsStoinostText());
        // On the short form only the amount and the percentage decide; the discount group is
        // copied but not counted.
        discount = Number(g.OtsStoinostText()) != 0 || Number(g.OtsSumPrcText()) != 0;
        // A kind that does not read as an integer falls back to 205: " 210 " gives 210, an empty
        // text gives 205.
        const auto wath = core::TryStrToInt(core::Trim(g.Wath()));
        lines.FieldByName("Wath").SetAsInteger(wath.value_or(205));
    }
    // The name comes from the article catalogue and not from the stored row, so each goods line
    // with a code costs one server query.
    SetText(lines, "Text", CatalogName("Mat", g.Mat_Usl()));
    return discount;
}

} // namespace pulled_lines

// Adds one stored row as one line and returns whether it carries a discount. The row type selects
// the view through which the values are read, so it must match the layout of those values.
bool AppendPulledLine(data::DataSet& lines, int tipRec, const std::vector<std::string>& values,
                      const PulledLineOptions& options) {
    using namespace pulled_lines;
    bool discount = false;
    lines.Append();
    // The row type is kept on the line as its Sign, by which later steps can tell text, service
    // and goods lines apart.
    lines.FieldByName("Sign").SetAsInteger(tipRec);
    if (tipRec == pr::kText) {
        SetText(lines, "Text", pr::TextRow(tipRec, 0, values).Text());
        SetInteger(lines, "Wath", "400");
    } else if (tipRec == pr::kService) {
        AppendService(lines, pr::ServiceRow(tipRec, 0, values), options);
    } else {
        // Every type other than text and service is read as goods, including the excise and
        // consignment types that AppendGoods treats separately.
        discount = AppendGoods(lines, tipRec, pr::GoodsRow(tipRec, 0, values), options);
    }
    // Posting comes last, after the helpers have filled the row opened by Append.
    lines.Post();
    return discount;
}

} // namespace sales
