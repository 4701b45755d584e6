/*
 * Shows the replacement-foundation comparison of a pile group: a read-only table of capacities per
 * pile length, the group outline under it, and the two notes of the current row. pokaz fills the
 * outline from obrys_grupy, loads the model, selects a row and shows the window without blocking.
 * Every change of the current row, whether by click, keyboard or wheel, goes through
 * wiersz_zmieniony, which recolours the notes and reports the row to po_zmianie_wiersza. The
 * window's place is stored on each hide and restored in pokaz through the same ustawienia_
 * pointer, which stays null until pamietaj_w sets it.
 */
#include "ui/dialog_fundament_zastepczy.hpp"

#include "reports/tresc_raportu.hpp"
#include "ui/kolumny_siatki.hpp"
#include "ui/kopiowanie_siatki.hpp"
#include "ui/model_wynikow.hpp"
#include "ui/uklad_okien.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <array>

namespace vireno {

namespace {

// Column table for ModelOutput. The depth column has no member pointer; each other column reads
// the named WierszOutput field. The text with units is the header, and the last text is a longer
// description.
const std::array<KolumnaOutput, 8> kolumny_fundamentu{{
    {nullptr, 2, "Z\n[m ppt]", "Rzędna podstawy pala"},
    {&WierszOutput::Lc, 1, "Lc\n[m]",
     "Długość całkowita pala (włączając odcinek pala w zwieńczeniu)"},
    {&WierszOutput::Ntgr, -1, "Ntgr\n[kN]", "Nośność na wciskanie pala w grupie"},
    {&WierszOutput::Nwgr, -1, "Nwgr\n[kN]", "Nośność na wyciąganie pala w grupie"},
    {&WierszOutput::NNtgr, -1, "n· Ntgr\n[kN]", "Nośność na wciskanie grupy pali"},
    {&WierszOutput::NtFz, -1, "NtFz\n[kN]", "Nośność na wciskanie fundamentu zastępczego"},
    {&WierszOutput::NNwgr, -1, "n· Nwgr\n[kN]", "Nośność na wyciąganie grupy pali"},
    {&WierszOutput::NwFz, -1, "NwFz\n[kN]", "Nośność na wyciąganie fundamentu zastępczego"},
}};

QLabel* napis(const char* tekst) {
    return new QLabel(QString::fromUtf8(tekst));
}

// A line across the whole group: wraps rather than widening the window or being cut.
QLabel* linia(const char* tekst) {
    auto* l = napis(tekst);
    l->setWordWrap(true);
    return l;
}

QLabel* wartosc(const char* nazwa) {
    auto* l = new QLabel;
    l->setObjectName(nazwa);
    return l;
}

QLabel* podkreslony(const char* tekst) {
    auto* l = napis(tekst);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

} // namespace

// value_or(0) makes a missing condition black, and any non-zero value, negative ones included,
// gives red: -1 gives red, 0 gives black.
QColor kolor_uwagi(const std::optional<int>& warunek) {
    return warunek.value_or(0) != 0 ? QColor(Qt::red) : QColor(Qt::black);
}

DialogFundamentZastepczy::DialogFundamentZastepczy(Separator sep, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowMaximizeButtonHint), sep_(sep),
      model_(new ModelOutput(kolumny_fundamentu, false, sep, this)) {
    setObjectName("DialogFundamentZastepczy");
    setWindowTitle(QString::fromUtf8("Analiza fundamentu zastępczego"));
    setMinimumSize(minimalny_rozmiar_fundamentu);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::white);
    setPalette(tlo);

    auto* ramka = new QGroupBox(
        QString::fromUtf8(" Analiza nośności fundamentu zastępczego i nośności grupy pali "));
    auto* wnetrze = new QVBoxLayout(ramka);
    siatka_ = new QTableView;
    siatka_->setObjectName("siatka_fundamentu");
    siatka_->setModel(model_);
    siatka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    wlacz_kopiowanie(siatka_);
    siatka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka_->verticalHeader()->hide();
    new KolumnySiatki(siatka_);
    // Wheel events reach the viewport, not the view itself, so the filter is installed there; see
    // eventFilter.
    siatka_->viewport()->installEventFilter(this);
    // currentRowChanged fires only when the row really changes, which is why pokaz also calls
    // wiersz_zmieniony itself.
    connect(siatka_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { wiersz_zmieniony(); });
    wnetrze->addWidget(siatka_, 1);
    wnetrze->addWidget(buduj_grupe());

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ramka);
}

QWidget* DialogFundamentZastepczy::buduj_grupe() {
    auto* grupa = new QGroupBox(QString::fromUtf8(" Analiza nośności grupy pali "));
    // Four columns: description, symbol, value and unit; the headings and notes span all four.
    auto* s = new QGridLayout(grupa);
    s->setVerticalSpacing(2);
    n_ = wartosc("wartosc_n");
    A_ = wartosc("wartosc_A");
    B_ = wartosc("wartosc_B");
    d_ = wartosc("wartosc_d");
    L_ = wartosc("wartosc_L");
    P_ = wartosc("wartosc_P");
    s->addWidget(podkreslony("Charakterystyka grupy palowej:"), 0, 0, 1, 4);
    struct Linia {
        const char *opis, *symbol;
        QLabel* wartosc;
        const char* jednostka;
    };
    const Linia linie[] = {
        {"Liczba pali w grupie:", "n =", n_, ""},
        {"Długość grupy pali:", "A =", A_, "m"},
        {"Szerokość grupy pali:", "B =", B_, "m"},
        {"Średnica pala/długość boku:", "d =", d_, "m"},
        {"Długość obrysu grupy pali:", "L = 2·(A+d) + 2·(B+d) = ", L_, "m"},
        {"Powierzchnia obrysu grupy pali:", "P = (A+d)·(B+d) = ", P_, "m²"},
    };
    // Row 0 holds the heading, so the value rows are 1 to 6 and r reaches 7 before the explanatory
    // lines.
    int r = 1;
    for (const Linia& l : linie) {
        s->addWidget(napis(l.opis), r, 0);
        s->addWidget(napis(l.symbol), r, 1);
        s->addWidget(l.wartosc, r, 2);
        s->addWidget(napis(l.jednostka), r, 3);
        ++r;
    }
    s->addWidget(linia("A, B - odległości między osiami skrajnych pali grupy"), r++, 0, 1, 4);
    s->addWidget(linia("NtFz = nośność pobocznicy obrysu grupy pali + nośność podstawy obrysu "
                       "grupy pali"),
                 r++, 0, 1, 4);
    s->addWidget(linia("NwFz = nośność pobocznicy obrysu grupy pali"), r++, 0, 1, 4);
    s->addWidget(podkreslony("Nośność grupy palowej na wciskanie  n· Ntgr"), r++, 0, 1, 4);
    uwaga4_ = wartosc("Uwaga4");
    uwaga4_->setWordWrap(true);
    s->addWidget(uwaga4_, r++, 0, 1, 4);
    s->addWidget(podkreslony("Nośność grupy palowej na wyciąganie  n· Nwgr"), r++, 0, 1, 4);
    uwaga5_ = wartosc("Uwaga5");
    uwaga5_->setWordWrap(true);
    s->addWidget(uwaga5_, r++, 0, 1, 4);
    // The unit column takes the spare width, which keeps the other three packed at the left.
    s->setColumnStretch(3, 1);
    return grupa;
}

void DialogFundamentZastepczy::pokaz(const Obliczenia& run, int dokladnosc, int wiersz) {
    const ObrysGrupy o = obrys_grupy(run);
    auto tekst = [this](double x) { return QString::fromStdString(liczba_na_tekst(2, x, sep_)); };
    // The group count is shown as stored in the project, not reformatted like the dimensions.
    n_->setText(QString::fromStdString(wejscie(run).projekt.PILE_GROUP_NO));
    A_->setText(tekst(o.A));
    B_->setText(tekst(o.B));
    d_->setText(tekst(o.d));
    L_->setText(tekst(o.L));
    P_->setText(tekst(o.P));
    // The model is filled before a row is selected, because wybierz_wiersz checks the row against
    // the new row count.
    model_->pokaz(&run, dokladnosc);
    wybierz_wiersz(wiersz);
    // Called directly because selecting the row that was already current emits no
    // currentRowChanged, and the notes would keep the previous run's text.
    wiersz_zmieniony();
    umiesc_okno(this, ustawienia_, rozmiar_fundamentu);
    show();
    raise();
    activateWindow();
}

int DialogFundamentZastepczy::wiersz() const {
    return siatka_->currentIndex().row();
}

void DialogFundamentZastepczy::wybierz_wiersz(int wiersz) {
    // Out-of-range rows are ignored, so the wheel stops at the ends: with 5 rows, row 4 plus one
    // gives 5 and nothing moves. Likewise -1 from an empty grid changes nothing.
    if (wiersz < 0 || wiersz >= model_->rowCount()) return;
    // When the row differs, this makes the selection model emit currentRowChanged and so runs
    // wiersz_zmieniony.
    siatka_->setCurrentIndex(model_->index(wiersz, 0));
    siatka_->selectRow(wiersz);
}

void DialogFundamentZastepczy::wiersz_zmieniony() {
    const int w = wiersz();
    const auto wiersze = model_->wiersze();
    // The row is -1 when none is current, as with an empty model; the notes are then cleared and
    // po_zmianie_wiersza is not called.
    if (w < 0 || static_cast<std::size_t>(w) >= wiersze.size()) {
        uwaga4_->clear();
        uwaga5_->clear();
        return;
    }
    const WierszOutput& r = wiersze[static_cast<std::size_t>(w)];
    auto pokaz_uwage = [](QLabel* l, std::string_view tekst, const std::optional<int>& warunek) {
        // The view's size is passed explicitly, so the text need not be null-terminated.
        l->setText(QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, kolor_uwagi(warunek));
        l->setPalette(pal);
    };
    pokaz_uwage(uwaga4_, r.Uwaga4, r.Warunek4);
    pokaz_uwage(uwaga5_, r.Uwaga5, r.Warunek5);
    // With the callback unset, only this window's notes change.
    if (po_zmianie_wiersza) po_zmianie_wiersza(w);
}

void DialogFundamentZastepczy::hideEvent(QHideEvent* e) {
    // The place is saved on every hide, whether the user or the program closes the window.
    zapamietaj_okno(this, ustawienia_);
    QDialog::hideEvent(e);
}

bool DialogFundamentZastepczy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The wheel steps through the rows instead of scrolling.
    if (obiekt == siatka_->viewport() && zdarzenie->type() == QEvent::Wheel) {
        // Only the sign of angleDelta is used, so each wheel event moves exactly one row whatever
        // its size; a negative value (turning toward the user) goes down.
        const int krok = static_cast<QWheelEvent*>(zdarzenie)->angleDelta().y();
        if (krok != 0) wybierz_wiersz(wiersz() + (krok < 0 ? 1 : -1));
        // The event is consumed even when krok is 0, as with a horizontal-only wheel, so the grid
        // never scrolls by wheel.
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

} // namespace vireno
