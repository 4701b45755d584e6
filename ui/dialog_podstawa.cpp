/*
 * Builds the expanded-base dialog around three paths into the project. The two radio buttons store
 * their id in PILE_WITH_EXPANDED_BASE as they are clicked, and the base field writes
 * PILE_EXPANDED_DIAMETER on every edit. The shaft field reaches PILE_DIAMETER only through the
 * save button. pokaz_projekt loads the choice and the base size. przygotuj sets the captions by
 * PILE_TYPE and refills the shaft field, and otworz runs it before the modal loop so the shaft
 * shows the current diameter. wybor_zmieniony enables the size controls only while the flag is 1.
 */
#include "ui/dialog_podstawa.hpp"

#include "ui/filtry_klawiszy.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vireno {

namespace {

// Kind 2 (square prefabricated) is sized by its side, every other kind by its diameter.
constexpr int pal_kwadratowy = 2;

QLabel* nazwana_etykieta(const char* nazwa, const char* napis) {
    auto* l = new QLabel(QString::fromUtf8(napis));
    l->setObjectName(nazwa);
    return l;
}

} // namespace

// Only exactly 1 gives "on.bmp"; 0 and any unexpected value give "off.bmp".
QString obrazek_podstawy(const Projekt& p) {
    return p.PILE_WITH_EXPANDED_BASE == 1 ? "on.bmp" : "off.bmp";
}

DialogPodstawa::DialogPodstawa(Projekt& projekt, Separator sep, QWidget* rodzic)
    : QDialog(rodzic), projekt_(projekt) {
    setObjectName("DialogPodstawa");
    setWindowTitle(QString::fromUtf8("Parametry podstawy pala"));
    setFixedSize(258, 257);
    setModal(true);

    wybor_ = new QButtonGroup(this);
    auto* bez = new QRadioButton(QString::fromUtf8("Pal bez poszerzonej podstawy"));
    bez->setObjectName("bez_podstawy");
    auto* z = new QRadioButton(QString::fromUtf8("Pal z poszerzoną podstawą"));
    z->setObjectName("z_podstawa");
    wybor_->addButton(bez, 0);
    wybor_->addButton(z, 1);
    // The clicked id (0 or 1) becomes the flag itself, so the enabling is refreshed from the
    // project right after.
    connect(wybor_, &QButtonGroup::idClicked, this, [this](int id) {
        projekt_.PILE_WITH_EXPANDED_BASE = id;
        wybor_zmieniony();
    });

    etykieta_trzonu_ = nazwana_etykieta("etykieta_trzonu", "");
    etykieta_podstawy_ = nazwana_etykieta("etykieta_podstawy", "");
    jednostka_trzonu_ = nazwana_etykieta("jednostka_trzonu", "m");
    jednostka_podstawy_ = nazwana_etykieta("jednostka_podstawy", "m");
    trzon_ = new QLineEdit;
    trzon_->setObjectName("srednica_trzonu");
    podstawa_ = new QLineEdit;
    podstawa_->setObjectName("PILE_EXPANDED_DIAMETER");
    connect(podstawa_, &QLineEdit::textChanged, this,
            [this](const QString& t) { projekt_.PILE_EXPANDED_DIAMETER = t.toStdString(); });
    for (QLineEdit* p : {trzon_, podstawa_})
        ustaw_filtr(p, RodzajFiltru::dziesietny, sep);

    auto* zapisz = new QPushButton(QString::fromUtf8("Zapisz parametry podstawy pala"));
    zapisz->setObjectName("zapisz_podstawe");
    QFont gruby = zapisz->font();
    gruby.setBold(true);
    zapisz->setFont(gruby);
    connect(zapisz, &QPushButton::clicked, this, &DialogPodstawa::zapisz);

    auto* siatka = new QGridLayout(this);
    siatka->addWidget(bez, 0, 0, 1, 2);
    siatka->addWidget(z, 1, 0, 1, 2);
    siatka->addWidget(etykieta_trzonu_, 2, 0, 1, 2);
    siatka->addWidget(trzon_, 3, 0);
    siatka->addWidget(jednostka_trzonu_, 3, 1);
    siatka->addWidget(etykieta_podstawy_, 4, 0, 1, 2);
    siatka->addWidget(podstawa_, 5, 0);
    siatka->addWidget(jednostka_podstawy_, 5, 1);
    siatka->addWidget(zapisz, 6, 0, 1, 2);

    // The constructor loads both parts so the controls match the project before the first opening.
    pokaz_projekt();
    przygotuj();
}

void DialogPodstawa::pokaz_projekt() {
    const auto wybrany = projekt_.PILE_WITH_EXPANDED_BASE;
    // An exclusive group cannot uncheck its checked button, so exclusivity is lifted while
    // setting; a stored value other than 0 or 1 then leaves both buttons unchecked.
    wybor_->setExclusive(false);
    for (QAbstractButton* b : wybor_->buttons())
        b->setChecked(wybrany == wybor_->id(b));
    wybor_->setExclusive(true);
    podstawa_->setText(QString::fromStdString(projekt_.PILE_EXPANDED_DIAMETER));
    // setChecked does not emit idClicked, so the enabling must be refreshed here by hand.
    wybor_zmieniony();
}

void DialogPodstawa::przygotuj() {
    // PILE_TYPE 2 gives the "Szerokość boku" captions; every other value gives the diameter
    // captions.
    const bool bok = projekt_.PILE_TYPE == pal_kwadratowy;
    etykieta_trzonu_->setText(
        QString::fromUtf8(bok ? "Szerokość boku trzonu pala" : "Średnica trzonu pala"));
    etykieta_podstawy_->setText(
        QString::fromUtf8(bok ? "Szerokość boku podstawy pala" : "Średnica podstawy pala"));
    trzon_->setText(QString::fromStdString(projekt_.PILE_DIAMETER));
}

int DialogPodstawa::otworz() {
    przygotuj();
    return exec();
}

void DialogPodstawa::wybor_zmieniony() {
    // With the flag 0 or any other value than 1, the captions, fields and units are all greyed
    // out.
    const bool z_podstawa = projekt_.PILE_WITH_EXPANDED_BASE == 1;
    for (QWidget* w :
         std::initializer_list<QWidget*>{etykieta_trzonu_, trzon_, jednostka_trzonu_,
                                         etykieta_podstawy_, podstawa_, jednostka_podstawy_})
        w->setEnabled(z_podstawa);
}

void DialogPodstawa::zapisz() {
    // The text is stored as typed, without conversion; closing by the title bar returns Rejected
    // and leaves PILE_DIAMETER unchanged.
    projekt_.PILE_DIAMETER = trzon_->text().toStdString();
    accept();
}

} // namespace vireno
