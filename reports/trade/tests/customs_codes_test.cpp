// The articles by customs code and the finished products sold without a recipe on both roads:
// the three filters of the customs code (an empty code is a code; the code is bound), and the
// products of the first finished-goods account moved in the period without any recipe, each on
// its template.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/goods/CustomsCodesReport.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace customs_codes_test {

using Texts = std::vector<std::string>;

// Walks the table from its first row and returns the named field of each row as text, in row
// order. A null table gives an empty list, so a read that returned nothing shows up as a failed
// comparison instead of a crash.
Texts Column(data::MemTable* t, const char* name) {
    Texts out;
    if (!t)
        return out;
    for (t->First(); !t->Eof(); t->Next())
        out.push_back(t->FieldByName(name).AsString());
    return out;
}

class CustomsCodes : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBKart.MitnicheskiKod (Id, Text_Text) VALUES "
             "('8471', 'Изчислителни машини')");
        // The articles cover the states of the code: C1 has a code with a name row, C2 an empty
        // text, C3 a code that gets no name here, and C0 NULL. The filters tell the empty text
        // from NULL, so C2 and C0 must stay different.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, KodMitnica, Teglo) VALUES "
             "('C1', 'Компютър', '8471', '4.5'), ('C2', 'Монитор', '', '3'), "
             "('C3', 'Кабел', '8544', ''), ('C0', 'Стелаж', NULL, '')");
    }
    // The preview of the template: its variables and the rows' codes.
    void CatchTemplate(const char* codeField) {
        // Queued now, run when the report opens the window. The variables are appended in the
        // order of the loop, which is the order the tests expect them in; vars_ is not cleared, so
        // a second preview in the same test would add five more.
        driver_.OnModal("PreviewFR_form", [this, codeField](ui::Form& f) {
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
            if (w.Layout()) {
                for (const char* v : {"Vid", "MitKod", "OtData", "DoData", "Spr_Name"})
                    vars_.push_back(w.Layout()->Variable(v));
                printed_ = testkit::PrintedTexts(w.Layout()->GetReport().Prepared(), codeField);
            }
            driver_.PressButton("BitBtn1")(f);
        });
    }
    void Period() {
        // Answers the period step with March 2026, the same range that the product test passes
        // directly to its read.
        driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.03.2026");
            driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    Texts vars_, printed_;
};

TEST_P(CustomsCodes, TheThreeFilters) {
    auto without = ReadCustomsCodeArticles(1, "");
    const Texts none = Column(without.get(), "Id");
    // Only the seeded ids are counted, so other articles without a code may be in the list. C2
    // must be absent although its code is empty.
    EXPECT_EQ(
        std::count(none.begin(), none.end(), "C1") + std::count(none.begin(), none.end(), "C2"), 0);
    EXPECT_NE(std::find(none.begin(), none.end(), "C0"), none.end());
    auto with = ReadCustomsCodeArticles(2, "");
    EXPECT_EQ(Column(with.get(), "Id"), (Texts{"C1", "C2", "C3"})); // an empty text is a code
    auto one = ReadCustomsCodeArticles(3, "8471");
    EXPECT_EQ(Column(one.get(), "Id"), Texts{"C1"});
    // Bound as a value, this text is one long code that no article has, so the table exists but is
    // empty. Spliced into the SQL, the quote would end the literal and the OR would match every
    // row.
    auto bound = ReadCustomsCodeArticles(3, "8471' OR '1'='1");
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->RecordCount(), 0);
}

TEST_P(CustomsCodes, OneCodeOnItsTemplate) {
    // The answers must be queued before the report is called, since its windows open inside that
    // call. Index 2 is the third choice, which the template receives as Vid "3".
    driver_.OnModal("TStojnKolForm", [this](ui::Form& f) {
        driver_.Select(*f.FindControlAs<ui::RadioGroup>("StKolRG"), 2);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TUniBoxForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "8471");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    CatchTemplate("Id");
    ReportCustomsCodes();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    // This report asks for no period, so both date variables stay empty.
    EXPECT_EQ(vars_, (Texts{"3", "8471", "", "", "Справка по митнически кодове"}));
    EXPECT_EQ(printed_, Texts{"C1"});

    // An empty code: nothing to list.
    driver_.OnModal("TStojnKolForm", [this](ui::Form& f) {
        driver_.Select(*f.FindControlAs<ui::RadioGroup>("StKolRG"), 2);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TUniBoxForm", [this](ui::Form& f) {
        // C2 does hold an empty text as its code, yet an empty entry here lists nothing: the
        // report ends with its message, and no preview answer is queued.
        driver_.SetText(*f.FindControl("Edit1"), "");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    ReportCustomsCodes();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

TEST_P(CustomsCodes, ProductsSoldWithoutRecipe) {
    // Puts the store on level 1 and the article on level 2 of account 303, which is why the lines
    // below carry the item in An2.
    Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
         "('303', 'GP', 1, 2)");
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('G1', 'Стол'), "
         "('G2', 'Маса'), ('G3', 'Шкаф')");
    Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID) VALUES ('G1', '1')");
    int no = 500;
    for (const auto& [table, item, date, dt, kt] :
         std::vector<std::tuple<std::string, std::string, std::string, double, double>>{
             {"DbSysA.S_MST_A", "G1", "2026-03-05", 2, 0}, // has a recipe
             {"DbSysA.S_MST_A", "G2", "2026-03-05", 3, 0},
             {"DbSysD.S_MST_D", "G2", "2026-03-31", 0, 1}, // the last day counts
             {"DbSysD.S_MST_D", "G3", "2026-04-01", 5, 0}, // after the period
         }) {
        // Raised before use, so the lines get 501 to 504 and each is a document of its own.
        ++no;
        // Godina and Mesec are 2026 and 3 even for the April line, so only DataSch can keep G3
        // out.
        Exec("INSERT INTO " + table +
             " (Smetka, An1, An2, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, NStat, DataSch, "
             "BelK, KolDt, KolKt) VALUES ('303', '1', '" +
             item + "', 2026, 3, " + std::to_string(no) + ", 1, " + std::to_string(no) + ", " +
             std::to_string(no) + ", 1, 1, '" + date + "', 0, " + std::to_string(dt) + ", " +
             std::to_string(kt) + ")");
    }
    auto rows =
        ReadProductsWithoutRecipe(core::EncodeDate(2026, 3, 1), core::EncodeDate(2026, 3, 31));
    // G2 has one line in each array, and they merge into one row: 3 debited on the 5th and 1
    // credited on the 31st. G1 drops out for its recipe, G3 for its date.
    EXPECT_EQ(Column(rows.get(), "AnMat"), Texts{"G2"});
    EXPECT_EQ(Column(rows.get(), "KDt"), Texts{"3"});
    EXPECT_EQ(Column(rows.get(), "KKt"), Texts{"1"});
    EXPECT_EQ(Column(rows.get(), "ImeMat"), Texts{"Маса"});

    Period();
    CatchTemplate("AnMat");
    ReportSoldProductsWithoutRecipe();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(vars_, (Texts{"", "", "01.03.2026", "31.03.2026",
                            "Продадена Готова продукция без рецепти"}));
    EXPECT_EQ(printed_, Texts{"G2"});

    // Without a finished-goods account the report ends after the period, saying nothing.
    Exec("UPDATE DBKont.ForGroup30 SET Kind = 'M' WHERE Kind = 'GP'");
    // Only the period is answered this time, as no preview is expected.
    Period();
    ReportSoldProductsWithoutRecipe();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty());
}

PELVA_BOTH_MODES(CustomsCodes);

} // namespace customs_codes_test
} // namespace trade
