// A walk over every document window of the menu on a fresh firm (the program's own seed, its
// demo rows included), on both roads: each row is opened from the menu, the window's main path is
// followed (the header and a line filled with the seed's codes where the walk knows the window,
// today in the date fields of the others, then its save button), and the outcome is compared with
// the table below: the document saves, or the save stops at a named Bulgarian refusal. No window
// may end in "POST ERR", an SQL text, an English message, an exception, an error window or an
// empty pick list on its main path.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TFormnom.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/FirstAssetEntries.h"
#include "assets/TFmKart_DA.h"
#include "assets/TfmAmorEnter2.h"
#include "assets/TfmDA_PV2.h"
#include "assets/TfmDA_Params.h"
#include "assets/Tfm_DA_DanGrupi.h"
#include "bank/TFBank1Lv.h"
#include "bank/TFBank21Lv.h"
#include "bank/TFBank2Lv.h"
#include "catalogs/TFmKart.h"
#include "common/ClientSession.h"
#include "common/FirmDetails.h"
#include "common/PostingSchemes.h"
#include "common/ReportSteps.h"
#include "common/TFormHelp.h"
#include "documents/DocumentServices.h"
#include "documents/TErrorFrm.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Text.h"
#include "platform/data/Value.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/TestDriver.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TFormAccount.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/day/TestDay.h"
#include "warehouse/transfers/TVnosPrem_Form.h"

namespace app {
namespace document_walk_test {

// The sub-menus of group 1 whose rows open document windows, and the posting window of 1/805.
const std::set<int> kDocumentMenus = {380, 390, 703, 704, 705, 706, 707, 709,
                                      710, 711, 910, 971, 972, 973, 975};
bool IsDocumentRow(const features::FeatureRow& row) {
    if (row.Menu1 != 1)
        return false;
    // Of the production group the plan, the order and the packing order are documents.
    if (row.Menu2 == 300 && (row.Feature == 343 || row.Feature == 344 || row.Feature == 346))
        return true;
    return kDocumentMenus.count(row.Menu2) != 0 || (row.Menu2 == 805 && row.Feature == 888);
}

// The save buttons of the document windows, by the names the windows give them.
const std::vector<std::string> kSaveButtons = {
    "OkBtn", "OKBtn", "SaveBtn", "btnSave", "BtnSave", "ZapisBtn", "OKBitBtn", "btnOK", "btnZapis"};

// A message a clerk cannot act on: the server's bare failure, an SQL text, an English text.
std::string Fault(const std::string& text) {
    static const std::vector<std::string> sql = {
        "POST ERR",         "SELECT ",        "INSERT ",
        "UPDATE ",          "DELETE ",        "SQLITE",
        "constraint",       "no such table",  "no such column",
        "syntax error",     "sqlite",         "near \"",
        "UNIQUE",           "NOT NULL",       "datatype mismatch",
        "Access violation", "is not a valid", "out of range",
        "Exception",        "std::"};
    for (const std::string& s : sql)
        if (text.find(s) != std::string::npos)
            return "SQL or program text \"" + s + "\"";
    const std::string trimmed = core::Trim(text);
    if (trimmed.empty() || trimmed == "Липсва")
        return "an empty or cut-off message";
    bool latin = false, cyrillic = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            latin = true;
        if (c == 0xD0 || c == 0xD1)
            cyrillic = true;
    }
    if (latin && !cyrillic)
        return "English text";
    return {};
}

// What each document row of the menu comes to on the seeded firm when its main path is followed:
// "записан" (the document is stored, or the rows of kWrittenRows written), the first message of a
// refusal, "все още не е изградена" (the row's window is not built yet), or one of the walk's own
// notes in parentheses: the save button is disabled, the window has none, or the save showed
// nothing and stored nothing (the windows listed so still have to say why).
const std::map<std::string, std::string> kOutcomes = {
    {"1/300/343", "Няма въведени редове!"},
    {"1/300/344", "Няма въведени редове!"},
    {"1/300/346", "Няма въведени редове!"},
    {"1/380/3711", "N склад  не фигурира в картотеката."},
    {"1/380/3712", "'' липсва в списъка със сметки за ОП."},
    {"1/380/3818", "Не е зададена сметка на незавършеното производство."},
    {"1/390/3911", "N склад  не фигурира в картотеката."},
    {"1/390/3912", "'' липсва в списъка със сметки за ОП."},
    {"1/703/605", "записан"},
    {"1/703/609", "записан"},
    {"1/703/610", "записан"},
    {"1/703/628", "записан"},
    {"1/703/611", "(няма бутон за запис)"}, // reversal and deletion of orders, no document
    {"1/703/612", "Моля, попълнете полето за да продължите!"}, // no order chosen, no reason
    {"1/703/613", "(няма бутон за запис)"}, // the dispatch order: saved once a line is confirmed
    {"1/703/614", "записан"},
    {"1/703/615", "записан"},
    {"1/703/616", "(бутонът „Запис“ е недостъпен)"}, // the seed keeps no packing list 615
    {"1/703/727", "записан"},
    {"1/703/728", "записан"},
    {"1/703/729", "записан"},
    {"1/703/787", "записан"},
    {"1/703/788", "записан"},
    {"1/703/789", "записан"},
    {"1/703/799", "записан"},
    {"1/704/709", "записан"},
    {"1/704/710", "записан"},
    {"1/704/712", "Моля, попълнете полето за да продължите!"}, // no order chosen, no reason
    {"1/704/725", "записан"},
    {"1/704/730", "записан"},
    {"1/704/736", "записан"},
    {"1/704/739", "Няма посочени сметки в \"Параметри на системата ФСД\""},
    {"1/705/301", "записан"},
    {"1/705/302", "записан"},
    {"1/705/3021", "записан"},
    {"1/705/303", "записан"},
    {"1/705/304", "записан"},
    {"1/705/305", "записан"},
    // The duty-free warehouse is set in the settings of the customs declarations (1/704/736).
    {"1/705/309", "Некоректно посочени безмитни склад/сметка!"},
    {"1/705/310", "Няма нови резервации за запис!"},
    {"1/705/313", "Липсва Сметка за Инвентаризация"},
    {"1/705/314", "записан"},
    {"1/705/315", "записан"},
    // The kit's header is left empty by the walk.
    {"1/705/316", "Има непопълнени полета!"},
    {"1/705/317", "Няма въведени редове за запис! Добавете редове с \"Въвеждане\" или "
                  "\"Попълване от протокол\"."},
    // The request's line checks the stock of goods 3 in warehouse 1, where the walk put none
    // ("Наличното количество е по-малко!"): the request has no line to save.
    {"1/705/3025", "Няма въведени редове!"},
    {"1/705/3035", "записан"},
    {"1/705/3039", "записан"},
    {"1/705/3059", "записан"},
    {"1/705/3061", "записан"},
    // The reader file's dialog is left: nothing is converted and nothing opens.
    {"1/705/3062", "(не се отвори)"},
    {"1/705/3063", "Невалиден формат!"},
    {"1/706/306", "Не са зададени сметките на магазина!"},
    {"1/706/307", "Не са зададени сметките на магазина!"},
    {"1/706/308", "Не са зададени сметките на магазина!"},
    {"1/706/311", "Не са зададени сметките на магазина!"},
    {"1/707/7072", "записан"},
    {"1/707/7073", "записан"},
    {"1/707/7076", "записан"},
    {"1/707/7077", "записан"},
    {"1/707/7078", "записан"},
    {"1/707/7079", "записан"},
    {"1/707/7080", "записан"},
    {"1/707/7081", "записан"},
    {"1/709/7091", "записан"},
    {"1/709/7092", "записан"},
    {"1/709/7093", "(нищо не е показано)"}, // a printed order: "Запис" enables the print
    {"1/709/7094", "(бутонът „Запис“ е недостъпен)"}, // a printed order: nothing is stored
    {"1/709/7095", "записан"},                        // the row dialog posts the row
    {"1/709/7096", "записан"},                        // the row dialog posts the row
    {"1/709/7097", "(няма бутон за запис)"},          // a printed order: nothing is stored
    {"1/709/7098", "записан"},
    {"1/709/7099", "записан"},
    // The walk types no asset number into the asset's documents: the asset it put into service
    // stays there, unmoved and not written off, for the rate change and the tax data.
    {"1/710/713", "Липсва Инвентарен номер"},
    {"1/710/715", "Липсва Инвентарен номер"},
    {"1/710/717", "Не е въведен \"Инвентарен номер\"!"},
    {"1/710/719", "записан"},
    {"1/711/713", "Липсва Код придобиване"}, // the walk types the dates only
    {"1/711/735", "записан"},
    {"1/711/737", "(нищо не е показано)"}, // a table editor: OK posts the grid, no document
    {"1/711/727", "(нищо не е показано)"}, // a table editor: OK posts the grid, no document
    {"1/805/888", "записан"},
    {"1/910/9101", "Няма въведени редове!"},
    {"1/971/9711", "записан"},
    {"1/971/9712", "записан"},
    {"1/971/9716", "записан"},
    {"1/971/9719", "записан"},
    {"1/972/9721", "записан"},
    {"1/972/9723", "записан"},
    {"1/973/725", "записан"},
    {"1/973/9713", "записан"},
    {"1/973/9714", "записан"},
    {"1/975/789", "записан"},
    {"1/975/9750", "Липсва сметка за стоки на консигнация"}, // 4/570/571 names none
    {"1/975/9755", "Липсва сметка за стоки на консигнация"}, // as 9750: 4/570/571 names none
};

// The rows that store no document but write a table of their own: what the save changes.
const std::map<std::string, std::string> kWrittenRows = {
    // The asset's depreciation rates of its years.
    {"1/710/719", "SELECT group_concat(INV_N || ':' || Srok || ':' || Danni, ' ') FROM "
                  "DBKart.DA_Amortiz"},
    // The asset's tax data.
    {"1/711/735", "SELECT group_concat(INV_N || ':' || PStoin || ':' || Amort || ':' || "
                  "Dan_Grupa, ' ') FROM DBKart.DA_DanDanni"},
};

struct Outcome {
    std::string Feature;            // "1/705/303"
    std::vector<std::string> Forms; // the windows the row opened
    std::vector<std::string> Messages;
    std::vector<std::string> Faults;
    bool Saved = false;
    bool SaveFound = false;
    int Picks = 0;
    std::string Result; // "записан", the refusal, or what stopped the walk
    // The refusal the line entry gave before the save (which then finds no lines).
    std::string LineRefusal;
};

class DocumentWalk : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        savedServices_ = documents::Services();
        driver_.SetFailOnException(false);
        // The firm's record, as the main window reads it after the login, and the program's
        // account and code dialogs.
        common::ReadFirmData(common::CurrentSession());
        savedSteps_ = common::GetReportStepHooks();
        savedAccountDialog_ = common::PostingAccountDialog();
        reporting::InstallReportSteps();
        documents::Services().PrintPostedDocument = [](std::int64_t, bool, const std::string&,
                                                       core::DateTime, std::int64_t,
                                                       std::int64_t) {};
    }

    void TearDown() override {
        common::SetReportStepHooks(savedSteps_);
        common::SetPostingAccountDialog(savedAccountDialog_);
        DemoFirmDay::TearDown();
        // The program's services as the features registered them, for the other road.
        documents::Services() = savedServices_;
    }

    std::vector<ui::Form*> OpenForms() {
        std::vector<ui::Form*> out;
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* f = dynamic_cast<ui::Form*>(ui::App().Components(i)); f && f->Visible())
                out.push_back(f);
        for (ui::Form* f : ui::App().MDIChildren())
            if (f->Visible() && std::find(out.begin(), out.end(), f) == out.end())
                out.push_back(f);
        return out;
    }

    std::int64_t StoredDocuments() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D").AsLargeInt();
    }
    // The rows the walked window writes when it stores no document ("" for the others).
    std::string WrittenRows() {
        const auto query = kWrittenRows.find(out_.Feature);
        if (query == kWrittenRows.end())
            return {};
        const data::Value v = Value(query->second);
        return v.IsNull() ? std::string() : v.AsString();
    }

    static bool IsBox(ui::Form& f) {
        return dynamic_cast<ui::MessageForm*>(&f) != nullptr ||
               dynamic_cast<ui::TDlgForm*>(&f) != nullptr;
    }

    // A message box or question: OK, or Yes to a question (No to a print offer).
    void AnswerBox(ui::Form& f) {
        if (auto* q = dynamic_cast<ui::TDlgForm*>(&f)) {
            const std::string text = q->TextL.Caption();
            const bool print =
                text.find("ечат") != std::string::npos || text.find("тпечат") != std::string::npos;
            driver_.Click(print ? q->NoBtn : q->YesBtn);
            return;
        }
        auto& box = static_cast<ui::MessageForm&>(f);
        const std::string text = box.MessageText();
        const bool print = text.find("ечат") != std::string::npos;
        for (const char* name : print ? std::vector<const char*>{"No", "OK", "Yes", "Cancel"}
                                      : std::vector<const char*>{"OK", "Yes", "No", "Cancel"})
            if (auto* b = f.FindControlAs<ui::Button>(name)) {
                driver_.Click(*b);
                return;
            }
        f.SetModalResult(ui::mrCancel);
    }

    // A pick list: an empty one is a fault (the seed should fill it); otherwise its first row
    // is taken.
    void Pick(common::TFormHelp& help) {
        help.CDSHelp.First();
        if (help.CDSHelp.Eof()) {
            out_.Faults.push_back("empty pick list \"" + help.Caption() + "\"");
            driver_.Click(help.ExitBtn);
            return;
        }
        ++out_.Picks;
        driver_.Click(help.OkBtn);
    }

    // Typing into a field of the window: focus, text, and the focus moved on so that its exit
    // check runs.
    void Type(ui::Form& f, const char* name, const std::string& text) {
        ui::Control* c = f.FindControl(name);
        if (c == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        if (!c->Showing() || !c->Enabled())
            return; // the window does not ask for it
        if (auto* e = dynamic_cast<ui::Edit*>(c); e != nullptr && e->ReadOnly())
            return; // the window filled it
        driver_.Focus(*c);
        driver_.SetText(*c, text);
    }
    // F10 on a field: its pick list (answered by Pick).
    void PickInto(ui::Form& f, const char* name) {
        ui::Control* c = f.FindControl(name);
        if (c == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        if (!c->Showing() || !c->Enabled())
            return;
        const int picks = out_.Picks;
        driver_.Focus(*c);
        driver_.PressKey(f, ui::VK_F10);
        if (out_.Picks == picks && c->Showing() && c->Enabled())
            driver_.DblClick(*c); // the windows that list on a double click
        if (out_.Picks == picks && core::Trim(c->Caption()).empty())
            out_.Faults.push_back(std::string("F10 on ") + name + " offered nothing");
    }
    // Typing into a field the window has (some variants of a window lack it).
    void TypeIfAny(ui::Form& f, const char* name, const std::string& text) {
        if (f.FindControl(name) != nullptr)
            Type(f, name, text);
    }
    void Press(ui::Form& f, const char* name) {
        ui::Control* c = f.FindControl(name);
        if (c == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        driver_.Click(*c);
    }

    // A new row entered in a card window of the menu (4/702/... or the given menu): its code, its
    // fields by name (a check box is ticked), then "Запис"; fails when the card refuses it.
    void NewCard(int feature, const std::string& code,
                 const std::vector<std::pair<std::string, std::string>>& fields, int menu = 702) {
        SCOPED_TRACE("row " + code);
        NewCard(menu, feature, [&](catalogs::TFmKart& card) {
            driver_.SetText(card.Num, code);
            for (const auto& [name, text] : fields) {
                if (auto* box = card.FindControlAs<ui::CheckBox>(name))
                    driver_.Click(*box);
                else
                    driver_.SetText(*card.FindControl(name), text);
            }
        });
    }
    // A new card of the menu row 4/menu/feature: "Нов", the fields `fill` types, "Запис", "Изход".
    void NewCard(int menu, int feature, const std::function<void(catalogs::TFmKart&)>& fill) {
        int refused = -1;
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            driver_.Click(card.btnNew);
            fill(card);
            driver_.Click(card.btnOK);
            refused = card.PostResult;
            if (card.Fl)
                driver_.Click(card.btnEsc);
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, menu, feature, "card");
        driver_.ProcessMessages();
        ASSERT_EQ(refused, 0) << "card 4/" << menu << "/" << feature;
    }

    // The answer to the next modal form of that name or class, ahead of the walk's own answers.
    void Expect(const std::string& name, ui::TestDriver::Action action) {
        scripted_.emplace_back(name, std::move(action));
    }
    // A line through the document's line menu: its button, the line dialog filled by `fill`,
    // Esc on the dialog that opens again for the next line, and the menu left.
    void ExpectLine(const char* button, const char* dialog, ui::TestDriver::Action fill) {
        Expect("FmMenuForFakt", driver_.PressButton(button));
        Expect(dialog, std::move(fill));
        Expect(dialog, driver_.PressKey(ui::VK_ESCAPE));
        Expect("FmMenuForFakt", driver_.PressButton("btnExit"));
    }
    // Goods of a warehouse in the sales documents' goods dialog, the sum left to the dialog.
    ui::TestDriver::Action SalesGoods(std::string warehouse, std::string article,
                                      std::string quantity, std::string price) {
        return [=, this](ui::Form& d) {
            Type(d, "edSklad", warehouse);
            Type(d, "edMat", article);
            Type(d, "mKol", quantity);
            Type(d, "mPrice", price);
            driver_.Focus(*d.FindControl("mSum"));
            Press(d, "OkBtn");
        };
    }

    using Fill = std::function<void(ui::Form&)>;
    // The header and one line of the windows the walk knows, with the seed's codes: warehouse 1,
    // МОЛ 1, customer/supplier 1, goods 1, service 1, the first row of each code list.
    const std::map<std::string, Fill>& Fills() {
        if (!fills_.empty())
            return fills_;
        AddPriceChangeFills();
        AddSalesFills();
        AddConsignmentProtocolFills();
        AddWarehouseFills();
        AddSupplierProtocolFills();
        AddCashAndLedgerFills();
        AddPurchaseInvoiceFills();
        AddStatementFills();
        AddAdvanceReportFills();
        AddPurchaseCostAndPaymentFills();
        AddWarehouseRowFills();
        AddAssetFills();
        return fills_;
    }

    // The price-change document: today, and a new price of the first article in the first price
    // list, valid from today.
    void AddPriceChangeFills() {
        fills_["1/703/605"] = [this](ui::Form& f) {
            Type(f, "MaskEdit1", today_);
            Expect("ChangePriceRow_Frm", [this](ui::Form& d) {
                PickInto(d, "PrcLst");
                PickInto(d, "Mat");
                Type(d, "Cena", "12.50");
                Type(d, "FromDate", today_);
                Press(d, "OkBtn");
            });
            Press(f, "BitBtn3");
        };
    }

    // The invoices, notes and the retail chain's receipt: a header, then a line.
    void AddSalesFills() {
        const auto invoiceHeader = [this](ui::Form& f) {
            // The customer first: the windows that open on it check it as the focus leaves.
            Type(f, "edID", "1");
            Type(f, "edNm", "Демо клиент ООД");
            Type(f, "SchDate", today_);
            Type(f, "MaskEditd", today_);
            Type(f, "SrokPL", today_);
            Type(f, "Sdel", "1");
            Type(f, "WidDoc", "1");
            if (auto* currency = f.FindControlAs<ui::Edit>("edValuta");
                currency != nullptr && core::Trim(currency->Text()).empty())
                Type(f, "edValuta", "1");
            Type(f, "LVal", "1");
            Type(f, "NachPl", "1");
            Type(f, "Napr", "2");
        };
        // A service line of 100 (goods need stock, which the receipt brings).
        const auto serviceLine = [this](ui::Form& f) {
            ExpectLine("btnUsl", "FmUslug", [this](ui::Form& d) {
                Type(d, "edUsl", "1");
                Type(d, "mSum", "100");
                driver_.Focus(*d.FindControl("DanOsn"));
                Press(d, "OkBtn");
            });
            Press(f, "btnnew");
        };
        const auto invoice = [invoiceHeader, serviceLine](ui::Form& f) {
            invoiceHeader(f);
            serviceLine(f);
        };
        // The invoice with typed totals: its own number and the total of its service line.
        fills_["1/703/729"] = [this, serviceLine](ui::Form& f) {
            Type(f, "edID", "1");
            Type(f, "edNm", "Демо клиент ООД");
            Type(f, "SchDate", today_);
            Type(f, "MaskEditd", today_);
            Type(f, "SrokPL", today_);
            Type(f, "Sdel", "1");
            Type(f, "WidDoc", "1");
            Type(f, "ENDoc", "0000000729");
            Type(f, "NachPl", "1");
            // The typed-totals invoice resolves its direction's own scheme: the sale on account.
            Type(f, "Napr", "1");
            // The typed total comes before the lines (its VAT and total follow from it).
            Type(f, "Memo1", "100");
            serviceLine(f);
        };
        // The sales invoice as a clerk enters it: the dates, then the customer (its card fills
        // the header), the deal, kind, currency and payment, then a service line.
        fills_["1/703/789"] = [this](ui::Form& form) {
            auto& f = dynamic_cast<sales::TNewOtsFAFakt&>(form);
            f.SchDate.SetText(today_);
            f.MaskEditd.SetText(today_);
            f.SrokPL.SetText(today_);
            driver_.Focus(f.edID);
            driver_.SetText(f.edID, "1");
            driver_.Focus(f.edNm);
            f.Sdel.SetText("1");
            f.WidDoc.SetText("1");
            f.edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
            f.LVal.SetText("1");
            f.DDSRejimEd.SetText("1");
            f.NachPl.SetText("1");
            f.Napr.SetText("2");
            f.NaprExit();
            // Two of the twelve the receipt brought into warehouse 1, and a service.
            ExpectLine("btnStok", "AFOtsStoki", SalesGoods("1", "1", "2", "100"));
            f.btnnewClick();
            ExpectLine("btnUsl", "FmUslug", [this](ui::Form& d) {
                Type(d, "edUsl", "1");
                Type(d, "mSum", "100");
                driver_.Focus(*d.FindControl("DanOsn"));
                Press(d, "OkBtn");
            });
            f.btnnewClick();
            if (f.LineCount() != 2)
                out_.Faults.push_back("walk: " + std::to_string(f.LineCount()) + " lines of 2");
            driver_.Focus(f.OkBtn);
        };
        fills_["1/703/788"] = invoice;
        for (const char* row :
             {"1/703/609", "1/703/610", "1/703/628", "1/703/614", "1/703/727", "1/703/728",
              "1/703/787", "1/703/799", "1/704/709", "1/704/710", "1/971/9712"})
            fills_[row] = invoice;
        fills_["1/975/789"] = fills_["1/703/789"];
        // The retail chain's goods receipt offers goods only: two of goods 1 from warehouse 1.
        fills_["1/705/3039"] = [this, invoiceHeader](ui::Form& f) {
            invoiceHeader(f);
            ExpectLine("btnStok", "AFOtsStoki", SalesGoods("1", "1", "2", "100"));
            Press(f, "btnnew");
        };
        // The invoice with a later handing over: the header in its own entry order (the window
        // checks each field as the next one is entered), then two of goods 1 at 100 each; the
        // protocol of 9723 hands them over.
        fills_["1/972/9721"] = [this](ui::Form& f) {
            for (const auto& [name, text] :
                 std::vector<std::pair<const char*, std::string>>{{"edID", "1"},
                                                                  {"SchDate", today_},
                                                                  {"Sdel", "1"},
                                                                  {"WidDoc", "1"},
                                                                  {"MaskEditd", today_},
                                                                  {"SrokPL", today_},
                                                                  {"LVal", "1"},
                                                                  {"NachPl", "1"},
                                                                  {"Napr", "1"}})
                f.FindControl(name)->SetText(text);
            driver_.Focus(*f.FindControl("edNm"));
            driver_.Focus(*f.FindControl("Napr"));
            ExpectLine("btnStok", "FmStoki_9721", [this](ui::Form& d) {
                Type(d, "edMat", "1");
                Type(d, "edKol", "2");
                Type(d, "Pricecalc", "100");
                driver_.Focus(*d.FindControl("OkBtn"));
                Press(d, "OkBtn");
            });
            Press(f, "btnnew");
        };
    }

    // The consignment protocols with the demo customer: the header (they have no document
    // kind), then one of goods 1 from warehouse 1 at 100.
    void AddConsignmentProtocolFills() {
        fills_["1/971/9711"] = fills_["1/971/9716"] = [this](ui::Form& f) {
            // The window checks the fields before the one entered: the header is typed whole,
            // then entered.
            driver_.Focus(*f.FindControl("edID"));
            driver_.SetText(*f.FindControl("edID"), "1");
            driver_.Focus(*f.FindControl("edNm")); // the customer's card fills the header
            for (const auto& [name, text] : std::vector<std::pair<const char*, std::string>>{
                     {"SchDate", today_},
                     {"Sdel", "1"},
                     {"MaskEditd", today_},
                     {"SrokPL", today_},
                     {"edValuta", common::CurrentSession().Nastr_4_802_700_5},
                     {"LVal", "1"},
                     {"NachPl", "1"}})
                if (ui::Control* c = f.FindControl(name);
                    c != nullptr && c->Enabled() && core::Trim(c->Caption()).empty())
                    c->SetText(text);
            driver_.Focus(*f.FindControl("NachPl"));
            ExpectLine("btnStok", "AFOtsStoki", SalesGoods("1", "1", "1", "100"));
            Press(f, "btnnew");
        };
        // One of the pieces the demo customer holds on its protocols returned into warehouse 1.
        fills_["1/971/9719"] = [this](ui::Form& f) {
            Type(f, "edID", "1");
            Type(f, "SchDate", today_);
            Type(f, "MaskEditd", today_);
            Type(f, "edSkld", "1");
            if (core::Trim(f.FindControl("VidValutaE")->Caption()).empty())
                Type(f, "VidValutaE", common::CurrentSession().Nastr_4_802_700_5);
            ExpectLine("btnProt", "FOtsStokiProto", [this](ui::Form& d) {
                // What the customer holds: the first row of its protocols.
                Press(d, "ProtGrid");
                Type(d, "mKol", "1");
                driver_.Focus(*d.FindControl("mSum"));
                // The receiving account of the line: the card's stock account with warehouse 1.
                Expect("TFormAccount", driver_.PressButton("BitBtn1"));
                Press(d, "OkBtn");
            });
            Press(f, "btnnew");
        };
    }

    // The receipt, issues, transfers and the bank statement.
    void AddWarehouseFills() {
        fills_["1/705/303"] = [this](ui::Form& f) {
            // Yesterday's delivery: the stock a sale takes is what the days before it left.
            const std::string yesterday =
                core::DateToStr(core::DateTime(testkit::Today().value - 1));
            Type(f, "MaskEdit2", yesterday);
            Type(f, "MaskEdit1", yesterday);
            Type(f, "Edit8", "1");
            Type(f, "Edit10", "1");
            PickInto(f, "Edit5");
            Type(f, "Edit1", "1");
            driver_.Select(*f.FindControl("matOrStok"), 1); // goods
            Expect("ZaprihFormRed", [this](ui::Form& d) {
                Type(d, "EdMat", "1");
                Type(d, "Edit2", "12");
                Type(d, "Edit3", "600");
                Press(d, "BitBtn1");
            });
            Press(f, "BitBtn3");
        };
        // An issue of one piece of goods 1 from warehouse 1 (МОЛ 1) to the walk's unit and МОЛ 1
        // on the first cost code.
        // The samples for a customer (3021) go to the demo customer.
        fills_["1/705/302"] = fills_["1/705/3021"] = [this](ui::Form& f) {
            Type(f, "MaskEdit2", today_);
            Type(f, "MaskEdit1", today_);
            Type(f, "Edit3", "1");
            Type(f, "Edit1", "1");
            PickInto(f, "ZvenoPol");
            Type(f, "Edit10", "1");
            PickInto(f, "Edit5");
            TypeIfAny(f, "CustID", "1");
            driver_.Select(*f.FindControl("matOrStok"), 1); // goods
            Expect("IskaneFormRed", [this](ui::Form& d) {
                // The article's card keeps no posting variant: the line asks for the stock
                // account, which comes filled with the warehouse and the article.
                Expect("TFormAccount", driver_.PressButton("BitBtn1"));
                Type(d, "Edit1", "1");
                Type(d, "Edit2", "1");
                driver_.Focus(*d.FindControl("Edit3"));
                Press(d, "BitBtn1");
            });
            Press(f, "BitBtn3");
        };
        // The transfer of goods 1 from warehouse 1 to warehouse 2 (entered in its card first).
        // The transfer with import from a duty-free warehouse (309) is entered alike.
        fills_["1/705/301"] = fills_["1/705/309"] = [this](ui::Form& f) {
            Type(f, "DataSch", today_);
            Type(f, "DataDoc", today_);
            Type(f, "FromSKL", "1");
            Type(f, "FromSKLMOL", "1");
            Type(f, "ToSKL", "2");
            Type(f, "ToSKLMOL", "1");
            if (out_.Feature == "1/705/309")
                driver_.Select(*f.FindControl("matOrStok"), 1); // goods
            // One piece of goods 1; the line asks for the stock account with its levels.
            Expect("PremFormRed", [this](ui::Form& d) {
                Expect("TFormAccount", [this](ui::Form& a) {
                    Type(a, "Sm", "304");
                    driver_.PressKey(a, ui::VK_RETURN);
                    Type(a, "Zip1", "1");
                    Type(a, "Zip2", "1");
                    Press(a, "BitBtn1");
                });
                Type(d, "MatID", "1");
                Type(d, "Kol1", "1");
                driver_.Focus(*d.FindControl("Suma"));
                Press(d, "BitBtn1");
            });
            Expect("PremFormRed", driver_.PressKey(ui::VK_ESCAPE));
            Press(f, "BitBtn3");
        };
        // The code-to-code transfer: one piece of goods 1 out of warehouse 1 received as goods 1
        // in warehouse 2; both sides take the stock account the card names, with its levels.
        fills_["1/705/304"] = [this](ui::Form& f) {
            Type(f, "DataSch", today_);
            Type(f, "DataDoc", today_);
            ExpectLine("btnStok", "TPremCodeRow_Frm", [this](ui::Form& d) {
                Type(d, "OtSklad", "1");
                Expect("TFormAccount", driver_.PressButton("BitBtn1"));
                Type(d, "OtMat", "1");
                Type(d, "OtKol", "1");
                Type(d, "KumSklad", "2");
                Expect("TFormAccount", driver_.PressButton("BitBtn1"));
                Type(d, "KumMat", "1");
                Type(d, "PolKol", "1");
                driver_.Focus(*d.FindControl("BitBtn1"));
                Press(d, "BitBtn1");
            });
            Press(f, "NewRowBtn");
        };
        // The breakdown of one piece of goods 1 in warehouse 1 into two of material 2 there, at
        // the value the piece has in stock.
        fills_["1/705/314"] = fills_["1/705/315"] = [this](ui::Form& f) {
            Type(f, "SchData", today_);
            Type(f, "DocData", today_);
            Type(f, "FromSkl", "1");
            Type(f, "FromMOL", "1");
            Type(f, "ToSklEd", "1");
            Type(f, "ToMol", "1");
            Press(f, "SR"); // goods
            Expect("TFormAccount", driver_.PressButton("BitBtn1"));
            Type(f, "FromMat", "1");
            Type(f, "KolEd", "1");
            driver_.Focus(*f.FindControl("StEd"));
            ExpectLine("btnMat", "AFOtsStoki", SalesGoods("1", "2", "2", "25"));
            Press(f, "btnnew");
        };
        // The temporary customs declaration: its date and number, and the demo partner picked as
        // the counterparty of each cost row.
        fills_["1/704/739"] = [this](ui::Form& f) {
            Type(f, "MaskEdit2", today_);
            Type(f, "Edit2", "0000000739");
            Type(f, "MaskEdit1", today_);
            auto& grid = dynamic_cast<ui::DBGrid&>(*f.FindControl("DBCtrlGrid1"));
            const auto columns = grid.ShownColumns();
            int partner = -1;
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (columns[i].FieldName == "Kontrag")
                    partner = static_cast<int>(i);
            const int rows = grid.GetDataSet() ? grid.GetDataSet()->RecordCount() : 0;
            for (int r = 1; r <= rows && partner >= 0; ++r) {
                grid.UserSelectCell(r, partner);
                grid.EditButtonClick();
            }
        };
    }

    // The manual posting, the cash orders, the advance report and the purchase invoice.
    void AddCashAndLedgerFills() {
        // The manual posting: the VAT register dialog it opens first is left (no VAT row), then
        // the header with a business operation and a document kind from their lists and one
        // article, Dt 602 / Kt 401 by the demo supplier and a document number (a free code).
        fills_["1/805/888"] = [this](ui::Form& form) {
            auto& f = dynamic_cast<ledger::Tform888&>(form);
            Type(f, "AMEdit", today_);
            PickInto(f, "edStOp");
            PickInto(f, "WidDoc");
            Type(f, "ENDoc", "1");
            Type(f, "MaskEditd", today_);
            Press(f, "newBtn");
            Press(f, "DK");
            const auto side = [this, &f](const std::string& account,
                                         const std::vector<std::string>& codes,
                                         const std::string& amount) {
                driver_.SetText(f.Accnt, account);
                f.AccntExit();
                for (std::size_t i = 0; i < codes.size(); ++i) {
                    const int level = static_cast<int>(i) + 1;
                    driver_.SetText(f.LevelEdit(level), codes[i]);
                    f.EditLExit(level);
                }
                if (!amount.empty())
                    driver_.SetText(f.VEdit, amount);
                f.VEditExit();
                f.BtnEndKClick();
            };
            side("602", {}, "240");
            side("401", {"1", "1"}, "");
        };
        const auto cash = [this](ui::Form& f) {
            Type(f, "SchDataE", today_);
            Type(f, "DateDoc", today_);
            Type(f, "MOLE", "1");
            Type(f, "NIzpE", "1");
            // The demo МОЛ's card has no address, passport or EGN: the order takes them, in the
            // order it asks them (a currency order asks the EGN first).
            if (out_.Feature == "1/707/7072" || out_.Feature == "1/707/7076")
                Type(f, "EGNE", "7501010010");
            Type(f, "AddrE", "ул. Примерна 1");
            Type(f, "PasspE", "640000001");
            Type(f, "EGNE", "7501010010");
            Type(f, "TextE", "Плащане");
            Type(f, "EOSum", "120");
            PickInto(f, "NaprE");
            // The row: the basis, the account of the direction with the customer and the
            // document on its levels, the whole sum.
            const auto row = [this](ui::Form& d) {
                Type(d, "Edit2", "Плащане по фактура");
                Type(d, "Edit3", "1");
                Expect("FBank22Lv", [this](ui::Form& a) {
                    Type(a, "Edit1", "1");
                    Type(a, "Edit2", "1");
                    Type(a, "VEdit", "120");
                    Press(a, "BtnOk");
                });
                Press(d, "BitBtn3");
                Press(d, "BitBtn1");
            };
            Expect("PKO1InputF", row);
            Expect("RKO1InputF", row);
            Press(f, "BtnAdd");
        };
        fills_["1/707/7073"] = cash;
        fills_["1/707/7077"] = cash;
        fills_["1/707/7072"] = fills_["1/707/7076"] = [this](ui::Form& f) { CurrencyCash(f); };
        AddBankFills();
        // The offsetting within account 411: what the demo customer paid ahead (the cash
        // receipt's document) against what its invoices still owe.
        fills_["1/707/7081"] = [this](ui::Form& f) {
            Type(f, "MaskEdit2", today_);
            Type(f, "MaskEdit1", today_);
            f.FindControlAs<ui::PageControl>("PageControl1")
                ->SetActivePage(f.FindControlAs<ui::TabSheet>("TabSheet3"));
            Type(f, "SmDt3", "411");
            driver_.Focus(*f.FindControl("Suma3")); // the account shows its levels
            Type(f, "Zip21", "1");
            Type(f, "Zip26", "1");
            driver_.Focus(*f.FindControl("Suma3"));
            Type(f, "Suma3", f.FindControl("SumaL3L")->Caption()); // the whole paid ahead
            Press(f, "RazprBtn3");
        };
    }

    // The purchase invoice: a service line; the row of 973 takes the goods of the walk's
    // protocol 9713.
    void AddPurchaseInvoiceFills() {
        fills_["1/704/725"] = fills_["1/973/725"] = [this](ui::Form& f) {
            Type(f, "SchDataE", today_);
            driver_.Focus(*f.FindControl("VidDocE")); // the date shows the VAT regime
            Type(f, "DDSRejimEd", "1");
            Type(f, "VidDocE", "1");
            // The second row of the menu that opens it enters the supplier's next invoice.
            Type(f, "NDocE", out_.Feature == "1/704/725" ? "0000000001" : "0000000002");
            Type(f, "DataDocE", today_);
            Type(f, "VidPL", "1");
            Type(f, "SrokPlE", today_);
            Type(f, "NIzpE", "1");
            PickInto(f, "KodPridE");
            if (out_.Feature == "1/973/725") {
                ProtocolGoods(f);
                return;
            }
            Type(f, "StojnE", "100");
            Type(f, "DDSE", "20");
            // A service line of 100 on the VAT code of the list's first row, booked to 602.
            Expect("UslugForm", [this](ui::Form& d) {
                Expect("TFormAccount", [this](ui::Form& a) {
                    Type(a, "Sm", "602");
                    driver_.PressKey(a, ui::VK_RETURN);
                    Press(a, "BitBtn1");
                });
                Type(d, "NUslugaE", "1");
                Type(d, "DanOsn", "100");
                PickInto(d, "DDSCod");
                driver_.Focus(*d.FindControl("OKBitBtn"));
                Press(d, "OKBitBtn");
            });
            Expect("UslugForm", driver_.PressKey(ui::VK_ESCAPE));
            Press(f, "UslugaB");
        };
    }
    // What is left of the protocol 9713 (one piece at 50) chosen in the protocol's goods window.
    // On an invoice of kind 1 the protocol's goods carry no VAT while the header takes 20 %: the
    // save asks about the difference and the walk confirms it.
    void ProtocolGoods(ui::Form& f) {
        Type(f, "StojnE", "50");
        Expect("FmPrtDostVal", [this](ui::Form& w) {
            driver_.DblClick(*w.FindControl("DBGrid1")); // marks the line
            Press(w, "OkBtn");
        });
        Press(f, "StokaPBut");
    }

    // Goods received with a protocol and on consignment from the demo supplier.
    void AddSupplierProtocolFills() {
        // Goods received with a protocol: the demo supplier's protocol of two pieces of goods 1
        // at 50 into warehouse 1 (one goes back with 9714, the other is invoiced by 973/725).
        const auto protocolHeader = [this](ui::Form& f, const std::string& number) {
            Type(f, "edID", "1");
            Type(f, "SchDate", today_);
            Type(f, "Sdel", "11");
            Type(f, "ENDoc", number);
            Type(f, "MaskEditd", today_);
            Type(f, "SrokPL", today_);
            Type(f, "edValuta", common::CurrentSession().Nastr_4_802_700_5);
            Type(f, "edvalK", "1");
            Type(f, "NachPl", "1");
        };
        fills_["1/973/9713"] = [this, protocolHeader](ui::Form& f) {
            protocolHeader(f, "0000000001");
            ExpectLine("btnStok", "FmStoki_Dost", [this](ui::Form& d) {
                Type(d, "edSkld", "1");
                // The card's stock account with the warehouse and the article.
                Expect("TFormAccount", driver_.PressButton("BitBtn1"));
                Type(d, "edMat", "1");
                Type(d, "edKol", "2");
                Type(d, "EdCenaEd", "50");
                driver_.Focus(*d.FindControl("SumL"));
                driver_.Focus(*d.FindControl("OkBtn"));
                Press(d, "OkBtn");
            });
            Press(f, "btnnew");
        };
        // One of the pieces the protocol 9713 of the walk brought returned to the supplier.
        fills_["1/973/9714"] = [this, protocolHeader](ui::Form& f) {
            protocolHeader(f, "0000000002");
            Type(f, "BSkl", "1");
            Expect("AFStokiProto", [this](ui::Form& d) {
                Type(d, "KolE", "1");
                Type(d, "CenaE", "50");
                driver_.Focus(*d.FindControl("OKBtn"));
                Press(d, "OKBtn");
            });
            Press(f, "btnnew");
        };
        // Received on consignment: one of material 2 at 50 into warehouse 1.
        fills_["1/975/9750"] = [this, protocolHeader](ui::Form& f) {
            protocolHeader(f, "0000000003");
            Expect("FmMenuForFakt", driver_.PressButton("btnMat"));
            Expect("FmStoki_Dost", [this](ui::Form& d) {
                Type(d, "edSkld", "1");
                Type(d, "edMat", "2");
                Type(d, "edKol", "1");
                Type(d, "EdCenaEd", "50");
                driver_.Focus(*d.FindControl("SumL"));
                driver_.Focus(*d.FindControl("OkBtn"));
                Press(d, "OkBtn");
            });
            Expect("FmMenuForFakt", driver_.PressButton("btnExit"));
            Press(f, "btnnew");
        };
    }

    // The bank statements entered and processed.
    void AddStatementFills() {
        // The statement processing: the statement the entry stored today, its row posted through
        // the row dialog on the bank fees' direction (629), the dialog's "Запис".
        fills_["1/709/7095"] = fills_["1/709/7096"] = [this](ui::Form& form) {
            auto& f = dynamic_cast<bank::TFBank2Lv&>(form);
            const bool currency = out_.Feature == "1/709/7096";
            ui::TreeNode* bankNode = f.FindBankaNode("Демо банка АД");
            if (bankNode == nullptr || bankNode->Count() == 0) {
                out_.Faults.push_back("walk: the demo bank is not in the tree");
                return;
            }
            f.Tree.UserSelect(bankNode->Item(currency ? bankNode->Count() - 1 : 0));
            ui::TreeNode* day = bank::TFBank2Lv::FindInTree(f.Tree1, 1, today_);
            if (day == nullptr || day->Count() == 0) {
                out_.Faults.push_back("walk: today's statement is not in the tree");
                return;
            }
            f.Tree1.UserSelect(day->Item(0));
            const auto post = [this, currency](ui::Form& d) {
                Type(d, "ENapr", "2");
                // The whole row on the fee: its value as the dialog shows it, its 50 euro.
                const std::string sum = d.FindControl("L14")->Caption();
                Expect(currency ? "FBank22" : "FBank22Lv", [this, currency, sum](ui::Form& line) {
                    driver_.Focus(*line.FindControl("VEdit")); // the direction's account is left
                    if (currency)
                        Type(line, "Edit6", "50");
                    Type(line, "VEdit", sum);
                    Type(line, "EditT", "Банкова такса");
                    Press(line, "BtnOk");
                });
                Press(d, "BtnAdd");
                Press(d, "BtnSave");
            };
            // The currency row's dialog is modal; the leva one stays beside the statement.
            if (currency)
                Expect("TFBank21", post);
            Press(f, "BtnObrab");
            if (currency)
                return;
            if (bank::TFBank21Lv* d = f.RowDialog(1))
                post(*d);
            else
                out_.Faults.push_back("walk: the row dialog did not open");
        };
        // The statement entries: the demo bank's account in the tree, a new statement of today,
        // one row of a bank fee (in the currency 50 euro), the rows dialog closed, the rows taken.
        fills_["1/709/7091"] = fills_["1/709/7092"] = [this](ui::Form& form) {
            auto& f = dynamic_cast<bank::TFBank1Lv&>(form);
            const bool currency = out_.Feature == "1/709/7092";
            ui::TreeNode* bankNode = f.FindBankaNode("Демо банка АД");
            if (bankNode == nullptr || bankNode->Count() == 0) {
                out_.Faults.push_back("walk: the demo bank is not in the tree");
                return;
            }
            f.Tree.UserSelect(bankNode->Item(currency ? bankNode->Count() - 1 : 0));
            if (f.Tree1.TopCount() > 0)
                f.Tree1.UserSelect(f.Tree1.Top(0)); // "Извлечения": a new one may be entered
            Press(f, "BtnNew");
            Type(f, "E_IzvlNum", "1");
            Type(f, "SchDate", today_);
            Type(f, "SchPoslIzvl", core::DateToStr(core::DateTime(testkit::Today().value - 1)));
            if (currency) {
                for (int i = 0; i < f.EWidVal.Items().Count(); ++i)
                    if (f.EWidVal.Items()[i].rfind("2", 0) == 0)
                        driver_.Select(f.EWidVal, i);
                Type(f, "EValKurs", "1.95583");
            }
            Expect("FBank1EdLv", [this, currency](ui::Form& d) {
                Type(d, "EText", "Банкова такса");
                driver_.Select(*d.FindControl("DtKt"), 0); // a debit: paid out
                Type(d, currency ? "Kol" : "Suma", currency ? "50" : "24");
                Press(d, "BtnSave");
            });
            Expect("FBank1EdLv", driver_.PressButton("BtnCancel"));
            Press(f, "BtnAddIzv");
        };
    }

    // The advance reports of the demo МОЛ, in leva and in currency.
    void AddAdvanceReportFills() {
        // The advance report of the demo МОЛ: 100 reported on the first direction of the list.
        fills_["1/707/7079"] = [this](ui::Form& f) {
            Type(f, "MaskEdit2", today_);
            Type(f, "MaskEdit1", today_);
            Type(f, "NIzpE", "1");
            Type(f, "OstatE", "100");
            Expect("AvOtchetRed", [this](ui::Form& d) {
                // The direction's account (602) with no levels.
                Expect("TFormAccount", driver_.PressButton("BitBtn1"));
                PickInto(d, "NaprE");
                Type(d, "SumE", "100");
                Press(d, "BitBtn1");
            });
            Press(f, "BitBtn3");
        };
        // The currency advance report of the demo МОЛ: 100 euro of advance 1 spent on external
        // services by an invoice.
        fills_["1/707/7078"] = [this](ui::Form& f) {
            Type(f, "MaskEdit2", today_);
            Type(f, "MaskEdit1", today_);
            Type(f, "NIzpE", "1");
            Type(f, "VidValE", "2");
            Type(f, "AvansN", "1");
            Type(f, "OstatE", "100");
            Expect("fmValOtchetRed", [this](ui::Form& d) {
                Expect("TFormAccount", driver_.PressButton("BitBtn1")); // 602 has no levels
                Type(d, "NaprE", "1");
                Type(d, "VidDocE", "1");
                Type(d, "NDocE", "0000000001");
                Type(d, "DataDocE", today_);
                Type(d, "VidValE", "2");
                Type(d, "KolE", "100");
                Type(d, "SumE", "195.58");
                Type(d, "DopE", "Транспорт");
                Press(d, "BitBtn1");
            });
            Press(f, "BitBtn3");
        };
    }

    // The packing list of the walk's order, the costs on the protocol's delivery, the customs
    // declaration of its goods and the quick payment of what the supplier is still owed.
    void AddPurchaseCostAndPaymentFills() {
        // The customer's order takes two of goods 1 beside its service: the packing list packs
        // goods.
        fills_["1/703/610"] = [this, order = fills_["1/703/610"]](ui::Form& f) {
            order(f);
            ExpectLine("btnStok", "AFOtsStoki", SalesGoods("1", "1", "2", "100"));
            Press(f, "btnnew");
        };
        // The order picked from the list, its goods packed on pallet 1 in one go.
        fills_["1/703/615"] = [this](ui::Form& f) {
            Type(f, "SchDate", today_);
            PickInto(f, "Znum");
            Expect("FillPack_Frm", [this](ui::Form& d) {
                driver_.Select(*d.FindControl("MrPack"), 0);
                Type(d, "PackNum", "1");
                Type(d, "Partida", "L1");
                Type(d, "PackKol", "2");
                driver_.Focus(*d.FindControl("OKBtn"));
                Press(d, "OKBtn");
            });
            auto* lines = f.FindControlAs<ui::DBGrid>("ZGrd");
            lines->ClearSelection();
            lines->UserSelectRow(1, ui::ssCtrl);
            Press(f, "PackBtn");
        };
        // The supplier's protocol 9713 of the walk chosen by its supplier and number.
        const auto protocol = [this](const char* button) {
            return [this, button](ui::Form& f) {
                for (const char* code : {"1", "0000000001"})
                    Expect("TUniABoxForm", [this, code](ui::Form& a) {
                        Type(a, "Edit1", code);
                        Press(a, "OkBtn");
                    });
                Press(f, button);
            };
        };
        // The transport on the protocol's delivery, 10.00 spread over its goods from the
        // delivery account; the account holds nothing yet, so the administrator lets the amount
        // pass its balance ("*").
        fills_["1/704/730"] = [this, protocol](ui::Form& f) {
            // The document date has the focus first; the accounting date shows the account.
            Type(f, "MaskEdit1", today_);
            Type(f, "MaskEdit2", today_);
            driver_.Select(*f.FindControl("RadioGroup1"), 1);
            protocol("WawBtn")(f);
            driver_.Focus(*f.FindControl("StojnE"));
            driver_.TypeText(f, "*");
            Type(f, "StojnE", "10");
            driver_.Focus(*f.FindControl("ZapisBtn"));
        };
        // The import of the protocol's goods: duty 10.00, import VAT 22.00 and the forwarder's
        // 30.00, each with the demo counterparty, the duty spread by value.
        fills_["1/704/736"] = [this, protocol](ui::Form& f) {
            Type(f, "DataSch", today_);
            Type(f, "Edit2", "26BG001000000001R1");
            Type(f, "DataDoc", today_);
            auto* costs = f.FindControlAs<ui::DBGrid>("DBCtrlGrid1");
            const char* sums[] = {"10", "22", "30"};
            for (int row = 1; row <= 3; ++row) {
                for (const auto& [col, text] :
                     {std::pair{3, std::string("1")}, std::pair{5, std::string(sums[row - 1])}}) {
                    costs->UserSelectCell(row, col);
                    driver_.SetText(*costs, text);
                    costs->PostRow();
                }
            }
            driver_.Select(*f.FindControl("matOrStok"), 2);
            protocol("BitBtn3")(f);
            Press(f, "SpeedButton6");
        };
        // After the supplier's second invoice (the customers' page nets to nothing by then, and
        // 7081 offsets it): what the demo supplier is owed on 401 is paid in cash, in full.
        fills_["1/707/7080"] = [this](ui::Form& f) {
            Type(f, "MaskEdit2", today_);
            Type(f, "MaskEdit1", today_);
            f.FindControlAs<ui::PageControl>("PageControl1")
                ->SetActivePage(f.FindControlAs<ui::TabSheet>("TabSheet2"));
            Type(f, "smEKt", "501");
            Type(f, "Edit11", "401");
            driver_.PressKey(f, ui::VK_RETURN); // the account asks for its supplier
            Type(f, "DostEdit", "1");
            driver_.Focus(*f.FindControl("SumaDostE")); // the supplier's open invoices
            Type(f, "SumaDostE", f.FindControl("SumaDostL")->Caption());
        };
    }

    // The cards the transfers between branches and between contracts need: two branches of the
    // firm's structure, a second unit and two contracts with the demo customer.
    void AddWarehouseCards() {
        NewCard(801, "1", {{"edText", "Централа"}}, 802);
        NewCard(801, "2", {{"edText", "Клон 2"}}, 802);
        NewCard(757, "2", {{"edName", "Цех 2"}});
        NewCard(793, "1", {{"edName", "Договор 1"}, {"edKlient", "1"}});
        NewCard(793, "2", {{"edName", "Договор 2"}, {"edKlient", "1"}});
        // Goods kept in two measures, pieces and kilograms, with no fixed ratio between them.
        NewCard(755, "3",
                {{"edName", "Стока на брой и килограм"},
                 {"edFirstMr", "1"},
                 {"edSecondMr", "2"},
                 {"edPrDDS", "20"},
                 {"edSmetka304", "304"},
                 {"edSmetka304_pr", "702"}});
    }

    // The asset in service: a rate of 25 % from the working year on, and its tax data (group 4,
    // a tax depreciable value of 5800.00 beside the 6000.00 of its act).
    void AddAssetFills() {
        fills_["1/710/719"] = [this](ui::Form& f) {
            Type(f, "edFind", "1");
            Type(f, "edNewRate", "25");
            driver_.Focus(*f.FindControl("edFind"));
        };
        fills_["1/711/735"] = [this](ui::Form& f) {
            Type(f, "edInv", "1");
            Type(f, "edGrupa", first_asset::kTaxCategoryId);
            Type(f, "edPStoin", "5800");
            driver_.Focus(*f.FindControl("edAmort"));
        };
    }

    // Typing as the first asset's entries type: focus, text (the field before checked on leaving).
    first_asset::TypeText AssetTyping() {
        return [this](ui::Control& c, const std::string& text) {
            driver_.Focus(c);
            driver_.SetText(c, text);
        };
    }
    // A row added to the list of the menu row in its grid, the list closed.
    void AddListRow(int menu1, int menu2, int feature, const first_asset::ListRow& values) {
        driver_.OnModal("TFormnom", [&values](ui::Form& f) {
            auto& list = dynamic_cast<TFormnom&>(f);
            list.tbNom.Append();
            for (const auto& [field, value] : values)
                list.tbNom.FieldByName(field).SetAsString(value);
            list.tbNom.Post();
            f.SetModalResult(ui::mrOk);
        });
        OpenFeature(menu1, menu2, feature, "list");
        driver_.ProcessMessages();
    }
    // What the first asset needs before its act: the materiality threshold, an acquisition code,
    // a tax category with the year's tax group of it, and the asset's card.
    void AddAssetSettings() {
        driver_.OnModal("TfmDA_Params", [this](ui::Form& f) {
            auto& p = dynamic_cast<assets::TfmDA_Params&>(f);
            first_asset::FillThreshold(p, AssetTyping());
            driver_.Click(p.OKBtn);
        });
        OpenFeature(4, 901, 779, "settings");
        driver_.ProcessMessages();
        AddListRow(6, 67, 680, first_asset::kAcquisitionCode);
        AddListRow(4, 901, 780, first_asset::kTaxCategory);
        OpenFeature(1, 711, 737, "tax groups");
        driver_.ProcessMessages();
        auto* groups = Opened<assets::Tfm_DA_DanGrupi>();
        ASSERT_NE(groups, nullptr);
        groups->DA_DanGrupi.Append();
        for (const auto& [field, value] : first_asset::kTaxGroup)
            groups->DA_DanGrupi.FieldByName(field).SetAsString(value);
        groups->DA_DanGrupi.Post();
        driver_.Click(groups->OKBtn);
        driver_.ProcessMessages();
        NewCard(901, 773, [this](catalogs::TFmKart& card) {
            first_asset::FillAssetCard(dynamic_cast<assets::TFmKart_DA&>(card), AssetTyping());
        });
    }
    // The asset put into service today by its act in unit 1, in the charge of МОЛ 1, on a
    // straight line; the posting method asks the levels of 2041 (the asset, the unit, the
    // person) and of 2414 (the asset's account, the asset, the unit), and the stored act offers
    // its print.
    void PutAssetIntoService() {
        OpenFeature(1, 711, 713, "act");
        driver_.ProcessMessages();
        auto* act = Opened<assets::TfmDA_PV2>();
        ASSERT_NE(act, nullptr);
        driver_.Focus(act->DataSch);
        driver_.SetText(act->DataSch, today_);
        driver_.Focus(act->DataDoc);
        driver_.SetText(act->DataDoc, today_);
        driver_.OnModal("TfmAmorEnter2", [this](ui::Form& d) {
            auto& a = dynamic_cast<assets::TfmAmorEnter2&>(d);
            first_asset::FillStraightLine(a, AssetTyping());
            driver_.Focus(a.NormaEd);
            driver_.Click(a.OKBtn);
        });
        first_asset::FillAct(*act, AssetTyping(), "1", "1", "1");
        driver_.Focus(act->Zapis);
        // The asset's account, then its depreciation account.
        for (int account = 0; account < 2; ++account)
            driver_.OnModal("TFormAccount", [this](ui::Form& f) { AnswerLevels(f); });
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(act->Zapis);
        driver_.ProcessMessages();
        if (auto* again = Opened<assets::TfmDA_PV2>())
            again->Release();
        driver_.ProcessMessages();
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        EXPECT_EQ(Value("SELECT count(*) FROM DBKart.DA_Main WHERE INV_N = '1' AND "
                        "Godina_PV IS NOT NULL")
                      .AsLargeInt(),
                  1)
            << Shown();
    }
    // The levels of an account the posting method asks, each empty one by what its caption names.
    void AnswerLevels(ui::Form& f) {
        auto& a = dynamic_cast<reporting::TFormAccount&>(f);
        const std::vector<std::pair<std::string, std::string>> levels = {
            {"Инв", "1"},
            {"Сметка", first_asset::kBalanceAccount},
            {"Звено", "1"},
            {"МОЛ", "1"},
            {"Материално", "1"}};
        for (int i = 1; i <= 5; ++i) {
            ui::Edit& zip = a.Zip(i);
            if (!zip.Visible() || !core::Trim(zip.Text()).empty())
                continue;
            for (const auto& [part, value] : levels)
                if (a.LevelLabel(i).Caption().find(part) != std::string::npos) {
                    driver_.SetText(zip, value);
                    break;
                }
        }
        driver_.Click(a.BitBtn1);
    }

    // The transfers between branches and between contracts, the labels' print record.
    void AddWarehouseRowFills() {
        // One piece of goods 3 from warehouse 1, МОЛ 1, branch 1 to warehouse 2, МОЛ 1, branch 2.
        fills_["1/705/305"] = [this](ui::Form& f) {
            for (const auto& [name, text] :
                 std::vector<std::pair<const char*, std::string>>{{"DataSch", today_},
                                                                  {"MaskEdit1", today_},
                                                                  {"FromSklad", "1"},
                                                                  {"Edit10", "1"},
                                                                  {"FromKlon", "1"},
                                                                  {"Edit4", "2"},
                                                                  {"Edit1", "1"},
                                                                  {"Edit6", "2"}})
                Type(f, name, text);
            driver_.Select(*f.FindControl("matOrStok"), 1); // goods
            Expect("PremKlonFormRed", [this](ui::Form& d) {
                // The card's stock account with the warehouse and the article.
                Expect("TFormAccount", driver_.PressButton("BitBtn1"));
                Type(d, "Edit1", "3");
                Type(d, "Edit2", "1");
                driver_.Focus(*d.FindControl("Edit3"));
                Press(d, "BitBtn1");
            });
            Press(f, "BitBtn3");
        };
        // One piece of goods 3 from warehouse 1, unit 1 and contract 1 to warehouse 2, unit 2 and
        // contract 2.
        fills_["1/705/3059"] = [this](ui::Form& f) {
            for (const auto& [name, text] :
                 std::vector<std::pair<const char*, std::string>>{{"DataSch", today_},
                                                                  {"MaskEdit1", today_},
                                                                  {"FromSklad", "1"},
                                                                  {"Edit10", "1"},
                                                                  {"FromKlon", "1"},
                                                                  {"Edit4", "2"},
                                                                  {"Edit1", "2"},
                                                                  {"Edit6", "2"}})
                Type(f, name, text);
            Expect("PremDZFormRed", [this](ui::Form& d) {
                Expect("TFormAccount", driver_.PressButton("BitBtn1"));
                Type(d, "Edit1", "3");
                Type(d, "Edit2", "1");
                driver_.Focus(*d.FindControl("Edit3"));
                Press(d, "BitBtn1");
            });
            Press(f, "BitBtn3");
        };
        // The receipt in two measures: yesterday's delivery of ten pieces, 25 kg, of goods 3.
        fills_["1/705/3035"] = [this](ui::Form& f) {
            const std::string yesterday =
                core::DateToStr(core::DateTime(testkit::Today().value - 1));
            Type(f, "MaskEdit2", yesterday);
            Type(f, "MaskEdit1", yesterday);
            Type(f, "Edit8", "1");
            Type(f, "Edit10", "1");
            PickInto(f, "Edit5");
            Type(f, "Edit1", "1");
            driver_.Select(*f.FindControl("matOrStok"), 1); // goods
            Expect("TZaprihFormRed_2M", [this](ui::Form& d) {
                Type(d, "EdMat", "3");
                Type(d, "Edit2", "10");
                Type(d, "Edit4", "25");
                Type(d, "Edit3", "500");
                Press(d, "BitBtn1");
            });
            Press(f, "BitBtn3");
        };
        // The request in two measures: one piece, 2.5 kg, of goods 3 to the walk's unit (the window
        // lists neither the unit nor the cost code on F10: their codes are typed).
        fills_["1/705/3025"] = [this](ui::Form& f) {
            Type(f, "MaskEdit2", today_);
            Type(f, "MaskEdit1", today_);
            Type(f, "Edit3", "1");
            Type(f, "Edit1", "1");
            Type(f, "Edit8", "1");
            Type(f, "Edit10", "1");
            Type(f, "Edit5", "1");
            driver_.Select(*f.FindControl("matOrStok"), 1); // goods
            Expect("TIskaneFormRed_2M", [this](ui::Form& d) {
                Expect("TFormAccount", driver_.PressButton("BitBtn1"));
                Type(d, "Edit1", "3");
                Type(d, "Edit2", "1");
                Type(d, "Edit4", "2.5");
                driver_.Focus(*d.FindControl("Edit3"));
                Press(d, "BitBtn1");
            });
            Press(f, "BitBtn3");
        };
        // The goods received on consignment from the demo supplier sent back: the first line
        // reads them from the consignment account, which the consignment settings (4/570/571)
        // of a fresh firm do not name.
        fills_["1/975/9755"] = [this](ui::Form& f) {
            Type(f, "edID", "1");
            Type(f, "SchDate", today_);
            Type(f, "MaskEditd", today_);
            if (core::Trim(f.FindControl("VidValutaE")->Caption()).empty())
                Type(f, "VidValutaE", common::CurrentSession().Nastr_4_802_700_5);
            const std::size_t shown = driver_.Messages().size();
            Press(f, "btnnew");
            if (driver_.Messages().size() > shown)
                out_.LineRefusal = driver_.Messages()[shown].Text;
        };
        // What the invoice of 9721 left to hand over, chosen by the invoice: one of its two of
        // goods 1 handed over from warehouse 1.
        fills_["1/972/9723"] = [this](ui::Form& f) {
            Type(f, "SchDate", today_);
            Type(f, "MaskEditd", today_);
            Expect("FmMenuForFakt", driver_.PressButton("btnProt"));
            Expect("TfmFakturi_9723", [this](ui::Form& d) {
                Type(d, "edSklad", "1");
                driver_.Focus(*d.FindControl("edKlient"));
                driver_.PressKey(d, ui::VK_F9); // the posted invoices of 9721
                auto& grid = dynamic_cast<ui::DBGrid&>(*d.FindControl("ExDBGrid1"));
                const auto columns = grid.ShownColumns();
                for (std::size_t i = 0; i < columns.size(); ++i)
                    if (core::SameText(columns[i].FieldName, "ProdKol")) {
                        grid.UserSelectCell(1, static_cast<int>(i));
                        grid.UserSetText("1");
                    }
                Press(d, "BitBtn1");
            });
            Expect("FmMenuForFakt", driver_.PressButton("btnExit"));
            Press(f, "btnnew");
        };
        // The labels of goods 1: one label, the printer made ready as the window asks.
        fills_["1/705/3061"] = [this](ui::Form& f) {
            Type(f, "Mat", "1");
            Type(f, "Kol", "1");
            Expect("TDlgForm", driver_.PressButton("YesBtn"));
        };
    }

    // The cash orders in currency: the header, then 100 euro drawn from the demo bank's currency
    // account (the receipt) or 50 of them paid into it (the payment), at the fixed rate of the lev.
    void CurrencyCash(ui::Form& f) {
        Type(f, "SchDataE", today_);
        Type(f, "DateDoc", today_);
        Type(f, "MOLE", "1");
        Type(f, "NIzpE", "1");
        // The demo МОЛ's card has no EGN, address or passport: the order asks them first.
        Type(f, "EGNE", "7501010010");
        Type(f, "AddrE", "ул. Примерна 1");
        Type(f, "PasspE", "640000001");
        if (out_.Feature == "1/707/7072") {
            Type(f, "TextE", "Теглене от банката");
            Expect("PKOValInput_Frm", [this](ui::Form& d) {
                Type(d, "PLVal", "2");
                Type(d, "PlKol", "100");
                Type(d, "NaprE", "4"); // the drawing from the currency account, 504
                Type(d, "Edit1", "1");
                Type(d, "Edit2", "2");
                Type(d, "Edit3", "2");
                Type(d, "KolEdit", "100");
                Type(d, "VKurs", "1.95583");
                Type(d, "VEdit", "195.58");
                Type(d, "EditT", "Теглене от валутна сметка");
                Press(d, "BtnOk");
            });
            Press(f, "BtnAdd");
            return;
        }
        // The payment into the bank: the direction's account asks for its levels first.
        Expect("TFormAccount", [this](ui::Form& a) {
            Type(a, "Zip1", "1");
            Type(a, "Zip2", "2");
            TypeIfAny(a, "Zip3", "2");
            Press(a, "BitBtn1");
        });
        Type(f, "NaprE", "4");
        Type(f, "TextE", "Внасяне в банката");
        Expect("RKOEnterVal", [this](ui::Form& d) {
            Type(d, "ValVid", "2");
            Type(d, "ValKurs", "1.95583");
            Type(d, "ValKol", "50");
            Press(d, "BitBtn1");
        });
        Expect("RKOEnterVal", driver_.PressButton("BitBtn2"));
        Press(f, "BtnAdd");
    }

    // The bank statements of the demo bank: in leva on its account 1, a bank fee of 24.00 paid on
    // 602; in currency on its account 2, 50 euro paid to the same.
    void AddBankFills() {
        const auto fee = [this](ui::Form& d, const char* stated) {
            Type(d, stated, out_.Feature == "1/709/7099" ? "50" : "24");
            Press(d, "BitBtn2");
            Type(d, "smE", "602");
            driver_.Focus(*d.FindControl("edText"));
            TypeIfAny(d, "edKol", "50");
            Type(d, "edSum", out_.Feature == "1/709/7099" ? "97.79" : "24");
            Type(d, "edText", "Банкова такса");
            Press(d, "BitBtn5");
            Press(d, "OKBtn");
        };
        fills_["1/709/7098"] = [this, fee](ui::Form& f) {
            Type(f, "edBank", "1");
            Type(f, "edBankSm", "1");
            Type(f, "MaskEdit1", today_);
            Type(f, "NDocE", "1");
            Expect("fmIzvlRed", [fee](ui::Form& d) { fee(d, "Edit1"); });
            Press(f, "Button2");
        };
        fills_["1/709/7099"] = [this, fee](ui::Form& f) {
            Type(f, "edBank", "1");
            Type(f, "edBankSm", "2");
            Type(f, "MaskEdit1", today_);
            Type(f, "edValuta", "2");
            Type(f, "edKurs", "1.95583");
            Type(f, "NDocE", "1");
            Expect("fmIzvlRed", [fee](ui::Form& d) { fee(d, "Edit2"); });
            Press(f, "Button2");
        };
    }

    // Leaves a form: Esc, and when it stays, Cancel (a modal one) or Release (a window).
    void Leave(ui::Form& f) {
        ui::Ref<ui::Form> alive(&f);
        try {
            driver_.PressKey(f, ui::VK_ESCAPE);
        } catch (const std::exception&) {
        }
        if (alive && !f.CheckModalEnd() && f.Visible())
            f.SetModalResult(ui::mrCancel);
    }

    // The window's save button: the one captioned "Запис", else one of the usual names.
    static bool Usable(const ui::Control* c) {
        for (const ui::Control* p = c; p != nullptr; p = p->Parent())
            if (!p->Enabled())
                return false;
        return c != nullptr && c->Showing();
    }
    static ui::Control* SaveButton(ui::Form& f) {
        const auto usable = [](ui::Control* c) {
            return Usable(c) && (dynamic_cast<ui::Button*>(c) != nullptr ||
                                 dynamic_cast<ui::SpeedButton*>(c) != nullptr);
        };
        ui::Control* loose = nullptr;
        for (int i = 0; i < f.ComponentCount(); ++i) {
            auto* c = dynamic_cast<ui::Control*>(f.Components(i));
            if (!usable(c))
                continue;
            std::string caption = c->Caption();
            caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
            if (caption == "Запис" || caption == "ЗАПИС")
                return c;
            if (loose == nullptr && caption.find("Запис") == 0 &&
                caption.find("фаил") == std::string::npos &&
                caption.find("файл") == std::string::npos &&
                caption.find("шаблон") == std::string::npos)
                loose = c;
        }
        if (loose != nullptr)
            return loose;
        for (const std::string& name : kSaveButtons)
            if (ui::Control* c = f.FindControl(name); Usable(c))
                return c;
        return nullptr;
    }

    // The header a window the walk does not know gets: today in each empty date field.
    void FillDates(ui::Form& f) {
        for (int i = 0; i < f.ComponentCount(); ++i)
            if (auto* d = dynamic_cast<ui::MaskEdit*>(f.Components(i));
                d != nullptr && d->Showing() && d->Enabled() && !d->ReadOnly() &&
                core::Trim(d->Text()).empty())
                d->SetText(today_);
    }

    // The main path of a document window: its header filled where the walk knows the window,
    // then the save button.
    void MainPath(ui::Form& f) {
        out_.Forms.push_back(f.ClassName());
        const std::int64_t before = StoredDocuments();
        const std::string rowsBefore = WrittenRows();
        try {
            if (const auto fill = Fills().find(out_.Feature); fill != Fills().end())
                fill->second(f);
            else
                FillDates(f);
        } catch (const std::exception& e) {
            out_.Faults.push_back(std::string("walk: ") + e.what());
        }
        if (ui::Control* b = SaveButton(f)) {
            out_.SaveFound = true;
            out_.Forms.back() += "[" + b->Name() + "]";
            const std::size_t shown = driver_.Messages().size();
            try {
                driver_.Click(*b);
                driver_.ProcessMessages();
            } catch (const std::exception& e) {
                out_.Faults.push_back(std::string("exception: ") + e.what());
            }
            out_.Saved = StoredDocuments() > before || WrittenRows() != rowsBefore;
            if (out_.Saved)
                out_.Result = "записан";
            else if (!out_.LineRefusal.empty())
                out_.Result = out_.LineRefusal;
            else if (driver_.Messages().size() > shown)
                out_.Result = driver_.Messages()[shown].Text;
            else
                out_.Result = "(нищо не е показано)";
            return;
        }
        // A window that stores through a dialog of its own (a statement row's posting).
        if (StoredDocuments() > before) {
            out_.Saved = true;
            out_.Result = "записан";
            return;
        }
        out_.Result = "(няма бутон за запис)";
        for (int i = 0; i < f.ComponentCount(); ++i)
            if (auto* c = dynamic_cast<ui::Button*>(f.Components(i));
                c != nullptr && c->Caption().rfind("Запис", 0) == 0 && c->Showing())
                out_.Result = "(бутонът „Запис“ е недостъпен)";
    }

    // One answer for any modal form: message boxes are answered, the archive-number window is
    // confirmed, the first other form is the document window (its main path, then it leaves),
    // and any further form (a line dialog, a pick list) leaves on Esc.
    void Arm() {
        driver_.OnModal("*", [this](ui::Form& f) {
            if (--modalsLeft_ > 0)
                Arm();
            else {
                out_.Faults.push_back("too many modal forms, last " + f.ClassName());
                f.SetModalResult(ui::mrCancel);
                return;
            }
            // A scripted answer first: a question the clerk answers otherwise than the walk.
            const auto scripted =
                std::find_if(scripted_.begin(), scripted_.end(), [&f](const auto& a) {
                    return a.first == f.Name() || a.first == f.ClassName();
                });
            if (scripted != scripted_.end()) {
                const ui::TestDriver::Action action = scripted->second;
                scripted_.erase(scripted);
                action(f);
                return;
            }
            if (IsBox(f)) {
                AnswerBox(f);
                return;
            }
            if (auto* help = dynamic_cast<common::TFormHelp*>(&f)) {
                Pick(*help);
                return;
            }
            if (auto* error = dynamic_cast<documents::TErrorFrm*>(&f)) {
                out_.Faults.push_back("error window: " + error->ErrLb.Caption() + " / " +
                                      error->SBOdy);
                Leave(f);
                return;
            }
            if (f.ClassName() == "TArhNoForm") {
                driver_.PressButton("SpeedButton1")(f);
                return;
            }
            if (!inWindow_ && out_.Forms.empty()) {
                inWindow_ = true;
                MainPath(f);
                inWindow_ = false;
            } else {
                out_.Forms.push_back(f.ClassName() + " (модален)");
            }
            Leave(f);
        });
    }

    Outcome Walk(const features::FeatureRow& row) {
        out_ = Outcome{};
        scripted_.clear();
        if (row.Menu2 == 805 && row.Feature == 888)
            Expect("TDDSForm", [this](ui::Form& f) { Leave(f); });
        if (row.Menu2 == 705 && row.Feature == 3062)
            driver_.OnOpenFile([](const ui::OpenFileRequest&) { return std::nullopt; });
        out_.Feature = std::to_string(row.Menu1) + "/" + std::to_string(row.Menu2) + "/" +
                       std::to_string(row.Feature);
        modalsLeft_ = 40;
        const std::size_t firstMessage = driver_.Messages().size();
        const std::size_t firstException = driver_.Exceptions().size();
        if (driver_.PendingAnswers() == 0)
            Arm();
        const std::vector<ui::Form*> before = OpenForms();
        try {
            OpenFeature(row.Menu1, row.Menu2, row.Feature, row.Text);
            driver_.ProcessMessages();
            if (row.Menu2 == 705 && row.Feature == 309) {
                // The transfer from the duty-free warehouse tells a missing setting and closes
                // once its showing is over.
                driver_.AdvanceClock(warehouse::TVnosPrem_Form::kRefusedCloseDelayMs);
                driver_.ProcessMessages();
            }
        } catch (const std::exception& e) {
            out_.Faults.push_back(std::string("exception: ") + e.what());
        }
        for (ui::Form* f : OpenForms()) {
            if (std::find(before.begin(), before.end(), f) != before.end())
                continue;
            ui::Ref<ui::Form> left(f);
            if (out_.Forms.empty()) {
                try {
                    MainPath(*f);
                } catch (const std::exception& e) {
                    out_.Faults.push_back(std::string("exception: ") + e.what());
                }
            }
            if (left) {
                try {
                    driver_.PressKey(*left, ui::VK_ESCAPE);
                    driver_.ProcessMessages();
                } catch (const std::exception&) {
                }
            }
            if (left) {
                left->Release();
                driver_.ProcessMessages();
            }
        }
        for (std::size_t i = firstMessage; i < driver_.Messages().size(); ++i) {
            const std::string& text = driver_.Messages()[i].Text;
            out_.Messages.push_back(text);
            if (const std::string why = Fault(text); !why.empty())
                out_.Faults.push_back(why + ": " + text);
        }
        for (std::size_t i = firstException; i < driver_.Exceptions().size(); ++i)
            out_.Faults.push_back("exception: " + driver_.Exceptions()[i]);
        if (out_.Forms.empty() && out_.Result.empty())
            out_.Result = out_.Messages.empty() ? "(не се отвори)" : out_.Messages.front();
        return out_;
    }

    documents::DocumentServices savedServices_;
    common::ReportStepHooks savedSteps_;
    common::AccountDialogFn savedAccountDialog_;
    std::map<std::string, Fill> fills_;
    std::vector<std::pair<std::string, ui::TestDriver::Action>> scripted_;
    Outcome out_;
    int modalsLeft_ = 0;
    bool inWindow_ = false;
};

TEST_P(DocumentWalk, EveryDocumentWindowSavesOrStopsAtANamedRefusal) {
    // The receipts first: the goods they bring in are what the sales and issues take out.
    std::vector<const features::FeatureRow*> rows;
    for (const features::FeatureRow& row : features::FeatureTable::Builtin().Rows())
        if (IsDocumentRow(row))
            rows.push_back(&row);
    std::stable_partition(rows.begin(), rows.end(), [](const features::FeatureRow* r) {
        return r->Menu2 == 705 && (r->Feature == 303 || r->Feature == 3035);
    });
    // The supplier's protocols before the invoice that takes what is left of their goods.
    const auto invoice = std::find_if(rows.begin(), rows.end(), [](const features::FeatureRow* r) {
        return r->Menu2 == 973 && r->Feature == 725;
    });
    std::stable_partition(invoice, rows.end(), [](const features::FeatureRow* r) {
        return r->Menu2 == 973 && (r->Feature == 9713 || r->Feature == 9714);
    });
    // The costs on a delivery and the customs declaration take the goods of that protocol.
    const auto protocolInvoice =
        std::find_if(rows.begin(), rows.end(), [](const features::FeatureRow* r) {
            return r->Menu2 == 973 && r->Feature == 725;
        });
    std::stable_partition(rows.begin(), protocolInvoice, [](const features::FeatureRow* r) {
        return !(r->Menu2 == 704 && (r->Feature == 730 || r->Feature == 736));
    });
    // The quick payment pays what the supplier's invoice of the protocol's goods leaves owed.
    const auto owed = std::find_if(rows.begin(), rows.end(), [](const features::FeatureRow* r) {
        return r->Menu2 == 973 && r->Feature == 725;
    });
    const auto quickPay = std::find_if(rows.begin(), owed, [](const features::FeatureRow* r) {
        return r->Menu2 == 707 && r->Feature == 7080;
    });
    std::stable_partition(quickPay, owed + (owed != rows.end() ? 1 : 0),
                          [](const features::FeatureRow* r) { return r->Feature != 7080; });
    // The cards a clerk enters before the documents: a second warehouse for the transfer and a
    // unit that receives the issue.
    NewCard(756, "2", {{"DBEdit2", "Склад 2"}, {"IdMol", "1"}, {"DBCheckBox3", ""}});
    NewCard(757, "1", {{"edName", "Цех 1"}});
    AddWarehouseCards();
    // The firm's first asset, in service before the documents that change it.
    AddAssetSettings();
    PutAssetIntoService();
    std::vector<Outcome> outcomes;
    for (const features::FeatureRow* row : rows)
        outcomes.push_back(Walk(*row));
    std::string table;
    std::set<std::string> walked;
    for (const Outcome& o : outcomes) {
        walked.insert(o.Feature);
        std::string forms;
        for (const auto& f : o.Forms)
            forms += (forms.empty() ? "" : ",") + f;
        table += o.Feature + " | " + forms + " | " + o.Result + "\n";
        for (const auto& m : o.Messages)
            table += "      > " + m + "\n";
        for (const auto& f : o.Faults)
            table += "      ! " + f + "\n";
        EXPECT_TRUE(o.Faults.empty()) << o.Feature;
        const auto expected = kOutcomes.find(o.Feature);
        if (expected == kOutcomes.end()) {
            ADD_FAILURE() << o.Feature << " is not in the table: " << o.Result;
            continue;
        }
        EXPECT_NE(o.Result.find(expected->second), std::string::npos)
            << o.Feature << ": " << o.Result;
        EXPECT_EQ(o.Saved, expected->second == "записан") << o.Feature;
    }
    for (const auto& [feature, outcome] : kOutcomes)
        EXPECT_EQ(walked.count(feature), 1u) << feature << " is no longer a document row";
    // The asset's new rate from its first year on (four years at 25 %) and its tax data as the
    // walk typed them.
    EXPECT_EQ(
        Value("SELECT Srok || ' ' || Danni FROM DBKart.DA_Amortiz WHERE INV_N = '1'").AsString(),
        "4.0 25@@25@@25@@25");
    EXPECT_EQ(Value("SELECT PStoin || ' ' || Dan_Grupa FROM DBKart.DA_DanDanni WHERE INV_N = '1'")
                  .AsString(),
              "5800.0 4");
    RecordProperty("Outcomes", table);
    std::cout << table;
}

PELVA_BOTH_MODES(DocumentWalk);

} // namespace document_walk_test
} // namespace app
