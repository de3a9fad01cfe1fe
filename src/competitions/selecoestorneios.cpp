/*
 * Keeps the fixed country tables of the three national-team tournaments (world cup hosts, the Copa
 * América and Eurocopa countries and hosts, and four venue cities per continental host) and checks
 * whether the loaded national teams can fill each tournament. paissede and cidadessede turn a
 * 1-based host position into a country index and its cities. faltaselecoes returns an empty string
 * when a tournament can be played, and otherwise a message naming what is short.
 */
#include "competitions/selecoestorneios.h"

#include <algorithm>

#include "database/arquivos.h"
#include "model/registros.h"
#include "model/tipos.h"

namespace tarvello {

// World cup host countries, read by 1-based position in paissede and cycled through by
// sedecopamundo.
const std::array<int, 11> kSedesCopaMundo = {1, 29, 65, 11, 104, 131, 97, 154, 107, 72, 3};
const std::array<int, 13> kPaisesCopaAmerica = {46, 151, 26,  198, 11, 131, 195,
                                                60, 29,  150, 51,  42, 68};
// The twenty-four Eurocopa countries: sorteiaeurocopa splits them into three pots of eight in this
// order, and faltafixas requires all of them.
const std::array<int, 24> kPaisesEurocopa = {3,   97,  65,  104, 72,  85,  154, 159,
                                             78,  162, 179, 192, 152, 193, 54,  52,
                                             160, 142, 171, 31,  63,  180, 21,  100};

// The host tables run parallel to kCidadesCopaAmerica and kCidadesEurocopa: position k of a host
// table names the country whose cities are in row k of the matching city table.
const std::array<int, 7> kSedesCopaAmerica = {198, 11, 42, 195, 150, 29, 46};
const std::array<int, 7> kSedesEurocopa = {15, 154, 97, 3, 65, 104, 72};

namespace {

// Four venue cities per Copa América and Eurocopa host, in host-table order.
constexpr const char* kCidadesCopaAmerica[7][4] = {
    {"Caracas", "Maracaibo", "San Cristóbal", "Puerto Ordaz"},
    {"Buenos Aires", "Córdoba", "Mendoza", "Rosário"},
    {"Santiago", "Valparaíso", "Concepción", "Temuco"},
    {"Montevidéu", "Maldonado", "Paysandú", "Rivera"},
    {"Assunção", "Ciudad del Este", "Encarnación", "Luque"},
    {"Rio de Janeiro", "São Paulo", "Belo Horizonte", "Porto Alegre"},
    {"Bogotá", "Medellín", "Cali", "Barranquilla"},
};
constexpr const char* kCidadesEurocopa[7][4] = {
    {"Viena", "Salzburgo", "Innsbruck", "Klagenfurt"},
    {"Lisboa", "Porto", "Coimbra", "Braga"},
    {"Londres", "Manchester", "Liverpool", "Birmingham"},
    {"Berlim", "Munique", "Hamburgo", "Dortmund"},
    {"Madrid", "Barcelona", "Sevilha", "Valencia"},
    {"Roma", "Milão", "Turim", "Nápoles"},
    {"Paris", "Marseille", "Lyon", "Bordeaux"},
};

// Indexed in the same way as porconf and precisa in faltacopamundo.
constexpr const char* kNomesConfederacao[] = {
    "Europa", "América do Sul", "África", "Ásia", "Américas do Norte e Central", "Oceania"};

// One flag per country index below kPersonalizado, set when the country has a valid national team.
// Teams whose country falls outside that range are ignored.
std::vector<bool> presentes(const std::vector<TSelecao>& selecoes) {
    std::vector<bool> v(kPersonalizado, false);
    for (const TSelecao& s : selecoes)
        if (s.valido && s.pais >= 0 && s.pais < kPersonalizado)
            v[static_cast<size_t>(s.pais)] = true;
    return v;
}

// Collects, in table order and separated by commas, the name of every listed country without a
// playable team. An empty result means every country is present.
template <size_t N>
std::string faltafixas(const std::array<int, N>& paises, const std::vector<bool>& tem,
                       const char* torneio) {
    std::string faltam;
    for (int p : paises)
        if (!tem[static_cast<size_t>(p)])
            faltam += (faltam.empty() ? "" : ", ") + std::string(nomepais(p));
    if (faltam.empty()) return {};
    return std::string("Faltam seleções jogáveis para a ") + torneio + " (" + faltam +
           "): ela não será disputada neste jogo.";
}

// The world cup takes a quota of each confederation, the host apart; the quotas of South
// America (4 or 5) and Oceania (1 or 0) are drawn, so both have to be possible for every host.
std::string faltacopamundo(const std::vector<bool>& tem) {
    // porconf counts countries, not teams: several valid teams of one country set only one flag.
    std::array<int, 6> porconf{};
    for (size_t p = 0; p < tem.size(); ++p)
        if (tem[p]) ++porconf[static_cast<size_t>(confederacao(static_cast<int>(p), true))];
    std::array<int, 6> precisa{};  // the most each confederation must give, over hosts and draws
    for (int sede : kSedesCopaMundo) {
        const bool sedetem = tem[static_cast<size_t>(sede)];
        // A host with a team leaves 13 European places and takes one extra slot in its own
        // confederation; a host without a team leaves 14. For example, a European host with a team
        // needs Europe to have 13 + 1 = 14 countries, the same as a host without one. A
        // non-European host with a team raises its own confederation's need by one instead.
        std::array<int, 6> cota = {sedetem ? 13 : 14, 5, 5, 5, 3, 1};
        if (sedetem)
            ++cota[static_cast<size_t>(confederacao(sede, true))];  // the host is counted apart
        // precisa keeps the largest need of each confederation over all hosts, so the check passes
        // only if any host could be drawn.
        for (size_t c = 0; c < 6; ++c) precisa[c] = std::max(precisa[c], cota[c]);
    }
    std::string faltam;
    for (size_t c = 0; c < 6; ++c)
        if (porconf[c] < precisa[c])
            faltam += (faltam.empty() ? "" : ", ") + std::string(kNomesConfederacao[c]) + " " +
                      std::to_string(porconf[c]) + " de " + std::to_string(precisa[c]);
    if (faltam.empty()) return {};
    return "Faltam seleções jogáveis para a Copa do Mundo (" + faltam +
           "): ela não será disputada neste jogo.";
}

}  // namespace

// World cup hosts run from 1 to 11. Any other competition reads the Eurocopa table unless it is
// the Copa América, with hosts 1 to 7. A position out of range gives -1.
int paissede(int competicao, int sede) {
    if (competicao == kCopaMundo)
        return sede >= 1 && sede <= static_cast<int>(kSedesCopaMundo.size())
                   ? kSedesCopaMundo[static_cast<size_t>(sede - 1)]
                   : -1;
    const auto& tabela = competicao == kCopaAmerica ? kSedesCopaAmerica : kSedesEurocopa;
    return sede >= 1 && sede <= 7 ? tabela[static_cast<size_t>(sede - 1)] : -1;
}

// World cup cities come from the database entry of the host country, so an unknown host gives an
// empty list.
std::vector<std::string> cidadessede(int competicao, int sede) {
    std::vector<std::string> r;
    if (competicao == kCopaMundo) {
        if (const TSedeCopa* s = sedecopa(paissede(competicao, sede)))
            for (std::string_view c : s->cidades) r.emplace_back(c);
        return r;
    }
    // Unlike paissede, a competition other than these three gives no cities.
    if (sede < 1 || sede > 7 || (competicao != kCopaAmerica && competicao != kEurocopa)) return r;
    const auto& tabela = competicao == kCopaAmerica ? kCidadesCopaAmerica : kCidadesEurocopa;
    for (const char* c : tabela[sede - 1]) r.emplace_back(c);
    return r;
}

// Any other competition never reports missing teams and gives an empty string.
std::string faltaselecoes(int competicao, const std::vector<TSelecao>& selecoes) {
    const std::vector<bool> tem = presentes(selecoes);
    switch (competicao) {
        case kCopaMundo: return faltacopamundo(tem);
        case kCopaAmerica: return faltafixas(kPaisesCopaAmerica, tem, "Copa América");
        case kEurocopa: return faltafixas(kPaisesEurocopa, tem, "Eurocopa");
        default: return {};
    }
}

}  // namespace tarvello
