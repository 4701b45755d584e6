/*
 * Checks every file of a run before anything is computed, and undoes the run's writes when it
 * fails. sprawdz_pliki_przebiegu first judges each input and output alone, then compares their
 * identities so that no output is an input or a second output. ZapisPrzebiegu records the old
 * bytes of each output when built. On destruction it deletes the outputs that did not exist and
 * restores the rest, unless zachowaj emptied its list first. wyjscie_zapisane reports whether
 * standard output really reached its destination.
 */
#include "app/calc_pliki.hpp"

#include "files/blad_pliku.hpp"
#include "files/plik.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace vireno {

namespace fs = std::filesystem;

namespace {

std::string przy_opcji(const PlikPrzebiegu& p) {
    return " (" + p.opcja + ")";
}

[[noreturn]] void odrzuc(const PlikPrzebiegu& p, const std::string& opis) {
    throw BladPliku("Plik ", p.sciezka, przy_opcji(p) + ": " + opis + ".");
}

// Checks run in a fixed order (name, existence, folder, regular file, readability, size), and only
// the first failure is reported.
void sprawdz_wejscie(const PlikPrzebiegu& p) {
    if (p.sciezka.empty()) throw BladPliku("Opcja " + p.opcja + ": nie podano nazwy pliku.", {});
    struct stat stan {};
    if (::stat(p.sciezka.c_str(), &stan) != 0)
        odrzuc(p, errno == ENOENT ? "nie istnieje" : powod_bledu(errno));
    if (S_ISDIR(stan.st_mode)) odrzuc(p, powod_bledu(EISDIR));
    if (!S_ISREG(stan.st_mode)) odrzuc(p, "to nie jest zwykły plik");
    // The descriptor is opened only to prove the file can be read and is closed at once.
    const int fd = ::open(p.sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) odrzuc(p, "nie można go odczytać, " + powod_bledu(errno));
    ::close(fd);
    // Size is checked after readability, so an empty file that cannot be read is reported as
    // unreadable.
    if (stan.st_size == 0) odrzuc(p, "jest pusty");
}

void sprawdz_wyjscie(const PlikPrzebiegu& p) {
    if (p.sciezka.empty()) throw BladPliku("Opcja " + p.opcja + ": nie podano nazwy pliku.", {});
    try {
        sprawdz_zapis(p.sciezka);
    } catch (const BladZapisu& b) {
        throw BladPliku("Nie można zapisać pliku ", p.sciezka,
                        przy_opcji(p) + ": " + b.powod() + ".");
    }
}

// Which file a path names: its device and inode when it exists (links followed), else the
// absolute path it would be created at.
struct Tozsamosc {
    bool istnieje = false;
    dev_t urzadzenie = 0;
    ino_t wezel = 0;
    fs::path sciezka;

    // An existing file never equals one still to be created. Two existing files match by device
    // and inode, so hard links and different paths to one file are caught. Two missing files match
    // by their normalised absolute path.
    bool operator==(const Tozsamosc& t) const {
        if (istnieje != t.istnieje) return false;
        return istnieje ? urzadzenie == t.urzadzenie && wezel == t.wezel : sciezka == t.sciezka;
    }
};

Tozsamosc tozsamosc(const std::string& sciezka) {
    const fs::path cel = cel_dowiazan(sciezka);
    struct stat stan {};
    if (::stat(cel.c_str(), &stan) == 0) return {true, stan.st_dev, stan.st_ino, {}};
    std::error_code ec;
    // weakly_canonical resolves the part of the path that exists; when ec reports an error, the
    // lexically normal form of the link target is used instead.
    fs::path bezwzgledna = fs::weakly_canonical(fs::absolute(cel, ec), ec);
    return {false, 0, 0, ec ? cel.lexically_normal() : bezwzgledna};
}

[[noreturn]] void ten_sam_plik(const PlikPrzebiegu& wy, const PlikPrzebiegu& inny) {
    throw BladPliku("Plik ", wy.sciezka,
                    przy_opcji(wy) + " to ten sam plik co " + inny.sciezka + przy_opcji(inny) +
                        "; nic nie zapisano.");
}

} // namespace

void sprawdz_pliki_przebiegu(const std::vector<PlikPrzebiegu>& wejscia,
                             const std::vector<PlikPrzebiegu>& wyjscia) {
    // The project is the reader's to judge, with its own messages.
    for (const auto& p : wejscia)
        if (p.opcja != opcja_projektu) sprawdz_wejscie(p);
    for (const auto& p : wyjscia)
        sprawdz_wyjscie(p);
    std::vector<Tozsamosc> we;
    for (const auto& p : wejscia)
        we.push_back(tozsamosc(p.sciezka));
    std::vector<Tozsamosc> wy;
    // Each output is compared with every input and then with the earlier outputs. For outputs A,
    // B, A where the third is the first again, the error names the third with the first as the
    // other.
    for (std::size_t i = 0; i < wyjscia.size(); ++i) {
        const Tozsamosc t = tozsamosc(wyjscia[i].sciezka);
        for (std::size_t j = 0; j < we.size(); ++j)
            if (t == we[j]) ten_sam_plik(wyjscia[i], wejscia[j]);
        for (std::size_t j = 0; j < wy.size(); ++j)
            if (t == wy[j]) ten_sam_plik(wyjscia[i], wyjscia[j]);
        wy.push_back(t);
    }
}

void sprawdz_folder(const std::string& opcja, const std::string& folder,
                    const std::vector<std::string>& pliki) {
    if (folder.empty()) throw BladPliku("Opcja " + opcja + ": nie podano nazwy folderu.", {});
    std::error_code ec;
    // A status that cannot be read is treated as a missing folder.
    const auto stan = fs::status(folder, ec);
    if (!fs::exists(stan)) throw BladPliku("Folder ", folder, " (" + opcja + ") nie istnieje.");
    if (!fs::is_directory(stan))
        throw BladPliku("Ścieżka ", folder, " (" + opcja + ") nie jest folderem.");
    for (const auto& nazwa : pliki)
        sprawdz_wejscie({opcja, (fs::path(folder) / nazwa).string()});
}

ZapisPrzebiegu::ZapisPrzebiegu(const std::vector<PlikPrzebiegu>& wyjscia) {
    for (const auto& w : wyjscia) {
        // Links are followed, so the bytes kept and later restored are those of the file actually
        // written.
        Stary s{cel_dowiazan(w.sciezka), std::nullopt};
        std::error_code ec;
        if (fs::exists(fs::status(s.cel, ec))) {
            try {
                // Only files up to najwiekszy_zastepowany bytes can be kept; a file that cannot be
                // read stops the run before any output is written.
                s.bajty = wczytaj_bajty(s.cel, najwiekszy_zastepowany);
            } catch (const BladPliku&) {
                throw BladZapisu(w.sciezka, "nie można zachować jego obecnej zawartości");
            }
        }
        stare_.push_back(std::move(s));
    }
}

ZapisPrzebiegu::~ZapisPrzebiegu() {
    // The created files first: what they hold on a full disk is room for the old bytes.
    for (const auto& s : stare_) {
        std::error_code ec;
        // Only files the run created are removed, and removal errors are ignored, since a
        // destructor must not throw.
        if (!s.bajty) fs::remove(s.cel, ec);
    }
    for (const auto& s : stare_) {
        if (!s.bajty) continue;
        try {
            // A file already holding its old bytes is left untouched; a read failure falls through
            // to rewriting it.
            if (wczytaj_bajty(s.cel, najwiekszy_zastepowany) == *s.bajty) continue;
        } catch (const BladPliku&) {
        }
        try {
            zapisz_atomowo(s.cel, *s.bajty);
        } catch (const BladPliku& b) {
            // A failed restore is only reported on standard error, and the remaining files are
            // still restored.
            std::cerr << "Nie przywrócono poprzedniej zawartości pliku " << s.cel.string() << ": "
                      << b.what() << '\n';
        }
    }
}

bool wyjscie_zapisane() {
    std::cout.flush();
    // The C++ stream is flushed first, then C's stdout; an error state on either one, or a failed
    // flush, gives false.
    return std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
}

} // namespace vireno
