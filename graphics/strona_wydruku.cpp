#include "graphics/strona_wydruku.hpp"

#include "files/wersja.hpp"
#include "graphics/czcionki.hpp"
#include "graphics/geometria.hpp"
#include "graphics/zapis_pliku.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <cmath>

namespace vireno {

namespace {

constexpr double szerokosc_a4 = 21.0;
constexpr double wysokosc_a4 = 29.7;

QPageLayout::Orientation orientacja_qt(Orientacja o) {
    return o == Orientacja::pionowa ? QPageLayout::Portrait : QPageLayout::Landscape;
}

QString tytul_programu() {
    return QString::fromUtf8(nazwaprogramu) + ' ' +
           QString::fromStdString(
               kropka_dziesietna(liczba_na_tekst(1, wersjaQVR, Separator::przecinek)));
}

// Header and footer of both frames; the positions differ only by orientation.
struct PolozeniaRamy {
    double pas_x1, pas_y1, pas_x2, pas_y2;
    double logo_x;
    double tytul_x, tytul_y;
    double podtytul_y;
    double stopka_y1, stopka_y2;
    double autor_x, adres_x, stopka_tekst_y;
};

constexpr PolozeniaRamy rama_pionowa{3,    1.5,  19.5, 2.8, 4,     7.8,  1.63,
                                     2.27, 27.7, 28.2, 4,   16.25, 27.78};
constexpr PolozeniaRamy rama_pozioma{1.5,  3.0,  28.2, 4.3, 2.5,  6.3,  3.12,
                                     3.77, 19.0, 19.5, 2.5, 25.0, 19.08};

void rysuj_rame(QPainter& p, const Strona& s, const PolozeniaRamy& r, const QString& podtytul) {
    p.save();
    p.setPen(kolor_pasa());
    p.setBrush(kolor_pasa());
    p.drawRect(s.prostokat(r.pas_x1, r.pas_y1, r.pas_x2, r.pas_y2));
    const QPoint logo = s.punkt(r.logo_x, r.pas_y1);
    rysuj_logo(p, QRect(logo.x(), logo.y(), s.x(2.68), s.x(1.3)));

    p.setPen(kolor_tekstu_ramki());
    p.setFont(verdana(13, true));
    pisz_cm(p, s, r.tytul_x, r.tytul_y, tytul_programu());
    p.setFont(verdana(9, true));
    pisz_cm(p, s, r.tytul_x, r.podtytul_y, podtytul);

    p.setPen(Qt::white);
    p.setBrush(kolor_pasa());
    p.drawRect(s.prostokat(r.pas_x1, r.stopka_y1, r.pas_x2, r.stopka_y2));
    p.setPen(kolor_tekstu_ramki());
    p.setFont(tahoma(8, true));
    pisz_cm(p, s, r.autor_x, r.stopka_tekst_y, linia_autora_wydruku());
    pisz_cm(p, s, r.adres_x, r.stopka_tekst_y, adres_wydruku());
    p.restore();
}

QRect zmniejszony(const QRect& r, int o) {
    return r.adjusted(o, o, -o, -o);
}

void ramka_komorki(QPainter& p, const QRect& r) {
    p.save();
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(r);
    p.restore();
}

} // namespace

// Strona ------------------------------------------------------------------------------------

Strona::Strona(double szerokosc, double wysokosc, Orientacja o)
    : szerokosc_(szerokosc), wysokosc_(wysokosc), orientacja_(o) {}

int Strona::x(double cm) const {
    const double arkusz = orientacja_ == Orientacja::pionowa ? szerokosc_a4 : wysokosc_a4;
    return piksel(szerokosc_ / arkusz * cm);
}

int Strona::y(double cm) const {
    const double arkusz = orientacja_ == Orientacja::pionowa ? wysokosc_a4 : szerokosc_a4;
    return piksel(wysokosc_ / arkusz * cm);
}

int Strona::wciecie(double cm) const {
    return piksel(szerokosc_ / szerokosc_a4 * cm);
}

QRect Strona::prostokat(double x1, double y1, double x2, double y2) const {
    return QRect(QPoint(x(x1), y(y1)), QPoint(x(x2) - 1, y(y2) - 1));
}

// Kursor ------------------------------------------------------------------------------------

Kursor::Kursor(const Strona& s, double granica, double poczatek, double y)
    : strona_a4_(s), granica_(granica), poczatek_(poczatek), y_(y) {}

int Kursor::y_urzadzenia() const {
    return strona_a4_.y(y_);
}

bool Kursor::poza_strona(double h) const {
    return strona_a4_.y(y_ + h) > strona_a4_.y(granica_);
}

void Kursor::nowa_strona() {
    y_ = poczatek_;
    ++strona_;
}

// Frames ------------------------------------------------------------------------------------

void rysuj_logo(QPainter& p, const QRect& pole) {
    // A pile driven through two soil layers into a bearing one: three bands and a dark shaft,
    // framed by the band's grey.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int w = pole.width();
    const int h = pole.height();
    const int margines = h / 10;
    const QRect wnetrze = zmniejszony(pole, margines);
    const int kw = wnetrze.height();
    const QRect znak(wnetrze.left(), wnetrze.top(), kw, kw);
    p.setPen(Qt::NoPen);
    const QColor warstwy[] = {{236, 214, 160}, {196, 160, 110}, {140, 110, 80}};
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRect(znak.left(), znak.top() + i * kw / 3, kw, kw / 3 + 1), warstwy[i]);
    p.setBrush(QColor(60, 60, 60));
    QPainterPath pal;
    const double sx = znak.left() + kw * 0.42;
    const double szer = kw * 0.16;
    pal.moveTo(sx, znak.top() - margines / 2.0);
    pal.lineTo(sx + szer, znak.top() - margines / 2.0);
    pal.lineTo(sx + szer, znak.bottom() - kw * 0.12);
    pal.lineTo(sx + szer / 2, znak.bottom());
    pal.lineTo(sx, znak.bottom() - kw * 0.12);
    pal.closeSubpath();
    p.drawPath(pal);
    p.setPen(QPen(Qt::white, std::max(1, w / 120)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(znak);

    // The name beside the mark, fitted to the rest of the box.
    QRect napis_pola(znak.right() + margines, wnetrze.top(),
                     wnetrze.right() - znak.right() - margines, kw);
    QFont f = verdana(10, true);
    p.setFont(f);
    const QString nazwa = QString::fromUtf8(nazwaprogramu).toUpper();
    const double miejsce = napis_pola.width();
    const double potrzeba = p.fontMetrics().horizontalAdvance(nazwa);
    if (potrzeba > miejsce && potrzeba > 0) {
        f.setPointSizeF(f.pointSizeF() * miejsce / potrzeba);
        p.setFont(f);
    }
    p.setPen(Qt::white);
    p.drawText(napis_pola, Qt::AlignLeft | Qt::AlignVCenter, nazwa);
    p.restore();
}

void rysuj_rame_pionowa(QPainter& p, const Strona& s) {
    rysuj_rame(p, s, rama_pionowa,
               QString::fromUtf8("Obliczenia nośności pali zgodnie z PN-83/B-02482"));
}

void rysuj_rame_pozioma(QPainter& p, const Strona& s, const QString& podtytul,
                        const QString& tytul_obliczen) {
    rysuj_rame(p, s, rama_pozioma, podtytul);
    p.setPen(Qt::black);
    p.setFont(tahoma(9, true));
    pisz_zawijany(p, s, 1.5, 4.6, 28.2, 5.6,
                  QString::fromUtf8("TYTUŁ OBLICZEŃ: ") + tytul_obliczen + '.');
}

QString podtytul_wykresu() {
    return QString::fromUtf8("Wykres przyrostu nośności pala wraz z głębokością");
}

QString podtytul_parametrow_pala() {
    return QString::fromUtf8("Parametry pośrednie nośności pala");
}

QString podtytul_fundamentu() {
    return QString::fromUtf8("Parametry pośrednie fundamentu zastępczego");
}

QString linia_autora_wydruku() {
    return QString::fromUtf8("Program Vireno - zespół programu Vireno");
}

QString adres_wydruku() {
    return QStringLiteral("vireno.example.org");
}

// Cells -------------------------------------------------------------------------------------

void komorka_srodkowa(QPainter& p, const Strona& s, const QRect& r, const QString& tekst) {
    ramka_komorki(p, r);
    p.drawText(zmniejszony(r, s.wciecie(0.05)), Qt::AlignCenter | Qt::TextSingleLine, tekst);
}

void komorka_lewa(QPainter& p, const Strona&, const QRect& r, const QString& tekst, int wciecie) {
    ramka_komorki(p, r);
    p.drawText(r.adjusted(wciecie, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               tekst);
}

void komorka_naglowka(QPainter& p, const Strona& s, const QRect& r, const QString& tekst) {
    komorka_srodkowa(p, s, r, tekst);
    p.save();
    p.setPen(QPen(Qt::black, 3));
    const int y = r.bottom() - s.wciecie(0.04);
    p.drawLine(r.left(), y, r.right(), y);
    p.restore();
}

void napis(QPainter& p, const Strona& s, const QRect& r, const QString& tekst) {
    p.drawText(zmniejszony(r, s.wciecie(0.01)), Qt::AlignCenter | Qt::TextSingleLine, tekst);
}

void pisz_cm(QPainter& p, const Strona& s, double x, double y, const QString& tekst) {
    pisz(p, s.x(x), s.y(y), tekst);
}

void pisz_zawijany(QPainter& p, const Strona& s, double x1, double y1, double x2, double y2,
                   const QString& tekst) {
    p.drawText(s.prostokat(x1, y1, x2, y2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tekst);
}

// Printer documents -------------------------------------------------------------------------

DrukarkaQt::DrukarkaQt(QPrinter& drukarka, QString nazwa)
    : drukarka_(drukarka), nazwa_(std::move(nazwa)) {}

DrukarkaQt::~DrukarkaQt() {
    if (malarz_ && malarz_->isActive()) malarz_->end();
}

void DrukarkaQt::rozpocznij(Orientacja o) {
    drukarka_.setPageSize(QPageSize(QPageSize::A4));
    drukarka_.setPageOrientation(orientacja_qt(o));
    orientacja_ = o;
    malarz_ = std::make_unique<QPainter>();
    if (!malarz_->begin(&drukarka_)) throw BladDrukarki("begin");
}

void DrukarkaQt::nowa_strona() {
    if (!drukarka_.newPage()) throw BladDrukarki("newPage");
}

void DrukarkaQt::zakoncz() {
    if (!otwarta()) return;
    if (!malarz_->end()) throw BladDrukarki("end");
}

bool DrukarkaQt::otwarta() const {
    return malarz_ && malarz_->isActive();
}

QPainter& DrukarkaQt::malarz() {
    return *malarz_;
}

Strona DrukarkaQt::strona() const {
    return Strona(drukarka_.width(), drukarka_.height(), orientacja_);
}

PlikPdf::PlikPdf(QString plik, QString nazwa) : plik_(std::move(plik)), nazwa_(std::move(nazwa)) {}

PlikPdf::~PlikPdf() {
    if (malarz_ && malarz_->isActive()) malarz_->end();
    if (zapis_) zapis_->cancelWriting();
}

void PlikPdf::rozpocznij(Orientacja o) {
    const QPageLayout uklad(QPageSize(QPageSize::A4), orientacja_qt(o), QMarginsF());
    if (!pdf_) {
        zapis_ = std::make_unique<QSaveFile>(plik_);
        if (!zapis_->open(QIODevice::WriteOnly)) throw BladDrukarki(plik_.toStdString());
        pdf_ = std::make_unique<QPdfWriter>(zapis_.get());
        pdf_->setResolution(600);
        pdf_->setCreator(QString::fromUtf8(nazwaprogramu));
        pdf_->setPageLayout(uklad);
        malarz_ = std::make_unique<QPainter>();
        if (!malarz_->begin(pdf_.get())) throw BladDrukarki(plik_.toStdString());
    } else {
        pdf_->setPageLayout(uklad);
        if (!pdf_->newPage()) throw BladDrukarki(plik_.toStdString());
    }
    otwarty_dokument_ = true;
    ++stron_;
}

void PlikPdf::nowa_strona() {
    if (!pdf_->newPage()) throw BladDrukarki(plik_.toStdString());
    ++stron_;
}

void PlikPdf::zakoncz() {
    otwarty_dokument_ = false;
}

QPainter& PlikPdf::malarz() {
    return *malarz_;
}

Strona PlikPdf::strona() const {
    const bool pionowa = pdf_->pageLayout().orientation() == QPageLayout::Portrait;
    return Strona(pdf_->width(), pdf_->height(),
                  pionowa ? Orientacja::pionowa : Orientacja::pozioma);
}

bool PlikPdf::zamknij() {
    otwarty_dokument_ = false;
    if (!malarz_) return false;
    malarz_->end();
    malarz_.reset();
    pdf_.reset();
    const QString powod = zakoncz_zapis(*zapis_);
    zapis_.reset();
    if (!powod.isEmpty()) throw BladDrukarki(powod.toStdString());
    return true;
}

// Failures ----------------------------------------------------------------------------------

QString komunikat_bledu_drukarki(const QString& nazwa) {
    return QString::fromUtf8("Drukarka ") + nazwa +
           QString::fromUtf8(
               " spowodowała błąd podczas wydruku danych. Zaleca się wybranie innej drukarki.");
}

bool wykonaj_zadanie(Drukarka& d, Orientacja o, const std::function<void(Drukarka&)>& rysuj,
                     const ZglaszanieBledu& zglos) {
    try {
        d.rozpocznij(o);
        rysuj(d);
        d.zakoncz();
        return true;
    } catch (const BladDrukarki&) {
    } catch (const BladKonwersji&) {
    }
    try {
        d.zakoncz();
    } catch (const BladDrukarki&) {
        // The document is being abandoned; the failure is reported below all the same.
    }
    if (zglos) zglos(d.nazwa(), komunikat_bledu_drukarki(d.nazwa()));
    return false;
}

} // namespace vireno
