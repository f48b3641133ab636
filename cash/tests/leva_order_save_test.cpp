// The cash orders in leva saved through the server on both roads: the rows the windows send,
// the postings (intermediate paths stepped through, red rows negated, preliminary rows not
// posted), the order registers, the keyed number reads and the drawing of a free number, the
// preliminary order taken over once, and the reversal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cash/LevaOrderRecords.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "server/TServerMethods1Client.h"
#include "testing/FilledScreenRows.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace cash {
namespace leva_order_save_test {

// Builds order entries, turns them into the record rows a window would send, saves those through
// the server proxy and reads the firm's tables back. Receipt() and Trip() are the two base
// entries, and a test changes a few fields of one of them, so expected values trace back to these
// two. Save() picks the document kind from the Payment flag and hands out the sar1 key under which
// Postings() then reads the stored postings. The order registers are checked with plain SQL, and
// reversals go to the proxy directly.
const std::string kAmountMask = "### ### ##0.00";
// Three decimals: the receipt line's Kol of 2 is expected as "2.000", while payment lines are
// expected to carry bare numbers.
const std::string kQuantityMask = "0.000";

// Paths are an account and up to five levels split by "/". The posting order is dt, ms2, smM, kt,
// so smM sits next to the credit and ms2 next to the debit. A vari of "red" in any case negates
// the row.
LevaOrderLine Line(const std::string& text, double sum, const std::string& dt,
                   const std::string& kt, const std::string& smM = "", const std::string& vari = "",
                   const std::string& ms2 = "") {
    LevaOrderLine l;
    l.Text = text;
    l.Sum = sum;
    l.SmDt = dt;
    l.SmKt = kt;
    l.SmM = smM;
    l.Vari = vari;
    l.MS2 = ms2;
    return l;
}

// Receipt 5 of 15.03.2024 by cashier 7: 100.00 from customer 15 on invoice 1500.
LevaOrderEntry Receipt() {
    LevaOrderEntry o;
    o.SchData = "15.03.2024";
    o.NumDoc = "5";
    o.DateDoc = "15.03.2024";
    o.NIzp = "0";
    o.Izp = "Иван Петров";
    o.Text = "Плащане по фактура";
    o.LSuma = "100.00";
    o.Kasier = "7";
    o.KasierId = "7 Мария";
    o.NaprL = "От клиенти";
    o.Napr = "1";
    // A "*" stands for an empty level: the sent row has an empty field there and the posting text
    // drops it, giving "411/15/1500".
    o.Lines = {Line("Фактура 1500", 100, "501/7/*/*/*/*", "411/15/1500/*/*/*")};
    // Line() has no parameters for these three, so they are set afterwards. The quantity must
    // reappear in the sent row and in the stored posting.
    o.Lines[0].Kol = 2;
    o.Lines[0].PoDocWid = "1";
    o.Lines[0].PoDocNum = "1500";
    return o;
}

// Payment 8 of 20.03.2024: a business trip of 50.00 through the accountable person's 422 path.
LevaOrderEntry Trip() {
    // Starts from the receipt, so the cashier, the person and every other field not set below
    // carry over.
    LevaOrderEntry o = Receipt();
    o.Payment = true;
    o.NumDoc = "8";
    o.DateDoc = "20.03.2024";
    o.SchData = "20.03.2024";
    o.LSuma = "50.00";
    o.EOSum = "50.00";
    // Replaces the whole list, so the receipt's quantity and invoice reference are gone from the
    // payment's line.
    o.Lines = {
        Line("Командировка", 50, "602/99/*/*/*/*", "501/7/*/*/*/*", "422/5/1/*/*/*", "611100")};
    return o;
}

// The head comes first and then one row per order line, so an order with two lines gives three
// rows.
std::vector<testkit::ScreenRow> Screen(const LevaOrderEntry& o) {
    return testkit::FilledScreenRows([&](data::MemTable& records) {
        AppendLevaOrderRecords(o, kAmountMask, kQuantityMask, records);
    });
}

// Each test runs against the firm that the base fixture provides; the helpers save through the
// proxy but read the results straight from the server's firm.
class LevaOrderSave : public testkit::FirmModes {
protected:
    // Returns whether the server accepted the order. A refused save leaves sar1 at 0 because it is
    // cleared first, and sar2 is dropped, so a test that reverses an order reads the keys from the
    // register.
    bool Save(const LevaOrderEntry& o, std::int64_t& sar1, std::string* why = nullptr) {
        std::int64_t sar2 = 0;
        sar1 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), o.Payment ? 7077 : 7073,
                                         testkit::DocumentStream(Screen(o)), sar1, sar2, why);
    }
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1));
    }
    // Columns joined with '|' in the SQL let one text comparison check several of them.
    std::string Text(const std::string& sql) { return Value(sql).AsString(); }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
};

TEST_P(LevaOrderSave, TheRowsTheWindowsSend) {
    LevaOrderEntry receipt = Receipt();
    receipt.AltSeries = true;
    receipt.Lines.push_back(Line("Сторно", 10, "501/7", "411/15", "", "Red"));
    const auto rows = Screen(receipt);
    ASSERT_EQ(rows.size(), 3u);
    const auto head = data::SudValues(rows[0].Sud);
    EXPECT_EQ(rows[0].TipRec, 707301);
    // The fields are positional: 16 in a receipt head, 21 in a payment head. A field added in the
    // middle shifts all the indexes below.
    ASSERT_EQ(head.size(), 16u);
    EXPECT_EQ(head[9] + "|" + head[10] + "|" + head[11] + "|" + head[15], "100|7|7 Мария|1");
    const auto line = data::SudValues(rows[1].Sud);
    EXPECT_EQ(rows[1].TipRec, 707311);
    ASSERT_EQ(line.size(), 23u);
    // The 23 fields are 11 of the line itself and then two paths of 6, an account with five levels
    // each.
    EXPECT_EQ(std::vector<std::string>(line.begin(), line.begin() + 11),
              (std::vector<std::string>{"1", "100.00", "0.000", "100.00", "2.000", "Фактура 1500",
                                        "1", "", "", "1", "1500"}));
    EXPECT_EQ(
        std::vector<std::string>(line.begin() + 11, line.end()),
        (std::vector<std::string>{"501", "7", "", "", "", "", "411", "15", "1500", "", "", ""}));
    // A red row in any letter case is kind 707312.
    EXPECT_EQ(rows[2].TipRec, 707312);
    // Lines are numbered from 1 across the order, red rows included.
    EXPECT_EQ(data::SudValues(rows[2].Sud)[0], "2");

    LevaOrderEntry payment = Trip();
    payment.Osc = false;
    payment.Masiv = "PreRKOLv";
    // A date mask nobody filled in. The head is expected to be empty at positions 14 and 20.
    payment.PMDate = "  .  .    ";
    const auto prows = Screen(payment);
    ASSERT_EQ(prows.size(), 2u);
    const auto phead = data::SudValues(prows[0].Sud);
    ASSERT_EQ(phead.size(), 21u);
    EXPECT_EQ(prows[0].TipRec, 707701);
    EXPECT_EQ(phead[9] + "|" + phead[14] + "|" + phead[17] + "|" + phead[19] + "|" + phead[20],
              "50.00||PreRKOLv|50|");
    const auto pline = data::SudValues(prows[1].Sud);
    ASSERT_EQ(pline.size(), 25u);
    EXPECT_EQ(prows[1].TipRec, 707711);
    // Unlike the receipt, the payment line sends its amounts without the mask ("50", not "50.00")
    // and keeps the intermediate path in one field, stars included.
    EXPECT_EQ(pline[1] + "|" + pline[2] + "|" + pline[3] + "|" + pline[4] + "|" + pline[6] + "|" +
                  pline[8] + "|" + pline[23],
              "50|0|50|0|0|422/5/1/*/*/*|не");
}

TEST_P(LevaOrderSave, AReceiptPostsTheCashAgainstTheRowAndRegistersItsNumber) {
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(Receipt(), sar1, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 501/7 Kt 411/15/1500 100.00"}));
    // The quantity of 2 belongs to the credit side, where the customer's path is; the debit side
    // stays at zero.
    EXPECT_EQ(Text("SELECT KolKt || '|' || KolDt FROM DbSysD.SYS_VS_D"), "2.0|0.0");
    // Receipts are stored with KWidDoc 24 and payments with 25, whichever of 7073 and 7077 they
    // were sent under.
    EXPECT_EQ(Count("SELECT KWidDoc FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(sar1)),
              24);
    // Year and month are derived from the document date: 15.03.2024 gives 2024 and 3.
    EXPECT_EQ(Text("SELECT Godina || '|' || NPKO || '|' || Mesec || '|' || Suma || '|' || ADate "
                   "FROM DBSys.PKOLv"),
              "2024|5|3|100.0|2024-03-15");
    // The register row keeps the document's key, which is what ties a number to its postings.
    EXPECT_EQ(Count("SELECT SAR1 FROM DBSys.PKOLv"), sar1);
    // The windows' keyed read of the register.
    EXPECT_EQ(LevaOrderNumberUsed("PKOLv", 2024, "5"), std::optional<bool>(true));
    // The key is the year together with the number, so 5 is still free in 2023.
    EXPECT_EQ(LevaOrderNumberUsed("PKOLv", 2023, "5"), std::optional<bool>(false));
    // The quote stays part of the number looked up, so the text matches no row.
    EXPECT_EQ(LevaOrderNumberUsed("PKOLv", 2024, "5' OR '1'='1"), std::optional<bool>(false));
    // A table that is not an order register gives no answer at all, which differs from "free";
    // callers must test the optional before its value.
    EXPECT_EQ(LevaOrderNumberUsed("SYS_VD_D", 2024, "5"), std::nullopt);

    // Reversed: the postings are off and the number stays used.
    std::int64_t rev1 = 0, rev2 = 0;
    // A reversal needs both keys of the document, and Save() does not hand out the second.
    const std::int64_t sar2 = Count("SELECT SAR2 FROM DBSys.PKOLv");
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 7073, sar1, sar2, rev1, rev2));
    // Net movement of the cash account over all postings, the original and its reversal: 100 - 100
    // = 0. Taking debits minus credits holds whichever side the reversal is written on.
    EXPECT_EQ(Number("SELECT SUM(CASE WHEN DtSm = '501' THEN SumDt ELSE 0 END) - SUM(CASE WHEN "
                     "KtSm = '501' THEN SumKt ELSE 0 END) FROM DbSysD.SYS_VS_D"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.PKOLv"), 1);
}

TEST_P(LevaOrderSave, IntermediatePathsAreSteppedThroughAndRedRowsNegated) {
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(Trip(), sar1, &why)) << why;
    // One line of 50.00 becomes two postings of 50.00, so the 422 path is debited and credited by
    // the same sum and ends at zero.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 602/99 Kt 422/5/1 50.00",
                                                        "Dt 422/5/1 Kt 501/7 50.00"}));
    EXPECT_EQ(Count("SELECT KWidDoc FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(sar1)),
              25);
    EXPECT_EQ(Text("SELECT NRKO || '|' || Suma FROM DBSys.RKOLv"), "8|50.0");

    // Debit → line 25 → line 9 → credit.
    LevaOrderEntry twice = Trip();
    // Number 8 is in the register by now, so the second payment needs its own.
    twice.NumDoc = "9";
    twice.Lines[0].MS2 = "401/3";
    ASSERT_TRUE(Save(twice, sar1, &why)) << why;
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 602/99 Kt 401/3 50.00", "Dt 401/3 Kt 422/5/1 50.00",
                                        "Dt 422/5/1 Kt 501/7 50.00"}));

    LevaOrderEntry red = Receipt();
    red.NumDoc = "6";
    // All capitals here and "Red" in the rows test: the case must not matter.
    red.Lines = {Line("Сторно", 30, "501/7", "411/15", "", "RED")};
    ASSERT_TRUE(Save(red, sar1, &why)) << why;
    // The sides stay where they are and only the sign changes.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 501/7 Kt 411/15 -30.00"}));
}

TEST_P(LevaOrderSave, APreliminaryOrderIsPostedOnceByTheOrderThatTakesItOver) {
    LevaOrderEntry pre = Trip();
    pre.NumDoc = "12";
    // These two fields make the order preliminary: it is not posted, and PreRKOLv is the register
    // named for it.
    pre.Osc = false;
    pre.Masiv = "PreRKOLv";
    std::int64_t preSar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(pre, preSar1, &why)) << why;
    // The document itself is stored, with a key, but it has neither postings nor a row in RKOLv.
    EXPECT_TRUE(Postings(preSar1).empty());
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.RKOLv"), 0);
    const auto found = FindPreliminaryOrder(2024, "12");
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->Osce);
    EXPECT_EQ(found->Sar1, preSar1);
    EXPECT_EQ(found->Mesec, 3);

    LevaOrderEntry post = Trip();
    post.NumDoc = "12";
    // OldDoc names the preliminary order being taken over. The posted order may reuse number 12,
    // as the preliminary one never occupied it in RKOLv.
    post.OldDoc = "12";
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(post, sar1, &why)) << why;
    EXPECT_EQ(Postings(sar1).size(), 2u);
    // Looked up again, because found was read before this save.
    EXPECT_TRUE(FindPreliminaryOrder(2024, "12")->Osce);

    // Taken over already: refused, nothing stored.
    post.NumDoc = "13";
    // Number 13 is free, so the refusal can only come from OldDoc; the message accordingly names
    // 12.
    const std::int64_t stored = Count("SELECT count(*) FROM DbSysD.SYS_VD_D");
    EXPECT_FALSE(Save(post, sar1, &why));
    EXPECT_EQ(why, "№12 e вече осчетоводен!");
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D"), stored);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.RKOLv"), 1);

    // Reversing the posted order frees the preliminary one.
    std::int64_t rev1 = 0, rev2 = 0;
    const std::int64_t sar2 = Count("SELECT SAR2 FROM DBSys.RKOLv");
    // Read from the register because the refused save has just reset sar1 to 0. RKOLv holds a
    // single row, so no condition is needed.
    const std::int64_t postedSar1 = Count("SELECT SAR1 FROM DBSys.RKOLv");
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 7077, postedSar1, sar2, rev1, rev2));
    EXPECT_FALSE(FindPreliminaryOrder(2024, "12")->Osce);
    // Only the preliminary order is released; number 12 remains used in the posted register.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.RKOLv"), 1);
}

TEST_P(LevaOrderSave, RefusalsStoreNothingAndSayWhy) {
    std::int64_t sar1 = 0;
    // Occupies number 5, which the first case then sends again unchanged.
    ASSERT_TRUE(Save(Receipt(), sar1));
    // Each change is applied to a fresh receipt. The "no date" case still carries the taken number
    // 5 and expects the date message, so the date must be checked before the number.
    const struct {
        const char* what;
        std::function<void(LevaOrderEntry&)> change;
        std::string why;
    } cases[] = {
        {"taken number", [](LevaOrderEntry&) {}, "Съществуващ номер приходен касов ордер!"},
        {"no number", [](LevaOrderEntry& o) { o.NumDoc = " "; }, "Липсва номер на касовия ордер"},
        {"no date", [](LevaOrderEntry& o) { o.DateDoc = ""; },
         "Датата на документа \"\" не е дата"},
        {"unknown account",
         [](LevaOrderEntry& o) {
             // A free number, so that the account is the only thing left to refuse.
             o.NumDoc = "7";
             // The message says row 2 for the first line, since the head counts as row 1.
             o.Lines[0].SmKt = "4119";
         },
         "Несъществуваща сметка 4119 на ред 2"},
    };
    // Counted after the accepted receipt, so any growth comes from a refused order.
    const std::int64_t stored = Count("SELECT count(*) FROM DbSysD.SYS_VD_D");
    for (const auto& c : cases) {
        LevaOrderEntry o = Receipt();
        c.change(o);
        std::string why;
        EXPECT_FALSE(Save(o, sar1, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D"), stored);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.PKOLv"), 1);
    LevaOrderEntry payment = Trip();
    // Masiv selects the register by name, and a table that is not an order register is refused
    // rather than written to.
    payment.Masiv = "SYS_VD_D";
    std::string why;
    EXPECT_FALSE(Save(payment, sar1, &why));
    EXPECT_EQ(why, "Неизвестен регистър на разходния касов ордер \"SYS_VD_D\"");
}

TEST_P(LevaOrderSave, ADrawnNumberSkipsTheNumbersTheRegisterHolds) {
    Exec("INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('PKO7', 0, '', 11);"
         "INSERT INTO DBSys.PKOLv (Godina, NPKO) VALUES (2024, '12'), (2024, '13'),"
         " (2023, '14')");
    // The counter stands at 11; 12 and 13 are taken in 2024, so 14 is drawn. That 2023 holds a 14
    // does not matter here.
    EXPECT_EQ(DrawLevaOrderNumber("PKO7", false, "PKOLv", 2024), std::optional<std::string>("14"));
    // The counter is shared by the years and was moved on to 14 by the first draw, so the next
    // number is 15 although 12 is free in 2023.
    EXPECT_EQ(DrawLevaOrderNumber("PKO7", false, "PKOLv", 2023), std::optional<std::string>("15"));
}

PELVA_BOTH_MODES(LevaOrderSave);

} // namespace leva_order_save_test
} // namespace cash
