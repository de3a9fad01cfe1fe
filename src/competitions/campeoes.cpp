/*
 * Builds the season summary's champions lines from the titles, coaches' and top-scorer histories,
 * reading the world without changing it. Each competition gets a heading line, then its champion
 * and runner-up, then its top scorer. The national builder gives each division and the cup that
 * block. The international builder gives it to the club world cup and each continental cup. The
 * top-scorer text is returned with its parenthesis still open, so each caller can add a prize
 * before closing it.
 */
#include "competitions/campeoes.h"

#include "club/financas.h"
#include "competitions/continentais.h"
#include "competitions/copas.h"
#include "competitions/mundial.h"
#include "competitions/liga.h"
#include "model/mundo.h"
#include "records/artilheiros.h"
#include "records/historico.h"

namespace tarvello {

namespace {

// Checked before every `m.times` index, so a place or scorer with no club in range adds no line
// instead of reading out of bounds.
bool timevalido(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }

// The coach who took that place, from the coaches' titles history.
std::string nometecnico(const Mundo& m, int competicao, int pais, int temporada, int divisao,
                        int lugar) {
    // Scans the whole coaches' history and takes the first record matching all five keys whose
    // coach exists; with no match the name is empty and the line ends at "Téc.:".
    for (const THistoricoTecnico& h : m.historicotecnicos)
        if (h.temporada == temporada && h.competicao == competicao && h.regiao == pais &&
            h.divisao == divisao && h.colocacao == lugar && h.tecnico >= 0 &&
            h.tecnico < static_cast<int>(m.tecnicos.size()))
            return m.tecnicos[static_cast<size_t>(h.tecnico)].nome.utf8();
    return {};
}

void linhacolocado(const Mundo& m, std::vector<TLinhaCampeoes>& r, int competicao, int pais,
                   int temporada, int divisao, int lugar, int premio) {
    const int t = colocado(m, pais, lugar, temporada, divisao, competicao);
    // No club recorded at that place adds no line, so a heading can stand with nothing under it.
    if (!timevalido(m, t)) return;
    r.push_back({m.times[static_cast<size_t>(t)].nome.utf8() +
                     " - Téc.:" + nometecnico(m, competicao, pais, temporada, divisao, lugar) +
                     " (" + textodinheiromil(premio) + ")",
                 t, false, lugar == 1 ? "Campeão" : "Vice"});
}

// "Nome (Clube, 7 gols" of a competition's top scorer, empty when none was recorded.
std::string linhaartilheiro(const Mundo& m, int regiao, int temporada, int competicao, int divisao,
                            int& time) {
    // A negative index means no scorer was recorded; `time` is then left as the caller set it, so
    // callers start it at -1.
    const int a = artilheiro(m, regiao, temporada, competicao, divisao);
    if (a < 0) return {};
    const THistoricoArtilheiro& h = m.historicoartilheiros[static_cast<size_t>(a)];
    time = h.time;
    // The closing parenthesis is left off so a prize can go inside, as in "Nome (Clube, 12 gols -
    // $1 milhão)".
    return nomeartilheiro(m, a) + " (" + timeartilheiro(m, a) + ", " + std::to_string(h.gols) +
           " gols";
}

}  // namespace

std::vector<TLinhaCampeoes> linhascampeoesinternacionais(const Mundo& m, int temporada) {
    std::vector<TLinhaCampeoes> r;
    // International competitions switched off give an empty list, with no headings at all.
    if (!m.estado.ckinter) return r;
    struct TCopa {
        int competicao, regiao, premio1, premio2;
    };
    // The club world cup has region -1, and the first continental cup is listed once for each of
    // confederations 1 and 2; the second cup is added for both only when `ckinter3` is on.
    std::vector<TCopa> copas = {
        {kMundialClubes, -1, kPremioMundialCampeao, kPremioMundialVice},
        {kContinental1, 1, kPremioContinental1Campeao, kPremioContinental1Vice},
        {kContinental1, 2, kPremioContinental1Campeao, kPremioContinental1Vice}};
    if (m.estado.ckinter3) {
        copas.push_back({kContinental2, 1, kPremioContinental2Campeao, kPremioContinental2Vice});
        copas.push_back({kContinental2, 2, kPremioContinental2Campeao, kPremioContinental2Vice});
    }
    for (const TCopa& c : copas) {
        // The heading is pushed even when neither place holds a valid club.
        r.push_back({nomeinternacional(c.competicao, c.regiao), -1, true, {}});
        for (int lugar = 1; lugar <= 2; ++lugar) {
            const int t = colocado(m, c.regiao, lugar, temporada, -1, c.competicao);
            if (!timevalido(m, t)) continue;
            r.push_back({m.times[static_cast<size_t>(t)].nome.utf8() + " (" +
                             textodinheiromil(lugar == 1 ? c.premio1 : c.premio2) + ")",
                         t, false, lugar == 1 ? "Campeão" : "Vice"});
        }
        int time = -1;
        const std::string a = linhaartilheiro(m, c.regiao, temporada, c.competicao, -1, time);
        // International top scorers carry no prize, so the parenthesis is simply closed.
        if (!a.empty()) r.push_back({a + ")", time, false, "Artilheiro"});
    }
    return r;
}

std::vector<TLinhaCampeoes> linhascampeoesnacionais(const Mundo& m, int liga, int temporada) {
    std::vector<TLinhaCampeoes> r;
    // An out-of-range league gives an empty list.
    if (liga < 0 || liga >= static_cast<int>(m.ligas.size())) return r;
    const TLiga& l = m.ligas[static_cast<size_t>(liga)];
    // At most four divisions are listed, however many the league has.
    for (int d = 1; d <= l.numdivisoes && d <= 4; ++d) {
        r.push_back({std::to_string(d) + "ª Divisão", -1, true, {}});
        linhacolocado(m, r, kLiga, l.pais, temporada, d, 1, premioliga(m, d, 1));
        linhacolocado(m, r, kLiga, l.pais, temporada, d, 2, premioliga(m, d, 2));
        int time = -1;
        std::string t = linhaartilheiro(m, l.pais, temporada, kLiga, d, time);
        if (!t.empty()) {
            // Only the first division's top scorer has a prize, written inside the parenthesis
            // before it is closed.
            if (d == 1) t += " - " + textodinheiromil(kPremioArtilheiroLiga);
            r.push_back({t + ")", time, false, "Artilheiro"});
        }
    }
    // The cup block appears only when the national cup is switched on; cup places use division -1.
    if (m.estado.ckcopa) {
        r.push_back({"Copa " + frasecopa(l.pais), -1, true, {}});
        linhacolocado(m, r, kCopaNacional, l.pais, temporada, -1, 1, kPremioCopaCampeao);
        linhacolocado(m, r, kCopaNacional, l.pais, temporada, -1, 2, kPremioCopaVice);
        int time = -1;
        const std::string t = linhaartilheiro(m, l.pais, temporada, kCopaNacional, -1, time);
        if (!t.empty())
            r.push_back({t + " - " + textodinheiromil(kPremioArtilheiroCopa) + ")", time, false,
                         "Artilheiro"});
    }
    return r;
}

}  // namespace tarvello
