#include "ui/kolko_myszy.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

namespace vireno {

namespace {

// Qt hands such an input the focus when the wheel turns over it, and then the wheel turns its
// value: the focus is to come from a click or Tab only.
void bez_fokusu_z_kolka(QWidget* w) {
    if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
}

// The inputs whose value the wheel turns. Scroll bars scroll, and lists and tables (scroll
// areas) move through their rows: both are left to the wheel.
bool zmieniane_kolkiem(const QObject* o) {
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           (qobject_cast<const QAbstractSlider*>(o) && !qobject_cast<const QScrollBar*>(o));
}

// The input under the wheel: a list, spin box, slider, text field, option or button, or for a
// list's or spin box's own text field, that list or spin box.
QWidget* pole_pod_kolkiem(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return nullptr;
    if (qobject_cast<QLineEdit*>(w) && zmieniane_kolkiem(w->parentWidget()))
        return w->parentWidget();
    if (zmieniane_kolkiem(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w))
        return w;
    return nullptr;
}

// Focus in an editable list's or a spin box's text field is the input's focus.
bool ma_fokus(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    return w->hasFocus() || (f && w->isAncestorOf(f));
}

// Moves the nearest page or list around `pole` that the wheel can still move. (Qt itself hands
// an ignored wheel event to the parents only when it came from the device.)
bool przewin_pod(const QWidget* pole, const QWheelEvent& e) {
    for (QWidget* w = pole->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto* obszar = qobject_cast<QAbstractScrollArea*>(w);
        if (!obszar) continue;
        QWidget* v = obszar->viewport();
        QWheelEvent dalej(v->mapFromGlobal(e.globalPosition()), e.globalPosition(), e.pixelDelta(),
                          e.angleDelta(), e.buttons(), e.modifiers(), e.phase(), e.inverted(),
                          e.source(), e.pointingDevice());
        QCoreApplication::sendEvent(v, &dalej);
        if (dalej.isAccepted()) return true;
    }
    return false;
}

class FiltrKolka : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish && zmieniane_kolkiem(o)) {
            bez_fokusu_z_kolka(static_cast<QWidget*>(o));
            return false;
        }
        if (e->type() != QEvent::Wheel) return false;
        const QWidget* pole = pole_pod_kolkiem(o);
        if (!pole || ma_fokus(pole)) return false;
        e->setAccepted(przewin_pod(pole, *static_cast<QWheelEvent*>(e)));
        return true;
    }
};

} // namespace

void chron_pola_przed_kolkiem(QApplication& app) {
    const QString nazwa("filtr_kolka");
    if (app.findChild<QObject*>(nazwa, Qt::FindDirectChildrenOnly)) return;
    auto* filtr = new FiltrKolka(&app);
    filtr->setObjectName(nazwa);
    app.installEventFilter(filtr);
    for (QWidget* w : QApplication::allWidgets())
        if (zmieniane_kolkiem(w)) bez_fokusu_z_kolka(w);
}

} // namespace vireno
