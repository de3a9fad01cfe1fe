/*
 * Makes the computer clubs' line-ups and tactics. escalacomputador goes through a list of clubs
 * and skips human-run ones. For each other club, escalatime opens a new row, draws a formation and
 * checks it against the available counts, falling back to the first feasible entry of
 * esquemascomputador or else to escalasemesquema. The chosen path fills the eleven from
 * listacandidatos' ranked list, the bench through montabanco, and the tactics. Once every club is
 * done, ajustafaixas clamps player ranges, using a cached list of players to recheck, and
 * suspensions are served. mudatatica is the separate entry a human coach uses.
 */
#include "match/taticas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/aleatorio.h"
#include "model/funcoes.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "season/registraevento.h"

namespace tarvello {

const std::vector<TEsquema>& esquemascomputador() {
    // Table order is the fallback order escalatime tries; "2-5-3" is never named by its weighted
    // draw, so it is reached only as a fallback.
    static const std::vector<TEsquema> e = {
        {"4-4-2", 4, 4, 2, 2}, {"3-5-2", 3, 5, 2, 2}, {"3-4-3", 3, 4, 3, 2}, {"4-3-3", 4, 3, 3, 1},
        {"4-5-1", 4, 5, 1, 2}, {"5-4-1", 5, 4, 1, 2}, {"2-5-3", 2, 5, 3, 0},
    };
    return e;
}

const TEsquema* esquemapornome(std::string_view nome) {
    // The pointer refers into the function-local static table, so it stays valid for the whole
    // run; an unknown name gives nullptr.
    for (const auto& e : esquemascomputador())
        if (e.nome == nome) return &e;
    return nullptr;
}

bool esquemapossivel(const TDisponiveis& d, const TEsquema& e) {
    // Laterais and zagueiros both count toward the defence. Goalkeepers are not checked here.
    // Example: L=1, Z=3, M=3 makes "4-4-2" fail on M, while "3-5-2" needs Z>=3 and
    // min(1,2)+3=4>=5, so it fails too.
    const int L = d.porposicao[kLateral], Z = d.porposicao[kZagueiro];
    const int M = d.porposicao[kMeioCampo], A = d.porposicao[kAtacante];
    if (A < e.atacantes) return false;
    if (e.nome == "3-5-2") {
        // Only two laterais play as "Ala": the midfield must be filled by them and the meio campos.
        return Z >= 3 && std::min(L, 2) + M >= 5;
    }
    return L + Z >= e.defensores && M >= e.meias;
}

void sorteiatatica(Mundo& m, int time) {
    TTime& t = m.times[time];
    // Three independent draws. Estilo takes 0 below 70, 1 from 70 to 79, else 2. Marcação takes 2
    // below 5, 0 below 70, else 1. Foco takes 1 from 70 up.
    const int e = m.sorteia(100);
    t.estilo = e < 70 ? 0 : (e < 80 ? 1 : 2);
    const int mc = m.sorteia(100);
    t.marcacao = mc < 5 ? 2 : (mc < 70 ? 0 : 1);
    const int c = m.sorteia(100);
    t.concentraataques = c < 70 ? 0 : 1;
}

const char* nomeestilo(int estilo) {
    switch (estilo) {
        case 1: return "Ataque total";
        case 2: return "Contra-ataque";
        default: return "Jogo equilibrado";
    }
}

const char* nomemarcacao(int marcacao) {
    switch (marcacao) {
        case 1: return "Pesada";
        case 2: return "Muito Pesada";
        default: return "Leve";
    }
}

const char* nomefoco(int foco) { return foco == 1 ? "Pelas laterais" : "Pelo meio"; }

int chaveescalacao(const TJogador& j) {
    // Example: forca 70 and energia 80 give 70+48=118. The clamp keeps the key inside the byte
    // TCandidato stores it in.
    return std::clamp(j.forca + arredonda(0.6 * j.energia), 0, 255);
}

namespace {

// chave and energia are bytes so the sort can join them into one 16-bit number. colocado lets each
// placing pass skip players an earlier pass or the bench already took.
struct TCandidato {
    int jogador;
    uint8_t chave;
    uint8_t energia;
    bool colocado;
    int8_t posicao;  // the player's current position, which lining up leaves as it is
};

// Available players of the club, each given his default role and a minimum of energy, best first.
std::vector<TCandidato> listacandidatos(Mundo& m, int time) {
    std::vector<TCandidato> lista;
    lista.reserve(elencoatual(m, time).size());
    for (int i : elencoatual(m, time)) {
        TJogador& j = m.jogadores[static_cast<size_t>(i)];
        if (!escalavel(m, i)) continue;
        // Building the list also changes each player: his role goes back to the default for his
        // original position and skills, and his on-pitch mark is cleared, before any placing.
        j.funcao = funcaopadrao(j.posicaooriginal, j.habilidade1, j.habilidade2);
        defineemcampo(m, i, false);
        // A player under 20 energy is raised to 30 plus a draw of sorteia(10) before his key is
        // taken, so the key sees the raised value.
        if (j.energia < 20) j.energia = 30 + m.sorteia(10);
        antecipahistorico(m, i);  // most of the list will have an appearance recorded
        lista.push_back({i, static_cast<uint8_t>(chaveescalacao(j)),
                         static_cast<uint8_t>(std::clamp(j.energia, 0, 255)), false,
                         static_cast<int8_t>(std::clamp(j.posicao, -1, 5))});
    }
    // Best key first, then most energy; equal ones keep the squad's order. A squad is a few
    // dozen players at most: a stable insertion sort on the two bytes taken as one number does
    // it without the buffer and the passes of a merge sort.
    auto ordem = [](const TCandidato& c) { return (c.chave << 8) | c.energia; };
    // The sort compares chave*256+energia. Example: (118,80) gives 30288 and (118,90) gives 30298,
    // so the second player comes first. Only strictly smaller entries are shifted, which keeps
    // ties in squad order.
    for (size_t i = 1; i < lista.size(); ++i) {
        const TCandidato c = lista[i];
        const int k = ordem(c);
        size_t p = i;
        for (; p > 0 && ordem(lista[p - 1]) < k; --p) lista[p] = lista[p - 1];
        lista[p] = c;
    }
    return lista;
}

// Bench: the spare goalkeeper, one of each outfield position, then the best of the rest.
void montabanco(TEscalacao& r, std::vector<TCandidato>& lista) {
    // Bench slots run from kPrimeiroBanco to kUltimoBanco and fill in ranking order. The second
    // pass never takes a goalkeeper, so at most one sits on the bench. Slots left over when
    // candidates run out are not written.
    int slot = kPrimeiroBanco;
    auto poe = [&](TCandidato& c) {
        r[slot++] = c.jogador;
        c.colocado = true;
    };
    auto primeiro = [&](int posicao) {
        for (auto& c : lista)
            if (!c.colocado && c.posicao == posicao) return &c;
        return static_cast<TCandidato*>(nullptr);
    };
    for (int p : {kGoleiro, kLateral, kZagueiro, kMeioCampo, kAtacante}) {
        if (slot > kUltimoBanco) return;
        if (TCandidato* c = primeiro(p)) poe(*c);
    }
    for (auto& c : lista) {
        if (slot > kUltimoBanco) return;
        if (!c.colocado && c.posicao != kGoleiro) poe(c);
    }
}

}  // namespace

void escalasemesquema(Mundo& m, int time, TEscalacao& r) {
    contadisponiveis(m, time);
    // Clearing these slots first means that a row where nobody is placed, and recontalinhas is
    // skipped, still holds zero counts.
    for (int s = 12; s <= kSlotAtaque; ++s) r[s] = 0;
    auto lista = listacandidatos(m, time);
    // The line counts are made once the eleven is complete (if anybody was placed).
    bool colocou = false;
    for (auto& c : lista) {
        // Only the best-ranked goalkeeper goes in goal. Outfield players then fill slots 10 down
        // to 1 in ranking order, whatever their positions.
        if (c.posicao == kGoleiro) {
            escalajogador(m, time, c.jogador, kSlotGoleiro, false);
            c.colocado = colocou = true;
            break;
        }
    }
    int slot = 10;
    for (auto& c : lista) {
        if (slot < 1) break;
        if (c.colocado || c.posicao == kGoleiro) continue;
        escalajogador(m, time, c.jogador, slot--, false);
        c.colocado = colocou = true;
    }
    if (colocou) recontalinhas(m, time);
    montabanco(r, lista);
}

void escalatime(Mundo& m, int time) {
    novalinha(m, time);
    const TDisponiveis d = contadisponiveis(m, time);

    const auto& esquemas = esquemascomputador();
    // sorteio is 1..100. It picks 3-5-2 at 1..40, 4-4-2 at 41..90, 3-4-3 at 91..92, 4-3-3 at
    // 93..95, 4-5-1 at 96..97 and 5-4-1 at 98..100.
    const int sorteio = m.sorteia(100) + 1;
    const TEsquema* e = esquemapornome(sorteio <= 40   ? "3-5-2"
                                       : sorteio <= 90 ? "4-4-2"
                                       : sorteio <= 92 ? "3-4-3"
                                       : sorteio <= 95 ? "4-3-3"
                                       : sorteio <= 97 ? "4-5-1"
                                                       : "5-4-1");
    if (!esquemapossivel(d, *e)) {
        e = nullptr;
        for (const auto& x : esquemas) {
            if (esquemapossivel(d, x)) {
                e = &x;
                break;
            }
        }
    }
    if (!e) {
        escalasemesquema(m, time, *linhade(m, time));
        return;
    }

    auto lista = listacandidatos(m, time);
    int Z = d.porposicao[kZagueiro], L = d.porposicao[kLateral];
    int D = e->defensores, Mc = e->meias;
    int z = 0, l = 0;
    // The defence is split by alternately taking up to two zagueiros and then up to two laterais.
    // Example: 5-4-1 with Z=5 and L=0 goes z=2, then 4, then 5. For 4-4-2 with Z=3 and L=3 it goes
    // z=2, l=2.
    while (D > 0) {
        const int antes = D;
        if (D >= 2 && Z >= 2) {
            z += 2;
            D -= 2;
            Z -= 2;
        } else if (D >= 1 && Z >= 1) {
            z += 1;
            D -= 1;
            Z -= 1;
        }
        if (D >= 2 && L >= 2) {
            l += 2;
            D -= 2;
            L -= 2;
        } else if (D >= 1 && L >= 1) {
            l += 1;
            D -= 1;
            L -= 1;
        }
        if (D == antes) break;  // cannot happen for a feasible formation
    }
    const bool tres5dois = e->nome == "3-5-2";
    int alasmeio = 0;
    // In 3-5-2 the back line is always three zagueiros. Up to two laterais play as wide
    // midfielders, and midfielders fill the rest of the five. Example: one lateral gives l=1, Mc=4
    // and alasmeio=1, so one meio campo is given role 2.
    if (tres5dois) {
        z = 3;
        l = std::min(2, d.porposicao[kLateral]);
        Mc = 5 - l;
        alasmeio = 2 - l;
    } else if (e->nome == "3-4-3" && d.porposicao[kZagueiro] >= 3) {
        z = 3;
        l = 0;
    }

    // Slots are filled from 1 upward in the order laterais, zagueiros, volantes, other
    // midfielders, attackers. The goalkeeper has his own slot.
    int slot = 1;
    // The line counts are made once the eleven is complete.
    auto coloca = [&](TCandidato& c) {
        escalajogador(m, time, c.jogador, slot++, false);
        c.colocado = true;
    };
    for (auto& c : lista) {  // laterais
        if (l <= 0) break;
        if (c.colocado || c.posicao != kLateral) continue;
        TJogador& j = m.jogadores[c.jogador];
        // Role 2 is what verificacao counts as midfield for a lateral, so these laterais count in
        // the midfield line.
        if (tres5dois) j.funcao = 2;
        coloca(c);
        --l;
    }
    bool libero = tres5dois;
    for (auto& c : lista) {  // zagueiros
        if (z <= 0) break;
        if (c.colocado || c.posicao != kZagueiro) continue;
        TJogador& j = m.jogadores[c.jogador];
        // Only the first, best-ranked zagueiro of a 3-5-2 gets role 1.
        if (libero) {
            j.funcao = 1;
            libero = false;
        }
        coloca(c);
        --z;
    }
    // Volantes are midfielders still on role 0 after listacandidatos reset their roles. Each one
    // placed also uses up a midfield place.
    int volantes = std::min(e->volantes, Mc);
    for (auto& c : lista) {  // volantes
        if (volantes <= 0) break;
        if (c.colocado || c.posicao != kMeioCampo) continue;
        TJogador& j = m.jogadores[c.jogador];
        if (j.funcao != 0) continue;
        coloca(c);
        --volantes;
        --Mc;
    }
    // This pass takes any remaining meio campo, role 0 or not. In 3-5-2 the first alasmeio of them
    // are switched to role 2.
    for (auto& c : lista) {  // the other midfielders
        if (Mc <= 0) break;
        if (c.colocado || c.posicao != kMeioCampo) continue;
        TJogador& j = m.jogadores[c.jogador];
        if (alasmeio > 0) {
            j.funcao = 2;
            --alasmeio;
        }
        coloca(c);
        --Mc;
    }
    int Ac = e->atacantes;
    for (auto& c : lista) {  // atacantes
        if (Ac <= 0) break;
        if (c.colocado || c.posicao != kAtacante) continue;
        coloca(c);
        --Ac;
    }
    for (auto& c : lista) {  // goalkeeper
        if (!c.colocado && c.posicao == kGoleiro) {
            escalajogador(m, time, c.jogador, kSlotGoleiro, false);
            c.colocado = true;
            break;
        }
    }
    recontalinhas(m, time);
    // The formation is stored as digits, e.g. 4-4-2 as 442. 3-5-2 stays 352 even when meio campos
    // play as alas.
    m.times[time].esquema = e->defensores * 100 + e->meias * 10 + e->atacantes;
    // The bench is built only from players the eleven did not take.
    montabanco(*linhade(m, time), lista);
    sorteiatatica(m, time);
}

namespace {

bool foradafaixa(const TJogador& j) {
    // Only players with a club (time >= 0) are checked.
    return j.time >= 0 && (j.energia > 100 || j.energia <= 0 || j.idade < 16);
}

}  // namespace

void ajustafaixas(Mundo& m) {
    TDiaJogo& d = m.diajogo;
    auto ajusta = [](TJogador& j) {
        if (j.energia > 100) j.energia = 100;
        if (j.energia <= 0) j.energia = 1;
        if (j.idade < 16) j.idade = 16;
    };
    // The cached list is trusted only when it was built for the current season and the same number
    // of players. Otherwise every player with a club, from index 1, is clamped.
    const bool conhecida = d.faixaconhecida && d.faixatemporada == m.estado.temporada &&
                           d.faixajogadores == m.jogadores.size();
    std::vector<int> semclube;
    if (!conhecida) {
        for (size_t i = 1; i < m.jogadores.size(); ++i)
            if (m.jogadores[i].time >= 0) ajusta(m.jogadores[i]);
    } else {
        // In the cached case only players on the cached list and those who entered today are
        // rechecked. Ids outside 1..size-1 are skipped.
        for (const std::vector<int>* lista : {&d.foradafaixa, &d.entraramhoje})
            for (int i : *lista) {
                if (i <= 0 || static_cast<size_t>(i) >= m.jogadores.size()) continue;
                TJogador& j = m.jogadores[static_cast<size_t>(i)];
                // A free player is brought into range when he has a club again.
                if (j.time < 0)
                    semclube.push_back(i);
                else
                    ajusta(j);
            }
        // Free players are kept, sorted and without duplicates, as the next call's list. After a
        // full sweep that list is empty.
        std::sort(semclube.begin(), semclube.end());
        semclube.erase(std::unique(semclube.begin(), semclube.end()), semclube.end());
    }
    d.foradafaixa = std::move(semclube);
    d.faixaconhecida = true;
    d.faixatemporada = m.estado.temporada;
    d.faixajogadores = m.jogadores.size();
}

std::vector<int> jogadoresforadafaixa(const Mundo& m) {
    std::vector<int> r;
    for (size_t i = 1; i < m.jogadores.size(); ++i)
        if (foradafaixa(m.jogadores[i])) r.push_back(static_cast<int>(i));
    return r;
}

std::vector<int> clubesdodia(const Mundo& m) {
    std::vector<int> r;
    const int n = static_cast<int>(m.times.size());
    // Ids out of range and duplicates are dropped, so a club named in two groups appears once, in
    // first-seen order.
    auto adiciona = [&](int t) {
        if (t >= 0 && t < n && std::find(r.begin(), r.end(), t) == r.end()) r.push_back(t);
    };
    switch (tipodia(m)) {
        case kLiga:
            for (int t = 0; t < n; ++t)
                if (m.times[t].divisao > 0) adiciona(t);
            break;
        case kCopaNacional:
            for (int t = 0; t < n; ++t)
                if (m.times[t].nacopa) adiciona(t);
            break;
        case kEstadual:
            for (const auto& e : m.estaduais) {
                if (!e.temestadual) continue;
                // numgrupos is clamped to 0..5 before indexing grupos.
                for (int g = 0; g < std::clamp(e.numgrupos, 0, 5); ++g)
                    for (int t : e.grupos[g]) adiciona(t);
            }
            break;
        case kContinental1:
            for (const auto& g : m.estado.gruposlib1)
                for (int t : g) adiciona(t);
            for (const auto& g : m.estado.gruposlib2)
                for (int t : g) adiciona(t);
            break;
        case kContinental2:
            for (const auto& g : m.estado.grupossul1)
                for (int t : g) adiciona(t);
            for (const auto& g : m.estado.grupossul2)
                for (int t : g) adiciona(t);
            break;
        default: break;
    }
    return r;
}

namespace {

// Asks the memory for the whole records of a club's squad, which its line-up reads nearly all of,
// while the club before it is being lined up.
void antecipaelenco(const Mundo& m, int time) {
    for (int i : elencoatual(m, time)) {
        const char* p = reinterpret_cast<const char*>(&m.jogadores[static_cast<size_t>(i)]);
        // The record is prefetched in 64-byte steps, plus its last byte, so its tail is requested
        // even when its size is not a multiple of 64. These are hints only and change no result.
        for (size_t b = 0; b < sizeof(TJogador); b += 64) __builtin_prefetch(p + b);
        __builtin_prefetch(p + sizeof(TJogador) - 1);
    }
}

}  // namespace

void escalacomputador(Mundo& m, const std::vector<int>& clubes) {
    const int k = tipodia(m);
    for (size_t c = 0; c < clubes.size(); ++c) {
        const int t = clubes[c];
        // The next club's squad is requested before the current club is skipped or lined up.
        if (c + 1 < clubes.size()) antecipaelenco(m, clubes[c + 1]);
        if (t < 0 || t >= static_cast<int>(m.times.size()) || m.times[t].humano) continue;
        escalatime(m, t);
        // On day kinds 1..4 and 6..9 the tactics are drawn again, replacing the draw made inside
        // escalatime.
        if ((k >= 1 && k <= 4) || (k >= 6 && k <= 9)) sorteiatatica(m, t);
    }
    ajustafaixas(m);
#ifndef NDEBUG
    // Debug builds check that the players left out were all in range.
    if (const std::vector<int> fora = jogadoresforadafaixa(m); !fora.empty()) {
        std::fprintf(stderr, "escalacomputador: jogador %d fora da faixa\n", fora.front());
        std::abort();
    }
#endif
    cumpresuspensoes(m);
}

// Ataques has two options; Estilo and Marcação have three.
int opcoestatica(Tatica t) { return t == Tatica::Ataques ? 2 : 3; }

std::string mudatatica(Mundo& m, int time, Tatica t, int valor) {
    // The checks run in order: club index, human coach, then option range. The first one that
    // fails gives the message, and an empty string means the setting was stored.
    if (time < 0 || time >= static_cast<int>(m.times.size())) return "Clube inexistente.";
    TTime& c = m.times[static_cast<size_t>(time)];
    if (!c.humano) return "O clube não é dirigido por um técnico humano.";
    if (valor < 0 || valor >= opcoestatica(t)) return "Opção de tática inexistente.";
    (t == Tatica::Estilo     ? c.estilo
     : t == Tatica::Marcacao ? c.marcacao
                             : c.concentraataques) = valor;
    return {};
}

}  // namespace tarvello
