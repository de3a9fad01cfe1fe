/*
 * Finds the top scorer of a competition that has just ended, from the players' goal counters for
 * that competition, and appends it to the world's scorer history. It also pays the club's prize,
 * and turns history entries back into names and display text. apuraartilheiro is the entry point.
 * It filters clubs by region, walks each current squad, records the winner through
 * registraartilheiro and, for national-team tournaments, also copies the name into that edition's
 * tournament history. preservaartilheiro has to run before a player slot is reused, so that
 * history entries keep pointing at the same person. The top scorers screen is built from live
 * counters, not from the history.
 */
#include "records/artilheiros.h"

#include "club/premios.h"
#include "competitions/vagas.h"
#include "database/arquivos.h"
#include "model/mundo.h"
#include "model/tipos.h"

#include <algorithm>

namespace tarvello {

// The aggregate follows the record's member order, which puts divisao and gols before regiao,
// unlike the parameter list. All of them are ints, so swapping them would compile and store the
// wrong fields.
void registraartilheiro(Mundo& m, int competicao, int time, int jogador, int regiao, int gols,
                        int divisao) {
    m.historicoartilheiros.push_back(
        {m.estado.temporada, competicao, time, jogador, divisao, gols, regiao});
}

// Returns an index into the history, not a player. The scan starts from the oldest entry, so a
// second record with the same key is never found. A -1 result can go straight to textoartilheiro,
// which then yields an empty string.
int artilheiro(const Mundo& m, int regiao, int temporada, int competicao, int divisao) {
    for (size_t i = 0; i < m.historicoartilheiros.size(); ++i) {
        const THistoricoArtilheiro& h = m.historicoartilheiros[i];
        if (h.temporada == temporada && h.competicao == competicao && h.regiao == regiao &&
            h.divisao == divisao)
            return static_cast<int>(i);
    }
    return -1;
}

int apuraartilheiro(Mundo& m, int competicao, int divisao, int regiao) {
    // Rejects codes outside the per-competition goal and match arrays before any of them is
    // indexed.
    if (competicao < 0 || competicao >= kNumCompeticoes) return -1;
    // The clubs of the region, then their squads: the table's other players cannot score here.
    // Equal goals and matches go to the lower player index, as in a walk of the table.
    int melhor = -1;
    for (int t = 0; t < static_cast<int>(m.times.size()); ++t) {
        const TTime& c = m.times[static_cast<size_t>(t)];
        // The league matches country and division, the cup only country, and the continental cups
        // the confederation. Any other code, such as the club world cup or a national-team
        // tournament, considers every club.
        switch (competicao) {
            case kLiga:
                if (c.pais != regiao || c.divisao != divisao) continue;
                break;
            case kCopaNacional:
                if (c.pais != regiao) continue;
                break;
            case kContinental1:
            case kContinental2:
                if (confederacaocopas(c.pais) != regiao) continue;
                break;
            default: break;
        }
        // Only players in a current squad count, so players who have left every club cannot win.
        for (int j : elencoatual(m, t)) {
            const TJogador& p = m.jogadores[static_cast<size_t>(j)];
            // A competition with no goals at all leaves melhor at -1, so nothing is recorded or
            // paid.
            if (p.gols[competicao] <= 0) continue;
            if (melhor < 0) {
                melhor = j;
                continue;
            }
            const TJogador& b = m.jogadores[static_cast<size_t>(melhor)];
            // Example: 10 goals in 12 matches beats 10 goals in 14. Two players with 10 goals in
            // 12 matches each go to the lower player index.
            if (p.gols[competicao] > b.gols[competicao] ||
                (p.gols[competicao] == b.gols[competicao] &&
                 (p.partidas[competicao] < b.partidas[competicao] ||
                  (p.partidas[competicao] == b.partidas[competicao] && j < melhor))))
                melhor = j;
        }
    }
    if (melhor < 0) return -1;
    TJogador& a = m.jogadores[melhor];
    // The stored region is the country of the scorer's team for the league, the cup and the
    // national-team tournaments, -1 for the club world cup, and the passed confederation
    // otherwise. Lookups through artilheiro must use the same coding; campeoesclubes passes -1 for
    // the club world cup.
    const int reg = competicao == kLiga || competicao == kCopaNacional || competicao >= kCopaMundo
                        ? m.times[a.time].pais
                        : (competicao == kMundialClubes ? -1 : regiao);
    registraartilheiro(m, competicao, a.time, melhor, reg, a.gols[competicao],
                       competicao == kLiga ? divisao : -1);
    if (competicao == kLiga) {
        pagapremio(m, a.time, kPremioArtilheiroLiga);
        // Only the league's top scorer gets the estrela mark; cup scorers only earn the club's
        // prize.
        a.estrela = 1;
    } else if (competicao == kCopaNacional) {
        pagapremio(m, a.time, kPremioArtilheiroCopa);
    } else if (competicao >= kCopaMundo) {
        // The tournament's players are discarded after the edition: its history keeps the name.
        THistoricoTorneio& h = m.estado.historicotorneios[competicao - kCopaMundo];
        // The edition just counted is edicoes - 1. Editions from 50 on are not stored, the same
        // bound nomeartilheiro and campeoestorneio apply.
        const int e = m.estado.edicoes[competicao - kCopaMundo] - 1;
        if (e >= 0 && e < 50) {
            h.artilheiro[e].define(a.nome.utf8());
            h.golsartilheiro[e] = a.gols[competicao];
            h.paisartilheiro[e] = m.times[a.time].pais;
        }
    }
    return melhor;
}

void preservaartilheiro(Mundo& m, int jogador) {
    // Slot 0 and out-of-range slots are ignored, because histories use them to mean no player.
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return;
    bool citado = false;
    for (const THistoricoArtilheiro& h : m.historicoartilheiros)
        citado = citado || (h.jogador == jogador && h.competicao < kCopaMundo);
    for (const TCampeoesEstaduais& c : m.campeoesestaduais)
        for (const auto& a : c.artilheiro) citado = citado || a[0] == jogador;
    if (!citado) return;
    // The copy is taken out of every squad, line-up, sale list and loan, so it shows up only
    // through the histories. listaartilheiros skips it because its time is -1.
    TJogador antigo = m.jogadores[static_cast<size_t>(jogador)];
    antigo.time = -1;
    antigo.historico = 0;  // the career record stays with the slot
    antigo.escalacao = 0;
    antigo.avenda = 0;
    antigo.emprestado = 0;
    // push_back puts the copy at the old size, so that size is the new slot. Both histories are
    // then redirected to it, and the old slot is left free for reuse.
    const int novo = static_cast<int>(m.jogadores.size());
    m.jogadores.push_back(antigo);
    for (THistoricoArtilheiro& h : m.historicoartilheiros)
        if (h.jogador == jogador && h.competicao < kCopaMundo) h.jogador = novo;
    for (TCampeoesEstaduais& c : m.campeoesestaduais)
        for (auto& a : c.artilheiro)
            if (a[0] == jogador) a[0] = novo;
}

int edicaotorneio(int competicao, int temporada) {
    if (competicao < kCopaMundo || competicao > kEurocopa) return -1;
    // Example: the World Cup has base 3, so season 3 gives edition 0, season 7 gives 1, and season
    // 5 gives -1. The Copa América starts at 4 and the Eurocopa at 1.
    const int base = competicao == kCopaMundo ? 3 : competicao == kCopaAmerica ? 4 : 1;
    if (temporada < base || (temporada - base) % 4 != 0) return -1;
    return (temporada - base) / 4;
}

int temporadaedicao(int competicao, int edicao) {
    // Inverse of edicaotorneio; the edition is not checked against the number played.
    const int base = competicao == kCopaMundo ? 3 : competicao == kCopaAmerica ? 4 : 1;
    return base + 4 * edicao;
}

std::string nomeartilheiro(const Mundo& m, int registro) {
    if (registro < 0 || registro >= static_cast<int>(m.historicoartilheiros.size())) return {};
    const THistoricoArtilheiro& h = m.historicoartilheiros[static_cast<size_t>(registro)];
    // The tournament name comes from the edition record, found again from the season. An edition
    // not yet counted in edicoes gives an empty name.
    if (h.competicao >= kCopaMundo && h.competicao <= kEurocopa) {
        const int k = h.competicao - kCopaMundo;
        const int e = edicaotorneio(h.competicao, h.temporada);
        if (e < 0 || e >= 50 || e >= m.estado.edicoes[k]) return {};
        return m.estado.historicotorneios[k].artilheiro[e].utf8();
    }
    // Slot 0 means no player, so it gives an empty name.
    if (h.jogador <= 0 || h.jogador >= static_cast<int>(m.jogadores.size())) return {};
    return m.jogadores[static_cast<size_t>(h.jogador)].nome.utf8();
}

std::string timeartilheiro(const Mundo& m, int registro) {
    if (registro < 0 || registro >= static_cast<int>(m.historicoartilheiros.size())) return {};
    const THistoricoArtilheiro& h = m.historicoartilheiros[static_cast<size_t>(registro)];
    // For tournaments the regiao field holds the team's country (see apuraartilheiro), so the
    // country's name stands in for a club.
    if (h.competicao >= kCopaMundo) return std::string(nomepais(h.regiao));
    if (h.time < 0 || h.time >= static_cast<int>(m.times.size())) return {};
    return m.times[static_cast<size_t>(h.time)].nome.utf8();
}

std::string textoartilheiro(const Mundo& m, int registro) {
    // An out-of-range registro, including -1, gives an empty string rather than " () - 0 gols".
    if (registro < 0 || registro >= static_cast<int>(m.historicoartilheiros.size())) return {};
    return nomeartilheiro(m, registro) + " (" + timeartilheiro(m, registro) + ") - " +
           std::to_string(m.historicoartilheiros[static_cast<size_t>(registro)].gols) + " gols";
}

// For 5 divisions, the league choices are divisions 1 to 3; with sistemadisputa 4 there are always
// 4. Continental choices appear only from season 2, coded 1 for South America and 0 for Europe,
// and choice 0 means all-time totals.
std::vector<TOpcaoArtilheiros> opcoesartilheiros(const Mundo& m, int pais) {
    std::vector<TOpcaoArtilheiros> r;
    r.push_back({"Nacional - 1ª divisão", kLiga, 1, -1});
    int divisoes = 1;
    // When several leagues belong to the country, the last one's division count is used.
    for (const TLiga& l : m.ligas)
        if (l.pais == pais) divisoes = l.numdivisoes;
    const int ultima = m.estado.sistemadisputa == 4 ? 4 : std::min(divisoes, 3);
    for (int d = 2; d <= ultima; ++d)
        r.push_back({"Nacional - " + std::to_string(d) + "ª divisão", kLiga, d, -1});
    const TEstadoJogo& e = m.estado;
    if (e.ckcopa) r.push_back({"Copa", kCopaNacional, -1, -1});
    if (e.ckestadual) r.push_back({"Estadual", kEstadual, -1, -1});
    if (e.ckinter && e.temporada > 1) {
        r.push_back({"Libertadores", kContinental1, -1, 1});
        r.push_back({"Liga Campeões", kContinental1, -1, 0});
    }
    if (e.ckinter3 && e.temporada > 1) {
        r.push_back({"Sul-Americana", kContinental2, -1, 1});
        r.push_back({"Copa UEFA", kContinental2, -1, 0});
    }
    r.push_back({"Melhores de Sempre", 0, -1, -1});
    return r;
}

std::vector<TLinhaArtilheiro> listaartilheiros(const Mundo& m, const TOpcaoArtilheiros& opcao,
                                               int pais, int estado) {
    std::vector<TLinhaArtilheiro> r;
    const int k = opcao.competicao;
    for (size_t j = 1; j < m.jogadores.size(); ++j) {
        const TJogador& p = m.jogadores[j];
        // Players with no valid club are skipped, so preserved history copies never appear.
        if (p.time < 0 || p.time >= static_cast<int>(m.times.size())) continue;
        const TTime& c = m.times[static_cast<size_t>(p.time)];
        TLinhaArtilheiro l{static_cast<int>(j), p.time, 0, 0};
        if (k == 0) {
            // All-time totals come from the career record's entry 0, so players without a valid
            // record are left out.
            if (p.historico <= 0 || p.historico >= static_cast<int>(m.historicos.size())) continue;
            const THistoricoJogador& h = m.historicos[static_cast<size_t>(p.historico)];
            l.gols = h.gols[0];
            l.jogos = h.partidas[0];
        } else {
            if (k == kLiga && (c.pais != pais || c.divisao != opcao.divisao)) continue;
            if (k == kCopaNacional && c.pais != pais) continue;
            if (k == kEstadual && c.estado != estado) continue;
            if ((k == kContinental1 || k == kContinental2) &&
                confederacao(c.pais, false) != opcao.confederacao)
                continue;
            l.gols = p.gols[k];
            l.jogos = p.partidas[k];
        }
        if (l.gols > 0) r.push_back(l);
    }
    // stable_sort keeps equal goals and matches in player index order, the same tie-break as
    // apuraartilheiro.
    std::stable_sort(r.begin(), r.end(), [](const TLinhaArtilheiro& a, const TLinhaArtilheiro& b) {
        return a.gols != b.gols ? a.gols > b.gols : a.jogos < b.jogos;
    });
    return r;
}

}  // namespace tarvello
