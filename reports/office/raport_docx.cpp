#include "reports/office/raport_docx.hpp"

namespace vireno {

void zapisz_do_DOCX(const std::filesystem::path&, const Projekt&, const Obliczenia&,
                    const ParametryRaportu&, const std::filesystem::path&,
                    const std::function<void(int)>&) {}

std::filesystem::path nazwa_pliku_DOCX(const std::filesystem::path& wybrana) {
    const std::string nazwa = wybrana.string();
    if (nazwa.ends_with(".docx")) return wybrana;
    return std::filesystem::path(nazwa + ".docx");
}

} // namespace vireno
