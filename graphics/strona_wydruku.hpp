#pragma once
// The page model shared by every printed page: an A4 sheet addressed in centimetres and
// converted to the printer's device units, the portrait and landscape frames, the table-cell
// primitives, the page-break rule and the printer documents the print jobs draw on.
//
// Units: functions taking `double` positions take centimetres on the A4 sheet (x from the
// left edge, y from the top, landscape positions on a sheet 29.7 cm wide); functions taking
// QRect or int take device units, obtained through Strona. Fonts are given in points, so
// they keep their size on any resolution.

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QPainter;
class QPrinter;
class QPdfWriter;
class QBuffer;

namespace vireno {

enum class Orientacja { pionowa, pozioma };

// Colours of the printed pages.
inline QColor kolor_pasa() {
    return {180, 180, 180};
} // frame and section bands
inline QColor kolor_tekstu_ramki() {
    return {80, 80, 80};
} // texts of the frame
inline QColor kolor_czerwony() {
    return {255, 0, 0};
} // verdict-dependent text

// Page-break limits and the line position on a new page (cm).
constexpr double granica_pionowa = 27.0;
constexpr double poczatek_pionowej = 3.8;
constexpr double granica_pozioma = 18.0;
constexpr double poczatek_poziomej = 5.5;        // column headings of the landscape tables
constexpr double pierwszy_wiersz_poziomej = 6.5; // their first row

// An A4 sheet in a printer's device units: portrait 21 × 29.7 cm, landscape 29.7 × 21 cm,
// scaled from the page size the printer reports. Every conversion rounds halves to even.
class Strona {
  public:
    // szerokosc, wysokosc: the page size in device units.
    Strona(double szerokosc, double wysokosc, Orientacja o);

    Orientacja orientacja() const { return orientacja_; }
    double szerokosc() const { return szerokosc_; } // device units
    double wysokosc() const { return wysokosc_; }   // device units

    int x(double cm) const; // round(width / 21 × cm), landscape round(width / 29.7 × cm)
    int y(double cm) const; // round(height / 29.7 × cm), landscape round(height / 21 × cm)
    // Small insets inside cells use the portrait horizontal unit
    // (width / 21) on every page.
    int wciecie(double cm) const;
    QPoint punkt(double x_cm, double y_cm) const { return {x(x_cm), y(y_cm)}; }
    // The rectangle between two corners given in cm (x1, y1 top left; x2, y2 bottom right).
    QRect prostokat(double x1, double y1, double x2, double y2) const;

  private:
    double szerokosc_;
    double wysokosc_;
    Orientacja orientacja_;
};

// Current line position of a page generator and the page-break rule, without a printer:
// an element that would lie below the limit moves to a new page, where y restarts. The
// comparison is made in device units, as the position is drawn.
class Kursor {
  public:
    // granica and poczatek in cm: 27 and 3.8 on portrait pages, 18 and 5.5 (or 6.5 under a
    // repeated heading) on landscape ones; y is the starting position in cm.
    Kursor(const Strona& s, double granica, double poczatek, double y);

    double y() const { return y_; }        // cm
    int y_urzadzenia() const;              // device units
    int strona() const { return strona_; } // pages begun so far after the first: 0, 1, …
    void przesun(double dy) { y_ += dy; }  // cm
    void ustaw(double y) { y_ = y; }       // cm
    // Whether the position y + h (cm) lies below the limit.
    bool poza_strona(double h = 0) const;
    // Moves to the top of a new page (y = poczatek); the caller draws the frame.
    void nowa_strona();

  private:
    Strona strona_a4_;
    double granica_;
    double poczatek_;
    double y_;
    int strona_ = 0;
};

// The page rule for row i of n of a table, checked over `h` below its top (0: at its top):
// a new page when the row crosses the limit, and also before the last but one row when the
// last, `do_nastepnego` below this row's top, would cross it alone — unless fewer than two
// rows of the table (`na_stronie`) would then stay behind. No row goes alone to a new page.
bool nowa_strona_przed_wierszem(const Kursor& k, std::size_t i, std::size_t n,
                                std::size_t na_stronie, double h, double do_nastepnego);

// Frames -------------------------------------------------------------------------------------

// What a page says of its place in the printing: the run's date ("Data obliczeń: …", empty
// for none) and "Strona X z Y" (none while stron is 0), right-aligned in the header band.
struct OpisStrony {
    QString data;
    int strona = 0;
    int stron = 0;
};

// The program's mark, drawn (no picture file) into a box in device units.
void rysuj_logo(QPainter& p, const QRect& pole);

// Portrait frame of every text page: grey header band (3, 1.5)-(19.5, 2.8) cm with the mark,
// the program's name and version (Verdana 13 bold), the standard's line (Verdana 9 bold) and
// the page's date and number, grey footer band (3, 27.7)-(19.5, 28.2) cm with the attribution
// and the program's name and version (Tahoma 8 bold). Leaves the painter's pen, brush and
// font changed.
void rysuj_rame_pionowa(QPainter& p, const Strona& s, const OpisStrony& opis);

// Landscape frame of the graphic page and the tables: header band (1.5, 3.0)-(28.2, 4.3) cm
// with the mark, name and version, `podtytul` (Verdana 9 bold) at (6.3, 3.77) and the page's
// date and number; footer band (1.5, 19.0)-(28.2, 19.5); then "TYTUŁ OBLICZEŃ: " + tytul + "."
// (Tahoma 9 bold black), word-wrapped in (1.5, 4.6)-(28.2, 5.6) cm.
void rysuj_rame_pozioma(QPainter& p, const Strona& s, const QString& podtytul,
                        const QString& tytul_obliczen, const OpisStrony& opis);

// The three subtitles of the landscape documents.
QString podtytul_wykresu();         // "Wykres przyrostu nośności pala wraz z głębokością"
QString podtytul_parametrow_pala(); // "Parametry pośrednie nośności pala"
QString podtytul_fundamentu();      // "Parametry pośrednie fundamentu zastępczego"

// The attribution and the program's name and version printed in the footers.
QString linia_autora_wydruku();
QString nazwa_i_wersja_wydruku();

// Table cells (device units; text in the painter's current font and pen colour) -------------

// A rectangle filled white and outlined black with a pen 3 device units wide, then `tekst` on
// one line centred in the rectangle shrunk by 0.05 cm on every side.
void komorka_srodkowa(QPainter& p, const Strona& s, const QRect& r, const QString& tekst);

// The same rectangle; `tekst` on one line, vertically centred, from the left edge plus
// `wciecie` device units (use Strona::wciecie for a cm indent).
void komorka_lewa(QPainter& p, const Strona& s, const QRect& r, const QString& tekst, int wciecie);

// A framed centred cell (usually with an empty text, the heading lines being written with
// napis) and a second horizontal line 0.04 cm above its bottom edge: the double rule under
// column headings.
void komorka_naglowka(QPainter& p, const Strona& s, const QRect& r, const QString& tekst = {});

// Text on one line centred in the rectangle shrunk by 0.01 cm, no outline; set smaller when
// it would not fit.
void napis(QPainter& p, const Strona& s, const QRect& r, const QString& tekst);

// Text with its top left corner at (x, y) cm, transparent background.
void pisz_cm(QPainter& p, const Strona& s, double x, double y, const QString& tekst);

// Text word-wrapped inside the rectangle (x1, y1)-(x2, y2) cm, from its top left.
void pisz_zawijany(QPainter& p, const Strona& s, double x1, double y1, double x2, double y2,
                   const QString& tekst);

// Printer documents -------------------------------------------------------------------------

// Anything the printer or its driver refuses: a document that does not begin, a page that
// does not start.
class BladDrukarki : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A PDF file that cannot be written: the file and the system's reason, which the user can act
// on (another folder), unlike a printer fault.
class BladZapisuPdf : public BladDrukarki {
  public:
    BladZapisuPdf(const QString& plik, const QString& powod);
    const QString& plik() const { return plik_; }
    const QString& powod() const { return powod_; }

  private:
    QString plik_;
    QString powod_;
};

// "Nie można zapisać pliku " + file + " w folderze " + folder + ": " + reason + "."
QString komunikat_zapisu_pdf(const BladZapisuPdf& b);

// Where the print jobs draw. Each job is one document: rozpocznij, pages, zakoncz.
class Drukarka {
  public:
    virtual ~Drukarka() = default;
    // The name shown in the print window and in the failure message.
    virtual QString nazwa() const = 0;
    // Begins a document on A4 in the orientation; the first page is open. Throws BladDrukarki.
    virtual void rozpocznij(Orientacja o) = 0;
    // Starts the next page of the open document. Throws BladDrukarki.
    virtual void nowa_strona() = 0;
    // Ends the open document; nothing when none is open. Throws BladDrukarki.
    virtual void zakoncz() = 0;
    virtual bool otwarta() const = 0;
    // Painter and sheet of the current page (valid while a document is open).
    virtual QPainter& malarz() = 0;
    virtual Strona strona() const = 0;
    // The sheet a document in the orientation will get, known before it begins.
    virtual Strona arkusz(Orientacja o) const = 0;
    // The title the documents carry (PDF Title, the print queue's document name); the
    // creator is the program.
    virtual void ustaw_tytul(const QString&) {}
    // The current page's place in the printing; nothing known by default.
    virtual OpisStrony opis_strony() const { return {}; }
};

// A QPrinter (a system printer, or its PDF output): every document is its own print job.
// The paper is set to A4 in the orientation when a document begins or its sheet is asked for.
class DrukarkaQt : public Drukarka {
  public:
    DrukarkaQt(QPrinter& drukarka, QString nazwa);
    ~DrukarkaQt() override;
    QString nazwa() const override { return nazwa_; }
    void rozpocznij(Orientacja o) override;
    void nowa_strona() override;
    void zakoncz() override;
    bool otwarta() const override;
    QPainter& malarz() override;
    Strona strona() const override;
    Strona arkusz(Orientacja o) const override;
    void ustaw_tytul(const QString& tytul) override;

  private:
    QPrinter& drukarka_;
    QString nazwa_;
    std::unique_ptr<QPainter> malarz_;
    Orientacja orientacja_ = Orientacja::pionowa;
};

// A PDF file that collects every document of one printing as consecutive pages (each
// document starts on a new page in its own orientation), 600 dots per inch, no margins.
// The pages are made in memory; the file is written whole, as every file of the program, only
// when zamknij succeeds, so a failed printing leaves no half file.
class PlikPdf : public Drukarka {
  public:
    explicit PlikPdf(QString plik, QString nazwa = QStringLiteral("PDF"));
    // A name given as bytes is written under those very bytes.
    explicit PlikPdf(std::filesystem::path plik, QString nazwa = QStringLiteral("PDF"));
    ~PlikPdf() override;
    QString nazwa() const override { return nazwa_; }
    // Checks that the file can be written, so that a folder that takes no file is known
    // before anything is drawn. Throws BladZapisuPdf.
    void otworz();
    // The day the file's creation and modification dates say (midnight, UTC), so that the
    // same printing gives the same bytes; none: the current time.
    void ustaw_date(std::optional<std::chrono::year_month_day> data) { data_ = data; }
    // Throws BladZapisuPdf when the file cannot be created.
    void rozpocznij(Orientacja o) override;
    void nowa_strona() override;
    void zakoncz() override;
    bool otwarta() const override { return otwarty_dokument_; }
    QPainter& malarz() override;
    Strona strona() const override;
    Strona arkusz(Orientacja o) const override;
    void ustaw_tytul(const QString& tytul) override { tytul_ = tytul; }
    // Writes the file; false when no page was drawn. Throws BladZapisuPdf with the system's
    // reason when it cannot be written (the old file is then left as it was).
    bool zamknij();
    int liczba_stron() const { return stron_; }

  private:
    std::filesystem::path sciezka_;
    QString plik_;
    QString nazwa_;
    QString tytul_;
    std::optional<std::chrono::year_month_day> data_;
    QByteArray bajty_;
    std::unique_ptr<QBuffer> bufor_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> malarz_;
    bool otwarty_dokument_ = false;
    int stron_ = 0;
};

// Reports a printer failure: caption and text of the message box.
using ZglaszanieBledu = std::function<void(const QString& tytul, const QString& tekst)>;

// "Drukarka " + name + " spowodowała błąd podczas wydruku danych. Zaleca się wybranie innej
// drukarki."
QString komunikat_bledu_drukarki(const QString& nazwa);

// One print job: begins a document in the orientation, lets `rysuj` draw its pages, ends it.
// A failure of the printer (BladDrukarki) or of a value read for it (BladKonwersji) is
// reported with the printer's name as caption (a PDF file that cannot be written with its own
// message, komunikat_zapisu_pdf), the open document is ended, and false is returned so the
// caller skips the remaining jobs.
bool wykonaj_zadanie(Drukarka& d, Orientacja o, const std::function<void(Drukarka&)>& rysuj,
                     const ZglaszanieBledu& zglos);

} // namespace vireno
