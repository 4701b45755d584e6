/*
 * Reads and writes settings in one INI file. Each getter calls wczytaj, which parses the whole
 * file again. Each setter loads it, changes keys through PlikIni and writes the result back with
 * zapisz_do. Typed getters wrap czytaj_tekst and czytaj_calkowita with their own defaults. The
 * free functions build the start-up values and keep the recent-files list in order.
 */
#include "files/ustawienia.hpp"

#include <algorithm>

namespace vireno {

namespace {

constexpr const char* USTAWIENIA = "USTAWIENIA";
constexpr const char* WSPOLCZYNNIKI = "WSPOLCZYNNIKI";
constexpr const char* OSTATNIE = "OSTATNIE";
constexpr const char* OKNA = "OKNA";
constexpr const char* domyslny_fac_q_t = "0.9";

// Any value outside 0..2 falls back to the caller's default: a stored PRECISION of 3 reads as 2 at
// start-up but as 0 in the settings window.
int w_zakresie_precyzji(int dokladnosc, int domyslna) {
    return dokladnosc >= 0 && dokladnosc <= 2 ? dokladnosc : domyslna;
}

std::string klucz_druku(int n) {
    return "PRINT_" + std::to_string(n);
}

std::string klucz_ostatniego(std::size_t n) {
    // n counts from 0 while keys count from 1: n = 0 gives FILE_1 and n = 4 gives FILE_5.
    return "FILE_" + std::to_string(n + 1);
}

} // namespace

const std::array<std::string_view, liczba_wsp_uzytkownika> klucze_wsp_ustawien{
    "Sp_NIESP_PD_ZAG",     "Ss_NIESP_PD_ZAG",     "Sw_NIESP_PD_ZAG",     "Sp_NIESP_PD_LUZ",
    "Ss_NIESP_PD_LUZ",     "Sw_NIESP_PD_LUZ",     "Sp_NIESP_POZOST_ZAG", "Ss_NIESP_POZOST_ZAG",
    "Sw_NIESP_POZOST_ZAG", "Sp_NIESP_POZOST_LUZ", "Ss_NIESP_POZOST_LUZ", "Sw_NIESP_POZOST_LUZ",
    "Sp_SP_ZWARTE",        "Ss_SP_ZWARTE",        "Sw_SP_ZWARTE",        "Sp_SP_MIEK",
    "Ss_SP_MIEK",          "Sw_SP_MIEK",
};

PlikIni Ustawienia::wczytaj() const {
    std::error_code ec;
    // symlink_status does not follow links, so a link counts as present even when its target is
    // gone. Only an empty path reads as an empty PlikIni.
    if (!std::filesystem::exists(std::filesystem::symlink_status(plik_, ec))) return {};
    return PlikIni::wczytaj(plik_);
}

std::string Ustawienia::czytaj_tekst(std::string_view sekcja, std::string_view klucz,
                                     std::string_view domyslny) const {
    const PlikIni ini = wczytaj();
    // Checking ma_klucz keeps an existing but empty value empty rather than replacing it with the
    // default. An empty FAC_Q_T therefore reads as empty, not "0.9".
    if (!ini.ma_klucz(sekcja, klucz)) return std::string(domyslny);
    return ini.czytaj(sekcja, klucz);
}

int Ustawienia::czytaj_calkowita(std::string_view sekcja, std::string_view klucz,
                                 int domyslna) const {
    int w = domyslna;
    // The qualified name reaches the free parser, which this member of the same name would
    // otherwise hide. Text it rejects gives domyslna.
    return vireno::czytaj_calkowita(wczytaj().czytaj(sekcja, klucz), w) ? w : domyslna;
}

void Ustawienia::zapisz(std::string_view sekcja, std::string_view klucz,
                        std::string_view wartosc) const {
    // Each call is a full read-modify-write, so two keys written one after the other cost two file
    // rewrites.
    PlikIni ini = wczytaj();
    ini.zapisz(sekcja, klucz, wartosc);
    ini.zapisz_do(plik_);
}

int Ustawienia::precyzja_startowa() const {
    return w_zakresie_precyzji(czytaj_calkowita(USTAWIENIA, "PRECISION", 2), 2);
}

int Ustawienia::precyzja_okna() const {
    return w_zakresie_precyzji(czytaj_calkowita(USTAWIENIA, "PRECISION", 0), 0);
}

std::string Ustawienia::fac_q_t() const {
    return czytaj_tekst(USTAWIENIA, "FAC_Q_T", domyslny_fac_q_t);
}

bool Ustawienia::drukuj(int n) const {
    // Only exactly 1 counts as on, so a stored "2" or "yes" reads as false.
    return czytaj_calkowita(USTAWIENIA, klucz_druku(n), 0) == 1;
}

int Ustawienia::analysis() const {
    return czytaj_calkowita(USTAWIENIA, "ANALYSIS", -1);
}
int Ustawienia::autocad() const {
    return czytaj_calkowita(USTAWIENIA, "AUTOCAD", -1);
}
int Ustawienia::eksport() const {
    return czytaj_calkowita(USTAWIENIA, "EXPORT", -1);
}
std::string Ustawienia::dir() const {
    return czytaj_tekst(USTAWIENIA, "DIR");
}

KodowanieTekstu Ustawienia::kodowanie_tekstu() const {
    // A missing or unrecognised name falls back to the system's encoding instead of failing.
    return kodowanie_z_nazwy(czytaj_tekst(USTAWIENIA, "TEXT_ENCODING"))
        .value_or(kodowanie_systemu());
}

std::string Ustawienia::nazwa_kodowania_tekstu() const {
    const auto k = kodowanie_z_nazwy(czytaj_tekst(USTAWIENIA, "TEXT_ENCODING"));
    if (!k) return {};
    // Every value other than utf8 is named cp1250.
    return *k == KodowanieTekstu::utf8 ? "utf-8" : "cp1250";
}

std::string Ustawienia::nazwa_firmy() const {
    return czytaj_tekst(USTAWIENIA, "COMPANY_NAME");
}

void Ustawienia::zapisz_kodowanie_tekstu(std::optional<KodowanieTekstu> k) const {
    // Storing an empty string for nullopt makes both readers fall back to the system's code page
    // later.
    zapisz(USTAWIENIA, "TEXT_ENCODING",
           !k ? "" : (*k == KodowanieTekstu::utf8 ? "utf-8" : "cp1250"));
}

void Ustawienia::zapisz_nazwe_firmy(std::string_view nazwa) const {
    zapisz(USTAWIENIA, "COMPANY_NAME", nazwa);
}

void Ustawienia::zapisz_precyzje(int dokladnosc) const {
    zapisz(USTAWIENIA, "PRECISION", std::to_string(dokladnosc));
}

void Ustawienia::zapisz_fac_q_t(const std::string& pole, Separator sep) const {
    zapisz(USTAWIENIA, "FAC_Q_T",
           pole.empty() ? std::string() : liczba_do_pliku(na_liczbe(pole, sep)));
}

void Ustawienia::zapisz_drukuj(int n, bool wlaczone) const {
    zapisz(USTAWIENIA, klucz_druku(n), wlaczone ? "1" : "0");
}

void Ustawienia::zapisz_analysis(bool wlaczona) const {
    zapisz(USTAWIENIA, "ANALYSIS", wlaczona ? "1" : "0");
}

void Ustawienia::zapisz_autocad() const {
    zapisz(USTAWIENIA, "AUTOCAD", "1");
}
void Ustawienia::zapisz_eksport() const {
    zapisz(USTAWIENIA, "EXPORT", "1");
}

void Ustawienia::zapisz_dir(const std::filesystem::path& folder) const {
    std::string t = folder.string();
    // The size > 1 guard keeps a bare root: "/" stays "/", while "C:\projekty\" becomes
    // "C:\projekty".
    while (t.size() > 1 && (t.back() == '/' || t.back() == '\\'))
        t.pop_back();
    zapisz(USTAWIENIA, "DIR", t);
}

void Ustawienia::zapisz_wsp_uzytkownika(const std::array<std::string, liczba_wsp_uzytkownika>& pola,
                                        Separator sep) const {
    // Every field is converted before the file is even read, so one bad field leaves every key
    // untouched.
    std::array<std::string, liczba_wsp_uzytkownika> wartosci;
    for (std::size_t i = 0; i < pola.size(); ++i)
        if (!pola[i].empty()) wartosci[i] = liczba_do_pliku(na_liczbe(pola[i], sep));
    PlikIni ini = wczytaj();
    for (std::size_t i = 0; i < pola.size(); ++i)
        if (!pola[i].empty()) ini.zapisz(WSPOLCZYNNIKI, klucze_wsp_ustawien[i], wartosci[i]);
    ini.zapisz_do(plik_);
}

bool Ustawienia::wczytaj_wsp_uzytkownika(std::array<std::string, liczba_wsp_uzytkownika>& pola,
                                         Separator sep) const {
    const PlikIni ini = wczytaj();
    bool znaleziony = false;
    for (std::size_t i = 0; i < pola.size(); ++i) {
        const std::string w = ini.czytaj(WSPOLCZYNNIKI, klucze_wsp_ustawien[i]);
        // An empty value leaves that field's existing text as it was.
        if (w.empty()) continue;
        pola[i] = liczba_na_tekst(2, na_liczbe(w, sep), sep);
        znaleziony = true;
    }
    return znaleziony;
}

std::vector<std::string> Ustawienia::ostatnie_pliki() const {
    const PlikIni ini = wczytaj();
    std::vector<std::string> pliki;
    // Empty keys are skipped and the gaps close: with only FILE_1 and FILE_3 set, the list has two
    // entries.
    for (std::size_t n = 0; n < liczba_ostatnich_plikow; ++n)
        if (std::string p = ini.czytaj(OSTATNIE, klucz_ostatniego(n)); !p.empty())
            pliki.push_back(std::move(p));
    return pliki;
}

void Ustawienia::zapisz_ostatnie_pliki(const std::vector<std::string>& pliki) const {
    PlikIni ini = wczytaj();
    for (std::size_t n = 0; n < liczba_ostatnich_plikow; ++n)
        ini.zapisz(OSTATNIE, klucz_ostatniego(n), n < pliki.size() ? pliki[n] : std::string());
    ini.zapisz_do(plik_);
}

std::string Ustawienia::geometria(std::string_view okno) const {
    return czytaj_tekst(OKNA, okno);
}

void Ustawienia::zapisz_geometrie(std::string_view okno, std::string_view geometria) const {
    zapisz(OKNA, okno, geometria);
}

std::vector<std::string> z_ostatnim_plikiem(std::vector<std::string> pliki,
                                            const std::string& plik) {
    // Every earlier copy is removed before the front insert, so the path appears once. Adding c to
    // [a,b,c,d,e] gives [c,a,b,d,e]; adding f gives [f,a,b,c,d], with e trimmed.
    std::erase(pliki, plik);
    pliki.insert(pliki.begin(), plik);
    if (pliki.size() > liczba_ostatnich_plikow) pliki.resize(liczba_ostatnich_plikow);
    return pliki;
}

UstawieniaStartowe ustawienia_startowe(const Ustawienia& u, Separator sep) {
    UstawieniaStartowe s;
    s.dokladnosc = u.precyzja_startowa();
    const std::string fac_q_t = u.fac_q_t();
    // The settings window may store an empty factor; a new layer still needs one.
    s.wsp_q_t = fac_q_t.empty() ? ustawienia_wbudowane().wsp_q_t : na_liczbe(fac_q_t, sep);
    s.analysis = u.analysis();
    return s;
}

UstawieniaStartowe ustawienia_wbudowane() {
    // The member defaults give precision 2, factor 0.9 and analysis -1.
    return {};
}

} // namespace vireno
