#include "graphics/zapis_pliku.hpp"

namespace vireno {

QString zakoncz_zapis(QSaveFile& f) {
    // commit() alone has been seen to report success after a failed buffered write.
    if (!f.flush() || f.error() != QFileDevice::NoError) {
        const QString powod = f.errorString();
        f.cancelWriting();
        f.commit();
        return powod.isEmpty() ? QStringLiteral("błąd zapisu") : powod;
    }
    if (!f.commit())
        return f.errorString().isEmpty() ? QStringLiteral("błąd zapisu") : f.errorString();
    return {};
}

} // namespace vireno
