/*
 * Shows the detailed results of one calculation run in two read-only grids: the pile table always,
 * and the replacement-foundation table only for a group. Each grid has its own ModelCalc, which
 * holds a pointer to the run and a reference to a static column list, and reads every cell
 * straight from the run's Calc rows by field name through wartosc_kolumny. ustaw_obliczenia hands
 * the same run to both models and decides whether the lower table shows. pokaz then hides or shows
 * the A1 and A2 columns for the pile kind, places the window and brings it forward. The window's
 * place is saved on every hide.
 */
#include "ui/dialog_wyniki_szczegolowe.hpp"

#include "graphics/czcionki.hpp"
#include "ui/kolumny_siatki.hpp"
#include "ui/kopiowanie_siatki.hpp"
#include "ui/uklad_okien.hpp"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <cstring>
#include <type_traits>

namespace vireno {

namespace {

// The pile kind whose tables keep the A1 and A2 columns and whose window opens wider.
constexpr int rura_otwarta = 4;

// The value of a Calc column by name; an unassigned column is empty.
std::optional<double> wartosc_kolumny(const WierszCalc& w, const char* nazwa) {
    // Stays empty when no field has this name, when the field's type is none of the three handled
    // below, or when an optional int field holds nothing.
    std::optional<double> wynik;
    // kolumny visits each field with its name, and only a field whose name equals nazwa is read;
    // string_view compares the text, not the pointers.
    w.kolumny([&](std::string_view n, const auto& pole) {
        if (n != nazwa) return;
        using T = std::decay_t<decltype(pole)>;
        // The type is resolved at compile time for each field, so only the matching branch exists
        // for it: double and Real are stored as they are, and an int is widened to double.
        if constexpr (std::is_same_v<T, double>)
            wynik = pole;
        else if constexpr (std::is_same_v<T, Real>)
            wynik = pole;
        else if constexpr (std::is_same_v<T, std::optional<int>>)
            if (pole) wynik = *pole;
    });
    return wynik;
}

// Matches on the Calc field name, not on the heading, so the A1 and A2 entries of both the pile
// and foundation lists are caught.
bool kolumna_rury(const KolumnaCalc& k) {
    return std::strcmp(k.pole, "A1") == 0 || std::strcmp(k.pole, "A2") == 0;
}

// A bold, underlined heading, created without a parent; the dialog takes it over once it is added
// to a layout.
QLabel* tytul(const char* napis) {
    auto* l = new QLabel(QString::fromUtf8(napis));
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

// Each grid selects whole rows, allows copying, cannot be edited and hides its row numbers; the
// model stays owned by its own parent, here the dialog.
QTableView* siatka(ModelCalc* model, const char* nazwa) {
    auto* s = new QTableView;
    s->setObjectName(nazwa);
    s->setModel(model);
    s->setSelectionBehavior(QAbstractItemView::SelectRows);
    wlacz_kopiowanie(s);
    s->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s->verticalHeader()->hide();
    s->setFont(arial_narrow(8));
    return s;
}

} // namespace

// Built once on first call and kept for the program's life, which ModelCalc relies on, since it
// keeps only a reference. Each entry gives the Calc field read, the heading symbol, the unit, the
// tooltip and the decimals shown, and the entry's position is its column number in both the model
// and the grid. Only this list carries the group columns from Mn to M2.
const std::vector<KolumnaCalc>& kolumny_pala() {
    static const std::vector<KolumnaCalc> k{
        {"Z", "Z", "[m ppt]", "Rzędna podstawy pala", 2},
        {"RzHz", "RzHz", "[m ppt]", "Poziom interpolacji oporów q i t", 2},
        {"Gm", "γm", "[-]",
         "Współczynnik materiałowy dla wytrzymałości gruntu pod podstawą i na pobocznicy pala", 2},
        {"Qrmax", "qrmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą pala", 1},
        {"Qr", "qr", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą pala interpolowana od "
         "poziomu RzHz",
         1},
        {"Sp", "Sp", "[-]", "Współczynnik technologiczny", 1},
        {"Np", "Np", "[kN]", "Nośność podstawy pala", 1},
        {"Qrmax2", "qrmax2", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą pala dla warstwy "
         "poniżej",
         1},
        {"Qr2", "qr2", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą pala interpolowana od "
         "poziomu RzHz dla warstwy poniżej",
         1},
        {"Sp2", "Sp2", "[-]", "Współczynnik technologiczny dla warstwy poniżej", 1},
        {"Np2", "Np2", "[kN]", "Nośność podstawy pala dla warstwy poniżej", 1},
        {"Trmax", "trmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy pala", 1},
        {"Tr", "tr", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy pala interpolowana od "
         "poziomu RzHz",
         1},
        {"Ss", "Ss", "[-]", "Współczynnik technologiczny", 1},
        {"Ns", "Nsi", "[kN]", "Nośność pobocznicy pala wciskanego pomiędzy kolejnymi rzędnymi Z",
         1},
        {"Nssum", "Ns", "[kN]", "Nośność pobocznicy pala wciskanego", 1},
        {"Trwmax", "trwmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy pala", 1},
        {"Trw", "trw", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy pala interpolowana od "
         "poziomu RzHz",
         1},
        {"Sw", "Sw", "[-]", "Współczynnik technologiczny", 1},
        {"Nw", "Nswi", "[kN]", "Nośność pobocznicy pala wyciąganego pomiędzy kolejnymi rzędnymi Z",
         1},
        {"Nwsum", "Nsw", "[kN]", "Nośność pobocznicy pala wyciąganego", 1},
        {"Trnegmax", "trnmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość tarcia negatywnego gruntu", 1},
        {"Trneg", "trn", "[kPa]",
         "Jednostkowa, obliczeniowa wartość tarcia negatywnego gruntu interpolowana od poziomu "
         "terenu",
         1},
        {"Tn", "Tni", "[kN]", "Wartość tarcia negatywnego pomiędzy kolejnymi rzędnymi Z", 1},
        {"Tnsum", "Tn", "[kN]", "Wartość tarcia negatywnego", 1},
        {"Mn", "mn", "[-]", "Współczynnik tarcia negatywnego dla pali w grupie", 2},
        {"SumR", "Rt", "[m]", "Promień strefy naprężeń dla pala wciskanego pracującego w grupie",
         2},
        {"M1", "m1t", "[-]", "Współczynnik redukcyjny dla pala wciskanego pracującego w grupie", 2},
        {"SumRw", "Rw", "[m]", "Promień strefy naprężeń dla pala wyciąganego pracującego w grupie",
         2},
        {"M1w", "m1w", "[-]", "Współczynnik redukcyjny dla pala wyciąganego pracującego w grupie",
         2},
        {"M2", "m2", "[-]",
         "Współczynnik korekcyjny dla pala pracującego w grupie wbijanego w piaski luźne", 2},
        {"A1", "a1", "[-]",
         "Współczynnik redukcyjny nośności podstawy dla pali rurowych z dnem otwartym", 2},
        {"A2", "a2", "[-]",
         "Współczynnik redukcyjny nośności pobocznicy dla pali rurowych z dnem otwartym", 2},
    };
    return k;
}

// The replacement-foundation list, kept static for the same reason as kolumny_pala. For several
// columns it reads the Fz fields, such as QrFz and NpFz, and for the rest the same fields as the
// pile list. It ends with the same A1 and A2 entries, so dopasuj_kolumny treats both grids alike.
const std::vector<KolumnaCalc>& kolumny_fundamentu() {
    static const std::vector<KolumnaCalc> k{
        {"Z", "Z", "[m ppt]", "Rzędna podstawy pala", 2},
        {"RzHz", "RzHz", "[m ppt]", "Poziom interpolacji oporów q i t", 2},
        {"Gm", "γm", "[-]",
         "Współczynnik materiałowy dla wytrzymałości gruntu pod podstawą i na pobocznicy "
         "fundamentu zastępczego",
         2},
        {"Qrmax", "qrmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą fundamentu "
         "zastępczego",
         1},
        {"QrFz", "qrFz", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą fundamentu zastępczego "
         "interpolowana od poziomu RzHz",
         1},
        {"Sp", "Sp", "[-]", "Współczynnik technologiczny", 1},
        {"NpFz", "NpFz", "[kN]", "Nośność podstawy fundamentu zastępczego", 1},
        {"Qrmax2", "qrmax2", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą fundamentu "
         "zastępczego dla warstwy poniżej",
         1},
        {"Qr2Fz", "qr2Fz", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą fundamentu zastępczego "
         "interpolowana od poziomu RzHz dla warstwy poniżej",
         1},
        {"Sp2", "Sp2", "[-]", "Współczynnik technologiczny dla warstwy poniżej", 1},
        {"Np2Fz", "Np2Fz", "[kN]", "Nośność fundamentu zastępczego dla warstwy poniżej", 1},
        {"Trmax", "trmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy fundamentu "
         "zastępczego",
         1},
        {"Tr", "trFz", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy fundamentu zastępczego "
         "interpolowana od poziomu RzHz",
         1},
        {"Ss", "Ss", "[-]", "Współczynnik technologiczny", 1},
        {"NsFz", "NsiFz", "[kN]",
         "Nośność pobocznicy fundamentu zastępczego wciskanego pomiędzy kolejnymi rzędnymi Z", 1},
        {"NssumFz", "NsFz", "[kN]", "Nośność pobocznicy fundamentu zastępczego wciskanego", 1},
        {"Trwmax", "trwmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy fundamentu "
         "zastępczego",
         1},
        {"Trw", "trwFz", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy fundamentu zastępczego "
         "interpolowana od poziomu RzHz",
         1},
        {"Sw", "Sw", "[-]", "Współczynnik technologiczny", 1},
        {"NwFz", "NswiFz", "[kN]",
         "Nośność fundamentu zastępczego wyciąganego pomiędzy kolejnymi rzędnymi Z", 1},
        {"NwsumFz", "NswFz", "[kN]", "Nośność pobocznicy fundamentu zastępczego wyciąganego", 1},
        {"Trnegmax", "trnmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość tarcia negatywnego gruntu", 1},
        {"Trneg", "trnFz", "[kPa]",
         "Jednostkowa, obliczeniowa wartość tarcia negatywnego gruntu interpolowana od poziomu "
         "terenu",
         1},
        {"TnFz", "TniFz", "[kN]", "Wartość tarcia negatywnego pomiędzy kolejnymi rzędnymi Z", 1},
        {"TnsumFz", "TnFz", "[kN]", "Wartość tarcia negatywnego", 1},
        {"A1", "a1", "[-]",
         "Współczynnik redukcyjny nośności podstawy dla pali rurowych z dnem otwartym", 2},
        {"A2", "a2", "[-]",
         "Współczynnik redukcyjny nośności pobocznicy dla pali rurowych z dnem otwartym", 2},
    };
    return k;
}

QSize rozmiar_wynikow(int rodzaj_pala, bool grupa) {
    // For example, kind 4 in a group gives 1398 by 720, and any other kind alone gives 1312 by
    // 370.
    return {rodzaj_pala == rura_otwarta ? 1398 : 1312, grupa ? 720 : 370};
}

ModelCalc::ModelCalc(const std::vector<KolumnaCalc>& kolumny, Separator sep, QObject* rodzic)
    : QAbstractTableModel(rodzic), kolumny_(kolumny), sep_(sep) {}

void ModelCalc::pokaz(const Obliczenia* run) {
    // The reset tells attached views to drop their rows and ask again; changing the pointer
    // outside it would leave the grids with stale counts. The run is not owned, so it must outlive
    // its display here, and nullptr empties the table.
    beginResetModel();
    run_ = run;
    endResetModel();
}

int ModelCalc::rowCount(const QModelIndex& rodzic) const {
    // A flat table: child indexes have no rows, and with no run there are none either, so data
    // need not test run_ itself.
    return rodzic.isValid() || !run_ ? 0 : static_cast<int>(run_->Calc.size());
}

int ModelCalc::columnCount(const QModelIndex& rodzic) const {
    // The column count follows the list, not the run, so headings show even while no run is set.
    return rodzic.isValid() ? 0 : static_cast<int>(kolumny_.size());
}

QVariant ModelCalc::data(const QModelIndex& i, int rola) const {
    // The row check goes through rowCount, which is zero without a run, so run_ is never read
    // while null.
    if (!i.isValid() || i.row() >= rowCount()) return {};
    // Every cell is centred, empty or not.
    if (rola == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
    if (rola != Qt::DisplayRole) return {};
    const KolumnaCalc& k = kolumny_[static_cast<std::size_t>(i.column())];
    // The column index is used as it comes from the view, which asks only for columns below
    // columnCount.
    const auto x = wartosc_kolumny(run_->Calc[static_cast<std::size_t>(i.row())], k.pole);
    // A missing value shows as an empty cell, not as zero; a present one is written with the
    // column's decimals and the dialog's separator.
    return x ? QString::fromStdString(liczba_na_tekst(k.miejsca, *x, sep_)) : QString();
}

QVariant ModelCalc::headerData(int sekcja, Qt::Orientation o, int rola) const {
    // Only column headings are given; the vertical header is hidden by siatka.
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= columnCount()) return {};
    const KolumnaCalc& k = kolumny_[static_cast<std::size_t>(sekcja)];
    // The heading shows the symbol above its unit on two lines, for example "qr" over "[kPa]", and
    // the tooltip gives the full description.
    if (rola == Qt::DisplayRole)
        return QString::fromUtf8(k.symbol) + "\n" + QString::fromUtf8(k.jednostka);
    if (rola == Qt::ToolTipRole) return QString::fromUtf8(k.podpowiedz);
    return {};
}

// Members are initialised in declaration order, so each model exists before the grid that is given
// it, and each grid exists before its KolumnySiatki.
DialogWynikiSzczegolowe::DialogWynikiSzczegolowe(Separator sep, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowMaximizeButtonHint),
      model_pala_(new ModelCalc(kolumny_pala(), sep, this)),
      model_fundamentu_(new ModelCalc(kolumny_fundamentu(), sep, this)),
      siatka_pala_(siatka(model_pala_, "siatka_pala")),
      siatka_fundamentu_(siatka(model_fundamentu_, "siatka_fundamentu")),
      tytul_fundamentu_(tytul("Nośność fundamentu zastępczego - tablica wyników szczegółowych")),
      kolumny_pala_(new KolumnySiatki(siatka_pala_)),
      kolumny_fundamentu_(new KolumnySiatki(siatka_fundamentu_)) {
    setObjectName("DialogWynikiSzczegolowe");
    setWindowTitle(QString::fromUtf8("Wyniki szczegółowe"));
    // The background is filled from the palette, so the window shows white rather than the style's
    // colour.
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::white);
    setPalette(tlo);
    // Only the foundation title is kept as a member, because ustaw_obliczenia hides and shows it;
    // the pile title always shows.
    tytul_fundamentu_->setObjectName("tytul_fundamentu");
    auto* tytul_pala = tytul("Nośność pala - tablica wyników szczegółowych");
    tytul_pala->setObjectName("tytul_pala");

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 5, 4);
    uklad->addWidget(tytul_pala);
    // Stretch factor 1 on both grids shares the spare height between them and leaves the titles at
    // their own height; with the lower table hidden, the upper grid takes all of it.
    uklad->addWidget(siatka_pala_, 1);
    uklad->addWidget(tytul_fundamentu_);
    uklad->addWidget(siatka_fundamentu_, 1);
    setMinimumSize(minimalny_rozmiar_wynikow);
    // Starts with no run and as a single pile, so the grids are empty and the lower table is
    // hidden until the first ustaw_obliczenia.
    ustaw_obliczenia(nullptr, false);
    // Kind 0 is not the open pipe, so A1 and A2 start hidden.
    dopasuj_kolumny(0);
}

void DialogWynikiSzczegolowe::ustaw_obliczenia(const Obliczenia* run, bool grupa) {
    // Both models read the same run. The foundation model reads it even while its table is hidden,
    // so showing the table later needs no reload.
    model_pala_->pokaz(run);
    model_fundamentu_->pokaz(run);
    tytul_fundamentu_->setVisible(grupa);
    siatka_fundamentu_->setVisible(grupa);
    // Kept for pokaz, which opens the window taller for a group.
    grupa_ = grupa;
}

void DialogWynikiSzczegolowe::dopasuj_kolumny(int rodzaj_pala) {
    // Any kind other than rura_otwarta hides A1 and A2 in both grids; kind 4 shows them.
    const bool rura = rodzaj_pala == rura_otwarta;
    for (QTableView* s : {siatka_pala_, siatka_fundamentu_}) {
        // This is the same list the grid's model was built from, so index i is the same column in
        // both.
        const auto& kolumny = s == siatka_pala_ ? kolumny_pala() : kolumny_fundamentu();
        for (std::size_t i = 0; i < kolumny.size(); ++i)
            s->setColumnHidden(static_cast<int>(i), kolumna_rury(kolumny[i]) && !rura);
    }
    kolumny_pala_->zmierz();
    kolumny_fundamentu_->zmierz();
}

void DialogWynikiSzczegolowe::pokaz(int rodzaj_pala) {
    // The columns are set before the window is placed and shown.
    dopasuj_kolumny(rodzaj_pala);
    // With no remembered place, the size comes from rozmiar_wynikow, using the grupa_ set by the
    // last ustaw_obliczenia.
    umiesc_okno(this, ustawienia_, rozmiar_wynikow(rodzaj_pala, grupa_));
    show();
    // raise and activateWindow bring an already open window to the front, which show alone does
    // not do.
    raise();
    activateWindow();
    siatka_pala_->setFocus();
}

void DialogWynikiSzczegolowe::hideEvent(QHideEvent* e) {
    // Saved on every hide, so closing the window also keeps its place; with no Ustawienia set,
    // ustawienia_ is passed as nullptr.
    zapamietaj_okno(this, ustawienia_);
    QDialog::hideEvent(e);
}

} // namespace vireno
