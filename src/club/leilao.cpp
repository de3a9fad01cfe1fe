/*
 * Runs the transfer auctions. sorteialeiloes sets how many follow a match day. escolheleilao or
 * leilaodojogador builds a TLeilao, participacao and the two club lists split the human clubs, and
 * lelance and registralance keep the best sealed bid inside the TLeilao. resolveleilao then
 * settles the sale through efetuatransferencia. leiloessemtela chains escolheleilao and
 * resolveleilao, passing each buyer on so that the next auction does not pick it as seller.
 */
#include "club/leilao.h"

#include <algorithm>
#include <limits>

#include "club/transferencias.h"
#include "database/arquivos.h"
#include "model/limites.h"
#include "model/mundo.h"
#include "model/tipos.h"

namespace tarvello {
namespace {

bool timevalido(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }

// Start price of a computer or refused-contract auction: half the value, integer-divided, plus
// m.sorteia(1000). For example, a passe of 301 000 gives 150 500 plus the draw.
int32_t precosorteado(Mundo& m, int jogador) {
    return m.jogadores[static_cast<size_t>(jogador)].passe / 2 + m.sorteia(1000);
}

// A random club index in [inicio, fim - 1): the last real club is never drawn.
int sorteiaclube(Mundo& m, int inicio, int fim) {
    // With one club or none in the range (fim - 1 <= inicio) there is nothing to draw, and -1
    // makes both callers leave their draw loops.
    return fim - 1 > inicio ? inicio + m.sorteia(fim - 1 - inicio) : -1;
}

}  // namespace

int sorteialeiloes(Mundo& m) {
    bool curto = false;
    // Only the first kMaxHumanos coaches are read, and an out-of-range or non-human club is
    // ignored; one short squad is enough to allow auctions.
    for (int k = 0; k < m.estado.numtecnicoshumanos && k < kMaxHumanos; ++k) {
        const int t = m.estado.timedotecnico[k];
        if (timevalido(m, t) && m.times[static_cast<size_t>(t)].humano &&
            m.times[static_cast<size_t>(t)].numjogadores < kElencoParaLeiloes)
            curto = true;
    }
    return curto ? m.sorteia(4) : 0;
}

TLeilao escolheleilao(Mundo& m, int compradoranterior) {
    TLeilao l;
    const int reais = numclubesreais(m);
    if (reais <= 0) return l;
    // With several leagues, a league is drawn and inicio moves to the first real club of its
    // country. With one league, or no club of that country, the draws start at club 0.
    if (m.ligas.size() > 1) {
        const int pais =
            m.ligas[static_cast<size_t>(m.sorteia(static_cast<int>(m.ligas.size())))].pais;
        for (int t = 0; t < reais; ++t)
            if (m.times[static_cast<size_t>(t)].pais == pais) {
                l.inicio = t;
                break;
            }
    }
    int vendedor = -1;
    // First a sweep from inicio through the real clubs for a computer club with over 25 players
    // and over 11 available; the loop condition stops at the first one found.
    for (int t = l.inicio; t < reais && vendedor < 0; ++t) {
        const TTime& x = m.times[static_cast<size_t>(t)];
        if (!x.humano && x.numjogadores > 25 && x.disponiveis > 11 && t != compradoranterior)
            vendedor = t;
    }
    // Only when the sweep finds none: up to 250 random draws with stricter thresholds.
    for (int k = 0; k < 250 && vendedor < 0; ++k) {
        const int t = sorteiaclube(m, l.inicio, reais);
        if (t < 0) break;
        const TTime& x = m.times[static_cast<size_t>(t)];
        if (!x.humano && x.disponiveis > 15 && x.numjogadores > kElencoVendedor &&
            t != compradoranterior)
            vendedor = t;
    }
    if (vendedor < 0) return l;
    const TTime& v = m.times[static_cast<size_t>(vendedor)];
    // Up to 250 position draws. A position needs at least three players counted there, and only
    // the first squad player of that original position is tried; if he cannot be transferred,
    // another position is drawn.
    for (int k = 0; k < 250 && l.jogador == 0; ++k) {
        const int pos = m.sorteia(kNumPosicoes);
        if (v.numporposicao[pos] < 3) continue;
        for (int i : elencoatual(m, vendedor)) {
            if (m.jogadores[static_cast<size_t>(i)].posicaooriginal != pos) continue;
            if (podetransferir(m, i)) l.jogador = i;
            break;
        }
    }
    if (l.jogador == 0) return l;
    l.vendedor = vendedor;
    l.precoinicial = precosorteado(m, l.jogador);
    return l;
}

TLeilao leilaodojogador(Mundo& m, int jogador, int32_t preco) {
    TLeilao l;
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return l;
    const int t = m.jogadores[static_cast<size_t>(jogador)].time;
    if (!timevalido(m, t)) return l;
    l.jogador = jogador;
    l.vendedor = t;
    l.dotecnico = true;
    l.davenda = preco >= 0;
    // A negative price means the coach set none, so davenda stays false and the start price is
    // drawn as in computer auctions.
    l.precoinicial = preco >= 0 ? preco : precosorteado(m, jogador);
    return l;
}

Participacao participacao(const Mundo& m, const TLeilao& l, int clube) {
    // The checks run in this order, so the seller is reported as such even with a full squad or no
    // cash. clube must be a valid index, which humanos ensures.
    if (clube == l.vendedor) return Participacao::Vendedor;
    const TTime& c = m.times[static_cast<size_t>(clube)];
    if (c.numjogadores > kMaximoElenco - 1) return Participacao::ElencoCheio;
    if (c.dinheiro < l.precoinicial) return Participacao::SemDinheiro;
    return Participacao::Pode;
}

namespace {

// The human clubs, in the order of the coaches, whose participation `quer` accepts.
template <class F>
std::vector<int> humanos(const Mundo& m, const TLeilao& l, F quer) {
    std::vector<int> r;
    for (int k = 0; k < m.estado.numtecnicoshumanos && k < kMaxHumanos; ++k) {
        const int t = m.estado.timedotecnico[k];
        if (!timevalido(m, t) || !m.times[static_cast<size_t>(t)].humano) continue;
        if (quer(participacao(m, l, t))) r.push_back(t);
    }
    return r;
}

}  // namespace

std::vector<int> licitantes(const Mundo& m, const TLeilao& l) {
    return humanos(m, l, [](Participacao p) { return p == Participacao::Pode; });
}

std::vector<int> foradoleilao(const Mundo& m, const TLeilao& l) {
    return humanos(m, l, [](Participacao p) { return p != Participacao::Pode; });
}

bool lelance(std::string_view texto, int64_t& valor) {
    if (texto.empty()) {
        valor = 0;
        return true;
    }
    // At most 12 digits keeps n below 10^12 and n * 1000 below 10^15, inside int64_t before the
    // 32-bit check; "1500" becomes 1 500 000.
    if (texto.size() > 12) return false;
    int64_t n = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    n *= 1000;
    if (n > std::numeric_limits<int32_t>::max()) return false;
    valor = n;
    return true;
}

Lance registralance(const Mundo& m, TLeilao& l, int clube, int64_t valor) {
    if (!timevalido(m, clube)) return Lance::Aceito;
    const int32_t caixa = m.times[static_cast<size_t>(clube)].dinheiro;
    Lance r = Lance::Aceito;
    // A club in debt still takes part, with a bid of 0. A bid above non-negative cash is refused
    // before humanoparticipou is set.
    if (caixa < 0) {
        valor = 0;
        r = Lance::SaldoNegativo;
    } else if (valor > caixa) {
        return Lance::AcimaDoCaixa;
    }
    l.humanoparticipou = true;
    // Strictly greater, so on a tie the earlier bidder keeps the lead.
    if (valor > l.melhorlance) {
        l.melhorlance = valor;
        l.melhorclube = clube;
    }
    return r;
}

TDesfecho resolveleilao(Mundo& m, TLeilao& l) {
    TDesfecho d;
    if (l.jogador <= 0 || !timevalido(m, l.vendedor)) return d;
    const TJogador& j = m.jogadores[static_cast<size_t>(l.jogador)];
    const int64_t g = l.melhorlance;
    int64_t b = l.precoinicial;
    // Only a real bid can win: someone bid, above zero, at least the start price.
    const bool lancevalido = l.melhorclube >= 0 && g > 0 && g >= b;
    bool humano = l.humanoparticipou && m.sorteia(kChanceLanceHumano) == 1;
    const int c = m.sorteia(3);
    const int64_t multiplicador = c == 1 ? 2 : 3;
    // Example: start 200 000, value 500 000, bid 500 001. With multiplier 2 the bar is 400 000 and
    // the bid wins outright; with 3 it is 600 000 and the bid only has the random chance.
    if (!lancevalido)
        humano = false;
    else if (g > j.passe && g > b * multiplicador)
        humano = true;
    // A human win whose transfer fails ends with no sale; there is no fall back to a computer
    // buyer.
    if (humano) {
        if (efetuatransferencia(m, l.jogador, l.melhorclube, static_cast<int32_t>(g)))
            d = {l.melhorclube, static_cast<int32_t>(g)};
        return d;
    }
    // A coach's sale priced above 1.2 times the value ends unsold here, even with a valid bid that
    // lost the draw. For example, value 1 000 000 and start 1 300 000 give 13 000 000 > 12 000
    // 000.
    if (l.davenda && b * 10 > static_cast<int64_t>(j.passe) * 12) return d;

    if (g > b) b = g;
    const TTime& v = m.times[static_cast<size_t>(l.vendedor)];
    const bool fraco = j.forca < 25;
    const int teto = v.nivel + (fraco ? 2 : 3);
    const int reais = numclubesreais(m);
    int comprador = -1;
    // Up to 500 draws for a computer club other than the seller, with at most 21 available, from
    // two levels below the seller to two levels above (weak player, strength under 25) or three
    // above. A weak player needs a buyer of the same confederation; any other player needs a buyer
    // with divisao above 0.
    for (int k = 0; k < 500 && comprador < 0; ++k) {
        const int t = sorteiaclube(m, l.inicio, reais);
        if (t < 0) break;
        if (t == l.vendedor) continue;
        const TTime& x = m.times[static_cast<size_t>(t)];
        if (x.humano || x.disponiveis > 21 || x.nivel < v.nivel - 2 || x.nivel > teto) continue;
        if (fraco ? confederacao(x.pais, false) != confederacao(v.pais, false) : x.divisao <= 0)
            continue;
        comprador = t;
    }
    if (comprador >= 0) {
        int64_t o, acrescimo;
        // The tier of b sets the fixed increment and the range of the random extra: b 80 000 gives
        // 83 000 plus m.sorteia(10000) before limitapreco. A b of 0 or less falls into the last
        // tier.
        if (b >= 1 && b <= 100000)
            o = 10000, acrescimo = 3000;
        else if (b > 100000 && b <= 500000)
            o = 100000, acrescimo = 10000;
        else if (b > 500000 && b <= 1000000)
            o = 200000, acrescimo = 30000;
        else if (b > 1000000 && b <= 2000000)
            o = 300000, acrescimo = 50000;
        else
            o = 500000, acrescimo = 50000;
        const int64_t preco = limitapreco(b + acrescimo + m.sorteia(static_cast<int>(o)));
        if (efetuatransferencia(m, l.jogador, comprador, static_cast<int32_t>(preco)))
            d = {comprador, static_cast<int32_t>(preco)};
        return d;
    }
    // With no computer buyer, a valid human bid that lost the draw still buys at its own amount.
    if (lancevalido && efetuatransferencia(m, l.jogador, l.melhorclube, static_cast<int32_t>(g)))
        d = {l.melhorclube, static_cast<int32_t>(g)};
    return d;
}

int leiloessemtela(Mundo& m, int quantos) {
    int vendidos = 0, anterior = -1;
    // Stops at the first auction with no player. anterior becomes -1 after an unsold auction, so
    // the next choice then excludes no club.
    for (int k = 0; k < quantos; ++k) {
        TLeilao l = escolheleilao(m, anterior);
        if (l.jogador == 0) break;
        const TDesfecho d = resolveleilao(m, l);
        anterior = d.comprador;
        vendidos += d.comprador >= 0;
    }
    return vendidos;
}

int tiraleiloespendentes(Mundo& m) {
    // A negative pending count is read as none; the counter is zeroed either way.
    const int n = std::max(m.leiloespendentes, 0);
    m.leiloespendentes = 0;
    return n;
}

}  // namespace tarvello
