// "Импорт от файл": the transfer filled from a barcode data collector's file, valued at book
// value or at a price list, with a sale price when the firm keeps them; the printed stock list
// of the site format valued at a price list, its batch cards made on the server.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/FreeNumbers.h"
#include "common/NumberHelpers.h"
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
#include "warehouse/DocumentLimits.h"
#include "warehouse/transfers/CollectorFile.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferFilling.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace fs = std::filesystem;

// An article's card as the import reads it.
struct Article {
    // FindArticle fills this struct by position, so the order of these fields must match the order
    // of the columns it selects. A field moved or added here has to be moved or added in the
    // query, in the field list and in the initializer as well.
    std::string Name, Smetka, Smetka304, Smetka303, Gr, GrCh, GrChCh, Unit;
    // The account of the kind: 0 materials, 1 goods, 2 finished products; "" for another.
    std::string Account(int kind) const {
        // An index outside 0 to 2 gives an empty account, not an error.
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

std::optional<Article> FindArticle(const std::string& code) {
    // An empty code is answered without asking the server. A failed query and a code with no card
    // both come back as nothing, so callers cannot tell them apart. The LEFT JOIN keeps an article
    // whose unit has no card.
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
    const auto f = AnswerFields(res, 8);
    return Article{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

// The article's price in the price list; nothing when the list has none.
std::optional<double> ListPrice(const std::string& code, const std::string& list) {
    std::string res;
    if (!common::ServerSqlFields("SELECT Price FROM PRICESMAT WHERE IDMat = :c AND ID = :l",
                                 {{"c", data::Value(code)}, {"l", data::Value(list)}}, "Price",
                                 res) ||
        res.empty())
        return std::nullopt;
    // A stored price of 0 is still an answer, so callers test the optional and not the number.
    return AnswerNumber(AnswerFields(res, 1)[0]);
}

// The printed stock list of the site format valued at the price list, a batch card made on
// the server for each line; False when an unknown article or a missing price stops it.
bool ImportSiteScans(TPrem_form& f, const std::string& text, const std::string& from,
                     const std::string& list, std::vector<std::string>& rejected) {
    // The lines go in one by one as they are read, and those appended before a stop stay in the
    // document. False only keeps ZebexImpClick from renaming the file.
    const auto& session = common::CurrentSession();
    const int kind = f.matOrStok.ItemIndex();
    for (const auto& s : ReadSiteScans(text)) {
        // The article is looked up before the quantity is checked, so an unknown code stops the
        // import even on a line whose quantity does not read. A line that ReadSiteScans left with
        // an empty code stops it too, since FindArticle finds nothing for it.
        const auto article = FindArticle(s.Code);
        if (!article) {
            ui::ShowMessageDialog("Не разпознат артикулен код: " + s.Code +
                                      "  в ред:" + std::to_string(s.Index + 1) + "\r\n" +
                                      "Обработката на документа ще бъде прекъсната!",
                                  ui::mtError, kCaption, {ui::mbOK});
            return false;
        }
        // A quantity that does not read costs only its own line. Index counts from 0 and the note
        // from 1: code A at index 4 is written as "A;5".
        if (s.BadQty) {
            rejected.push_back(s.Code + ";" + std::to_string(s.Index + 1));
            continue;
        }
        const auto price = ListPrice(s.Code, list);
        if (!price) {
            ui::ShowPlainMessage("Не е намерена цена за артикул: " + s.Code + " - " + s.ShortText +
                                 "\r\n" + "Файлът не може да бъде обработен!");
            return false;
        }
        FilledLine l;
        // The number joins the article and the batch: article "1234.567890" with batch "77" gives
        // "1234.567890.77". AN2 repeats it, and the batch card below is made under the same
        // number.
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
        // The quantity is taken as printed: this path does not compare it with the stock, as
        // CollectorLines does at book value. A quantity of 4 at a price of 2.5 gives a value of
        // 10.
        l.Value = common::RoundUpByMask(session.AmountMask, *price * s.Qty);
        AppendFilledLine(f, l);
        std::string made;
        common::CreateNewPartidaViaServer(l.MatNo, s.Code, false, false, made);
    }
    return true;
}

// How the ordinary file's lines are valued: at book value or at the price list, and with the
// sale price of the sale list when the firm keeps sale prices.
struct Valuation {
    // True is what AskValuation leaves in place when it does not put the question. CollectorLines
    // reads List only when this is False, and SaleList only when SalePrices is True.
    bool BookValue = true;
    std::string List;
    bool SalePrices = false;
    std::string SaleList;
};

// The valuation asked (unless the setting fixes book value) and the sale list; False when the
// user cancels.
bool AskValuation(Valuation& v) {
    if (!Flag(1, 705, 301, 324)) {
        int choice = 0;
        if (!reporting::AskTwoOptions("Остойностяване по ", "Себестойност", "По ценова листа",
                                      choice))
            return false;
        // Only option 2 means the price list; any other choice is book value. List may already
        // hold the one picked in ZebexImpClick, and AskPriceKind is then called with it.
        v.BookValue = choice != 2;
        if (!v.BookValue && !reporting::AskPriceKind("Избор на ценова листа", v.List))
            return false;
    }
    // An empty choice of sale list is asked again until one is named or the user cancels. So when
    // this returns True with SalePrices set, SaleList is not empty.
    v.SalePrices = core::Trim(SettingText(4, 702, 800, 1)) == "1";
    if (v.SalePrices)
        while (v.SaleList.empty())
            if (!reporting::AskPriceKind("Посочете продажна ценова листа!", v.SaleList))
                return false;
    return true;
}

// The reading of the ordinary file into the transfer's lines.
class CollectorLines {
public:
    // The constructor dereferences TempCDS and AddToLine dereferences LimitTB, so both must exist
    // before an object is made; ZebexImpClick checks them. The form must outlive the object. The
    // kind is read once here and holds for all the lines this object appends.
    CollectorLines(TPrem_form& f, std::string from, core::DateTime date, Valuation valuation)
        : f_(f), t_(*f.TempCDS), from_(std::move(from)), date_(date),
          valuation_(std::move(valuation)), kind_(f.matOrStok.ItemIndex()) {}

    // False when the user stops at a code the catalogue lacks.
    bool Read(const std::vector<CollectorScan>& scans, std::vector<std::string>& rejected);

private:
    struct Stock {
        double Qty = 0, Value = 0, Price = 0;
    };
    Stock StockOf(const std::string& account, const std::string& code) const {
        // TransferStock may hold no function. The zeros then stay, and at book value any positive
        // quantity is reported as short. The key is the account, the sending warehouse and the
        // code, with "*" in the last three places.
        Stock s;
        if (TransferStock())
            TransferStock()(account + "/" + from_ + "/" + code + "/*/*/*", date_, s.Qty, s.Value,
                            s.Price);
        return s;
    }
    static void Shortage(const std::string& code, const std::string& name, double needed,
                         double available) {
        const std::string& mask = common::CurrentSession().QuantityMask;
        ui::ShowPlainMessage("Недостиг на количество за позиция:" + code + " - " + name + "\r\n" +
                             "Необходимо кол.:" + Fmt(mask, needed) +
                             " налично:" + Fmt(mask, available));
    }
    // A code already on the current line: its quantity grows unless the stock falls short.
    void AddToLine(const std::string& code, double qty);
    void AppendLine(const std::string& code, const Article& article, double qty);
    void SetSalePrice(const std::string& code, const Article& article, double amount);

    TPrem_form& f_;
    data::MemTable& t_;
    const std::string from_;
    const core::DateTime date_;
    const Valuation valuation_;
    const int kind_;
};

bool CollectorLines::Read(const std::vector<CollectorScan>& scans,
                          std::vector<std::string>& rejected) {
    for (const auto& s : scans) {
        // A line whose quantity does not read is set aside without a question and without asking
        // the catalogue; only an unknown code stops to ask the user.
        if (s.BadQty) {
            rejected.push_back(s.Code + ";" + std::to_string(s.LineNo));
            continue;
        }
        std::string code = s.Code;
        auto article = FindArticle(code);
        // A code read with a check digit is found without it.
        if (!article && core::Length(code) > 1) {
            // Just the last character is dropped, and only once: "12345678", when not found, is
            // tried as "1234567". The code changes only on a hit, so the message and the rejected
            // list show it as it was scanned.
            const std::string shorter = core::Copy(code, 1, core::Length(code) - 1);
            article = FindArticle(shorter);
            if (article)
                code = shorter;
        }
        if (!article) {
            // The code is noted before the question, so it is in the list offered at the end even
            // when the user stops here. Any answer but Yes stops the reading, and the lines
            // already taken stay in the document.
            rejected.push_back(code + ";" + std::to_string(s.LineNo));
            if (ui::ShowMessageDialog(
                    "На " + std::to_string(s.LineNo) + " позиция е открит код: " + code +
                        " - липсващ в картотеката?" + "\r\n" + "Желаете ли да продължите инмпорта?",
                    ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
                return false;
            continue;
        }
        // Locate also moves the table to the row it finds, and AddToLine works on that current
        // row. The search covers the whole document, so a scan can add to a line that was there
        // before the import.
        if (t_.Locate("MatNo", {data::Value(code)}))
            AddToLine(code, s.Qty);
        else
            AppendLine(code, *article, s.Qty);
    }
    return true;
}

void CollectorLines::AddToLine(const std::string& code, double qty) {
    const auto& session = common::CurrentSession();
    // The old amount and value are read before the row is edited, because the limits are released
    // below with exactly these figures.
    const double before = t_.FieldByName("Amount").AsFloat();
    const double beforeValue = t_.FieldByName("Value").AsFloat();
    const double amount = before + qty;
    if (valuation_.BookValue) {
        const Stock stock = StockOf(t_.FieldByName("Smetka").AsString(), code);
        // The whole new amount is compared with the stock, not just the scanned part. With 4 on
        // the line, 3 scanned and 6 in stock, 7 is too much and the line stays at 4.
        if (amount > stock.Qty) {
            // The line keeps what it had.
            Shortage(code, t_.FieldByName("MatDesc").AsString(), amount, stock.Qty);
            return;
        }
    }
    // The line grows at the price it already has; no price is looked up again.
    const double value =
        common::RoundUpByMask(session.AmountMask, t_.FieldByName("Price").AsFloat() * amount);
    const LimitKey key{t_.FieldByName("AN1").AsString(), code,
                       t_.FieldByName("MatORstok").AsInteger()};
    // The old figures are released and the new ones confirmed under the same key, so the line is
    // counted once. A line of 4 worth 10 at a price of 2.5, growing by 2, releases 4 and 10 and
    // confirms 6 and 15. Without the release the first 4 would be counted twice.
    ChangeLimits(*f_.LimitTB, key, {before, beforeValue}, LimitChange::Release);
    t_.Edit();
    t_.FieldByName("Amount").SetAsFloat(amount);
    t_.FieldByName("Value").SetAsFloat(value);
    t_.Post();
    ChangeLimits(*f_.LimitTB, key, {amount, value}, LimitChange::Confirm);
}

void CollectorLines::AppendLine(const std::string& code, const Article& article, double qty) {
    const auto& session = common::CurrentSession();
    FilledLine l;
    l.MatNo = code;
    l.MatDesc = article.Name;
    l.Mesure = article.Unit;
    l.Smetka = article.Account(kind_);
    l.AN1 = from_;
    l.AN2 = code;
    l.Kind = kind_;
    l.Amount = qty;
    if (valuation_.BookValue) {
        const Stock stock = StockOf(l.Smetka, code);
        // The stock is checked before anything is appended, so a refused scan leaves no row
        // behind.
        if (l.Amount > stock.Qty) {
            Shortage(code, l.MatDesc, l.Amount, stock.Qty);
            return;
        }
        l.Price = stock.Price;
        l.Value = common::RoundUpByMask(session.AmountMask, l.Amount * stock.Price);
    } else if (const auto price = ListPrice(code, valuation_.List)) {
        // Reached only when the list has a price. Otherwise the line is still appended, with Price
        // and Value as FilledLine starts them.
        l.Price = *price;
        l.Value = common::RoundUpByMask(session.AmountMask, l.Amount * *price);
    }
    // SetSalePrice edits the table's current row, so it has to come straight after the append,
    // before anything moves the table.
    AppendFilledLine(f_, l);
    if (valuation_.SalePrices)
        SetSalePrice(code, article, l.Amount);
}

void CollectorLines::SetSalePrice(const std::string& code, const Article& article, double amount) {
    bool promo = false;
    double ots = 0;
    double price2 = common::ConnectedServer().GetPrice_Stoka(
        core::FormatDateTime("dd.mm.yyyy", date_), code, valuation_.SaleList, promo, ots, "",
        article.Gr, article.GrCh, article.GrChCh);
    // The server answers -1 when the list has no price. It is replaced by 0 after the message,
    // since -1 would be stored as a price and would give a sum of -4 for a quantity of 4.
    if (price2 == -1) {
        ui::ShowPlainMessage("Не е заложена продажна цена за арт: " + code + "\r\n" +
                             "В ценова листа: " + valuation_.SaleList);
        price2 = 0;
    }
    t_.Edit();
    t_.FieldByName("IsPrice2").SetAsBoolean(true);
    t_.FieldByName("Price2").SetAsFloat(price2);
    t_.FieldByName("ProdSum").SetAsFloat(
        common::RoundUpByMask(common::CurrentSession().AmountMask, price2 * amount));
    t_.FieldByName("VidPrice2").SetAsString(valuation_.SaleList);
    t_.Post();
}

} // namespace

void TPrem_form::ZebexImpClick() {
    // TempCDS and LimitTB are dereferenced further down without another check, so the click ends
    // here when either is missing.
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
    // The program runs before the path is tested, so a file it writes is there to be found.
    RunCollectorProgram();
    // A path in the settings is used without a dialog; the user is asked only when there is none.
    std::string path = core::Trim(common::ReadRegSetting("ImportBarcodeFile"));
    if (path.empty() &&
        !ui::OpenFileDialog("", "Coma Separated (*.csv)|*.csv|Text files |*.txt", false, path))
        return;
    // With an error code the file calls do not throw: a path that cannot be examined counts as not
    // found, and a failed rename below gives a message. A folder is refused as well.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        ui::ShowPlainMessage("Файлът: " + path + " НЕ Е НАМЕРЕН!!!");
        return;
    }
    std::string list;
    // The list is asked before the file is read, so with this flag on it is asked for an ordinary
    // file too and is passed on in the valuation. With the flag off, a file with the site heading
    // is read as an ordinary one.
    const bool siteFormatAllowed = Flag(1, 705, 301, 328);
    if (siteFormatAllowed && !reporting::AskPriceKind("Избор на ценова листа", list))
        return;
    const auto text = ReadCollectorFileText(path);
    if (!text)
        return;

    std::vector<std::string> rejected;
    bool completed = true;
    if (siteFormatAllowed && IsSiteFormat(*text)) {
        completed = ImportSiteScans(*this, *text, from, list, rejected);
    } else {
        Valuation valuation;
        valuation.List = list;
        // Cancelling here leaves the file under its own name, so it can be imported again.
        if (!AskValuation(valuation))
            return;
        completed = CollectorLines(*this, from, *date, std::move(valuation))
                        .Read(ReadCollectorScans(*text), rejected);
    }

    // A file read to its end is put aside under a new name, so that it is not read twice.
    if (completed) {
        // "scan.csv" becomes "scan.csv.imported". Rejected lines do not prevent this: only a stop
        // does.
        fs::rename(path, path + ".imported", ec);
        if (ec)
            ui::ShowPlainMessage("Файлът: " + path + " не може да бъде преименуван!");
    }
    // This comes after a stopped import too, so the codes left out up to that point can still be
    // saved.
    OfferRejectedCodesFile(rejected);
}

} // namespace warehouse
