// vireno-calc --docx and --xlsx: the files are written through the shared range of lengths;
// their content is tested in the office suite. The Word report's pictures are drawn by
// vireno-calc-grafika.

#include "files/plik.hpp"
#include "pomoc.hpp"
#include "reports/office/pakiet.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <pugixml.hpp>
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

std::uint32_t liczba_png(const std::string& png, std::size_t od) {
    std::uint32_t n = 0;
    for (std::size_t i = od; i < od + 4; ++i)
        n = n << 8 | static_cast<unsigned char>(png.at(i));
    return n;
}

// The profile and both charts, each a PNG part of its own named from the document, drawn at
// 300 dots per inch; the tension chart placed at the size that gives, the two sharing a line
// a little smaller.
TEST(VirenoCalcOffice, WordZRysunkamiWRozdzielczosciDruku) {
    FolderPolecen f;
    const Wynik w =
        uruchom(przyklad("pal_pojedynczy.vrn") + " --docx " + f / "p.docx --from 3 --to 6", true);
    ASSERT_EQ(w.status, 0) << w.wyjscie;
    std::map<std::string, std::string> czesci;
    for (CzescPakietu& c : rozpakuj(wczytaj_bajty(f / "p.docx"), "p.docx"))
        czesci[c.nazwa] = std::move(c.tresc);
    pugi::xml_document relacje, d;
    ASSERT_TRUE(relacje.load_string(czesci["word/_rels/document.xml.rels"].c_str()));
    ASSERT_TRUE(d.load_string(czesci["word/document.xml"].c_str()));

    const auto obrazy = d.select_nodes("//wp:inline");
    ASSERT_EQ(obrazy.size(), 3u);
    for (const auto& o : obrazy) {
        const std::string id =
            o.node().select_node(".//a:blip").node().attribute("r:embed").value();
        const std::string cel = relacje.select_node(("//Relationship[@Id='" + id + "']").c_str())
                                    .node()
                                    .attribute("Target")
                                    .value();
        const std::string& png = czesci["word/" + cel];
        ASSERT_TRUE(png.starts_with("\x89PNG\r\n\x1A\n")) << cel;
        ASSERT_EQ(png.substr(12, 4), "IHDR");
        const std::size_t phys = png.find("pHYs");
        ASSERT_NE(phys, std::string::npos) << cel;
        EXPECT_EQ(liczba_png(png, phys + 4), 11811u); // dots per metre: 300 per inch
        const double szerokosc_cm = liczba_png(png, 16) / (300 / 2.54);
        EXPECT_GT(szerokosc_cm, 9);
        // The profile and the compression chart share the text's width: placed smaller.
        const long long pelna = std::llround(szerokosc_cm * 360000);
        const long long cx = o.node().child("wp:extent").attribute("cx").as_llong();
        if (&o == &obrazy[2]) {
            EXPECT_EQ(cx, pelna);
        } else {
            EXPECT_LT(cx, pelna);
            EXPECT_GT(cx, pelna * 8 / 10);
        }
    }
}

// A calculation loads neither Qt nor libzip (nor libcrypto through it): a Word or Excel report
// runs the drawing program, which loads what it writes with.
TEST(VirenoCalcOffice, BibliotekiTylkoDlaRaportow) {
    FolderPolecen f;
    const auto ladowane = [&](const std::string& opcje, const std::string& biblioteka) {
        return wykonaj("LD_DEBUG=files " + std::string(VIRENO_CALC) + " " +
                       przyklad("pal_pojedynczy.vrn") + opcje + " 2>&1 >/dev/null | grep -c " +
                       "'file=" + biblioteka + "'")
                   .wyjscie != "0\n";
    };
    struct Przypadek {
        std::string opcje;
        bool qt, zip;
    };
    const Przypadek przypadki[] = {
        {"", false, false},
        {" --json --txt " + f / "p.txt" + " --autocad " + f / "p.scr", false, false},
        {" --xlsx " + f / "p.xlsx", true, true},
        {" --docx " + f / "p.docx", true, true},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ladowane(p.opcje, "libQt6"), p.qt) << p.opcje;
        EXPECT_EQ(ladowane(p.opcje, "libzip"), p.zip) << p.opcje;
        EXPECT_EQ(ladowane(p.opcje, "libcrypto"), p.zip) << p.opcje;
    }
}

// Without the drawing program beside it, a Word or Excel report is refused with its name, and
// nothing is written.
TEST(VirenoCalcOffice, BezProgramuRysunkowRaportNieZapisany) {
    namespace fs = std::filesystem;
    FolderPolecen f;
    fs::copy_file(VIRENO_CALC, f / "vireno-calc");
    for (const std::string opcja : {"--xlsx", "--docx"}) {
        const Wynik w = wykonaj(f / "vireno-calc " + przyklad("pal_pojedynczy.vrn") + " " + opcja +
                                " " + f / "p" + " 2>&1");
        EXPECT_EQ(w.status, 1) << opcja;
        EXPECT_NE(w.wyjscie.find("Nie można uruchomić programu " + f / "vireno-calc-grafika"),
                  std::string::npos)
            << w.wyjscie;
        EXPECT_FALSE(fs::exists(f / "p")) << opcja;
    }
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
    EXPECT_NE(w.wyjscie.find("Folder " + f / "brak" + " (--templates) nie istnieje."),
              std::string::npos)
        << w.wyjscie;
    EXPECT_FALSE(std::filesystem::exists(f / "p.docx"));
}

// The installed layout: the program in bin/, its templates in share/vireno/szablony, run from
// another folder; without them the error names the folders looked in.
TEST(VirenoCalcOffice, SzablonyZKataloguShareObokBin) {
    namespace fs = std::filesystem;
    FolderPolecen f;
    fs::create_directories(f / "usr/bin");
    fs::copy_file(VIRENO_CALC, f / "usr/bin/vireno-calc");
    fs::copy_file(fs::path(VIRENO_CALC).parent_path() / "vireno-calc-grafika",
                  f / "usr/bin/vireno-calc-grafika");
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
