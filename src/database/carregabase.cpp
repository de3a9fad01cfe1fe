/*
 * Builds a new world from the team files in a fixed sequence. The league clubs are reread and
 * checked against the scan, and extra clubs from countries without a played league are appended.
 * Then clubs, coaches and players are filled from the raw files, strengths and set-piece roles are
 * computed, and the league counts, squad counts, national teams and player histories are set. The
 * raw files travel in a Leitura whose brutos vector stays aligned with w.times, and the file names
 * travel in a parallel arquivos list, so both are compacted together whenever clubs are dropped.
 * All work is done on copies of the world and the working lists, which replace the caller's only
 * after every step succeeds.
 */
#include "database/carregabase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "database/montaliga.h"
#include "model/funcoes.h"
#include "model/tipos.h"

namespace tarvello {

// carregaextras walks these entries in this order and skips any country whose league is played.
// The first entry may give 14 clubs, the next ten may give 12 each, and the remaining 41 may give
// 10 each.
const std::array<TPaisExtra, 52> kPaisesExtras = {{
    {29, 14},  {11, 12},  {195, 12}, {150, 12}, {46, 12},  {42, 12},  {60, 12},  {26, 12},
    {151, 12}, {198, 12}, {131, 12}, {104, 10}, {65, 10},  {3, 10},   {72, 10},  {97, 10},
    {154, 10}, {162, 10}, {107, 10}, {192, 10}, {159, 10}, {21, 10},  {160, 10}, {171, 10},
    {78, 10},  {9, 10},   {51, 10},  {38, 10},  {68, 10},  {14, 10},  {57, 10},  {129, 10},
    {1, 10},   {190, 10}, {43, 10},  {49, 10},  {143, 10}, {141, 10}, {62, 10},  {193, 10},
    {85, 10},  {15, 10},  {52, 10},  {31, 10},  {88, 10},  {179, 10}, {76, 10},  {142, 10},
    {180, 10}, {103, 10}, {152, 10}, {54, 10},
}};

// Kept in UTF-8; forcasiniciais converts it to Cp1252 before comparing it byte for byte with the
// raw player names.
const char* const kCobradorPreferido = "Tião Curvinha";

// Levels 1..5 share a base of 7 and levels 6..10 a base of 12. Levels 11..25 index the table from
// 11, so level 14 gives tabela[3] = 22. Level 0, negative levels and levels above 25 give 0.
int forcabasenivel(int nivel) {
    if (nivel >= 1 && nivel <= 5) return 7;
    if (nivel >= 6 && nivel <= 10) return 12;
    constexpr int tabela[] = {15, 17, 19, 22, 25, 27, 30, 35,
                              37, 40, 45, 50, 55, 60, 65};  // 11..25
    if (nivel >= 11 && nivel <= 25) return tabela[nivel - 11];
    return 0;
}

// Higher levels land in higher divisions. For example, level 19 gives division 2. Level 0,
// negative levels and levels above 25 give 0, which means outside the divisions.
int divisaopornivel(int nivel) {
    if (nivel >= 1 && nivel <= 11) return 4;
    if (nivel >= 12 && nivel <= 17) return 3;
    if (nivel >= 18 && nivel <= 19) return 2;
    if (nivel >= 20 && nivel <= 25) return 1;
    return 0;
}

// Ages below 16 count as 16 and ages above 40 as 40; the table peaks at 125 for age 31. Example:
// forca 40, age 20 (kPorIdade[4] = 56), porcento 120 gives 40·56/100 = 22.4, then ·120/100 =
// 26.88, rounded to 27. The result is always kept within 1..100.
int forcaporidade(int forca, int idade, int porcento) {
    static constexpr int kPorIdade[] = {35,  38,  46,  52,  56,  68,  79,  88,  95,
                                        102, 108, 114, 118, 120, 123, 125, 122, 118,
                                        113, 108, 99,  92,  82,  75,  68};  // 16..40
    const int i = std::clamp(idade, 16, 40) - 16;
    const double f = forca * kPorIdade[i] / 100.0 * porcento / 100.0;
    return std::clamp(static_cast<int>(std::lrint(f)), 1, 100);
}

// Format 2 has figures only for divisions 1..3 and ignores the state championships. Any other
// format reads the row chosen by estaduais for divisions 1..4. Outside those ranges the answer is
// 100, meaning no growth. Example: format 1 with state championships, division 3, gives kDez[1][2]
// = 152.
int crescimentodivisao(int sistemadisputa, bool estaduais, int divisao) {
    if (sistemadisputa == 2) {
        static constexpr int kVinte[] = {123, 142, 235};  // divisions 1..3
        return divisao >= 1 && divisao <= 3 ? kVinte[divisao - 1] : 100;
    }
    // Without the state championships veterans decline two thirds faster and nobody plays the
    // state dates, so a 10-club league settles 7-13 % lower.
    static constexpr int kDez[2][4] = {{119, 117, 134, 176}, {132, 140, 152, 192}};
    return divisao >= 1 && divisao <= 4 ? kDez[estaduais ? 1 : 0][divisao - 1] : 100;
}

namespace {

// Stadium, prices and cash of a club by division 0..4.
struct TPadraoDivisao {
    // Four values per division, copied as they stand into the club's capacidade by montaclube;
    // preco goes to precoingresso the same way.
    int32_t capacidade[4];
    int32_t preco[4];
    // Starting cash when the state championships are played; the next field applies when they are
    // not.
    int32_t caixacomestaduais;
    int32_t caixasemestaduais;
};
// Indexed by division, with row 0 for clubs outside the divisions. montaclube clamps the division
// into 0..4, so any division above 4 reads row 4.
constexpr TPadraoDivisao kPadroes[5] = {
    {{1000, 5000, 100, 0}, {1, 5, 15, 25}, 1'000'000, 700'000},
    {{15000, 60000, 5000, 400}, {10, 15, 25, 80}, 15'000'000, 12'000'000},
    {{10000, 45000, 5000, 300}, {7, 13, 20, 70}, 12'000'000, 10'000'000},
    {{8000, 20000, 2000, 100}, {5, 12, 17, 40}, 10'000'000, 7'000'000},
    {{3500, 10000, 1000, 50}, {3, 10, 15, 30}, 3'000'000, 2'500'000},
};

// Strength base of the players of a league club.
int forcabaseliga(int sistemadisputa, int divisao, int nivel) {
    int b = 0;
    // In format 2, division 0 gets 1 and division 3 gets nothing; other formats give division 3 a
    // base of 10. The level is added on top, so format 1, division 3, level 12 gives 22.
    if (sistemadisputa == 2) {
        b = divisao == 0 ? 1 : divisao == 1 ? 20 : divisao == 2 ? 15 : 0;
    } else {
        b = divisao == 1 ? 20 : divisao == 2 ? 15 : divisao == 3 ? 10 : 0;
    }
    return b + nivel;
}

// -1 marks every slot of a career history as empty; callers then write the current club into the
// first slot.
void historiconenhum(int32_t (&clubes)[10][3]) {
    for (auto& s : clubes) std::fill(std::begin(s), std::end(s), -1);
}

// Carries the raw files and the progress counts from confereligas through carregaextras. total
// starts one above the number of league clubs and grows with each extra read, so lidos stays below
// it.
struct Leitura {
    std::vector<TArquivoClube> brutos;  // same index as the club
    int lidos = 0;
    int total = 1;
};

void avisa(const Progresso& progresso, const Leitura& l) {
    // Maps the reads onto 10..20: with 9 of 10 read the bar shows 10 + 90/10 = 19. The max guards
    // against a zero total.
    if (progresso) progresso(10 + (10 * l.lidos) / std::max(1, l.total));
}

// Why a club file read again for the full load is no longer the usable club of country `pais`
// that the scan saw ("" when it still is). In the custom championship any real country will do.
std::string motivomudanca(const Lido<TArquivoClube>& lido, int pais, bool personalizado) {
    // A failed read yields its error text from just after the first ": ", or the whole text when
    // there is none.
    if (!lido) {
        // The caller names the file already.
        const size_t dois = lido.erro.find(": ");
        return dois == std::string::npos ? lido.erro : lido.erro.substr(dois + 2);
    }
    if (!clubeutilizavel(lido->cabecalho)) return "não é mais um time jogável";
    const int agora = lido->cabecalho.pais;
    // In the custom championship any country index below kPersonalizado passes; otherwise the
    // country must still be the one the scan saw.
    if (personalizado ? agora >= kPersonalizado : agora != pais)
        return "agora é do país " + std::to_string(agora);
    return {};
}

// Rechecks the league clubs against their files. Returns an error text, or "" when every league
// is complete (clubs whose file went bad are removed and the divisions recomposed).
std::string confereligas(Mundo& w, Preparacao& p, std::vector<std::string>& arquivos, Leitura& l,
                         bool personalizado, const Progresso& progresso,
                         std::vector<std::string>& avisos) {
    const int n = static_cast<int>(w.times.size());
    // novoindice maps each old club index to its new one, or -1 for a dropped club; proximo counts
    // the survivors.
    std::vector<int> novoindice(n, -1);
    int proximo = 0;
    for (int c = 0; c < n; ++c) {
        auto lido = lerclube(pastatimes(p.raiz) / arquivos[c]);
        ++l.lidos;
        avisa(progresso, l);
        const std::string motivo = motivomudanca(lido, w.times[c].pais, personalizado);
        if (motivo.empty()) {
            novoindice[c] = proximo++;
            // One raw entry per surviving club, pushed in club order, so brutos lines up with the
            // compacted w.times.
            l.brutos.push_back(*lido);
            continue;
        }
        const std::string nome = w.times[c].nome.utf8();
        // A dropped human club stops the whole load; a computer club is only left out, with a
        // warning.
        if (w.times[c].humano) {
            return "O arquivo do time " + nome + " (" + arquivos[c] +
                   ") mudou ou não pode mais ser lido depois da escolha dos times (" + motivo +
                   "). Comece um novo jogo.";
        }
        avisos.push_back("Time " + nome + " deixado de fora: o arquivo teams/" + arquivos[c] +
                         " mudou ou não pode mais ser lido (" + motivo + ").");
    }
    // With nothing dropped, the indices and compositions stay as they were.
    if (proximo == n) return {};

    // Close the gaps: survivors keep their order and their random keys.
    std::vector<TTime> times;
    std::vector<std::string> nomes;
    for (int c = 0; c < n; ++c) {
        if (novoindice[c] < 0) continue;
        times.push_back(w.times[c]);
        nomes.push_back(arquivos[c]);
    }
    w.times = std::move(times);
    arquivos = std::move(nomes);
    auto remapeia = [&](int32_t& c) {
        // Indices outside 0..n-1, such as -1 for no club, are left alone; a dropped club becomes
        // -1.
        if (c >= 0 && c < n) c = novoindice[c];
    };
    for (auto& c : w.estado.timedotecnico) remapeia(c);
    remapeia(w.estado.timeatual);
    // Returning here after the clubs were compacted leaves the caller untouched, because w and p
    // are copies made by carregabase.
    if (p.composicao.size() < w.ligas.size()) return "As ligas não foram montadas antes da carga.";
    const int pordiv = clubespordivisao(w.estado.sistemadisputa);
    for (size_t s = 0; s < w.ligas.size(); ++s) {
        std::vector<TEntradaLiga> lista;
        // Each entry is taken by copy, so its club index is rewritten only in the new list.
        for (TEntradaLiga e : p.composicao[s]) {
            if (e.time < 0 || e.time >= n || novoindice[e.time] < 0) continue;
            e.time = novoindice[e.time];
            lista.push_back(e);
        }
        TLiga& liga = w.ligas[s];
        // The league's divisions are redistributed from the filtered list before its size is
        // checked.
        distribuidivisoes(w, liga, lista);
        // A league with fewer clubs than one division holds refuses the load.
        if (static_cast<int>(lista.size()) < pordiv) {
            return "A liga de " + std::string(nomepais(liga.pais)) + " ficou com " +
                   std::to_string(lista.size()) + " times, menos que os " + std::to_string(pordiv) +
                   " de uma divisão, porque arquivos de times mudaram depois da escolha. Comece um "
                   "novo jogo.";
        }
        p.composicao[s] = std::move(lista);
    }
    // After the recomposition, a human club left at division 0 is outside the divisions, and the
    // load is refused.
    for (const TTime& t : w.times) {
        if (t.humano && t.divisao == 0) {
            return "O time " + t.nome.utf8() +
                   " saiu das divisões porque arquivos de times mudaram depois da escolha. Comece "
                   "um novo jogo.";
        }
    }
    return {};
}

// Appends the extra clubs: the best usable clubs of the listed countries whose league is not
// played, up to each country's quota.
void carregaextras(Mundo& w, const Preparacao& p, std::vector<std::string>& arquivos, Leitura& l,
                   const Progresso& progresso, std::vector<std::string>& avisos) {
    std::vector<const TResumoLido*> ordenados;
    for (const TResumoLido& r : p.resumos) ordenados.push_back(&r);
    // Sorted best level first, then by country; the stable sort keeps the scan's order among equal
    // clubs, and porpais then holds each country's clubs in that same order.
    std::stable_sort(ordenados.begin(), ordenados.end(),
                     [](const TResumoLido* a, const TResumoLido* b) {
                         if (a->resumo.nivel != b->resumo.nivel)
                             return a->resumo.nivel > b->resumo.nivel;
                         return a->resumo.pais < b->resumo.pais;
                     });
    std::array<std::vector<const TResumoLido*>, kNumPaises> porpais;
    for (const TResumoLido* r : ordenados) porpais[r->resumo.pais].push_back(r);

    for (const TPaisExtra& x : kPaisesExtras) {
        const bool jogado = std::any_of(w.ligas.begin(), w.ligas.end(),
                                        [&](const TLiga& g) { return g.pais == x.pais; });
        if (jogado) continue;
        int tomados = 0;
        // Unusable clubs and clubs whose file changed are skipped without counting toward the
        // quota; the loop stops once the quota is met.
        for (const TResumoLido* r : porpais[x.pais]) {
            if (tomados >= x.cota) break;
            if (!clubeutilizavel(r->resumo)) continue;
            auto lido = lerclube(pastatimes(p.raiz) / r->arquivo);
            ++l.lidos;
            // Extra reads were not in the starting total, so total grows with lidos and the bar
            // stays below 20.
            ++l.total;
            avisa(progresso, l);
            if (const std::string motivo = motivomudanca(lido, x.pais, false); !motivo.empty()) {
                avisos.push_back("Time " + r->resumo.nome.utf8() +
                                 " deixado de fora: o arquivo teams/" + r->arquivo +
                                 " mudou ou não pode mais ser lido (" + motivo + ").");
                continue;
            }
            // Only the name and country are set here. montaclube rebuilds everything else from the
            // raw file and, for an extra club, derives the division from its level.
            TTime t{};
            t.nome = r->resumo.nome;
            t.pais = x.pais;
            w.times.push_back(t);
            arquivos.push_back(r->arquivo);
            l.brutos.push_back(*lido);
            ++w.estado.numclubesextras;
            ++tomados;
        }
    }
}

void montaclube(TTime& t, const TCabecalhoClube& h, bool liga, bool personalizado, bool estaduais) {
    // The club is rebuilt from scratch. Only the human flag from the set-up is kept, along with
    // the division for a league club. Everything else comes from the file header or the division
    // defaults.
    TTime n{};
    n.humano = t.humano;
    n.nivel = h.nivel;
    n.nome = h.nome;
    n.corfundo = h.corfundo;
    n.cortexto = h.cortexto;
    n.escudo.definebruto(h.escudo.bruto());
    n.estadio = h.estadio;
    // State indices at or past kNumEstados become -1.
    n.estado = h.estado < kNumEstados ? h.estado : -1;
    n.pais = personalizado ? kPersonalizado : h.pais;
    n.confiancadiretoria = 100;
    n.confiancatorcida = 100;
    // Example: an extra club of level 19 gets division 2. It then reads kPadroes[2], with
    // capacities {10000, 45000, 5000, 300} and a starting cash of 12,000,000 with state
    // championships or 10,000,000 without.
    n.divisao = liga ? t.divisao : divisaopornivel(h.nivel);
    const TPadraoDivisao& d = kPadroes[std::clamp(n.divisao, 0, 4)];
    std::copy(std::begin(d.capacidade), std::end(d.capacidade), n.capacidade);
    std::copy(std::begin(d.preco), std::end(d.preco), n.precoingresso);
    n.dinheiro = estaduais ? d.caixacomestaduais : d.caixasemestaduais;
    // Player 0 belongs to no club: a captain or taker of 0 is nobody.
    n.capitao = 0;
    n.cobradorfaltas = 0;
    n.linhaescalacao = -1;
    n.moraltime = 3;  // every player starts with morale 3, so the team does too
    t = n;
}

void montatecnicos(Mundo& w, const Preparacao& p, const std::vector<TArquivoClube>& brutos) {
    const int n = static_cast<int>(w.times.size());
    // Each coach shares his club's index. The kMaxHumanos slots after the clubs hold coaches
    // displaced by human players and start with no club.
    w.tecnicos.assign(n + kMaxHumanos, TTecnico{});
    for (int s = n; s < n + kMaxHumanos; ++s) {
        TTecnico& t = w.tecnicos[s];
        t.time = -1;
        t.ultimotime = -1;
        historiconenhum(t.clubes);
    }
    int reserva = n;
    int humanos = 0;
    for (int j = 0; j < n; ++j) {
        TTime& clube = w.times[j];
        TTecnico& t = w.tecnicos[j];
        t.ultimotime = -1;
        historiconenhum(t.clubes);
        // reserva and humanos always advance together, so both tests stop at kMaxHumanos human
        // clubs. Any further human club falls to the else branch and loses its human flag.
        if (clube.humano && reserva < n + kMaxHumanos && humanos < kMaxHumanos) {
            // The club's own coach steps aside, free to be hired elsewhere.
            TTecnico& antigo = w.tecnicos[reserva++];
            antigo.nome = brutos[j].cabecalho.tecnico;
            antigo.pais = clube.pais;
            antigo.divisao = clube.divisao;
            antigo.time = -1;
            antigo.empregado = 0;

            std::string nome;
            // The name comes from the setup slot whose club is j; when several slots match, the
            // last one wins. When no name is found, the coach is numbered by his order among the
            // humans.
            for (int k = 0; k < kMaxHumanos; ++k)
                if (w.estado.timedotecnico[k] == j) nome = p.nomestecnicos[k];
            if (nome.empty()) nome = "Técnico " + std::to_string(humanos + 1);
            t.nome.define(nome);
            t.humano = 1;
            // timeshumanos lists the human clubs in club-index order, not in setup order.
            w.estado.timeshumanos[humanos++] = j;
        } else {
            clube.humano = 0;
            t.nome = brutos[j].cabecalho.tecnico;
        }
        t.pais = clube.pais;
        t.time = j;
        t.divisao = clube.divisao;
        // The first history slot records the starting club.
        t.clubes[0][0] = j;
        t.empregado = 1;
        clube.tecnico = j;
    }
}

// Appends the players of every club; returns the first player index of each club (plus the end).
std::vector<int> montajogadores(Mundo& w, const std::vector<TArquivoClube>& brutos) {
    const int n = static_cast<int>(w.times.size());
    // Club c's players occupy inicio[c] up to inicio[c + 1]; the extra final entry closes the last
    // club.
    std::vector<int> inicio(n + 1);
    w.jogadores.clear();
    w.jogadores.reserve(1 + static_cast<size_t>(n) * kMaxJogadoresClube);
    // A placeholder with no club is pushed first, so real players start at index 1. The reserve
    // covers the placeholder plus full squads.
    TJogador zero{};
    zero.time = -1;
    w.jogadores.push_back(zero);
    for (int c = 0; c < n; ++c) {
        inicio[c] = static_cast<int>(w.jogadores.size());
        const TElencoClube& e = brutos[c].elenco;
        for (int k = 0; k < kMaxJogadoresClube; ++k) {
            // Empty slots are skipped, so the numbering stays compact and a club may field fewer
            // than kMaxJogadoresClube players.
            if (slotlivre(e.nome[k])) continue;
            TJogador j{};
            j.nome.definebruto(e.nome[k].bruto());
            j.estrela = e.estrela[k] ? 1 : 0;
            j.idade = e.idade[k];
            j.pais = e.pais[k];
            j.posicaooriginal = e.posicao[k];
            j.posicao = e.posicao[k];
            j.escalacao = e.status[k] ? 1 : 0;
            // A characteristic out of range becomes 0, which means none.
            j.habilidade1 = e.habilidade1[k] < kNumHabilidades ? e.habilidade1[k] : 0;
            j.habilidade2 = e.habilidade2[k] < kNumHabilidades ? e.habilidade2[k] : 0;
            if (j.posicaooriginal != kGoleiro) {
                // An outfield player without a characteristic gets a random outfield one.
                if (j.habilidade1 == 0) j.habilidade1 = 4 + w.sorteia(8);
                if (j.habilidade2 == 0) j.habilidade2 = 4 + w.sorteia(8);
            }
            // The role is derived after the random fill, so it sees the final characteristics.
            j.funcao = funcaopadrao(j.posicaooriginal, j.habilidade1, j.habilidade2);
            j.time = c;
            j.energia = 100;
            j.moral = 3;
            w.jogadores.push_back(j);
        }
    }
    inicio[n] = static_cast<int>(w.jogadores.size());
    return inicio;
}

void forcasiniciais(Mundo& w, const std::vector<int>& inicio) {
    const int n = static_cast<int>(w.times.size());
    // Converted so that it compares byte for byte with the raw Cp1252 names.
    const std::string preferido = utf8paraCp1252(kCobradorPreferido);
    for (int c = 0; c < n; ++c) {
        TTime& t = w.times[c];
        // A league club outside the divisions grows with the lowest one, and starts where that
        // division's clubs start: two of them go up every season, and one that started far
        // below would lose nearly every match there until its players had grown.
        const bool liga = c < w.estado.numclubesliga;
        int divisao = t.divisao;
        if (liga && divisao == 0)
            for (const TLiga& l : w.ligas)
                if (l.pais == t.pais) divisao = l.numdivisoes;
        const int base = liga ? forcabaseliga(w.estado.sistemadisputa, divisao, t.nivel)
                              : forcabasenivel(t.nivel);
        const int crescimento =
            liga ? crescimentodivisao(w.estado.sistemadisputa, w.estado.ckestadual != 0, divisao)
                 : 100;
        for (int j = inicio[c]; j < inicio[c + 1]; ++j) {
            TJogador& p = w.jogadores[j];
            // Starters and stars each add 7 to the base before age and growth apply. Example:
            // format 1, division 2, level 10 gives a base of 25. A starting star with a draw of 3
            // reaches 42. At age 25 (102) with state championships (140), that is 42·1.02·1.40 =
            // 59.976, which rounds to 60.
            p.forca = forcaporidade(
                base + w.sorteia(6) + (p.escalacao == 1 ? 7 : 0) + (p.estrela ? 7 : 0), p.idade,
                crescimento);
        }

        // The captain is the club's first starter in index order. The free-kick taker is the
        // starter named in kCobradorPreferido if there is one, otherwise the first starter whose
        // first characteristic matches, tried in the order of porhabilidade, and otherwise the
        // captain.
        int capitao = -1;
        int preferidoj = -1;
        int porhabilidade[3] = {-1, -1, -1};  // finalização, armação, passe
        for (int j = inicio[c]; j < inicio[c + 1]; ++j) {
            const TJogador& p = w.jogadores[j];
            if (p.escalacao != 1) continue;
            if (capitao < 0) capitao = j;
            if (preferidoj < 0 && p.nome.bruto() == preferido) preferidoj = j;
            const int h[3] = {9, 4, 11};
            for (int i = 0; i < 3; ++i)
                if (porhabilidade[i] < 0 && p.habilidade1 == h[i]) porhabilidade[i] = j;
        }
        if (capitao >= 0) {
            t.cobradorfaltas = preferidoj >= 0         ? preferidoj
                               : porhabilidade[0] >= 0 ? porhabilidade[0]
                               : porhabilidade[1] >= 0 ? porhabilidade[1]
                               : porhabilidade[2] >= 0 ? porhabilidade[2]
                                                       : capitao;
        }
        // A club without starters keeps the taker of 0 set by montaclube; its captain is its first
        // player, or 0 when its squad is empty.
        if (capitao < 0) capitao = inicio[c] < inicio[c + 1] ? inicio[c] : 0;
        t.capitao = capitao;
    }
}

void contaclubes(Mundo& w, const std::vector<int>& inicio) {
    const int n = static_cast<int>(w.times.size());
    // Finances are reset to one default entry per club.
    w.financas.assign(n, TFinancas{});
    for (int c = 0; c < n; ++c) {
        TTime& t = w.times[c];
        t.numjogadores = inicio[c + 1] - inicio[c];
        std::fill(std::begin(t.numporposicao), std::end(t.numporposicao), 0);
        for (int j = inicio[c]; j < inicio[c + 1]; ++j) {
            const TJogador& p = w.jogadores[j];
            // Players whose position fails posicaovalida count toward numjogadores but toward no
            // position.
            if (posicaovalida(p.posicao)) ++t.numporposicao[p.posicao];
        }
    }
}

// The national teams read by the scan (damaged and misnamed files were left out there, with a
// warning), their confederation from their country.
void carregaselecoes(Mundo& w, const Preparacao& p) {
    // The tournament editions and the tournament phase start from zero.
    w.estado.edicoes[0] = w.estado.edicoes[1] = w.estado.edicoes[2] = 0;
    w.estado.fasetorneio = 0;
    for (TSelecao s : p.selecoes) {
        // Each team is taken by copy; passing true asks for the national-team grouping, which
        // differs only for country 131.
        s.confederacao = confederacao(s.pais, true);
        w.selecoes.push_back(s);
    }
}

void historicosiniciais(Mundo& w) {
    const int n = static_cast<int>(w.times.size());
    w.historicos.assign(1, THistoricoJogador{});  // numbering starts at 1
    for (size_t j = 1; j < w.jogadores.size(); ++j) {
        TJogador& p = w.jogadores[j];
        // Player 0 has club -1 and is skipped, so he gets no history entry of his own.
        if (p.time < 0 || p.time >= n) continue;
        THistoricoJogador h{};
        historiconenhum(h.clubes);
        h.clubes[0][0] = p.time;
        p.historico = static_cast<int32_t>(w.historicos.size());
        w.historicos.push_back(h);
    }
}

}  // namespace

ResultadoCarga carregabase(Mundo& m, Preparacao& p, const Progresso& progresso) {
    ResultadoCarga r;
    // The world and the working lists are copied, so any early return leaves m and p as they were.
    Mundo w = m;
    std::vector<std::string> arquivos = p.arquivos;
    // Gives arquivos[c] a slot for every league club; names missing from p.arquivos become empty
    // strings.
    arquivos.resize(w.times.size());
    Preparacao pw = p;
    TEstadoJogo& e = w.estado;
    // The championship is custom when either the main country or any league's country is
    // kPersonalizado.
    const bool personalizado = e.paisprincipal == kPersonalizado ||
                               std::any_of(w.ligas.begin(), w.ligas.end(),
                                           [](const TLiga& g) { return g.pais == kPersonalizado; });

    // 1. Human clubs are listed anew below; the reference ticket prices.
    for (auto& h : e.timeshumanos) h = -1;
    w.precospadrao = precospadraoiniciais(e.sistemadisputa);
    for (int k = 0; k < kMaxHumanos; ++k) {
        const int c = e.timedotecnico[k];
        // Only the first numtecnicoshumanos setup slots with an in-range club mark a club as
        // human.
        if (k < e.numtecnicoshumanos && c >= 0 && c < static_cast<int>(w.times.size()))
            w.times[c].humano = 1;
    }

    // The league clubs are checked against their files once more.
    Leitura l;
    // The extra one keeps lidos below total through the league reads, so the bar stays below 20.
    l.total = static_cast<int>(w.times.size()) + 1;
    r.erro = confereligas(w, pw, arquivos, l, personalizado, progresso, r.avisos);
    if (!r.erro.empty()) return r;
    // Counted after the drops, so the league clubs occupy indices 0..numclubesliga-1 and the
    // extras follow them.
    e.numclubesliga = static_cast<int>(w.times.size());

    // 2. Extra clubs.
    e.numclubesextras = 0;
    // No extra clubs join the custom championship.
    if (!personalizado) carregaextras(w, pw, arquivos, l, progresso, r.avisos);

    // 3-5. Clubs, coaches, players.
    if (progresso) progresso(20);
    const int n = static_cast<int>(w.times.size());
    for (int c = 0; c < n; ++c)
        montaclube(w.times[c], l.brutos[c].cabecalho, c < e.numclubesliga, personalizado,
                   e.ckestadual != 0);
    // The coaches read the divisions montaclube just set; the players must exist before
    // forcasiniciais reads inicio.
    montatecnicos(w, pw, l.brutos);
    const std::vector<int> inicio = montajogadores(w, l.brutos);

    // 6. Strength, captain, free-kick taker (values and salaries are the clubs' business).
    forcasiniciais(w, inicio);

    // 7. Clubs per league country, league and extra clubs together.
    if (progresso) progresso(30);
    for (TLiga& g : w.ligas)
        g.numclubes = static_cast<int>(std::count_if(
            w.times.begin(), w.times.end(), [&](const TTime& t) { return t.pais == g.pais; }));

    // 8. Squad counts (the wage bills follow the salaries, set by the new game).
    contaclubes(w, inicio);

    // 9. National teams.
    w.selecoes.clear();
    if (e.ckcopamundo || e.ckeurocopa || e.ckcopaamerica) carregaselecoes(w, pw);

    // 10. Player histories.
    historicosiniciais(w);
    refazelencos(w);

    // Reached only after every error check, so the caller's world and lists change all at once.
    pw.arquivos = std::move(arquivos);
    m = std::move(w);
    p = std::move(pw);
    return r;
}

}  // namespace tarvello
