// The protocol of returned goods (9719): its receiving warehouse, its two kinds of lines, the
// receiving accounts of a line by protocol and its records.
#include "warehouse/returns/TFmProtBack.h"

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/LineKindMenu.h"
#include "common/PostingContext.h"
#include "common/PostingSchemes.h"
#include "features/FeatureRegistry.h"
#include "ledger/AccountLookups.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "reports/trade/consignment/ConsignmentBalances.h"
#include "warehouse/posting/ReturnedGoodsPosting.h"
#include "warehouse/posting/ReturnedGoodsRowViews.h"
#include "warehouse/transfers/TransferLineFields.h"

namespace warehouse {

namespace {

namespace rgb = returned_goods_rows;

// Extends the consignment return window into a protocol that receives goods into a chosen
// warehouse. A menu picks the source of the lines, each kind is entered through the inherited
// AddProtocolLines, and a handler on the line table fills in the receiving account before a line
// is posted. The session flag ConsiEntryFL, set by the inherited loop, keeps that handler away
// from lines of consignment protocols. At the save the Sign of each line decides which type of
// record it becomes.
constexpr int kByProtocol = 220;
constexpr int kByConsignment = 9751;
constexpr int kMenuExit = 500;

} // namespace

// Finds which of three account parameters the line's account equals, and returns the names of the
// card columns holding the receiving account and its scheme. An account equal to parameter 205
// gives "Smetka304" and "Vari304". An empty or unmatched account gives empty names, which the
// caller must test.
ReceivingCardFields ReceivingFieldsFor(const std::string& account) {
    static const struct {
        int Param;
        const char *Account, *Scheme;
    } kinds[] = {
        {200, "Smetka", "Vari"}, {205, "Smetka304", "Vari304"}, {210, "Smetka303", "Vari303"}};
    ReceivingCardFields out;
    const std::string own = core::Trim(account);
    // The loop runs to the end, so if two parameters name the same account the later entry in the
    // table wins.
    for (const auto& k : kinds) {
        std::string param;
        ledger::GetParamAccount(k.Param, false, param);
        if (!own.empty() && core::Trim(param) == own)
            out = {k.Account, k.Scheme};
    }
    return out;
}

TFmProtBack::TFmProtBack(ui::Component* owner) : TConsiBack(owner, kReturnedGoodsNed) {
    SetCaption("Протокол за върнати стоки");
    Label14.SetCaption("Заприхождаване  в склад:");
    Label14.SetBounds(390, 160, 170, 16);
    edSkld.SetBounds(390, 178, 60, 22);
    lSkld.SetBounds(456, 182, 160, 16);
    // The inherited currency controls move to the right, because the receiving warehouse now
    // stands to their left on the same row.
    Label13.SetBounds(620, 160, 90, 16);
    VidValutaE.SetBounds(620, 178, 40, 22);
    VidValutaL.SetBounds(664, 182, 88, 16);
    edSkld.OnExit = [this](ui::Component&) { edSkldExit(); };
    edSkld.OnDblClick = [this](ui::Component&) { edSkldDblClick(); };
    edSkld.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            edSkldDblClick();
        }
    };
    // The table is null when it could not be borrowed. The handler goes on the table itself, so it
    // runs for lines the dialog posts, not only for changes made from this window.
    if (TempCDS)
        TempCDS->BeforePost = [this](data::DataSet& line) { Table1BeforePost(line); };
}

void TFmProtBack::edSkldExit() {
    std::string name;
    if (!common::KartNoToName("FBDATA", "Skld", "Text" + common::CurrentSession().LanguageSuffix,
                              core::Trim(edSkld.Text()), name, true)) {
        ui::ShowPlainMessage("Липсва N склад!");
        lSkld.SetCaption("");
        edSkld.Clear();
        SetActiveControl(&edSkld);
        return;
    }
    lSkld.SetCaption(name);
}

void TFmProtBack::edSkldDblClick() {
    std::string res;
    common::ShowHelpList(edSkld.Text(), "DBKart", "Skld", "Id", "text_text", "", "", "", 4, 702,
                         756, "756. Картотека - Складове", "", 320, res);
    // Only the number is filled in here; edSkldExit checks it and shows the name when the field is
    // left.
    edSkld.SetText(res);
}

void TFmProtBack::btnnewClick() {
    for (;;) {
        // The menu comes back after each series of lines, so one protocol can mix both kinds;
        // choosing exit, or nothing, ends the entry.
        const int kind = common::ChooseLineKind(false, false, false, false, true, false, false,
                                                "Продажба ...", true, "По протокол", this);
        if (kind == kMenuExit || kind == 0)
            return;
        if (kind == kByProtocol) {
            if (!Prot_Fl) {
                // Set before the reading, so a failed reading is not repeated for each series;
                // changing the client or currency clears it.
                Prot_Fl = true;
                const auto date = core::TryStrToDate(core::Trim(SchDate.Text()));
                // With no valid date the balances are asked for with year 0 and month 0, unlike
                // the base window, which falls back to the current month.
                int year = 0, month = 0;
                if (date) {
                    const auto parts = core::DecodeDate(*date);
                    year = parts.year;
                    month = parts.month;
                }
                try {
                    trade::FillConsigneeGoodsBalances(year, month, core::Trim(edID.Text()), "",
                                                      core::Trim(VidValutaE.Text()), false);
                } catch (const std::exception&) {
                    // Without the balances the dialog still opens, with nothing to take.
                }
            }
            AddProtocolLines(rgb::kLineByProtocol, 900, core::Trim(edSkld.Text()));
        } else if (kind == kByConsignment) {
            AddProtocolLines(rgb::kLineByConsignmentProtocol, kByConsignment,
                             core::Trim(edSkld.Text()));
        }
    }
}

void TFmProtBack::Table1BeforePost(data::DataSet& line) {
    // Lines from consignment protocols keep what the dialog wrote.
    if (common::CurrentSession().ConsiEntryFL)
        return;
    const std::string article = LineText(line, "Mat_Usl");
    const ReceivingCardFields fields = ReceivingFieldsFor(LineText(line, "Smetka"));
    std::string account, scheme;
    // With no matching columns both account and scheme stay empty, and the posting method is asked
    // for below.
    if (!fields.Account.empty()) {
        common::KartNoToName("FBDATA", "mat", fields.Account, article, account, true);
        common::KartNoToName("FBDATA", "mat", fields.Scheme, article, scheme, true);
    }
    // The posting context is shared by the session's posting code. It is loaded with this line's
    // starting values, the scheme or the question may change it, and the result is then read back
    // from it.
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = core::Trim(account);
    ctx.An1 = core::Trim(edSkld.Text());
    ctx.An2 = article;
    // Cleared so that analytics left from an earlier line do not end up in this one.
    ctx.An3.clear();
    ctx.An4.clear();
    ctx.An5.clear();
    std::string res;
    // A scheme on the article's card settles the accounts without a question; otherwise the user
    // is asked for the posting method.
    if (!core::Trim(scheme).empty())
        common::ResolvePostingScheme(core::Trim(scheme), res);
    else
        common::AskPostingMethod(false, res);
    // A column the table does not have is skipped, so the handler does not fail on a different
    // line structure.
    const auto set = [&line](const char* name, const std::string& v) {
        if (data::Field* f = line.FindField(name))
            f->SetAsString(v);
    };
    set("Smetka_Pr", core::Trim(ctx.Acc));
    set("An1_Pr", ctx.An1);
    set("An2_Pr", ctx.An2);
    set("An3_Pr", ctx.An3);
    set("An4_Pr", ctx.An4);
    set("An5_Pr", ctx.An5);
}

void TFmProtBack::AppendRecords(data::DataSet& records) {
    std::int64_t no = 1;
    rgb::ReturnHeadWriter h;
    h.SetSchDate(SchDate.Text()).SetNProt(ENDoc.Text()).SetDocDate(MaskEditd.Text());
    // Here the header's warehouse is the receiving one and the client is written separately,
    // whereas the base window puts the client in both places.
    h.SetSkld(edSkld.Text()).SetCustId(edID.Text()).SetCustName(edNm.Text());
    h.SetCustCity(edCity.Text()).SetCustAddr(edAddr.Text()).SetCustPhone(edPhon.Text());
    h.SetCustBank(edBank.Text()).SetCustBankAccount(edBankS.Text()).SetCustMol(edMOL.Text());
    h.SetCustVatNo(edDanN.Text()).SetCustBulstat(edBULStat.Text());
    h.SetDescription("Връщане на стока дадена на консигнация");
    h.SetSumText(core::DotFloatToStr(Sum)).SetDDSText(core::DotFloatToStr(DDS));
    h.SetSumDDSText(core::DotFloatToStr(SumDDS));
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    TempCDS->First();
    while (!TempCDS->Eof()) {
        const rgb::LineWriter w = ReturnLineValues(*TempCDS, edID.Text());
        // Compared as trimmed text. Any other sign, an empty one included, falls to the branch for
        // lines by protocol.
        if (core::Trim(LineText(*TempCDS, "Sign")) ==
            std::to_string(rgb::kLineByConsignmentProtocol)) {
            // The common line values are wrapped whole and the five D columns added to them, so
            // both kinds of record share the same base part.
            rgb::LineWithAnalyticsWriter a{
                rgb::LineWithAnalyticsRow(rgb::kLineByConsignmentProtocol, 0, w.Values())};
            a.SetD1(LineText(*TempCDS, "D1")).SetD2(LineText(*TempCDS, "D2"));
            a.SetD3(LineText(*TempCDS, "D3")).SetD4(LineText(*TempCDS, "D4"));
            a.SetD5(LineText(*TempCDS, "D5"));
            records.AppendRecord({no++, rgb::kLineByConsignmentProtocol, a.Sud()});
        } else {
            records.AppendRecord({no++, rgb::kLineByProtocol, w.Sud()});
        }
        TempCDS->Next();
    }
}

void RegisterReturnedGoodsWindow() {
    features::RegisterFeatureForm("TFmProtBack",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Same rule as for the base window: with no owner the caller
                                      // is left to manage the form's lifetime.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TFmProtBack>().release();
                                      TFmProtBack& f = ui::CreateForm<TFmProtBack>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
