/*
 * Keeps player contracts as end dates in whole days. Salary talks run through respostacontrato,
 * which answers an offer from step tables by salary band and league place, and exigenciaminima,
 * the lowest salary asked; renovacontrato then applies an agreed deal, restarting the end date and
 * the warnings. verificacontratos walks a squad each call, renewing or warning as the options say,
 * and records in avisocontrato how far the warnings went so each goes only once.
 */
#include "club/contratos.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "club/elenco.h"
#include "model/limites.h"
#include "model/aleatorio.h"
#include "model/hoje.h"
#include "model/mensagem.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "news/mensagens.h"

namespace tarvello {
namespace {

bool jogadorvalido(const Mundo& m, int j) {
    return j > 0 && j < static_cast<int>(m.jogadores.size());
}
// Dates truncate to whole days, so contracts compare day by day.
int64_t dia(double d) { return static_cast<int64_t>(d); }

// Warning choices of the options ("Receber avisos de término de contratos:").
enum AvisoContrato { kAvisoSim = 0, kAvisoSoTermino = 1, kAvisoTresSemanas = 2, kAvisoNao = 3 };

int32_t limita(int64_t v) { return limitapreco(v); }

}  // namespace

void novocontrato(Mundo& m, int jogador, int semanas) {
    if (jogador < 0 || jogador >= static_cast<int>(m.jogadores.size())) return;
    TJogador& j = m.jogadores[jogador];
    // End = today's whole day + 7 × weeks; e.g. day 100.6 with 12 weeks gives 184. Resetting
    // avisocontrato restarts the warnings.
    j.contratoate = static_cast<double>(dia(datahoje(m)) + 7 * static_cast<int64_t>(semanas));
    j.avisocontrato = 0;
}

int64_t diasdecontrato(const Mundo& m, int jogador) {
    if (!jogadorvalido(m, jogador)) return 0;
    // Negative once the contract has ended; 0 for an invalid player.
    return dia(m.jogadores[jogador].contratoate) - dia(datahoje(m));
}

int posicaonaliga(const Mundo& m, int time) {
    if (time < 0 || time >= static_cast<int>(m.times.size())) return 0;
    const TTime& t = m.times[time];
    // Clubs outside a division, and invalid clubs, give 0, which respostacontrato treats as a top
    // place (≤ 4).
    return t.divisao > 0 ? t.colocacoes[kLiga] : 0;
}

RespostaContrato respostacontrato(int64_t novo, int32_t atual, int posicao, int64_t dias) {
    const int64_t s = atual;
    // The limit is checked first: an offer above 100000 and above five times the current salary
    // gets Limite.
    if (novo > 100000 && novo > limitesalario(atual)) return RespostaContrato::Limite;
    const bool topo = posicao <= 4;
    if (novo == s) return topo ? RespostaContrato::Recusa : RespostaContrato::Aceita;
    if (novo < s) {
        // A cut is refused with 80 or more days left or at 7th place or lower, else accepted only
        // within 500, 1000 or 1500 by band; salaries outside 1..9950000 get Nenhuma.
        if (dias >= 80 || posicao >= 7) return RespostaContrato::Recusa;
        int64_t corte;
        if (s >= 1 && s <= 10000)
            corte = 500;
        else if (s >= 10001 && s <= 50000)
            corte = 1000;
        else if (s >= 50001 && s <= 9950000)
            corte = 1500;
        else
            return RespostaContrato::Nenhuma;
        return s - novo <= corte ? RespostaContrato::Aceita : RespostaContrato::Recusa;
    }
    int64_t aumento;
    if (s >= 1 && s <= 10000)
        aumento = topo ? 1000 : 500;
    else if (s >= 10001 && s <= 50000)
        aumento = 1000;
    else if (s >= 50001 && s <= 9950000)
        aumento = 15000;
    else
        return RespostaContrato::Nenhuma;
    // Example: 20000 needs an offer of 21000 or more; 5000 at a top-four club needs 6000.
    return novo - s >= aumento ? RespostaContrato::Aceita : RespostaContrato::Recusa;
}

int64_t limitesalario(int32_t atual) { return 5 * static_cast<int64_t>(atual); }

int32_t exigenciaminima(int32_t atual, int posicao, int64_t oferta) {
    struct Faixa {
        int64_t ate;
        int topo, outros;  // step for places 1..4 (and 0), and for the others
    };
    static constexpr Faixa kFaixas[] = {
        {1000, 700, 500},    {5000, 1000, 750},    {6000, 1200, 800},
        {9000, 1500, 850},   {10000, 1700, 950},   {20000, 2000, 1200},
        {50000, 3000, 2000}, {100000, 7000, 5000}, {500000000, 10000, 8000},
    };
    // The first band holding the current salary gives the step; e.g. 8000 at 2nd place needs 9500.
    // An offer above that moves the demand to offer + 500, then limitapreco caps it.
    int64_t minimo = atual;
    if (atual >= 1)
        for (const Faixa& f : kFaixas)
            if (atual <= f.ate) {
                minimo += posicao <= 4 ? f.topo : f.outros;
                break;
            }
    if (minimo < oferta) minimo = oferta + 500;
    return limita(minimo);
}

void renovacontrato(Mundo& m, int jogador, int32_t salario, int semanas) {
    if (!jogadorvalido(m, jogador)) return;
    TJogador& j = m.jogadores[jogador];
    // A player on sale is taken off, his price reset to his transfer value.
    if (j.avenda) {
        j.avenda = 0;
        j.precovenda = j.passe;
    }
    novocontrato(m, jogador, semanas);
    // A raise above 30% of the old salary lifts morale by one, at most 3: 10000 to 13001 does, to
    // 13000 does not.
    if (salario - static_cast<int64_t>(j.salario) > arredonda(j.salario * 0.3)) {
        j.moral = std::min(j.moral + 1, 3);
        enviamensagem(m, j.time, kMsgJogador, 1, jogador);
    }
    j.salario = salario;
    recalculasalarios(m, j.time);
}

bool podeleiloarrecusado(const Mundo& m, int jogador) {
    if (!jogadorvalido(m, jogador)) return false;
    const TJogador& j = m.jogadores[jogador];
    if (j.time < 0 || j.time >= static_cast<int>(m.times.size())) return false;
    if (m.times[j.time].disponiveis < 11) return false;
    // A goalkeeper counts himself, so the squad needs another.
    if (j.posicaooriginal != kGoleiro) return true;
    int goleiros = 0;
    for (int g : elenco(m, j.time))
        if (m.jogadores[g].posicaooriginal == kGoleiro) ++goleiros;
    return goleiros >= 2;
}

std::string textosemleilao(const Mundo& m, int jogador) {
    if (jogadorvalido(m, jogador) && m.jogadores[jogador].posicaooriginal == kGoleiro)
        return "Como você não pode vender este goleiro o salário exigido terá de ser aceito";
    return "Como você não pode vender jogadores o salário exigido terá de ser aceito";
}

bool lesalario(std::string_view texto, int32_t& salario) {
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front())))
        texto.remove_prefix(1);
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back())))
        texto.remove_suffix(1);
    // Accepts 1 to 9 digits after trimming, no signs or separators, value 1..kSalarioMaximo;
    // salario changes only on success.
    if (texto.empty() || texto.size() > 9) return false;
    int64_t v = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > kSalarioMaximo) return false;
    salario = static_cast<int32_t>(v);
    return true;
}

void verificacontratos(Mundo& m, int time) {
    const int aviso = m.estado.emails;
    for (int idx : elenco(m, time)) {
        TJogador& j = m.jogadores[idx];
        int64_t dias = diasdecontrato(m, idx);
        // With automatic renewal on, an ended contract is renewed for 12 weeks before any warning,
        // so none is sent for it.
        if (m.estado.renovacontrato && dias < 0) {
            novocontrato(m, idx, 12);
            dias = diasdecontrato(m, idx);
        }
        // Three weeks without a contract, the player asks for one himself (once; a new
        // contract starts the warnings again). It is a notice of an ended contract: the coach
        // who chose "Não" or "Só faltando 3 semanas" does not get it.
        if (dias < -21 && j.avisocontrato < 3 && (aviso == kAvisoSim || aviso == kAvisoSoTermino)) {
            enviamensagem(m, time, kMsgJogador, 3, idx);
            j.avisocontrato = 3;
            continue;
        }
        // Stages: 0 none, 1 three-week warning, 2 ended notice, 3 the player's own request; a
        // stage never goes back, e.g. 10 days left gives stage 1, then the end gives 2.
        if (aviso == kAvisoNao || j.avisocontrato >= 2) continue;
        if (dias >= 0) {
            // The three-week warning is for a contract still running, never for one that ended.
            if (dias < 21 && j.avisocontrato == 0 &&
                (aviso == kAvisoSim || aviso == kAvisoTresSemanas)) {
                enviamensagem(m, time, kMsgContrato, 0, idx);
                j.avisocontrato = 1;
            }
        } else if (aviso == kAvisoSim || aviso == kAvisoSoTermino) {
            enviamensagem(m, time, kMsgContrato, 1, idx);
            j.avisocontrato = 2;
        }
    }
}

}  // namespace tarvello
