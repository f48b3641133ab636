// A chipboard cutting course for the benchmarks: each product with its recipe "10" of the
// materials M-1, M-2, ... (1.5 of each a piece) and course 7 of open rows of 3 spread over the
// products. The product codes differ past their 6th character, so each has a semi-product of its
// own.
#pragma once
#include <cstdint>
#include <string>

#include "platform/data/Database.h"

namespace benchutil {

inline std::string CourseProduct(int p) {
    return "102030" + std::to_string(1000 + p);
}

inline std::string CourseMaterial(int n) {
    return "M-" + std::to_string(n);
}

inline void FillCuttingCourse(data::Database& db, int products, int rows, int needs) {
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    auto recipe = db.Prepare("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol) VALUES "
                             "(?1, '10', 1)");
    auto need = db.Prepare("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, "
                           "Need_KolBrutto) VALUES (?1, '10', ?2, ?3, 1.5)");
    for (int p = 0; p < products; ++p) {
        recipe.Reset();
        recipe.Bind({data::Value(CourseProduct(p))});
        recipe.Run();
        for (int n = 1; n <= needs; ++n) {
            need.Reset();
            need.Bind({data::Value(CourseProduct(p)), data::Value(std::int64_t{n}),
                       data::Value(CourseMaterial(n))});
            need.Run();
        }
    }
    auto row = db.Prepare("INSERT INTO DBProd.PROD_SEMI1 (RowId, NDoc, DataSch, ZNum, Cust, "
                          "MatId, RecID, ZKol, RedyKol) VALUES (?1, '7', '2026-07-14', ?2, '1', "
                          "?3, '10', 3, 0)");
    for (int r = 0; r < rows; ++r) {
        row.Reset();
        row.Bind({data::Value(std::int64_t{r + 1}), data::Value(std::to_string(1000 + r)),
                  data::Value(CourseProduct(r % products))});
        row.Run();
    }
    tx.Commit();
}

} // namespace benchutil
