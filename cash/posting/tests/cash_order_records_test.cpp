// Print data of cash orders from their records: values, numbers and dates, the payment order's
// related document, the currency order's document kind, and amounts that are no numbers.
#include <gtest/gtest.h>

#include "cash/posting/CashOrderRecords.h"
#include "platform/core/Error.h"
#include "platform/data/RowView.h"

namespace cash_order_records_test {

using namespace cash;

// Puts "@@" between values only, never after the last, so {"a", "", "c"} becomes "a@@@@c" and an
// empty value keeps its place. Position is the only key to a value here, which is why the tests
// below write out every empty one.
std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? "@@" : "") + v[i];
    return s;
}

// The records of one order (Godina, Mesec, NED, SAR1, SAR2, BelR, SUD), and one of another.
void Records(data::MemTable& t, int ned,
             const std::vector<std::pair<std::int64_t, std::vector<std::string>>>& rows) {
    // The field order must match the value order of the AppendRecord calls below, which fill the
    // record by position.
    for (const char* f : {"Godina", "Mesec", "NED", "SAR1", "SAR2", "BelR"})
        t.AddFieldDef(f, data::FieldType::LargeInt);
    t.AddFieldDef("SUD", data::FieldType::Memo);
    t.CreateDataSet();
    // Every given row belongs to SAR1 5, SAR2 1 of March 2024, the key the tests ask for. Only the
    // kind in BelR and the joined values differ between them.
    for (const auto& [kind, values] : rows)
        t.AppendRecord({std::int64_t{2024}, std::int64_t{3}, std::int64_t{ned}, std::int64_t{5},
                        std::int64_t{1}, kind, Join(values)});
    // The other order differs only in SAR1 (6, not 5) and repeats the first row's kind and values.
    // A fill that ignored SAR1 would therefore take a second head. Because of front(), rows must
    // not be empty.
    t.AppendRecord({std::int64_t{2024}, std::int64_t{3}, std::int64_t{ned}, std::int64_t{6},
                    std::int64_t{1}, rows.front().first, Join(rows.front().second)});
}

OrderTexts Texts() {
    OrderTexts t;
    t.AmountMask = "#,##0.00";
    t.Words = [](double a) { return "думи " + std::to_string(static_cast<int>(a)); };
    t.DocumentKindName = [](const std::string& code) {
        return code == "5" ? std::string("Фактура") : std::string();
    };
    t.CurrencyName = [](const std::string& code) {
        return code == "2" ? std::string("Евро") : std::string();
    };
    return t;
}

TEST(CashOrderValues, LinesNumbersAndDates) {
    // Two separators in a row enclose an empty value; dropping it would shift every later value by
    // one.
    EXPECT_EQ(data::SudValues("a@@@@c"), (std::vector<std::string>{"a", "", "c"}));
    // CR LF, a lone LF and "@@" all separate values. A closing "@@" still opens a last empty
    // value, unlike a closing line break, which RecordEndingInALineBreak covers.
    EXPECT_EQ(data::SudValues("a\r\nb\nc@@"), (std::vector<std::string>{"a", "b", "c", ""}));
    struct Case {
        // Numbers are trimmed and padded with zeros to ten characters. The third case has eleven
        // digits and must come back uncut.
        const char *in, *number;
    } numbers[] = {{"45", "0000000045"}, {" 7 ", "0000000007"}, {"12345678901", "12345678901"}};
    for (const Case& c : numbers)
        EXPECT_EQ(OrderNumber(c.in), c.number) << c.in;
    struct DateCase {
        // Both year-first and day-first dates are accepted, single digits are padded and a time is
        // dropped. Text that is no date is returned unchanged instead of failing.
        const char *in, *out;
    } dates[] = {{"2024-03-05", "05.03.2024"},
                 {"5.3.2024", "05.03.2024"},
                 {"05.03.2024 10:15", "05.03.2024"},
                 {"", ""},
                 {"не е дата", "не е дата"}};
    for (const DateCase& c : dates)
        EXPECT_EQ(OrderDate(c.in), c.out) << c.in;
    EXPECT_EQ(ArchiveText(10, 2), "10-2");
}

std::vector<std::string> PaymentHead() {
    // Fourteen values, counted from 0: number at 1, date at 2, document kind at 8, its number at
    // 9, amount at 11, cashier's name at 12 and code at 13.
    std::vector<std::string> v = {"",  "12", "2024-03-05", "K2",      "Георги", "Русе",     "111",
                                  "2", "5",  "77",         "Заплата", "250",    "Касиерка", "M2"};
    return v;
}

TEST(PaymentOrderTable, RelatedPaymentAndDocumentNumber) {
    struct Case {
        bool related, docNo;
    } cases[] = {{false, false}, {true, true}, {true, false}};
    for (const Case& c : cases) {
        std::vector<std::string> v = PaymentHead();
        if (!c.docNo)
            v[9] = "";
        // The six empty values fill positions 14 to 19, so that the flag "1" lands at 20 and the
        // payment's number, date and source at 21 to 23. With one fewer, all four would be read
        // from the wrong place.
        if (c.related)
            v.insert(v.end(), {"", "", "", "", "", "", "1", "ПН-3", "2024-02-01", "Банка"});
        data::MemTable records, table;
        Records(records, 7075, {{70751, v}});
        MakePaymentOrderTable(table);
        // The key lists Godina, Mesec, NED, SAR1 and SAR2 in that order; the last two also make
        // the "5-1" expected in Arh.
        const FilledOrder o = FillPaymentOrderTable(records, {2024, 3, 7075, 5, 1}, Texts(), table);
        ASSERT_EQ(table.RecordCount(), 1) << "the other order's record is not taken";
        table.First();
        auto f = [&](const char* n) { return table.FieldByName(n).AsString(); };
        EXPECT_EQ(f("PlnN"), c.related ? "ПН-3" : "");
        EXPECT_EQ(f("Plndate"), c.related ? "01.02.2024" : "");
        EXPECT_EQ(f("PlnFrom"), c.related ? "Банка" : "");
        // Without a document number the whole text stays empty, although the kind "5" is still in
        // the record. The currency order behaves differently and keeps the kind's name.
        EXPECT_EQ(f("NmWidDoc"), c.docNo ? "Фактура   №0000000077" : "");
        EXPECT_EQ(f("RKODate"), "05.03.2024");
        EXPECT_EQ(f("NumDoc"), "0000000012");
        EXPECT_EQ(f("Suma"), "250.00");
        EXPECT_EQ(f("SumaText"), "думи 250");
        EXPECT_EQ(f("Arh"), "5-1");
        EXPECT_EQ(f("MOL"), "M2");
        EXPECT_EQ(f("MOLtext"), "Касиерка");
        EXPECT_DOUBLE_EQ(o.Total, 250);
    }
}

TEST(LevaOrders, HeadRowsAndPostingLines) {
    // The amount at position 9 has a decimal comma and must still be read as 12.5.
    std::vector<std::string> head = {"",  "45",    "15.03.2024", "K7", "Иван",  "София", "1",
                                     "2", "Аванс", "12,50",      "M1", "Мария", "",      "Север"};
    // The size follows from the two account paths, each an account and five levels: debit at 11 to
    // 16, credit at 17 to 22. The last credit level is therefore index 22, the 23rd value.
    std::vector<std::string> posting(23);
    posting[0] = "2";
    posting[1] = "2.5";
    posting[2] = "1";
    posting[3] = "2.5";
    posting[5] = "Остатък";
    posting[11] = "501";
    posting[12] = "А1";
    posting[17] = "411";
    posting[22] = "К5";
    data::MemTable records, h, r, p;
    Records(records, 7073,
            {{707301, head}, {707310, {"1", "10", "", "", "", "Аванс"}}, {707311, posting}});
    MakeLevaOrderHead(h, false);
    MakeLevaOrderRows(r);
    MakePostingLines(p);
    const FilledOrder o = FillLevaOrder(records, {2024, 3, 7073, 5, 1}, Texts(), h, r, &p);
    EXPECT_TRUE(o.HasHead);
    EXPECT_DOUBLE_EQ(o.Total, 12.5);
    // Plain keeps the number as stored, while NumDoc in the head table is padded to ten
    // characters.
    EXPECT_EQ(o.Plain, "45");
    h.First();
    EXPECT_EQ(h.FieldByName("NumDoc").AsString(), "0000000045");
    EXPECT_EQ(h.FieldByName("Suma").AsString(), "12.50");
    EXPECT_EQ(h.FieldByName("NaprL").AsString(), "Север");
    EXPECT_EQ(h.FieldByName("PKODate").AsString(), "15.03.2024");
    // The posting row is a row too.
    EXPECT_EQ(r.RecordCount(), 2);
    // Of the three records only the one of kind 707311 makes a posting line; the 707310 row has no
    // accounts.
    ASSERT_EQ(p.RecordCount(), 1);
    p.First();
    EXPECT_EQ(p.FieldByName("DTKSM").AsString(), "501");
    EXPECT_EQ(p.FieldByName("DtAn1").AsString(), "А1");
    EXPECT_EQ(p.FieldByName("KTKSM").AsString(), "411");
    EXPECT_EQ(p.FieldByName("KtAn5").AsString(), "К5");
    EXPECT_DOUBLE_EQ(p.FieldByName("DTSUM").AsFloat(), 2.5);
    EXPECT_DOUBLE_EQ(p.FieldByName("DTKol").AsFloat(), 1);

    // Without postings asked none are made.
    data::MemTable h2, r2;
    // Fresh tables are needed, as h and r already hold the first fill's records.
    MakeLevaOrderHead(h2, false);
    MakeLevaOrderRows(r2);
    FillLevaOrder(records, {2024, 3, 7073, 5, 1}, Texts(), h2, r2, nullptr);
    // The posting record still counts among the rows when no posting table is passed; only the
    // posting lines are left out.
    EXPECT_EQ(r2.RecordCount(), 2);
}

TEST(LevaOrders, PaymentOrderWithoutADateOfItsPaymentDocument) {
    // Sixteen values: the amount at 9 is the word "не", and the payment document has its number at
    // 13, an empty date at 14 and its source at 15.
    std::vector<std::string> head = {"",  "46",   "15.03.2024", "K7",   "Иван", "София",
                                     "1", "2",    "Аванс",      "не",   "M1",   "Мария",
                                     "",  "ПН-1", "",           "Банка"};
    data::MemTable records, h, r;
    Records(records, 7077, {{707701, head}});
    // With true the head table has the PlnN, PlnDate and PlnFrom fields read below.
    MakeLevaOrderHead(h, true);
    MakeLevaOrderRows(r);
    const FilledOrder o = FillLevaOrder(records, {2024, 3, 7077, 5, 1}, Texts(), h, r, nullptr);
    h.First();
    EXPECT_EQ(h.FieldByName("PlnN").AsString(), "ПН-1");
    // An empty date stays empty and does not keep the number and source beside it from being
    // filled.
    EXPECT_EQ(h.FieldByName("PlnDate").AsString(), "");
    EXPECT_EQ(h.FieldByName("PlnFrom").AsString(), "Банка");
    EXPECT_EQ(h.FieldByName("NmWidDoc").AsString(), "Аванс");
    // An amount that is no number counts as 0 on the payment order.
    EXPECT_EQ(h.FieldByName("Suma").AsString(), "0.00");
    EXPECT_DOUBLE_EQ(o.Total, 0);
}

TEST(CurrencyOrders, DocumentKindRowsAndAmount) {
    std::vector<std::string> head = {"",  "7", "2024-03-15", "K1",     "Петър",  "Варна", "6",
                                     "7", "5", "",           "Обмяна", "195.58", "Мария", "M1"};
    // Positions 0 to 11 belong to the two account paths and stay empty here. Then come the
    // quantity at 12, rate at 14, amount at 15 (100 * 1.9558 = 195.58), line number at 16 and
    // currency code at 23.
    std::vector<std::string> row(24);
    row[12] = "100";
    row[14] = "1.9558";
    row[15] = "195.58";
    row[16] = "1";
    row[23] = "2";
    data::MemTable records, h, r;
    Records(records, 7072, {{707201, head}, {707211, row}});
    MakeCurrencyOrderHead(h);
    MakeCurrencyOrderRows(r);
    FillCurrencyOrder(records, {2024, 3, 7072, 5, 1}, Texts(), h, r);
    h.First();
    // A kind without document number: the kind's name and a blank.
    EXPECT_EQ(h.FieldByName("NmWidDoc").AsString(), "Фактура ");
    // The currency order stores the cashier's name at 12 and the code at 13, whereas the leva
    // order has the code first, at 10 and 11.
    EXPECT_EQ(h.FieldByName("MOL").AsString(), "M1");
    EXPECT_EQ(h.FieldByName("MOLtext").AsString(), "Мария");
    EXPECT_DOUBLE_EQ(h.FieldByName("Suma").AsFloat(), 195.58);
    r.First();
    EXPECT_EQ(r.FieldByName("ValName").AsString(), "Евро");
    EXPECT_DOUBLE_EQ(r.FieldByName("Kurs").AsFloat(), 1.9558);
    EXPECT_TRUE(r.FieldByName("Text").AsString().empty());

    // Only the head is stored this time, so the error has to come from its amount. A leva order
    // would count such an amount as 0.
    head[11] = "1.2.3";
    data::MemTable bad, h2, r2;
    Records(bad, 7072, {{707201, head}});
    MakeCurrencyOrderHead(h2);
    MakeCurrencyOrderRows(r2);
    EXPECT_THROW(FillCurrencyOrder(bad, {2024, 3, 7072, 5, 1}, Texts(), h2, r2), core::Error);
}

// A record stored as the row writer stores it, every value followed by CR LF, holds the values it
// was given and no empty one after them: a line stored before the text was kept has no text.
TEST(CurrencyOrders, RecordEndingInALineBreak) {
    const std::vector<std::string> head = {"",       "7",      "2024-03-15", "K1", "Петър",
                                           "Варна",  "6",      "7",          "5",  "",
                                           "Обмяна", "195.58", "Мария",      "M1"};
    struct Case {
        std::size_t values;
        // The text is the value at index 22, so 22 values end just before it, 23 end with an empty
        // text and 24 carry a text followed by an empty currency code.
        const char* text; // nullptr: no text value
    } cases[] = {{22, nullptr}, {23, ""}, {24, "Бележка"}};
    for (const Case& c : cases) {
        std::vector<std::string> row(c.values);
        row[12] = "100";
        row[15] = "195.58";
        row[16] = "1";
        if (c.text)
            row[22] = c.text;
        for (const bool lineBreaks : {false, true}) {
            const auto sud = [&](const std::vector<std::string>& v) {
                if (!lineBreaks)
                    return Join(v);
                std::string s;
                // The last value gets a line break too. If that break opened another value, 22
                // values would be read as 23 and Text would be empty instead of null.
                for (const auto& x : v)
                    s += x + "\r\n";
                return s;
            };
            // Built by hand because Records can only join with "@@".
            data::MemTable records, h, r;
            for (const char* f : {"Godina", "Mesec", "NED", "SAR1", "SAR2", "BelR"})
                records.AddFieldDef(f, data::FieldType::LargeInt);
            records.AddFieldDef("SUD", data::FieldType::Memo);
            records.CreateDataSet();
            for (const auto& [kind, values] :
                 {std::pair{std::int64_t{707201}, head}, std::pair{std::int64_t{707211}, row}})
                records.AppendRecord({std::int64_t{2024}, std::int64_t{3}, std::int64_t{7072},
                                      std::int64_t{5}, std::int64_t{1}, kind, sud(values)});
            MakeCurrencyOrderHead(h);
            MakeCurrencyOrderRows(r);
            FillCurrencyOrder(records, {2024, 3, 7072, 5, 1}, Texts(), h, r);
            h.First();
            EXPECT_EQ(h.FieldByName("MOL").AsString(), "M1") << lineBreaks;
            r.First();
            ASSERT_EQ(r.RecordCount(), 1);
            // Null and empty must be told apart here, since AsString gives "" for both.
            EXPECT_EQ(r.FieldByName("Text").IsNull(), c.text == nullptr)
                << c.values << " values, line breaks " << lineBreaks;
            EXPECT_EQ(r.FieldByName("Text").AsString(), c.text ? c.text : "") << c.values;
        }
    }
}

} // namespace cash_order_records_test
