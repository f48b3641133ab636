// The proforma window's lines and other buttons on both roads: the VAT basis of new lines, the
// quick print handed to the order layout, the discount group, the import's refusal and the order
// dialog of the hidden button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/LineKindMenu.h"
#include "documents/TFOtsStokiProto.h"
#include "documents/TPorFrm.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "sales/ProformaHooks.h"
#include "sales/TFmMenuForFakt.h"
#include "sales/TProforma.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"

namespace sales {
namespace proforma_lines_test {

// Works on the lines of an open document and on the buttons around them, mostly through
// ProformaHooks: a test installs a callback, presses the button and compares what was handed over.
// Without a callback the window has to raise core::Error naming the service. Modal dialogs are
// answered by handlers queued before the click, in the order in which the dialogs will open.
// Hooks, menu factory and session flags are shared by all windows, so they are set for the test
// and cleared again.
class ProformaLines : public salestest::SalesFirm {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = s.CurrencyAmountMask = "#,##0.00";
        s.Nastr_4_802_700_5 = "1";
        // The rows differ where the tests need it: customer 15 has discount 0 and customer 17 has
        // 5 percent; article M1 has an alternative number and M2 an empty one.
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, ProcentTo) VALUES"
             " ('15', 'Алфа ООД', 0), ('17', 'Гама GmbH', 5);"
             "INSERT INTO DBKart.Mat (Id, Text_Text, AltNum) VALUES ('M1', 'Стока 1', 'ALT-1'),"
             " ('M2', 'Стока 2', '');");
        SetProformaHooks({});
    }
    // The hooks capture local variables of the test by reference, so they must not stay installed
    // once the test has returned.
    void TearDown() override {
        SetProformaHooks({});
        FirmModes::TearDown();
    }
    static ui::Owned<TProforma> Open(int kind = kProformaDoc) {
        auto f = salestest::OpenNew<TProforma>(kind);
        // The dates of a new document are the test's own.
        for (ui::MaskEdit* e : {&f->SchDate, &f->MaskEditd, &f->SrokPL, &f->DataDanS})
            e->Clear();
        return f;
    }
    // Posts straight into the window's line table, past the line dialogs, so a test can state the
    // sum, discount and total that it needs.
    static void AddLine(TProforma& f, const char* article, double sum, double discount,
                        double total) {
        auto& lines = *f.TempCDS;
        lines.Append();
        lines.FieldByName("Sign").SetAsInteger(22);
        lines.FieldByName("Wath").SetAsInteger(205);
        lines.FieldByName("Mat_Usl").SetAsString(article);
        lines.FieldByName("Text").SetAsString(std::string("Стока ") + article);
        lines.FieldByName("Kol1").SetAsFloat(1);
        lines.FieldByName("Suma").SetAsFloat(sum);
        lines.FieldByName("OtsStoinost").SetAsFloat(discount);
        lines.FieldByName("SumaDDS").SetAsFloat(total);
        lines.Post();
    }
};

// One window serves all six cases, so the basis must be worked out anew at each call. Deal 1 gives
// 13 without VAT registration, nothing with it, and 6 once the EU mark shows; deal 2 gives 6 with
// Intrastat and otherwise 5, registered or not.
TEST_P(ProformaLines, VatBasisOfNewLines) {
    const struct {
        const char* Deal;
        bool Registered;
        bool EuMark;
        bool Intrastat;
        const char* Basis;
    } cases[] = {
        {"1", false, false, false, "13"}, {"1", true, false, false, ""},
        {"1", true, true, false, "6"},    {"2", true, false, true, "6"},
        {"2", true, false, false, "5"},   {"2", false, false, false, "5"},
    };
    auto f = Open();
    for (const auto& c : cases) {
        Setting(4, 802, 700, 3, c.Registered ? "True" : "False");
        f->Sdel.SetText(c.Deal);
        f->EULB.SetVisible(c.EuMark);
        f->intrastatfl = c.Intrastat;
        EXPECT_EQ(f->NewLineVatColumn(), c.Basis)
            << c.Deal << " " << c.Registered << " " << c.EuMark << " " << c.Intrastat;
    }
}

// Pressed three times: with no lines, with two lines, and with two lines but no layout installed.
TEST_P(ProformaLines, QuickPrintHandsTheLinesToTheOrderLayout) {
    std::vector<std::string> articles;
    std::vector<double> nsum, oldsum;
    std::string title, rowTitle;
    int prints = 0;
    ProformaHooks hooks;
    hooks.PrintOrderLines = [&](data::MemTable& rows, const std::string& t) {
        ++prints;
        title = t;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            articles.push_back(rows.FieldByName("Mat_Usl").AsString());
            nsum.push_back(rows.FieldByName("NSum").AsFloat());
            oldsum.push_back(rows.FieldByName("OldSum").AsFloat());
            rowTitle = rows.FieldByName("Title").AsString();
        }
    };
    SetProformaHooks(hooks);
    auto f = Open();
    ASSERT_TRUE(f->TempCDS);

    // With no lines the user gets a message and the layout is not called, which the count of 0
    // confirms.
    Ok();
    f->TempPrnClick();
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_EQ(prints, 0);

    Setting(1, 703, 789, 800, "True");
    // 100 less a discount of 10 must arrive as NSum 90 beside OldSum 100; the total of 108 is not
    // what gets printed. M2 has no discount, so both its sums are 50.
    AddLine(*f, "M1", 100, 10, 108);
    AddLine(*f, "M2", 50, 0, 60);
    f->TempPrnClick();
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(title, "Заявени стоки до момента");
    EXPECT_EQ(rowTitle, "Заявени стоки до момента");
    // The order of the rows is left open: the names are compared in a sorted copy, and the sums
    // are matched through the article at the same index.
    std::vector<std::string> sorted = articles;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"ALT-1", "M2"}))
        << "the alternative number where the article has one";
    for (std::size_t i = 0; i < articles.size(); ++i) {
        const bool first = articles[i] == "ALT-1";
        EXPECT_DOUBLE_EQ(nsum[i], first ? 90 : 50);
        EXPECT_DOUBLE_EQ(oldsum[i], first ? 100 : 50);
    }
    EXPECT_EQ(f->LineCount(), 2) << "the window's lines are not touched";

    // Without the layout installed the missing service is named.
    SetProformaHooks({});
    try {
        f->TempPrnClick();
        ADD_FAILURE() << "no error";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("печатът на заявката"), std::string::npos) << e.what();
    }
}

// Discount holds the percentage with a minus sign, while KlOts shows it without one: customer 17
// with 5 percent gives -5 and "5".
TEST_P(ProformaLines, CustomerDiscountButtons) {
    auto f = Open();
    // The focus is on the group, as after a click on it.
    f->edID.SetText("0");
    f->OtsPoKlient.SetFocus();
    f->edID.SetText("17");
    f->OtsPoKlient.SetChecked(true);
    EXPECT_TRUE(f->DiscountFlg);
    EXPECT_DOUBLE_EQ(f->Discount, -5);
    EXPECT_EQ(f->KlOts.Text(), "5");
    EXPECT_FALSE(f->GrEdit.Enabled());

    // Double click on the checked button turns the discount off.
    f->OtsZaDocumentDblClick(f->OtsPoKlient);
    EXPECT_FALSE(f->OtsPoKlient.Checked());
    EXPECT_EQ(f->KlOts.Text(), "0");
    EXPECT_DOUBLE_EQ(f->Discount, 0);
    EXPECT_FALSE(f->DiscountFlg);

    const struct {
        const char* Customer;
        const char* Message;
        bool StaysChecked;
    } cases[] = {{"99", "Няма  данни за този клиент!!!", false},
                 {"15", "Не е зададена отстъпка за този клиент", true}};
    for (const auto& c : cases) {
        // Unchecked first, so that checking the button is a change again and the new customer is
        // looked up.
        f->OtsPoKlient.SetChecked(false);
        f->edID.SetText(c.Customer);
        f->OtsPoKlient.SetChecked(true);
        // An unknown customer and a known one without a discount are told apart: 99 takes the
        // check off again, 15 leaves it on so that a percentage can be typed.
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Customer;
        EXPECT_EQ(f->OtsPoKlient.Checked(), c.StaysChecked) << c.Customer;
    }

    // Leaving the percent typed by hand while the button is checked.
    f->KlOts.SetText("7");
    f->KlOtsExit();
    EXPECT_DOUBLE_EQ(f->Discount, -7);

    f->PoStoki.SetChecked(true);
    EXPECT_TRUE(f->StokDiscount);
    EXPECT_TRUE(f->DiscountFlg);
    // The comparison allows a few units in the last place, so a plain 0 would fail here.
    EXPECT_DOUBLE_EQ(f->Discount, -1e-9) << "on, but not 0";
    f->OtsZaDocumentDblClick(f->PoStoki);
    EXPECT_FALSE(f->PoStoki.Checked());
    EXPECT_FALSE(f->DiscountFlg);
    EXPECT_DOUBLE_EQ(f->Discount, 0);
}

// The hook counts its calls, so the two refusals are proved by the count of 0 as well as by the
// message. The customer and the date are left out in turn.
TEST_P(ProformaLines, ImportNeedsCustomerAndDate) {
    int imports = 0;
    documents::GoodsLineHost* owner = nullptr;
    ProformaHooks hooks;
    hooks.ImportDocumentRowsFromFile = [&](const std::string& customer, const std::string&,
                                           const std::string&, const std::string& date, bool,
                                           data::MemTable&, int docType,
                                           documents::GoodsLineHost* host) {
        owner = host;
        ++imports;
        EXPECT_EQ(customer, "15");
        EXPECT_EQ(date, "15.03.2012");
        EXPECT_EQ(docType, kProformaDoc);
    };
    SetProformaHooks(hooks);
    auto f = Open();
    for (const auto& [customer, date] :
         std::vector<std::pair<std::string, std::string>>{{"", "15.03.2012"}, {"15", ""}}) {
        f->edID.SetText(customer);
        f->SchDate.SetText(date);
        Ok();
        f->ImportBtnClick();
        EXPECT_EQ(driver_.LastMessage(), "Попълнете необходимите атрибути на документа!");
    }
    EXPECT_EQ(imports, 0);
    f->edID.SetText("15");
    f->SchDate.SetText("15.03.2012");
    f->ImportBtnClick();
    EXPECT_EQ(imports, 1);
    // The window passes itself as the host of the imported lines; the cast compares the addresses
    // as the same base type.
    EXPECT_EQ(owner, static_cast<documents::GoodsLineHost*>(f.get()));
}

// The dialog is modal, so its handler is queued before the click. OK writes both numbers and
// raises Zaiavka; the second round starts from P-7, types P-8 and closes without OK.
TEST_P(ProformaLines, OrderDialogOfTheHiddenButton) {
    auto f = Open();
    driver_.OnModal("TPorFrm", [&](ui::Form& form) {
        auto& d = dynamic_cast<documents::TPorFrm&>(form);
        EXPECT_EQ(d.PorEd.Text(), "");
        d.PorEd.SetText("P-7");
        d.SRNom.SetText("44");
        driver_.Click(d.OkBtn);
    });
    f->PBtnClick();
    EXPECT_TRUE(f->Zaiavka);
    EXPECT_EQ(f->POr, "P-7");
    EXPECT_EQ(f->SrNm, "44");
    driver_.OnModal("TPorFrm", [&](ui::Form& form) {
        auto& d = dynamic_cast<documents::TPorFrm&>(form);
        EXPECT_EQ(d.PorEd.Text(), "P-7") << "filled from the document";
        d.PorEd.SetText("P-8");
        form.Close();
    });
    f->PBtnClick();
    EXPECT_EQ(f->POr, "P-7") << "a cancelled dialog changes nothing";
}

// btnnewClick keeps opening the menu until a choice ends the loop: btnExit and btnProt do,
// BtnConsi returns to the menu.
TEST_P(ProformaLines, LineKindLoop) {
    InstallLineKindMenu();
    common::CurrentSession().ConsiEntryFL = false;
    common::CurrentSession().Nastr_1_703_789_919 = false;
    int menus = 0;
    auto choose = [&](const char* button) {
        // The button name is captured by value, because the handler runs after choose() has
        // returned and its parameter is gone.
        driver_.OnModal("FmMenuForFakt", [&, button](ui::Form& form) {
            ++menus;
            ui::Control* c = form.FindControl(button);
            ASSERT_NE(c, nullptr) << button;
            driver_.Click(*c);
        });
    };
    std::vector<std::string> warehouses;
    bool consignmentEntry = false;
    auto closeProtocol = [&] {
        driver_.OnModal("FOtsStokiProto", [&](ui::Form& form) {
            warehouses.push_back(dynamic_cast<documents::TFOtsStokiProto&>(form).edSklad.Text());
            // Read while the dialog is open; afterwards the flag is down again and would tell
            // nothing.
            consignmentEntry = common::CurrentSession().ConsiEntryFL;
            driver_.PressKey(form, ui::VK_ESCAPE);
        });
    };
    auto f = Open();
    f->edID.SetText("15");
    f->SchDate.SetText("15.03.2012");
    f->ENDoc.SetText("42");

    // "Изход" ends the loop at once.
    choose("btnExit");
    f->btnnewClick();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(common::CurrentSession().Posting.NewDocValue, "42");

    // Consignment goods: one dialog with the consignee analytic, and the loop ends with it.
    choose("btnProt");
    closeProtocol();
    f->btnnewClick();
    // The second menu is the last one, with no exit queued: the consignment choice has ended the
    // loop. Its warehouse is customer 15 written twice, "15-15".
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(warehouses, std::vector<std::string>{"15-15"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // Consignment protocol lines: the customer's balances are built the first time only.
    choose("BtnConsi");
    try {
        f->btnnewClick();
        ADD_FAILURE() << "no error";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("справката за протоколи на консигнация"),
                  std::string::npos)
            << e.what();
    }
    // A failed build must not count as done, or the next attempt would skip it and work without
    // balances.
    EXPECT_FALSE(f->Prot_Fl);
    std::vector<std::pair<int, int>> builds;
    ProformaHooks hooks;
    hooks.FillConsignmentProtocolTable = [&](const std::string& customer, int year, int month,
                                             const std::string&, const std::string&, bool) {
        EXPECT_EQ(customer, "15");
        builds.emplace_back(year, month);
    };
    SetProformaHooks(hooks);
    // Queued in the order of use: menu, protocol, menu, protocol, and then the exit that this
    // branch needs.
    choose("BtnConsi");
    closeProtocol();
    choose("BtnConsi");
    closeProtocol();
    choose("btnExit");
    f->btnnewClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Two dialogs but one build, for year 2012 and month 3 of the accounting date 15.03.2012.
    EXPECT_EQ(builds, (std::vector<std::pair<int, int>>{{2012, 3}}));
    EXPECT_TRUE(f->Prot_Fl);
    EXPECT_TRUE(consignmentEntry) << "the protocol dialog runs with the consignment flag";
    EXPECT_FALSE(common::CurrentSession().ConsiEntryFL) << "and it is lowered again";
    // Takes out the menu installed at the start, so that it is not left behind for other tests.
    common::SetLineKindMenuFactory({});
}

PELVA_BOTH_MODES(ProformaLines);

} // namespace proforma_lines_test
} // namespace sales
