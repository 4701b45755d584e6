// The printed report: the page model's arithmetic, the print window's range check, and the
// text part printed to PDF and read back with pdftotext and pdftoppm.

#include "../wspolne/kolejnosc.hpp"
#include "../wspolne/tablica_programu.hpp"
#include "graphics/druk.hpp"
#include "graphics/druk_tekstu.hpp"
#include "graphics/strona_wydruku.hpp"
#include "pdf.hpp"
#include "pomoc.hpp"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <unistd.h>

namespace vireno {
namespace {

using namespace testy_grafiki;
using test::brak_w_kolejnosci;
namespace fs = std::filesystem;

// Every formatting call here gets the comma separator, so expected texts such as "15,00",
// "1234,0*" and "Strona 1 z " depend on it.
const Separator sep = Separator::przecinek;

// Strona and Kursor ---------------------------------------------------------------------------

TEST(StronaWydruku, CentymetryNaJednostkiWedlugOrientacji) {
    // A4 at 600 dpi: 4961 × 7016 device units portrait.
    const Strona pion(4961, 7016, Orientacja::pionowa);
    // A full side of the sheet maps exactly onto the device size, so each axis has its own scale:
    // 4961 / 21 units per cm across and 7016 / 29.7 down, and a value is scaled and then rounded
    // to the nearest unit.
    EXPECT_EQ(pion.x(21), 4961);
    EXPECT_EQ(pion.y(29.7), 7016);
    EXPECT_EQ(pion.x(3), 709);   // 708.71
    EXPECT_EQ(pion.y(27), 6378); // 6378.18
    const Strona poz(7016, 4961, Orientacja::pozioma);
    EXPECT_EQ(poz.x(29.7), 7016);
    EXPECT_EQ(poz.y(21), 4961);
    EXPECT_EQ(poz.y(18), 4252); // 4252.29
    // Insets use the portrait unit, width / 21, also on landscape pages.
    EXPECT_EQ(pion.wciecie(0.05), 12); // 11.81
    EXPECT_EQ(poz.wciecie(0.05), 17);  // 16.70
    // x on a landscape page scales by 7016 / 29.7 ≈ 236.2 units per cm, so 0.05 cm gives 11.81 and
    // rounds to 12, while the inset above scales by 7016 / 21 and gives 17.
    EXPECT_EQ(poz.x(0.05), 12);
}

TEST(StronaWydruku, PolowkiDoParzystej) {
    const Strona s(210, 297, Orientacja::pionowa); // 10 units per cm
    // Exact halves round to even: 0.25 cm is 2.5 units and gives 2, 0.35 is 3.5 and gives 4, and
    // 0.45 is 4.5 and gives 4.
    EXPECT_EQ(s.x(0.25), 2);
    EXPECT_EQ(s.x(0.35), 4);
    EXPECT_EQ(s.y(0.45), 4);
    // The arguments are two corners in cm. 19.5 and 2.8 give 195 and 28, but the expected QRect
    // ends at 194, 27, one unit inside the far corner.
    EXPECT_EQ(s.prostokat(3, 1.5, 19.5, 2.8), QRect(QPoint(30, 15), QPoint(194, 27)));
}

// Rows of a table each checked at its top after the previous one: the page and top of each.
std::vector<std::pair<int, double>> rozmiesc(const Strona& s, double granica, double poczatek,
                                             double y, double naglowek, int wierszy) {
    // The cursor starts on page 0 at y, measured in cm against the page limit granica.
    Kursor k(s, granica, poczatek, y);
    std::vector<std::pair<int, double>> wynik;
    for (int i = 0; i < wierszy; ++i) {
        // The first row never moves. A break is checked only from the second row on, so row 0
        // stays on page 0 even when y already lies past the limit.
        if (i > 0 && k.poza_strona()) {
            k.nowa_strona();
            // After a break the row goes below the repeated heading, so the first row of a new
            // page sits at the page's start plus naglowek.
            k.przesun(naglowek);
        }
        wynik.emplace_back(k.strona(), k.y());
        // Every row is 0.6 cm tall here, so on one page row i sits at its page's first y + 0.6 ×
        // i.
        k.przesun(0.6);
    }
    return wynik;
}

// The mark stays inside the header band on both frames, which are measured in their own
// orientation.
TEST(StronaWydruku, ZnakWPasieNaglowka) {
    struct Przypadek {
        Orientacja o;
        int szerokosc, wysokosc;
        double x1, x2, dol_pasa;
    };
    // Each case gives the image size in device units, the band's horizontal span x1 to x2 in cm,
    // and dol_pasa, the header band's lower edge in cm. The sizes 840 × 1188 and 1188 × 840 give
    // 40 units per cm on both axes.
    for (const Przypadek& c : {Przypadek{Orientacja::pionowa, 840, 1188, 4, 6.68, 2.8},
                               Przypadek{Orientacja::pozioma, 1188, 840, 2.5, 5.18, 4.3}}) {
        QImage obraz(c.szerokosc, c.wysokosc, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        const Strona s(c.szerokosc, c.wysokosc, c.o);
        {
            QPainter p(&obraz);
            if (c.o == Orientacja::pionowa)
                rysuj_rame_pionowa(p, s, {});
            else
                rysuj_rame_pozioma(p, s, podtytul_wykresu(), QStringLiteral("T"), {});
        }
        // The strip begins one unit below the band's lower edge and runs 0.25 cm down. Any ink in
        // it means the mark has spilled out of the header band.
        const QRect pod_pasem(QPoint(s.x(c.x1), s.y(c.dol_pasa) + 1),
                              QPoint(s.x(c.x2), s.y(c.dol_pasa + 0.25)));
        EXPECT_TRUE(tusz(obraz, pod_pasem).isNull()) << static_cast<int>(c.o);
        // Each pixel that is not exactly bialy counts, so even a faint anti-aliased edge in the
        // strip fails the case.
        int szare = 0;
        for (int y = pod_pasem.top(); y <= pod_pasem.bottom(); ++y)
            for (int x = pod_pasem.left(); x <= pod_pasem.right(); ++x)
                szare += obraz.pixel(x, y) != bialy;
        EXPECT_EQ(szare, 0) << static_cast<int>(c.o);
    }
}

TEST(StronaWydruku, LamanieStronyPionowej40Warstw) {
    // The same layout is checked at 600 dpi and at 595 × 842 units (A4 in points). The break must
    // not move with the resolution, because positions are kept in cm.
    for (const Strona& s :
         {Strona(4961, 7016, Orientacja::pionowa), Strona(595, 842, Orientacja::pionowa)}) {
        const auto w = rozmiesc(s, granica_pionowa, poczatek_pionowej, 8, 1, 40);
        // Starting at 8 cm, row 31 sits at 8 + 0.6 × 31 = 26.6 and still fits. Row 32 would sit at
        // 27.2, so it opens page 1 at 3.8 + 1 cm of heading = 4.8.
        EXPECT_EQ(w[31].first, 0);
        EXPECT_NEAR(w[31].second, 26.6, 1e-9);
        EXPECT_EQ(w[32].first, 1);
        EXPECT_NEAR(w[32].second, 4.8, 1e-9);
    }
}

TEST(StronaWydruku, LamanieStronyPoziomej25Wierszy) {
    const Strona s(7016, 4961, Orientacja::pozioma);
    // Landscape rows start at pierwszy_wiersz_poziomej. Row 19 lands at 17.9, and row 20 opens
    // page 1 at 6.5, which is the new page's start plus the 1 cm heading.
    const auto w = rozmiesc(s, granica_pozioma, poczatek_poziomej, pierwszy_wiersz_poziomej, 1, 25);
    EXPECT_EQ(w[19].first, 0);
    EXPECT_NEAR(w[19].second, 17.9, 1e-9);
    EXPECT_EQ(w[20].first, 1);
    EXPECT_NEAR(w[20].second, 6.5, 1e-9);
}

TEST(StronaWydruku, SprawdzenieZWysokoscia) {
    const Strona s(4961, 7016, Orientacja::pionowa);
    // The checks below take the row's height into account: 25 + 2 = 27 still fits and 25 + 2.3 =
    // 27.3 does not, so the portrait limit is at least 27 cm and below 27.3 cm.
    Kursor k(s, granica_pionowa, poczatek_pionowej, 25);
    EXPECT_FALSE(k.poza_strona(2));
    EXPECT_TRUE(k.poza_strona(2.3));
    // A new page puts y back at the portrait start of 3.8 cm and raises the page count, which
    // begins at 0.
    k.nowa_strona();
    EXPECT_DOUBLE_EQ(k.y(), 3.8);
    EXPECT_EQ(k.strona(), 1);
}

TEST(DrukTekstu, WysokoscWierszaUwag) {
    struct Przypadek {
        int warunek, warunek2;
        double wysokosc;
    };
    // The cases fix the row height for each pair of condition codes. Several pairs share a height:
    // (0, 0) and (-3, -1) both give 1.25 cm, and (2, 1), (1, 3), (1, -5) and (2, 2) all give 1.95
    // cm.
    for (const Przypadek& p : std::initializer_list<Przypadek>{{1, 1, 0.6},
                                                               {-2, 1, 2.3},
                                                               {1, -2, 1.6},
                                                               {2, 1, 1.95},
                                                               {0, 0, 1.25},
                                                               {-3, -1, 1.25},
                                                               {-1, 1, 0.9},
                                                               {1, 3, 1.95},
                                                               {1, -5, 1.95},
                                                               {2, 2, 1.95}})
        EXPECT_DOUBLE_EQ(wysokosc_wiersza_uwag(p.warunek, p.warunek2), p.wysokosc)
            << p.warunek << " " << p.warunek2;
}

// The print window's range check ----------------------------------------------------------------

// Results for total lengths 4 to 15 m.
Obliczenia wyniki_4_15() {
    Obliczenia o;
    for (int lc = 4; lc <= 15; ++lc) {
        WierszOutput w;
        // Z is set to Lc + 0.9, so depth and length differ. The case "4" to "15" is accepted
        // although no Z lies below 4.9, which shows that the check goes by Lc.
        w.Z = lc + 0.9;
        w.Lc = lc;
        o.Output.wstaw(w);
    }
    return o;
}

TEST(SprawdzWydruk, KomunikatyPrzedzialuIDlugosci) {
    const Obliczenia o = wyniki_4_15();
    const std::string zly_przedzial(komunikat_przedzialu_wydruku);
    const std::string zla_dlugosc(komunikat_dlugosci_wydruku);
    struct Przypadek {
        bool tekst;
        const char *od, *do_;
        bool grafika;
        const char* dlugosc;
        std::vector<std::string> komunikaty;
    };
    // The fields are, in order: text printing on, range from, range to, graphics on, graph length,
    // expected messages. An empty or out-of-range bound adds one range message per bound, while a
    // reversed range like 9 to 6 adds one in all. A length of 16, 3 or empty adds the length
    // message.
    const std::vector<Przypadek> przypadki{
        {true, "4", "15", true, "15", {}},
        {true, "3", "15", false, "", {zly_przedzial}},
        {true, "", "20", false, "", {zly_przedzial, zly_przedzial}},
        {true, "9", "6", false, "", {zly_przedzial}},
        {true, "", "", false, "", {zly_przedzial, zly_przedzial}},
        {false, "", "", true, "16", {zla_dlugosc}},
        {false, "", "", true, "", {zla_dlugosc}},
        {false, "", "", true, "3", {zla_dlugosc}},
        {true, "3", "16", true, "2", {zly_przedzial, zly_przedzial, zla_dlugosc}},
        {false, "3", "x", false, "99", {}},
    };
    // The last two cases pin the order and the gating. Range messages come before the length
    // message, and with both switches off nothing is checked at all, even "x" and "99".
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(sprawdz_wydruk(p.tekst, p.od, p.do_, p.grafika, p.dlugosc, o), p.komunikaty)
            << p.od << "-" << p.do_ << " / " << p.dlugosc;
}

// Printing to PDF -----------------------------------------------------------------------------

class PlikTymczasowy {
  public:
    explicit PlikTymczasowy(const std::string& rozszerzenie) {
        // The process id together with a counter shared by all instances keeps the names apart,
        // both within one test run and across parallel runs.
        static int licznik = 0;
        sciezka_ = fs::temp_directory_path() / ("vireno_druk_" + std::to_string(::getpid()) + "_" +
                                                std::to_string(++licznik) + rozszerzenie);
    }
    // Copying is disabled so that no two objects own, and later delete, the same path.
    PlikTymczasowy(const PlikTymczasowy&) = delete;
    PlikTymczasowy& operator=(const PlikTymczasowy&) = delete;
    ~PlikTymczasowy() {
        std::error_code ec;
        // Removal goes through an error_code, so a file that was never written, or was already
        // removed, does not make the destructor throw.
        fs::remove(sciezka_, ec);
    }
    const fs::path& sciezka() const { return sciezka_; }

  private:
    fs::path sciezka_;
};

// Runs a shell command and returns everything it wrote to standard output. The result is empty if
// popen fails, and the exit status is ignored.
std::string wyjscie(const std::string& polecenie) {
    std::string wynik;
    FILE* f = ::popen(polecenie.c_str(), "r");
    if (!f) return wynik;
    char bufor[4096];
    std::size_t n = 0;
    // The output is read in 4096-byte chunks until fread returns 0 at end of stream.
    while ((n = std::fread(bufor, 1, sizeof bufor, f)) > 0)
        wynik.append(bufor, n);
    ::pclose(f);
    return wynik;
}

// The pages' text, in reading order, as pdftotext -layout gives it.
std::vector<std::string> strony_tekstu(const fs::path& pdf) {
    // The path is wrapped in single quotes for the shell, and "-" makes pdftotext write to
    // standard output; -layout keeps the columns roughly in place.
    const std::string tekst = wyjscie("pdftotext -layout '" + pdf.string() + "' -");
    std::vector<std::string> strony;
    std::stringstream s(tekst);
    std::string strona;
    // pdftotext ends each page with a form feed, so splitting on it gives one string per page.
    while (std::getline(s, strona, '\f'))
        strony.push_back(strona);
    // What follows the last form feed is only blanks or newlines, so it is dropped. Otherwise the
    // page count would be one too high.
    if (!strony.empty() && strony.back().find_first_not_of(" \n") == std::string::npos)
        strony.pop_back();
    return strony;
}

// Holds the text of each page together with the message texts the print routine reported.
struct Wydruk {
    std::vector<std::string> strony;
    std::vector<QString> bledy;
};

// Prints the options into a PDF file and reads back its text.
Wydruk drukuj(const Przyklad& p, const OpcjeWydruku& o, const fs::path& plik) {
    Wydruk w;
    PlikPdf pdf(QString::fromStdString(plik.string()));
    // Only the second string passed to the callback, the message text, is kept; the first is
    // ignored.
    drukuj_raport(pdf, {p.wynik.obliczenia, p.dokladnosc, sep, {}}, o,
                  [&](const QString&, const QString& t) { w.bledy.push_back(t); });
    // The text is read only after the file is closed. zamknij returns false when no page was
    // printed, and then no file exists.
    EXPECT_TRUE(pdf.zamknij());
    w.strony = strony_tekstu(plik);
    return w;
}

// This selects text only, over the whole range of results. It dereferences przedzial_wynikow's
// result, so the example must have produced results.
OpcjeWydruku tekst_calosci(const Przyklad& p, bool porownanie) {
    OpcjeWydruku o;
    o.tekst = true;
    o.porownanie = porownanie;
    o.zakres = *przedzial_wynikow(p.wynik.obliczenia);
    return o;
}

// The pages are joined so that an order check can run across page breaks.
std::string calosc(const std::vector<std::string>& strony) {
    std::string w;
    for (const auto& s : strony)
        w += s;
    return w;
}

TEST(DrukTekstu, GrupaWszystkieSekcjeWKolejnosci) {
    const Przyklad p = oblicz_przyklad("grupa_tarcie_negatywne.vrn", sep);
    ASSERT_TRUE(p.wynik.walidacja.poprawny);
    PlikTymczasowy plik(".pdf");
    const Wydruk w = drukuj(p, tekst_calosci(p, true), plik.sciezka());
    ASSERT_TRUE(w.bledy.empty());
    ASSERT_FALSE(w.strony.empty());
    const std::string t = calosc(w.strony);
    // The test passes only on an empty result. The phrases run through the header, the calculation
    // parameters, the pile results, the substitute foundation's results and the group analysis.
    EXPECT_EQ(
        brak_w_kolejnosci(t, {"Vireno 1.0",
                              "Obliczenia nośności pali zgodnie z PN-83/B-02482",
                              "TYTUŁ OBLICZEŃ",
                              "Przyczółek mostu",
                              "PARAMETRY OBLICZEŃ",
                              "1.",
                              "Charakterystyka podłoża gruntowego:",
                              "Nazwa gruntu",
                              "Piasek drobny",
                              "Pospółka",
                              "Świeży nasyp gruntowy:",
                              "Woda gruntowa:",
                              "poziom ustabilizowanego zwierciadła 1,00 m ppt",
                              "Szerokość boku pala:",
                              "0,35 m",
                              "na co najmniej 3 palach (m=0,90)",
                              "Współczynnik materiałowy dla tn:",
                              "1,1 - dla tarcia negatywnego",
                              "Liczba pali w grupie:",
                              "Rozstaw osiowy pali:",
                              "1,20 m",
                              "Szerokość grupy pali:",
                              "WYNIKI OBLICZEŃ",
                              "Wyniki nośności pala",
                              "Pal pojedynczy",
                              "Grupa pali",
                              "Ntgr [kN]",
                              "Nt = m·(Np+Ns)+Tn, Tn ≤ 0",
                              "Nw = m·Nsw",
                              "Ntgr = m·m2·(Np+m1·Ns)+mn·Tn, Tn ≤ 0",
                              "Wyniki nośności fundamentu zastępczego",
                              "Nośność na wciskanie",
                              "NtFz [kN]",

                              "A = 3,60 m",
                              "Szerokość boku pala:",
                              "d = 0,35 m",
                              "L = 2·(A+d) + 2·(B+d) = ",
                              "P = (A+d)·(B+d) = ",
                              "NtFz = nośność pobocznicy",
                              "NwFz = nośność pobocznicy obrysu grupy pali",
                              "Wyniki analizy nośności grupy pali oraz fundamentu zastępczego",
                              "Warunek nośności na wciskanie"}),
        "");
    // Every page carries the frame.
    for (const auto& s : w.strony)
        EXPECT_NE(s.find("Vireno 1.0"), std::string::npos);
}

// Counts matches, restarting one character after each one, so overlapping matches are counted too.
std::size_t wystapienia(const std::string& tekst, const std::string& szukany) {
    std::size_t n = 0;
    for (auto i = tekst.find(szukany); i != std::string::npos; i = tekst.find(szukany, i + 1))
        ++n;
    return n;
}

// Document control: every page of a printing carries the run's date and its place in the
// whole printing, counted through all its documents; the footer names the program and its
// version; the PDF's Title is the calculation title and its Creator the program.
TEST(DrukRaportu, DataNumeryStronITytulPdf) {
    const Przyklad p = oblicz_przyklad("grupa_tarcie_negatywne.vrn", sep);
    ASSERT_TRUE(p.wynik.walidacja.poprawny);
    PlikTymczasowy plik(".pdf");
    OpcjeWydruku o = tekst_calosci(p, true);
    // Graphics and both parameter tables are added so that the printing spans several documents,
    // and the page numbers must count through all of them.
    o.grafika = o.parametry_pala = o.parametry_fundamentu = true;
    // The graph length is set to the top of the range, which the range check accepts.
    o.dlugosc = o.zakres.do_;
    const Wydruk w = drukuj(p, o, plik.sciezka());
    ASSERT_TRUE(w.bledy.empty());
    const std::size_t n = w.strony.size();
    ASSERT_GE(n, 5u);
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const std::string& s = w.strony[i];
        // n is the number of pages in the whole file, not in one document.
        EXPECT_TRUE(zawiera(s, "Strona " + std::to_string(i + 1) + " z " + std::to_string(n)));
        // In every footer, and in the first page's identity block.
        EXPECT_EQ(wystapienia(s, "Data obliczeń: 14.03.2026"), i == 0 ? 2u : 1u);
        EXPECT_EQ(wystapienia(s, "Vireno 1.0"), 2u); // header and footer
        EXPECT_FALSE(zawiera(s, "example.org"));
    }
    std::istringstream info(wyjscie("pdfinfo '" + plik.sciezka().string() + "'"));
    std::map<std::string, std::string> pola;
    for (std::string linia; std::getline(info, linia);)
        if (const auto i = linia.find(':'); i != std::string::npos)
            pola[linia.substr(0, i)] = linia.substr(linia.find_first_not_of(' ', i + 1));
    // The PDF's Title field must equal the project's FILE_TITLE exactly.
    EXPECT_EQ(pola["Title"], p.projekt.FILE_TITLE);
    EXPECT_EQ(pola["Creator"], "Vireno");
    EXPECT_EQ(pola["Pages"], std::to_string(n));
}

// A page breaks before the last but one row rather than leave the last alone on a new page,
// unless that would leave a single row behind; rows checked with their own height alike.
TEST(StronaWydruku, OstatniWierszNieZostajeSamNaNowejStronie) {
    const Strona s(4961, 7016, Orientacja::pionowa);
    // y is the cursor in cm, i the row's index among n rows, and na_stronie the rows already on
    // the page. h is the row's own height (0 for an ordinary row), and do_nastepnego the step to
    // the next row.
    struct Przypadek {
        double y;
        std::size_t i, n, na_stronie;
        double h, do_nastepnego;
        bool nowa;
    };
    // As an example, {26.6, 8, 10, 5}: row 8 fits, but the last row would then sit at 27.2, past
    // the limit and alone, so row 8 moves too. With na_stronie 1 it stays, because moving it would
    // leave one row behind.
    for (const Przypadek& c : std::initializer_list<Przypadek>{
             {26.4, 5, 10, 5, 0, 0.6, false},  // an ordinary row that fits
             {27.2, 5, 10, 5, 0, 0.6, true},   // crosses the limit
             {26.6, 8, 10, 5, 0, 0.6, true},   // the last would go alone
             {26.0, 8, 10, 5, 0, 0.6, false},  // the last fits as well
             {26.6, 8, 10, 1, 0, 0.6, false},  // moving would leave one row behind
             {26.6, 7, 10, 5, 0, 0.6, false},  // two rows follow it
             {25.0, 3, 5, 3, 1.25, 2.5, true}, // a tall last row would go alone
             {24.0, 3, 5, 3, 1.25, 2.5, false},
             {26.0, 3, 5, 3, 1.25, 2.5, true}}) { // crosses with its own height
        // The cursor starts on the first page at the case's y.
        Kursor k(s, granica_pionowa, poczatek_pionowej, c.y);
        EXPECT_EQ(nowa_strona_przed_wierszem(k, c.i, c.n, c.na_stronie, c.h, c.do_nastepnego),
                  c.nowa)
            << c.y << " " << c.i << "/" << c.n;
    }
}

TEST(DrukTekstu, PojedynczyPalBezSekcjiGrupy) {
    const Przyklad p = oblicz_przyklad("pal_pojedynczy.vrn", sep);
    ASSERT_TRUE(p.wynik.walidacja.poprawny);
    PlikTymczasowy plik(".pdf");
    const Wydruk w = drukuj(p, tekst_calosci(p, true), plik.sciezka());
    const std::string t = calosc(w.strony);
    EXPECT_NE(t.find("Pal pojedynczy"), std::string::npos);
    EXPECT_NE(t.find("Nt = m·(Np+Ns)+Tn, Tn ≤ 0"), std::string::npos);
    // For a single pile, none of the group or substitute-foundation sections may appear anywhere
    // in the text.
    for (const char* brak :
         {"Grupa pali", "Ntgr", "fundamentu zastępczego", "NtFz", "Liczba pali w grupie"})
        EXPECT_EQ(t.find(brak), std::string::npos) << brak;
}

// A soil value the designer typed over the standard's is marked and explained.
TEST(DrukTekstu, WartoscPrzyjetaPrzezProjektantaOznaczona) {
    // Before calculating, the lambda sets Q of the layer at index 1 to 1234 and sets its ZmianaQ
    // flag.
    const Przyklad p = oblicz_przyklad("pal_pojedynczy.vrn", sep, [](Projekt& x) {
        x.Input[1].Q = 1234.0;
        x.Input[1].ZmianaQ = 1;
    });
    ASSERT_TRUE(p.wynik.walidacja.poprawny);
    PlikTymczasowy plik(".pdf");
    const std::string t = calosc(drukuj(p, tekst_calosci(p, true), plik.sciezka()).strony);
    // The overridden value is printed with an asterisk, and a footnote explains the mark.
    EXPECT_NE(t.find("1234,0*"), std::string::npos);
    EXPECT_NE(t.find("* Wartość przyjęta przez projektanta"), std::string::npos);
}

// The single-pile example with its Input replaced by `n` layers 0.5 m thick.
Przyklad z_warstwami(int n) {
    Przyklad p = oblicz_przyklad("pal_pojedynczy.vrn", sep);
    // Every new layer copies its name and Gm from the file's last layer.
    const Warstwa wzor = p.projekt.Input.back();
    p.projekt.Input.clear();
    for (int i = 1; i <= n; ++i) {
        Warstwa w;
        w.Nr = i;
        w.Nazwa = wzor.Nazwa;
        // Alternating densities keep neighbouring layers apart.
        w.IDIL = i % 2 ? 0.45 : 0.65;
        w.Gm = wzor.Gm;
        // H is the layer's bottom depth, so layer i ends at 0.5 × i m: layer 30 ends at 15,00 and
        // layer 40 at 20,00.
        w.H = 0.5 * i;
        p.projekt.Input.push_back(w);
    }
    // The derived parameters are rebuilt for the replaced layers before the run is recalculated.
    // The result loaded with the file no longer matches them.
    wyprowadz_parametry(p.projekt, testy::tablica_programu(), sep);
    p.wynik = oblicz(p.projekt, testy::tablica_programu(), sep);
    return p;
}

TEST(DrukTekstu, CzterdziesciWarstwNaDwochStronach) {
    const Przyklad p = z_warstwami(40);
    ASSERT_TRUE(p.wynik.walidacja.poprawny) << p.wynik.walidacja.komunikaty.front();
    PlikTymczasowy plik(".pdf");
    const Wydruk w = drukuj(p, tekst_calosci(p, false), plik.sciezka());
    ASSERT_GE(w.strony.size(), 2u);
    // Row 30 (bottom 15,00 m) closes the first page, below the project's identity; row 31
    // opens the second page under the repeated heading.
    const std::string& pierwsza = w.strony[0];
    const std::string& druga = w.strony[1];
    // 15,00 is on the first page and 15,50 is not, so exactly 30 layer rows fit there.
    EXPECT_NE(pierwsza.find("15,00"), std::string::npos);
    EXPECT_EQ(pierwsza.find("15,50"), std::string::npos);
    const auto naglowek = druga.find("Nazwa gruntu");
    const auto wiersz31 = druga.find("15,50");
    ASSERT_NE(naglowek, std::string::npos);
    ASSERT_NE(wiersz31, std::string::npos);
    // On the second page the heading is repeated before row 31.
    EXPECT_LT(naglowek, wiersz31);
    // The last layer, number 40, ends at 20,00, so the table ends on this page.
    EXPECT_NE(druga.find("20,00"), std::string::npos);
    // A run without a date prints none; the pages are numbered all the same.
    EXPECT_FALSE(zawiera(pierwsza, "Data obliczeń"));
    EXPECT_TRUE(zawiera(pierwsza, "Strona 1 z "));
}

// 31 layers: the 31st would open the second page alone, so the 30th goes with it.
TEST(DrukTekstu, OstatniaWarstwaNieSamaNaStronie) {
    const Przyklad p = z_warstwami(31);
    ASSERT_TRUE(p.wynik.walidacja.poprawny) << p.wynik.walidacja.komunikaty.front();
    PlikTymczasowy plik(".pdf");
    const Wydruk w = drukuj(p, tekst_calosci(p, false), plik.sciezka());
    ASSERT_GE(w.strony.size(), 2u);
    // Row 29 (14,50) closes the first page. Row 30 (15,00) moves over with row 31 (15,50) so that
    // 31 does not stand alone.
    EXPECT_TRUE(zawiera(w.strony[0], "14,50"));
    EXPECT_FALSE(zawiera(w.strony[0], "15,00"));
    EXPECT_TRUE(po_kolei(w.strony[1], {"Nazwa gruntu", "15,00", "15,50"}));
}

// Red rows: the capacity cells of a row that fails a condition are red, the others black.
TEST(DrukTekstu, CzerwoneWierszeWedlugWarunkow) {
    Przyklad p = oblicz_przyklad("pal_pojedynczy.vrn", sep);
    ASSERT_TRUE(p.wynik.walidacja.poprawny);
    const auto zakres = *przedzial_wynikow(p.wynik.obliczenia);
    // These are the rows the report prints. najblizszy below maps each one to the Output row
    // nearest its depth, so the edits reach exactly the printed rows.
    const auto wiersze = wiersze_raportu(p.wynik.obliczenia, zakres);
    ASSERT_GE(wiersze.size(), 2u);
    // The first row incorrect, the second not recommended (black).
    auto& output = p.wynik.obliczenia.Output;
    WierszOutput& pierwszy = output[output.najblizszy(wiersze[0].Z)];
    WierszOutput& drugi = output[output.najblizszy(wiersze[1].Z)];
    // The first row gets Warunek 1 and Warunek2 0 and should print red. The second gets Warunek 1
    // and Warunek2 2 and should stay black.
    pierwszy.Warunek = 1;
    pierwszy.Warunek2 = 0;
    drugi.Warunek = 1;
    drugi.Warunek2 = 2;
    p.projekt.RESULTS_LOAD_CAPACITY_ANALYSIS = 0;
    przyjmij_zmiany(p, sep);

    PlikTymczasowy plik(".pdf");
    drukuj(p, tekst_calosci(p, false), plik.sciezka());
    // pdftoppm appends "-1.png", the page number, to the prefix it is given, which here is the
    // PDF's own path.
    const std::string png = plik.sciezka().string() + "-1.png";
    // Only page 1 is rendered, at 100 dpi, so one cm is about 39.4 pixels.
    wyjscie("pdftoppm -r 100 -f 1 -l 1 -png '" + plik.sciezka().string() + "' '" +
            plik.sciezka().string() + "'");
    QImage obraz(QString::fromStdString(png));
    // The image is removed as soon as it is loaded, so it is not left behind even if an assertion
    // below fails.
    fs::remove(png);
    ASSERT_FALSE(obraz.isNull());
    // Search each row's band (the 0.6 cm rows follow the 2 cm heading) for red and black ink.
    const double cm = obraz.width() / 21.0;
    // Scans down from 15 cm for the first y at which both sample points, one at 3.35 cm and one
    // just right of 3.0 cm, are dark (grey below 60). That y is taken as the table heading's top
    // outline.
    const auto y_tabeli = [&]() {
        // The heading's top: the first row of the Nr cell outline under the results band.
        for (int y = static_cast<int>(15 * cm); y < obraz.height(); ++y)
            if (qGray(obraz.pixel(static_cast<int>(3.35 * cm), y)) < 60 &&
                qGray(obraz.pixel(static_cast<int>(3.0 * cm) + 2, y)) < 60)
                return y;
        return -1;
    }();
    ASSERT_GT(y_tabeli, 0);
    const auto atrament = [&](int wiersz) {
        int czerwone = 0, czarne = 0;
        // Each band runs from 0.1 to 0.5 cm inside its 0.6 cm row, below the 2 cm heading, which
        // keeps the row borders out of the count.
        const int y0 = y_tabeli + static_cast<int>((2.0 + 0.6 * wiersz + 0.1) * cm);
        const int y1 = y_tabeli + static_cast<int>((2.0 + 0.6 * wiersz + 0.5) * cm);
        for (int y = y0; y < y1; ++y)
            for (int x = static_cast<int>(3.8 * cm); x < static_cast<int>(15.6 * cm); ++x) {
                const QColor c = obraz.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++czerwone;
                // A pixel counts as black only if ciemny holds and its red channel is under 90, so
                // a dark red pixel never counts as black.
                if (ciemny(c.rgb()) && c.red() < 90) ++czarne;
            }
        return std::pair{czerwone, czarne};
    };
    const auto [czerwone0, czarne0] = atrament(0);
    const auto [czerwone1, czarne1] = atrament(1);
    EXPECT_GT(czerwone0, 50);
    EXPECT_EQ(czerwone1, 0);
    EXPECT_GT(czarne1, 50);
    (void)czarne0;
}

// Printer failures ------------------------------------------------------------------------------

// A printer that fails when asked for a page, or to begin a given document.
class ZepsutaDrukarka : public Drukarka {
  public:
    explicit ZepsutaDrukarka(int zly_dokument) : zly_(zly_dokument) {}
    QString nazwa() const override { return QStringLiteral("HP biuro "); }
    void rozpocznij(Orientacja o) override {
        // dokumenty is raised before the comparison. With zly_ 1 the first document fails; with 0
        // no document fails to begin, because the count starts at 1.
        if (++dokumenty == zly_) throw BladDrukarki("begin");
        // Sheets are 210 × 297 units, or 297 × 210 for landscape, which is 10 units per cm.
        obraz_ = QImage(210, 297, QImage::Format_RGB32);
        if (o == Orientacja::pozioma) obraz_ = QImage(297, 210, QImage::Format_RGB32);
        malarz_ = std::make_unique<QPainter>(&obraz_);
        orientacja_ = o;
    }
    // Every request for a further page throws, so any document that needs a second page fails part
    // way through.
    void nowa_strona() override { throw BladDrukarki("newPage"); }
    void zakoncz() override {
        // Only a document that actually began is counted as finished. Resetting the painter ends
        // the drawing and makes otwarta false.
        if (malarz_) ++zakonczone;
        malarz_.reset();
    }
    bool otwarta() const override { return malarz_ != nullptr; }
    QPainter& malarz() override { return *malarz_; }
    Strona strona() const override { return arkusz(orientacja_); }
    Strona arkusz(Orientacja o) const override {
        return o == Orientacja::pionowa ? Strona(210, 297, o) : Strona(297, 210, o);
    }

    int dokumenty = 0;
    int zakonczone = 0;

  private:
    int zly_;
    QImage obraz_;
    std::unique_ptr<QPainter> malarz_;
    Orientacja orientacja_ = Orientacja::pionowa;
};

TEST(BladDrukarki, KomunikatZNazwaDokumentZakonczonyResztaPominieta) {
    // Forty layers push the soil table onto a second page, where nowa_strona throws.
    const Przyklad p = z_warstwami(40); // the soil table needs a second page
    ZepsutaDrukarka d(0);
    std::vector<std::pair<QString, QString>> zgloszenia;
    OpcjeWydruku o = tekst_calosci(p, false);
    // Graphics and the pile parameter table are switched on, so there are later documents that the
    // failure must skip.
    o.grafika = o.parametry_pala = true;
    o.dlugosc = o.zakres.do_;
    const bool wynik =
        drukuj_raport(d, {p.wynik.obliczenia, p.dokladnosc, sep, {}}, o,
                      [&](const QString& t, const QString& k) { zgloszenia.emplace_back(t, k); });
    EXPECT_FALSE(wynik);
    ASSERT_EQ(zgloszenia.size(), 1u);
    EXPECT_EQ(zgloszenia[0].first, QStringLiteral("HP biuro "));
    // The message embeds nazwa() as returned, trailing space included, which is why the text has a
    // double space after the name.
    EXPECT_EQ(zgloszenia[0].second,
              QString::fromUtf8("Drukarka HP biuro  spowodowała błąd podczas wydruku danych. "
                                "Zaleca się wybranie innej drukarki."));
    // Only the first document began, it was finished exactly once, and the printer is not left
    // open.
    EXPECT_EQ(d.dokumenty, 1); // the later jobs never began
    EXPECT_EQ(d.zakonczone, 1);
    EXPECT_FALSE(d.otwarta());
}

TEST(BladDrukarki, NieudanyPoczatekDokumentu) {
    const Przyklad p = oblicz_przyklad("pal_pojedynczy.vrn", sep);
    // With zly_ 1 the very first rozpocznij throws. The drawing callback must never run, one
    // failure is reported, and nothing is finished, since no painter was ever made.
    ZepsutaDrukarka d(1);
    int zgloszenia = 0;
    EXPECT_FALSE(wykonaj_zadanie(
        d, Orientacja::pionowa, [](Drukarka&) { ADD_FAILURE() << "drawn without a document"; },
        [&](const QString&, const QString&) { ++zgloszenia; }));
    EXPECT_EQ(zgloszenia, 1);
    EXPECT_EQ(d.zakonczone, 0);
}

TEST(PlikPdf, DokumentyRoznejOrientacjiWJednymPliku) {
    PlikTymczasowy plik(".pdf");
    PlikPdf pdf(QString::fromStdString(plik.sciezka().string()));
    // Each call runs one document in the given orientation on the same PlikPdf, so both documents
    // end up in one file.
    const auto zadanie = [&](Orientacja o) {
        return wykonaj_zadanie(
            pdf, o,
            [&](Drukarka& d) {
                const Strona s = d.strona();
                EXPECT_EQ(s.orientacja(), o);
                // A landscape page must report a width greater than its height, and a portrait
                // page must not.
                EXPECT_EQ(s.szerokosc() > s.wysokosc(), o == Orientacja::pozioma);
                if (o == Orientacja::pionowa)
                    rysuj_rame_pionowa(d.malarz(), s, {});
                else
                    rysuj_rame_pozioma(d.malarz(), s, podtytul_wykresu(), QStringLiteral("T"), {});
            },
            {});
    };
    EXPECT_TRUE(zadanie(Orientacja::pionowa));
    EXPECT_TRUE(zadanie(Orientacja::pozioma));
    EXPECT_TRUE(pdf.zamknij());
    const std::string info = wyjscie("pdfinfo -f 1 -l 2 '" + plik.sciezka().string() + "'");
    // Exactly two pages are expected: portrait A4 at 595 × 842 points, then landscape at 842 ×
    // 595.
    EXPECT_EQ(info.find("Page    3"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    1 size:  595 x 842 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    2 size:  842 x 595 pts"), std::string::npos) << info;
    const auto strony = strony_tekstu(plik.sciezka());
    ASSERT_EQ(strony.size(), 2u);
    // The landscape frame prints the title passed to it, "T", followed by a full stop.
    EXPECT_NE(strony[1].find("TYTUŁ OBLICZEŃ: T."), std::string::npos);
    EXPECT_NE(strony[1].find("Wykres przyrostu nośności pala wraz z głębokością"),
              std::string::npos);
}

TEST(PlikPdf, BezStronNieMaPliku) {
    PlikTymczasowy plik(".pdf");
    {
        PlikPdf pdf(QString::fromStdString(plik.sciezka().string()));
        // A file closed with no page printed makes zamknij return false, and no file is created on
        // disk.
        EXPECT_FALSE(pdf.zamknij());
    }
    EXPECT_FALSE(fs::exists(plik.sciezka()));
}

} // namespace
} // namespace vireno
