// Order and proforma lines completed in a document; the order shortage question.
#include "reports/trade/orders/OrderCompletion.h"

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/GoodsLineHost.h"
#include "documents/TFmCust_M.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reports/trade/TradeServices.h"
#include "sales/TradeHooks.h"

namespace trade {

namespace {

// Fits goods lines pulled from an order or proforma to what is left to deliver and to the stock,
// and walks the user through shortages. The fitter reads all remainders first, then visits
// bookmarked lines, since it deletes and inserts rows on the way. The shortage check sets order
// lines to their remainder, has the host edit each line and adds copies for what is still short.
// Both keep the remainders in memory, and their own statements only read the registers.
// InstallOrderCompletion puts both into the sales hooks.
constexpr int kGoodsSign = 22;

std::string MaskOr(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}
std::string QtyMask() {
    return MaskOr(common::CurrentSession().QuantityMask, "#,##0.000");
}
std::string AmountMask() {
    return MaskOr(common::CurrentSession().AmountMask, "#,##0.00");
}
std::string PriceMask() {
    return MaskOr(common::CurrentSession().PriceMask, "#,##0.00");
}
// The mask is taken from the session at each call, so quantities and amounts follow its current
// precision.
double Qty(double v) {
    return common::RoundUpByMask(QtyMask(), v);
}
double Amount(double v) {
    return common::RoundUpByMask(AmountMask(), v);
}
std::string QtyText(double v) {
    return core::FormatFloat(QtyMask(), v);
}

// Blank or unreadable text and the not-a-number mark all become 0. A caller that must tell "no
// value" from 0 has to test the text itself, as FillRemaining does.
double Number(const std::string& text) {
    const double v = core::ParseAmountDef(core::Trim(text), 0);
    return v == core::kNotANumber ? 0 : v;
}

// A field the dataset does not have reads as empty, and SetText and SetNum pass over it silently,
// so the same steps work on datasets with fewer columns.
std::string Text(data::DataSet& ds, const char* field) {
    const data::Field* f = ds.FindField(field);
    return f && !f->IsNull() ? f->AsString() : std::string();
}
double Num(data::DataSet& ds, const char* field) {
    return Number(Text(ds, field));
}
void SetText(data::DataSet& ds, const char* field, const std::string& v) {
    if (data::Field* f = ds.FindField(field))
        f->SetAsString(v);
}
void SetNum(data::DataSet& ds, const char* field, double v) {
    if (data::Field* f = ds.FindField(field))
        f->SetAsFloat(v);
}

// The server's fields come joined by zero characters: for "Paint", a zero character and "20",
// index 1 gives "20". An index past the end gives empty text.
std::string FieldOf(const std::string& joined, std::size_t i) {
    const auto parts = core::Split(joined, '\0');
    return i < parts.size() ? parts[i] : std::string();
}

// The fields of the first row of a read; nothing when the read failed.
std::optional<std::string> Read(const std::string& sql, const common::SqlValues& values,
                                const std::string& fields) {
    std::string res;
    try {
        if (!common::ServerSqlFields(sql, values, fields, res))
            return std::nullopt;
    } catch (const std::exception&) {
        // An exception and a refusal look the same to callers: both give nothing, and each caller
        // decides whether to stop or go on with defaults.
        return std::nullopt;
    }
    return res;
}

struct Article {
    std::string Name;
    double VatPrc = 0;
};

// When the read fails the name stays empty and the VAT rate 0, so callers can use the result
// without a check.
Article ReadArticle(const std::string& code) {
    Article a;
    if (const auto res = Read("SELECT Text_Text, PrDDS FROM DBKart.Mat WHERE Id = :id",
                              {{"id", data::Value(code)}}, "Text_Text,PrDDS")) {
        a.Name = FieldOf(*res, 0);
        a.VatPrc = Number(FieldOf(*res, 1));
    }
    return a;
}

// The copy of the current row's values.
std::vector<data::Value> RowValues(data::DataSet& ds) {
    // The values are kept by field position, so they fit only a dataset with the same field order.
    std::vector<data::Value> v;
    for (int i = 0; i < ds.FieldCount(); ++i)
        v.push_back(ds.Fields(i).AsValue());
    return v;
}

// A new row after the current one (appended when it is the last) with the values given, left in
// edit.
void InsertCopyAfter(data::DataSet& ds, const std::vector<data::Value>& values) {
    // Insert puts the new row before the current one, so the cursor first steps to the following
    // row. Afterwards the new row is the current one and the caller has to post it.
    ds.Next();
    if (ds.Eof())
        ds.Append();
    else
        ds.Insert();
    for (int i = 0; i < ds.FieldCount() && i < static_cast<int>(values.size()); ++i)
        ds.Fields(i).SetValue(values[i]);
}

// ---- Fitting the pulled lines --------------------------------------------------------------

// The order line a document line delivers: account, warehouse and article.
using OrderKey = std::tuple<std::string, std::string, std::string>;

OrderKey KeyOf(data::DataSet& ds) {
    return {core::Trim(Text(ds, "Smetka")), core::Trim(Text(ds, "Skld")),
            core::Trim(Text(ds, "Mat_Usl"))};
}

// Holds references to the lines and the request, so both must outlive it. The settings are read
// once here and hold for the whole run.
class OrderLinesFitter {
public:
    OrderLinesFitter(data::DataSet& lines, const OrderLinesRequest& r) : ds_(lines), r_(r) {
        keepOwn_ = common::ReadBoolSetting(1, 703, 789, 3027);
        askWarehouse_ = common::ReadBoolSetting(1, 703, 789, 3040);
        quietCost_ = common::ReadBoolSetting(1, 703, 789, 3013);
        lotMode_ = common::ReadBoolSetting(1, 703, 789, 999);
        // A blank separator is replaced because searching for an empty text would match at the end
        // of every code, and ArticleOf would then cut nothing off.
        lotSep_ = common::GetNastr(1, 703, 789, 1000);
        if (core::Trim(lotSep_).empty())
            lotSep_ = ".";
        noStock_[0] = common::ReadBoolSetting(1, 703, 788, 101);
        noStock_[1] = common::ReadBoolSetting(1, 703, 788, 102);
        noStock_[2] = common::ReadBoolSetting(1, 703, 788, 103);
        vatFirm_ = common::CurrentSession().Nastr_4_802_700_3;
    }

    void Run() {
        const std::vector<data::DataSet::Bookmark> targets = Targets();
        if (!ReadRemaining(targets))
            return;
        // A false from FitLine ends the run, but the lines fitted before it keep their changes.
        for (const auto bm : targets) {
            if (!ds_.BookmarkValid(bm))
                continue;
            ds_.GotoBookmark(bm);
            if (!FitLine())
                return;
        }
    }

private:
    data::DataSet& ds_;
    const OrderLinesRequest& r_;
    bool keepOwn_ = false, askWarehouse_ = false, quietCost_ = false, lotMode_ = false;
    std::string lotSep_;
    bool noStock_[3] = {false, false, false};
    bool vatFirm_ = false;
    // Lines with the same account, warehouse and article share one entry and draw it down in turn:
    // with 10 left, a first line of 6 leaves 4 for the next.
    std::map<OrderKey, double> remaining_;

    bool IsOrder() const { return r_.Kind == kFromOrder; }
    std::string ProfMark() const { return IsOrder() ? "1" : "2"; }

    // The goods lines the pull added; of an order only those naming it or no order.
    std::vector<data::DataSet::Bookmark> Targets() {
        std::vector<data::DataSet::Bookmark> out;
        int pos = 0;
        for (ds_.First(); !ds_.Eof(); ds_.Next()) {
            // The position counts every row, before the goods test, so LinesBefore must count all
            // rows too and not just goods lines.
            if (++pos <= r_.LinesBefore)
                continue;
            if (Num(ds_, "Sign") != kGoodsSign)
                continue;
            const std::string nz = core::Trim(Text(ds_, "NZ"));
            if (IsOrder() && !nz.empty() && nz != core::Trim(r_.NDoc))
                continue;
            out.push_back(ds_.GetBookmark());
        }
        return out;
    }

    // What is left to deliver of each order line, read before any line changes; false (after a
    // message) when a read failed.
    bool ReadRemaining(const std::vector<data::DataSet::Bookmark>& targets) {
        for (const auto bm : targets) {
            ds_.GotoBookmark(bm);
            const OrderKey key = KeyOf(ds_);
            // A key is read once, however many lines carry it, so that all of them start from the
            // same remainder.
            if (remaining_.count(key))
                continue;
            const auto res = Read(
                "SELECT SUM(ZKol) AS ZKol, SUM(DKol) AS DKol FROM DBSys.ZAIAVENIKOL WHERE God = "
                ":god AND Mes = :mes AND NDoc = :ndoc AND Cust = :cust AND Sm = :sm AND Skl = "
                ":skl AND St = :st",
                {{"god", data::Value(r_.OrderYear)},
                 {"mes", data::Value(r_.OrderMonth)},
                 {"ndoc", data::Value(core::Trim(r_.NDoc))},
                 {"cust", data::Value(core::Trim(r_.Cust))},
                 {"sm", data::Value(std::get<0>(key))},
                 {"skl", data::Value(std::get<1>(key))},
                 {"st", data::Value(std::get<2>(key))}},
                "ZKol,DKol");
            // Nothing has been changed at this point, which is what lets the message say that the
            // lines are as they were.
            if (!res) {
                ui::ShowMessageDialog("Неуспешно четене на остатъците по заявка/проформа-фактура " +
                                          core::Trim(r_.NDoc) + "!\r\nРедовете не са променени.",
                                      ui::mtError, "", {ui::mbOK});
                return false;
            }
            // A sum over no register rows is null and becomes 0 here. In FitLine a remainder of 0
            // deletes an order line but lets a proforma line keep its own quantity.
            remaining_[key] = Qty(Number(FieldOf(*res, 0)) - Number(FieldOf(*res, 1)));
        }
        return true;
    }

    // The codes 200, 205 and 210 are each exempt from the stock check only if their own setting is
    // on; a line with another code needs stock.
    bool IsNoStockLine() {
        switch (static_cast<int>(Num(ds_, "Wath"))) {
        case 200:
            return noStock_[0];
        case 205:
            return noStock_[1];
        case 210:
            return noStock_[2];
        default:
            return false;
        }
    }

    // Empty parts are skipped and leave no gap: account 304 with An1 "1" and An3 "55" gives
    // "304/1/55".
    std::string AccountPath() {
        std::string path = core::Trim(Text(ds_, "Smetka"));
        for (const char* an : {"An1", "An2", "An3", "An4", "An5"}) {
            const std::string v = core::Trim(Text(ds_, an));
            if (!v.empty())
                path += "/" + v;
        }
        return path;
    }

    // The text after the last separator is the lot: "1200.07" gives "1200". A separator in first
    // place is left alone, since cutting there would give an empty article.
    std::string ArticleOf(const std::string& code) const {
        if (!lotMode_)
            return code;
        const auto at = code.rfind(lotSep_);
        return at == std::string::npos || at == 0 ? code : code.substr(0, at);
    }

    // The line's discount, amounts and book value (A amount, R VAT rate, Q quantity).
    void RecalcOrderLineAmounts(double A, double R, double Q, double vat, double total,
                                double avgCost, bool reduced, bool noStock) {
        const double prc = Num(ds_, "OtsSumPrc");
        const std::string grpText = core::Trim(Text(ds_, "OtsGrp"));
        const auto grp = core::TryStrToInt(grpText);
        // Takes the discount off the amount and works the VAT out again from what is left: 100 at
        // 20% less 10 gives 90, VAT 18 and total 108. It changes the local values, which are
        // written to the line only at the end.
        auto discounted = [&](double off) {
            A -= off;
            vat = r_.WithVat ? Amount(R / 100 * A) : 0;
            total = Amount(A + vat);
        };
        // OtsSumPrc decides whether there is a discount and OtsGrp which sort. A blank, "0",
        // "False" or negative group means OtsSumPrc is a plain percentage; 0 or a higher number
        // written otherwise names a group with bands. Group text that is no number gives no
        // discount here.
        if (prc == 0) {
            SetDiscountFlag(false);
        } else if (grpText.empty() || grpText == "0" || core::SameText(grpText, "False") ||
                   (grp && *grp < 0)) {
            SetDiscountFlag(true);
            const double off = Amount(prc * A / 100);
            SetNum(ds_, "OtsStoinost", off);
            discounted(off);
        } else if (grp) {
            SetDiscountFlag(true);
            BandDiscount(*grp, Q, A, discounted);
        }
        // The line's old sums leave the owner's totals here, so this must come before the new ones
        // are written over them.
        if (reduced && r_.Owner)
            r_.Owner->SubtractGoodsLineTotals(core::Currency::FromDouble(Num(ds_, "Suma")),
                                              core::Currency::FromDouble(Num(ds_, "DDS")),
                                              core::Currency::FromDouble(Num(ds_, "SumaDDS")));
        SetNum(ds_, "Suma", Amount(A));
        SetNum(ds_, "DanOsnova", Amount(A));
        SetNum(ds_, "DDS", Amount(vat));
        SetNum(ds_, "SumaDDS", Amount(total));
        // This is the book value of the whole quantity, not of one unit: 4 at an average cost of
        // 2.50 give 10.00.
        SetNum(ds_, "CenaSch", noStock ? 0 : Amount(Q * avgCost));
    }

    // Looks up the group's kind, then the article's bands, and applies the band reached. If the
    // group cannot be read, the line keeps its full amount.
    template <class Apply> void BandDiscount(int grp, double Q, double A, Apply& discounted) {
        const auto group = Read("SELECT Vid, Kod FROM DBKart.GrpOtstupki WHERE GRP = :g",
                                {{"g", data::Value(grp)}}, "Vid,Kod");
        if (!group || group->empty())
            return;
        const int vid = static_cast<int>(Number(FieldOf(*group, 0)));
        const int kod = static_cast<int>(Number(FieldOf(*group, 1)));
        std::string fields, names;
        // Builds the names in pairs, Ot1, Prc1, Ot2, Prc2 and so on, so threshold i of the result
        // is at 2 * i and its rate at 2 * i + 1 counting from 0. The reading below depends on this
        // order.
        for (int i = 1; i <= 10; ++i) {
            fields += (i > 1 ? ", " : "") + std::string("Ot") + std::to_string(i) + ", Prc" +
                      std::to_string(i);
            names += (i > 1 ? "," : "") + std::string("Ot") + std::to_string(i) + ",Prc" +
                     std::to_string(i);
        }
        const auto bands =
            Read("SELECT " + fields + " FROM DBKart.Otstupki WHERE Grp = :g AND Mat = :m",
                 {{"g", data::Value(grp)},
                  {"m", data::Value(ArticleOf(core::Trim(Text(ds_, "Mat_Usl"))))}},
                 names);
        if (!bands || bands->empty()) {
            SetNum(ds_, "OtsStoinost", 0);
            return;
        }
        // For vid 2 the thresholds are compared with quantity times unit price, otherwise with the
        // quantity.
        const double base = vid == 2 ? Q * Num(ds_, "EdCena") : Q;
        std::optional<std::string> band;
        // There is no break, so the last band reached wins and the thresholds are expected to
        // rise. With bands 10 at 2 and 50 at 5, a base of 20 takes 2 and a base of 60 takes 5. A
        // vid other than 1 or 2 reaches no band.
        for (int i = 0; i < 10; ++i) {
            const double threshold = Number(FieldOf(*bands, 2 * i));
            const bool applies = vid == 1   ? threshold != 0 && threshold <= base
                                 : vid == 2 ? threshold > 0 && threshold <= base
                                            : false;
            if (applies)
                band = core::Trim(FieldOf(*bands, 2 * i + 1));
        }
        if (!band) {
            SetText(ds_, "OtsSumPrc", "0");
            SetNum(ds_, "OtsStoinost", 0);
            return;
        }
        SetText(ds_, "OtsSumPrc", band->empty() ? "0" : *band);
        const double disc = Number(*band);
        // With kod 2 the band's figure is a percentage, with kod 1 a fixed sum: on an amount of
        // 200 a figure of 5 takes off 10 or 5. Other codes take off nothing.
        double off = 0;
        if (kod == 2 && disc > 0)
            off = Amount(disc / 100 * A);
        else if (kod == 1 && disc > 0)
            off = disc;
        SetNum(ds_, "OtsStoinost", off);
        discounted(off);
    }

    void SetDiscountFlag(bool on) {
        if (r_.Owner)
            r_.Owner->SetGoodsLineDiscountFlag(on);
    }

    // Quantity, amounts and book value of the current line (in edit) at a quantity.
    void WriteLine(double qty, double avgCost, const Article& art, bool reduced, bool noStock) {
        const double amount = Amount(Num(ds_, "EdCena") * qty);
        double rate = 0;
        if (r_.WithVat) {
            // The line's own rate goes before the article's, even when it is 0; only a blank one
            // falls back. Without vatFirm_ the rate is 0 whatever either says.
            const std::string own = core::Trim(Text(ds_, "DDSPrc"));
            rate = own.empty() ? art.VatPrc : Number(own);
            if (!vatFirm_)
                rate = 0;
        }
        const double vat = Amount(rate / 100 * amount);
        const double total = Amount(amount + vat);
        SetNum(ds_, "Kol1", qty);
        RecalcOrderLineAmounts(amount, rate, qty, vat, total, avgCost, reduced, noStock);
    }

    // One line; false when the whole fit ends.
    bool FitLine() {
        const OrderKey key = KeyOf(ds_);
        // The entry is bound once, before the loop. If the user picks another warehouse below, the
        // line still draws on the remainder of the warehouse it came with.
        double& remaining = remaining_[key];
        bool asked = false;
        // A second round happens only after a new warehouse was chosen, and asked allows that
        // once, so there are at most two.
        for (;;) {
            const bool noStock = IsNoStockLine();
            double stock = 0, value = 0, avgCost = 0;
            if (!noStock) {
                ledger::GetAccountQtyValuePrice(AccountPath(), stock, value, r_.Date, avgCost,
                                                false, false);
                if (stock > 0 && avgCost <= 0 && !quietCost_)
                    ui::ShowPlainMessage("Грешка! Отчетната стойност е <=0!");
            }
            // Earlier lines of the same key may have used up the remainder, so a later order line
            // can be deleted here although the order had something left at the start.
            if (IsOrder() && remaining <= 0) {
                ds_.Delete();
                return true;
            }
            const std::string code = core::Trim(Text(ds_, "Mat_Usl"));
            if (lotMode_ && !noStock) {
                const auto allocated = AllocateLots(remaining);
                if (!allocated)
                    return false;
                if (*allocated > 0)
                    return true;
                // No lot could be used, so the line is treated as out of stock below, whatever
                // quantity the account showed.
                stock = 0;
            } else {
                // For a line of 6, a remainder of 10 gives 6 and a remainder of 4 gives 4; with
                // keepOwn_ set it stays 6 in both cases.
                const double own = Qty(Num(ds_, "Kol1"));
                const double qty =
                    remaining > own || keepOwn_ || common::IsZeroFloat(remaining) ? own : remaining;
                if (!noStock && (stock >= qty || stock > 0)) {
                    const Article art = ReadArticle(code);
                    double q = qty;
                    bool reduced = false;
                    // With 6 wanted and 4 in stock, OK writes 4 and takes 4 from the remainder.
                    // Cancel leaves the line, its mark and the remainder as they were.
                    if (stock < qty) {
                        if (ui::ShowMessageDialog(
                                "Няма достатъчна складова наличност!\r\nза  №" + code + " - " +
                                    art.Name + "\r\nколичество по заявка/проформа-фактура:" +
                                    QtyText(qty) + "\r\nколичество в склада:" + QtyText(stock) +
                                    "\r\nКоличеството е намалено до това в склада!",
                                ui::mtConfirmation, "", {ui::mbOK, ui::mbCancel}) != ui::mrOk)
                            return true;
                        q = stock;
                        reduced = true;
                    }
                    ds_.Edit();
                    WriteLine(q, avgCost, art, reduced, false);
                    SetText(ds_, "Prof", ProfMark());
                    ds_.Post();
                    remaining -= q;
                    return true;
                }
                if (noStock) {
                    // Without stock the line keeps its price; its amounts follow its quantity.
                    ds_.Edit();
                    SetText(ds_, "Prof", ProfMark());
                    // Only order lines are fitted to the quantity; a proforma line just gets the
                    // mark and a book value of 0, and takes nothing from the remainder.
                    if (IsOrder())
                        WriteLine(qty, 0, ReadArticle(code), false, true);
                    SetNum(ds_, "CenaSch", 0);
                    ds_.Post();
                    remaining -= IsOrder() ? qty : 0;
                    return true;
                }
            }
            // Stock is 0 or negative by now. A line with negative stock stays unmarked and
            // unchanged; only exact zero goes on to the warehouse question and the deletion.
            if (stock != 0)
                return true;
            ds_.Edit();
            SetText(ds_, "Prof", ProfMark());
            ds_.Post();
            if (askWarehouse_ && !asked) {
                asked = true;
                std::string warehouse;
                const auto& ask = common::GetReportStepHooks().AskWarehouseStep;
                if (ask && ask(warehouse, false, "Посочете склад") == common::srOk &&
                    !core::Trim(warehouse).empty()) {
                    ds_.Edit();
                    // Both fields need the new warehouse: the stock query builds its path from
                    // An1, while the lot search reads Skld.
                    SetText(ds_, "Skld", core::Trim(warehouse));
                    SetText(ds_, "An1", core::Trim(warehouse));
                    ds_.Post();
                    continue;
                }
            }
            // Cancel keeps the line with its quantity; it already carries the mark posted above.
            const Article art = ReadArticle(ArticleOf(code));
            if (ui::ShowMessageDialog("Наличното количество за " + code + " - \"" + art.Name +
                                          "\" е 0!\r\nРедът ще бъде изтрит от фактурата!",
                                      ui::mtConfirmation, "", {ui::mbOK, ui::mbCancel}) == ui::mrOk)
                ds_.Delete();
            return true;
        }
    }

    // The line spread over the article's lots in stock, copies of it after it for further lots.
    // The quantity allocated; nothing when the lots did not load ("Nal Err").
    std::optional<double> AllocateLots(double& remaining) {
        const std::string account = core::Trim(Text(ds_, "Smetka"));
        const std::string code = core::Trim(Text(ds_, "Mat_Usl"));
        const std::string article = ArticleOf(code);
        std::string kind = "S";
        if (const auto res = Read("SELECT Kind FROM DBKont.ForGroup30 WHERE Smetka = :s",
                                  {{"s", data::Value(account)}}, "Kind");
            res && !core::Trim(FieldOf(*res, 0)).empty())
            kind = core::Trim(FieldOf(*res, 0));
        catalogs::StockAvailabilityRequest req;
        req.Kind = kind;
        const auto d = core::DecodeDate(r_.Date);
        req.Year = d.year;
        req.Month = d.month;
        req.Warehouse = core::Trim(Text(ds_, "Skld"));
        req.MatMasks = {article + lotSep_};
        req.PoPartidi = true;
        data::MemTable NAL;
        if (!catalogs::LoadStockAvailability(req, NAL)) {
            // An edit left open is cancelled before the message, so the line is not stuck in edit
            // when the run ends.
            if (ds_.Editing())
                ds_.Cancel();
            ui::ShowPlainMessage("Nal Err");
            return std::nullopt;
        }
        // A proforma delivers its own quantity: no order stands behind it.
        double need = IsOrder() ? remaining : Qty(Num(ds_, "Kol1"));
        const double requested = need;
        double found = 0, allocated = 0;
        bool first = true;
        // Taken before the first edit, so that each further row starts from the line as it was
        // pulled and not from one already turned into a lot.
        const std::vector<data::Value> original = RowValues(ds_);
        // Lots are used in the order they were loaded until nothing is needed: a need of 10 over
        // lots of 6 and 7 gives rows of 6 and 4.
        for (NAL.First(); !NAL.Eof() && need > 0; NAL.Next()) {
            const std::string lot = core::Trim(NAL.FieldByName("Shiff").AsString());
            const double lotQty = NAL.FieldByName("Kol").AsFloat();
            // Passes over codes of other articles, the article without a lot and lots with nothing
            // in them. The last test also keeps the division by lotQty below from dividing by
            // zero.
            if (ArticleOf(lot) != article || lot == article || lotQty <= 0)
                continue;
            // The first lot takes over the pulled line itself; each later one gets a new row after
            // the row just written.
            if (!first)
                InsertCopyAfter(ds_, original);
            else
                ds_.Edit();
            first = false;
            const double avgCost =
                common::RoundUpByMask(PriceMask(), NAL.FieldByName("Stojn").AsFloat() / lotQty);
            // Counts the whole lot, not the part taken. The walk stops once the need is met, so
            // this is the full usable stock only when there was too little, which is when the
            // message shows it.
            found += lotQty;
            const double q = need >= lotQty ? lotQty : need;
            need -= q;
            SetText(ds_, "Mat_Usl", lot);
            SetText(ds_, "Text", NAL.FieldByName("Name").AsString());
            // Name and VAT rate are kept under the article, so the code is looked up without its
            // lot, while the line's text comes from the lot row.
            Article art = ReadArticle(article);
            WriteLine(q, avgCost, art, false, false);
            // Only fields that held the article or the line's former code move to the lot; other
            // values in them, such as a warehouse, stay.
            for (const char* an : {"An1", "An2", "An3", "An1_pr", "An2_pr", "An3_pr"})
                if (data::Field* f = ds_.FindField(an);
                    f &&
                    (core::Trim(f->AsString()) == article || core::Trim(f->AsString()) == code))
                    f->SetAsString(lot);
            SetText(ds_, "Prof", ProfMark());
            ds_.Post();
            allocated += q;
        }
        if (IsOrder())
            remaining -= allocated;
        if (need > 0 && requested > 0)
            ui::ShowPlainMessage("Заявеното количество по позиция " + article + " " +
                                 ReadArticle(article).Name + " " + QtyText(requested) +
                                 "\n\rе намалено до наличното в склада " + QtyText(found));
        return allocated;
    }
};

// ---- The shortage walk ---------------------------------------------------------------------

using OrderArticle = std::tuple<int, int, std::string, std::string>; // God, Mes, NDoc, St

// Works in two passes, reading every remainder before changing a line, so a failed read leaves the
// document untouched. An entry without a value means the article is not on the order, and its
// lines are kept. The key has no account or warehouse, unlike the fitter's.
void FillRemaining(data::DataSet& ds, const std::string& cust, bool& ok) {
    ok = true;
    std::map<OrderArticle, std::optional<double>> remaining;
    std::vector<std::pair<data::DataSet::Bookmark, OrderArticle>> lines;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        if (Num(ds, "Sign") != kGoodsSign)
            continue;
        const std::string nz = core::Trim(Text(ds, "NZ"));
        if (nz.empty())
            continue;
        // The lot is cut off, so lines with different lots of one article share one remainder.
        OrderArticle key{static_cast<int>(Num(ds, "ZGod")), static_cast<int>(Num(ds, "ZMes")), nz,
                         common::StripAfterLastDot(core::Trim(Text(ds, "Mat_Usl")))};
        lines.emplace_back(ds.GetBookmark(), key);
        if (remaining.count(key))
            continue;
        const auto res =
            Read("SELECT SUM(ZKol) AS ZKol, SUM(DKol) AS DKol FROM DBSys.ZAIAVENIKOL WHERE God = "
                 ":god AND Mes = :mes AND NDoc = :ndoc AND Cust = :cust AND St = :st",
                 {{"god", data::Value(std::get<0>(key))},
                  {"mes", data::Value(std::get<1>(key))},
                  {"ndoc", data::Value(nz)},
                  {"cust", data::Value(cust)},
                  {"st", data::Value(std::get<3>(key))}},
                 "ZKol,DKol");
        if (!res) {
            ui::ShowMessageDialog("Неуспешно четене на остатъците по заявка " + nz +
                                      "!\r\nРедовете не са променени.",
                                  ui::mtError, "", {ui::mbOK});
            ok = false;
            return;
        }
        // The sum over no rows is null and arrives as blank text, which differs from an ordered
        // quantity of 0; the test must therefore come before Number.
        if (core::Trim(FieldOf(*res, 0)).empty()) {
            remaining[key] = std::nullopt; // not on the order
            continue;
        }
        const double ordered = Qty(Number(FieldOf(*res, 0)));
        const double delivered = Qty(Number(FieldOf(*res, 1)));
        // More delivered than ordered: the line keeps its quantity (negative marks it).
        remaining[key] = delivered <= ordered ? ordered - delivered : -1;
    }
    for (const auto& [bm, key] : lines) {
        // A reference is needed here, because setting it to 0 at the end of the round is what
        // later lines of the same article see.
        auto& rest = remaining[key];
        if (!rest || !ds.BookmarkValid(bm))
            continue;
        ds.GotoBookmark(bm);
        if (*rest < 0)
            continue;
        // With 10 ordered and 4 delivered, the first line becomes 6 and sets the rest to 0, so a
        // second line with the article is deleted here.
        if (common::IsZeroFloat(*rest) || *rest <= 0) {
            ds.Delete();
            continue;
        }
        ds.Edit();
        SetNum(ds, "Kol1", *rest);
        ds.Post();
        // The order's rest is delivered once, however many lines carry the article.
        rest = 0.0;
    }
}

} // namespace

void LoadOrderLinesIntoDocument(data::DataSet& Lines, const OrderLinesRequest& r) {
    OrderLinesFitter(Lines, r).Run();
}

// Only orders are first cut to their remainder; for other kinds the lines go to the host with the
// quantities they have. A failed read ends the check before any line is opened.
void CheckOrderShortage(data::DataSet& Lines, const std::string& Cust, int Kind,
                        documents::GoodsLineHost& Host) {
    data::DataSet& ds = Lines;
    if (Kind == kFromOrder) {
        bool ok = true;
        FillRemaining(ds, core::Trim(Cust), ok);
        if (!ok)
            return;
    }
    // The goods lines are collected first because the host's edits and the added copies change the
    // rows during the walk.
    std::vector<data::DataSet::Bookmark> goods;
    for (ds.First(); !ds.Eof(); ds.Next())
        if (Num(ds, "Sign") == kGoodsSign)
            goods.push_back(ds.GetBookmark());
    std::set<data::DataSet::Bookmark> walked;
    for (const auto bm : goods) {
        if (walked.count(bm) || !ds.BookmarkValid(bm))
            continue;
        walked.insert(bm);
        ds.GotoBookmark(bm);
        // The quantity is read before the host opens the line, as it is the only record of what
        // was asked: 10 before and 7 after mean a shortage of 3.
        const double Q = Num(ds, "Kol1");
        const std::string article = common::StripAfterLastDot(core::Trim(Text(ds, "Mat_Usl")));
        ds.Edit();
        SetText(ds, "Prof", "1");
        ds.Post();
        Host.EditCurrentGoodsLine();
        // The host may have removed the line or put another article on it; in both cases there is
        // no shortage to ask about. A change of lot alone still counts as the same article.
        if (!ds.BookmarkValid(bm))
            continue;
        ds.GotoBookmark(bm);
        if (common::StripAfterLastDot(core::Trim(Text(ds, "Mat_Usl"))) != article)
            continue;
        const double confirmed = Num(ds, "Kol1");
        const std::string name = Text(ds, "Text");
        double shortage = Q - confirmed;
        auto last = bm;
        while (Qty(shortage) > 0) {
            if (ui::ShowMessageDialog(
                    "Имате недостиг на кол-вопо позиция:" + article + " - " + name +
                        "\r\n   Заявено кол-во:" + QtyText(confirmed + shortage) +
                        "\r\nПотвърдено кол-во:" + QtyText(confirmed) +
                        "\r\n  Недостиг кол-во:" + QtyText(shortage) +
                        "\r\n\r\n          Желаете ли да допълните необходимото кол-во от друга "
                        "партира ?",
                    ui::mtConfirmation, "", {ui::mbYes, ui::mbNo}) != ui::mrYes)
                break;
            // The copy is made from the line last confirmed and placed after it, so the lots of
            // one article stay together. It gets the article without a lot and only the quantity
            // still short.
            ds.GotoBookmark(last);
            const auto values = RowValues(ds);
            InsertCopyAfter(ds, values);
            SetText(ds, "Mat_Usl", article);
            SetNum(ds, "Kol1", Qty(shortage));
            ds.Post();
            const auto added = ds.GetBookmark();
            walked.insert(added);
            Host.EditCurrentGoodsLine();
            // If the added line was removed in the edit, the shortage stays the same and the
            // question comes again; it ends with No or when nothing is short. With 3 short and 2
            // confirmed on the new line, it asks once more for 1.
            if (ds.BookmarkValid(added)) {
                ds.GotoBookmark(added);
                shortage -= Num(ds, "Kol1");
                last = added;
            }
        }
    }
}

void InstallOrderCompletion() {
    // Starts from the hooks already set and replaces two of them, so that the others survive the
    // SetTradeHooks call.
    sales::TradeHooks hooks = sales::GetTradeHooks();
    hooks.LoadOrderLinesIntoDocument = [](data::DataSet& lines, int zGod, int zMes, int kind,
                                          bool flDDS, core::DateTime date,
                                          const std::string& customer, const std::string& number,
                                          documents::GoodsLineHost* owner, int linesBefore) {
        OrderLinesRequest r;
        r.OrderYear = zGod;
        r.OrderMonth = zMes;
        r.NDoc = number;
        r.Cust = customer;
        r.Date = date;
        r.WithVat = flDDS;
        r.Kind = kind;
        r.Owner = owner;
        r.LinesBefore = linesBefore;
        LoadOrderLinesIntoDocument(lines, r);
    };
    hooks.CheckOrderShortage = [](const std::string&, const std::string& customer, int kind,
                                  documents::TFmCust_M& form) {
        // Without a line dataset the form has nothing to check. The form itself serves as the host
        // that opens each line.
        if (form.TempCDS)
            CheckOrderShortage(*form.TempCDS, customer, kind, form);
    };
    sales::SetTradeHooks(std::move(hooks));
}

} // namespace trade
