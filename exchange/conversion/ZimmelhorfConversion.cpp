// The second customer's sales file converted line by line: the cards read and written with
// bound values through the server, the fields of the sales import built in front of the file's
// columns.
#include "exchange/conversion/ZimmelhorfConversion.h"

#include <algorithm>

#include "common/KeyedWrites.h"
#include "common/Settings.h"
#include "exchange/textimport/ImportLineFields.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

namespace zimmelhorf_conversion {

// The file's longest line that is read: its last column read is 37.
constexpr std::size_t kFileColumns = 38;
// A line whose file column 2 holds this value is booked as a service by the code in file column
// 37, whatever its name says.
constexpr const char* kGroupService = "950";

// A column past the end of a short row reads as empty, so the callers can name a column without
// checking the row's length first. The text comes back trimmed, so a cell of blanks counts as
// empty too.
std::string Cell(const std::vector<std::string>& row, std::size_t c) {
    return c < row.size() ? core::Trim(row[c]) : std::string();
}

// The analytic of one of the file's service words; nothing for another name.
std::optional<std::string> ServiceWord(const std::string& name) {
    // The match is exact, in capitals and over the whole name, so "FRACHT" and "FRACHTFSBG" stay
    // two different words. The caller appends the result to the service's id: id "12" with
    // FRACHTFSBG gives "12/27".
    if (name == "SCHNITTPAUSCHALE")
        return "/26";
    if (name == "FRACHTFSBG")
        return "/27";
    if (name == "FRACHT")
        return "/20";
    return std::nullopt;
}

// Both service branches use this text, one with the code from the file and the other with the
// service word. It says that the conversion cannot go on, so a caller that shows it must return
// false afterwards.
std::string MissingService(const std::string& code, const std::string& document) {
    return "Открита е грешка - Не е намерен код на услугата:" + code + " от документ:" + document +
           "\r\nКонвертирането неможе да продължи!";
}

std::string Warehouse(const std::string& letter) {
    // Only the first letter counts and its case does not, so "lager" gives "1" just as "L" does.
    // An empty cell or another letter leaves the warehouse field empty.
    const std::string first = core::UpperCase(core::Copy(letter, 1, 1));
    return first == "L" ? "1" : first == "S" ? "4" : first == "Z" ? "3" : "";
}

// Field 7: the amount, or the amount per unit.
std::string UnitPrice(const std::string& quantity, const std::string& amount) {
    // Text that does not parse counts as 0. A zero amount gives an empty price, and a zero
    // quantity gives the amount itself, which also avoids the division by zero: quantity 2 and
    // amount 21 give 10.5, quantity 0 and amount 5 give 5.
    const double q = core::ParseAmountDef(quantity, 0);
    const double a = core::ParseAmountDef(amount, 0);
    if (a == 0)
        return "";
    return core::DotFloatToStr(q == 0 ? a : a / q);
}

// Fields 1 and 4 of the line's article or service; false (the message shown) when it stops.
bool ArticleOrService(const std::vector<std::string>& file, std::vector<std::string>& f,
                      const ZimmelhorfCatalog& c) {
    const std::string name = Cell(file, 5);
    const std::string group = Cell(file, 2);
    // Field 0 was filled by the first pass of ConvertZimmelhorfRows. The reference holds as long
    // as f is not resized in here.
    const std::string& document = f[0];
    // The group is tested before the name, so a line of this group takes its code from column 37
    // even when its name is one of the service words.
    if (group == kGroupService) {
        f[1] = "U";
        const std::string code = Cell(file, 37);
        if (code.empty() || !c.ArticleExists(code)) {
            c.Message(MissingService(code, document));
            return false;
        }
        f[4] = code + "/26";
        return true;
    }
    // The word only chooses the analytic. The service's own id still has to come from the
    // catalogue by the same name, and a word without such a service stops the conversion.
    if (const auto word = ServiceWord(name)) {
        f[1] = "U";
        const auto id = c.ServiceByName(name);
        if (!id) {
            c.Message(MissingService(name, document));
            return false;
        }
        f[4] = *id + *word;
        return true;
    }
    f[1] = "S";
    if (const auto id = c.ArticleByName(name)) {
        f[4] = *id;
        return true;
    }
    // Unlike a missing service, a missing article does not stop the line: the user is told and the
    // code of file column 37 is taken over. When that column is empty, no card is written and
    // field 4 stays empty.
    c.Message("Открита е грешка - Не е намерен код на стоката:" + name +
              " от документ:" + document + "\r\nКода ще бъде добавен в картотеката автоматично !");
    f[4] = Cell(file, 37);
    if (!f[4].empty())
        c.AddArticle(file);
    return true;
}

// One line's fields; false when the conversion stops at it.
bool ConvertLine(const std::vector<std::string>& file, std::vector<std::string>& f,
                 const ZimmelhorfCatalog& c) {
    // The customer comes before the article, so on a line where both are missing the question
    // about the customer is asked first, and a refusal leaves the article's card unwritten.
    const std::string customer = f[14];
    auto vatNo = c.CustomerVatNo(customer);
    if (!vatNo) {
        if (!c.AddCustomer(customer, file, f[0]))
            return false;
        // The number is read again after the card is written. A card added by AskAndAddCustomer
        // has no VAT number, so the field then ends up empty.
        vatNo = c.CustomerVatNo(customer);
    }
    f[13] = vatNo.value_or("");
    f[11] = core::Copy(Cell(file, 10), 1, 1) == "9" ? "3" : "1";
    // A line stopped here already has its VAT number, document class and line type, while the
    // fields set below are still empty.
    if (!ArticleOrService(file, f, c))
        return false;
    f[2] = Warehouse(Cell(file, 18));
    f[6] = "20";
    f[7] = UnitPrice(Cell(file, 14), Cell(file, 15));
    f[16] = Cell(file, 28) + " - " + Cell(file, 27);
    f[17] = "0";
    f[18] = "2";
    f[19] = "1";
    // The built fields are 0 to 19, so index 20 is the place of the copied file column 0, which
    // this value replaces. Nothing is lost for the steps above, since they read the file's columns
    // from file and not from f.
    f[20] = "1";
    return true;
}

} // namespace zimmelhorf_conversion

using namespace zimmelhorf_conversion;

// Works in passes: first each row is copied behind its built fields, then the lines are completed
// one by one against the catalogue, and last the settings' finish runs over all of them. Rows and
// out.Rows keep the same index throughout, which StoppedAt relies on. The steps of the catalogue
// are called without a test for being set, except Progress.
ZimmelhorfResult ConvertZimmelhorfRows(const GridRows& rows, const YoskSettings& s,
                                       const ZimmelhorfCatalog& c) {
    ZimmelhorfResult out;
    for (const auto& file : rows) {
        std::vector<std::string> line(kBuiltFields);
        line.insert(line.end(), file.begin(), file.end());
        // Short rows are padded to 58 fields and longer ones keep their length: 10 file columns
        // give 58 fields, 40 give 60.
        line.resize(std::max<std::size_t>(line.size(), kBuiltFields + kFileColumns));
        line[0] = Cell(file, 7);
        line[3] = Cell(file, 8);
        line[5] = Cell(file, 5);
        line[8] = Cell(file, 14);
        line[12] = Cell(file, 25);
        line[14] = Cell(file, 6);
        out.Rows.push_back(std::move(line));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Leaving here skips the finish for the whole file, so even the lines converted before the
        // stop keep their copied columns.
        if (!ConvertLine(rows[i], out.Rows[i], c)) {
            out.StoppedAt = static_cast<int>(i);
            return out;
        }
        if (c.Progress)
            c.Progress(static_cast<int>(i) + 1);
    }
    for (auto& line : out.Rows)
        FinishConvertedLine(s, line);
    return out;
}

std::vector<std::pair<std::string, std::string>>
ZimmelhorfArticleFields(const std::vector<std::string>& file,
                        const std::function<std::string(int k)>& setting) {
    std::vector<std::pair<std::string, std::string>> out = {
        {"Text_Text", Cell(file, 5)}, {"PrDDS", "20"},         {"FirstMr", "2"},
        {"Gr", Cell(file, 2)},        {"GrCh", Cell(file, 3)},
    };
    // The settings come in pairs of an account and its variant two numbers further on, such as 5
    // with 7 and 11 with 13. The number between them is not read.
    const std::pair<const char*, int> settings[] = {
        {"Smetka", 5},     {"Vari", 7},     {"Smetka_pr", 8},     {"Vari_Pr", 10},
        {"Smetka304", 11}, {"Vari304", 13}, {"Smetka304_pr", 14}, {"Vari304_pr", 16},
        {"Smetka303", 17}, {"Vari303", 19}, {"Smetka303_pr", 20}, {"Vari303_pr", 22},
    };
    for (const auto& [field, k] : settings)
        out.emplace_back(field, core::Trim(setting(k)));
    return out;
}

namespace zimmelhorf_conversion {

// A control character as separator leaves ordinary punctuation in names and addresses free to be
// stored as it is.
constexpr const char* kSep = "\x01";

// One card written through its write right: the fields and values of a new row of key id.
bool WriteCard(const char* table, const std::string& id,
               const std::vector<std::pair<std::string, std::string>>& fields) {
    // Names and values are joined in the same order and matched by position. A separator inside a
    // value is therefore turned into a blank, since it would otherwise shift each value after it
    // to the wrong field.
    std::string names, values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        names += (i ? kSep : "") + fields[i].first;
        values += (i ? kSep : "") + core::StringReplace(fields[i].second, kSep, " ");
    }
    return common::WriteTableFields("DBKart", table, {common::KeyValue::Unicode(id)}, names, values,
                                    true, kSep, kSep);
}

// Keeps two cases apart that ConvertLine depends on: no row gives nothing, while a row with an
// empty value gives an empty string. An empty key counts as not found without a query.
std::optional<std::string> FirstOf(const std::string& sql, const std::string& key) {
    if (key.empty())
        return std::nullopt;
    const auto row = import_lines::Read(sql, {{"k", data::Value(key)}}, "V");
    if (row.empty())
        return std::nullopt;
    return core::Trim(row[0]);
}

bool AskAndAddCustomer(const std::string& number, const std::vector<std::string>& file,
                       const std::string& document) {
    const std::string question = "Конрагента не е намерен в картотеката код:" + number + " - " +
                                 Cell(file, 25) + " от документ:" + document +
                                 "\r\nЖелаете ли да бъде добавен БЕЗ БУЛСТАТ и ДАН. НОМЕР?!";
    // An empty number is refused without a question, as it could not serve as the card's key. Any
    // answer but Yes returns false as well, and that stops the conversion at this line.
    if (number.empty() || ui::ShowMessageDialog(question, ui::mtConfirmation, "",
                                                {ui::mbYes, ui::mbCancel}) != ui::mrYes)
        return false;
    // The card is written without a VAT number, as the question announced.
    const bool written = WriteCard("Klienty", number,
                                   {{"Text_Text", Cell(file, 25)},
                                    {"Text_TextGB", Cell(file, 23)},
                                    {"Sity", Cell(file, 28)},
                                    {"Addr", Cell(file, 27)},
                                    {"Strana", Cell(file, 29)},
                                    {"PartFl", "0"},
                                    {"InvoiceFL", "0"},
                                    {"ExpToEFakt", "0"},
                                    {"BlockFL", "0"},
                                    {"Faktoring", "0"}});
    if (!written)
        ui::ShowPlainMessage("CustKart PostError!!!");
    return written;
}

} // namespace zimmelhorf_conversion

// The steps capture nothing, so the catalogue can be copied and kept freely. Progress stays unset
// and is for the caller to fill.
ZimmelhorfCatalog ServerZimmelhorfCatalog() {
    ZimmelhorfCatalog c;
    c.CustomerVatNo = [](const std::string& number) {
        // COALESCE makes a customer with a null VAT number read as an empty text, so that he
        // counts as found and is not offered for adding.
        return FirstOf("SELECT COALESCE(DanN, '') AS V FROM DBKart.Klienty WHERE Id = :k", number);
    };
    c.AddCustomer = &AskAndAddCustomer;
    c.ArticleByName = [](const std::string& name) {
        // Several articles may share a name, and the order by Id keeps their sequence fixed from
        // run to run.
        return FirstOf("SELECT Id AS V FROM DBKart.Mat WHERE Text_Text = :k ORDER BY Id", name);
    };
    c.ServiceByName = [](const std::string& name) {
        return FirstOf("SELECT Id AS V FROM DBKart.Usl WHERE Text_Text = :k ORDER BY Id", name);
    };
    c.ArticleExists = [](const std::string& code) {
        return FirstOf("SELECT Id AS V FROM DBKart.Mat WHERE Id = :k", code).has_value();
    };
    // The card's key is file column 37, the same code ArticleOrService puts in field 4, so line
    // and card agree. The caller makes sure that it is not empty.
    c.AddArticle = [](const std::vector<std::string>& file) {
        WriteCard("Mat", Cell(file, 37), ZimmelhorfArticleFields(file, [](int k) {
                      return common::GetNastr(4, 702, 1, k);
                  }));
    };
    c.Message = [](const std::string& text) { ui::ShowPlainMessage(text); };
    return c;
}

} // namespace exchange
