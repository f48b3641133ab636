// The daily-data package's files: the tables made from the firm's structures on both roads,
// read by column name, the archive's name, and the zip with its manifest, refused when damaged.
#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>

#include "exchange/package/PackageArchive.h"
#include "exchange/package/PackageTables.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "testing/BothModes.h"
#include "testing/ReportTestUtil.h"

namespace exchange {
namespace package_files_test {

namespace fs = std::filesystem;
using reporttest::TempDir;

// The tests pack table files into a zip, unpack them into another folder and compare the bytes,
// then do the same kind of check on the package tables read as databases. Slurp and Spit move raw
// bytes, ErrorOf turns a refusal into text, and WriteZip builds archives with entries that Pack
// does not produce. In PackageArchiveFiles, Pack must run before Archive() can be unpacked, and it
// also leaves the manifest in the source folder. The temporary folders are fixture members, so
// each test starts with its own.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file when
// the function returns. Existing content is cut off first.
void Spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Returns an empty text when nothing is thrown, so comparing with an expected message also fails
// if the refusal is missing. Exceptions other than core::Error pass through.
std::string ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const core::Error& e) {
        return e.what();
    }
    return "";
}

// A zip holding the named entries, each with its text.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& es) {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, text] : es) {
        // libzip keeps a pointer to the text and does not copy it. The entries must stay alive
        // until zip_close, which does the actual writing; the caller's vector does.
        zip_source_t* src = zip_source_buffer(za, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(za, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(za), 0);
}

TEST(PackageArchive, NameHasHoursMinutesAndTheDateWithItsPrefix) {
    const struct {
        core::DateTime at;
        std::string prefix, name;
    } cases[] = {
        {core::EncodeDateTime(2025, 5, 12, 9, 30, 0), "", "Export_0930_12.05.2025.zip"},
        {core::EncodeDateTime(2025, 5, 12, 9, 30, 0), "BR2", "BR2_Export_0930_12.05.2025.zip"},
        {core::EncodeDateTime(2025, 3, 3, 14, 5, 59), "", "Export_1405_03.03.2025.zip"},
        {core::EncodeDateTime(2026, 12, 31, 0, 0, 0), "", "Export_0000_31.12.2026.zip"},
    };
    // The time is cut to minutes, not rounded: 14:05:59 gives 1405. An underscore follows the
    // prefix only when there is one.
    for (const auto& c : cases)
        EXPECT_EQ(PackageArchiveName(c.at, c.prefix), c.name);
}

class PackageArchiveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(src.File("in"));
        fs::create_directories(dst.File("out"));
        // Each file begins with its own name, so contents swapped between two files would be
        // noticed, and the long run of x gives the compression something to work on.
        for (const auto& name : PackageTableFileNames())
            Spit(In(name), "bytes of " + name + std::string(5000, 'x'));
    }
    std::string In(const std::string& name) const { return src.File("in") + "/" + name; }
    std::string Out(const std::string& name) const { return dst.File("out") + "/" + name; }
    void Pack(int level = 9) {
        // The archive name carries no folder; the file appears in the source folder, where
        // Archive() looks for it.
        PackPackage(src.File("in"), "Export_0930_12.05.2025.zip", PackageTableFileNames(), level,
                    {"121212121", "4", core::EncodeDateTime(2025, 5, 12, 9, 30, 0)});
    }
    std::string Archive() const { return In("Export_0930_12.05.2025.zip"); }
    TempDir src, dst;
};

TEST_F(PackageArchiveFiles, UnpackedFilesAreTheSentBytesAndTheManifestLastsThem) {
    // The second pass packs over the archive of the first and unpacks over its files, so both
    // levels also go through the replacement of existing files.
    for (int level : {9, 6}) {
        Pack(level);
        EXPECT_FALSE(fs::exists(Archive() + ".part"));
        const auto files = UnpackPackage(Archive(), dst.File("out"));
        // The returned list holds the tables in their fixed order and leaves out the manifest,
        // which is read separately below.
        EXPECT_EQ(files, PackageTableFileNames());
        for (const auto& name : PackageTableFileNames())
            EXPECT_EQ(Slurp(Out(name)), Slurp(In(name))) << name;
        const std::string ini = Slurp(Out(kPackageManifest));
        EXPECT_NE(ini.find("Format=1"), std::string::npos);
        EXPECT_NE(ini.find("Bulstat=121212121"), std::string::npos);
        EXPECT_NE(ini.find("LocalGroup=4"), std::string::npos);
        EXPECT_NE(ini.find("File.S_VD_DO.DB=" + FileSha256(In("S_VD_DO.DB"))), std::string::npos);
    }
}

TEST_F(PackageArchiveFiles, AnArchiveOfTheSameNameIsReplacedWhole) {
    // This text is no zip, so the unpacking below can succeed only if Pack replaced the whole
    // file.
    Spit(Archive(), "an old archive");
    Pack();
    EXPECT_NO_THROW(UnpackPackage(Archive(), dst.File("out")));
}

TEST_F(PackageArchiveFiles, AFileThatDiffersFromTheManifestIsRefusedByName) {
    Pack();
    // Unpacking first gives a folder that matches its manifest, so the changed file is the only
    // difference the check can find.
    UnpackPackage(Archive(), dst.File("out"));
    Spit(Out("S_VS_DO.DB"), "changed");
    EXPECT_EQ(ErrorOf([&] { CheckPackageManifest(dst.File("out")); }),
              "Пакетът е повреден: S_VS_DO.DB");
    fs::remove(Out(kPackageManifest));
    EXPECT_EQ(ErrorOf([&] { CheckPackageManifest(dst.File("out")); }),
              "Пакетът е повреден: Package.ini");
}

TEST_F(PackageArchiveFiles, EntriesGoInByTheirBaseNamesOnly) {
    Pack();
    // A crafted archive: the same files under folders and a climbing path.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& name : PackageTableFileNames())
        entries.emplace_back("../../" + name, Slurp(In(name)));
    // The manifest's entry uses backslashes and the tables use slashes, so both separators have to
    // be cut off to reach the base name.
    entries.emplace_back("a\\b\\" + std::string(kPackageManifest), Slurp(In(kPackageManifest)));
    WriteZip(src.File("crafted.zip"), entries);
    // The target lies two folders below dst, so "../../" would lead exactly to dst itself. The two
    // negative checks look there and one level up from the target.
    fs::create_directories(dst.File("out/inner"));
    EXPECT_NO_THROW(UnpackPackage(src.File("crafted.zip"), dst.File("out/inner")));
    EXPECT_TRUE(fs::exists(dst.File("out/inner/S_VD_DO.DB")));
    EXPECT_FALSE(fs::exists(dst.File("S_VD_DO.DB")));
    EXPECT_FALSE(fs::exists(dst.File("out/S_VD_DO.DB")));
}

TEST_F(PackageArchiveFiles, BadArchivesAreRefusedBeforeTheirFilesAreTrusted) {
    std::vector<std::pair<std::string, std::string>> many;
    // The refusal of 300 entries names the archive, since no single entry is at fault.
    for (int i = 0; i < 300; ++i)
        many.emplace_back("f" + std::to_string(i), "x");
    WriteZip(src.File("many.zip"), many);
    EXPECT_EQ(ErrorOf([&] { UnpackPackage(src.File("many.zip"), dst.File("out")); }),
              "Пакетът е повреден: many.zip");
    // The two names become the same once the folder is dropped and case is ignored. The message
    // names the second one, as it is spelled in the archive.
    WriteZip(src.File("twice.zip"), {{"S_VD_DO.DB", "a"}, {"x/s_vd_do.db", "b"}});
    EXPECT_EQ(ErrorOf([&] { UnpackPackage(src.File("twice.zip"), dst.File("out")); }),
              "Пакетът е повреден: s_vd_do.db");
    WriteZip(src.File("bare.zip"), {{"S_VD_DO.DB", "a"}});
    // Makes sure that no manifest lies in the target folder, so the one reported as absent is the
    // archive's. Removing a file that does not exist is no error here.
    fs::remove(Out(kPackageManifest));
    EXPECT_EQ(ErrorOf([&] { UnpackPackage(src.File("bare.zip"), dst.File("out")); }),
              "Пакетът е повреден: Package.ini");
    Spit(src.File("junk.zip"), "not a zip");
    EXPECT_EQ(ErrorOf([&] { UnpackPackage(src.File("junk.zip"), dst.File("out")); }),
              "Пакетът е повреден: junk.zip");
}

class PackageTablesOnRoads : public testkit::BothModes {
protected:
    TempDir dir;
};

TEST_P(PackageTablesOnRoads, TablesAreMadeFromTheStructuresWithTheirKey) {
    CreatePackageTables(dir.Path(), "Struct_VRExp", false);
    for (const auto& name : PackageTableFileNames())
        EXPECT_TRUE(fs::exists(dir.File(name))) << name;
    EXPECT_FALSE(PackageTableHasColumn(dir.Path(), kPackageHeads, "LocalGroupKey"));
    EXPECT_TRUE(PackageTableHasColumn(dir.Path(), kPackageHeads, "STAR2"));
    EXPECT_TRUE(PackageTableHasColumn(dir.Path(), kPackageRows, "Sud"));
    EXPECT_TRUE(PackageTableHasColumn(dir.Path(), kPackagePostings, "KolKt"));
    {
        // The block closes this connection before ReadPackageTable opens the same file.
        data::DatabaseOptions o;
        o.Wal = false;
        data::Database db(dir.File("S_VD_DO.DB"), o);
        // The number 9000000000 does not fit in 32 bits, so reading it back also proves that SAR1
        // keeps its full width.
        const std::string insert = "INSERT INTO S_VD_DO (Godina, Mesec, NED, SAR1, SAR2) "
                                   "VALUES (2026, 7, 789, 9000000000, 2)";
        db.Execute(insert);
        // The identical insert breaks the table's key.
        EXPECT_THROW(db.Execute(insert), data::DatabaseError);
    }
    // LocalGroupKey is asked for as an optional column. This table lacks it, so it is left out
    // without an error and two fields remain.
    auto heads = ReadPackageTable(dir.Path(), kPackageHeads, {"SAR1", "SAR2"}, {"LocalGroupKey"},
                                  "SAR1", 10);
    ASSERT_EQ(heads->RecordCount(), 1);
    EXPECT_EQ(heads->FieldCount(), 2);
    EXPECT_EQ(heads->FieldByName("SAR1").AsLargeInt(), 9000000000LL);
    // Creating the tables again replaces the old files: the row inserted above is gone, as the
    // count of 0 shows.
    CreatePackageTables(dir.Path(), "Struct_VR", true);
    EXPECT_TRUE(PackageTableHasColumn(dir.Path(), kPackageHeads, "LocalGroupKey"));
    EXPECT_EQ(ReadPackageTable(dir.Path(), kPackageHeads, {"SAR1"}, {}, "", 10)->RecordCount(), 0);
}

TEST_P(PackageTablesOnRoads, AMissingColumnOrAFileThatIsNoDatabaseIsRefused) {
    CreatePackageTables(dir.Path(), "Struct_VRExp", false);
    // A required column, unlike an optional one, stops the read, and the message names both the
    // column and the table.
    EXPECT_EQ(ErrorOf([&] {
                  ReadPackageTable(dir.Path(), kPackageRows, {"SAR1", "Nope"}, {}, "", 10);
              }),
              "Пакетът не съдържа колона Nope в S_VR_DO");
    // The file exists but its content is no database; the refusal comes as a core::Error with the
    // file's name.
    Spit(dir.File("S_VS_DO.DB"), std::string(4096, 'z'));
    EXPECT_EQ(
        ErrorOf([&] { ReadPackageTable(dir.Path(), kPackagePostings, {"SAR1"}, {}, "", 10); }),
        "Пакетът е повреден: S_VS_DO.DB");
}

PELVA_BOTH_MODES(PackageTablesOnRoads);

} // namespace package_files_test
} // namespace exchange
