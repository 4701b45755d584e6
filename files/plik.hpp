#pragma once
// Whole-file reading with a size bound, and atomic writing.

#include "files/blad_pliku.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vireno {

// Bigger files are refused: nothing the program writes comes near it, and a stray file
// of gigabytes must not be pulled into memory.
constexpr std::size_t najwiekszy_plik = 4 * 1024 * 1024;

// The bytes of a regular file. Throws BladPliku for a missing, unreadable or too large file.
std::string wczytaj_bajty(const std::filesystem::path& plik, std::size_t limit = najwiekszy_plik);

// The biggest file a write in place replaces: its old bytes are kept in memory until the new
// ones are on disk.
constexpr std::size_t najwiekszy_zastepowany = 256 * 1024 * 1024;

// A file that cannot be written, with the reason alone (in the user's words) for messages that
// place it otherwise: "Nie można zapisać pliku " + file + " (" + reason + ").".
class BladZapisu : public BladPliku {
  public:
    BladZapisu(const std::filesystem::path& plik, const std::string& powod)
        : BladPliku("Nie można zapisać pliku ", plik, " (" + powod + ")."), powod_(powod) {}

    const std::string& powod() const { return powod_; }

  private:
    std::string powod_;
};

// Why a write failed, in the user's words: no permission, no space, a read-only disk, a missing
// folder, a file in place of a folder, a folder in place of the file, a file too large; else
// the system's own text for the error number (in the language of LC_MESSAGES).
std::string powod_bledu(int blad);

// The file a link leads to, followed to the end of a chain of links even when nothing is
// there yet, as every writer of the program does; the path itself when it is no link.
std::filesystem::path cel_dowiazan(const std::filesystem::path& plik);

// Throws BladPliku, as zapisz_atomowo would, when a write of the file cannot succeed: its folder
// is missing or takes no file, the target is a folder, not a regular file or read-only. Lets
// programs that write several files refuse before they write any.
void sprawdz_zapis(const std::filesystem::path& plik);

// Writes a temporary file beside the target, syncs it to disk and renames it over the target,
// then syncs the folder, so the target holds either its old or its new content even after a
// crash or a power cut. The target keeps its permissions and, where the process may set them,
// its owner and group. A link is followed to the end of its chain, even to a file not there
// yet. The temporary file's name carries its writer's process id; temporary files of the
// target whose writer is gone (a crash, a power cut) are removed, those of a writer still at
// work are left alone. In a folder where no file may be created, a writable target is overwritten in
// place, its old bytes restored should the write fail. A target without any write permission
// bit is read-only and is not replaced. Throws BladPliku naming the target and the system's
// reason.
void zapisz_atomowo(const std::filesystem::path& plik, std::string_view bajty);

} // namespace vireno
