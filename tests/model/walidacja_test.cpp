/*
 * Checks the project validator, the completeness check with its message join, and the list of
 * missing coefficient-table cells. Nearly every case starts from the valid project of the shared
 * header, changes one thing, re-derives the layer parameters where the change affects them, and
 * compares the whole ordered message list. Because lists are compared as vectors, these tests also
 * fix the order in which the validator reports its checks. Most cases run once for each decimal
 * separator, and numbers inside fields and messages are written in comma form and converted with
 * w_formacie.
 */
#include "../wspolne/tablica_programu.hpp"
#include "model/walidacja.hpp"
#include "projekt_testowy.hpp"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>

namespace vireno {
namespace {

using testy::dodaj;
using testy::oba_separatory;
using testy::poprawny_projekt;
using testy::w_formacie;
using Komunikaty = std::vector<std::string>;

// The general soil-profile message. The equal-state cases expect it after their layer-specific
// message, so it comes last in that pair.
const std::string bledne_podloze = "Błędne parametry podłoża gruntowego.";

// Every validation case goes through this helper, so each one also checks that poprawny is true
// exactly when the list is empty. EXPECT rather than ASSERT lets the caller still compare the
// returned messages when that side check fails.
Komunikaty komunikaty(const Projekt& p, Separator s) {
    const WynikWalidacji w = waliduj(p, s);
    EXPECT_EQ(w.poprawny, w.komunikaty.empty());
    return w.komunikaty;
}

// Alternating medium sand and clay, 2 m each, parameters derived; the pile of the valid project.
Projekt projekt_z_warstwami(int liczba, Separator s) {
    // Starts from the valid project so that the pile, cap and option fields stay valid, then
    // replaces only the soil profile.
    Projekt p = poprawny_projekt(s);
    p.Input.clear();
    // Bottom depths grow by 2 m per layer. For liczba 5 the bottoms are 2, 4, 6, 8 and 10 m: odd
    // layers are medium sand with ID 0.6 and even layers are clay with IL 0.3.
    for (int i = 1; i <= liczba; ++i)
        dodaj(p, i % 2 ? "Piasek średni" : "Glina", 2.0 * i, i % 2 ? 0.6 : 0.3);
    // The new layers carry only what dodaj sets, so their parameters are derived again here, as
    // poprawny_projekt did for its own layers.
    wyprowadz_parametry(p, testy::tablica_programu(), s);
    return p;
}

// Every other test reads each message as the effect of its single change, so the baseline must
// pass cleanly under both separators.
TEST(Walidacja, PoprawnyProjektBezKomunikatow) {
    for (Separator s : oba_separatory) {
        const WynikWalidacji w = waliduj(poprawny_projekt(s), s);
        EXPECT_TRUE(w.poprawny);
        EXPECT_TRUE(w.komunikaty.empty());
    }
}

// The expected list fixes the validator's order for an empty project: soil, pile kind, diameter,
// calculation mode, pile count, length in the cap, cap level.
TEST(Walidacja, NowyProjektSiedemKomunikatow) {
    const Komunikaty oczekiwane{
        "Błędne parametry podłoża gruntowego.",
        "Określ rodzaj pala.",
        "Określ średnicę pala/długość boku pala.",
        "Określ sposób obliczeń nośności pala (pal pojedynczy/grupa pali).",
        "Określ na ilu palach oparty jest fundament palowy.",
        "Określ długość pala w zwieńczeniu.",
        "Określ rzędną spodu zwieńczenia pala.",
    };
    for (Separator s : oba_separatory) {
        const WynikWalidacji w = waliduj(nowy_projekt(0.9, 1), s);
        EXPECT_FALSE(w.poprawny);
        EXPECT_EQ(w.komunikaty, oczekiwane);
    }
}

// Layer bottoms must grow strictly once rounded to 0.01 m. Any fault in the profile yields only
// the general soil message.
TEST(Walidacja, WarstwyPodloza) {
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s);
        // The second layer now ends where the first does, at 2.0 m, so it has zero thickness.
        p.Input[1].H = 2.0; // the same bottom as the layer above
        EXPECT_EQ(komunikaty(p, s), Komunikaty{bledne_podloze});

        p = poprawny_projekt(s);
        // 2.004 rounds to 2.00, which equals the first bottom and is refused. 2.01 stays above it
        // and passes.
        p.Input[1].H = 2.004; // equal after rounding to 0.01
        EXPECT_EQ(komunikaty(p, s), Komunikaty{bledne_podloze});
        p.Input[1].H = 2.01;
        EXPECT_TRUE(komunikaty(p, s).empty());

        // Each breaking change is applied to the first layer of a fresh project, so faults never
        // pile up between iterations.
        for (auto zepsuj : std::vector<std::function<void(Warstwa&)>>{
                 [](Warstwa& w) { w.Nazwa.clear(); },
                 [](Warstwa& w) { w.Gamma = 0; },
                 [](Warstwa& w) { w.Gamma.reset(); },
                 [](Warstwa& w) { w.H.reset(); },
             }) {
            p = poprawny_projekt(s);
            zepsuj(p.Input[0]);
            EXPECT_EQ(komunikaty(p, s), Komunikaty{bledne_podloze});
        }
    }
}

// Two adjacent layers with the same ID or IL must also have the same q and t.
TEST(Walidacja, SasiednieWarstwyJednakowyStanRozneOpory) {
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s);
        // Two clays with IL 0.30 share a group after derivation, so they get the same q and t and
        // pass.
        p.Input[0].Nazwa = "Glina";
        p.Input[0].IDIL = 0.30;
        p.Input[1].Nazwa = "Glina pylasta";
        p.Input[1].IDIL = 0.30;
        wyprowadz_parametry(p, testy::tablica_programu(), s);
        EXPECT_TRUE(komunikaty(p, s).empty()); // the same group gives the same q and t

        // Q is set by hand with its change flag on layer 1 only. The pair then differs in q and
        // gets the layer-specific message, followed by the general one. The quoted IL follows the
        // separator.
        p.Input[0].Q = 1500;
        p.Input[0].ZmianaQ = 1;
        EXPECT_EQ(komunikaty(p, s),
                  (Komunikaty{"Warstwy gruntu nr 1 i 2 posiadają jednakowy stopień plastyczności "
                              "IL=" +
                                  w_formacie("0,30", s) +
                                  " natomiast różne opory q i t. Należy zróżnicować IL dla "
                                  "sąsiednich warstw gruntu.",
                              bledne_podloze}));
    }

    // Non-cohesive: layers 2 and 3, the value of the lower one with two decimals.
    Projekt p = poprawny_projekt(Separator::przecinek);
    // Coarse sand ID 0.6 above medium sand ID 0.604: both round to 0.60, so they count as one
    // state. The message quotes the lower layer's value as 0,60.
    p.Input[1].Nazwa = "Piasek gruby";
    p.Input[1].IDIL = 0.6;
    p.Input[2].IDIL = 0.604;
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    // T is changed after derivation and without its flag. That is enough to make the two layers'
    // resistances differ.
    p.Input[2].T = 80;
    EXPECT_EQ(komunikaty(p, Separator::przecinek),
              (Komunikaty{"Warstwy gruntu nr 2 i 3 posiadają jednakowy stopień zagęszczenia "
                          "ID=0,60 natomiast różne opory q i t. Należy zróżnicować ID dla "
                          "sąsiednich warstw gruntu.",
                          bledne_podloze}));
}

// Only the third layer changes, and it is re-derived, so the last-layer check sees the bearing
// status that derivation produces for each soil and ID or IL.
TEST(Walidacja, OstatniaWarstwaNosna) {
    const std::string komunikat = "Ostatnia zdefiniowana warstwa gruntu musi być warstwą nośną.";
    struct Przypadek {
        const char* grunt;
        double idil;
        bool nosna;
    };
    // The table shows the bounds: peat, mud and humus never bear. Medium sand bears from ID 0.20
    // and not at 0.19. Clay bears up to IL 0.75 and not at 0.76, including a negative IL. Gravel
    // at 1.0 bears.
    const Przypadek przypadki[] = {
        {"Torf", 0.3, false},
        {"Namuł", 0.2, false},
        {"Humus", 0.2, false},
        {"Piasek średni", 0.15, false},
        {"Piasek średni", 0.19, false},
        {"Piasek średni", 0.20, true},
        {"Glina", 0.80, false},
        {"Glina", 0.76, false},
        {"Glina", 0.75, true},
        {"Glina", -0.5, true},
        {"Żwir", 1.0, true},
    };
    for (Separator s : oba_separatory)
        for (const auto& pr : przypadki) {
            Projekt p = poprawny_projekt(s);
            p.Input[2].Nazwa = pr.grunt;
            p.Input[2].IDIL = pr.idil;
            wyprowadz_parametry(p, testy::tablica_programu(), s);
            // The soil and value are streamed so a failure names its row.
            EXPECT_EQ(komunikaty(p, s), pr.nosna ? Komunikaty{} : Komunikaty{komunikat})
                << pr.grunt << " " << pr.idil;
        }
}

// Five layers from projekt_z_warstwami. Both counts below the layer count pass: 3 and 4.
TEST(Walidacja, SwiezyNasypITarcieNegatywne) {
    for (Separator s : oba_separatory) {
        Projekt p = projekt_z_warstwami(5, s);
        p.RECENT_SOIL_LAYER = 1;
        p.RECENT_SOIL_LAYER_NO = "3";
        p.NEGATIVE_FRICTION = 1;
        p.NEGATIVE_FRICTION_NO = "4";
        EXPECT_TRUE(komunikaty(p, s).empty());

        // With 5 layers, counts of 5 and 7 are refused, and each message quotes the layer count,
        // 5. The fill message comes before the friction one.
        p.RECENT_SOIL_LAYER_NO = "5";
        p.NEGATIVE_FRICTION_NO = "7";
        EXPECT_EQ(komunikaty(p, s),
                  (Komunikaty{"Błędna liczba warstw gruntu stanowiących świeży nasyp gruntowy "
                              "(liczba warstw musi być mniejsza od 5).",
                              "Błędna liczba warstw gruntu objętych tarciem negatywnym (liczba "
                              "warstw musi być mniejsza od 5)."}));

        // An empty count is asked for, not reported as wrong.
        p.RECENT_SOIL_LAYER_NO.clear();
        p.NEGATIVE_FRICTION_NO.clear();
        EXPECT_EQ(komunikaty(p, s),
                  (Komunikaty{"Określ liczbę warstw gruntu stanowiących świeży nasyp gruntowy.",
                              "Określ liczbę warstw gruntu objętych tarciem negatywnym."}));

        // With the options unset only the options are asked for. Their counts, already empty, add
        // nothing.
        p.RECENT_SOIL_LAYER.reset();
        p.NEGATIVE_FRICTION.reset();
        EXPECT_EQ(komunikaty(p, s), (Komunikaty{"Określ występowanie świeżego nasypu gruntowego.",
                                                "Określ występowanie tarcia negatywnego gruntu."}));

        // A count without its option chosen is not read.
        p.RECENT_SOIL_LAYER = 0;
        // The counts of 9 would be refused under option 1. With option 0 they pass.
        p.RECENT_SOIL_LAYER_NO = "9";
        p.NEGATIVE_FRICTION = 0;
        p.NEGATIVE_FRICTION_NO = "9";
        EXPECT_TRUE(komunikaty(p, s).empty());
    }
}

// The water level is compared with the 12.00 m bottom after rounding to 0.01. 12.004 rounds to
// 12.00 and passes, as do the surface at 0 and a level inside the profile.
TEST(Walidacja, WodaGruntowa) {
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s); // bottom 12.00
        p.GROUND_WATER = 1;
        for (const char* z : {"12,00", "12,004", "0", "3,5"}) {
            p.GROUND_WATER_Z = w_formacie(z, s);
            EXPECT_TRUE(komunikaty(p, s).empty()) << z;
        }
        // 12.01 lies below the last bottom and is refused.
        p.GROUND_WATER_Z = w_formacie("12,01", s);
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{"Błędna rzędna ustabilizowanego zwierciadła wody gruntowej."});
        // An empty level is asked for. With the option itself unset, only the option is asked for
        // and the empty level adds nothing.
        p.GROUND_WATER_Z.clear();
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{"Określ rzędną ustabilizowanego zwierciadła wody gruntowej."});
        p.GROUND_WATER.reset();
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Określ występowanie wody gruntowej."});
    }
}

// A prefabricated pile with technology 0 is asked for its technology.
TEST(Walidacja, RodzajTechnologiaISrednica) {
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s);
        p.PILE_TECHNOLOGY = 0;
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Określ rodzaj technologii wykonywania pala."});
        // The vibro pile is accepted with technology still 0, so the technology check depends on
        // the pile kind.
        p.PILE_TYPE = pal_vibro; // no technology to choose
        EXPECT_TRUE(komunikaty(p, s).empty());
        // Kind 0 gives only the kind message, with no technology message on top.
        p.PILE_TYPE = 0;
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Określ rodzaj pala."});

        p = poprawny_projekt(s);
        // Both spellings parse to zero and give the same greater-than-zero message.
        for (const char* zero : {"0", "0,00"}) {
            p.PILE_DIAMETER = w_formacie(zero, s);
            EXPECT_EQ(komunikaty(p, s),
                      Komunikaty{"Błędna średnica pala/długość boku pala. Średnica pala/długość "
                                 "boku pala musi być większa od zera."});
        }
        p.PILE_DIAMETER.clear();
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Określ średnicę pala/długość boku pala."});
        // In the dot locale w_formacie turns this into 0.4.0, since every comma is replaced. Such
        // text is not turned into a message: waliduj throws BladKonwersji.
        p.PILE_DIAMETER = w_formacie("0,4,0", s);
        EXPECT_THROW(waliduj(p, s), BladKonwersji);
    }
}

// Group mode with nothing filled in asks for spacing, length, width and count, in that order.
TEST(Walidacja, GrupaPali) {
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s);
        p.PILE_GROUP = 1;
        EXPECT_EQ(komunikaty(p, s), (Komunikaty{"Określ rozstaw osiowy pali w grupie.",
                                                "Określ długość prostokątnej grupy pali.",
                                                "Określ szerokość prostokątnej grupy pali.",
                                                "Określ liczbę pali w grupie."}));
        p.PILE_GROUP_DISTANCE = w_formacie("1,2", s);
        p.PILE_GROUP_LENGTH = w_formacie("3,6", s);
        p.PILE_GROUP_WIDTH = w_formacie("2,4", s);
        // A count of 0 is treated like a missing one.
        p.PILE_GROUP_NO = "0";
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Określ liczbę pali w grupie."});
        // One pile is no group: its coefficients and replacement foundation would mean nothing.
        p.PILE_GROUP_NO = "1";
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Grupa pali musi liczyć co najmniej 2 pale."});
        p.PILE_GROUP_NO = "6";
        EXPECT_TRUE(komunikaty(p, s).empty());

        // A single pile needs no group data at all.
        p = poprawny_projekt(s);
        // In single-pile mode the group count is not read, so "0" passes.
        p.PILE_GROUP_NO = "0";
        EXPECT_TRUE(komunikaty(p, s).empty());
        // With the mode unset, only the mode is asked for.
        p.PILE_GROUP.reset();
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{"Określ sposób obliczeń nośności pala (pal pojedynczy/grupa pali)."});
    }
}

// The three missing fields are reported in the order pile count, length in the cap, interpolation
// mode.
TEST(Walidacja, OparcieZwienczenieIPoziomInterpolacji) {
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s);
        p.PILE_NO_IN_FOUNDATION.reset();
        p.PILE_HEAD_IN_FOUNDATION.clear();
        p.PILE_INTERPOLATION_LEVEL.reset();
        EXPECT_EQ(komunikaty(p, s),
                  (Komunikaty{"Określ na ilu palach oparty jest fundament palowy.",
                              "Określ długość pala w zwieńczeniu.",
                              "Określ sposób wyznaczania poziomu interpolacji oporów q i t."}));

        p = poprawny_projekt(s);
        // Mode 3 needs an explicit interpolation level. 2.5 m supplies it and the project passes.
        p.PILE_INTERPOLATION_LEVEL = 3;
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Określ poziom interpolacji oporów t i q."});
        p.PILE_INTERPOLATION_LEVEL_Z = w_formacie("2,5", s);
        EXPECT_TRUE(komunikaty(p, s).empty());
    }
}

// The cap level must keep the pile inside the 12.00 m profile.
TEST(Walidacja, RzednaSpoduZwienczenia) {
    const std::string poza = "Błędna wartość rzędnej spodu zwieńczenia pala - rzędna podstawy "
                             "pala wykracza poza określone podłoże gruntowe.";
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s); // bottom 12.00
        // 11.99 passes. 12.00, 11.996 (which rounds to 12.00) and 15 get the beyond-the-profile
        // message.
        p.PILE_HEAD_Z = w_formacie("11,99", s);
        EXPECT_TRUE(komunikaty(p, s).empty());
        for (const char* z : {"12,00", "11,996", "15"}) {
            p.PILE_HEAD_Z = w_formacie(z, s);
            EXPECT_EQ(komunikaty(p, s), Komunikaty{poza}) << z;
        }
        // A field holding only the separator character gets the wrong-value message and does not
        // throw, unlike "x" further on.
        p.PILE_HEAD_Z = std::string(1, znak(s));
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Błędna wartość rzędnej spodu zwieńczenia pala."});
        // Also with a length range that would read the level.
        p.RESULTS_SCOPE = 2;
        p.RESULTS_LENGTH_RANGE_BEGIN = "3";
        p.RESULTS_LENGTH_RANGE_END = "5";
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Błędna wartość rzędnej spodu zwieńczenia pala."});
        p.PILE_HEAD_Z.clear();
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Określ rzędną spodu zwieńczenia pala."});
        // Letters throw BladKonwersji, just as the malformed diameter does.
        p.PILE_HEAD_Z = "x";
        EXPECT_THROW(waliduj(p, s), BladKonwersji);
    }
}

// The range is checked against the profile using base level = cap level + length − length in the
// cap.
TEST(Walidacja, ZakresObliczen) {
    const std::string poza = "Błędny przedział długości pala - wykracza poza określone podłoże "
                             "gruntowe.";
    const std::string odwrocony = "Błędny przedział długości pala - wartość początkowa większa od "
                                  "wartości końcowej.";
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s); // bottom 12.00, cap 1.00, 0.50 in the cap
        // With the scope unset, only the scope is asked for.
        p.RESULTS_SCOPE.reset();
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Określ zakres obliczeń nośności pala."});

        // Scope 2 needs both ends of the range. With only the start given, the message is
        // unchanged.
        p.RESULTS_SCOPE = 2;
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{"Określ przedział długości pala dla wykonania obliczeń nośności."});
        p.RESULTS_LENGTH_RANGE_BEGIN = "3";
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{"Określ przedział długości pala dla wykonania obliczeń nośności."});
        // End 11 gives a base at 1.00 + 11 − 0.50 = 11.50 m, inside the 12.00 m profile.
        p.RESULTS_LENGTH_RANGE_END = "11"; // base at 11.50
        EXPECT_TRUE(komunikaty(p, s).empty());
        // End 12 gives a base at 12.50 m, beyond the profile.
        p.RESULTS_LENGTH_RANGE_END = "12"; // base at 12.50
        EXPECT_EQ(komunikaty(p, s), Komunikaty{poza});
        // Start 13 above end 12 gives both messages: the profile one first, then the
        // reversed-range one.
        p.RESULTS_LENGTH_RANGE_BEGIN = "13";
        EXPECT_EQ(komunikaty(p, s), (Komunikaty{poza, odwrocony}));
        // 6 over 5 stays inside the profile, so only the reversal is reported.
        p.RESULTS_LENGTH_RANGE_BEGIN = "6";
        p.RESULTS_LENGTH_RANGE_END = "5";
        EXPECT_EQ(komunikaty(p, s), Komunikaty{odwrocony});
        // Without the cap data the range is not compared with the profile.
        p.RESULTS_LENGTH_RANGE_END = "40";
        // Without the length in the cap, end 40 is not compared with the profile. Start 6 is below
        // 40, so only the missing cap length remains.
        p.PILE_HEAD_IN_FOUNDATION.clear();
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Określ długość pala w zwieńczeniu."});

        p = poprawny_projekt(s);
        // Scope 3 passes as it is. Once the two minimum-capacity flags are set, each needs its
        // value, compression before tension.
        p.RESULTS_SCOPE = 3;
        EXPECT_TRUE(komunikaty(p, s).empty());
        p.RESULTS_MIN_NT_REQUIRED = true;
        p.RESULTS_MIN_NW_REQUIRED = true;
        EXPECT_EQ(komunikaty(p, s),
                  (Komunikaty{"Określ wymaganą minimalną nośność pala na wciskanie.",
                              "Określ wymaganą minimalną nośność pala na wyciąganie."}));
        // With the compression value given, only the tension value is still asked for.
        p.RESULTS_MIN_NT_REQUIRED_VALUE = "800";
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{"Określ wymaganą minimalną nośność pala na wyciąganie."});
    }
}

// The expanded diameter must exceed the pile diameter after rounding to 0.01. The message quotes
// the pile diameter in the current format.
TEST(Walidacja, PoszerzonaPodstawa) {
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s);
        p.PILE_WITH_EXPANDED_BASE = 1;
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Określ poszerzoną średnicę podstawy pala."});
        const std::string za_mala = "Błędna wartość poszerzonej średnicy pala. Poszerzona średnica "
                                    "pala musi być większa od " +
                                    w_formacie("0,40", s) + "m.";
        // 0,404 rounds to 0,40, the pile diameter itself, and is refused just like 0,40 and 0,3.
        // 0,41 passes.
        for (const char* de : {"0,40", "0,404", "0,3"}) {
            p.PILE_EXPANDED_DIAMETER = w_formacie(de, s);
            EXPECT_EQ(komunikaty(p, s), Komunikaty{za_mala}) << de;
        }
        p.PILE_EXPANDED_DIAMETER = w_formacie("0,41", s);
        EXPECT_TRUE(komunikaty(p, s).empty());

        // Skipped altogether after any earlier failure.
        p.PILE_EXPANDED_DIAMETER = w_formacie("0,40", s);
        // Once an earlier check fails, the expanded-base checks are skipped entirely: both the
        // too-small value and the empty value go unreported.
        p.PILE_NO_IN_FOUNDATION.reset();
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{"Określ na ilu palach oparty jest fundament palowy."});
        p.PILE_EXPANDED_DIAMETER.clear();
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{"Określ na ilu palach oparty jest fundament palowy."});

        // The base option itself is asked for regardless.
        p.PILE_WITH_EXPANDED_BASE.reset();
        EXPECT_EQ(
            komunikaty(p, s),
            (Komunikaty{"Określ na ilu palach oparty jest fundament palowy.",
                        "Określ rodzaj podstawy pala - poszerzona podstawa/bez poszerzenia."}));
    }
}

// A user pile that passes validation. Its 1.26 and 0.13 match π·0.40 and π·0.20², and every
// technology coefficient is 1,0 in the current format.
Projekt pal_uzytkownika_poprawny(Separator s) {
    Projekt p = poprawny_projekt(s);
    p.PILE_TYPE = pal_uzytkownika;
    p.PILE_TECHNOLOGY = 4;
    p.PILE_WITH_EXPANDED_BASE.reset(); // not asked for the user pile
    p.PILE_USER_CROSS_SECTION = 2;
    p.PILE_USER_DIAMETER = w_formacie("0,40", s);
    p.PILE_USER_CIRCUMFERENCE = w_formacie("1,26", s);
    p.PILE_USER_BASE_AREA = w_formacie("0,13", s);
    p.PILE_USER_SHAFT_VARIABLE = 0;
    p.PILE_USER_WSP.fill(w_formacie("1,0", s));
    return p;
}

// The baseline user pile passes first. Each case then changes a fresh copy of it.
TEST(Walidacja, PalUzytkownika) {
    for (Separator s : oba_separatory) {
        EXPECT_TRUE(komunikaty(pal_uzytkownika_poprawny(s), s).empty());

        struct Przypadek {
            std::function<void(Projekt&)> zmiana;
            Komunikaty oczekiwane;
        };
        // The wording of the missing-shaft message depends on the cross-section code: a generic
        // diameter with no code, a side width for 1, a replacement diameter for 4. A variable
        // shaft asks for the reduction length only when friction reduction is on. One blank
        // coefficient out of the whole set is enough to ask for them. The user pile still needs a
        // technology.
        const Przypadek przypadki[] = {
            {[](Projekt& p) { p.PILE_USER_CROSS_SECTION.reset(); },
             {"Określ kształt przekroju poprzecznego pala użytkownika."}},
            {[](Projekt& p) {
                 p.PILE_USER_CROSS_SECTION.reset();
                 p.PILE_USER_DIAMETER.clear();
             },
             {"Określ kształt przekroju poprzecznego pala użytkownika.",
              "Określ średnicę trzonu pala użytkownika."}},
            {[](Projekt& p) { p.PILE_USER_DIAMETER.clear(); },
             {"Określ średnicę trzonu pala użytkownika."}},
            {[](Projekt& p) {
                 p.PILE_USER_CROSS_SECTION = 1;
                 p.PILE_USER_DIAMETER.clear();
             },
             {"Określ szerokość boku trzonu pala użytkownika."}},
            {[](Projekt& p) {
                 p.PILE_USER_CROSS_SECTION = 4;
                 p.PILE_USER_DIAMETER.clear();
             },
             {"Określ średnicę zastępczą trzonu pala użytkownika."}},
            {[](Projekt& p) { p.PILE_USER_DIAMETER = "0"; },
             {"Błędna średnica trzonu pala użytkownika. Średnica musi być większa od zera."}},
            {[](Projekt& p) {
                 p.PILE_USER_CIRCUMFERENCE.clear();
                 p.PILE_USER_BASE_AREA.clear();
             },
             {"Określ obwód przekroju trzonu pala użytkownika.",
              "Określ pole podstawy pala użytkownika."}},
            {[](Projekt& p) { p.PILE_USER_SHAFT_VARIABLE.reset(); },
             {"Określ parametry przekroju poprzecznego pala użytkownika - przekrój "
              "stały/zmienny."}},
            {[](Projekt& p) {
                 p.PILE_USER_SHAFT_VARIABLE = 1;
                 p.PILE_USER_FRICTION_REDUCTION = true;
             },
             {"Określ długość odcinka redukcji oporów na pobocznicy pala z poszerzoną "
              "podstawą."}},
            {[](Projekt& p) { p.PILE_USER_SHAFT_VARIABLE = 1; }, {}},
            {[](Projekt& p) { p.PILE_USER_WSP[17].clear(); },
             {"Określ współczynniki technologiczne pala użytkownika."}},
            {[](Projekt& p) { p.PILE_TECHNOLOGY = 0; },
             {"Określ rodzaj technologii wykonywania pala."}},
        };
        // The case index is streamed because the cases carry no description.
        for (std::size_t i = 0; i < std::size(przypadki); ++i) {
            Projekt p = pal_uzytkownika_poprawny(s);
            przypadki[i].zmiana(p);
            EXPECT_EQ(komunikaty(p, s), przypadki[i].oczekiwane) << "przypadek " << i;
        }
    }
}

// Counts of top layers are whole numbers from 0 to n - 1; a count of n or more keeps its
// message, and the new one comes after every existing check.
TEST(Walidacja, LiczbyWarstwCalkowite) {
    // With 5 layers the allowed counts are whole numbers from 0 to 4, and the messages quote that
    // range.
    const std::string nasyp = "Błędna liczba warstw gruntu stanowiących świeży nasyp gruntowy "
                              "(liczba warstw musi być liczbą całkowitą od 0 do 4).";
    const std::string tarcie = "Błędna liczba warstw gruntu objętych tarciem negatywnym (liczba "
                               "warstw musi być liczbą całkowitą od 0 do 4).";
    struct Przypadek {
        const char* liczba;
        bool poprawna;
    };
    // 3,99 is below the layer count yet refused because it is not whole. -1 is whole but below 0.
    const Przypadek przypadki[] = {{"0", true},   {"2", true},    {"4", true},    {"1,5", false},
                                   {"-1", false}, {"0,3", false}, {"3,99", false}};
    for (Separator s : oba_separatory)
        for (const auto& c : przypadki) {
            // Both options take the same count, so an invalid value gives both messages, fill
            // first.
            Projekt p = projekt_z_warstwami(5, s);
            p.RECENT_SOIL_LAYER = 1;
            p.RECENT_SOIL_LAYER_NO = w_formacie(c.liczba, s);
            p.NEGATIVE_FRICTION = 1;
            p.NEGATIVE_FRICTION_NO = w_formacie(c.liczba, s);
            const Komunikaty oczekiwane = c.poprawna ? Komunikaty{} : Komunikaty{nasyp, tarcie};
            EXPECT_EQ(komunikaty(p, s), oczekiwane) << c.liczba;
            // Only with the option that takes a count.
            p.RECENT_SOIL_LAYER = 0;
            p.NEGATIVE_FRICTION = 0;
            EXPECT_TRUE(komunikaty(p, s).empty()) << c.liczba;
        }
}

// Values no input field lets through, read from a project file.
TEST(Walidacja, GraniceDanychZPliku) {
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s);
        // A last bottom of 1000 m passes. 1000.01 and 1e300 get the depth-limit message, and
        // nothing else.
        p.Input[2].H = 1000;
        EXPECT_TRUE(komunikaty(p, s).empty());
        for (double spag : {1000.01, 1e300}) {
            p.Input[2].H = spag;
            EXPECT_EQ(komunikaty(p, s),
                      Komunikaty{"Błędna głębokość spągu ostatniej warstwy gruntu. Głębokość nie "
                                 "może przekraczać 1000 m."});
        }

        p = poprawny_projekt(s);
        // With no layers at all, only the leading general soil message is fixed. The messages
        // after it are not pinned.
        p.Input.clear();
        const Komunikaty bez_warstw = komunikaty(p, s);
        ASSERT_FALSE(bez_warstw.empty());
        EXPECT_EQ(bez_warstw.front(), bledne_podloze);

        p = poprawny_projekt(s);
        // "-1" followed by 300 zeros is about −1e300. It gives the negative-level message rather
        // than a conversion failure. A level of 0 passes.
        p.PILE_HEAD_Z = "-1" + std::string(300, '0');
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Błędna wartość rzędnej spodu zwieńczenia pala. "
                                               "Rzędna nie może być ujemna."});
        p.PILE_HEAD_Z = "0";
        EXPECT_TRUE(komunikaty(p, s).empty());

        p = poprawny_projekt(s);
        p.GROUND_WATER = 1;
        // A negative water level has its own message. It is reported even though −0.5 lies above
        // the 12.00 m bottom.
        p.GROUND_WATER_Z = w_formacie("-0,5", s);
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Błędna rzędna ustabilizowanego zwierciadła wody "
                                               "gruntowej. Rzędna nie może być ujemna."});

        p = poprawny_projekt(s);
        // A negative diameter gets a message distinct from the zero case.
        p.PILE_DIAMETER = w_formacie("-0,40", s);
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{"Błędna średnica pala/długość boku pala. Średnica pala/długość boku "
                             "pala nie może być ujemna."});

        p = pal_uzytkownika_poprawny(s);
        // A negative base area gets the shared perimeter-and-area message.
        p.PILE_USER_BASE_AREA = w_formacie("-0,13", s);
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Błędne parametry przekroju pala użytkownika. "
                                               "Obwód i pole podstawy nie mogą być ujemne."});

        p = poprawny_projekt(s);
        p.PILE_GROUP = 1;
        p.PILE_GROUP_DISTANCE = w_formacie("1,2", s);
        p.PILE_GROUP_LENGTH = w_formacie("3,6", s);
        p.PILE_GROUP_WIDTH = w_formacie("2,4", s);
        // Group counts pass from 2 to 10000 inclusive.
        for (const char* n : {"2", "10000"}) {
            p.PILE_GROUP_NO = n;
            EXPECT_TRUE(komunikaty(p, s).empty()) << n;
        }
        // Too large, negative and fractional counts all get the one range message. "1,5" falls
        // here, while a whole "1" gets the minimum-of-two message instead.
        for (const char* n : {"10001", "99999999999", "-3", "2,5", "1,5"}) {
            p.PILE_GROUP_NO = w_formacie(n, s);
            EXPECT_EQ(komunikaty(p, s), Komunikaty{"Błędna liczba pali w grupie. Liczba pali musi "
                                                   "być liczbą całkowitą od 2 do 10000."})
                << n;
        }
    }
}

// Sizes the calculation divides by and weights below the water table must not vanish.
TEST(Walidacja, WymiaryIDzielnikiObliczen) {
    for (Separator s : oba_separatory) {
        Projekt p = poprawny_projekt(s);
        // The diameter is rounded to three decimals before the zero test, so 0,0004 becomes 0.000
        // and is refused as zero.
        p.PILE_DIAMETER = w_formacie("0,0004", s);
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{"Błędna średnica pala/długość boku pala. Średnica pala/długość boku "
                             "pala musi być większa od zera."});
        p.PILE_DIAMETER = w_formacie("0,0005", s); // a half rounds to the even 0.000
        // Only the count is pinned, so 0,0005 has to give exactly one message.
        EXPECT_EQ(komunikaty(p, s).size(), 1u);
        // 0,0006 rounds to 0.001 and is not zero, so it reaches the 0,10–3,00 m range check. The
        // expected message is formatted whole, since its only commas are in numbers.
        p.PILE_DIAMETER = w_formacie("0,0006", s); // no longer vanishes, but is no pile
        EXPECT_EQ(komunikaty(p, s),
                  Komunikaty{w_formacie("Błędna średnica pala/długość boku pala. Średnica "
                                        "pala/długość boku pala musi mieścić się w przedziale "
                                        "od 0,10 m do 3,00 m.",
                                        s)});

        p = pal_uzytkownika_poprawny(s);
        // A zero base area gets its own greater-than-zero message, while 0,005 gets the range
        // message.
        p.PILE_USER_BASE_AREA = "0";
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Błędne pole podstawy pala użytkownika. Pole "
                                               "podstawy musi być większe od zera."});

        p = poprawny_projekt(s);
        p.PILE_GROUP = 1;
        p.PILE_GROUP_DISTANCE = w_formacie("1,2", s);
        // A length of 0 and a width of 0,004 (which rounds to 0.00) each give a greater-than-zero
        // message, length first.
        p.PILE_GROUP_LENGTH = "0";
        p.PILE_GROUP_WIDTH = w_formacie("0,004", s);
        p.PILE_GROUP_NO = "4";
        EXPECT_EQ(komunikaty(p, s),
                  (Komunikaty{"Błędna długość prostokątnej grupy pali. Długość musi być większa "
                              "od zera.",
                              "Błędna szerokość prostokątnej grupy pali. Szerokość musi być "
                              "większa od zera."}));

        p = poprawny_projekt(s);
        // A negative length in the cap has its own message.
        p.PILE_HEAD_IN_FOUNDATION = w_formacie("-0,5", s);
        EXPECT_EQ(komunikaty(p, s), Komunikaty{"Błędna długość pala w zwieńczeniu. Długość nie "
                                               "może być ujemna."});

        // Water at 4.00 m: layers 2 (to 6.00 m) and 3 lie below it; the first does not.
        p = poprawny_projekt(s);
        p.GROUND_WATER = 1;
        p.GROUND_WATER_Z = w_formacie("4,00", s);
        // The first layer ends at 2.00 m, above the water, so a zero γ' there is accepted.
        p.Input[0].Gamma_p = 0;
        EXPECT_TRUE(komunikaty(p, s).empty());
        // Below the water a zero γ' and a missing γ' give the same message, one per layer in layer
        // order.
        p.Input[1].Gamma_p = 0;
        p.Input[2].Gamma_p.reset();
        EXPECT_EQ(komunikaty(p, s),
                  (Komunikaty{"Ciężar objętościowy γ' warstwy gruntu nr 2 poniżej zwierciadła "
                              "wody gruntowej musi być większy od zera.",
                              "Ciężar objętościowy γ' warstwy gruntu nr 3 poniżej zwierciadła "
                              "wody gruntowej musi być większy od zera."}));
    }
}

// The completeness check reports kinds of gap, not each field. Its messages are joined into one
// string separated by carriage returns.
TEST(Kompletnosc, KomunikatyIIchLaczenie) {
    const std::string niepelne = "Niepełne parametry gruntu.";
    const std::string brak_tarcia = "Nie określono występowania tarcia negatywnego gruntu.";
    const std::string brak_rodzaju = "Nie określono rodzaju i/lub technologii wykonania pala.";
    const std::string brak_wsp =
        "Nie określono współczynników technologicznych dla pala użytkownika.";

    Projekt p = poprawny_projekt(Separator::przecinek);
    EXPECT_TRUE(sprawdz_kompletnosc(p).empty());
    // An empty list joins to an empty string.
    EXPECT_EQ(polacz_komunikaty_kompletnosci({}), "");

    // Each break is applied to the first and third layers. A bottom of 0.004 counts as missing,
    // just like 0.
    for (auto zepsuj : std::vector<std::function<void(Warstwa&)>>{
             [](Warstwa& w) { w.Nazwa.clear(); },
             [](Warstwa& w) { w.H = 0; },
             [](Warstwa& w) { w.H = 0.004; },
             [](Warstwa& w) { w.H.reset(); },
             [](Warstwa& w) { w.IDIL.reset(); },
         }) {
        p = poprawny_projekt(Separator::przecinek);
        zepsuj(p.Input[0]);
        zepsuj(p.Input[2]);
        EXPECT_EQ(sprawdz_kompletnosc(p), Komunikaty{niepelne}); // once
        // A decided negative friction with a valid count leaves the one layer message in place.
        p.NEGATIVE_FRICTION = 1;
        p.NEGATIVE_FRICTION_NO = "1";
        EXPECT_EQ(sprawdz_kompletnosc(p), Komunikaty{niepelne});
        // Without a decided negative friction the layers are not inspected.
        p.NEGATIVE_FRICTION_NO.clear();
        EXPECT_EQ(sprawdz_kompletnosc(p), Komunikaty{brak_tarcia});
        p.NEGATIVE_FRICTION.reset();
        p.NEGATIVE_FRICTION_NO = "1";
        EXPECT_EQ(sprawdz_kompletnosc(p), Komunikaty{brak_tarcia});
    }

    p = poprawny_projekt(Separator::przecinek);
    // Kind 0, and a bored pile with technology 0, both give the kind-or-technology message.
    p.PILE_TYPE = 0;
    EXPECT_EQ(sprawdz_kompletnosc(p), Komunikaty{brak_rodzaju});
    p.PILE_TYPE = pal_wiercony;
    p.PILE_TECHNOLOGY = 0;
    EXPECT_EQ(sprawdz_kompletnosc(p), Komunikaty{brak_rodzaju});
    // These kinds accept technology 0, just as the vibro pile does in validation.
    for (int r : {pal_vibro, pal_franki, pal_cfa}) {
        p.PILE_TYPE = r;
        EXPECT_TRUE(sprawdz_kompletnosc(p).empty()) << r;
    }

    p = pal_uzytkownika_poprawny(Separator::przecinek);
    EXPECT_TRUE(sprawdz_kompletnosc(p).empty());
    // Three gaps at once come back in the order soil, kind or technology, user coefficients.
    p.PILE_USER_WSP[5].clear();
    p.PILE_TECHNOLOGY = 0;
    p.Input[1].IDIL.reset();
    const Komunikaty k = sprawdz_kompletnosc(p);
    EXPECT_EQ(k, (Komunikaty{niepelne, brak_rodzaju, brak_wsp}));
    // Between messages the join puts a carriage return. A lone friction message also ends with
    // one, while a lone coefficients message does not.
    EXPECT_EQ(polacz_komunikaty_kompletnosci(k), niepelne + "\r" + brak_rodzaju + "\r" + brak_wsp);
    EXPECT_EQ(polacz_komunikaty_kompletnosci({brak_tarcia}), brak_tarcia + "\r");
    EXPECT_EQ(polacz_komunikaty_kompletnosci({brak_wsp}), brak_wsp);
}

} // namespace
} // namespace vireno

namespace vireno {
namespace {

// A coefficient that multiplies a resistance must have been given; which ones a layer needs
// follows from its Q, T and negative friction, whatever the kind.
TEST(Walidacja, BrakujaceWspolczynnikiTechnologiczne) {
    using K = KlasaTablicy;
    // Builds a table in which every class of every position holds the given Sp, Ss and Sw.
    const auto wszystkie = [](WspolczynnikiTechnologiczne w) {
        TablicaWspolczynnikow t;
        for (const PozycjaTablicy& p : t.pozycje())
            t.znajdz(p.rodzaj, p.technologia)->klasy.fill(w);
        return t;
    };
    // Builds a table in which only position (3, 1) is filled, and only for the listed classes.
    const auto klasy = [](std::initializer_list<K> k) {
        TablicaWspolczynnikow t;
        for (K x : k)
            t.znajdz(3, 1)->klasy[static_cast<std::size_t>(x)] = {1.0, 1.0, 0.6};
        return t;
    };
    // The expected messages name the layer number and soil, then list the missing coefficients in
    // the order Sp, Ss, Sw.
    const std::string w1 = "Warstwa 1 (Piasek drobny): brak współczynnika technologicznego ";
    const std::string w2 = "Warstwa 2 (Glina): brak współczynnika technologicznego ";
    const std::string w3 = "Warstwa 3 (Piasek średni): brak współczynnika technologicznego ";
    struct Przypadek {
        const char* opis;
        int rodzaj, technologia;
        TablicaWspolczynnikow tablica;
        std::function<void(Projekt&)> zmiana;
        Komunikaty oczekiwane;
    };
    const auto bez_zmian = [](Projekt&) {};
    // The half-filled tables show the classes: filling the two sand classes leaves only the clay
    // layer without coefficients, and filling the plastic cohesive class leaves both sand layers
    // without them.
    const Przypadek przypadki[] = {
        {"prefabrykowany z tablicy", 2, 1, testy::tablica_programu(), bez_zmian, {}},
        {"rura bez wierszy",
         3,
         1,
         testy::tablica_programu(),
         bez_zmian,
         {w1 + "Sp, Ss, Sw.", w2 + "Sp, Ss, Sw.", w3 + "Sp, Ss, Sw."}},
        {"strona niespoista uzupełniona",
         3,
         1,
         klasy({K::drobne_srednie, K::inne_srednie}),
         bez_zmian,
         {w2 + "Sp, Ss, Sw."}},
        {"strona spoista uzupełniona",
         3,
         1,
         klasy({K::spoiste_plastyczne}),
         bez_zmian,
         {w1 + "Sp, Ss, Sw.", w3 + "Sp, Ss, Sw."}},
        {"brak samego Sp",
         11,
         0,
         wszystkie({std::nullopt, 0.9, 0.5}),
         bez_zmian,
         {w1 + "Sp.", w2 + "Sp.", w3 + "Sp."}},
        {"brak Ss i Sw",
         7,
         0,
         wszystkie({1.0, std::nullopt, std::nullopt}),
         bez_zmian,
         {w1 + "Ss, Sw.", w2 + "Ss, Sw.", w3 + "Ss, Sw."}},
        {"zero wpisane przez projektanta",
         5,
         4,
         testy::tablica_programu(),
         [](Projekt& p) {
             // Zeros set with their change flags count as given coefficients.
             for (Warstwa& w : p.Input) {
                 w.Sp = w.Ss = w.Sw = 0;
                 w.ZmianaSp = w.ZmianaSs = w.ZmianaSw = 1;
             }
         },
         {}},
        {"bez oporu q i t nic nie trzeba",
         10,
         0,
         testy::tablica_programu(),
         [](Projekt& p) {
             // With q and t set to zero by hand, no coefficient multiplies anything, so none is
             // required.
             for (Warstwa& w : p.Input) {
                 w.Q = w.T = 0;
                 w.ZmianaQ = w.ZmianaT = 1;
             }
         },
         {}},
        {"tarcie negatywne w torfie",
         4,
         2,
         wszystkie({1.0, std::nullopt, 0.6}),
         [](Projekt& p) {
             // Under negative friction the peat layer also needs Ss. Without it, peat is not
             // listed, while the other layers still lack Ss.
             p.Input[0].Nazwa = "Torf";
             p.NEGATIVE_FRICTION = 1;
             p.NEGATIVE_FRICTION_NO = "1";
         },
         {"Warstwa 1 (Torf): brak współczynnika technologicznego Ss.", w2 + "Ss.", w3 + "Ss."}},
        {"torf bez tarcia negatywnego",
         4,
         2,
         wszystkie({1.0, std::nullopt, 0.6}),
         [](Projekt& p) { p.Input[0].Nazwa = "Torf"; },
         {w2 + "Ss.", w3 + "Ss."}},
    };
    // Each change is made before derivation, so values typed with their flags are in place when
    // the layers are derived.
    for (const auto& c : przypadki) {
        for (Separator s : oba_separatory) {
            Projekt p = poprawny_projekt(s);
            p.PILE_TYPE = c.rodzaj;
            p.PILE_TECHNOLOGY = c.technologia;
            c.zmiana(p);
            wyprowadz_parametry(p, c.tablica, s);
            EXPECT_EQ(komunikaty(p, s), c.oczekiwane) << c.opis;
        }
    }
}

// The cells of the table that the refusal above asks to complete: one per class and
// coefficient however many layers lack it, none for the user pile.
TEST(Walidacja, BrakujaceKomorkiTablicy) {
    using K = KlasaTablicy;
    using W = Wspolczynnik;
    // Builds the expected cells class by class, each class with every listed coefficient in turn.
    const auto komorki = [](std::initializer_list<K> klasy, std::initializer_list<W> wsp) {
        std::vector<KomorkaTablicy> k;
        for (K x : klasy)
            for (W w : wsp)
                k.push_back({x, w});
        return k;
    };
    // A table in which every class of every position lacks Ss and has Sp and Sw.
    TablicaWspolczynnikow bez_ss;
    for (const PozycjaTablicy& p : bez_ss.pozycje())
        bez_ss.znajdz(p.rodzaj, p.technologia)->klasy.fill({1.0, std::nullopt, 0.6});
    struct Przypadek {
        const char* opis;
        std::function<Projekt()> projekt;
        std::vector<KomorkaTablicy> oczekiwane;
    };
    // The cases show each missing cell once, even when several layers share a class, and the
    // classes in table order. Peat under negative friction adds the organic class. A user pile
    // gives no cells, even with every Sp removed.
    const Przypadek przypadki[] = {
        {"prefabrykowany z tablicy", [] { return poprawny_projekt(Separator::przecinek); }, {}},
        {"rura bez wierszy, klasy w kolejności tablicy",
         [] {
             Projekt p = poprawny_projekt(Separator::przecinek);
             p.PILE_TYPE = pal_rura_zamknieta;
             wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
             return p;
         },
         komorki({K::drobne_srednie, K::inne_srednie, K::spoiste_plastyczne},
                 {W::Sp, W::Ss, W::Sw})},
        {"warstwy jednej klasy raz",
         [] {
             Projekt p = projekt_z_warstwami(4, Separator::przecinek);
             p.PILE_TYPE = pal_cfa;
             wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
             return p;
         },
         komorki({K::inne_srednie, K::spoiste_plastyczne}, {W::Sp, W::Ss, W::Sw})},
        {"torf z tarciem negatywnym",
         [&] {
             Projekt p = poprawny_projekt(Separator::przecinek);
             p.PILE_TYPE = pal_rura_otwarta;
             p.Input[0].Nazwa = "Torf";
             p.NEGATIVE_FRICTION = 1;
             p.NEGATIVE_FRICTION_NO = "1";
             wyprowadz_parametry(p, bez_ss, Separator::przecinek);
             return p;
         },
         komorki({K::inne_srednie, K::spoiste_plastyczne, K::organiczne_plastyczne}, {W::Ss})},
        {"pal użytkownika ma własne współczynniki",
         [] {
             Projekt p = poprawny_projekt(Separator::przecinek);
             p.PILE_TYPE = pal_uzytkownika;
             for (Warstwa& w : p.Input)
                 w.Sp.reset();
             return p;
         },
         {}},
    };
    // Each project is built fresh by its lambda when its case is checked.
    for (const Przypadek& c : przypadki)
        EXPECT_EQ(brakujace_komorki(c.projekt(), Separator::przecinek), c.oczekiwane) << c.opis;
}

// The user pile has no column for organic soils: negative friction over peat needs Ss typed.
TEST(Walidacja, PalUzytkownikaNadTorfemZTarciemNegatywnym) {
    // A user pile over peat with negative friction on the first layer, using the comma format
    // only.
    Projekt p = poprawny_projekt(Separator::przecinek);
    p.PILE_TYPE = pal_uzytkownika;
    p.PILE_TECHNOLOGY = 1;
    p.PILE_USER_CROSS_SECTION = 2;
    p.PILE_USER_DIAMETER = "0,40";
    p.PILE_USER_CIRCUMFERENCE = "1,26";
    p.PILE_USER_BASE_AREA = "0,13";
    p.PILE_USER_SHAFT_VARIABLE = 0;
    p.PILE_USER_WSP.fill("1,0");
    p.Input[0].Nazwa = "Torf";
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "1";
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    // Derivation leaves the peat layer's Ss empty, and validation asks for it.
    EXPECT_FALSE(p.Input[0].Ss.has_value());
    EXPECT_EQ(komunikaty(p, Separator::przecinek),
              Komunikaty{"Warstwa 1 (Torf): brak współczynnika technologicznego Ss."});
    // Ss typed with its flag clears the message, and no other fault remains.
    p.Input[0].Ss = 1.0;
    p.Input[0].ZmianaSs = 1;
    EXPECT_EQ(komunikaty(p, Separator::przecinek), Komunikaty{});
}

// Values a careless entry or a unit slip gives (400 for a 0.40 m pile): each is refused with the
// field and its plausible range, and the bounds themselves are accepted.
TEST(Walidacja, ZakresyWiarygodnychDanych) {
    // The expected messages are written in comma form, and their numbers are converted to the
    // separator further on.
    const std::string srednica = "Błędna średnica pala/długość boku pala. Średnica pala/długość "
                                 "boku pala musi mieścić się w przedziale od 0,10 m do 3,00 m.";
    const std::string gm_2 = "Błędny współczynnik materiałowy γm warstwy gruntu nr 2. "
                             "Współczynnik musi mieścić się w przedziale od 0,50 do 1,50.";
    const std::string rozstaw = "Błędny rozstaw osiowy pali w grupie. Rozstaw musi mieścić się "
                                "w przedziale od 0,20 m do 20,00 m.";
    const std::string interpolacja = "Błędny poziom interpolacji oporów t i q. Poziom musi "
                                     "mieścić się w przedziale od 0,00 m do 1000,00 m ppt.";
    const std::string trzon = "Błędna średnica trzonu pala użytkownika. Średnica musi mieścić "
                              "się w przedziale od 0,10 m do 3,00 m.";
    const std::string obwod = "Błędny obwód przekroju trzonu pala użytkownika. Obwód musi "
                              "mieścić się w przedziale od 0,30 m do 12,00 m.";
    const std::string pole = "Błędne pole podstawy pala użytkownika. Pole podstawy musi mieścić "
                             "się w przedziale od 0,007 m2 do 9,000 m2.";
    const std::string wsp_uzytkownika = "Błędne współczynniki technologiczne pala użytkownika. "
                                        "Współczynniki muszą mieścić się w przedziale od 0,00 "
                                        "do 2,00.";
    // The expanded-base message quotes the largest diameter allowed.
    const auto poszerzenie = [](const char* D) {
        return std::string("Błędna wartość poszerzonej średnicy pala. Poszerzona średnica pala "
                           "nie może być większa od ") +
               D + "m.";
    };
    // Sets up a four-pile group with the given spacing, length and width, as text.
    const auto grupa = [](Projekt& p, const char* rozstaw, const char* A, const char* B) {
        p.PILE_GROUP = 1;
        p.PILE_GROUP_DISTANCE = rozstaw;
        p.PILE_GROUP_LENGTH = A;
        p.PILE_GROUP_WIDTH = B;
        p.PILE_GROUP_NO = "4";
    };
    const auto poszerzona = [](Projekt& p, const char* De) {
        p.PILE_WITH_EXPANDED_BASE = 1;
        p.PILE_EXPANDED_DIAMETER = De;
    };
    const auto interpolowany = [](Projekt& p, const char* z) {
        p.PILE_INTERPOLATION_LEVEL = 3;
        p.PILE_INTERPOLATION_LEVEL_Z = z;
    };
    struct Przypadek {
        const char* opis;
        bool uzytkownika;
        std::function<void(Projekt&)> zmiana;
        Komunikaty oczekiwane;
    };
    // Each range includes its bounds. An expanded base of 1,20 = 3 × 0,40 passes, while 1,21 and
    // 99999 are refused with 1,20 quoted. Parameters out of range on one layer give one message
    // each, in the order γ', q, t, tn. Several out-of-range coefficients on one layer share a
    // single message, with their names joined by commas. A zero perimeter gets the range message,
    // while a zero base area, in WymiaryIDzielnikiObliczen, gets a separate one.
    const Przypadek przypadki[] = {
        {"D 400 (mm)", false, [](Projekt& p) { p.PILE_DIAMETER = "400"; }, {srednica}},
        {"D 1e300 in digits",
         false,
         [](Projekt& p) { p.PILE_DIAMETER = "1" + std::string(300, '0'); },
         {srednica}},
        {"D 0,09", false, [](Projekt& p) { p.PILE_DIAMETER = "0,09"; }, {srednica}},
        {"D 3,01", false, [](Projekt& p) { p.PILE_DIAMETER = "3,01"; }, {srednica}},
        {"D 0,10", false, [](Projekt& p) { p.PILE_DIAMETER = "0,10"; }, {}},
        {"D 3,00", false, [](Projekt& p) { p.PILE_DIAMETER = "3,00"; }, {}},
        {"base 3·D", false, [&](Projekt& p) { poszerzona(p, "1,20"); }, {}},
        {"base over 3·D", false, [&](Projekt& p) { poszerzona(p, "1,21"); }, {poszerzenie("1,20")}},
        {"base 99999", false, [&](Projekt& p) { poszerzona(p, "99999"); }, {poszerzenie("1,20")}},
        {"γm 0", false, [](Projekt& p) { p.Input[1].Gm = 0; }, {gm_2}},
        {"γm negative", false, [](Projekt& p) { p.Input[1].Gm = -0.9; }, {gm_2}},
        {"γm 0,49", false, [](Projekt& p) { p.Input[1].Gm = 0.49; }, {gm_2}},
        {"γm 1,51", false, [](Projekt& p) { p.Input[1].Gm = 1.51; }, {gm_2}},
        {"γm 0,50 and 1,50",
         false,
         [](Projekt& p) {
             // The γm bounds 0,50 and 1,50 are accepted on two different layers.
             p.Input[0].Gm = 0.5;
             p.Input[1].Gm = 1.5;
         },
         {}},
        {"γm empty",
         false,
         [](Projekt& p) { p.Input[1].Gm.reset(); },
         {"Określ współczynnik materiałowy γm warstwy gruntu nr 2."}},
        {"Sp 2,5",
         false,
         [](Projekt& p) { p.Input[0].Sp = 2.5; },
         {"Warstwa 1 (Piasek drobny): współczynnik technologiczny Sp poza przedziałem od 0,00 "
          "do 2,00."}},
        {"Ss, Sw",
         false,
         [](Projekt& p) {
             p.Input[2].Ss = -0.1;
             p.Input[2].Sw = 3;
         },
         {"Warstwa 3 (Piasek średni): współczynnik technologiczny Ss, Sw poza przedziałem od "
          "0,00 do 2,00."}},
        {"ID and IL beyond",
         false,
         [](Projekt& p) {
             p.Input[0].IDIL = 1.01;
             p.Input[1].IDIL = -1.01;
         },
         {"Błędny stopień zagęszczenia ID warstwy gruntu nr 1. Wartość musi mieścić się w "
          "przedziale od 0,00 do 1,00.",
          "Błędny stopień plastyczności IL warstwy gruntu nr 2. Wartość musi mieścić się w "
          "przedziale od -1,00 do 2,00."}},
        {"ID below 0",
         false,
         [](Projekt& p) { p.Input[0].IDIL = -0.01; },
         {"Błędny stopień zagęszczenia ID warstwy gruntu nr 1. Wartość musi mieścić się w "
          "przedziale od 0,00 do 1,00."}},
        {"IL at its bounds", false, [](Projekt& p) { p.Input[1].IDIL = -1; }, {}},
        {"γ 18500 (N/m3)",
         false,
         [](Projekt& p) { p.Input[1].Gamma = 18500; },
         {"Błędny ciężar objętościowy γ warstwy gruntu nr 2. Wartość musi mieścić się w "
          "przedziale od 0,00 kN/m3 do 30,00 kN/m3."}},
        {"soil parameters at their bounds",
         false,
         [](Projekt& p) {
             // The upper bounds for γ, γ', q and t and the lower bound for tn, all on one layer,
             // give no message.
             p.Input[0].Gamma = 30;
             p.Input[0].Gamma_p = 20;
             p.Input[0].Q = 20000;
             p.Input[0].T = 500;
             p.Input[0].Tn = 0;
         },
         {}},
        {"γ', q, t and tn beyond",
         false,
         [](Projekt& p) {
             p.Input[2].Gamma_p = 20.01;
             p.Input[2].Q = 77500;
             p.Input[2].T = -1;
             p.Input[2].Tn = 1650;
         },
         {"Błędny ciężar objętościowy γ' warstwy gruntu nr 3. Wartość musi mieścić się w "
          "przedziale od 0,00 kN/m3 do 20,00 kN/m3.",
          "Błędny opór q warstwy gruntu nr 3. Wartość musi mieścić się w przedziale od 0,00 kPa "
          "do 20000,00 kPa.",
          "Błędny opór t warstwy gruntu nr 3. Wartość musi mieścić się w przedziale od 0,00 kPa "
          "do 500,00 kPa.",
          "Błędne tarcie negatywne tn warstwy gruntu nr 3. Wartość musi mieścić się w przedziale "
          "od 0,00 kPa do 500,00 kPa."}},
        {"spacing 0,1", false, [&](Projekt& p) { grupa(p, "0,1", "3,6", "2,4"); }, {rozstaw}},
        {"spacing 25", false, [&](Projekt& p) { grupa(p, "25", "3,6", "2,4"); }, {rozstaw}},
        {"spacing negative", false, [&](Projekt& p) { grupa(p, "-1,2", "3,6", "2,4"); }, {rozstaw}},
        {"spacing bounds", false, [&](Projekt& p) { grupa(p, "20", "100", "0,2"); }, {}},
        {"group 150 × 120",
         false,
         [&](Projekt& p) { grupa(p, "1,2", "150", "120"); },
         {"Błędna długość prostokątnej grupy pali. Długość nie może przekraczać 100,00 m.",
          "Błędna szerokość prostokątnej grupy pali. Szerokość nie może przekraczać 100,00 m."}},
        {"in the cap 2,5",
         false,
         [](Projekt& p) { p.PILE_HEAD_IN_FOUNDATION = "2,5"; },
         {"Błędna długość pala w zwieńczeniu. Długość nie może przekraczać 2,00 m."}},
        {"interpolation 1000,01",
         false,
         [&](Projekt& p) { interpolowany(p, "1000,01"); },
         {interpolacja}},
        {"interpolation -1", false, [&](Projekt& p) { interpolowany(p, "-1"); }, {interpolacja}},
        {"interpolation 1000", false, [&](Projekt& p) { interpolowany(p, "1000"); }, {}},
        {"user shaft 400", true, [](Projekt& p) { p.PILE_USER_DIAMETER = "400"; }, {trzon}},
        {"user perimeter 0,2",
         true,
         [](Projekt& p) { p.PILE_USER_CIRCUMFERENCE = "0,2"; },
         {obwod}},
        {"user perimeter 0", true, [](Projekt& p) { p.PILE_USER_CIRCUMFERENCE = "0"; }, {obwod}},
        {"user perimeter 13", true, [](Projekt& p) { p.PILE_USER_CIRCUMFERENCE = "13"; }, {obwod}},
        {"user area 0,005", true, [](Projekt& p) { p.PILE_USER_BASE_AREA = "0,005"; }, {pole}},
        {"user area 9,5", true, [](Projekt& p) { p.PILE_USER_BASE_AREA = "9,5"; }, {pole}},
        {"user 0,1 m circle",
         true,
         [](Projekt& p) {
             // A 0,1 m circle sits at the lower diameter bound. Its area of 0,01 m2 is above the
             // 0,007 minimum.
             p.PILE_USER_DIAMETER = "0,1";
             p.PILE_USER_CIRCUMFERENCE = "0,31";
             p.PILE_USER_BASE_AREA = "0,01";
         },
         {}},
        {"user coefficient 2,5",
         true,
         [](Projekt& p) { p.PILE_USER_WSP[4] = "2,5"; },
         {wsp_uzytkownika}},
        {"user coefficient negative",
         true,
         [](Projekt& p) { p.PILE_USER_WSP[0] = "-0,1"; },
         {wsp_uzytkownika}},
    };
    for (Separator s : oba_separatory)
        for (const auto& c : przypadki) {
            Projekt p = c.uzytkownika ? pal_uzytkownika_poprawny(s) : poprawny_projekt(s);
            c.zmiana(p);
            // Case changes write text fields in comma form. The listed fields are then converted
            // to the separator, and empty ones stay empty. Layer values are numbers and need no
            // conversion.
            for (std::string* pole :
                 {&p.PILE_DIAMETER, &p.PILE_EXPANDED_DIAMETER, &p.PILE_GROUP_DISTANCE,
                  &p.PILE_GROUP_LENGTH, &p.PILE_GROUP_WIDTH, &p.PILE_HEAD_IN_FOUNDATION,
                  &p.PILE_INTERPOLATION_LEVEL_Z, &p.PILE_USER_DIAMETER, &p.PILE_USER_CIRCUMFERENCE,
                  &p.PILE_USER_BASE_AREA, &p.PILE_USER_WSP[0], &p.PILE_USER_WSP[4]})
                *pole = w_formacie(*pole, s);
            // Only the numbers of a message follow the separator.
            Komunikaty oczekiwane = c.oczekiwane;
            // Only a comma between two digits is replaced. In the dot locale "od 0,00 do 2,00"
            // becomes "od 0.00 do 2.00", while the comma in "Ss, Sw" stays.
            for (auto& k : oczekiwane)
                for (std::size_t i = 1; i + 1 < k.size(); ++i)
                    if (k[i] == ',' && std::isdigit(static_cast<unsigned char>(k[i - 1])) &&
                        std::isdigit(static_cast<unsigned char>(k[i + 1])))
                        k[i] = znak(s);
            EXPECT_EQ(komunikaty(p, s), oczekiwane) << c.opis;
        }
}

// A value refused by its own range check says so once: nothing derived from it, nor the same
// value judged again, adds a second message. A fault of another value still has its own.
TEST(Walidacja, OdrzuconaWartoscJednymKomunikatem) {
    // The water at 0.5 m puts every layer below it, so γ' is checked on all three.
    const std::string ID_1 = "Błędny stopień zagęszczenia ID warstwy gruntu nr 1. Wartość musi "
                             "mieścić się w przedziale od 0,00 do 1,00.";
    const std::string gamma_p_1 = "Ciężar objętościowy γ' warstwy gruntu nr 1 poniżej zwierciadła "
                                  "wody gruntowej musi być większy od zera.";
    struct Przypadek {
        const char* opis;
        std::function<void(Projekt&)> zmiana;
        Komunikaty oczekiwane;
    };
    // ID 5 is refused once, and a γ' derived from it adds nothing. γ' typed as 0 adds its own
    // message, listed before the ID message. Clay with IL 5 on the last layer gets the IL message
    // without the bearing-layer one. Negative γ and γ' each get only their range message.
    const Przypadek przypadki[] = {
        {"sand ID 5 under water", [](Projekt& p) { p.Input[0].IDIL = 5; }, {ID_1}},
        {"sand ID 5, γ' typed 0",
         [](Projekt& p) {
             p.Input[0].IDIL = 5;
             p.Input[0].Gamma_p = 0;
             p.Input[0].ZmianaGamma_p = 1;
         },
         {gamma_p_1, ID_1}},
        {"last layer clay IL 5",
         [](Projekt& p) {
             p.Input[2].Nazwa = "Glina";
             p.Input[2].IDIL = 5;
         },
         {"Błędny stopień plastyczności IL warstwy gruntu nr 3. Wartość musi mieścić się w "
          "przedziale od -1,00 do 2,00."}},
        {"γ typed -5",
         [](Projekt& p) {
             p.Input[1].Gamma = -5;
             p.Input[1].ZmianaGamma = 1;
         },
         {"Błędny ciężar objętościowy γ warstwy gruntu nr 2. Wartość musi mieścić się w "
          "przedziale od 0,00 kN/m3 do 30,00 kN/m3."}},
        {"γ' typed -3 under water",
         [](Projekt& p) {
             p.Input[1].Gamma_p = -3;
             p.Input[1].ZmianaGamma_p = 1;
         },
         {"Błędny ciężar objętościowy γ' warstwy gruntu nr 2. Wartość musi mieścić się w "
          "przedziale od 0,00 kN/m3 do 20,00 kN/m3."}},
    };
    for (Separator s : oba_separatory)
        for (const auto& c : przypadki) {
            Projekt p = poprawny_projekt(s);
            p.GROUND_WATER = 1;
            p.GROUND_WATER_Z = w_formacie("0,5", s);
            c.zmiana(p);
            // As the calculation tab derives the layers before every run.
            wyprowadz_parametry(p, testy::tablica_programu(), s);
            Komunikaty oczekiwane = c.oczekiwane;
            // Every comma is replaced here, since in these messages commas occur only inside
            // numbers.
            for (auto& k : oczekiwane)
                k = w_formacie(k, s);
            EXPECT_EQ(komunikaty(p, s), oczekiwane) << c.opis;
        }
}

// Every message points at the input it is about, beside it in the same order, so the window
// can put the focus there.
TEST(Walidacja, KomunikatWskazujeSwojePole) {
    using M = MiejsceKomunikatu;
    // Each case breaks one input of the valid project and names the place its single message
    // should point to. Plain fields are given by member pointer under pole, options under wybor,
    // codes under kod, and layers by zero-based index under warstwa. A layer-parameter fault also
    // sets parametry_warstwy.
    const struct {
        const char* opis;
        std::function<void(Projekt&)> zepsuj;
        M miejsce;
    } przypadki[] = {
        {"diameter empty",
         [](Projekt& p) { p.PILE_DIAMETER.clear(); },
         {.pole = &Projekt::PILE_DIAMETER}},
        {"head level below the profile",
         [](Projekt& p) { p.PILE_HEAD_Z = "50"; },
         {.pole = &Projekt::PILE_HEAD_Z}},
        {"water option unset",
         [](Projekt& p) { p.GROUND_WATER.reset(); },
         {.wybor = &Projekt::GROUND_WATER}},
        {"pile kind unset", [](Projekt& p) { p.PILE_TYPE = 0; }, {.kod = &Projekt::PILE_TYPE}},
        {"layer 2 bottom above layer 1", [](Projekt& p) { p.Input[1].H = 1.0; }, {.warstwa = 1}},
        {"layer 2 without γm",
         [](Projekt& p) { p.Input[1].Gm.reset(); },
         {.warstwa = 1, .parametry_warstwy = true}},
        {"negative-friction count",
         [](Projekt& p) {
             p.NEGATIVE_FRICTION = 1;
             p.NEGATIVE_FRICTION_NO.clear();
         },
         {.pole = &Projekt::NEGATIVE_FRICTION_NO}},
    };
    for (const auto& c : przypadki) {
        Projekt p = poprawny_projekt(Separator::przecinek);
        c.zepsuj(p);
        const WynikWalidacji w = waliduj(p, Separator::przecinek);
        // These are assertions, so a case with the wrong message count stops the whole test before
        // the places are compared.
        ASSERT_EQ(w.komunikaty.size(), 1u) << c.opis;
        ASSERT_EQ(w.miejsca.size(), 1u) << c.opis;
        // The places are compared with == inside EXPECT_TRUE, so a failure prints only the case
        // description.
        EXPECT_TRUE(w.miejsca[0] == c.miejsce) << c.opis;
    }
    // A new project: one place per message, the first at the layer table.
    const WynikWalidacji nowy = waliduj(nowy_projekt(0.9, 1), Separator::przecinek);
    // The third place belongs to the diameter, matching its third position in the message order of
    // NowyProjektSiedemKomunikatow.
    ASSERT_EQ(nowy.miejsca.size(), nowy.komunikaty.size());
    EXPECT_TRUE(nowy.miejsca[2] == M{.pole = &Projekt::PILE_DIAMETER});
}

} // namespace
} // namespace vireno
