// A write that failed is never reported as success: a full disk leaves every old file as it
// was, a lost standard output fails the run, and a failed check or write leaves no file this
// run created.

#include "../wspolne/limit_pliku.hpp"
#include "pomoc.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace vireno::test;
namespace fs = std::filesystem;

const std::string stara_zawartosc = "stara zawartość\r\n";

TEST(NieudanyZapis, KazdyPlikPrzyPelnymDyskuZostajeStary) {
    const char* opcje[] = {"--txt",    "--docx",        "--xlsx",   "--pdf",
                           "--png-nt", "--png-profile", "--autocad"};
    const std::string projekt = "'" + przyklad("pal_pojedynczy.vrn") + "' ";
    for (const char* opcja : opcje) {
        const FolderPolecen f;
        // The size of the new file, then one byte short of it for the next run.
        ASSERT_EQ(uruchom(projekt + opcja + " '" + (f / "nowy") + "' >/dev/null").status, 0)
            << opcja;
        const auto rozmiar = fs::file_size(f / "nowy");
        ASSERT_GT(rozmiar, stara_zawartosc.size()) << opcja;
        zapisz_bajty(f / "stary", stara_zawartosc);
        const int status =
            polecenie_z_limitem(rozmiar - 1, std::string(VIRENO_CALC) + " " + projekt + opcja +
                                                 " '" + (f / "stary") + "' >/dev/null 2>&1");
        EXPECT_EQ(status, 1) << opcja;
        EXPECT_EQ(bajty_pliku(f / "stary"), stara_zawartosc) << opcja;
        // Nothing of ours is left beside it.
        EXPECT_EQ(f.liczba_plikow(), 2u) << opcja;
    }
}

TEST(NieudanyZapis, UtraconeWyjscieToBlad) {
    for (const char* opcje : {"--json", ""}) {
        const Wynik w = wykonaj(std::string(VIRENO_CALC) + " '" + przyklad("pal_pojedynczy.vrn") +
                                "' " + opcje + " >/dev/full 2>/dev/null");
        EXPECT_EQ(w.status, 1) << opcje;
    }
}

TEST(NieudanyZapis, NieudanaPozniejszaKontrolaLubZapisNieZostawiaPlikow) {
    struct Przypadek {
        const char* opis;
        std::string dalej; // the options that fail, after --txt and --docx
        int status;
    };
    const FolderPolecen f;
    const Przypadek przypadki[] = {
        {"printed length", "--pdf '" + (f / "c.pdf") + "' --length 999", 4},
        {"range", "--pdf '" + (f / "c.pdf") + "' --from 30 --to 2", 4},
        {"picture into a missing folder", "--png-nt '" + (f / "brak/nt.png") + "'", 1},
        {"script into a missing folder", "--autocad '" + (f / "brak/s.txt") + "'", 1},
    };
    for (const auto& p : przypadki) {
        const Wynik w = uruchom("'" + przyklad("pal_pojedynczy.vrn") + "' --txt '" + (f / "a.txt") +
                                "' --docx '" + (f / "b.docx") + "' " + p.dalej);
        EXPECT_EQ(w.status, p.status) << p.opis;
        EXPECT_EQ(f.liczba_plikow(), 0u) << p.opis;
    }
    // A file that was there before stays; only what the run created goes.
    zapisz_bajty(f / "a.txt", stara_zawartosc);
    EXPECT_EQ(uruchom("'" + przyklad("pal_pojedynczy.vrn") + "' --txt '" + (f / "a.txt") +
                      "' --docx '" + (f / "b.docx") + "' --png-nt '" + (f / "brak/nt.png") + "'")
                  .status,
              1);
    EXPECT_TRUE(fs::exists(f / "a.txt"));
    EXPECT_FALSE(fs::exists(f / "b.docx"));
}

} // namespace
