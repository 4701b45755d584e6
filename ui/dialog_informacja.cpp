/*
 * Builds the fixed-size, always-on-top about box: a painted icon, the program name in large bold
 * type, the version text, a description, the author line, a link and an OK button that accepts.
 * The link is a QLabel subclass that restyles itself on hover and runs its action on mouse
 * release. Here that action calls otworz_instrukcje when it is set and does nothing otherwise.
 */
#include "ui/dialog_informacja.hpp"

#include "files/wersja.hpp"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vireno {

namespace {

// A link: black bold, navy bold underlined under the mouse; a click runs the action.
class Odnosnik : public QLabel {
  public:
    // wyglad(false) sets the resting style from the start, before any mouse event.
    Odnosnik(const char* nazwa, const QString& tekst, std::function<void()> akcja)
        : QLabel(tekst), akcja_(std::move(akcja)) {
        setObjectName(nazwa);
        setCursor(Qt::PointingHandCursor);
        wyglad(false);
    }

  protected:
    void enterEvent(QEnterEvent*) override { wyglad(true); }
    void leaveEvent(QEvent*) override { wyglad(false); }
    // Runs on the release of any mouse button, because the button is not checked.
    void mouseReleaseEvent(QMouseEvent*) override {
        if (akcja_) akcja_();
    }

  private:
    // Bold is set in both states, so the text keeps its width on hover; only the underline and the
    // colour switch.
    void wyglad(bool nad) {
        QFont f = font();
        f.setBold(true);
        f.setUnderline(nad);
        setFont(f);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, nad ? QColor(0, 0, 128) : QColor(Qt::black));
        setPalette(p);
    }

    std::function<void()> akcja_;
};

// The program's icon: a pile in the ground under a cap.
QPixmap ikona() {
    // Filled transparent first, so the area outside the drawn shapes shows the window background.
    QPixmap obraz(64, 64);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    // The ground fills the lower part from y 30 down. The cap runs from y 8 to 18, and the shaft
    // from y 18 to 58; both are drawn after the ground, so they lie over it.
    p.fillRect(0, 30, 64, 34, QColor(205, 170, 110));
    p.fillRect(12, 8, 40, 10, QColor(120, 120, 120));
    p.fillRect(26, 18, 12, 40, QColor(90, 90, 90));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    // Three lines meeting at (32, 6) form an arrow pointing down onto the cap.
    p.drawLine(32, 0, 32, 6);
    p.drawLine(28, 2, 32, 6);
    p.drawLine(36, 2, 32, 6);
    return obraz;
}

} // namespace

QString tekst_wersji() {
    // QString::number ignores the locale, so a version of 4 gives "wersja 4.0" with a dot on every
    // system.
    return "wersja " + QString::number(wersjaQVR, 'f', 1);
}

DialogInformacja::DialogInformacja(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("DialogInformacja");
    setWindowTitle(QString::fromUtf8("Informacja o programie"));
    setFixedSize(574, 333);

    auto* obraz = new QLabel;
    obraz->setObjectName("ikona");
    obraz->setPixmap(ikona());
    auto* nazwa = new QLabel(nazwaprogramu);
    nazwa->setObjectName("nazwa_programu");
    QFont duza = nazwa->font();
    duza.setPointSize(28);
    duza.setBold(true);
    nazwa->setFont(duza);
    auto* wersja = new QLabel(tekst_wersji());
    wersja->setObjectName("wersja");
    auto* opis = new QLabel(QString::fromUtf8(
        "Program służy do obliczania nośności pali fundamentowych osiowo wciskanych i "
        "wyciąganych (pojedynczych oraz w grupie) zgodnie z polską normą palową PN-83/B-02482 "
        "oraz komentarzem do normy."));
    opis->setObjectName("opis");
    opis->setWordWrap(true);

    auto* autor = new QLabel(QString::fromUtf8("Zespół programu Vireno"));
    autor->setObjectName("autor");
    QFont pogrubiona = autor->font();
    pogrubiona.setBold(true);
    autor->setFont(pogrubiona);
    auto* instrukcja =
        new Odnosnik("instrukcja", QString::fromUtf8("Wyświetl instrukcję użytkowania"), [this] {
            if (otworz_instrukcje) otworz_instrukcje();
        });
    auto* ok = new QPushButton("OK");
    ok->setObjectName("ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* naglowek = new QHBoxLayout;
    naglowek->addWidget(obraz);
    auto* tytul = new QVBoxLayout;
    tytul->addWidget(nazwa);
    tytul->addWidget(wersja);
    naglowek->addLayout(tytul, 1);

    auto* autorzy = new QHBoxLayout;
    autorzy->addWidget(new QLabel("Autor programu:"));
    autorzy->addWidget(autor);
    autorzy->addStretch();

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(naglowek);
    uklad->addWidget(opis);
    uklad->addLayout(autorzy);
    uklad->addWidget(instrukcja);
    uklad->addStretch();
    uklad->addWidget(ok, 0, Qt::AlignHCenter);
}

} // namespace vireno
