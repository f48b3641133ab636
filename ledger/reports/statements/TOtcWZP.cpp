// The receivables, payables and provisions annex.
#include "ledger/reports/statements/TOtcWZP.h"

#include "platform/data/MemTable.h"
#include "reporting/TPreview_form.h"

namespace ledger {

// Prints three annex sections as one composite report. The constructor builds a layout for each
// section, SetRows deals the rows out to them by P16, and ShowPreview opens the composite, so
// SetRows has to come first.
TOtcWZP::TOtcWZP(ui::Component* owner) : ui::Form(owner, "OtcWZP") {
    SectionA = std::make_unique<AnnexLayout>(
        this, "OtcWZP_A", "ЕЛЕМЕНТ No 7.3", "Степен на ликвидност",
        std::vector<AnnexColumn>{
            {"P1", "Сума на вземанията"}, {"P2", "до 1 година"}, {"P3", "над 1 година"}},
        std::vector<AnnexGroup>{});
    SectionB =
        std::make_unique<AnnexLayout>(this, "OtcWZP_B", "ЕЛЕМЕНТ No 7.3", "Степен на изискуемост",
                                      std::vector<AnnexColumn>{{"P1", "Сума на задължението"},
                                                               {"P2", "до 1 година"},
                                                               {"P3", "над 1 година"},
                                                               {"P4", ""}},
                                      std::vector<AnnexGroup>{});
    SectionC =
        std::make_unique<AnnexLayout>(this, "OtcWZP_C", "ЕЛЕМЕНТ No 7.3", "",
                                      std::vector<AnnexColumn>{{"P1", "В началото на годината"},
                                                               {"P2", "Увеличение"},
                                                               {"P3", "Намаление"},
                                                               {"P4", "В края на годината"}},
                                      std::vector<AnnexGroup>{});
    SectionA->QRL.SetCaption("А. ВЗЕМАНИЯ");
    SectionB->QRL.SetCaption("Б. ЗАДЪЛЖЕНИЯ");
    SectionC->QRL.SetCaption("В. ПРОВИЗИИ");
    // The list holds plain pointers into the sections, which this form owns. They are declared
    // before the composite report and are therefore destroyed after it.
    QRCompositeReport1.OnAddReports = [this](report::QRCompositeReport& c) {
        c.Reports = {&SectionA->R833, &SectionB->R833, &SectionC->R833};
    };
}

// Reads the whole set once per section and moves its cursor. A row whose P16 is none of 9, 10 and
// 11 is printed nowhere.
void TOtcWZP::SetRows(data::DataSet& rows, bool inThousands) {
    const std::pair<AnnexLayout*, double> sections[] = {
        {SectionA.get(), 9}, {SectionB.get(), 10}, {SectionC.get(), 11}};
    for (const auto& [layout, section] : sections) {
        data::MemTable part;
        part.CopyDataSet(rows, false);
        for (rows.First(); !rows.Eof(); rows.Next()) {
            // Whole numbers this small are exact in a double, so the direct comparison holds.
            if (rows.FieldByName("P16").AsFloat() != section)
                continue;
            part.Append();
            // Values are copied by position, which relies on part having the same field order as
            // rows.
            for (int i = 0; i < rows.FieldCount(); ++i)
                part.Fields(i).SetValue(rows.Fields(i).AsValue());
            part.Post();
        }
        layout->SetRows(part);
        layout->InThousands = inThousands;
    }
    // Leaves the caller's set on its first row, not where it stood before the call.
    rows.First();
}

// PreviewCaption is read at this call, so it has to be set beforehand.
void TOtcWZP::ShowPreview() {
    reporting::ShowPreviewModal(QRCompositeReport1, PreviewCaption);
}

} // namespace ledger
