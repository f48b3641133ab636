// The distributors' assortment and customer files: the questions beside the summary window, the
// server's rows read with the price list, group or word bound, the lines written in Windows-1251.
#include "reports/trade/exports/DistributorExport.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/CatalogLookup.h"
#include "common/CodePages.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "warehouse/posting/TransferRowViews.h"

namespace trade {

namespace distributor_export {

// Turns rows read from the server into semicolon-separated text files in Windows-1251. For the
// distributors a chain of dialogs fills a DistributorChoice, which decides the SQL text and its
// bound values; the rows then go through a line builder into one string. The transfer export has
// no chain, only the file question, and formats its rows in place. In both, the file is opened
// only after the read and the formatting have succeeded, so a failed read leaves an existing file
// as it was.
constexpr const char* kCaption = "PELVA '98";
// Both lengths are checked on what was entered or configured before it is bound into the query.
constexpr int kMaxCode = 20; // Klienty.Grupa, PricesMat.Id
constexpr int kMaxWord = 40; // Klienty.GroupWord
// These equal the answers of the two-option format question, first and second item.
constexpr int kEurosupply = 1, kTronvela = 2;

// A column that is absent and one that is null both give an empty string, so the line builders
// also accept a data set without some of the fields.
std::string Text(data::DataSet& rows, const char* name) {
    data::Field* f = rows.FindField(name);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// A number with a decimal comma; a null one empty.
std::string Number(data::DataSet& rows, const char* name) {
    data::Field* f = rows.FindField(name);
    if (!f || f->IsNull())
        return {};
    // The conversion writes a dot as the decimal sign, which is then replaced: 12.5 becomes
    // "12,5".
    std::string s = core::DotFloatToStr(f->AsFloat());
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

// Empty fields keep their place, so positions stay fixed: "a", "" and "b" give "a;;b". No
// separator follows the last field.
std::string Joined(const std::vector<std::string>& fields) {
    std::string s;
    for (std::size_t i = 0; i < fields.size(); ++i)
        s += (i ? ";" : "") + fields[i];
    return s;
}

void Message(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// "A, B" gives "A" and "B". The loop also runs when start equals the length, so an empty string
// gives one empty part and "A," gives "A" and an empty part; the result has at least one element.
std::vector<std::string> CommaList(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find(',', start);
        if (end == std::string::npos)
            end = s.size();
        parts.push_back(core::Trim(s.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

// fileName is both the proposal and the result; on cancel it keeps its old value.
bool AskTextFileName(std::string& fileName) {
    ui::SaveFileRequest request;
    request.Title = "Запис на справката";
    request.Filter = "Text files (*.txt)|*.TXT";
    request.DefaultExt = "txt";
    request.FileName = fileName;
    if (!ui::SaveFileDialog(request))
        return false;
    fileName = request.FileName;
    return true;
}

bool WriteAnsiFile(const std::string& fileName, const std::string& text) {
    const std::string bytes = common::ToAnsiCodePage(text);
    // Binary mode keeps the CR LF pairs as built; text mode on Windows would turn each LF into
    // another CR LF.
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches an error that shows only at the
    // last write.
    out.close();
    if (!out) {
        Message("Файлът " + fileName + " не може да бъде записан!");
        return false;
    }
    return true;
}

// The numbers the step chain uses to name the current and the next step; -1 is passed where no
// step follows.
enum Step { kFormat, kPrice, kGrouping, kGroup, kWord, kConfirm };

} // namespace distributor_export

std::string DistributorAssortmentLines(data::DataSet& Rows, int Format, bool SkipLots,
                                       std::vector<std::string>& Missing) {
    using namespace distributor_export;
    std::string text;
    for (Rows.First(); !Rows.Eof(); Rows.Next()) {
        const std::string id = Text(Rows, "ID"), name = Text(Rows, "Name");
        const std::string price = Number(Rows, "Price");
        // This format takes each row as it comes: the size, lot and price checks below do not
        // apply, and Missing stays untouched.
        if (Format == kEurosupply) {
            text += Joined({Text(Rows, "Gr"), id, name, "1", "", price}) + "\r\n";
            continue;
        }
        // The query already leaves out null sizes for this format; this also drops those that are
        // empty or only blanks.
        if (core::Trim(Text(Rows, "SIZE")).empty())
            continue;
        // A lot is known by the dot in its code: "100.2" is skipped, "100" stays.
        if (SkipLots && id.find('.') != std::string::npos)
            continue;
        // Only a null or absent price counts as missing; a price of zero passes. The line is added
        // all the same, and the caller discards the whole text once Missing has an entry.
        if (price.empty())
            Missing.push_back(id + " - " + name);
        // Unlike the other format, these lines end with a separator after the price.
        text += Joined({Text(Rows, "Gr"), Text(Rows, "GrName"), Text(Rows, "GrCh"),
                        Text(Rows, "SGrName"), id, name, Text(Rows, "FirstMr"), price}) +
                ";\r\n";
    }
    return text;
}

std::string DistributorCustomerLines(data::DataSet& Customers, data::DataSet& Branches) {
    using namespace distributor_export;
    // Branches are collected by customer first, so one pass over each data set is enough. Within a
    // customer they keep the order of the Branches rows; the order of the file comes from
    // Customers.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> branches;
    for (Branches.First(); !Branches.Eof(); Branches.Next())
        branches[Text(Branches, "CuId")].emplace_back(Text(Branches, "Id"),
                                                      Text(Branches, "FADDR"));
    std::string text;
    for (Customers.First(); !Customers.Eof(); Customers.Next()) {
        const std::string id = Text(Customers, "ID");
        // Reads the current Customers record at the time of the call, so it must be used before
        // Next; only the code and the address differ between the lines of one customer.
        const auto line = [&](const std::string& code, const std::string& address) {
            text += Joined({Text(Customers, "Text_Text"), Text(Customers, "BULSTAT"),
                            Text(Customers, "ADDR"), code, address, Text(Customers, "NachPl"), "",
                            Text(Customers, "MOLFakt"), Text(Customers, "EMail"),
                            Text(Customers, "telefon"), "", "", Number(Customers, "Limit"),
                            Text(Customers, "SrokPl"), Text(Customers, "PriceList")}) +
                    "\r\n";
        };
        // Customer 15 with branches 1 and 2 gives the codes "15_1" and "15_2", each with the
        // branch's address; without branches it gives a single line "15" with PolFaktAddr.
        const auto it = branches.find(id);
        if (it == branches.end())
            line(id, Text(Customers, "PolFaktAddr"));
        else
            for (const auto& [branch, address] : it->second)
                line(id + "_" + branch, address);
    }
    return text;
}

namespace {

// What the steps chose.
struct DistributorChoice {
    int format = 1; // preset on the second item
    // 2 is the word; another value is treated as the customer group.
    int grouping = 0;
    std::string priceList, group, word;
};

// The export's steps: the format, the price list or the customers' grouping and filter.
// False when the export is not confirmed.
bool AskDistributorExport(const std::string& Title, int Mode, DistributorChoice& c) {
    using namespace distributor_export;
    reporting::ReportStepChain chain(Title);
    bool build = false;
    // Each pass runs the step the chain stands on. A case that breaks without calling Answer
    // leaves the chain where it is, so the same question is asked again.
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kFormat:
            // Mode decides the branch: 1 goes on to the price list, another value to the
            // customers' grouping. An accepted answer other than 1 is stored as the second format.
            if (chain.Answer(reporting::AskTwoOptionsStep(" Формат на експорта ", "Евросъплай",
                                                          "Тронвела", c.format, false),
                             Mode == 1 ? kPrice : kGrouping))
                c.format = c.format == kEurosupply ? kEurosupply : kTronvela;
            break;
        case kPrice: {
            const std::vector<std::string> lists = CommaList(common::GetNastr(262, 0, 3, 1));
            // CommaList returns at least one part, so it is the test for an empty first part that
            // tells whether the setting names a price list.
            if (!lists.empty() && !lists[0].empty()) {
                c.priceList = lists[0];
                if (lists.size() > 1) {
                    int kind = 0;
                    const int r = reporting::AskTwoOptionsStep("Посочете вид дистрибутор",
                                                               "Търговски представители",
                                                               "Регионални мениджъри", kind, true);
                    if (r != reporting::kStepOk) {
                        chain.Answer(r, kConfirm);
                        break;
                    }
                    // The first list is already in place for the trade representatives; the second
                    // one replaces it for the regional managers.
                    if (kind == 2)
                        c.priceList = lists[1];
                }
            } else {
                c.priceList.clear();
                // Without a configured list the user has to choose one: an empty choice is asked
                // again, a refusal ends the chain.
                while (c.priceList.empty())
                    if (!reporting::AskPriceKind("Вид цена", c.priceList)) {
                        chain.Answer(reporting::kStepExit, -1);
                        break;
                    }
                // The break after a refusal leaves only the inner loop, so this one is needed to
                // leave the step before the code below answers the chain a second time.
                if (c.priceList.empty())
                    break;
            }
            c.priceList = core::Trim(c.priceList);
            // Ends the export instead of asking again; a code that came from the setting would
            // only be read again with the same length.
            if (core::Length(c.priceList) > kMaxCode) {
                Message("Невалиден вид цена!");
                chain.Answer(reporting::kStepExit, -1);
                break;
            }
            chain.Answer(reporting::kStepOk, kConfirm);
            chain.Add("Вид цена", c.priceList);
            break;
        }
        case kGrouping: {
            const int r = reporting::AskTwoOptionsStep("Групиране по:", "Група контрагенти",
                                                       "Поле \"Дума\"", c.grouping, true);
            if (chain.Answer(r, c.grouping == 2 ? kWord : kGroup))
                chain.Add("Сортиране",
                          c.grouping == 2 ? "По поле \"дума\"" : "По група контрагенти");
            break;
        }
        case kGroup: {
            std::string code;
            const int r = reporting::AskCatalogCodeStep(
                code, "Групи контрагенти", "FBDATA", "Cust_grup", "Id", "Text_Text", true,
                "Код@Наименование", 999, 999, 999, 0, "", 0, nullptr);
            code = core::Trim(code);
            // A code that is too long gets no Answer, so the catalogue question comes back.
            if (r == reporting::kStepOk && core::Length(code) > kMaxCode)
                break;
            if (chain.Answer(r, kConfirm)) {
                c.group = code;
                chain.Add("Група контрагенти", code);
            }
            break;
        }
        case kWord: {
            // Works on a copy, so a rejected or cancelled entry leaves the last accepted word in
            // the choice, and that word is what the prompt offers next time.
            std::string typed = c.word;
            if (!ui::InputQuery("Филтриране по поле дума", "Посочете дума:", typed)) {
                // Cancelling the prompt counts as a step back to the grouping, not as leaving the
                // export.
                chain.Answer(reporting::kStepBack, kGrouping);
                break;
            }
            typed = core::Trim(typed);
            if (core::Length(typed) > kMaxWord) {
                Message("Думата е твърде дълга!");
                break;
            }
            c.word = typed;
            // An empty word is accepted too and means no filter.
            chain.Answer(reporting::kStepOk, kConfirm);
            break;
        }
        // The only place that sets build, so leaving the chain at another step returns false.
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1))
                build = true;
            break;
        }
    }
    chain.Close();
    return build;
}

// The read of the export: the assortment with its prices, or the customers by the filter.
std::string DistributorSql(int Mode, const DistributorChoice& c, common::SqlValues& values) {
    using namespace distributor_export;
    std::string sql;
    // The price list is matched in the join and not in WHERE: an article without a price in that
    // list stays in the result with a null Price, and can so be reported as missing. A subgroup is
    // found by group and subgroup together.
    const std::string joins =
        " FROM DBKart.Mat M LEFT JOIN DBKart.MatGr Gr ON Gr.Id = M.Gr"
        " LEFT JOIN DBKart.MatGrCh GrCh ON GrCh.Id = M.Gr AND GrCh.Id1 = M.GrCh"
        " LEFT JOIN DBKart.PricesMat Pr ON Pr.IdMat = M.Id AND Pr.Id = :pl";
    if (Mode == 1) {
        sql = "SELECT M.Gr, Gr.Text_Text AS GrName, M.GrCh, GrCh.Text_Text AS SGrName, M.Id AS ID,"
              " M.Text_AltText AS Name, M.FirstMr, M.\"SIZE\" AS \"SIZE\", Pr.Price" +
              joins + (c.format == kTronvela ? " WHERE M.\"SIZE\" IS NOT NULL" : "") +
              " ORDER BY M.Id";
        values.push_back({"pl", data::Value(c.priceList)});
    } else if (c.format == kTronvela) {
        sql = "SELECT kl.Id AS ID, kl.Text_Text, kl.BULSTAT, kl.Addr AS ADDR, kl.PolFaktAddr,"
              " kl.NachPl, kl.MOLFakt, kl.EMail, kl.telefon, kl.SrokPl, kl.PriceList,"
              " lm.\"Limit\" AS \"Limit\" FROM DBKart.Klienty kl"
              " LEFT JOIN DBKart.ZUQLimit_Kart lm ON lm.Cust = kl.Id";
        // The filter must belong to the chosen grouping, because a user who stepped back may have
        // left a value in the other field. An empty filter gives all customers.
        if (c.grouping == 2 && !c.word.empty()) {
            sql += " WHERE kl.GroupWord = :w";
            values.push_back({"w", data::Value(c.word)});
        } else if (c.grouping != 2 && !c.group.empty()) {
            sql += " WHERE kl.Grupa = :g";
            values.push_back({"g", data::Value(c.group)});
        }
        sql += " ORDER BY kl.Id";
    }
    // Still empty for the customers in the first format; the caller then asks the server nothing
    // and ends with the message that there is no data.
    return sql;
}

} // namespace

void ExportDistributorCatalogue(const std::string& Title, int Mode, const std::string& FileName) {
    using namespace distributor_export;
    DistributorChoice c;
    if (!AskDistributorExport(Title, Mode, c))
        return;
    // The questions all come before the progress window opens, and a cancelled one ends the export
    // with no query sent.
    std::string fileName = FileName;
    if (!AskTextFileName(fileName))
        return;
    ui::ShowProgress("Експортира данни", 3);
    ui::StepProgress(3, 1);
    common::SqlValues values;
    const std::string sql = DistributorSql(Mode, c, values);
    std::string text;
    std::vector<std::string> missing;
    try {
        if (!sql.empty()) {
            std::unique_ptr<data::MemTable> rows;
            // A failed call and a missing table end the same way, with the message that there is
            // no data.
            if (!common::ServerSqlTable(sql, values, 1, rows) || !rows) {
                ui::CloseProgress();
                Message("Няма  данни");
                return;
            }
            if (Mode == 1) {
                text = DistributorAssortmentLines(*rows, c.format,
                                                  common::ReadBoolSetting(262, 0, 3, 6), missing);
            } else {
                std::unique_ptr<data::MemTable> branches;
                // Read whole, without the customers' filter; branches of customers outside the
                // result are simply not looked up. The sort by Id fixes the order of the lines of
                // one customer.
                if (!common::ServerSqlTable("SELECT CuId, Id, FAddr AS FADDR FROM DBKart.Podelenia"
                                            " ORDER BY CuId, Id",
                                            {}, 1, branches) ||
                    !branches) {
                    ui::CloseProgress();
                    Message("Transfer ERROR");
                    return;
                }
                text = DistributorCustomerLines(*rows, *branches);
            }
        }
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        ui::CloseProgress();
        Message(e.what());
        return;
    }
    ui::CloseProgress();
    // One article without a price stops the whole export: the user gets the full list of them and
    // no file is written.
    if (!missing.empty()) {
        std::string list;
        for (const std::string& m : missing)
            list += "\r\n" + m;
        Message("Открити са следните позиции без зададена ед.цена :" + list);
        return;
    }
    if (text.empty()) {
        Message("Няма данни за експорт.");
        return;
    }
    if (WriteAnsiFile(fileName, text))
        Message("Експортирането на данните завърши успешно.");
}

void ExportDocumentRowsToText(int Sar1, int Sar2, int NED) {
    using namespace distributor_export;
    namespace tr = warehouse::transfer_rows;
    std::string fileName = "NAl.txt";
    if (!AskTextFileName(fileName))
        return;
    ui::ShowProgress("Експортира данни", 3);
    ui::StepProgress(3, 1);
    std::string text;
    bool any = false;
    try {
        // The document is looked for in both tables by the same three keys. UNION ALL keeps equal
        // rows, which a plain UNION would merge into one line.
        std::string sql;
        for (const char* table : {"DbSysD.SYS_VR_D", "DbSysA.SYS_VR_A"})
            sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT BelR, SARN, SUD FROM " +
                   table + " WHERE NED = :n AND SAR1 = :s1 AND SAR2 = :s2";
        std::unique_ptr<data::MemTable> rows;
        if (!common::ServerSqlTable(
                sql,
                {{"n", data::Value(NED)}, {"s1", data::Value(Sar1)}, {"s2", data::Value(Sar2)}}, 1,
                rows) ||
            !rows)
            throw core::Error("Неуспешно четене на документа!");
        // Taken from the rows read, before the kinds are filtered; a document without rows ends
        // quietly and writes no file.
        any = rows->RecordCount() > 0;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const std::int64_t kind = rows->FieldByName("BelR").AsLargeInt();
            // Checked before decoding, so FromSud gets only the kinds that LineRow accepts.
            if (!tr::LineRow::IsKind(kind))
                continue;
            const auto line = tr::LineRow::FromSud(kind, rows->FieldByName("SARN").AsLargeInt(),
                                                   rows->FieldByName("SUD").AsString());
            // New for each row, so a lookup that finds nothing cannot repeat the name of the
            // article before.
            std::string name;
            common::GetCatalogLookup().KartNoToName("DBKart", "Mat", "Text_AltText", line.MatNo(),
                                                    name);
            text += Joined({name, line.AmountText(), "0", "", line.MatNo()}) + "\r\n";
        }
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        ui::CloseProgress();
        Message(e.what());
        return;
    }
    ui::CloseProgress();
    if (!any)
        return;
    if (WriteAnsiFile(fileName, text))
        Message("Експортирането на данните завърши успешно. ");
}

} // namespace trade
