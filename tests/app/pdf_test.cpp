// vireno-calc --pdf: the printed report written headless, its parts and their order, and the
// checks of the range and the length that leave no file behind.

#include "../wspolne/kolejnosc.hpp"
#include "pomoc.hpp"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace vireno {
namespace {

using test::brak_w_kolejnosci;
using test::wykonaj;
using test::Wynik;

// Runs the built calculator on a project from the examples folder. Standard error is dropped, so a
// message a case looks for in wyjscie has to come on standard output.
Wynik kalkulator(const std::string& projekt, const std::string& argumenty) {
    return wykonaj(std::string(VIRENO_CALC) + " " + std::string(VIRENO_EXAMPLES) + "/" + projekt +
                   " " + argumenty + " 2>/dev/null");
}

// With "-" pdftotext writes to standard output, and with -layout it keeps the page layout. Each
// page ends with a form feed, which the date test splits on.
std::string tekst_pdf(const std::filesystem::path& pdf) {
    return wykonaj("pdftotext -layout '" + pdf.string() + "' -").wyjscie;
}

// The page sizes, "595 x 842" portrait or "842 x 595" landscape, in page order.
std::vector<std::string> rozmiary_stron(const std::filesystem::path& pdf) {
    // pdfinfo lists one "Page N size:" line per page only when given a page range; pages past 99
    // are not listed.
    std::istringstream info(wykonaj("pdfinfo -f 1 -l 99 '" + pdf.string() + "'").wyjscie);
    std::vector<std::string> w;
    for (std::string linia; std::getline(info, linia);) {
        // A line such as "Page    1 size: 595 x 842 pts (A4)" passes both checks. od skips the
        // blanks after the six characters of " size:", and the text up to " pts" gives "595 x
        // 842". Lines for other page fields are skipped.
        const std::size_t i = linia.find(" size:");
        if (!linia.starts_with("Page ") || i == std::string::npos) continue;
        const std::size_t od = linia.find_first_not_of(' ', i + 6);
        w.push_back(linia.substr(od, linia.find(" pts", od) - od));
    }
    return w;
}

// A field of pdfinfo's answer, without the blanks that align it.
std::string pole_pdfinfo(const std::filesystem::path& pdf, const std::string& nazwa) {
    // The key is matched together with its colon, so "Title" cannot match a longer key that begins
    // with it. "Title:   Abc" gives "Abc", and a field that is not there gives an empty string.
    std::istringstream info(wykonaj("pdfinfo '" + pdf.string() + "'").wyjscie);
    for (std::string linia; std::getline(info, linia);)
        if (linia.starts_with(nazwa + ":"))
            return linia.substr(linia.find_first_not_of(' ', nazwa.size() + 1));
    return {};
}

const std::string tytul_fundamentu = "Parametry pośrednie fundamentu zastępczego";

// The group project prints every part, and the headings are listed in the order the report must
// print them. The first page must be portrait A4 and the last landscape.
TEST(VirenoCalcPdf, GrupaWszystkieCzesciWKolejnosciZadan) {
    test::Folder f;
    const auto pdf = f / "raport.pdf";
    const Wynik w = kalkulator("grupa_tarcie_negatywne.vrn", "--pdf " + pdf.string());
    ASSERT_EQ(w.status, 0);
    const std::string t = tekst_pdf(pdf);
    EXPECT_EQ(brak_w_kolejnosci(t, {"TYTUŁ OBLICZEŃ", "Wyniki nośności pala",
                                    "Wyniki nośności fundamentu zastępczego",
                                    "Wykres przyrostu nośności pala wraz z głębokością",
                                    "Parametry pośrednie nośności pala", tytul_fundamentu}),
              "");
    const auto strony = rozmiary_stron(pdf);
    // At least four pages, so front and back below are different pages.
    ASSERT_GE(strony.size(), 4u);
    EXPECT_EQ(strony.front(), "595 x 842");
    EXPECT_EQ(strony.back(), "842 x 595");
}

// --date gives the run its date, printed on every page beside the page's number in the whole
// file; the PDF's Title is the calculation title. A date that is not one is refused.
TEST(VirenoCalcPdf, DataINumeryStronITytul) {
    test::Folder f;
    const auto pdf = f / "raport.pdf";
    ASSERT_EQ(
        kalkulator("grupa_tarcie_negatywne.vrn", "--pdf " + pdf.string() + " --date 2026-03-14")
            .status,
        0);
    // Splitting at form feeds leaves a blank piece after the last page. Pieces holding only blanks
    // and newlines are dropped, so the count matches pdfinfo's page count.
    std::vector<std::string> strony;
    std::istringstream tekst(tekst_pdf(pdf));
    for (std::string s; std::getline(tekst, s, '\f');)
        if (s.find_first_not_of(" \n") != std::string::npos) strony.push_back(s);
    const std::size_t n = rozmiary_stron(pdf).size();
    ASSERT_EQ(strony.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        // The date given as 2026-03-14 is printed day first. Page i carries "Strona i+1 z n"; for
        // example, the first of five pages reads "Strona 1 z 5".
        EXPECT_NE(strony[i].find("Data obliczeń: 14.03.2026"), std::string::npos) << i;
        EXPECT_NE(strony[i].find("Strona " + std::to_string(i + 1) + " z " + std::to_string(n)),
                  std::string::npos)
            << i;
    }
    EXPECT_EQ(pole_pdfinfo(pdf, "Title"), "Przyczółek mostu - grupa pali w gruntach organicznych");
    EXPECT_EQ(pole_pdfinfo(pdf, "Creator"), "Vireno");

    // Each of these is refused and leaves no PDF: an impossible day, the day-first form, and a
    // month without its leading zero.
    for (const char* zla : {"2026-02-30", "14.03.2026", "2026-3-14"}) {
        EXPECT_NE(
            kalkulator("pal_pojedynczy.vrn", "--pdf " + (f / "x.pdf").string() + " --date " + zla)
                .status,
            0)
            << zla;
        EXPECT_FALSE(std::filesystem::exists(f / "x.pdf")) << zla;
    }
}

// A folder that cannot be written is named with the system's reason.
TEST(VirenoCalcPdf, NiezapisywalnyFolderNazwanyZPowodem) {
    test::Folder f;
    // The folder brak is never created, so the PDF's parent folder is missing.
    const auto pdf = f / "brak" / "raport.pdf";
    // Unlike kalkulator, this call keeps standard error through 2>&1, so the message is looked for
    // in both streams together.
    const Wynik w = wykonaj(std::string(VIRENO_CALC) + " " + std::string(VIRENO_EXAMPLES) +
                            "/pal_pojedynczy.vrn --pdf " + pdf.string() + " 2>&1");
    EXPECT_NE(w.status, 0);
    EXPECT_NE(w.wyjscie.find("Nie można zapisać pliku " + pdf.string() +
                             " (--pdf): folder nie istnieje."),
              std::string::npos)
        << w.wyjscie;
    EXPECT_EQ(w.wyjscie.find("Drukarka"), std::string::npos) << w.wyjscie;
}

TEST(VirenoCalcPdf, WybraneCzesci) {
    test::Folder f;
    const auto pdf = f / "tekst.pdf";
    // Part 1 alone keeps the pile's results but leaves out the group results, both intermediate
    // parts and their landscape pages, so every page is portrait.
    ASSERT_EQ(
        kalkulator("grupa_tarcie_negatywne.vrn", "--pdf " + pdf.string() + " --parts 1").status, 0);
    const std::string t = tekst_pdf(pdf);
    EXPECT_NE(t.find("Wyniki nośności pala"), std::string::npos);
    EXPECT_EQ(t.find("Wyniki nośności fundamentu zastępczego"), std::string::npos);
    EXPECT_EQ(t.find("Parametry pośrednie"), std::string::npos);
    for (const auto& s : rozmiary_stron(pdf))
        EXPECT_EQ(s, "595 x 842");
}

TEST(VirenoCalcPdf, PojedynczyPalBezCzesciGrupy) {
    test::Folder f;
    const auto pdf = f / "pal.pdf";
    // Parts 1, 2 and 4 of a single pile: no text naming the fundament zastępczy may appear.
    ASSERT_EQ(kalkulator("pal_pojedynczy.vrn", "--pdf " + pdf.string() + " --parts 1,2,4").status,
              0);
    const std::string t = tekst_pdf(pdf);
    EXPECT_NE(t.find("Wyniki nośności pala"), std::string::npos);
    EXPECT_EQ(t.find("fundamentu zastępczego"), std::string::npos);
}

TEST(VirenoCalcPdf, ZakresIDlugoscSprawdzaneBezPliku) {
    test::Folder f;
    const auto pdf = f / "zly.pdf";
    struct Przypadek {
        const char* argumenty;
        const char* komunikat;
    };
    // Each case fails with status 4 and its message before any PDF is written. The third case
    // shows the length is checked once part 5 is chosen; the run below takes the same 99 with part
    // 1 alone.
    for (const Przypadek& p : {Przypadek{"--from 0", "Błędny przedział długości pala."},
                               Przypadek{"--length 0", "Błędna długość pala dla wydruku części "
                                                       "graficznej."},
                               Przypadek{"--length 99 --parts 1,5",
                                         "Błędna długość pala dla wydruku części graficznej."}}) {
        const Wynik w =
            kalkulator("pal_pojedynczy.vrn", "--pdf " + pdf.string() + " " + p.argumenty);
        EXPECT_EQ(w.status, 4) << p.argumenty;
        EXPECT_NE(w.wyjscie.find(p.komunikat), std::string::npos) << w.wyjscie;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << p.argumenty;
    }
    // Without the graphic part the length is not checked.
    EXPECT_EQ(
        kalkulator("pal_pojedynczy.vrn", "--pdf " + pdf.string() + " --parts 1 --length 99").status,
        0);
}

TEST(VirenoCalcPdf, NieznanaCzescToBladWywolania) {
    test::Folder f;
    // Part 6 is refused, and the folder stays empty.
    EXPECT_NE(
        kalkulator("pal_pojedynczy.vrn", "--pdf " + (f / "x.pdf").string() + " --parts 6").status,
        0);
    EXPECT_EQ(f.liczba_plikow(), 0u);
    // --length given without --pdf is refused as well.
    EXPECT_NE(kalkulator("pal_pojedynczy.vrn", "--length 10").status, 0);
}

} // namespace
} // namespace vireno
