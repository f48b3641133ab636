// The partial chronological register II: the step chain under the summary window, the lines of
// the server's chronological list, the summary row of the period's balances and the layout.
#include "ledger/reports/registers/PartialChronoRegisterII.h"

#include <exception>
#include <memory>

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/reports/debts/DebtReportSteps.h"
#include "ledger/reports/registers/ChronoRegisterReports.h"
#include "ledger/reports/registers/ChronoRegisterRows.h"
#include "ledger/reports/registers/TFSpr308x859.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/AccountAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "server/TDataSnapClient_Frm.h"

namespace ledger {

namespace {

// Produces the partial chronological register: the Ask function collects the answers in one
// PartialRegisterParams, and BuildPartialChronologicalRegister requests the lines, fills the form
// and previews it. The received lines are copied by field name into Table1, from which the
// correspondent turnovers and the period sums of the summary row are taken. FillRegisterSummary
// joins those sums to an opening balance that it works out from the account path. The amount
// filter is switched on after the sums are taken, because it narrows the printed lines and not the
// totals.
constexpr const char* kNoPartialLines =
    "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

void WarnRegister(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// These values are handed to the chain as the next step. The period comes first because both
// account questions are asked as of its start date.
enum PartialStep {
    kPartialPeriod,
    kPartialAccount,
    kPartialDateKind,
    kPartialCorrespondent,
    kPartialReversals,
    kPartialUser,
    kPartialAmounts,
    kPartialConfirm
};

// The account step at the date: "Сметка" (or the caption) and one row per given level,
// "АН" + the code's third character + "-" + the level's name. Optional: an empty account is
// taken; otherwise it is refused with "Не е въведена сметка!" and asked again.
int AskRegisterPathStep(DebtReportSteps& chain, int next, const std::string& label,
                        const std::string& rowCaption, bool optional, core::DateTime date,
                        std::string& account, ChronoAnalytics& an) {
    reporting::Analytics chosen;
    int levels = 0;
    // The answer is kept in locals until the chain accepts it, so stepping back leaves the account
    // and levels of the caller as they were.
    std::string typed;
    const int r = reporting::AskAccountAnalyticsStep(label, typed, chosen, levels, true, date);
    typed = core::Trim(typed);
    // Returns without telling the chain anything, so its current step does not change and the loop
    // of the caller asks the same question again.
    if (r == reporting::kStepOk && typed.empty() && !optional) {
        WarnRegister("Не е въведена сметка!");
        return r;
    }
    if (!chain.Answer(r, next))
        return r;
    account = typed;
    // Every level is rewritten, also with an empty text. Levels of a previously chosen account
    // would otherwise remain beside the new one and narrow the request.
    for (std::size_t i = 0; i < an.size(); ++i)
        an[i] = typed.empty() ? std::string() : core::Trim(chosen[i]);
    if (typed.empty())
        return r;
    chain.Add(rowCaption, typed);
    for (int i = 0; i < 5; ++i) {
        const std::string& code = an[static_cast<std::size_t>(i)];
        if (code.empty())
            continue;
        std::string level;
        common::GetAnalyticLevelName(typed, i + 1, level);
        // The character position counts from 1, so a code such as "XY7" at the first level gives
        // the row "Разрез ниво 1" with "АН7-" and the name of the level.
        chain.Add("Разрез ниво " + std::to_string(i + 1),
                  "АН" + core::Copy(code, 3, 1) + "-" + level);
    }
    return r;
}

std::string PlainNumber(double v) {
    return core::FloatToStr(v);
}

// The lines of the server's answer by name into the layout's table; the dates come as ISO text.
void CopyRegisterLines(data::MemTable& from, data::MemTable& to) {
    // A field that is absent and a field that is null are treated alike, as an empty text here and
    // as 0 in the next helper, so an answer with fewer columns still loads.
    const auto text = [&](const char* f) {
        const data::Field* field = from.FindField(f);
        return field == nullptr || field->IsNull() ? std::string() : field->AsString();
    };
    const auto number = [&](const char* f) {
        const data::Field* field = from.FindField(f);
        return field == nullptr || field->IsNull() ? 0.0 : field->AsFloat();
    };
    for (from.First(); !from.Eof(); from.Next()) {
        data::Value date;
        if (const data::Field* f = from.FindField("RepData"); f != nullptr && !f->IsNull()) {
            // A real date field is taken as it is, and anything else is read as ISO text. Text
            // that does not parse leaves the value empty, and the line is still copied.
            if (f->DataType() == data::FieldType::Date ||
                f->DataType() == data::FieldType::DateTime)
                date = data::Value(f->AsDateTime());
            else if (const auto d = core::FromIso(core::Trim(f->AsString())))
                date = data::Value(*d);
        }
        // The values go in by position, so their order must match the columns of Table1; a column
        // added there needs its value at the same place here.
        to.AppendRecord({date, static_cast<std::int64_t>(number("NPotr")), text("Arh"),
                         text("StopOp"), text("TextSt"), text("TextStOp"), text("NDoc"),
                         static_cast<std::int64_t>(number("NEkrDoc")), text("KSm"), number("SumDt"),
                         number("SumKt"), number("KolDt"), number("KolKt")});
    }
    to.First();
}

} // namespace

// Writes the single row of opening balance, period turnovers and closing balance, for amounts and
// for quantities. Lines must hold the whole answer of the server, since its sums become the
// turnovers.
void FillRegisterSummary(data::DataSet& Summary, data::DataSet& Lines, const std::string& AccPath,
                         bool ZeroOpening, core::DateTime Date) {
    const auto start = core::DecodeDate(Date);
    ChronoBalance opening;
    if (!ZeroOpening) {
        // A setting that is not a number becomes -1, which cannot equal the year before a real
        // start date, so the branch below is then not taken.
        const auto closedTo =
            core::TryStrToInt(core::Trim(common::GetNastr(955, 0, 0, 9))).value_or(-1);
        // The turnovers of the start year are used directly when the period starts in January and
        // the setting names the year before: a start in January 2024 needs 2023. Otherwise the
        // balance is taken from the month before the date.
        if (common::ReadBoolSetting(955, 0, 0, 8) && closedTo == start.year - 1 &&
            start.month == 1) {
            TurnoverBlock amounts, quantities;
            LoadAccountTurnovers(AccPath, amounts, false, start.year, false, false);
            LoadAccountTurnovers(AccPath, quantities, true, start.year, false, false);
            // Debit less credit gives one signed number, positive for a debit balance: 500 debit
            // and 120 credit give 380. The closing balance below relies on this sign.
            opening.Value = amounts.Debit(0) - amounts.Credit(0);
            opening.Qty = quantities.Debit(0) - quantities.Credit(0);
        } else {
            opening = BalanceAtMonthBefore(AccPath, Date);
        }
    }
    // Runs for a zero opening as well, so movements earlier in the same month as the start date
    // can still enter the balance.
    AddTurnoversBeforeDate(AccPath, Date, opening);
    const double a = opening.Value, q = opening.Qty;
    // Every line the server returned counts, whatever the amount filter later hides.
    double sumDt = 0, sumKt = 0, kolDt = 0, kolKt = 0;
    // With no lines the four sums stay 0, and the closing balance equals the opening one.
    if (Lines.RecordCount() > 0) {
        sumDt = Lines.Sum("SumDt");
        sumKt = Lines.Sum("SumKt");
        kolDt = Lines.Sum("KolDt");
        kolKt = Lines.Sum("KolKt");
    }
    Summary.First();
    // The table is kept at one row: the existing one is edited, and a row is appended when there
    // is none.
    if (Summary.Eof())
        Summary.Append();
    else
        Summary.Edit();
    // Splits a signed balance into two columns that are never negative. An opening of 100 with
    // turnovers of 50 debit and 180 credit closes at -30, which is written as 0 in the debit
    // column and 30 in the credit one.
    const auto sides = [&](const char* dt, const char* kt, double balance) {
        Summary.FieldByName(dt).SetAsFloat(balance >= 0 ? balance : 0);
        Summary.FieldByName(kt).SetAsFloat(balance >= 0 ? 0 : -balance);
    };
    sides("SNperDt", "SNperKt", a);
    Summary.FieldByName("ObperDt").SetAsFloat(sumDt);
    Summary.FieldByName("ObperKt").SetAsFloat(sumKt);
    sides("SEperDt", "SEperKt", a + sumDt - sumKt);
    sides("SNperDtK", "SNperKtK", q);
    Summary.FieldByName("ObperDtK").SetAsFloat(kolDt);
    Summary.FieldByName("ObperKtK").SetAsFloat(kolKt);
    sides("SEperDtK", "SEperKtK", q + kolDt - kolKt);
    Summary.Post();
}

bool BuildPartialChronologicalRegister(const PartialRegisterParams& P) {
    const common::ClientSession& s = common::CurrentSession();
    ui::ShowProgress("Създаване на справка - ХРОНОЛОГИЧЕН ОПИС - ЧАСТИЧЕН", 5);
    auto f = ui::MakeForm<TFSpr308x859>();
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        const auto& an = P.An;
        const auto& kan = P.CorrAn;
        const bool ok = common::ConnectedServer().ARepHOP(
            P.Account, an[0], an[1], an[2], an[3], an[4], P.CorrAccount, kan[0], kan[1], kan[2],
            kan[3], kan[4], P.User, P.ByEntryDate, P.Start, P.End, stream, size,
            P.WithoutReversals);
        std::unique_ptr<data::MemTable> received;
        // The conversion is tried only after a positive answer, so loaded implies ok, and received
        // can be used wherever loaded is true.
        const bool loaded =
            ok && data::StreamToClientDataSet(stream, received, size, 0, true) && received;
        // The server answers True with no lines when nothing matches.
        if (!ok || (loaded && received->RecordCount() == 0)) {
            ui::CloseProgress();
            f.reset();
            WarnRegister(kNoPartialLines);
            return false;
        }
        // A failed load does not return here. The form is completed with an empty Table1, and the
        // record count after the try block then stops it before the preview.
        if (!loaded)
            ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        else
            CopyRegisterLines(*received, f->Table1);
        ui::StepProgress(5, 1);

        // The bounds are set first, because the form is asked right afterwards whether they amount
        // to a filter.
        f->SetAmountBounds(P.Low, P.High);
        const bool filterOn = f->AmountFilterOn();
        if (filterOn)
            f->ZaSuma.SetCaption("За суми: От " + PlainNumber(P.Low) + " до " +
                                 PlainNumber(P.High));
        f->ZaSuma.SetEnabled(filterOn);
        f->Period.SetCaption(core::DateToStr(P.Start) + "-" + core::DateToStr(P.End));
        f->AccZ.SetCaption(P.Account);
        f->AccT.SetCaption(ChronoAccountName(P.Account));
        std::string year;
        // The opening is forced to zero when the account's MS_Year reads as the number 0 and the
        // period starts in January. An unreadable text gives an empty optional, which does not
        // equal 0, so the balance is then calculated.
        const bool zeroOpening =
            common::KartNoToName("FBDATA", "MS", "MS_Year", P.Account, year, true) &&
            core::TryStrToInt(core::Trim(year)) == 0 && core::DecodeDate(P.Start).month == 1;

        // The turnovers against the correspondent: the lines, which the server limited to it.
        const bool withCorr = !core::Trim(P.CorrAccount).empty();
        const double corr[] = {f->Table1.Sum("SumDt"), f->Table1.Sum("SumKt"),
                               f->Table1.Sum("KolDt"), f->Table1.Sum("KolKt")};
        if (withCorr) {
            f->QRK.SetCaption("Кореспондираща сметка");
            f->KAccZ.SetCaption(P.CorrAccount);
            f->KAccT.SetCaption(ChronoAccountName(P.CorrAccount));
            f->KorCap.SetCaption("Обороти за периода (" + P.Account + "/" + P.CorrAccount + "):");
            // An empty mask in the session would leave these captions without a number format, so
            // a plain one is used for amounts and another for quantities.
            const std::string amount = s.AmountMask.empty() ? "0.00" : s.AmountMask;
            const std::string qty = s.QuantityMask.empty() ? "0.###" : s.QuantityMask;
            f->ksdt.SetCaption(core::FormatFloat(amount, corr[0]));
            f->kskt.SetCaption(core::FormatFloat(amount, corr[1]));
            f->KKDT.SetCaption(core::FormatFloat(qty, corr[2]));
            f->KKKT.SetCaption(core::FormatFloat(qty, corr[3]));
            const auto levels = ChronoLevelTexts(P.CorrAccount, P.CorrAn);
            for (std::size_t i = 0; i < levels.size(); ++i)
                f->KAN[i]->SetCaption(levels[i]);
        }
        f->ShowCorrespondentTurnovers(withCorr);
        f->dateCh.SetCaption(P.ByEntryDate ? "Дата на въвеждане" : "Счетоводна дата");
        const std::string user = core::Trim(P.User);
        if (!user.empty()) {
            f->QRLPtr.SetCaption("Потребител: ");
            std::string name;
            // The name field depends on the language of the session. When the lookup finds
            // nothing, the code alone is printed; otherwise user 7 appears as "7. " followed by
            // the name.
            if (common::KartNoToName("FBDATA", "SPotr", "SPOTRNm" + s.LanguageSuffix, user, name,
                                     true))
                f->QRPtr.SetCaption(user + ". " + core::Trim(name));
            else
                f->QRPtr.SetCaption(user);
        }
        const auto levels = ChronoLevelTexts(P.Account, P.An);
        for (std::size_t i = 0; i < levels.size(); ++i)
            f->AN[i]->SetCaption(levels[i]);
        ui::StepProgress(5, 1);

        FillRegisterSummary(f->TBM, f->Table1,
                            MakeAccountPath(P.Account, P.An[0], P.An[1], P.An[2], P.An[3], P.An[4]),
                            zeroOpening, P.Start);
        ui::StepProgress(5, 1);

        // The session is held as const here, so the index operator of the map cannot be used and
        // the key is checked before at() would throw.
        f->F_Text.SetCaption(s.FirmData.count("f_text") ? s.FirmData.at("f_text") : "");
        // Belongs after FillRegisterSummary and after the correspondent sums above, both of which
        // have to see the lines outside the amount bounds too.
        f->Table1.SetFiltered(filterOn);
        f->Table1.First();
        f->TBM.First();
        if (withCorr && common::ReadBoolSetting(4, 802, 880, 310)) {
            f->TBM.Edit();
            f->TBM.FieldByName("ObperDt").SetAsFloat(corr[0]);
            f->TBM.FieldByName("ObperKt").SetAsFloat(corr[1]);
            f->TBM.FieldByName("ObperDtK").SetAsFloat(corr[2]);
            f->TBM.FieldByName("ObperKtK").SetAsFloat(corr[3]);
            f->TBM.Post();
        }
        const core::DisplayMasks masks{s.AmountMask, s.QuantityMask, s.PriceMask, s.RateMask,
                                       s.CurrencyAmountMask};
        report::ApplyReportNumberMasks(*f, masks, s.LongCodesInReports);
        ui::StepProgress(5, 1);
    } catch (const std::exception& e) {
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();
    // Reached also after a failed load, and checked with the amount filter already set on the
    // table.
    if (f->Table1.RecordCount() == 0) {
        WarnRegister("Няма  данни");
        return false;
    }
    f->R833.Preview();
    return true;
}

void AskPartialChronologicalRegister(const std::string& Caption) {
    PartialRegisterParams p;
    p.Start = p.End = core::DateOf(core::Now());
    std::string low, high;
    // The chain holds the current step, and each case below answers it with the step to come. A
    // summary row is added just when the answer was accepted.
    DebtReportSteps chain(Caption);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kPartialPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.Start, p.End, false, false, ""),
                             kPartialAccount))
                chain.Add("за периода: ", core::DateToStr(p.Start) + "-" + core::DateToStr(p.End));
            break;
        case kPartialAccount:
            AskRegisterPathStep(chain, kPartialDateKind, "", "Сметка", false, p.Start, p.Account,
                                p.An);
            break;
        case kPartialDateKind:
            if (chain.Answer(reporting::AskDateGroupingStep(p.ByEntryDate, true),
                             kPartialCorrespondent))
                chain.Add("Групиране по ", p.ByEntryDate ? "Дата на въвеждане" : "Счетоводна дата");
            break;
        case kPartialCorrespondent:
            AskRegisterPathStep(chain, kPartialReversals, "Кореспондираща сметка",
                                "Кореспондираща сметка", true, p.Start, p.CorrAccount, p.CorrAn);
            break;
        case kPartialReversals: {
            int choice = 1; // "Всички"
            const int r =
                reporting::AskTwoOptionsStep("Филтър", "Без сторна", "Всички", choice, true);
            if (chain.Answer(r, kPartialUser)) {
                p.WithoutReversals = choice == 1;
                chain.Add("Документи", p.WithoutReversals ? "Без сторнирани" : "Всички");
            }
            break;
        }
        case kPartialUser: {
            // Starts empty on each visit, so a user chosen earlier is not offered again. A blank
            // answer is accepted, clears the stored user and adds no row.
            std::string user;
            if (chain.Answer(reporting::AskUserStep(user, true), kPartialAmounts)) {
                p.User = core::Trim(user);
                if (!p.User.empty())
                    chain.Add("Потребител", p.User);
            }
            break;
        }
        case kPartialAmounts: {
            // The dialog works on copies of the last accepted texts, so an invalid entry or a step
            // back does not overwrite them.
            std::string lowText = low, highText = high;
            const int r =
                reporting::AskNumberRangeStep("Суми за филтриране", lowText, highText, true);
            if (r == reporting::kStepOk) {
                // One bound alone stands for both: a low of 50 with a blank high gives 50 to 50,
                // and a blank low takes the high in the same way.
                if (core::Trim(highText).empty())
                    highText = lowText;
                if (core::Trim(lowText).empty())
                    lowText = highText;
                const double l = core::ParseAmount(lowText), h = core::ParseAmount(highText);
                if (l == core::kNotANumber || h == core::kNotANumber) {
                    ui::ShowPlainMessage("Невалидни данни за числово поле!");
                    // Leaves the switch before the chain is answered, so the same question comes
                    // up again and the stored bounds stay unchanged.
                    break;
                }
                low = lowText;
                high = highText;
                p.Low = l;
                p.High = h;
            }
            // Two zero bounds are described as no filter. If either differs from 0, the range is
            // shown from the parsed numbers, not from the text as typed.
            if (chain.Answer(r, kPartialConfirm))
                chain.Add("Суми", p.Low != 0 || p.High != 0
                                      ? "От " + PlainNumber(p.Low) + " до " + PlainNumber(p.High)
                                      : std::string("без филтър"));
            break;
        }
        case kPartialConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                // The builder handles errors from its main block itself; this handler covers what
                // runs outside that block, such as creating the form and the preview.
                try {
                    BuildPartialChronologicalRegister(p);
                } catch (const std::exception& e) {
                    ui::ShowPlainMessage(e.what());
                }
            }
            break;
        }
    }
}

} // namespace ledger
