/*
 * Builds the detail results dialog, the replacement foundation dialog, the information box and the
 * progress dialog on their own, gives each a small hand-made calculation, and reads their widgets
 * back by object name. maly_przebieg supplies the shared data: three calculation depths and two
 * output lengths, with values that sit on rounding edges. naglowki lists the visible column
 * headings, so column counts can be compared for each pile kind. Each test hands over the data
 * first, through ustaw_obliczenia and then pokaz, or through pokaz with the data, and only then
 * reads sizes, cells, labels and colours.
 */
#include "dialog_pomoc.hpp"
#include "ui/dialog_fundament_zastepczy.hpp"
#include "ui/dialog_informacja.hpp"
#include "ui/dialog_postep.hpp"
#include "ui/dialog_wyniki_szczegolowe.hpp"
#include "ui/kopiowanie_siatki.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QWheelEvent>

namespace vireno::testy {
namespace {

// A run of three calculation points and two pile lengths, values chosen to show rounding.
Obliczenia maly_przebieg() {
    Obliczenia o;
    o.srednica = 0.4;
    // Every depth gets the same values, so any row shows the same rounding. 0.125 and 0.625 fall
    // exactly on a half at two decimals, and 100.05 falls on a half at one decimal.
    for (double z : {1.0, 2.0, 2.5}) {
        WierszCalc& w = o.Calc.dopisz(z);
        w.RzHz = 0.125;
        w.Gm = 0.9;
        w.Qr = 1234.56;
        w.Np = 100.05;
        w.A1 = 0.625;
        w.NpFz = 2000.0;
    }
    // Row a pairs Warunek4 = 0 with the "czarna" note and Warunek5 = 1 with the "czerwona" one.
    // Row b reverses that and leaves Warunek5 unset. The foundation test reads those pairs back as
    // label colours.
    WierszOutput& a = o.Output.dopisz(5.0);
    a.Lc = 5.5;
    a.Ntgr = 812.345;
    a.NNtgr = 3249.38;
    a.Warunek4 = 0;
    a.Uwaga4 = "nota czarna";
    a.Warunek5 = 1;
    a.Uwaga5 = "nota czerwona";
    WierszOutput& b = o.Output.dopisz(6.0);
    b.Lc = 6.5;
    b.Warunek4 = 1;
    b.Uwaga4 = "druga czerwona";
    b.Uwaga5 = "druga czarna";
    return o;
}

// Hidden columns are skipped. The rest are listed in model order with their two-line text, name
// then newline then unit, exactly as the model returns it.
QStringList naglowki(QTableView* s) {
    QStringList wynik;
    for (int i = 0; i < s->model()->columnCount(); ++i)
        if (!s->isColumnHidden(i)) wynik << s->model()->headerData(i, Qt::Horizontal).toString();
    return wynik;
}

TEST(WynikiSzczegolowe, WidthAndPipeColumnsFollowThePileKind) {
    const Obliczenia o = maly_przebieg();
    DialogWynikiSzczegolowe d(Separator::przecinek);
    d.ustaw_obliczenia(&o, true);
    auto* pala = kontrolka<QTableView>(&d, "siatka_pala");
    auto* fundamentu = kontrolka<QTableView>(&d, "siatka_fundamentu");

    // Kind 4 is the only kind here that shows a2 last in both grids. At 1398 the dialog is 86
    // pixels wider than for the other kinds, and each grid stays 9 pixels narrower than the
    // dialog.
    d.pokaz(4);
    EXPECT_EQ(d.width(), 1398);
    EXPECT_EQ(pala->width(), 1389);
    EXPECT_EQ(fundamentu->width(), 1389);
    EXPECT_EQ(naglowki(pala).size(), 33);
    EXPECT_EQ(naglowki(fundamentu).size(), 27);
    EXPECT_EQ(naglowki(pala).back(), "a2\n[-]");
    EXPECT_EQ(naglowki(fundamentu).back(), "a2\n[-]");

    // Each other kind tried removes two headings from each grid: 33 becomes 31 and 27 becomes 25.
    // The pile grid then has no a1 and the foundation grid has no a2.
    for (int rodzaj : {1, 2, 3, 5, 11}) {
        d.pokaz(rodzaj);
        EXPECT_EQ(d.width(), 1312) << rodzaj;
        EXPECT_EQ(pala->width(), 1303);
        EXPECT_EQ(fundamentu->width(), 1303);
        EXPECT_FALSE(naglowki(pala).contains("a1\n[-]"));
        EXPECT_FALSE(naglowki(fundamentu).contains("a2\n[-]"));
        EXPECT_EQ(naglowki(pala).size(), 31);
        EXPECT_EQ(naglowki(fundamentu).size(), 25);
    }
}

// Both detail grids copy like the results grid: headings on one line, then the rows.
TEST(WynikiSzczegolowe, CtrlAKopiujeCalaSiatke) {
    const Obliczenia o = maly_przebieg();
    DialogWynikiSzczegolowe d(Separator::przecinek);
    d.ustaw_obliczenia(&o, true);
    d.pokaz(4);
    for (const char* nazwa : {"siatka_pala", "siatka_fundamentu"}) {
        auto* s = kontrolka<QTableView>(&d, nazwa);
        // Nothing is selected before the key press, so any text read afterwards comes from Ctrl+A
        // alone.
        EXPECT_TRUE(tekst_zaznaczenia(*s).isEmpty());
        QTest::keyClick(s, Qt::Key_A, Qt::ControlModifier);
        // The split keeps empty pieces. One heading line, three point rows and the empty piece
        // after the final newline give 5.
        const QStringList linie = tekst_zaznaczenia(*s).split('\n');
        ASSERT_EQ(linie.size(), 5) << nazwa; // headings, three points, end
        const QStringList glowki = linie.front().split('\t');
        // Copied headings have their newline replaced by a blank, so "a2\n[-]" becomes "a2 [-]".
        EXPECT_EQ(glowki, naglowki(s).replaceInStrings("\n", " ")) << nazwa;
        EXPECT_EQ(glowki.back(), "a2 [-]");
        EXPECT_EQ(linie[1].split('\t').size(), glowki.size());
    }
}

TEST(WynikiSzczegolowe, HeightShowsTheLowerTableForAGroupOnly) {
    const Obliczenia o = maly_przebieg();
    DialogWynikiSzczegolowe d(Separator::przecinek);
    d.ustaw_obliczenia(&o, true);
    // With true passed to ustaw_obliczenia the foundation grid and its title are shown and the
    // dialog is 720 high. With false both are hidden and the height drops to 370, which is 350
    // less.
    d.pokaz(5);
    EXPECT_EQ(d.height(), 720);
    EXPECT_TRUE(kontrolka(&d, "siatka_fundamentu")->isVisible());
    EXPECT_TRUE(kontrolka(&d, "tytul_fundamentu")->isVisible());
    d.ustaw_obliczenia(&o, false); // a single pile computed after the group
    d.pokaz(5);
    EXPECT_EQ(d.height(), 370);
    EXPECT_FALSE(kontrolka(&d, "siatka_fundamentu")->isVisible());
    EXPECT_FALSE(kontrolka(&d, "tytul_fundamentu")->isVisible());
    EXPECT_EQ(kontrolka<QLabel>(&d, "tytul_pala")->text(),
              QString::fromUtf8("Nośność pala - tablica wyników szczegółowych"));
}

TEST(WynikiSzczegolowe, CellsUseTheColumnsDecimalsAndHeadingsCarryHints) {
    const Obliczenia o = maly_przebieg();
    DialogWynikiSzczegolowe d(Separator::przecinek);
    d.ustaw_obliczenia(&o, true);
    auto* m = kontrolka<QTableView>(&d, "siatka_pala")->model();
    // One row per calculation point, in the order they were added: 1.0, 2.0 and 2.5.
    ASSERT_EQ(m->rowCount(), 3);
    // Column 0 is the depth, with two decimals and the comma separator, so 2.5 is shown as "2,50".
    EXPECT_EQ(m->index(2, 0).data().toString(), "2,50");   // Z
    EXPECT_EQ(m->index(0, 1).data().toString(), "0,12");   // RzHz, half to even
    EXPECT_EQ(m->index(0, 2).data().toString(), "0,90");   // Gm
    EXPECT_EQ(m->index(0, 4).data().toString(), "1234,6"); // Qr
    EXPECT_EQ(m->index(0, 6).data().toString(), "100,0");  // Np, half to even
    // A field given no value shows an empty cell, not "0".
    EXPECT_EQ(m->index(0, 5).data().toString(), "");       // Sp not assigned
    // 0.625 at two decimals is a tie and rounds to the even "0,62", the same way as RzHz above.
    EXPECT_EQ(m->index(0, 31).data().toString(), "0,62");  // A1
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("γm\n[-]"));
    EXPECT_EQ(m->headerData(14, Qt::Horizontal).toString(), "Nsi\n[kN]");
    EXPECT_EQ(
        m->headerData(26, Qt::Horizontal, Qt::ToolTipRole).toString(),
        QString::fromUtf8("Promień strefy naprężeń dla pala wciskanego pracującego w grupie"));
    // The foundation grid has its own column layout. NpFz sits at column 6 and shows 2000.0 with
    // one decimal on every row, here row 1.
    auto* f = kontrolka<QTableView>(&d, "siatka_fundamentu")->model();
    EXPECT_EQ(f->headerData(6, Qt::Horizontal).toString(), "NpFz\n[kN]");
    EXPECT_EQ(f->index(1, 6).data().toString(), "2000,0");
    EXPECT_EQ(f->headerData(12, Qt::Horizontal).toString(), "trFz\n[kPa]");

    // The separator is fixed when the dialog is built, so the same Qr of 1234.56 shows as "1234.6"
    // in this one.
    DialogWynikiSzczegolowe kropka(Separator::kropka);
    kropka.ustaw_obliczenia(&o, false);
    EXPECT_EQ(kontrolka<QTableView>(&kropka, "siatka_pala")->model()->index(0, 4).data().toString(),
              "1234.6");
}

TEST(FundamentZastepczy, OutlineAndNotesColouredByTheCurrentRow) {
    Obliczenia o = maly_przebieg();
    Projekt p;
    // A chained assignment sets both fields to "0".
    p.PILE_HEAD_Z = p.PILE_HEAD_IN_FOUNDATION = "0";
    p.PILE_GROUP = 1;
    p.PILE_GROUP_NO = "4";
    p.PILE_GROUP_DISTANCE = "1,2";
    p.PILE_GROUP_LENGTH = "2,4";
    p.PILE_GROUP_WIDTH = "1,2";
    // The dialog reads n, A and B from the inputs built from this project, typed with comma
    // decimals.
    o.wejscie = utworz_wejscie(p, Separator::przecinek);
    DialogFundamentZastepczy d(Separator::przecinek);
    std::vector<int> wiersze;
    // Records every row the dialog reports as current; the last entry is checked at the end.
    d.po_zmianie_wiersza = [&](int w) { wiersze.push_back(w); };
    d.pokaz(o, 1, 1);
    ASSERT_EQ(kontrolka<QTableView>(&d, "siatka_fundamentu")->model()->rowCount(), 2);
    EXPECT_EQ(d.width(), 564);
    EXPECT_EQ(d.height(), 602);
    EXPECT_EQ(kontrolka<QLabel>(&d, "wartosc_n")->text(), "4");
    EXPECT_EQ(kontrolka<QLabel>(&d, "wartosc_A")->text(), "2,40"); // two decimals, as d
    EXPECT_EQ(kontrolka<QLabel>(&d, "wartosc_B")->text(), "1,20");
    EXPECT_EQ(kontrolka<QLabel>(&d, "wartosc_d")->text(), "0,40");
    // 1,6 and 2,8 equal B + d (1,20 + 0,40) and A + d (2,40 + 0,40) as shown just above, and 4,48
    // is their product.
    EXPECT_EQ(kontrolka<QLabel>(&d, "wartosc_L")->text(), "8,80"); // 2·1,6 + 2·2,8
    EXPECT_EQ(kontrolka<QLabel>(&d, "wartosc_P")->text(), "4,48"); // 1,6 · 2,8

    auto* uwaga4 = kontrolka<QLabel>(&d, "Uwaga4");
    auto* uwaga5 = kontrolka<QLabel>(&d, "Uwaga5");
    auto kolor = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
    // The dialog opens on row 1, the last of the two output rows, and colours the notes from that
    // row straight away: Warunek4 = 1 gives a red Uwaga4, and the unset Warunek5 gives a black
    // Uwaga5.
    EXPECT_EQ(d.wiersz(), 1);
    EXPECT_EQ(uwaga4->text(), "druga czerwona"); // red at once on opening
    EXPECT_EQ(kolor(uwaga4), QColor(Qt::red));
    EXPECT_EQ(kolor(uwaga5), QColor(Qt::black));

    auto* siatka = kontrolka<QTableView>(&d, "siatka_fundamentu");
    // Moving up to row 0 swaps the colours, because row a has Warunek4 = 0 and Warunek5 = 1.
    QTest::keyClick(siatka, Qt::Key_Up);
    EXPECT_EQ(d.wiersz(), 0);
    EXPECT_EQ(uwaga4->text(), "nota czarna");
    EXPECT_EQ(kolor(uwaga4), QColor(Qt::black));
    EXPECT_EQ(kolor(uwaga5), QColor(Qt::red));
    // Ntgr of 812.345 is shown with one decimal as "812,3".
    EXPECT_EQ(siatka->model()->index(0, 2).data().toString(), "812,3");
    EXPECT_EQ(siatka->model()->headerData(4, Qt::Horizontal).toString(),
              QString::fromUtf8("n· Ntgr\n[kN]"));

    // The wheel steps one row and stops at the ends.
    auto krec = [&](int kat) {
        // A vertical-only wheel event at the viewport centre, with angleDelta (0, kat) and no
        // pixel delta; a negative angle scrolls down.
        const QPointF srodek = siatka->viewport()->rect().center();
        QWheelEvent e(srodek, siatka->viewport()->mapToGlobal(srodek), {}, {0, kat}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(siatka->viewport(), &e);
    };
    // With two rows: down from row 1 stays at 1, up reaches 0, and a second up stays at 0.
    krec(-120);
    EXPECT_EQ(d.wiersz(), 1);
    krec(-120);
    EXPECT_EQ(d.wiersz(), 1);
    krec(120);
    EXPECT_EQ(d.wiersz(), 0);
    krec(120);
    EXPECT_EQ(d.wiersz(), 0);
    EXPECT_EQ(wiersze.back(), 0);
}

TEST(Informacja, VersionWithADotAuthorWithoutAddressAndManualLink) {
    // The previous default locale is kept so the Polish one set here can be undone at the end and
    // does not carry into later tests.
    const QLocale dawny;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    DialogInformacja d;
    bool instrukcja = false;
    d.otworz_instrukcje = [&] { instrukcja = true; };
    d.show();
    // The version keeps its dot even though the Polish locale uses a comma for decimals.
    EXPECT_EQ(kontrolka<QLabel>(&d, "wersja")->text(), "wersja 1.0");
    EXPECT_EQ(kontrolka<QLabel>(&d, "nazwa_programu")->text(), "Vireno");
    EXPECT_EQ(d.size(), QSize(574, 333));
    EXPECT_EQ(kontrolka<QLabel>(&d, "autor")->text(), QString::fromUtf8("Zespół programu Vireno"));
    // No label of the box offers a web address.
    for (const QLabel* l : d.findChildren<QLabel*>()) {
        EXPECT_FALSE(l->text().contains("http")) << l->text().toStdString();
        EXPECT_FALSE(l->text().contains("www.")) << l->text().toStdString();
    }
    // A click on the manual label must call the otworz_instrukcje callback.
    QTest::mouseClick(kontrolka(&d, "instrukcja"), Qt::LeftButton);
    EXPECT_TRUE(instrukcja);
    QTest::mouseClick(kontrolka<QPushButton>(&d, "ok"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    QLocale::setDefault(dawny);
}

TEST(Postep, BarStartsAtZeroAndStopsAtTheEnd) {
    DialogPostep d;
    // zacznij shows the dialog and resets the value to 0.
    d.zacznij();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.wartosc(), 0);
    // 400 + 700 = 1100, but the value ends at 1000, so additions stop at the end of the bar.
    d.dodaj(400);
    d.dodaj(700);
    EXPECT_EQ(d.wartosc(), 1000);
    EXPECT_FALSE(kontrolka<QProgressBar>(&d, "pasek_postepu")->isTextVisible());
    // A second zacznij resets the value to 0 again, from 1000.
    d.zacznij();
    EXPECT_EQ(d.wartosc(), 0);
    d.zakoncz();
    EXPECT_FALSE(d.isVisible());
}

} // namespace
} // namespace vireno::testy
