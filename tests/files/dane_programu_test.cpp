// Where the programs find their read-only data: Source/ beside the executable first, then the
// installed ../share/vireno; a folder counts only when it holds every file asked for.

#include "files/dane_programu.hpp"
#include "pomoc.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace vireno {
namespace {

namespace fs = std::filesystem;
using test::Folder;

TEST(DaneProgramu, ObokProgramuPotemShareWzgledemNiego) {
    EXPECT_EQ(katalogi_danych("/opt/vireno/bin"),
              (std::vector<fs::path>{"/opt/vireno/bin/Source", "/opt/vireno/share/vireno"}));
    EXPECT_EQ(katalogi_danych("/usr/bin").at(1), fs::path("/usr/share/vireno"));
}

// A prefix with bin/ and the data laid out in bin/Source, share/vireno, both or neither, each
// complete or lacking one file.
class UkladDanych : public ::testing::Test {
  protected:
    fs::path bin() const { return prefiks_ / "bin"; }
    fs::path obok() const { return bin() / "Source"; }
    fs::path share() const { return prefiks_ / "share" / "vireno"; }

    void wypelnij(const fs::path& katalog, std::string_view bez = {}) const {
        for (std::string_view plik : pliki_danych) {
            if (plik == bez) continue;
            fs::create_directories((katalog / plik).parent_path());
            test::zapisz_bajty(katalog / plik, "x");
        }
    }
    fs::path znajdz() const { return znajdz_katalog_danych(katalogi_danych(bin()), pliki_danych); }

    Folder folder_;
    fs::path prefiks_ = folder_ / "usr";
};

TEST_F(UkladDanych, KopiaObokProgramuPrzedZainstalowana) {
    wypelnij(obok());
    wypelnij(share());
    EXPECT_EQ(znajdz(), obok());
}

TEST_F(UkladDanych, NiepelnyKatalogJestPomijany) {
    for (const char* brak : {"szablony/doc_gr.docx", "setup.ini", "Broszura.pdf"}) {
        fs::remove_all(prefiks_);
        wypelnij(obok(), brak);
        wypelnij(share());
        EXPECT_EQ(znajdz(), share()) << brak;
        EXPECT_EQ(brakujacy_plik(obok(), pliki_danych), brak);
    }
}

TEST_F(UkladDanych, SameZainstalowaneDaneWystarczaja) {
    wypelnij(share());
    EXPECT_EQ(znajdz(), share());
    // The calculator asks for the templates only.
    fs::remove(share() / "Broszura.pdf");
    EXPECT_EQ(znajdz(), fs::path());
    EXPECT_EQ(znajdz_katalog_danych(katalogi_danych(bin()), pliki_szablonow), share());
}

TEST_F(UkladDanych, KatalogONazwiePlikuSieNieLiczy) {
    wypelnij(share(), "on.bmp");
    fs::create_directories(share() / "on.bmp");
    EXPECT_EQ(znajdz(), fs::path());
}

TEST_F(UkladDanych, BrakNazywaKazdyPrzeszukanyKatalog) {
    wypelnij(share(), "Instrukcja.pdf");
    ASSERT_EQ(znajdz(), fs::path());
    EXPECT_EQ(opis_braku_danych(katalogi_danych(bin()), pliki_danych),
              "Brak plików danych programu. Szukano w:\n   " + obok().string() +
                  " (brak katalogu)\n   " + share().string() + " (brak pliku Instrukcja.pdf)");
}

TEST(DaneProgramu, KatalogProgramuToKatalogUruchomionegoPliku) {
    const fs::path k = katalog_programu();
    EXPECT_TRUE(k.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(k / "test_files")) << k;
}

} // namespace
} // namespace vireno
