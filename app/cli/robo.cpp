/*
 * Drives the human-coached clubs automatically under one of three policies: Aleatorio takes random
 * actions, Sensato follows fixed heuristics, and Passivo mostly takes the defaults. The entry
 * points are called from outside at three moments: between match dates (auctions, job offers,
 * pre-season), during a coach's turn, and during a match (injury replacements, half time, penalty
 * takers). In a turn, `turno` handles a job offer first, then either the national team or the
 * club. The club turn runs the market, bank, contract and stadium steps and always ends with the
 * line-up in `escala`. Every draw comes from the single seeded `gerador_`, so the same seed and
 * world reproduce a run. `conta` records each action under a `kAc` number, and `nomeacao` names
 * those numbers.
 */
#include "robo.h"

#include <algorithm>
#include <cstdio>

#include "club/amistosos.h"
#include "club/busca.h"
#include "club/contratos.h"
#include "club/elenco.h"
#include "club/emprestimos.h"
#include "club/estadio.h"
#include "club/financas.h"
#include "club/leilao.h"
#include "club/plantel.h"
#include "club/transferencias.h"
#include "competitions/torneio.h"
#include "match/escalacao.h"
#include "match/eventos.h"
#include "match/taticas.h"
#include "model/hoje.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "news/mensagens.h"
#include "season/carreira.h"
#include "season/convitesselecao.h"
#include "season/renovajogador.h"
#include "season/tecnico.h"
#include "season/turno.h"
#include "season/vez.h"

namespace tarvello::cli {
namespace {

// Names of the robot's actions, read by `nomeacao` with the action number as the index. The
// entries must keep the order of the action numbers and stay exactly `kNumAcoesRobo` long.
constexpr const char* kNomesAcoes[kNumAcoesRobo] = {"escalacao",
                                                    "esquema",
                                                    "funcao",
                                                    "capitao",
                                                    "tatica",
                                                    "substituicao",
                                                    "batedor",
                                                    "proposta",
                                                    "compra",
                                                    "lista",
                                                    "venda",
                                                    "lance",
                                                    "emprestimojogador",
                                                    "emprestimobanco",
                                                    "pagamentobanco",
                                                    "renovacao",
                                                    "estadio",
                                                    "ingresso",
                                                    "amistoso",
                                                    "respostaoferta",
                                                    "multa",
                                                    "convite",
                                                    "convocacao",
                                                    "ofertaemprego",
                                                    "demissaopedida",
                                                    "aposentadoria"};

// Contract lengths in weeks for the random coach. `sorteia(4)` picks the index, so exactly four
// entries are needed.
constexpr int kSemanasContrato[] = {12, 24, 48, 96};

// True only for a real index into `m.times`. Callers use negative values to mean "no club".
bool clube(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }

// Thousands, as the screens' amount boxes take them, at least one thousand.
int32_t emmilhares(int64_t valor) {
    // Drops the amount below a thousand and clamps the thousands to 1..2,000,000, so the result
    // stays within int32. For example, 1,234,567 becomes 1,234,000, while 500 or any negative
    // amount becomes 1,000.
    return static_cast<int32_t>(std::clamp<int64_t>(valor / 1000, 1, 2'000'000) * 1000);
}

// Roles offered for each position ("G" "Normal"; "L" three; "Z" two; "M" three; "A" three).
int funcoesdaposicao(int posicao) { return posicao == 0 ? 1 : posicao == 2 ? 2 : 3; }

// The opponent of the club's match today, -1 none.
int adversariodehoje(const Mundo& m, int time) {
    // Only unplayed matches of the current competition on today's date count. The first such match
    // in `m.partidas` decides the opponent.
    const double hoje = datahoje(m);
    for (const TPartida& p : m.partidas)
        if (p.data == hoje && p.competicao == m.estado.competicaoatual && !p.jogado &&
            (p.mandante == time || p.visitante == time))
            return p.mandante == time ? p.visitante : p.mandante;
    return -1;
}

// Whether a club offers a better job than the current one: a higher division, or the same one
// and a stronger club.
bool melhoremprego(const Mundo& m, int atual, int oferta) {
    // An invalid offer is never better. Any valid offer beats an invalid current club.
    if (!clube(m, oferta)) return false;
    if (!clube(m, atual)) return true;
    const TTime& a = m.times[static_cast<size_t>(atual)];
    const TTime& o = m.times[static_cast<size_t>(oferta)];
    // A division of 0 or less is ranked as 9, after numbered divisions below 9. For example, a
    // current club in division 2 against an offer in division 1 gives `true`. In the same
    // division, only a strictly higher `nivel` wins.
    const int da = a.divisao > 0 ? a.divisao : 9, dof = o.divisao > 0 ? o.divisao : 9;
    return dof < da || (dof == da && o.nivel > a.nivel);
}

}  // namespace

// An unknown text returns false and leaves `p` as it was.
bool lepolitica(const std::string& texto, PoliticaRobo& p) {
    if (texto == "aleatorio")
        p = PoliticaRobo::Aleatorio;
    else if (texto == "sensato")
        p = PoliticaRobo::Sensato;
    else if (texto == "passivo")
        p = PoliticaRobo::Passivo;
    else
        return false;
    return true;
}

const char* nomeacao(int acao) {
    // Out-of-range numbers yield an empty string rather than reading past the table.
    return acao >= 0 && acao < kNumAcoesRobo ? kNomesAcoes[acao] : "";
}

// The seed fixes every later draw, so reruns with the same seed and world make the same choices.
Robo::Robo(PoliticaRobo politica, uint64_t semente) : politica_(politica), gerador_(semente) {}

// Returns a value in 0..n-1, or 0 when n is zero or negative. Callers that index a vector with the
// result must check it is not empty first.
int Robo::sorteia(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(gerador_() % static_cast<uint64_t>(n));
}

// Warnings go to stderr, one per line, and do not stop the run.
void Robo::aviso(const std::string& texto) { std::fprintf(stderr, "%s\n", texto.c_str()); }

// ---- Between dates ------------------------------------------------------------------------

TDesfecho Robo::leilao(Mundo& m, TLeilao& l) {
    // Player 0 marks "no auction". The default outcome is returned and nothing is bid.
    if (l.jogador == 0) return {};
    const TJogador& j = m.jogadores[static_cast<size_t>(l.jogador)];
    // Each bidder offered by `licitantes` gets at most one bid, in that order, before the auction
    // is resolved.
    for (int c : licitantes(m, l)) {
        int64_t valor = 0;
        if (politica_ == PoliticaRobo::Aleatorio && chance(60)) {
            // Sometimes below the start price or above the cash: the auction refuses those.
            valor = emmilhares(static_cast<int64_t>(l.precoinicial) * (80 + sorteia(150)) / 100);
        } else if (politica_ == PoliticaRobo::Sensato) {
            const TTime& t = m.times[static_cast<size_t>(c)];
            // The sensible bid is 110% of the start price. It is made only for a player of
            // strength 60 or more, by a club holding over three times the start price with fewer
            // than 24 players.
            if (j.forca >= 60 && t.dinheiro > 3LL * l.precoinicial && t.numjogadores < 24)
                valor = emmilhares(static_cast<int64_t>(l.precoinicial) * 11 / 10);
        }
        // A value of zero means this bidder stays out, so no bid is recorded or counted.
        if (valor <= 0) continue;
        conta(kAcLance);
        registralance(m, l, c, valor);
    }
    // The auction is resolved once every bidder has had its chance.
    return resolveleilao(m, l);
}

void Robo::leiloes(Mundo& m, int quantos) {
    // The buyer of the previous auction is passed to `escolheleilao`. The loop ends after
    // `quantos` auctions or as soon as none is left.
    int anterior = -1;
    for (int k = 0; k < quantos; ++k) {
        TLeilao l = escolheleilao(m, anterior);
        if (l.jogador == 0) break;
        anterior = leilao(m, l).comprador;
    }
}

void Robo::ofertasemprego(Mundo& m) {
    // Taking the whole list first means each pending offer is handled once. The explicit `clear`
    // leaves the member empty, since a moved-from vector's contents are not guaranteed.
    const std::vector<TOfertaTecnico> ofertas = std::move(m.ofertastecnicos);
    m.ofertastecnicos.clear();
    for (const TOfertaTecnico& o : ofertas) {
        // A copy, because the policies reorder it.
        std::vector<int> clubes = o.clubes;
        if (politica_ == PoliticaRobo::Aleatorio) {
            // "Rejeitar todos" now and then; otherwise any of the clubs.
            if (!chance(80)) continue;
            std::shuffle(clubes.begin(), clubes.end(), gerador_);
        } else if (politica_ == PoliticaRobo::Sensato) {
            // The comparator puts club a before b when a is the better job than b, so the best
            // offer comes first. The stable sort keeps the offered order among equal clubs.
            std::stable_sort(clubes.begin(), clubes.end(),
                             [&](int a, int b) { return melhoremprego(m, b, a); });
        }
        // The passive coach takes the first club offered, the screen's first choice.
        for (int c : clubes)
            if (assumetime(m, o.tecnico, c)) {
                // Passive acceptance is the default behaviour, so it is not counted as an action.
                if (politica_ != PoliticaRobo::Passivo) conta(kAcOfertaEmprego);
                break;
            }
    }
}

void Robo::pretemporada(Mundo& m) {
    // Only the random coach arranges friendlies or stadium work before the season.
    if (politica_ != PoliticaRobo::Aleatorio) return;
    // Walks the coach slots, bounded both by the number of human coaches and by `kMaxHumanos`.
    // Slots whose club is invalid or not human are skipped.
    for (int k = 0; k < m.estado.numtecnicoshumanos && k < kMaxHumanos; ++k) {
        const int t = m.estado.timedotecnico[k];
        if (!clube(m, t) || !m.times[static_cast<size_t>(t)].humano) continue;
        if (chance(50)) amistoso(m, t, true);
        if (chance(20)) estadio(m, t);
    }
}

// ---- A coach's turn -----------------------------------------------------------------------

void Robo::turno(Mundo& m, int k, const TEventosTurno& ev) {
    const std::vector<int> humanos = tecnicoshumanos(m);
    // Slot k may lie beyond the list of human coaches. In that case `tecnico` is -1 and no job
    // offer is taken.
    const int tecnico = k < static_cast<int>(humanos.size()) ? humanos[static_cast<size_t>(k)] : -1;
    // The club before any move, used to judge whether an offer is better.
    const int atual = m.estado.timedotecnico[k];
    if (ev.ofertaemprego >= 0 && tecnico >= 0) {
        // The passive coach never takes a job offer during a turn.
        const bool aceita = politica_ == PoliticaRobo::Aleatorio ? chance(50)
                            : politica_ == PoliticaRobo::Sensato
                                ? melhoremprego(m, atual, ev.ofertaemprego)
                                : false;
        if (aceita && assumetime(m, tecnico, ev.ofertaemprego)) {
            conta(kAcOfertaEmprego);
            // After the move the turn is taken up again for slot k and reopened. The club read at
            // the next club step is then the new one.
            assumevez(m, k);
            // His new club's turn opens as his new screen would.
            abreturno(m, k);
        }
    }
    // A coach whose turn is for his national team does nothing for a club this turn.
    if (vezdaselecao(m, k)) {
        turnoselecao(m, k, m.estado.selecaoatual);
        return;
    }
    // Read again because an accepted offer above may have changed the club.
    const int time = m.estado.timedotecnico[k];
    // The passive coach stops here, so none of the club steps below run for him.
    if (!clube(m, time) || !m.times[static_cast<size_t>(time)].humano ||
        politica_ == PoliticaRobo::Passivo)
        return;
    TTime& c = m.times[static_cast<size_t>(time)];
    // Only a proposal for one of this club's own players is answered.
    if (ev.proposta.jogador > 0 && ev.proposta.vendedor == time) {
        const TJogador& j = m.jogadores[static_cast<size_t>(ev.proposta.jogador)];
        // The sensible coach accepts when his cash is negative, or when the offer reaches 130% of
        // the player's value and he keeps more than 20 players. For example, a value of 1,000,000
        // needs an offer of 1,300,000.
        const bool aceita = politica_ == PoliticaRobo::Aleatorio
                                ? chance(50)
                                : c.dinheiro < 0 || (ev.proposta.valor >= j.passe * 13LL / 10 &&
                                                     c.numjogadores > 20);
        // Counted whether the proposal is accepted or refused.
        conta(kAcRespostaOferta);
        if (aceita) aceitaproposta(m, ev.proposta);
    }
    for (int i : perguntaspendentes(m, time)) {
        conta(kAcMulta);
        // The sensible coach always answers `false`. The random coach answers either way.
        respondepergunta(m, i, politica_ == PoliticaRobo::Aleatorio && chance(50));
    }
    // A nonzero `competicao` marks an invitation. National teams already taken by someone are left
    // out.
    if (ev.convite.competicao) {
        std::vector<int> livres;
        for (int s : ev.convite.selecoes)
            if (!selecaoocupada(m, s)) livres.push_back(s);
        // The sensible coach always takes the first free team. The random coach sometimes declines
        // and otherwise picks a free team at random.
        if (!livres.empty() && (politica_ == PoliticaRobo::Sensato || chance(50))) {
            const int s =
                politica_ == PoliticaRobo::Sensato
                    ? livres.front()
                    : livres[static_cast<size_t>(sorteia(static_cast<int>(livres.size())))];
            if (aceitaconvite(m, k, s)) conta(kAcConvite);
        }
    }
    // The club's own turn comes last, after proposals, questions and invitations.
    turnoclube(m, k, time);
}

void Robo::turnoselecao(Mundo& m, int, int time) {
    // The second parameter is not used.
    if (politica_ == PoliticaRobo::Passivo || !clube(m, time)) return;
    // The call-ups, once per tournament: players of the team's country from the real clubs.
    for (const TConvocacao& c : m.convocacoes)
        if (c.jogador > 0 && c.jogador < static_cast<int>(m.jogadores.size()) &&
            m.jogadores[static_cast<size_t>(c.jogador)].time == time)
            return;
    if (politica_ == PoliticaRobo::Aleatorio && !chance(70)) return;
    const int pais = m.times[static_cast<size_t>(time)].pais;
    std::vector<int> candidatos;
    // Candidates are the players with indices from 1 up to `numjogadoresantes`, from this country,
    // at a club index below `numclubesantes`. Index 0 is never a candidate.
    const int limite =
        std::min<int>(m.estado.numjogadoresantes, static_cast<int>(m.jogadores.size()));
    for (int j = 1; j < limite; ++j) {
        const TJogador& p = m.jogadores[static_cast<size_t>(j)];
        if (p.pais == pais && p.time >= 0 && p.time < m.estado.numclubesantes)
            candidatos.push_back(j);
    }
    // The random coach calls players in shuffled order. Otherwise the strongest come first, and
    // equal strength keeps the index order.
    if (politica_ == PoliticaRobo::Aleatorio)
        std::shuffle(candidatos.begin(), candidatos.end(), gerador_);
    else
        std::stable_sort(candidatos.begin(), candidatos.end(), [&](int a, int b) {
            return m.jogadores[static_cast<size_t>(a)].forca >
                   m.jogadores[static_cast<size_t>(b)].forca;
        });
    std::vector<int> escolhidos;
    int goleiros = 0, linha = 0;
    // Players are taken in candidate order: goalkeepers up to `kMaxConvocadosGoleiros`, the rest
    // up to `kMaxConvocadosLinha`. Anyone past a full quota is skipped.
    for (int j : candidatos) {
        const bool g = m.jogadores[static_cast<size_t>(j)].posicaooriginal == 0;
        if (g ? goleiros >= kMaxConvocadosGoleiros : linha >= kMaxConvocadosLinha) continue;
        (g ? goleiros : linha) += 1;
        escolhidos.push_back(j);
    }
    // Without at least one goalkeeper and ten outfield players, no call-up is attempted.
    if (goleiros < 1 || linha < 10) return;
    conta(kAcConvocacao);
    // A refused call-up is only reported. The turn goes on.
    if (const std::string erro = convocajogadores(m, time, escolhidos); !erro.empty())
        aviso("convocação recusada: " + erro);
}

void Robo::turnoclube(Mundo& m, int k, int time) {
    const bool aleatorio = politica_ == PoliticaRobo::Aleatorio;
    if (aleatorio) {
        // Resigning is rare: a career is long.
        if (sorteia(600) == 0) {
            const std::vector<int> humanos = tecnicoshumanos(m);
            if (k < static_cast<int>(humanos.size())) {
                conta(kAcDemissaoPedida);
                demitehumano(m, humanos[static_cast<size_t>(k)], MotivoDemissao::Pedido);
                return;
            }
        }
        // Each step has its own independent draw from the shared generator. Reordering these lines
        // changes every later choice for a given seed.
        if (chance(3)) aposentadoria(m, time);
        if (chance(25)) mercado(m, time);
        if (chance(12)) vende(m, time);
        if (chance(10)) banco(m, time);
        if (chance(30)) contratos(m, time);
        if (chance(4)) estadio(m, time);
        if (chance(5)) amistoso(m, time, false);
        if (chance(8)) {
            // Captain and penalty taker are drawn separately, so they may be the same player.
            const std::vector<int> e = elenco(m, time);
            if (!e.empty()) {
                conta(kAcCapitao);
                definecapitao(m, time, e[static_cast<size_t>(sorteia(static_cast<int>(e.size())))]);
                conta(kAcBatedor);
                definecobrador(m, time,
                               e[static_cast<size_t>(sorteia(static_cast<int>(e.size())))]);
            }
        }
    } else {
        // A fixed order in which each step sees the cash and squad left by the one before. For
        // example, `reforca` runs after loans, sales and renewals.
        banco(m, time);
        vende(m, time);
        contratos(m, time);
        reforca(m, time);
    }
    // Both active policies finish with the line-up, so it reflects any transfer made this turn.
    escala(m, time);
}

void Robo::escala(Mundo& m, int time) {
    TPlantel p = montaplantel(m, time);
    // An empty squad table leaves the line-up untouched.
    if (p.linhas.empty()) return;
    const int n = static_cast<int>(p.linhas.size());
    if (politica_ == PoliticaRobo::Aleatorio) {
        if (chance(20)) {
            // A random row gets a role index below the number of roles its player's position
            // offers.
            const int l = sorteia(n);
            const TJogador& j =
                m.jogadores[static_cast<size_t>(p.linhas[static_cast<size_t>(l)].jogador)];
            conta(kAcFuncao);
            mudafuncao(m, p, l, sorteia(funcoesdaposicao(j.posicao)));
        }
        if (chance(10)) {
            const int j = p.linhas[static_cast<size_t>(sorteia(n))].jogador;
            if (podeimprovisar(m.jogadores[static_cast<size_t>(j)])) {
                const std::vector<int> pos = posicoesimprovisa(m.jogadores[static_cast<size_t>(j)]);
                conta(kAcFuncao);
                // Improvises into a random offered position, or passes -1 when the draw says so or
                // no position is offered.
                improvisa(m, j,
                          chance(30) || pos.empty()
                              ? -1
                              : pos[static_cast<size_t>(sorteia(static_cast<int>(pos.size())))]);
                // The squad table is rebuilt because improvising changes the player's position and
                // leaves the old rows stale.
                p = montaplantel(m, time);
            }
        }
        // One of three ways to set the line-up. Case 0 returns without confirming, which keeps the
        // computer's line-up.
        switch (sorteia(3)) {
            case 0: return;  // the computer's line-up ("Jogar >>" with nothing chosen)
            case 1: {
                const std::vector<std::string> e = listaesquemas(m, time);
                if (e.empty()) return;
                conta(kAcEsquema);
                escalaautomatica(m, p, e[static_cast<size_t>(sorteia(static_cast<int>(e.size())))]);
                break;
            }
            default:
                // By hand: clicks on random rows until the line-up may be played.
                for (int c = 0; c < 300 && !(p.contagem.podejogar && chance(10)); ++c)
                    clicastatus(m, p, sorteia(n));
                break;
        }
    } else {
        // The first formation the list offers (the one the computer would field), the style
        // for the opponent: closed against a stronger club, open against a weaker one; heavy
        // marking; tired starters rest when a fresh player of their position is available.
        const int adv = adversariodehoje(m, time);
        // Own `nivel` minus the opponent's, or 0 when there is no match today.
        const int dif = clube(m, adv) ? m.times[static_cast<size_t>(time)].nivel -
                                            m.times[static_cast<size_t>(adv)].nivel
                                      : 0;
        const std::vector<std::string> e = listaesquemas(m, time);
        if (!e.empty()) {
            conta(kAcEsquema);
            escalaautomatica(m, p, e.front());
        }
        for (int l = 0; l < n; ++l) {
            // A copy of the row, because the clicks below change `p.linhas`. The inner search
            // reads the updated statuses, so a player already moved into the team is not chosen
            // twice.
            const TLinhaPlantel linha = p.linhas[static_cast<size_t>(l)];
            const TJogador& j = m.jogadores[static_cast<size_t>(linha.jogador)];
            // Only tired outfield starters below 60 energy are considered. Goalkeepers always
            // stay.
            if (linha.status != kTitular || j.posicao == 0 || j.energia >= 60) continue;
            int melhor = -1;
            for (int r = 0; r < n; ++r) {
                const TLinhaPlantel& o = p.linhas[static_cast<size_t>(r)];
                const TJogador& x = m.jogadores[static_cast<size_t>(o.jogador)];
                // The replacement must be unselected or on the bench, play the same position and
                // have at least 80 energy. The strongest one wins, and the first of equals is
                // kept.
                if ((o.status == kNaoEscalado || o.status == kReserva) && x.posicao == j.posicao &&
                    x.energia >= 80 &&
                    (melhor < 0 ||
                     x.forca > m.jogadores[static_cast<size_t>(
                                               p.linhas[static_cast<size_t>(melhor)].jogador)]
                                   .forca))
                    melhor = r;
            }
            if (melhor < 0) continue;
            // Clicks the tired starter's row, then the replacement's row.
            clicastatus(m, p, l);
            clicastatus(m, p, melhor);
        }
        conta(kAcTatica);
        // A difference below -3 picks style option 2, above 3 option 1, and otherwise 0. For
        // example, nivel 70 against 75 gives -5 and option 2.
        mudatatica(m, time, Tatica::Estilo, dif < -3 ? 2 : dif > 3 ? 1 : 0);
        // "Pesada" hinders the opponent's passing, as the manual says; its fouls and the
        // zagueiros' extra tiredness cost less than the ball it wins back.
        conta(kAcTatica);
        mudatatica(m, time, Tatica::Marcacao, 1);
    }
    // Confirmed only when playable. Counted only when the confirmation succeeds.
    if (p.contagem.podejogar && confirmaescalacao(m, p)) conta(kAcEscalacao);
}

void Robo::mercado(Mundo& m, int time) {
    TFiltroBusca f;
    // The position filter is drawn from -1 to `kNumPosicoes`-1, and the strength filter from 0 to
    // 4.
    f.posicao = sorteia(kNumPosicoes + 1) - 1;
    f.forca = sorteia(5);
    f.soavenda = chance(40);
    const std::vector<int> achados = buscajogadores(m, f);
    // Loans of his own: sent back or bought now and then.
    for (int j : elenco(m, time))
        if (m.jogadores[static_cast<size_t>(j)].emprestado == 2 && chance(10)) {
            conta(kAcEmprestimoJogador);
            if (chance(50))
                cancelaemprestimo(m, j);
            else
                compraemprestado(m, j);
            break;
        }
    if (achados.empty()) return;
    const int j = achados[static_cast<size_t>(sorteia(static_cast<int>(achados.size())))];
    const TJogador& x = m.jogadores[static_cast<size_t>(j)];
    switch (sorteia(3)) {
        case 0: {  // "Comprar" at the asking price
            // The purchase is counted before the player's willingness is checked, so counts
            // include attempts the player turns down.
            if (!motivosemcompra(m, j, time).empty()) return;
            conta(kAcCompra);
            const int fator = vontadejogador(m, j, time, false);
            // A negative factor means the player refuses. A factor above 1 makes the coach back
            // out half the time.
            if (fator < 0 || (fator > 1 && chance(50))) return;
            concluicompra(m, j, time, x.precovenda, fator, false);
            return;
        }
        case 1: {  // "Fazer proposta": sometimes far below the value
            if (!motivosemproposta(m, j, time).empty()) return;
            // The offer is 40% to 159% of the player's value, in thousands.
            const int32_t valor =
                emmilhares(static_cast<int64_t>(x.passe) * (40 + sorteia(120)) / 100);
            conta(kAcProposta);
            // When the seller is a human club, the deal is concluded directly half the time, with
            // factor 0 and no evaluation.
            if (m.times[static_cast<size_t>(x.time)].humano) {
                // The other human coach answers on the spot.
                if (chance(50)) concluicompra(m, j, time, valor, 0, false);
                return;
            }
            const TRespostaOferta r = avaliaoferta(m, j, valor);
            if (!r.aceita) return;
            const int fator = vontadejogador(m, j, time, true);
            if (fator < 0 || (fator > 1 && chance(50))) return;
            concluicompra(m, j, time, valor, fator, r.substituicao);
            return;
        }
        default:  // "Pegar por empréstimo"
            if (!podepegaremprestado(m, j, time)) return;
            conta(kAcEmprestimoJogador);
            pegaemprestado(m, j, time);
            return;
    }
}

void Robo::vende(Mundo& m, int time) {
    // Nothing is sold when `podevender` refuses the club.
    if (!podevender(m, time)) return;
    std::vector<int> candidatos;
    for (int j : elenco(m, time)) {
        const TJogador& x = m.jogadores[static_cast<size_t>(j)];
        // Candidates are players not yet listed, without `emprestado` 2, and allowed to be sold.
        if (!x.avenda && x.emprestado != 2 && podevenderjogador(m, j)) candidatos.push_back(j);
    }
    if (candidatos.empty()) return;
    if (politica_ == PoliticaRobo::Aleatorio) {
        const int j = candidatos[static_cast<size_t>(sorteia(static_cast<int>(candidatos.size())))];
        // The random price is 60% to 219% of the player's value. The player is then either listed
        // or sent to auction at that price.
        const int32_t preco =
            emmilhares(static_cast<int64_t>(m.jogadores[static_cast<size_t>(j)].passe) *
                       (60 + sorteia(160)) / 100);
        if (chance(50)) {
            conta(kAcLista);
            colocaalista(m, j, preco);
        } else {
            conta(kAcVenda);
            TLeilao l = leilaodojogador(m, j, preco);
            leilao(m, l);
        }
        return;
    }
    // A sensible coach keeps his cash out of the red by listing his weakest surplus players at
    // their value; the computer clubs buy listed players as days pass.
    const TTime& c = m.times[static_cast<size_t>(time)];
    // The sensible coach sells only when his cash is negative and he has more than 20 players.
    if (c.dinheiro >= 0 || c.numjogadores <= 20) return;
    std::stable_sort(candidatos.begin(), candidatos.end(), [&](int a, int b) {
        return m.jogadores[static_cast<size_t>(a)].forca <
               m.jogadores[static_cast<size_t>(b)].forca;
    });
    // At most two players, and no more than the excess over 20. For example, 21 players allows one
    // and 23 allows two. A goalkeeper skipped below still uses up one of these places.
    const int sobra = std::min<int>(c.numjogadores - 20, 2);
    for (int i = 0; i < sobra && i < static_cast<int>(candidatos.size()); ++i) {
        const int j = candidatos[static_cast<size_t>(i)];
        if (m.jogadores[static_cast<size_t>(j)].posicaooriginal == 0) continue;
        conta(kAcLista);
        colocaalista(m, j, emmilhares(m.jogadores[static_cast<size_t>(j)].passe));
    }
}

// A sensible coach keeps his squad young and strong as seasons pass: when the cash allows, he
// buys for his weakest line a younger player clearly stronger than its weakest starter (listed
// players at their asking price, others by an offer that rises until the club accepts), then
// lists the weakest player of that line at his value so that the squad keeps its size.
void Robo::reforca(Mundo& m, int time) {
    // The starters of each line in the usual formations.
    static constexpr int kTitulares[kNumPosicoes] = {1, 2, 2, 4, 2};
    // Candidates older than this are ignored.
    static constexpr int kIdadeMaxima = 29;
    static constexpr int kMargem = 4;  // strength points over the starter he replaces
    const TTime& c = m.times[static_cast<size_t>(time)];
    // The club needs fewer than 26 players and must be allowed to trade.
    if (c.numjogadores >= 26 || !podevender(m, time)) return;
    // He keeps the wages of most of a season in hand, the new player's included.
    static constexpr int kSemanasReserva = 30;
    // The budget is cash minus 2,000,000 minus 30 weeks of wages. For example, cash of 10,000,000
    // with weekly wages of 200,000 leaves 2,000,000.
    const int64_t verba =
        static_cast<int64_t>(c.dinheiro) - 2'000'000 -
        kSemanasReserva *
            static_cast<int64_t>(m.financas[static_cast<size_t>(time)].salariosemanal);
    if (verba <= 0) return;
    // The weakest starter of each line (0 when the line is short of starters).
    std::array<std::vector<int>, kNumPosicoes> linhas;
    // Groups the current squad by original position, leaving out players with `emprestado` 2.
    for (int j : elencoatual(m, time)) {
        const TJogador& x = m.jogadores[static_cast<size_t>(j)];
        if (x.posicaooriginal >= 0 && x.posicaooriginal < kNumPosicoes && x.emprestado != 2)
            linhas[static_cast<size_t>(x.posicaooriginal)].push_back(j);
    }
    int posicao = -1, piorforca = 0;
    for (int p = 0; p < kNumPosicoes; ++p) {
        std::vector<int>& l = linhas[static_cast<size_t>(p)];
        // Each line is left sorted strongest first. The weakest-player choice after the purchase
        // relies on that order.
        std::stable_sort(l.begin(), l.end(), [&](int a, int b) {
            return m.jogadores[static_cast<size_t>(a)].forca >
                   m.jogadores[static_cast<size_t>(b)].forca;
        });
        const size_t k = static_cast<size_t>(kTitulares[p]);
        // The weakest starter is the k-th strongest player of the line. For example, midfield
        // strengths 80, 75, 70, 65, 60 with four starters give 65. A line with too few players
        // gives 0.
        const int f = l.size() >= k ? m.jogadores[static_cast<size_t>(l[k - 1])].forca : 0;
        // The line with the lowest such strength is chosen. The strict comparison keeps the
        // earlier position on ties.
        if (posicao < 0 || f < piorforca) {
            posicao = p;
            piorforca = f;
        }
    }
    TFiltroBusca filtro;
    filtro.posicao = posicao;
    int melhor = 0;
    int64_t preco = 0;
    bool lista = false;
    for (int j : buscajogadores(m, filtro)) {
        const TJogador& x = m.jogadores[static_cast<size_t>(j)];
        // Skips the club's own players, anyone over 29, anyone not at least 4 points above the
        // chosen starter, and players of invalid or human clubs.
        if (x.time == time || x.idade > kIdadeMaxima || x.forca < piorforca + kMargem ||
            !clube(m, x.time) || m.times[static_cast<size_t>(x.time)].humano)
            continue;
        // Only a strictly stronger player replaces the current pick. Among equals, the first found
        // stays.
        if (melhor > 0 && x.forca <= m.jogadores[static_cast<size_t>(melhor)].forca) continue;
        // The room left after 30 weeks of the candidate's own wage. For example, a budget of
        // 2,000,000 and a wage of 20,000 leave 1,400,000.
        const int64_t cabe = verba - kSemanasReserva * static_cast<int64_t>(x.salario);
        // A listed player who can be bought within the room is taken at his asking price.
        // Otherwise he may still be bought by an offer below.
        if (x.avenda && motivosemcompra(m, j, time).empty() && x.precovenda <= cabe) {
            melhor = j;
            preco = x.precovenda;
            lista = true;
            continue;
        }
        if (!motivosemproposta(m, j, time).empty()) continue;
        // The offer rises in steps of half the value until the club accepts or the cash ends.
        for (int decimos = 10; decimos <= 25; decimos += 5) {
            const int64_t oferta = emmilhares(static_cast<int64_t>(x.passe) * decimos / 10);
            if (oferta > cabe) break;
            if (avaliaoferta(m, j, oferta).aceita) {
                melhor = j;
                preco = oferta;
                lista = false;
                break;
            }
        }
    }
    // Index 0 means no suitable player was found.
    if (melhor == 0) return;
    const int fator = vontadejogador(m, melhor, time, !lista);
    if (fator < 0) return;
    // The offer is evaluated again only to learn whether it is a `substituicao`. Listed purchases
    // pass false.
    const bool substituicao = !lista && avaliaoferta(m, melhor, preco).substituicao;
    conta(lista ? kAcCompra : kAcProposta);
    if (!concluicompra(m, melhor, time, static_cast<int32_t>(preco), fator, substituicao)) return;
    // The line's weakest player goes on the list at his value when the line has players to
    // spare.
    const std::vector<int>& l = linhas[static_cast<size_t>(posicao)];
    // `l` does not include the newcomer, hence the +1. The weakest player is listed only when the
    // line now exceeds what `mantemnaposicao` keeps for that position.
    if (static_cast<int>(l.size()) + 1 > mantemnaposicao(posicao) && !l.empty()) {
        const int fraco = l.back();
        const TJogador& x = m.jogadores[static_cast<size_t>(fraco)];
        if (!x.avenda && podevenderjogador(m, fraco)) {
            conta(kAcLista);
            colocaalista(m, fraco, emmilhares(x.passe));
        }
    }
}

void Robo::banco(Mundo& m, int time) {
    const TTime& c = m.times[static_cast<size_t>(time)];
    const int32_t emprestimo = m.financas[static_cast<size_t>(time)].emprestimo;
    bool pega = false, paga = false;
    // The random coach wants either to borrow or to repay, never both.
    if (politica_ == PoliticaRobo::Aleatorio) {
        (chance(50) ? pega : paga) = true;
    } else {
        // One instalment when the cash is red, none on top of a loan; paid back when the cash
        // can spare it with room to go on.
        pega = c.dinheiro < 0 && emprestimo == 0;
        paga = emprestimo > 0 && c.dinheiro > emprestimo + 3'000'000;
    }
    // At most one bank action per call, with borrowing checked first.
    if (pega && podepegaremprestimo(m, time)) {
        conta(kAcEmprestimoBanco);
        pegaemprestimo(m, time);
    } else if (paga && podepagaremprestimo(m, time)) {
        conta(kAcPagamentoBanco);
        pagaemprestimo(m, time);
    }
}

void Robo::contratos(Mundo& m, int time) {
    const bool aleatorio = politica_ == PoliticaRobo::Aleatorio;
    const int posicao = posicaonaliga(m, time);
    for (int j : elenco(m, time)) {
        const TJogador& x = m.jogadores[static_cast<size_t>(j)];
        // Skips players `podepropor` rejects and players not currently at this club.
        if (!podepropor(x) || x.time != time) continue;
        const int64_t dias = diasdecontrato(m, j);
        // The sensible coach renews every player he keeps (not those he has listed) before his
        // contract runs out: on an expired contract a starter loses energy every match.
        if (aleatorio ? !chance(8) : (dias >= 21 || x.avenda)) continue;
        // The random salary is 70% to 269% of the current one, and the sensible salary is 100%.
        // Both are clamped to 1..`kSalarioMaximo`.
        const int32_t salario = static_cast<int32_t>(std::clamp<int64_t>(
            static_cast<int64_t>(x.salario) * (aleatorio ? 70 + sorteia(200) : 100) / 100, 1,
            kSalarioMaximo));
        // The sensible coach offers the same salary for two years and, refused, signs the
        // player at the minimum he asks ("Aceita") when it is at most half as much again.
        const int semanas = aleatorio ? kSemanasContrato[sorteia(4)] : 96;
        conta(kAcRenovacao);
        switch (respostacontrato(salario, x.salario, posicao, dias)) {
            case RespostaContrato::Aceita: renovacontrato(m, j, salario, semanas); break;
            case RespostaContrato::Recusa: {
                const int32_t minimo = exigenciaminima(x.salario, posicao, salario);
                // The sensible coach pays the minimum when it is at most 1.5 times the current
                // salary. For example, a salary of 10,000 accepts a minimum up to 15,000.
                const bool paga = aleatorio ? chance(50) : 2LL * minimo <= 3LL * x.salario;
                if (paga) {
                    renovacontrato(m, j, minimo, semanas);
                } else if (aleatorio && podeleiloarrecusado(m, j) && chance(50)) {
                    // "Recusar": the player goes to auction.
                    TLeilao l = leilaodojogador(m, j, -1);
                    leilao(m, l);
                }
                break;
            }
            default: break;
        }
        // The random coach stops after the first player he proposes to. The sensible coach goes
        // through the whole squad.
        if (aleatorio) return;  // one proposal a turn is plenty
    }
}

void Robo::estadio(Mundo& m, int time) {
    if (chance(50)) {
        conta(kAcIngresso);
        // Price change with a first value in 0..3 and a second in -10..10.
        mudapreco(m, time, sorteia(4), sorteia(21) - 10);
        return;
    }
    // No new work starts while one is in progress.
    if (obraemandamento(m, time) >= 0) return;
    std::array<int, 4> acrescimo{};
    // Each of the four additions is either 0 or a multiple of 500 from 500 to 3,000.
    for (int& a : acrescimo) a = chance(50) ? 0 : 500 * (1 + sorteia(6));
    const TOrcamento o = orcamento(m, time, acrescimo);
    // An empty budget, or one the club lacks the technology for, starts nothing.
    if (o.vazio || o.semtecnologia) return;
    conta(kAcEstadio);
    iniciaobra(m, time, o);
}

void Robo::amistoso(Mundo& m, int time, bool pretemporada) {
    const std::vector<int> datas = datasamistoso(m, time, pretemporada).datas;
    const std::vector<int> adversarios = adversariosamistoso(m, time);
    // Both a free date and an opponent are needed. Date, opponent and venue are then drawn at
    // random.
    if (datas.empty() || adversarios.empty()) return;
    const int data = datas[static_cast<size_t>(sorteia(static_cast<int>(datas.size())))];
    const int adv = adversarios[static_cast<size_t>(sorteia(static_cast<int>(adversarios.size())))];
    const bool emcasa = chance(50);
    const TPropostaAmistoso p = propoeamistoso(m, time, adv, data, emcasa);
    // The friendly is scheduled only when the proposal comes back as possible.
    if (p.situacao != SituacaoAmistoso::Possivel) return;
    conta(kAcAmistoso);
    marcaamistoso(m, time, adv, data, emcasa);
}

void Robo::aposentadoria(Mundo& m, int time) {
    std::vector<int> velhos;
    for (int j : elencoatual(m, time))
        if (podeaposentar(m.jogadores[static_cast<size_t>(j)])) velhos.push_back(j);
    if (velhos.empty()) return;
    const int j = velhos[static_cast<size_t>(sorteia(static_cast<int>(velhos.size())))];
    conta(kAcAposentadoria);
    // The retired player is renewed as "Novato" plus a number below 1000, with position -1 or a
    // random one.
    renovajogador(m, j, "Novato " + std::to_string(sorteia(1000)),
                  chance(50) ? -1 : sorteia(kNumPosicoes));
}

// ---- During a match -----------------------------------------------------------------------

int Robo::substitutocontusao(Mundo& m, int jogo, int lado, int contundido,
                             const std::vector<int>& candidatos) {
    if (politica_ == PoliticaRobo::Aleatorio) {
        // Draws 0..size. 0 plays on without a replacement, and any other value picks candidate
        // i-1. An empty list therefore always gives 0.
        const int i = sorteia(static_cast<int>(candidatos.size()) + 1);
        if (i == 0) return 0;  // plays on without a replacement
        conta(kAcSubstituicao);
        return candidatos[static_cast<size_t>(i - 1)];
    }
    // Sensible and passive coaches both take the computer's choice. Only the sensible one counts
    // it.
    if (politica_ == PoliticaRobo::Sensato) conta(kAcSubstituicao);
    InteracaoComputador computador;
    return computador.substitutocontusao(m, jogo, lado, contundido, candidatos);
}

void Robo::intervalo(Mundo& m, int jogo) {
    // The sensible coach keeps the style he chose for the opponent for the whole match and
    // leaves the second-half substitutions to the computer (the option's default): changing the
    // style at half time, "Contra-ataque (retranca)" to hold a lead (which hands the ball to the
    // other side) or "Ataque total" to chase a game, lost him more points than it won.
    if (politica_ != PoliticaRobo::Aleatorio || jogo < 1 ||
        jogo > static_cast<int>(m.diajogo.jogos.size()))
        return;
    for (int lado = 1; lado <= 2; ++lado) {
        const TJogos& g = m.diajogo.jogos[static_cast<size_t>(jogo - 1)];
        const int t = g.time(lado);
        if (!clube(m, t) || !m.times[static_cast<size_t>(t)].humano) continue;
        // A side without a line-up is skipped.
        const TEscalacao* r = linhade(m, t);
        if (!r) continue;
        if (chance(50)) {
            std::vector<int> banco;
            // Only filled bench slots, those with a positive player, can come on.
            for (int s = kPrimeiroBanco; s <= kUltimoBanco; ++s)
                if ((*r)[s] > 0) banco.push_back((*r)[s]);
            if (!banco.empty()) {
                conta(kAcSubstituicao);
                // Sends a random bench player on in place of slot 1..11.
                substituicaohumana(
                    m, jogo, lado, 1 + sorteia(11),
                    banco[static_cast<size_t>(sorteia(static_cast<int>(banco.size())))]);
            }
        }
        if (chance(30)) {
            // The tactic type is one of the first three values, with an option below
            // `opcoestatica` for that type.
            const Tatica tipo = static_cast<Tatica>(sorteia(3));
            conta(kAcTatica);
            mudatatica(m, t, tipo, sorteia(opcoestatica(tipo)));
        }
        if (chance(20)) {
            // An empty slot among 1..10 is skipped.
            const int j = (*r)[1 + sorteia(10)];
            if (j > 0) {
                conta(kAcFuncao);
                mudaposicao(m, t, j, chance(30) ? -1 : 1 + sorteia(4), sorteia(3));
            }
        }
    }
}

std::vector<int> Robo::escolhebatedores(const Mundo&, int, const std::vector<int>& disponiveis,
                                        const std::vector<int>& sugestao) {
    // The passive coach returns the suggestion uncounted. The sensible coach returns it counted.
    // The random coach shuffles every available player.
    if (politica_ == PoliticaRobo::Passivo) return sugestao;
    conta(kAcBatedor);
    if (politica_ == PoliticaRobo::Sensato) return sugestao;
    std::vector<int> r = disponiveis;
    std::shuffle(r.begin(), r.end(), gerador_);
    return r;
}

void Robo::cobrapenalti(const Mundo&, int, const std::vector<int>& candidatos, int sugestao,
                        const std::function<TCobrancaPenalti(int batedor)>& cobra) {
    // `cobra` is called exactly once per call, whatever the policy.
    if (politica_ == PoliticaRobo::Passivo) {
        cobra(sugestao);
        return;
    }
    conta(kAcBatedor);
    // The random pick indexes `candidatos`, so it relies on the list holding at least one player.
    cobra(politica_ == PoliticaRobo::Aleatorio
              ? candidatos[static_cast<size_t>(sorteia(static_cast<int>(candidatos.size())))]
              : sugestao);
}

}  // namespace tarvello::cli
