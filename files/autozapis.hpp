#pragma once
// The desktop program's autosave: the open project with unsaved changes, copied into the
// user's configuration folder, so that after a crash the next start can offer it back.
//
// The copy is one file, written atomically: a first line naming the project's own file (and
// the state the program last knew it in), then the project in the project file format. A
// crash leaves either the whole of the previous copy or the whole of the new one.

#include "files/projekt_plik.hpp"
#include "files/stan_pliku.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vireno {

// An autosave found at start.
struct Autozapis {
    std::filesystem::path kopia;
    std::filesystem::path plik_projektu;    // empty for a project never saved
    std::optional<StanPliku> stan_projektu; // that file as the program last read or wrote it
    std::filesystem::file_time_type czas;   // when the copy was written
    std::string projekt;                    // the project file's bytes
};

// Writes the copy. Throws BladPliku, BladKonwersji.
void zapisz_autozapis(const std::filesystem::path& katalog, const Projekt& p,
                      const std::vector<WynikDlugosci>& wyniki, Separator sep,
                      const std::filesystem::path& nazwapliku,
                      const std::optional<StanPliku>& stan_projektu);

// The copy a run left behind; a clean end of the program or a save removes it.
std::optional<Autozapis> znajdz_autozapis(const std::filesystem::path& katalog);

void usun_autozapis(const std::filesystem::path& katalog);

} // namespace vireno
