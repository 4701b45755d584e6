#pragma once
// Ending a QSaveFile so that a write that failed anywhere, buffered or not, is never taken for
// a written file.

#include <QSaveFile>
#include <QString>

namespace vireno {

// Flushes the buffered bytes, then replaces the target. On any failure the temporary file is
// dropped, the target keeps its old content, and the system's reason is returned; an empty
// text when the file was written.
QString zakoncz_zapis(QSaveFile& f);

} // namespace vireno
