// The plain rules of the packing by customer order.
#include "warehouse/packaging/PackingRules.h"

#include <cmath>
#include <cstdint>

#include "common/NumberHelpers.h"
#include "platform/core/Format.h"

namespace warehouse {

namespace {

// Works on plain values and keeps no state: strings, numbers and small structs come in, results go
// out, and what does not fit shows in the result itself, such as an empty optional or
// PalletCodes::Error. The helpers in the unnamed namespace carry the text work. PadLeft fills but
// never cuts, so a value longer than its width comes through whole and a fixed layout has to check
// lengths itself. Mid answers out-of-range positions with an empty string, which lets the scan
// reader probe a text without checking its size first.
std::string PadLeft(const std::string& s, char fill, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), fill) + s;
}

// A batch character's number: "1".."9", a letter from "A" = 10; -1 for anything else.
int BatchNumber(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 55;
    return -1;
}

bool KeptScanCharacter(char c) {
    return c == '!' || c == '#' || c == '.' || (c >= '0' && c <= '9') || c == '@' ||
           (c >= 'A' && c <= 'Z') || c == ']' || c == '^';
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// 1-based substring that never reads past the text.
std::string Mid(const std::string& s, long from, long count) {
    if (from < 1 || count <= 0 || static_cast<std::size_t>(from) > s.size())
        return {};
    return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

std::string WholeText(double v) {
    return std::to_string(std::llround(v));
}

} // namespace

// Only the first "!" divides the text, so a later one stays in the call-off. "123456!2" gives
// "0000123456" and "02"; "123456!" gives the call-off "00", while a text without "!" leaves it
// empty.
CustomerOrderNumber SplitCustomerOrder(const std::string& ppcNom) {
    CustomerOrderNumber out;
    std::string order = ppcNom;
    const std::size_t bang = ppcNom.find('!');
    if (bang != std::string::npos) {
        order = ppcNom.substr(0, bang);
        out.CallOff = PadLeft(ppcNom.substr(bang + 1), '0', 2);
    }
    out.Order = PadLeft(order, '0', 10);
    return out;
}

std::optional<core::DateTime> BatchProductionDate(const std::string& batch,
                                                  core::DateTime docDate) {
    if (batch.size() < 3 || batch[0] < '0' || batch[0] > '9')
        return std::nullopt;
    const int digit = batch[0] - '0';
    const int month = BatchNumber(batch[1]);
    const int day = BatchNumber(batch[2]);
    const int docYear = core::DecodeDate(docDate).year;
    // Steps back from the document's year to the nearest year ending in the digit. For 2024 and
    // digit 5, 2019 % 10 = 9, so the year is 2015; for digit 4 the remainder is 0 and it stays
    // 2024. The added 10 keeps the remainder from going negative.
    int year = docYear - ((docYear - digit) % 10 + 10) % 10;
    auto date = core::TryEncodeDate(year, month, day);
    // Only a date in the document's own year can still lie ahead of it: batch "4A3" against 10
    // February 2024 first gives 3 October 2024 and so becomes 3 October 2014.
    if (date && *date > docDate)
        date = core::TryEncodeDate(year - 10, month, day);
    return date;
}

ReelScan ReadReelScan(const std::string& raw, const std::string& zAltNum,
                      const std::string& batVendor) {
    ReelScan scan;
    // Tested on the raw text, before filtering, and nothing else of the scan is read: the result
    // carries only its kind.
    if (!raw.empty() && raw[0] == '^') {
        scan.What = ReelScan::Kind::Caret;
        return scan;
    }
    // Counts the raw characters, including those the filter below drops, so it equals text.size()
    // only when nothing was dropped.
    const long length = static_cast<long>(raw.size());
    std::string text;
    for (char c : raw)
        if (KeptScanCharacter(c))
            text += c;
    const std::string altPrefix = "240" + zAltNum;
    const std::string batMark = "#95" + batVendor + "#";
    const std::size_t bang = text.find('!');
    // Comes before the label tests, so a text with "!" is a reel code whatever else it resembles.
    // What stands before the first "!" is discarded.
    if (bang != std::string::npos) {
        scan.ReelCode = text.substr(bang + 1);
        return scan;
    }
    // The closing "A" is looked up at the raw length. If the filter dropped a character, that
    // position lies past the text, Mid gives an empty string and the branch is not taken, so
    // inside it length and text.size() agree.
    if (length > 20 && !StartsWith(text, altPrefix) && !StartsWith(text, "T") &&
        !StartsWith(text, "V") && !StartsWith(text, "96") && Mid(text, length, 1) == "A") {
        // A reel label of buyer "1124": the batch ends the text, the customer's code before it.
        scan.What = ReelScan::Kind::Lookup;
        // Takes the 8 characters just before the closing "A". With length above 20, the cut at
        // length - 9 below leaves at least 12 characters.
        scan.Batch = Mid(text, length - 8, 8);
        std::string code = text.substr(0, static_cast<std::size_t>(length - 9));
        // The last 12 characters before the batch are not part of the customer's code. A
        // 31-character text leaves 22, then 10: "1234567890" becomes "12.34567890" and then
        // "12.34567.890". The second position, 8, already counts the first dot.
        code = code.size() > 12 ? code.substr(0, code.size() - 12) : std::string();
        code.insert(std::min<std::size_t>(2, code.size()), ".");
        if (code.size() > 7)
            code.insert(8, ".");
        scan.Customer = code;
        return scan;
    }
    const std::size_t mark = text.find(batMark);
    // A mark at 3 or later leaves at least one character between the two skipped leading ones and
    // the mark.
    if (mark != std::string::npos && mark >= 3) {
        // A reel label of buyer "1301".
        scan.What = ReelScan::Kind::Lookup;
        scan.Batch = Mid(text, length - 7, 8);
        const std::string rest = text.substr(2);
        scan.Customer = rest.substr(0, rest.find('#'));
        return scan;
    }
    if (StartsWith(text, "]") || StartsWith(text, altPrefix)) {
        // GS1: the customer's item code (240), then the batch (10).
        const std::string rest = text.substr(StartsWith(text, "]") ? 4 : 3);
        scan.What = ReelScan::Kind::Lookup;
        // The code takes 8 characters, positions 9 and 10 hold the "10" and are skipped, and the
        // batch starts at 11. "2401234567810ABCDEFGH" gives "12345678" and "ABCDEFGH".
        scan.Customer = Mid(rest, 1, 8);
        scan.Batch = Mid(rest, 11, 8);
        return scan;
    }
    scan.ReelCode = text;
    return scan;
}

// Each reel is compared only with the one before it, so the reels must arrive sorted by code and
// batch; otherwise headers and groups repeat. The batch is cut into 3 characters for the header, 4
// for the group and 1 for the reel's place. A range stays open in start and end until a reel
// breaks it, and is written only then.
std::string CompactReelList(const std::vector<PalletReel>& reels) {
    std::string list, header, group, start, end;
    const auto range = [&] { return start == end ? start : start + "-" + end; };
    for (const PalletReel& r : reels) {
        const std::string head = r.Code + r.Batch.substr(0, 3);
        if (head != header) {
            header = head;
            // The open range belongs to the previous header and must be written before the new
            // one. Clearing group afterwards keeps the next step from writing it a second time.
            if (!list.empty())
                list += range() + "\r\n";
            list += header + ":" + "\r\n";
            group.clear();
        }
        const std::string g = r.Batch.size() > 3 ? r.Batch.substr(3, 4) : std::string();
        const std::string place = r.Batch.size() > 7 ? r.Batch.substr(7, 1) : std::string();
        if (g != group || group.empty()) {
            if (!group.empty())
                list += range() + "\r\n";
            group = g;
            list += g + "/";
            start = end = place;
            continue;
        }
        // A reel with the same place as the last one adds nothing. Places 1, 2, 3, 5 extend the
        // range to "1-3" and then open "5", giving "1-3,5". Neighbours are judged by character
        // code, so "9" and "A" do not join.
        if (place != end) {
            if (!place.empty() && !end.empty() && place[0] == end[0] + 1) {
                end = place;
            } else {
                list += range() + ",";
                start = end = place;
            }
        }
    }
    // The last range has had no successor to close it.
    if (!reels.empty())
        list += range();
    return list;
}

int Gs1CheckDigit(const std::string& body) {
    int sum = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A character that is not a digit counts as 0 but still uses up its position, so the
        // weights after it do not shift.
        const int d = body[i] >= '0' && body[i] <= '9' ? body[i] - '0' : 0;
        sum += d * (i % 2 == 0 ? 3 : 1);
    }
    // "123" sums to 3 + 2 + 9 = 14 and gives 6. The outer remainder turns 10 into 0 when the sum
    // is a multiple of ten.
    return (10 - sum % 10) % 10;
}

// The buyer selects the layout: "1505" and "1525" return early with marked GS1 fields, and the
// rest share the fixed-width layout at the end. For "1505" BC_Q stays empty.
PalletCodes MakePalletCodes(const PalletCodeInput& in) {
    PalletCodes out;
    const std::string fnc1 = "&FNC1;";
    const std::string date = in.PDate ? core::FormatDateTime("ddmmyy", *in.PDate) : std::string();
    if (in.Buyer == "1505") {
        out.BC_I = fnc1 + "001" + in.Gs1Number;
        out.BC_H = fnc1 + "240" + in.PMICode + fnc1 + "10" + in.OrderNum + fnc1 + "30" +
                   core::FloatToStr(in.Kol);
        return out;
    }
    if (in.Buyer == "1525") {
        std::string bestBefore = "0000";
        if (in.ShelfDays > 0 && in.PDate)
            bestBefore = core::FormatDateTime("yymmdd", core::IncDay(*in.PDate, in.ShelfDays));
        out.BC_Q = fnc1 + "001" + in.Gs1Number;
        // The check digit covers the number together with the appended "001". "1234567890" makes
        // the body "1234567890001", whose weighted sum 98 gives 2.
        const std::string body = in.Gs1Number + "001";
        out.BC_I = fnc1 + "02" + body + std::to_string(Gs1CheckDigit(body)) + fnc1 + "15" +
                   bestBefore + fnc1 + "10" + in.OrderNum;
        // Thousandths as a whole number in 8 places: 12.5 becomes "00012500".
        out.BC_H = fnc1 + "37" + PadLeft(WholeText(in.Kol * 1000), '0', 8);
        return out;
    }
    std::string item;
    for (char c : in.PMICode)
        if (c != '.')
            item += c;
    out.BC_I = "I" + item + "0" + in.PStatus + in.PMIOrder + in.CallOff +
               PadLeft(std::to_string(in.PID), '0', 3);
    std::string expiry = "0000";
    if (in.ShelfDays > 0 && in.PDate)
        expiry = core::FormatDateTime("mmyy", core::IncDay(*in.PDate, in.ShelfDays));
    out.BC_H = "H00" + in.Vdr + date + expiry + in.MFBatchID;
    // The quantity is rounded to a whole number first and the "0" then makes it tenfold: 123.4
    // becomes "1230".
    const std::string kol = WholeText(in.Kol) + "0";
    const std::string neto = WholeText(in.Neto);
    const std::string bruto = WholeText(in.Bruto);
    // An overlong value would push the following ones out of their positions. On this error BC_I
    // and BC_H are already filled and BC_Q is empty, so callers must look at Error.
    if (kol.size() > 7 || neto.size() > 4 || bruto.size() > 4) {
        out.Error = "Палет № " + std::to_string(in.PID) +
                    ": количеството, нетото или брутото не се побират в баркода!";
        return out;
    }
    // Quantity 123.4, net 56 and gross 60 give "Q", "0001230", "0056", "0060" and "01".
    out.BC_Q = "Q" + PadLeft(kol, '0', 7) + PadLeft(neto, '0', 4) + PadLeft(bruto, '0', 4) + "01";
    return out;
}

// Rounding happens once, on the whole need: 0.4 for each of 3 pallets is rounded as 1.2, not as
// three separate 0.4 values.
double PackagingNeed(double needPerUnit, bool partFL, bool countRows, int pallets, int rows,
                     double packedQty, const std::string& qtyMask) {
    double need = 0;
    if (!partFL)
        need = needPerUnit * pallets;
    else if (countRows)
        need = needPerUnit * rows;
    else
        need = needPerUnit * packedQty;
    return common::RoundUpByMask(qtyMask, need);
}

std::vector<double> SpreadPackagingCost(double total, const std::vector<double>& weights,
                                        const std::string& amountMask) {
    std::vector<double> shares(weights.size(), 0.0);
    if (weights.empty())
        return shares;
    double sumWeights = 0;
    for (double w : weights)
        sumWeights += w;
    // With weights that sum to 0 the unit is 0, so every row before the last gets nothing and the
    // last takes the whole total.
    const double unit = sumWeights == 0 ? 0 : total / sumWeights;
    double left = total;
    for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
        double share = common::RoundUpByMask(amountMask, weights[i] * unit);
        // Rounding up can use the total early. Spreading 0.02 over four equal rows with a
        // two-decimal mask gives 0.01, 0.01, 0 and 0.
        if (share > left)
            share = std::max(0.0, left);
        shares[i] = share;
        left = common::RoundUpByMask(amountMask, left - share);
    }
    // Takes the remainder, so the rounding differences land here: 10 over three equal rows gives
    // 3.34, 3.34 and 3.32.
    shares.back() = common::RoundUpByMask(amountMask, std::max(0.0, left));
    return shares;
}

} // namespace warehouse
