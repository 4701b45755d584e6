#pragma once
// The INI format of project files and setup.ini: "[SECTION]" lines and "KEY=value" lines,
// Windows-1250 with CR LF on disk. Sections and keys keep the order in which they were first
// written; names match without regard to ASCII letter case.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vireno {

// Values longer than this are cut when read.
constexpr std::size_t najdluzsza_wartosc_ini = 2047;

class PlikIni {
  public:
    struct Wpis {
        std::string klucz;
        std::string wartosc; // as stored, before the reading rules
        int wiersz = 0;      // 1-based line of the text it was read from; 0 when set
    };
    struct Sekcja {
        std::string nazwa;
        std::vector<Wpis> wpisy;
        int wiersz = 0; // the line of its first header; 0 when set
    };
    // A line the reading set aside: a later occurrence of a key (the first counts), a later
    // header of a section (its keys join the first one's), a key before the first section.
    struct Pominiety {
        enum class Rodzaj { powtorzony_klucz, powtorzona_sekcja, klucz_przed_sekcja };
        Rodzaj rodzaj;
        std::string sekcja; // as the first header spells it; empty before the first section
        std::string klucz;  // empty for a section
        std::string wartosc;
        int wiersz = 0;
    };

    // Parses UTF-8 text with LF or CR LF line ends. Lines before the first section and lines
    // without "=" are ignored; of repeated keys the first counts. What was set aside is in
    // pominiete().
    static PlikIni z_tekstu(std::string_view tekst);

    // Reads a file in Windows-1250, or in UTF-8 when it starts with a byte-order mark, or has
    // non-ASCII bytes that are valid UTF-8 and so read give only characters Windows-1250 holds.
    // Throws BladPliku (missing, unreadable, larger than najwiekszy_plik).
    static PlikIni wczytaj(const std::filesystem::path& plik);
    // The same from the file's bytes.
    static PlikIni z_bajtow(std::string_view bajty);

    // The value with surrounding blanks and one pair of enclosing double quotes dropped, cut
    // to najdluzsza_wartosc_ini characters; an absent key reads as the empty text.
    std::string czytaj(std::string_view sekcja, std::string_view klucz) const;
    bool ma_klucz(std::string_view sekcja, std::string_view klucz) const;
    // The entry of the key, for a reader that reads it once and remembers which it read;
    // nothing when absent. Its value as czytaj gives it: wartosc().
    const Wpis* wpis(std::string_view sekcja, std::string_view klucz) const {
        return znajdz(sekcja, klucz);
    }
    static std::string wartosc(const Wpis& w);
    // The line the key was read from, for messages that point into the file; 0 when absent.
    int wiersz(std::string_view sekcja, std::string_view klucz) const;
    bool ma_sekcje(std::string_view sekcja) const;

    // Sets the value so that czytaj gives it back; a missing section or key is added at the
    // end. A line break in the value becomes a blank, so that no value can spill into the next
    // line. A value the reading rules would change (blanks at an end, enclosing double quotes)
    // is stored in double quotes.
    void zapisz(std::string_view sekcja, std::string_view klucz, std::string_view wartosc);
    // Sets the value as a file stores it (Wpis::wartosc), to be written back unchanged.
    void zapisz_jak_w_pliku(std::string_view sekcja, std::string_view klucz,
                            std::string_view wartosc);

    // Adds an empty section at the end when there is none of that name.
    void zapisz_sekcje(std::string_view sekcja) { sekcja_do_zapisu(sekcja); }

    const std::vector<Sekcja>& sekcje() const { return sekcje_; }
    const std::vector<Pominiety>& pominiete() const { return pominiete_; }

    // The file's text in UTF-8 with CR LF line ends.
    std::string tekst() const;
    // The file's bytes: tekst() in Windows-1250; when those would still read as UTF-8, after a
    // first comment line that makes them plainly Windows-1250.
    std::string bajty() const;
    // Writes bajty() atomically. Throws BladPliku naming the file.
    void zapisz_do(const std::filesystem::path& plik) const;

  private:
    using Indeks = std::unordered_map<std::string, std::size_t>; // lower-case name → position

    const Wpis* znajdz(std::string_view sekcja, std::string_view klucz) const;
    std::size_t sekcja_do_zapisu(std::string_view nazwa);

    std::vector<Sekcja> sekcje_;
    Indeks indeks_sekcji_;
    std::vector<Indeks> indeksy_kluczy_; // one per section
    std::vector<Pominiety> pominiete_;
};

} // namespace vireno
