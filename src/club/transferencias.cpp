/*
 * Holds the rules for moving players between clubs, and the computer-driven market that uses them.
 * Every move goes through efetuatransferencia: it checks podetransferir and the squad limits,
 * charges a contract fine to a human seller, moves the player, and calls registravenda for money,
 * contract, record and news. Human purchases take their rules from vontadejogador, avaliaoferta
 * and concluicompra. mercadodarodada, vendelistados and sorteiaproposta/aceitaproposta drive the
 * market between computer clubs and listed players, with random draws from m.sorteia. A computer
 * buyer is refunded through devolve, so the market leaves its cash unchanged.
 */
#include "club/transferencias.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "club/contratos.h"
#include "club/elenco.h"
#include "club/financas.h"
#include "database/arquivos.h"
#include "match/escalacao.h"
#include "model/limites.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "news/mensagens.h"

namespace tarvello {
namespace {

bool timevalido(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }
// Index 0 is never a valid player, which lets the functions below use 0 as "no player".
bool jogadorvalido(const Mundo& m, int j) {
    return j > 0 && j < static_cast<int>(m.jogadores.size());
}

// The countries whose players may refuse a smaller club when bought at the asking price.
bool grandeliga(int pais) {
    const std::string_view n = nomepais(pais);
    return n == "Alemanha" || n == "Espanha" || n == "Inglaterra" || n == "Itália" ||
           n == "Portugal";
}

// When true, new contracts run 10 instead of 15, and vendelistados draws buyers from 10 slots per
// division instead of 20.
bool dezclubes(const Mundo& m) { return m.estado.sistemadisputa == 4; }

int estrelasdo(const Mundo& m, int time) {
    int n = 0;
    // Counts the stars in the current squad. registravenda calls it after the move, so a newly
    // bought star is included.
    for (int i : elencoatual(m, time)) n += m.jogadores[static_cast<size_t>(i)].estrela != 0;
    return n;
}

// Money to the origin and from the destination, the contract, the record and the player's
// resets; the player already belongs to `destino`.
void registravenda(Mundo& m, int jogador, int origem, int destino, int32_t preco, int32_t multa) {
    TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    novocontrato(m, jogador, dezclubes(m) ? 10 : 15);
    creditafinancas(m, origem, &TFinancas::vendas, preco);
    if (multa > 0) debitafinancas(m, origem, &TFinancas::multas, multa);
    debitafinancas(m, destino, &TFinancas::compras, preco);
    // This record is what TelaTransferencias lists.
    m.transferencias.push_back({jogador, m.estado.temporada, origem, destino, preco});
    j.gols[kEstadual] = 0;
    j.semjogar = 0;
    j.reclamou = 0;
    j.moralvolta = 0;
    j.emprestado = 0;
    j.avenda = 0;
    // The asking price is reset to the transfer value, together with the cleared listing flag.
    j.precovenda = j.passe;
    j.moral = 3;

    const TTime& d = m.times[static_cast<size_t>(destino)];
    const int atual = m.estado.timeatual;
    // The current human coach gets a press message when a star joins another club whose nivel
    // exceeds 22.
    if (j.estrela && destino != atual && d.nivel > 22 && timevalido(m, atual) &&
        m.times[static_cast<size_t>(atual)].humano)
        enviamensagem(m, atual, kMsgImprensa, 0, jogador, destino);
    // A human destination that now has more than three stars may lose one point of team morale,
    // never below 1, and gets a message about it.
    if (j.estrela && d.humano && estrelasdo(m, destino) > 3 && m.sorteia(100) > 20) {
        TTime& dd = m.times[static_cast<size_t>(destino)];
        dd.moraltime = std::max(1, dd.moraltime - 1);
        enviamensagem(m, destino, kMsgRacha, 0, jogador);
    }
}

// A computer buyer of a human coach's player keeps its cash: the price goes back to it (its
// purchases column keeps the price).
void devolve(Mundo& m, int time, int32_t preco) {
    int32_t& d = m.times[static_cast<size_t>(time)].dinheiro;
    // The sum is taken in 64 bits and passed through limitadinheiro, so a refund cannot overflow
    // the cash field.
    d = limitadinheiro(static_cast<int64_t>(d) + preco);
}

// A club table draw among the real clubs from `inicio` on.
int sorteiaclube(Mundo& m, int inicio, int fim) {
    // An empty or reversed range gives -1, which the callers treat as a failed draw.
    return fim > inicio ? inicio + m.sorteia(fim - inicio) : -1;
}

// The first player of the club with natural position `pos` who may be sold; 0 none.
int primeirodaposicao(const Mundo& m, int time, int pos) {
    // Only the first player in squad order with that natural position is considered. If he cannot
    // be transferred, the result is 0, and later players of the position are not tried.
    for (int i : elencoatual(m, time))
        if (m.jogadores[static_cast<size_t>(i)].posicaooriginal == pos)
            return podetransferir(m, i) ? i : 0;
    return 0;
}

}  // namespace

int mantemnaposicao(int posicao) {
    // In the order goleiro, lateral, zagueiro, meio-campo, atacante, a club keeps at least these
    // counts. An invalid position gives 0.
    constexpr int kMantem[kNumPosicoes] = {2, 3, 3, 4, 3};
    return posicaovalida(posicao) ? kMantem[posicao] : 0;
}

int numclubesreais(const Mundo& m) {
    // The sum is taken in 64 bits and clamped to [0, times.size()], so it is always usable as an
    // index bound. For example, 40 league clubs plus 8 extras with only 44 clubs gives 44.
    const int64_t n = static_cast<int64_t>(m.estado.numclubesliga) + m.estado.numclubesextras;
    return static_cast<int>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(m.times.size())));
}

bool podetransferir(const Mundo& m, int jogador) {
    if (!jogadorvalido(m, jogador)) return false;
    const TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    // emprestado == 2 blocks any transfer.
    if (!timevalido(m, j.time) || j.emprestado == 2) return false;
    // A player in a line-up his coach has already confirmed for today plays for that club.
    if (const TEscalacao* r = linhade(m, j.time))
        for (int s = 1; s <= kUltimoBanco; ++s)
            if ((*r)[s] == jogador && (s <= 11 || s >= kPrimeiroBanco)) return false;
    // A sale must leave the club with at least kMinimoElenco players.
    return m.times[static_cast<size_t>(j.time)].numjogadores > kMinimoElenco;
}

// The fine is a percentage of the price by days left on the contract. For example, 100 days gives
// 22%, and a negative count gives 0.
int percentualmulta(int64_t dias) {
    if (dias < 0) return 0;
    if (dias <= 30) return 12;
    if (dias <= 60) return 15;
    if (dias <= 90) return 20;
    if (dias <= 180) return 22;
    if (dias <= 360) return 25;
    return 30;
}

bool efetuatransferencia(Mundo& m, int jogador, int destino, int32_t preco) {
    if (!podetransferir(m, jogador) || !timevalido(m, destino)) return false;
    const int origem = m.jogadores[static_cast<size_t>(jogador)].time;
    // A move to the same club, or into a full squad, is refused before anything changes.
    if (origem == destino || m.times[static_cast<size_t>(destino)].numjogadores >= kMaximoElenco)
        return false;
    int32_t multa = 0;
    // Only a human seller pays a fine. A price of 1 000 000 with 45 days left gives 150 000.
    if (m.times[static_cast<size_t>(origem)].humano)
        multa = arredonda(static_cast<double>(preco) * percentualmulta(diasdecontrato(m, jogador)) /
                          100.0);
    // The player is moved first, because registravenda expects him already at destino.
    mudaclube(m, jogador, destino);
    registravenda(m, jogador, origem, destino, preco, multa);
    return true;
}

// The result is 0 when no demand is made, -1 when the player refuses, and a salary multiplier
// above 1 otherwise. Demands arise only when the seller's division number is lower than the
// buyer's. For a direct purchase (oferta false), only the big-league countries ask for anything.
// For an offer, the player is open to a move when his club's nivel is below 20 or he is listed.
// Example: with ten clubs, a=1 and b=3, a listed player of forca 45 gives 5.
int vontadejogador(const Mundo& m, int jogador, int comprador, bool oferta) {
    if (!jogadorvalido(m, jogador) || !timevalido(m, comprador)) return 0;
    const TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    if (!timevalido(m, j.time)) return 0;
    const TTime& v = m.times[static_cast<size_t>(j.time)];
    const int a = v.divisao, b = m.times[static_cast<size_t>(comprador)].divisao;
    if (!(a < b)) return 0;
    const bool dez = dezclubes(m);
    if (!oferta) {
        if (!grandeliga(v.pais)) return 0;
        if (!dez) return a == 1 ? 3 : 0;
        if (a == 1 && b == 2) return j.forca <= 50 ? 4 : 5;
        if (a == 1) return j.forca <= 40 ? 5 : 8;
        return 0;
    }
    const bool aberto = v.nivel < 20 || j.avenda;
    if (!dez) return a == 1 ? (aberto ? 3 : -1) : 0;
    if (a == 1 && b == 2) return aberto ? (j.forca < 51 ? 3 : 4) : -1;
    if (a == 1 && b == 3) return aberto ? (j.forca < 41 ? 3 : 5) : -1;
    if (a == 1 && b == 4) return -1;
    if (a == 2 && b == 3) return aberto ? 2 : -1;
    if (a == 2 && b == 4) return v.nivel < 18 || j.avenda ? 3 : -1;
    return 0;
}

TRespostaOferta avaliaoferta(const Mundo& m, int jogador, int64_t oferta) {
    TRespostaOferta r;
    if (!jogadorvalido(m, jogador)) return r;
    const TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    if (!timevalido(m, j.time)) return r;
    const int64_t v = j.passe;
    if (j.avenda && oferta >= v) {
        r.aceita = true;
        return r;
    }
    const TTime& t = m.times[static_cast<size_t>(j.time)];
    const int n = posicaovalida(j.posicao) ? t.numporposicao[j.posicao] : 0;
    // Factors in tenths of the value, by number of players in the position: 1, 2, 3, 4, more.
    static constexpr std::array<std::array<int, 5>, kNumPosicoes> kFatores = {{
        {25, 20, 15, 15, 15},  // goleiro
        {22, 20, 20, 12, 12},  // lateral
        {22, 20, 20, 12, 12},  // zagueiro
        {22, 22, 12, 20, 12},  // meio campo
        {22, 20, 13, 13, 13},  // atacante
    }};
    const int pos = posicaovalida(j.posicaooriginal) ? j.posicaooriginal : kMeioCampo;
    // A count of 0, or more than 4, uses the last column.
    const int coluna = n >= 1 && n <= 4 ? n - 1 : 4;
    // The row is the natural position, defaulting to meio-campo, and the column is the count n
    // from the player's current position. For example, a meio-campo with passe 1 000 000 and three
    // players in his position uses factor 12, so an offer must reach 1 200 000. A listed player is
    // accepted earlier, once the offer reaches passe.
    r.aceita = oferta * 10 >= v * kFatores[static_cast<size_t>(pos)][static_cast<size_t>(coluna)];
    // Losing the seller's only player of that position marks the sale for a replacement purchase.
    r.substituicao = r.aceita && n == 1;
    return r;
}

bool concluicompra(Mundo& m, int jogador, int comprador, int32_t preco, int fator,
                   bool substituicao) {
    if (!podetransferir(m, jogador)) return false;
    TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    const int vendedor = j.time;
    const int32_t salario = j.salario;
    // The raise, capped by limitapreco, is applied before the move and undone if the move fails,
    // so a failed purchase leaves the salary as it was.
    if (fator > 1) j.salario = limitapreco(static_cast<int64_t>(salario) * fator);
    if (!efetuatransferencia(m, jogador, comprador, preco)) {
        j.salario = salario;
        return false;
    }
    if (substituicao && !m.times[static_cast<size_t>(vendedor)].humano)
        compraposicao(m, vendedor, j.posicaooriginal, j.forca, preco);
    return true;
}

// Searches the real clubs other than time for computer clubs that have more than sobra players of
// the position: 2 for goalkeepers, 1 for others. The first pass wants a natural-position player
// within 10 of forca whose passe fits the budget, and takes up to 50. If none is found, a second
// pass drops the strength window, allows three times the budget, and takes up to 30. One candidate
// is drawn and bought at his passe, and the result is his index, or 0 on failure.
int compraposicao(Mundo& m, int time, int posicao, int forca, int64_t dinheiro) {
    if (!timevalido(m, time) || !posicaovalida(posicao)) return 0;
    const int reais = numclubesreais(m);
    const int sobra = posicao == kGoleiro ? 2 : 1;
    auto candidatos = [&](bool perto, int64_t limite, size_t maximo) {
        std::vector<int> r;
        // Strength 60 gives a window of 50 to 70. A forca of 10 or less uses 5 as the floor.
        const int minimo = forca <= 10 ? 5 : forca - 10;
        for (size_t i = 1; i < m.jogadores.size() && r.size() < maximo; ++i) {
            const TJogador& j = m.jogadores[i];
            if (j.time < 0 || j.time >= reais || j.time == time) continue;
            const TTime& t = m.times[static_cast<size_t>(j.time)];
            if (t.humano || t.numporposicao[posicao] <= sobra || j.posicaooriginal != posicao)
                continue;
            if (perto && (j.forca < minimo || j.forca > forca + 10)) continue;
            if (j.passe > limite || !podetransferir(m, static_cast<int>(i))) continue;
            r.push_back(static_cast<int>(i));
        }
        return r;
    };
    std::vector<int> c = candidatos(true, dinheiro, 50);
    if (c.empty()) c = candidatos(false, dinheiro * 3, 30);
    if (c.empty()) return 0;
    const int escolhido = c[static_cast<size_t>(m.sorteia(static_cast<int>(c.size())))];
    return efetuatransferencia(m, escolhido, time,
                               m.jogadores[static_cast<size_t>(escolhido)].passe)
               ? escolhido
               : 0;
}

int compramercado(Mundo& m, int pais) {
    const int reais = numclubesreais(m);
    if (reais <= 1) return 0;
    // With no country asked for and more than one league, a league's country is drawn. With a
    // single league, pais stays -1, so every played club is in range.
    const bool livre = pais < 0;
    if (pais < 0 && m.ligas.size() > 1)
        pais = m.ligas[static_cast<size_t>(m.sorteia(static_cast<int>(m.ligas.size())))].pais;
    // The market is the played leagues': the clubs of leagues that are not played never field
    // a side, so they would always look short of players, buy for ever and never sell back.
    const int jogadas = std::clamp(m.estado.numclubesliga, 0, reais);
    std::vector<int> faixa;
    for (int t = 0; t < jogadas; ++t)
        if (pais < 0 || m.times[static_cast<size_t>(t)].pais == pais) faixa.push_back(t);
    if (faixa.empty()) return 0;
    // A seller has a position with more players than it keeps, so that drawing one of them
    // below never leaves a squad short of a line.
    auto vendedorvalido = [&](const TTime& t) {
        if (t.humano || t.divisao <= 0) return false;
        for (int p = 0; p < kNumPosicoes; ++p)
            if (t.numporposicao[p] > mantemnaposicao(p)) return true;
        return false;
    };

    int vendedor = -1;
    // With no country asked for, a crowded squad sells first.
    if (livre)
        for (int t : faixa) {
            const TTime& x = m.times[static_cast<size_t>(t)];
            // A free draw first takes the first crowded seller in club order: more than 25 players
            // and more than 11 available.
            if (vendedorvalido(x) && x.numjogadores > 25 && x.disponiveis > 11) {
                vendedor = t;
                break;
            }
        }
    // Random sellers must meet stricter limits. If all 500 draws fail, no transfer happens this
    // time.
    for (int k = 0; k < 500 && vendedor < 0; ++k) {
        const int t = faixa[static_cast<size_t>(m.sorteia(static_cast<int>(faixa.size())))];
        const TTime& x = m.times[static_cast<size_t>(t)];
        if (vendedorvalido(x) && x.disponiveis > 15 && x.numjogadores > kElencoVendedor &&
            x.nivel > 6)
            vendedor = t;
    }
    if (vendedor < 0) return 0;
    const TTime& v = m.times[static_cast<size_t>(vendedor)];

    int posicao = -1;
    // vendedorvalido guarantees a surplus position exists, but 250 random draws can still miss it,
    // which ends the attempt.
    for (int k = 0; k < 250 && posicao < 0; ++k) {
        const int p = m.sorteia(kNumPosicoes);
        if (v.numporposicao[p] > mantemnaposicao(p)) posicao = p;
    }
    if (posicao < 0) return 0;
    const int jogador = primeirodaposicao(m, vendedor, posicao);
    if (jogador == 0) return 0;

    // A buyer is capped per position: goleiro 3, lateral 5, zagueiro 5, meio-campo 10, atacante 6.
    static constexpr int kLimite[kNumPosicoes] = {3, 5, 5, 10, 6};
    // The buyer is any of the played leagues' clubs, wherever the seller's league starts: a
    // range that starts later would let the first league's players leave and none come in.
    int comprador = -1;
    for (int k = 0; k < 500 && comprador < 0; ++k) {
        const int t = sorteiaclube(m, 0, jogadas);
        if (t == vendedor || t < 0) continue;
        const TTime& c = m.times[static_cast<size_t>(t)];
        if (c.humano || c.disponiveis >= 22 || c.divisao <= 0) continue;
        // The buyer's nivel must lie between 2 below and 5 above the seller's, so a seller at 10
        // allows 8 to 15.
        if (c.nivel < v.nivel - 2 || c.nivel > v.nivel + 5 ||
            c.numporposicao[posicao] >= kLimite[posicao])
            continue;
        comprador = t;
    }
    if (comprador < 0) return 0;
    const int32_t preco = m.jogadores[static_cast<size_t>(jogador)].passe;
    if (!efetuatransferencia(m, jogador, comprador, preco)) return 0;
    // A computer buyer keeps its cash, as when it buys a human coach's listed player: the market
    // never checks what a buyer can pay, and its season's money is meant for its wages.
    devolve(m, comprador, preco);
    return jogador;
}

// k is the number of free-market attempts per batch, and j the number of Brazil-only attempts,
// both set by the date. In the late windows each is drawn as base plus sorteia(3). Batches grow
// from 1 to 3 with the number of leagues. Example: without ten-club mode, date 70 and 5 leagues
// including Brazil give 3 × 1 free attempts plus 2 Brazilian ones. The result counts the players
// actually moved.
int mercadodarodada(Mundo& m, int data) {
    int k, j;
    auto sorteio = [&](int base) { return m.sorteia(3) + base; };
    if (dezclubes(m)) {
        if (data < 60)
            k = 3, j = 4;
        else if (data <= 92)
            k = 1, j = 2;
        else if (data <= 101)
            k = sorteio(1), j = sorteio(1);
        else
            k = sorteio(3), j = sorteio(3);
    } else {
        if (data <= 62)
            k = 3, j = 4;
        else if (data <= 119)
            k = 1, j = 2;
        else if (data <= 135)
            k = sorteio(0), j = sorteio(0);
        else
            k = sorteio(2), j = sorteio(2);
    }
    int lotes = 1;
    if (m.ligas.size() > 1) ++lotes;
    if (m.ligas.size() > 4) ++lotes;
    int movidos = 0;
    for (int l = 0; l < lotes; ++l)
        for (int a = 0; a < k; ++a) movidos += compramercado(m, -1) != 0;
    const bool brasil = std::any_of(m.ligas.begin(), m.ligas.end(),
                                    [](const TLiga& l) { return l.pais == kBrasil; });
    if (brasil && m.ligas.size() > 1)
        for (int a = 0; a < j; ++a) movidos += compramercado(m, kBrasil) != 0;
    return movidos;
}

// The result is a percentage threshold: a draw at or below it holds the listed player back for
// this round. -1 means the sale is always tried, and kNuncaVende means never. Example: passe 1 000
// 000 with an asking price of 1 150 000 gives a margin of 150 000, which passes the 20% check and
// fails the 10% one, so the threshold is 40.
int limiarvendalistado(int64_t precovenda, int64_t passe) {
    const int64_t margem = precovenda - passe;
    if (margem <= 0) return -1;
    if (margem < 1000) return 10;
    if (margem * 10 <= passe) return 20;
    if (margem * 5 <= passe) return 40;
    if (margem * 10 <= passe * 3) return 75;
    if (margem * 5 <= passe * 2) return 85;
    if (margem * 2 <= passe) return 95;
    return kNuncaVende;
}

int vendelistados(Mundo& m, int time) {
    if (!timevalido(m, time)) return 0;
    const TTime& h = m.times[static_cast<size_t>(time)];
    int liga = -1;
    // The last league with the club's country is used, and its division table supplies the buyers.
    for (size_t l = 0; l < m.ligas.size(); ++l)
        if (m.ligas[l].pais == h.pais) liga = static_cast<int>(l);
    if (liga < 0 || h.divisao < 1 || h.divisao > 4) return 0;
    const int pordivisao = dezclubes(m) ? 10 : 20;
    int vendas = 0;
    for (int jogador : elenco(m, time)) {
        TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
        if (!j.avenda || !podetransferir(m, jogador)) continue;
        const int acima = limiarvendalistado(j.precovenda, j.passe);
        if (acima == kNuncaVende) continue;  // no draw at all
        // With a threshold of -1 no draw is made, so a player listed at or below his value is
        // always offered to buyers.
        if (acima >= 0 && m.sorteia(100) <= acima) continue;
        int comprador = -1;
        for (int k = 0; k < 30 && comprador < 0; ++k) {
            // Buyers are drawn from the seller's own division slots, 10 or 20 per division. They
            // must be real computer clubs with fewer than 23 players, found within 30 tries.
            const int t =
                m.ligas[static_cast<size_t>(liga)].times[h.divisao - 1][m.sorteia(pordivisao)];
            if (timevalido(m, t) && t < numclubesreais(m) &&
                !m.times[static_cast<size_t>(t)].humano &&
                m.times[static_cast<size_t>(t)].numjogadores < 23)
                comprador = t;
        }
        if (comprador < 0) continue;
        const int32_t preco = j.precovenda;
        // The sale is made at the asking price, so the player's transfer value becomes that price.
        j.passe = preco;
        if (!efetuatransferencia(m, jogador, comprador, preco)) continue;
        devolve(m, comprador, preco);
        enviamensagem(m, time, kMsgVenda, 0, jogador, comprador, preco);
        ++vendas;
    }
    return vendas;
}

TProposta sorteiaproposta(Mundo& m, int time) {
    TProposta p;
    if (!timevalido(m, time)) return p;
    const TTime& h = m.times[static_cast<size_t>(time)];
    // Only clubs with more than 14 players get offers, and only when sorteia(30) returns 0.
    if (h.numjogadores <= 14 || m.sorteia(30) != 0) return p;
    const int reais = numclubesreais(m);
    for (int k = 0; k < 200 && p.comprador < 0; ++k) {
        const int t = sorteiaclube(m, 0, reais);
        if (t < 0) break;
        const TTime& c = m.times[static_cast<size_t>(t)];
        if (!c.humano && c.numjogadores <= 24 && c.divisao > 0 && c.divisao >= h.divisao &&
            c.nivel > 8)
            p.comprador = t;
    }
    if (p.comprador < 0) return p;
    const std::vector<int> lista = elenco(m, time);
    // Indexes up to 27 are drawn, so draws past the end of a smaller squad simply miss. After 28
    // misses there is no offer, and the buyer is cleared.
    for (int k = 0; k < 28 && p.jogador == 0; ++k) {
        const int i = m.sorteia(28);
        if (i < static_cast<int>(lista.size()) && podetransferir(m, lista[static_cast<size_t>(i)]))
            p.jogador = lista[static_cast<size_t>(i)];
    }
    if (p.jogador == 0) {
        p.comprador = -1;
        return p;
    }
    p.vendedor = time;
    const TJogador& j = m.jogadores[static_cast<size_t>(p.jogador)];
    const int r = m.sorteia(100);
    const double acrescimo = r <= 40   ? 0.25
                             : r <= 70 ? 0.35
                             : r <= 85 ? 0.45
                             : r <= 95 ? 0.50
                                       : 0.60;
    // The offer is the value plus 25% to 60% by the draw. Example: passe 1 000 000 with r=50 gives
    // 1 350 000. If that reaches a listed player's asking price of 1 200 000, the offer becomes
    // 80% of it, 960 000.
    int64_t valor = static_cast<int64_t>(j.passe) + arredonda(j.passe * acrescimo);
    if (j.avenda && valor >= j.precovenda) valor = j.precovenda - arredonda(j.precovenda * 0.2);
    p.valor = limitapreco(valor);
    return p;
}

bool aceitaproposta(Mundo& m, const TProposta& p) {
    if (!jogadorvalido(m, p.jogador) || !timevalido(m, p.comprador) || !timevalido(m, p.vendedor))
        return false;
    // The offer was for a player of the seller: one sold or released since is not sold again.
    if (m.jogadores[static_cast<size_t>(p.jogador)].time != p.vendedor ||
        !podetransferir(m, p.jogador))
        return false;
    if (!efetuatransferencia(m, p.jogador, p.comprador, p.valor)) return false;
    // The computer buyer gets the price back, as with every market sale.
    devolve(m, p.comprador, p.valor);
    return true;
}

void colocaalista(Mundo& m, int jogador, int32_t preco) {
    // The price is not checked here, and the listing takes effect for vendelistados.
    if (!jogadorvalido(m, jogador)) return;
    m.jogadores[static_cast<size_t>(jogador)].avenda = 1;
    m.jogadores[static_cast<size_t>(jogador)].precovenda = preco;
}

// Accepts only 1 to 12 decimal digits, read as thousands. "2500" gives 2 500 000. "0" is rejected,
// and so is anything above the int32 maximum: "2147484" would be 2 147 484 000. Twelve digits
// times 1000 still fit in int64.
bool lemilhares(std::string_view texto, int32_t& valor) {
    if (texto.empty() || texto.size() > 12) return false;
    int64_t n = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    n *= 1000;
    if (n <= 0 || n > std::numeric_limits<int32_t>::max()) return false;
    valor = static_cast<int32_t>(n);
    return true;
}

// An empty result means a proposal may be made. Otherwise the first failing check, in this order,
// gives the text shown.
std::string motivosemproposta(const Mundo& m, int jogador, int comprador) {
    if (comprador < 0 || comprador >= static_cast<int>(m.times.size())) return "Sem clube.";
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size()))
        return "Jogador inexistente.";
    if (m.jogadores[static_cast<size_t>(jogador)].time == comprador)
        return "O jogador já é do seu time.";
    if (!podetransferir(m, jogador)) return "O jogador não pode ser vendido agora.";
    if (m.times[static_cast<size_t>(comprador)].numjogadores >= kMaximoElenco)
        return "Seu elenco está completo.";
    return {};
}

std::string motivosemcompra(const Mundo& m, int jogador, int comprador) {
    // A direct purchase also needs the player listed and enough cash for the asking price, not his
    // transfer value.
    if (std::string r = motivosemproposta(m, jogador, comprador); !r.empty()) return r;
    const TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    if (!j.avenda) return "O jogador não está à venda.";
    if (m.times[static_cast<size_t>(comprador)].dinheiro < j.precovenda)
        return "Dinheiro insuficiente.";
    return {};
}

}  // namespace tarvello
