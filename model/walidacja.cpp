/*
 * Checks a project before calculation and reports each problem as a message tied to the field or
 * layer it concerns. waliduj builds a Walidacja over the project and separator, and wykonaj runs
 * the checks in a fixed order. Each check adds a message and its place through blad, so messages
 * keep that order. Several checks skip values another check already reports (a refused ID/IL,
 * negative or vanishing sizes), so a bad value gets one message. The free functions give the short
 * completeness list, join it into one text, and list the coefficients a layer lacks and the table
 * cells those gaps fall in.
 */
#include "model/walidacja.hpp"

#include "model/grunty.hpp"
#include "model/pal.hpp"
#include "model/parametry.hpp"

#include <algorithm>
#include <cmath>

namespace vireno {

namespace {

// Kept as one constant because polacz_komunikaty_kompletnosci recognises this message by its text.
constexpr std::string_view brak_wsp_uzytkownika =
    "Nie określono współczynników technologicznych dla pala użytkownika.";

// Depths are compared rounded to 0.01.
double g(double glebokosc) {
    // Example: 2.004 and 2.001 both become 2.00, so such depths count as equal.
    return zaokraglij_001(glebokosc);
}

bool warstwa_kompletna(const Warstwa& w) {
    // Complete means a name, a depth that rounds above 0 and any ID/IL; the layer's other values
    // are not required here.
    return !w.Nazwa.empty() && w.H && g(*w.H) > 0 && w.IDIL.has_value();
}

bool brak_ktoregos(const std::array<std::string, liczba_wsp_uzytkownika>& teksty) {
    // True when any of the 18 user coefficients is an empty text.
    return std::any_of(teksty.begin(), teksty.end(), [](const auto& t) { return t.empty(); });
}

bool wybrano(const std::optional<int>& opcja, std::initializer_list<int> opcje) {
    // An unset option matches nothing, so it always counts as not chosen.
    return opcja && std::find(opcje.begin(), opcje.end(), *opcja) != opcje.end();
}

// Beyond any real soil profile; a deeper bottom would only stretch the one-metre grid
// towards no end.
constexpr double najglebszy_spag = 1000;
// Beyond any real pile group; keeps the count a small whole number.
constexpr double najwiecej_pali = 10000;

// Plausible sizes from pile practice. Piles are made from 0.1 m (micropiles) to 3.0 m (the
// largest bored piles); a pile "400" wide was almost surely typed in millimetres. An expanded
// base is formed at most three shafts wide.
constexpr double najmniejsza_srednica = 0.1;
constexpr double najwieksza_srednica = 3.0;
constexpr double najwieksze_poszerzenie = 3.0;
// The user pile's section within the same sizes: a 0.1 m circle to a 3.0 m square.
constexpr double najmniejszy_obwod = 0.3;
constexpr double najwiekszy_obwod = 12.0;
constexpr double najmniejsze_pole = 0.007;
constexpr double najwieksze_pole = 9.0;
// The material factor γm of q and t is 0.9 by default and stays near 1 whatever the designer
// chooses; outside 0.5-1.5 it is a typing error.
constexpr double najmniejszy_gm = 0.5;
constexpr double najwiekszy_gm = 1.5;
// Table 4 of the standard ends at 1.1; the coefficient table file allows up to 2 as well.
constexpr double najwiekszy_wsp_technologiczny = 2.0;
// Piles stand at least a few diameters apart; beyond 20 m they no longer act as a group.
constexpr double najmniejszy_rozstaw = 0.2;
constexpr double najwiekszy_rozstaw = 20.0;
// Limit for the group's plan length and width, checked in wymiary_do_podzialu.
constexpr double najwiekszy_wymiar_grupy = 100.0;
// The pile enters the cap by centimetres, at most by its anchorage.
constexpr double najdluzszy_odcinek_w_zwienczeniu = 2.0;
// The soil parameters a designer may type over the standard's: its tables end at q 7750 kPa,
// t and tn 165 kPa, γ 22.5 and γ' 12.5 kN/m3. Site investigation may give more, not ten times
// more: 18500 typed for γ is in N/m3.
constexpr double najwiekszy_ciezar = 30.0;
constexpr double najwiekszy_ciezar_pod_woda = 20.0;
constexpr double najwiekszy_opor_q = 20000.0;
constexpr double najwiekszy_opor_t = 500.0;
// ID is 0 for the loosest and 1 for the densest state; IL is negative for hard and above 1 for
// liquid cohesive soils, rarely beyond -1 or 2.
constexpr double najmniejszy_IL = -1.0;
constexpr double najwiekszy_IL = 2.0;

class Walidacja {
  public:
    // n_ is the last record's Nr, not the vector size. spag_ is the last layer's bottom depth, or
    // 0 when the table is empty or that depth is missing.
    Walidacja(const Projekt& p, Separator sep)
        : p_(p), sep_(sep), n_(liczba_warstw(p.Input)),
          spag_(p.Input.empty() ? 0 : p.Input.back().H.value_or(0)) {}

    // The order is part of the result: messages come out in this order. poszerzona_podstawa reads
    // wynik_.poprawny, so it sees only the errors of the checks called before it.
    WynikWalidacji wykonaj() {
        warstwy_podloza();
        ostatnia_warstwa_nosna();
        swiezy_nasyp();
        tarcie_negatywne();
        woda_gruntowa();
        rodzaj_i_technologia();
        srednica_pala();
        pal_pojedynczy_czy_grupa();
        grupa_pali();
        oparcie_fundamentu();
        dlugosc_w_zwienczeniu();
        rzedna_zwienczenia();
        poziom_interpolacji();
        zakres_obliczen();
        przedzial_dlugosci();
        wymagana_nosnosc();
        poszerzona_podstawa();
        pal_uzytkownika_dane();
        granice_danych();
        brakujace_wspolczynniki();
        liczby_warstw_calkowite();
        wspolczynniki_materialowe();
        parametry_gruntu();
        stan_gruntu();
        return wynik_;
    }

  private:
    const Projekt& p_;
    Separator sep_;
    int n_;
    double spag_; // profile bottom
    WynikWalidacji wynik_;

    // Each message gets exactly one place, so komunikaty and miejsca stay index-aligned; a default
    // place points at no field.
    void blad(std::string komunikat, MiejsceKomunikatu miejsce = {}) {
        wynik_.poprawny = false;
        wynik_.komunikaty.push_back(std::move(komunikat));
        wynik_.miejsca.push_back(miejsce);
    }
    // Each overload fills only the member for its kind of field; the designated initializer leaves
    // the rest at their defaults.
    static MiejsceKomunikatu przy(std::string Projekt::*pole) { return {.pole = pole}; }
    static MiejsceKomunikatu przy(std::optional<int> Projekt::*wybor) { return {.wybor = wybor}; }
    static MiejsceKomunikatu przy(int Projekt::*kod) { return {.kod = kod}; }
    static MiejsceKomunikatu przy_warstwie(std::size_t i, bool parametry) {
        return {.warstwa = static_cast<int>(i), .parametry_warstwy = parametry};
    }
    double liczba(const std::string& tekst) const { return na_liczbe(tekst, sep_); }
    std::string tekst(int miejsca, double x) const { return liczba_na_tekst(miejsca, x, sep_); }
    // The decimal separator alone never reaches the conversion.
    bool sam_separator(const std::string& t) const { return t == std::string(1, znak(sep_)); }

    void warstwy_podloza() {
        bool bledne = p_.Input.empty(); // the engine needs at least one layer
        std::optional<std::size_t> pierwsza;
        double poprzedni = 0;
        for (std::size_t i = 0; i < p_.Input.size(); ++i) {
            const Warstwa& w = p_.Input[i];
            // Depths must grow strictly, compared at 0.01, and the first layer is compared with 0,
            // so its bottom must lie below the ground. Example: bottoms 2.004 then 2.001 both
            // round to 2.00, so the second layer is flagged.
            bool ta = !(g(w.H.value_or(0)) > g(poprzedni));
            // A missing γ is not flagged when ciezar_dodatni finds γ derived from a refused state
            // or out of range, since those have their own messages.
            if (w.Nazwa.empty() || !(w.H && g(*w.H) > 0) || !ciezar_dodatni(w)) ta = true;
            // The && order matters: sasiednie_rozne_opory adds its own message, so it is called
            // only when neither layer's state is refused.
            if (i + 1 < p_.Input.size() && !stan_odrzucony(w) && !stan_odrzucony(p_.Input[i + 1]) &&
                sasiednie_rozne_opory(i))
                ta = true;
            // Only the first bad layer is remembered. The table gets one general message placed at
            // that layer, or at no field when the table is empty.
            if (ta && !pierwsza) pierwsza = i;
            bledne = bledne || ta;
            poprzedni = w.H.value_or(0);
        }
        if (bledne)
            blad("Błędne parametry podłoża gruntowego.",
                 pierwsza ? przy_warstwie(*pierwsza, false) : MiejsceKomunikatu{});
    }

    // A value that fails its own range check gets that check's message and no other: what
    // the layer derives from a refused ID/IL (γ, γ', q, t, the coefficients) and a weight
    // refused for its sign are not judged again.
    bool stan_odrzucony(const Warstwa& w) const {
        if (!w.IDIL) return false;
        const double v = g(*w.IDIL);
        if (v >= 0 && v <= 1) return false; // within both ranges: no need of the soil's group
        const int grupa = grupa_gruntu(w.Nazwa);
        if (grupa == 0) return false;
        // Group 0 is never refused. A non-cohesive group is refused outside 0..1, any other group
        // outside -1..2. Example: 1.5 is refused for a sand but kept for a cohesive soil, and -1.2
        // is refused for both.
        return niespoisty(grupa) || v < najmniejszy_IL || v > najwiekszy_IL;
    }
    bool z_odrzuconego_stanu(const Warstwa& w, const std::optional<int>& zmiana) const {
        // A value whose Zmiana flag equals 1 is judged even when the state is refused.
        return stan_odrzucony(w) && zmiana != 1;
    }
    static bool ciezar_poza_przedzialem(const std::optional<double>& x, double do_) {
        // A missing value is never out of range; the bound check runs on the value rounded to
        // 0.01.
        return x && !(g(*x) >= 0 && g(*x) <= do_);
    }
    bool ciezar_dodatni(const Warstwa& w) const {
        // True when γ needs no general message: it is positive, derived from a refused state, or
        // out of range and so reported by parametry_gruntu.
        return w.Gamma.value_or(0) > 0 || z_odrzuconego_stanu(w, w.ZmianaGamma) ||
               ciezar_poza_przedzialem(w.Gamma, najwiekszy_ciezar);
    }

    // Same soil group and state value but different q or t: the merging of identical
    // layers would not tell them apart.
    bool sasiednie_rozne_opory(std::size_t i) {
        const Warstwa& a = p_.Input[i];
        const Warstwa& b = p_.Input[i + 1];
        auto z = [](const std::optional<double>& x) { return zaokraglij_001(x.value_or(0)); };
        // The soil names are looked up last: adjacent layers mostly differ in ID/IL already.
        if (z(a.IDIL) != z(b.IDIL) || (z(a.Q) == z(b.Q) && z(a.T) == z(b.T))) return false;
        const int grupa = grupa_gruntu(a.Nazwa);
        if (grupa != grupa_gruntu(b.Nazwa)) return false;
        // Messages number layers from 1: for i = 1 they name layers 2 and 3 and point at the
        // second one, index i + 1.
        const std::string nr = tekst(0, static_cast<double>(i + 1));
        const std::string nastepna = tekst(0, static_cast<double>(i + 2));
        const std::string v = tekst(2, b.IDIL.value_or(0));
        // Groups below 5, group 0 included, get the ID wording; the others get the IL wording.
        if (grupa < 5)
            blad("Warstwy gruntu nr " + nr + " i " + nastepna +
                     " posiadają jednakowy stopień zagęszczenia ID=" + v +
                     " natomiast różne opory q i t. Należy zróżnicować ID dla sąsiednich warstw "
                     "gruntu.",
                 przy_warstwie(i + 1, false));
        else
            blad("Warstwy gruntu nr " + nr + " i " + nastepna +
                     " posiadają jednakowy stopień plastyczności IL=" + v +
                     " natomiast różne opory q i t. Należy zróżnicować IL dla sąsiednich warstw "
                     "gruntu.",
                 przy_warstwie(i + 1, false));
        // Returning true also makes warstwy_podloza add its general message, so such a pair gets
        // two messages.
        return true;
    }

    void ostatnia_warstwa_nosna() {
        if (p_.Input.empty()) return;
        const Warstwa& w = p_.Input.back();
        // A refused state is reported by stan_gruntu alone.
        if (stan_odrzucony(w)) return;
        const int grupa = grupa_gruntu(w.Nazwa);
        const double v = wartosc_dziesietna(w.IDIL.value_or(0));
        // Group 0 always bears. A non-cohesive layer bears from ID 0.20 and a cohesive one up to
        // IL 0.75; a group that is neither never bears. A missing ID/IL counts as 0, so a
        // non-cohesive layer without it fails.
        const bool nosna =
            grupa == 0 || (niespoisty(grupa) && v >= 0.20) || (spoisty(grupa) && v <= 0.75);
        if (!nosna)
            blad("Ostatnia zdefiniowana warstwa gruntu musi być warstwą nośną.",
                 przy_warstwie(p_.Input.size() - 1, false));
    }

    // Shared by the fresh fill and negative friction: the option must be 0 or 1, and with 1 the
    // count must be given and below n_. Example: with 4 layers a count of 4 gets the message
    // ending "mniejsza od 4).". Negative or fractional counts below n_ are left to
    // liczby_warstw_calkowite.
    void liczba_warstw_gornych(std::optional<int> Projekt::*opcja,
                               std::string Projekt::*liczba_warstw, const char* brak_opcji,
                               const char* brak_liczby, const char* bledna_liczba) {
        const std::string& liczba_tekst = p_.*liczba_warstw;
        if (!wybrano(p_.*opcja, {0, 1}))
            blad(brak_opcji, przy(opcja));
        else if (p_.*opcja == 1 && liczba_tekst.empty())
            blad(brak_liczby, przy(liczba_warstw));
        else if (p_.*opcja == 1 && liczba(liczba_tekst) >= n_)
            blad(bledna_liczba + tekst(0, n_) + ").", przy(liczba_warstw));
    }

    void swiezy_nasyp() {
        liczba_warstw_gornych(
            &Projekt::RECENT_SOIL_LAYER, &Projekt::RECENT_SOIL_LAYER_NO,
            "Określ występowanie świeżego nasypu gruntowego.",
            "Określ liczbę warstw gruntu stanowiących świeży nasyp gruntowy.",
            "Błędna liczba warstw gruntu stanowiących świeży nasyp gruntowy (liczba warstw musi "
            "być mniejsza od ");
    }

    void tarcie_negatywne() {
        liczba_warstw_gornych(
            &Projekt::NEGATIVE_FRICTION, &Projekt::NEGATIVE_FRICTION_NO,
            "Określ występowanie tarcia negatywnego gruntu.",
            "Określ liczbę warstw gruntu objętych tarciem negatywnym.",
            "Błędna liczba warstw gruntu objętych tarciem negatywnym (liczba warstw musi być "
            "mniejsza od ");
    }

    void woda_gruntowa() {
        // A water level deeper than the profile bottom, compared at 0.01, is refused; a negative
        // level is left to granice_danych.
        if (!wybrano(p_.GROUND_WATER, {0, 1}))
            blad("Określ występowanie wody gruntowej.", przy(&Projekt::GROUND_WATER));
        else if (p_.GROUND_WATER == 1 && p_.GROUND_WATER_Z.empty())
            blad("Określ rzędną ustabilizowanego zwierciadła wody gruntowej.",
                 przy(&Projekt::GROUND_WATER_Z));
        else if (p_.GROUND_WATER == 1 && g(liczba(p_.GROUND_WATER_Z)) > g(spag_))
            blad("Błędna rzędna ustabilizowanego zwierciadła wody gruntowej.",
                 przy(&Projekt::GROUND_WATER_Z));
    }

    void rodzaj_i_technologia() {
        // Only kind codes 1 to 6 ask for a technology, the same rule sprawdz_kompletnosc uses.
        if (p_.PILE_TYPE == 0)
            blad("Określ rodzaj pala.", przy(&Projekt::PILE_TYPE));
        else if (p_.PILE_TYPE >= 1 && p_.PILE_TYPE <= 6 && p_.PILE_TECHNOLOGY == 0)
            blad("Określ rodzaj technologii wykonywania pala.", przy(&Projekt::PILE_TECHNOLOGY));
    }

    // A zero diameter has its own message. A negative one reaches neither later branch and is
    // reported by granice_danych; a vanishing one is reported by wymiary_do_podzialu. The 0.1..3.0
    // m range applies to every kind but the user pile, whose diameter pal_uzytkownika_dane checks.
    void srednica_pala() {
        if (p_.PILE_DIAMETER.empty())
            blad("Określ średnicę pala/długość boku pala.", przy(&Projekt::PILE_DIAMETER));
        else if (liczba(p_.PILE_DIAMETER) == 0)
            blad("Błędna średnica pala/długość boku pala. Średnica pala/długość boku pala musi "
                 "być większa od zera.",
                 przy(&Projekt::PILE_DIAMETER));
        else if (p_.PILE_TYPE != pal_uzytkownika && poza_srednicami(p_.PILE_DIAMETER))
            blad("Błędna średnica pala/długość boku pala. Średnica pala/długość boku pala musi "
                 "mieścić się w przedziale " +
                     przedzial(2, najmniejsza_srednica, najwieksza_srednica, " m") + ".",
                 przy(&Projekt::PILE_DIAMETER));
    }

    // A positive size outside the plausible pile sizes; zero, negative and vanishing sizes
    // have their own messages.
    bool poza_srednicami(const std::string& t) const {
        // Rounded to 0.001, so 0.0004 is 0 here and left to wymiary_do_podzialu, while 0.0996
        // rounds to 0.100 and passes.
        const double D = zaokraglij_0001(liczba(t));
        return D > 0 && (D < najmniejsza_srednica || D > najwieksza_srednica);
    }

    // "od 0,10 m do 3,00 m"
    std::string przedzial(int miejsca, double od, double do_, const char* jednostka) const {
        return "od " + tekst(miejsca, od) + jednostka + " do " + tekst(miejsca, do_) + jednostka;
    }

    void pal_pojedynczy_czy_grupa() {
        if (!wybrano(p_.PILE_GROUP, {0, 1}))
            blad("Określ sposób obliczeń nośności pala (pal pojedynczy/grupa pali).",
                 przy(&Projekt::PILE_GROUP));
    }

    void grupa_pali() {
        // Nothing about the group is checked for a single pile or an unchosen option.
        if (p_.PILE_GROUP != 1) return;
        if (p_.PILE_GROUP_DISTANCE.empty())
            blad("Określ rozstaw osiowy pali w grupie.", przy(&Projekt::PILE_GROUP_DISTANCE));
        else if (const double r = g(liczba(p_.PILE_GROUP_DISTANCE));
                 r < najmniejszy_rozstaw || r > najwiekszy_rozstaw)
            blad("Błędny rozstaw osiowy pali w grupie. Rozstaw musi mieścić się w przedziale " +
                     przedzial(2, najmniejszy_rozstaw, najwiekszy_rozstaw, " m") + ".",
                 przy(&Projekt::PILE_GROUP_DISTANCE));
        // Only presence is checked here; the length and width ranges are checked in
        // wymiary_do_podzialu.
        if (p_.PILE_GROUP_LENGTH.empty())
            blad("Określ długość prostokątnej grupy pali.", przy(&Projekt::PILE_GROUP_LENGTH));
        if (p_.PILE_GROUP_WIDTH.empty())
            blad("Określ szerokość prostokątnej grupy pali.", przy(&Projekt::PILE_GROUP_WIDTH));
        // Empty and 0 share the request for a count and 1 has its own message; other counts are
        // left to granice_danych.
        if (p_.PILE_GROUP_NO.empty() || liczba(p_.PILE_GROUP_NO) == 0)
            blad("Określ liczbę pali w grupie.", przy(&Projekt::PILE_GROUP_NO));
        else if (liczba(p_.PILE_GROUP_NO) == 1)
            blad("Grupa pali musi liczyć co najmniej 2 pale.", przy(&Projekt::PILE_GROUP_NO));
    }

    void oparcie_fundamentu() {
        if (!wybrano(p_.PILE_NO_IN_FOUNDATION, {1, 2, 3, 4}))
            blad("Określ na ilu palach oparty jest fundament palowy.",
                 przy(&Projekt::PILE_NO_IN_FOUNDATION));
    }

    void dlugosc_w_zwienczeniu() {
        if (p_.PILE_HEAD_IN_FOUNDATION.empty())
            blad("Określ długość pala w zwieńczeniu.", przy(&Projekt::PILE_HEAD_IN_FOUNDATION));
    }

    // Given as a number: not empty and not the separator alone.
    bool rzedna_zwienczenia_podana() const {
        return !p_.PILE_HEAD_Z.empty() && !sam_separator(p_.PILE_HEAD_Z);
    }

    // The head level must lie above the profile bottom: with a bottom at 12.00, a head at 12.00 is
    // already refused. A negative level is checked in granice_danych.
    void rzedna_zwienczenia() {
        if (p_.PILE_HEAD_Z.empty())
            blad("Określ rzędną spodu zwieńczenia pala.", przy(&Projekt::PILE_HEAD_Z));
        else if (sam_separator(p_.PILE_HEAD_Z))
            blad("Błędna wartość rzędnej spodu zwieńczenia pala.", przy(&Projekt::PILE_HEAD_Z));
        else if (g(liczba(p_.PILE_HEAD_Z)) >= g(spag_))
            blad("Błędna wartość rzędnej spodu zwieńczenia pala - rzędna podstawy pala wykracza "
                 "poza określone podłoże gruntowe.",
                 przy(&Projekt::PILE_HEAD_Z));
    }

    // For options 1 and 2, z is 0 and passes, so only a level typed for option 3 is checked
    // against 0 to 1000 m.
    void poziom_interpolacji() {
        if (!wybrano(p_.PILE_INTERPOLATION_LEVEL, {1, 2, 3}))
            blad("Określ sposób wyznaczania poziomu interpolacji oporów q i t.",
                 przy(&Projekt::PILE_INTERPOLATION_LEVEL));
        else if (p_.PILE_INTERPOLATION_LEVEL == 3 && p_.PILE_INTERPOLATION_LEVEL_Z.empty())
            blad("Określ poziom interpolacji oporów t i q.",
                 przy(&Projekt::PILE_INTERPOLATION_LEVEL_Z));
        else if (const double z = p_.PILE_INTERPOLATION_LEVEL == 3
                                      ? g(liczba(p_.PILE_INTERPOLATION_LEVEL_Z))
                                      : 0;
                 z < 0 || z > najglebszy_spag)
            blad("Błędny poziom interpolacji oporów t i q. Poziom musi mieścić się w przedziale " +
                     przedzial(2, 0, najglebszy_spag, " m") + " ppt.",
                 przy(&Projekt::PILE_INTERPOLATION_LEVEL_Z));
    }

    void zakres_obliczen() {
        if (!wybrano(p_.RESULTS_SCOPE, {1, 2, 3}))
            blad("Określ zakres obliczeń nośności pala.", przy(&Projekt::RESULTS_SCOPE));
    }

    void przedzial_dlugosci() {
        if (p_.RESULTS_SCOPE != 2) return;
        // When both ends are missing, the message points at the beginning.
        if (p_.RESULTS_LENGTH_RANGE_BEGIN.empty() || p_.RESULTS_LENGTH_RANGE_END.empty()) {
            blad("Określ przedział długości pala dla wykonania obliczeń nośności.",
                 przy(p_.RESULTS_LENGTH_RANGE_BEGIN.empty() ? &Projekt::RESULTS_LENGTH_RANGE_BEGIN
                                                            : &Projekt::RESULTS_LENGTH_RANGE_END));
            return;
        }
        const double od = liczba(p_.RESULTS_LENGTH_RANGE_BEGIN);
        const double do_ = liczba(p_.RESULTS_LENGTH_RANGE_END);
        if (rzedna_zwienczenia_podana() && !p_.PILE_HEAD_IN_FOUNDATION.empty()) {
            // Adding the head level minus the length in the cap turns a pile length into a depth.
            // Example: head 2.00, 0.10 in the cap and range 8 to 11 give 9.90 and 12.90; with a
            // bottom at 12.00 the range is refused. This check is skipped unless both values are
            // given.
            const double przesuniecie = liczba(p_.PILE_HEAD_Z) - liczba(p_.PILE_HEAD_IN_FOUNDATION);
            if (g(od + przesuniecie) > g(spag_) || g(do_ + przesuniecie) > g(spag_))
                blad("Błędny przedział długości pala - wykracza poza określone podłoże "
                     "gruntowe.",
                     przy(&Projekt::RESULTS_LENGTH_RANGE_END));
        }
        // Runs whether or not the depth check above reported.
        if (g(od) > g(do_))
            blad("Błędny przedział długości pala - wartość początkowa większa od wartości "
                 "końcowej.",
                 przy(&Projekt::RESULTS_LENGTH_RANGE_BEGIN));
    }

    void wymagana_nosnosc() {
        if (p_.RESULTS_SCOPE != 3) return;
        // Each required value is asked for only when its checkbox is on.
        if (p_.RESULTS_MIN_NT_REQUIRED && p_.RESULTS_MIN_NT_REQUIRED_VALUE.empty())
            blad("Określ wymaganą minimalną nośność pala na wciskanie.",
                 przy(&Projekt::RESULTS_MIN_NT_REQUIRED_VALUE));
        if (p_.RESULTS_MIN_NW_REQUIRED && p_.RESULTS_MIN_NW_REQUIRED_VALUE.empty())
            blad("Określ wymaganą minimalną nośność pala na wyciąganie.",
                 przy(&Projekt::RESULTS_MIN_NW_REQUIRED_VALUE));
    }

    void poszerzona_podstawa() {
        // Only kind codes above pal_uzytkownika are checked for the expanded-base choice.
        if (p_.PILE_TYPE <= pal_uzytkownika) return;
        if (!wybrano(p_.PILE_WITH_EXPANDED_BASE, {0, 1})) {
            blad("Określ rodzaj podstawy pala - poszerzona podstawa/bez poszerzenia.",
                 przy(&Projekt::PILE_WITH_EXPANDED_BASE));
            return;
        }
        // Once blad has run, poprawny is false, so any earlier error skips the diameter check,
        // which divides against a shaft diameter assumed valid.
        if (p_.PILE_WITH_EXPANDED_BASE != 1 || !wynik_.poprawny) return;
        if (p_.PILE_EXPANDED_DIAMETER.empty()) {
            blad("Określ poszerzoną średnicę podstawy pala.",
                 przy(&Projekt::PILE_EXPANDED_DIAMETER));
            return;
        }
        const double D = liczba(p_.PILE_DIAMETER);
        const double De = zaokraglij_001(liczba(p_.PILE_EXPANDED_DIAMETER));
        // Both sides are rounded to 0.01. Example: with D 0.60, a base of 0.60 is refused as not
        // larger and 1.81 as above 3 × 0.60 = 1.80, while 1.80 passes.
        if (De <= zaokraglij_001(D))
            blad("Błędna wartość poszerzonej średnicy pala. Poszerzona średnica pala musi być "
                 "większa od " +
                     tekst(2, D) + "m.",
                 przy(&Projekt::PILE_EXPANDED_DIAMETER));
        else if (De > zaokraglij_001(najwieksze_poszerzenie * D))
            blad("Błędna wartość poszerzonej średnicy pala. Poszerzona średnica pala nie może "
                 "być większa od " +
                     tekst(2, najwieksze_poszerzenie * D) + "m.",
                 przy(&Projekt::PILE_EXPANDED_DIAMETER));
    }

    void pal_uzytkownika_dane() {
        if (p_.PILE_TYPE != pal_uzytkownika) return;
        const auto& ksztalt = p_.PILE_USER_CROSS_SECTION;
        // Shape codes 1, 2 and 4 are accepted. The diameter request below follows the code, and
        // any other code, unset included, gets the plain diameter wording.
        if (!wybrano(ksztalt, {1, 2, 4}))
            blad("Określ kształt przekroju poprzecznego pala użytkownika.",
                 przy(&Projekt::PILE_USER_CROSS_SECTION));
        if (p_.PILE_USER_DIAMETER.empty()) {
            if (ksztalt == 1)
                blad("Określ szerokość boku trzonu pala użytkownika.",
                     przy(&Projekt::PILE_USER_DIAMETER));
            else if (ksztalt == 4)
                blad("Określ średnicę zastępczą trzonu pala użytkownika.",
                     przy(&Projekt::PILE_USER_DIAMETER));
            else
                blad("Określ średnicę trzonu pala użytkownika.",
                     przy(&Projekt::PILE_USER_DIAMETER));
        } else if (liczba(p_.PILE_USER_DIAMETER) == 0) {
            blad("Błędna średnica trzonu pala użytkownika. Średnica musi być większa od zera.",
                 przy(&Projekt::PILE_USER_DIAMETER));
        } else if (poza_srednicami(p_.PILE_USER_DIAMETER)) {
            blad("Błędna średnica trzonu pala użytkownika. Średnica musi mieścić się w "
                 "przedziale " +
                     przedzial(2, najmniejsza_srednica, najwieksza_srednica, " m") + ".",
                 przy(&Projekt::PILE_USER_DIAMETER));
        }
        if (p_.PILE_USER_CIRCUMFERENCE.empty())
            blad("Określ obwód przekroju trzonu pala użytkownika.",
                 przy(&Projekt::PILE_USER_CIRCUMFERENCE));
        if (p_.PILE_USER_BASE_AREA.empty())
            blad("Określ pole podstawy pala użytkownika.", przy(&Projekt::PILE_USER_BASE_AREA));
        if (!wybrano(p_.PILE_USER_SHAFT_VARIABLE, {0, 1}))
            blad("Określ parametry przekroju poprzecznego pala użytkownika - przekrój "
                 "stały/zmienny.",
                 przy(&Projekt::PILE_USER_SHAFT_VARIABLE));
        else if (p_.PILE_USER_SHAFT_VARIABLE == 1 && p_.PILE_USER_FRICTION_REDUCTION &&
                 p_.PILE_USER_FRICTION_REDUCTION_LENGTH.empty())
            blad("Określ długość odcinka redukcji oporów na pobocznicy pala z poszerzoną "
                 "podstawą.",
                 przy(&Projekt::PILE_USER_FRICTION_REDUCTION_LENGTH));
        // The coefficients are judged as a whole: one empty text gives a single request, and only
        // when all 18 are given are their values checked against 0..2. Neither message points at a
        // field.
        if (brak_ktoregos(p_.PILE_USER_WSP))
            blad("Określ współczynniki technologiczne pala użytkownika.");
        else if (std::any_of(p_.PILE_USER_WSP.begin(), p_.PILE_USER_WSP.end(),
                             [&](const std::string& t) { return poza_wsp(liczba(t)); }))
            blad("Błędne współczynniki technologiczne pala użytkownika. Współczynniki muszą "
                 "mieścić się w przedziale " +
                 przedzial(2, 0, najwiekszy_wsp_technologiczny, "") + ".");
    }

    static bool poza_wsp(double x) {
        // Rounded to 0.01 first, so 2.004 passes and 2.01 does not.
        const double w = zaokraglij_001(x);
        return !(w >= 0 && w <= najwiekszy_wsp_technologiczny);
    }

    // Values no input field lets through but a project file can carry; the calculation
    // would otherwise loop without end, lay rows above the ground or compute from
    // negative sizes.
    void granice_danych() {
        // This bound limits only the last bottom; increasing depths are required by
        // warstwy_podloza.
        if (!p_.Input.empty() && g(spag_) > najglebszy_spag)
            blad("Błędna głębokość spągu ostatniej warstwy gruntu. Głębokość nie może "
                 "przekraczać 1000 m.",
                 przy_warstwie(p_.Input.size() - 1, false));
        if (rzedna_zwienczenia_podana() && g(liczba(p_.PILE_HEAD_Z)) < 0)
            blad("Błędna wartość rzędnej spodu zwieńczenia pala. Rzędna nie może być ujemna.",
                 przy(&Projekt::PILE_HEAD_Z));
        if (p_.GROUND_WATER == 1 && !p_.GROUND_WATER_Z.empty() && g(liczba(p_.GROUND_WATER_Z)) < 0)
            blad("Błędna rzędna ustabilizowanego zwierciadła wody gruntowej. Rzędna nie może "
                 "być ujemna.",
                 przy(&Projekt::GROUND_WATER_Z));
        if (!p_.PILE_DIAMETER.empty() && liczba(p_.PILE_DIAMETER) < 0)
            blad("Błędna średnica pala/długość boku pala. Średnica pala/długość boku pala nie "
                 "może być ujemna.",
                 przy(&Projekt::PILE_DIAMETER));
        if (p_.PILE_TYPE == pal_uzytkownika && uzytkownika_ujemne())
            blad("Błędne parametry przekroju pala użytkownika. Obwód i pole podstawy nie mogą "
                 "być ujemne.",
                 przy(&Projekt::PILE_USER_CIRCUMFERENCE));
        // Checked only when the length is used: a user pile with a variable shaft and friction
        // reduction on. The accepted range is 0 to 1000 m.
        if (p_.PILE_TYPE == pal_uzytkownika && p_.PILE_USER_SHAFT_VARIABLE == 1 &&
            p_.PILE_USER_FRICTION_REDUCTION && !p_.PILE_USER_FRICTION_REDUCTION_LENGTH.empty() &&
            !(g(liczba(p_.PILE_USER_FRICTION_REDUCTION_LENGTH)) >= 0 &&
              g(liczba(p_.PILE_USER_FRICTION_REDUCTION_LENGTH)) <= najglebszy_spag))
            blad("Błędna długość odcinka redukcji oporów na pobocznicy pala z poszerzoną "
                 "podstawą. Długość nie może być ujemna.",
                 przy(&Projekt::PILE_USER_FRICTION_REDUCTION_LENGTH));
        // Counts of 0 and 1 pass liczba_pali_poprawna because grupa_pali reports them.
        if (p_.PILE_GROUP == 1 && !p_.PILE_GROUP_NO.empty() && !liczba_pali_poprawna())
            blad("Błędna liczba pali w grupie. Liczba pali musi być liczbą całkowitą od 2 do "
                 "10000.",
                 przy(&Projekt::PILE_GROUP_NO));
        // The accepted range is 0 to 2 m after rounding. The negative case is tested first, so a
        // value gets only one of the two messages.
        if (!p_.PILE_HEAD_IN_FOUNDATION.empty() && g(liczba(p_.PILE_HEAD_IN_FOUNDATION)) < 0)
            blad("Błędna długość pala w zwieńczeniu. Długość nie może być ujemna.",
                 przy(&Projekt::PILE_HEAD_IN_FOUNDATION));
        else if (!p_.PILE_HEAD_IN_FOUNDATION.empty() &&
                 g(liczba(p_.PILE_HEAD_IN_FOUNDATION)) > najdluzszy_odcinek_w_zwienczeniu)
            blad("Błędna długość pala w zwieńczeniu. Długość nie może przekraczać " +
                     tekst(2, najdluzszy_odcinek_w_zwienczeniu) + " m.",
                 przy(&Projekt::PILE_HEAD_IN_FOUNDATION));
        // These run as part of the bounds, so their messages follow those above in the result.
        wymiary_do_podzialu();
        ciezar_pod_woda();
    }

    // Sizes the calculation divides by: the equivalent diameter scales the base resistance,
    // the group's plan the replacement foundation's. A size that rounds to nothing in the
    // geometry would divide by zero.
    void wymiary_do_podzialu() {
        auto znika = [&](const std::string& t) {
            // Positive yet rounding to 0 at 0.001, such as 0.0004; zero and negative values are
            // reported elsewhere.
            return !t.empty() && liczba(t) > 0 && zaokraglij_0001(liczba(t)) == 0;
        };
        if (p_.PILE_TYPE != pal_uzytkownika && znika(p_.PILE_DIAMETER))
            blad("Błędna średnica pala/długość boku pala. Średnica pala/długość boku pala musi "
                 "być większa od zera.",
                 przy(&Projekt::PILE_DIAMETER));
        if (p_.PILE_TYPE == pal_uzytkownika) {
            if (znika(p_.PILE_USER_DIAMETER))
                blad("Błędna średnica trzonu pala użytkownika. Średnica musi być większa od "
                     "zera.",
                     przy(&Projekt::PILE_USER_DIAMETER));
            // The area becomes the equivalent diameter sqrt(4A/π), and the area fails when that
            // diameter rounds to 0 at 0.001, which an area of 0 also does. Example: A = 0.0000001
            // m2 gives about 0.00036 m, which rounds to 0. Negative areas skip this test and are
            // reported through uzytkownika_ujemne.
            if (!p_.PILE_USER_BASE_AREA.empty() && liczba(p_.PILE_USER_BASE_AREA) >= 0 &&
                zaokraglij_0001(std::sqrt(4 * liczba(p_.PILE_USER_BASE_AREA) / 3.14159)) == 0)
                blad("Błędne pole podstawy pala użytkownika. Pole podstawy musi być większe od "
                     "zera.",
                     przy(&Projekt::PILE_USER_BASE_AREA));
            else if (poza(p_.PILE_USER_BASE_AREA, najmniejsze_pole, najwieksze_pole))
                blad("Błędne pole podstawy pala użytkownika. Pole podstawy musi mieścić się w "
                     "przedziale " +
                         przedzial(3, najmniejsze_pole, najwieksze_pole, " m2") + ".",
                     przy(&Projekt::PILE_USER_BASE_AREA));
            // Circumference within 0.3 to 12 m after rounding to 0.001; empty and negative values
            // are reported elsewhere.
            if (poza(p_.PILE_USER_CIRCUMFERENCE, najmniejszy_obwod, najwiekszy_obwod))
                blad("Błędny obwód przekroju trzonu pala użytkownika. Obwód musi mieścić się w "
                     "przedziale " +
                         przedzial(2, najmniejszy_obwod, najwiekszy_obwod, " m") + ".",
                     przy(&Projekt::PILE_USER_CIRCUMFERENCE));
        }
        // Plan sizes matter only for a group; each must be above 0 and at most 100 m.
        if (p_.PILE_GROUP != 1) return;
        if (!p_.PILE_GROUP_LENGTH.empty() && g(liczba(p_.PILE_GROUP_LENGTH)) <= 0)
            blad("Błędna długość prostokątnej grupy pali. Długość musi być większa od zera.",
                 przy(&Projekt::PILE_GROUP_LENGTH));
        else if (!p_.PILE_GROUP_LENGTH.empty() &&
                 g(liczba(p_.PILE_GROUP_LENGTH)) > najwiekszy_wymiar_grupy)
            blad("Błędna długość prostokątnej grupy pali. Długość nie może przekraczać " +
                     tekst(2, najwiekszy_wymiar_grupy) + " m.",
                 przy(&Projekt::PILE_GROUP_LENGTH));
        if (!p_.PILE_GROUP_WIDTH.empty() && g(liczba(p_.PILE_GROUP_WIDTH)) <= 0)
            blad("Błędna szerokość prostokątnej grupy pali. Szerokość musi być większa od zera.",
                 przy(&Projekt::PILE_GROUP_WIDTH));
        else if (!p_.PILE_GROUP_WIDTH.empty() &&
                 g(liczba(p_.PILE_GROUP_WIDTH)) > najwiekszy_wymiar_grupy)
            blad("Błędna szerokość prostokątnej grupy pali. Szerokość nie może przekraczać " +
                     tekst(2, najwiekszy_wymiar_grupy) + " m.",
                 przy(&Projekt::PILE_GROUP_WIDTH));
    }

    // A given, non-negative value outside [od, do_]; negative values have their own message.
    bool poza(const std::string& t, double od, double do_) const {
        // Empty values have their request messages, and x >= 0 leaves negatives to the
        // negative-value checks.
        if (t.empty()) return false;
        const double x = zaokraglij_0001(liczba(t));
        return x >= 0 && (x < od || x > do_);
    }

    // Below the water table the stresses use γ', and the replacement height divides by it.
    void ciezar_pod_woda() {
        // Without a given water level, no layer is judged here.
        if (p_.GROUND_WATER != 1 || p_.GROUND_WATER_Z.empty()) return;
        const double zw = g(liczba(p_.GROUND_WATER_Z));
        for (std::size_t i = 0; i < p_.Input.size(); ++i) {
            const Warstwa& w = p_.Input[i];
            // A γ' derived from a refused state, or already out of range, is skipped because it
            // has its own message.
            if (z_odrzuconego_stanu(w, w.ZmianaGamma_p) ||
                ciezar_poza_przedzialem(w.Gamma_p, najwiekszy_ciezar_pod_woda))
                continue;
            // A layer counts as under water when its bottom lies deeper than the level, both
            // rounded. With the water at 3.00, a bottom at 3.00 needs no γ', while one at 3.01
            // needs γ' > 0.
            if (w.H && g(*w.H) > zw && !(w.Gamma_p.value_or(0) > 0))
                blad("Ciężar objętościowy γ' warstwy gruntu nr " +
                         tekst(0, static_cast<double>(i + 1)) +
                         " poniżej zwierciadła wody gruntowej musi być większy od zera.",
                     przy_warstwie(i, true));
        }
    }

    // A coefficient that multiplies a resistance must have been given: by the coefficient
    // table, the user pile's table or the user in the layer table. Typed 0 is a choice.
    void brakujace_wspolczynniki() {
        for (std::size_t i = 0; i < p_.Input.size(); ++i) {
            const Warstwa& w = p_.Input[i];
            std::string brak;
            // Qualified with vireno:: because this member of the same name hides the free function
            // from an unqualified call.
            for (Wspolczynnik k : vireno::brakujace_wspolczynniki(p_, w, sep_)) {
                if (!brak.empty()) brak += ", ";
                brak += nazwa(k);
            }
            // A gap in a layer whose state is refused is not reported, since stan_gruntu reports
            // the state.
            if (!brak.empty() && !stan_odrzucony(w))
                blad("Warstwa " + tekst(0, static_cast<double>(i + 1)) + " (" + w.Nazwa +
                         "): brak współczynnika technologicznego " + brak + ".",
                     przy_warstwie(i, true));
            std::string poza_zakresem;
            // A coefficient the layer does not carry is skipped. Each given one must lie in 0..2,
            // and all offenders are named in one message.
            auto sprawdz = [&](const std::optional<double>& wsp, const char* nazwa) {
                if (!wsp || !poza_wsp(*wsp)) return;
                if (!poza_zakresem.empty()) poza_zakresem += ", ";
                poza_zakresem += nazwa;
            };
            sprawdz(w.Sp, "Sp");
            sprawdz(w.Ss, "Ss");
            sprawdz(w.Sw, "Sw");
            if (!poza_zakresem.empty())
                blad("Warstwa " + tekst(0, static_cast<double>(i + 1)) + " (" + w.Nazwa +
                         "): współczynnik technologiczny " + poza_zakresem + " poza przedziałem " +
                         przedzial(2, 0, najwiekszy_wsp_technologiczny, "") + ".",
                     przy_warstwie(i, true));
        }
    }

    // γm multiplies q and t: a missing factor would silently zero them.
    void wspolczynniki_materialowe() {
        for (std::size_t i = 0; i < p_.Input.size(); ++i) {
            const Warstwa& w = p_.Input[i];
            const auto nr = [&] { return tekst(0, static_cast<double>(i + 1)); };
            // A missing factor and an out-of-range factor exclude each other; the range is 0.5 to
            // 1.5 after rounding to 0.01.
            if (!w.Gm)
                blad("Określ współczynnik materiałowy γm warstwy gruntu nr " + nr() + ".",
                     przy_warstwie(i, true));
            else if (!(g(*w.Gm) >= najmniejszy_gm && g(*w.Gm) <= najwiekszy_gm))
                blad("Błędny współczynnik materiałowy γm warstwy gruntu nr " + nr() +
                         ". Współczynnik musi mieścić się w przedziale " +
                         przedzial(2, najmniejszy_gm, najwiekszy_gm, "") + ".",
                     przy_warstwie(i, true));
        }
    }

    // γ, γ', q, t and tn of each layer within what soils have. A missing γ, and γ' below the
    // water, have their own messages above.
    void parametry_gruntu() {
        struct Parametr {
            std::optional<double> Warstwa::*pole;
            const char* nazwa;
            double od, do_;
            const char* jednostka;
        };
        // Each entry pairs a layer field with its message start and range. Example: γ typed as
        // 18500 lies outside 0..30 and gets a message naming the layer.
        static constexpr Parametr parametry[] = {
            {&Warstwa::Gamma, "Błędny ciężar objętościowy γ", 0, najwiekszy_ciezar, " kN/m3"},
            {&Warstwa::Gamma_p, "Błędny ciężar objętościowy γ'", 0, najwiekszy_ciezar_pod_woda,
             " kN/m3"},
            {&Warstwa::Q, "Błędny opór q", 0, najwiekszy_opor_q, " kPa"},
            {&Warstwa::T, "Błędny opór t", 0, najwiekszy_opor_t, " kPa"},
            {&Warstwa::Tn, "Błędne tarcie negatywne tn", 0, najwiekszy_opor_t, " kPa"},
        };
        // Every layer is checked against every entry, so one layer can yield several messages.
        for (std::size_t i = 0; i < p_.Input.size(); ++i)
            for (const Parametr& par : parametry) {
                const std::optional<double>& x = p_.Input[i].*par.pole;
                if (!x || (g(*x) >= par.od && g(*x) <= par.do_)) continue;
                blad(std::string(par.nazwa) + " warstwy gruntu nr " +
                         tekst(0, static_cast<double>(i + 1)) +
                         ". Wartość musi mieścić się w przedziale " +
                         przedzial(2, par.od, par.do_, par.jednostka) + ".",
                     przy_warstwie(i, true));
            }
    }

    // ID of non-cohesive layers, IL of the others, within what the indices can be.
    void stan_gruntu() {
        for (std::size_t i = 0; i < p_.Input.size(); ++i) {
            const Warstwa& w = p_.Input[i];
            // Reports only states stan_odrzucony refuses, with its ranges: ID 0..1 for
            // non-cohesive soils and IL -1..2 for the others.
            if (!stan_odrzucony(w)) continue;
            const bool ID = niespoisty(grupa_gruntu(w.Nazwa));
            const double od = ID ? 0.0 : najmniejszy_IL, do_ = ID ? 1.0 : najwiekszy_IL;
            blad(std::string(ID ? "Błędny stopień zagęszczenia ID"
                                : "Błędny stopień plastyczności IL") +
                     " warstwy gruntu nr " + tekst(0, static_cast<double>(i + 1)) +
                     ". Wartość musi mieścić się w przedziale " + przedzial(2, od, do_, "") + ".",
                 przy_warstwie(i, false));
        }
    }

    // A count of layers counts whole layers from the top; 1,5 or -1 would silently take
    // another count than the one written. A count of n or more has its own message above.
    void liczby_warstw_calkowite() {
        const auto zla = [&](const std::optional<int>& opcja, const std::string& t) {
            if (opcja != 1 || t.empty()) return false;
            const double x = liczba(t);
            // Counts of n_ or more were already reported by liczba_warstw_gornych, so only smaller
            // counts are judged. Example with 4 layers: 1,5 and -1 are refused, and the message
            // offers 0 to 3.
            return x < n_ && (x < 0 || x != std::floor(x));
        };
        const auto zakres = [&] { return "liczbą całkowitą od 0 do " + tekst(0, n_ - 1) + ")."; };
        if (zla(p_.RECENT_SOIL_LAYER, p_.RECENT_SOIL_LAYER_NO))
            blad("Błędna liczba warstw gruntu stanowiących świeży nasyp gruntowy (liczba warstw "
                 "musi być " +
                     zakres(),
                 przy(&Projekt::RECENT_SOIL_LAYER_NO));
        if (zla(p_.NEGATIVE_FRICTION, p_.NEGATIVE_FRICTION_NO))
            blad(
                "Błędna liczba warstw gruntu objętych tarciem negatywnym (liczba warstw musi być " +
                    zakres(),
                przy(&Projekt::NEGATIVE_FRICTION_NO));
    }

    bool uzytkownika_ujemne() const {
        auto ujemne = [&](const std::string& t) { return !t.empty() && liczba(t) < 0; };
        return ujemne(p_.PILE_USER_CIRCUMFERENCE) || ujemne(p_.PILE_USER_BASE_AREA);
    }

    // Counts of 0 and 1 have their own messages.
    bool liczba_pali_poprawna() const {
        const double n = liczba(p_.PILE_GROUP_NO);
        // 0 and 1 are accepted here because grupa_pali has messages for them. Other counts must be
        // whole and between 1 and 10000, so 2,5, 10001 and -3 are refused.
        return n == 0 || (n >= 1 && n <= najwiecej_pali && n == std::floor(n));
    }
};

} // namespace

// Layer completeness is judged only once negative friction is settled (0, or 1 with a count);
// otherwise that option's message takes its place. An empty layer table counts as complete.
std::vector<std::string> sprawdz_kompletnosc(const Projekt& p) {
    std::vector<std::string> k;
    if ((p.NEGATIVE_FRICTION == 1 && !p.NEGATIVE_FRICTION_NO.empty()) || p.NEGATIVE_FRICTION == 0) {
        if (!std::all_of(p.Input.begin(), p.Input.end(), warstwa_kompletna))
            k.push_back("Niepełne parametry gruntu.");
    } else {
        k.push_back("Nie określono występowania tarcia negatywnego gruntu.");
    }
    // Uses the same kind and technology rule as rodzaj_i_technologia.
    if (p.PILE_TYPE == 0 || (p.PILE_TYPE >= 1 && p.PILE_TYPE <= 6 && p.PILE_TECHNOLOGY == 0))
        k.push_back("Nie określono rodzaju i/lub technologii wykonania pala.");
    if (p.PILE_TYPE == pal_uzytkownika && brak_ktoregos(p.PILE_USER_WSP))
        k.emplace_back(brak_wsp_uzytkownika);
    return k;
}

std::string polacz_komunikaty_kompletnosci(const std::vector<std::string>& komunikaty) {
    std::string tekst;
    for (const auto& k : komunikaty) {
        tekst += k;
        // A carriage return follows every message except the user-coefficient one. Example: the
        // incomplete-layers message followed by that one gives the first text, '\r', then the
        // second text with nothing after it.
        if (k != brak_wsp_uzytkownika) tekst += '\r';
    }
    return tekst;
}

std::vector<Wspolczynnik> brakujace_wspolczynniki(const Projekt& p, const Warstwa& w,
                                                  Separator sep) {
    // Sp is needed when q > 0, and Sw when t > 0. Ss is needed when t > 0, or when tn > 0 and
    // w_warstwach_tarcia holds for the layer's Nr. Missing values count as 0. Example: q 0, t 40,
    // no tn and no coefficients give Ss and Sw.
    const bool opor_t = w.T.value_or(0) > 0;
    const bool tarcie = w.Tn.value_or(0) > 0 && w_warstwach_tarcia(p, w.Nr, sep);
    std::vector<Wspolczynnik> brak;
    if (w.Q.value_or(0) > 0 && !w.Sp) brak.push_back(Wspolczynnik::Sp);
    if ((opor_t || tarcie) && !w.Ss) brak.push_back(Wspolczynnik::Ss);
    if (opor_t && !w.Sw) brak.push_back(Wspolczynnik::Sw);
    return brak;
}

std::vector<KomorkaTablicy> brakujace_komorki(const Projekt& p, Separator sep) {
    std::vector<KomorkaTablicy> komorki;
    // The user pile carries its own coefficients, so no table cell can be missing for it.
    if (p.PILE_TYPE == pal_uzytkownika) return komorki;
    for (const Warstwa& w : p.Input) {
        // A layer without ID/IL has no class and is skipped.
        if (!w.IDIL) continue;
        const KlasaTablicy klasa = klasa_tablicy(grupa_gruntu(w.Nazwa), *w.IDIL);
        for (Wspolczynnik k : brakujace_wspolczynniki(p, w, sep))
            komorki.push_back({klasa, k});
    }
    // Sorting by class then coefficient and dropping repeats keeps one cell per gap, grouped by
    // class as opis_komorek needs. std::unique removes only adjacent repeats, so the sort must
    // come first.
    const auto kolejnosc = [](const KomorkaTablicy& a, const KomorkaTablicy& b) {
        return std::pair(a.klasa, a.wsp) < std::pair(b.klasa, b.wsp);
    };
    std::sort(komorki.begin(), komorki.end(), kolejnosc);
    komorki.erase(std::unique(komorki.begin(), komorki.end()), komorki.end());
    return komorki;
}

WynikWalidacji waliduj(const Projekt& p, Separator sep) {
    // Builds a new Walidacja for each call; it holds the project by reference only while the call
    // runs.
    return Walidacja(p, sep).wykonaj();
}

} // namespace vireno
