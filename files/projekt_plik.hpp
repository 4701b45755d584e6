#pragma once
// The project file (.vrn, also .pal): writer, reader, change check, save-as name, window title.

#include "files/ini.hpp"
#include "files/stan_pliku.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

// One row of the RESULTS block: the results for one pile length.
struct WynikDlugosci {
    double Z = 0, Lc = 0, Lg = 0, Np = 0, Ns = 0, Tn = 0, Nt = 0, Nw = 0, Ntgr = 0, Nwgr = 0,
           NtFz = 0, NwFz = 0;
};

// A value of a project file that does not convert, pointing at it: "Plik zly.vrn, wiersz 12,
// klucz LAYER2_Z: '4,5x0' nie jest poprawną wartością liczbową."
class BladKonwersjiPliku : public BladKonwersji {
  public:
    BladKonwersjiPliku(const std::filesystem::path& plik, int wiersz, std::string_view klucz,
                       const BladKonwersji& b);
    const char* what() const noexcept override { return komunikat_.c_str(); }
    int wiersz() const { return wiersz_; }
    const std::string& klucz() const { return klucz_; }

  private:
    std::string komunikat_;
    int wiersz_;
    std::string klucz_;
};

// The project file's content, keys in their fixed order, then what the file it was read from
// held beyond them (Projekt::obce): unknown keys of our sections after ours in that section,
// unknown sections after ours. Decimal inputs are converted from
// their text in `sep`; throws BladKonwersji for one that does not convert.
PlikIni projekt_do_ini(const Projekt& p, const std::vector<WynikDlugosci>& wyniki, Separator sep);

// Writes the project file atomically: nothing is written when an input does not convert
// (BladKonwersji) and a failed write (BladPliku) leaves the old file as it was. The file as
// it was before is kept beside it as NAME.bak (one generation) where the folder allows.
// Returns the state of the file written.
StanPliku zapisz_projekt(const std::filesystem::path& plik, const Projekt& p,
                         const std::vector<WynikDlugosci>& wyniki, Separator sep);

// Keeps the file as it is now in NAME.bak, where the folder allows: another program's version
// found before a save, whatever the user then decides.
void zachowaj_kopie(const std::filesystem::path& plik);

// Largest layer count a project file may declare.
constexpr int najwiecej_warstw = 1000;

// What opening a project file tells besides the project.
struct OdczytProjektu {
    // For the user, in the file's order: a file of a later version; a file that disagrees
    // with itself (layer keys beyond LAYERS_NO, a key or section given twice, a key in another
    // section than its own), saying what was read. Saving writes the file clean.
    std::vector<std::string> ostrzezenia;
    StanPliku stan; // the file as read, for the save's look whether another program changed it
};

// Reads a project file into `p`. A file that cannot be read, holds none of the sections
// MAIN, GROUND, PILE, RESULTS, declares a layer count that is not a whole number from 0 to
// najwiecej_warstw, or holds no key of the project format throws BladPliku and leaves `p`
// untouched. Otherwise the keys are applied in order to a new project, which replaces `p`
// only when the whole file was read; a value that does not convert throws
// BladKonwersjiPliku (file, line, key) and leaves `p` untouched. Keys and sections that are
// not the project format's are kept in Projekt::obce.
OdczytProjektu wczytaj_projekt(const std::filesystem::path& plik, Projekt& p, double wsp_q_t,
                               int ustawienie_analysis, Separator sep);
// The same from the file's bytes (the state's time is left empty); `plik` names it in
// messages.
OdczytProjektu wczytaj_projekt_z_bajtow(std::string_view bajty, const std::filesystem::path& plik,
                                        Projekt& p, double wsp_q_t, int ustawienie_analysis,
                                        Separator sep);

// The change check: compares what the writer would write now with the file `nazwapliku`,
// key by key, one way (a key only in the file is no change). With no file name nothing is
// compared and `dane_zmienione` keeps its value; otherwise it is set exactly when a value
// differs. A file that cannot be read differs in every key.
void sprawdz_zmiany(const std::filesystem::path& nazwapliku, const Projekt& p,
                    const std::vector<WynikDlugosci>& wyniki, Separator sep, bool& dane_zmienione);

// The name chosen in the save dialog with ".vrn" appended unless it ends in exactly ".vrn".
std::filesystem::path nazwa_z_rozszerzeniem(const std::filesystem::path& wybrana);

// "Vireno wersja 1.0 - most.vrn"; without " - " and a name for a new project; " *" at the end
// while the project has changes not saved; " [tylko do odczytu]" after the name of a file
// another window holds open.
std::string tytul_okna(const std::filesystem::path& nazwapliku, bool zmieniony = false,
                       bool tylko_do_odczytu = false);

} // namespace vireno
