/*
 * Checks the Excel reports: the cell map of a single pile, numbers written independent of the C
 * locale, the group's column blocks and their red styling by condition, and that only finite
 * numbers are written while a run holding NaN is refused. czytaj unpacks a written workbook into a
 * Skoroszyt that maps cell addresses to type, value and style index. It also works out which style
 * indexes use a red font, by following cellXfs to fontId and then to the font's colour. The other
 * required parts are only parsed, so a missing or malformed part fails the test.
 */
#include "model/liczby.hpp"
#include "pomoc_office.hpp"
#include "reports/office/raport_xlsx.hpp"

#include <clocale>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace vireno {
namespace {

using test::Folder;

// A sheet cell as read back, with its style index into cellXfs; a cell without the s attribute
// reads as 0.
struct Komorka {
    std::string typ; // attribute t: empty for a number
    std::string wartosc;
    int styl = 0;
};

struct Skoroszyt {
    std::map<std::string, Komorka> komorki;  // by address, e.g. "A2"
    std::vector<std::string> czerwone_style; // cellXfs indexes whose font is red
    // A missing cell is never red; the style is matched as the decimal string of its index.
    bool czerwona(const std::string& adres) const {
        const auto it = komorki.find(adres);
        return it != komorki.end() &&
               std::find(czerwone_style.begin(), czerwone_style.end(),
                         std::to_string(it->second.styl)) != czerwone_style.end();
    }
};

Skoroszyt czytaj(const std::filesystem::path& plik) {
    Skoroszyt s;
    pugi::xml_document arkusz, style;
    test::parsuj(arkusz, test::czesc(plik, "xl/worksheets/sheet1.xml"));
    test::parsuj(style, test::czesc(plik, "xl/styles.xml"));
    // These parts are parsed only to prove they exist and are well-formed.
    for (const char* c :
         {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels"}) {
        pugi::xml_document d;
        test::parsuj(d, test::czesc(plik, c));
    }
    for (pugi::xml_node row : arkusz.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node c : row.children("c")) {
            // The value comes from v, or from is/t for an inline string.
            Komorka k{c.attribute("t").value(), c.child("v").text().get(),
                      c.attribute("s").as_int()};
            if (k.typ == "inlineStr") k.wartosc = c.child("is").child("t").text().get();
            // Keyed by the r attribute; a second cell with the same address replaces the first.
            s.komorki[c.attribute("r").value()] = k;
        }
    std::vector<bool> czerwone_czcionki;
    for (pugi::xml_node f : style.child("styleSheet").child("fonts").children("font"))
        czerwone_czcionki.push_back(std::string(f.child("color").attribute("rgb").value()) ==
                                    "FFFF0000");
    int i = 0;
    // i is the position in cellXfs that each cell's s attribute refers to; a fontId out of range
    // counts as not red.
    for (pugi::xml_node xf : style.child("styleSheet").child("cellXfs").children("xf")) {
        const auto font = static_cast<std::size_t>(xf.attribute("fontId").as_int());
        if (font < czerwone_czcionki.size() && czerwone_czcionki[font])
            s.czerwone_style.push_back(std::to_string(i));
        ++i;
    }
    return s;
}

// One letter only, so it is valid for 1 to 26: 1 gives A, 12 gives L, 20 gives T.
std::string kolumna(int k) {
    return std::string(1, static_cast<char>('A' + k - 1));
}

TEST(RaportXLSX, PalPojedynczyMapaKomorek) {
    const auto w = test::policz("pal_pojedynczy.vrn");
    Folder f;
    std::vector<int> postep;
    zapisz_do_XLSX(f / "p.xlsx", w.o, w.r, {}, [&](int x) { postep.push_back(x); });
    const Skoroszyt s = czytaj(f / "p.xlsx");
    EXPECT_EQ(s.komorki.at("A2").wartosc, w.p.FILE_TITLE);
    const auto wiersze = wiersze_raportu(w.o, w.r.zakres);
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        // Data starts on row 9, below the captions on row 8, with the counter in column A.
        const std::string r = std::to_string(9 + i);
        EXPECT_EQ(s.komorki.at("A" + r).wartosc, std::to_string(i + 1));
        // Columns B to H hold Lc, L, Np, Ns, Tn, Nt and Nw as untyped numbers, rounded to 0,01.
        const double oczekiwane[] = {*wiersze[i].Lc, *wiersze[i].L,  *wiersze[i].Np, *wiersze[i].Ns,
                                     *wiersze[i].Tn, *wiersze[i].Nt, *wiersze[i].Nw};
        for (int k = 2; k <= 8; ++k) {
            const Komorka& c = s.komorki.at(kolumna(k) + r);
            EXPECT_EQ(c.typ, "") << kolumna(k) + r;
            EXPECT_DOUBLE_EQ(std::stod(c.wartosc), zaokraglij_001(oczekiwane[k - 2]))
                << kolumna(k) + r;
        }
        EXPECT_FALSE(s.komorki.count("I" + r)) << r;
        EXPECT_FALSE(s.komorki.count("L" + r)) << r;
    }
    // Nothing is written below the last report row.
    EXPECT_FALSE(s.komorki.count("A" + std::to_string(9 + wiersze.size())));
    EXPECT_EQ(postep.front(), 0);
    EXPECT_EQ(postep.back(), 1000);
}

// The desktop program runs under the user's locale: no number in the XML may follow it.
TEST(RaportXLSX, LiczbyNiezalezneOdLokalizacji) {
    // Saved so it can be restored before the XML is parsed.
    const std::string poprzednia = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "pl_PL.UTF-8")) GTEST_SKIP() << "brak lokalizacji pl_PL.UTF-8";
    // The locale must really use a comma, or the test would prove nothing.
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    const auto w = test::policz("grupa_tarcie_negatywne.vrn");
    Folder f;
    zapisz_do_XLSX(f / "g.xlsx", w.o, w.r, {});
    std::setlocale(LC_NUMERIC, poprzednia.c_str());
    pugi::xml_document arkusz;
    test::parsuj(arkusz, test::czesc(f / "g.xlsx", "xl/worksheets/sheet1.xml"));
    int liczby = 0;
    // Every attribute and every v whose value starts with a digit or '-' counts as a number; cell
    // addresses start with a letter and are skipped.
    for (pugi::xpath_node n : arkusz.select_nodes("//@*|//v")) {
        const std::string v = n.attribute() ? n.attribute().value() : n.node().text().get();
        if (v.empty() || !(std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '-')) continue;
        ++liczby;
        EXPECT_EQ(v.find(','), std::string::npos) << v;
    }
    EXPECT_GT(liczby, 100);
}

TEST(RaportXLSX, GrupaKolumnyIKoloryWedlugWarunkow) {
    auto w = test::policz("grupa_tarcie_negatywne.vrn");
    const auto widoczne = w.o.Output.widoczne();
    std::vector<WierszOutput> kopia(widoczne.begin(), widoczne.end());
    for (std::size_t i = 0; i < kopia.size(); ++i) {
        // Warunek always holds and Warunek5 never fails. So the capacity block follows Warunek2
        // (red on rows 0, 3, 6, …) and the group block follows Warunek4 (red on rows 1, 5, 9, …).
        // For example, i = 3 makes A12 to J12 red, and i = 5 makes L14 to T14 red.
        kopia[i].Warunek = 1;
        kopia[i].Warunek2 = static_cast<int>(i % 3); // 0 fails
        kopia[i].Warunek4 = static_cast<int>(i % 4 == 1);
        kopia[i].Warunek5 = 0;
    }
    // Written as "1234.57": two decimals with a dot.
    kopia[0].Np = 1234.567;
    w.o.Output = {};
    for (const auto& x : kopia)
        w.o.Output.wstaw(x);
    Folder f;
    zapisz_do_XLSX(f / "g.xlsx", w.o, w.r, {});
    const Skoroszyt s = czytaj(f / "g.xlsx");
    EXPECT_EQ(s.komorki.at("D9").wartosc, "1234.57");
    for (std::size_t i = 0; i < kopia.size(); ++i) {
        const std::string r = std::to_string(9 + i);
        // Columns A to J form the pile block; K stays empty, and L to T form the group block.
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(s.czerwona(kolumna(k) + r), i % 3 == 0 || nosnosc_niedodatnia(kopia[i]))
                << kolumna(k) + r;
        for (int k = 12; k <= 20; ++k)
            EXPECT_EQ(s.czerwona(kolumna(k) + r), i % 4 == 1) << kolumna(k) + r;
        EXPECT_EQ(s.komorki.at("L" + r).wartosc, std::to_string(i + 1));
        // Column T holds NwFz, rounded to 0,01.
        EXPECT_DOUBLE_EQ(std::stod(s.komorki.at("T" + r).wartosc), zaokraglij_001(*kopia[i].NwFz));
        EXPECT_FALSE(s.komorki.count("K" + r));
    }
    // The captions stay above the tables.
    EXPECT_EQ(s.komorki.at("H8").wartosc, "Nw [kN]");
    EXPECT_EQ(s.komorki.at("Q8").wartosc, "NtFz [kN]");
}

// A cell the spreadsheet cannot read as a number shows as 0,00: every number written is finite,
// and a run holding a non-number is refused rather than written.
TEST(RaportXLSX, TylkoLiczbySkonczone) {
    for (const char* nazwa :
         {"pal_pojedynczy.vrn", "grupa_tarcie_negatywne.vrn", "fixture:rura_otwarta.vrn"}) {
        const auto w = test::policz(nazwa);
        Folder f;
        zapisz_do_XLSX(f / "r.xlsx", w.o, w.r, {});
        const std::string arkusz = test::czesc(f / "r.xlsx", "xl/worksheets/sheet1.xml");
        // No v element may start with a NaN or infinity spelling in either case.
        for (const char* zle : {"nan", "inf", "NAN", "INF"})
            EXPECT_EQ(arkusz.find(std::string("<v>") + zle), std::string::npos) << nazwa;
        // Nor may any text end in one just before a tag.
        for (const char* zle : {"nan<", "inf<"})
            EXPECT_EQ(arkusz.find(zle), std::string::npos) << nazwa;
        const Skoroszyt s = czytaj(f / "r.xlsx");
        int liczby = 0;
        for (const auto& [adres, k] : s.komorki) {
            // Inline strings and styled empty cells are skipped; the rest must parse as finite
            // numbers.
            if (!k.typ.empty() || k.wartosc.empty()) continue; // texts, styled blanks
            ++liczby;
            EXPECT_TRUE(std::isfinite(std::stod(k.wartosc))) << nazwa << " " << adres;
        }
        EXPECT_GT(liczby, 50) << nazwa;

        Obliczenia zepsute = w.o;
        // Every row's Nt becomes NaN, and the whole write must be refused with logic_error.
        for (auto& wiersz : zepsute.Output)
            wiersz.Nt = std::numeric_limits<double>::quiet_NaN();
        EXPECT_THROW(zapisz_do_XLSX(f / "z.xlsx", zepsute, w.r, {}), std::logic_error)
            << nazwa;
    }
}

TEST(RaportXLSX, NazwaPliku) {
    EXPECT_EQ(nazwa_pliku_XLSX("wyniki"), "wyniki.xlsx");
    // The extension is appended unless the name already ends in ".xlsx"; ".xls" is not taken as
    // one.
    EXPECT_EQ(nazwa_pliku_XLSX("wyniki.xlsx"), "wyniki.xlsx");
    EXPECT_EQ(nazwa_pliku_XLSX("wyniki.xls"), "wyniki.xls.xlsx");
}

} // namespace
} // namespace vireno
