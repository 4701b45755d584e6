// The window "Dobór pala": its candidates, a study equal to the engine's, sorting, copying,
// the variant taken into the project (and undone), cancelling, stale results, the exports and
// the chart's direction.

#include "../wspolne/tablica_programu.hpp"
#include "dialog_pomoc.hpp"
#include "engine/studium.hpp"
#include "files/plik.hpp"
#include "pomoc.hpp"
#include "reports/office/pakiet.hpp"
#include "reports/tabela_studium.hpp"
#include "ui/okno_doboru.hpp"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

namespace vireno::testy {
namespace {

// Opens the single-pile example in the main window and then the selection window from its button.
// Every test starts with that window visible and dobor_ pointing to it.
class DoborPalaTest : public OknoTest {
  protected:
    void SetUp() override {
        OknoTest::SetUp();
        ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
        QTest::mouseClick(kontrolka<QPushButton>("przycisk_dobor_pala"), Qt::LeftButton);
        // The window is looked up by object name among the main window's children. dynamic_cast
        // gives nullptr if that widget has another class, and the ASSERT then stops the test.
        dobor_ = dynamic_cast<OknoDoboru*>(okno_->findChild<QWidget*>("OknoDoboru"));
        ASSERT_NE(dobor_, nullptr);
        ASSERT_TRUE(dobor_->isVisible());
    }
    template <class T = QWidget> T* w_oknie(const char* nazwa) {
        // Looks only inside the selection window, not in the main window.
        return testy::kontrolka<T>(dobor_, nazwa);
    }
    // The requirements (nullptr: not required), the sizes typed as a list; the study run to
    // its end.
    void studium(const char* Nt, const char* rozmiary, const char* Nw = nullptr) {
        // Both requirement pairs are handled the same way. A nullptr value unticks the box and
        // leaves the field as it was; a value ticks the box and types the text.
        for (const auto& [znacznik, pole, wartosc] :
             {std::tuple("znacznik_wymagane_Nt", "pole_wymagane_Nt", Nt),
              std::tuple("znacznik_wymagane_Nw", "pole_wymagane_Nw", Nw)}) {
            w_oknie<QCheckBox>(znacznik)->setChecked(wartosc != nullptr);
            if (wartosc) wpisz(w_oknie<QLineEdit>(pole), wartosc);
        }
        wpisz(w_oknie<QLineEdit>("pole_lista_rozmiarow"), rozmiary);
        QTest::mouseClick(w_oknie<QPushButton>("przycisk_oblicz_studium"), Qt::LeftButton);
        // Waiting after the click means the tests read finished results, not a run still in
        // progress.
        dobor_->czekaj();
    }
    // The engine's own study of the same candidates.
    std::vector<WynikKandydata> studium_silnika(double Nt) const {
        // Works on a copy of the window's project, so setting the requirement leaves the project
        // itself alone. Only Nt is required, matching studium("800", ...) with no Nw, and the
        // candidates are the ones the window chose.
        Projekt p = okno_->projekt();
        ustaw_wymagania(p, Nt, std::nullopt);
        return vireno::studium(p, tablica_programu(), Separator::przecinek, dobor_->kandydaci());
    }
    QTableView* tabela() { return w_oknie<QTableView>("tabela_kandydatow"); }
    // The grid's cells as shown, row by row.
    std::vector<std::vector<std::string>> komorki() {
        std::vector<std::vector<std::string>> k;
        // data() with no role gives the display text, which is what the user sees in each cell.
        const QAbstractItemModel* m = tabela()->model();
        for (int w = 0; w < m->rowCount(); ++w) {
            k.emplace_back();
            for (int c = 0; c < m->columnCount(); ++c)
                k.back().push_back(m->index(w, c).data().toString().toStdString());
        }
        return k;
    }

    OknoDoboru* dobor_ = nullptr;
};

TEST_F(DoborPalaTest, KandydaciBezWspolczynnikowNieZaznaczeniZPowodem) {
    auto* lista = w_oknie<QListWidget>("lista_kandydatow");
    const Projekt& p = okno_->projekt();
    // The list holds one entry per candidate in kandydaci_list order, so index i pairs an entry
    // with k[i].
    const auto k = kandydaci_list(p);
    ASSERT_EQ(lista->count(), static_cast<int>(k.size()));
    int niepelne = 0;
    for (int i = 0; i < lista->count(); ++i) {
        const auto brak = brak_wspolczynnikow(p, tablica_programu(), Separator::przecinek, k[i]);
        const QListWidgetItem* it = lista->item(i);
        SCOPED_TRACE(it->text().toStdString());
        // An entry is unticked exactly when brak_wspolczynnikow returns a reason, and that reason
        // must appear in the entry's text.
        EXPECT_EQ(it->checkState(), brak ? Qt::Unchecked : Qt::Checked);
        if (brak) {
            ++niepelne;
            EXPECT_TRUE(it->text().contains(QString::fromStdString(*brak)));
        }
    }
    // The shipped table lacks rows: the profile shows both kinds of entry.
    EXPECT_GT(niepelne, 0);
    EXPECT_LT(niepelne, lista->count());
}

TEST_F(DoborPalaTest, TabelaJakStudiumSilnika) {
    studium("800", "0,3; 0,35; 0,4; 0,5");
    const auto wyniki = studium_silnika(800);
    ASSERT_EQ(dobor_->wyniki().size(), wyniki.size());
    // With four sizes the study has at least 10 results, so the comparison covers a real table.
    ASSERT_GE(wyniki.size(), 10u);
    // The expected cells come from tabela_studium applied to the engine's own results, with the
    // window's precision and the comma separator. Matching every cell and heading shows that the
    // window formats its results exactly this way.
    const TabelaStudium t =
        tabela_studium(wyniki, false, okno_->dokladnosc(), Separator::przecinek);
    std::vector<std::vector<std::string>> oczekiwane;
    for (const WierszStudium& w : t.wiersze) {
        oczekiwane.emplace_back();
        for (const KomorkaStudium& c : w.komorki)
            oczekiwane.back().push_back(c.tekst);
    }
    EXPECT_EQ(komorki(), oczekiwane);
    for (int c = 0; c < static_cast<int>(t.naglowki.size()); ++c)
        EXPECT_EQ(tabela()->model()->headerData(c, Qt::Horizontal).toString().toStdString(),
                  t.naglowki[static_cast<std::size_t>(c)]);

    // Sorting by Lc: numbers in order, the piles without a length after them.
    const int kol_Lc = 3;
    ASSERT_EQ(t.naglowki[kol_Lc], "Lc [m]");
    tabela()->horizontalHeader()->setSortIndicator(kol_Lc, Qt::AscendingOrder);
    const auto posortowane = komorki();
    std::vector<double> Lc;
    bool puste = false;
    // Once an empty cell is met, puste stays true, so any number after it fails. The numbers
    // gathered before it must be ascending, and requiring more than one number keeps that check
    // from passing trivially.
    for (const auto& w : posortowane) {
        if (w[kol_Lc].empty()) {
            puste = true;
            continue;
        }
        EXPECT_FALSE(puste) << "liczba po pustej komórce";
        Lc.push_back(na_liczbe(w[kol_Lc], Separator::przecinek));
    }
    EXPECT_TRUE(std::is_sorted(Lc.begin(), Lc.end()));
    EXPECT_GT(Lc.size(), 1u);

    // Ctrl+A, Ctrl+C: the headings and every row, tab-separated.
    tabela()->setFocus();
    QTest::keyClick(tabela(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(tabela(), Qt::Key_C, Qt::ControlModifier);
    // SkipEmptyParts drops the empty piece after the final newline, leaving one heading line plus
    // one line per row.
    const QStringList linie = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), static_cast<qsizetype>(posortowane.size() + 1));
    EXPECT_EQ(linie[0].split('\t').size(), static_cast<qsizetype>(t.naglowki.size()));
    EXPECT_EQ(linie[0].split('\t')[kol_Lc].toStdString(), "Lc [m]");
    // The first copied row equals the first row after sorting, so the copy follows the order
    // shown, not the order in which rows were computed.
    EXPECT_EQ(linie[1].split('\t')[kol_Lc].toStdString(), posortowane[0][kol_Lc]);
}

TEST_F(DoborPalaTest, PrzyjetyWariantJednymKrokiemCofania) {
    studium("800", "0,35");
    const Projekt przed = okno_->projekt();
    // The diameter before must differ from 0.35, so taking the variant visibly changes it.
    ASSERT_NE(na_liczbe(przed.PILE_DIAMETER, Separator::przecinek), 0.35);
    // The last computed pile: another technology than the project's, where the list has one.
    const auto& wyniki = dobor_->wyniki();
    // Walks back from the last result to the last one with status ok. At index 0 the loop stops
    // whatever the status, and the ASSERT below rejects that case.
    std::size_t i = wyniki.size() - 1;
    while (i > 0 && wyniki[i].status != StatusKandydata::ok)
        --i;
    ASSERT_EQ(wyniki[i].status, StatusKandydata::ok);
    // w is a copy because taking the variant empties dobor_->wyniki(), and wyniki refers to that
    // container.
    const WynikKandydata w = wyniki[i];
    // The table has not been sorted here, so row i is result i.
    tabela()->selectRow(static_cast<int>(i));
    QTest::mouseClick(w_oknie<QPushButton>("przycisk_przyjmij_wariant"), Qt::LeftButton);

    const Projekt& po = okno_->projekt();
    EXPECT_EQ(po.PILE_TYPE, w.kandydat.rodzaj);
    EXPECT_EQ(po.PILE_TECHNOLOGY, w.kandydat.technologia);
    EXPECT_DOUBLE_EQ(na_liczbe(po.PILE_DIAMETER, Separator::przecinek), 0.35);
    EXPECT_EQ(po.RESULTS_SCOPE, 3);
    ASSERT_NE(okno_->obliczenia(), nullptr);
    // Only the variant's own length is left visible, and it matches the length in the study row.
    const auto widoczne = okno_->obliczenia()->Output.widoczne();
    ASSERT_EQ(widoczne.size(), 1u);
    EXPECT_EQ(*widoczne.front().Lc, *w.wiersz->Lc);
    // The variant's inputs are new: the study's results are not shown against them.
    EXPECT_TRUE(dobor_->wyniki().empty());

    // "Cofnij" of the menu "Edycja" (the study window has the focus).
    QAction* cofnij = nullptr;
    // The last action whose text starts with "Cofnij" is kept. A single trigger must restore type,
    // diameter and scope together, so taking a variant counts as one undo step.
    for (QAction* a : okno_->findChildren<QAction*>())
        if (a->text().startsWith("Cofnij")) cofnij = a;
    ASSERT_NE(cofnij, nullptr);
    cofnij->trigger();
    EXPECT_EQ(okno_->projekt().PILE_TYPE, przed.PILE_TYPE);
    EXPECT_EQ(okno_->projekt().PILE_DIAMETER, przed.PILE_DIAMETER);
    EXPECT_EQ(okno_->projekt().RESULTS_SCOPE, przed.RESULTS_SCOPE);
}

TEST_F(DoborPalaTest, PrzerwanieIZamkniecieZatrzymujaStudium) {
    w_oknie<QCheckBox>("znacznik_wymagane_Nt")->setChecked(true);
    wpisz(w_oknie<QLineEdit>("pole_wymagane_Nt"), "800");
    // A range of 0,3 to 1,2 in steps of 0,005 gives some 180 sizes per candidate, enough for the
    // study to still be running when Przerwij is clicked.
    kliknij(w_oknie<QRadioButton>("opcja_przedzial_rozmiarow"));
    wpisz(w_oknie<QLineEdit>("pole_rozmiar_od"), "0,3");
    wpisz(w_oknie<QLineEdit>("pole_rozmiar_do"), "1,2");
    wpisz(w_oknie<QLineEdit>("pole_rozmiar_co"), "0,005");
    // oblicz returns true once a run has started, and trwa reports it as running.
    ASSERT_TRUE(dobor_->oblicz());
    EXPECT_TRUE(dobor_->trwa());
    QTest::mouseClick(w_oknie<QPushButton>("przycisk_przerwij_studium"), Qt::LeftButton);
    dobor_->czekaj();
    const auto& w = dobor_->wyniki();
    ASSERT_FALSE(w.empty());
    // The results computed before the stop are kept, and at least one candidate is marked as
    // interrupted.
    EXPECT_TRUE(std::any_of(w.begin(), w.end(),
                            [](const auto& x) { return x.status == StatusKandydata::przerwany; }));
    EXPECT_TRUE(w_oknie<QLabel>("stan_studium")->text().startsWith("Obliczenia przerwane"));

    // A second run is stopped by closing the window. trwa is already false right after close, and
    // the results are gone once pending events have been processed.
    ASSERT_TRUE(dobor_->oblicz());
    dobor_->close();
    EXPECT_FALSE(dobor_->trwa());
    QCoreApplication::processEvents();
    EXPECT_TRUE(dobor_->wyniki().empty());
}

TEST_F(DoborPalaTest, ZmianaDanychUsuwaWyniki) {
    // Each change has a description for the trace and the action that makes it; the second one
    // leaves the other example project open.
    const std::pair<const char*, std::function<void()>> zmiany[] = {
        {"pole projektu", [&] { wpisz(kontrolka<QLineEdit>("Edit11"), "Inny tytul"); }},
        {"inny projekt",
         [&] { ASSERT_TRUE(okno_->otworz_projekt(przyklad("grupa_tarcie_negatywne.vrn"))); }},
    };
    for (const auto& [opis, zmien] : zmiany) {
        SCOPED_TRACE(opis);
        // An empty size list; the assertion that follows requires the run to produce results
        // anyway.
        studium("800", "");
        ASSERT_FALSE(dobor_->wyniki().empty());
        zmien();
        // After either change, the results, the table rows and the docx export all go, and the
        // status label shows komunikat_nieaktualnych.
        EXPECT_TRUE(dobor_->wyniki().empty());
        EXPECT_EQ(tabela()->model()->rowCount(), 0);
        EXPECT_EQ(w_oknie<QLabel>("stan_studium")->text(),
                  QString::fromUtf8(komunikat_nieaktualnych));
        EXPECT_FALSE(w_oknie<QPushButton>("przycisk_eksport_docx")->isEnabled());
    }
}

TEST_F(DoborPalaTest, EksportWordIExcel) {
    studium("800", "0,35; 0,4");
    struct Przypadek {
        const char* przycisk;
        const char* plik;
        std::vector<std::string> czesci;
        std::string tekst_czesci; // a part that holds the table's headings
    };
    // One case per format: the package parts that must be present, and the part in which the
    // table's headings must appear.
    const Przypadek przypadki[] = {
        {"przycisk_eksport_docx",
         "studium.docx",
         {"[Content_Types].xml", "word/document.xml", "word/_rels/document.xml.rels",
          "word/media/rysunek1.png"},
         "word/document.xml"},
        {"przycisk_eksport_xlsx",
         "studium.xlsx",
         {"[Content_Types].xml", "xl/workbook.xml", "xl/worksheets/sheet1.xml",
          "xl/drawings/drawing1.xml", "xl/media/wykres1.png"},
         "xl/worksheets/sheet1.xml"},
    };
    QTemporaryDir folder;
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.plik);
        const QString plik = folder.filePath(c.plik);
        // The save question answers with plik, so each export is written into the temporary
        // folder.
        okno_->pytaj_o_plik_do_zapisu = [&](const OknoGlowne::DialogPliku&) { return plik; };
        QTest::mouseClick(w_oknie<QPushButton>(c.przycisk), Qt::LeftButton);
        const std::filesystem::path sciezka = plik.toStdString();
        ASSERT_TRUE(std::filesystem::exists(sciezka));
        std::set<std::string> nazwy;
        std::string tresc;
        // Every part name is collected, and the text of the part named in tekst_czesci is kept.
        for (const CzescPakietu& x : rozpakuj(wczytaj_bajty(sciezka), sciezka)) {
            nazwy.insert(x.nazwa);
            if (x.nazwa == c.tekst_czesci) tresc = x.tresc;
        }
        for (const std::string& n : c.czesci)
            EXPECT_TRUE(nazwy.contains(n)) << n;
        // The requirement typed as "800" appears with two decimals and a comma, as "800,00 kN".
        for (const char* naglowek : {"Lc [m]", "n·Lc [m]", "Wymagana nośność pala: Nt = 800,00 kN"})
            EXPECT_NE(tresc.find(naglowek), std::string::npos) << naglowek;
    }
}

TEST_F(DoborPalaTest, KierunekWykresuWybieranyGdyWymaganeOba) {
    // Both requirements are given, Nt 800 and Nw 300, so the chart can show either direction.
    studium("800", "0,35; 0,4", "300");
    const auto* wykres = dynamic_cast<const WykresStudium*>(w_oknie("wykres_studium"));
    ASSERT_NE(wykres, nullptr);
    QWidget* wybor = w_oknie("wybor_kierunku_wykresu");
    auto* wciskanie = w_oknie<QRadioButton>("opcja_wykres_wciskanie");
    auto* wyciaganie = w_oknie<QRadioButton>("opcja_wykres_wyciaganie");
    // The chart against the results' own capacities in one direction and that requirement.
    const auto pokazuje = [&](bool sciskanie, double wymagane, bool grupa = false) {
        EXPECT_EQ(wykres->sciskanie(), sciskanie);
        EXPECT_EQ(wykres->opis_osi().toStdString(),
                  std::string(sciskanie ? "Nt" : "Nw") + (grupa ? "gr [kN]" : " [kN]"));
        EXPECT_EQ(wykres->wymagane(), std::optional(wymagane));
        std::vector<std::pair<double, double>> oczekiwane, punkty;
        for (const WynikKandydata& w : dobor_->wyniki())
            for (const PunktKrzywej& k : w.krzywa)
                if (const Real n = sciskanie ? k.Ntgr : k.Nwgr) oczekiwane.emplace_back(k.Z, *n);
        for (const KrzywaStudium& k : wykres->krzywe())
            punkty.insert(punkty.end(), k.punkty.begin(), k.punkty.end());
        EXPECT_FALSE(punkty.empty());
        EXPECT_EQ(punkty, oczekiwane);
    };
    EXPECT_TRUE(wybor->isEnabled());
    pokazuje(true, 800);
    const auto tabela_przed = komorki();
    kliknij(wyciaganie);
    // Switching direction only redraws the chart: no run starts and the table cells stay as they
    // were.
    pokazuje(false, 300);
    EXPECT_FALSE(dobor_->trwa());
    EXPECT_EQ(komorki(), tabela_przed);

    // The export takes the chart shown and says which one it is.
    QTemporaryDir folder;
    const QString plik = folder.filePath("studium.docx");
    okno_->pytaj_o_plik_do_zapisu = [&](const OknoGlowne::DialogPliku&) { return plik; };
    QTest::mouseClick(w_oknie<QPushButton>("przycisk_eksport_docx"), Qt::LeftButton);
    const std::filesystem::path sciezka = plik.toStdString();
    std::string dokument;
    for (const CzescPakietu& x : rozpakuj(wczytaj_bajty(sciezka), sciezka))
        if (x.nazwa == "word/document.xml") dokument = x.tresc;
    // The document carries the pulling chart's title, because pulling was the direction chosen
    // just before the export.
    EXPECT_NE(dokument.find("Nośność pali na wyciąganie w funkcji zagłębienia podstawy"),
              std::string::npos);

    // One direction required: the chart shows it, whatever was chosen before, and no click
    // changes it.
    const struct {
        const char *Nt, *Nw;
        bool sciskanie;
        double wymagane;
    } jedno[] = {{"800", nullptr, true, 800}, {nullptr, "300", false, 300}};
    for (const auto& c : jedno) {
        SCOPED_TRACE(c.sciskanie ? "Nt" : "Nw");
        // A new study with one requirement disables the selector and sets the radio to that
        // direction, even after the pulling choice made above. Clicking the other radio then
        // leaves the chart unchanged.
        studium(c.Nt, "0,35; 0,4", c.Nw);
        EXPECT_FALSE(wybor->isEnabled());
        EXPECT_EQ(wciskanie->isChecked(), c.sciskanie);
        kliknij(c.sciskanie ? wyciaganie : wciskanie);
        pokazuje(c.sciskanie, c.wymagane);
    }

    // A group's curves are its piles' capacities in the group, and the axis says so.
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("grupa_tarcie_negatywne.vrn")));
    studium("800", "0,4", "300");
    kliknij(wciskanie);
    // For the group project the same check holds in both directions, with "gr" in the axis label.
    pokazuje(true, 800, true);
    kliknij(wyciaganie);
    pokazuje(false, 300, true);
}

} // namespace
} // namespace vireno::testy
