/*
 * Edits a working copy of the coefficient table in a modal dialog. The kind and technology combos
 * pick one position, and that position's source text and its Sp, Ss and Sw values per soil class
 * fill two grids: the classes of the standard's table, then the others. Every redisplay goes
 * through pokaz_pozycje, which raises pokazywanie_ and blocks signals, so rebuilding the combos
 * and cells never feeds back into wybierz or komorka_zmieniona. Typing into or copying over a
 * shipped position first passes wolno_edytowac, which asks once per position and remembers the
 * consent in odblokowane_ until the next otworz. otworz must run before anything else, because it
 * loads tablica_ and picks the shown position; zapisz writes the table, hands it to zapisano and
 * accepts.
 */
#include "ui/dialog_wspolczynniki.hpp"

#include "files/blad_pliku.hpp"
#include "files/plik_wspolczynnikow.hpp"
#include "model/pal.hpp"
#include "ui/model_warstw.hpp"
#include "ui/uklad_okien.hpp"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vireno {

namespace {

// Every way of starting an edit passes through edit(): a guard may refuse it before the
// editor opens.
class SiatkaChroniona : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;
    // Asked before an edit opens; while it is empty, no edit is refused.
    std::function<bool()> wolno;

  protected:
    // A trigger starts an edit when it is AllEditTriggers, which Qt passes when edit is called
    // from code, or one of the grid's enabled triggers. An edit already in progress is not asked
    // about again, so the guard runs once per edit. Returning false keeps the editor closed and
    // the cell unchanged.
    bool edit(const QModelIndex& i, EditTrigger wyzwalacz, QEvent* zdarzenie) override {
        const bool rozpoczecie = wyzwalacz == AllEditTriggers || (wyzwalacz & editTriggers());
        if (rozpoczecie && state() != EditingState && wolno && !wolno()) return false;
        return QTableWidget::edit(i, wyzwalacz, zdarzenie);
    }
};

// Column k of a grid: Sp, Ss, Sw.
Wspolczynnik kolumna_wsp(int k) {
    // k is a column of a three-column grid, so 0, 1 or 2, and the columns follow the order of
    // wspolczynniki.
    return wspolczynniki[static_cast<std::size_t>(k)];
}

// Label of a position in the copy menu. It is the kind's name, extended by " – " and the
// technology's text only for a nonzero technology. The optional from indeks_z_rodzaju is
// dereferenced unchecked, so rodzaj must be a kind it knows.
QString pozycja_tekst(int rodzaj, int technologia) {
    QString t =
        QString::fromUtf8(lista_rodzajow_pali[static_cast<std::size_t>(*indeks_z_rodzaju(rodzaj))]);
    if (technologia != 0)
        t += QString::fromUtf8(" – ") + QString::fromUtf8(tekst_technologii(technologia));
    return t;
}

// Kinds the table holds, in the main window's list order.
std::vector<int> rodzaje_tablicy() {
    // Only a kind equal to the last one kept is skipped. So positions with kinds 3, 3, 5 give 3,
    // 5, and each kind appears once only while pozycje_tablicy lists a kind's positions together.
    std::vector<int> r;
    for (const RodzajTechnologia& rt : pozycje_tablicy())
        if (r.empty() || r.back() != rt.rodzaj) r.push_back(rt.rodzaj);
    return r;
}

} // namespace

DialogWspolczynniki::DialogWspolczynniki(std::filesystem::path kopia_uzytkownika,
                                         TablicaWspolczynnikow dostarczona, Separator sep,
                                         QWidget* rodzic)
    : QDialog(rodzic), kopia_(std::move(kopia_uzytkownika)), dostarczona_(std::move(dostarczona)),
      sep_(sep) {
    setObjectName("DialogWspolczynniki");
    setWindowTitle(QString::fromUtf8("Współczynniki technologiczne"));
    setModal(true);
    // Default Yes/No and error boxes; replacing these callbacks lets the dialog run without any
    // message box.
    pytanie = [this](const QString& t) {
        return QMessageBox::question(this, windowTitle(), t) == QMessageBox::Yes;
    };
    blad = [this](const QString& t) { QMessageBox::critical(this, windowTitle(), t); };

    rodzaje_ = new QComboBox;
    rodzaje_->setObjectName("rodzaj");
    // Each item carries the kind number as data; rodzaj_zmieniony reads it back, and pokaz_pozycje
    // finds the item by it.
    for (int r : rodzaje_tablicy())
        rodzaje_->addItem(
            QString::fromUtf8(lista_rodzajow_pali[static_cast<std::size_t>(*indeks_z_rodzaju(r))]),
            r);
    technologie_ = new QComboBox;
    technologie_->setObjectName("technologia");
    zrodlo_ = new QLineEdit;
    zrodlo_->setObjectName("zrodlo");
    zrodlo_->setToolTip(
        QString::fromUtf8("Skąd pochodzą wartości: norma, tablica, wydanie, kto sprawdził"));

    auto* wybor = new QFormLayout;
    wybor->addRow(QString::fromUtf8("Rodzaj pala:"), rodzaje_);
    wybor->addRow(QString::fromUtf8("Technologia wykonania:"), technologie_);
    wybor->addRow(QString::fromUtf8("Źródło wartości:"), zrodlo_);

    // The first grid shows kolejnosc_klas from 0 up to liczba_klas_normy, the second from there up
    // to liczba_klas_tablicy; klasa and komorka_klasy depend on exactly this split.
    siatka_ = buduj_siatke(0, liczba_klas_normy, "siatka");
    pozostale_ = buduj_siatke(liczba_klas_normy, liczba_klas_tablicy, "siatka_pozostale");
    auto* naglowek_pozostalych = new QLabel(QString::fromUtf8(
        "Klasy spoza tablicy 4 normy – potrzebne tylko dla gruntów organicznych (namuł, torf…) "
        "z oporem na pobocznicy lub tarciem negatywnym oraz dla warstw, w których wpisano "
        "własne q, t lub tn:"));
    naglowek_pozostalych->setObjectName("naglowek_pozostalych");
    naglowek_pozostalych->setWordWrap(true);
    // The two grids share their columns: the header of the first names them for both.
    pozostale_->horizontalHeader()->hide();
    // Both row headers take the wider width, so the columns of both grids line up under the one
    // visible header. The minimum width is that header plus three 70-pixel columns plus 8; a
    // 150-pixel header gives 368.
    const int szerokosc_opisow = std::max(siatka_->verticalHeader()->sizeHint().width(),
                                          pozostale_->verticalHeader()->sizeHint().width());
    for (QTableWidget* s : {siatka_, pozostale_}) {
        s->verticalHeader()->setFixedWidth(szerokosc_opisow);
        s->setMinimumWidth(szerokosc_opisow + 3 * 70 + 8);
    }

    uwaga_ = new QLabel;
    uwaga_->setObjectName("uwaga");
    uwaga_->setWordWrap(true);
    auto* opis = new QLabel(QString::fromUtf8(
        "Puste pole oznacza brak wartości: warstwa, w której taki współczynnik jest potrzebny, "
        "nie zostanie policzona. Wpisane 0 jest wartością."));
    opis->setWordWrap(true);

    auto* przywroc = new QPushButton(QString::fromUtf8("Przywróć wartości programu"));
    przywroc->setObjectName("przywroc");
    kopiuj_ = new QPushButton(QString::fromUtf8("Kopiuj z…"));
    kopiuj_->setObjectName("kopiuj");
    kopiuj_->setToolTip(
        QString::fromUtf8("Przepisuje współczynniki innego rodzaju pala lub technologii"));
    auto* zapisz = new QPushButton(QString::fromUtf8("Zapisz"));
    zapisz->setObjectName("zapisz");
    zapisz->setDefault(true);
    auto* anuluj = new QPushButton(QString::fromUtf8("Anuluj"));
    anuluj->setObjectName("anuluj");
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(przywroc);
    przyciski->addWidget(kopiuj_);
    przyciski->addStretch();
    przyciski->addWidget(zapisz);
    przyciski->addWidget(anuluj);

    // The classes scroll on a small screen; the choice of the pile and the buttons stay.
    auto* tresc = new QWidget;
    auto* klasy = new QVBoxLayout(tresc);
    klasy->setContentsMargins(0, 0, 0, 0);
    klasy->addWidget(uwaga_);
    klasy->addWidget(siatka_);
    klasy->addWidget(naglowek_pozostalych);
    klasy->addWidget(pozostale_);
    klasy->addWidget(opis);
    klasy->addStretch();
    przewijana_ = new QScrollArea;
    przewijana_->setFrameShape(QFrame::NoFrame);
    przewijana_->setWidgetResizable(true);
    przewijana_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    przewijana_->setWidget(tresc);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(wybor);
    uklad->addWidget(przewijana_, 1);
    uklad->addLayout(przyciski);

    // Changes made by pokaz_pozycje itself are ignored through pokazywanie_, so only user choices
    // reach wybierz.
    connect(rodzaje_, &QComboBox::currentIndexChanged, this, [this] { rodzaj_zmieniony(); });
    connect(technologie_, &QComboBox::currentIndexChanged, this, [this] {
        if (!pokazywanie_) wybierz(rodzaj_, technologie_->currentData().toInt());
    });
    // The grid is captured with the cell so that komorka_zmieniona can map the row to its class.
    for (QTableWidget* siatka : {siatka_, pozostale_})
        connect(siatka, &QTableWidget::cellChanged, this,
                [this, siatka](int w, int k) { komorka_zmieniona(siatka, w, k); });
    // textEdited fires on user typing and not on setText, so redisplay never rewrites the source;
    // each edit goes straight into the shown position.
    connect(zrodlo_, &QLineEdit::textEdited, this,
            [this](const QString& t) { biezaca().zrodlo = t.toStdString(); });
    connect(przywroc, &QPushButton::clicked, this, [this] { this->przywroc(); });
    connect(zapisz, &QPushButton::clicked, this, [this] { this->zapisz(); });
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// Rows cover classes od up to do_, and edits are guarded by wolno_edytowac. With no scroll bars
// and a fixed vertical size, the grid is exactly as tall as its rows; only przewijana_ scrolls.
QTableWidget* DialogWspolczynniki::buduj_siatke(std::size_t od, std::size_t do_,
                                                const char* nazwa) {
    auto* siatka = new SiatkaChroniona(static_cast<int>(do_ - od), 3);
    siatka->wolno = [this] { return wolno_edytowac(); };
    siatka->setObjectName(nazwa);
    QStringList wiersze;
    for (std::size_t i = od; i < do_; ++i)
        wiersze << QString::fromUtf8(
            klasy_tablicy[static_cast<std::size_t>(kolejnosc_klas[i])].opis);
    siatka->setVerticalHeaderLabels(wiersze);
    siatka->setHorizontalHeaderLabels({"Sp", "Ss", "Sw"});
    siatka->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    siatka->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    siatka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    siatka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    siatka->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    siatka->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return siatka;
}

// The offset is 0 for siatka_ and liczba_klas_normy for any other grid. If liczba_klas_normy were
// 6, row 1 of pozostale_ would give kolejnosc_klas[7].
KlasaTablicy DialogWspolczynniki::klasa(QTableWidget* s, int wiersz) const {
    const std::size_t od = s == siatka_ ? 0 : liczba_klas_normy;
    return kolejnosc_klas[od + static_cast<std::size_t>(wiersz)];
}

// Inverse of klasa. A class missing from kolejnosc_klas gives the index one past the end, which
// falls past the last row of pozostale_.
std::pair<QTableWidget*, int> DialogWspolczynniki::komorka_klasy(KlasaTablicy k) const {
    const auto i = static_cast<int>(std::find(kolejnosc_klas.begin(), kolejnosc_klas.end(), k) -
                                    kolejnosc_klas.begin());
    const int normy = static_cast<int>(liczba_klas_normy);
    return i < normy ? std::pair(siatka_, i) : std::pair(pozostale_, i - normy);
}

void DialogWspolczynniki::otworz(const TablicaWspolczynnikow& biezaca, int rodzaj, int technologia,
                                 std::vector<KomorkaTablicy> potrzebne) {
    // Consents are cleared, so every opening asks again before a shipped position is changed. The
    // needed cells are tied to the position given here, not to the one finally shown.
    tablica_ = biezaca;
    odblokowane_.clear();
    pozycja_potrzebnych_ = {rodzaj, technologia};
    potrzebne_ = std::move(potrzebne);
    // Every class in view where the screen allows, the scroll bar beside them where not.
    const QWidget* tresc = przewijana_->widget();
    const int szerokosc_paska = przewijana_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    przewijana_->setMinimumWidth(tresc->minimumSizeHint().width() + szerokosc_paska);
    QSize pelny = sizeHint();
    pelny.setHeight(pelny.height() - przewijana_->sizeHint().height() + tresc->sizeHint().height());
    umiesc_okno(this, nullptr, pelny);
    // A position missing from the table falls back to its first position; front() needs at least
    // one position.
    if (!tablica_.znajdz(rodzaj, technologia)) {
        rodzaj = tablica_.pozycje().front().rodzaj;
        technologia = tablica_.pozycje().front().technologia;
    }
    wybierz(rodzaj, technologia);
    // open() returns at once; the edited table reaches the caller only through zapisano.
    open();
}

void DialogWspolczynniki::wybierz(int rodzaj, int technologia) {
    // Unknown positions are ignored, so rodzaj_ and technologia_ always name a position present in
    // tablica_, which biezaca dereferences unchecked.
    if (!tablica_.znajdz(rodzaj, technologia)) return;
    rodzaj_ = rodzaj;
    technologia_ = technologia;
    pokaz_pozycje();
}

void DialogWspolczynniki::rodzaj_zmieniony() {
    if (pokazywanie_) return;
    const int rodzaj = rodzaje_->currentData().toInt();
    const std::vector<int> lista = lista_technologii(rodzaj);
    // A kind without technologies is selected with technology 0.
    wybierz(rodzaj, lista.empty() ? 0 : lista.front());
}

PozycjaTablicy& DialogWspolczynniki::biezaca() {
    return *tablica_.znajdz(rodzaj_, technologia_);
}

void DialogWspolczynniki::pokaz_pozycje() {
    pokazywanie_ = true;
    // The flag guards the slots; the blockers keep the combos and grids from emitting at all while
    // they are rebuilt.
    const QSignalBlocker b1(siatka_), b2(rodzaje_), b3(technologie_), b4(pozostale_);
    rodzaje_->setCurrentIndex(rodzaje_->findData(rodzaj_));
    technologie_->clear();
    for (int t : lista_technologii(rodzaj_))
        technologie_->addItem(QString::fromUtf8(tekst_technologii(t)), t);
    // The technology list belongs to the kind and is disabled when it is empty; findData gives -1
    // when technologia_ is not listed, which leaves no selection.
    technologie_->setEnabled(technologie_->count() > 0);
    technologie_->setCurrentIndex(technologie_->findData(technologia_));

    zrodlo_->setText(QString::fromStdString(biezaca().zrodlo));
    for (QTableWidget* siatka : {siatka_, pozostale_})
        for (int w = 0; w < siatka->rowCount(); ++w)
            for (int k = 0; k < 3; ++k) {
                // Fresh centred items are set on every cell before pokaz_komorke writes their text
                // and marking.
                auto* komorka = new QTableWidgetItem;
                komorka->setTextAlignment(Qt::AlignCenter);
                siatka->setItem(w, k, komorka);
                pokaz_komorke(siatka, w, k);
            }
    // The menu depends on the shown position, which it omits, and on which positions are empty, so
    // it is rebuilt on every display.
    buduj_menu_kopiowania();
    const PozycjaTablicy* dostarczona = dostarczona_.znajdz(rodzaj_, technologia_);
    // A shipped, non-empty position names its source and warns that changing it needs
    // confirmation; any other position asks the designer to fill it from the standard.
    uwaga_->setText(dostarczona && !dostarczona->pusta()
                        ? QString::fromUtf8("Wartości dostarczone z programem (") +
                              QString::fromStdString(dostarczona->zrodlo) +
                              QString::fromUtf8("); ich zmiana wymaga potwierdzenia.")
                        : QString::fromUtf8("Wartości do uzupełnienia przez projektanta według "
                                            "PN-83/B-02482, tablica 4."));
    pokazywanie_ = false;
}

// The value with two decimals; a cell the project needs and lacks is marked while empty.
void DialogWspolczynniki::pokaz_komorke(QTableWidget* s, int wiersz, int kolumna) {
    const KlasaTablicy k = klasa(s, wiersz);
    const Wspolczynnik wsp = kolumna_wsp(kolumna);
    const auto x = wspolczynnik(biezaca().klasy[static_cast<std::size_t>(k)], wsp);
    QTableWidgetItem* komorka = s->item(wiersz, kolumna);
    const QSignalBlocker blokada(s);
    komorka->setText(x ? QString::fromStdString(liczba_na_tekst(2, *x, sep_)) : QString());
    // The mark appears only when the value is missing, the shown position is the one otworz was
    // given the needed cells for, and this class and coefficient are among them.
    const bool potrzebna =
        !x && pozycja_potrzebnych_ == std::pair(rodzaj_, technologia_) &&
        std::find(potrzebne_.begin(), potrzebne_.end(), KomorkaTablicy{k, wsp}) != potrzebne_.end();
    komorka->setBackground(potrzebna ? QBrush(kolor_bledu) : QBrush());
    komorka->setToolTip(potrzebna ? QString::fromUtf8("Współczynnik potrzebny w obliczeniach "
                                                      "projektu – uzupełnij go.")
                                  : QString());
}

// Every other position of the table; one without any value has nothing to give.
void DialogWspolczynniki::buduj_menu_kopiowania() {
    // Each action captures its kind and technology by value; empty positions are listed but
    // disabled. The previous menu is deleted only after the new one is built.
    auto* menu = new QMenu(kopiuj_);
    for (const PozycjaTablicy& p : tablica_.pozycje()) {
        if (p.rodzaj == rodzaj_ && p.technologia == technologia_) continue;
        QAction* a = menu->addAction(pozycja_tekst(p.rodzaj, p.technologia));
        a->setEnabled(!p.pusta());
        connect(a, &QAction::triggered, this,
                [this, r = p.rodzaj, t = p.technologia] { kopiuj_z(r, t); });
    }
    delete kopiuj_->menu();
    kopiuj_->setMenu(menu);
}

void DialogWspolczynniki::kopiuj_z(int rodzaj, int technologia) {
    const PozycjaTablicy* zrodlo = tablica_.znajdz(rodzaj, technologia);
    // Nothing changes when the source is unknown or the user refuses to unlock a shipped position.
    // Only the class values are copied, and zrodlo stays as it was.
    if (!zrodlo || !wolno_edytowac()) return;
    biezaca().klasy = zrodlo->klasy;
    pokaz_pozycje();
}

bool DialogWspolczynniki::wolno_edytowac() {
    const PozycjaTablicy* dostarczona = dostarczona_.znajdz(rodzaj_, technologia_);
    // Editing is allowed without a question for positions not shipped, shipped empty, or already
    // unlocked since the last otworz.
    if (!dostarczona || dostarczona->pusta() || odblokowane_.count({rodzaj_, technologia_}))
        return true;
    if (!pytanie(QString::fromUtf8("Współczynniki tego pala pochodzą z normy i są dostarczone "
                                   "z programem. Czy na pewno chcesz je zmienić?")))
        return false;
    odblokowane_.insert({rodzaj_, technologia_});
    return true;
}

void DialogWspolczynniki::komorka_zmieniona(QTableWidget* s, int wiersz, int kolumna) {
    if (pokazywanie_) return;
    const KlasaTablicy k = klasa(s, wiersz);
    const Wspolczynnik wsp = kolumna_wsp(kolumna);
    // Text that czytaj_wspolczynnik rejects leaves the stored value unchanged and reports the
    // coefficient and class with the parser's message.
    try {
        wspolczynnik(biezaca().klasy[static_cast<std::size_t>(k)], wsp) =
            czytaj_wspolczynnik(s->item(wiersz, kolumna)->text().toStdString());
    } catch (const std::invalid_argument& b) {
        blad(QString::fromUtf8("Współczynnik ") + QString::fromUtf8(nazwa(wsp)) + ", " +
             QString::fromUtf8(klasy_tablicy[static_cast<std::size_t>(k)].opis) + ": " +
             QString::fromUtf8(b.what()));
    }
    // The cell is redrawn from the stored value, so it shows the parsed number in two-decimal
    // form, or the previous value after an error.
    pokaz_komorke(s, wiersz, kolumna);
}

void DialogWspolczynniki::przywroc() {
    const PozycjaTablicy* dostarczona = dostarczona_.znajdz(rodzaj_, technologia_);
    if (!dostarczona) return;
    // The question appears only when restoring would replace entered values with an empty shipped
    // position. Restoring never passes through wolno_edytowac, and it replaces the whole position,
    // zrodlo included.
    if (!biezaca().pusta() && dostarczona->pusta() &&
        !pytanie(QString::fromUtf8("Program nie ma wartości dla tego pala: przywrócenie usunie "
                                   "wpisane współczynniki. Kontynuować?")))
        return;
    biezaca() = *dostarczona;
    pokaz_pozycje();
}

bool DialogWspolczynniki::zapisz() {
    try {
        // On BladPliku the dialog stays open with the table unchanged, and false is returned; on
        // success zapisano receives the table before accept closes the window.
        zapisz_tablice(kopia_, tablica_);
    } catch (const BladPliku& b) {
        blad(QString::fromUtf8(b.what()));
        return false;
    }
    if (zapisano) zapisano(tablica_);
    accept();
    return true;
}

} // namespace vireno
