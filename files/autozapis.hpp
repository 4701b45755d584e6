#pragma once
// The desktop program's autosave: the open project with unsaved changes, copied into the
// user's configuration folder, so that after a crash the next start can offer it back.

#include "files/projekt_plik.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <filesystem>
#include <optional>
#include <vector>

namespace vireno {

// An autosave found at start: the copy itself and the file the project belonged to (empty for
// a project never saved).
struct Autozapis {
    std::filesystem::path kopia;
    std::filesystem::path plik_projektu;
    std::filesystem::file_time_type czas;
};

// Writes the copy in the project file format. Throws BladPliku, BladKonwersji.
void zapisz_autozapis(const std::filesystem::path& katalog, const Projekt& p,
                      const std::vector<WynikDlugosci>& wyniki, Separator sep,
                      const std::filesystem::path& nazwapliku);

// The copy a run left behind; a clean end of the program or a save removes it.
std::optional<Autozapis> znajdz_autozapis(const std::filesystem::path& katalog);

void usun_autozapis(const std::filesystem::path& katalog);

} // namespace vireno
