// The sales and purchases analysis table: its columns (one row per document line) and the
// monthly columns of a period, and the period checks the window and the server share.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/FieldDefs.h"

namespace analysis {

// The name under which a window registers the loaded table with its local SQL.
inline constexpr const char* kSalesAnalysisSource = "Glava";

// The table's own columns, in order: name, field type, text width.
#define PELVA_ANALYSIS_COLUMNS(X)                                                                  \
    X(ID, Integer, 0)                                                                              \
    X(Data, Date, 0)                                                                               \
    X(NED, Integer, 0)                                                                             \
    X(No_Dok, String, 20)                                                                          \
    X(Sar1, Integer, 0)                                                                            \
    X(Sar2, Integer, 0)                                                                            \
    X(ID_Klient, String, 20)                                                                       \
    X(Ime_Klient, String, 120)                                                                     \
    X(BULSTAT, String, 20)                                                                         \
    X(Dan_No, String, 20)                                                                          \
    X(Val_Name, String, 20)                                                                        \
    X(Kurs, Float, 0)                                                                              \
    X(Vid_Valuta, String, 10)                                                                      \
    X(REd_Cena, Float, 0)                                                                          \
    X(RDDS, Float, 0)                                                                              \
    X(RStoinost, Float, 0)                                                                         \
    X(RKol, Float, 0)                                                                              \
    X(Mqrka, String, 20)                                                                           \
    X(Kol2, Float, 0)                                                                              \
    X(Mqrka2, String, 20)                                                                          \
    X(DataDok, Date, 0)                                                                            \
    X(DataW, Date, 0)                                                                              \
    X(TimeW, String, 10)                                                                           \
    X(ImePot, String, 60)                                                                          \
    X(SPOT, Integer, 0)                                                                            \
    X(NPl, String, 40)                                                                             \
    X(Vid_Dok, Integer, 0)                                                                         \
    X(Name_Vid_Dok, String, 60)                                                                    \
    X(BelStorno, Integer, 0)                                                                       \
    X(VopNFakt, String, 20)                                                                        \
    X(VopFaktData, Date, 0)                                                                        \
    X(IDPod, String, 20)                                                                           \
    X(Ime_Pod, String, 120)                                                                        \
    X(Addr, String, 120)                                                                           \
    X(Sity, String, 60)                                                                            \
    X(ImeStrana, String, 60)                                                                       \
    X(IDStrana, String, 10)                                                                        \
    X(Name_Gr_Klient, String, 60)                                                                  \
    X(GR_Klient, String, 20)                                                                       \
    X(SubGR_Klient, String, 20)                                                                    \
    X(Name_SubGr_Klient, String, 60)                                                               \
    X(GrKlDuma, String, 60)                                                                        \
    X(KlNom, String, 20)                                                                           \
    X(ID_Sklad, String, 20)                                                                        \
    X(ImeSklad, String, 60)                                                                        \
    X(ID_Mat, String, 30)                                                                          \
    X(ImeMat, String, 120)                                                                         \
    X(Gr, String, 20)                                                                              \
    X(GrCh, String, 20)                                                                            \
    X(GrChCh, String, 20)                                                                          \
    X(N_Gr, String, 60)                                                                            \
    X(N_GrCh, String, 60)                                                                          \
    X(N_GrChCh, String, 60)                                                                        \
    X(NameVidCena, String, 60)                                                                     \
    X(Color, String, 40)                                                                           \
    X(SizeP, String, 40)                                                                           \
    X(ID_Dilar, String, 20)                                                                        \
    X(Ime_Dilar, String, 60)                                                                       \
    X(FDeloN, String, 40)                                                                          \
    X(RSmetka, String, 20)                                                                         \
    X(RIme_sm, String, 120)                                                                        \
    X(RAn1, String, 20)                                                                            \
    X(RAn2, String, 20)                                                                            \
    X(RAn3, String, 20)                                                                            \
    X(RAn4, String, 20)                                                                            \
    X(RAn5, String, 20)                                                                            \
    X(RIme_An1, String, 120)                                                                       \
    X(RIme_An2, String, 120)                                                                       \
    X(RIme_An3, String, 120)                                                                       \
    X(RIme_An4, String, 120)                                                                       \
    X(RIme_An5, String, 120)                                                                       \
    X(Smetka, String, 20)                                                                          \
    X(Ime_Smetka, String, 120)                                                                     \
    X(An1, String, 20)                                                                             \
    X(An2, String, 20)                                                                             \
    X(An3, String, 20)                                                                             \
    X(An4, String, 20)                                                                             \
    X(An5, String, 20)                                                                             \
    X(Ime_An1, String, 120)                                                                        \
    X(Ime_An2, String, 120)                                                                        \
    X(Ime_An3, String, 120)                                                                        \
    X(Ime_An4, String, 120)                                                                        \
    X(Ime_An5, String, 120)                                                                        \
    X(Otstapka, Float, 0)                                                                          \
    X(Pechalba, Float, 0)                                                                          \
    X(SebStojnIzp, Float, 0)                                                                       \
    X(RPlateno, Float, 0)                                                                          \
    X(ROstatykPl, Float, 0)                                                                        \
    X(DataPl, Date, 0)                                                                             \
    X(OstatykPl, Float, 0)                                                                         \
    X(Plateno, Float, 0)                                                                           \
    X(Obshto, Float, 0)                                                                            \
    X(Broia4, Integer, 0)                                                                          \
    X(NetoT, Float, 0)                                                                             \
    X(BrutoT, Float, 0)                                                                            \
    X(BrPaleti, Float, 0)                                                                          \
    X(NZaiavka, String, 20)                                                                        \
    X(Z_Data, Date, 0)                                                                             \
    X(Z_Klient, String, 120)                                                                       \
    X(NZ_Klient, String, 20)                                                                       \
    X(Z_DataDost, Date, 0)                                                                         \
    X(NDog, String, 30)                                                                            \
    X(Suma, Float, 0)                                                                              \
    X(DDS, Float, 0)                                                                               \
    X(VidCena, String, 20)                                                                         \
    X(Mesec, Integer, 0)                                                                           \
    X(Ed_Cena, Float, 0)

// The position of each own column in the table.
enum AnalysisColumn : int {
#define PELVA_ANALYSIS_COLUMN_ENUM(name, type, size) kCol_##name,
    PELVA_ANALYSIS_COLUMNS(PELVA_ANALYSIS_COLUMN_ENUM)
#undef PELVA_ANALYSIS_COLUMN_ENUM
        kAnalysisColumnCount
};

// The months (month, year) of a period, from the start month to the end month.
std::vector<std::pair<int, int>> AnalysisMonths(core::DateTime from, core::DateTime to);

// The table's fields: the document line's own columns, then M<m>_<y> (value), DM<m>_<y> (value
// without VAT) and KM<m>_<y> (quantity) for each month of the period.
std::vector<data::FieldDef> SalesAnalysisFields(core::DateTime from, core::DateTime to);

// A period spans too many calendar years when its end year lies 6 or more after its start year.
bool PeriodTooLong(core::DateTime from, core::DateTime to);

// A "dd.mm.yyyy" or ISO date text; nothing when it is no valid date.
bool ParseAnalysisDate(const std::string& text, core::DateTime& out);

} // namespace analysis
