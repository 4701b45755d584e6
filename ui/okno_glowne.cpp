// The main window's layout: captions and hints as the project defines them, each page's
// controls at their defined positions; the pages scroll when the window is smaller.

#include "ui/okno_glowne.hpp"

#include "files/projekt_plik.hpp"
#include "files/ustawienia.hpp"
#include "graphics/czcionki.hpp"
#include "model/pal.hpp"
#include "model/parametry.hpp"
#include "ui/filtry_klawiszy.hpp"
#include "ui/kolko_myszy.hpp"
#include "ui/kopiowanie_siatki.hpp"
#include "ui/model_warstw.hpp"
#include "ui/model_wynikow.hpp"
#include "ui/niepelne_dane.hpp"
#include "ui/siatka_warstw.hpp"
#include "ui/uklad_okien.hpp"
#include "ui/warstwy.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

namespace vireno {

namespace {

// Stretch factors, not widths: in the horizontal layout below, width left over once each side's
// minimum is met is shared 541 to 449 between the input pages and the drawings.
constexpr int szerokosc_notatnika = 541;
constexpr int szerokosc_stron = 449;
// What a page holds: its frame at (4, 4) and a margin of 4 around it.
constexpr QSize strona_danych{4 + 527 + 4, 4 + 572 + 4};
// The rows of the project's identity above the layer table of the "Dane" page.
constexpr int wiersze_metryki = 48;
// The lines of the capacity used under the verdict of the "Wyniki" page.
constexpr int wiersze_wykorzystania = 32;
// What a drawing page holds: its 435 by 570 frame at (4, 4) with a margin of 4, so 443 by 578.
// This is the page's minimum size, below which its scroll area scrolls.
constexpr QSize strona_rysunku{4 + 435 + 4, 4 + 570 + 4};
// Room for one of a group's comparison lines under the verdict: two lines of text.
constexpr int wysokosc_uwagi_grupy = 32;
// The results page's frames below the grid, as they stand without those lines.
constexpr int wysokosc_ramki_warunkow = 176 + wiersze_wykorzystania;
// The frames' base positions, which uloz_wyniki shifts: 410 + 32 = 442 for the comparison frame
// and 484 + 32 = 516 for the results frame, or 506 and 580 once two group lines of 32 are shown.
constexpr int y_ramki_porownania = 410 + wiersze_wykorzystania;
constexpr int y_ramki_wynikow = 484 + wiersze_wykorzystania;
// The results frame's third row of buttons: the pile study.
constexpr int wiersz_doboru = 32;

// A page of fixed content that scrolls when the window is smaller than the content.
QScrollArea* przewijana(QWidget* strona) {
    // Each page gets its own scroll area, so the tab widgets hold only scroll areas.
    // przewin_do_pola relies on that when it looks for the area a field sits in.
    auto* p = new QScrollArea;
    p->setFrameShape(QFrame::NoFrame);
    // With a resizable widget the page stretches to fill the viewport but not below its minimum
    // size. So each page's setMinimumSize decides when the scroll bars appear.
    p->setWidgetResizable(true);
    p->setWidget(strona);
    return p;
}

// The whole field, not only its text cursor, in view of the page it is on.
void przewin_do_pola(QWidget* pole) {
    // Walks up from the field to the nearest enclosing scroll area. A null field, as focusChanged
    // passes when focus leaves the program, or a field outside any scroll area does nothing.
    for (QWidget* w = pole ? pole->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* strona = qobject_cast<QScrollArea*>(w)) {
            // The field's rectangle in the coordinates of the scrolled page, not of the field's
            // own parent frame, which is what ensureVisible measures in.
            const QRect r(pole->mapTo(strona->widget(), QPoint(0, 0)), pole->size());
            // Margins of half the size plus 4 around the centre keep the whole field and 4 pixels
            // around it in view. For a 50 by 20 field that is 29 across and 14 down.
            strona->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 4,
                                  r.height() / 2 + 4);
            return;
        }
}

// A positive width gives the label a fixed box (16 high by default) that its text may wrap or be
// cut in. Otherwise the label takes the size of its text.
QLabel* etykieta(QWidget* rodzic, const QString& tekst, int x, int y, int w = -1, int h = 16) {
    auto* e = new QLabel(tekst, rodzic);
    e->move(x, y);
    if (w > 0)
        e->resize(w, h);
    else
        e->adjustSize();
    return e;
}

// The object name is how polacz_pola later finds the field to attach its key filter. Every field
// is 20 pixels high.
QLineEdit* pole(QWidget* rodzic, const char* nazwa, int x, int y, int w) {
    auto* p = new QLineEdit(rodzic);
    p->setObjectName(nazwa);
    p->setGeometry(x, y, w, 20);
    return p;
}

// Radio buttons are always 18 pixels high; the name identifies the button, as for the fields.
QRadioButton* opcja(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y, int w) {
    auto* r = new QRadioButton(tekst, rodzic);
    r->setObjectName(nazwa);
    r->setGeometry(x, y, w, 18);
    return r;
}

QGroupBox* ramka(QWidget* rodzic, const QString& tytul, int x, int y, int w, int h) {
    auto* g = new QGroupBox(tytul, rodzic);
    g->setGeometry(x, y, w, h);
    return g;
}

// An empty hint sets no tooltip at all rather than an empty one.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst,
                      const QString& podpowiedz, int x, int y, int w, int h) {
    auto* p = new QPushButton(tekst, rodzic);
    p->setObjectName(nazwa);
    p->setGeometry(x, y, w, h);
    if (!podpowiedz.isEmpty()) p->setToolTip(podpowiedz);
    return p;
}

// Each button's id is the value the project stores for that choice. polacz_pola's wybierz selects
// by these ids, so they must match the project's values. A QButtonGroup is exclusive unless told
// otherwise.
QButtonGroup* grupa_opcji(QObject* rodzic, std::initializer_list<std::pair<QRadioButton*, int>> o) {
    auto* g = new QButtonGroup(rodzic);
    for (const auto& [r, wartosc] : o)
        g->addButton(r, wartosc);
    return g;
}

// The grids keep their defined column widths: a slightly smaller face lets a four-digit
// capacity with two decimals fit a 45-pixel column whole.
void dopasuj_siatke(QTableView* siatka) {
    // Every grid passed in gets 7.5 points for cells and header alike, whatever the window's font.
    QFont f = siatka->font();
    f.setPointSizeF(7.5);
    siatka->setFont(f);
    siatka->horizontalHeader()->setFont(f);
    // With no elision a value wider than its column is clipped at the edge instead of having its
    // digits replaced by an ellipsis.
    siatka->setTextElideMode(Qt::ElideNone);
}

// The widget's own font is copied and changed, so only this widget and its children turn bold.
void pogrub(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

void podkresl(QWidget* w) {
    QFont f = w->font();
    f.setUnderline(true);
    w->setFont(f);
}

// A picture that reports mouse presses (the charts pick a length).
class Obraz : public QLabel {
  public:
    using QLabel::QLabel;
    // Called with the y of the press in the picture's coordinates. When it is unset a press does
    // nothing beyond QLabel's own handling.
    std::function<void(int y)> nacisniety;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The picture is centred in a label 540 pixels high in design, so (height − 540) / 2 is
        // the picture's top edge. A label stretched to 600 puts the top at 30, and a press at 130
        // reports 100. The press is then passed on to QLabel.
        if (nacisniety) nacisniety(e->position().toPoint().y() - (height() - 540) / 2);
        QLabel::mousePressEvent(e);
    }
};

// The mouse wheel steps the current row of the results grid instead of scrolling it.
class KolkoWierszy : public QObject {
  public:
    // Parented to the grid, so the filter is destroyed with it.
    explicit KolkoWierszy(QTableView* siatka) : QObject(siatka), siatka_(siatka) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Only wheel events are taken over; every other event reaches the grid unchanged.
        if (e->type() != QEvent::Wheel) return false;
        // Turning the wheel towards the user (negative delta) moves one row down, and away moves
        // one row up, whatever the size of the turn.
        const int krok = static_cast<QWheelEvent*>(e)->angleDelta().y() < 0 ? 1 : -1;
        const int wiersz = siatka_->currentIndex().row() + krok;
        // The row stays within the model. With no current row (−1), a turn down selects row 0 and
        // a turn up does nothing. A turn past either end leaves the current row unchanged.
        if (wiersz >= 0 && wiersz < siatka_->model()->rowCount())
            siatka_->setCurrentIndex(siatka_->model()->index(wiersz, 0));
        // The event counts as handled even when the row could not move, so the wheel never scrolls
        // the grid's viewport.
        return true;
    }

  private:
    QTableView* siatka_;
};

} // namespace

// A comma when the system locale writes decimals with a comma, and a dot for every other decimal
// point.
Separator separator_systemu() {
    return QLocale::system().decimalPoint() == QString(",") ? Separator::przecinek
                                                            : Separator::kropka;
}

// The order matters. Settings come before the new project that uses them, the models before the
// pages whose grids show them, and the undo stack before the menu that makes undo actions from it.
OknoGlowne::OknoGlowne(const Srodowisko& s, QWidget* rodzic)
    : QMainWindow(rodzic), srodowisko_(s),
      ustawienia_(QDir(s.katalog_ustawien).filePath("setup.ini").toStdString()), sep_(s.separator) {
    setObjectName("Form1");
    // Every window of the program is made by this one: the wheel rule holds in all of them.
    chron_pola_przed_kolkiem(*qApp);
    // Tahoma or its stand-in, mapped at start-up.
    setFont(tahoma(8));

    // Settings: the precision of capacities, the default γm and the analysis option.
    try {
        // If reading fails, the message is shown and the precision, γm and analysis option keep
        // the values they had. The window is still built.
        const UstawieniaStartowe u = ustawienia_startowe(ustawienia_, sep_);
        dokladnosc_ = u.dokladnosc;
        wsp_q_t_ = u.wsp_q_t;
        analysis_ = u.analysis;
    } catch (const std::exception& b) {
        pokaz_blad(QString::fromUtf8(b.what()));
    }
    // Built from the γm and analysis option just read, so it must follow the settings block.
    projekt_ = nowy_projekt(wsp_q_t_, analysis_);
    // The user-pile dialog starts with a constant section and the reduction ticked; "Nowy"
    // later clears both.
    projekt_.PILE_USER_SHAFT_VARIABLE = 0;
    projekt_.PILE_USER_FRICTION_REDUCTION = true;
    zapamietaj_nowy_projekt();
    wczytaj_tablice_wspolczynnikow();

    // Both layer models and the results model must exist before buduj_dane, buduj_obliczenia and
    // buduj_wyniki, which hand them to their grids.
    model_danych_ = new ModelWarstw(projekt_, kolumny_danych(), sep_, this);
    model_parametrow_ = new ModelWarstw(projekt_, kolumny_parametrow(), sep_, this);
    model_wynikow_ = new ModelWynikow(sep_, this);
    niepelne_dane_ = new OknoNiepelneDane(this);
    buduj_okna_pomocnicze();
    uruchom_autozapis();

    // Created before buduj_menu, which builds the Cofnij and Ponów actions from it, and before the
    // connection below.
    historia_ = new QUndoStack(this);
    // What a layer edit did to the zones holds for the project it left, not after the next step.
    connect(historia_, &QUndoStack::indexChanged, this, [this] {
        // The status line is cleared only while it still shows the zones' message. An empty
        // opis_stref_ never matches, so other messages are left alone.
        if (!opis_stref_.isEmpty() && statusBar()->currentMessage() == opis_stref_)
            statusBar()->clearMessage();
    });
    buduj_menu();
    auto* srodek = new QWidget(this);
    setCentralWidget(srodek);
    auto* pasek = new QWidget(srodek);
    // Fixed at 30 pixels, the height of the 30-pixel tool buttons buduj_pasek places at y 0.
    pasek->setFixedHeight(30);
    buduj_pasek(pasek);

    notatnik_ = new QTabWidget(srodek);
    notatnik_->setObjectName("PageControl1");
    // Each input page is wrapped in its own scroll area, so it keeps its fixed layout and scrolls
    // when the window is smaller.
    notatnik_->addTab(przewijana(buduj_dane()), "Dane");
    notatnik_->addTab(przewijana(buduj_obliczenia()), "Obliczenia");
    notatnik_->addTab(przewijana(buduj_wyniki()), "Wyniki");

    strony_ = new QTabWidget(srodek);
    strony_->setObjectName("PageControl2");
    // Image1, Image2 and Image3 are set through the reference parameter of buduj_strone_rysunku,
    // each to a new Obraz.
    strony_->addTab(przewijana(buduj_strone_rysunku(" Przekrój geotechniczny ", "Image1", Image1)),
                    "Podłoże gruntowe");
    strony_->addTab(
        przewijana(buduj_strone_rysunku(" Przyrost nośności na wciskanie ", "Image2", Image2)),
        "Pal wciskany");
    strony_->addTab(
        przewijana(buduj_strone_rysunku(" Przyrost nośności na wyciąganie ", "Image3", Image3)),
        "Pal wyciągany");

    // The inputs on the left keep their full width, scrolling only up and down; the drawings
    // take what is left over.
    notatnik_->setMinimumWidth(strona_danych.width() +
                               style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                               4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    auto* strony = new QHBoxLayout;
    strony->setSpacing(8);
    // The stretch factors split spare width; notatnik_'s minimum width set above still holds
    // first.
    strony->addWidget(notatnik_, szerokosc_notatnika);
    strony->addWidget(strony_, szerokosc_stron);
    // Margins and spacing of 4 around the tool bar and the two tab widgets.
    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->setSpacing(4);
    uklad->addWidget(pasek);
    uklad->addLayout(strony, 1);
    // Image2 and Image3 were created as Obraz by buduj_strone_rysunku, so the callback can be set
    // on them. A press on either chart goes with its picture y to the same length choice.
    static_cast<Obraz*>(Image2)->nacisniety = [this](int y) { wybierz_dlugosc_na_wykresie(y); };
    static_cast<Obraz*>(Image3)->nacisniety = [this](int y) { wybierz_dlugosc_na_wykresie(y); };

    // Runs only after all three input pages exist. It finds fields by object name and reads
    // wybory_ by position, so it depends on the pages being built in this order.
    polacz_pola();
    // However the focus arrives (Tab, a mnemonic, a message pointing at a field), a page that
    // scrolls brings the field into view.
    connect(qApp, &QApplication::focusChanged, this,
            [](QWidget*, QWidget* pole) { przewin_do_pola(pole); });
    odswiez_tytul();
    // The window's minimum size; umiesc_okno below is given the defined size plus the status bar's
    // height.
    setMinimumSize(minimalny_rozmiar_okna);
    // The status bar (where a written report is, when nothing opens it) lies below the
    // contents, which open at their defined size.
    umiesc_okno(this, &ustawienia_, rozmiar_okna + QSize(0, statusBar()->sizeHint().height()));

    // The controls are filled from the project before the profile is drawn, and the history is
    // cleared after the filling is done.
    pokaz_projekt();
    ukryj_wyniki();
    rysuj_profil();
    wyczysc_historie();
    obserwuj_pliki_wspolne();
}

// Without the disconnect, the indexChanged lambda could run while the stack is being destroyed and
// read statusBar() and opis_stref_ of a window whose own members are already gone.
OknoGlowne::~OknoGlowne() {
    // The history clears itself as the window's child, when the window is half gone.
    historia_->disconnect(this);
}

// Every menu and command has a mnemonic; the defined ones ("&Plik", "Zapisz &jako ...",
// "P&omoc", "&O programie") are kept and the others chosen not to clash with them.
void OknoGlowne::buduj_menu() {
    // The File menu is kept in a member; pokaz_ostatnie_pliki is called only after the separator
    // before Za&kończ exists.
    menu_plik_ = menuBar()->addMenu("&Plik");
    QMenu* plik = menu_plik_;
    auto* nowy = plik->addAction("&Nowy", this, &OknoGlowne::polecenie_nowy);
    nowy->setShortcut(QKeySequence("Ctrl+N"));
    auto* otworz = plik->addAction("&Otwórz", this, &OknoGlowne::polecenie_otworz);
    otworz->setShortcut(QKeySequence("Ctrl+O"));
    auto* zapisz = plik->addAction("&Zapisz", this, &OknoGlowne::polecenie_zapisz);
    zapisz->setShortcut(QKeySequence("Ctrl+S"));
    plik->addAction("Zapisz &jako ...", this, &OknoGlowne::polecenie_zapisz_jako);
    plik->addSeparator();
    plik->addAction("&Import danych", this, &OknoGlowne::polecenie_import);
    plik->addSeparator();
    // The separator is kept as koniec_ostatnich_ after the list of recent files is given its place
    // between the two separators.
    koniec_ostatnich_ = plik->addSeparator();
    plik->addAction("Za&kończ", this, &OknoGlowne::polecenie_zakoncz);
    pokaz_ostatnie_pliki();

    // Keys of the two commands used most, from any page.
    const auto skrot = [this](const char* nazwa, const QKeySequence& k, void (OknoGlowne::*f)()) {
        auto* a = new QAction(this);
        a->setObjectName(nazwa);
        a->setShortcut(k);
        addAction(a);
        connect(a, &QAction::triggered, this, f);
    };
    // F9 and Ctrl+P are bound here as shortcuts of the whole window.
    skrot("klawisz_oblicz", QKeySequence(Qt::Key_F9), &OknoGlowne::oblicz_z_klawiatury);
    skrot("klawisz_drukuj", QKeySequence("Ctrl+P"), &OknoGlowne::drukuj_wyniki);

    auto* edycja = menuBar()->addMenu("&Edycja");
    // The undo action's text and enabled state follow the stack: the text is Cofnij plus the next
    // step's description, and the action is disabled when nothing is left to undo.
    auto* cofnij = historia_->createUndoAction(this, "Cofnij");
    cofnij->setShortcut(QKeySequence::Undo);
    auto* ponow = historia_->createRedoAction(this, "Ponów");
    // Ctrl+Y everywhere, besides the platform's own keys (Ctrl+Shift+Z here); one key twice
    // would make the shortcut ambiguous.
    QList<QKeySequence> klawisze_ponow = QKeySequence::keyBindings(QKeySequence::Redo);
    // Where the platform already binds Ctrl+Y to redo, the list is left as it is. Otherwise Ctrl+Y
    // is put first, so it is the key the menu shows.
    if (!klawisze_ponow.contains(QKeySequence("Ctrl+Y")))
        klawisze_ponow.prepend(QKeySequence("Ctrl+Y"));
    ponow->setShortcuts(klawisze_ponow);
    edycja->addAction(cofnij);
    edycja->addAction(ponow);

    auto* wyniki = menuBar()->addMenu("&Wyniki");
    // The same command the Dobór pala button on the results page calls.
    wyniki->addAction("&Dobór pala ...", this, &OknoGlowne::otworz_dobor);

    auto* ustawienia = menuBar()->addMenu("&Ustawienia");
    ustawienia->addAction("&Ustawienia programu", this, &OknoGlowne::otworz_ustawienia);
    ustawienia->addAction("&Współczynniki technologiczne", this,
                          [this] { otworz_wspolczynniki(); });

    auto* pomoc = menuBar()->addMenu("P&omoc");
    auto* instrukcja = pomoc->addAction("&Instrukcja użytkowania", this,
                                        [this] { otworz_dokument("Instrukcja.pdf"); });
    // F1 opens the manual from anywhere in the window.
    instrukcja->setShortcut(QKeySequence(Qt::Key_F1));
    pomoc->addAction("&Broszura", this, [this] { otworz_dokument("Broszura.pdf"); });
    pomoc->addSeparator();
    pomoc->addAction("&O programie", this, &OknoGlowne::otworz_informacje);
}

void OknoGlowne::buduj_pasek(QWidget* pasek) {
    struct Narzedzie {
        const char* nazwa;
        const char* podpowiedz;
        QStyle::StandardPixmap ikona;
        void (OknoGlowne::*polecenie)();
    };
    const Narzedzie narzedzia[] = {
        {"SpeedButton1", "Nowy plik", QStyle::SP_FileIcon, &OknoGlowne::polecenie_nowy},
        {"SpeedButton2", "Otwórz plik", QStyle::SP_DialogOpenButton, &OknoGlowne::polecenie_otworz},
        {"SpeedButton3", "Zapisz do pliku", QStyle::SP_DialogSaveButton,
         &OknoGlowne::polecenie_zapisz},
    };
    // The three tool buttons are 30 wide at x 4, 36 and 68: a step of 32 leaves 2 pixels between
    // them.
    int x = 4;
    for (const Narzedzie& n : narzedzia) {
        auto* b = new QToolButton(pasek);
        b->setObjectName(n.nazwa);
        b->setIcon(style()->standardIcon(n.ikona));
        b->setToolTip(n.podpowiedz);
        b->setAutoRaise(true);
        b->setGeometry(x, 0, 30, 30);
        // A click on a tool button does not take the focus from the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, n.polecenie);
        x += 32;
    }
    // The two picture areas of the bar carry no content of their own yet.
    auto* obraz4 = new QLabel(pasek);
    obraz4->setObjectName("Image4");
    obraz4->setGeometry(110, 0, 300, 30);
    auto* obraz5 = new QLabel(pasek);
    obraz5->setObjectName("Image5");
    obraz5->setGeometry(714, 0, 300, 30);
}

QWidget* OknoGlowne::buduj_dane() {
    auto* strona = new QWidget;
    // The page's minimum is 535 by 580 + 48 = 628. The frame and everything in it are pushed down
    // by the 48 pixels of the identity rows, and scrolling begins below that height.
    strona->setMinimumSize(strona_danych + QSize(0, wiersze_metryki));
    // The frame is 572 + 48 = 620 high, ending 4 above the page's minimum height.
    auto* g = ramka(strona, " Parametry podłoża gruntowego ", 4, 4, 527, 572 + wiersze_metryki);

    etykieta(g, "Tytuł obliczeń", 10, 24);
    // Each entry ties a field to the project member it edits. polacz_pola connects every one of
    // them to zapisz_kontrolki.
    pola_.push_back({pole(g, "Edit11", 100, 22, 415), &Projekt::FILE_TITLE});
    etykieta(g, "Rzędna terenu", 10, 48);
    pola_.push_back({pole(g, "Edit17", 100, 46, 60), &Projekt::GROUND_LEVEL});
    etykieta(g, "m npm", 165, 48);
    // Who and what the calculation is for: every report prints them for the checker.
    etykieta(g, "Nr projektu", 215, 48);
    pola_.push_back({pole(g, "PROJECT_NUMBER", 300, 46, 215), &Projekt::PROJECT_NUMBER});
    etykieta(g, "Obiekt", 10, 72);
    pola_.push_back({pole(g, "OBJECT_NAME", 100, 70, 415), &Projekt::OBJECT_NAME});
    etykieta(g, "Projektant", 10, 96);
    pola_.push_back({pole(g, "DESIGNER", 100, 94, 185), &Projekt::DESIGNER});
    etykieta(g, "Sprawdzający", 300, 96);
    pola_.push_back({pole(g, "CHECKER", 385, 94, 130), &Projekt::CHECKER});

    // d moves the layer grid and every frame below it down by the height of the identity rows, so
    // the grid begins at 72 + 48 = 120.
    const int d = wiersze_metryki;
    DBGrid = new SiatkaWarstw(model_danych_, {true}, sep_, g);
    DBGrid->setObjectName("DBGrid");
    DBGrid->setGeometry(10, 72 + d, 478, 32 + 111);
    // Five columns, 37 + 150 + 62 + 62 + 62 = 373 pixels of the grid's 478.
    const int szerokosci[] = {37, 150, 62, 62, 62};
    for (int k = 0; k < 5; ++k)
        DBGrid->setColumnWidth(k, szerokosci[k]);
    DBGrid->setFocusPolicy(Qt::StrongFocus);
    dopasuj_siatke(DBGrid);

    auto* nowa = przycisk(g, "przycisk_nowa_warstwa", "Nowa warstwa (strzałka w dół)",
                          "Tworzy kolejną warstwę", 10, 220 + d, 180, 24);
    auto* usun = przycisk(g, "przycisk_usun_warstwe", "Usuń warstwę", "Usuwa bieżącą warstwę", 194,
                          220 + d, 110, 24);
    auto* wstaw =
        przycisk(g, "przycisk_wstaw_warstwe", "Wstaw pomiędzy warstwami",
                 "Wstawia dodatkową warstwę pomiędzy istniejącymi", 308, 220 + d, 180, 24);
    // Buttons take focus only by clicking, so Tab goes from field to field without stopping on
    // them.
    for (QPushButton* b : {nowa, usun, wstaw})
        b->setFocusPolicy(Qt::ClickFocus);
    connect(nowa, &QPushButton::clicked, this, &OknoGlowne::nowa_warstwa);
    connect(usun, &QPushButton::clicked, this, &OknoGlowne::usun_biezaca_warstwe);
    connect(wstaw, &QPushButton::clicked, this, &OknoGlowne::wstaw_warstwe_przed_biezaca);

    auto* nasyp = ramka(g, " Świeży nasyp gruntowy ", 10, 250 + d, 165, 100);
    auto* r5 = opcja(nasyp, "RadioButton5", "Brak świeżego nasypu", 8, 20, 150);
    auto* r6 = opcja(nasyp, "RadioButton6", "Liczba warstw gruntu", 8, 40, 125);
    pola_.push_back({pole(nasyp, "Edit6", 134, 39, 26), &Projekt::RECENT_SOIL_LAYER_NO});
    etykieta(nasyp, "stanowiąca świeży nasyp", 26, 60);
    etykieta(nasyp, "gruntowy", 26, 76);
    // The order of wybory_ is relied on: polacz_pola takes entries 0, 1, 2 and 5 as the fill,
    // negative friction, ground water and interpolation groups. Inserting a choice before these
    // shifts those positions.
    wybory_.push_back({grupa_opcji(this, {{r5, 0}, {r6, 1}}), &Projekt::RECENT_SOIL_LAYER});

    auto* tarcie = ramka(g, " Tarcie negatywne gruntu ", 180, 250 + d, 165, 100);
    auto* r9 = opcja(tarcie, "RadioButton9", "Brak tarcia negatywnego", 8, 20, 150);
    auto* r10 = opcja(tarcie, "RadioButton10", "Liczba warstw gruntu", 8, 40, 125);
    pola_.push_back({pole(tarcie, "Edit9", 134, 39, 26), &Projekt::NEGATIVE_FRICTION_NO});
    etykieta(tarcie, "objętych tarciem", 26, 60);
    etykieta(tarcie, "negatywnym", 26, 76);
    wybory_.push_back({grupa_opcji(this, {{r9, 0}, {r10, 1}}), &Projekt::NEGATIVE_FRICTION});

    auto* woda = ramka(g, " Woda gruntowa ", 350, 250 + d, 167, 100);
    auto* r20 = opcja(woda, "RadioButton20", "Brak wody gruntowej", 8, 20, 150);
    auto* r21 = opcja(woda, "RadioButton21", "Poziom ustabilizowanego", 8, 40, 155);
    etykieta(woda, "zwierciadła wody", 26, 58);
    etykieta(woda, "gruntowej", 26, 76);
    pola_.push_back({pole(woda, "Edit16", 84, 74, 40), &Projekt::GROUND_WATER_Z});
    etykieta(woda, "m ppt", 128, 76);
    wybory_.push_back({grupa_opcji(this, {{r20, 0}, {r21, 1}}), &Projekt::GROUND_WATER});

    auto* fundament = ramka(g, " Parametry fundamentu palowego ", 10, 354 + d, 232, 206);
    auto* r8 = opcja(fundament, "RadioButton8", "Pal pojedynczy", 8, 22, 200);
    auto* r7 = opcja(fundament, "RadioButton7", "Grupa pali", 8, 44, 200);
    grupa_fundamentu_ = grupa_opcji(this, {{r8, 0}, {r7, 1}});
    // Entry 3 of wybory_. Entry 4 is the m choice and entry 5 the interpolation choice, both added
    // by buduj_obliczenia.
    wybory_.push_back({grupa_fundamentu_, &Projekt::PILE_GROUP});
    struct PoleGrupy {
        const char* opis;
        const char* nazwa;
        std::string Projekt::*klucz;
        const char* jednostka;
        const char* podpowiedz;
    };
    const PoleGrupy pola_fundamentu[] = {
        {"Rozstaw osiowy pali", "Edit1", &Projekt::PILE_GROUP_DISTANCE, "m",
         "Odległość między osiami sąsiednich pali r"},
        {"Długość grupy pali", "Edit12", &Projekt::PILE_GROUP_LENGTH, "m",
         "Długość grupy A - odległość między osiami skrajnych pali"},
        {"Szerokość grupy pali", "Edit13", &Projekt::PILE_GROUP_WIDTH, "m",
         "Szerokość grupy B - odległość między osiami skrajnych pali"},
        {"Liczba pali w grupie", "Edit14", &Projekt::PILE_GROUP_NO, "szt.",
         "Liczba pali w grupie n (co najmniej 2)"},
    };
    // The four rows start at y 72 and step by 28, so they sit at 72, 100, 128 and 156 in the
    // foundation frame.
    int y = 72;
    for (const PoleGrupy& p : pola_fundamentu) {
        auto* e = etykieta(fundament, p.opis, 8, y + 2, 125);
        auto* f = pole(fundament, p.nazwa, 136, y, 50);
        for (QWidget* w : std::initializer_list<QWidget*>{e, f})
            w->setToolTip(QString::fromUtf8(p.podpowiedz));
        auto* j = etykieta(fundament, p.jednostka, 190, y + 2, 30);
        pola_.push_back({f, p.klucz});
        // Each row's label, field and unit go into pola_grupy_, twelve widgets in all, so they can
        // be handled together.
        pola_grupy_.insert(pola_grupy_.end(), {e, f, j});
        y += 28;
    }
    // The last field pushed is Edit14, the number of piles, because it is the last entry of
    // pola_fundamentu. Reordering that table changes which field this picks.
    Edit14 = pola_.back().pole;

    auto* pal = ramka(g, " Parametry pala ", 246, 354 + d, 271, 206);
    etykieta(pal, "Rodzaj pala", 8, 18);
    ComboBox1 = new QComboBox(pal);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(8, 33, 255, 22);
    for (std::string_view r : lista_rodzajow_pali)
        ComboBox1->addItem(QString::fromUtf8(r.data(), static_cast<int>(r.size())));
    // No kind is selected until the project is shown, so the first real choice still raises
    // currentIndexChanged.
    ComboBox1->setCurrentIndex(-1);
    etykieta_technologii_ = etykieta(pal, "Technologia wykonania", 8, 58, 200);
    ComboBox2 = new QComboBox(pal);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setGeometry(8, 73, 255, 22);
    etykieta_rozmiaru_ = etykieta(pal, "Średnica pala / szerokość boku", 8, 103, 170);
    Edit15 = pole(pal, "Edit15", 180, 101, 50);
    pola_.push_back({Edit15, &Projekt::PILE_DIAMETER});
    jednostka_rozmiaru_ = etykieta(pal, "m", 234, 103, 20);
    przycisk_podstawy_ =
        przycisk(pal, "przycisk_poszerzona_podstawa", "Poszerzona podstawa", {}, 8, 126, 180, 24);
    // The icon is read from off.bmp in the source folder of the environment.
    przycisk_podstawy_->setIcon(QIcon(QDir(srodowisko_.katalog_zrodlowy).filePath("off.bmp")));
    // The button lies over the size row (y 100, 255 wide) and starts hidden. The two are meant to
    // take turns in that place rather than show together.
    przycisk_uzytkownika_ = przycisk(pal, "przycisk_pal_uzytkownika",
                                     "Definiuj parametry pala użytkownika", {}, 8, 100, 255, 26);
    pogrub(przycisk_uzytkownika_);
    przycisk_uzytkownika_->hide();
    connect(przycisk_podstawy_, &QPushButton::clicked, this, &OknoGlowne::otworz_podstawe);
    connect(przycisk_uzytkownika_, &QPushButton::clicked, this,
            &OknoGlowne::otworz_pal_uzytkownika);
    etykieta(pal, "Długość pala w zwieńczeniu", 8, 158, 170);
    pola_.push_back({pole(pal, "Edit5", 180, 156, 50), &Projekt::PILE_HEAD_IN_FOUNDATION});
    etykieta(pal, "m", 234, 158);
    etykieta(pal, "Rzędna spodu zwieńczenia pala", 8, 182, 170);
    pola_.push_back({pole(pal, "Edit4", 180, 180, 50), &Projekt::PILE_HEAD_Z});
    etykieta(pal, "m ppt", 234, 182);
    return strona;
}

QWidget* OknoGlowne::buduj_obliczenia() {
    auto* strona = new QWidget;
    strona->setMinimumSize(strona_danych);
    auto* g = ramka(strona, " Parametry obliczeń ", 4, 4, 527, 572);

    // Label100 starts empty; a fixed 507 by 42 box with word wrap keeps two lines of bold text
    // inside the frame.
    Label100 = etykieta(g, {}, 10, 18, 507, 42);
    Label100->setObjectName("Label100");
    Label100->setWordWrap(true);
    Label100->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pogrub(Label100);

    DBGrid5 = new SiatkaWarstw(model_parametrow_, {false}, sep_, g);
    DBGrid5->setObjectName("DBGrid5");
    DBGrid5->setGeometry(10, 62, 484, 32 + 111);
    // Ten columns: 28 for the number, 130 for the name and 40 for each of the eight parameters,
    // 458 pixels of the grid's 484.
    const int szerokosci[] = {28, 130, 40, 40, 40, 40, 40, 40, 40, 40};
    for (int k = 0; k < 10; ++k)
        DBGrid5->setColumnWidth(k, szerokosci[k]);
    dopasuj_siatke(DBGrid5);
    // The name column is never editable. Tn is editable row by row as tn_edytowalne decides for
    // the current project, and every other parameter column always is.
    model_parametrow_->edytowalna = [this](int wiersz, const KolumnaWarstw& k) {
        if (k.rodzaj == KolumnaWarstw::Rodzaj::nazwa) return false;
        if (k.pole == &Warstwa::Tn)
            return tn_edytowalne(projekt_, static_cast<std::size_t>(wiersz));
        return true;
    };

    // The restore button and the coefficient-difference line share row 208 and both start hidden.
    // The accept button sits beside the line at x 275.
    przycisk_przywroc_ = przycisk(g, "przycisk_przywroc", "Przywróć wartości normowe parametrów",
                                  "Przywraca wartości domyślne tn", 10, 208, 260, 22);
    przycisk_przywroc_->hide();
    connect(przycisk_przywroc_, &QPushButton::clicked, this,
            &OknoGlowne::przywroc_wartosci_normowe);

    roznica_wspolczynnikow_ = etykieta(g, {}, 10, 208, 507);
    roznica_wspolczynnikow_->setObjectName("roznica_wspolczynnikow");
    roznica_wspolczynnikow_->setWordWrap(true);
    QPalette czerwony = roznica_wspolczynnikow_->palette();
    czerwony.setColor(QPalette::WindowText, Qt::red);
    // The line is drawn in red through its own palette, which leaves the rest of the page's
    // colours alone.
    roznica_wspolczynnikow_->setPalette(czerwony);
    roznica_wspolczynnikow_->hide();
    przycisk_przyjmij_ = przycisk(g, "przycisk_przyjmij", "Przyjmij wartości z tablicy programu",
                                  "Projekt przyjmuje współczynniki technologiczne z tablicy "
                                  "programu (Ustawienia → Współczynniki technologiczne)",
                                  275, 208, 242, 22);
    przycisk_przyjmij_->hide();
    connect(przycisk_przyjmij_, &QPushButton::clicked, this,
            &OknoGlowne::przyjmij_wspolczynniki_tablicy);

    auto* oparcie = ramka(g, " Oparcie fundamentu na  ", 10, 234, 507, 44);
    auto* r12 = opcja(oparcie, "RadioButton12", "1 palu (m=0.7)", 8, 20, 110);
    auto* r13 = opcja(oparcie, "RadioButton13", "2 palach (m=0.8)", 122, 20, 120);
    auto* r14 = opcja(oparcie, "RadioButton14", "większej liczbie pali (m=0.9)", 246, 20, 190);
    auto* r19 = opcja(oparcie, "RadioButton19", "m=1.0", 440, 20, 60);
    // The ids 1 to 4 are the values stored in PILE_NO_IN_FOUNDATION for the four choices.
    grupa_m_ = grupa_opcji(this, {{r12, 1}, {r13, 2}, {r14, 3}, {r19, 4}});
    wybory_.push_back({grupa_m_, &Projekt::PILE_NO_IN_FOUNDATION});

    auto* interpolacja = ramka(g, " Poziom interpolacji oporów q i t ", 10, 282, 507, 84);
    auto* r15 = opcja(interpolacja, "RadioButton15",
                      "Gdy występuje tarcie negatywne lub warstwy nienośne bezpośrednio od "
                      "poziomu terenu",
                      8, 20, 495);
    auto* r16 = opcja(interpolacja, "RadioButton16", "Dla spągu każdej nienośnej warstwy gruntu", 8,
                      40, 400);
    auto* r17 = opcja(interpolacja, "RadioButton17", "Przyjęty poziom interpolacji", 8, 60, 190);
    pola_.push_back(
        {pole(interpolacja, "Edit10", 200, 59, 50), &Projekt::PILE_INTERPOLATION_LEVEL_Z});
    etykieta(interpolacja, "m ppt", 254, 61);
    // Interpolation ids 1 to 3; typing in Edit10 selects id 3 through polacz_pola.
    wybory_.push_back(
        {grupa_opcji(this, {{r15, 1}, {r16, 2}, {r17, 3}}), &Projekt::PILE_INTERPOLATION_LEVEL});

    auto* zakres = ramka(g, " Zakres obliczeń ", 10, 370, 507, 116);
    auto* r11 =
        opcja(zakres, "RadioButton11",
              "Oblicz nośność pala dla całego zdefiniowanego podłoża gruntowego", 8, 18, 490);
    auto* r3 = opcja(zakres, "RadioButton3", "Oblicz nośność pala dla długości z przedziału od", 8,
                     38, 290);
    pola_.push_back({pole(zakres, "Edit2", 300, 37, 34), &Projekt::RESULTS_LENGTH_RANGE_BEGIN});
    etykieta(zakres, "do", 340, 39);
    pola_.push_back({pole(zakres, "Edit3", 358, 37, 34), &Projekt::RESULTS_LENGTH_RANGE_END});
    etykieta(zakres, "m", 397, 39);
    auto* r4 =
        opcja(zakres, "RadioButton4", "Oblicz długość pala dla określonej nośności:", 8, 58, 300);
    // Scope ids are 1 for the whole profile, 2 for a length range and 3 for required capacities.
    // polacz_pola's connections test these same numbers.
    grupa_zakresu_ = grupa_opcji(this, {{r11, 1}, {r3, 2}, {r4, 3}});
    wybory_.push_back({grupa_zakresu_, &Projekt::RESULTS_SCOPE});
    CheckBox1 = new QCheckBox("Wymagana nośność pala pojedynczego na wciskanie Nt", zakres);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(26, 76, 370, 18);
    pola_.push_back({pole(zakres, "Edit7", 400, 75, 50), &Projekt::RESULTS_MIN_NT_REQUIRED_VALUE});
    etykieta(zakres, "kN", 455, 77);
    CheckBox2 = new QCheckBox("Wymagana nośność pala pojedynczego na wyciąganie Nw", zakres);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setGeometry(26, 95, 370, 18);
    pola_.push_back({pole(zakres, "Edit8", 400, 94, 50), &Projekt::RESULTS_MIN_NW_REQUIRED_VALUE});
    etykieta(zakres, "kN", 455, 96);
    // The two required-capacity checkboxes are stored like every other control, as well as being
    // driven by the scope choice.
    znaczniki_.push_back({CheckBox1, &Projekt::RESULTS_MIN_NT_REQUIRED});
    znaczniki_.push_back({CheckBox2, &Projekt::RESULTS_MIN_NW_REQUIRED});

    auto* analiza = ramka(g, " Analiza warunków normowych ", 10, 490, 507, 48);
    auto* c3 = new QCheckBox(
        "Wykonaj analizę warunków normowych dotyczących minimalnego zagłębienia pala\nw warstwie "
        "nośnej oraz warunków geotechnicznych pod podstawą pala",
        analiza);
    c3->setObjectName("CheckBox3");
    c3->setGeometry(8, 14, 495, 32);
    znaczniki_.push_back({c3, &Projekt::RESULTS_LOAD_CAPACITY_ANALYSIS});

    auto* oblicz = przycisk(g, "BitBtn2", "Wykonaj obliczenia nośności", {}, 10, 542, 507, 26);
    pogrub(oblicz);
    connect(oblicz, &QPushButton::clicked, this, &OknoGlowne::oblicz_nosnosc);

    strona_obliczen_ = strona;
    ramka_obliczen_ = g;
    // Each frame below the coefficient line is kept with the y it is built at. That is the base
    // any later shift is added to, as pod_werdyktem_ is in uloz_wyniki.
    for (QWidget* w :
         std::initializer_list<QWidget*>{oparcie, interpolacja, zakres, analiza, oblicz})
        pod_roznica_.push_back({w, w->y()});
    return strona;
}

QWidget* OknoGlowne::buduj_wyniki() {
    auto* strona = new QWidget;
    // The page's minimum is 535 by 580 + 32 + 32 = 644 without group lines. uloz_wyniki raises it
    // by their height when they show.
    strona->setMinimumSize(strona_danych + QSize(0, wiersze_wykorzystania + wiersz_doboru));
    strona_wynikow_ = strona;
    auto* tabela = ramka(strona, " Tabela wyników ", 4, 4, 527, 222);
    DBGrid3 = new QTableView(tabela);
    DBGrid3->setObjectName("DBGrid3");
    DBGrid3->setGeometry(10, 20, 478, 32 + 117);
    DBGrid3->setModel(model_wynikow_);
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    wlacz_kopiowanie(DBGrid3);
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid3->verticalHeader()->hide();
    DBGrid3->verticalHeader()->setDefaultSectionSize(18);
    DBGrid3->horizontalHeader()->setFixedHeight(32);
    DBGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid3->horizontalHeader()->setSectionsClickable(false);
    DBGrid3->horizontalHeader()->setHighlightSections(false);
    for (int k = 0; k < liczba_kolumn_wynikow; ++k)
        DBGrid3->setColumnWidth(k, k <= kol_L ? 40 : 45);
    dopasuj_siatke(DBGrid3);
    // Wheel events arrive at the viewport, not the view, so the filter has to sit on the viewport
    // to catch them.
    DBGrid3->viewport()->installEventFilter(new KolkoWierszy(DBGrid3));
    // Moving the row by the wheel also goes through setCurrentIndex, so it reaches
    // wiersz_wynikow_zmieniony just as a click does.
    connect(DBGrid3->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { wiersz_wynikow_zmieniony(i.row()); });

    // Beside the frame's title, above the grid; shown while the inputs differ from the run's.
    linia_nieaktualnych_ = etykieta(strona, QString::fromUtf8(komunikat_nieaktualnych), 120, 4);
    linia_nieaktualnych_->setObjectName("linia_nieaktualnych");
    // A filled background hides the frame's border line where the label lies over it.
    linia_nieaktualnych_->setAutoFillBackground(true);
    QPalette czerwony = linia_nieaktualnych_->palette();
    czerwony.setColor(QPalette::WindowText, Qt::red);
    linia_nieaktualnych_->setPalette(czerwony);
    pogrub(linia_nieaktualnych_);
    linia_nieaktualnych_->adjustSize();
    linia_nieaktualnych_->hide();

    wzor_Nt_ = etykieta(tabela, {}, 10, 176, 240);
    wzor_Ntgr_ = etykieta(tabela, {}, 10, 196, 240);
    wzor_Nw_ = etykieta(tabela, {}, 262, 176, 240);
    wzor_Nwgr_ = etykieta(tabela, {}, 262, 196, 240);
    wzor_Nt_->setObjectName("wzor_Nt");
    wzor_Ntgr_->setObjectName("wzor_Ntgr");
    wzor_Nw_->setObjectName("wzor_Nw");
    wzor_Nwgr_->setObjectName("wzor_Nwgr");

    // Under the verdict, what the length uses of each required capacity (up to two lines),
    // then a group's comparison lines.
    const int w = wiersze_wykorzystania;
    ramka_warunkow_ = ramka(strona, " Analiza warunków normowych dla pala wciskanego ", 4, 230, 527,
                            wysokosc_ramki_warunkow);
    werdykt_ = etykieta(ramka_warunkow_, {}, 10, 20, 507, 18);
    werdykt_->setObjectName("werdykt");
    pogrub(werdykt_);
    wykorzystanie_ = etykieta(ramka_warunkow_, {}, 10, 38, 507, w);
    wykorzystanie_->setObjectName("wykorzystanie");
    wykorzystanie_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const char* nazwa : {"werdykt_Uwaga4", "werdykt_Uwaga5"}) {
        // The two group lines stack under the usage lines, at 38 + 32 = 70 and 70 + 32 = 102. They
        // start hidden.
        const int y = 38 + w + static_cast<int>(uwagi_grupy_.size()) * wysokosc_uwagi_grupy;
        QLabel* u = etykieta(ramka_warunkow_, {}, 10, y, 507, wysokosc_uwagi_grupy);
        u->setObjectName(nazwa);
        u->hide();
        uwagi_grupy_.push_back(u);
    }
    // Built at 44 + 32 = 76, inside the area the hidden group lines take. uloz_wyniki moves it,
    // with the other labels below, down by their height when they are shown.
    auto* zaglebienie = etykieta(ramka_warunkow_, "Zagłębienie pala w warstwie nośnej", 10, 44 + w);
    podkresl(zaglebienie);
    uwaga_ = etykieta(ramka_warunkow_, {}, 10, 60 + w, 507, 48);
    uwaga_->setObjectName("Uwaga");
    auto* pod_podstawa =
        etykieta(ramka_warunkow_, "Warunki geotechniczne pod podstawą pala", 10, 108 + w);
    podkresl(pod_podstawa);
    uwaga2_ = etykieta(ramka_warunkow_, {}, 10, 124 + w, 507, 48);
    uwaga2_->setObjectName("Uwaga2");
    for (QLabel* u : {uwaga_, uwaga2_, uwagi_grupy_[0], uwagi_grupy_[1]}) {
        u->setWordWrap(true);
        u->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{zaglebienie, uwaga_, pod_podstawa, uwaga2_})
        pod_werdyktem_.emplace_back(w, w->y());

    ramka_porownania_ =
        ramka(strona, " Analiza porównawcza nośności grupy pali i fundamentu zastępczego ", 4,
              y_ramki_porownania, 527, 70);
    uwaga3_ = etykieta(ramka_porownania_, {}, 10, 18, 420, 18);
    uwaga3_->setObjectName("Uwaga3");
    // Below the one line of Uwaga3: a layout the group cannot have.
    ostrzezenia_ = etykieta(ramka_porownania_, {}, 10, 36, 420, 30);
    ostrzezenia_->setObjectName("ostrzezenia");
    QPalette ostrzezenie = ostrzezenia_->palette();
    ostrzezenie.setColor(QPalette::WindowText, Qt::red);
    ostrzezenia_->setPalette(ostrzezenie);
    for (QLabel* u : {uwaga3_, ostrzezenia_}) {
        u->setWordWrap(true);
        u->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    auto* szczegoly =
        przycisk(ramka_porownania_, "przycisk_szczegoly", "Szczegóły", {}, 440, 26, 78, 24);
    connect(szczegoly, &QPushButton::clicked, this, &OknoGlowne::pokaz_fundament_zastepczy);

    // The results frame is 92 + 32 = 124 high, so there is room for a third row of buttons.
    ramka_wynikow_ = ramka(strona, " Wyniki ", 4, y_ramki_wynikow, 527, 92 + wiersz_doboru);
    struct Przycisk {
        const char* nazwa;
        const char* tekst;
        const char* podpowiedz;
        void (OknoGlowne::*polecenie)();
    };
    const Przycisk przyciski[] = {
        {"przycisk_wyniki_szczegolowe", "Pokaż wyniki szczegółowe",
         "Tablica z wynikami szczegółowymi obliczeń", &OknoGlowne::pokaz_wyniki_szczegolowe},
        {"przycisk_profil_gruntowy", "Utwórz profil gruntowy", "Skrypt do programu AutoCad",
         &OknoGlowne::utworz_profil_gruntowy},
        {"przycisk_drukuj", "Drukuj wyniki", "Wydruk wyników", &OknoGlowne::drukuj_wyniki},
        {"przycisk_zapisz_wyniki", "Zapisz wyniki", "Zapis wyników do pliku",
         &OknoGlowne::zapisz_wyniki},
        {"przycisk_sily_przekrojowe", "Oblicz siły przekrojowe",
         "Obliczenie sił przekrojowych i przemieszczenia programem Dubrel",
         &OknoGlowne::oblicz_sily_przekrojowe},
        {"przycisk_skrypt_do_pliku", "Zapisz skrypt do pliku", "Skrypt do programu AutoCad w pliku",
         &OknoGlowne::zapisz_skrypt_do_pliku},
    };
    // Six buttons in two rows of three: column i % 3 at x 10, 180 or 350 and row i / 3 at y 22 or
    // 54. The fifth button (i = 4) lands at 180, 54.
    for (int i = 0; i < 6; ++i) {
        auto* b = przycisk(ramka_wynikow_, przyciski[i].nazwa, przyciski[i].tekst,
                           przyciski[i].podpowiedz, 10 + (i % 3) * 170, 22 + (i / 3) * 32, 165, 28);
        connect(b, &QPushButton::clicked, this, przyciski[i].polecenie);
    }
    // The study button opens a third row at y 22 + 64 = 86, under the first column.
    auto* dobor =
        przycisk(ramka_wynikow_, "przycisk_dobor_pala", "Dobór pala",
                 "Porównanie rodzajów, technologii i rozmiarów pali", 10, 22 + 2 * 32, 165, 28);
    connect(dobor, &QPushButton::clicked, this, &OknoGlowne::otworz_dobor);
    return strona;
}

// With two group lines the shift is 2 × 32 = 64. The labels below the verdict move down 64, the
// conditions frame grows from 208 to 272, the comparison frame moves from 442 to 506 and the
// results frame from 516 to 580. False puts all of them back at their built positions.
void OknoGlowne::uloz_wyniki(bool uwagi_grupy) {
    const int przesuniecie =
        uwagi_grupy ? static_cast<int>(uwagi_grupy_.size()) * wysokosc_uwagi_grupy : 0;
    for (QLabel* u : uwagi_grupy_)
        u->setVisible(uwagi_grupy);
    for (const auto& [w, y] : pod_werdyktem_)
        w->move(w->x(), y + przesuniecie);
    ramka_warunkow_->resize(ramka_warunkow_->width(), wysokosc_ramki_warunkow + przesuniecie);
    ramka_porownania_->move(ramka_porownania_->x(), y_ramki_porownania + przesuniecie);
    ramka_wynikow_->move(ramka_wynikow_->x(), y_ramki_wynikow + przesuniecie);
    // The page's minimum grows with the shift, so its scroll area reaches the moved results frame;
    // 644 becomes 708 with the lines shown.
    strona_wynikow_->setMinimumSize(strona_danych +
                                    QSize(0, wiersze_wykorzystania + wiersz_doboru + przesuniecie));
}

// obraz is an out parameter: the member passed in is set to the new picture, and the page holding
// it is returned.
QWidget* OknoGlowne::buduj_strone_rysunku(const char* tytul, const char* nazwa, QLabel*& obraz) {
    auto* strona = new QWidget;
    strona->setMinimumSize(strona_rysunku);
    auto* g = ramka(strona, tytul, 4, 4, 435, 570);
    obraz = new Obraz(g);
    obraz->setObjectName(nazwa);
    // A picture area exactly 540 high, so the offset Obraz subtracts from a press is 0 at this
    // size.
    obraz->setGeometry(7, 20, 420, 540);
    obraz->setAlignment(Qt::AlignCenter);
    // The background is filled white, so the area looks the same before anything is drawn in it.
    obraz->setAutoFillBackground(true);
    QPalette p = obraz->palette();
    p.setColor(QPalette::Window, Qt::white);
    obraz->setPalette(p);
    return strona;
}

void OknoGlowne::polacz_pola() {
    // Checks the button only when it is not already checked, so typing repeatedly in a field
    // raises no new toggles. An id the group lacks does nothing.
    const auto wybierz = [](QButtonGroup* g, int id) {
        if (auto* b = g->button(id); b && !b->isChecked()) b->setChecked(true);
    };
    struct Filtr {
        const char* nazwa;
        RodzajFiltru rodzaj;
        std::function<void()> po_znaku;
    };
    // Positions in wybory_ as buduj_dane and buduj_obliczenia push them: 0 fill, 1 negative
    // friction, 2 water, 5 interpolation.
    QButtonGroup* nasyp = wybory_[0].grupa;
    QButtonGroup* tarcie = wybory_[1].grupa;
    QButtonGroup* woda = wybory_[2].grupa;
    QButtonGroup* interpolacja = wybory_[5].grupa;
    // Typing in any of the four group fields selects Grupa pali (id 1).
    const auto grupa = [this, wybierz] { wybierz(grupa_fundamentu_, 1); };
    // For each field, the kind of filter and the action ustaw_filtr is given with it. An empty
    // action means typing changes no other control.
    const Filtr filtry[] = {
        {"Edit17", RodzajFiltru::dziesietny_ze_znakiem, {}}, // a level above datum
        {"Edit6", RodzajFiltru::calkowity, [=] { wybierz(nasyp, 1); }},
        {"Edit9", RodzajFiltru::calkowity, [=] { wybierz(tarcie, 1); }},
        {"Edit16", RodzajFiltru::dziesietny, [=] { wybierz(woda, 1); }},
        {"Edit15", RodzajFiltru::dziesietny, {}},
        {"Edit4", RodzajFiltru::dziesietny, {}},
        {"Edit5", RodzajFiltru::dziesietny, {}},
        {"Edit1", RodzajFiltru::dziesietny, grupa},
        {"Edit12", RodzajFiltru::dziesietny, grupa},
        {"Edit13", RodzajFiltru::dziesietny, grupa},
        {"Edit14", RodzajFiltru::calkowity, grupa},
        {"Edit10", RodzajFiltru::dziesietny, [=] { wybierz(interpolacja, 3); }},
        {"Edit2", RodzajFiltru::calkowity,
         [this, wybierz] {
             // A range length selects the range scope (id 2) and unticks both required capacities,
             // the same as choosing that scope by hand.
             wybierz(grupa_zakresu_, 2);
             CheckBox1->setChecked(false);
             CheckBox2->setChecked(false);
         }},
        {"Edit3", RodzajFiltru::calkowity,
         [this, wybierz] {
             wybierz(grupa_zakresu_, 2);
             CheckBox1->setChecked(false);
             CheckBox2->setChecked(false);
         }},
        {"Edit7", RodzajFiltru::dziesietny,
         [this, wybierz] {
             // A required value selects the capacity scope (id 3) and ticks only the checkbox of
             // the field typed in, leaving the other as it is.
             wybierz(grupa_zakresu_, 3);
             CheckBox1->setChecked(true);
         }},
        {"Edit8", RodzajFiltru::dziesietny,
         [this, wybierz] {
             wybierz(grupa_zakresu_, 3);
             CheckBox2->setChecked(true);
         }},
    };
    // Each filter finds its field by the object name pole() gave it. The names here must match
    // those, or findChild yields null for that field.
    for (const Filtr& f : filtry)
        ustaw_filtr(findChild<QLineEdit*>(f.nazwa), f.rodzaj, sep_, f.po_znaku);

    // Every field, choice and checkbox stored in the project writes back through the same
    // zapisz_kontrolki.
    for (const PoleTekstu& p : pola_)
        connect(p.pole, &QLineEdit::textChanged, this, &OknoGlowne::zapisz_kontrolki);
    for (const Wybor& w : wybory_)
        connect(w.grupa, &QButtonGroup::idToggled, this, &OknoGlowne::zapisz_kontrolki);
    for (const Znacznik& z : znaczniki_)
        connect(z.pole, &QCheckBox::toggled, this, &OknoGlowne::zapisz_kontrolki);

    // The pile-count field gets a handler of its own besides being stored.
    connect(Edit14, &QLineEdit::textChanged, this, &OknoGlowne::liczba_pali_zmieniona);
    // The profile's levels follow the ground level (after zapisz_kontrolki took the text).
    connect(findChild<QLineEdit*>("Edit17"), &QLineEdit::textChanged, this,
            &OknoGlowne::rysuj_profil);
    // Only the button being switched on calls pojedynczy_czy_grupa, so one change of choice makes
    // one call, not two.
    connect(grupa_fundamentu_, &QButtonGroup::idToggled, this, [this](int, bool wlaczony) {
        if (wlaczony) pojedynczy_czy_grupa();
    });
    // Choosing the whole profile or a length range drops the required capacities.
    connect(grupa_zakresu_, &QButtonGroup::idClicked, this, [this](int id) {
        // idClicked comes only from the user's clicks, not from setChecked, so the filters' own
        // scope changes above do not pass through here.
        if (id == 1 || id == 2) {
            CheckBox1->setChecked(false);
            CheckBox2->setChecked(false);
        }
    });
    // clicked rather than toggled, so the filters' setChecked calls do not reach
    // zakres_przez_znacznik.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { zakres_przez_znacznik(CheckBox1); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { zakres_przez_znacznik(CheckBox2); });
    // A change of kind goes to rodzaj_zmieniony; a change of technology is simply stored.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &OknoGlowne::rodzaj_zmieniony);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &OknoGlowne::zapisz_kontrolki);

    connect(notatnik_, &QTabWidget::currentChanged, this, &OknoGlowne::zakladka_zmieniona);
    // An edit saved through the data grid redraws the soil profile.
    model_danych_->po_zapisie = [this] { rysuj_profil(); };
    model_parametrow_->po_zapisie = [this] {
        // The restore button is shown only while sa_zmiany reports changes to the input.
        przycisk_przywroc_->setVisible(sa_zmiany(projekt_.Input));
    };
    // The chained assignment gives both models the same handler, which shows the message through
    // pokaz_blad.
    model_danych_->blad = model_parametrow_->blad = [this](const QString& t) { pokaz_blad(t); };
    // A layer added, removed or edited in either grid may leave the results behind.
    for (ModelWarstw* m : {model_danych_, model_parametrow_}) {
        // Every kind of change either model reports, edits, resets, added rows and removed rows,
        // goes to odswiez_aktualnosc.
        connect(m, &QAbstractItemModel::dataChanged, this, &OknoGlowne::odswiez_aktualnosc);
        connect(m, &QAbstractItemModel::modelReset, this, &OknoGlowne::odswiez_aktualnosc);
        connect(m, &QAbstractItemModel::rowsInserted, this, &OknoGlowne::odswiez_aktualnosc);
        connect(m, &QAbstractItemModel::rowsRemoved, this, &OknoGlowne::odswiez_aktualnosc);
    }
    // Hooks of the layer grid: the end of the grid reached adds a layer, and the key it signals
    // shows the first drawing page, Podłoże gruntowe.
    DBGrid->na_koncu = [this] { nowa_warstwa(); };
    DBGrid->po_klawiszu = [this] { strony_->setCurrentIndex(0); };
}

} // namespace vireno
