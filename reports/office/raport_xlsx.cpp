#include "reports/office/raport_xlsx.hpp"

namespace vireno {

void zapisz_do_XLSX(const std::filesystem::path&, const Projekt&, const Obliczenia&,
                    const ParametryRaportu&, const std::filesystem::path&,
                    const std::function<void(int)>&) {}

std::filesystem::path nazwa_pliku_XLSX(const std::filesystem::path& wybrana) {
    const std::string nazwa = wybrana.string();
    if (nazwa.ends_with(".xlsx")) return wybrana;
    return std::filesystem::path(nazwa + ".xlsx");
}

} // namespace vireno
