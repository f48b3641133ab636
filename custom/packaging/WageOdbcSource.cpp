// The wage module's database through unixODBC: one connection per import, the statement run
// and its four columns read as text.
#include <sql.h>
#include <sqlext.h>
#include <sys/stat.h>

#include <cstdlib>

#include "custom/packaging/WageDatabase.h"
#include "platform/core/Error.h"
#include "platform/core/Ini.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace custom {

namespace {

// Opens the wage database through ODBC with settings from a file closed to other users, runs one
// fixed query and returns its rows as UTF-8 text. OpenWageDatabase uses the replaced opener when
// one is set, else it checks the file, builds the connection string and connects. The connection
// lives as long as the returned object. A failed connection or statement reaches the caller as
// core::Error with the driver's text.
constexpr const char* kStatement =
    "SELECT model, nred, oper, textoper FROM mtehn WHERE pokazvase = 0 ORDER BY model, nred";

// Takes the first diagnostic record only. The records belong to the handle, so this has to run
// before the handle is freed.
std::string Diagnostic(SQLSMALLINT type, SQLHANDLE handle) {
    SQLCHAR state[8] = {};
    SQLCHAR text[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length)))
        return "неизвестна грешка на драйвера";
    return reinterpret_cast<const char*>(text);
}

// A value inside a connection string: in braces, a closing brace doubled.
std::string Braced(const std::string& v) {
    // A password a}b;c becomes {a}}b;c}, so its semicolon does not end the value and its brace
    // does not close it.
    return "{" + core::StringReplace(v, "}", "}}") + "}";
}

// Driver text that is not UTF-8 is taken as Windows-1251, the wage module's code page.
std::string AsUtf8(std::string text) {
    return core::IsValidUtf8(text) ? text : core::Cp1251ToUtf8(text);
}

// What the wage database may hand over: operations, the length of one value, and the seconds
// the login and the read may take.
constexpr std::size_t kMaxOperations = 1000000;
// Tested after a piece is appended, so it stops further reading and does not cut the text to this
// length.
constexpr std::size_t kMaxValueBytes = 1000;
constexpr SQLULEN kLoginSeconds = 30;
constexpr SQLULEN kQuerySeconds = 600;

class OdbcSource : public WageDatabase {
public:
    explicit OdbcSource(const std::string& connection) {
        // ODBC fixes this order: the environment, its version, the connection handle, the login
        // timeout, and only then the connect.
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
        SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
        SQLSetConnectAttr(dbc_, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(kLoginSeconds),
                          0);
        // The driver manager takes a non-const buffer, hence the copy.
        std::string conn = connection;
        const SQLRETURN r = SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR*>(conn.data()),
                                             SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        if (!SQL_SUCCEEDED(r)) {
            const std::string why = Diagnostic(SQL_HANDLE_DBC, dbc_);
            // The destructor does not run when a constructor throws, so the handles are released
            // here, after the message has been read from them.
            Free();
            throw core::Error(why);
        }
        connected_ = true;
    }
    ~OdbcSource() override { Free(); }

    std::vector<TechOperation> ShownOperations() override {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &stmt);
        SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(kQuerySeconds),
                       0);
        std::string sql = kStatement;
        if (!SQL_SUCCEEDED(SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS))) {
            const std::string why = Diagnostic(SQL_HANDLE_STMT, stmt);
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
            throw core::Error(why);
        }
        std::vector<TechOperation> out;
        while (SQL_SUCCEEDED(SQLFetch(stmt))) {
            // Checked before the row is taken: exactly 1000000 rows pass, one more throws and the
            // rows collected so far are dropped.
            if (out.size() == kMaxOperations) {
                SQLFreeHandle(SQL_HANDLE_STMT, stmt);
                throw core::Error("базата върна повече от " + std::to_string(kMaxOperations) +
                                  " операции; нищо не е импортирано");
            }
            TechOperation op;
            // The pointers follow the column order of kStatement; change both together. ODBC
            // numbers columns from 1, hence c + 1.
            std::string* columns[] = {&op.Model, &op.Row, &op.Oper, &op.Text};
            for (SQLUSMALLINT c = 0; c < 4; ++c)
                *columns[c] = AsUtf8(Column(stmt, c + 1));
            out.push_back(std::move(op));
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return out;
    }

private:
    // Reads one value in pieces; NULL gives an empty string. Each SQLGetData call on the same
    // column continues where the last one stopped.
    static std::string Column(SQLHSTMT stmt, SQLUSMALLINT column) {
        std::string value;
        char buffer[512];
        SQLLEN got = 0;
        SQLRETURN r;
        while ((r = SQLGetData(stmt, column, SQL_C_CHAR, buffer, sizeof buffer, &got)) !=
               SQL_NO_DATA) {
            if (!SQL_SUCCEEDED(r) || got == SQL_NULL_DATA)
                break;
            // got is the length still left before this call, and a full buffer holds 511 bytes
            // plus the terminator. A 700-byte value reports 700 and gives 511, then reports 189
            // and gives the rest.
            const std::size_t n = got == SQL_NO_TOTAL || got >= static_cast<SQLLEN>(sizeof buffer)
                                      ? sizeof buffer - 1
                                      : static_cast<std::size_t>(got);
            value.append(buffer, n);
            // SQL_SUCCESS marks the last piece; a truncated one comes with SQL_SUCCESS_WITH_INFO
            // and the loop goes on.
            if (r == SQL_SUCCESS || value.size() >= kMaxValueBytes)
                break;
        }
        return value;
    }

    // Releases the child before its parent: disconnect, connection handle, environment. The
    // members are reset, so a second call does nothing.
    void Free() {
        if (connected_)
            SQLDisconnect(dbc_);
        connected_ = false;
        if (dbc_ != SQL_NULL_HDBC)
            SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        if (env_ != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, env_);
        dbc_ = SQL_NULL_HDBC;
        env_ = SQL_NULL_HENV;
    }

    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool connected_ = false;
};

std::unique_ptr<WageDatabase> OpenOdbcSource() {
    const std::string path = WageOdbcConfigPath();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw core::Error("липсва файлът с настройките на връзката " + path);
    // Any permission bit for others refuses the file: 0640 passes, 0644 does not.
    if ((st.st_mode & S_IRWXO) != 0)
        throw core::Error("файлът с настройките на връзката " + path +
                          " е достъпен за всички потребители; оставете го само за собственика и "
                          "групата му");
    core::IniFile ini(path);
    ini.Load();
    const std::string dsn = core::Trim(ini.Read("DSN"));
    if (dsn.empty())
        throw core::Error("във файла " + path + " не е попълнен DSN");
    // DSN and user are trimmed, but the password is passed as read, since a space may be part of
    // it.
    return std::make_unique<OdbcSource>("DSN=" + Braced(dsn) +
                                        ";UID=" + Braced(core::Trim(ini.Read("User"))) +
                                        ";PWD=" + Braced(ini.Read("Password")) + ";");
}

// Created at first use, so it can be set or read at any point of the program's start; it holds an
// empty function until then.
WageDatabaseOpener& Opener() {
    static WageDatabaseOpener opener;
    return opener;
}

} // namespace

std::string WageOdbcConfigPath() {
    const char* env = std::getenv("PELVA_WAGE_ODBC_CONFIG");
    // A variable that is set but empty counts as not set.
    return env && *env ? std::string(env) : std::string("/etc/pelva/wage-odbc.ini");
}

std::unique_ptr<WageDatabase> OpenWageDatabase() {
    return Opener() ? Opener()() : OpenOdbcSource();
}

void SetWageDatabaseOpener(WageDatabaseOpener opener) {
    Opener() = std::move(opener);
}

} // namespace custom
