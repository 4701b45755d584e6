// Windows that fit a small screen, open where they should and keep every heading and number
// whole; Qt's own dialogs in Polish.

#include "dialog_pomoc.hpp"
#include "files/ustawienia.hpp"
#include "graphics/czcionki.hpp"
#include "ui/dialog_fundament_zastepczy.hpp"
#include "ui/dialog_pal_uzytkownika.hpp"
#include "ui/dialog_wyniki_szczegolowe.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/uklad_okien.hpp"
#include "ui/uruchomienie.hpp"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace vireno::testy {
namespace {

// The two sizes differ by 16 across and 38 down, which is what is taken off for the frame and the
// title bar; a window whose minimum exceeds najwiekszy_rozmiar_minimalny does not fit the smallest
// screen.
TEST(UkladOkien, NajwiekszyRozmiarMinimalnyZEkranu1366x768) {
    // 1366 / 1.25 and (768 − 40) / 1.25, less the frame and the title bar.
    EXPECT_EQ(obszar_najmniejszego_ekranu, QSize(1092, 582));
    EXPECT_EQ(najwiekszy_rozmiar_minimalny, QSize(1076, 544));
}

// Each size is centred in a 1076×544 area: {400, 300} lands at x = (1076 − 400) / 2 = 338 and y =
// (544 − 300) / 2 = 122. A dimension larger than the area is cut to it and starts at that edge, so
// 1018×677 becomes 1018×544 at x = 29, y = 0.
TEST(UkladOkien, OknoWysrodkowaneINaEkranie) {
    const QRect ekran(0, 0, 1076, 544);
    struct Przypadek {
        QSize rozmiar;
        QRect wynik;
    } wysrodkowane_[] = {
        {{1018, 677}, {29, 0, 1018, 544}},
        {{1398, 720}, {0, 0, 1076, 544}},
        {{564, 602}, {256, 0, 564, 544}},
        {{400, 300}, {338, 122, 400, 300}},
    };
    // Moving the area to (100, 50) checks that the result is placed relative to the screen's own
    // origin, not to (0, 0).
    for (const Przypadek& p : wysrodkowane_)
        EXPECT_EQ(wysrodkowane(p.rozmiar, ekran.translated(100, 50)), p.wynik.translated(100, 50))
            << p.rozmiar.width();

    struct Miejsce {
        QRect zapamietane, wynik;
    } miejsca[] = {
        {{10, 20, 800, 500}, {10, 20, 800, 500}},     // on the screen: kept
        {{2000, 900, 800, 500}, {276, 44, 800, 500}}, // on a screen since removed
        {{-50, -10, 1398, 720}, {0, 0, 1076, 544}},   // larger than the screen
    };
    // A remembered rectangle outside the area is pushed back against the far edges rather than
    // centred: x 2000 becomes 1076 − 800 = 276 and y 900 becomes 544 − 500 = 44. One larger than
    // the area is cut to the whole area.
    for (const Miejsce& m : miejsca)
        EXPECT_EQ(w_obszarze(m.zapamietane, ekran), m.wynik) << m.zapamietane.x();
}

TEST(UkladOkien, GeometriaJakoTekst) {
    // The text is x, y, width and height joined by commas, negative positions included, and
    // reading it back gives the same rectangle.
    EXPECT_EQ(geometria_na_tekst(QRect(-8, 31, 1018, 677)), "-8,31,1018,677");
    EXPECT_EQ(geometria_z_tekstu("-8,31,1018,677"), QRect(-8, 31, 1018, 677));
    // Rejected inputs are an empty string, too few or too many fields, a field that is no number,
    // and a zero width.
    for (const char* zly : {"", "1,2,3", "1,2,3,x", "1,2,0,5", "1,2,3,4,5"})
        EXPECT_FALSE(geometria_z_tekstu(zly).has_value()) << zly;
}

// Each window, made as small as it goes, fits the smallest screen; its layout is not squeezed
// below what its contents need.
TEST(UkladOkien, MinimalneRozmiaryMieszczaSieNaEkranie1366x768) {
    // The second field is left empty and katalog_ustawien is then pointed at a temporary folder,
    // so the windows read and write no settings of the user.
    Srodowisko s{VIRENO_ZRODLO, QString(), Separator::przecinek};
    QTemporaryDir konfiguracja;
    s.katalog_ustawien = konfiguracja.path();
    OknoGlowne glowne(s);
    DialogWynikiSzczegolowe wyniki(Separator::przecinek);
    DialogFundamentZastepczy fundament(Separator::przecinek);
    Projekt projekt = nowy_projekt(0.9, 1);
    const Ustawienia ustawienia(std::filesystem::path(konfiguracja.path().toStdString()) /
                                "setup.ini");
    DialogPalUzytkownika pal(projekt, ustawienia, Separator::przecinek);
    // Each window's objectName labels a failure.
    for (QWidget* okno : std::initializer_list<QWidget*>{&glowne, &wyniki, &fundament, &pal}) {
        const std::string nazwa = okno->objectName().toStdString();
        EXPECT_LE(okno->minimumSize().width(), najwiekszy_rozmiar_minimalny.width()) << nazwa;
        EXPECT_LE(okno->minimumSize().height(), najwiekszy_rozmiar_minimalny.height()) << nazwa;
        // Minimum strictly below maximum on both axes means each window can still be enlarged.
        EXPECT_LT(okno->minimumSize().width(), okno->maximumSize().width()) << nazwa;
        EXPECT_LT(okno->minimumSize().height(), okno->maximumSize().height()) << nazwa;
        // totalMinimumSize is what the layout's contents ask for; a window minimum smaller than
        // that would squeeze the widgets.
        const QSize potrzebny = okno->layout()->totalMinimumSize();
        EXPECT_LE(potrzebny.width(), okno->minimumSize().width()) << nazwa;
        EXPECT_LE(potrzebny.height(), okno->minimumSize().height()) << nazwa;
    }
}

// The numbers of a large group: a five-digit capacity with two decimals in every column.
Obliczenia duza_grupa(Projekt& p) {
    // Numbers are written with a comma as the decimal separator because the input is built with
    // Separator::przecinek.
    p.PILE_HEAD_Z = p.PILE_HEAD_IN_FOUNDATION = "0";
    p.PILE_GROUP = 1;
    p.PILE_GROUP_NO = "25";
    p.PILE_GROUP_DISTANCE = "1,2";
    p.PILE_GROUP_LENGTH = "12,4";
    p.PILE_GROUP_WIDTH = "11,2";
    Obliczenia o;
    o.wejscie = utworz_wejscie(p, Separator::przecinek);
    o.srednica = 0.4;
    // Rows at depths 1, 12.5 and 24 give each grid several rows to check, all holding the same
    // wide values.
    for (double z : {1.0, 12.5, 24.0}) {
        WierszCalc& w = o.Calc.dopisz(z);
        w.RzHz = 12.125;
        w.Qrmax = w.Qr = w.Qrmax2 = w.Qr2 = 12345.6;
        w.Np = w.Nssum = w.Nwsum = w.Tnsum = w.NpFz = w.NssumFz = 109865.45;
        w.A1 = w.A2 = 0.625;
        w.SumR = w.SumRw = 12.5;
    }
    WierszOutput& r = o.Output.dopisz(24.0);
    r.Lc = 24.5;
    r.Ntgr = r.Nwgr = 10986.45;
    r.NNtgr = r.NNwgr = r.NtFz = r.NwFz = 274661.25;
    r.Uwaga4 = r.Uwaga5 = "Nośność grupy palowej jest mniejsza od nośności fundamentu zastępczego.";
    return o;
}

// What a heading or a value needs: its widest line and the style's margins.
int potrzebna_naglowkowi(const QTableView* s, int k) {
    // A heading may span several lines split at '\n'; only its widest line counts, measured in the
    // header's own font, plus PM_HeaderMargin on both sides.
    const QFontMetrics fm(s->horizontalHeader()->font());
    int szerokosc = 0;
    for (const QString& linia : s->model()->headerData(k, Qt::Horizontal).toString().split('\n'))
        szerokosc = std::max(szerokosc, fm.horizontalAdvance(linia));
    return szerokosc + 2 * s->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, s);
}

int potrzebna_wartosci(const QTableView* s, int w, int k) {
    const QFontMetrics fm(s->font());
    // A value is measured in the grid's font; the room allowed on each side is the style's focus
    // frame margin plus one pixel.
    const int margines = s->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, s) + 1;
    return fm.horizontalAdvance(s->model()->index(w, k).data().toString()) + 2 * margines;
}

void sprawdz_siatke(const QTableView* s, const QString& gdzie) {
    const QFontMetrics fm(s->font());
    // Hidden columns are skipped; each shown column must fit its heading and the value of every
    // row.
    for (int k = 0; k < s->model()->columnCount(); ++k) {
        if (s->isColumnHidden(k)) continue;
        const QString naglowek = s->model()->headerData(k, Qt::Horizontal).toString();
        EXPECT_LE(potrzebna_naglowkowi(s, k), s->columnWidth(k))
            << gdzie.toStdString() << " " << naglowek.toStdString();
        for (int w = 0; w < s->model()->rowCount(); ++w)
            EXPECT_LE(potrzebna_wartosci(s, w, k), s->columnWidth(k))
                << gdzie.toStdString() << " " << naglowek.toStdString();
    }
    for (int w = 0; w < s->model()->rowCount(); ++w) {
        EXPECT_GE(s->rowHeight(w), fm.height()) << gdzie.toStdString();
        // Rows must be at least one line of the grid's font high and at most 6 pixels more, so
        // both cramped and padded rows fail.
        EXPECT_LE(s->rowHeight(w), fm.height() + 6) << gdzie.toStdString(); // no more than that
    }
}

TEST(UkladOkien, WaskaCzcionkaSiatekIstnieje) {
    // QFontInfo reports the family actually resolved, so a fallback to another font fails; either
    // of the two narrow families passes.
    const QString rodzina = QFontInfo(arial_narrow(8)).family();
    EXPECT_TRUE(rodzina == "Arial Narrow" || rodzina == "Liberation Sans Narrow")
        << rodzina.toStdString();
}

// Every heading and value of both detail grids and of the replacement-foundation grid fits
// its column, at the windows' default sizes and made as small as they go.
TEST(UkladOkien, NaglowkiIWartosciMieszczaSieWKolumnach) {
    Projekt p;
    const Obliczenia o = duza_grupa(p);
    DialogWynikiSzczegolowe wyniki(Separator::przecinek);
    wyniki.ustaw_obliczenia(&o, true);
    DialogFundamentZastepczy fundament(Separator::przecinek);
    // Each of the two kinds is shown in both dialogs, first at the default size and then shrunk to
    // the minimum.
    for (int rodzaj : {4, 2}) {
        wyniki.pokaz(rodzaj);
        fundament.pokaz(o, 2, 0);
        for (bool najmniejsze : {false, true}) {
            if (najmniejsze) {
                wyniki.resize(wyniki.minimumSize());
                fundament.resize(fundament.minimumSize());
            }
            // Pending events are processed so the layouts apply the resize before column widths
            // are read.
            QCoreApplication::processEvents();
            const QString gdzie = QString("rodzaj %1%2").arg(rodzaj).arg(najmniejsze ? " min" : "");
            for (const char* siatka : {"siatka_pala", "siatka_fundamentu"})
                sprawdz_siatke(kontrolka<QTableView>(&wyniki, siatka), gdzie + " " + siatka);
            sprawdz_siatke(kontrolka<QTableView>(&fundament, "siatka_fundamentu"),
                           gdzie + " fundament");
        }
    }
}

// The labels of "Analiza fundamentu zastępczego" are never cut: each is as wide as its text,
// or wraps.
TEST(UkladOkien, OpisyFundamentuZastepczegoCale) {
    Projekt p;
    const Obliczenia o = duza_grupa(p);
    DialogFundamentZastepczy d(Separator::przecinek);
    d.pokaz(o, 2, 0);
    for (bool najmniejsze : {false, true}) {
        if (najmniejsze) d.resize(d.minimumSize());
        QCoreApplication::processEvents();
        // findChildren returns every label, so empty and hidden ones are skipped: they have
        // nothing to cut.
        for (const QLabel* l : d.findChildren<QLabel*>()) {
            if (l->text().isEmpty() || !l->isVisible()) continue;
            const std::string t = l->text().toStdString();
            // A wrapping label passes when its height holds the text wrapped at its current width;
            // any other label must be as wide as its text in its own font.
            if (l->wordWrap())
                EXPECT_GE(l->height(), l->heightForWidth(l->width())) << t;
            else
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << t;
        }
    }
    // The value is shown with a comma and two decimals.
    EXPECT_EQ(kontrolka<QLabel>(&d, "wartosc_A")->text(), "12,40");
}

TEST(UkladOkien, OknaPomocniczePamietajaPolozenie) {
    PlikUstawien plik;
    const Ustawienia u(plik.sciezka().toStdString());
    Projekt p;
    const Obliczenia o = duza_grupa(p);
    {
        DialogFundamentZastepczy d(Separator::przecinek);
        d.pamietaj_w(&u);
        d.pokaz(o, 2, 0);
        EXPECT_EQ(d.size(), rozmiar_fundamentu); // nothing remembered yet
        d.setGeometry(100, 120, 700, 560);
        d.close();
    }
    // Closing stores the geometry under the class name, in the same comma-separated form that
    // geometria_na_tekst produces.
    EXPECT_EQ(u.geometria("DialogFundamentZastepczy"), "100,120,700,560");
    DialogFundamentZastepczy d(Separator::przecinek);
    d.pamietaj_w(&u);
    d.pokaz(o, 2, 0);
    // A new dialog given the same settings opens exactly where the first was left.
    EXPECT_EQ(d.geometry(), QRect(100, 120, 700, 560));
}

TEST(UkladOkien, OknoGlownePamietaPolozenie) {
    QTemporaryDir konfiguracja;
    const Srodowisko s{VIRENO_ZRODLO, konfiguracja.path(), Separator::przecinek};
    // With quitting on the last closed window turned off, closing the main window does not end the
    // test application; it is turned back on at the end.
    QApplication::setQuitOnLastWindowClosed(false);
    {
        OknoGlowne okno(s);
        okno.show();
        okno.setGeometry(40, 60, 900, 600);
        EXPECT_TRUE(okno.close()); // nothing typed: no question
    }
    OknoGlowne okno(s);
    // The second window, made from the same configuration folder, takes the geometry saved when
    // the first was closed.
    EXPECT_EQ(okno.geometry(), QRect(40, 60, 900, 600));
    QApplication::setQuitOnLastWindowClosed(true);
}

TEST(UkladOkien, DialogiQtPoPolsku) {
    // ASSERT stops here if the translation is not loaded, since the button texts would then stay
    // in English.
    ASSERT_TRUE(wczytaj_tlumaczenie_qt(*QCoreApplication::instance()));
    QDialogButtonBox przyciski(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    // remove('&') drops the mnemonic marker, so the text is compared as it is shown.
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Cancel)->text().remove('&'), "Anuluj");
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Open)->text().remove('&'), "Otwórz");
}

} // namespace
} // namespace vireno::testy
