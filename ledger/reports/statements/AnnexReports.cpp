// The annex reports: their titles, captions and period texts by kind, the load from the server
// and the preview over the kind's layout.
#include "ledger/reports/statements/AnnexReports.h"

#include <functional>
#include <vector>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/reports/ReportParameters.h"
#include "ledger/reports/statements/TOtcAP.h"
#include "ledger/reports/statements/TOtcCK.h"
#include "ledger/reports/statements/TOtcDa.h"
#include "ledger/reports/statements/TOtcFr.h"
#include "ledger/reports/statements/TOtcKap.h"
#include "ledger/reports/statements/TOtcLih.h"
#include "ledger/reports/statements/TOtcSKap.h"
#include "ledger/reports/statements/TOtcWZP.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Form.h"
#include "server/TDataSnapClient_Frm.h"

namespace ledger {

namespace {

// Layout is a factory, so looking up a title creates no form.
struct AnnexKindText {
    const char* Title;   // the summary window's
    const char* Caption; // the preview's
    const char* Period;  // followed by month, ".", year and " година"
    std::function<ui::Owned<AnnexLayout>()> Layout;
};

// Wraps the making of form T in a function that returns it as its AnnexLayout base, so that all
// kinds fit in one table.
template <class T> std::function<ui::Owned<AnnexLayout>()> LayoutOf() {
    return [] { return ui::Owned<AnnexLayout>(ui::MakeForm<T>()); };
}

// Expects 1 to 9. Any other kind makes at() throw, 0 included, since 0 - 1 becomes a huge unsigned
// index; both callers check the range first.
const AnnexKindText& AnnexKindOf(int kind) {
    // The position is the kind: kind 4 reads index 3, the securities annex. Inserting or
    // reordering entries would give kinds the wrong texts and layouts. Kinds 6 and 7 share one
    // layout class, and kind 9 has no factory because PreviewAnnex builds its form itself.
    static const std::vector<AnnexKindText> kinds = {
        {"СПРАВКА ЗА ДЪЛГОТРАЙНИ АКТИВИ", "Справка за дълготрайните активи",
         "за дълготрайните (дългосрочните) активи към месец ", LayoutOf<TOtcDa>()},
        {"СПРАВКА ЗА УЧАСТИЯТА В КАПИТАЛИТЕ НА ДРУГИ ПРЕДПРИЯТИЯ",
         "Справка за участията в капиталите на други предприятия",
         "за участията в капиталите на други предприятия към ", LayoutOf<TOtcKap>()},
        {"ОТЧЕТ ЗА СОБСТВЕНИЯ КАПИТАЛ", "Отчет за собствения капитал", "за  ",
         LayoutOf<TOtcSKap>()},
        {"СПРАВКА ЗА ЦЕННИТЕ КНИЖА", "Справка за ценните книжа", "за  ценните книжа към ",
         LayoutOf<TOtcCK>()},
        {"СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ОТ ЛИХВИ", "Справка за приходите и разходите от лихви",
         "за приходите и разходите от лихви към ", LayoutOf<TOtcLih>()},
        {"СПРАВКА ЗА ИЗВЪНРЕДНИТЕ ПРИХОДИ И РАЗХОДИ", "Справка за извънредните приходи и разходи",
         "за извънредните приходи и разходи към ", LayoutOf<TOtcFr>()},
        {"СПРАВКА ЗА ФИНАНСОВИТЕ РЕЗУЛТАТИ", "Справка за финансовите резултати",
         "за финансовите резултати към ", LayoutOf<TOtcFr>()},
        {"СПРАВКА ЗА АКТИВИТЕ И ПАСИВИТЕ ПО ОТСРОЧЕНИ ДАНЪЦИ",
         "Справка за активите и пасивите по отсрочени данъци",
         "за активите и пасивите по отсрочени данъци към ", LayoutOf<TOtcAP>()},
        {"СПРАВКА ЗА ВЗЕМАНИЯТА, ЗАДЪЛЖЕНИЯТА, И ПРОВИЗИИТЕ",
         "Справка за вземанията, задълженията и провизиите",
         "за вземанията, задълженията и провизиите към ", nullptr},
    };
    return kinds.at(static_cast<std::size_t>(kind - 1));
}

// The firm line, the period line and whole numbers in thousands.
void PrepareLayout(AnnexLayout& f, const std::string& period, int Units) {
    // Extends the caption that SetRows wrote, so SetRows must run first and this function only
    // once per layout.
    f.F_Text.SetCaption("на " + f.F_Text.Caption());
    f.MesGodL.SetCaption(period);
    f.InThousands = Units == 1;
    // Tries P1 to P16 and skips the fields the layout lacks, for which Cell gives nullptr. It
    // follows SetRows, which applies the session's masks.
    if (Units == 1)
        for (int n = 1; n <= 16; ++n)
            if (report::QRDBText* c = f.Cell("P" + std::to_string(n)))
                c->SetMask("0");
}

} // namespace

std::string AnnexTitle(int Kind) {
    // The range test comes first, so an unknown kind gives an empty title instead of an exception.
    return Kind >= 1 && Kind <= 9 ? AnnexKindOf(Kind).Title : "";
}

bool LoadAnnex(int Kind, int Year, int Month, int Language, const std::string& Branch, int Units,
               std::unique_ptr<data::MemTable>& Rows) {
    // Kind 3, for example, reads setting 4, 307, 3073, 1. Trimming makes a name of blanks count as
    // not set.
    const std::string table = core::Trim(common::GetNastrLocal(4, 307, 3070 + Kind, 1));
    if (table.empty()) {
        ShowReportError("Грешка при опит за достъп до таблицата " + table);
        return false;
    }
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool ok = false;
    try {
        // The server call supplies the stream with its size and idx, which the next step needs to
        // turn it into a table.
        ok = common::ConnectedServer().CalcAnnex(Kind, table, Month, Year, Branch, Language, Units,
                                                 stream, size, idx);
        std::unique_ptr<data::MemTable> loaded;
        // The chain stops at the first failure, so a null stream is never read, and a null table
        // counts as a failed load.
        ok = ok && stream && data::StreamToClientDataSet(stream, loaded, size, idx, true) && loaded;
        if (ok) {
            loaded->Open();
            // The index puts the rows in RowId order, and First then moves to the start of that
            // order.
            loaded->SetIndexFieldNames("RowId");
            loaded->First();
            // Handed over last, so on every failure the caller's pointer stays as it was.
            Rows = std::move(loaded);
        }
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        // Returning here keeps the general message below from following the specific one.
        return false;
    }
    if (!ok)
        ShowReportError("Възникна грешка при изчисляването на отчета!");
    return ok;
}

void PreviewAnnex(int Kind, int Year, int Month, int Language, const std::string& Branch,
                  int Units) {
    // Guards both the setting number in LoadAnnex and the table lookup in AnnexKindOf.
    if (Kind < 1 || Kind > 9)
        return;
    std::unique_ptr<data::MemTable> rows;
    // LoadAnnex has already shown the reason, so nothing is reported here.
    if (!LoadAnnex(Kind, Year, Month, Language, Branch, Units, rows))
        return;
    const AnnexKindText& k = AnnexKindOf(Kind);
    // Kind 4 for month 3 of 2005 gives "за  ценните книжа към 3.2005 година"; the month gets no
    // leading zero.
    const std::string period =
        k.Period + std::to_string(Month) + "." + std::to_string(Year) + " година";
    // Kind 9 is one form with three sections, each prepared like a layout of its own. This branch
    // must return before k.Layout(), since calling an empty std::function throws.
    if (Kind == 9) {
        auto f = ui::MakeForm<TOtcWZP>();
        f->SetRows(*rows, Units == 1);
        for (AnnexLayout* s : {f->SectionA.get(), f->SectionB.get(), f->SectionC.get()})
            PrepareLayout(*s, period, Units);
        f->PreviewCaption = k.Caption;
        f->ShowPreview();
        return;
    }
    auto f = k.Layout();
    // Comes before PrepareLayout, which builds on the firm caption and masks set here.
    f->SetRows(*rows);
    // The equity statement has its own heading; the other annexes take their kind's title.
    if (!dynamic_cast<TOtcSKap*>(f.get()))
        f->QRL.SetCaption(k.Title);
    PrepareLayout(*f, period, Units);
    // Kinds 6 and 7 share this form, so its element number and flag are chosen here: 6 gives 7.7
    // and false, 7 gives 7.8 and true.
    if (auto* results = dynamic_cast<TOtcFr*>(f.get()))
        results->SetElement(Kind == 6 ? "Елемент No 7.7" : "Елемент No 7.8", Kind == 7);
    // Set before ShowPreview, because the preview handler reads it when the window opens.
    f->PreviewCaption = k.Caption;
    f->ShowPreview();
}

} // namespace ledger
