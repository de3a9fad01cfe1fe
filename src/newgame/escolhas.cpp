/*
 * Checks the new-game choices and turns them into the world's leagues. preparaligas first runs
 * confere and touches nothing if it reports an error. It then resets the game state and sets the
 * competition switches. Next it creates either one league per chosen country or a single custom
 * league, and builds each league's clubs in order with montaliga. ligadadivisao later tells which
 * played league holds a chosen club.
 */
#include "newgame/escolhas.h"

#include <algorithm>
#include <set>

#include "competitions/selecoestorneios.h"
#include "database/montaliga.h"
#include "model/tipos.h"

namespace tarvello {

// Brazil becomes the main country whenever it is among the choices, even if it is not listed
// first. An empty list gives -1.
int paisprincipal(const std::vector<int>& paises) {
    if (paises.empty()) return -1;
    if (std::find(paises.begin(), paises.end(), kBrasil) != paises.end()) return kBrasil;
    return paises.front();
}

// Looks at no more than numdivisoes divisions and never past the fourth. Gives -1 for a negative
// club or one that is not found.
int ligadadivisao(const Mundo& m, int clube) {
    if (clube < 0) return -1;
    for (size_t l = 0; l < m.ligas.size(); ++l) {
        const TLiga& g = m.ligas[l];
        for (int d = 0; d < g.numdivisoes && d < 4; ++d)
            for (int c : g.times[static_cast<size_t>(d)])
                if (c == clube) return static_cast<int>(l);
    }
    return -1;
}

namespace {

std::string confere(const Preparacao& p, const EscolhasJogo& e) {
    if (e.sistemadisputa != 2 && e.sistemadisputa != 4) return "Sistema de disputa inválido";
    if (e.numtecnicoshumanos < 0 || e.numtecnicoshumanos > kMaxHumanos)
        return "Número de técnicos humanos inválido";
    if (e.paises.empty())
        return e.personalizado ? "Selecione pelo menos um país" : "Selecione pelo menos uma liga";
    std::set<int> vistos;
    int total = 0;
    for (int pais : e.paises) {
        // Ids at or above kPersonalizado are refused, so pais always indexes clubesusaveis in
        // range.
        if (pais < 0 || pais >= kPersonalizado) return "País inválido: " + std::to_string(pais);
        if (!vistos.insert(pais).second) return "País repetido: " + std::string(nomepais(pais));
        const int n = p.clubesusaveis[pais];
        // A real league needs kMinClubesLiga usable clubs in each country. The custom championship
        // needs only one per country, but kMinClubesPersonalizado in total.
        const int minimo = e.personalizado ? 1 : kMinClubesLiga;
        if (n < minimo) {
            return std::string(nomepais(pais)) + " tem " + std::to_string(n) +
                   " times utilizáveis; " +
                   (e.personalizado
                        ? "nenhum para o campeonato personalizado"
                        : "uma liga precisa de pelo menos " + std::to_string(kMinClubesLiga));
        }
        total += n;
    }
    if (e.personalizado && total < kMinClubesPersonalizado) {
        return "O campeonato personalizado precisa de pelo menos " +
               std::to_string(kMinClubesPersonalizado) +
               " times (selecionados: " + std::to_string(total) + ")";
    }
    return {};
}

}  // namespace

std::string preparaligas(Mundo& m, Preparacao& p, const EscolhasJogo& e,
                         std::vector<std::string>* avisos) {
    if (std::string erro = confere(p, e); !erro.empty()) return erro;

    TEstadoJogo& s = m.estado;
    s.sistemadisputa = e.sistemadisputa;
    s.numtecnicoshumanos = e.numtecnicoshumanos;
    // Clears every coach's club, so choices from an earlier try do not carry over.
    for (auto& t : s.timedotecnico) t = -1;
    s.gruposreais2006 = 1;
    m.ligas.clear();
    if (e.personalizado) {
        marcapersonalizado(p, e.paises);
        // The custom championship keeps only the national cup. Every other tournament is switched
        // off.
        s.ckcopamundo = s.ckcopaamerica = s.ckeurocopa = 0;
        s.ckestadual = s.ckinter = s.ckinter3 = 0;
        s.ckcopa = e.copa ? 1 : 0;
        s.paisprincipal = kPersonalizado;
        TLiga l = novaliga(kPersonalizado);
        l.temhumano = 1;
        m.ligas.push_back(l);
    } else {
        const int principal = paisprincipal(e.paises);
        s.paisprincipal = principal;
        s.ckcopa = e.copa ? 1 : 0;
        // State championships exist only when Brazil is the main country. The third international
        // switch also needs the second.
        s.ckestadual = (e.estaduais && principal == kBrasil) ? 1 : 0;
        s.ckinter = e.inter ? 1 : 0;
        s.ckinter3 = (e.inter3 && e.inter) ? 1 : 0;
        s.ckcopamundo = e.copamundo ? 1 : 0;
        s.ckeurocopa = e.eurocopa ? 1 : 0;
        s.ckcopaamerica = e.copaamerica ? 1 : 0;
        // Each national-team tournament that is on is switched off again when faltaselecoes
        // reports missing teams. Its text goes to avisos when avisos is given.
        for (auto [competicao, ligado] : {std::pair<int, uint8_t*>{kCopaMundo, &s.ckcopamundo},
                                          {kEurocopa, &s.ckeurocopa},
                                          {kCopaAmerica, &s.ckcopaamerica}}) {
            if (!*ligado) continue;
            const std::string falta = faltaselecoes(competicao, p.selecoes);
            if (falta.empty()) continue;
            *ligado = 0;
            if (avisos) avisos->push_back(falta);
        }
        for (int pais : e.paises) m.ligas.push_back(novaliga(pais));
    }
    s.nomeliga.define(nomeliga(s.paisprincipal));
    s.nomecopa.define(nomecopa(s.paisprincipal));

    // Clubs, club counters and the loader's lists are emptied before montaliga fills them again,
    // league by league.
    m.times.clear();
    s.numclubesliga = 0;
    s.numclubesextras = 0;
    p.arquivos.clear();
    p.composicao.clear();
    for (size_t i = 0; i < m.ligas.size(); ++i)
        montaliga(m, p, static_cast<int>(i), m.ligas[i].pais);
    return {};
}

}  // namespace tarvello
