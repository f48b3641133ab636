// "Импорт от файл": the transfer filled from a barcode data collector's file, valued at book
// value or at a price list, with a sale price when the firm keeps them; the printed stock list
// of the site format valued at a price list, its batch cards made on the server.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/ClientSession.h"
#include "common/FreeNumbers.h"
#include "common/NumberHelpers.h"
#include "common/ProgramLaunch.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "server/TServerMethods1Client.h"
#include "warehouse/CollectorFile.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/TPremFormRed.h"
#include "warehouse/TPrem_form.h"
#include "warehouse/TransferFilling.h"
#include "warehouse/TransferRules.h"

namespace warehouse {

namespace {

namespace fs = std::filesystem;

// An article's card as the import reads it.
struct Article {
    // FindArticle fills these by position, so their order must stay in step with the field list of
    // its query.
    std::string Name, Smetka, Smetka304, Smetka303, Gr, GrCh, GrChCh, Unit;
    // The account of the kind: 0 materials, 1 goods, 2 finished products; "" for another.
    std::string Account(int kind) const {
        switch (kind) {
        case 0:
            return Smetka;
        case 1:
            return Smetka304;
        case 2:
            return Smetka303;
        default:
            return "";
        }
    }
};

// Looks the code up among the articles. The left join keeps an article whose unit has no row. An
// empty code, a failed query and an empty answer all give nothing, so a caller cannot tell an
// unknown article from a query that failed.
std::optional<Article> FindArticle(const std::string& code) {
    if (code.empty())
        return std::nullopt;
    std::string res;
    if (!common::ServerSqlFields(
            "SELECT M.Text_Text, M.Smetka, M.Smetka304, M.Smetka303, M.Gr, M.GrCh, M.GrChCh, "
            "Mr.TextS_Text FROM Mat M LEFT JOIN Mrka Mr ON Mr.Id = M.FirstMr WHERE M.Id = :id",
            {{"id", data::Value(code)}},
            "Text_Text,Smetka,Smetka304,Smetka303,Gr,GrCh,GrChCh,TextS_Text", res) ||
        res.empty())
        return std::nullopt;
    // The eight fields come in the order named in the call above, not by name; a field added there
    // shifts the indexes here.
    const auto f = AnswerFields(res, 8);
    return Article{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

// The article's price in the price list; nothing when the list has none.
std::optional<double> ListPrice(const std::string& code, const std::string& list) {
    // A failed query counts as a missing price too. The site format stops on that, while the plain
    // format appends the line without a price from the list.
    std::string res;
    if (!common::ServerSqlFields("SELECT Price FROM PRICESMAT WHERE IDMat = :c AND ID = :l",
                                 {{"c", data::Value(code)}, {"l", data::Value(list)}}, "Price",
                                 res) ||
        res.empty())
        return std::nullopt;
    return AnswerNumber(AnswerFields(res, 1)[0]);
}

} // namespace

// Collects all the choices first (date, warehouses, file, price lists) and appends lines only
// afterwards. A return on any of these questions therefore leaves the document as it was and the
// file under its own name.
void TPrem_form::ZebexImpClick() {
    // Lines are written to TempCDS, and a merged line also corrects its totals in LimitTB, so both
    // must be there.
    if (!TempCDS || !LimitTB)
        return;
    const auto date = FillingDate(*this);
    if (!date)
        return;
    const std::string from = core::Trim(FromSKL.Text());
    if (from.empty() || core::Trim(ToSKL.Text()).empty()) {
        ui::ShowPlainMessage("Попълнете необходимите полета !");
        return;
    }
    // The collector's own transfer program, when it is there; its failures are ignored.
    const std::string reader = core::Trim(common::ReadRegSetting("BarcodeReader"));
    // Runs before the file is looked for, since the file may be produced by this very run. The
    // exit code is taken but not examined.
    if (IsExecutableFile(reader)) {
        std::uint32_t code = 0;
        common::RunAndWaitArgs(reader, {}, code);
    }
    // A path in the settings wins and the dialog opens only when there is none. A configured path
    // that does not exist is reported below and is not replaced by a dialog.
    std::string path = core::Trim(common::ReadRegSetting("ImportBarcodeFile"));
    if (path.empty() &&
        !ui::OpenFileDialog("", "Coma Separated (*.csv)|*.csv|Text files |*.txt", false, path))
        return;
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined gives false instead of an
    // exception. A folder is refused as well.
    if (!fs::is_regular_file(path, ec)) {
        ui::ShowPlainMessage("Файлът: " + path + " НЕ Е НАМЕРЕН!!!");
        return;
    }
    std::string list;
    // This list is asked for before the file is read, so a user with the flag chooses one even
    // when the file turns out not to be of the site format.
    const bool siteFormatAllowed = Flag(1, 705, 301, 328);
    if (siteFormatAllowed && !reporting::AskPriceKind("Избор на ценова листа", list))
        return;
    const auto text = ReadCollectorFileText(path);
    if (!text)
        return;

    auto& session = common::CurrentSession();
    const int kind = matOrStok.ItemIndex();
    // Each entry is the code and its place in the file, joined by a semicolon. The site format
    // counts from zero, so Index 4 is written as 5; the plain format gives its own line number.
    std::vector<std::string> rejected;
    bool stopped = false;
    auto& t = *TempCDS;

    // Without the flag a file of the site format goes to the plain reader below.
    if (siteFormatAllowed && IsSiteFormat(*text)) {
        for (const auto& s : ReadSiteScans(*text)) {
            // The article is checked before the quantity, so an unknown code stops the import even
            // on a line whose quantity is bad. Lines appended before the stop remain in the
            // document.
            const auto article = FindArticle(s.Code);
            if (!article) {
                ui::ShowMessageDialog("Не разпознат артикулен код: " + s.Code +
                                          "  в ред:" + std::to_string(s.Index + 1) + "\r\n" +
                                          "Обработката на документа ще бъде прекъсната!",
                                      ui::mtError, kCaption, {ui::mbOK});
                stopped = true;
                break;
            }
            if (s.BadQty) {
                rejected.push_back(s.Code + ";" + std::to_string(s.Index + 1));
                continue;
            }
            // The price belongs to the bare article code, not to the batch. Without one the whole
            // file is abandoned, because this format has no other valuation.
            const auto price = ListPrice(s.Code, list);
            if (!price) {
                ui::ShowPlainMessage("Не е намерена цена за артикул: " + s.Code + " - " +
                                     s.ShortText + "\r\n" + "Файлът не може да бъде обработен!");
                stopped = true;
                break;
            }
            FilledLine l;
            // Article 1200 of batch 7 becomes "1200.7". The same text serves as AN2 and as the
            // code of the batch card, so the three must be built alike.
            l.MatNo = s.Code + "." + s.Batch;
            l.Part = s.Batch;
            l.MatDesc = article->Name;
            l.Mesure = article->Unit;
            l.Smetka = article->Account(kind);
            l.AN1 = from;
            l.AN2 = l.MatNo;
            l.Kind = kind;
            l.Amount = s.Qty;
            l.Price = *price;
            l.Value = common::RoundUpByMask(session.AmountMask, *price * s.Qty);
            AppendFilledLine(*this, l);
            std::string made;
            common::CreateNewPartidaViaServer(l.MatNo, s.Code, false, false, made);
        }
    } else {
        // The valuation: book value, or a price list.
        bool bookValue = true;
        // With this flag the question is skipped and bookValue keeps its initial true.
        if (!Flag(1, 705, 301, 324)) {
            int choice = 0;
            if (!reporting::AskTwoOptions("Остойностяване по ", "Себестойност", "По ценова листа",
                                          choice))
                return;
            // Only the second option means the price list; any other answer leaves book value.
            bookValue = choice != 2;
            if (!bookValue && !reporting::AskPriceKind("Избор на ценова листа", list))
                return;
        }
        std::string saleList;
        const bool salePrices = core::Trim(SettingText(4, 702, 800, 1)) == "1";
        // An empty choice is asked again. The way out is to refuse the dialog, which ends the
        // import before a line is appended.
        if (salePrices)
            while (saleList.empty())
                if (!reporting::AskPriceKind("Посочете продажна ценова листа!", saleList))
                    return;
        const std::string day = core::FormatDateTime("dd.mm.yyyy", *date);
        const auto stockOf = [&](const std::string& account, const std::string& code, double& q,
                                 double& v, double& p) {
            q = v = p = 0;
            if (TransferStock())
                TransferStock()(account + "/" + from + "/" + code + "/*/*/*", *date, q, v, p);
        };
        for (const auto& s : ReadCollectorScans(*text)) {
            // Here the quantity is checked before the article, so a bad line is set aside without
            // a question to the user.
            if (s.BadQty) {
                rejected.push_back(s.Code + ";" + std::to_string(s.LineNo));
                continue;
            }
            std::string code = s.Code;
            // The code is tried as read first, so an article whose real code is the longer one is
            // not cut.
            auto article = FindArticle(code);
            // A code read with a check digit is found without it.
            if (!article && core::Length(code) > 1) {
                // "38001234" is tried again as "3800123". A single character is not shortened, as
                // nothing would be left. From here on the code that was found is used, so scans
                // with and without the check digit meet in one line; if neither is found, the code
                // stays as read for the message and the list.
                const std::string shorter = core::Copy(code, 1, core::Length(code) - 1);
                article = FindArticle(shorter);
                if (article)
                    code = shorter;
            }
            if (!article) {
                // Noted before the question, so the code is in the list of rejected ones even when
                // the user chooses to stop.
                rejected.push_back(code + ";" + std::to_string(s.LineNo));
                if (ui::ShowMessageDialog(
                        "На " + std::to_string(s.LineNo) + " позиция е открит код: " + code +
                            " - липсващ в картотеката?" + "\r\n" +
                            "Желаете ли да продължите инмпорта?",
                        ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes) {
                    stopped = true;
                    break;
                }
                continue;
            }
            // One line per article: a repeated scan adds to the line already there, also when that
            // line stood in the document before the import. Locate leaves the table on that line,
            // and the reads and the edit below depend on it.
            if (t.Locate("MatNo", {data::Value(code)})) {
                const double before = t.FieldByName("Amount").AsFloat();
                const double beforeValue = t.FieldByName("Value").AsFloat();
                const double amount = before + s.Qty;
                if (bookValue) {
                    double q = 0, v = 0, p = 0;
                    stockOf(t.FieldByName("Smetka").AsString(), code, q, v, p);
                    // The whole new amount is compared, not just the scan. With 3 on the line, 2
                    // scanned and 4 in stock, 5 exceeds 4 and the line stays at 3. The shortage is
                    // shown but not added to the rejected codes.
                    if (amount > q) {
                        // The line keeps what it had.
                        ui::ShowPlainMessage(
                            "Недостиг на количество за позиция:" + code + " - " +
                            t.FieldByName("MatDesc").AsString() + "\r\n" +
                            "Необходимо кол.:" + Fmt(session.QuantityMask, amount) +
                            " налично:" + Fmt(session.QuantityMask, q));
                        continue;
                    }
                }
                // Worked out anew from the line's price and the full amount, so rounding is
                // applied once and does not pile up over repeated scans.
                const double value = common::RoundUpByMask(
                    session.AmountMask, t.FieldByName("Price").AsFloat() * amount);
                const LimitKey key{t.FieldByName("AN1").AsString(), code,
                                   t.FieldByName("MatORstok").AsInteger()};
                // The old share is taken off with the amounts read before the edit, and the new
                // one is added after the post. A total of 10 with a line going from 3 to 5 passes
                // through 7 and ends at 12.
                ChangeLimits(*LimitTB, key, {before, beforeValue}, LimitChange::Release);
                t.Edit();
                t.FieldByName("Amount").SetAsFloat(amount);
                t.FieldByName("Value").SetAsFloat(value);
                t.Post();
                ChangeLimits(*LimitTB, key, {amount, value}, LimitChange::Confirm);
                continue;
            }
            FilledLine l;
            l.MatNo = code;
            l.MatDesc = article->Name;
            l.Mesure = article->Unit;
            l.Smetka = article->Account(kind);
            l.AN1 = from;
            l.AN2 = code;
            l.Kind = kind;
            l.Amount = s.Qty;
            if (bookValue) {
                double q = 0, v = 0, p = 0;
                stockOf(l.Smetka, code, q, v, p);
                // Equal to the stock is still allowed. A line that is short is not appended at
                // all, and the next scan follows.
                if (l.Amount > q) {
                    ui::ShowPlainMessage("Недостиг на количество за позиция:" + code + " - " +
                                         l.MatDesc + "\r\n" +
                                         "Необходимо кол.:" + Fmt(session.QuantityMask, l.Amount) +
                                         " налично:" + Fmt(session.QuantityMask, q));
                    continue;
                }
                l.Price = p;
                // Under a price list no stock is checked. An article missing from the list is
                // still appended, with the price and value FilledLine starts with.
                l.Value = common::RoundUpByMask(session.AmountMask, l.Amount * p);
            } else if (const auto price = ListPrice(code, list)) {
                l.Price = *price;
                l.Value = common::RoundUpByMask(session.AmountMask, l.Amount * *price);
            }
            AppendFilledLine(*this, l);
            // The sale fields are written to the table's current row, so the line just appended
            // must still be the current one here.
            if (salePrices) {
                bool promo = false;
                double ots = 0;
                double price2 = common::ConnectedServer().GetPrice_Stoka(
                    day, code, saleList, promo, ots, "", article->Gr, article->GrCh,
                    article->GrChCh);
                // The server's -1 stands for no price. It is turned into 0 so that 3 pieces give a
                // sale sum of 0 and not -3; the line remains, marked as having a sale price.
                if (price2 == -1) {
                    ui::ShowPlainMessage("Не е заложена продажна цена за арт: " + code + "\r\n" +
                                         "В ценова листа: " + saleList);
                    price2 = 0;
                }
                t.Edit();
                t.FieldByName("IsPrice2").SetAsBoolean(true);
                t.FieldByName("Price2").SetAsFloat(price2);
                t.FieldByName("ProdSum").SetAsFloat(
                    common::RoundUpByMask(session.AmountMask, price2 * l.Amount));
                t.FieldByName("VidPrice2").SetAsString(saleList);
                t.Post();
            }
        }
    }

    // A file read to its end is put aside under a new name, so that it is not read twice.
    if (!stopped) {
        // "scan.csv" becomes "scan.csv.imported". Rejected codes and shortages do not prevent
        // this; only a stop does. A failed rename is reported and the imported lines stay.
        fs::rename(path, path + ".imported", ec);
        if (ec)
            ui::ShowPlainMessage("Файлът: " + path + " не може да бъде преименуван!");
    }
    // Offered after a stopped import too, for the codes rejected up to that point.
    if (!rejected.empty() &&
        ui::ShowMessageDialog("Открити са " + std::to_string(rejected.size()) +
                                  " невалидни позици!" + "\r\n" +
                                  "Желаете ли да запиште отхвърлените номера във файл?",
                              ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes) {
        ui::SaveFileRequest request;
        request.Filter = "Text files (*.txt)|*.txt";
        request.DefaultExt = "txt";
        const std::string folder = core::Trim(common::ReadRegSetting("ImportPath"));
        request.FileName =
            (folder.empty() ? fs::path("InvalidCodes.txt") : fs::path(folder) / "InvalidCodes.txt")
                .string();
        if (ui::SaveFileDialog(request)) {
            // Binary mode keeps the written line ends as they are; text mode on Windows would add
            // a second carriage return. An existing file is replaced.
            std::ofstream out(request.FileName, std::ios::binary | std::ios::trunc);
            for (const auto& r : rejected)
                out << r << "\r\n";
            if (!out)
                ui::ShowPlainMessage("Файлът: " + request.FileName + " не може да бъде записан!");
        }
    }
}

} // namespace warehouse
