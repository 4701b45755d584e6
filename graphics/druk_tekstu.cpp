/*
 * Prints the text part of a pile calculation report: the company name, title and identity block,
 * the soil table, the numbered parameter lines with any warnings, the capacity table, and then,
 * when enabled, the norm-condition table and the replacement-foundation tables. CzescTekstowa
 * keeps one vertical cursor `k_` that every section shares. Each section moves the cursor, asks
 * `sprawdz` or `nowa_strona_przed_wierszem` whether the next block fits, and on overflow starts a
 * page that redraws the frame and repeats the table heading. `podpis_tabeli` keeps a caption, its
 * heading and the first rows together on one page. Row heights of the two-note tables come from
 * the condition codes through `linie_uwagi`, `linie_uwagi2` and `wysokosc_wiersza_uwag`.
 */
#include "graphics/druk_tekstu.hpp"

#include "engine/tabela.hpp"
#include "graphics/czcionki.hpp"
#include "model/pal.hpp"
#include "reports/tresc_raportu.hpp"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace vireno {

namespace {

// Uses the view's explicit length, so the text does not need a terminating null.
QString q(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Print writes the numbers of the parameter lines with the locale's separator where the
// shared phrases write a dot.
QString z_separatorem(std::string t, Separator sep) {
    // Every '.' in the phrase becomes the separator's character from `znak`, so with a comma
    // separator "2.50 m" prints as "2,50 m".
    std::replace(t.begin(), t.end(), '.', znak(sep));
    return q(t);
}

// A column of a table heading: its x range (cm) and its stacked caption lines. Columns under
// a band start 0.5 cm lower.
struct Kolumna {
    // x1 and x2 are centimetres from the page's left edge. The caption lines are drawn top to
    // bottom, each taking an equal share of the cell's height.
    double x1, x2;
    std::vector<const char*> linie;
    bool pod_pasmem = false;
};

// A caption drawn over several columns, `wysokosc_pasma` high, above the columns marked
// `pod_pasmem`.
struct Pasmo {
    double x1, x2;
    const char* tekst;
};

constexpr double wysokosc_pasma = 0.5;

// A label and its value, both already converted for drawing.
struct Parametr {
    QString etykieta;
    QString wartosc;
};

// Draws one report. It holds references to the printer, the data, the project and the calculation,
// so all of these must outlive the object.
class CzescTekstowa {
  public:
    // The initialisers follow the member declaration order: `p_` reads `w_`, `k_` reads `s_`, and
    // `grupa_` reads `p_`. Moving those fields above the ones they read would make them read
    // uninitialised members. `wiersze_` holds only the result rows that fall in `zakres`.
    CzescTekstowa(Drukarka& d, const DaneWydruku& dane, PrzedzialDlugosci zakres, bool porownanie)
        : d_(d), dane_(dane), w_(wejscie(dane.obliczenia)), p_(w_.projekt), o_(dane.obliczenia),
          s_(d.strona()), k_(s_, granica_pionowa, poczatek_pionowej, 0), porownanie_(porownanie),
          grupa_(p_.PILE_GROUP == 1), wiersze_(wiersze_raportu(o_, zakres)) {}

    // The frame must be on the first page before anything else is drawn. Each section continues
    // from wherever the cursor was left by the previous one, so the order of these calls is the
    // order on paper.
    void drukuj() {
        rysuj_rame_pionowa(m(), s_, d_.opis_strony());
        tytul();
        parametry();
        wyniki();
        if (p_.RESULTS_LOAD_CAPACITY_ANALYSIS == 1) warunki_normowe();
        if (porownanie_) fundament_zastepczy();
    }

  private:
    // All drawing shares this one painter, so a font or pen set by one helper stays set for the
    // next. This is why each helper sets its own font and pen before it draws.
    QPainter& m() { return d_.malarz(); }

    // The printer page comes first, then the cursor is reset, and only then is the frame drawn, so
    // the frame lands on the new page.
    void nowa_strona() {
        d_.nowa_strona();
        k_.nowa_strona();
        rysuj_rame_pionowa(m(), s_, d_.opis_strony());
    }

    // The page rule at y + h; true when a new page was started.
    bool sprawdz(double h = 0) {
        // With the default h = 0, only the cursor's own position is tested.
        if (!k_.poza_strona(h)) return false;
        nowa_strona();
        return true;
    }

    QString liczba(int miejsca, const std::optional<double>& x) const {
        return q(liczba_na_tekst(miejsca, wartosc(x), dane_.separator));
    }
    QString liczba(int miejsca, double x) const {
        return q(liczba_na_tekst(miejsca, x, dane_.separator));
    }

    void tekst(double x, double y, const QString& t, bool pogrubiony = false) {
        m().setFont(tahoma(9, pogrubiony));
        m().setPen(Qt::black);
        pisz_cm(m(), s_, x, y, t);
    }

    // The pen stays white for the caption, so the band's text prints white on `kolor_pasa` between
    // 3 and 11.5 cm.
    void pas(double y, const char* t) {
        m().setPen(Qt::white);
        m().setBrush(kolor_pasa());
        m().drawRect(s_.prostokat(3, y, 11.5, y + 0.6));
        m().setFont(verdana(9, true));
        pisz_cm(m(), s_, 4, y + 0.1, q(t));
    }

    // Heading cells with their caption lines, each line an equal share of the cell.
    void naglowek(double y, double h, const std::vector<Kolumna>& kolumny,
                  const std::vector<Pasmo>& pasma = {}) {
        // Bands are drawn first, and then every column cell, including the cells that sit under a
        // band.
        m().setPen(Qt::black);
        m().setFont(tahoma(9));
        for (const Pasmo& b : pasma)
            komorka_srodkowa(m(), s_, s_.prostokat(b.x1, y, b.x2, y + wysokosc_pasma), q(b.tekst));
        for (const Kolumna& k : kolumny) {
            const double gora = k.pod_pasmem ? y + wysokosc_pasma : y;
            komorka_naglowka(m(), s_, s_.prostokat(k.x1, gora, k.x2, y + h));
            // Worked example: with h = 2 and a column under a band with three lines, the cell
            // starts at y + 0.5 and each line gets 0.5 cm.
            const double linia = (y + h - gora) / static_cast<double>(k.linie.size());
            for (std::size_t i = 0; i < k.linie.size(); ++i) {
                const double yl = gora + linia * static_cast<double>(i);
                napis(m(), s_, s_.prostokat(k.x1, yl, k.x2, yl + linia), q(k.linie[i]));
            }
        }
    }

    // `wartosci` is indexed by column, so it needs at least as many entries as `kolumny`. Each
    // caller builds its values in the same order as its columns.
    void komorki(double y, double h, const std::vector<Kolumna>& kolumny,
                 const std::vector<QString>& wartosci, const QColor& kolor) {
        m().setFont(tahoma(9));
        m().setPen(kolor);
        for (std::size_t i = 0; i < kolumny.size(); ++i)
            komorka_srodkowa(m(), s_, s_.prostokat(kolumny[i].x1, y, kolumny[i].x2, y + h),
                             wartosci[i]);
    }

    bool nowa_strona_przed(std::size_t i, std::size_t n, std::size_t na_stronie, double h,
                           double do_nastepnego) const {
        return nowa_strona_przed_wierszem(k_, i, n, na_stronie, h, do_nastepnego);
    }

    // A table's rows: before each row but the first the page rule at its top, a new page
    // repeating the heading. `po_ostatnim` is what must follow the last row on its page (the
    // legend).
    template <class Wiersz>
    void wiersze_tabeli(double h_naglowka, const std::function<void(double)>& rysuj_naglowek,
                        double po_ostatnim, Wiersz&& wiersz) {
        // `na_stronie` counts the rows already placed on the current page and is reset after every
        // break.
        std::size_t na_stronie = 0;
        const std::size_t n = wiersze_.size();
        // The room the last row must share with what follows it. For example, a legend of 0.9
        // gives wysokosc_wiersza + 0.9. With nothing after the table it is zero.
        const double ostatni = po_ostatnim > 0 ? wysokosc_wiersza + po_ostatnim : 0;
        for (std::size_t i = 0; i < n; ++i) {
            // The first row is never checked here, because `podpis_tabeli` has already made room
            // for it. The last row passes `ostatni` as its own height, and every row passes one
            // row plus `ostatni` as the reach to the next.
            if (i > 0 && nowa_strona_przed(i, n, na_stronie, i + 1 == n ? ostatni : 0,
                                           wysokosc_wiersza + ostatni)) {
                nowa_strona();
                rysuj_naglowek(k_.y());
                k_.przesun(h_naglowka);
                na_stronie = 0;
            }
            // Rows are numbered from 1 on paper.
            wiersz(i + 1, wiersze_[i], k_.y());
            k_.przesun(wysokosc_wiersza);
            ++na_stronie;
        }
    }

    // A table whose every row is checked with its own height before it is drawn.
    template <class Wysokosc, class Wiersz>
    void wiersze_wysokie(const std::function<void(double)>& rysuj_naglowek, Wysokosc&& wysokosc,
                         double po_ostatnim, Wiersz&& wiersz) {
        // Unlike `wiersze_tabeli`, the first row is checked too, and the repeated heading is
        // always `wysokosc_naglowka_wynikow` high.
        std::size_t na_stronie = 0;
        const std::size_t n = wiersze_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const double h = wysokosc(wiersze_[i]);
            // The look-ahead is the next row's height plus the legend room, or zero when this row
            // is the last.
            const double nastepny = i + 1 < n ? wysokosc(wiersze_[i + 1]) + po_ostatnim : 0;
            // Only the last row adds the legend room to its own height, so the legend stays on
            // that row's page.
            const double wlasna = i + 1 == n ? h + po_ostatnim : h;
            if (nowa_strona_przed(i, n, na_stronie, wlasna, h + nastepny)) {
                nowa_strona();
                rysuj_naglowek(k_.y());
                k_.przesun(wysokosc_naglowka_wynikow);
                na_stronie = 0;
            }
            wiersz(i + 1, wiersze_[i], k_.y(), h);
            k_.przesun(h);
            ++na_stronie;
        }
    }

    // The caption of a results table and its heading, kept together on one page with the
    // table's first rows: `pierwsze_wiersze` is how far below the heading they must fit.
    void podpis_tabeli(const char* podpis, const std::function<void(double)>& rysuj_naglowek,
                       double pierwsze_wiersze) {
        // After a 1 cm gap, the caption needs at least 3 cm or, if more, its own 0.6 cm plus the
        // heading plus the first rows. This keeps a caption from being left alone at the foot of a
        // page.
        k_.przesun(1);
        sprawdz(std::max(3.0, 0.6 + wysokosc_naglowka_wynikow + pierwsze_wiersze));
        tekst(3.5, k_.y(), q(podpis), true);
        k_.przesun(0.6);
        // The rule is applied again from the heading's top, after the caption has moved the
        // cursor.
        sprawdz(wysokosc_naglowka_wynikow + pierwsze_wiersze);
        rysuj_naglowek(k_.y());
        k_.przesun(wysokosc_naglowka_wynikow);
    }

    // How far below the heading the first two rows of 0.6 cm reach, checked at their tops.
    // A short table keeps its legend (`po_ostatnim`) there too.
    double pierwsze_wiersze_stale(double po_ostatnim) const {
        // Rows are checked at their tops, so the second row's top lies one row below the heading.
        // Worked cases: with three or more rows the result is wysokosc_wiersza. With two rows it
        // is wysokosc_wiersza plus the last row and the legend. With one row it is that row plus
        // the legend. With none it is `ostatni`.
        const double ostatni = po_ostatnim > 0 ? wysokosc_wiersza + po_ostatnim : 0;
        if (wiersze_.size() <= 1) return ostatni;
        return wysokosc_wiersza + (wiersze_.size() == 2 ? ostatni : 0);
    }

    // The same for rows checked over their own heights.
    template <class Wysokosc>
    double pierwsze_wiersze_wysokie(Wysokosc&& wysokosc, double po_ostatnim) const {
        // Sums the heights of at most two rows, and adds the legend room only when the table has
        // no more than two rows. For example, rows of 0.9 and 1.25 with a 0.9 legend give 3.05.
        double h = wiersze_.size() <= 2 ? po_ostatnim : 0;
        for (std::size_t i = 0; i < std::min<std::size_t>(2, wiersze_.size()); ++i)
            h += wysokosc(wiersze_[i]);
        return h;
    }

    // 1.-3. Title -----------------------------------------------------------------------------
    // The office above the title, who the calculation is for below it.
    void tytul() {
        // The company name is drawn only when it is not empty, in bold just above the title band.
        if (!dane_.nazwa_firmy.empty()) tekst(3, 2.95, q(dane_.nazwa_firmy), true);
        pas(3.7, "TYTUŁ OBLICZEŃ");
        m().setFont(tahoma(9));
        m().setPen(Qt::black);
        pisz_zawijany(m(), s_, 3.5, 4.5, 19.5, 5.5, q(p_.FILE_TITLE));
        const auto metryka = metryka_projektu(p_);
        // Draws the label at x and the value between x_wartosci and x_konca. A value that is too
        // long is cut off with an ellipsis at the right, so it never runs into the next column.
        const auto pozycja = [&](double x, double x_wartosci, double y, const QString& etykieta,
                                 const QString& wartosc, double x_konca) {
            tekst(x, y, etykieta);
            m().drawText(s_.prostokat(x_wartosci, y, x_konca, y + 0.45),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         m().fontMetrics().elidedText(wartosc, Qt::ElideRight,
                                                      s_.wciecie(x_konca - x_wartosci)));
        };
        const double y = 5.55;
        // `metryka` is read at indices 0 to 3, so it must have at least four entries. The first
        // fills the full width, and the others pair up in two columns on the next two lines.
        pozycja(3.5, 5.8, y, q(metryka[0].etykieta), q(metryka[0].wartosc), 19.5);
        pozycja(3.5, 5.8, y + 0.4, q(metryka[1].etykieta), q(metryka[1].wartosc), 11.3);
        pozycja(11.5, 13.8, y + 0.4, q(metryka[2].etykieta), q(metryka[2].wartosc), 19.5);
        // The calculation date takes the left half of the third line only when its text is not
        // empty.
        if (const std::string data = tekst_daty_obliczen(w_); !data.empty())
            pozycja(3.5, 5.8, y + 0.8, QString::fromUtf8("Data obliczeń:"), q(data), 11.3);
        pozycja(11.5, 13.8, y + 0.8, q(metryka[3].etykieta), q(metryka[3].wartosc), 19.5);
        pas(5.7 + przesuniecie_metryki, "PARAMETRY OBLICZEŃ");
    }

    // How far the identity block moves everything below the title: two table rows.
    static constexpr double przesuniecie_metryki = 2 * wysokosc_wiersza;

    // 5.-6. Parameters ----------------------------------------------------------------------
    // Narrow coefficient columns make room for Sp, Ss and Sw beside the soil's values.
    static const std::vector<Kolumna>& kolumny_gruntow() {
        // Built once and shared. The three unit-weight columns have an empty first caption line,
        // which `naglowek_gruntow` fills with the gamma symbols. The columns run from 3 to 19.5
        // cm.
        static const std::vector<Kolumna> k{
            {3, 3.6, {"Nr"}},
            {3.6, 7.7, {"Nazwa gruntu"}},
            {7.7, 8.9, {"Z", "[m ppt]"}},
            {8.9, 10.0, {"ID/IL", "[-]"}},
            {10.0, 11.2, {"", "[kN/m3]"}},
            {11.2, 12.4, {"", "[kN/m3]"}},
            {12.4, 13.4, {"", "[-]"}},
            {13.4, 14.7, {"q", "[kPa]"}},
            {14.7, 15.8, {"t", "[kPa]"}},
            {15.8, 16.8, {"tn", "[kPa]"}},
            {16.8, 17.7, {"Sp", "[-]"}},
            {17.7, 18.6, {"Ss", "[-]"}},
            {18.6, 19.5, {"Sw", "[-]"}},
        };
        return k;
    }

    void naglowek_gruntow(double y) {
        naglowek(y, wysokosc_naglowka_gruntow, kolumny_gruntow());
        // The three unit weights: the letter gamma, then a prime or a small m after it.
        const auto& k = kolumny_gruntow();
        const auto gamma = [&](double x1, double x2, Qt::Alignment wyrownanie) {
            m().setFont(symbol(10));
            m().drawText(s_.prostokat(x1, y, x2, y + 0.5),
                         wyrownanie | Qt::AlignVCenter | Qt::TextSingleLine, litera_gamma());
        };
        const auto srodek = [&](std::size_t i) { return (k[i].x1 + k[i].x2) / 2; };
        gamma(k[4].x1, k[4].x2, Qt::AlignHCenter);
        // The second gamma ends 0.15 cm right of its cell's centre and the prime starts at 0.17
        // cm. The letter and its mark then read as one centred symbol. The third gamma does the
        // same, with a smaller "m" set 0.2 cm lower.
        gamma(k[5].x1, srodek(5) + 0.15, Qt::AlignRight);
        gamma(k[6].x1, srodek(6) + 0.05, Qt::AlignRight);
        m().setFont(tahoma(9));
        m().drawText(s_.prostokat(srodek(5) + 0.17, y, k[5].x2, y + 0.5),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("'"));
        m().setFont(tahoma(7));
        m().drawText(s_.prostokat(srodek(6) + 0.07, y + 0.2, k[6].x2, y + 0.5),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("m"));
    }

    // The soil table is the first section, so it is placed at fixed positions below the shifted
    // title block rather than by moving the cursor.
    void grunty() {
        const double y = przesuniecie_metryki;
        tekst(3.5, 6.5 + y, QStringLiteral("1."));
        tekst(4.1, 6.5 + y, QString::fromUtf8("Charakterystyka podłoża gruntowego:"));
        k_.ustaw(7 + y);
        naglowek_gruntow(k_.y());
        k_.ustaw(8 + y);
        const bool tarcie = p_.NEGATIVE_FRICTION == 1;
        const auto& kol = kolumny_gruntow();
        std::size_t na_stronie = 0;
        for (std::size_t i = 0; i < p_.Input.size(); ++i) {
            // The first row never breaks the page, because its place was fixed just above.
            if (i > 0 && nowa_strona_przed(i, p_.Input.size(), na_stronie, 0, wysokosc_wiersza)) {
                nowa_strona();
                naglowek_gruntow(k_.y());
                k_.przesun(wysokosc_naglowka_gruntow);
                na_stronie = 0;
            }
            ++na_stronie;
            const Warstwa& w = p_.Input[i];
            const double y = k_.y();
            // Adds '*' to a value when `przyjeta` holds for its change field. The footnote
            // `przypis_przyjetych` is printed after the table when `sa_przyjete` is true.
            const auto oznacz = [](QString t, const std::optional<int>& zmiana) {
                return przyjeta(zmiana) ? t + '*' : t;
            };
            // The name cell is left empty here and filled left-aligned below. The tn column prints
            // 0 when negative friction is off. Nr, Z, ID/IL and the γm value never take a '*'.
            komorki(y, wysokosc_wiersza, kol,
                    {QString::number(w.Nr), QString(), liczba(2, w.H), liczba(2, w.IDIL),
                     oznacz(liczba(1, w.Gamma), w.ZmianaGamma),
                     oznacz(liczba(1, w.Gamma_p), w.ZmianaGamma_p), liczba(2, w.Gm),
                     oznacz(liczba(1, w.Q), w.ZmianaQ), oznacz(liczba(1, w.T), w.ZmianaT),
                     tarcie ? oznacz(liczba(1, w.Tn), w.ZmianaTn) : liczba(1, 0.0),
                     oznacz(liczba(2, w.Sp), w.ZmianaSp), oznacz(liczba(2, w.Ss), w.ZmianaSs),
                     oznacz(liczba(2, w.Sw), w.ZmianaSw)},
                    Qt::black);
            // Draws the name over the empty centred cell, left-aligned and indented 0.15 cm.
            komorka_lewa(m(), s_, s_.prostokat(kol[1].x1, y, kol[1].x2, y + wysokosc_wiersza),
                         q(w.Nazwa), s_.wciecie(0.15));
            k_.przesun(wysokosc_wiersza);
        }
    }

    // A user-defined pile lists its circumference and base area. A pile with a separate base size
    // lists both its shaft and its base. Any other pile gets one size line. A prefabricated pile
    // is described by side width instead of diameter.
    std::vector<Parametr> wymiary_pala() const {
        const auto metry = [&](double x) { return liczba(2, x) + " m"; };
        if (p_.PILE_TYPE == pal_uzytkownika)
            return {{QString::fromUtf8("Obwód trzonu pala:"), metry(wartosc(w_.obwod_uzytkownika))},
                    {QString::fromUtf8("Pole podstawy stopy pala:"),
                     liczba(2, wartosc(w_.pole_uzytkownika)) + " m2"}};
        const bool bok = p_.PILE_TYPE == pal_prefabrykowany;
        if (w_.srednica_podstawy)
            return {
                {QString::fromUtf8(bok ? "Szerokość boku trzonu pala:" : "Średnica trzonu pala:"),
                 metry(o_.srednica)},
                {QString::fromUtf8(bok ? "Szerokość boku podstawy pala:"
                                       : "Średnica podstawy pala:"),
                 metry(*w_.srednica_podstawy)}};
        return {{QString::fromUtf8(bok ? "Szerokość boku pala:" : "Średnica pala:"),
                 metry(o_.srednica)}};
    }

    // The numbered lines in print order. Only the groundwater phrase has its dots replaced by the
    // separator. The material coefficient for tn is always printed as 1.1.
    std::vector<Parametr> linie_parametrow() const {
        const Separator sep = dane_.separator;
        std::vector<Parametr> l{
            {QString::fromUtf8("Świeży nasyp gruntowy:"), q(fraza_nasypu(p_))},
            {QString::fromUtf8("Tarcie negatywne gruntu:"), q(fraza_tarcia_negatywnego(p_))},
            {QString::fromUtf8("Woda gruntowa:"), z_separatorem(fraza_wody(w_), sep)},
            {QString::fromUtf8("Rodzaj pala:"), q(fraza_rodzaju_pala(p_))},
            {QString::fromUtf8("Technologia wykonania pala:"), q(fraza_technologii(p_))},
        };
        for (Parametr& w : wymiary_pala())
            l.push_back(std::move(w));
        l.push_back({QString::fromUtf8("Długość pala w zwieńczeniu:"),
                     liczba(2, w_.dlugosc_w_zwienczeniu) + " m"});
        l.push_back({QString::fromUtf8("Rzędna spodu zwieńczenia pala:"),
                     q(glebokosc_z_rzedna(w_, w_.rzedna_zwienczenia, sep))});
        l.push_back(
            {QString::fromUtf8("Oparcie fundamentu na palach:"), q(fraza_fundamentu(p_, sep))});
        l.push_back({QString::fromUtf8("Współczynnik materiałowy dla tn:"),
                     liczba(1, 1.1) + " - dla tarcia negatywnego"});
        l.push_back(
            {QString::fromUtf8("Pal pojedynczy/grupa pali:"), q(fraza_pojedynczy_grupa(p_))});
        return l;
    }

    // These lines are printed unnumbered, at a deeper indent, and only for a pile group.
    std::vector<Parametr> linie_grupy() const {
        const auto metry = [&](std::optional<double> x) { return liczba(2, wartosc(x)) + " m"; };
        return {{QString::fromUtf8("Liczba pali w grupie:"), q(p_.PILE_GROUP_NO)},
                {QString::fromUtf8("Rozstaw osiowy pali:"), metry(w_.rozstaw_grupy)},
                {QString::fromUtf8("Długość grupy pali:"), metry(w_.dlugosc_grupy)},
                {QString::fromUtf8("Szerokość grupy pali:"), metry(w_.szerokosc_grupy)},
                {QString::fromUtf8("Obrys grupy pali:"),
                 q(tekst_obrysu(obrys_grupy(o_), dane_.separator))}};
    }

    // A parameter line, its number (when given) and its value, which wraps under itself
    // when it is longer than its column.
    void linia_parametru(double x_etykiety, const Parametr& l, const QString& numer = {}) {
        m().setFont(tahoma(9));
        // Only the width of this rectangle is used: it measures how the value wraps in the 10 to
        // 19.5 cm column.
        const QRect r = s_.prostokat(10, 0, 19.5, 0);
        const QRect potrzebny = m().fontMetrics().boundingRect(
            QRect(0, 0, r.width(), 100000), Qt::AlignLeft | Qt::TextWordWrap, l.wartosc);
        // The number of wrapped lines, rounded and at least 1. Each line takes 0.45 cm.
        const int linie =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(potrzebny.height()) /
                                                     m().fontMetrics().lineSpacing())));
        const double h = 0.45 * linie;
        // Worked example: a value of three lines gives h = 1.35. The cursor steps 0.45, checks
        // 1.35 and draws, then moves h − 0.45 = 0.9, so the next line's 0.45 step lands below the
        // last wrapped line.
        k_.przesun(0.45);
        sprawdz(h);
        if (!numer.isEmpty()) tekst(3.5, k_.y(), numer);
        tekst(x_etykiety, k_.y(), l.etykieta);
        m().setPen(Qt::black);
        pisz_zawijany(m(), s_, 10, k_.y(), 19.5, k_.y() + h + 0.1, l.wartosc);
        k_.przesun(h - 0.45);
    }

    void parametry() {
        grunty();
        if (sa_przyjete(p_)) {
            k_.przesun(0.45);
            sprawdz();
            tekst(4.1, k_.y(), q(przypis_przyjetych));
        }
        // The soil table is item 1, so the pre-increment makes the first parameter line item 2.
        // The assumption lines continue the count, because the group lines take no number.
        int nr = 1;
        const auto numerowana = [&](const Parametr& l) {
            linia_parametru(4.1, l, QString::number(++nr) + '.');
        };
        for (const Parametr& l : linie_parametrow())
            numerowana(l);
        if (grupa_)
            for (const Parametr& l : linie_grupy())
                linia_parametru(4.5, l);
        for (const LiniaParametru& l : linie_zalozen(o_, dane_.separator))
            numerowana({q(l.etykieta), q(l.wartosc)});
        ostrzezenia();
    }

    // What the run warned of (an impossible layout), in red below the parameters, two lines
    // of room for each.
    void ostrzezenia() {
        // Each warning gets a 0.6 cm gap and a check for two lines of 0.45. The cursor then ends
        // on the warning's second line.
        for (const std::string& t : o_.ostrzezenia) {
            k_.przesun(0.6);
            sprawdz(0.9);
            m().setFont(tahoma(9));
            m().setPen(kolor_czerwony());
            pisz_zawijany(m(), s_, 3.5, k_.y(), 19.5, k_.y() + 0.9, q(t));
            k_.przesun(0.45);
        }
    }

    // 7.-8. Capacities ------------------------------------------------------------------------
    // The base depth and, with a ground level, its level close the table; a group's table
    // narrows its columns to keep them on the page.
    std::vector<Kolumna> kolumny_nosnosci() const {
        struct Opis {
            double szerokosc;
            std::vector<const char*> linie;
            bool pod_pasmem = false;
        };
        // Single pile: 0.6 + 8 × 1.7 ends at 17.2 cm, or 18.9 cm with a level column. Group: 10 ×
        // 1.49 ends at 18.5 cm, and 11 × 1.39 ends at 18.89 cm.
        const bool rzedne = w_.rzedna_terenu.has_value();
        const double s = grupa_ ? (rzedne ? 1.39 : 1.49) : 1.7;
        std::vector<Opis> opisy{
            {0.6, {"Nr"}},
            {s, {"Długość", "całkowita", "pala", "Lc [m]"}},
            {s, {"Długość", "pala w", "gruncie", "Lg [m]"}},
            {s, {"Nośność", "podstawy", "pala", "Np [kN]"}},
            {s, {"Nośność", "pobocznicy", "pala", "Ns [kN]"}},
            {s, {"Tarcie", "negatywne", "gruntu", "Tn [kN]"}},
            {s, {"Nośność na", "wciskanie", "Nt [kN]"}, true},
            {s, {"Nośność na", "wyciąganie", "Nw [kN]"}, true},
        };
        if (grupa_) {
            opisy.push_back({s, {"Nośność na", "wciskanie", "Ntgr [kN]"}, true});
            opisy.push_back({s, {"Nośność na", "wyciąganie", "Nwgr [kN]"}, true});
        }
        opisy.push_back({s, {"Głębokość", "podstawy", "pala", "Z [m ppt]"}});
        if (rzedne) opisy.push_back({s, {"Rzędna", "podstawy", "pala", "[m npm]"}});
        std::vector<Kolumna> k;
        double x = 3;
        for (Opis& o : opisy) {
            k.push_back({x, x + o.szerokosc, std::move(o.linie), o.pod_pasmem});
            x += o.szerokosc;
        }
        return k;
    }

    void naglowek_nosnosci(double y) {
        const auto k = kolumny_nosnosci();
        // The bands use column indices 6 and 7 (Nt and Nw) and, for a group, 8 and 9 (Ntgr and
        // Nwgr). Changing the column order in `kolumny_nosnosci` would move these bands.
        std::vector<Pasmo> pasma{{k[6].x1, k[7].x2, "Pal pojedynczy"}};
        if (grupa_) pasma.push_back({k[8].x1, k[9].x2, "Grupa pali"});
        naglowek(y, wysokosc_naglowka_wynikow, k, pasma);
    }

    // A note below a table, on the page of its last row when it fits.
    void notka(const QString& t, const QColor& kolor = Qt::black) {
        // A note steps one line down and moves to a new page only when that line does not fit.
        k_.przesun(0.45);
        sprawdz(0.45);
        m().setFont(tahoma(9));
        m().setPen(kolor);
        pisz_cm(m(), s_, 3.5, k_.y(), t);
    }

    // True when the table has one.
    bool legenda(TabelaWynikow t) {
        // Only tables for which `z_legenda` holds for the project print a red legend line.
        if (!z_legenda(t, p_)) return false;
        notka(q(legenda_czerwieni(t)), kolor_czerwony());
        return true;
    }
    // The room a table's legend takes below its last row: a note's gap and line.
    double miejsce_legendy(TabelaWynikow t) const { return z_legenda(t, p_) ? 2 * 0.45 : 0; }

    void wyniki() {
        k_.przesun(1);
        sprawdz();
        pas(k_.y(), "WYNIKI OBLICZEŃ");
        const auto rysuj_naglowek = [this](double y) { naglowek_nosnosci(y); };
        // This table reserves no legend room. Its legend and the utilisation notes after it check
        // the page themselves through `notka`.
        podpis_tabeli("Wyniki nośności pala", rysuj_naglowek, pierwsze_wiersze_stale(0));
        const auto kol = kolumny_nosnosci();
        const int d = dane_.dokladnosc;
        wiersze_tabeli(wysokosc_naglowka_wynikow, rysuj_naglowek, 0,
                       [&](std::size_t nr, const WierszOutput& w, double y) {
                           std::vector<QString> v{QString::number(nr), liczba(2, w.Lc),
                                                  liczba(2, w.L),      liczba(d, w.Np),
                                                  liczba(d, w.Ns),     liczba(d, w.Tn),
                                                  liczba(d, w.Nt),     liczba(d, w.Nw)};
                           if (grupa_) {
                               v.push_back(liczba(d, w.Ntgr));
                               v.push_back(liczba(d, w.Nwgr));
                           }
                           v.push_back(liczba(2, w.Z));
                           // The level cell is added only when `rzedna` returns a value. It must
                           // agree with the level column that `kolumny_nosnosci` adds when a
                           // ground level exists, or the cells and columns fall out of step.
                           if (const auto r = rzedna(w_, wartosc(w.Z))) v.push_back(liczba(2, *r));
                           // A whole row turns red when `dlugosc_niepoprawna` holds for it.
                           komorki(y, wysokosc_wiersza, kol, v,
                                   dlugosc_niepoprawna(w) ? kolor_czerwony() : QColor(Qt::black));
                       });
        const WzoryWydruku wz = wzory_wydruku(p_);
        // The Nt and Nw formulas sit side by side at 3.5 and 11 cm. A group adds the Ntgr and Nwgr
        // pair 0.5 cm lower.
        k_.przesun(0.25);
        sprawdz(0.5);
        tekst(3.5, k_.y(), q(wz.Nt));
        tekst(11, k_.y(), q(wz.Nw));
        if (grupa_) {
            k_.przesun(0.5);
            sprawdz(0.5);
            tekst(3.5, k_.y(), q(wz.Ntgr));
            tekst(11, k_.y(), q(wz.Nwgr));
        }
        legenda(TabelaWynikow::nosnosc);
        for (const std::string& l : linie_wykorzystania(o_, dane_.separator))
            notka(q(l));
    }

    // 9. Norm conditions ----------------------------------------------------------------------
    void naglowek_uwag(double y, const char* lewa, const char* prawa) {
        // Shared by the norm-condition table and the group analysis table: Nr, Lc and two 7 cm
        // note columns ending at 19.4 cm.
        naglowek(y, wysokosc_naglowka_wynikow,
                 {{3, 3.7, {"Nr"}},
                  {3.7, 5.4, {"Długość", "całkowita", "pala", "Lc [m]"}},
                  {5.4, 12.4, {lewa}},
                  {12.4, 19.4, {prawa}}});
    }

    // A row of two notes, each word-wrapped in its cell in its own colour.
    void wiersz_uwag(std::size_t nr, const WierszOutput& w, double y, double h,
                     std::string_view uwaga, bool czerwona, std::string_view uwaga2,
                     bool czerwona2) {
        // Two single-use columns with no captions; here only their x ranges are used.
        komorki(y, h, {{3, 3.7, {}}, {3.7, 5.4, {}}}, {QString::number(nr), liczba(2, w.Lc)},
                Qt::black);
        // Draws an empty bordered cell first, then the note word-wrapped in 8 pt, inset 0.1 cm on
        // every side and centred vertically.
        const auto notatka = [&](double x1, double x2, std::string_view t, bool czerwona_) {
            const QRect r = s_.prostokat(x1, y, x2, y + h);
            komorka_srodkowa(m(), s_, r, QString());
            const int o = s_.wciecie(0.1);
            m().setFont(tahoma(8));
            m().setPen(czerwona_ ? kolor_czerwony() : QColor(Qt::black));
            m().drawText(r.adjusted(o, o, -o, -o),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, q(t));
        };
        notatka(5.4, 12.4, uwaga, czerwona);
        notatka(12.4, 19.4, uwaga2, czerwona2);
    }

    void warunki_normowe() {
        const auto rysuj_naglowek = [this](double y) {
            naglowek_uwag(y, "Minimalne zagłębienie pala w warstwie nośnej",
                          "Warunki geotechniczne pod podstawą pala");
        };
        // Each row is as tall as the longer of its two notes needs, according to the condition
        // codes.
        const auto wysokosc = [](const WierszOutput& w) {
            return wysokosc_wiersza_uwag(wartosc(w.Warunek), wartosc(w.Warunek2));
        };
        const double legenda_ = miejsce_legendy(TabelaWynikow::analiza);
        podpis_tabeli("Wyniki analizy warunków normowych nośności pala", rysuj_naglowek,
                      pierwsze_wiersze_wysokie(wysokosc, legenda_));
        wiersze_wysokie(rysuj_naglowek, wysokosc, legenda_,
                        [&](std::size_t nr, const WierszOutput& w, double y, double h) {
                            // In this table a note is red when its condition code is 0 or below.
                            wiersz_uwag(nr, w, y, h, w.Uwaga, wartosc(w.Warunek) <= 0, w.Uwaga2,
                                        wartosc(w.Warunek2) <= 0);
                        });
        legenda(TabelaWynikow::analiza);
    }

    // 10. Replacement foundation ---------------------------------------------------------------
    static const std::vector<Kolumna>& kolumny_fundamentu() {
        // The single-pile columns are 1.7 cm wide and the group and foundation columns 2.225 cm.
        // They end at 19.4 cm, under the two bands drawn in `fundament_zastepczy`.
        static const std::vector<Kolumna> k{
            {3, 3.7, {"Nr"}},
            {3.7, 5.4, {"Długość", "całkowita", "pala", "Lc [m]"}},
            {5.4, 7.1, {"Długość", "pala w", "gruncie", "Lg [m]"}},
            {7.1, 8.8, {"Pal w", "grupie", "Ntgr [kN]"}, true},
            {8.8, 11.025, {"Grupa", "pali", "n·Ntgr [kN]"}, true},
            {11.025, 13.25, {"Fundament", "zastępczy", "NtFz [kN]"}, true},
            {13.25, 14.95, {"Pal w", "grupie", "Nwgr [kN]"}, true},
            {14.95, 17.175, {"Grupa", "pali", "n·Nwgr [kN]"}, true},
            {17.175, 19.4, {"Fundament", "zastępczy", "NwFz [kN]"}, true},
        };
        return k;
    }

    std::vector<Parametr> linie_obrysu() const {
        // The outline lines: n, A, B, an optional d with its own label, and then L and P with
        // their formulas.
        const ObrysGrupy g = obrys_grupy(o_);
        const auto metry = [&](double x) { return liczba(2, x) + " m"; };
        std::vector<Parametr> l{
            {QString::fromUtf8("Liczba pali w grupie:"), "n = " + q(p_.PILE_GROUP_NO)},
            {QString::fromUtf8("Długość grupy pali:"), "A = " + metry(g.A)},
            {QString::fromUtf8("Szerokość grupy pali:"), "B = " + metry(g.B)},
        };
        if (g.etykieta_d) l.push_back({q(*g.etykieta_d) + ':', "d = " + metry(g.d)});
        l.push_back({QString::fromUtf8("Długość obrysu grupy pali:"),
                     QString::fromUtf8("L = 2·(A+d) + 2·(B+d) = ") + metry(g.L)});
        l.push_back(
            {QString::fromUtf8("Powierzchnia obrysu grupy pali:"),
             QString::fromUtf8("P = (A+d)·(B+d) = ") + metry(g.P) + QString::fromUtf8("²")});
        return l;
    }

    // Printed only when comparison is on. It draws the foundation table, the outline lines, two
    // formula lines and the group analysis table, all from the cursor's position.
    void fundament_zastepczy() {
        const auto rysuj_naglowek = [this](double y) {
            naglowek(
                y, wysokosc_naglowka_wynikow, kolumny_fundamentu(),
                {{7.1, 13.25, "Nośność na wciskanie"}, {13.25, 19.4, "Nośność na wyciąganie"}});
        };
        const double legenda_ = miejsce_legendy(TabelaWynikow::fundament_zastepczy);
        podpis_tabeli("Wyniki nośności fundamentu zastępczego", rysuj_naglowek,
                      pierwsze_wiersze_stale(legenda_));
        const int d = dane_.dokladnosc;
        wiersze_tabeli(wysokosc_naglowka_wynikow, rysuj_naglowek, legenda_,
                       [&](std::size_t nr, const WierszOutput& w, double y) {
                           komorki(y, wysokosc_wiersza, kolumny_fundamentu(),
                                   {QString::number(nr), liczba(2, w.Lc), liczba(2, w.L),
                                    liczba(d, w.Ntgr), liczba(d, w.NNtgr), liczba(d, w.NtFz),
                                    liczba(d, w.Nwgr), liczba(d, w.NNwgr), liczba(d, w.NwFz)},
                                   wartosc(w.Warunek3) != 0 ? kolor_czerwony() : QColor(Qt::black));
                       });
        // Below the legend's line, or the table's gap.
        k_.przesun(legenda(TabelaWynikow::fundament_zastepczy) ? 0.5 : 0.25);
        // The first outline line uses the gap already moved above. Each later line steps 0.5 cm
        // and is checked alone.
        bool pierwsza = true;
        for (const Parametr& l : linie_obrysu()) {
            if (!pierwsza) k_.przesun(0.5);
            pierwsza = false;
            sprawdz(0.5);
            tekst(3.5, k_.y(), l.etykieta);
            tekst(8.5, k_.y(), l.wartosc);
        }
        for (const char* t : {"NtFz = nośność pobocznicy obrysu grupy pali + nośność podstawy "
                              "obrysu grupy pali",
                              "NwFz = nośność pobocznicy obrysu grupy pali"}) {
            k_.przesun(0.5);
            sprawdz(0.5);
            tekst(3.5, k_.y(), q(t));
        }

        const auto naglowek_grupy = [this](double y) {
            naglowek_uwag(y, "Warunek nośności na wciskanie", "Warunek nośności na wyciąganie");
        };
        // Every row of the group analysis table has the fixed height `wysokosc_wiersza_grupy`.
        const auto wysokosc = [](const WierszOutput&) { return wysokosc_wiersza_grupy; };
        const double legenda_grupy = miejsce_legendy(TabelaWynikow::analiza_grupy);
        podpis_tabeli("Wyniki analizy nośności grupy pali oraz fundamentu zastępczego",
                      naglowek_grupy, pierwsze_wiersze_wysokie(wysokosc, legenda_grupy));
        wiersze_wysokie(naglowek_grupy, wysokosc, legenda_grupy,
                        [&](std::size_t nr, const WierszOutput& w, double y, double h) {
                            // Here a note is red when its code equals 1, which is the opposite
                            // sense from the norm-condition table.
                            wiersz_uwag(nr, w, y, h, w.Uwaga4, wartosc(w.Warunek4) == 1, w.Uwaga5,
                                        wartosc(w.Warunek5) == 1);
                        });
        legenda(TabelaWynikow::analiza_grupy);
    }

    Drukarka& d_;
    const DaneWydruku& dane_;
    const WejscieObliczen& w_;
    const Projekt& p_;
    const Obliczenia& o_;
    // A copy of the printer's page geometry, taken once at construction.
    Strona s_;
    Kursor k_;
    bool porownanie_;
    bool grupa_;
    std::span<const WierszOutput> wiersze_;
};

} // namespace

// The number of text lines the first note takes for a condition code. Example: code -2 needs 6
// lines, code 1 needs one.
int linie_uwagi(int warunek) {
    switch (warunek) {
    case -2:
        return 6;
    case 2:
        return 5;
    case 1:
        return 1;
    default: // -3, -1, 0
        return 2;
    }
}

// The same count for the second note. Example: code -2 needs 4 lines, and codes ±3, 4, -4 and -5
// need 5.
int linie_uwagi2(int warunek2) {
    switch (warunek2) {
    case -5:
    case -4:
    case -3:
    case 3:
    case 4:
        return 5;
    case -2:
        return 4;
    case 1:
        return 1;
    default: // -1, 0, 2
        return 3;
    }
}

double wysokosc_wiersza_uwag(int warunek, int warunek2) {
    static constexpr double wysokosci[] = {0.6, 0.9, 1.25, 1.6, 1.95, 2.3};
    // Both counts lie between 1 and 6, so `linie - 1` always indexes the six heights. Example:
    // codes 2 and -2 give max(5, 4) = 5 lines, which is 1.95 cm.
    const int linie = std::max(linie_uwagi(warunek), linie_uwagi2(warunek2));
    return wysokosci[linie - 1];
}

void drukuj_czesc_tekstowa(Drukarka& d, const DaneWydruku& dane, PrzedzialDlugosci zakres,
                           bool porownanie) {
    // A temporary prints the whole text part and is then discarded, so nothing carries over
    // between calls.
    CzescTekstowa(d, dane, zakres, porownanie).drukuj();
}

} // namespace vireno
