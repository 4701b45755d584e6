/*
 * Runs a study over pile candidates, each a ticked kind and technology combined with the chosen
 * sizes, on a worker thread, then shows the results in a sortable table and a chart. ustaw_dane
 * must run first: it copies the project, coefficient table and separator, and fills the candidate
 * list. oblicz validates the requirement and the sizes, then starts the thread on copies of those
 * inputs. Progress and completion return to the GUI thread as queued calls: zakoncz, pokaz_wyniki,
 * then pokaz_wykres. The atomic stop flag przerwij_ and the counter pokolenie_ are shared with the
 * worker; a changed pokolenie_ makes a finished study's results be dropped. The chosen row can be
 * sent back as a project variant or exported to Word or Excel.
 */
#include "ui/okno_doboru.hpp"

#include "graphics/wykres_studium.hpp"
#include "model/pal.hpp"
#include "reports/office/raport_docx.hpp"
#include "reports/office/raport_studium.hpp"
#include "reports/office/raport_xlsx.hpp"
#include "ui/kopiowanie_siatki.hpp"
#include "ui/okno_glowne.hpp"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vireno {

WykresStudium::WykresStudium(QWidget* rodzic) : QWidget(rodzic) {
    setMinimumSize(240, 200);
    setAutoFillBackground(true);
}

void WykresStudium::pokaz(TabelaInput input, std::vector<KrzywaStudium> krzywe,
                          std::optional<double> wymagane, bool sciskanie, bool grupa,
                          Separator sep) {
    input_ = std::move(input);
    krzywe_ = std::move(krzywe);
    wymagane_ = wymagane;
    sciskanie_ = sciskanie;
    grupa_ = grupa;
    sep_ = sep;
    update();
}

// Renders the chart at a physical size: pixels are cm × dpi / 2.54. For 24 × 15 cm at 150 dpi that
// is 59.055 px/cm, giving 1417 × 886 px and 5906 dots per metre.
QImage WykresStudium::obraz(double szerokosc_cm, double wysokosc_cm, int dpi) const {
    const double px_na_cm = dpi / 2.54;
    QImage img(static_cast<int>(std::lround(szerokosc_cm * px_na_cm)),
               static_cast<int>(std::lround(wysokosc_cm * px_na_cm)), QImage::Format_RGB32);
    img.setDotsPerMeterX(static_cast<int>(std::lround(px_na_cm * 100)));
    img.setDotsPerMeterY(img.dotsPerMeterX());
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f = font();
    // The image's dots per metre are set before painting, so this 8-point font is sized for the
    // image's resolution and keeps its printed size.
    f.setPointSizeF(8);
    p.setFont(f);
    rysuj_wykres_studium(p, img.rect(), input_, krzywe_, wymagane_, sciskanie_, grupa_, sep_);
    return img;
}

void WykresStudium::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    // Without curves only the white background is painted, with no axes.
    if (krzywe_.empty()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    rysuj_wykres_studium(p, rect(), input_, krzywe_, wymagane_, sciskanie_, grupa_, sep_);
}

namespace {

// rola_rodzaju and rola_sortowania share Qt::UserRole, and the other two share UserRole + 1. They
// do not clash because the first pair is used on list items and the second on table items.
constexpr int rola_rodzaju = Qt::UserRole;
constexpr int rola_technologii = Qt::UserRole + 1;
constexpr int rola_sortowania = Qt::UserRole;
constexpr int rola_wyniku = Qt::UserRole + 1;

QString z_utf8(const std::string& t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// The technology is appended only when its text is non-empty and the kind offers technologies at
// all.
QString nazwa_kandydata(const KandydatStudium& k) {
    QString t = z_utf8(nazwa_rodzaju(k.rodzaj));
    const std::string_view technologia = tekst_technologii(k.technologia);
    if (!technologia.empty() && !lista_technologii(k.rodzaj).empty())
        t += QStringLiteral(", ") + z_utf8(std::string(technologia));
    return t;
}

QLineEdit* pole(QWidget* rodzic, const char* nazwa, int szerokosc = 0) {
    auto* p = new QLineEdit(rodzic);
    p->setObjectName(nazwa);
    if (szerokosc) p->setMaximumWidth(szerokosc);
    return p;
}

QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst) {
    auto* p = new QPushButton(tekst, rodzic);
    p->setObjectName(nazwa);
    return p;
}

// Encodes the image as PNG in memory. A failure throws runtime_error, which eksportuj catches and
// shows in the status line.
std::string png(const QImage& obraz) {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, "PNG")) throw std::runtime_error("Nie można zapisać rysunku.");
    return bajty.toStdString();
}

} // namespace

OknoDoboru::OknoDoboru(PolaczeniaDoboru polaczenia, int dokladnosc, QWidget* rodzic)
    : QDialog(rodzic), polaczenia_(std::move(polaczenia)), dokladnosc_(dokladnosc) {
    setObjectName("OknoDoboru");
    setWindowTitle(QString::fromUtf8(tytul_okna_doboru));
    setSizeGripEnabled(true);

    auto* podzial = new QSplitter(Qt::Horizontal, this);
    podzial->setObjectName("podzial_doboru");
    podzial->setChildrenCollapsible(false);

    // Left: the candidates, the sizes, the requirement, the run.
    auto* lewa = new QWidget(podzial);
    auto* l = new QVBoxLayout(lewa);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel("Rodzaje i technologie pali:", lewa));
    lista_ = new QListWidget(lewa);
    lista_->setObjectName("lista_kandydatow");
    lista_->setWordWrap(true);
    lista_->setTextElideMode(Qt::ElideNone);
    l->addWidget(lista_, 1);

    auto* ramka_rozmiarow = new QGroupBox("Rozmiary pali [m]", lewa);
    auto* r = new QGridLayout(ramka_rozmiarow);
    opcja_lista_ = new QRadioButton("lista:", ramka_rozmiarow);
    opcja_lista_->setObjectName("opcja_lista_rozmiarow");
    opcja_lista_->setChecked(true);
    pole_lista_ = pole(ramka_rozmiarow, "pole_lista_rozmiarow");
    pole_lista_->setPlaceholderText("rozmiar z projektu");
    pole_lista_->setToolTip("Rozmiary oddzielone średnikami, np. 0,30; 0,40; 0,50");
    opcja_przedzial_ = new QRadioButton("od", ramka_rozmiarow);
    opcja_przedzial_->setObjectName("opcja_przedzial_rozmiarow");
    pole_od_ = pole(ramka_rozmiarow, "pole_rozmiar_od", 70);
    pole_do_ = pole(ramka_rozmiarow, "pole_rozmiar_do", 70);
    pole_co_ = pole(ramka_rozmiarow, "pole_rozmiar_co", 70);
    r->addWidget(opcja_lista_, 0, 0);
    r->addWidget(pole_lista_, 0, 1, 1, 5);
    r->addWidget(opcja_przedzial_, 1, 0);
    r->addWidget(pole_od_, 1, 1);
    r->addWidget(new QLabel("do", ramka_rozmiarow), 1, 2);
    r->addWidget(pole_do_, 1, 3);
    r->addWidget(new QLabel("co", ramka_rozmiarow), 1, 4);
    r->addWidget(pole_co_, 1, 5);
    // Editing any range field selects the range option, and editing the list selects the list
    // option, so the option follows the field last typed in.
    for (QLineEdit* p : {pole_od_, pole_do_, pole_co_})
        connect(p, &QLineEdit::textEdited, this, [this] { opcja_przedzial_->setChecked(true); });
    connect(pole_lista_, &QLineEdit::textEdited, this, [this] { opcja_lista_->setChecked(true); });
    l->addWidget(ramka_rozmiarow);

    auto* ramka_wymagan = new QGroupBox("Wymagana nośność pala [kN]", lewa);
    auto* w = new QGridLayout(ramka_wymagan);
    znacznik_Nt_ = new QCheckBox("na wciskanie Nt", ramka_wymagan);
    znacznik_Nt_->setObjectName("znacznik_wymagane_Nt");
    znacznik_Nw_ = new QCheckBox("na wyciąganie Nw", ramka_wymagan);
    znacznik_Nw_->setObjectName("znacznik_wymagane_Nw");
    pole_Nt_ = pole(ramka_wymagan, "pole_wymagane_Nt", 100);
    pole_Nw_ = pole(ramka_wymagan, "pole_wymagane_Nw", 100);
    w->addWidget(znacznik_Nt_, 0, 0);
    w->addWidget(pole_Nt_, 0, 1);
    w->addWidget(znacznik_Nw_, 1, 0);
    w->addWidget(pole_Nw_, 1, 1);
    // Once the user has touched a requirement box or field, ustaw_dane no longer overwrites the
    // requirements with the project's values.
    for (QLineEdit* p : {pole_Nt_, pole_Nw_})
        connect(p, &QLineEdit::textEdited, this, [this] { wymagania_edytowane_ = true; });
    for (QCheckBox* z : {znacznik_Nt_, znacznik_Nw_})
        connect(z, &QCheckBox::clicked, this, [this] { wymagania_edytowane_ = true; });
    l->addWidget(ramka_wymagan);

    auto* wiersz_obliczen = new QHBoxLayout;
    przycisk_oblicz_ = przycisk(lewa, "przycisk_oblicz_studium", "Oblicz");
    przycisk_oblicz_->setDefault(true);
    przycisk_przerwij_ = przycisk(lewa, "przycisk_przerwij_studium", "Przerwij");
    wiersz_obliczen->addWidget(przycisk_oblicz_);
    wiersz_obliczen->addWidget(przycisk_przerwij_);
    l->addLayout(wiersz_obliczen);
    postep_ = new QProgressBar(lewa);
    postep_->setObjectName("postep_studium");
    postep_->setValue(0);
    l->addWidget(postep_);
    stan_ = new QLabel(lewa);
    stan_->setObjectName("stan_studium");
    stan_->setWordWrap(true);
    stan_->setMinimumHeight(stan_->fontMetrics().height() * 3);
    stan_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->addWidget(stan_);
    connect(przycisk_oblicz_, &QPushButton::clicked, this, [this] { oblicz(); });
    connect(przycisk_przerwij_, &QPushButton::clicked, this, &OknoDoboru::przerwij);

    // Right: the table over the chart.
    auto* prawa = new QSplitter(Qt::Vertical, podzial);
    prawa->setObjectName("podzial_wynikow_doboru");
    prawa->setChildrenCollapsible(false);
    model_ = new QStandardItemModel(this);
    sortowanie_ = new QSortFilterProxyModel(this);
    sortowanie_->setSourceModel(model_);
    // The proxy sorts by UserRole, where numeric cells hold a double, so columns sort by value
    // rather than as text.
    sortowanie_->setSortRole(rola_sortowania);
    tabela_ = new QTableView(prawa);
    tabela_->setObjectName("tabela_kandydatow");
    tabela_->setModel(sortowanie_);
    tabela_->setSortingEnabled(true);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->verticalHeader()->hide();
    tabela_->verticalHeader()->setDefaultSectionSize(tabela_->fontMetrics().height() + 6);
    tabela_->setMinimumHeight(120);
    wlacz_kopiowanie(tabela_);
    tabela_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Double-clicking a row does the same as the "Przyjmij wariant" button.
    connect(tabela_, &QTableView::doubleClicked, this, [this] { przyjmij(); });
    // The chart under the choice of its direction, which matters only when both were required.
    auto* pod_tabela = new QWidget(prawa);
    auto* uklad_wykresu = new QVBoxLayout(pod_tabela);
    uklad_wykresu->setContentsMargins(0, 0, 0, 0);
    wybor_kierunku_ = new QWidget(pod_tabela);
    wybor_kierunku_->setObjectName("wybor_kierunku_wykresu");
    wybor_kierunku_->setToolTip(
        "Do wyboru, gdy wymagana jest nośność na wciskanie i na wyciąganie");
    auto* k = new QHBoxLayout(wybor_kierunku_);
    k->setContentsMargins(0, 0, 0, 0);
    k->addWidget(new QLabel("Wykres nośności:", wybor_kierunku_));
    opcja_wciskanie_ = new QRadioButton("na wciskanie", wybor_kierunku_);
    opcja_wciskanie_->setObjectName("opcja_wykres_wciskanie");
    opcja_wciskanie_->setChecked(true);
    opcja_wyciaganie_ = new QRadioButton("na wyciąganie", wybor_kierunku_);
    opcja_wyciaganie_->setObjectName("opcja_wykres_wyciaganie");
    k->addWidget(opcja_wciskanie_);
    k->addWidget(opcja_wyciaganie_);
    k->addStretch(1);
    // Only one radio button is connected because the two are exclusive: any change of direction
    // toggles opcja_wyciaganie_. The chart is redrawn only when there are results.
    connect(opcja_wyciaganie_, &QRadioButton::toggled, this, [this] {
        if (!wyniki_.empty()) pokaz_wykres();
    });
    wykres_ = new WykresStudium(pod_tabela);
    wykres_->setObjectName("wykres_studium");
    uklad_wykresu->addWidget(wybor_kierunku_);
    uklad_wykresu->addWidget(wykres_, 1);
    prawa->addWidget(tabela_);
    prawa->addWidget(pod_tabela);
    prawa->setStretchFactor(0, 2);
    prawa->setStretchFactor(1, 3);
    podzial->addWidget(lewa);
    podzial->addWidget(prawa);
    podzial->setStretchFactor(0, 0);
    podzial->setStretchFactor(1, 1);
    lewa->setMinimumWidth(260);
    lewa->setMaximumWidth(360);

    auto* dol = new QHBoxLayout;
    przycisk_przyjmij_ = przycisk(this, "przycisk_przyjmij_wariant", "Przyjmij wariant");
    przycisk_przyjmij_->setToolTip("Wybrany pal i jego długość stają się danymi projektu");
    przycisk_docx_ = przycisk(this, "przycisk_eksport_docx", "Eksport do Word");
    przycisk_xlsx_ = przycisk(this, "przycisk_eksport_xlsx", "Eksport do Excel");
    auto* zamknij = przycisk(this, "przycisk_zamknij_dobor", "Zamknij");
    dol->addWidget(przycisk_przyjmij_);
    dol->addStretch(1);
    dol->addWidget(przycisk_docx_);
    dol->addWidget(przycisk_xlsx_);
    dol->addWidget(zamknij);
    connect(przycisk_przyjmij_, &QPushButton::clicked, this, &OknoDoboru::przyjmij);
    connect(przycisk_docx_, &QPushButton::clicked, this, [this] { eksportuj(true); });
    connect(przycisk_xlsx_, &QPushButton::clicked, this, [this] { eksportuj(false); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::close);
    // Selecting a row can enable or disable "Przyjmij wariant", so the button state is recomputed
    // on each selection change.
    connect(tabela_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OknoDoboru::stan_przyciskow);

    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(podzial, 1);
    glowny->addLayout(dol);
    setMinimumSize(760, 480);
    resize(1000, 580);
    // Sets the initial button state: nothing running and no results, so only "Oblicz" is enabled.
    stan_przyciskow();
}

// The stop flag passed to the study through OpcjeStudium::przerwij is set before joining, so the
// destructor need not wait for a full run.
OknoDoboru::~OknoDoboru() {
    przerwij_ = true;
    if (watek_.joinable()) watek_.join();
}

void OknoDoboru::ustaw_dane(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep) {
    // Unchanged inputs return at once, so reopening the window keeps its results, ticks and
    // status.
    if (ma_dane_ && p == projekt_ && t == tablica_ && sep == sep_) return;
    const bool byly_dane = ma_dane_;
    projekt_ = p;
    tablica_ = t;
    sep_ = sep;
    ma_dane_ = true;
    // A study running on other inputs delivers nothing.
    ++pokolenie_;
    przerwij_ = true;
    wypelnij_liste();
    if (!wymagania_edytowane_) pokaz_wymagania();
    // Results are cleared and marked outdated only when earlier data existed and there is
    // something to clear.
    if (byly_dane && (!wyniki_.empty() || trwa()))
        wyczysc_wyniki(QString::fromUtf8(komunikat_nieaktualnych));
}

void OknoDoboru::wypelnij_liste() {
    // The ticks the user set stay on the kinds still offered.
    std::vector<std::pair<int, int>> odznaczone;
    // On the first fill every kind without missing coefficients is ticked. Later fills remember
    // only the unticked (kind, technology) pairs, so newly offered kinds start ticked.
    const bool pierwsze = lista_->count() == 0;
    for (int i = 0; i < lista_->count(); ++i) {
        const QListWidgetItem* it = lista_->item(i);
        if (it->checkState() != Qt::Checked)
            odznaczone.emplace_back(it->data(rola_rodzaju).toInt(),
                                    it->data(rola_technologii).toInt());
    }
    lista_->clear();
    for (const KandydatStudium& k : kandydaci_list(projekt_)) {
        std::optional<std::string> brak;
        try {
            // Both a missing-coefficients message and a conversion error leave the item unticked
            // and greyed, with the message on a second line and as the tooltip. The item stays
            // checkable.
            brak = brak_wspolczynnikow(projekt_, tablica_, sep_, k);
        } catch (const BladKonwersji& b) {
            brak = b.what();
        }
        auto* it = new QListWidgetItem(nazwa_kandydata(k), lista_);
        it->setData(rola_rodzaju, k.rodzaj);
        it->setData(rola_technologii, k.technologia);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        const bool odznaczony =
            !pierwsze && std::find(odznaczone.begin(), odznaczone.end(),
                                   std::pair(k.rodzaj, k.technologia)) != odznaczone.end();
        it->setCheckState(brak || odznaczony ? Qt::Unchecked : Qt::Checked);
        if (brak) {
            it->setText(it->text() + QStringLiteral("\n") + z_utf8(*brak));
            it->setForeground(QColor(110, 110, 110));
            it->setToolTip(z_utf8(*brak));
        }
    }
}

void OknoDoboru::pokaz_wymagania() {
    // The boxes are ticked only when RESULTS_SCOPE is 3 and the project requires that capacity.
    // The fields always receive the project's texts, even when their boxes are unticked.
    const bool zakres = projekt_.RESULTS_SCOPE == 3;
    znacznik_Nt_->setChecked(zakres && projekt_.RESULTS_MIN_NT_REQUIRED);
    znacznik_Nw_->setChecked(zakres && projekt_.RESULTS_MIN_NW_REQUIRED);
    pole_Nt_->setText(z_utf8(projekt_.RESULTS_MIN_NT_REQUIRED_VALUE));
    pole_Nw_->setText(z_utf8(projekt_.RESULTS_MIN_NW_REQUIRED_VALUE));
}

// Returns a copy of the project carrying the form's requirements. On any error it returns nullopt
// and puts the message in blad.
std::optional<Projekt> OknoDoboru::projekt_studium(QString& blad) const {
    Projekt q = projekt_;
    // An unticked box gives nullopt. A ticked one must parse with sep_ and be greater than zero;
    // !(x > 0) also rejects NaN.
    const auto wymagana = [&](QCheckBox* z, QLineEdit* p) -> std::optional<double> {
        if (!z->isChecked()) return std::nullopt;
        double x = 0;
        try {
            x = na_liczbe(p->text().trimmed().toStdString(), sep_);
        } catch (const BladKonwersji&) {
            throw std::invalid_argument("Wymagana nośność nie jest liczbą: " +
                                        p->text().toStdString());
        }
        if (!(x > 0)) throw std::invalid_argument("Wymagana nośność musi być większa od zera.");
        return x;
    };
    try {
        const auto Nt = wymagana(znacznik_Nt_, pole_Nt_);
        const auto Nw = wymagana(znacznik_Nw_, pole_Nw_);
        // The project's own requirement keeps its texts as typed.
        const bool jak_w_projekcie =
            projekt_.RESULTS_SCOPE == 3 && Nt.has_value() == projekt_.RESULTS_MIN_NT_REQUIRED &&
            Nw.has_value() == projekt_.RESULTS_MIN_NW_REQUIRED &&
            (!Nt || pole_Nt_->text().toStdString() == projekt_.RESULTS_MIN_NT_REQUIRED_VALUE) &&
            (!Nw || pole_Nw_->text().toStdString() == projekt_.RESULTS_MIN_NW_REQUIRED_VALUE);
        // Otherwise ustaw_wymagania writes the parsed values into the copy. The comparison above
        // uses the untrimmed text, so an added space counts as a change.
        if (!jak_w_projekcie) ustaw_wymagania(q, Nt, Nw);
    } catch (const std::invalid_argument& b) {
        blad = QString::fromUtf8(b.what());
        return std::nullopt;
    }
    // The finished copy must also pass komunikat_wymagan; a returned message blocks the run.
    if (const auto brak = komunikat_wymagan(q)) {
        blad = z_utf8(*brak);
        return std::nullopt;
    }
    return q;
}

// The range option delegates to rozmiary_przedzialu. The list is split on ';' with blank pieces
// skipped, so "0,30; ;0,40;" gives two sizes. An empty list gives an empty vector, not an error.
std::optional<std::vector<double>> OknoDoboru::rozmiary(QString& blad) const {
    const auto liczba = [&](const QString& t) {
        try {
            return na_liczbe(t.trimmed().toStdString(), sep_);
        } catch (const BladKonwersji&) {
            throw std::invalid_argument("Rozmiar nie jest liczbą: " + t.toStdString());
        }
    };
    try {
        if (opcja_przedzial_->isChecked())
            return rozmiary_przedzialu(liczba(pole_od_->text()), liczba(pole_do_->text()),
                                       liczba(pole_co_->text()));
        std::vector<double> r;
        for (const QString& t : pole_lista_->text().split(';', Qt::SkipEmptyParts))
            if (!t.trimmed().isEmpty()) r.push_back(liczba(t));
        if (r.size() > najwiecej_rozmiarow) throw std::invalid_argument("zbyt wiele rozmiarów");
        return r;
    } catch (const std::invalid_argument& b) {
        blad = QString::fromUtf8(b.what());
        return std::nullopt;
    }
}

// Each ticked kind is combined with the sizes by kandydaci_rozmiarow. A size error is ignored here
// and treated as no sizes, because oblicz reports it through rozmiary.
std::vector<KandydatStudium> OknoDoboru::kandydaci() const {
    std::vector<KandydatStudium> rodzaje;
    for (int i = 0; i < lista_->count(); ++i) {
        const QListWidgetItem* it = lista_->item(i);
        if (it->checkState() == Qt::Checked)
            rodzaje.push_back({it->data(rola_rodzaju).toInt(), it->data(rola_technologii).toInt(),
                               std::nullopt, std::nullopt});
    }
    QString blad;
    const auto r = rozmiary(blad);
    return kandydaci_rozmiarow(rodzaje, r.value_or(std::vector<double>{}));
}

bool OknoDoboru::oblicz() {
    // Refuses while a study runs, or before ustaw_dane has supplied data.
    if (trwa() || !ma_dane_) return false;
    QString blad;
    const auto q = projekt_studium(blad);
    // Sizes are parsed only when the project is valid, so blad keeps the first error.
    const auto r = q ? rozmiary(blad) : std::nullopt;
    const auto k = kandydaci();
    // "No pile ticked" is reported only when the other inputs are valid, so it never hides an
    // earlier error.
    if (q && r && k.empty()) blad = "Nie zaznaczono żadnego pala.";
    if (!q || !r || k.empty()) {
        stan_->setText(blad);
        return false;
    }
    // A null QString clears the old results but leaves the status text, which is replaced below.
    wyczysc_wyniki({});
    projekt_obliczen_ = *q;
    try {
        // The required capacities come from the validated copy. A conversion error stops the run
        // before any thread starts.
        const DaneObliczen d = czytaj_dane(*q, tablica_, sep_);
        wymagane_Nt_ = d.wymagane_Nt;
        wymagane_Nw_ = d.wymagane_Nw;
    } catch (const BladKonwersji& b) {
        stan_->setText(QString::fromUtf8(b.what()));
        return false;
    }
    przerwij_ = false;
    postep_->setRange(0, static_cast<int>(k.size()));
    postep_->setValue(0);
    stan_->setText(QString("Obliczenia: %1 pali …").arg(k.size()));
    const unsigned pokolenie = pokolenie_;
    // The thread captures copies of the project, table, separator and candidates, so ustaw_dane
    // can change the members while it runs. Only this and przerwij_ are shared.
    watek_ = std::thread([this, q = *q, t = tablica_, sep = sep_, k, pokolenie] {
        OpcjeStudium o;
        o.przerwij = &przerwij_;
        // Widgets may be touched only on the GUI thread, so each progress report is posted there
        // as a queued call.
        o.postep = [this](std::size_t gotowe, std::size_t) {
            QMetaObject::invokeMethod(
                this, [this, gotowe] { postep_->setValue(static_cast<int>(gotowe)); },
                Qt::QueuedConnection);
        };
        std::vector<WynikKandydata> w;
        QString blad;
        try {
            w = studium(q, t, sep, k, o);
        } catch (const std::exception& b) {
            blad = QString::fromUtf8(b.what());
        }
        // The flag is read after the study returns, so a set flag marks the results as partial.
        const bool przerwane = przerwij_.load();
        QMetaObject::invokeMethod(
            this,
            [this, w = std::move(w), blad, przerwane, pokolenie]() mutable {
                // Runs on the GUI thread once the worker has posted it. A hide may already have
                // joined the thread, hence the joinable check. A stale generation only refreshes
                // the buttons.
                if (watek_.joinable()) watek_.join();
                if (pokolenie != pokolenie_) {
                    stan_przyciskow();
                    return;
                }
                zakoncz(std::move(w), przerwane, blad);
            },
            Qt::QueuedConnection);
    });
    stan_przyciskow();
    return true;
}

void OknoDoboru::przerwij() {
    przerwij_ = true;
}

void OknoDoboru::czekaj() {
    while (trwa()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    QCoreApplication::processEvents();
}

// On an error the results stay cleared and only the message is shown. Otherwise candidates not
// marked przerwany are counted; for example, 10 results with 4 interrupted read "policzono 6 z
// 10".
void OknoDoboru::zakoncz(std::vector<WynikKandydata> wyniki, bool przerwane, QString blad) {
    if (!blad.isEmpty()) {
        stan_->setText(blad);
        stan_przyciskow();
        return;
    }
    wyniki_ = std::move(wyniki);
    const auto policzone = std::count_if(wyniki_.begin(), wyniki_.end(), [](const auto& w) {
        return w.status != StatusKandydata::przerwany;
    });
    stan_->setText(przerwane ? QString("Obliczenia przerwane: policzono %1 z %2 pali.")
                                   .arg(policzone)
                                   .arg(wyniki_.size())
                             : QString("Policzono %1 pali.").arg(wyniki_.size()));
    pokaz_wyniki();
}

// With both capacities required the radio button decides. With one, that one decides; with
// neither, this is false.
bool OknoDoboru::sciskanie() const {
    if (wymagane_Nt_ && wymagane_Nw_) return !opcja_wyciaganie_->isChecked();
    return wymagane_Nt_.has_value();
}

void OknoDoboru::pokaz_wyniki() {
    const bool grupa = projekt_obliczen_.PILE_GROUP == 1;
    const TabelaStudium t = tabela_studium(wyniki_, grupa, dokladnosc_, sep_);
    tabela_->setSortingEnabled(false);
    model_->clear();
    QStringList naglowki;
    for (const std::string& n : t.naglowki)
        naglowki << z_utf8(n);
    model_->setHorizontalHeaderLabels(naglowki);
    // A row's colour is its curve's: the curves are those of the results that have one, in order.
    std::size_t krzywe = 0;
    for (std::size_t i = 0; i < t.wiersze.size(); ++i) {
        const WierszStudium& w = t.wiersze[i];
        const std::optional<QColor> kolor =
            wyniki_[i].krzywa.empty() ? std::nullopt : std::optional(kolor_krzywej(krzywe++));
        QList<QStandardItem*> wiersz;
        const QString uwagi = [&] {
            QStringList u;
            for (const std::string& k : w.komunikaty)
                u << z_utf8(k);
            return u.join('\n');
        }();
        for (std::size_t k = 0; k < w.komorki.size(); ++k) {
            const KomorkaStudium& c = w.komorki[k];
            auto* it = new QStandardItem(z_utf8(c.tekst));
            if (t.liczbowe[k]) {
                // A cell without a number sorts as infinity, placing it last in ascending order.
                it->setData(c.liczba.value_or(std::numeric_limits<double>::infinity()),
                            rola_sortowania);
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            } else {
                it->setData(z_utf8(c.tekst), rola_sortowania);
            }
            if (w.czerwony) it->setForeground(Qt::red);
            if (!uwagi.isEmpty()) it->setToolTip(uwagi);
            wiersz << it;
        }
        // The row's index in wyniki_ is kept in the first column, so wybrany can map back through
        // the proxy after the user sorts.
        wiersz.front()->setData(static_cast<qulonglong>(i), rola_wyniku);
        if (kolor) wiersz.front()->setData(*kolor, Qt::DecorationRole);
        model_->appendRow(wiersz);
    }
    tabela_->setSortingEnabled(true);
    // Re-enabling sorting sorts by the header's indicator. Column -1 on both view and proxy
    // restores the order of wyniki_.
    tabela_->sortByColumn(-1, Qt::AscendingOrder);
    sortowanie_->sort(-1);
    tabela_->resizeColumnsToContents();
    stan_przyciskow();
    pokaz_wykres();
}

void OknoDoboru::pokaz_wykres() {
    std::vector<KrzywaStudium> krzywe;
    // The legend names the kind only when the curves are of several kinds.
    const bool jeden_rodzaj =
        std::all_of(wyniki_.begin(), wyniki_.end(), [&](const WynikKandydata& w) {
            return w.kandydat.rodzaj == wyniki_.front().kandydat.rodzaj;
        });
    for (const WynikKandydata& wynik : wyniki_) {
        if (wynik.krzywa.empty()) continue;
        QString opis = nazwa_kandydata(wynik.kandydat);
        const QString technologia =
            z_utf8(std::string(tekst_technologii(wynik.kandydat.technologia)));
        // With a single kind the legend shows only the technology, when the name ends with it.
        if (jeden_rodzaj && !technologia.isEmpty() && opis.endsWith(technologia))
            opis = technologia;
        if (wynik.rozmiar)
            opis += QStringLiteral(", D = ") + z_utf8(liczba_na_tekst(3, *wynik.rozmiar, sep_));
        krzywe.push_back(krzywa_studium(opis, wynik.krzywa, wynik.wiersz, sciskanie()));
    }
    // The requirement line drawn matches the chart's direction: Nt when pressing, Nw when pulling.
    wykres_->pokaz(projekt_obliczen_.Input, std::move(krzywe),
                   sciskanie() ? wymagane_Nt_ : wymagane_Nw_, sciskanie(),
                   projekt_obliczen_.PILE_GROUP == 1, sep_);
}

void OknoDoboru::wyczysc_wyniki(const QString& powod) {
    wyniki_.clear();
    model_->clear();
    wykres_->wyczysc();
    postep_->setValue(0);
    // A null reason keeps the status text, while an empty non-null one clears it.
    if (!powod.isNull()) stan_->setText(powod);
    stan_przyciskow();
}

void OknoDoboru::stan_przyciskow() {
    const bool biegnie = trwa();
    przycisk_oblicz_->setEnabled(!biegnie);
    przycisk_przerwij_->setEnabled(biegnie);
    const auto w = wybrany();
    // Accepting needs a selected result whose status is ok; export needs any results. Both are
    // disabled while a study runs.
    przycisk_przyjmij_->setEnabled(!biegnie && w && wyniki_[*w].status == StatusKandydata::ok);
    przycisk_docx_->setEnabled(!biegnie && !wyniki_.empty());
    przycisk_xlsx_->setEnabled(!biegnie && !wyniki_.empty());
    const bool oba = wymagane_Nt_ && wymagane_Nw_;
    // With at most one requirement the direction is set to match it. Blocking opcja_wyciaganie_
    // keeps its toggled handler from redrawing the chart here.
    if (!oba && !wyniki_.empty()) {
        const QSignalBlocker b(opcja_wyciaganie_);
        (wymagane_Nt_ ? opcja_wciskanie_ : opcja_wyciaganie_)->setChecked(true);
    }
    wybor_kierunku_->setEnabled(oba && !biegnie && !wyniki_.empty());
}

std::optional<std::size_t> OknoDoboru::wybrany() const {
    const QModelIndex i = tabela_->currentIndex();
    // The current index counts only while its row is selected, so a ctrl-click deselection leaves
    // nothing chosen.
    if (!i.isValid() || !tabela_->selectionModel()->isRowSelected(i.row(), {})) return std::nullopt;
    const QModelIndex z = sortowanie_->mapToSource(i.siblingAtColumn(0));
    const QVariant n = model_->itemFromIndex(z.siblingAtColumn(0))->data(rola_wyniku);
    // The stored index is checked against wyniki_, so a row without it or out of range gives
    // nullopt.
    if (!n.isValid() || n.toULongLong() >= wyniki_.size()) return std::nullopt;
    return static_cast<std::size_t>(n.toULongLong());
}

void OknoDoboru::przyjmij() {
    const auto i = wybrany();
    if (trwa() || !i || wyniki_[*i].status != StatusKandydata::ok) return;
    const WynikKandydata w = wyniki_[*i];
    // The variant is built from the project the study ran on, with the chosen candidate applied,
    // and is handed to the callback when one is set.
    const Projekt wariant = projekt_kandydata(projekt_obliczen_, tablica_, w.kandydat);
    if (polaczenia_.przyjmij_wariant) polaczenia_.przyjmij_wariant(wariant);
    QString opis = nazwa_kandydata(w.kandydat);
    if (w.rozmiar) opis += QStringLiteral(", D = ") + z_utf8(liczba_na_tekst(3, *w.rozmiar, sep_));
    // The status names the kind, D with 3 decimals and Lc with 2, formatted with the window's
    // separator.
    if (w.wiersz)
        opis += QStringLiteral(", Lc = ") + z_utf8(liczba_na_tekst(2, *w.wiersz->Lc, sep_)) +
                QStringLiteral(" m");
    stan_->setText(QStringLiteral("Przyjęto wariant: ") + opis + QStringLiteral("."));
}

// Header lines for the export: the window title, the file title when set, then the requirement
// line. With neither requirement that line holds only its label.
std::vector<std::string> OknoDoboru::opis_eksportu() const {
    std::vector<std::string> o = {tytul_okna_doboru};
    if (!projekt_obliczen_.FILE_TITLE.empty()) o.push_back(projekt_obliczen_.FILE_TITLE);
    std::string wymagania = "Wymagana nośność pala:";
    if (wymagane_Nt_) wymagania += " Nt = " + liczba_na_tekst(2, *wymagane_Nt_, sep_) + " kN";
    if (wymagane_Nt_ && wymagane_Nw_) wymagania += ",";
    if (wymagane_Nw_) wymagania += " Nw = " + liczba_na_tekst(2, *wymagane_Nw_, sep_) + " kN";
    o.push_back(wymagania);
    return o;
}

void OknoDoboru::eksportuj(bool word) {
    if (wyniki_.empty() || trwa() || !polaczenia_.pytaj_o_plik) return;
    const QString wybrany =
        polaczenia_.pytaj_o_plik(word ? "Eksport do Word" : "Eksport do Excel",
                                 word ? "Dokument Word (*.docx)" : "Skoroszyt Excel (*.xlsx)",
                                 word ? "dobor_pala.docx" : "dobor_pala.xlsx");
    if (wybrany.isEmpty()) return;
    // The chosen name passes through nazwa_pliku_DOCX or nazwa_pliku_XLSX before the existence
    // check, so the check applies to the path actually written.
    const std::filesystem::path plik =
        word ? nazwa_pliku_DOCX(wybrany.toStdString()) : nazwa_pliku_XLSX(wybrany.toStdString());
    const QString nazwa = QString::fromStdString(plik.string());
    // Without a czy_zastapic callback an existing file is overwritten without asking.
    if (QFile::exists(nazwa) && polaczenia_.czy_zastapic && !polaczenia_.czy_zastapic(nazwa))
        return;
    try {
        std::optional<Rysunek> rysunek;
        // A picture is attached only when the chart is not empty: 24 × 15 cm at 150 dpi, captioned
        // by the direction the chart shows.
        if (!wykres_->pusty()) {
            constexpr double szerokosc = 24, wysokosc = 15;
            rysunek = Rysunek{png(wykres_->obraz(szerokosc, wysokosc, 150)), szerokosc, wysokosc,
                              wykres_->sciskanie()
                                  ? "Nośność pali na wciskanie w funkcji zagłębienia podstawy"
                                  : "Nośność pali na wyciąganie w funkcji zagłębienia podstawy"};
        }
        // The table is rebuilt from wyniki_ instead of read from the view, so the export keeps the
        // result order regardless of the user's sort.
        const TabelaStudium t =
            tabela_studium(wyniki_, projekt_obliczen_.PILE_GROUP == 1, dokladnosc_, sep_);
        if (word)
            zapisz_studium_DOCX(plik, opis_eksportu(), t, rysunek);
        else
            zapisz_studium_XLSX(plik, opis_eksportu(), t, rysunek);
        stan_->setText(QStringLiteral("Zapisano: ") + nazwa);
    } catch (const std::exception& b) {
        stan_->setText(QString::fromUtf8(b.what()));
    }
}

void OknoDoboru::hideEvent(QHideEvent* e) {
    // No study outlives the window: closing it (or Escape) stops the study and waits for it.
    if (!e->spontaneous()) {
        ++pokolenie_;
        przerwij_ = true;
        if (watek_.joinable()) watek_.join();
        stan_przyciskow();
    }
    QDialog::hideEvent(e);
}

} // namespace vireno
