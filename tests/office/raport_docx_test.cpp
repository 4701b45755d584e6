/*
 * Checks the Word reports written from calculated example projects: that each template is
 * well-formed and chosen by group and kind, the order and wording of paragraphs, table sizes and
 * values, red rows for failed conditions, pictures stored as package parts, marked designer
 * values, the row range, placeholders split over runs, failure without side effects, file names
 * and the study's column widths. Each report test writes a package with zapisz_do_DOCX, then
 * dokument reads word/document.xml back into a Dokument. czytaj and zbierz_teksty flatten the XML
 * into paragraph strings and table grids. w_kolejnosci, zawiera and dane then query that flat copy
 * instead of the XML.
 */
#include "files/blad_pliku.hpp"
#include "model/liczby.hpp"
#include "pomoc_office.hpp"
#include "reports/office/raport_docx.hpp"
#include "reports/office/raport_studium.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

namespace vireno {
namespace {

using test::Folder;

// Folder of the DOCX templates, set at build time. The error path in BledyNiczegoNieNiszcza shows
// that the template file is looked up inside the folder passed to zapisz_do_DOCX.
const std::filesystem::path szablony = VIRENO_SZABLONY;

// A table cell as read back: the text of all its runs joined, and one colour.
struct Komorka {
    std::string tekst;
    std::string kolor; // of the first run with text; empty: not set
};
using Tabela = std::vector<std::vector<Komorka>>;

struct Dokument {
    std::vector<std::string> akapity; // every paragraph, table cells included, in order
    // One grid per w:tbl in document order; an outer table is stored before any table nested in
    // its cells.
    std::vector<Tabela> tabele;
};

// Appends, depth first in document order, the text of every w:t below n, with each w:tab turned
// into a tab character, so runs split by formatting read as one string. The colour is taken only
// from a w:t that holds text: its parent run's w:rPr/w:color value. pugixml yields "" for a
// missing node or attribute, so if that run sets no colour, kolor stays empty and a later run can
// still set it.
void zbierz_teksty(pugi::xml_node n, std::string& t, std::string& kolor) {
    for (pugi::xml_node d : n.children()) {
        if (std::string_view(d.name()) == "w:t") {
            t += d.text().get();
            // Empty w:t elements are skipped, so an empty run before the text cannot fix the
            // colour.
            if (kolor.empty() && *d.text().get())
                kolor = d.parent().child("w:rPr").child("w:color").attribute("w:val").value();
        } else if (std::string_view(d.name()) == "w:tab") {
            t += '\t';
        } else {
            // Runs, hyperlinks and any other wrappers are searched through; their property
            // elements contain no w:t and add nothing.
            zbierz_teksty(d, t, kolor);
        }
    }
}

// Each w:p becomes one string, even an empty one. A table is first stored as a grid and then
// walked again, which is why its cells' paragraphs also land in akapity.
void czytaj(pugi::xml_node n, Dokument& d) {
    for (pugi::xml_node e : n.children()) {
        const std::string_view nazwa = e.name();
        if (nazwa == "w:p") {
            // The colour is gathered but dropped; only table cells keep it.
            std::string t, k;
            zbierz_teksty(e, t, k);
            // Empty paragraphs are kept, so the paragraph count reflects paragraphs removed from
            // or added to the template (see the footnote test).
            d.akapity.push_back(t);
        } else if (nazwa == "w:tbl") {
            Tabela tab;
            // Only direct w:tr and w:tc children are taken, so a cell spanning several grid
            // columns still gives one Komorka.
            for (pugi::xml_node tr : e.children("w:tr")) {
                tab.emplace_back();
                for (pugi::xml_node tc : tr.children("w:tc")) {
                    Komorka k;
                    zbierz_teksty(tc, k.tekst, k.kolor);
                    tab.back().push_back(k);
                }
            }
            d.tabele.push_back(tab);
            // Recursing after storing the grid lets the cell paragraphs join akapity and nested
            // tables join tabele.
            czytaj(e, d);
        } else {
            czytaj(e, d);
        }
    }
}

// Reads the main part of a written package; a missing part or bad XML fails the test through the
// helpers.
Dokument dokument(const std::filesystem::path& plik) {
    pugi::xml_document x;
    test::parsuj(x, test::czesc(plik, "word/document.xml"));
    Dokument d;
    // The root is w:document, so the walk covers the whole body, tables included.
    czytaj(x.document_element(), d);
    return d;
}

// Each expected text is found in a later paragraph than the one before it.
void w_kolejnosci(const Dokument& d, const std::vector<std::string>& oczekiwane) {
    // The scan is greedy and never goes back: i moves past each match, so two expected texts in
    // the same paragraph fail. With paragraphs {"a b", "c"}, expecting {"a", "b"} finds "a" at 0,
    // then searches only "c" and fails.
    std::size_t i = 0;
    for (const std::string& o : oczekiwane) {
        while (i < d.akapity.size() && d.akapity[i].find(o) == std::string::npos)
            ++i;
        // ASSERT inside a helper ends only the helper; the calling test carries on with its later
        // checks.
        ASSERT_LT(i, d.akapity.size()) << "brak (lub nie po kolei): " << o;
        ++i;
    }
}

// A substring search over single paragraphs: a text spread over two paragraphs is not found.
bool zawiera(const Dokument& d, const std::string& t) {
    return std::any_of(d.akapity.begin(), d.akapity.end(),
                       [&](const std::string& a) { return a.find(t) != std::string::npos; });
}

// Data rows of a table: those after its header rows, told by the counter "1" in column 0.
std::vector<std::vector<Komorka>> dane(const Tabela& t) {
    // If no row has "1" in column 0, find_if returns end and the result is empty. Every row after
    // the first match is taken.
    auto pierwszy = std::find_if(t.begin(), t.end(),
                                 [](const auto& w) { return !w.empty() && w[0].tekst == "1"; });
    return {pierwszy, t.end()};
}

// Each of the four templates must unpack with [Content_Types].xml as its first part, every part
// must parse, and the main part must carry the {{rysunek}} placeholder.
TEST(SzablonyDOCX, KazdaCzescKazdegoSzablonuJestPoprawnymXml) {
    for (const char* nazwa : {"doc_p.docx", "doc_pr.docx", "doc_g.docx", "doc_gr.docx"}) {
        const auto czesci = rozpakuj(wczytaj_bajty(szablony / nazwa), nazwa);
        ASSERT_FALSE(czesci.empty());
        EXPECT_EQ(czesci.front().nazwa, "[Content_Types].xml") << nazwa;
        for (const CzescPakietu& c : czesci) {
            pugi::xml_document d;
            EXPECT_TRUE(d.load_buffer(c.tresc.data(), c.tresc.size())) << nazwa << " " << c.nazwa;
            if (c.nazwa == "word/document.xml") {
                EXPECT_NE(c.tresc.find("{{rysunek}}"), std::string::npos) << nazwa;
            }
        }
    }
}

// The template depends on the group and, within each group, kind 4 gets the "r" template while the
// other kind listed gets the plain one. Only these four pairs are checked.
TEST(SzablonyDOCX, SzablonWedlugGrupyIRuryOtwartej) {
    struct Przypadek {
        int grupa;
        int rodzaj;
        const char* szablon;
    };
    for (const Przypadek& c : {Przypadek{0, 5, "doc_p.docx"}, Przypadek{0, 4, "doc_pr.docx"},
                               Przypadek{1, 2, "doc_g.docx"}, Przypadek{1, 4, "doc_gr.docx"}}) {
        Projekt p;
        p.PILE_GROUP = c.grupa;
        p.PILE_TYPE = c.rodzaj;
        EXPECT_EQ(nazwa_szablonu_DOCX(p), c.szablon) << c.grupa << " " << c.rodzaj;
    }
}

TEST(RaportDOCX, PalPojedynczyPoKolei) {
    const auto w = test::policz("pal_pojedynczy.vrn");
    Folder f;
    std::vector<int> postep;
    // The callback records every progress value, checked at the end of the test.
    zapisz_do_DOCX(f / "p.docx", w.o, w.r, szablony, {}, [&](int x) { postep.push_back(x); });
    const Dokument d = dokument(f / "p.docx");
    // These texts come from the example file and the program's derived parameters; each must
    // appear in a later paragraph than the one before it.
    w_kolejnosci(d, {"Hala magazynowa - pal prefabrykowany 0,40 m", "Piasek drobny", "Piasek gruby",
                     "brak świeżego nasypu gruntowego", "brak tarcia negatywnego gruntu",
                     "poziom ustabilizowanego zwierciadła 3,20 m ppt", "żelbetowy prefabrykowany",
                     "wbijany", "Szerokość boku pala:\t0,40 m", "0,10 m", "1,50 m ppt",
                     "na co najmniej 3 palach (m=0,90)", "1,1 - dla tarcia negatywnego",
                     "pal pojedynczy", "Nt = m·(Np+Ns)+Tn, Tn ≤ 0",
                     "Wyniki analizy warunków normowych nośności pala"});
    // No placeholder may survive, whether it was filled or removed.
    EXPECT_FALSE(zawiera(d, "{{"));
    // Texts used only for groups must be absent from a single-pile report.
    EXPECT_FALSE(zawiera(d, "Liczba pali w grupie"));
    EXPECT_FALSE(zawiera(d, "a2·Tn"));
    // Units must use the superscript character, not a plain digit.
    EXPECT_TRUE(zawiera(d, "[kN/m³]"));
    EXPECT_FALSE(zawiera(d, "kN/m3"));

    // For a single pile: soil table, capacity table, analysis table.
    ASSERT_EQ(d.tabele.size(), 3u);
    const auto grunt = dane(d.tabele[0]);
    // One soil data row per layer in the project's Input.
    ASSERT_EQ(grunt.size(), w.p.Input.size());
    EXPECT_EQ(grunt[0][2].tekst, "1,80");
    EXPECT_EQ(grunt[0][4].tekst, "17,5");
    const auto nosnosc = dane(d.tabele[1]);
    // The rows expected in the report, taken from the same range the writer was given.
    const auto wiersze = wiersze_raportu(w.o, w.r.zakres);
    ASSERT_EQ(nosnosc.size(), wiersze.size());
    // Beside the capacities the base depth and its level, ground level 102,35 − Z.
    ASSERT_EQ(nosnosc[0].size(), 10u);
    // Columns 1, 6, 8 and 9 hold Lc, Nt, Z and ground level minus Z, each written with two
    // decimals and a comma.
    EXPECT_EQ(nosnosc.back()[1].tekst,
              liczba_na_tekst(2, *wiersze.back().Lc, Separator::przecinek));
    EXPECT_EQ(nosnosc.back()[6].tekst,
              liczba_na_tekst(2, *wiersze.back().Nt, Separator::przecinek));
    EXPECT_EQ(nosnosc.back()[8].tekst,
              liczba_na_tekst(2, wartosc(wiersze.back().Z), Separator::przecinek));
    EXPECT_EQ(nosnosc.back()[9].tekst,
              liczba_na_tekst(2, 102.35 - wartosc(wiersze.back().Z), Separator::przecinek));
    EXPECT_EQ(dane(d.tabele[2]).size(), wiersze.size());

    // Progress runs from 0 to 1000 and never goes down.
    ASSERT_FALSE(postep.empty());
    EXPECT_EQ(postep.front(), 0);
    EXPECT_EQ(postep.back(), 1000);
    EXPECT_TRUE(std::is_sorted(postep.begin(), postep.end()));
}

TEST(RaportDOCX, GrupaZTarciemNegatywnym) {
    auto w = test::policz("grupa_tarcie_negatywne.vrn");
    // The precision is set after policz, so it affects only the writing, not the calculation.
    w.r.dokladnosc = 0;
    Folder f;
    zapisz_do_DOCX(f / "g.docx", w.o, w.r, szablony, {});
    const Dokument d = dokument(f / "g.docx");
    // The group's pile count is expected verbatim, both among the data and in the
    // replacement-foundation list, in that order.
    w_kolejnosci(
        d, {"grupa pali", "Liczba pali w grupie:\t" + w.p.PILE_GROUP_NO,
            "Rozstaw osiowy pali:", "Szerokość grupy pali:", "Ntgr = m·m2·(Np+m1·Ns)+mn·Tn, Tn ≤ 0",
            "Wyniki nośności fundamentu zastępczego", "n = " + w.p.PILE_GROUP_NO,
            "A = ", "B = ", "d = ", "L = 2·(A+d)+2·(B+d) = ", "P = (A+d)·(B+d) = ",
            "Wyniki analizy nośności grupy pali oraz fundamentu zastępczego"});
    EXPECT_FALSE(zawiera(d, "{{"));
    EXPECT_TRUE(zawiera(d, " m²"));
    EXPECT_FALSE(zawiera(d, " m2"));
    // For a group: soil, capacity, analysis, replacement foundation and group analysis tables.
    ASSERT_EQ(d.tabele.size(), 5u);
    const auto nosnosc = dane(d.tabele[1]);
    ASSERT_FALSE(nosnosc.empty());
    // Twelve columns for a group, against ten for the single pile above.
    EXPECT_EQ(nosnosc[0].size(), 12u);
    // No decimals in the capacities, two in the lengths.
    EXPECT_EQ(nosnosc[0][3].tekst.find(','), std::string::npos);
    // Column 1 is the length Lc, which keeps its two decimals.
    EXPECT_NE(nosnosc[0][1].tekst.find(','), std::string::npos);
    // The replacement-foundation table has nine columns.
    EXPECT_EQ(dane(d.tabele[3])[0].size(), 9u);
}

// The user pile's base area is typeset like the template's units.
TEST(RaportDOCX, PalUzytkownikaZPolemPodstawyWM2) {
    // przyklad_office strips the "fixture:" prefix and joins the rest to VIRENO_FIXTURES/office,
    // so this resolves to VIRENO_FIXTURES/reports/pal_uzytkownika_grupa.vrn.
    const auto w = test::policz("fixture:../reports/pal_uzytkownika_grupa.vrn");
    Folder f;
    zapisz_do_DOCX(f / "u.docx", w.o, w.r, szablony, {});
    const Dokument d = dokument(f / "u.docx");
    // The area must be written with "m²", as the template writes its units.
    w_kolejnosci(d, {"Obwód trzonu pala:\t", "Pole podstawy stopy pala:\t0,09 m²"});
    EXPECT_FALSE(zawiera(d, " m2"));
    // Without a ground level the level column goes: ten columns of a group less one.
    const auto nosnosc = dane(d.tabele[1]);
    ASSERT_FALSE(nosnosc.empty());
    EXPECT_EQ(nosnosc[0].size(), 11u);
    // The text "m npm" appears in no paragraph, table headings included.
    EXPECT_FALSE(zawiera(d, "m npm"));
}

TEST(RaportDOCX, RuraOtwartaMaWzoryZa2) {
    // This fixture lies under the office fixtures folder itself.
    const auto w = test::policz("fixture:rura_otwarta.vrn");
    Folder f;
    zapisz_do_DOCX(f / "r.docx", w.o, w.r, szablony, {});
    const Dokument d = dokument(f / "r.docx");
    // The formula with the a1 and a2 factors must appear after the pipe's name and diameter.
    w_kolejnosci(d, {"Rura stalowa otwarta 0,40 m", "Średnica pala:\t0,40 m",
                     "Nt = m·(a1·Np+a2·Ns)+Tn, Tn ≤ 0"});
}

// Rows with invented condition codes: the capacity row is red unless both conditions hold,
// the analysis colours each note by its own condition, the group tables by codes 4 and 5.
TEST(RaportDOCX, CzerwoneSaDokladnieWierszeNiespelniajaceWarunkow) {
    auto w = test::policz("grupa_tarcie_negatywne.vrn");
    auto wiersze = w.o.Output.widoczne();
    // The visible rows are copied so their codes can be changed. wstaw then refills the emptied
    // output in the same order, so row i of each table matches kopia[i].
    std::vector<WierszOutput> kopia(wiersze.begin(), wiersze.end());
    Obliczenia o = w.o;
    o.Output = {};
    for (std::size_t i = 0; i < kopia.size(); ++i) {
        // Warunek is 0, and so fails, on rows 0, 3, 6, …; Warunek4 is 1 on rows 1, 5, 9, …;
        // Warunek5 is 1 on rows 2, 7, 12, …. For example, row 5 has Warunek 2 and Warunek4 1: its
        // capacity row is black unless it carries nothing, its replacement-foundation row is red,
        // and in the group analysis column 2 is red and column 3 is black.
        kopia[i].Warunek = static_cast<int>(i % 3);      // 0 fails
        kopia[i].Warunek2 = static_cast<int>(i % 2 + 1); // never fails
        kopia[i].Warunek4 = static_cast<int>(i % 4 == 1);
        kopia[i].Warunek5 = static_cast<int>(i % 5 == 2);
        o.Output.wstaw(kopia[i]);
    }
    Folder f;
    zapisz_do_DOCX(f / "k.docx", o, w.r, szablony, {});
    const Dokument d = dokument(f / "k.docx");
    const auto nosnosc = dane(d.tabele[1]);
    const auto analiza = dane(d.tabele[2]);
    const auto zastepczy = dane(d.tabele[3]);
    const auto analiza_grupy = dane(d.tabele[4]);
    ASSERT_EQ(nosnosc.size(), kopia.size());
    // Colours are compared as the w:val hex written, without a '#'.
    const auto kolor = [](bool czerwony) { return czerwony ? "FF0000" : "000000"; };
    for (std::size_t i = 0; i < kopia.size(); ++i) {
        // A length that carries nothing is red whatever its conditions.
        const bool zle = i % 3 == 0 || nosnosc_niedodatnia(kopia[i]);
        for (const Komorka& k : nosnosc[i])
            EXPECT_EQ(k.kolor, kolor(zle)) << "wiersz " << i + 1;
        EXPECT_EQ(analiza[i][2].kolor, kolor(i % 3 == 0)) << i + 1; // the condition's own note
        // Column 3 follows Warunek2, which never fails here, so it stays black.
        EXPECT_EQ(analiza[i][3].kolor, kolor(false)) << i + 1;
        // Column 1 sets no colour at all, which differs from an explicit black.
        EXPECT_EQ(analiza[i][1].kolor, "") << i + 1;
        const bool zle_grupa = i % 4 == 1 || i % 5 == 2;
        for (const Komorka& k : zastepczy[i])
            EXPECT_EQ(k.kolor, kolor(zle_grupa)) << "wiersz " << i + 1;
        EXPECT_EQ(analiza_grupy[i][2].kolor, kolor(i % 4 == 1)) << i + 1;
        EXPECT_EQ(analiza_grupy[i][3].kolor, kolor(i % 5 == 2)) << i + 1;
    }
}

// A 1 × 1 grey PNG.
const std::string maly_png(
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
    "\x00\x01\x08\x00\x00\x00\x00\x3A\x7E\x9B\x55\x00\x00\x00\x0A\x49\x44\x41\x54\x78\x9C\x63"
    "\xF8\x0F\x00\x01\x01\x01\x00\xB1\x38\xF6\x14\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60"
    "\x82",
    67);

// A depth-first search for any element named nazwa below n; n itself is not tested.
bool potomek(pugi::xml_node n, const char* nazwa) {
    for (pugi::xml_node d : n.children())
        if (std::string_view(d.name()) == nazwa || potomek(d, nazwa)) return true;
    return false;
}

// The profile and the compression chart follow the capacity table side by side in one
// paragraph, shrunk together to the text's width; the tension chart follows the analysis at its
// printed size. Each picture is a word/media/ part of its own that the document names through a
// relationship; the package declares the PNG content type.
TEST(RaportDOCX, RysunkiPoTabeliNosnosciJakoCzesciPakietu) {
    // The same bytes three times, but with different sizes and descriptions. The third description
    // holds <, & and quotes, so the descr attribute has to be escaped on writing to read back
    // equal.
    const std::vector<Rysunek> rysunki = {
        {maly_png, 9.7, 13.9, "Przekrój geotechniczny"},
        {maly_png, 9.6, 13.8, "Przyrost nośności na wciskanie Nt"},
        {maly_png, 9.5, 13.7, "Opis <z> & \"znakami\""}};
    // Both a single pile and a group are checked, since they use different templates.
    for (const char* nazwa : {"pal_pojedynczy.vrn", "grupa_tarcie_negatywne.vrn"}) {
        SCOPED_TRACE(nazwa);
        const auto w = test::policz(nazwa);
        Folder f;
        zapisz_do_DOCX(f / "r.docx", w.o, w.r, szablony, rysunki);
        const auto czesci = rozpakuj(wczytaj_bajty(f / "r.docx"), "r.docx");

        pugi::xml_document relacje, typy, d;
        test::parsuj(relacje, test::czesc(f / "r.docx", "word/_rels/document.xml.rels"));
        test::parsuj(typy, test::czesc(f / "r.docx", "[Content_Types].xml"));
        test::parsuj(d, test::czesc(f / "r.docx", "word/document.xml"));
        // The PNG type is declared once by extension, not per part.
        EXPECT_TRUE(typy.select_node("/Types/Default[@Extension='png' and "
                                     "@ContentType='image/png']"));

        // The body's order: capacity table, formulas, two pictures in one paragraph, the
        // analysis heading and table, the last picture.
        std::vector<std::string> porzadek;
        std::vector<pugi::xml_node> obrazy;
        int tabel = 0;
        // Only the body's direct children are looked at, so paragraphs inside table cells are
        // never matched here.
        for (pugi::xml_node n : d.document_element().child("w:body").children()) {
            std::string t, k;
            zbierz_teksty(n, t, k);
            if (std::string_view(n.name()) == "w:tbl")
                porzadek.push_back("tabela " + std::to_string(++tabel));
            else if (potomek(n, "w:drawing")) {
                // Each wp:inline in the paragraph is one picture placed in line with the text.
                const auto w_akapicie = n.select_nodes(".//wp:inline");
                porzadek.push_back("rysunki: " + std::to_string(w_akapicie.size()));
                for (pugi::xpath_node x : w_akapicie)
                    obrazy.push_back(x.node());
            } else {
                // A paragraph's text starts with the tabs of its tab stops.
                for (const char* akapit : {"Nt = m", "Wyniki analizy warunków normowych"})
                    if (t.find(akapit) != std::string::npos) porzadek.emplace_back(akapit);
            }
        }
        // Only the first seven entries are compared, so the group's extra tables later in the body
        // do not change the expected order.
        porzadek.resize(std::min<std::size_t>(porzadek.size(), 7));
        EXPECT_EQ(porzadek, (std::vector<std::string>{
                                "tabela 1", "tabela 2", "Nt = m", "rysunki: 2",
                                "Wyniki analizy warunków normowych", "tabela 3", "rysunki: 1"}));
        ASSERT_EQ(obrazy.size(), rysunki.size());

        // A4 between the templates' margins, less a little room for the line's end.
        const double szerokosc = (11906 - 1134 - 1021) / (1440 / 2.54) - 0.2;
        const double skala = szerokosc / (rysunki[0].szerokosc_cm + rysunki[1].szerokosc_cm);
        const double skale[] = {skala, skala, 1.0};
        std::set<std::string> czesci_obrazow;
        for (std::size_t i = 0; i < obrazy.size(); ++i) {
            const pugi::xml_node inline_ = obrazy[i];
            // 360000 EMU per cm: the first picture's cx is about 9.7 × 0.881 × 360000, roughly
            // 3.08 million.
            EXPECT_EQ(inline_.child("wp:extent").attribute("cx").as_llong(),
                      std::llround(rysunki[i].szerokosc_cm * skale[i] * 360000));
            EXPECT_EQ(inline_.child("wp:extent").attribute("cy").as_llong(),
                      std::llround(rysunki[i].wysokosc_cm * skale[i] * 360000));
            // pugixml unescapes on parsing, so an equal description proves the writer escaped it.
            EXPECT_EQ(std::string(inline_.child("wp:docPr").attribute("descr").value()),
                      rysunki[i].opis);
            // The blip's r:embed names the relationship that leads to the image part.
            const std::string id =
                obrazy[i].select_node(".//a:blip").node().attribute("r:embed").value();
            const pugi::xml_node r =
                relacje.select_node(("/Relationships/Relationship[@Id='" + id + "']").c_str())
                    .node();
            ASSERT_TRUE(r) << id;
            EXPECT_EQ(std::string(r.attribute("Type").value()),
                      "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
            // Relationship targets are relative to the word/ folder.
            const std::string czesc = "word/" + std::string(r.attribute("Target").value());
            EXPECT_TRUE(czesc.starts_with("word/media/")) << czesc;
            czesci_obrazow.insert(czesc);
            const std::string png = test::czesc(f / "r.docx", czesc);
            // The part must start with the PNG signature and hold the given bytes unchanged.
            EXPECT_TRUE(png.starts_with("\x89PNG\r\n\x1A\n"));
            EXPECT_EQ(png, rysunki[i].png);
        }
        // All three pictures share the same bytes, yet each must get a part of its own.
        EXPECT_EQ(czesci_obrazow.size(), rysunki.size()); // one part per picture
        // The drawing markup's prefixes must be declared on the root for the document to parse in
        // Word.
        for (const char* ns : {"xmlns:wp", "xmlns:a", "xmlns:pic", "xmlns:r"})
            EXPECT_TRUE(d.document_element().attribute(ns)) << ns;
    }
}

// A soil value the designer typed over the standard's is marked, and a footnote below the
// soil table says so; without such a value the footnote's paragraph is gone.
TEST(RaportDOCX, WartoscPrzyjetaPrzezProjektantaOznaczona) {
    Folder f;
    auto w = test::policz("pal_pojedynczy.vrn");
    zapisz_do_DOCX(f / "bez.docx", w.o, w.r, VIRENO_SZABLONY, {});
    const Dokument bez = dokument(f / "bez.docx");
    // Without a changed value, neither the footnote nor a leftover placeholder may appear.
    EXPECT_FALSE(zawiera(bez, "Wartość przyjęta"));
    EXPECT_FALSE(zawiera(bez, "{{"));

    // The second layer's Q is overwritten and flagged as changed. przyjmij_teksty then rebuilds
    // the run's texts, without which the report would still show the calculated value.
    w.p.Input[1].Q = 1234.0;
    w.p.Input[1].ZmianaQ = 1;
    test::przyjmij_teksty(w);
    zapisz_do_DOCX(f / "z.docx", w.o, w.r, VIRENO_SZABLONY, {});
    const Dokument z = dokument(f / "z.docx");
    ASSERT_FALSE(z.tabele.empty());
    const auto wiersze = dane(z.tabele.front());
    ASSERT_GT(wiersze.size(), 1u);
    // Data row 1 is the second layer, matching Input[1]; the value is written with one decimal, a
    // comma and the mark.
    const auto q = std::find_if(wiersze[1].begin(), wiersze[1].end(),
                                [](const Komorka& k) { return k.tekst == "1234,0*"; });
    EXPECT_NE(q, wiersze[1].end());
    EXPECT_TRUE(zawiera(z, "* Wartość przyjęta przez projektanta"));
    // Exactly one paragraph more. Since empty paragraphs are counted, this shows the footnote's
    // paragraph is removed, not just emptied, when no value is marked.
    EXPECT_EQ(z.akapity.size(), bez.akapity.size() + 1);
}

TEST(RaportDOCX, PrzedzialWybieraWiersze) {
    auto w = test::policz("pal_pojedynczy.vrn");
    // An inclusive range: lengths 5 to 7 give three rows in this example, so its lengths step by
    // 1,00 m.
    w.r.zakres = {5, 7};
    Folder f;
    zapisz_do_DOCX(f / "z.docx", w.o, w.r, szablony, {});
    const auto nosnosc = dane(dokument(f / "z.docx").tabele[1]);
    ASSERT_EQ(nosnosc.size(), 3u);
    EXPECT_EQ(nosnosc[0][1].tekst, "5,00");
    EXPECT_EQ(nosnosc[2][1].tekst, "7,00");
}

// A template re-saved by a word processor: a placeholder split over runs, the user's text
// looking like a placeholder.
TEST(RaportDOCX, ZnacznikRozdzielonyNaPrzebiegiITekstUzytkownika) {
    auto w = test::policz("pal_pojedynczy.vrn");
    // The user's text holds braces that look like a placeholder, XML special characters and a
    // control character. The expected output keeps the first two literally and drops the control
    // character.
    w.p.FILE_TITLE = "Most {{woda}} & <nr 2>\x01";
    test::przyjmij_teksty(w);
    Folder f;
    std::vector<CzescPakietu> czesci = rozpakuj(wczytaj_bajty(szablony / "doc_p.docx"), "doc_p");
    for (CzescPakietu& c : czesci)
        if (c.nazwa == "word/document.xml") {
            // The template must contain this exact markup, or the test cannot rewrite it.
            const std::string z = "<w:t xml:space=\"preserve\">{{tytul}}</w:t>";
            const auto i = c.tresc.find(z);
            ASSERT_NE(i, std::string::npos);
            // {{tytul}} becomes "{{ty", a bold "tu" and "l}}" in three runs, with text before and
            // after it, as a word processor may save it.
            c.tresc.replace(i, z.size(),
                            "<w:t>Obiekt: {{ty</w:t></w:r><w:r><w:rPr><w:b/></w:rPr>"
                            "<w:t>tu</w:t></w:r><w:r><w:t>l}} (koniec)</w:t>");
        }
    // A templates folder holding only doc_p.docx, the template this single-pile example selects.
    std::filesystem::create_directory(f / "szablony");
    zapisz_pakiet(f / "szablony" / "doc_p.docx", czesci);
    zapisz_do_DOCX(f / "t.docx", w.o, w.r, f / "szablony", {});
    const Dokument d = dokument(f / "t.docx");
    EXPECT_TRUE(zawiera(d, "Obiekt: Most {{woda}} & <nr 2> (koniec)"));
}

TEST(RaportDOCX, BledyNiczegoNieNiszcza) {
    auto w = test::policz("pal_pojedynczy.vrn");
    Folder f;
    const auto plik = f / "stary.docx";
    { std::ofstream(plik) << "stary"; }
    try {
        // The templates folder does not exist, so reading the template must throw.
        zapisz_do_DOCX(plik, w.o, w.r, f / "brak", {});
        FAIL();
    } catch (const BladPliku& b) {
        // The error names the missing template file.
        EXPECT_EQ(b.plik(), f / "brak" / "doc_p.docx");
    }
    EXPECT_EQ(test::bajty_pliku(plik), "stary");
    // No temporary or partial file may be left beside the old one.
    EXPECT_EQ(f.liczba_plikow(), 1u);
}

TEST(RaportDOCX, NazwaPliku) {
    // ".docx" is appended unless the name already ends in it; the comparison is case-sensitive, so
    // ".DOCX" gets another extension.
    EXPECT_EQ(nazwa_pliku_DOCX("wyniki"), "wyniki.docx");
    EXPECT_EQ(nazwa_pliku_DOCX("wyniki.docx"), "wyniki.docx");
    EXPECT_EQ(nazwa_pliku_DOCX("wyniki.DOCX"), "wyniki.DOCX.docx");
}

// The study's columns as wide as their contents: a long verdict or kind's name wraps at a
// bound, a number never, a heading never inside a word; in Word they fill the page's text
// width exactly, each cell as wide as its column.
TEST(RaportDOCX, KolumnyStudiumWedlugTresci) {
    TabelaStudium t;
    t.naglowki = {"Rodzaj pala", "Nt [kN]", "Wykorzystanie", "Werdykt"};
    // Numeric columns are the ones never wrapped.
    t.liczbowe = {false, true, true, false};
    const auto wiersz = [](std::vector<KomorkaStudium> k) {
        WierszStudium w;
        w.komorki = std::move(k);
        return w;
    };
    t.wiersze = {wiersz({{"Pal prefabrykowany żelbetowy o bardzo długiej nazwie rodzaju", {}},
                         {"1207,42", 1207.42},
                         {"0,7", 0.7},
                         {"POPRAWNA DŁUGOŚĆ PALA L=11,00 m", {}}}),
                 wiersz({{"Pal wiercony", {}}, {"13207,42", 13207.42}, {"", {}}, {"", {}}})};
    // The verdict: 20 capitals (Ó, Ś, Ć and Ł among them) and 11 others.
    const std::vector<double> s = szerokosci_kolumn(t);
    ASSERT_EQ(s.size(), 4u);
    // The kind's name is longer than 40, so its column is capped at the bound of 40.
    EXPECT_DOUBLE_EQ(s[0], 40);
    // The widest number, "13207,42", has 8 characters and is never wrapped; the longest heading
    // word, "[kN]", is shorter.
    EXPECT_DOUBLE_EQ(s[1], 8);
    // The heading "Wykorzystanie" is one capital at 1.3 plus 12 others at 1; it is wider than
    // "0,7" and never breaks inside the word.
    EXPECT_DOUBLE_EQ(s[2], 12 + 1.3);
    // 37 characters in all, under the bound of 40, so the verdict stays on one line.
    EXPECT_DOUBLE_EQ(s[3], 20 * 1.3 + 11);

    Folder f;
    zapisz_studium_DOCX(f / "s.docx", {"Dobór pala"}, t, std::nullopt);
    pugi::xml_document d;
    test::parsuj(d, test::czesc(f / "s.docx", "word/document.xml"));
    std::vector<int> kolumny;
    for (const auto& x : d.select_nodes("//w:tbl/w:tblGrid/w:gridCol"))
        kolumny.push_back(x.node().attribute("w:w").as_int());
    ASSERT_EQ(kolumny.size(), 4u);
    // The grid columns add up to exactly 16838 − 1700 = 15138 twips, with no rounding remainder.
    EXPECT_EQ(std::accumulate(kolumny.begin(), kolumny.end(), 0), 16838 - 2 * 850);
    EXPECT_GT(kolumny[0], kolumny[3]);
    // The widths stay proportional to the content: the capped name is widest, and the verdict is
    // more than three times the number column.
    EXPECT_GT(kolumny[3], 3 * kolumny[1]);
    for (const auto& tr : d.select_nodes("//w:tbl/w:tr")) {
        std::size_t k = 0;
        // Every row has four cells, each as wide as its grid column.
        for (const auto& w : tr.node().select_nodes("w:tc/w:tcPr/w:tcW"))
            EXPECT_EQ(w.node().attribute("w:w").as_int(), kolumny.at(k++));
        EXPECT_EQ(k, 4u);
    }
}

} // namespace
} // namespace vireno
