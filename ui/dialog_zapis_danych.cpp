#include "ui/dialog_zapis_danych.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vireno {

DialogZapisDanych::DialogZapisDanych(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("DialogZapisDanych");
    setWindowTitle("Zapis danych");
    setModal(false);

    pytanie_ = new QLabel(this);
    pytanie_->setObjectName("pytanie");
    pytanie_->setAlignment(Qt::AlignCenter);
    pytanie_->setWordWrap(true);

    auto* przyciski = new QHBoxLayout;
    // Enter saves; Alt+T and Alt+N answer; Escape cancels (reject).
    const std::pair<const char*, OdpowiedzZapisu> odpowiedzi[] = {
        {"&Tak", OdpowiedzZapisu::tak},
        {"&Nie", OdpowiedzZapisu::nie},
        {"Anuluj", OdpowiedzZapisu::anuluj},
    };
    const char* nazwy[] = {"przycisk_tak", "przycisk_nie", "przycisk_anuluj"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(odpowiedzi[i].first, this);
        b->setObjectName(nazwy[i]);
        b->setAutoDefault(false);
        b->setDefault(odpowiedzi[i].second == OdpowiedzZapisu::tak);
        b->setFixedWidth(80);
        const OdpowiedzZapisu o = odpowiedzi[i].second;
        connect(b, &QPushButton::clicked, this, [this, o] { zamknij_z(o); });
        przyciski->addWidget(b);
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 16, 16, 12);
    uklad->setSpacing(14);
    uklad->addWidget(pytanie_);
    uklad->addLayout(przyciski);
    setFixedWidth(360);
}

void DialogZapisDanych::zapytaj(const QString& pytanie) {
    pytanie_->setText(pytanie);
    adjustSize();
    setFixedHeight(sizeHint().height());
    show();
    raise();
    activateWindow();
    findChild<QPushButton*>("przycisk_tak")->setFocus();
}

QString DialogZapisDanych::pytanie() const {
    return pytanie_->text();
}

void DialogZapisDanych::reject() {
    zamknij_z(OdpowiedzZapisu::anuluj);
}

// The prompt is closed before the answer runs: the answer may open dialogs of its own.
void DialogZapisDanych::zamknij_z(OdpowiedzZapisu o) {
    QDialog::done(o == OdpowiedzZapisu::tak ? QDialog::Accepted : QDialog::Rejected);
    if (odpowiedz) odpowiedz(o);
}

} // namespace vireno
