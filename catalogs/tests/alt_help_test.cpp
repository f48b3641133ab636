// The material search by alternative code, name and price list on both roads.
#include <gtest/gtest.h>

#include "catalogs/TAltHLPFrm.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace alt_help_test {

class AltHelp : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, AltNum) VALUES ('100', 'Болт М8', 'A-77'),"
             " ('101', 'Гайка М8', 'B-1'), ('102', 'Болт М10', 'A-78');"
             "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('101', 'P1', 2);");
    }
    // Searches by kind and text, chooses the row of code (if any) and answers OK; the result.
    int Search(TAltHLPFrm& f, int kind, const std::string& text, const std::string& code,
               std::vector<std::string>& found) {
        driver_.OnModal("AltHLPFrm", [&](ui::Form&) {
            f.rgKind.SetItemIndex(kind);
            driver_.SetText(f.edSearch, text);
            driver_.Click(f.btnSearch);
            for (f.MatTB.First(); !f.MatTB.Eof(); f.MatTB.Next())
                found.push_back(f.MatTB.FieldByName("ID").AsString());
            if (!code.empty())
                f.MatTB.Locate("ID", {data::Value(code)});
            driver_.Click(code.empty() ? f.CancelBtn : f.OKBtn);
        });
        return f.ShowModal();
    }
};

TEST_P(AltHelp, TheChosenMaterialStaysCurrent) {
    auto f = ui::MakeForm<TAltHLPFrm>();
    std::vector<std::string> found;
    EXPECT_EQ(Search(*f, 0, "A-77", "100", found), ui::mrOk);
    EXPECT_EQ(found, (std::vector<std::string>{"100"}));
    EXPECT_EQ(f->MatTB.FieldByName("ID").AsString(), "100");

    found.clear();
    EXPECT_EQ(Search(*f, 1, "Болт", "102", found), ui::mrOk);
    EXPECT_EQ(found, (std::vector<std::string>{"100", "102"}));
    EXPECT_EQ(f->MatTB.FieldByName("ID").AsString(), "102");

    found.clear();
    EXPECT_EQ(Search(*f, 2, "P1", "101", found), ui::mrOk);
    EXPECT_EQ(found, (std::vector<std::string>{"101"}));
}

TEST_P(AltHelp, NothingFoundLeavesNothingToChoose) {
    auto f = ui::MakeForm<TAltHLPFrm>();
    std::vector<std::string> found;
    driver_.OnModal("AltHLPFrm", [&](ui::Form&) {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(f->edSearch, "'); DROP TABLE Mat; --");
        driver_.Click(f->btnSearch);
        EXPECT_EQ(f->MatTB.RecordCount(), 0);
        driver_.Click(f->OKBtn);
        EXPECT_EQ(driver_.LastMessage(), "Няма избран материал!");
        driver_.Click(f->CancelBtn);
    });
    EXPECT_EQ(f->ShowModal(), ui::mrCancel);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Mat"), 3);
}

PELVA_BOTH_MODES(AltHelp);

} // namespace alt_help_test
} // namespace catalogs
