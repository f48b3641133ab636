// The sales window tests' common ground: the session as the login leaves it, customer 15
// "Алфа ООД" in the clients' catalogue and in a window's header, and a row written into a
// window's lines.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"
#include "platform/ui/Component.h"
#include "platform/ui/Form.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/SessionMasks.h"
#include "testing/TestServer.h"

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

// The firm's setting (VidRab, SubRab, Nomer, VidNastr) written anew with the value.
inline void ReplaceSetting(const testkit::TestServer& server, int a, int b, int c, int d,
                           const std::string& value) {
    auto firm = server.OpenFirm();
    firm->Db().Execute(
        "DELETE FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND Nomer = ? AND VidNastr = ?",
        {a, b, c, d});
    firm->Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
                       " (?, ?, ?, ?, ?)",
                       {a, b, c, d, value});
}

// Customer 15 "Алфа ООД" in the clients' catalogue.
inline constexpr char kCustomer15[] =
    "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, BulStat, DanN, Molfakt, Polfakt,"
    " PolfaktPass) VALUES ('15', 'Алфа ООД', 'София', 'ул. Шипка 5', '123456789', 'BG123456789',"
    " 'Иван', 'Петър', '123');";

// Customer 15 typed into a window's header as its card gives it.
template <class Window> void FillCustomer15(Window& f) {
    f.edID.SetText("15");
    f.edNm.SetText("Алфа ООД");
    f.edCity.SetText("София");
    f.edAddr.SetText("ул. Шипка 5");
    f.edDanN.SetText("BG123456789");
    f.edBULStat.SetText("123456789");
    f.edMOL.SetText("Иван");
    f.edpolu.SetText("Петър");
    f.edpoluPass.SetText("123");
}

// A row appended to a window's lines with the fields given, in their order.
inline void AppendLine(data::DataSet& t,
                       std::initializer_list<std::pair<const char*, data::Value>> fields) {
    t.Append();
    for (const auto& [name, value] : fields)
        t.FieldByName(name).SetValue(value);
    t.Post();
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
        ReplaceSetting(Server(), a, b, c, d, value);
    }
};

} // namespace sales::salestest
