// The breakdown's explosion of a recipe into component rows through the goods line dialog, with
// the automatic batches, and the distribution of the document's value over the rows.
#include <cmath>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/FeatureRights.h"
#include "common/FreeNumbers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "documents/DocumentProcedures.h"
#include "documents/TAFOtsStoki.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/breakdown/TfmRazpad.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// Amounts compared and distributed in ten-thousandths.
std::int64_t TenThousandths(double v) {
    // Whole numbers compare exactly where doubles may not: 0.1 + 0.2 and 0.3 both become 3000.
    return std::llround(v * 10000);
}

// Reads through the field's text, so a blank or unreadable value counts as 0. Prof is written as
// text by StEdExit and is read back this way.
double RowFloat(data::DataSet& rows, const char* field) {
    return core::ParseAmountDef(core::Trim(rows.FieldByName(field).AsString()), 0);
}

// One component of the recipe. The sign of Tocki chooses the price in StEdExit: positive is a
// multiple of the product's unit value, negative is the price itself with the sign dropped, zero
// gives no price.
struct RecipeNeed {
    std::string NeedId;
    double KolBrutto = 0;
    double Tocki = 0;
};

// The sale-price check of the goods line dialog, off while the recipe's dialogs run.
class SalePriceCheckOff {
public:
    // The destructor puts the saved setting back on every way out of the scope, exceptions
    // included.
    SalePriceCheckOff() : saved_(common::CurrentSession().Nastr_1_703_789_720) {
        common::CurrentSession().Nastr_1_703_789_720 = false;
    }
    ~SalePriceCheckOff() { common::CurrentSession().Nastr_1_703_789_720 = saved_; }

private:
    bool saved_;
};

// The rows shared by value: Suma, SumaDDS and CenaSch take the share; EdCena the unit value.
void TakeShare(data::DataSet& rows, double share) {
    // Works on the current row; the caller positions the table first.
    const auto& s = common::CurrentSession();
    rows.Edit();
    rows.FieldByName("Suma").SetAsFloat(share);
    rows.FieldByName("SumaDDS").SetAsFloat(share);
    const double kol = rows.FieldByName("Kol1").AsFloat();
    // A row without quantity or share keeps the EdCena it had, which also avoids dividing by zero.
    // Otherwise the price passes through the price mask: a share of 10 over a quantity of 4 gives
    // 2.5.
    if (kol != 0 && share != 0)
        rows.FieldByName("EdCena").SetAsFloat(
            core::ParseAmountDef(core::FormatFloat(s.PriceMask, share / kol), 0));
    rows.Post();
}

void Proportionally(data::DataSet& rows, double total, bool onlyWithPoints) {
    documents::DistributeAmountByField(rows, "Suma", "CenaSch", total, onlyWithPoints);
    for (rows.First(); !rows.Eof(); rows.Next())
        TakeShare(rows, rows.FieldByName("CenaSch").AsFloat());
}

} // namespace

// Returns true when rows were rewritten, false when the table is empty or already adds up to the
// value. By points, the rows without points keep their Suma and the rest is split by Prof: of 100
// with 20 fixed, rows of 3 and 1 points take 60 and 20.
bool DistributeBreakdownValue(data::DataSet& rows, double value, bool byPoints,
                              bool onlyWithPoints) {
    const auto& s = common::CurrentSession();
    const std::int64_t total = TenThousandths(common::RoundUpByMask(s.AmountMask, value));
    std::int64_t sum = 0;
    std::int64_t points = 0;
    double weight = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        sum += TenThousandths(rows.FieldByName("Suma").AsFloat());
        if (RowFloat(rows, "Prof") > 0) {
            weight += RowFloat(rows, "Prof");
            ++points;
        }
    }
    if (rows.RecordCount() == 0 || sum == total)
        return false;
    // With no row of points there is nothing to weigh by: the value goes proportionally.
    if (!byPoints || points == 0) {
        Proportionally(rows, static_cast<double>(total) / 10000, onlyWithPoints);
        rows.First();
        return true;
    }
    // What the rows without points already hold is taken off the total before the split.
    std::int64_t fixed = 0;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (RowFloat(rows, "Prof") <= 0)
            fixed += TenThousandths(rows.FieldByName("Suma").AsFloat());
    // The weight cannot be zero here, since at least one row has Prof above 0. The division by
    // 10000 turns ten-thousandths back into an amount.
    const double perPoint = static_cast<double>(total - fixed) / weight / 10000;
    std::int64_t running = 0;
    double largest = 0;
    data::DataSet::Bookmark largestRow = -1;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const double prof = RowFloat(rows, "Prof");
        // A row with points but no quantity takes no share. Its old Suma still counts in the
        // running sum, so the correction below evens out the difference.
        if (prof > 0 && rows.FieldByName("Kol1").AsFloat() > 0) {
            const double share = common::RoundUpByMask(s.AmountMask, prof * perPoint);
            TakeShare(rows, share);
            // Strictly greater, so of equal shares the first row is remembered.
            if (share > largest) {
                largest = share;
                largestRow = rows.GetBookmark();
            }
        }
        running += TenThousandths(rows.FieldByName("Suma").AsFloat());
    }
    // Rounded shares may miss the total. With a two-decimal mask, 100 over three equal rows gives
    // 33.33 each, and the missing 0.01 goes to the first of them. TakeShare then also renews that
    // row's unit price.
    if (running != total && largestRow >= 0 && rows.BookmarkValid(largestRow)) {
        rows.GotoBookmark(largestRow);
        TakeShare(rows, rows.FieldByName("Suma").AsFloat() +
                            static_cast<double>(total - running) / 10000);
    }
    rows.First();
    return true;
}

// Runs when the value field is left: checks the inputs, settles what happens to rows already
// present, adds the components by sets or by recipe, then spreads the value over them.
void TfmRazpad::StEdExit() {
    // Rows already present are left alone unless something changed; an empty table goes on
    // regardless.
    if (!TempCDS || (!IsChanged && TempCDS->RecordCount() > 0))
        return;
    const auto& s = common::CurrentSession();
    const double value = core::ParseAmount(core::Trim(StEd.Text()));
    if (value == core::kNotANumber) {
        ui::ShowMessageDialog("Невалидни данни за числово поле!", ui::mtError, kCaption,
                              {ui::mbOK});
        StEd.SetText("");
        SetActiveControl(&StEd);
        return;
    }
    if (core::Trim(ToSklEd.Text()).empty() && ToSklEd.Visible()) {
        SetActiveControl(&ToSklEd);
        return;
    }
    const double q = core::ParseAmountDef(core::Trim(KolEd.Text()), 0);
    if (std::fabs(q) < 0.000001) {
        StEd.SetText("");
        ui::ShowMessageDialog("Не е въведено количество!", ui::mtError, kCaption, {ui::mbOK});
        SetActiveControl(&KolEd);
        return;
    }
    // A recipe of no quantity cannot be multiplied: nothing is exploded.
    if (!IzvlFl && Rec_Kol == 0) {
        Warn("Количеството по рецепта №" + core::Trim(RCNum.Text()) + " за изделие " +
             core::Trim(FromMat.Text()) + " е НУЛА!");
        return;
    }
    // While scanning, a user without this right has the old rows cleared without a question; the
    // others are asked. An extracted document skips both and keeps its rows.
    if (!IzvlFl && TempCDS->RecordCount() > 0 && ScanningMode &&
        !common::UserHasRight(4, 802, 881)) {
        TempCDS->EmptyDataSet();
    } else if (!IzvlFl && TempCDS->RecordCount() > 0) {
        const int answer = ui::ShowMessageDialog("Има въвдени материали!\r\nДа бъдат ли изтрити?",
                                                 ui::mtConfirmation, kCaption,
                                                 {ui::mbYes, ui::mbNo, ui::mbCancel});
        // Cancel leaves everything as it was. No keeps the old rows, and the new ones are added
        // after them.
        if (answer == ui::mrCancel)
            return;
        if (answer == ui::mrYes)
            TempCDS->EmptyDataSet();
    }
    if (ScanningMode) {
        if (!MakeSets(value))
            return;
    } else if (Rec_Kol != 0) {
        std::unique_ptr<data::MemTable> needs;
        if (!common::ServerSqlTable("SELECT NeedId, Need_KolBrutto, Need_Tocki FROM "
                                    "DBProd.RECNEEDS WHERE IzdelieID = :product AND ReceptaID = "
                                    ":recipe",
                                    {{"product", NeedsProduct}, {"recipe", NeedsRecipe}}, 1,
                                    needs) ||
            !needs) {
            ui::ShowPlainMessage("Не са открити данни за тази рецепта");
            return;
        }
        std::vector<RecipeNeed> list;
        for (needs->First(); !needs->Eof(); needs->Next())
            list.push_back({core::Trim(needs->FieldByName("NeedId").AsString()),
                            needs->FieldByName("Need_KolBrutto").AsFloat(),
                            needs->FieldByName("Need_Tocki").AsFloat()});
        // The scale from recipe to document: 30 pieces on a recipe for 10 give 3, so a need of 2.5
        // becomes 7.5.
        const double k = q / Rec_Kol;
        const std::string warehouse = core::Trim(ToSklEd.Text());
        StopPoRecepta = false;
        const double v = common::RoundUpByMask(s.AmountMask, value);
        const double qq = common::RoundUpByMask(s.QuantityMask, q);
        const double unit = common::RoundUpByMask(s.PriceMask, v / qq);
        // Lives to the end of this branch, so the setting is back before the value is distributed.
        const SalePriceCheckOff priceCheckOff;
        const bool batches = Flag(1, 705, 314, 100), datePattern = Flag(955, 0, 0, 2);
        const std::string dateText = core::Trim(SchData.Text());
        const core::DateTime day = core::TryStrToDate(dateText).value_or(core::DateTime());
        for (const RecipeNeed& need : list) {
            // Looked at before each need; rows already added stay when the run is stopped.
            if (StopPoRecepta)
                break;
            double price = 0;
            if (need.Tocki != 0) {
                Tochki = need.Tocki;
                // With a unit value of 5, points of 0.4 give a price of 2, while points of -3 give
                // a price of 3.
                price = Tochki > 0 ? common::RoundUpByMask(s.PriceMask, unit * Tochki) : -Tochki;
            }
            documents::GoodsLineRequest r;
            r.Date = day;
            r.Lines = TempCDS.get();
            r.DocType = 315;
            r.Kind = REL;
            r.Warehouse = warehouse;
            r.ImportCode = need.NeedId;
            r.ImportQuantity =
                core::ParseAmountDef(core::FormatFloat(s.QuantityMask, need.KolBrutto * k), 0);
            r.ImportInfo = "Стойност за разпределение: " + OstST;
            r.ImportPrice = price;
            r.Owner = this;
            // The dialog may add nothing, and the count before and after tells.
            const int before = TempCDS->RecordCount();
            BreakdownGoodsLine()(r);
            // Only the row the dialog added takes the need's points and a batch.
            if (TempCDS->RecordCount() <= before)
                continue;
            TempCDS->Last();
            // The dialog may also end with another article; that row stays but gets neither points
            // nor batch.
            if (core::Trim(TempCDS->FieldByName("Mat_Usl").AsString()) != need.NeedId)
                continue;
            TempCDS->Edit();
            TempCDS->FieldByName("Prof").SetAsString(core::FloatToStr(need.Tocki));
            if (batches) {
                const std::string code =
                    common::StripAfterLastDot(TempCDS->FieldByName("Mat_Usl").AsString());
                std::string sep = s.Nastr_1_703_789_1000;
                if (sep.empty())
                    sep = ".";
                const auto d = core::DecodeDate(day);
                // Five characters: the last one of the typed date, then month and day. A date text
                // ending in 4 on 7 March gives 40307.
                const std::string stamp = std::string(1, dateText.empty() ? '0' : dateText.back()) +
                                          core::FormatFloat("00", d.month) +
                                          core::FormatFloat("00", d.day);
                std::string batch;
                common::GetFirstFreeLot("FBDATA", "Mat", code, batch);
                const auto at = batch.find(sep);
                // Under the date pattern, a proposed lot is kept only if the stamp follows its
                // first separator. Otherwise the batch is built anew: code A1 with a dot gives
                // A1.403070.
                if (datePattern &&
                    (at == std::string::npos || batch.substr(at + sep.size(), 5) != stamp))
                    batch = code + sep + stamp + "0";
                if (!batch.empty()) {
                    TempCDS->FieldByName("Mat_Usl").SetAsString(batch);
                    TempCDS->FieldByName("An2").SetAsString(batch);
                    TempCDS->FieldByName("An2_pr").SetAsString(batch);
                    TempCDS->FieldByName("NoPart").SetAsString(stamp);
                    // This mark is what the save looks for when it creates batch articles.
                    TempCDS->FieldByName("ConsiFl").SetAsString("True");
                }
            }
            TempCDS->Post();
        }
    }
    if (Flag(1, 705, 315, 89))
        DistributeBreakdownValue(*TempCDS, value, Flag(1, 705, 303, 74), Flag(1, 705, 315, 90));
    TempCDSAfterPost();
    TempCDS->First();
}

} // namespace warehouse
