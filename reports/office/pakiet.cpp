#include "reports/office/pakiet.hpp"

#include "files/blad_pliku.hpp"
#include "files/plik.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <zip.h>

namespace vireno {

namespace {

struct ZamknijZrodlo {
    void operator()(zip_source_t* z) const { zip_source_free(z); }
};

// A part's name as a package may hold it: relative, with no step up and no backslash, so
// that the package written from a template never names a place outside itself.
bool bezpieczna_nazwa(std::string_view n) {
    if (n.empty() || n.front() == '/' || n.find('\\') != std::string_view::npos ||
        n.find(':') != std::string_view::npos)
        return false;
    std::size_t od = 0;
    while (od <= n.size()) {
        const std::size_t do_ = std::min(n.find('/', od), n.size());
        if (n.substr(od, do_ - od) == "..") return false;
        od = do_ + 1;
    }
    return true;
}

// libzip reports errors on its objects; one message is enough for a file the user cannot fix.
[[noreturn]] void blad_zip(const char* co) {
    throw std::runtime_error(std::string("libzip: ") + co);
}

// A day as a zip entry's MS-DOS date: years since 1980, month, day in 7, 4 and 5 bits. The
// format starts in 1980; an earlier day is dated 1 January 1980.
zip_uint16_t data_dos(std::chrono::year_month_day d) {
    const int rok = static_cast<int>(d.year()) - 1980;
    if (rok < 0) return (1 << 5) | 1;
    return static_cast<zip_uint16_t>((std::min(rok, 127) << 9) |
                                     (static_cast<unsigned>(d.month()) << 5) |
                                     static_cast<unsigned>(d.day()));
}

} // namespace

std::string spakuj(const std::vector<CzescPakietu>& czesci,
                   std::optional<std::chrono::year_month_day> data) {
    zip_error_t blad;
    zip_error_init(&blad);
    std::unique_ptr<zip_source_t, ZamknijZrodlo> bufor(
        zip_source_buffer_create(nullptr, 0, 0, &blad));
    if (!bufor) blad_zip("bufor");
    zip_t* archiwum = zip_open_from_source(bufor.get(), ZIP_TRUNCATE, &blad);
    if (!archiwum) blad_zip("archiwum");
    // The archive took a reference; keep ours for reading the bytes after closing.
    zip_source_keep(bufor.get());
    for (const CzescPakietu& c : czesci) {
        zip_source_t* dane = zip_source_buffer(archiwum, c.tresc.data(), c.tresc.size(), 0);
        const zip_int64_t indeks =
            dane ? zip_file_add(archiwum, c.nazwa.c_str(), dane, ZIP_FL_ENC_UTF_8) : -1;
        if (indeks < 0) {
            zip_source_free(dane);
            zip_discard(archiwum);
            blad_zip(c.nazwa.c_str());
        }
        if (data && zip_file_set_dostime(archiwum, static_cast<zip_uint64_t>(indeks), 0,
                                         data_dos(*data), 0) < 0) {
            zip_discard(archiwum);
            blad_zip(c.nazwa.c_str());
        }
    }
    if (zip_close(archiwum) < 0) {
        zip_discard(archiwum);
        blad_zip("zamkniecie");
    }
    zip_stat_t st;
    if (zip_source_stat(bufor.get(), &st) < 0 || zip_source_open(bufor.get()) < 0)
        blad_zip("odczyt");
    std::string bajty(static_cast<std::size_t>(st.size), '\0');
    const zip_int64_t n = zip_source_read(bufor.get(), bajty.data(), bajty.size());
    zip_source_close(bufor.get());
    if (n != static_cast<zip_int64_t>(bajty.size())) blad_zip("odczyt");
    return bajty;
}

std::vector<CzescPakietu> rozpakuj(const std::string& bajty, const std::filesystem::path& zrodlo) {
    zip_error_t blad;
    zip_error_init(&blad);
    zip_source_t* bufor = zip_source_buffer_create(bajty.data(), bajty.size(), 0, &blad);
    if (!bufor) throw BladPliku("Nie można odczytać pliku ", zrodlo);
    zip_t* archiwum = zip_open_from_source(bufor, ZIP_RDONLY, &blad);
    if (!archiwum) {
        zip_source_free(bufor);
        throw BladPliku("Nie można odczytać pliku ", zrodlo);
    }
    std::vector<CzescPakietu> czesci;
    std::size_t razem = 0;
    const auto odrzuc = [&](const std::string& powod) {
        zip_discard(archiwum);
        throw BladPliku("Nie można odczytać pliku ", zrodlo, powod);
    };
    const zip_int64_t n = zip_get_num_entries(archiwum, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archiwum, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE))
            odrzuc("");
        if (!bezpieczna_nazwa(st.name))
            odrzuc(std::string(" (niedozwolona nazwa części: ") + st.name + ")");
        // The declared size is checked before anything is allocated for it.
        if (st.size > najwiekszy_pakiet - razem)
            odrzuc(" (rozpakowany przekracza " + std::to_string(najwiekszy_pakiet / (1024 * 1024)) +
                   " MB)");
        razem += static_cast<std::size_t>(st.size);
        zip_file_t* f = zip_fopen_index(archiwum, i, 0);
        if (!f) odrzuc("");
        CzescPakietu c{st.name, std::string(static_cast<std::size_t>(st.size), '\0')};
        const zip_int64_t przeczytane = zip_fread(f, c.tresc.data(), c.tresc.size());
        zip_fclose(f);
        if (przeczytane != static_cast<zip_int64_t>(c.tresc.size())) odrzuc("");
        czesci.push_back(std::move(c));
    }
    zip_discard(archiwum);
    return czesci;
}

void zapisz_pakiet(const std::filesystem::path& plik, const std::vector<CzescPakietu>& czesci,
                   std::optional<std::chrono::year_month_day> data) {
    zapisz_atomowo(plik, spakuj(czesci, data));
}

} // namespace vireno
