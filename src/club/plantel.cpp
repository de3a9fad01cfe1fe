/*
 * Builds and edits the squad grid of a club's lineup screen. montaplantel turns the squad into
 * TPlantel rows with a starting status, sorts them and counts them. clicastatus, mudafuncao and
 * escalaautomatica change statuses or functions and then call contaescalacao, which checks the
 * selection, sets the reason shown when it cannot play, and writes each row's status back into the
 * player's escalacao. confirmaescalacao copies a selection that can play into a new lineup row.
 * The remaining functions are per-player helpers for the grid: condition and status images, shirt
 * numbers, improvised positions, and sale and retirement checks.
 */
#include "club/plantel.h"

#include <algorithm>

#include "club/contratos.h"
#include "match/escalacao.h"
#include "match/taticas.h"
#include "model/funcoes.h"
#include "model/hoje.h"
#include "club/transferencias.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "season/semana.h"

namespace tarvello {
namespace {

// Index 0 counts as no player.
bool jogadorvalido(const Mundo& m, int j) {
    return j > 0 && j < static_cast<int>(m.jogadores.size());
}
bool timevalido(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }

bool selecionavel(int status) { return status != kIndisponivel && status != kSoProximoJogo; }

// Status the grid gives a player before any click.
int statusinicial(const Mundo& m, const TJogador& j, int indice, bool mantem) {
    // Order matters here. A next-match-only mark wins even over a suspension or an injury, and a
    // kept selection restores only a starter or a reserve.
    if (j.soproximojogo) return kSoProximoJogo;
    if (condicaojogador(m, indice) != 0) return kIndisponivel;
    if ((mantem || m.estado.salvarescalacao) &&
        (j.escalacao == kTitular || j.escalacao == kReserva))
        return j.escalacao;
    return kNaoEscalado;
}

}  // namespace

// Returns 4 for three or more yellow cards in the current competition, 1 for a suspension there, 3
// for an injury lasting past today, and 0 otherwise. The card checks are skipped when
// competicaoatual is out of range.
int condicaojogador(const Mundo& m, int jogador) {
    if (!jogadorvalido(m, jogador)) return 0;
    const TJogador& j = m.jogadores[jogador];
    const int k = m.estado.competicaoatual;
    if (k >= 0 && k < kNumCompeticoes) {
        if (j.amarelos[k] >= 3) return 4;
        if (j.suspensao[k] > 0) return 1;
    }
    if (static_cast<int64_t>(j.contusaoate) > static_cast<int64_t>(datahoje(m))) return 3;
    return 0;
}

int imagemcondicao(const Mundo& m, int jogador) {
    if (!jogadorvalido(m, jogador)) return 0;
    const int c = condicaojogador(m, jogador);
    const bool estrela = m.jogadores[jogador].estrela != 0;
    // A star shifts a condition code by 4 (1 to 5, 3 to 7, 4 to 8). A fit star shows image 12, and
    // a fit player without a star shows image 0.
    if (c != 0) return estrela ? c + 4 : c;
    return estrela ? 12 : 0;
}

int imagemstatus(int status, int numero) {
    // Number 7 gives image 7 as a starter, 36 as a reserve and 65 when not selected; the two fixed
    // images are 87 and 88.
    switch (status) {
        case kTitular: return numero;
        case kReserva: return numero + 29;
        case kIndisponivel: return 87;
        case kSoProximoJogo: return 88;
        default: return numero + 58;
    }
}

int ordemposicao(int posicao, int funcao) {
    // Goalkeeper first, then defence, midfield and attack. A lateral with funcao 2 shares rank 6
    // with a midfielder of funcao 2, and an unknown position goes last.
    switch (posicao) {
        case kGoleiro: return 0;
        case kLateral: return funcao == 2 ? 6 : funcao == 1 ? 3 : 2;
        case kZagueiro: return funcao == 1 ? 5 : 4;
        case kMeioCampo: return funcao == 2 ? 6 : funcao == 1 ? 8 : 7;
        case kAtacante: return funcao == 0 ? 9 : funcao == 2 ? 11 : 10;
        default: return 12;
    }
}

void corrigehabilidades(TJogador& j) {
    const bool goleiro = j.posicaooriginal == kGoleiro;
    // An invalid skill gets a default that depends on whether the player is originally a
    // goalkeeper.
    if (!habilidadevalida(j.habilidade1)) j.habilidade1 = goleiro ? 0 : 13;
    if (!habilidadevalida(j.habilidade2)) j.habilidade2 = goleiro ? 1 : 11;
}

int TPlantel::linhadojogador(int jogador) const {
    for (size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].jogador == jogador) return static_cast<int>(i);
    return -1;
}

TPlantel montaplantel(Mundo& m, int time, bool mantem) {
    TPlantel p;
    p.time = time;
    if (!timevalido(m, time)) return p;
    // Contracts are checked before the squad is read.
    verificacontratos(m, time);
    for (int i : elenco(m, time)) {
        corrigehabilidades(m.jogadores[i]);
        p.linhas.push_back({i, statusinicial(m, m.jogadores[i], i, mantem)});
    }
    // contaescalacao also writes the starting statuses back to the players and may set the club's
    // formation.
    ordenaplantel(m, p, kPorPosicao);
    contaescalacao(m, p);
    return p;
}

void ordenaplantel(const Mundo& m, TPlantel& p, OrdemPlantel ordem, bool crescente) {
    // Salary and value sort on one number, so ties keep the previous row order through
    // stable_sort. The position order breaks ties by strength, then energy.
    auto chave = [&](const TLinhaPlantel& l) -> std::tuple<int, int, int> {
        const TJogador& j = m.jogadores[l.jogador];
        switch (ordem) {
            case kPorSalario: return {j.salario, 0, 0};
            case kPorValor: return {valorgrade(j), 0, 0};
            default: return {ordemposicao(j.posicao, j.funcao), j.forca, j.energia};
        }
    };
    std::stable_sort(p.linhas.begin(), p.linhas.end(),
                     [&](const TLinhaPlantel& a, const TLinhaPlantel& b) {
                         return crescente ? chave(a) < chave(b) : chave(b) < chave(a);
                     });
}

TContagem contaescalacao(Mundo& m, TPlantel& p) {
    TContagem c;
    int goleirosaptos = 0, linhaaptos = 0;
    for (const TLinhaPlantel& l : p.linhas) {
        const TJogador& j = m.jogadores[l.jogador];
        // Fit players count whatever their status, since they set how many starters are required.
        if (selecionavel(l.status)) (j.posicao == kGoleiro ? goleirosaptos : linhaaptos) += 1;
        if (l.status == kReserva) ++c.reservas;
        if (l.status != kTitular) continue;
        ++c.titulares;
        switch (linhadojogador(j.posicao, j.funcao)) {
            case 1: ++c.defensores; break;
            case 2: ++c.meias; break;
            case 3: ++c.atacantes; break;
            default: ++c.goleirostitulares; break;
        }
    }
    // Slot 11 holds one goalkeeper and the bench seven players. A club short of fit players
    // still plays with everyone it has; without a fit goalkeeper it plays with ten outfield
    // players at most, since the selection never lets an eleventh one in without a goalkeeper.
    const int linhatitulares = c.titulares - c.goleirostitulares;
    // Example: one fit goalkeeper and 9 fit outfield players require exactly those 10 starters.
    // With no fit goalkeeper and 14 outfield players, the rule is no goalkeeper and 10 outfield
    // starters.
    c.podejogar = c.goleirostitulares == (goleirosaptos > 0 ? 1 : 0) &&
                  linhatitulares == std::min(10, linhaaptos) && c.reservas <= kMaxReservas;
    const int goleiros = goleirosaptos > 0 ? 1 : 0, linha = std::min(10, linhaaptos);
    // Only the first rule broken is reported, in this order.
    if (c.goleirostitulares < goleiros)
        c.motivo = "Falta escalar o goleiro";
    else if (c.goleirostitulares > goleiros)
        c.motivo = "Só um goleiro pode ser titular";
    else if (linhatitulares < linha)
        c.motivo = linha - linhatitulares == 1
                       ? "Falta escalar 1 titular"
                       : "Faltam escalar " + std::to_string(linha - linhatitulares) + " titulares";
    else if (linhatitulares > linha)
        c.motivo = "Titulares demais: escale no máximo " + std::to_string(goleiros + linha);
    else if (c.reservas > kMaxReservas)
        c.motivo = "Reservas demais: no máximo " + std::to_string(kMaxReservas);
    if (c.podejogar) {
        // 4 defenders, 4 midfielders and 2 attackers give "4-4-2" and 442.
        c.esquema = std::to_string(c.defensores) + "-" + std::to_string(c.meias) + "-" +
                    std::to_string(c.atacantes);
        c.numeroesquema = c.defensores * 100 + c.meias * 10 + c.atacantes;
        if (timevalido(m, p.time)) m.times[p.time].esquema = c.numeroesquema;
    }
    // This runs even when the selection cannot play, so each player's escalacao follows his row: 1
    // starter, 2 reserve, 0 otherwise.
    for (const TLinhaPlantel& l : p.linhas) {
        TJogador& j = m.jogadores[l.jogador];
        j.escalacao = l.status == kTitular ? 1 : l.status == kReserva ? 2 : 0;
    }
    p.contagem = c;
    return c;
}

bool clicastatus(Mundo& m, TPlantel& p, int linha) {
    if (linha < 0 || linha >= static_cast<int>(p.linhas.size())) return false;
    TLinhaPlantel& l = p.linhas[linha];
    if (!selecionavel(l.status)) return false;
    const TContagem& c = p.contagem;
    const bool goleiro = m.jogadores[l.jogador].posicao == kGoleiro;
    const int S = c.titulares, R = c.reservas;
    int novo = l.status;
    // With ten starters and c.goleiro() false, an outfield click adds nobody. It only removes a
    // starter when no goalkeeper is fit.
    if (S == 10 && !c.goleiro() && !goleiro) {
        // Only a goalkeeper may complete the eleven. A squad with no goalkeeper fit to play
        // lines up ten outfield players, so there a starter may still be taken out.
        const bool goleiroapto =
            std::any_of(p.linhas.begin(), p.linhas.end(), [&](const TLinhaPlantel& o) {
                return selecionavel(o.status) && m.jogadores[o.jogador].posicao == kGoleiro;
            });
        if (!goleiroapto && l.status == kTitular) novo = kNaoEscalado;
    } else if (goleiro && c.goleiro() && l.status != kTitular) {
        if (l.status == kNaoEscalado) {
            if (R < kMaxReservas) novo = kReserva;
        } else {
            novo = kNaoEscalado;
        }
    } else if (S >= 11) {
        if (R >= kMaxReservas || l.status != kNaoEscalado)
            novo = kNaoEscalado;
        else
            novo = kReserva;
    } else {
        // Below that, a starter is removed and any other row, reserves included, becomes a
        // starter.
        novo = l.status == kTitular ? kNaoEscalado : kTitular;
    }
    // An unchanged click returns false without a recount.
    if (novo == l.status) return false;
    l.status = novo;
    contaescalacao(m, p);
    return true;
}

void mudafuncao(Mundo& m, TPlantel& p, int linha, int funcao) {
    // The recount follows because the function can move the player to another line of the
    // formation.
    if (linha < 0 || linha >= static_cast<int>(p.linhas.size()) || funcao < 0 || funcao > 2) return;
    m.jogadores[p.linhas[linha].jogador].funcao = funcao;
    contaescalacao(m, p);
}

namespace {

struct TEsquemaHumano {
    const char* nome;
    int d, meias, a;
};
// In list order. The two formations the computer plays nine times in ten lead, in the order its
// draw tries them: a new coach who takes the first one the list offers fields what the computer
// would for the same squad (with laterais as wing-backs in "3-5-2"), not five defenders.
constexpr TEsquemaHumano kEsquemas[] = {
    {"3-5-2", 3, 5, 2}, {"4-4-2", 4, 4, 2}, {"5-4-1", 5, 4, 1}, {"5-3-2", 5, 3, 2},
    {"4-3-3", 4, 3, 3}, {"4-5-1", 4, 5, 1}, {"3-4-3", 3, 4, 3},
};

bool oferecido(const TEsquemaHumano& e, const TDisponiveis& d) {
    const int L = d.porposicao[kLateral], Z = d.porposicao[kZagueiro];
    const int M = d.porposicao[kMeioCampo], A = d.porposicao[kAtacante];
    // 3-5-2 needs three zagueiros, two attackers and three midfielders, plus either two laterais
    // or five midfielders. The other formations fill the defence from laterais and zagueiros
    // together, so 4-3-3 is offered with one lateral and three zagueiros.
    if (std::string_view(e.nome) == "3-5-2")
        return M >= 3 && Z >= 3 && (L >= 2 || M >= 5) && A >= 2;
    return L + Z >= e.d && M >= e.meias && A >= e.a;
}

// Fit outfield players by position (and `disponiveis` recounted), without those who may only
// play from the next match: a formation is offered and split only with players who can start.
TDisponiveis aptos(Mundo& m, int time) {
    TDisponiveis d = contadisponiveis(m, time);
    for (int i : elenco(m, time)) {
        const TJogador& j = m.jogadores[i];
        if (j.soproximojogo && j.posicao >= 1 && j.posicao <= 4 && escalavel(m, i)) {
            --d.porposicao[j.posicao];
            --d.total;
        }
    }
    return d;
}

}  // namespace

std::vector<std::string> listaesquemas(Mundo& m, int time) {
    std::vector<std::string> r;
    // Formations are listed in kEsquemas order; an invalid club gets an empty list.
    if (!timevalido(m, time)) return r;
    const TDisponiveis d = aptos(m, time);
    for (const auto& e : kEsquemas)
        if (oferecido(e, d)) r.emplace_back(e.nome);
    return r;
}

bool escalaautomatica(Mundo& m, TPlantel& p, std::string_view esquema) {
    const TEsquemaHumano* e = nullptr;
    for (const auto& x : kEsquemas)
        if (esquema == x.nome) e = &x;
    // An unknown name or an invalid club leaves the grid untouched.
    if (!e || !timevalido(m, p.time)) return false;
    const TDisponiveis disp = aptos(m, p.time);

    // Ranked as the computer ranks its own, strength and energy together: by strength alone
    // the automatic choice kept fielding exhausted starters over rested reserves.
    std::vector<int> candidatos;  // row numbers, best first
    // Every selectable row is cleared first, so the previous selection is ignored; unavailable and
    // next-match-only rows keep their status.
    for (size_t i = 0; i < p.linhas.size(); ++i) {
        if (!selecionavel(p.linhas[i].status)) continue;
        p.linhas[i].status = kNaoEscalado;
        candidatos.push_back(static_cast<int>(i));
    }
    std::stable_sort(candidatos.begin(), candidatos.end(), [&](int a, int b) {
        const TJogador& x = m.jogadores[p.linhas[a].jogador];
        const TJogador& y = m.jogadores[p.linhas[b].jogador];
        return std::tuple(chaveescalacao(x), x.energia, golsgrade(x)) >
               std::tuple(chaveescalacao(y), y.energia, golsgrade(y));
    });
    // The best still unselected candidate of a position (any outfield position for -1).
    auto melhor = [&](int posicao) -> TLinhaPlantel* {
        for (int i : candidatos) {
            TLinhaPlantel& l = p.linhas[i];
            const int pos = m.jogadores[l.jogador].posicao;
            if (l.status != kNaoEscalado) continue;
            if (posicao >= 0 ? pos == posicao : pos != kGoleiro) return &l;
        }
        return nullptr;
    };

    int z = 0, l = 0, meias = e->meias;
    const bool tres5dois = std::string_view(e->nome) == "3-5-2";
    if (tres5dois) {
        // 3-5-2 uses two laterais and three midfielders when two laterais are fit; otherwise it
        // uses no laterais and five midfielders.
        l = disp.porposicao[kLateral] >= 2 ? 2 : 0;
        z = 3;
        meias = l == 2 ? 3 : 5;
    } else {
        // Zagueiros two at a time, then laterais two at a time, while both last; every one
        // placed is one fewer available, so the split never asks for more than the club has.
        int Z = disp.porposicao[kZagueiro], L = disp.porposicao[kLateral];
        int resta = e->d;
        // Example: four defenders with Z 3 and L 1 place two zagueiros, then the lateral, then the
        // third zagueiro, giving z 3 and l 1. A pass that places nobody ends the loop and leaves
        // the defence short.
        while (resta > 0) {
            const int antes = resta;
            if (resta >= 2 && Z >= 2) {
                z += 2;
                Z -= 2;
                resta -= 2;
            } else if (resta >= 1 && Z >= 1) {
                z += 1;
                Z -= 1;
                resta -= 1;
            }
            if (resta >= 2 && L >= 2) {
                l += 2;
                L -= 2;
                resta -= 2;
            } else if (resta >= 1 && L >= 1) {
                l += 1;
                L -= 1;
                resta -= 1;
            }
            if (resta == antes) break;
        }
    }

    // The goalkeeper goes first, then each line in turn. A line that runs out of players stays
    // short, and contaescalacao reports the missing starters.
    if (TLinhaPlantel* g = melhor(kGoleiro)) g->status = kTitular;
    for (int k = 0; k < l; ++k) {
        TLinhaPlantel* x = melhor(kLateral);
        if (!x) break;
        x->status = kTitular;
        TJogador& j = m.jogadores[x->jogador];
        // Laterais in 3-5-2 take function 2. Elsewhere, a lateral still in function 2 is reset to
        // funcaopadrao for his skills.
        if (tres5dois)
            j.funcao = 2;
        else if (j.funcao == 2)
            j.funcao = funcaopadrao(kLateral, j.habilidade1, j.habilidade2);
    }
    const std::pair<int, int> linhas[] = {{kZagueiro, z}, {kMeioCampo, meias}, {kAtacante, e->a}};
    for (auto [posicao, n] : linhas) {
        for (int k = 0; k < n; ++k) {
            TLinhaPlantel* x = melhor(posicao);
            if (!x) break;
            x->status = kTitular;
        }
    }
    int reservas = 0;
    // The bench takes the best remaining player of each position first, then the best outfield
    // players until kMaxReservas.
    for (int posicao : {kGoleiro, kLateral, kZagueiro, kMeioCampo, kAtacante}) {
        if (TLinhaPlantel* x = melhor(posicao)) {
            x->status = kReserva;
            ++reservas;
        }
    }
    while (reservas < kMaxReservas) {
        TLinhaPlantel* x = melhor(-1);
        if (!x) break;
        x->status = kReserva;
        ++reservas;
    }
    contaescalacao(m, p);
    // Returns true whenever a formation was applied, even if the selection is incomplete.
    return true;
}

bool confirmaescalacao(Mundo& m, TPlantel& p) {
    if (!timevalido(m, p.time)) return false;
    if (!contaescalacao(m, p).podejogar) return false;
    novalinha(m, p.time);
    TEscalacao& r = *linhade(m, p.time);
    // Outfield starters take slots 1, 2, and so on in grid order. The goalkeeper is passed the
    // current slot without advancing it, and reserves fill kPrimeiroBanco to kUltimoBanco in grid
    // order.
    int slot = 1, banco = kPrimeiroBanco;
    for (const TLinhaPlantel& l : p.linhas) {
        TJogador& j = m.jogadores[l.jogador];
        if (l.status == kTitular) {
            escalajogador(m, p.time, l.jogador, slot);
            if (j.posicao != kGoleiro) ++slot;
        } else if (l.status == kReserva && banco <= kUltimoBanco) {
            j.escalacao = 2;
            r[banco++] = l.jogador;
        } else {
            j.escalacao = 0;
            j.soproximojogo = 0;
        }
    }
    verificatitulares(m, p.time);
    contadisponiveis(m, p.time);
    return true;
}

void improvisa(Mundo& m, int jogador, int posicao) {
    if (!jogadorvalido(m, jogador)) return;
    TJogador& j = m.jogadores[jogador];
    // An invalid position sends the player back to his original one.
    j.posicao = posicaovalida(posicao) ? posicao : j.posicaooriginal;
}

std::vector<int> posicoesimprovisa(const TJogador& j) {
    std::vector<int> r;
    for (int p = 0; p < kNumPosicoes; ++p)
        if (p != j.posicaooriginal) r.push_back(p);
    return r;
}

void escolhenumero(Mundo& m, int jogador, int numero) {
    // Numbers run from 0 to 28. A nonzero number is taken from any other player of the current
    // squad who wears it; 0 changes nobody else.
    if (!jogadorvalido(m, jogador) || numero < 0 || numero > 28) return;
    TJogador& j = m.jogadores[jogador];
    if (numero > 0) {
        for (int i : elencoatual(m, j.time)) {
            TJogador& o = m.jogadores[static_cast<size_t>(i)];
            if (i != jogador && o.numero == numero) o.numero = 0;
        }
    }
    j.numero = numero;
}

void retiradavenda(Mundo& m, int jogador) {
    if (!jogadorvalido(m, jogador)) return;
    m.jogadores[jogador].avenda = 0;
    m.jogadores[jogador].precovenda = 0;
}

int jogosgrade(const TJogador& j) {
    int n = 0;
    // Sums the competitions from kLiga to kMundialClubes inclusive.
    for (int k = kLiga; k <= kMundialClubes; ++k) n += j.partidas[k];
    return n;
}

int golsgrade(const TJogador& j) {
    int g = 0;
    for (int k = kLiga; k <= kMundialClubes; ++k) g += j.gols[k];
    return g;
}

// A player on sale shows his asking price, and any other player his value.
int valorgrade(const TJogador& j) { return j.avenda ? j.precovenda : j.passe; }

bool podevender(const Mundo& m, int time) {
    // Selling needs more than 9 available players.
    return timevalido(m, time) && m.times[time].disponiveis > 9;
}
bool podevenderjogador(const Mundo& m, int jogador) {
    return jogador > 0 && jogador < static_cast<int>(m.jogadores.size()) &&
           podevender(m, m.jogadores[static_cast<size_t>(jogador)].time) &&
           podetransferir(m, jogador);
}
// Retirement starts at 32 and is refused for emprestado 2, which also blocks improvising and
// proposals.
bool podeaposentar(const TJogador& j) { return j.idade >= 32 && j.emprestado != 2; }
bool podeimprovisar(const TJogador& j) { return j.emprestado != 2; }

bool podepropor(const TJogador& j) { return podeimprovisar(j); }

}  // namespace tarvello
