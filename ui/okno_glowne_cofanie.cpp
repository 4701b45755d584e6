// Undo and redo of the inputs: every change of the project is a step holding the project
// before and after it; typing on in one field extends its step.

#include "model/parametry.hpp"
#include "ui/dialog_pal_uzytkownika.hpp"
#include "ui/dialog_podstawa.hpp"
#include "ui/okno_doboru.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/siatka_warstw.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <functional>
#include <utility>

namespace vireno {

namespace {

class ZmianaDanych : public QUndoCommand {
  public:
    ZmianaDanych(std::function<void(const Projekt&)> przywroc, Projekt przed, Projekt po,
                 const QObject* pole)
        : przywroc_(std::move(przywroc)), przed_(std::move(przed)), po_(std::move(po)),
          pole_(pole) {}

    int id() const override { return pole_ ? 1 : -1; }
    bool mergeWith(const QUndoCommand* inny) override {
        const auto* z = static_cast<const ZmianaDanych*>(inny);
        if (z->pole_ != pole_) return false;
        po_ = z->po_;
        return true;
    }
    void undo() override { przywroc_(przed_); }
    void redo() override {
        if (pierwszy_raz_) { // pushed after the change was made
            pierwszy_raz_ = false;
            return;
        }
        przywroc_(po_);
    }

  private:
    std::function<void(const Projekt&)> przywroc_;
    Projekt przed_, po_;
    const QObject* pole_; // a text field being typed into, else nullptr
    bool pierwszy_raz_ = true;
};

} // namespace

void OknoGlowne::zapisz_w_historii() {
    if (bez_historii_ || projekt_ == zapamietany_) return;
    // Keystrokes in one text field make one step; any other change is a step of its own.
    const QObject* pole = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    historia_->push(new ZmianaDanych([this](const Projekt& p) { przywroc_dane(p); }, zapamietany_,
                                     projekt_, pole));
    zapamietany_ = projekt_;
}

void OknoGlowne::przywroc_dane(const Projekt& p) {
    bez_historii_ = true;
    projekt_ = p;
    pokaz_projekt();
    podstawa_->pokaz_projekt();
    pal_uzytkownika_->pokaz_projekt();
    przycisk_przywroc_->setVisible(DBGrid5->isVisible() && sa_zmiany(projekt_.Input));
    pokaz_roznice_wspolczynnikow();
    rysuj_profil();
    bez_historii_ = false;
    zapamietany_ = projekt_;
    odswiez_aktualnosc();
}

void OknoGlowne::przyjmij_wariant(const Projekt& p) {
    const Projekt przed = projekt_;
    przywroc_dane(p);
    if (projekt_ == przed) return;
    historia_->push(
        new ZmianaDanych([this](const Projekt& x) { przywroc_dane(x); }, przed, projekt_, nullptr));
}

void OknoGlowne::wyczysc_historie() {
    historia_->clear();
    zapamietany_ = projekt_;
    // Another project (opened, new): the study window follows it.
    if (dobor_) dobor_->ustaw_dane(projekt_, tablica_, sep_);
}

} // namespace vireno
