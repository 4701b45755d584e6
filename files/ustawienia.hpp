#pragma once
// The settings store over one setup.ini. No cache: every call reads the file, and every write
// rewrites it atomically keeping all other sections and keys in their order.

#include "files/ini.hpp"
#include "files/kodowanie.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

// The WSPOLCZYNNIKI keys, in the order of the user pile's coefficients.
extern const std::array<std::string_view, liczba_wsp_uzytkownika> klucze_wsp_ustawien;

// How many recently opened projects the menu "Plik" offers.
inline constexpr std::size_t liczba_ostatnich_plikow = 5;

// What the main window keeps from start-up.
struct UstawieniaStartowe {
    int dokladnosc = 2;   // PRECISION
    double wsp_q_t = 0.9; // FAC_Q_T
    int analysis = -1;    // ANALYSIS; only 1 counts as on
};

class Ustawienia {
  public:
    explicit Ustawienia(std::filesystem::path plik) : plik_(std::move(plik)) {}
    const std::filesystem::path& plik() const { return plik_; }

    // Any key. A missing setup.ini reads as one without keys; an unreadable one throws
    // BladPliku. An integer that is absent or not an integer reads as the default.
    std::string czytaj_tekst(std::string_view sekcja, std::string_view klucz,
                             std::string_view domyslny = {}) const;
    int czytaj_calkowita(std::string_view sekcja, std::string_view klucz, int domyslna) const;
    // Creates the section or key when missing. Throws BladPliku.
    void zapisz(std::string_view sekcja, std::string_view klucz, std::string_view wartosc) const;

    // Section USTAWIENIA, with each reader's default.
    int precyzja_startowa() const; // PRECISION, default 2
    int precyzja_okna() const;     // PRECISION, default 0 (settings window)
    std::string fac_q_t() const;   // FAC_Q_T, default "0.9"
    bool drukuj(int n) const;      // PRINT_1..PRINT_5 equal to 1
    int analysis() const;          // ANALYSIS, default -1
    int autocad() const;           // AUTOCAD, default -1
    int eksport() const;           // EXPORT, default -1
    std::string dir() const;       // DIR, default empty
    // TEXT_ENCODING of the text report, "utf-8" or "cp1250"; absent or another value: the
    // system's code page.
    KodowanieTekstu kodowanie_tekstu() const;
    // TEXT_ENCODING as stored: "utf-8", "cp1250", or empty for the system's code page.
    std::string nazwa_kodowania_tekstu() const;
    // COMPANY_NAME, the office heading every report's first page; default empty.
    std::string nazwa_firmy() const;

    void zapisz_precyzje(int dokladnosc) const;
    // The field's text in `sep` stored with two decimals and a dot; an empty field as empty.
    // Throws BladKonwersji before writing anything.
    void zapisz_fac_q_t(const std::string& pole, Separator sep) const;
    void zapisz_drukuj(int n, bool wlaczone) const;
    void zapisz_analysis(bool wlaczona) const;
    // Empty: the system's code page.
    void zapisz_kodowanie_tekstu(std::optional<KodowanieTekstu> k) const;
    void zapisz_nazwe_firmy(std::string_view nazwa) const;
    void zapisz_autocad() const;
    void zapisz_eksport() const;
    // The folder without a trailing separator.
    void zapisz_dir(const std::filesystem::path& folder) const;

    // Section WSPOLCZYNNIKI. Saves the non-empty fields only (texts in `sep`); the other keys
    // stay as they were. Throws BladKonwersji before writing anything.
    void zapisz_wsp_uzytkownika(const std::array<std::string, liczba_wsp_uzytkownika>& pola,
                                Separator sep) const;
    // Fills the fields whose keys are present and not empty, with two decimals in `sep`;
    // returns whether any was found. Throws BladKonwersji.
    bool wczytaj_wsp_uzytkownika(std::array<std::string, liczba_wsp_uzytkownika>& pola,
                                 Separator sep) const;

    // Section OSTATNIE: the recently opened projects, newest first (FILE_1 ... FILE_5).
    std::vector<std::string> ostatnie_pliki() const;
    // Writes the first five and empties the keys of the others.
    void zapisz_ostatnie_pliki(const std::vector<std::string>& pliki) const;

    // Section OKNA: where a window was last, as "x,y,width,height", under the window's name.
    std::string geometria(std::string_view okno) const;
    void zapisz_geometrie(std::string_view okno, std::string_view geometria) const;

  private:
    PlikIni wczytaj() const;

    std::filesystem::path plik_;
};

// Start-up values from setup.ini. An empty FAC_Q_T gives 0.9, one that is not a number
// throws BladKonwersji; PRECISION outside 0..2 gives 2.
UstawieniaStartowe ustawienia_startowe(const Ustawienia& u, Separator sep);

// The list with `plik` first, once, and no more than liczba_ostatnich_plikow entries.
std::vector<std::string> z_ostatnim_plikiem(std::vector<std::string> pliki,
                                            const std::string& plik);

// The start-up values of a setup.ini without keys.
UstawieniaStartowe ustawienia_wbudowane();

} // namespace vireno
