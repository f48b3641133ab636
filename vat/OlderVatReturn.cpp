// The older VAT return's cells from the working ledgers and the closed periods.
#include "vat/OlderVatReturn.h"

#include <map>
#include <memory>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/DateTexts.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreview_form.h"
#include "vat/OlderVatReturnEditor.h"
#include "vat/OlderVatReturnLayout.h"
#include "vat/OlderWorkLedgers.h"
#include "vat/VatReturn.h"

namespace vat {

namespace {

// The sums of one ledger, by field, over all rows or the rows of one month.
using Sums = std::map<std::string, double>;

Sums SumLedger(const char* table, const std::vector<const char*>& fields, int month) {
    std::unique_ptr<data::Table> t;
    common::OpenTable(t, "Temp", table);
    Sums s;
    for (const char* f : fields)
        s[f] = 0;
    for (t->First(); !t->Eof(); t->Next()) {
        if (month > 0 && t->FieldByName("Period").AsInteger() != month)
            continue;
        for (const char* f : fields)
            s[f] += t->FieldByName(f).AsFloat();
    }
    return s;
}

const std::vector<const char*> kSalesFields = {"Prod_s1", "Prod_s1DDS", "Prod_s2", "Prod_s3",
                                               "Prod_s5"};
const std::vector<const char*> kPurchaseFields = {
    "Dost_s11",    "Dost_s19",    "Dost_s20",   "Dost_s1214",  "Dost_s1214dds",
    "Dost_s13",    "Dost_s13dds", "Dost_s15",   "Dost_s15dds", "Dost_s17",
    "Dost_s17dds", "Dost_s18",    "Dost_s18dds"};

// The coefficient K of cell 24 unrounded: (01 + 02) / (01 + 02 + 03), 0 without a divisor.
double Coefficient(const Sums& p, const std::string& mask) {
    const auto R = [&](double v) { return common::RoundUpByMask(mask, v); };
    const double d = R(p.at("Prod_s2")) + p.at("Prod_s1") + R(p.at("Prod_s3"));
    return common::IsZeroFloat(d) ? 0 : (R(p.at("Prod_s1")) + R(p.at("Prod_s2"))) / d;
}

} // namespace

void ComputeOlderVatReturn(int Period, data::DataSet& R, const std::string& Mask) {
    const auto up = [&](double v) { return common::RoundUpByMask(Mask, v); };
    const auto set = [&](const char* cell, double v) { R.FieldByName(cell).SetAsFloat(v); };
    const auto cell = [&](const char* c) { return R.FieldByName(c).AsFloat(); };
    const Sums p = SumLedger("DnProd", kSalesFields, 0);
    const Sums d = SumLedger("DnPok", kPurchaseFields, 0);
    set("K_01", p.at("Prod_s1"));
    set("K_31", p.at("Prod_s1DDS"));
    set("K_02", p.at("Prod_s2"));
    set("K_03", p.at("Prod_s3"));
    set("K_32", p.at("Prod_s5"));
    set("K_30", p.at("Prod_s1DDS") + p.at("Prod_s5"));
    set("K_21", up(d.at("Dost_s11")) + up(d.at("Dost_s19")) + up(d.at("Dost_s20")) +
                    up(d.at("Dost_s1214")) + up(d.at("Dost_s1214dds")));
    set("K_22", up(d.at("Dost_s13")) + up(d.at("Dost_s15")));
    set("K_23", up(d.at("Dost_s17")) + up(d.at("Dost_s18")));
    set("K_41", up(d.at("Dost_s13dds")) + up(d.at("Dost_s15dds")));
    set("K_42", up(d.at("Dost_s17dds")) + up(d.at("Dost_s18dds")));
    set("K_24", common::RoundUpByMask("0.##########", Coefficient(p, Mask)));
    set("K_40", up(up(cell("K_41")) + up(cell("K_42")) * cell("K_24")));
    const double r = up(cell("K_30")) - up(cell("K_40"));
    set("K_50", r > 0 ? r : 0);
    set("K_60", r > 0 ? 0 : -r);
    if (Period != kWholeYear)
        return;
    double payable = 0, refundable = 0;
    for (int month = 1; month <= 12; ++month) {
        const Sums mp = SumLedger("DnProd", kSalesFields, month);
        const Sums md = SumLedger("DnPok", kPurchaseFields, month);
        const double vat = mp.at("Prod_s1DDS") + mp.at("Prod_s5");
        const double credit =
            (up(md.at("Dost_s17dds")) + up(md.at("Dost_s18dds"))) * Coefficient(mp, Mask) +
            up(md.at("Dost_s13dds")) + up(md.at("Dost_s15dds"));
        if (vat - credit > 0)
            payable += vat - credit;
        else
            refundable += credit - vat;
    }
    set("K_51", up(payable));
    set("K_61", up(refundable));
    // The annual correction is the accountant's to enter.
    set("K_52", 0);
    set("K_62", 0);
}

bool ApplyClosedVatPeriod(int Year, int Period, data::DataSet& R, const std::string& Mask) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT PrSum, Pokupki, Prodajbi FROM DBSys.DDSFINISH"
                                " WHERE God = :god AND Mes = :mes",
                                {{"god", Year}, {"mes", Period}}, 1, rows) ||
        !rows)
        throw core::Error("Грешка при четене на приключените периоди (DDSFINISH)");
    if (rows->RecordCount() == 0)
        return false;
    rows->First();
    const double prSum = rows->FieldByName("PrSum").AsFloat();
    const double purchases = rows->FieldByName("Pokupki").AsFloat();
    const double sales = rows->FieldByName("Prodajbi").AsFloat();
    R.FieldByName("K_71").SetAsFloat(common::RoundUpByMask(Mask, prSum));
    if (sales > purchases + prSum)
        R.FieldByName("K_72").SetAsFloat(common::RoundUpByMask(Mask, sales - (purchases + prSum)));
    return true;
}

void BuildVatReturnBefore2007(int Year, int Period, const std::string& FromDate, bool OnlyCounter1,
                              const std::string& ToDate) {
    std::string mask = common::CurrentSession().AmountMask;
    if (mask.empty())
        mask = "0.00";
    const bool annual = Period == kWholeYear;
    std::unique_ptr<data::Table> r;
    try {
        BuildPurchaseWorkLedger(Year, Period);
        BuildSalesWorkLedger(Year, Period, OnlyCounter1);
        common::CreateTempTable(r, "R_DDSSpr", "S_DDSSpr");
        r->Append();
        for (const std::string& c : VatReturnCells())
            r->FieldByName(c).SetAsFloat(0);
        ComputeOlderVatReturn(Period, *r, mask);
        if (!annual && !ApplyClosedVatPeriod(Year, Period, *r, mask))
            ui::ShowMessageDialog("Внимание този период не е приключен !!!", ui::mtWarning,
                                  "PELVA '98", {ui::mbOK});
        r->Post();
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(std::string("Грешка при изчисляването на декларацията: ") + e.what());
        return;
    }

    std::vector<std::string> memo72;
    int result = 0;
    if (annual) {
        auto editor = ui::MakeForm<TFmSprGodDDSFm>();
        editor->Table = r.get();
        result = editor->ShowModal();
    } else {
        auto editor = ui::MakeForm<TFmSprDDSFm>();
        editor->Table = r.get();
        result = editor->ShowModal();
        for (int i = 0; i < editor->Memo72.Lines().Count(); ++i)
            memo72.push_back(editor->Memo72.Lines()[i]);
    }
    if (r->State() != data::DataSetState::Browse)
        r->Post();
    r->Close();
    if (result != 1)
        return;

    std::unique_ptr<OlderVatReturnLayout> prn;
    if (annual)
        prn = std::make_unique<TFm_GodDDSSpr>(nullptr);
    else
        prn = std::make_unique<TFm_DDSSpr>(nullptr);
    prn->Memo72.SetLines(memo72);
    const auto date = [](const std::string& text) {
        const auto d = core::TryStrToDate(core::Trim(text));
        std::string res;
        if (d)
            common::FormatDateDMY(*d, res);
        return d ? res : text;
    };
    prn->QRLN.SetCaption(date(FromDate));
    if (annual) {
        const auto last = core::TryStrToDate(core::Trim(ToDate));
        prn->QRLK.SetCaption(std::to_string(last ? core::DecodeDate(*last).year : Year));
    } else {
        prn->QRLK.SetCaption(date(ToDate));
    }
    prn->Prepare(ReadOlderVatFileModes().Bulstat, common::GetNastrLocal(1, 703, 789, 253));
    prn->Table1.Open();
    if (prn->Table1.RecordCount() == 0) {
        ui::ShowMessageDialog("Няма  данни", ui::mtInformation, "PELVA '98", {ui::mbOK});
        return;
    }
    prn->R833.OnPreview = [](report::Report& rep) {
        reporting::ShowPreviewModal(rep, "Справка - декларация за ДДС");
    };
    prn->R833.Preview();
}

} // namespace vat
