#pragma once
// The desktop program's autosave: the open project with unsaved changes, copied into the
// user's configuration folder, so that after a crash the next start can offer it back.
// Every window keeps its own copy, "autozapis-ID.vrn"; which copies belong to windows still
// running is for the program to tell (a lock beside each copy).
//
// A copy is one file, written atomically: a first line naming the project's own file (and
// the state the program last knew it in), then the project in the project file format. A
// crash leaves either the whole of the previous copy or the whole of the new one.

#include "files/projekt_plik.hpp"
#include "files/stan_pliku.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

// The copy of the window `identyfikator` (letters, digits and '-').
std::filesystem::path kopia_autozapisu(const std::filesystem::path& katalog,
                                       std::string_view identyfikator);

// Every copy in the folder, the newest first; also the single "autozapis.vrn" of earlier
// versions.
std::vector<std::filesystem::path> kopie_autozapisu(const std::filesystem::path& katalog);

// Writes the copy. Throws BladPliku, BladKonwersji.
void zapisz_autozapis(const std::filesystem::path& kopia, const Projekt& p,
                      const std::vector<WynikDlugosci>& wyniki, Separator sep,
                      const std::filesystem::path& nazwapliku,
                      const std::optional<StanPliku>& stan_projektu);

// A copy as a run left it; nothing when it is gone. A clean end of the window or a save
// removes it.
std::optional<Autozapis> czytaj_autozapis(const std::filesystem::path& kopia);

void usun_autozapis(const std::filesystem::path& kopia);

} // namespace vireno
