// vireno-calc --docx and --xlsx: the files are written through the shared range of lengths;
// their content is tested in the office suite.

#include "pomoc.hpp"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>

namespace vireno {
namespace {

using namespace test;

bool jest_archiwum_zip(const std::string& plik) {
    std::ifstream we(plik, std::ios::binary);
    std::string poczatek(4, '\0');
    we.read(poczatek.data(), 4);
    return we && poczatek == std::string("PK\x03\x04", 4);
}

TEST(VirenoCalcOffice, ZapisujeObaRaportyZPrzedzialu) {
    FolderPolecen f;
    const Wynik w = uruchom(przyklad("grupa_tarcie_negatywne.vrn") + " --docx " + f / "g.docx" +
                                " --xlsx " + f / "g.xlsx" + " --from 5 --to 9",
                            true);
    EXPECT_EQ(w.status, 0) << w.wyjscie;
    EXPECT_TRUE(jest_archiwum_zip(f / "g.docx"));
    EXPECT_TRUE(jest_archiwum_zip(f / "g.xlsx"));
}

TEST(VirenoCalcOffice, NieudanyPrzedzialNicNieZapisuje) {
    FolderPolecen f;
    const Wynik w = uruchom(przyklad("pal_pojedynczy.vrn") + " --docx " + f / "p.docx" +
                                " --xlsx " + f / "p.xlsx" + " --from 9 --to 5",
                            true);
    EXPECT_EQ(w.status, 4);
    EXPECT_EQ(w.wyjscie, "Błędny przedział długości pala.\n");
    EXPECT_FALSE(std::filesystem::exists(f / "p.docx"));
    EXPECT_FALSE(std::filesystem::exists(f / "p.xlsx"));
}

TEST(VirenoCalcOffice, BrakSzablonuJestNazwany) {
    FolderPolecen f;
    const Wynik w = uruchom(przyklad("pal_pojedynczy.vrn") + " --docx " + f / "p.docx" +
                                " --templates " + f / "brak",
                            true);
    EXPECT_EQ(w.status, 1);
    EXPECT_NE(w.wyjscie.find(f / "brak/doc_p.docx"), std::string::npos) << w.wyjscie;
    EXPECT_FALSE(std::filesystem::exists(f / "p.docx"));
}

// The installed layout: the program in bin/, its templates in share/vireno/szablony, run from
// another folder; without them the error names the folders looked in.
TEST(VirenoCalcOffice, SzablonyZKataloguShareObokBin) {
    namespace fs = std::filesystem;
    FolderPolecen f;
    fs::create_directories(f / "usr/bin");
    fs::copy_file(VIRENO_CALC, f / "usr/bin/vireno-calc");
    fs::create_directories(f / "praca");
    const std::string polecenie = "cd " + f / "praca" + " && " + f / "usr/bin/vireno-calc " +
                                  przyklad("pal_pojedynczy.vrn") + " --docx p.docx 2>&1";

    const Wynik bez = wykonaj(polecenie);
    EXPECT_EQ(bez.status, 1);
    EXPECT_NE(bez.wyjscie.find(f / "usr/bin/Source (brak katalogu)"), std::string::npos)
        << bez.wyjscie;
    EXPECT_NE(bez.wyjscie.find(f / "usr/share/vireno (brak katalogu)"), std::string::npos);
    EXPECT_FALSE(fs::exists(f / "praca/p.docx"));

    fs::create_directories(f / "usr/share/vireno");
    fs::copy(VIRENO_SZABLONY, f / "usr/share/vireno/szablony");
    fs::copy_file(fs::path(VIRENO_ZRODLO) / "wspolczynniki_technologiczne.ini",
                  f / "usr/share/vireno/wspolczynniki_technologiczne.ini");
    const Wynik z = wykonaj(polecenie);
    EXPECT_EQ(z.status, 0) << z.wyjscie;
    EXPECT_TRUE(jest_archiwum_zip(f / "praca/p.docx"));
}

} // namespace
} // namespace vireno
