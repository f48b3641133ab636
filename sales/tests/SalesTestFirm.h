// The sales window tests' common ground: the session as the login leaves it, customer 15
// "Алфа ООД" in the clients' catalogue and in a window's header, and a row written into a
// window's lines.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/MaskedSession.h"

namespace sales::salestest {

// The masks of amounts, prices, quantities and rates, the currency of setting 4/802/700/5 and no
// posting context.
inline common::ClientSession& InvoiceSession(const std::string& currency) {
    auto& s = testkit::MaskedSession();
    s.RateMask = "#,##0.00000";
    s.Nastr_4_802_700_5 = currency;
    s.Posting = {};
    return s;
}

// The session of the invoice header tests: the masks of amounts and rates, the currency of
// setting 4/802/700/5 and the work period from the first year's start to the last year's end.
inline common::ClientSession& HeaderSession(const std::string& currency, int firstYear,
                                            int lastYear) {
    auto& s = common::CurrentSession();
    s.AmountMask = s.CurrencyAmountMask = "#,##0.00";
    s.RateMask = "#,##0.00000";
    s.Nastr_4_802_700_5 = currency;
    s.WorkPeriodStart = core::EncodeDate(firstYear, 1, 1);
    s.WorkPeriodEnd = core::EncodeDate(lastYear, 12, 31);
    return s;
}

// The work period over the whole year.
inline void SetWorkYear(common::ClientSession& s, int year) {
    s.WorkYear = year;
    s.WorkPeriodStart = core::EncodeDate(year, 1, 1);
    s.WorkPeriodEnd = core::EncodeDate(year, 12, 31);
}

// The firm's name, bank and manager as the invoice's print shows them.
inline std::map<std::string, std::string> FirmWithBank() {
    return {{"f_banka", "Банка ДСК"},
            {"f_bkodsm", "BG11STSA"},
            {"fboss_text", "Иван Петров"},
            {"f_text", "Пелва ООД"}};
}

// Customer 15 "Алфа ООД" in the clients' catalogue.
inline constexpr char kCustomer15[] =
    "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, BulStat, DanN, Molfakt, Polfakt,"
    " PolfaktPass) VALUES ('15', 'Алфа ООД', 'София', 'ул. Шипка 5', '123456789', 'BG123456789',"
    " 'Иван', 'Петър', '123');";

// The window shown as a new document: its customer number "0", which the customer exit passes
// over (leaving the field empty asks for a customer).
template <class Window, class... Args> ui::Owned<Window> OpenNew(Args... args) {
    auto f = ui::MakeForm<Window>(args...);
    f->Show();
    f->edID.SetText("0");
    return f;
}

// Deal 1 of the invoice, with VAT and in leva; the direction "S" on 411 (VAT level 10U) and the
// payment way 2, both "По сметка".
inline constexpr char kInvoiceDeal1[] =
    "DELETE FROM DBKart.Sdelki_fakt;"
    "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES (1, 1, 'True', 'False');"
    "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура');"
    "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
    " VALUES ('S', 'По сметка', '411', '10U', 'False');"
    "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
    " ('2', 'По сметка', '', 2);";
// Deal 1 of the credit note too.
inline constexpr char kCreditNoteDeal1[] =
    "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES (1, 3, 'True', 'False');"
    "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (3, 'Кредитно известие');";

// A customer typed into a window's header: its number and name, then the rest of customer 15's
// card (its city, address, VAT and company numbers, manager and receiver) in that order.
template <class Window> void FillCustomer(Window& f, const char* id, const char* name) {
    const std::pair<ui::Edit*, const char*> edits[] = {{&f.edID, id},
                                                       {&f.edNm, name},
                                                       {&f.edCity, "София"},
                                                       {&f.edAddr, "ул. Шипка 5"},
                                                       {&f.edDanN, "BG123456789"},
                                                       {&f.edBULStat, "123456789"},
                                                       {&f.edMOL, "Иван"},
                                                       {&f.edpolu, "Петър"},
                                                       {&f.edpoluPass, "123"}};
    for (const auto& [edit, text] : edits)
        edit->SetText(text);
}

// Customer 15 typed into a window's header as its card gives it.
template <class Window> void FillCustomer15(Window& f) {
    FillCustomer(f, "15", "Алфа ООД");
}

using LineFields = std::initializer_list<std::pair<const char*, data::Value>>;

// A row appended to a window's lines with the fields given, then those of more.
inline void AppendLine(data::DataSet& t, LineFields fields, LineFields more = {}) {
    t.Append();
    for (const LineFields& list : {fields, more})
        for (const auto& [name, value] : list)
            t.FieldByName(name).SetValue(value);
    t.Post();
}

// A goods line of the article from warehouse 1 on 304 (its levels the warehouse and the
// article) at 20 % VAT, then the fields of more.
inline void AppendGoodsLine(data::DataSet& t, int sign, int kind, const std::string& article,
                            double qty, double price, LineFields more) {
    AppendLine(t,
               {{"Sign", sign},
                {"Wath", kind},
                {"Skld", "1"},
                {"Mat_Usl", article},
                {"Kol1", qty},
                {"EdCena", price},
                {"Suma", qty * price},
                {"DDS", qty * price * 0.2},
                {"SumaDDS", qty * price * 1.2},
                {"Smetka", "304"},
                {"An1", "1"},
                {"An2", article}},
               more);
}

// A service line of service 8 "Абонамент" on 703, then the fields of more.
inline void AppendServiceLine(data::DataSet& t, double suma, double dds, LineFields more = {}) {
    AppendLine(t,
               {{"Sign", 23},
                {"Wath", 300},
                {"Mat_Usl", "8"},
                {"Text", "Абонамент"},
                {"Kol1", 1.0},
                {"EdCena", suma},
                {"Suma", suma},
                {"DDS", dds},
                {"SumaDDS", suma + dds},
                {"Smetka", "703"},
                {"An1", "8"}},
               more);
}

// The window that the feature table's row makes, as the dispatcher makes it; none, with the test
// failed, when the row or its window is missing.
inline ui::Owned<ui::Form> WindowOfRow(int menu1, int menu2, int feature) {
    const features::FeatureRow* row = nullptr;
    for (const auto& r : features::FeatureTable::Builtin().Rows())
        if (r.Menu1 == menu1 && r.Menu2 == menu2 && r.Feature == feature)
            row = &r;
    if (!row) {
        ADD_FAILURE() << "no feature row " << menu1 << "/" << menu2 << "/" << feature;
        return nullptr;
    }
    const auto* factory = features::FindFeatureForm(row->Target);
    if (!factory) {
        ADD_FAILURE() << "no window for " << row->Target;
        return nullptr;
    }
    features::FeatureCall call;
    return ui::Owned<ui::Form>(&(*factory)(nullptr, call));
}

// A firm on both roads for the sales windows' tests, with the answers and checks they share.
class SalesFirm : public testkit::FirmModes {
protected:
    // The archive number's notice closed and the print offer declined.
    void AfterSave() { testkit::AnswerAfterSave(driver_); }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Whether a message with the text was shown.
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }
    // The proforma's marks in its register F_Proformi, "Used/UsedInFakt"; "missing" without its
    // row.
    std::string ProformaUse(const std::string& number) {
        auto firm = Server().OpenFirm();
        auto st =
            firm->Db().Prepare("SELECT Used, UsedInFakt FROM DBSys.F_Proformi WHERE NDoc = ?");
        st.Bind({number});
        if (!st.Step())
            return "missing";
        return std::to_string(st.ColumnInt(0)) + "/" + st.ColumnText(1);
    }
};

// A main window that records the features a saved document asks it to open again (message 2015:
// menu group, feature).
class ReopenRecordingWindow : public ui::Form {
public:
    explicit ReopenRecordingWindow(ui::Component* owner) : ui::Form(owner, "MainForm") {
        OnMessage = [this](ui::Form&, ui::Message& m) {
            if (m.Msg == 2015)
                Opened.push_back({static_cast<int>(m.WParam), static_cast<int>(m.LParam)});
        };
    }
    std::vector<std::vector<int>> Opened;
};

// A sales firm with a main window of the kind for the document windows to report to; after the
// test the window is gone and the document services are as the program starts them.
template <class MainWindow> class MainWindowFirm : public SalesFirm {
protected:
    void OpenMainWindow() {
        main_ = ui::MakeForm<MainWindow>();
        ui::App().SetMainForm(main_.get());
    }
    void TearDown() override {
        ui::App().SetMainForm(nullptr);
        main_.reset();
        documents::Services() = documents::DocumentServices();
        FirmModes::TearDown();
    }

    ui::Owned<MainWindow> main_;
};

} // namespace sales::salestest
