// The furniture maker's production by cutting course on the server (336, 338, 368, 369 and
// 340): the kinds' course tables and recipes, the open courses and a course's open rows with the
// recipe rows of its semi-products, and the production document's builder, which issues the
// materials and receives the semi-products, with the after-store step that raises the course
// rows' RedyKol and the reversal that lowers it again.
#pragma once
#include <string>
#include <vector>

#include "custom/posting/CourseNumber.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/data/Value.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace custom {

inline constexpr int kCuttingTypes[] = {336, 338, 368, 369, 340};

struct CuttingKind {
    int Dtype;
    const char* Table;       // the course table in DBProd
    const char* PickCaption; // the pick list's course column
    const char* KolRecipe;   // the recipe whose Rec_Kol the needs are counted for
    const char* RowRecipe;   // the recipe whose rows are the needs
    int SemiPos;             // the place of the product code's character the semi-product sets
    char SemiChar;           // and the character
    int MatSetting;          // the warehouses: settings 1/300/333/n, 0 none
    int SemiSetting;
    int ReadySetting;
    bool ShowsRest;       // the column "Остатък" shown
    const char* NotFound; // a course number without rows
};

// The kind's row; 340 takes the carcass rules. nullptr for another type.
const CuttingKind* FindCuttingKind(int dtype);

// The product code of a course row's MatID: up to its last ".".
std::string CuttingProduct(const std::string& matId);
// The semi-product code of a product: its character at SemiPos set to SemiChar; "" for a
// shorter code.
std::string CuttingSemiCode(const CuttingKind& kind, const std::string& product);

// DataSch and NDoc of each course of the kind with a row still to produce.
data::Bytes OpenCuttingCourseRows(data::Session& db, int dtype);

struct CuttingCourseData {
    data::Bytes Rows;    // DataSch, NDoc, RowId, ZNum, Cust, LotID, MatID, RecID, MatName, ZKol
    data::Bytes Recipes; // SID, Product, Smetka, MatID, Kol, RecKol, MatName
    std::vector<std::string> Missing; // products without the recipe
};

// The course's open rows (LotID the semi-product, the recipe's when the row names none) and the
// needs of each semi-product once. core::Error: "Посоченият курс вече е изпълнен!" for a course
// whose rows are all produced, the kind's not-found message for an unknown one.
CuttingCourseData LoadCuttingCourseData(data::Session& db, int dtype, const std::string& course);

// Refused: a row of another kind, no head, a served row without course row or with a negative
// quantity, a material moved beyond the stock of its warehouse: "Недостиг на материали (<code>:
// нужни <n>, налични <m>)!".
ledger::BuiltDocument BuildCuttingCourse(int dtype, data::Session& db,
                                         const std::vector<ledger::DocumentRow>& rows);

ledger::DocumentType CuttingDocumentType(int dtype);

// The document types and the operations OpenCuttingCourses and LoadCuttingCourse.
void RegisterCuttingCourse(server::TServerMethods1Registry& methods);

} // namespace custom
