/*
 * Maps A4 sheet positions given in centimetres onto device units and draws the common parts of
 * printed pages with them. Strona scales by the device's width and height against the sheet's
 * sides for its orientation, Kursor walks a vertical position in centimetres down the page for
 * flowing rows, and the frame, logo and cell routines draw through a QPainter in those
 * coordinates. Two documents take the painting: DrukarkaQt drives a QPrinter, while PlikPdf
 * renders into a memory buffer and writes the file only in zamknij. Both expect rozpocznij before
 * drawing with malarz and zakoncz after; wykonaj_zadanie runs that sequence and turns failures
 * into a message for the user.
 */
#include "graphics/strona_wydruku.hpp"

#include "files/blad_pliku.hpp"
#include "files/plik.hpp"
#include "files/wersja.hpp"
#include "graphics/czcionki.hpp"
#include "graphics/daty_pdf.hpp"
#include "graphics/geometria.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "reports/tresc_raportu.hpp"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

namespace vireno {

namespace {

constexpr double szerokosc_a4 = 21.0;
// PDF pages are laid out at 600 dots per inch, so a full A4 portrait page is about 4961 by 7016
// device units.
constexpr int rozdzielczosc_pdf = 600;
constexpr double wysokosc_a4 = 29.7;

QPageLayout::Orientation orientacja_qt(Orientacja o) {
    return o == Orientacja::pionowa ? QPageLayout::Portrait : QPageLayout::Landscape;
}

QString tytul_programu() {
    return QString::fromStdString(nazwa_i_wersja_programu());
}

// Header and footer of both frames; the positions differ only by orientation.
struct PolozeniaRamy {
    // All positions are centimetres from the sheet's top left corner; pas_y1 is also the top of
    // the logo box.
    double pas_x1, pas_y1, pas_x2, pas_y2;
    double logo_x;
    double tytul_x, tytul_y;
    double podtytul_y;
    double stopka_y1, stopka_y2;
    double autor_x, wersja_x, stopka_tekst_y;
};

constexpr PolozeniaRamy rama_pionowa{3,    1.5,  19.5, 2.8, 4,     7.8,  1.63,
                                     2.27, 27.7, 28.2, 4,   16.25, 27.78};
// In landscape the header band ends at 4.3 cm, leaving 4.6 to 5.6 cm for the title line that
// rysuj_rame_pozioma adds below it.
constexpr PolozeniaRamy rama_pozioma{1.5,  3.0,  28.2, 4.3, 2.5,  6.3,  3.12,
                                     3.77, 19.0, 19.5, 2.5, 25.0, 19.08};

// The date above the page number at the header band's right end.
void rysuj_opis_strony(QPainter& p, const Strona& s, const PolozeniaRamy& r,
                       const OpisStrony& opis) {
    p.setFont(tahoma(8, true));
    // Texts are right-aligned by starting each its own advance left of a point 0.25 cm inside the
    // band's right end.
    const int prawa = s.x(r.pas_x2 - 0.25);
    const auto do_prawej = [&](double y, const QString& t) {
        pisz(p, prawa - p.fontMetrics().horizontalAdvance(t), s.y(y), t);
    };
    if (!opis.data.isEmpty()) do_prawej(r.tytul_y, opis.data);
    // Without a page count no number is written; the number sits 0.33 cm below the date.
    if (opis.stron > 0)
        do_prawej(r.tytul_y + 0.33, QString::fromStdString(numer_strony(opis.strona, opis.stron)));
}

void rysuj_rame(QPainter& p, const Strona& s, const PolozeniaRamy& r, const QString& podtytul,
                const OpisStrony& opis) {
    p.save();
    p.setPen(kolor_pasa());
    // Pen and brush share the band's colour, so the header band shows no separate outline.
    p.setBrush(kolor_pasa());
    p.drawRect(s.prostokat(r.pas_x1, r.pas_y1, r.pas_x2, r.pas_y2));
    const QPoint logo = s.punkt(r.logo_x, r.pas_y1);
    // Both sides of the logo box use the horizontal scale, so its 2.68 by 1.3 shape holds even
    // where the vertical scale differs.
    rysuj_logo(p, QRect(logo.x(), logo.y(), s.x(2.68), s.x(1.3)));

    p.setPen(kolor_tekstu_ramki());
    p.setFont(verdana(13, true));
    pisz_cm(p, s, r.tytul_x, r.tytul_y, tytul_programu());
    p.setFont(verdana(9, true));
    pisz_cm(p, s, r.tytul_x, r.podtytul_y, podtytul);
    rysuj_opis_strony(p, s, r, opis);

    // The footer band, unlike the header, is outlined in white.
    p.setPen(Qt::white);
    p.setBrush(kolor_pasa());
    p.drawRect(s.prostokat(r.pas_x1, r.stopka_y1, r.pas_x2, r.stopka_y2));
    p.setPen(kolor_tekstu_ramki());
    p.setFont(tahoma(8, true));
    pisz_cm(p, s, r.autor_x, r.stopka_tekst_y, linia_autora_wydruku());
    pisz_cm(p, s, r.wersja_x, r.stopka_tekst_y, nazwa_i_wersja_wydruku());
    p.restore();
}

QRect zmniejszony(const QRect& r, int o) {
    // Shrinks by o on every side, so width and height each lose 2 o.
    return r.adjusted(o, o, -o, -o);
}

void ramka_komorki(QPainter& p, const QRect& r) {
    p.save();
    p.setBrush(Qt::white);
    // Cells get a white fill and a 3-unit black border; save and restore hand the caller's pen and
    // brush back for the cell's text.
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(r);
    p.restore();
}

} // namespace

// Strona ------------------------------------------------------------------------------------

Strona::Strona(double szerokosc, double wysokosc, Orientacja o)
    : szerokosc_(szerokosc), wysokosc_(wysokosc), orientacja_(o) {}

int Strona::x(double cm) const {
    // A portrait device width covers 21 cm, a landscape one 29.7 cm: a device 2100 units wide in
    // portrait gives 100 units per cm, so x(3) is piksel(300).
    const double arkusz = orientacja_ == Orientacja::pionowa ? szerokosc_a4 : wysokosc_a4;
    return piksel(szerokosc_ / arkusz * cm);
}

int Strona::y(double cm) const {
    const double arkusz = orientacja_ == Orientacja::pionowa ? wysokosc_a4 : szerokosc_a4;
    return piksel(wysokosc_ / arkusz * cm);
}

int Strona::wciecie(double cm) const {
    // Divides by 21 cm whatever the orientation, so in landscape a value comes out 29.7 / 21 times
    // what x gives for it.
    return piksel(szerokosc_ / szerokosc_a4 * cm);
}

QRect Strona::prostokat(double x1, double y1, double x2, double y2) const {
    // QRect's two-point form includes its bottom-right point, hence the -1: the width is x(x2) -
    // x(x1), and rectangles sharing an edge in centimetres do not overlap.
    return QRect(QPoint(x(x1), y(y1)), QPoint(x(x2) - 1, y(y2) - 1));
}

// Kursor ------------------------------------------------------------------------------------

Kursor::Kursor(const Strona& s, double granica, double poczatek, double y)
    : strona_a4_(s), granica_(granica), poczatek_(poczatek), y_(y) {}

int Kursor::y_urzadzenia() const {
    return strona_a4_.y(y_);
}

bool Kursor::poza_strona(double h) const {
    // Both ends are converted to device rows before comparing, so the test agrees with where the
    // row would be drawn.
    return strona_a4_.y(y_ + h) > strona_a4_.y(granica_);
}

void Kursor::nowa_strona() {
    // A new page restarts at the first row's position and is counted.
    y_ = poczatek_;
    ++strona_;
}

bool nowa_strona_przed_wierszem(const Kursor& k, std::size_t i, std::size_t n,
                                std::size_t na_stronie, double h, double do_nastepnego) {
    // A row that does not fit starts a new page.
    if (k.poza_strona(h)) return true;
    // The second-to-last row also moves on when do_nastepnego does not fit and the page already
    // holds two rows, so the last row is not left alone on a new page: with n 10 the test applies
    // at i 8.
    return i + 2 == n && na_stronie >= 2 && k.poza_strona(do_nastepnego);
}

// Frames ------------------------------------------------------------------------------------

void rysuj_logo(QPainter& p, const QRect& pole) {
    // A pile driven through two soil layers into a bearing one: three bands and a dark shaft,
    // framed by the band's grey.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int w = pole.width();
    const int h = pole.height();
    // The margin is a tenth of the box height; the mark is a square as tall as the box's inside.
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
    // The shaft starts half a margin above the square, 0.16 of its side wide at 0.42 across, and
    // ends in a point 0.12 of its side long.
    pal.moveTo(sx, znak.top() - margines / 2.0);
    pal.lineTo(sx + szer, znak.top() - margines / 2.0);
    pal.lineTo(sx + szer, znak.bottom() - kw * 0.12);
    pal.lineTo(sx + szer / 2, znak.bottom());
    pal.lineTo(sx, znak.bottom() - kw * 0.12);
    pal.closeSubpath();
    p.drawPath(pal);
    // The frame's width grows with the box, never below 1.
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
    // The font is only ever shrunk, in proportion to the overflow: 10 pt needing 200 where 150 is
    // free becomes 7.5 pt; the potrzeba > 0 test keeps the division defined.
    if (potrzeba > miejsce && potrzeba > 0) {
        f.setPointSizeF(f.pointSizeF() * miejsce / potrzeba);
        p.setFont(f);
    }
    p.setPen(Qt::white);
    p.drawText(napis_pola, Qt::AlignLeft | Qt::AlignVCenter, nazwa);
    p.restore();
}

void rysuj_rame_pionowa(QPainter& p, const Strona& s, const OpisStrony& opis) {
    rysuj_rame(p, s, rama_pionowa,
               QString::fromUtf8("Obliczenia nośności pali zgodnie z PN-83/B-02482"), opis);
}

void rysuj_rame_pozioma(QPainter& p, const Strona& s, const QString& podtytul,
                        const QString& tytul_obliczen, const OpisStrony& opis) {
    rysuj_rame(p, s, rama_pozioma, podtytul, opis);
    p.setPen(Qt::black);
    p.setFont(tahoma(9, true));
    // The calculation title wraps within 1.5 to 28.2 cm across and 4.6 to 5.6 cm down, just below
    // the landscape header band.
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

QString nazwa_i_wersja_wydruku() {
    return tytul_programu();
}

// Cells -------------------------------------------------------------------------------------

void komorka_srodkowa(QPainter& p, const Strona& s, const QRect& r, const QString& tekst) {
    ramka_komorki(p, r);
    // The text keeps 0.05 cm clear of the border and stays on one line.
    p.drawText(zmniejszony(r, s.wciecie(0.05)), Qt::AlignCenter | Qt::TextSingleLine, tekst);
}

void komorka_lewa(QPainter& p, const Strona&, const QRect& r, const QString& tekst, int wciecie) {
    ramka_komorki(p, r);
    // The indent is in device units and comes from the caller; the Strona is not used.
    p.drawText(r.adjusted(wciecie, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               tekst);
}

void komorka_naglowka(QPainter& p, const Strona& s, const QRect& r, const QString& tekst) {
    komorka_srodkowa(p, s, r, tekst);
    p.save();
    p.setPen(QPen(Qt::black, 3));
    // A second 3-unit rule 0.04 cm above the bottom edge marks a header cell.
    const int y = r.bottom() - s.wciecie(0.04);
    p.drawLine(r.left(), y, r.right(), y);
    p.restore();
}

void napis(QPainter& p, const Strona& s, const QRect& r, const QString& tekst) {
    const QRect pole = zmniejszony(r, s.wciecie(0.01));
    // A caption wider than its narrow column is set smaller rather than cut.
    p.save();
    QFont f = p.font();
    // Shrinks by half a point until the text fits or the size reaches 5 pt; a 9 pt caption takes
    // at most eight steps, and text still too wide at 5 pt is drawn at that size.
    while (f.pointSizeF() > 5 && p.fontMetrics().horizontalAdvance(tekst) > pole.width()) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        // The painter gets each new size so that fontMetrics measures with it on the next test.
        p.setFont(f);
    }
    p.drawText(pole, Qt::AlignCenter | Qt::TextSingleLine, tekst);
    p.restore();
}

void pisz_cm(QPainter& p, const Strona& s, double x, double y, const QString& tekst) {
    pisz(p, s.x(x), s.y(y), tekst);
}

void pisz_zawijany(QPainter& p, const Strona& s, double x1, double y1, double x2, double y2,
                   const QString& tekst) {
    // Wraps at word boundaries inside the rectangle, aligned to its top left corner.
    p.drawText(s.prostokat(x1, y1, x2, y2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tekst);
}

// Printer documents -------------------------------------------------------------------------

DrukarkaQt::DrukarkaQt(QPrinter& drukarka, QString nazwa)
    : drukarka_(drukarka), nazwa_(std::move(nazwa)) {}

DrukarkaQt::~DrukarkaQt() {
    // Ends a painter still active when the object goes away, so an abandoned document is still
    // ended.
    if (malarz_ && malarz_->isActive()) malarz_->end();
}

Strona DrukarkaQt::arkusz(Orientacja o) const {
    // A const method that still sets A4 and the orientation on the referenced printer, so the
    // width and height it reads come from that layout.
    drukarka_.setPageSize(QPageSize(QPageSize::A4));
    drukarka_.setPageOrientation(orientacja_qt(o));
    return Strona(drukarka_.width(), drukarka_.height(), o);
}

void DrukarkaQt::ustaw_tytul(const QString& tytul) {
    drukarka_.setDocName(tytul);
    drukarka_.setCreator(QString::fromUtf8(nazwaprogramu));
}

void DrukarkaQt::rozpocznij(Orientacja o) {
    // The page setup is applied before begin so that the first page takes it.
    arkusz(o);
    orientacja_ = o;
    malarz_ = std::make_unique<QPainter>();
    if (!malarz_->begin(&drukarka_)) throw BladDrukarki("begin");
}

void DrukarkaQt::nowa_strona() {
    if (!drukarka_.newPage()) throw BladDrukarki("newPage");
}

void DrukarkaQt::zakoncz() {
    // Nothing to end when the painter never began or has already ended; a failing end throws.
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
    // Uses the orientation stored by rozpocznij rather than reading it from the printer.
    return Strona(drukarka_.width(), drukarka_.height(), orientacja_);
}

PlikPdf::PlikPdf(QString plik, QString nazwa)
    : sciezka_(QFile::encodeName(plik).toStdString()), plik_(std::move(plik)),
      nazwa_(std::move(nazwa)) {}

PlikPdf::PlikPdf(std::filesystem::path plik, QString nazwa)
    : sciezka_(std::move(plik)), plik_(QFile::decodeName(QByteArray::fromStdString(sciezka_))),
      nazwa_(std::move(nazwa)) {}

void PlikPdf::otworz() {
    // Only the first call checks the path and opens the buffer.
    if (bufor_) return;
    try {
        // The target is checked before any page is drawn, so an unwritable path fails at once,
        // rethrown as a BladZapisuPdf naming the file.
        sprawdz_zapis(sciezka_);
    } catch (const BladZapisu& b) {
        throw BladZapisuPdf(plik_, QString::fromStdString(b.powod()));
    }
    bufor_ = std::make_unique<QBuffer>(&bajty_);
    // The PDF goes into bajty_ in memory; the file on disk is written only in zamknij.
    bufor_->open(QIODevice::WriteOnly);
}

PlikPdf::~PlikPdf() {
    if (malarz_ && malarz_->isActive()) malarz_->end();
}

void PlikPdf::rozpocznij(Orientacja o) {
    const QPageLayout uklad(QPageSize(QPageSize::A4), orientacja_qt(o), QMarginsF());
    // The first call creates the writer at 600 dpi and begins the painter; later calls continue
    // the same document, so pages of both orientations can share one file.
    if (!pdf_) {
        otworz();
        pdf_ = std::make_unique<QPdfWriter>(bufor_.get());
        pdf_->setResolution(rozdzielczosc_pdf);
        pdf_->setCreator(QString::fromUtf8(nazwaprogramu));
        pdf_->setTitle(tytul_);
        pdf_->setPageLayout(uklad);
        malarz_ = std::make_unique<QPainter>();
        if (!malarz_->begin(pdf_.get())) throw BladDrukarki(plik_.toStdString());
    } else {
        // The layout is set before newPage so that the new page takes it.
        pdf_->setPageLayout(uklad);
        if (!pdf_->newPage()) throw BladDrukarki(plik_.toStdString());
    }
    otwarty_dokument_ = true;
    // stron_ counts every page begun, by rozpocznij or by nowa_strona.
    ++stron_;
}

void PlikPdf::nowa_strona() {
    if (!pdf_->newPage()) throw BladDrukarki(plik_.toStdString());
    ++stron_;
}

void PlikPdf::zakoncz() {
    // Only marks the document closed; the painter stays active for a later rozpocznij, and the
    // file is written by zamknij.
    otwarty_dokument_ = false;
}

QPainter& PlikPdf::malarz() {
    return *malarz_;
}

Strona PlikPdf::arkusz(Orientacja o) const {
    const QRect r = QPageLayout(QPageSize(QPageSize::A4), orientacja_qt(o), QMarginsF())
                        .fullRectPixels(rozdzielczosc_pdf);
    return Strona(r.width(), r.height(), o);
}

Strona PlikPdf::strona() const {
    // Reads the writer, so it needs a prior rozpocznij; the orientation comes from the writer's
    // current layout.
    const bool pionowa = pdf_->pageLayout().orientation() == QPageLayout::Portrait;
    return Strona(pdf_->width(), pdf_->height(),
                  pionowa ? Orientacja::pionowa : Orientacja::pozioma);
}

bool PlikPdf::zamknij() {
    otwarty_dokument_ = false;
    // Without a painter no page was begun, and no file is written.
    if (!malarz_) return false;
    // Ending the painter finishes the PDF in the buffer; the painter is dropped before the writer,
    // and the writer before the buffer it writes into.
    malarz_->end();
    malarz_.reset();
    pdf_.reset();
    bufor_.reset();
    // When data_ is set, the dates inside the finished bytes are set by ustal_daty_pdf before
    // writing.
    if (data_) ustal_daty_pdf(bajty_, *data_);
    try {
        // The whole document goes to disk in one zapisz_atomowo call; a failure is rethrown as a
        // BladZapisuPdf naming the file.
        zapisz_atomowo(sciezka_, std::string_view(bajty_.constData(),
                                                  static_cast<std::size_t>(bajty_.size())));
    } catch (const BladZapisu& b) {
        throw BladZapisuPdf(plik_, QString::fromStdString(b.powod()));
    }
    return true;
}

// Failures ----------------------------------------------------------------------------------

BladZapisuPdf::BladZapisuPdf(const QString& plik, const QString& powod)
    : BladDrukarki((plik + ": " + powod).toStdString()), plik_(plik), powod_(powod) {}

QString komunikat_zapisu_pdf(const BladZapisuPdf& b) {
    const QFileInfo plik(b.plik());
    // The message names the file, then its folder with native separators, then the reason.
    return QString::fromUtf8("Nie można zapisać pliku %1 w folderze %2: %3.")
        .arg(plik.fileName(), QDir::toNativeSeparators(plik.absolutePath()), b.powod());
}

QString komunikat_bledu_drukarki(const QString& nazwa) {
    return QString::fromUtf8("Drukarka ") + nazwa +
           QString::fromUtf8(
               " spowodowała błąd podczas wydruku danych. Zaleca się wybranie innej drukarki.");
}

bool wykonaj_zadanie(Drukarka& d, Orientacja o, const std::function<void(Drukarka&)>& rysuj,
                     const ZglaszanieBledu& zglos) {
    // The printer message is the default; only a PDF write failure replaces it with one naming the
    // file.
    QString komunikat = komunikat_bledu_drukarki(d.nazwa());
    try {
        d.rozpocznij(o);
        rysuj(d);
        d.zakoncz();
        return true;
    } catch (const BladZapisuPdf& b) {
        komunikat = komunikat_zapisu_pdf(b);
    } catch (const BladDrukarki&) {
    } catch (const BladKonwersji&) {
    }
    // After any caught failure the document is ended as far as it can be; exceptions of other
    // types leave the function without this cleanup or report.
    try {
        d.zakoncz();
    } catch (const BladDrukarki&) {
        // The document is being abandoned; the failure is reported below all the same.
    }
    // Reporting is optional; false tells the caller the job failed either way.
    if (zglos) zglos(d.nazwa(), komunikat);
    return false;
}

} // namespace vireno
