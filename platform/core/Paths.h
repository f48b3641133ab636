// Where the program and its files live: the executable, the per-user configuration and data
// folders, the temporary root, file-name helpers and small whole-file read/write helpers.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Full path of the running executable (from /proc/self/exe).
std::string ExecutablePath();
// Its folder, without a trailing "/".
std::string ExecutableDir();
// Per-user configuration folder: $PELVA_CONFIG_DIR, else $XDG_CONFIG_HOME/pelva, else
// ~/.config/pelva. Not created here.
std::string ConfigDir();
// Per-user data folder: $PELVA_DATA_DIR, else $XDG_DATA_HOME/pelva, else ~/.local/share/pelva.
std::string DataDir();
// The user's documents folder: $XDG_DOCUMENTS_DIR, else ~/Documents. Not created here.
std::string DocumentsDir();
// The user's desktop folder: $XDG_DESKTOP_DIR, else ~/Desktop. Not created here.
std::string DesktopDir();
// Root for temporary files: $TMPDIR, else /tmp (without a trailing "/").
std::string TempRoot();

// The path with exactly one "/" at its end.
std::string IncludeTrailingPathDelimiter(std::string_view path);
// "dir/name.ext" -> "name.ext".
std::string ExtractFileName(std::string_view path);
// "dir/name.ext" -> "dir" ("/name" -> "/", "name" -> "").
std::string ExtractFileDir(std::string_view path);
// "dir/name.ext" -> "dir/" (everything up to and including the last "/").
std::string ExtractFilePath(std::string_view path);
// "dir/name.ext" -> ".ext" ("" when the name has no ".").
std::string ExtractFileExt(std::string_view path);
// Replaces the extension of the name (from its last ".") with ext, which includes its dot;
// a name without an extension gets ext appended.
std::string ChangeFileExt(std::string_view path, std::string_view ext);

bool FileExists(const std::string& path); // an existing file that is not a folder
bool DirectoryExists(const std::string& path);
// Creates the folder and every missing parent; true when it exists afterwards.
bool ForceDirectories(const std::string& path);

// The whole file; nullopt when it does not exist. Throws core::Error when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Replaces the file's content atomically: a temporary file in the same folder, flushed, then
// renamed over it. An existing file keeps its permissions; a new one gets newFileMode.
// Throws core::Error on failure.
void WriteFileAtomically(const std::string& path, std::string_view data,
                         unsigned newFileMode = 0644);

} // namespace core
