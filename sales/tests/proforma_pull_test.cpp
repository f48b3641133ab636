// The proforma, offer and order window filled from another document on both roads: the source
// register by the button, the order prompt with the fulfilled check, the stored rows read back
// into the window, the stock limit of the goods lines and the reference text line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "sales/ProformaPull.h"
#include "sales/SalesFeatures.h"
#include "sales/TProforma.h"
#include "sales/posting/ProformaRowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "sales/tests/StockReceipts.h"
#include "testing/FirmModes.h"

namespace sales {
namespace proforma_pull_test {

using salestest::BuildReceipt;
using salestest::Values;

namespace rows = proforma_rows;

// Receive posts its stock under this document type. SetUp registers the type with BuildReceipt as
// the builder of its postings, so the number used in both places must stay the same.
constexpr int kStockNed = 9931;
constexpr const char* kReconfirmText = "Препотвърдете документа поради открити грешки!";

// Drives a pull from end to end. A test puts goods on stock, stores a source document, opens the
// window, queues the answers for the coming dialogs and only then clicks the source button. The
// click runs through the whole pull, so an answer queued after it would come too late. pickAnswer
// goes into the replaced pick list and picked comes out of it; the rest is read from the window's
// TempCDS and from the messages the driver kept.
class ProformaPull : public salestest::SalesFirm {
protected:
    void SetUp() override {
        ledger::RegisterDocumentType({kStockNed, 0, 0, 0, &BuildReceipt, {}, {}});
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        // The work month is June 2019 while receipts and sources are dated in May, so a test can
        // tell the window's own date from the 20.05.2019 of the source.
        s.WorkYear = 2019;
        s.WorkMonth = 6;
        s.WorkPeriodStart = core::EncodeDate(2019, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2019, 12, 31);
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.PriceMask = "#,##0.00";
        RegisterSalesFeatures();
        // These rows stand behind the codes StoreSource writes: deal 1, payment 2, price list 7
        // and article 100. The stored goods line carries no text of its own, so the "Болт М8" the
        // tests expect comes from the article row here.
        Exec("DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('2', 'По банка', '', 2);"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('7', 'Търговска');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, PrDDS) VALUES"
             " ('100', 'Болт М8', 20), ('200', 'Шайба', 20);");
        // Stands in for the pick list: it notes the table and the hide flag of each call, then
        // answers with pickAnswer. An empty pickAnswer counts as leaving the list without a
        // choice.
        documents::Services().PickProformaOrPackList =
            [this](std::string& n, bool hideUsed, const std::string& table, const std::string&) {
                picked.push_back(table + (hideUsed ? " hide" : " all"));
                n = pickAnswer;
                return !pickAnswer.empty();
            };
    }
    void TearDown() override {
        // The services outlive the test and the lambda holds this fixture's pointer, so it has to
        // go before the fixture does.
        documents::Services().PickProformaOrPackList = nullptr;
        FirmModes::TearDown();
    }

    // Stock of article `code` on account 304, warehouse 1, received on 10.05.2019.
    void Receive(const std::string& code, double amount, double qty) {
        // The amount is for the whole receipt, not for one piece: 3.00 for 2 pieces makes an
        // average of 1.50, the figure behind the book values checked below.
        salestest::ReceiveStock(*Server().OpenFirm(), kStockNed, core::EncodeDate(2019, 5, 10),
                                code, amount, qty);
    }

    // Stores a source document of type ned with one goods line of article 100 (qty at 3.00) and
    // a text line, and its register row.
    void StoreSource(int ned, const std::string& reg, const std::string& number, double qty,
                     const std::string& discountPrc = "") {
        ledger::SaveRequest r;
        r.Ned = ned;
        r.User = 1;
        r.DataSch = core::EncodeDate(2019, 5, 20);
        // Each pair is a field position and its text. The customer is number 0 with the name and
        // city written in the row, so "Алфа" and "София" in the window can only come from this
        // stored header.
        r.Rows.push_back(
            {1, rows::kHeader,
             Values(rows::HeaderRow::kSize, {{rows::HeaderRow::Field::SchDate.Pos, "20.05.2019"},
                                             {rows::HeaderRow::Field::Sdel.Pos, "1"},
                                             {rows::HeaderRow::Field::WidDoc.Pos, "1"},
                                             {rows::HeaderRow::Field::ENDoc.Pos, number},
                                             {rows::HeaderRow::Field::NachPl.Pos, "2"},
                                             {rows::HeaderRow::Field::PriceList.Pos, "7"},
                                             {rows::HeaderRow::Field::CustId.Pos, "0"},
                                             {rows::HeaderRow::Field::CustName.Pos, "Алфа"},
                                             {rows::HeaderRow::Field::CustCity.Pos, "София"}})});
        // Rows hold text, so numbers are written out in full: a quantity of 6 is stored as
        // "6.000000" and its amount as "18.000000".
        const std::string amount = std::to_string(qty * 3);
        // VAT is stored as 0, so any VAT found on a pulled line was worked out during the pull.
        // Account 304, warehouse 1 and article 100 are the ones Receive fills, which lets the line
        // meet its stock.
        r.Rows.push_back(
            {2, rows::kGoods,
             Values(rows::GoodsRow::kSize, {{rows::GoodsRow::Field::Skld.Pos, "1"},
                                            {rows::GoodsRow::Field::Mat_Usl.Pos, "100"},
                                            {rows::GoodsRow::Field::Kol1.Pos, std::to_string(qty)},
                                            {rows::GoodsRow::Field::EdCena.Pos, "3"},
                                            {rows::GoodsRow::Field::Suma.Pos, amount},
                                            {rows::GoodsRow::Field::DDS.Pos, "0"},
                                            {rows::GoodsRow::Field::Smetka.Pos, "304"},
                                            {rows::GoodsRow::Field::An1.Pos, "1"},
                                            {rows::GoodsRow::Field::An2.Pos, "100"},
                                            {rows::GoodsRow::Field::OtsSumPrc.Pos, discountPrc},
                                            {rows::GoodsRow::Field::D5.Pos, "ключ"},
                                            {rows::GoodsRow::Field::Wath.Pos, "41"}})});
        r.Rows.push_back({3, rows::kText, {"Доставка до склад", "2"}});
        auto firm = Server().OpenFirm();
        const auto arh = ledger::DocumentStore(*firm).Save(r);
        // The register row must carry the Sar1 and Sar2 that Save has just returned, because they
        // tie the number to the stored rows; that is why the document is saved first. The table
        // name cannot be a bound parameter and is joined into the text, while the values are
        // bound.
        Server().OpenFirm()->Db().Execute(
            "INSERT OR REPLACE INTO DBSys." + reg +
                " (NDoc, Godina, Mesec, Sar1, Sar2, Used, Data) VALUES (?, 2019, 5, ?, ?, 0, "
                "'2019-05-20')",
            {number, arh.Sar1, arh.Sar2});
    }

    static ui::Owned<TProforma> Open(int kind) { return salestest::OpenNew<TProforma>(kind); }
    void Oks(int n) {
        // Queues the answers ahead of the click. Tests ask for six and do not check how many were
        // used, so a change in the number of messages does not show up here.
        for (int i = 0; i < n; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    }
    // The lines as "Sign Kol1 Suma Text".
    static std::vector<std::string> Lines(TProforma& f) {
        // Walks the whole table and leaves it standing past the last line. A text line has no
        // quantity or amount and reads as zeros, for example "24 0 0 Доставка до склад".
        std::vector<std::string> out;
        data::DataSet& t = *f.TempCDS;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(std::to_string(t.FieldByName("Sign").AsInteger()) + " " +
                          core::FloatToStr(t.FieldByName("Kol1").AsFloat()) + " " +
                          core::FloatToStr(t.FieldByName("Suma").AsFloat()) + " " +
                          t.FieldByName("Text").AsString());
        return out;
    }
    static double GoodsField(TProforma& f, const char* field) {
        // Reads the first line with Sign 22. The -1 for a window without goods keeps a missing
        // line from passing as a zero value.
        data::DataSet& t = *f.TempCDS;
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("Sign").AsInteger() == 22)
                return t.FieldByName(field).AsFloat();
        return -1;
    }
    bool Shown(const std::string& part) const {
        // One pull can show several messages, so all of them are searched, and for a part of the
        // text only.
        for (const auto& m : driver_.Messages())
            if (m.Text.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::string pickAnswer = "12";
    std::vector<std::string> picked;
};

TEST(ProformaPullTexts, SourceRegisterAndReferenceText) {
    // The tag alone does not name the source: 200 means the proformas for an offer, a customer
    // order or an export note, but the customer orders when the window is itself a proforma.
    const struct {
        int Kind, Tag;
        const char* Register;
        int Ned;
        const char* Reference;
    } cases[] = {
        {kOfferDoc, 100, "F_Oferti", kOfferDoc, "По Оферта N:5"},
        {kOfferDoc, 200, "F_Proformi", kProformaDoc, "По проформа-фактура N:5"},
        {kCustomerOrderDoc, 200, "F_Proformi", kProformaDoc, "По проформа-фактура N:5"},
        {kExportNoteDoc, 200, "F_Proformi", kProformaDoc, "По проформа-фактура N:5"},
        {kProformaDoc, 200, "F_Zaiavki", kCustomerOrderDoc, "По заявка №:5 / П-9"},
        {kSupplierOrderDoc, 300, "F_DostOferti", kSupplierOfferDoc, "По Запитване N:5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + "/" + std::to_string(c.Tag));
        EXPECT_EQ(ProformaSourceRegister(c.Kind, c.Tag), c.Register);
        EXPECT_EQ(ProformaSourceDocType(c.Register), c.Ned);
        // Every case passes "П-9", yet only the text for a customer order may show it.
        EXPECT_EQ(ProformaReferenceText(c.Kind, c.Tag, "5", "П-9"), c.Reference);
    }
}

TEST_P(ProformaPull, AnOfferFromAProformaIsCutToTheStock) {
    Setting(4, 802, 700, 3, "1"); // the firm is VAT-registered
    Receive("100", 3.00, 2);      // 2 pieces at 1.50
    // Six pieces are asked for against two on stock, so the line has to be cut.
    StoreSource(kProformaDoc, "F_Proformi", "12", 6);
    auto f = Open(kOfferDoc);
    Oks(6);
    driver_.Click(f->PoProformaBtn);
    EXPECT_EQ(picked, std::vector<std::string>{" hide"}); // the proformas, used ones hidden
    EXPECT_EQ(f->BtnTAG, 200);
    EXPECT_EQ(f->LPoProfN.Caption(), "12");
    // The quantity falls from 6 to 2 and the amount from 18 to 2 x 3.00 = 6. The reference text is
    // added as a new line after those of the source.
    EXPECT_EQ(Lines(*f), (std::vector<std::string>{"22 2 6 Болт М8", "24 0 0 Доставка до склад",
                                                   "24 0 0 По проформа-фактура N:12"}));
    // CenaSch is the book value of the whole line: 2 pieces x 1.50 = 3.00. VAT is 20% of the new
    // amount 6.00, so 1.20, and 7.20 with it.
    EXPECT_DOUBLE_EQ(GoodsField(*f, "CenaSch"), 3.00);
    EXPECT_DOUBLE_EQ(GoodsField(*f, "DDS"), 1.20);
    EXPECT_DOUBLE_EQ(GoodsField(*f, "SumaDDS"), 7.20);
    EXPECT_TRUE(Shown("Няма достатъчна складова наличност!\r\nза : 100 - Болт М8\r\n"
                      "количество по проформа-фактура:6\r\nколичество в склада:2\r\n"
                      "Количеството е намалено до това в склада!"));
    // The header of the source, the number left empty, the date of the pull.
    EXPECT_EQ(f->edNm.Text(), "Алфа");
    EXPECT_EQ(f->edCity.Text(), "София");
    EXPECT_EQ(f->ENDoc.Text(), "");
    EXPECT_EQ(f->SchDate.Text(), "05.06.2019");
    // The window's total is without VAT: 6.00, not the 7.20 of the line.
    EXPECT_DOUBLE_EQ(f->Sum.ToDouble(), 6.00);
}

TEST_P(ProformaPull, ACutLineTakesItsPercentageOnTheNewAmount) {
    Receive("100", 3.00, 2);
    StoreSource(kProformaDoc, "F_Proformi", "12", 6, "10");
    auto f = Open(kOfferDoc);
    Oks(6);
    driver_.Click(f->PoProformaBtn);
    EXPECT_DOUBLE_EQ(GoodsField(*f, "Kol1"), 2);
    // The 10% is taken from the cut amount: 2 x 3.00 = 6.00, less 0.60, leaves 5.40. Taken from
    // the old 18.00 it would have been 1.80.
    EXPECT_DOUBLE_EQ(GoodsField(*f, "OtsStoinost"), 0.60);
    EXPECT_DOUBLE_EQ(GoodsField(*f, "Suma"), 5.40);
}

TEST_P(ProformaPull, ALineWithoutStockIsDeleted) {
    // No receipt is posted in this test, so article 100 has nothing on stock and its line goes
    // entirely instead of being cut.
    StoreSource(kProformaDoc, "F_Proformi", "12", 6);
    auto f = Open(kOfferDoc);
    Oks(6);
    driver_.Click(f->PoProformaBtn);
    EXPECT_TRUE(Shown("Наличното количество за 100 - \"Болт М8\" е 0!\r\n"
                      "Редът ще бъде изтрит от фактурата!"));
    EXPECT_EQ(Lines(*f), (std::vector<std::string>{"24 0 0 Доставка до склад",
                                                   "24 0 0 По проформа-фактура N:12"}));
}

TEST_P(ProformaPull, AnOrderFromAProformaKeepsItsQuantities) {
    // Stock and source are the same as in the offer test, so the kind of the window alone decides
    // that the 6 pieces stay.
    Receive("100", 3.00, 2);
    StoreSource(kProformaDoc, "F_Proformi", "12", 6);
    auto f = Open(kCustomerOrderDoc);
    Oks(6);
    driver_.Click(f->PoProformaBtn);
    EXPECT_EQ(Lines(*f), (std::vector<std::string>{"22 6 18 Болт М8", "24 0 0 Доставка до склад",
                                                   "24 0 0 По проформа-фактура N:12"}));
    EXPECT_FALSE(Shown("Няма достатъчна складова наличност!"));
}

TEST_P(ProformaPull, AProformaFromAnOrderKeepsQuantitiesAndTakesTheBookValue) {
    Receive("100", 3.00, 2);
    StoreSource(kCustomerOrderDoc, "F_Zaiavki", "12", 6);
    // The register row gets the customer's own number, which ends the reference text as "/ П-7".
    // With 6 ordered and 2 delivered the order is still open and passes the fulfilled check.
    Exec("UPDATE DBSys.F_Zaiavki SET PPC_Nom = 'П-7', VidVal = 'EUR' WHERE NDoc = '12';"
         "DELETE FROM DBSys.ZaiaveniKol WHERE NDoc = '12';"
         "INSERT INTO DBSys.ZaiaveniKol (God, Mes, NDoc, St, ZKol, DKol) VALUES"
         " (2019, 5, '12', '100', 6, 2);");
    auto f = Open(kProformaDoc);
    // For an order the number is typed into a prompt, so the pick list must stay unused.
    driver_.OnModal("TFormNumber", [this](ui::Form& p) {
        driver_.SetText(*p.FindControl("NomT"), "12");
        driver_.Click(*p.FindControl("OkBtn"));
    });
    Oks(6);
    driver_.Click(f->PoProformaBtn);
    EXPECT_TRUE(picked.empty());
    // The line takes the full 6 ordered, not the 4 still to be delivered and not the 2 on stock.
    EXPECT_EQ(Lines(*f), (std::vector<std::string>{"22 6 18 Болт М8", "24 0 0 Доставка до склад",
                                                   "24 0 0 По заявка №:12 / П-7"}));
    EXPECT_DOUBLE_EQ(GoodsField(*f, "CenaSch"), 9.00); // 6 at the average 1.50
    EXPECT_FALSE(Shown("Няма достатъчна складова наличност!"));
}

TEST_P(ProformaPull, AFulfilledOrderIsRefusedAndTheLinesStay) {
    StoreSource(kCustomerOrderDoc, "F_Zaiavki", "12", 6);
    // Both articles are delivered in full, 4 of 4 and 2 of 2, so nothing of the order is left
    // open.
    Exec("DELETE FROM DBSys.ZaiaveniKol WHERE NDoc = '12';"
         "INSERT INTO DBSys.ZaiaveniKol (God, Mes, NDoc, St, ZKol, DKol) VALUES"
         " (2019, 5, '12', '100', 4, 4), (2019, 5, '12', '200', 2, 2);");
    auto f = Open(kProformaDoc);
    // A line placed before the click shows whether a refused order clears the window: the count
    // must still be 1 afterwards.
    f->TempCDS->AppendRecord({24, 400});
    driver_.OnModal("TFormNumber", [this](ui::Form& p) {
        driver_.SetText(*p.FindControl("NomT"), "12");
        driver_.Click(*p.FindControl("OkBtn"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f->PoProformaBtn);
    EXPECT_EQ(driver_.LastMessage(), "Тази заявка вече е изпълнена !!!");
    EXPECT_EQ(f->LineCount(), 1);
    EXPECT_EQ(f->LPoProfN.Caption(), "");
}

TEST_P(ProformaPull, LeavingTheOrderPromptOpensTheOrdersPickList) {
    auto f = Open(kProformaDoc);
    // The two handlers serve two prompts in turn. The first confirms an empty number and gets the
    // message, the second leaves the prompt, and only then is the pick list offered.
    driver_.OnModal("TFormNumber", [this](ui::Form& p) {
        driver_.SetText(*p.FindControl("NomT"), "");
        driver_.Click(*p.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormNumber",
                    [this](ui::Form& p) { driver_.Click(*p.FindControl("ExitBtn")); });
    // The pick list is left as well, so the pull ends without a source.
    pickAnswer.clear();
    driver_.Click(f->PoProformaBtn);
    EXPECT_TRUE(Shown("Не е въведен номер "));
    EXPECT_EQ(picked, std::vector<std::string>{"F_Zaiavki hide"});
}

TEST_P(ProformaPull, WithoutThePickListNothingChanges) {
    // Takes away the pick list that SetUp installed, so the button has nothing to ask.
    documents::Services().PickProformaOrPackList = nullptr;
    auto f = Open(kOfferDoc);
    f->TempCDS->AppendRecord({24, 400});
    const auto before = driver_.Messages().size();
    driver_.Click(f->PoOfertaBtn);
    EXPECT_EQ(f->LineCount(), 1);
    EXPECT_EQ(driver_.Messages().size(), before);
    EXPECT_EQ(f->BtnTAG, 100);
}

TEST_P(ProformaPull, AnUnknownSourceIsReportedWithTheRequestToReconfirm) {
    // Only this test turns the setting on, and only this one expects the request to reconfirm.
    Setting(1, 703, 788, 100, "1");
    auto f = Open(kOfferDoc);
    Oks(6);
    pickAnswer = "77";
    driver_.Click(f->PoOfertaBtn);
    // Used offers are listed too, unlike the proformas and orders, where they are hidden.
    EXPECT_EQ(picked, std::vector<std::string>{"F_Oferti all"});
    EXPECT_TRUE(Shown("Не е намерена информация за проформа-фактура 77"));
    EXPECT_TRUE(Shown(kReconfirmText));
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_EQ(f->LPoProfN.Caption(), "");
}

// TEST_P bodies run only when instantiated; this runs each of them in both modes. The plain TEST
// on the texts needs no firm and stays outside.
PELVA_BOTH_MODES(ProformaPull);

} // namespace proforma_pull_test
} // namespace sales
