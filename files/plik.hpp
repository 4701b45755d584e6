#pragma once
// Whole-file reading with a size bound, and atomic writing.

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

// Why a write failed, in the user's words: "brak uprawnień" (EACCES, EPERM), "brak miejsca
// na dysku" (ENOSPC, EDQUOT), else the system's own text for the error number.
std::string powod_bledu(int blad);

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
