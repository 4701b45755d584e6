/*
 * Checks the pile model with GoogleTest cases covering four areas: how list indices map to stored
 * pile-kind codes, how technology codes map to their texts, what base area, circumference and
 * diameters come out of a project's section fields, and how the technological coefficients Sp, Ss
 * and Sw are chosen. Coefficients can come from three sources: the program's table (from
 * testy::tablica_programu or filled by hand through znajdz), the project's own row in
 * wspolczynniki_projektu, or, for the user pile, the texts in PILE_USER_WSP. Most cases build a
 * fresh Projekt, set the pile kind and technology, and compare each result with a hand-worked
 * value. Cases that parse text run once for each decimal separator in oba_separatory.
 */
#include "../wspolne/tablica_programu.hpp"
#include "model/grunty.hpp"
#include "model/pal.hpp"
#include "projekt_testowy.hpp"

#include <gtest/gtest.h>

namespace vireno {
namespace {

using testy::oba_separatory;
using testy::w_formacie;

// Index 0 of the kind list is the user pile, and the list order is what the index–code pairs below
// rely on.
TEST(RodzajePali, IndeksyIKody) {
    EXPECT_EQ(lista_rodzajow_pali[0], "pal użytkownika");
    EXPECT_EQ(lista_rodzajow_pali[1], "żelbetowy prefabrykowany");
    EXPECT_EQ(lista_rodzajow_pali[3], "z rury stalowej z dnem otwartym");
    EXPECT_EQ(lista_rodzajow_pali[4], "wiercony bez iniekcji pod podstawą");
    EXPECT_EQ(lista_rodzajow_pali[7], "CFA");

    // The nine indices map to codes 1, 2, 3, 4, 5, 7, 10, 11, 13. Codes 6, 8, 9 and 12 are gaps.
    // Each pair is checked in both directions, so the two functions must stay inverse to each
    // other.
    const std::pair<int, int> indeks_kod[] = {{0, 1}, {1, 2},  {2, 3},  {3, 4}, {4, 5},
                                              {5, 7}, {6, 10}, {7, 11}, {8, 13}};
    for (auto [indeks, kod] : indeks_kod) {
        EXPECT_EQ(rodzaj_z_indeksu(indeks), kod) << indeks;
        EXPECT_EQ(indeks_z_rodzaju(kod), indeks) << kod;
    }
    // An absent, negative or past-the-end index falls back to code 0 rather than failing.
    EXPECT_EQ(rodzaj_z_indeksu(std::nullopt), 0);
    EXPECT_EQ(rodzaj_z_indeksu(9), 0);
    EXPECT_EQ(rodzaj_z_indeksu(-1), 0);
    // Codes in the gaps, 0 and negatives have no list index, so the optional comes back empty.
    for (int kod : {0, 6, 8, 9, 12, 14, -1})
        EXPECT_FALSE(indeks_z_rodzaju(kod)) << kod;
}

// Technology codes 1 to 8 must survive a round trip through their texts.
TEST(Technologie, KodZTekstuIListyRodzajow) {
    for (int kod = 1; kod <= 8; ++kod)
        EXPECT_EQ(technologia_z_tekstu(tekst_technologii(kod)), kod) << kod;
    EXPECT_EQ(technologia_z_tekstu("wpłukiwany (ostatni 1m wbijany)"), 3);
    EXPECT_EQ(technologia_z_tekstu("wiercony metodą obrotowo-ssącą z płuczką wodną"), 8);
    // Text matching is exact: a capital letter, a trailing space or a shorter prefix all give code
    // 0.
    for (const char* t : {"", "Wbijany", "wbijany ", "wiercony"})
        EXPECT_EQ(technologia_z_tekstu(t), 0) << t;
    // Codes outside 1..8 have no text and yield an empty string.
    EXPECT_EQ(tekst_technologii(0), "");
    EXPECT_EQ(tekst_technologii(9), "");

    // The user pile offers all eight technologies. Prefabricated piles and both steel tubes offer
    // the driven ones, 1 to 3. Bored piles offer 4 to 8. Vibro, Franki and CFA piles offer none,
    // as do the unknown codes 0 and 13.
    const std::vector<int> wbijane{1, 2, 3}, wiercone{4, 5, 6, 7, 8},
        wszystkie{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(lista_technologii(pal_uzytkownika), wszystkie);
    for (int r : {pal_prefabrykowany, pal_rura_zamknieta, pal_rura_otwarta})
        EXPECT_EQ(lista_technologii(r), wbijane) << r;
    EXPECT_EQ(lista_technologii(pal_wiercony), wiercone);
    for (int r : {0, pal_vibro, pal_franki, pal_cfa, 13})
        EXPECT_TRUE(lista_technologii(r).empty());

    // A stored technology is kept only when it is in the kind's list. For example, 4 stays for a
    // bored pile but becomes 0 for a prefabricated one, and 9 is in no list.
    EXPECT_EQ(przywroc_technologie(pal_wiercony, 4), 4);
    EXPECT_EQ(przywroc_technologie(pal_prefabrykowany, 4), 0);
    EXPECT_EQ(przywroc_technologie(pal_uzytkownika, 8), 8);
    EXPECT_EQ(przywroc_technologie(pal_vibro, 1), 0);
    EXPECT_EQ(przywroc_technologie(pal_rura_otwarta, 9), 0);
}

// One geometry case. It holds the pile kind, the diameter text written with a comma, the
// expanded-base choice and the expanded-diameter text. It also holds the expected base area, shaft
// circumference, diameter and reduced diameter, all to 0.001, plus the inner tube diameter, which
// only the open tube has.
struct Geometria {
    int rodzaj;
    const char* D;
    std::optional<int> poszerzenie;
    const char* De;
    double pole, obwod, srednica, sprowadzona;
    std::optional<double> wewnetrzna;
};

// Square piles: a 0.40 side gives an area of 0.16, a perimeter of 1.6 and a reduced diameter
// √(4·0.16/π) = 0.4514 → 0.451. With an expanded base, the area comes from the expanded size
// (0.44² = 0.1936 → 0.194) while the perimeter stays the shaft's. Circular piles: 0.508 gives an
// area of π·0.508²/4 = 0.2027 → 0.203 and an inner diameter of 0.96 × 0.508 = 0.4877 → 0.488.
TEST(GeometriaPala, PrzekrojeKwadratoweIKolowe) {
    const Geometria przypadki[] = {
        {pal_prefabrykowany, "0,40", 0, "", 0.160, 1.600, 0.400, 0.451, std::nullopt},
        {pal_prefabrykowany, "0,30", 1, "0,50", 0.250, 1.200, 0.300, 0.564, std::nullopt},
        {pal_prefabrykowany, "0,30", 1, "0,44", 0.194, 1.200, 0.300, 0.496, std::nullopt},
        // The expanded size counts only when the expanded base is chosen.
        {pal_prefabrykowany, "0,40", 0, "0,60", 0.160, 1.600, 0.400, 0.451, std::nullopt},
        {pal_rura_zamknieta, "0,508", 0, "", 0.203, 1.596, 0.508, 0.508, std::nullopt},
        {pal_rura_otwarta, "0,508", 0, "", 0.203, 1.596, 0.508, 0.508, 0.488},
        // The inner diameter is taken from the rounded diameter 0.520 (0.96 × 0.5204 = 0.49958).
        {pal_rura_otwarta, "0,5204", 0, "", 0.213, 1.635, 0.520, 0.520, 0.499},
        {pal_wiercony, "0,50", 1, "0,80", 0.503, 1.571, 0.500, 0.800, std::nullopt},
        {pal_cfa, "0,60", 0, "", 0.283, 1.885, 0.600, 0.600, std::nullopt},
    };
    // Every case runs with each separator, because w_formacie rewrites the comma texts so the
    // parsing is exercised both ways.
    for (Separator s : oba_separatory)
        for (const auto& p : przypadki) {
            Projekt pr;
            pr.PILE_TYPE = p.rodzaj;
            pr.PILE_DIAMETER = w_formacie(p.D, s);
            pr.PILE_WITH_EXPANDED_BASE = p.poszerzenie;
            pr.PILE_EXPANDED_DIAMETER = w_formacie(p.De, s);
            const GeometriaPala g = geometria_pala(pr, s);
            // Kind and diameter text label any failing case in the test output.
            const std::string opis = std::to_string(p.rodzaj) + " " + p.D;
            EXPECT_DOUBLE_EQ(g.pole_podstawy, p.pole) << opis;
            EXPECT_DOUBLE_EQ(g.obwod_trzonu, p.obwod) << opis;
            EXPECT_DOUBLE_EQ(g.srednica, p.srednica) << opis;
            EXPECT_DOUBLE_EQ(g.srednica_sprowadzona, p.sprowadzona) << opis;
            // The optional comparison also requires the inner diameter to be empty for every kind
            // except the open tube.
            EXPECT_EQ(g.srednica_wewnetrzna_rury, p.wewnetrzna) << opis;
        }
}

TEST(GeometriaPala, PalUzytkownikaZDanychPrzekroju) {
    for (Separator s : oba_separatory) {
        Projekt p;
        p.PILE_TYPE = pal_uzytkownika;
        p.PILE_DIAMETER = w_formacie("0,90", s); // not read for the user pile
        p.PILE_USER_BASE_AREA = w_formacie("0,0314", s);
        p.PILE_USER_CIRCUMFERENCE = w_formacie("0,63", s);
        p.PILE_USER_DIAMETER = w_formacie("0,2", s);
        const GeometriaPala g = geometria_pala(p, s);
        EXPECT_DOUBLE_EQ(g.pole_podstawy, 0.031);
        EXPECT_DOUBLE_EQ(g.obwod_trzonu, 0.630);
        EXPECT_DOUBLE_EQ(g.srednica, 0.200);
        EXPECT_DOUBLE_EQ(g.srednica_sprowadzona, 0.200); // √(4·0.0314/3.14159) = 0.19995
        EXPECT_FALSE(g.srednica_wewnetrzna_rury);
    }
}

// A diameter text that is not one number throws BladKonwersji instead of yielding 0.
TEST(GeometriaPala, TekstNieBedacyLiczba) {
    Projekt p;
    p.PILE_TYPE = pal_prefabrykowany;
    p.PILE_DIAMETER = "0,4,0";
    EXPECT_THROW(geometria_pala(p, Separator::przecinek), BladKonwersji);
    p.PILE_DIAMETER = "0,40";
    p.PILE_WITH_EXPANDED_BASE = 1; // expanded size empty
    EXPECT_THROW(geometria_pala(p, Separator::przecinek), BladKonwersji);
}

// The prefabricated pile's rows as the program ships them; every other kind has no row until
// the table is completed: its coefficients stay empty, never 0.
TEST(WspolczynnikiTechnologiczne, PalPrefabrykowanyIInneRodzaje) {
    // One coefficient case: kind, technology, soil name, the ID or IL value, and the three
    // expected coefficients. An empty optional means there is no table cell, which is distinct
    // from a stored 0.
    struct Przypadek {
        int rodzaj, technologia;
        const char* grunt;
        double idil;
        std::optional<double> Sp, Ss, Sw;
    };
    // Short name so the rows that expect no coefficients stay readable.
    const std::nullopt_t brak = std::nullopt;
    // For "Glina", the class changes below IL 0: IL −0.01 gives 1.0/1.0/0.7, while IL 0 up to 0.80
    // gives 1.0/0.9/0.6. For "Piasek średni", ID up to 0.67, and a computed value a hair above it,
    // gives 1.1/1.1/0.6, while 0.68 gives 1.0/1.0/0.6. Technology 2 on "Glina" has an explicit row
    // of zeros.
    const Przypadek przypadki[] = {
        {2, 1, "Glina", 0.30, 1.0, 0.9, 0.6},
        {2, 1, "Glina", 0, 1.0, 0.9, 0.6},
        {2, 1, "Glina", -0.01, 1.0, 1.0, 0.7},
        {2, 1, "Glina", 0.80, 1.0, 0.9, 0.6},
        {2, 1, "Piasek średni", 0.67, 1.1, 1.1, 0.6},
        {2, 1, "Piasek średni", 0.67 + 1e-12, 1.1, 1.1, 0.6},
        {2, 1, "Piasek średni", 0.68, 1.0, 1.0, 0.6},
        {2, 1, "Piasek średni", 0.10, 1.1, 1.1, 0.6},
        {2, 1, "Piasek pylasty", 1.2, 1.0, 1.0, 0.6},
        {2, 1, "", 0.5, 1.1, 1.1, 0.6},     // unknown soil counts as non-cohesive
        {2, 1, "Torf", 0.5, 1.0, 0.9, 0.6}, // organic soils count as cohesive
        {2, 1, "Namuł", -0.1, 1.0, 1.0, 0.7},
        {2, 2, "Glina", 0.30, 0, 0, 0},
        {2, 2, "Piasek drobny", 0.5, 1.0, 0.8, 0.5},
        {2, 3, "Piasek drobny", 0.9, 1.0, 0.8, 0.4},
        {2, 3, "Ił", -0.2, 0, 0, 0},
        {2, 0, "Piasek drobny", 0.5, brak, brak, brak},
        {2, 4, "Piasek drobny", 0.5, brak, brak, brak},
        {3, 1, "Piasek drobny", 0.5, brak, brak, brak},
        {4, 3, "Glina", 0.5, brak, brak, brak},
        {5, 4, "Glina", 0.3, brak, brak, brak},
        {7, 0, "Piasek drobny", 0.5, brak, brak, brak},
        {7, 2, "Piasek drobny", 0.5, brak, brak, brak},
        {11, 0, "Torf", 0.5, brak, brak, brak},
        {0, 0, "Piasek drobny", 0.5, brak, brak, brak},
    };
    for (const auto& p : przypadki) {
        Projekt pr;
        pr.PILE_TYPE = p.rodzaj;
        pr.PILE_TECHNOLOGY = p.technologia;
        // Only the soil's group is passed, so the soil name matters only through grupa_gruntu.
        const auto w = wspolczynniki_technologiczne(
            pr, testy::tablica_programu(), grupa_gruntu(p.grunt), p.idil, Separator::przecinek);
        const std::string opis = std::to_string(p.rodzaj) + "/" + std::to_string(p.technologia) +
                                 " " + p.grunt + " " + std::to_string(p.idil);
        EXPECT_EQ(w.Sp, p.Sp) << opis;
        EXPECT_EQ(w.Ss, p.Ss) << opis;
        EXPECT_EQ(w.Sw, p.Sw) << opis;
    }
}

// A completed row reaches every kind, and kinds without a technology list find it under
// technology 0 whatever technology the file stored.
TEST(WspolczynnikiTechnologiczne, UzupelnionyWierszTablicy) {
    // A default table is completed by hand: the row that znajdz finds for kind 7 and technology 0
    // gets values only in its plastic cohesive class.
    TablicaWspolczynnikow t;
    t.znajdz(7, 0)->klasy[static_cast<std::size_t>(KlasaTablicy::spoiste_plastyczne)] = {0.9, 0.8,
                                                                                         0.7};
    Projekt pr;
    // The stored technology 3 is ignored because this kind has no technology list, and the row
    // under technology 0 is used.
    pr.PILE_TYPE = pal_vibro;
    pr.PILE_TECHNOLOGY = 3;
    const auto w =
        wspolczynniki_technologiczne(pr, t, grupa_gruntu("Glina"), 0.4, Separator::przecinek);
    EXPECT_EQ(w, (WspolczynnikiTechnologiczne{0.9, 0.8, 0.7}));
    // IL 0.8 falls outside the plastic cohesive class, whose cell is the only one set, so Sp stays
    // empty.
    EXPECT_FALSE(
        wspolczynniki_technologiczne(pr, t, grupa_gruntu("Glina"), 0.8, Separator::przecinek).Sp);
}

// The project's own row computes its pile wherever it is opened; a row of another pile (the
// kind or technology changed since) does not, and the table's row applies.
TEST(WspolczynnikiTechnologiczne, WierszProjektuPrzedTablica) {
    // Position of the plastic cohesive class in each row's klasy array.
    const auto klasa = static_cast<std::size_t>(KlasaTablicy::spoiste_plastyczne);
    // The project's own row, with source text "biuro" and one class set to 0.9/0.8/0.7. The table
    // rows below hold different values, so Sp shows which source was used: 0.9 for the project
    // row, 1.5 for the table's vibro row, 1.2 for the table's bored technology 5 row.
    PozycjaTablicy wlasny{pal_vibro, 0, "biuro", {}};
    wlasny.klasy[klasa] = {0.9, 0.8, 0.7};
    TablicaWspolczynnikow t;
    t.znajdz(pal_vibro, 0)->klasy[klasa] = {1.5, 1.4, 1.3};
    t.znajdz(pal_wiercony, 5)->klasy[klasa] = {1.2, 1.1, 1.0};
    const std::nullopt_t brak = std::nullopt;
    struct Przypadek {
        const char* opis;
        int rodzaj, technologia;
        std::optional<PozycjaTablicy> wiersz;
        std::optional<double> Sp;
        bool wlasne;
    };
    // A copy relabelled as bored technology 4, which no longer matches a project stored with
    // technology 5.
    PozycjaTablicy wiercony = wlasny;
    wiercony.rodzaj = pal_wiercony;
    wiercony.technologia = 4;
    const Przypadek przypadki[] = {
        {"wiersz projektu", pal_vibro, 0, wlasny, 0.9, true},
        {"technologia zapisana przy rodzaju bez listy", pal_vibro, 3, wlasny, 0.9, true},
        {"brak wiersza: tablica", pal_vibro, 0, brak, 1.5, false},
        {"wiersz innego rodzaju", pal_franki, 0, wlasny, brak, false},
        {"wiersz innej technologii", pal_wiercony, 5, wiercony, 1.2, false},
    };
    for (const Przypadek& c : przypadki) {
        Projekt pr;
        pr.PILE_TYPE = c.rodzaj;
        pr.PILE_TECHNOLOGY = c.technologia;
        pr.wspolczynniki_projektu = c.wiersz;
        const auto w =
            wspolczynniki_technologiczne(pr, t, grupa_gruntu("Glina"), 0.4, Separator::przecinek);
        EXPECT_EQ(w.Sp, c.Sp) << c.opis;
        // wspolczynniki_wlasne is true exactly in the cases where the project's row supplied the
        // value.
        EXPECT_EQ(wspolczynniki_wlasne(pr), c.wlasne) << c.opis;
    }
    // The user pile's coefficients are the project's own whatever row it holds.
    Projekt uzytkownika;
    uzytkownika.PILE_TYPE = pal_uzytkownika;
    uzytkownika.wspolczynniki_projektu = wlasny;
    EXPECT_TRUE(wspolczynniki_wlasne(uzytkownika));
    // Although the user pile holds a row, wiersz_projektu returns no pointer for it.
    EXPECT_EQ(wiersz_projektu(uzytkownika), nullptr);
}

// Choosing a pile takes its row from the table; a pile the table does not hold has none.
TEST(WspolczynnikiTechnologiczne, PrzyjecieWierszaTablicy) {
    // Only the CFA row gets a source text; the table rows compared later must match it exactly.
    TablicaWspolczynnikow t;
    t.znajdz(pal_cfa, 0)->zrodlo = "biuro";
    struct Przypadek {
        int rodzaj, technologia;
        // The table row the project should end up holding, or empty when it should hold none.
        std::optional<std::pair<int, int>> pozycja;
    };
    // CFA takes row (CFA, 0) whatever technology it stores. A bored pile with technology 8 takes
    // row (5, 8). A bored pile with technology 0, the user pile and kind 0 end up with no row.
    const Przypadek przypadki[] = {
        {pal_cfa, 0, std::pair(pal_cfa, 0)}, {pal_cfa, 6, std::pair(pal_cfa, 0)},
        {pal_wiercony, 8, std::pair(5, 8)},  {pal_wiercony, 0, std::nullopt},
        {pal_uzytkownika, 4, std::nullopt},  {0, 0, std::nullopt},
    };
    for (const Przypadek& c : przypadki) {
        Projekt pr;
        pr.PILE_TYPE = c.rodzaj;
        pr.PILE_TECHNOLOGY = c.technologia;
        // Each project starts with a stale Franki row, so every case shows that adopting either
        // replaces it or clears it.
        pr.wspolczynniki_projektu = PozycjaTablicy{pal_franki, 0, "stary", {}};
        przyjmij_wiersz_tablicy(pr, t);
        const std::string opis = std::to_string(c.rodzaj) + "." + std::to_string(c.technologia);
        // ASSERT stops the case before the dereferences below when presence differs.
        ASSERT_EQ(pr.wspolczynniki_projektu.has_value(), c.pozycja.has_value()) << opis;
        if (!c.pozycja) continue;
        EXPECT_EQ(*pr.wspolczynniki_projektu, *t.znajdz(c.pozycja->first, c.pozycja->second));
        // After adopting, wiersz_projektu points at the project's own stored row, not at the
        // table's row.
        EXPECT_EQ(wiersz_projektu(pr), &*pr.wspolczynniki_projektu) << opis;
    }
}

// The cells named where the project's row and the program's differ: by class, in the
// table's order; an empty cell differs from 0, the source text is no cell.
TEST(WspolczynnikiTechnologiczne, OpisRoznychKomorek) {
    using K = KlasaTablicy;
    // Both rows have the same kind and technology and differ only in source text, which yields no
    // differing cell.
    PozycjaTablicy a{pal_cfa, 0, "biuro", {}};
    PozycjaTablicy b{pal_cfa, 0, "norma", {}};
    EXPECT_TRUE(rozne_komorki(a, b).empty());
    // An empty cell against 0.0 counts as a difference.
    a.klasy[static_cast<std::size_t>(K::organiczne_miekkie)].Sw = 0.0;
    a.klasy[static_cast<std::size_t>(K::spoiste_zwarte)] = {1.0, 1.0, 0.7};
    // In the hard cohesive class, Sp is equal (1.0) while Ss and Sw differ, so only Ss and Sw are
    // listed.
    b.klasy[static_cast<std::size_t>(K::spoiste_zwarte)] = {1.0, 0.9, 0.6};
    const auto rozne = rozne_komorki(a, b);
    EXPECT_EQ(rozne, (std::vector<KomorkaTablicy>{{K::spoiste_zwarte, Wspolczynnik::Ss},
                                                  {K::spoiste_zwarte, Wspolczynnik::Sw},
                                                  {K::organiczne_miekkie, Wspolczynnik::Sw}}));
    // Cells are grouped under their class label, with coefficients joined by ", " and classes by
    // "; ".
    EXPECT_EQ(opis_komorek(rozne),
              "grunty spoiste, IL < 0: Ss, Sw; grunty organiczne, IL > 0,75: Sw");
}

// For "Piasek drobny" and "Piasek pylasty", ID above 0.67 selects the compacted fine column and
// 0.20 to 0.67 the loose one; below 0.20 there is no column. Gravel, coarse sand and "Pospółka"
// split the same way into the other non-cohesive columns. Cohesive soils give hard below IL 0,
// plastic up to 0.75 and nothing above. Organic and unknown soils give no column.
TEST(WspolczynnikiTechnologiczne, KolumnyTabeliPalaUzytkownika) {
    struct Przypadek {
        const char* grunt;
        double idil;
        std::optional<KlasaUzytkownika> klasa;
    };
    using K = KlasaUzytkownika;
    const Przypadek przypadki[] = {
        {"Piasek drobny", 0.68, K::niespoiste_zageszczone_drobne},
        {"Piasek pylasty", 1.2, K::niespoiste_zageszczone_drobne},
        {"Piasek drobny", 0.67, K::niespoiste_luzne_drobne},
        {"Piasek pylasty", 0.20, K::niespoiste_luzne_drobne},
        {"Piasek drobny", 0.19, std::nullopt},
        {"Żwir", 0.9, K::niespoiste_zageszczone_inne},
        {"Piasek gruby", 0.67 + 1e-12, K::niespoiste_luzne_inne},
        {"Pospółka", 0.2, K::niespoiste_luzne_inne},
        {"Glina", -0.01, K::spoiste_zwarte},
        {"Ił", 0, K::spoiste_plastyczne},
        {"Pył", 0.75, K::spoiste_plastyczne},
        {"Glina", 0.76, std::nullopt},
        {"Namuł", 0.2, std::nullopt},
        {"Torf", 0.2, std::nullopt},
        {"", 0.5, std::nullopt},
    };
    for (Separator s : oba_separatory) {
        Projekt pr;
        pr.PILE_TYPE = pal_uzytkownika;
        pr.PILE_TECHNOLOGY = 4;
        // Every coefficient different: 1.01, 1.02, … 1.18.
        for (std::size_t i = 0; i < pr.PILE_USER_WSP.size(); ++i)
            pr.PILE_USER_WSP[i] = liczba_na_tekst(2, 1.01 + 0.01 * static_cast<double>(i), s);
        for (const auto& p : przypadki) {
            const auto w = wspolczynniki_technologiczne(pr, testy::tablica_programu(),
                                                        grupa_gruntu(p.grunt), p.idil, s);
            const std::string opis = std::string(p.grunt) + " " + std::to_string(p.idil);
            // Without a column, all three coefficients are empty, matching a default-constructed
            // value.
            if (!p.klasa) {
                EXPECT_EQ(w, WspolczynnikiTechnologiczne{}) << opis;
                continue;
            }
            // The expected value follows from the fill pattern: the coefficient at position i of
            // PILE_USER_WSP is 1.01 + 0.01·i.
            auto oczekiwany = [&](Wspolczynnik k) {
                return 1.01 + 0.01 * indeks_wsp_uzytkownika(*p.klasa, k);
            };
            // A tolerance is used because the parsed text and the computed sum need not be the
            // same double.
            EXPECT_NEAR(*w.Sp, oczekiwany(Wspolczynnik::Sp), 1e-9) << opis;
            EXPECT_NEAR(*w.Ss, oczekiwany(Wspolczynnik::Ss), 1e-9) << opis;
            EXPECT_NEAR(*w.Sw, oczekiwany(Wspolczynnik::Sw), 1e-9) << opis;
        }
    }
}

} // namespace
} // namespace vireno
