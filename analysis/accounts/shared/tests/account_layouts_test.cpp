// The layouts of the account turnover analysis: long names stay in their boxes, the sheets print
// their frame for an empty level while the lists print no page, quantities carry the quantity
// codes, and the grouped layouts start a group at each change of account with sums of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/shared/AccountAnalysisLayouts.h"
#include "platform/report/PreparedPages.h"
#include "testing/BothModes.h"
#include "testing/LayoutOverlaps.h"

namespace analysis {
namespace account_layouts_test {

// Each test makes a layout form, defines the fields of its dataset with Columns, fills it with Row
// and checks the pages that Prepare returns. Columns has to come first, because it creates the
// dataset that Row appends to and the report reads. Row relies on Columns having put the text
// fields before the numbers. The checks go by page count, page text, control name and tag, so
// renaming a control or field in a layout means changing it here too. This long name is the text
// that strains the boxes.
const std::string kLongName = "Клиенти по договори за доставка на резервни части и консумативи "
                              "за производствения цех в Пловдив";

// Text fields are defined first and numbers after them, the order in which Row fills by index.
void Columns(data::MemTable& t, const std::vector<std::string>& texts,
             const std::vector<std::string>& numbers) {
    for (const auto& f : texts)
        t.AddFieldDef(f, data::FieldType::String, 120);
    for (const auto& f : numbers)
        t.AddFieldDef(f, data::FieldType::Float);
    t.CreateDataSet();
}

// Puts the texts into the leading fields and the same number into all the rest. With four texts
// and the number 10, fields 0 to 3 get the texts and fields 4 to 9 get 10. Pass as many texts as
// there are text fields, or the number lands in a text field.
void Row(data::MemTable& t, const std::vector<std::string>& texts, double number) {
    t.Append();
    std::size_t i = 0;
    for (; i < texts.size(); ++i)
        t.Fields(static_cast<int>(i)).SetAsString(texts[i]);
    for (; static_cast<int>(i) < t.FieldCount(); ++i)
        t.Fields(static_cast<int>(i)).SetAsFloat(number);
    t.Post();
}

class AccountLayouts : public testkit::BothModes {};

TEST_P(AccountLayouts, SheetsPrintTheirFrameForAnEmptyLevelListsNoPage) {
    auto obr = ui::MakeForm<TPrnIntObr_Frm>();
    Columns(obr->CDS_QR, {"Smetka", "ms_text"},
            {"np_dt_st", "np_Kt_st", "Dv_dt_st", "DV_Kt_st", "KP_dt_st", "KP_Kt_st"});
    auto pages = obr->QRep.Prepare();
    // An assertion that stops the test, since the checks below read page 0.
    ASSERT_EQ(pages->PageCount(), 1);
    EXPECT_NE(pages->PageText(0).find("Оборотна ведомост"), std::string::npos);
    EXPECT_NE(pages->PageText(0).find("ЕИК: "), std::string::npos);
    EXPECT_NE(pages->PageText(0).find("Printed:"), std::string::npos);

    auto an = ui::MakeForm<TPrnIntAn_Frm>();
    Columns(an->CDS_QR, {"Smetka", "ms_text"},
            {"DtNach", "KtNach", "SumDt", "SumKt", "DtEnd", "KtEnd", "DtNachK", "KtNachK", "SumDtK",
             "SumKtK", "DtEndK", "KtEndK"});
    EXPECT_EQ(an->QRep.Prepare()->PageCount(), 1);

    auto list = ui::MakeForm<TIntrPrint>();
    Columns(list->CDS_QR, {"Smetka", "Ms_Text"}, {"SumDt", "SumKt", "KolDt", "KolKt"});
    // The dataset is open with its fields defined but holds no rows, so zero pages comes from the
    // missing rows and not from a closed dataset.
    EXPECT_EQ(list->BalansQR.Prepare()->PageCount(), 0);
    auto sm = ui::MakeForm<TIntrPrintSm>();
    Columns(sm->CDS_QR, {"Smetka", "Ms_Text", "KorSm", "ImeKorSm"},
            {"SumDt", "SumKt", "KolDt", "KolKt"});
    EXPECT_EQ(sm->BalansQR.Prepare()->PageCount(), 0);
    auto anob = ui::MakeForm<TIntrPrintAnOb>();
    Columns(anob->CDS_QR, {"Smetka", "Ms_Text", "An1", "ImeAn1"},
            {"DtNach", "KtNach", "SumDt", "SumKt", "DtEnd", "KtEnd"});
    EXPECT_EQ(anob->BalansQR.Prepare()->PageCount(), 0);
}

// Fills all five layouts with long names and large amounts, then looks for overlapping items on
// the prepared pages.
TEST_P(AccountLayouts, LongTextsStayInTheirBoxes) {
    auto obr = ui::MakeForm<TPrnIntObr_Frm>();
    Columns(obr->CDS_QR, {"Smetka", "ms_text"},
            {"np_dt_st", "np_Kt_st", "Dv_dt_st", "DV_Kt_st", "KP_dt_st", "KP_Kt_st"});
    auto an = ui::MakeForm<TPrnIntAn_Frm>();
    Columns(an->CDS_QR, {"Smetka", "ms_text"},
            {"DtNach", "KtNach", "SumDt", "SumKt", "DtEnd", "KtEnd", "DtNachK", "KtNachK", "SumDtK",
             "SumKtK", "DtEndK", "KtEndK"});
    auto list = ui::MakeForm<TIntrPrint>();
    Columns(list->CDS_QR, {"Smetka", "Ms_Text"}, {"SumDt", "SumKt", "KolDt", "KolKt"});
    auto sm = ui::MakeForm<TIntrPrintSm>();
    Columns(sm->CDS_QR, {"Smetka", "Ms_Text", "KorSm", "ImeKorSm"},
            {"SumDt", "SumKt", "KolDt", "KolKt"});
    // This second table has no text fields, so Row writes the number from field 0 on.
    Columns(sm->CDS_Saldo, {}, {"NP_DT_St", "NP_KT_St", "KP_DT_St", "KP_KT_St"});
    Row(sm->CDS_Saldo, {}, 99999999.99);
    auto anob = ui::MakeForm<TIntrPrintAnOb>();
    Columns(anob->CDS_QR, {"Smetka", "Ms_Text", "An1", "ImeAn1"},
            {"DtNach", "KtNach", "SumDt", "SumKt", "DtEnd", "KtEnd"});
    // Three rows make the sums wider than any single value: 3 x 99999999.99 is 299999999.97.
    for (int i = 0; i < 3; ++i) {
        Row(obr->CDS_QR, {"411", kLongName}, 99999999.99);
        Row(an->CDS_QR, {"411", kLongName}, 99999999.99);
        Row(list->CDS_QR, {"411", kLongName}, 99999999.99);
        Row(sm->CDS_QR, {"411", kLongName, "702", kLongName}, 99999999.99);
        Row(anob->CDS_QR, {"411", kLongName, "1001", kLongName}, 99999999.99);
    }
    // Enabled explicitly so that these controls are printed and their boxes are checked too.
    for (auto* l : {"QRLabel36", "QRExpr7", "QRDBText5", "QRDBText15"})
        an->Text(l).SetEnabled(true);
    sm->Text("QRLabel18").SetCaption("Филтър по: 411/1001 - 702/2002");
    obr->Text("PerLb").SetCaption("За периода 01.03.2024 - 31.03.2024");
    for (report::Report* r : {&obr->QRep, &an->QRep, &list->QRep, &sm->QRep, &anob->QRep}) {
        SCOPED_TRACE(r->Owner()->Name());
        // Masks go on before Prepare, because a formatted number is longer than a bare one and its
        // width is what is tested. The cast to a reference throws if the owner is not an
        // AccountLayoutFrame.
        dynamic_cast<AccountLayoutFrame&>(*r->Owner()).ApplyMasks();
        const auto pages = r->Prepare();
        // Without a page the overlap check would find nothing and pass without testing anything.
        ASSERT_GE(pages->PageCount(), 1);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the overlaps found.
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    }
}

TEST_P(AccountLayouts, QuantitiesCarryTheQuantityCodes) {
    auto an = ui::MakeForm<TPrnIntAn_Frm>();
    auto sm = ui::MakeForm<TIntrPrintSm>();
    auto list = ui::MakeForm<TIntrPrint>();
    // The layouts are of different classes, so the table holds them through their common base.
    // Amount codes 999 and 777 and untagged controls stand beside the quantity codes, so a code
    // put on the wrong control shows up as well.
    const struct {
        AccountLayoutFrame* layout;
        const char* name;
        int tag;
    } cases[] = {
        {an.get(), "QRDBText5", 99},   {an.get(), "QRDBText15", 99}, {an.get(), "QRExpr7", 77},
        {an.get(), "QRExpr12", 77},    {an.get(), "QRDBText3", 999}, {an.get(), "QRExpr1", 777},
        {sm.get(), "QRDBText13", 99},  {sm.get(), "QRDBText14", 99}, {sm.get(), "QRExpr2", 77},
        {sm.get(), "QRExpr3", 77},     {sm.get(), "QRDBText2", 0},   {sm.get(), "QRDBText3", 0},
        {list.get(), "QRDBText2", 99}, {list.get(), "QRExpr3", 77},  {list.get(), "QRExpr4", 777},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.layout->Text(c.name).Tag(), c.tag) << c.layout->Name() << " " << c.name;
}

// A group starts when the account differs from the row before, not once per distinct account. The
// second run of 411 therefore has its own sum of 4000 instead of joining the first for 4030.
TEST_P(AccountLayouts, GroupsRestartTheirSumsAtEachChangeOfAccount) {
    auto anob = ui::MakeForm<TIntrPrintAnOb>();
    Columns(anob->CDS_QR, {"Smetka", "Ms_Text", "An1", "ImeAn1"},
            {"DtNach", "KtNach", "SumDt", "SumKt", "DtEnd", "KtEnd"});
    // 411 twice, 401 once, then 411 again: three groups.
    Row(anob->CDS_QR, {"411", "Клиенти", "1", "Първи"}, 10);
    Row(anob->CDS_QR, {"411", "Клиенти", "2", "Втори"}, 20);
    Row(anob->CDS_QR, {"401", "Доставчици", "3", "Трети"}, 300);
    Row(anob->CDS_QR, {"411", "Клиенти", "4", "Четвърти"}, 4000);
    const auto pages = anob->BalansQR.Prepare();
    // All groups must be on one page, since the items are looked up on page 0 only.
    ASSERT_EQ(pages->PageCount(), 1);
    std::vector<std::string> sums;
    for (const auto& item : pages->FindItems(0, "QRExpr4"))
        sums.push_back(item->Text);
    // The first group adds 10 + 20. The amounts differ in size so that a sum not restarted would
    // be plain to see, such as 330 for the second group.
    EXPECT_EQ(sums, (std::vector<std::string>{"30", "300", "4000"}));
    // One label for each group, so the repeated account counts again.
    EXPECT_EQ(pages->FindItems(0, "QRLabel16").size(), 3u);
}

// Tests written with TEST_P run only once their suite is instantiated.
PELVA_BOTH_MODES(AccountLayouts);

} // namespace account_layouts_test
} // namespace analysis
