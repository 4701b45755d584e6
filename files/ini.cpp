/*
 * Reads and writes INI text with section and key lookup that ignores ASCII case. Reading decides
 * between UTF-8 and Windows-1250 from the bytes and converts the text to UTF-8. It then splits the
 * text into sections of entries, keeping the first occurrence of each and its line number, and
 * logs repeats and keys before any section in pominiete_. indeks_sekcji_ and indeksy_kluczy_ map
 * lowercased names to positions in sekcje_ and each section's wpisy, and sekcja_do_zapisu keeps
 * them in step. Writing emits CR LF lines in insertion order, converted to Windows-1250.
 */
#include "files/ini.hpp"

#include "files/kodowanie.hpp"
#include "files/plik.hpp"

#include <algorithm>

namespace vireno {

namespace {

std::string male_litery(std::string_view t) {
    std::string w(t);
    for (char& c : w)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return w;
}

bool blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view bez_blankow(std::string_view t) {
    while (!t.empty() && blank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && blank(t.back()))
        t.remove_suffix(1);
    return t;
}

std::string_view bez_cudzyslowow(std::string_view t) {
    // One pair of outer quotes is removed only when both ends carry one; a lone or inner quote
    // stays.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
    return t;
}

std::string bez_konca_linii(std::string_view t) {
    std::string w(t);
    // Line breaks in a value become spaces, so a written value can never start a new line or key.
    std::replace(w.begin(), w.end(), '\r', ' ');
    std::replace(w.begin(), w.end(), '\n', ' ');
    return w;
}

bool ma_bajty_spoza_ascii(std::string_view t) {
    return std::any_of(t.begin(), t.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A file saved from a UTF-8 editor may start with a byte order mark.
std::string_view bez_bom(std::string_view t) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (t.substr(0, bom.size()) == bom) t.remove_prefix(bom.size());
    return t;
}

// Bytes taken for UTF-8: a byte-order mark, or bytes beyond ASCII that are all well-formed
// UTF-8 and read so give only characters the code page holds. Windows-1250 text may happen to
// be well-formed UTF-8 ("STÓŁ" ends in D3 A3, a Cyrillic letter in UTF-8), but then it decodes
// to characters Windows-1250 lacks.
bool czytany_jako_utf8(std::string_view bajty) {
    // With a byte order mark, well-formed UTF-8 is enough. Without one, pure ASCII returns false
    // and takes the Windows-1250 path.
    if (bez_bom(bajty).size() < bajty.size()) return poprawne_utf8(bajty);
    return ma_bajty_spoza_ascii(bajty) && poprawne_utf8(bajty) &&
           cp1250_na_utf8(utf8_na_cp1250(bajty)) == bajty;
}

// The first line of a Windows-1250 file that would still read as UTF-8 ("Ä…" is "ą" in UTF-8):
// a comment the reader skips, its Polish letters not UTF-8.
constexpr std::string_view znacznik_cp1250 =
    "; Windows-1250: \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\r\n";

} // namespace

PlikIni PlikIni::z_tekstu(std::string_view tekst) {
    PlikIni ini;
    std::size_t biezaca = 0;
    bool w_sekcji = false;
    int wiersz = 0;
    while (!tekst.empty()) {
        ++wiersz;
        // CR LF, LF and CR alone each end a line; a file from an old Mac editor is one line
        // per key, not one key.
        const std::size_t koniec = tekst.find_first_of("\r\n");
        std::string_view linia = tekst.substr(0, koniec);
        std::size_t dalej = koniec == std::string_view::npos ? tekst.size() : koniec + 1;
        if (koniec != std::string_view::npos && tekst[koniec] == '\r' && dalej < tekst.size() &&
            tekst[dalej] == '\n')
            ++dalej;
        tekst.remove_prefix(dalej);
        linia = bez_blankow(linia);
        if (linia.empty()) continue;
        if (linia.front() == '[') {
            // With no ']', find gives npos and npos minus 1 makes substr take the rest of the
            // line, so an unclosed header still names a section.
            const std::string_view nazwa = bez_blankow(linia.substr(1, linia.find(']') - 1));
            const std::size_t przed = ini.sekcje_.size();
            biezaca = ini.sekcja_do_zapisu(nazwa);
            // A repeated header reopens the earlier section, so its later keys merge into it, and
            // the repeat is logged.
            if (ini.sekcje_.size() > przed)
                ini.sekcje_[biezaca].wiersz = wiersz;
            else
                ini.pominiete_.push_back({Pominiety::Rodzaj::powtorzona_sekcja,
                                          ini.sekcje_[biezaca].nazwa,
                                          {},
                                          {},
                                          wiersz});
            w_sekcji = true;
            continue;
        }
        const std::size_t rowna = linia.find('=');
        // Lines without '=' are dropped silently, which is how comment lines such as the
        // Windows-1250 marker are skipped.
        if (rowna == std::string_view::npos) continue;
        const std::string_view klucz = bez_blankow(linia.substr(0, rowna));
        if (klucz.empty()) continue;
        // The raw text after '=' is kept with its blanks and quotes; wartosc() trims them on
        // reading.
        const std::string wartosc(linia.substr(rowna + 1));
        if (!w_sekcji) {
            ini.pominiete_.push_back(
                {Pominiety::Rodzaj::klucz_przed_sekcja, {}, std::string(klucz), wartosc, wiersz});
            continue;
        }
        // Keys compare lowercased, so "Nazwa" and "NAZWA" collide: the first keeps its value and
        // spelling, and the later one is logged as skipped.
        auto [miejsce, nowy] = ini.indeksy_kluczy_[biezaca].try_emplace(
            male_litery(klucz), ini.sekcje_[biezaca].wpisy.size());
        if (nowy)
            ini.sekcje_[biezaca].wpisy.push_back({std::string(klucz), wartosc, wiersz});
        else
            ini.pominiete_.push_back(
                {Pominiety::Rodzaj::powtorzony_klucz, ini.sekcje_[biezaca].nazwa,
                 ini.sekcje_[biezaca].wpisy[miejsce->second].klucz, wartosc, wiersz});
    }
    return ini;
}

PlikIni PlikIni::wczytaj(const std::filesystem::path& plik) {
    return z_bajtow(wczytaj_bajty(plik));
}

PlikIni PlikIni::z_bajtow(std::string_view bajty) {
    if (czytany_jako_utf8(bajty)) return z_tekstu(bez_bom(bajty));
    return z_tekstu(cp1250_na_utf8(bajty));
}

const PlikIni::Wpis* PlikIni::znajdz(std::string_view sekcja, std::string_view klucz) const {
    const auto s = indeks_sekcji_.find(male_litery(sekcja));
    if (s == indeks_sekcji_.end()) return nullptr;
    const auto k = indeksy_kluczy_[s->second].find(male_litery(klucz));
    if (k == indeksy_kluczy_[s->second].end()) return nullptr;
    // The pointer points into sekcje_, and a later write that adds a section or entry may
    // reallocate it.
    return &sekcje_[s->second].wpisy[k->second];
}

std::string PlikIni::czytaj(std::string_view sekcja, std::string_view klucz) const {
    const Wpis* w = znajdz(sekcja, klucz);
    return w ? wartosc(*w) : std::string();
}

std::string PlikIni::wartosc(const Wpis& w) {
    const std::string_view t = bez_cudzyslowow(bez_blankow(w.wartosc));
    // The value is trimmed of blanks, then of one pair of quotes, then cut by poczatek_utf8 to
    // najdluzsza_wartosc_ini.
    return std::string(poczatek_utf8(t, najdluzsza_wartosc_ini));
}

bool PlikIni::ma_klucz(std::string_view sekcja, std::string_view klucz) const {
    return znajdz(sekcja, klucz) != nullptr;
}

int PlikIni::wiersz(std::string_view sekcja, std::string_view klucz) const {
    const Wpis* w = znajdz(sekcja, klucz);
    return w ? w->wiersz : 0;
}

bool PlikIni::ma_sekcje(std::string_view sekcja) const {
    return indeks_sekcji_.count(male_litery(sekcja)) > 0;
}

std::size_t PlikIni::sekcja_do_zapisu(std::string_view nazwa) {
    // The new section gets the index sekcje_.size() it is about to occupy, and a matching empty
    // key map, so both vectors keep the same length.
    auto [miejsce, nowa] = indeks_sekcji_.try_emplace(male_litery(nazwa), sekcje_.size());
    if (nowa) {
        sekcje_.push_back({std::string(nazwa), {}, 0});
        indeksy_kluczy_.emplace_back();
    }
    return miejsce->second;
}

void PlikIni::zapisz(std::string_view sekcja, std::string_view klucz, std::string_view wartosc) {
    std::string w = bez_konca_linii(wartosc);
    // Quotes are added whenever trimming would change the value, so " a " is stored as "\" a \""
    // and reads back as " a ".
    if (bez_cudzyslowow(bez_blankow(w)) != w) w = '"' + w + '"';
    zapisz_jak_w_pliku(sekcja, klucz, w);
}

void PlikIni::zapisz_jak_w_pliku(std::string_view sekcja, std::string_view klucz,
                                 std::string_view wartosc) {
    const std::size_t s = sekcja_do_zapisu(sekcja);
    auto& wpisy = sekcje_[s].wpisy;
    auto [miejsce, nowy] = indeksy_kluczy_[s].try_emplace(male_litery(klucz), wpisy.size());
    // Rewriting an existing key keeps its position and first spelling and changes only the value,
    // which is stored as given, unquoted.
    if (nowy)
        wpisy.push_back({std::string(klucz), bez_konca_linii(wartosc)});
    else
        wpisy[miejsce->second].wartosc = bez_konca_linii(wartosc);
}

std::string PlikIni::tekst() const {
    std::string t;
    for (const Sekcja& s : sekcje_) {
        // Sections and keys come out in first-insertion order, so reading and rewriting a file
        // keeps its order apart from the skipped lines.
        t += '[' + s.nazwa + "]\r\n";
        for (const Wpis& w : s.wpisy)
            t += w.klucz + '=' + w.wartosc + "\r\n";
    }
    return t;
}

std::string PlikIni::bajty() const {
    std::string b = utf8_na_cp1250(tekst());
    // When the converted bytes would pass the UTF-8 check, the marker comment goes first so that
    // reading takes them as Windows-1250.
    if (czytany_jako_utf8(b)) b.insert(0, znacznik_cp1250);
    return b;
}

void PlikIni::zapisz_do(const std::filesystem::path& plik) const {
    zapisz_atomowo(plik, bajty());
}

} // namespace vireno
