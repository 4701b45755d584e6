#include "ui/dialog_wspolczynniki.hpp"

#include "files/blad_pliku.hpp"
#include "files/plik_wspolczynnikow.hpp"
#include "model/pal.hpp"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vireno {

namespace {

constexpr std::array<const char*, 3> naglowki{"Sp", "Ss", "Sw"};

// Every way of starting an edit passes through edit(): a guard may refuse it before the
// editor opens.
class SiatkaChroniona : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;
    std::function<bool()> wolno;

  protected:
    bool edit(const QModelIndex& i, EditTrigger wyzwalacz, QEvent* zdarzenie) override {
        const bool rozpoczecie = wyzwalacz == AllEditTriggers || (wyzwalacz & editTriggers());
        if (rozpoczecie && state() != EditingState && wolno && !wolno()) return false;
        return QTableWidget::edit(i, wyzwalacz, zdarzenie);
    }
};

// Column k of the grid: Sp, Ss, Sw.
template <typename W> auto& pole(W& w, int k) {
    return k == 0 ? w.Sp : k == 1 ? w.Ss : w.Sw;
}

// Kinds the table holds, in the main window's list order.
std::vector<int> rodzaje_tablicy() {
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
    pytanie = [this](const QString& t) {
        return QMessageBox::question(this, windowTitle(), t) == QMessageBox::Yes;
    };
    blad = [this](const QString& t) { QMessageBox::critical(this, windowTitle(), t); };

    rodzaje_ = new QComboBox;
    rodzaje_->setObjectName("rodzaj");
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

    auto* siatka = new SiatkaChroniona(static_cast<int>(liczba_klas_tablicy), 3);
    siatka->wolno = [this] { return wolno_edytowac(); };
    siatka_ = siatka;
    siatka_->setObjectName("siatka");
    QStringList wiersze;
    for (const OpisKlasy& k : klasy_tablicy)
        wiersze << QString::fromUtf8(k.opis);
    siatka_->setVerticalHeaderLabels(wiersze);
    siatka_->setHorizontalHeaderLabels({"Sp", "Ss", "Sw"});
    siatka_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    siatka_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    siatka_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    siatka_->setMinimumWidth(siatka_->verticalHeader()->sizeHint().width() + 3 * 70 + 8);

    uwaga_ = new QLabel;
    uwaga_->setObjectName("uwaga");
    uwaga_->setWordWrap(true);
    auto* opis = new QLabel(QString::fromUtf8(
        "Puste pole oznacza brak wartości: warstwa, w której taki współczynnik jest potrzebny, "
        "nie zostanie policzona. Wpisane 0 jest wartością."));
    opis->setWordWrap(true);

    auto* przywroc = new QPushButton(QString::fromUtf8("Przywróć wartości programu"));
    przywroc->setObjectName("przywroc");
    auto* zapisz = new QPushButton(QString::fromUtf8("Zapisz"));
    zapisz->setObjectName("zapisz");
    zapisz->setDefault(true);
    auto* anuluj = new QPushButton(QString::fromUtf8("Anuluj"));
    anuluj->setObjectName("anuluj");
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(przywroc);
    przyciski->addStretch();
    przyciski->addWidget(zapisz);
    przyciski->addWidget(anuluj);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(wybor);
    uklad->addWidget(uwaga_);
    uklad->addWidget(siatka_, 1);
    uklad->addWidget(opis);
    uklad->addLayout(przyciski);

    connect(rodzaje_, &QComboBox::currentIndexChanged, this, [this] { rodzaj_zmieniony(); });
    connect(technologie_, &QComboBox::currentIndexChanged, this, [this] {
        if (!pokazywanie_) wybierz(rodzaj_, technologie_->currentData().toInt());
    });
    connect(siatka_, &QTableWidget::cellChanged, this,
            [this](int w, int k) { komorka_zmieniona(w, k); });
    connect(zrodlo_, &QLineEdit::textEdited, this,
            [this](const QString& t) { biezaca().zrodlo = t.toStdString(); });
    connect(przywroc, &QPushButton::clicked, this, [this] { this->przywroc(); });
    connect(zapisz, &QPushButton::clicked, this, [this] { this->zapisz(); });
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogWspolczynniki::otworz(const TablicaWspolczynnikow& biezaca, int rodzaj,
                                 int technologia) {
    tablica_ = biezaca;
    odblokowane_.clear();
    if (!tablica_.znajdz(rodzaj, technologia)) {
        rodzaj = tablica_.pozycje().front().rodzaj;
        technologia = tablica_.pozycje().front().technologia;
    }
    wybierz(rodzaj, technologia);
    open();
}

void DialogWspolczynniki::wybierz(int rodzaj, int technologia) {
    if (!tablica_.znajdz(rodzaj, technologia)) return;
    rodzaj_ = rodzaj;
    technologia_ = technologia;
    pokaz_pozycje();
}

void DialogWspolczynniki::rodzaj_zmieniony() {
    if (pokazywanie_) return;
    const int rodzaj = rodzaje_->currentData().toInt();
    const std::vector<int> lista = lista_technologii(rodzaj);
    wybierz(rodzaj, lista.empty() ? 0 : lista.front());
}

PozycjaTablicy& DialogWspolczynniki::biezaca() {
    return *tablica_.znajdz(rodzaj_, technologia_);
}

void DialogWspolczynniki::pokaz_pozycje() {
    pokazywanie_ = true;
    const QSignalBlocker b1(siatka_), b2(rodzaje_), b3(technologie_);
    rodzaje_->setCurrentIndex(rodzaje_->findData(rodzaj_));
    technologie_->clear();
    for (int t : lista_technologii(rodzaj_))
        technologie_->addItem(QString::fromUtf8(tekst_technologii(t)), t);
    technologie_->setEnabled(technologie_->count() > 0);
    technologie_->setCurrentIndex(technologie_->findData(technologia_));

    const PozycjaTablicy& p = biezaca();
    zrodlo_->setText(QString::fromStdString(p.zrodlo));
    for (int w = 0; w < static_cast<int>(liczba_klas_tablicy); ++w)
        for (int k = 0; k < 3; ++k) {
            const auto x = pole(p.klasy[static_cast<std::size_t>(w)], k);
            auto* komorka = new QTableWidgetItem(
                x ? QString::fromStdString(liczba_na_tekst(2, *x, sep_)) : QString());
            komorka->setTextAlignment(Qt::AlignCenter);
            siatka_->setItem(w, k, komorka);
        }
    const PozycjaTablicy* dostarczona = dostarczona_.znajdz(rodzaj_, technologia_);
    uwaga_->setText(dostarczona && !dostarczona->pusta()
                        ? QString::fromUtf8("Wartości dostarczone z programem (") +
                              QString::fromStdString(dostarczona->zrodlo) +
                              QString::fromUtf8("); ich zmiana wymaga potwierdzenia.")
                        : QString::fromUtf8("Wartości do uzupełnienia przez projektanta według "
                                            "PN-83/B-02482, tablica 4."));
    pokazywanie_ = false;
}

bool DialogWspolczynniki::wolno_edytowac() {
    const PozycjaTablicy* dostarczona = dostarczona_.znajdz(rodzaj_, technologia_);
    if (!dostarczona || dostarczona->pusta() || odblokowane_.count({rodzaj_, technologia_}))
        return true;
    if (!pytanie(QString::fromUtf8("Współczynniki tego pala pochodzą z normy i są dostarczone "
                                   "z programem. Czy na pewno chcesz je zmienić?")))
        return false;
    odblokowane_.insert({rodzaj_, technologia_});
    return true;
}

void DialogWspolczynniki::komorka_zmieniona(int wiersz, int kolumna) {
    if (pokazywanie_) return;
    auto& klasa = biezaca().klasy[static_cast<std::size_t>(wiersz)];
    QTableWidgetItem* komorka = siatka_->item(wiersz, kolumna);
    try {
        pole(klasa, kolumna) = czytaj_wspolczynnik(komorka->text().toStdString());
    } catch (const std::invalid_argument& b) {
        blad(QString::fromUtf8("Współczynnik ") + naglowki[static_cast<std::size_t>(kolumna)] +
             ", " + QString::fromUtf8(klasy_tablicy[static_cast<std::size_t>(wiersz)].opis) + ": " +
             QString::fromUtf8(b.what()));
        const QSignalBlocker blokada(siatka_);
        const auto x = pole(klasa, kolumna);
        komorka->setText(x ? QString::fromStdString(liczba_na_tekst(2, *x, sep_)) : QString());
    }
}

void DialogWspolczynniki::przywroc() {
    const PozycjaTablicy* dostarczona = dostarczona_.znajdz(rodzaj_, technologia_);
    if (!dostarczona) return;
    if (!biezaca().pusta() && dostarczona->pusta() &&
        !pytanie(QString::fromUtf8("Program nie ma wartości dla tego pala: przywrócenie usunie "
                                   "wpisane współczynniki. Kontynuować?")))
        return;
    biezaca() = *dostarczona;
    pokaz_pozycje();
}

bool DialogWspolczynniki::zapisz() {
    try {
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
